#include "features/stages/SweepResultPanel.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "net/records/PveFightRecords.h"
#include "audio/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SweepResultPanel);

namespace {
constexpr int32_t kOpenSound = 200018;
}

void SweepResultPanel::ShowSweepResult(PrizeList prizes, int32_t times) {
    prizelist = std::move(prizes);
    sweepTimes = times;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kOpenSound);
}

SweepResultPanel::PrizeList SweepResultPanel::getBattlePrizeBySweepTimes(int32_t n) const {
    PrizeList run;
    if (!prizelist) return run;
    for (const auto& prize : *prizelist)
        if (prize && prize->getSweep() == n) run.push_back(prize);
    return run;
}

std::shared_ptr<BattlePrize> SweepResultPanel::getPrizeByType(const PrizeList& list, int32_t itemType) {
    for (const auto& prize : list)
        if (prize && prize->getItemType() == itemType) return prize;
    return nullptr;
}

}  // namespace game
