// The bundled hero, skill, stage, mode, map, army, NPC, equipment and magic item tables,
// loaded in load order from the built resources folder (after the first tables, whose props
// they refer to) and read the way the hero screens, the battle and the world map read them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "TableFixture.h"
#include "core/CommonUtils.h"
#include "model/CommonUtilsEquipRules.h"

namespace game::testing::bundled_hero_stage_tables_test {
namespace {

// Loads the bundled tables into the one shared XmlFile store and checks them in three ways: read
// as the screens and battle read them, followed by number from one table into another, and
// compared column by column with their XML sources. The two loading fixtures reset the store
// before and after each test, so no row passes from test to test. BundledWorld loads four table
// groups because its links cross them. BundledRowsMatchTheirFiles reuses this fixture's load and
// parses the source files a second time on its own, so loader and check share no parsing code.
class BundledHeroStageTables : public ::testing::Test {
protected:
    // The order matters: the resource root is set and the store emptied before any table runs, and
    // the first tables run ahead of the hero and stage tables that refer to their props.
    void SetUp() override {
        engine::Debug::SetEcho(false);
        UseResourceRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // The results of the first tables are not checked here. An error they log still fails the
        // check at the end of SetUp, because log_ is a member and exists before SetUp starts.
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        // EXPECT lets the loop go on after a table fails, so one run names every table that did
        // not load.
        for (const auto& table : LoadDataFormXML::HeroStageTables())
            EXPECT_TRUE(LoadDataFormXML::Instance().Run(table)) << table.table;
        // The message after << is built only when the check fails, so front() is never called on
        // an empty error list.
        EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    }
    // The store is a singleton that outlives the fixture, so its rows are dropped here and the
    // next test in the process starts from nothing.
    void TearDown() override { XmlFile::Reset(); }
    XmlFile& store() { return XmlFile::Instance(); }
    testsupport::LogCapture log_;
};

// Two kinds of count are used. Tables that may gain rows get a lower bound plus lookups of the
// rows other tests depend on; tables checked with EXPECT_EQ have a fixed size, and adding a row to
// one means changing its number here.
TEST_F(BundledHeroStageTables, EveryTableInLoadOrder) {
    // This counts the tables in the load list, not rows, so adding a table to the group changes
    // it.
    EXPECT_EQ(LoadDataFormXML::HeroStageTables().size(), 44u);
    // The hero and grade tables grow with the features' rows: the first six are all there.
    EXPECT_GE(store().GetHeroInfoList().size(), 6u);
    for (int32_t no : {35000001, 35000002, 30000001, 30000002, 30000004, 30000005})
        EXPECT_NE(store().GetHeroInfo(no), nullptr) << no;
    EXPECT_GE(store().get_HeroUpStarInfosMap().size(), 6u);
    EXPECT_GE(store().get_HeroPosInfosMap().size(), 2u);
    EXPECT_GE(store().get_HeroUpColorList().size(), 6u);
    for (int32_t no : {35000001, 35000002, 30000001, 30000002, 30000004, 30000005})
        EXPECT_NE(store().GetHeroUpColorEvo(no), nullptr) << no;
    EXPECT_GE(store().get_HeroUpInfoDic().size(), 2u);
    EXPECT_GE(store().get_HeroSkillDic().size(), 6u);
    EXPECT_GE(store().get_SkillUpInfoList().size(), 4u);
    // The battle rule tables grow with the battle's own sample rows: the first rows, and the
    // rows the buff, AI, trigger, summon and skill tests use, are all there.
    EXPECT_GE(store().get_CSVSkillDataMap()->size(), 4u);
    EXPECT_GE(store().get_BuffXMLInfoMap()->size(), 4u);
    EXPECT_GE(store().get_AIXMLInfoDataMap()->size(), 2u);
    EXPECT_GE(store().get_BattleTriggerXMLInfoMap()->size(), 1u);
    EXPECT_GE(store().get_SummonXMLInfoMap()->size(), 1u);
    // These are looked up by number rather than counted: new rows may be added freely, but
    // removing or renumbering one of these fails here with its number.
    for (int32_t no : {53300101, 53300102, 53300103, 51000101, 51000102, 51000103, 51000104, 51000105, 51000106,
                       51000107, 51000108, 51000109, 51000110, 53000401, 53200002})
        EXPECT_NE(store().GetCSVSkillInfo(no), nullptr) << no;
    // Buffs are keyed by text, as are the triggers and summons below, while skills and AI rows are
    // keyed by int. The literals must keep their quotes to find a row.
    for (const char* no : {"3301001", "3302002", "3304001", "3304002", "3305001", "3306001", "3314001", "32000901", "32000902"})
        EXPECT_NE(store().GetBuffXMLInfo(no), nullptr) << no;
    for (int32_t no : {6101, 6102, 6103, 6104, 6105, 6106, 6107, 6108, 6109, 6110, 6111, 6112, 6119})
        EXPECT_NE(store().get_AIXMLInfoDataMap()->Find(no), nullptr) << no;
    EXPECT_NE(store().get_BattleTriggerXMLInfoMap()->Find("7002"), nullptr);
    for (const char* no : {"9101", "9102", "9103", "9104", "9105", "9106"})
        EXPECT_NE(store().get_SummonXMLInfoMap()->Find(no), nullptr) << no;
    EXPECT_GE(store().get_ChallengeList().size(), 2u);
    for (const int32_t story : {1, 2, 10101, 10103}) EXPECT_NE(store().GetStoryInfo(story), nullptr) << story;
    for (const int32_t stage : {1, 2, 3, 10101, 10109, 63010001})
        EXPECT_NE(store().GetDefencePositionInfo(stage), nullptr) << stage;
    EXPECT_GE(store().get_DefendActivityInfoList().size(), 2u);
    EXPECT_GE(store().get_OppositeFightInfoList().size(), 2u);
    for (const int32_t no : {1, 2}) EXPECT_NE(store().GetOppositeFightInfoByNo(no), nullptr) << no;
    EXPECT_GE(store().get_PvpRankPrizeInfoList().size(), 3u);
    EXPECT_GE(store().get_AreanPrizeList().size(), 2u);
    EXPECT_GE(store().get_KuafuLevelInfoDic().size(), 2u);
    EXPECT_GE(store().get_KuafuPrizeInfoDic().size(), 2u);
    EXPECT_GE(store().get_KuafuMapInfoDic().size(), 1u);
    EXPECT_GE(store().get_SceneInfoList().size(), 1u);
    EXPECT_EQ(store().GetMapCityInfoList().size(), 4u);
    EXPECT_EQ(store().GetMapCityNpcList().size(), 10u);
    EXPECT_GE(store().get_WorldMapRoadList().size(), 2u);
    EXPECT_EQ(store().GetAllSoldierInfos().size(), 5u);
    EXPECT_EQ(store().get_RoleSoldierDataMap()->size(), 2u);
    EXPECT_EQ(store().get_BattleRestrain()->size(), 3u);
    EXPECT_EQ(store().get_BattalionDataMap()->size(), 2u);
    EXPECT_GE(store().get_ArmsDifferenceList().size(), 2u);
    for (const int32_t no : {1, 2}) EXPECT_NE(store().GetArmsDifferenceInfo(no), nullptr) << no;
    EXPECT_GE(store().get_MoraleInfoList().size(), 2u);
    EXPECT_GE(store().get_FormationInfoList().size(), 2u);
    EXPECT_GE(store().get_NewNpcInfoList().size(), 8u);
    // GetNewNpcInfo gives an object, not a pointer, so there is no null to test for. Comparing the
    // returned No with the one asked for is how a found row is told from a missing one; HasNpc
    // further down does the same.
    EXPECT_EQ(store().GetNewNpcInfo(40000009).No, 40000009);  // the summoned monster
    EXPECT_GE(store().get_PowerInfoList().size(), 2u);
    EXPECT_GE(store().get_MonsterInfoList().size(), 8u);
    EXPECT_EQ(store().GetNewNpcInfo(40000015).Type, 11);  // the money vault's fence
    EXPECT_GE(store().get_EquipInfoMap().size(), 10u);
    // The equipment fight values of the sample rows, worked out by hand: the grade alone gives
    // 10 x 3 x 3; 95 hit points give 95 / 30 = 3 more on grade 4.
    EXPECT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(36000003), 90);
    // Grade 4 gives 10 x 4 x 4 = 160, and the hit points add 3 because the division 95 / 30 drops
    // its remainder: 163 in all.
    EXPECT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(36000004), 163);
    EXPECT_GE(store().get_EquipSuitInfoMap().size(), 2u);
    EXPECT_GE(store().get_EquipEffectInfoMap().size(), 3u);
    EXPECT_GE(store().get_EquipStrengthenDic().size(), 2u);
    EXPECT_GE(store().get_MagicInfoList().size(), 3u);
    EXPECT_GE(store().get_MagicExpInfoList().size(), 3u);
    EXPECT_GE(store().get_MagicSuitInfoList().size(), 1u);
}

