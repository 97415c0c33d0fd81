#pragma once
// GameConfigUpdater: the configuration download. Built so far: the product list parser.
// Configuration arrives over plain HTTP, so every value is validated; a file with a bad value
// is a failed parse of that file and stores nothing.
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "startup/UpdateDelegates.h"

namespace game {

class GameConfigUpdater : public engine::Behaviour {
public:
    // Raised once when the whole configuration is in.
    engine::Event<void()> FinishUpdate;
    void add_FinishUpdate(FinishResUpdateDelegate value) { FinishUpdate += std::move(value); }
    void remove_FinishUpdate(const FinishResUpdateDelegate& value) { FinishUpdate -= value; }
    // Starts (or restarts) the download of the configuration files.
    void LoadGameConfig();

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
