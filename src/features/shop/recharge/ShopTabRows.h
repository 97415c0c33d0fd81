#pragma once
// What the item shop and VIP welfare tabs share about their rows: the labels by child path, the
// remaining-count text, and the buy button's state (a disabled button's caption has 72 per
// colour channel, clamped to white when drawn). Main thread only.
#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

namespace game::shoptabs {

// "总共可购买{0}个" with the number.
std::string LimitText(int32_t left);
// The label at `path` below `row` gets `text`; nothing without one.
void SetLabel(engine::Transform* row, const char* path, const std::string& text);
// "GetBtn" enabled or not, its caption "GetBtn/Label" coloured to match.
void SetBuyable(engine::Transform* row, bool enabled);

}  // namespace game::shoptabs