// A hero's army plays the sounds of its WarriorSound row: every bundled hero names one.
TEST_F(BundledHeroStageTables, EveryHerosArmySoundIsAWarriorSoundRow) {
    // The sound table is loaded by its own call, after SetUp and before the lookups. A failed load
    // stops the test at once instead of reporting every hero as having no sound.
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadWarriorSoundConfig());
    // With no heroes the loop below would check nothing and pass, so an empty list is a failure.
    ASSERT_FALSE(store().GetHeroInfoList().empty());
    // Sound is a text key. The failure message puts it in quotes so that an empty value or a stray
    // space can be seen.
    for (const HeroInfo& hero : store().GetHeroInfoList())
        EXPECT_NE(store().GetWarriorSoundInfo(hero.Sound), nullptr) << hero.No << ": \"" << hero.Sound << "\"";
}

// Starts at one hero and follows the numbers its rows hold: to the chip prop, the star, colour and
// level growth, then the skill list, and from the skills to a buff, an AI row and a summon. ASSERT
// is used where the next line dereferences the pointer.
TEST_F(BundledHeroStageTables, TheHeroScreenReadsAHeroItsGrowthAndSkills) {
    const HeroInfo* hero = store().GetHeroInfo(35000001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ChipNo, 38500001);
    ASSERT_NE(store().GetPropInfo(hero->ChipNo), nullptr);  // the chip is a bundled prop
    EXPECT_EQ(hero->HeroAwakenType, 1);
    EXPECT_EQ(hero->heroProperty.Hp, 1200);
    EXPECT_FLOAT_EQ(hero->AddProperty.Force, 1.5f);
    // The text is split on two levels: the outer list holds groups, and each group holds its
    // entries, here two in the first and one in the second.
    EXPECT_EQ(hero->vibrate, (std::vector<std::vector<std::string>>{{"1", "2"}, {"3"}}));
    // This is not an empty list: it holds one group with one empty text. Code that tests only the
    // size of the outer list will find an entry here.
    EXPECT_EQ(hero->delayVibrate, (std::vector<std::vector<std::string>>{{""}}));
    EXPECT_TRUE(hero->IsLj);
    EXPECT_TRUE(store().GetHeroInfo(35000002)->isLongrang);

    // The item used to raise the hero's stars is the same prop as its ChipNo above, reached here
    // through the star table.
    EXPECT_EQ(store().GetHeroUpStarItem(35000001), 38500001);
    ASSERT_NE(store().GetHeroUpStarUpgradeInfo(35000001, 2), nullptr);
    EXPECT_EQ(store().GetHeroUpStarUpgradeInfo(35000001, 2)->NeedSilver, 20000);
    // The second argument picks one upgrade of the hero's colour row; the calls with the hero
    // number alone only ask whether the hero has one.
    const HeroUpColorInfor::Upgrade* green = store().GetHeroUpColorEvo(35000001, 1);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->GetEquipTypeActivityProperty(2).AttackDef, 15);
    EXPECT_EQ(store().GetHeroUpgradeInfo(1, 2)->Prop, 38100001);
    EXPECT_EQ(store().GetHeroUpgradeInfo(1, 2)->property.Hp, 20);
    EXPECT_EQ(store().GetSkillUpInfo(1, 2)->needMainSilver, 300);

    EXPECT_EQ(store().GetHeroSkillNoList(35000001).size(), 2u);
    const CSVSkillInfo* skill = store().GetCSVSkillInfo(31000101);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getExplain(3), "造成120点伤害");
    // A skill's vibrate is split on one level only, unlike the hero's: the second entry stays the
    // single text "2;3".
    EXPECT_EQ(skill->vibrate, (std::vector<std::string>{"1", "2;3"}));
    ASSERT_EQ(skill->csvBuffList.size(), 1u);
    // The buff's number comes from the skill row and is used unchanged as the text key, so the
    // lookup succeeds only if the loader has already removed the spaces around it.
    const BuffXMLInfo* stun = store().GetBuffXMLInfo(skill->csvBuffList[0].no);  // " 32000101 " trimmed
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->tips, "无法行动");
    // The AI number belongs to the pair of hero and skill, so it is read from the hero's skill
    // entry and not from the skill row itself.
    const AIXMLInfo* ai =
        store().get_AIXMLInfoDataMap()->Find(store().getHeroSkillInfo(35000001, 31000103)->AI);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->explain, "血量低于一半时释放");
    EXPECT_EQ(ai->parameter1, 50);
    // The summon number, unlike the AI number, is held by the skill row and is the summon table's
    // key.
    const SummonXMLInfo* summon =
        store().get_SummonXMLInfoMap()->Find(store().GetCSVSkillInfo(31000103)->summonNo);
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->getTargetIdList(), (std::vector<int32_t>{40000001, 40000002}));
}

