#pragma once
// ZipWriter: a zip archive written with minizip (deflate), entry by entry. The archive is
// replaced when it exists; an entry name is the relative name as given ("log/log.log").
// Close reports whether the whole archive was written; a writer closed by its destructor
// without Close leaves what it wrote. Any thread, one writer per archive.
//
//   device::ZipWriter zip("/docs/trace.zip");
//   zip.Add("log/log.log", bytes);
//   bool ok = zip.Close();
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace device {

class ZipWriter {
public:
    explicit ZipWriter(const std::filesystem::path& archive);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    bool isOpen() const { return zip_ != nullptr; }
    bool Add(const std::string& entryName, const std::vector<uint8_t>& data);
    // Adds the file's content under the entry name; false when it cannot be read.
    bool AddFile(const std::string& entryName, const std::filesystem::path& file);
    bool Close();

private:
    void* zip_ = nullptr;
    bool failed_ = false;
};

}  // namespace device
