#pragma once
// AsyncPvpRankChgPanel (panel "AsyncPvpRankChgPanel"): an arena fight raised the rank. The old
// and the new rank as digit sprites "g_" + digit (children "0", "1", ... of each rank grid),
// the gold, and "(     n)" with the places gained placed after the new rank's last digit.
// Both buttons lead to the card prizes of the fight ("SnatchResultPanel"), once. The widgets
// are found once, so Init may come before Start. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class AsyncPvpRankChgPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "AsyncPvpRankChgPanel";

    void Start() override;
    void FindChildObjs();
    void Init(int32_t lastRank, int32_t curRank, int32_t gold);
    void CloseUI(engine::GameObject* go);
    void ClickOk(engine::GameObject* go) { CloseUI(go); }

private:
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnOk;
    engine::Ref<widgets::UILabel> labelGold;
    engine::Ref<widgets::UIGrid> lastRankGrid;
    engine::Ref<widgets::UIGrid> curRankGrid;
    engine::Ref<widgets::UILabel> labelUpRank;
    bool hooked_ = false;
    bool closed_ = false;
};

}  // namespace game
