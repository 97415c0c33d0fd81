/*
 * Writes entries into a zip archive through one minizip handle that the constructor opens and
 * Close or the destructor ends. A failure in Add or AddFile is remembered in failed_, so Close can
 * report it even when later entries succeed. Entries are written one at a time, each opened,
 * filled and closed within a single Add.
 */
#include "platform/device/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>

namespace device {

ZipWriter::ZipWriter(const std::filesystem::path& archive) {
    // The handle is null when the archive cannot be created; isOpen shows this, and Add then
    // fails.
    zip_ = zipOpen64(archive.string().c_str(), APPEND_STATUS_CREATE);
}

ZipWriter::~ZipWriter() {
    if (zip_) zipClose(static_cast<zipFile>(zip_), nullptr);
}

bool ZipWriter::Add(const std::string& entryName, const std::vector<uint8_t>& data) {
    if (!zip_ || entryName.empty()) {
        failed_ = true;
        return false;
    }
    zip_fileinfo info{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) {
        info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
        info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
        info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
        info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
        info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
        // std::tm counts years from 1900, so 124 becomes 2024. The month needs no shift, as both
        // structures count it from 0.
        info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    }
    auto* zip = static_cast<zipFile>(zip_);
    // Sizes that do not fit the format's 32-bit fields need the zip64 form, which has to be chosen
    // when the entry is opened.
    const bool large = data.size() >= 0xFFFFFFFFull;
    if (zipOpenNewFileInZip64(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, large ? 1 : 0) != ZIP_OK) {
        failed_ = true;
        return false;
    }
    bool ok = true;
    size_t at = 0;
    while (ok && at < data.size()) {
        // minizip takes an unsigned length, so the data goes in pieces of at most 1 MiB: 2.5 MiB
        // is written as 1, 1 and 0.5. Empty data skips the loop and gives an empty entry.
        const size_t n = std::min<size_t>(data.size() - at, size_t{1} << 20);
        ok = zipWriteInFileInZip(zip, data.data() + at, static_cast<unsigned>(n)) == ZIP_OK;
        at += n;
    }
    // The close comes first in the condition so that it runs even after a failed write; otherwise
    // the entry would stay open.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    failed_ = failed_ || !ok;
    return ok;
}

bool ZipWriter::AddFile(const std::string& entryName, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failed_ = true;
        return false;
    }
    // The whole file is held in memory before it is compressed.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        failed_ = true;
        return false;
    }
    return Add(entryName, data);
}

bool ZipWriter::Close() {
    if (!zip_) return false;
    const bool closed = zipClose(static_cast<zipFile>(zip_), nullptr) == ZIP_OK;
    // Cleared whatever the result, so the destructor does not close the handle a second time and
    // another Close returns false.
    zip_ = nullptr;
    return closed && !failed_;
}

}  // namespace device
