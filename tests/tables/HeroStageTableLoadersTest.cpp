// The hero, skill, stage, mode, map, army, NPC, equipment and magic item loaders on small
// fixture tables: each table's edge cases, its repeated-key policy and malformed values.
#include <gtest/gtest.h>

#include <climits>

#include "TableFixture.h"

namespace game::testing::hero_stage_table_loaders_test {
namespace {

using HeroStageLoaders = TableFixture;
using L = LoadDataFormXML;

// ---- heroes and skills -----------------------------------------------------------------------

TEST_F(HeroStageLoaders, HeroVibrateGroupsSplitAtSemicolonThenComma) {
    // `groups` is the expected nesting: the outer vector holds the semicolon parts in order, and
    // each inner vector holds the comma parts of one of them.
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> groups;
    };
    // Empty parts survive both splits. "a;;b" gives three groups with an empty text in the middle,
    // "x," gives a trailing empty text, and an empty attribute still gives one group holding one
    // empty text rather than no groups.
    const Case cases[] = {
        {"1,2;3", {{"1", "2"}, {"3"}}},
        {"", {{""}}},
        {"a;;b", {{"a"}, {""}, {"b"}}},
        {"x,", {{"x", ""}}},
    };
    for (const Case& c : cases) {
        // The check below looks at index 0, so each case has to start without the row that the
        // case before it stored.
        XmlFile::Reset();
        WriteTable("Hero", std::string(R"(<Hero><Property No="1" Vibrate=")") + c.text + R"(" /></Hero>)");
        // ASSERT rather than EXPECT, because `at(0)` on the next line needs a stored row and
        // throws on an empty list.
        ASSERT_TRUE(Run("Hero", &L::LoadHeroInfo)) << c.text;
        EXPECT_EQ(store().GetHeroInfoList().at(0).vibrate, c.groups) << c.text;
    }
}

TEST_F(HeroStageLoaders, SkillUpByteFieldsKeepTheLowEightBits) {
    WriteTable("SkillUp", R"(<SkillUp><Property No="1" MainLvOpen="300" OtherColorOpen="255">
      <Upgrade Level="1" NeedLevel="3" /></Property></SkillUp>)");
    ASSERT_TRUE(Run("SkillUp", &L::LoadSkillUpConfig));
    // 300 is 256 + 44, so 44 is what remains in the low byte. 255 is the largest value that fits
    // and comes through unchanged.
    EXPECT_EQ(store().get_SkillUpInfoList()[0].mainOpenLv, 44);
    EXPECT_EQ(store().get_SkillUpInfoList()[0].otherColorOpen, 255);
    // The needed hero level comes from the Upgrade child, while the two open values above come
    // from the Property row itself.
    EXPECT_EQ(store().GetSkillUpInfo(1, 1)->needHeroLv, 3);
}

TEST_F(HeroStageLoaders, CSVSkillRepeatIsReportedAndTheFirstRowKept) {
    WriteTable("CSVSkill", R"(<CSVSkill>
      <Property No="1001" Name="first" /><Property No="1001" Name="second" /><Property No="1002" />
    </CSVSkill>)");
    // A repeated number does not fail this loader: the run succeeds, and the row after the repeat
    // is still read, which is why the map ends with two entries, 1001 and 1002.
    ASSERT_TRUE(Run("CSVSkill", &L::LoadCSVSkillInfo));
    EXPECT_EQ(store().get_CSVSkillDataMap()->size(), 2u);
    EXPECT_EQ(store().GetCSVSkillInfo(1001)->name, "first");
    // The row has no buff attribute at all, and that reads as an empty list.
    EXPECT_TRUE(store().GetCSVSkillInfo(1001)->csvBuffList.empty());
    ASSERT_EQ(log_.Errors().size(), 1u);
    // The line carries the file name with its extension and the repeated key. A table that breaks
    // is logged in another form, starting with the bare table name and a colon.
    EXPECT_EQ(log_.Errors()[0], "CSVSkill.xml has repeat No,No = 1001");
}

TEST_F(HeroStageLoaders, AIRepeatIsReportedAndTheFirstRowKept) {
    // The rows differ only in Type, so the stored Type tells which of the two was kept.
    WriteTable("AI", R"(<AI><Property No="7" Type="1" /><Property No="7" Type="2" /></AI>)");
    ASSERT_TRUE(Run("AI", &L::LoadAIInfo));
    EXPECT_EQ(store().get_AIXMLInfoDataMap()->Find(7)->type, 1);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.Errors()[0], "AI.xml has repeat No,No = 7");
}

TEST_F(HeroStageLoaders, BuffRepeatAfterTrimmingIsDroppedSilently) {
    // The second key has a space on both sides. It counts as the same key because it is trimmed
    // before it is compared, so "5" and " 5 " meet in one entry.
    WriteTable("Buff", R"(<Buff><Property No="5" Name="a" /><Property No=" 5 " Name="b" /></Buff>)");
    ASSERT_TRUE(Run("Buff", &L::LoadBuffConfig));
    ASSERT_EQ(store().get_BuffXMLInfoMap()->size(), 1u);
    // Buffs are looked up by text, not by number, so the caller passes the trimmed form of the
    // key.
    EXPECT_EQ(store().GetBuffXMLInfo("5")->name, "a");
    // Here the policy parts from CSVSkill and AI, which also keep the first row but log one error
    // for the repeat.
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(HeroStageLoaders, BuffMapIsInPlaceOnceTheFileIsThereEvenWithoutRows) {
    WriteTable("Buff", R"(<Buff><Other /></Buff>)");
    // The root element is there but holds no Property row, so the load fails although the store
    // already has a map. A non-null buff map is therefore no proof that the load succeeded.
    EXPECT_FALSE(Run("Buff", &L::LoadBuffConfig));
    ASSERT_NE(store().get_BuffXMLInfoMap(), nullptr);
    EXPECT_TRUE(store().get_BuffXMLInfoMap()->empty());
}

TEST_F(HeroStageLoaders, OwnMapsAreNotPutInPlaceWhenTheTableBreaks) {
    WriteTable("BattleTrigger", R"(<BattleTrigger><Property No="1" /><Property No="1" /></BattleTrigger>)");
    WriteTable("Summon", R"(<Summon><Property No="9" /><Property No="9" /></Summon>)");
    // In both tables the first row is good and the second repeats its key. The map reaches the
    // store only if the table is read to its end, so the good first row is not visible afterwards
    // either.
    EXPECT_FALSE(Run("BattleTrigger", &L::LoadBattleTriggerInfo));
    EXPECT_FALSE(Run("Summon", &L::LoadSummonInfo));
    // The pointers stay null, not merely empty, so a user of these maps has to allow for null
    // after a failed load.
    EXPECT_EQ(store().get_BattleTriggerXMLInfoMap(), nullptr);
    EXPECT_EQ(store().get_SummonXMLInfoMap(), nullptr);
    EXPECT_TRUE(log_.Contains("BattleTrigger"));
}

TEST_F(HeroStageLoaders, ADamagedOrMissingFileLeavesTheSkillsLoadedBefore) {
    WriteTable("CSVSkill", R"(<CSVSkill><Property No="1001" /></CSVSkill>)");
    ASSERT_TRUE(Run("CSVSkill", &L::LoadCSVSkillInfo));
    // A well-formed table is converted first and then cut in half, so the failure comes from the
    // damaged bytes and not from the XML. Its row is 1002, to tell it apart from the row loaded
    // before.
    std::vector<uint8_t> damaged = Convert(R"(<CSVSkill><Property No="1002" /></CSVSkill>)");
    damaged.resize(damaged.size() / 2);
    WriteTableBytes("CSVSkill", damaged);
    EXPECT_FALSE(Run("CSVSkill", &L::LoadCSVSkillInfo));
    EXPECT_FALSE(Run("AI", &L::LoadAIInfo));  // no such file
    // The failed reload neither clears the map in the store nor adds to it: 1001 is still found
    // and 1002 is not.
    ASSERT_NE(store().GetCSVSkillInfo(1001), nullptr);
    EXPECT_EQ(store().GetCSVSkillInfo(1002), nullptr);
    // AI never loaded in this test, so there is no earlier map to keep and the pointer is still
    // null.
    EXPECT_EQ(store().get_AIXMLInfoDataMap(), nullptr);
}

TEST_F(HeroStageLoaders, HeroSkillWithoutRowsStoresNothing) {
    // The HeroSkill fixtures use Hero as their root element, so the root here is the usual one and
    // only the rows are absent.
    WriteTable("HeroSkill", R"(<Hero />)");
    EXPECT_FALSE(Run("HeroSkill", &L::LoadHeroSkillInfo));
    EXPECT_TRUE(store().get_HeroSkillDic().empty());
}

TEST_F(HeroStageLoaders, KeyPoliciesOfTheHeroGrowthTables) {
    // HeroUpStar and HeroPosition replace; HeroUp and HeroSkill refuse a repeat.
    WriteTable("HeroUpStar", R"(<HeroUpStar>
      <Property No="1" ItemNo="10"><Upgrade Level="1" /></Property>
      <Property No="1" ItemNo="20"><Upgrade Level="1" /></Property></HeroUpStar>)");
    WriteTable("HeroPosition",
               R"(<HeroPosition><Property No="1" X="1" /><Property No="1" X="2" /></HeroPosition>)");
    // The two rows have different numbers but share Type 4. Type is the key of this table, which
    // is also what GetHeroUpInfo takes below.
    WriteTable("HeroUp", R"(<Hero><Property No="1" Type="4"><Property Level="1" /></Property>
      <Property No="2" Type="4"><Property Level="1" /></Property></Hero>)");
    // The repeat is inside one hero: two Skill children with the same number. It costs the whole
    // hero, so the dictionary stays empty.
    WriteTable("HeroSkill", R"(<Hero><Property No="1"><Skill No="5" /><Skill No="5" /></Property></Hero>)");
    ASSERT_TRUE(Run("HeroUpStar", &L::LoadHeroUpStarInfoConfig));
    ASSERT_TRUE(Run("HeroPosition", &L::LoadHeroPosInfoConfig));
    EXPECT_FALSE(Run("HeroUp", &L::LoadHeroUpInfoConfig));
    EXPECT_FALSE(Run("HeroSkill", &L::LoadHeroSkillInfo));
    // 20 is the ItemNo of the second row, which took the place of the first row's 10.
    EXPECT_EQ(store().GetHeroUpStarItem(1), 20);
    EXPECT_FLOAT_EQ(store().get_HeroPosInfosMap().Find(1)->PosX, 2.0f);
    // The table as a whole failed on its second row, yet the first row was already in the store
    // and is still found under Type 4.
    EXPECT_EQ(store().GetHeroUpInfo(4)->No, 1);  // the first stays
    EXPECT_TRUE(store().get_HeroSkillDic().empty());
}

TEST_F(HeroStageLoaders, RequiredChildListsOfTheHeroTables) {
    struct Case {
        const char* table;
        L::Loader loader;
        const char* xml;
    };
    // Each row is well formed apart from having no child elements. For these five tables an absent
    // child list is an error and does not read as an empty list.
    const Case cases[] = {
        {"HeroUpStar", &L::LoadHeroUpStarInfoConfig, R"(<HeroUpStar><Property No="1" /></HeroUpStar>)"},
        {"HeroUpColour", &L::LoadHeroUpColorInfo, R"(<HeroUpColour><Property No="1" /></HeroUpColour>)"},
        {"HeroUp", &L::LoadHeroUpInfoConfig, R"(<Hero><Property No="1" /></Hero>)"},
        {"HeroSkill", &L::LoadHeroSkillInfo, R"(<Hero><Property No="1" /></Hero>)"},
        {"SkillUp", &L::LoadSkillUpConfig, R"(<SkillUp><Property No="1" /></SkillUp>)"},
    };
    for (const Case& c : cases) {
        XmlFile::Reset();
        // Table name, loader and XML travel together in the case, because the root element is not
        // the same as the table name throughout: HeroUp and HeroSkill use Hero.
        WriteTable(c.table, c.xml);
        EXPECT_FALSE(Run(c.table, c.loader)) << c.table;
    }
}

// ---- stages, modes and maps ------------------------------------------------------------------

std::string Challenge(const std::string& battle, const std::string& chapterAttrs = "") {
    // `chapterAttrs` lands inside the Chapter start tag, before its closing bracket, and `battle`
    // becomes the chapter's content. An empty `battle` gives a chapter without stages.
    return R"(<Build><Property No="1"><Chapter No="1" )" + chapterAttrs + ">" + battle +
           "</Chapter></Property></Build>";
}

TEST_F(HeroStageLoaders, StageStarTextGivesThreeConditions) {
    struct Case {
        const char* star;
        bool ok;
        std::vector<int32_t> list;
    };
    // At least three whole numbers are needed. A fourth part is ignored, so "1,2,3,4" gives 1, 2,
    // 3, and spaces around a number are dropped. Two parts, an empty text or a part that is not a
    // number fail the table.
    const Case cases[] = {
        {"1,2,3", true, {1, 2, 3}},
        {"1,2,3,4", true, {1, 2, 3}},
        {" 4 ,5,6", true, {4, 5, 6}},
        {"1,2", false, {}},
        {"", false, {}},
        {"1,x,3", false, {}},
    };
    for (const Case& c : cases) {
        XmlFile::Reset();
        // SpawnPoint is a valid triple in each case, which leaves Star as the only thing that
        // decides the result.
        WriteTable("Challenge", Challenge(std::string(R"(<Battle No="101" SpawnPoint="0,0,0" Star=")") +
                                          c.star + R"(" />)"));
        EXPECT_EQ(Run("Challenge", &L::LoadPassChallenge), c.ok) << c.star;
        // The stage is looked up and dereferenced only where the load is expected to succeed.
        if (c.ok) {
            EXPECT_EQ(store().GetPassInfo(101)->starConditionList, c.list) << c.star;
        }
    }
}

TEST_F(HeroStageLoaders, ChaptersStagesAndWaves) {
    WriteTable("Challenge",
               Challenge(R"(<Battle No="101" Star="1,1,1" SpawnPoint="1,2,3" GuidePower="77" GuildId="5" />)",
                         R"(Chest1="30000001")"));
    ASSERT_TRUE(Run("Challenge", &L::LoadPassChallenge));
    const PassInfo* pass = store().GetPassInfo(101);
    // The lines below dereference the pointer, so a missing stage has to end the test here.
    ASSERT_NE(pass, nullptr);
    // The stage has no child elements. Unlike the chapter, which needs at least one stage, a stage
    // may have an empty monster list.
    EXPECT_TRUE(pass->passMonsterInfo.empty());
    // Attribute and field spellings cross over here: GuidePower fills `guildPower`, and GuildId
    // fills `guideId`. Pair them by the loader's mapping, not by the look of the names.
    EXPECT_EQ(pass->guildPower, 77);
    EXPECT_EQ(pass->guideId, 5);
    // The chapter is looked up by the number of one of its stages, 101, and not by its own number,
    // 1. The box list has three slots whatever the row gives, and the two without an attribute
    // hold empty text.
    EXPECT_EQ(store().GetChapterInfo(101)->boxList, (std::vector<std::string>{"30000001", "", ""}));

    XmlFile::Reset();
    WriteTable("Challenge", Challenge(""));  // a chapter without stages
    EXPECT_FALSE(Run("Challenge", &L::LoadPassChallenge));
    XmlFile::Reset();
    // Two coordinates are not enough for a position. Star is valid, so SpawnPoint is what breaks
    // this table.
    WriteTable("Challenge", Challenge(R"(<Battle No="101" Star="1,1,1" SpawnPoint="1,2" />)"));
    EXPECT_FALSE(Run("Challenge", &L::LoadPassChallenge));
}

TEST_F(HeroStageLoaders, RepeatedBuffEffectKeepsTheFirstValueAndNamesTheTable) {
    // Buff 7 is given twice, first with 10 and then with 20, so the value that is read back shows
    // which one won.
    WriteTable("Duigong", R"(<Exp><Property No="3" Buff="0,0,0" BuffEffects="7,10;7,20" Spring="0,0,0"
      OSpring="0,0,0" Pathfinding="0,0,0" OPathfinding="0,0,0"><Point No="1" Type="1" /></Property></Exp>)");
    // The row element here is Defence, with its number in the upper-case attribute NO, under a
    // root called Challenge.
    WriteTable("Defence",
               R"(<Challenge><Defence NO="4" Buff="0,0,0" BuffEffects="7,10;7,20" CheckPoint="1,1,1">
      <Property Type="1"><Point No="1" /></Property></Defence></Challenge>)");
    ASSERT_TRUE(Run("Duigong", &L::LoadDuigongConfig));
    ASSERT_TRUE(Run("Defence", &L::LoadDefenceConfig));
    EXPECT_EQ(store().GetOppositeFightInfoByNo(3)->buffEffectDic.at(7), 10);
    EXPECT_EQ(store().GetDefencePositionInfo(4)->buffEffectDic.at(7), 10);
    // Logger lines (debug builds only), not engine errors.
    EXPECT_TRUE(log_.Errors().empty());
    ASSERT_EQ(log_.Lines().size(), 2u);
    // The lines appear in the order of the two runs, and each ends with the number of the row that
    // holds the repeat, 3 and 4.
    EXPECT_EQ(log_.Lines()[0], "Duigong.xml @BuffEffects has repeat buffNo, buffNo:7 no: 3");
    EXPECT_EQ(log_.Lines()[1], "Defence.xml @BuffEffects has repeat buffNo, buffNo:7 no: 4");
}

TEST_F(HeroStageLoaders, MalformedPositionsBreakTheDuigongTable) {
    struct Case {
        const char* attr;
        const char* value;
    };
    // Each case spoils one attribute: a position with too few parts or none, a list whose second
    // position is short, a coordinate that is not a number, or a buff effect that is not a pair of
    // numbers.
    const Case cases[] = {
        {"Spring", "1,2"},   {"OSpring", ""},      {"Buff", "0,0,0;1,1"},  {"Pathfinding", "a,0,0"},
        {"BuffEffects", ""}, {"BuffEffects", "7"}, {"BuffEffects", "7,x"},
    };
    for (const Case& c : cases) {
        XmlFile::Reset();
        // This set is valid, so the one attribute replaced below is what makes the load fail.
        std::string attrs =
            R"(Buff="0,0,0" BuffEffects="1,1" Spring="0,0,0" OSpring="0,0,0" Pathfinding="0,0,0" OPathfinding="0,0,0")";
        const std::string key = std::string(c.attr) + "=\"";
        // `at` is the first character after the opening quote. The search takes the first match,
        // and the text `Spring="` also occurs within OSpring, as `Pathfinding="` does within
        // OPathfinding. Keep the shorter names ahead of the longer ones in the text above, or the
        // wrong attribute gets replaced.
        const size_t at = attrs.find(key) + key.size();
        // Replaces what lies between the two quotes and leaves the quotes in place. An empty value
        // makes the attribute empty but does not remove it.
        attrs.replace(at, attrs.find('"', at) - at, c.value);
        WriteTable("Duigong", R"(<Exp><Property No="1" )" + attrs + R"(><Point No="1" /></Property></Exp>)");
        EXPECT_FALSE(Run("Duigong", &L::LoadDuigongConfig)) << c.attr << "=" << c.value;
        EXPECT_TRUE(store().get_OppositeFightInfoList().empty());
    }
}

TEST_F(HeroStageLoaders, RankPrizeOpenBandAndStoryDefaults) {
    // Both prize tables get the same band, from place 5 to 0, to show that they treat a MaxPlace
    // of 0 differently.
    WriteTable("SportsFieldPrize", R"(<Arena><Property No="1" MinPlace="5" MaxPlace="0" /></Arena>)");
    WriteTable("ArenaPrize", R"(<ArenaPrize><Property No="1" MinPlace="5" MaxPlace="0" /></ArenaPrize>)");
    WriteTable("Story", R"(<Story><StoryInfo GuideId="9"><Points No="1" Type="3">
      <Conversation id="1" Time="" /><Conversation id="2" Time="0.5" /></Points></StoryInfo>
      <StoryInfo GuideId="9" Name="again" /></Story>)");
    ASSERT_TRUE(Run("SportsFieldPrize", &L::LoadPvpRankPrizeConfig));
    ASSERT_TRUE(Run("ArenaPrize", &L::LoadArenaPrize));
    ASSERT_TRUE(Run("Story", &L::LoadStoryConfig));
    // In this table 0 means that the band has no upper end, and it is stored as the largest 32-bit
    // value, so a test such as place <= maxPlace holds for any place.
    EXPECT_EQ(store().get_PvpRankPrizeInfoList()[0].maxPlace, INT32_MAX);
    // The arena list stores the 0 as it stands, so code that reads it cannot use the same
    // comparison.
    EXPECT_EQ(store().get_AreanPrizeList()[0].MaxPlace, 0);
    const StoryInfo* story = store().GetStoryInfo(9);
    EXPECT_EQ(story->storyPointList[0].Type, 3);
    // An empty Time gives a duration of one second's worth, 1.0, and not 0. The second
    // conversation shows that a given value is used as it is.
    EXPECT_FLOAT_EQ(story->storyPointList[0].storyConvList[0].duration, 1.0f);
    EXPECT_FLOAT_EQ(story->storyPointList[0].storyConvList[1].duration, 0.5f);
    EXPECT_EQ(story->name, "");  // the repeated id is dropped, logged by the store
    EXPECT_EQ(log_.Count("重复的Id在xml中：9"), 1u);

    XmlFile::Reset();
    WriteTable("Story", R"(<Story><StoryInfo GuideId="1"><Points No="1" /></StoryInfo></Story>)");
    EXPECT_FALSE(Run("Story", &L::LoadStoryConfig));  // a point without conversations
}

TEST_F(HeroStageLoaders, CrossServerAndCityTables) {
    // Both rows have number 1. The load succeeds and the name read back below is "a", from the
    // first row.
    WriteTable("KuafuLevel",
               R"(<KuafuLevel><Property No="1" Name="a" /><Property No="1" Name="b" /></KuafuLevel>)");
    // The table name and the root element differ in case, KuaFuMap against KuafuMap. The rotation
    // has two parts.
    WriteTable("KuaFuMap",
               R"(<KuafuMap><Map FightType="2"><Property No="1" SpawRotation1="1,2" /></Map></KuafuMap>)");
    // The repeated number is among the NPC children of one scene. It fails the table, and the
    // scene that holds them is not stored.
    WriteTable("SceneCityNPC",
               R"(<SceneCityNPC><Property No="1"><NPC No="5" /><NPC No="5" /></Property></SceneCityNPC>)");
    ASSERT_TRUE(Run("KuafuLevel", &L::LoadKuafuLevelConfig));
    EXPECT_FALSE(Run("KuaFuMap", &L::LoadKuafuMapConfig));
    EXPECT_FALSE(Run("SceneCityNPC", &L::LoadSceneNpcConfig));
    EXPECT_EQ(store().GetKuafuLevelInfo(1)->name, "a");
    EXPECT_TRUE(store().get_KuafuMapInfoDic().empty());
    EXPECT_TRUE(store().get_SceneInfoList().empty());
}

TEST_F(HeroStageLoaders, FightSceneMapReadsNothing) {
    // No fixture is written for this table, yet the run succeeds and logs no error. It does not
    // depend on a file being there.
    EXPECT_TRUE(Run("FightSceneMap", &L::LoadFightSceneMapConfig));
    EXPECT_TRUE(log_.Errors().empty());
}

// ---- soldiers, armies and NPCs -----------------------------------------------------------------

TEST_F(HeroStageLoaders, FormationKeepsTheLastArrayChild) {
    // The first row has two Array children with different skills and levels, and the second has
    // none. The condition attribute is spelled Condtion in the table.
    WriteTable("Formation", R"(<GreatCity>
      <Property No="1" Condtion="gold-5"><Array SkillNo="1" Level="1" /><Array SkillNo="2" Level="3" /></Property>
      <Property No="2" /></GreatCity>)");
    ASSERT_TRUE(Run("Formation", &L::LoadFormationConfig));
    // The later child overwrites both values together, so skill 2 goes with level 3 and nothing of
    // the first child is left.
    EXPECT_EQ(store().get_FormationInfoList()[0].skillNo, 2);
    EXPECT_EQ(store().get_FormationInfoList()[0].skillLv, 3);
    // "gold-5" is split into a kind and an amount, and the amount 5 goes to the field for gold.
    EXPECT_EQ(store().get_FormationInfoList()[0].condition->ConditionGold, 5);
    // Without an Array child the row still loads and its skill number is 0.
    EXPECT_EQ(store().get_FormationInfoList()[1].skillNo, 0);
    EXPECT_TRUE(store().get_FormationInfoList()[1].posInfoList.empty());
}

TEST_F(HeroStageLoaders, SoldierTableRules) {
    struct Case {
        const char* what;
        const char* xml;
    };
    // A soldier needs at least one Upgrade and one Hide child. Levels may not repeat within a
    // type, nor types within the table.
    const Case broken[] = {
        {"no Hide", R"(<Soldier><Property Type="1"><Upgrade Lv="1" /></Property></Soldier>)"},
        {"no Upgrade", R"(<Soldier><Property Type="1"><Hide Lv="1" /></Property></Soldier>)"},
        {"repeated level",
         R"(<Soldier><Property Type="1"><Upgrade Lv="1" /><Upgrade Lv="1" /><Hide /></Property></Soldier>)"},
        {"repeated type", R"(<Soldier><Property Type="1"><Upgrade Lv="1" /><Hide /></Property>
                              <Property Type="1"><Upgrade Lv="1" /><Hide /></Property></Soldier>)"},
    };
    for (const Case& c : broken) {
        XmlFile::Reset();
        WriteTable("Soldier", c.xml);
        EXPECT_FALSE(Run("Soldier", &L::LoadSoldierConfig)) << c.what;
    }
    // The reset runs at the start of a pass and not after the last one, so the store still holds
    // what the final case left. That case has to stay last for this count to be right.
    EXPECT_EQ(store().GetAllSoldierInfos().size(), 1u);  // the first of the repeated types stays
}

TEST_F(HeroStageLoaders, NpcsAndMonsterGroups) {
    WriteTable("NPC", R"(<NPC><Property No="1" Name="a" /><Property No="1" Name="b" /></NPC>)");
    WriteTable("GW",
               R"(<GW><Property No="5" Icon="gw_icon"><NPC No="1" NPC="1" Auto="1" /></Property></GW>)");
    ASSERT_TRUE(Run("NPC", &L::LoadNewNpcInfo));
    ASSERT_TRUE(Run("GW", &L::LoadMonsterInfo));
    ASSERT_EQ(store().get_NewNpcInfoList().size(), 2u);  // both kept, in table order
    EXPECT_EQ(store().get_NewNpcInfoList()[1].Name, "b");
    EXPECT_TRUE(store().get_NewNpcInfoList()[0].bossSkillInfoList.empty());
    // The Icon attribute fills `art`. The field called `icon` is not filled from it and stays
    // empty, as the next line shows.
    EXPECT_EQ(store().GetMonsterInfo("5")->art, "gw_icon");
    EXPECT_EQ(store().GetMonsterInfo("5")->icon, "");
    EXPECT_TRUE(store().GetMonsterInfo("5")->detailInfoList[0].autoFight);

    XmlFile::Reset();
    // A monster group needs at least one NPC child, so a bare row fails the table.
    WriteTable("GW", R"(<GW><Property No="5" /></GW>)");
    EXPECT_FALSE(Run("GW", &L::LoadMonsterInfo));
}

TEST_F(HeroStageLoaders, BattleDataMapsAndTheirHandOver) {
    // The two keys of a row are trimmed and joined with a dash. Both rows come out as "1-2" in
    // spite of their different spaces, so the second is a repeat.
    WriteTable("BattleRestrain", R"(<BattleRestrain><Property Attack=" 1 " Defense="2" Restrain="1.5" />
      <Property Attack="1" Defense=" 2" Restrain="9" /></BattleRestrain>)");
    WriteTable("RoleSoldier", R"(<RoleSoldier><Property No="12" /><Property No="12" /></RoleSoldier>)");
    // The repeated number stands in two separate CavalryBattalion groups, so numbers have to be
    // unique across the groups and not just within one.
    WriteTable("Battalion", R"(<Battalion><CavalryBattalion><Property No="1" /></CavalryBattalion>
      <CavalryBattalion><Property No="1" /></CavalryBattalion></Battalion>)");
    EXPECT_FALSE(Run("BattleRestrain", &L::LoadBattleRestrainConfig));
    EXPECT_FALSE(Run("RoleSoldier", &L::LoadBattleDataConfig));
    EXPECT_FALSE(Run("Battalion", &L::LoadBattalionDataConfig));
    // The restraint map was in place before the repeat; the other two never are.
    ASSERT_NE(store().get_BattleRestrain(), nullptr);
    // The entry still has 1.5 from the first row; the 9 of the repeat did not overwrite it.
    EXPECT_FLOAT_EQ(*store().get_BattleRestrain()->Find("1-2"), 1.5f);
    EXPECT_EQ(store().get_RoleSoldierDataMap(), nullptr);
    EXPECT_EQ(store().get_BattalionDataMap(), nullptr);

    XmlFile::Reset();
    // The same table with a single row loads, which shows that the repeat was the cause of the
    // failure above.
    WriteTable("RoleSoldier", R"(<RoleSoldier><Property No="12" Name="x" /></RoleSoldier>)");
    ASSERT_TRUE(Run("RoleSoldier", &L::LoadBattleDataConfig));
    EXPECT_EQ(store().get_RoleSoldierDataMap()->Find("12")->name, "x");
}

// ---- equipment and magic items -----------------------------------------------------------------

constexpr const char* kEquipLists =
    R"(<Refine Lv="1" /><Strengthen Lv="1" /><Extra ExtraType="1" Effect="2" />)";

// The row has number 1 in each table built here, which is why the tests look up GetEquipInfo(1).
// `attrs` goes into the start tag and `children` becomes the content of the row.
std::string Equip(const std::string& attrs, const std::string& children) {
    return R"(<Equip><Property No="1" )" + attrs + ">" + children + "</Property></Equip>";
}

TEST_F(HeroStageLoaders, EquipMaterialsOnlyWhenComposed) {
    struct Case {
        const char* compose;
        bool ok;
        bool hasList;
    };
    // Only a positive ComposeEquip asks for materials. Empty, 0, absent and -1 load with no list
    // set, even though the row has an Item child, while 3 without an Item fails.
    const Case cases[] = {
        {R"(ComposeEquip="")", true, false},   {R"(ComposeEquip="0")", true, false},  {"", true, false},
        {R"(ComposeEquip="-1")", true, false}, {R"(ComposeEquip="3")", false, false},
    };
    for (const Case& c : cases) {
        XmlFile::Reset();
        // The Item child is left out just for the value 3. In the other cases it is there, to show
        // that it is ignored.
        const bool withItems = std::string(c.compose) != R"(ComposeEquip="3")";
        WriteTable("Equip", Equip(c.compose, std::string(withItems ? R"(<Item ItemNo="5" Num="1" />)" : "") +
                                                 kEquipLists));
        ASSERT_EQ(Run("Equip", &L::LoadEquipInfoConfig), c.ok) << c.compose;
        if (c.ok) {
            EXPECT_EQ(store().GetEquipInfo(1)->NeedMaterialList.has_value(), c.hasList) << c.compose;
        }
    }
    XmlFile::Reset();
    WriteTable("Equip",
               Equip(R"(ComposeEquip="3")", std::string(R"(<Item ItemNo="5" Num="2" />)") + kEquipLists));
    ASSERT_TRUE(Run("Equip", &L::LoadEquipInfoConfig));
    // With both a positive ComposeEquip and an Item child the list is set, and it holds the item's
    // count of 2.
    EXPECT_EQ(store().GetEquipInfo(1)->NeedMaterialList->at(0).ItemNum, 2);
    EXPECT_TRUE(store().GetEquipInfo(1)->fbItemList.empty());
}

TEST_F(HeroStageLoaders, EquipRequiredListsAndLenientExtraEffect) {
    // Each text leaves out one of the three required children, in the order Refine, Strengthen,
    // Extra.
    const char* missing[] = {R"(<Strengthen /><Extra />)", R"(<Refine /><Extra />)",
                             R"(<Refine /><Strengthen />)"};
    for (const char* children : missing) {
        XmlFile::Reset();
        WriteTable("Equip", Equip("", children));
        EXPECT_FALSE(Run("Equip", &L::LoadEquipInfoConfig)) << children;
    }
    struct Case {
        const char* effect;
        float value;
    };
    // A text that is not a number gives 0 here and does not fail the table. Surrounding spaces and
    // an exponent are accepted, so " 2e1 " reads as 20.
    const Case effects[] = {{"1.5", 1.5f}, {"abc", 0.0f}, {"", 0.0f}, {" 2e1 ", 20.0f}};
    for (const Case& c : effects) {
        XmlFile::Reset();
        WriteTable("Equip", Equip("", std::string(R"(<Refine /><Strengthen /><Extra Effect=")") + c.effect +
                                          R"(" />)"));
        ASSERT_TRUE(Run("Equip", &L::LoadEquipInfoConfig)) << c.effect;
        EXPECT_FLOAT_EQ(store().GetEquipInfo(1)->EquipExtraTypeList[0].Effect, c.value) << c.effect;
    }
}

TEST_F(HeroStageLoaders, EquipKeyPolicies) {
    WriteTable("Equip", R"(<Equip><Property No="1" Level="1"><Refine /><Strengthen /><Extra /></Property>
      <Property No="1" Level="2"><Refine /><Strengthen /><Extra /></Property></Equip>)");
    // The rows have numbers 1 and 2 but the same Quality, and Quality is the key, so the second
    // row is a repeat.
    WriteTable("EquipStrengthen",
               R"(<EquipStrengthen><Property No="1" Quality="2"><EquipExp Level="1" /></Property>
      <Property No="2" Quality="2"><EquipExp Level="1" /></Property></EquipStrengthen>)");
    WriteTable("MagicExp", R"(<MagicExp><Property Lv="1" Exp="5" /><Property Lv="1" Exp="6" /></MagicExp>)");
    ASSERT_TRUE(Run("Equip", &L::LoadEquipInfoConfig));
    EXPECT_FALSE(Run("EquipStrengthen", &L::LoadEquipStrengthen));
    EXPECT_FALSE(Run("MagicExp", &L::LoadMagicExpConfig));
    EXPECT_EQ(store().GetEquipInfo(1)->Level, 2);  // the later replaces
    // The argument 2 is the quality. The row found is number 1, the first one, which stayed when
    // the second was refused.
    EXPECT_EQ(store().GetEquipStrengthenInfo(2)->No, 1);
    EXPECT_EQ(store().GetMagicExpInfo(1)->exp, 5);
}

TEST_F(HeroStageLoaders, MagicLevelsAndSkillPairs) {
    WriteTable("Magic", R"(<Magic><Property No="1"><LV LV="1" Hp="10" /><LV LV="2" Hp="20" /></Property>
      <Property No="2" /></Magic>)");
    ASSERT_TRUE(Run("Magic", &L::LoadMagicConfig));
    // The row has two levels, and the attributes kept are those of the first, with 10 and not 20.
    EXPECT_EQ(store().GetMagicInfo(1)->mLvAttrInfo->hp, 10);
    EXPECT_FALSE(store().GetMagicInfo(1)->mUpAttrInfo.has_value());
    // A row without any LV child still loads; its level attributes are then unset, so test them
    // before use.
    EXPECT_FALSE(store().GetMagicInfo(2)->mLvAttrInfo.has_value());

    struct Case {
        const char* table;
        L::Loader loader;
        const char* xml;
    };
    // Skill and Effect take a pair of numbers. "20011" has no second part and "a,3" has a first
    // part that is not a number, and either fails the table. A suit also needs at least one Item
    // child.
    const Case broken[] = {
        {"Magic", &L::LoadMagicConfig,
         R"(<Magic><Property No="1"><Refine Skill="20011" /></Property></Magic>)"},
        {"Magic", &L::LoadMagicConfig,
         R"(<Magic><Property No="1"><Refine Skill="a,3" /></Property></Magic>)"},
        {"MagicSuit", &L::LoadMagicSuitConfig,
         R"(<MagicSuit><Property No="1"><Item Type="101" Effect="20011" /></Property></MagicSuit>)"},
        {"MagicSuit", &L::LoadMagicSuitConfig, R"(<MagicSuit><Property No="1" /></MagicSuit>)"},
    };
    for (const Case& c : broken) {
        XmlFile::Reset();
        WriteTable(c.table, c.xml);
        EXPECT_FALSE(Run(c.table, c.loader)) << c.xml;
    }
}

}  // namespace
}  // namespace game::testing::hero_stage_table_loaders_test
