#pragma once
// CampaignShowPanel: the campaign screen (panel "CampaignShowPanel"), so far the part the
// campaign formation uses: the open screen, its redraw and fight calls (counted and logged;
// the gate's drawing and the fight request are not built yet), and the campaign HP drawn on a
// hero head.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class CommonHeadShow;

class CampaignShowPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CampaignShowPanel";

    // The open screen, or nullptr.
    static CampaignShowPanel* instance();

    // The hero's campaign HP on the head: (total HP - cutHp) / total HP, from its state in
    // CampaignData; a fallen hero, or one without a state or total HP, shows an empty bar.
    static void SetHeroHP(int32_t heroId, CommonHeadShow* head);
    // Returns the fraction SetHeroHP draws.
    static float HeroHPFraction(int32_t heroId);

    void InitData();
    void FightReq();
    int initDataCalls = 0;
    int fightReqCalls = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
