/*
 * Keeps each secret as one file in a folder under the application's persistent data path, with the
 * item name as the file name. Get, Set and Delete all pass the name through the same check before
 * a path is built from it, and hold no state between calls.
 */
#include "platform/device/Keychain.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// Item names become file names: only plain characters, so a name can never leave the folder.
bool IsSafeItem(std::string_view item) {
    if (item.empty() || item.size() > 128) return false;
    for (char c : item) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) return false;
    }
    // Dots are allowed above, so the two names that mean a folder have to be ruled out here.
    return item != "." && item != "..";
}

fs::path Folder() {
    return fs::path(engine::Application::persistentDataPath()) / "Keychain";
}

}  // namespace

std::optional<std::string> Keychain::Get(std::string_view item) {
    if (!IsSafeItem(item)) return std::nullopt;
    const fs::path file = Folder() / std::string(item);
    std::error_code ec;
    // A missing item is an ordinary answer and is not logged; only a file that exists but cannot
    // be read is.
    if (!fs::exists(file, ec)) return std::nullopt;
    std::string error;
    auto secret = engine::AtomicFile::Read(file, &error);
    if (!secret) engine::Debug::LogError("Keychain: " + error);
    return secret;
}

bool Keychain::Set(std::string_view item, std::string_view secret) {
    if (!IsSafeItem(item)) {
        engine::Debug::LogError("Keychain: refused an item name that is not a plain name");
        return false;
    }
    std::error_code ec;
    const fs::path folder = Folder();
    fs::create_directories(folder, ec);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    std::string error;
    const fs::path file = folder / std::string(item);
    if (!engine::AtomicFile::Write(file, secret, &error)) {
        engine::Debug::LogError("Keychain: cannot store the item " + std::string(item) + ": " + error);
        return false;
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    return true;
}

bool Keychain::Delete(std::string_view item) {
    // Set refuses such a name, so nothing can be held under it.
    if (!IsSafeItem(item)) return true;
    std::error_code ec;
    fs::remove(Folder() / std::string(item), ec);
    // Removing a file that does not exist sets no error, so deleting twice also gives true.
    return !ec;
}

}  // namespace device
