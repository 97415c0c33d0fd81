#pragma once
// ScreenText: a line of text drawn over the game at a screen position, for debug read-outs
// (the fight's round trip, for one). The object's position is in viewport units, (0, 0) the
// bottom-left corner and (1, 1) the top-right; pixelOffset moves the text by whole pixels from
// there. Headless, ScreenPosition() is where the text's anchor would be drawn.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {

class ScreenText final : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    const Vector2& pixelOffset() const { return pixelOffset_; }
    void set_pixelOffset(const Vector2& offset) { pixelOffset_ = offset; }
    // Pixels from the bottom-left corner of the screen: the viewport position scaled by the
    // screen size, plus the pixel offset.
    Vector2 ScreenPosition() const;

private:
    std::string text_;
    Vector2 pixelOffset_;
};

}  // namespace engine
