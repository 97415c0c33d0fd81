// The bundled battle, hero, appearance and PVE mode tables, loaded in load order from the
// built resources folder, and read the way the battle, hero and world-map code reads them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TableFixture.h"

namespace game::testing::battle_sample_tables_test {
namespace {

// Before each test the bundled tables are run through their real loaders into the shared XmlFile
// store, in the order BattleTables() gives, and the store is emptied again afterwards. A loader
// that reports failure, or an error in the log, fails the test already in SetUp. The tests then
// check row counts and follow references from one table into the next, such as a recipe to its
// ingredient or a hero model to its weapon positions. The expected values are the contents of the
// bundled tables, so a change to those tables may need a change here.
class BattleSampleTables : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        // The root has to be set before the loop, because the loaders take their files from there.
        UseResourceRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // EXPECT rather than ASSERT lets the remaining tables load after a failure, so a single
        // run names every loader that failed.
        for (const auto& table : LoadDataFormXML::BattleTables())
            EXPECT_TRUE(LoadDataFormXML::Instance().Run(table)) << table.table;
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list. log_ is a member and exists before SetUp runs, so it is there while the
        // tables load.
        EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    }
    void TearDown() override { XmlFile::Reset(); }
    XmlFile& store() { return XmlFile::Instance(); }
    testsupport::LogCapture log_;
};

TEST_F(BattleSampleTables, EveryTableInLoadOrder) {
    EXPECT_EQ(LoadDataFormXML::BattleTables().size(), 26u);
    // Several maps come back as pointers that are null until a loader hands them over. They are
    // dereferenced unchecked here, which relies on the loads in SetUp having succeeded.
    EXPECT_EQ(store().get_AddPropertyXMLInfoMap()->size(), 3u);
    EXPECT_EQ(store().get_SkillCrossUseSkillInfoMap()->size(), 3u);
    EXPECT_EQ(store().get_CameraVibrateXmlInfoMap()->size(), 6u);
    EXPECT_EQ(store().get_AnimMoveXMLInfoMap()->size(), 9u);
    EXPECT_EQ(store().get_AmSceneList().size(), 4u);
    EXPECT_EQ(store().get_WarriorSoundInfoList().size(), 5u);
    EXPECT_EQ(store().get_RelationShipDic().size(), 8u);
    EXPECT_EQ(store().get_HeroCloseDic().size(), 2u);
    EXPECT_EQ(store().get_HeroCloseCostList().size(), 3u);
    EXPECT_EQ(store().get_HeroUpCostList().size(), 5u);
    EXPECT_GE(store().get_HeroStarDic().size(), 6u);  // grows with the features' heroes
    EXPECT_GE(store().get_ChipComposeDicInfo().size(), 3u);  // grows with the awakening recipes
    EXPECT_EQ(store().get_AwakenMaterialDetailInfoDic().size(), 4u);
    EXPECT_EQ(store().get_BaseHerModelDic().size(), 6u);
    EXPECT_EQ(store().get_AvatarDic().size(), 4u);
    EXPECT_EQ(store().get_AvatarPositionDic().size(), 7u);
    EXPECT_EQ(store().get_PlayDic().size(), 1u);
    EXPECT_GE(store().GetExpActivityList(1)->size(), 2u);
    EXPECT_EQ(store().GetExpActivityList(2)->size(), 2u);
    // Exactly three: the defend activity screen offers one activity per row.
    EXPECT_EQ(store().GetMoneyActivityInfoDict().size(), 3u);
    // The silver vault: three waves 2 -> 3 -> end, gate_2 opened as the third comes.
    const auto* vault = store().GetMoneypActivityInfo(70);
    ASSERT_NE(vault, nullptr);
    // ASSERT stops the test on a wrong count, so the reads at index 0 to 2 below stay in range.
    ASSERT_EQ(vault->passMonsterInfo.size(), 3u);
    // Both the activity and its waves have an openObs list: gate_1 belongs to the activity itself,
    // gate_2 to its third wave.
    EXPECT_EQ(vault->openObs, std::vector<std::string>{"gate_1"});
    EXPECT_EQ(vault->passMonsterInfo[0].nextGW, 2);
    EXPECT_EQ(vault->passMonsterInfo[1].nextGW, 3);
    EXPECT_EQ(vault->passMonsterInfo[2].openObs, std::vector<std::string>{"gate_2"});
    EXPECT_EQ(vault->passMonsterInfo[2].nextGW, -1);
    ASSERT_NE(store().GetMoneypActivityInfo(71), nullptr);
    EXPECT_EQ(store().GetMoneypActivityInfo(71)->passMonsterInfo.size(), 1u);
    EXPECT_EQ(store().get_CampaignDic().size(), 1u);
    // Pairs of row number and expected type. They agree for 1 to 3 and then part, with row 4
    // holding type 6, so the number cannot stand in for the type.
    for (const auto& [no, type] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}, {4, 6}, {5, 7}, {6, 9}}) {
        const auto* star = store().GetInstanceStarInfo(no);
        ASSERT_NE(star, nullptr) << no;
        EXPECT_EQ(star->Type, type) << no;
    }
    EXPECT_EQ(store().get_ChallengeResetInfoList().size(), 2u);
    EXPECT_EQ(store().get_WorldBossInfoDic().size(), 4u);
    EXPECT_EQ(store().GetWorldBossPrizeInfo().size(), 4u);
    EXPECT_EQ(store().get_EscortInfoList().size(), 5u);
    EXPECT_EQ(store().get_MineInfoList().size(), 3u);
}

