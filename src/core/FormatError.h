#pragma once
// FormatError: a text field that must be a number is not one. Thrown by the core parsers
// (IpCode::IPtoInt, StrUtil::strToVector3, StringUtils::StringToGrid); callers that take the
// text from outside catch it and reject the text.
#include <stdexcept>
#include <string>

namespace game {

class FormatError : public std::invalid_argument {
public:
    explicit FormatError(const std::string& what) : std::invalid_argument(what) {}
};

}  // namespace game
