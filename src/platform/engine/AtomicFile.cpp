/*
 * Replaces and reads whole files with POSIX calls. Write runs in a fixed order: temporary file,
 * flush, close, rename, then a flush of the folder. Failure paths that clean up save errno first,
 * because close and unlink may overwrite it.
 */
#include "platform/engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// -1 means no simulated crash is set; 0 is a real setting that stops before the first byte.
std::atomic<long long> gCrashAfter{-1};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    // Appended, not substituted: "a.json" gives "a.json.tmp". Staying in the same folder keeps the
    // rename within one file system.
    tmp += ".tmp";
    return tmp;
}

void AtomicFile::CrashNextWriteAfterForTesting(size_t bytes) { gCrashAfter = static_cast<long long>(bytes); }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return Fail(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
    }
    const std::filesystem::path tmp = TempPathFor(path);
    // O_TRUNC clears a stale temporary file from an earlier crash.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));

    // The exchange disarms the hook, so it affects one write only.
    long long crashAfter = gCrashAfter.exchange(-1);
    size_t toWrite = content.size();
    // With 25 bytes of content, a setting of 10 writes 10; a setting of 40 writes all 25, and the
    // call still fails below.
    if (crashAfter >= 0 && static_cast<size_t>(crashAfter) < toWrite) toWrite = static_cast<size_t>(crashAfter);
    size_t done = 0;
    while (done < toWrite) {
        ssize_t n = ::write(fd, content.data() + done, toWrite - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return Fail(error, "cannot write " + tmp.string() + ": " + std::strerror(e));
        }
        // write may accept fewer bytes than asked, so the loop resumes from done.
        done += static_cast<size_t>(n);
    }
    if (crashAfter >= 0) {
        ::close(fd);  // the simulated crash: the temporary file stays, nothing is renamed
        return Fail(error, "simulated crash while writing " + tmp.string());
    }
    // Must precede the rename; otherwise the new name could reach the disk before its content.
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail(error, "cannot flush " + tmp.string() + ": " + std::strerror(e));
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return Fail(error, "cannot close " + tmp.string() + ": " + std::strerror(e));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return Fail(error, "cannot replace " + path.string() + ": " + std::strerror(e));
    }
    // Make the rename itself durable.
    std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open the folder does not turn success into
    // failure.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
    // Plain POSIX reads: a stream would throw (and abort the caller) on a folder in the file's place.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::string content;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A folder can be opened read-only, but reading it fails, so that case ends here.
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            Fail(error, "cannot read " + path.string() + ": " + std::strerror(e));
            return std::nullopt;
        }
        // An empty file therefore gives an empty string, not nullopt.
        if (n == 0) break;
        content.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

}  // namespace engine
