/*
 * Owns the one trigger list and takes entries off it: expired or used-up ones in checkDestroy,
 * everything in clear. Either way the model goes back to the pool first, while the entry still
 * holds its reference.
 */
#include "battle/flow/TriggerService.h"

#include "battle/flow/BattleModelManager.h"
#include "platform/engine/Time.h"

namespace game {

TriggerService& TriggerService::Instance() {
    static TriggerService instance;
    return instance;
}

void TriggerService::checkDestroy() {
    float now = engine::Time::time();
    for (size_t i = 0; i < triggerList.size();) {
        const TriggerInfo& t = triggerList[i];
        // Created at 10 with time 5, a trigger still stands at 15 and goes at the first check
        // after that.
        bool expired = t.time > 0 && now - t.createTime > t.time;
        if (!expired && !t.isDeath) {
            ++i;
            continue;
        }
        BattleModelManager::Instance().removeModel(BattleModelManager::ModelType::Triggers, t.gameObject.get(), 0);
        // The next entry moves into slot i, so i stays put.
        triggerList.erase(triggerList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TriggerService::clear() {
    for (const TriggerInfo& t : triggerList)
        BattleModelManager::Instance().removeModel(BattleModelManager::ModelType::Triggers, t.gameObject.get(), 0);
    triggerList.clear();
}

}  // namespace game
