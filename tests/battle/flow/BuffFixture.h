#pragma once
// A PVE battle in "TestBattle" with the Buff and BattleTrigger tables loaded, for the buff and
// trigger rules: armies with a speed, a hero number, a skill of their own, and helpers that
// make buffs of a table row (or of a row the test owns) and record the buff and control events.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/WarriorData.h"
#include "tables/BattleRows.h"

namespace bufftest {

using game::BuffInfo;
using game::BuffService;
using game::BuffXMLInfo;
using game::DefendInfo;
using game::ESide;
using game::MessageDispatcher;
using game::Warrior;
using game::WarriorData;

class Buffs : public battletest::BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadBuffConfig());
        ASSERT_TRUE(tables.LoadBattleTriggerInfo());
        root_ = Enter(battletest::BattleState::PVE, 3);
        ASSERT_NE(root_, nullptr);
        MessageDispatcher& hub = MessageDispatcher::Instance();
        hub.m_kAddBuff += MessageDispatcher::addBuff(this, [this](Warrior* w, BuffInfo* b) {
            events.push_back("add " + b->buffNo + (Listed(w, b->buffNo) ? " listed" : ""));
        });
        hub.m_kRemoveBuff += MessageDispatcher::removeBuff(this, [this](Warrior*, BuffInfo* b) {
            events.push_back("remove " + b->buffNo);
        });
        hub.m_kDisableSkill += MessageDispatcher::DisableSkill(
            this, [this](Warrior*, int32_t no) { control.push_back("off " + std::to_string(no)); });
        hub.m_kEnableSkill += MessageDispatcher::EnableSkill(
            this, [this](Warrior*, int32_t no) { control.push_back("on " + std::to_string(no)); });
        hub.m_kHpTips += MessageDispatcher::HPTips(
            this, [this](Warrior* attack, Warrior* defend, float change, uint8_t flag, bool, bool, bool, bool, bool) {
                tips.push_back({attack, defend, change, flag, engine::Time::time()});
            });
    }
    void TearDown() override {
        MessageDispatcher& hub = MessageDispatcher::Instance();
        hub.m_kAddBuff -= MessageDispatcher::addBuff(this, [](Warrior*, BuffInfo*) {});
        hub.m_kRemoveBuff -= MessageDispatcher::removeBuff(this, [](Warrior*, BuffInfo*) {});
        hub.m_kDisableSkill -= MessageDispatcher::DisableSkill(this, [](Warrior*, int32_t) {});
        hub.m_kEnableSkill -= MessageDispatcher::EnableSkill(this, [](Warrior*, int32_t) {});
        hub.m_kHpTips -= MessageDispatcher::HPTips(this, [](Warrior*, Warrior*, float, uint8_t, bool, bool, bool,
                                                            bool, bool) {});
        BattleScene::TearDown();
    }

    // An army of the side at the point, speed 4, with one active skill 101 of its own (a main army
    // becomes the player's selection).
    Warrior* At(ESide side, engine::Vector3 pos, const std::string& extra = "", const std::string& heroNo = "",
               bool isMain = false) {
        static int next = 100;
        std::string line = std::string(side == ESide::SIDE_Blue ? "blue " : "red ") + std::to_string(++next) + " " +
                           (extra.empty() ? "2 1 20001 -" : extra);
        WarriorData d = WarriorData::Parse(line);
        d.spawnPosition = pos;
        d.speed = 4;
        d.heroNo = heroNo;
        d.isMain = isMain;
        auto skill = std::make_shared<game::WarriorSkill>();
        skill->armyId = d.armyId;
        skill->skillNo = 101;
        d.warriorSkillList = std::make_shared<WarriorData::SkillList>();
        d.warriorSkillList->push_back(skill);
        return root_->getBattleWarriors().Load(d);
    }
    Warrior* Blue() { return At(ESide::SIDE_Blue, engine::Vector3(4, 0, 4)); }
    Warrior* Red() { return At(ESide::SIDE_Red, engine::Vector3(16, 0, 16)); }

    // A buff of the table row (or of a row the test owns), made now.
    static BuffInfo Buff(const std::string& no, float level = 1) {
        BuffInfo b;
        b.buffNo = no;
        b.level = level;
        b.createTime = engine::Time::time();
        b.buffXMLInfo = game::XmlFile::Instance().GetBuffXMLInfo(no);
        return b;
    }
    static BuffInfo Buff(const BuffXMLInfo& row, float level = 1) {
        BuffInfo b = Buff(row.no, level);
        b.buffXMLInfo = &row;
        return b;
    }
    static const BuffXMLInfo& Row(const std::string& no) {
        const BuffXMLInfo* row = game::XmlFile::Instance().GetBuffXMLInfo(no);
        EXPECT_NE(row, nullptr) << no;
        static BuffXMLInfo none;
        return row ? *row : none;
    }
    static bool Listed(const Warrior* w, const std::string& no) {
        for (const BuffInfo& b : w->currBuffList)
            if (b.buffNo == no) return true;
        return false;
    }
    static const BuffInfo* Get(const Warrior* w, const std::string& no) {
        for (const BuffInfo& b : w->currBuffList)
            if (b.buffNo == no) return &b;
        return nullptr;
    }
    void Clear() {
        events.clear();
        control.clear();
        tips.clear();
    }
    // The HP tips shown for one army, in order.
    struct Tip {
        Warrior* attack;
        Warrior* defend;
        float change;
        uint8_t flag;
        float time;
    };
    std::vector<Tip> TipsOf(const Warrior* w) const {
        std::vector<Tip> out;
        for (const Tip& t : tips)
            if (t.defend == w) out.push_back(t);
        return out;
    }

    game::FightMain* root_ = nullptr;
    std::vector<std::string> events;   // "add N" (+ " listed" when already in the list), "remove N"
    std::vector<std::string> control;  // "off S" / "on S" for skill S (0: the normal attack)
    std::vector<Tip> tips;             // every HP tip shown
};

}  // namespace bufftest
