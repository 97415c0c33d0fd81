#pragma once
// SoldierUpgradePanel: the soldier upgrade screen (panel "SoldierUpgradePanel"). So far the refresh
// of its item counts after a bag change, recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {


class SoldierUpgradePanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SoldierUpgradePanel";

    // The open screen, or nullptr.
    static SoldierUpgradePanel* Instance();

    // What the screen was asked to do, in order ("Name(arguments)"): it is not drawn yet.
    std::vector<std::string> calls;

    void RefreshPropCount() { calls.push_back("RefreshPropCount()"); }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
