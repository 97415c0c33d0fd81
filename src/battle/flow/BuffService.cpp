#include "battle/flow/BuffService.h"

#include <algorithm>

#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "tables/XmlFile.h"

namespace game {

void BuffService::addBuff(Warrior* source, Warrior* target, BuffInfo addBuff) {
    (void)source;
    if (!target) return;
    if (!addBuff.buffXMLInfo) addBuff.buffXMLInfo = XmlFile::Instance().GetBuffXMLInfo(addBuff.buffNo);
    if (!addBuff.buffXMLInfo) {
        // Without its row a buff has no duration or effect to apply: keep it off the army.
        Logger::LogError("army " + target->getWarriorData().armyId + ": no buff row " + addBuff.buffNo + ", skipped");
        return;
    }
    target->currBuffList.push_back(std::move(addBuff));
}

void BuffService::removeBuff(Warrior* target, const std::string& buffNo) {
    if (!target) return;
    std::erase_if(target->currBuffList, [&](const BuffInfo& b) { return b.buffNo == buffNo; });
}

}  // namespace game
