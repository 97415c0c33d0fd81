// Placing battle triggers and setting them off.
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/TriggerService.h"
#include "battle/units/Graph.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "platform/engine/Time.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace game {

// A missing model is only logged: the trigger is still listed and works unseen. The row pointer is
// borrowed from the table.
void TriggerService::createTrigger(const std::string& no, ESide side, engine::Vector3 pos, float time) {
    const auto* rows = XmlFile::Instance().get_BattleTriggerXMLInfoMap();
    const BattleTriggerXMLInfo* row = rows ? rows->Find(no) : nullptr;
    if (!row) {
        Logger::LogError("TriggerService: no battle trigger " + no);
        return;
    }
    TriggerInfo info;
    info.side = side;
    info.pos = pos;
    info.createTime = engine::Time::time();
    info.time = time;
    info.triggerXMLInfo = row;
    info.gameObject = BattleModelManager::Instance().CreateModel(BattleModelManager::ModelType::Triggers, "", row->art,
                                                                 0, nullptr, pos, engine::Vector3::forward);
    if (!info.gameObject) Logger::LogError("TriggerService: no trigger model " + row->art);
    triggerList.push_back(std::move(info));
}

void TriggerService::trigger(Warrior* warrior) {
    if (!warrior || !warrior->getTroops()) return;
    const ESide side = warrior->getWarriorData().side;
    const engine::Vector3 at = warrior->getTroops()->GetPos();
    // Triggers appended by a buff during the walk lie beyond count and wait for the next call. The
    // second bound in the loop covers a list that became shorter meanwhile.
    const size_t count = triggerList.size();
    for (size_t i = 0; i < count && i < triggerList.size(); ++i) {
        // Copies: a buff's events may place or clear triggers meanwhile.
        const TriggerInfo t = triggerList[i];
        // Used-up triggers stay listed until checkDestroy runs, so they have to be passed over
        // here.
        if (t.isDeath || !t.triggerXMLInfo) continue;
        const BattleTriggerXMLInfo& row = *t.triggerXMLInfo;
        if (row.triggerType == 1 && side != t.side) continue;
        if (row.triggerType == 2 && side == t.side) continue;
        if (engine::Vector3::Distance(at, t.pos) > row.triggerRange) continue;

        const BuffXMLInfo* buffRow = XmlFile::Instance().GetBuffXMLInfo(row.buffNo);
        // Builds a fresh buff per receiver, because each new BuffInfo draws its own serial; one
        // shared buff would give several armies the same serial.
        auto newBuff = [&] {
            BuffInfo buff;
            buff.buffNo = row.buffNo;
            buff.createTime = engine::Time::time();
            buff.buffXMLInfo = buffRow;
            return buff;
        };
        if (row.targetRangeType == 1) {
            if (buffRow) BuffService::addBuff(warrior, warrior, newBuff());
        } else if (FightMain* root = FightMain::s_instance(); root && buffRow) {
            // The reference side is that of the army setting off the trigger when triggerSide is
            // 2, otherwise the trigger's own; targetType 2 then turns it to the opposing side.
            // Example: a red army at a blue trigger with both values 2 gives reference red, so
            // blue armies are searched.
            ESide reference = row.triggerSide == 2 ? side : t.side;
            ESide searched = row.targetType != 2 ? reference
                             : reference == ESide::SIDE_Blue ? ESide::SIDE_Red
                                                            : ESide::SIDE_Blue;
            // The circle is centred on the trigger's spot, not on the army that set it off, so
            // that army can itself lie outside targetRange.
            Circular area(t.pos, row.targetRange);
            for (Warrior* receiver : root->getBattleWarriors().findWarriorInGraph(area, searched, 0, 0, -1))
                BuffService::addBuff(warrior, receiver, newBuff());
        }
        // Set on the list entry, since t is a copy that ends with this pass.
        if (row.isTriggerRemove && i < triggerList.size()) triggerList[i].isDeath = true;
    }
}

}  // namespace game
