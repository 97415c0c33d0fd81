// The shared battle records: the fight record and its reset, the arm-type rules, an army's
// record (skills, clone, object id) and the buff's trigger count, against the bundled tables.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/WarriorData.h"
#include "net/records/FightServerRecords.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/BattleRows.h"
#include "tables/HeroRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace fight_records_test {

namespace {

using game::EMiliType;
using game::FightData;
using game::FightDef;
using game::WarriorData;

constexpr int32_t kSkillCd12 = 31000103;  // CSVSkill row with CD 12
constexpr int32_t kAi = 6001;             // an AI row

// Works on the records alone, without a battle scene. FightData and the tables are shared, so both
// are reset after each test, and the skill and AI tables are loaded again for the next one.
class BattleRecords : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::set_isDebugBuild(true);
        FightData::Reset();
        // Without these rows every skill would count as unknown, so a failed load ends the test
        // here.
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadCSVSkillInfo());
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadAIInfo());
    }
    void TearDown() override {
        FightData::Reset();
        game::XmlFile::Reset();
    }
    engine::testing::World world_;
    testsupport::LogCapture log_;
};

// The cut is a share of the table value: 12 with a cut of 0.25 gives 12 * (1 - 0.25) = 9.
TEST_F(BattleRecords, ASkillTakesTheTableCoolDownCutByTheRecordAndItsAiWhenTheRowExists) {
    struct Case {
        float cutCD;
        int32_t skillNo;
        int32_t aiNo;
        bool added;
        float cd;
        bool ai;
    } cases[] = {
        {0.0f, kSkillCd12, kAi, true, 12.0f, true},
        {0.25f, kSkillCd12, 0, true, 9.0f, false},
        {0.0f, kSkillCd12, 999999, true, 12.0f, false},  // unknown AI: the skill without AI
        {0.0f, 99999999, kAi, false, 0, false},          // unknown skill: nothing added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skillNo) + " cut " + std::to_string(c.cutCD));
        WarriorData d;
        // Set before the skill is added, because the cut goes into the skill's own cd.
        d.cutCD = c.cutCD;
        d.addWarriorSkill("12", c.skillNo, 3, 5, 2, c.aiNo);
        ASSERT_EQ(d.warriorSkillList->size(), c.added ? 1u : 0u);
        // An unknown skill leaves the list empty, and front() on an empty list is undefined.
        if (!c.added) continue;
        const game::WarriorSkill& s = *d.warriorSkillList->front();
        EXPECT_FLOAT_EQ(s.cd, c.cd);
        EXPECT_EQ(s.armyId, "12");
        EXPECT_EQ(s.skillLevel, 3);
        EXPECT_EQ(s.index, 5);
        EXPECT_EQ(s.order, 2);
        ASSERT_NE(s.csvSkillInfo, nullptr);
        EXPECT_EQ(s.csvSkillInfo->no, kSkillCd12);
        // The number 0 and a number without a row end alike: the skill is kept and its AI stays
        // null.
        EXPECT_EQ(s.aiInfo != nullptr, c.ai);
        if (c.ai) {
            EXPECT_EQ(s.aiInfo->no, kAi);
            ASSERT_NE(s.aiInfo->aiXMLInfo, nullptr);
            EXPECT_EQ(s.aiInfo->aiXMLInfo->no, kAi);
        }
    }
}

TEST_F(BattleRecords, ANewRecordStartsWithSexMinusOneStepOneAndNoSkills) {
    WarriorData d;
    EXPECT_EQ(d.sex, -1);
    EXPECT_EQ(d.soldierStep, 1);
    EXPECT_TRUE(d.warriorSkillList->empty());
    // The same arm type is what the table rules further down fall back to for numbers outside
    // their range.
    EXPECT_EQ(d.miliType, EMiliType::MT_Building);
    EXPECT_EQ(d.side, game::ESide::SIDE_Blue);
    EXPECT_FALSE(d.isMain);
}

TEST_F(BattleRecords, ACloneSharesTheListsUntilItIsGivenItsOwn) {
    WarriorData source;
    source.armyId = "12";
    source.addWarriorSkill("12", kSkillCd12, 1, 1, 1, 0);
    WarriorData clone = source.Clone();
    // These compare the shared pointers, not the contents: both records point at one list.
    EXPECT_EQ(clone.warriorSkillList, source.warriorSkillList);
    EXPECT_EQ(clone.vibrate, source.vibrate);
    source.addWarriorSkill("12", kSkillCd12, 2, 2, 2, 0);
    EXPECT_EQ(clone.warriorSkillList->size(), 2u);  // the same list
    // Replacing the pointer separates the clone; the source keeps its two skills. Anyone who wants
    // to change a clone's skills alone must do this first.
    clone.warriorSkillList = std::make_shared<WarriorData::SkillList>();
    EXPECT_EQ(source.warriorSkillList->size(), 2u);
    clone.armyId = "12_x_Clone";
    // The id is held by value, so renaming the clone never reaches the source.
    EXPECT_EQ(source.armyId, "12");
}

