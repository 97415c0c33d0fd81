#include "startup/SetAside.h"

#include <chrono>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

bool SetAside(const fs::path& file, fs::path* aside, std::string* error) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path base = file;
    base += ".corrupt-" + std::to_string(stamp);
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::symlink_status(target, ec).type() != fs::file_type::not_found; ++n) {
        target = base;
        target += "-";
        target += std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    if (aside) *aside = target;
    return true;
}

}  // namespace game