// Walks the chain a stage fight needs: the stage gives its waves, a wave's GW gives a monster
// group, the group gives an army, the army's No is an NPC, and the NPC's strength row scales its
// values. A break at any ASSERT stops the test, as the later links have nothing to start from.
TEST_F(BundledHeroStageTables, AStageFightFindsItsWavesArmiesAndStrength) {
    const PassInfo* pass = store().GetPassInfo(10101);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->starConditionList, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(pass->spawnPoint, engine::Vector3(1, 0, 2));
    ASSERT_EQ(pass->passMonsterInfo.size(), 2u);
    EXPECT_EQ(pass->passMonsterInfo[0].dieOpenObs, (std::vector<std::string>{"obs_1"}));
    EXPECT_TRUE(pass->passMonsterInfo[1].showWarning);
    EXPECT_FLOAT_EQ(pass->passMonsterInfo[1].checkPointRadius, 6.0f);
    // The chapter is found from the number of a stage in it. Splitting the box text keeps the
    // empty last entry, so the list has three entries although only two name a box.
    EXPECT_EQ(store().GetChapterInfo(10101)->boxList, (std::vector<std::string>{"30000001", "30000002", ""}));

    const MonsterInfo* group = store().GetMonsterInfo(pass->passMonsterInfo[1].GW);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->art, "gw_50000002");
    EXPECT_EQ(group->icon, "");
    // The argument 1 is not the army's own No: the army it returns has No 40000002, and that is
    // the number used to look up the NPC below.
    const MonsterDetailInfo* army = XmlFile::GetMonsterDetailInfoByNo(group, 1);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->No, 40000002);
    const NewNpcInfo& boss = store().GetNewNpcInfo(army->No);
    EXPECT_EQ(boss.bossSkillInfoList.size(), 2u);
    EXPECT_FLOAT_EQ(boss.IgnoreAttackAvo, 2.5f);
    EXPECT_EQ(boss.GetSoundConfig(), "2");
    // GetNpcRealProperty returns the values after strength is applied, whereas boss above reads
    // the row as loaded. A result of 4000 after doubling means that 2000 hit points went in.
    const NewNpcInfo scaled = store().GetNpcRealProperty(army->No);
    EXPECT_FLOAT_EQ(scaled.Hp, 4000.0f);  // strength row 2 doubles it

    // The key is one text made of two numbers joined by a dash, so the pair has to be written in
    // this form and order to be found.
    EXPECT_FLOAT_EQ(*store().get_BattleRestrain()->Find("1-2"), 1.2f);
    EXPECT_EQ(store().GetSoldierInfo(1)->upgradeDic.at(2).Money, 300);
    EXPECT_EQ(store().get_RoleSoldierDataMap()->Find("12")->tips, "近战");
    EXPECT_FLOAT_EQ(store().GetMoraleInfo(MoraleInfo::FightType::Defence, 2)->morale, 1.2f);
    EXPECT_EQ(store().get_FormationInfoList()[0].skillNo, 31000103);
    EXPECT_EQ(store().get_FormationInfoList()[0].condition->ConditionMoney, 1000);
    // A formation without a condition leaves the optional unset. Readers must test it before use,
    // as only the first of these two rows has one.
    EXPECT_FALSE(store().get_FormationInfoList()[1].condition.has_value());
}

