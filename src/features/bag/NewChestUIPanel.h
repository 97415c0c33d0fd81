#pragma once
// NewChestUIPanel: the chest screen (panel "NewChestUIPanel"). So far what the chest replies
// hand it: the free-draw state (kept, with the number of each call), a draw's result (kept), and
// the draw gate with the skip toggle `mCheckBox`, which a failed draw opens again. The draw
// pages, clocks and animations are not built yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/bag/ChestFreeTimes.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIToggle;
}

namespace game {

class ChestItemRe;

class NewChestUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "NewChestUIPanel";

    // The open screen, or nullptr.
    static NewChestUIPanel* Instance();

    // The chest query's state (InitFreeTimes) and a draw's (ResetFreeTimes).
    void InitFreeTimes(const ChestFreeTimes& times);
    void ResetFreeTimes(const ChestFreeTimes& times);
    ChestFreeTimes freeTimes;
    int initFreeTimesCalls = 0, resetFreeTimesCalls = 0;

    // A draw's result: the kind drawn and the items won.
    void ShowResult(uint8_t chestKindId, std::vector<std::shared_ptr<ChestItemRe>> items);
    uint8_t shownKind = 0;
    std::vector<std::shared_ptr<ChestItemRe>> shownItems;
    int showResultCalls = 0;

    // The draw gate: false from a draw's tap until its end.
    bool canChest = true;
    // The skip toggle ("AnimationCheckbox"); may be unset.
    engine::Ref<widgets::UIToggle> mCheckBox;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
