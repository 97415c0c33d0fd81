#pragma once
// Composite formatting of the game's texts: "{0}", "{1}" ... are replaced by the arguments of
// that index, "{{" and "}}" give single braces. An item may carry an alignment or format after
// the index ("{0,3}", "{0:D2}"): the argument is written as it is. An item whose index has no
// argument, or that is not an item at all (an unmatched brace, "{x}"), stays as written.
#include <span>
#include <string>
#include <string_view>

namespace game {

// `missing` (when given) becomes true when an item named an index beyond the arguments.
std::string FormatComposite(std::string_view format, std::span<const std::string> args, bool* missing = nullptr);

}  // namespace game
