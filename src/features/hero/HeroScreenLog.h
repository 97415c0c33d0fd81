#pragma once
// The hero screens' log of bad data: a hero without its rows, a prefab without a child. Each
// message is logged once per kind and key, so a list redrawn every frame of a scroll does not
// flood the log with the same fault.
#include <string>
#include <string_view>

namespace game::herolog {

// Logs `message` as a warning the first time `kind` is seen with `key`.
void Once(std::string_view kind, std::string_view key, const std::string& message);

// Forgets what was logged, so each fault is logged once more (a fresh session of the screens).
void Forget();

}  // namespace game::herolog
