#pragma once
// NewHeroCommonHeadShow: a hero head of a line-up slot: the hero number, quality and star with
// the slot's label, or an empty head with the label. So far the head as a named object under
// its parent with a "Label" child for the slot label; Init refills it.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class NewHeroCommonHeadShow : public engine::Behaviour {
public:
    int32_t heroNo = 0;  // 0 for an empty head
    uint8_t quality = 0;
    uint8_t star = 0;
    std::string label;

    // A new head under parent (local zero, scale one), named by the hero number.
    static NewHeroCommonHeadShow* Create(engine::Transform* parent, int32_t heroNo, uint8_t quality, uint8_t star,
                                         const std::string& label);
    // A new empty head under parent with the label, named by it.
    static NewHeroCommonHeadShow* CreateEmpty(engine::Transform* parent, const std::string& label);
    // Refills the head; heroNo 0 empties it.
    void Init(int32_t heroNo, uint8_t quality, uint8_t star, const std::string& label);
};

}  // namespace game
