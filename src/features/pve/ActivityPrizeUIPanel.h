#pragma once
// ActivityPrizeUIPanel: the chest prize window (prefab "ActivityPrizeUIPanel"). It lists the
// prizes of a taken gate chest (the campaign currency "justice" as an amount, every other
// prize in an item cell; at least four cells) or previews a chest not reachable yet (its
// "justice" amount and a mystery item). OK and the backdrop shrink it for 0.2 s, then close
// it; a better piece of equipment among the prizes is offered once it closed. Main thread only.
#include <cstdint>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class BattlePrize;

class ActivityPrizeUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ActivityPrizeUIPanel";
    static constexpr float kCloseSeconds = 0.2f;

    // The open window, or nullptr.
    static ActivityPrizeUIPanel* Instance();

    // The prizes of a taken chest.
    void InitData(const RecordList<BattlePrize>& prizes);
    // The preview of a chest not yet reachable: its justice amount and the mystery item.
    void InitCampaignPrizePreData(int32_t justice);

    void InitComponent();
    // Four empty cells "1" to "4" when the grid has none (create is kept for the callers).
    void InitEmpty(bool create);
    void InitTitleAndButton();
    void OnItemClickHandle(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);
    void CloseUI();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Transform> grid, realPanel;
    engine::Ref<engine::GameObject> btnOk, labelJudice, labelTitle, labelShenmi, btnBack;

private:
    bool closing_ = false;
};

}  // namespace game
