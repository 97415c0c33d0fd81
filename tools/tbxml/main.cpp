// tbxml: converts XML table sources into the binary table files the client reads.
//
//   tbxml INPUT.xml OUTPUT.bytes      convert one file
//   tbxml INPUT_DIR OUTPUT_DIR        convert every *.xml of a folder into <Name>.bytes
//   tbxml --dump FILE.bytes           print a table file back as XML text
//
// Exit status 0 on success, 1 when a file could not be converted, read or written (malformed
// XML is reported as FILE:LINE:COLUMN: reason), 2 for a wrong call. --help prints the usage to
// standard output.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tables/TbXml.h"
#include "tables/TbXmlDump.h"
#include "tables/TbXmlSerializer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: tbxml INPUT.xml OUTPUT.bytes\n"
    "       tbxml INPUT_DIR OUTPUT_DIR   (every *.xml of the folder)\n"
    "       tbxml --dump FILE.bytes\n";

void Error(const fs::path& file, const std::string& message) {
    std::cerr << "tbxml: " << file.string() << ": " << message << "\n";
}

std::string Reason(int error) {
    return std::strerror(error);
}

// The whole file, or nullopt with the system's reason in error. C streams rather than
// iostreams: a folder given as a file fails with its reason instead of an exception.
std::optional<std::string> ReadFile(const fs::path& path, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = std::make_error_code(std::errc::is_a_directory).message();
        return std::nullopt;
    }
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        error = Reason(errno);
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) data.append(buffer, got);
    int readError = std::ferror(in) ? errno : 0;
    std::fclose(in);
    if (readError) {
        error = Reason(readError);
        return std::nullopt;
    }
    return data;
}

// Writes beside the target and renames, so a failed run never leaves a partial table behind.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        Error(path, "cannot write: " + Reason(errno));
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    int writeError = written ? 0 : errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        Error(path, "cannot write: " + Reason(writeError));
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        Error(path, "cannot write: " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool Convert(const fs::path& input, const fs::path& output) {
    std::string readError;
    std::optional<std::string> xml = ReadFile(input, readError);
    if (!xml) {
        Error(input, "cannot read: " + readError);
        return false;
    }
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = game::TbXmlSerializer().SerializeXmlString(*xml);
    } catch (const game::TbXmlError& e) {
        std::string where = input.string();
        if (e.line > 0) where += ":" + std::to_string(e.line) + ":" + std::to_string(e.column);
        std::cerr << "tbxml: " << where << ": " << e.what() << "\n";
        return false;
    }
    if (!bytes) {
        Error(input, "empty file");
        return false;
    }
    // The client must be able to read what we ship.
    std::string error;
    if (!game::TbXml::TryLoad(*bytes, error)) {
        Error(input, "converted table does not read back: " + error);
        return false;
    }
    return WriteFile(output, *bytes);
}

int ConvertFolder(const fs::path& inputDir, const fs::path& outputDir) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(inputDir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml") sources.push_back(entry.path());
    }
    if (ec) {
        Error(inputDir, "cannot list: " + ec.message());
        return 1;
    }
    if (sources.empty()) {
        Error(inputDir, "no .xml files to convert");
        return 1;
    }
    std::sort(sources.begin(), sources.end());
    int failed = 0;
    for (const fs::path& source : sources) {
        fs::path output = outputDir / source.stem();
        output += ".bytes";
        if (!Convert(source, output)) ++failed;
    }
    if (failed) std::cerr << "tbxml: " << failed << " of " << sources.size() << " tables failed\n";
    return failed ? 1 : 0;
}

// A table file always holds a zero byte (ids and counts are small little-endian numbers);
// XML text starts with "<" and holds none.
bool LooksLikeXmlText(std::string_view data) {
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    size_t first = data.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && data[first] == '<' && data.find('\0') == std::string_view::npos;
}

int Dump(const fs::path& file) {
    std::string error;
    std::optional<std::string> data = ReadFile(file, error);
    if (!data) {
        Error(file, "cannot read: " + error);
        return 1;
    }
    if (LooksLikeXmlText(*data)) {
        Error(file, "not a table file; it looks like XML text (convert it with: tbxml INPUT.xml OUTPUT.bytes)");
        return 1;
    }
    auto doc = game::TbXml::TryLoad(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data->data()), data->size()), error);
    if (!doc) {
        Error(file, error.empty() ? "empty file" : "not a table file: " + error);
        return 1;
    }
    std::cout << game::TbXmlDump(*doc);
    if (!std::cout.flush()) {
        std::cerr << "tbxml: cannot write the dump to standard output\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].starts_with("-") && !(i == 0 && args[i] == "--dump")) {
            std::cerr << "tbxml: unknown option \"" << args[i] << "\"\n" << kUsage;
            return 2;
        }
    }
    if (args.size() == 2 && args[0] == "--dump") return Dump(args[1]);
    if (args.size() == 2 && !args[0].starts_with("-")) {
        std::error_code ec;
        if (fs::is_directory(args[0], ec)) return ConvertFolder(args[0], args[1]);
        return Convert(args[0], args[1]) ? 0 : 1;
    }
    std::cerr << kUsage;
    return 2;
}
