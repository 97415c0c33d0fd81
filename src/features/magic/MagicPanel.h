#pragma once
// MagicPanel: the magic item screen (panel "MagicPanel"). So far what the tutorial reads of it:
// the open screen and the five spare-item grids of its item page, one per item type 1 to 5
// ("RealPanel/CheckPanel/<type>/ScrollView/Grid"), found once on Awake.
#include <array>
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
}

namespace game {

class MagicPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MagicPanel";
    static constexpr int kCheckGridCount = 5;

    // The open screen, or nullptr.
    static MagicPanel* Instance();

    engine::Ref<engine::GameObject> checkPanel;
    std::array<engine::Ref<widgets::UIGrid>, kCheckGridCount> checkGrids;

    // The first child of spare grid checkGrids[index] (0-based); nullptr when the index is
    // outside 0 to 4, the grid is missing or holds no child.
    engine::GameObject* GetFirstChildByGirdIndex(int32_t index) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
};

}  // namespace game
