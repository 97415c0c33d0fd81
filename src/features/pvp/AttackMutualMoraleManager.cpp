/*
 * Turns one army's death into morale for the other side: the dead army picks the table row, the
 * fight type decides whether the death counts, and the changed total is announced through
 * MessageDispatcher. The totals are class-level, so they carry over from call to call. A missing
 * row or a death that does not count leaves them unchanged and fires no event.
 */
#include "features/pvp/AttackMutualMoraleManager.h"

#include <algorithm>
#include <string>

#include "battle/flow/MessageDispatcher.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "tables/XmlFile.h"

namespace game {

void AttackMutualMoraleManager::AddMorale(const Warrior* deathWarrior, MoraleInfo::FightType fightType) {
    if (!deathWarrior) return;
    const WarriorData& dead = deathWarrior->getWarriorData();
    const MoraleInfo* row = XmlFile::Instance().GetMoraleInfo(fightType, static_cast<int32_t>(dead.miliType));
    if (!row) {
        Logger::LogError("killedWarrior eMiliType is not in Morale.xml, eMiliType = " +
                         std::to_string(static_cast<int32_t>(dead.miliType)) + " deathWarrior.No = " + dead.heroNo);
        return;
    }
    const bool redDied = dead.side != ESide::SIDE_Blue;
    if (fightType == MoraleInfo::FightType::Defence) {
        if (!redDied) return;
        const Warrior* killer = deathWarrior->killedWarrior;
        if (!killer) {
            Logger::LogError("killedWarrior is Null!");
            return;
        }
        if (!killer->getWarriorData().isMain) return;
        myselfMorale = std::min(myselfMorale + row->morale, maxMorale);
    } else if (redDied) {
        myselfMorale = std::min(myselfMorale + row->morale, maxMorale);
    } else {
        oppSelfMorale = std::min(oppSelfMorale + row->morale, maxMorale);
    }
    // In a defence fight redDied is true here, so the blue total is announced. The percent drops
    // its fraction: 37.5 of 100 gives 37.
    const float morale = redDied ? myselfMorale : oppSelfMorale;
    const int32_t percent = static_cast<int32_t>(morale / maxMorale * 100.0f);
    MessageDispatcher::Instance().FireMoraleChange(morale, percent, redDied ? ESide::SIDE_Blue : ESide::SIDE_Red);
}

}  // namespace game
