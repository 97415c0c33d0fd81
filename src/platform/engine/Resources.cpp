/*
 * Turns asset names into files under a configurable root and reads them whole. LoadText() builds
 * on LoadBytes(), which resolves the name with Find(), and that tries FindWithExtension() for each
 * candidate. The find functions fail silently and LoadBytes() does the logging, so a failed load
 * is reported once.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

struct ResourcesState {
    std::mutex lock;
    std::filesystem::path root = "resources";
};

ResourcesState& S() {
    static ResourcesState s;
    return s;
}

// The order is the priority: with both Hero.bytes and Hero.txt present, "Hero" gives Hero.bytes.
constexpr std::string_view kExtensions[] = {".bytes", ".txt", ".xml", ".json"};

bool IsRegularFile(const std::filesystem::path& p) {
    // The error_code overload makes a file system error count as "no such file" instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector, distinct from the nullopt of a file that cannot be
    // opened.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().root = root;
}

std::filesystem::path Resources::Root() {
    std::lock_guard<std::mutex> guard(S().lock);
    // Returns a copy made under the lock, so file access afterwards does not hold it.
    return S().root;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    // No ".." segment anywhere.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Compares whole segments: "a/../b" is refused, while "a..b" passes.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::FindWithExtension(std::string_view path, std::string_view extension) {
    if (!IsSafePath(path)) return std::nullopt;
    // The extension is appended, not substituted, so "v1.2" with ".txt" becomes "v1.2.txt".
    std::filesystem::path file = Root() / std::filesystem::path(std::string(path) + std::string(extension));
    if (IsRegularFile(file)) return file;
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    for (std::string_view ext : kExtensions) {
        if (auto f = FindWithExtension(path, ext)) return f;
    }
    // The exact name comes last, so "Hero.xml" is first tried as "Hero.xml.bytes" and so on.
    return FindWithExtension(path, "");
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    // Find() would also refuse the path, but checking here lets the log tell a refused path from a
    // missing asset.
    if (!IsSafePath(path)) {
        Debug::LogError("Resources: refused asset path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = Find(path);
    if (!file) {
        Debug::LogError("Resources: no asset \"" + std::string(path) + "\" under " + Root().string());
        return std::nullopt;
    }
    auto bytes = ReadAll(*file);
    if (!bytes) Debug::LogError("Resources: cannot read asset \"" + std::string(path) + "\" (" + file->string() + ")");
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    size_t skip = 0;
    // The size test comes first so that short files are not read past their end. A file holding
    // only the mark gives an empty text.
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF) skip = 3;
    return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(skip), bytes->end());
}

}  // namespace engine