// Each lookup here uses the key its screen has at hand: a level, a rank, a scene with an NPC
// function, or a place within a row already found.
TEST_F(BundledHeroStageTables, ModesPrizesAndTheMapAsTheirScreensReadThem) {
    const StoryInfo* story = store().GetStoryInfo(1);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->storyPointList[0].Type, 1);
    EXPECT_FLOAT_EQ(story->storyPointList[0].storyConvList[0].duration, 1.0f);
    EXPECT_FLOAT_EQ(story->storyPointList[0].storyConvList[1].duration, 2.5f);

    const DefencePositionInfo* defence = store().GetDefencePositionInfo(1);
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->buffEffectDic.at(32000201), 20);
    EXPECT_EQ(defence->contentArr.size(), 2u);
    // The lookup searches the stage row passed in, not the whole table, so number 2 means the
    // second argument's own entry and may occur again under another stage.
    ASSERT_NE(store().GetDefenceInfo(2, *defence), nullptr);
    EXPECT_EQ(store().GetDefenceInfo(2, *defence)->defencePointInfoList.size(), 2u);
    EXPECT_EQ(store().GetDefendActivityNpcInfo(1, 1)->defendPointInfoList[1].npc, "50000043");
    EXPECT_EQ(store().GetDefendActivityNpcInfo(1, 1)->defendPointInfoList[1].nextGW, -1);

    // The caller has a level, not a row number, so the table is searched for the band that covers
    // it: level 45 falls in band 2.
    const OppositeFightInfo* band = store().GetOppositeFightInfoByLevel(45);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->no, 2);
    EXPECT_EQ(store().GetOppositeFightInfoByLevel(25)->GetFightPointInfoByType(2)->npc, "50000052");
    EXPECT_EQ(store().GetOppositeFightInfoByLevel(25)->springPos, engine::Vector3(1.7f, 0, -141.41f));
    EXPECT_EQ(store().GetOppositeFightInfoByLevel(25)->buffNoList, (std::vector<int32_t>{4002002, 4002003, 4002004}));

    // The last band of this table has no upper end and stores that as the largest int, so a plain
    // comparison with the rank works.
    EXPECT_EQ(store().get_PvpRankPrizeInfoList()[2].maxPlace, INT32_MAX);
    // The arena table marks its open end with 0 instead. A rank must not be compared with MaxPlace
    // before 0 is ruled out, or no rank would fit the band; rank 500 below still finds row 2.
    EXPECT_EQ(store().get_AreanPrizeList()[1].MaxPlace, 0);
    EXPECT_EQ(store().GetArenaPrizeInfo(500)->No, 2);
    EXPECT_EQ(store().GetKuafuPrizeInfoByRank(50)->no, 7);
    EXPECT_EQ(store().GetKuafuLevelInfo(2)->propAwardNo2, 38100002);
    const KuafuMapInfo* map = store().get_KuafuMapInfoDic().Find(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetKuafuMapInfoProperty(2)->GetPostionByPoint(3), engine::Vector3(10, 0, 4));

    // The NPC is found by its scene and what it does, not by number, so the screen need not know
    // that the recruiter is 10001.
    const SceneNpcInfo* recruit = store().GetSceneNpcInfo(1001, SceneNpcInfo::Function::Recruit);
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->no, 10001);
    EXPECT_EQ(store().GetSceneInfo(1001)->outPoint, engine::Vector3(0, 0, -15));
    EXPECT_FLOAT_EQ(store().GetMapCityInfo(2)->PoxZ, -40.5f);
    EXPECT_EQ(store().GetMapCityNpcInfo(2)->gw, "50000003");
    EXPECT_EQ(store().GetWorldMapRoadInfo(2)->type, 2);
}

// Follows an equipment row to its suit, effect and materials and a magic item to its suit, and
// fixes how odd input loads: a word in a number column gives 0, and an absent part gives an unset
// optional or an empty list.
TEST_F(BundledHeroStageTables, TheBagReadsEquipmentSuitsAndMagicItems) {
    const EquipInfo* sword = store().GetEquipInfo(36000001);
    ASSERT_NE(sword, nullptr);
    // Unset differs from empty: the list exists only for equipment whose ComposeEquip is above 0,
    // as the column check further down states.
    EXPECT_FALSE(sword->NeedMaterialList.has_value());
    EXPECT_FLOAT_EQ(sword->EquipExtraTypeList[0].Effect, 1.5f);
    EXPECT_EQ(sword->fbItemList.size(), 1u);
    const EquipInfo* armour = store().GetEquipInfo(36000002);
    ASSERT_TRUE(armour->NeedMaterialList.has_value());
    EXPECT_EQ(armour->NeedMaterialList->at(0).ItemNo, 36000001);
    EXPECT_EQ(armour->EquipExtraTypeList[0].Effect, 0.0f);  // "abc"
    EXPECT_TRUE(armour->fbItemList.empty());
    EXPECT_EQ(store().GetEquipSuitInfo(sword->Suit)->ItemList[0].Effect, 30);
    // The equipment's Character column is the key into the effect table.
    EXPECT_EQ(store().GetEquipEffectInfo(armour->Character)->effectList[0].Hp, 100);
    EXPECT_EQ(store().GetEquipStrengthenInfo(1)->EquipStrengthenChildList[1].Exp, 30);
    EXPECT_EQ(store().GetEquipStrengthenInfo(1)->Name, 0);  // a text name reads 0
    EXPECT_EQ(store().GetEquipStrengthenInfo(2)->Name, 2);

    const MagicInfo* seal = store().GetMagicInfo(71000001);
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->color, 3);
    // The names cross over here: the file's Quality column fills color, and its Character column
    // fills quality.
    EXPECT_EQ(seal->quality, 2);
    ASSERT_TRUE(seal->mLvAttrInfo.has_value());
    EXPECT_EQ(seal->mUpAttrInfo->attack, 5);
    // One text column holds both values as "skill,level", so "20011,3" loads as skill 20011 at
    // level 3.
    EXPECT_EQ(seal->mColorList[0].attachSkillNo, 20011);
    EXPECT_EQ(seal->mColorList[0].attachSkillLv, 3);
    EXPECT_FALSE(store().GetMagicInfo(71000002)->mUpAttrInfo.has_value());
    EXPECT_EQ(store().GetMagicExpInfo(3)->exp, 600);
    const MagicSuitInfo* suit = store().GetMagicSuitInfo(seal->suitNo);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->suitItemInfoList[0].attriNum, 30);
    // This suit bonus attaches a skill, so its number goes to attachSkillNo and attriNum stays 0;
    // the first bonus adds a plain 30 to an attribute.
    EXPECT_EQ(suit->suitItemInfoList[1].attachSkillNo, 20011);
    EXPECT_EQ(suit->suitItemInfoList[1].attriNum, 0);
}

}  // namespace
}  // namespace game::testing::bundled_hero_stage_tables_test

