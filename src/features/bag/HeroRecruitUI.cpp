#include "features/bag/HeroRecruitUI.h"

#include "net/records/ChestRecords.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroRecruitUI);

namespace {
engine::Ref<HeroRecruitUI> gInstance;
}

HeroRecruitUI* HeroRecruitUI::Instance() { return gInstance.get(); }

void HeroRecruitUI::InitHero(std::shared_ptr<QueryRecruitHeroResp> reply) {
    shownList = std::move(reply);
    ++initHeroCalls;
}

void HeroRecruitUI::Awake() { gInstance = this; }

void HeroRecruitUI::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
