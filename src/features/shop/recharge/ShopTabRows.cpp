/*
 * Fills in the widgets of a shop row, each found by child path below the row's transform. The
 * helpers keep no state, and the two setters do nothing when the row, the child or the component
 * is missing, so an incomplete row is tolerated.
 */
#include "features/shop/recharge/ShopTabRows.h"

#include "core/TextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace game::shoptabs {

namespace {

// The sold-out caption: 72 per channel, not 72/255. Channels are clamped to 1 when drawn, so
// the caption shows white on the greyed button.
constexpr float kSoldOutChannel = 72.0f;

}  // namespace

std::string LimitText(int32_t left) {
    const std::string args[] = {std::to_string(left)};
    return FormatComposite("总共可购买{0}个", args);
}

void SetLabel(engine::Transform* row, const char* path, const std::string& text) {
    engine::Transform* t = row ? row->Find(path) : nullptr;
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// Button and caption are handled separately: a "GetBtn" without a UIButton still gets its caption
// coloured, and one without a caption is still switched.
void SetBuyable(engine::Transform* row, bool enabled) {
    engine::Transform* button = row ? row->Find("GetBtn") : nullptr;
    if (!button) return;
    if (auto* b = button->gameObject()->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
    engine::Transform* caption = button->Find("Label");
    if (auto* label = caption ? caption->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
        label->set_color(enabled ? engine::Color(1, 1, 1, 1) : engine::Color(kSoldOutChannel, kSoldOutChannel, kSoldOutChannel, 1));
}

}  // namespace game::shoptabs