namespace game::testing::bundled_hero_stage_tables_test {
namespace {

// Every bundled table of every group, as the loading sequence reads them: the numbers one
// table names are rows of the table they point into.
class BundledWorld : public ::testing::Test {
protected:
    // All four groups are loaded, since a number in one group may name a row in another. The first
    // tables run before the groups that refer to them, and here every table's result is checked,
    // the first ones included.
    void SetUp() override {
        engine::Debug::SetEcho(false);
        UseResourceRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        LoadDataFormXML& loader = LoadDataFormXML::Instance();
        for (auto group : {LoadDataFormXML::FirstTables(), LoadDataFormXML::BattleTables(),
                           LoadDataFormXML::GiftTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : group) EXPECT_TRUE(loader.Run(table)) << table.table;
        EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    }
    void TearDown() override { XmlFile::Reset(); }
    XmlFile& store() { return XmlFile::Instance(); }
    // The lookup gives an object even when asked for an unknown number, so the row counts as
    // present only if it carries the number asked for.
    bool HasNpc(int32_t no) { return store().GetNewNpcInfo(no).No == no; }
    testsupport::LogCapture log_;
};

// Each loop takes one table and looks up every number its rows hold in the table that number
// points into. EXPECT keeps going, so one run lists all broken links. The message gives the row
// that holds the number, which is the row to open first.
TEST_F(BundledWorld, NumbersOfOneTableAreRowsOfAnother) {
    for (const ChallengeInfo& type : store().get_ChallengeList())
        for (const NewChapterInfo& chapter : type.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                for (const PassMonsterInfo& wave : pass.passMonsterInfo) {
                    // A wave's NPC names the monster group the stage builds.
                    EXPECT_NE(store().GetMonsterInfo(wave.NPC), nullptr) << pass.No;
                    // NPC and GW are separate columns of the wave, but both must name monster
                    // groups; the NPCs themselves are reached only through a group's armies in the
                    // next loop.
                    EXPECT_NE(store().GetMonsterInfo(wave.GW), nullptr) << pass.No;
                }
    for (const MonsterInfo& group : store().get_MonsterInfoList())
        for (const MonsterDetailInfo& army : group.detailInfoList) EXPECT_TRUE(HasNpc(army.No)) << group.No;
    // An NPC row depends on three other tables: its strength row, its arms row, and one skill row
    // for each boss skill. An NPC without boss skills passes the inner loop unchecked.
    for (const NewNpcInfo& npc : store().get_NewNpcInfoList()) {
        EXPECT_NE(store().GetPowerInfo(npc.PowerNo), nullptr) << npc.No;
        EXPECT_NE(store().GetArmsDifferenceInfo(npc.ArmNo), nullptr) << npc.No;
        for (const NpcSkillInfo& skill : npc.bossSkillInfoList)
            EXPECT_NE(store().GetCSVSkillInfo(skill.skillNo), nullptr) << npc.No;
    }
    for (const MapCityNpcInfo& npc : store().GetMapCityNpcList())
        EXPECT_NE(store().GetMonsterInfo(npc.gw), nullptr) << npc.no;
    for (const auto& [id, boss] : store().get_WorldBossInfoDic()) {
        EXPECT_TRUE(HasNpc(boss.m_BossId));
        // Despite its name, the boss's city number is looked up among the map's city NPCs, not
        // among the cities.
        EXPECT_NE(store().GetMapCityNpcInfo(boss.m_BossCityNo), nullptr);
    }
    // NPCNo is text here, so it is converted before the lookup. std::stoi throws when the text
    // does not start with a number, so an empty NPCNo fails the test too.
    for (const auto& [no, play] : store().get_PlayDic())
        for (const auto& gate : play.gateList)
            for (const auto& npc : gate.npcList) EXPECT_TRUE(HasNpc(std::stoi(npc.NPCNo))) << no;
}

// A new hero needs rows in several tables besides its own: stars, colour upgrades and skills, with
// each skill's buffs and AI. This test reports whichever of them was left out.
TEST_F(BundledWorld, EveryHeroHasItsChipStarsSkillsAndBuffs) {
    for (const HeroInfo& hero : store().GetHeroInfoList()) {
        EXPECT_NE(store().GetHeroUpStarInfo(hero.No), nullptr) << hero.No;
        EXPECT_NE(store().GetHeroStarInfo(hero.No), nullptr) << hero.No;
        EXPECT_NE(store().GetHeroUpColorEvo(hero.No), nullptr) << hero.No;
        const HeroSkillInfo* skills = store().GetHeroSkillInfo(hero.No);
        // Skills are read through this pointer in the next loop, so a hero without a skill row
        // ends the test here.
        ASSERT_NE(skills, nullptr) << hero.No;
        // The map's key is the skill number, and its value holds what is particular to this hero's
        // use of the skill, such as the AI number.
        for (const auto& [no, skill] : skills->skillMap) {
            const CSVSkillInfo* row = store().GetCSVSkillInfo(no);
            ASSERT_NE(row, nullptr) << no;
            for (const auto& buff : row->csvBuffList)
                EXPECT_NE(store().GetBuffXMLInfo(buff.no), nullptr) << no;
            // An AI number of 0 means the skill has no AI row, so only other values are looked up.
            if (skill.AI != 0) {
                EXPECT_NE(store().get_AIXMLInfoDataMap()->Find(skill.AI), nullptr) << no;
            }
        }
    }
    EXPECT_NE(store().GetPropInfo(store().GetHeroInfo(35000001)->ChipNo), nullptr);
}

}  // namespace
}  // namespace game::testing::bundled_hero_stage_tables_test

namespace game::testing::bundled_hero_stage_tables_test {
namespace {

namespace fs = std::filesystem;

// A loaded field: an int, a float or a text column.
using Loaded = std::variant<int32_t, float, std::string>;
// Pairs an XML attribute name with the value loaded from it. The type of the field passed in picks
// the variant's alternative, and that alternative decides how ExpectColumns compares it: as int,
// float or text.
struct Column {
    const char* attribute;
    Loaded loaded;
};

// The file's number as the tables read it: the empty text and a word read 0, an int column
// drops the fraction.
double NumberOf(const char* text) {
    // strtod sets end to the first character it did not use. If nothing was used, or anything is
    // left over, the whole text counts as a word: "abc" and "12abc" both give 0, while "1.5" gives
    // 1.5.
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end == text || *end != '\0' ? 0.0 : value;
}

// Every attribute `row` carries is among `columns`, and every column's loaded value is the
// file's (an attribute the row leaves out reads 0 or the empty text).
void ExpectColumns(const pugi::xml_node& row, const std::string& where, const std::vector<Column>& columns) {
    // This direction catches a column that was added to the file but not to the list in the test,
    // so a new attribute has to be named there with the field it fills.
    for (const pugi::xml_attribute& a : row.attributes()) {
        bool named = false;
        // The name is made a std::string so that the characters are compared and not two pointers.
        for (const Column& c : columns) named = named || std::string(c.attribute) == a.name();
        EXPECT_TRUE(named) << where << ": the column " << a.name() << " is not checked";
    }
    for (const Column& c : columns) {
        // pugixml gives an empty text for an attribute the row does not have, so a missing column
        // and an empty one are expected to load alike.
        const char* text = row.attribute(c.attribute).value();
        const std::string at = where + " " + c.attribute;
        // The cast cuts toward zero, so 2.9 in an int column is expected as 2 and -2.9 as -2. The
        // file's number must fit an int32_t for the cast to be defined.
        if (const auto* i = std::get_if<int32_t>(&c.loaded))
            EXPECT_EQ(*i, static_cast<int32_t>(NumberOf(text))) << at;
        else if (const auto* f = std::get_if<float>(&c.loaded))
            EXPECT_FLOAT_EQ(*f, static_cast<float>(NumberOf(text))) << at;
        else
            EXPECT_EQ(std::get<std::string>(c.loaded), text) << at;
    }
}

// The children of one name, in file order.
std::vector<pugi::xml_node> Children(const pugi::xml_node& row, const char* name) {
    // An xml_node is only a handle into its document, so copying it into the list is cheap, but
    // the list may be used only while that document lives.
    std::vector<pugi::xml_node> list;
    for (const pugi::xml_node& c : row.children(name)) list.push_back(c);
    return list;
}

// Joins two loaded numbers back into the file's "skill,level" form so that they can be compared
// with one text column. The match is exact: 20011 and 3 give "20011,3", and a space in the file
// would make it differ.
std::string Pair(int32_t a, int32_t b) {
    return std::to_string(a) + "," + std::to_string(b);
}

// The bundled equipment and magic item tables as loaded, column by column against their XML
// files: each attribute of each row (and of each child row) is named with the field it fills,
// and the loaded row must hold the file's value there. A loader that reads one column into its
// neighbour's field, or drops one, shows as the column it got wrong.
class BundledRowsMatchTheirFiles : public BundledHeroStageTables {
protected:
    // The rows of the bundled source of `table`, the last one of each key (a later row with the
    // same key replaces the earlier).
    std::map<int32_t, pugi::xml_node> Rows(const char* table, const char* key) {
        // The path leads to the source folder, while the store was filled from the built resources
        // folder. The two must hold the same tables, so an out-of-date build folder shows up here
        // as differing values.
        const fs::path path = fs::path(CLIENT_SOURCE_DIR) / "resources" / "ConfigureXML" / (std::string(table) + ".xml");
        pugi::xml_document& doc = docs_.emplace_back();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a map. After a failed load the map stays empty, and the check below fails
        // as well.
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        std::map<int32_t, pugi::xml_node> rows;
        // The root element carries the table's name. The key goes through NumberOf, so a row
        // without a readable key is filed under 0.
        for (const pugi::xml_node& row : doc.child(table).children("Property"))
            rows[static_cast<int32_t>(NumberOf(row.attribute(key).value()))] = row;
        // An empty map would let the caller's loop pass without comparing anything.
        EXPECT_FALSE(rows.empty()) << table;
        return rows;
    }

