// BattleWarriors: buildings and scene NPCs sent by the fight server.
#include <charconv>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/PassInitData.h"
#include "core/Logger.h"
#include "net/records/FightServerRecords.h"
#include "net/records/TeamBattleRecords.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

ESide SideOf(uint8_t side) {
    return side == 0 ? ESide::SIDE_Blue : side == 2 ? ESide::SIDE_None : ESide::SIDE_Red;
}

}  // namespace

Warrior* BattleWarriors::CreateBuilding(const BattleBuildingVo& vo) {
    const XmlFile& tables = XmlFile::Instance();
    const MonsterInfo* group = tables.GetMonsterInfo(vo.getNpcNo());
    if (!group) {
        Logger::LogError("no is not found in GW.xml, no: " + vo.getNpcNo());
        return nullptr;
    }
    const MonsterDetailInfo* member = XmlFile::GetMonsterDetailInfoByNo(group, vo.getBuildingIndex());
    if (!member) {
        Logger::LogError("index is not found in GW.xml, index: " + std::to_string(vo.getBuildingIndex()) + "   " +
                         vo.getNpcNo());
        return nullptr;
    }
    if (tables.GetNewNpcInfo(member->No).No == 0) {
        Logger::LogError("np is not found in Npc.xml, no: " + std::to_string(member->No));
        return nullptr;
    }
    ESide side = SideOf(vo.getSide());
    WarriorData d = PassInitData::InitSingleMonsterData(member->No, side, PassInitData::BATTLE_TYPE::BT_ATTACIMUTUAL,
                                                        nullptr, member->x, member->y, member->z, member->angle, 0, "",
                                                        1, false);
    d.armyId = std::to_string(vo.getObjId());
    d.curHp = static_cast<float>(vo.getCurrentHp());
    d.hp = static_cast<float>(vo.getHp());
    // The owner's id only when the player's army is known already (a set-up may place
    // buildings before any army is selected).
    if (selectedWarrior && selectedWarrior->getWarriorData().side == side) d.userId = selectedWarrior->getWarriorData().userId;
    if (vo.getSide() != 0) FightData::Instance().addRedWarriorData(d);
    else FightData::Instance().addBlueWarriorData(d);
    return Load(d);
}

Warrior* BattleWarriors::CreateSceneNpc(const SceneNpcVo& vo) {
    // Without its NPC row the army would be built from an empty row (no model, no values): left
    // out and logged, as a building's member is.
    if (XmlFile::Instance().GetNewNpcInfo(vo.getNpcNo()).No == 0) {
        Logger::LogError("np is not found in Npc.xml, no: " + std::to_string(vo.getNpcNo()));
        return nullptr;
    }
    ESide side = SideOf(vo.getSide());
    WarriorData d = PassInitData::InitSingleMonsterData(vo.getNpcNo(), side, PassInitData::BATTLE_TYPE::BT_ATTACIMUTUAL,
                                                        nullptr, vo.getSx(), 0, vo.getSz(), vo.getRy(), 0, "", 1, false);
    d.hp = static_cast<float>(vo.getHp());
    d.curHp = static_cast<float>(vo.getCurrentHp());
    d.armyId = std::to_string(vo.getObjId());
    if (selectedWarrior && selectedWarrior->getWarriorData().side == side) d.userId = selectedWarrior->getWarriorData().userId;
    if (vo.getSide() != 0) FightData::Instance().addRedWarriorData(d);
    else FightData::Instance().addBlueWarriorData(d);
    return Load(d);
}

}  // namespace game
