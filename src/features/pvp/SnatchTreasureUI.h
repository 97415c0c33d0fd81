#pragma once
// SnatchTreasureUI: the snatch screen. So far what other panels use of it: the open screen
// (Instance) and rebuilding its item and piece list from the bag (RefreshItemList), which it
// counts so far, its list itself coming with the screen.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class SnatchTreasureUI : public engine::Behaviour {
public:
    // The open snatch screen, or nullptr.
    static SnatchTreasureUI* Instance();

    void RefreshItemList();
    int32_t refreshCount() const { return refreshCount_; }

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t refreshCount_ = 0;
};

}  // namespace game