    std::list<pugi::xml_document> docs_;  // kept in place: the rows point into them
};

// The base and the growth children have the same columns, so both are compared through this one
// list.
std::vector<Column> LevelColumns(const MagicInfo::MagicLvAttriInfo& a) {
    return {{"LV", a.lv},         {"Hp", a.hp},
            {"Attack", a.attack}, {"Ad", a.ad},
            {"MagicAttack", a.magicAttack}, {"AttackDef", a.attackDef},
            {"MagicDef", a.magicDef}};
}

// Each item is checked from the file's side: every row in the file must be in the store, and every
// child list must have the same length and order, since loaded entries and XML children are paired
// by index.
TEST_F(BundledRowsMatchTheirFiles, MagicItemsTheirLevelsSpecialsAndColoursSuitsAndExperience) {
    for (const auto& [no, x] : Rows("Magic", "No")) {
        const std::string where = "Magic " + std::to_string(no);
        const MagicInfo* m = store().GetMagicInfo(no);
        ASSERT_NE(m, nullptr) << where;
        ExpectColumns(x, where,
                      {{"No", m->no}, {"Icon", m->icon}, {"Name", m->name}, {"Type", m->type},
                       {"Quality", m->color}, {"Character", m->quality}, {"Exp", m->exp},
                       {"Suit", m->suitNo}, {"Explain", m->explain}});
        // The first "LV" child is the base, the first "Update" child the growth per level.
        const std::pair<const char*, const std::optional<MagicInfo::MagicLvAttriInfo>*> levels[] = {
            {"LV", &m->mLvAttrInfo}, {"Update", &m->mUpAttrInfo}};
        for (const auto& [child, loaded] : levels) {
            const pugi::xml_node first = x.child(child);
            // The optional must be set exactly when the child exists. Past this check a child that
            // exists also proves the optional is set, so dereferencing it on the next line is
            // valid.
            ASSERT_EQ(loaded->has_value(), !first.empty()) << where << " " << child;
            if (first) ExpectColumns(first, where + " " + child, LevelColumns(**loaded));
        }
        const auto specials = Children(x, "Special");
        // The sizes are compared with ASSERT because the loop indexes the loaded list by the
        // file's count.
        ASSERT_EQ(m->mSpAttrList.size(), specials.size()) << where;
        for (size_t i = 0; i < specials.size(); ++i) {
            const auto& s = m->mSpAttrList[i];
            ExpectColumns(specials[i], where + " Special " + std::to_string(i),
                          {{"No", s.no}, {"SpecialType", s.type}, {"SpecialNum", s.num},
                           {"EffectType", s.attriType}, {"EffectNum", s.attriNum}});
        }
        const auto colours = Children(x, "Refine");
        ASSERT_EQ(m->mColorList.size(), colours.size()) << where;
        for (size_t i = 0; i < colours.size(); ++i) {
            const auto& c = m->mColorList[i];
            // In a Refine child the LV column is the colour step and fills color, and Character
            // fills quality, as in the item row itself.
            ExpectColumns(colours[i], where + " Refine " + std::to_string(i),
                          {{"LV", c.color}, {"LimitLv", c.limitHeroLv}, {"Consume", c.consume},
                           {"Character", c.quality}, {"Skill", Pair(c.attachSkillNo, c.attachSkillLv)}});
        }
    }

    for (const auto& [no, x] : Rows("MagicSuit", "No")) {
        const std::string where = "MagicSuit " + std::to_string(no);
        const MagicSuitInfo* suit = store().GetMagicSuitInfo(no);
        ASSERT_NE(suit, nullptr) << where;
        ExpectColumns(x, where, {{"No", suit->no}, {"Name", suit->name}, {"Magic", suit->magicNoStr}});
        const auto items = Children(x, "Item");
        ASSERT_EQ(suit->suitItemInfoList.size(), items.size()) << where;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& b = suit->suitItemInfoList[i];
            // Type 101 attaches a skill ("skill,level"); the others add the attribute value.
            const Loaded effect = b.attriType == 101 ? Loaded(Pair(b.attachSkillNo, b.attachSkillLv)) : Loaded(b.attriNum);
            // The form of Effect was chosen from the loaded attriType, and that same field is
            // compared with the Type column here, so a misread type fails on its own column.
            ExpectColumns(items[i], where + " Item " + std::to_string(i),
                          {{"No", b.no}, {"Num", b.num}, {"Type", b.attriType}, {"Effect", effect}});
        }
    }

