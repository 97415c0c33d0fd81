#pragma once
// SetAside: a damaged file of our own (a version list, a downloaded package) is kept for
// inspection under a unique name ("<file>.corrupt-<seconds since 1970>", "-<n>" added when that
// is taken) instead of being read again on every start or overwritten. Main thread.
#include <filesystem>
#include <string>

namespace game {

// Moves `file` aside; the new name in `aside`. False (with the reason in `error`) when it could
// not be moved.
bool SetAside(const std::filesystem::path& file, std::filesystem::path* aside, std::string* error);

}  // namespace game
