#pragma once
// Hand-laid bytes of the real-time fight records: the battle set-up of a team battle with two
// participants, written field by field in the records' wire order.
#include <gtest/gtest.h>

#include <string>

#include "protocol/PveWire.h"
#include "net/records/FightServerRecords.h"

namespace fighttest {

using pvetest::Bytes;
using pvetest::Wire;

// The player's army: every one of the 29 fields a distinct value, two skills.
inline void PlayerArmy(Wire& w) {
    w.i32(1001)       // 1 objId
        .u8(1)        // 2 isMain
        .u8(2)        // 3 skillControl
        .i32(10004)   // 4 heroNo
        .u8(3)        // 5 group
        .u8(4)        // 6 deployStatus
        .i32(30)      // 7 heroLevel
        .i32(5)       // 8 heroStar
        .i32(0x0106)  // 9 heroQuality
        .i32(8)       // 10 emilitLevel
        .i32(1100)    // 11 soldierHP
        .i32(1012)    // 12 soldierCurHP
        .i32(1013)    // 13 ad
        .f32(14.5f)   // 14 attack
        .f32(15.5f)   // 15 defend
        .f32(16.5f)   // 16 speed
        .i32(1017)    // 17 hp
        .i32(1018)    // 18 currentHp
        .f32(19.5f)   // 19 sx
        .f32(20.5f)   // 20 sz
        .f32(21.5f)   // 21 ry
        .f32(22.5f)   // 22 attackRange
        .f32(23.5f)   // 23 lookRange
        .f32(24.5f)   // 24 attackSpeed
        .f32(25.5f)   // 25 bulletSpeed
        .f32(26.5f)   // 26 rotateSpeed
        .i32(2);      // 27 skillCount
    // 28 warriorSkillList: objId, skillNo, level, position
    w.i32(1001).i32(50011).i32(3).u8(0);
    w.i32(1001).i32(50012).i32(1).u8(1);
    w.str("3600101,3600202");  // 29 equipNoStr
}

// The opponent's army: no skills, no equipment.
inline void RivalArmy(Wire& w) {
    w.i32(2001).u8(1).u8(0).i32(10007).u8(1).u8(1).i32(28).i32(3).i32(4).i32(5).i32(900).i32(850).i32(800);
    w.f32(10.0f).f32(11.0f).f32(12.0f).i32(5000).i32(4999).f32(-19.5f).f32(20.5f).f32(270.0f);
    w.f32(3.0f).f32(15.0f).f32(1.0f).f32(0.0f).f32(180.0f).i32(0).str("");
}

// CreateBattleDataResp of a team battle: two participants (one army each), one building, one
// NPC army and one field item.
inline Bytes CreateBattleBody() {
    Wire w;
    w.u8(3).i32(300).i32(55).str("gw14");
    w.i32(2);  // roleInfoCount
    // fightRoleId, nickName, stage, integral, side, skillUsedGroup, warriorDataCount
    w.i32(501).str("Hero").u8(4).i32(1200).u8(0).u8(1).i32(1);
    PlayerArmy(w);
    w.i32(502).str("Rival").u8(6).i32(900).u8(1).u8(2).i32(1);
    RivalArmy(w);
    w.i32(1);  // battleBuildingCount: objId, hp, currentHp, npcNo, side, buildingIndex
    w.i32(9001).i32(20000).i32(15000).str("40001").u8(1).i32(2);
    w.i32(1);  // soldierCount: objId, side, npcNo, sx, sz, ry, hp, currentHp
    w.i32(7001).u8(2).i32(30001).f32(10.5f).f32(-4.25f).f32(90.0f).i32(3000).i32(2500);
    w.i32(1);  // buffCount: objId, itemType, itemNo, effectNo, px, py, pz
    w.i32(8001).u8(0).i32(61001).str("buff_atk").f32(1.5f).f32(0.25f).f32(-2.75f);
    return w.b;
}

// Checks every value of CreateBattleBody() as the battle builder reads it.
inline void ExpectTheSetUp(const game::CreateBattleDataResp& r) {
    EXPECT_EQ(r.getBattleType(), 3);
    EXPECT_EQ(r.getGameTime(), 300);
    EXPECT_EQ(r.getMorale(), 55);
    EXPECT_EQ(r.getNpcGwNo(), "gw14");
    EXPECT_EQ(r.getRoleInfoCount(), 2);
    ASSERT_EQ(r.getRoleInfoList().size(), 2u);
    const game::RoleInfoVo& me = *r.getRoleInfoList()[0];
    EXPECT_EQ(me.getFightRoleId(), 501);
    EXPECT_EQ(me.getNickName(), "Hero");
    EXPECT_EQ(me.getStage(), 4);
    EXPECT_EQ(me.getIntegral(), 1200);
    EXPECT_EQ(me.getSide(), 0);
    EXPECT_EQ(me.getSkillUsedGroup(), 1);
    EXPECT_EQ(me.getWarriorDataCount(), 1);
    ASSERT_EQ(me.getWarriorDataList().size(), 1u);
    const game::WarriorDataVo& a = *me.getWarriorDataList()[0];
    EXPECT_EQ(std::to_string(a.getObjId()), "1001");  // the army id of every in-fight message
    EXPECT_EQ(a.getIsMain(), 1);
    EXPECT_EQ(a.getSkillControl(), 2);
    EXPECT_EQ(a.getHeroNo(), 10004);
    EXPECT_EQ(a.getGroup(), 3);
    EXPECT_EQ(a.getDeployStatus(), 4);
    EXPECT_EQ(a.getHeroLevel(), 30);
    EXPECT_EQ(a.getHeroStar(), 5);
    EXPECT_EQ(a.getHeroQuality() & 0xFF, 6);  // the quality row
    EXPECT_EQ(a.getHeroQuality(), 0x0106);
    EXPECT_EQ(a.getEmilitLevel(), 8);
    EXPECT_EQ(a.getSoldierHP(), 1100);
    EXPECT_EQ(a.getSoldierCurHP(), 1012);
    EXPECT_EQ(a.getAd(), 1013);
    EXPECT_EQ(a.getAttack(), 14.5f);
    EXPECT_EQ(a.getDefend(), 15.5f);
    EXPECT_EQ(a.getSpeed(), 16.5f);
    EXPECT_EQ(a.getHp(), 1017);
    EXPECT_EQ(a.getCurrentHp(), 1018);
    EXPECT_EQ(a.getSx(), 19.5f);
    EXPECT_EQ(a.getSz(), 20.5f);
    EXPECT_EQ(a.getRy(), 21.5f);
    EXPECT_EQ(a.getAttackRange(), 22.5f);
    EXPECT_EQ(a.getLookRange(), 23.5f);
    EXPECT_EQ(a.getAttackSpeed(), 24.5f);
    EXPECT_EQ(a.getBulletSpeed(), 25.5f);
    EXPECT_EQ(a.getRotateSpeed(), 26.5f);
    EXPECT_EQ(a.getSkillCount(), 2);
    ASSERT_EQ(a.getWarriorSkillList().size(), 2u);
    EXPECT_EQ(a.getWarriorSkillList()[0]->getObjId(), 1001);
    EXPECT_EQ(a.getWarriorSkillList()[0]->getSkillNo(), 50011);
    EXPECT_EQ(a.getWarriorSkillList()[0]->getLevel(), 3);
    EXPECT_EQ(a.getWarriorSkillList()[0]->getPosition(), 0);
    EXPECT_EQ(a.getWarriorSkillList()[1]->getSkillNo(), 50012);
    EXPECT_EQ(a.getWarriorSkillList()[1]->getLevel(), 1);
    EXPECT_EQ(a.getWarriorSkillList()[1]->getPosition(), 1);
    EXPECT_EQ(a.getEquipNoStr(), "3600101,3600202");

    const game::RoleInfoVo& rival = *r.getRoleInfoList()[1];
    EXPECT_EQ(rival.getFightRoleId(), 502);
    EXPECT_EQ(rival.getNickName(), "Rival");
    EXPECT_EQ(rival.getStage(), 6);
    EXPECT_EQ(rival.getSide(), 1);
    ASSERT_EQ(rival.getWarriorDataList().size(), 1u);
    const game::WarriorDataVo& b = *rival.getWarriorDataList()[0];
    EXPECT_EQ(b.getObjId(), 2001);
    EXPECT_EQ(b.getHeroNo(), 10007);
    EXPECT_EQ(b.getCurrentHp(), 4999);
    EXPECT_EQ(b.getSx(), -19.5f);
    EXPECT_EQ(b.getRy(), 270.0f);
    EXPECT_EQ(b.getRotateSpeed(), 180.0f);
    EXPECT_EQ(b.getSkillCount(), 0);
    EXPECT_TRUE(b.getWarriorSkillList().empty());
    EXPECT_EQ(b.getEquipNoStr(), "");

    ASSERT_EQ(r.getBuildingVoList().size(), 1u);
    const game::BattleBuildingVo& house = *r.getBuildingVoList()[0];
    EXPECT_EQ(house.getObjId(), 9001);
    EXPECT_EQ(house.getHp(), 20000);
    EXPECT_EQ(house.getCurrentHp(), 15000);
    EXPECT_EQ(house.getNpcNo(), "40001");
    EXPECT_EQ(house.getSide(), 1);
    EXPECT_EQ(house.getBuildingIndex(), 2);

    EXPECT_EQ(r.getSoldierCount(), 1);
    ASSERT_EQ(r.getNpcList().size(), 1u);
    const game::SceneNpcVo& npc = *r.getNpcList()[0];
    EXPECT_EQ(npc.getObjId(), 7001);
    EXPECT_EQ(npc.getSide(), 2);
    EXPECT_EQ(npc.getNpcNo(), 30001);
    EXPECT_EQ(npc.getSx(), 10.5f);
    EXPECT_EQ(npc.getSz(), -4.25f);
    EXPECT_EQ(npc.getRy(), 90.0f);
    EXPECT_EQ(npc.getHp(), 3000);
    EXPECT_EQ(npc.getCurrentHp(), 2500);

    EXPECT_EQ(r.getBuffCount(), 1);
    ASSERT_EQ(r.getBuffList().size(), 1u);
    const game::SceneItemVo& item = *r.getBuffList()[0];
    EXPECT_EQ(item.getObjId(), 8001);
    EXPECT_EQ(item.getItemType(), 0);
    EXPECT_EQ(item.getItemNo(), 61001);
    EXPECT_EQ(item.getEffectNo(), "buff_atk");
    EXPECT_EQ(item.getPx(), 1.5f);
    EXPECT_EQ(item.getPy(), 0.25f);
    EXPECT_EQ(item.getPz(), -2.75f);
}

}  // namespace fighttest