    for (const auto& [lv, x] : Rows("MagicExp", "Lv")) {
        const MagicExpInfo* row = store().GetMagicExpInfo(lv);
        ASSERT_NE(row, nullptr) << lv;
        ExpectColumns(x, "MagicExp " + std::to_string(lv), {{"Lv", row->lv}, {"Exp", row->exp}});
    }
}

// Checks the equipment table with all its child lists, then the suit, effect and strengthening
// tables, in the same way as the magic items: find the row, compare its columns, compare the child
// count, then compare the children by index.
TEST_F(BundledRowsMatchTheirFiles, EquipmentItsRefiningStrengtheningExtrasDropsSuitsEffectsAndGrowth) {
    for (const auto& [no, x] : Rows("Equip", "No")) {
        const std::string where = "Equip " + std::to_string(no);
        const EquipInfo* e = store().GetEquipInfo(no);
        ASSERT_NE(e, nullptr) << where;
        // The list must name every attribute an equipment row carries, spelled as in the file.
        // Most fields share the column's name; Gold is the exception and fills GoldCost.
        ExpectColumns(
            x, where,
            {{"No", e->No},
             {"Icon2", e->Icon2},
             {"Icon3", e->Icon3},
             {"Icon4", e->Icon4},
             {"Icon5", e->Icon5},
             {"Name2", e->Name2},
             {"Name3", e->Name3},
             {"Name4", e->Name4},
             {"Name5", e->Name5},
             {"Level", e->Level},
             {"Type", e->Type},
             {"Money", e->Money},
             {"Sale", e->Sale},
             {"Quality", e->Quality},
             {"Character", e->Character},
             {"Force", e->Force},
             {"Intelligence", e->Intelligence},
             {"Troops", e->Troops},
             {"Hp", e->Hp},
             {"Attack", e->Attack},
             {"AttackAvo", e->AttackAvo},
             {"MagicAttack", e->MagicAttack},
             {"MagicAvo", e->MagicAvo},
             {"Crit", e->Crit},
             {"CritAvo", e->CritAvo},
             {"SkillCrit", e->SkillCrit},
             {"SkillCritAvo", e->SkillCritAvo},
             {"IgnorAttackAvo", e->IgnorAttackAvo},
             {"IgnorMagicAvo", e->IgnorMagicAvo},
             {"Miss", e->Miss},
             {"Hit", e->Hit},
             {"Speed", e->Speed},
             {"CutCD", e->CutCD},
             {"HpBack", e->HpBack},
             {"CureUp", e->CureUp},
             {"AttackSpeed", e->AttackSpeed},
             {"AttackDef", e->AttackDef},
             {"MagicDef", e->MagicDef},
             {"AttackRange", e->AttackRange},
             {"Radius", e->Radius},
             {"LookRange", e->LookRange},
             {"BulletSpeed", e->BulletSpeed},
             {"Ad", e->Ad},
             {"StrengthenExp", e->StrengthenExp},
             {"Resolve", e->Resolve},
             {"Resolmoney", e->Resolmoney},
             {"Resolveno", e->Resolveno},
             {"Suit", e->Suit},
             {"Explain", e->Explain},
             {"Gold", e->GoldCost},
             {"ComposeEquip", e->ComposeEquip}});
        const auto materials = Children(x, "Item");
        // The list's presence depends on ComposeEquip, not on the Item children. Equipment with
        // ComposeEquip above 0 and no children would have a list that is set but empty.
        ASSERT_EQ(e->NeedMaterialList.has_value(), e->ComposeEquip > 0) << where;
        if (e->NeedMaterialList) {
            ASSERT_EQ(e->NeedMaterialList->size(), materials.size()) << where;
            for (size_t i = 0; i < materials.size(); ++i)
                ExpectColumns(materials[i], where + " Item " + std::to_string(i),
                              {{"ItemNo", (*e->NeedMaterialList)[i].ItemNo}, {"Num", (*e->NeedMaterialList)[i].ItemNum}});
        }
        const auto refines = Children(x, "Refine");
        ASSERT_EQ(e->EquipRefineList.size(), refines.size()) << where;
        for (size_t i = 0; i < refines.size(); ++i) {
            const auto& f = e->EquipRefineList[i];
            ExpectColumns(refines[i], where + " Refine " + std::to_string(i),
                          {{"Lv", f.Lv}, {"Hp", f.Hp}, {"Attack", f.Attack}, {"Ad", f.Ad},
                           {"MagicAttack", f.MagicAttack}, {"AttackDef", f.AttackDef}, {"MagicDef", f.MagicDef},
                           {"RefineType", f.RefineType}, {"Effect", f.Effect}, {"Consume", f.Consume},
                           {"Prop", f.prop}, {"Num", f.Num}, {"Demoney", f.Demoney}, {"LimitLv", f.LimitLv}});
        }
        const auto strengthens = Children(x, "Strengthen");
        ASSERT_EQ(e->EquipStrengthenList.size(), strengthens.size()) << where;
        for (size_t i = 0; i < strengthens.size(); ++i) {
            const auto& s = e->EquipStrengthenList[i];
            ExpectColumns(strengthens[i], where + " Strengthen " + std::to_string(i),
                          {{"Lv", s.Lv}, {"RefineType", s.RefineType}, {"Effect", s.Effect}});
        }
        const auto extras = Children(x, "Extra");
        ASSERT_EQ(e->EquipExtraTypeList.size(), extras.size()) << where;
        for (size_t i = 0; i < extras.size(); ++i)
            ExpectColumns(extras[i], where + " Extra " + std::to_string(i),
                          {{"ExtraType", e->EquipExtraTypeList[i].ExtraType}, {"Effect", e->EquipExtraTypeList[i].Effect}});
        const auto ways = Children(x, "Way");
        ASSERT_EQ(e->fbItemList.size(), ways.size()) << where;
        for (size_t i = 0; i < ways.size(); ++i) {
            const FbItemInfo& w = e->fbItemList[i];
            // ChallengeType is converted with braces to pick the variant's int alternative; braces
            // refuse a narrowing conversion at compile time. The Drop column fills DropDesc as
            // text.
            ExpectColumns(ways[i], where + " Way " + std::to_string(i),
                          {{"No", w.No}, {"ChallengeType", int32_t{w.ChallengeType}}, {"Chapter", w.Chapter},
                           {"Gate", w.Gate}, {"Drop", w.DropDesc}});
        }
    }

    for (const auto& [no, x] : Rows("EquipSuit", "No")) {
        const std::string where = "EquipSuit " + std::to_string(no);
        const EquipSuitInfo* suit = store().GetEquipSuitInfo(no);
        ASSERT_NE(suit, nullptr) << where;
        ExpectColumns(x, where, {{"No", suit->No}, {"Name", suit->Name}, {"Equip", suit->EquipID}});
        const auto items = Children(x, "Item");
        ASSERT_EQ(suit->ItemList.size(), items.size()) << where;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& b = suit->ItemList[i];
            ExpectColumns(items[i], where + " Item " + std::to_string(i),
                          {{"No", b.No}, {"Name", b.Name}, {"Num", b.Num}, {"Type", b.Type}, {"Effect", b.Effect}});
        }
    }

