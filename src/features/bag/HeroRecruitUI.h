#pragma once
// HeroRecruitUI: the recruit-by-souls screen (panel "HeroRecruitUI"). So far what the recruit
// reply hands it: the list of heroes the player can recruit (kept); the screen is not drawn yet.
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class QueryRecruitHeroResp;

class HeroRecruitUI : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroRecruitUI";

    // The open screen, or nullptr.
    static HeroRecruitUI* Instance();

    void InitHero(std::shared_ptr<QueryRecruitHeroResp> reply);
    std::shared_ptr<QueryRecruitHeroResp> shownList;
    int initHeroCalls = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
