#pragma once
// Item names under the item cells of the activity windows. The names take the quality palette
// meant for light parchment (CommonUtilsDisplay::ApplyFontStyleByItemColor with isNiuPi), while
// these windows draw them on their dark ground: a coloured name gets a parchment outline so that
// it reads there; a white name reads as it is and keeps no outline.

namespace engine {
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
}  // namespace widgets

namespace game {

// The outline of a name label after its quality colour was applied; nothing for null.
void RingItemName(widgets::UILabel* label);
// The same for the label of the child childName of a cell; nothing when it is missing.
void RingItemName(engine::Transform* cell, const char* childName);

}  // namespace game