    for (const auto& [no, x] : Rows("EquipEffect", "No")) {
        const std::string where = "EquipEffect " + std::to_string(no);
        const EquipEffectInfo* effect = store().GetEquipEffectInfo(no);
        ASSERT_NE(effect, nullptr) << where;
        ExpectColumns(x, where, {{"No", effect->No}, {"Name", effect->Name}});
        const auto entries = Children(x, "Effect");
        ASSERT_EQ(effect->effectList.size(), entries.size()) << where;
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& a = effect->effectList[i];
            ExpectColumns(entries[i], where + " Effect " + std::to_string(i),
                          {{"Type", a.Type}, {"Hp", a.Hp}, {"Attack", a.Attack}, {"Ad", a.Ad},
                           {"MagicAttack", a.MagicAttack}, {"AttackDef", a.AttackDef}, {"MagicDef", a.MagicDef}});
        }
    }

    // This table is looked up by Quality, not by its No column, so the rows are keyed the same
    // way; with two rows of one quality, the later one is compared.
    for (const auto& [quality, x] : Rows("EquipStrengthen", "Quality")) {
        const std::string where = "EquipStrengthen of quality " + std::to_string(quality);
        const EquipStrengthenInfo* growth = store().GetEquipStrengthenInfo(quality);
        ASSERT_NE(growth, nullptr) << where;
        // "Name" is an int column: a word there reads 0.
        ExpectColumns(x, where, {{"No", growth->No}, {"Name", growth->Name}, {"Quality", growth->Quality}});
        const auto steps = Children(x, "EquipExp");
        ASSERT_EQ(growth->EquipStrengthenChildList.size(), steps.size()) << where;
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto& s = growth->EquipStrengthenChildList[i];
            ExpectColumns(steps[i], where + " EquipExp " + std::to_string(i),
                          {{"Level", s.Level}, {"HeroLevel", s.HeroLevel}, {"Exp", s.Exp}});
        }
    }
}

}  // namespace
}  // namespace game::testing::bundled_hero_stage_tables_test
