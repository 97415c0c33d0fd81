/*
 * Gives coloured item names a light outline, either directly on a label or through a cell's named
 * child, which ends in the same label version.
 */
#include "features/shop/activities/ActivityItemNames.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

void RingItemName(widgets::UILabel* label) {
    if (!label) return;
    const engine::Color c = label->color();
    // All three channels must be near 1: (1, 1, 0.5) still counts as coloured and gets the
    // outline.
    if (c.r >= 0.99f && c.g >= 0.99f && c.b >= 0.99f) return;  // white: reads on the dark ground
    label->effectStyle = widgets::UILabel::Effect::Outline;
    label->effectColor = CommonUtilsDisplay::GenerateColor(240, 226, 192, 255);  // parchment
}

void RingItemName(engine::Transform* cell, const char* childName) {
    engine::Transform* t = cell ? cell->Find(childName) : nullptr;
    RingItemName(t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr);
}

}  // namespace game
