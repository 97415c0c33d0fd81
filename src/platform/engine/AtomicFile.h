#pragma once
// Crash-safe file writes for everything the client keeps in its data folder: the new content goes
// to "<file>.tmp", is flushed to disk, and only then renamed over the file. A crash at any point
// leaves either the old file or the new one, never a mix; at worst a stale "<file>.tmp" remains.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Replaces path with content atomically, creating missing parent folders. False (with the
    // reason in *error when given) when any step fails; the previous file is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
    // The whole file, or nullopt (with the reason in *error when given) when it cannot be read,
    // a folder in the file's place included.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
    // The temporary name used while writing path.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Test hook: the next Write stops after this many bytes of the temporary file, as if the
    // process died there (no rename, the temporary file left behind), and returns false.
    static void CrashNextWriteAfterForTesting(size_t bytes);
};

}  // namespace engine
