#pragma once
// CampaignShowPanel: the gate window (prefab "CampaignShowPanel") opened from the campaign map's
// current gate: the defenders of that gate (the leader's block, four heads, the total fight
// value in digit sprites), the button that opens the hero screen in campaign mode, and the
// campaign fight's start. It also draws a hero's campaign HP on a head for the hero and
// formation screens. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UISprite;
}

namespace game {

class CommonHeadShow;

class CampaignShowPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CampaignShowPanel";

    // The open window, or nullptr.
    static CampaignShowPanel* instance();

    // Draws the current gate's defenders (the widgets and the four empty heads on the first call).
    void InitData();
    // Starts the gate fight with the campaign line-up (0xAA01: type 6, isFight 0, the gate): the
    // living placed heroes; a fallen hero in slot 1 ends the run instead ("campaign_over", nothing
    // sent). Nothing without a cached state.
    static void FightReq();
    // The hero's campaign HP on the head: full without a record, empty when fallen, else
    // (total - cutHp) / total, full again once the loss reaches the total.
    static void SetHeroHP(int32_t heroId, CommonHeadShow* head);
    // The bar value SetHeroHP draws.
    static float HeroHPFraction(int32_t heroId);
    // A given HP: 0 marks the head dead with an empty bar, else current / maximum.
    static void SetHeroHP(int32_t currentHp, int32_t maxHp, CommonHeadShow* head);

    void InitComponent();
    void InitEmptyHead();
    void OnShowFightHeros(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);
    void OnHeadClickHandler(engine::GameObject* go) { (void)go; }
    void CloseUI();

    void Awake() override;
    void OnDestroy() override;

    bool isInitComponent = false;
    engine::Ref<engine::Transform> headParent, campGrid;
    std::vector<engine::Ref<widgets::UISprite>> fightValueSprite;
    engine::Ref<engine::GameObject> startFightightBtn, closeBtn;
};

}  // namespace game