TEST_F(BattleRecords, TheObjectIdIsTheDecimalIdAndZeroLoggedOnceForAnyOtherId) {
    // The whole text must be a number that fits 32 bits. A leading number is not enough, as
    // "7_ab_Clone" shows, and even a trailing space makes the id invalid. A minus sign is
    // accepted.
    struct Case {
        const char* id;
        int32_t objId;
        bool logged;
    } cases[] = {
        {"123", 123, false},  {"-5", -5, false},         {"NPC_3", 0, true},
        {"7_ab_Clone", 0, true}, {"", 0, true},          {"99999999999", 0, true},  // beyond 32 bits
        {"12 ", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log_.Clear();
        WarriorData d;
        d.armyId = c.id;
        EXPECT_EQ(d.GetObjId(), c.objId);
        // The second call must give the same answer without a second log line. Each case makes a
        // new record, so the limit of one line holds per record.
        EXPECT_EQ(d.GetObjId(), c.objId);  // asked twice
        EXPECT_EQ(log_.Count("not a server object id"), c.logged ? 1u : 0u);
        if (c.logged) {
            // The id is logged in quotes, so an empty id or a trailing space can still be seen.
            EXPECT_TRUE(log_.Contains(std::string("\"") + c.id + "\""));
        }
    }
}

// canTrigger both asks and counts: with a maximum of 2 the first two calls succeed, the third is
// refused, and the count stays at 2 because a refused call is not added.
TEST_F(BattleRecords, ABuffFiresUpToItsMaximumOrWithoutLimitAtZero) {
    game::BuffXMLInfo twice;
    twice.maxTriggerCount = 2;
    game::BuffInfo limited;
    limited.buffXMLInfo = &twice;
    EXPECT_TRUE(limited.canTrigger());
    EXPECT_TRUE(limited.canTrigger());
    EXPECT_FALSE(limited.canTrigger());
    EXPECT_EQ(limited.triggerCount, 2);

    // Left at its default maximum, which sets no limit; the calls are still counted.
    game::BuffXMLInfo unlimited;
    game::BuffInfo free;
    free.buffXMLInfo = &unlimited;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(free.canTrigger());
    EXPECT_EQ(free.triggerCount, 5);
}

TEST(FightDefRules, SoldierModelsAndCountsFollowTheArmType) {
    // Type 14 shares the model of type 4. Types without soldiers give an empty model number
    // together with a count of 0, so the two answers agree.
    struct Case {
        int kind;
        const char* soldierNo;
        int num;
    } cases[] = {
        {1, "33100003", 6}, {2, "33100002", 6}, {3, "33100001", 6}, {4, "33100004", 6}, {5, "33100006", 6},
        {14, "33100004", 6}, {6, "", 0},        {7, "", 0},         {0, "", 0},         {16, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto kind = static_cast<EMiliType>(c.kind);
        EXPECT_EQ(FightDef::GetSoldierNoByMiliType(kind), c.soldierNo);
        EXPECT_EQ(FightDef::GetSoldierNumByMiliType(kind), c.num);
    }
}

TEST(FightDefRules, ArmTypesFromTheTablesKeepTheirRanges) {
    // The rows sit at the edges of both ranges. Heroes keep types up to 6 and NPCs up to 16, so 7
    // is a building for a hero but MT_Jiguan1 for an NPC; 17 and -1 fall back for both.
    struct Case {
        int type;
        EMiliType hero;
        EMiliType npc;
    } cases[] = {
        {0, EMiliType::MT_Building, EMiliType::MT_Building},
        {1, EMiliType::MT_QiBing, EMiliType::MT_QiBing},
        {6, EMiliType::MT_Jiguan, EMiliType::MT_Jiguan},
        {7, EMiliType::MT_Building, EMiliType::MT_Jiguan1},
        {16, EMiliType::MT_Building, EMiliType::MT_Baoxiang},
        {17, EMiliType::MT_Building, EMiliType::MT_Building},
        {-1, EMiliType::MT_Building, EMiliType::MT_Building},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        game::HeroInfo hero;
        hero.Type = c.type;
        game::NewNpcInfo npc;
        npc.Type = c.type;
        EXPECT_EQ(FightDef::chargeType(hero), c.hero);
        EXPECT_EQ(FightDef::chargeTypeByNpcInfo(npc), c.npc);
    }
}

TEST(FightDefRules, ComboTimesComeFromTheTablesAndOtherHitsAreZero) {
    // Hits are counted from one. Arm type 1 has a third hit but no fourth, and type 2 has neither
    // a hit 0 nor a hit 5; such hits give zero for all three times.
    struct Case {
        int kind, loop;
        float block, hurt, full;
    } cases[] = {
        {3, 4, 0.6f, 0.5f, 1.36f}, {2, 4, 0.9f, 0.5f, 1.36f}, {4, 3, 0.45f, 0.45f, 0.86f},
        {5, 1, 0.33f, 0.33f, 0.5f}, {1, 3, 0.85f, 0.85f, 0.85f}, {1, 4, 0, 0, 0},
        {2, 0, 0, 0, 0},           {2, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.loop));
        auto kind = static_cast<EMiliType>(c.kind);
        EXPECT_FLOAT_EQ(FightDef::LoopAttackBlockTime(kind, c.loop), c.block);
        EXPECT_FLOAT_EQ(FightDef::LoopAttackHurtPointTime(kind, c.loop), c.hurt);
        EXPECT_FLOAT_EQ(FightDef::LoopAttackFullTime(kind, c.loop), c.full);
    }
    EXPECT_EQ(FightDef::LoopAttackCountMax(EMiliType::MT_QiangBing), 4.0f);
    EXPECT_EQ(FightDef::LoopAttackCountMax(EMiliType::MT_QiBing), 3.0f);
}

TEST_F(BattleRecords, TheResetEmptiesTheFightAndKeepsFiveValues) {
    FightData& f = FightData::Instance();
    // Each field gets a value that differs from its cleared state, so the checks after the reset
    // can tell kept from emptied.
    f.set_type(FightData::FightType::FIGHT_TYPE_5);
    f.set_QuickMoveCDTime(3);
    f.isPvpEnd = true;
    f.pvpGameOverData = std::make_shared<game::GameOverResp>();
    f.panelFromBattleFail = "MagicPanel";
    f.set_lFightId(77);
    f.set_bIsAutoFighting(true);
    f.set_Time(40);
    f.set_FightUsedTime(20);
    f.addBlueWarriorData(WarriorData());
    f.addRedWarriorData(WarriorData());
    EXPECT_TRUE(f.AddBirthPoint("SIDE_Blue-0", engine::Vector3(1, 0, 1)));

    f.ResetFightData();
    EXPECT_TRUE(f.getBlueWarriorDataList().empty());
    EXPECT_TRUE(f.getRedWarriorDataList().empty());
    EXPECT_TRUE(f.get_birthPoint().empty());
    EXPECT_EQ(f.get_lFightId(), 0);
    EXPECT_FALSE(f.get_bIsAutoFighting());
    EXPECT_EQ(f.get_Time(), 0);
    EXPECT_EQ(f.get_FightUsedTime(), 0);
    // The five kept values are the fight type, the quick-move cool-down, the PVP end flag with its
    // result, and the panel name. Code that runs after a battle can still read them, and the next
    // battle must overwrite them itself.
    EXPECT_EQ(f.get_type(), FightData::FightType::FIGHT_TYPE_5);
    EXPECT_EQ(f.get_QuickMoveCDTime(), 3);
    EXPECT_TRUE(f.isPvpEnd);
    EXPECT_NE(f.pvpGameOverData, nullptr);
    EXPECT_EQ(f.panelFromBattleFail, "MagicPanel");
}

TEST_F(BattleRecords, ASpawnKeyMetTwiceKeepsTheFirstPointAndIsLogged) {
    FightData& f = FightData::Instance();
    EXPECT_TRUE(f.AddBirthPoint("SIDE_Red-0", engine::Vector3(1, 0, 1)));
    // The second point is dropped and the call returns false, so a caller can notice the clash;
    // the position stays (1, 0, 1).
    EXPECT_FALSE(f.AddBirthPoint("SIDE_Red-0", engine::Vector3(9, 0, 9)));
    EXPECT_EQ(f.get_birthPoint().at("SIDE_Red-0"), engine::Vector3(1, 0, 1));
    EXPECT_TRUE(log_.Contains("SIDE_Red-0"));
}

}  // namespace

}  // namespace fight_records_test