TEST_F(BattleSampleTables, AHeroAttackReadsItsCombinationMoveAndShake) {
    const auto* crosses = store().get_SkillCrossUseSkillInfoMap()->Find("35000001");  // " 35000001 " trimmed
    ASSERT_NE(crosses, nullptr);
    ASSERT_EQ(crosses->size(), 2u);
    EXPECT_EQ((*crosses)[0].m_strSkillId, "31000101");
    EXPECT_EQ((*crosses)[0].m_iBuffType, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ((*crosses)[1].m_strSpecialLevelSkillId, "");

    const auto* moves = store().get_AnimMoveXMLInfoMap();
    // The key joins the hero's number and the animation with '#', so one hero has a separate row
    // for each of his moves.
    const AnimMoveXMLInfo* attack = moves->Find("35000001#attack");
    const AnimMoveXMLInfo* skill = moves->Find("35000001#skill");
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(attack->speed, 6.0f);
    EXPECT_EQ(skill->repelDis, 3.0f);
    EXPECT_TRUE(store().get_CameraVibrateXmlInfoMap()->Find("35000001")->isHit);
    EXPECT_FALSE(store().get_CameraVibrateXmlInfoMap()->Find("35000002")->isHit);
    // Sound rows are looked up by text, and the sound number they hold is text as well.
    EXPECT_EQ(store().GetWarriorSoundInfo("2")->Armmove, "400207");
}

TEST_F(BattleSampleTables, HeroScreensReadRecipesCostsAndModels) {
    // The awakening stone is made of an intermediate essence, itself made of chips.
    const ChipComposeInfo* stone = store().get_ChipComposeDicInfo().Find(38600002);
    ASSERT_NE(stone, nullptr);
    // The ingredient list is optional and has no value for a recipe without ingredients, so it
    // must be tested before it is dereferenced.
    ASSERT_TRUE(stone->ComposeItemList.has_value());
    // The essence number is read from the stone's first ingredient instead of being written out,
    // so the test follows the link itself: 38600002 leads to the essence, and the essence to chip
    // 38500001.
    const int32_t essenceNo = (*stone->ComposeItemList)[0].ChipNo;
    const ChipComposeInfo* essence = store().get_ChipComposeDicInfo().Find(essenceNo);
    ASSERT_NE(essence, nullptr);
    EXPECT_EQ((*essence->ComposeItemList)[0].ChipNo, 38500001);
    const ChipComposeInfo* token = store().get_ChipComposeDicInfo().Find(38600003);
    ASSERT_EQ(token->ComposeItemList->size(), 1u);
    EXPECT_EQ((*token->ComposeItemList)[0].ChipCount, 20);

    // The argument is the awakening type, and the answer is null when the cost row does not list
    // that type; hence the check before indexing.
    const auto* green = store().get_HeroUpCostList()[0].GetMaterialList(1);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ((*green)[0].No, 38600001);
    EXPECT_EQ(store().get_HeroUpCostList()[1].GetMaterialList(2)->size(), 6u);
    EXPECT_EQ(store().get_AwakenMaterialDetailInfoDic().Find(38600001)->HeroList->size(), 2u);
    // A material without hero entries has no list at all, which is different from an empty list.
    EXPECT_FALSE(store().get_AwakenMaterialDetailInfoDic().Find(38600003)->HeroList.has_value());
    // Index 1 is the second star entry. 0.25 has an exact binary form, so comparing for equality
    // is sound.
    EXPECT_EQ(store().get_HeroStarDic().Find(35000001)->starList[1].AddProperty.Attack, 0.25f);
    EXPECT_EQ(store().get_RelationShipDic().Find(35000001)->RelRelationInfoList[1].RelationHeroNoList,
              (std::vector<int32_t>{35000002, 35000003}));

    const BaseHerModel* model = store().get_BaseHerModelDic().Find(35000002);
    ASSERT_NE(model, nullptr);
    // Models are keyed by hero number, positions by the art number as text, so HeroArt is
    // converted for the second lookup. The position itself stays the raw text of the table.
    EXPECT_EQ(store().get_AvatarPositionDic().Find(std::to_string(model->HeroArt))->LeftArmsPos, "-0.35,1.2,0");
    EXPECT_EQ(store().get_AvatarDic().Find("36000001")->AvatarList[1].HeroNo, 35000002);
}

TEST_F(BattleSampleTables, ModesAndTheWorldMapReadGatesCartsAndMines) {
    const CampaignXMLInfo* campaign = store().get_CampaignDic().Find(1);
    ASSERT_NE(campaign, nullptr);
    ASSERT_EQ(campaign->gateList.size(), 3u);
    const auto& gate = campaign->gateList[1];
    EXPECT_EQ(gate.SceneName, "Battle_HuLao_1");
    EXPECT_EQ(gate.enemyPos, engine::Vector3(4, 0, 12));
    EXPECT_EQ(gate.SpawnRotate, engine::Vector3(0, 180, 0));

    const EscortInfo* silver = store().GetEscortInfo(2);
    ASSERT_NE(silver, nullptr);
    // The vector comparison covers order as well as content, so the route must run 101, 104, 105,
    // 103.
    EXPECT_EQ(silver->path, (std::vector<int32_t>{101, 104, 105, 103}));
    EXPECT_EQ(silver->baseMoney, 20000);
    // A higher grade pays more (5 is the best, the one that can be bought): a re-roll that
    // raises the cart raises the reward.
    for (int grade = 2; grade <= 5; ++grade) {
        const EscortInfo *lower = store().GetEscortInfo(grade - 1), *higher = store().GetEscortInfo(grade);
        ASSERT_TRUE(lower && higher) << grade;
        EXPECT_LT(lower->baseMoney, higher->baseMoney) << grade;
        // The added money may stay level between two grades; only the base money has to rise
        // strictly.
        EXPECT_LE(lower->addMoney, higher->addMoney) << grade;
    }
    const MineInfo* mine = store().GetMineInfo(2);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->outType, "gold");
    EXPECT_EQ(mine->existTime, 3600);

    const WorldBossInfo* boss = store().get_WorldBossInfoDic().Find(601);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->m_BossRotation, engine::Vector3(0, 180, 0));
    EXPECT_EQ(boss->m_RecommondGeneralIds.size(), 2u);
    EXPECT_EQ(store().GetMoneyActivityInfoDict().Find(20)->passMonsterInfo.size(), 2u);
    EXPECT_EQ(store().GetMoneyActivityInfoDict().Find(20)->bag, "30000002");
    // Checks the first row of list 2. The argument of GetExpActivityList chooses the list, not a
    // row.
    EXPECT_EQ((*store().GetExpActivityList(2))[0].RequireLevel, 15);
    EXPECT_EQ(store().get_PlayDic().Find(1)->gateList[0].npcList.size(), 2u);
    EXPECT_EQ(store().get_ChallengeResetInfoList()[0].buyfightNumInfoList[2].gold, 100);
}

}  // namespace
}  // namespace game::testing::battle_sample_tables_test
