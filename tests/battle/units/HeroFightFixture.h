#pragma once
// Two armies of the hero tests in "TestBattle" (PVE, fight type 3) with the battle tables, set
// up so that the blue one fights: ad, HP and reach given, the red one harmless (ad 0) unless
// the test arms it.
#include "battle/flow/BattleSceneFixture.h"

#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Soldier.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace herotest {

using namespace battletest;
using engine::Vector3;
using game::EMiliType;
using game::ESide;
using game::Troops;
using game::TroopsFSMStateAttack;

inline int Id(StateID s) {
    return static_cast<int>(s);
}

class HeroFight : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        for (const auto& table : game::LoadDataFormXML::BattleTables()) game::LoadDataFormXML::Instance().Run(table);
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        FightData::Instance().set_Time(600);
        engine::Random::InitState(5);
    }
    static WarriorData Data(const std::string& line, Vector3 spawn) {
        WarriorData d = WarriorData::Parse(line);
        d.spawnPosition = spawn;
        d.speed = 3;
        d.rotateSpeed = 360;
        d.hp = d.curHp = 1000;
        d.soldierHp = d.curSoldierHp = 0;
        d.attackRange = 3.5f;  // the target stands 3.2 m away: outside the 3 m that would take the hero's place
        d.lookRange = 40;
        d.attackSpeed = 3;
        d.isLoopAttack = true;
        d.attackEffect = "e";
        return d;
    }
    // The army with its last combo long ago, so its first attack need not wait for the game
    // time to pass attackSpeed.
    Warrior* Load(const WarriorData& d) {
        Warrior* w = FightMain::s_instance()->getBattleWarriors().Load(d);
        w->getTroops()->lastAttackTime = -100;
        return w;
    }
    // A buff of the bundled Buff table, made now; its row is null when the table lacks it.
    static game::BuffInfo TableBuff(const std::string& no) {
        if (!game::XmlFile::Instance().GetBuffXMLInfo(no)) game::LoadDataFormXML::Instance().LoadBuffConfig();
        game::BuffInfo b;
        b.buffNo = no;
        b.level = 1;
        b.createTime = engine::Time::time();
        b.buffXMLInfo = game::XmlFile::Instance().GetBuffXMLInfo(no);
        return b;
    }
    // The camera show ends; the count-down and the fighting follow in the next frames.
    void Open() { game::MessageDispatcher::Instance().FireBattleCameraOpenShowEnd(); }
    // The opening ends (camera show, count-down) and the battle fights.
    void Fight() {
        game::MessageDispatcher::Instance().FireBattleCameraOpenShowEnd();
        ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 5.0f));
    }
    static TroopsFSMStateAttack* AttackState(Warrior* w) {
        return dynamic_cast<TroopsFSMStateAttack*>(w->getTroops()->GetCurrentState());
    }
    void Frame() { world_.Step(); }
};

}  // namespace herotest
