#pragma once
// Number parsing shared by the core helpers: whole texts only, surrounding ASCII white space
// and a leading "+" allowed, as the game's servers and tables write numbers. Also the split of
// a text into owned parts and the replacement of every occurrence of a word.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The parts of `text` between separators, in order and as their own strings: empty parts kept,
// an empty text one empty part.
std::vector<std::string> SplitStrings(std::string_view text, char separator);
// Parts of text between separators, in order (views into text).
std::vector<std::string_view> SplitText(std::string_view text, char separator);
// Replaces every occurrence of `what` in `text`, left to right, without rescanning what was put
// in; an empty `what` changes nothing.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with);

}  // namespace game
