#pragma once
// GameConfigUpdater: the configuration download. Built so far: the product list parser.
// Configuration arrives over plain HTTP, so every value is validated; a file with a bad value
// is a failed parse of that file and stores nothing.
#include <string>
#include <string_view>

namespace game {

class GameConfigUpdater {
public:
    // The "Property" elements of the first "ProductInfo" element, registered by "@No" (a
    // repeated number keeps the first). Integers are decimal within their field's width, bytes
    // 0 to 255, an absent one reads 0; "@Cash" must be present, finite and not negative.
    // False, with the fault in lastParseError, when any value is bad: nothing is stored then.
    bool ParserProductInfo(std::string_view content);

    const std::string& lastParseError() const { return lastParseError_; }

private:
    std::string lastParseError_;
};

}  // namespace game
