// The screen layout, tutorial, unlock, notice, emoticon, patrol, tip, song and device loaders
// on small fixture tables.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::screen_table_loaders_test {
namespace {

using ScreenTables = TableFixture;
using L = LoadDataFormXML;

// Checks the three parts with EXPECT so that one run reports each part that is off. A failure is
// reported at the lines below and not at the caller's, so look at the test name to find which
// vector it was.
void ExpectVector(const engine::Vector3& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

TEST_F(ScreenTables, ModelsOnScreens) {
    WriteTable("UiHeroScale", R"(<UiHeroScale>
      <Property No="35000001" X="0.5" Y="-1.2" Z="3" Scale="1.5" Angles="30" Action="attack1" Idle="idle"
                ClipStr="show" HideHorse="1"/>
    </UiHeroScale>)");
    WriteTable(
        "UiNpcScale",
        R"(<UiNpcScale><Property No="10001" X="1" Y="2" Z="3" Scale="0.8" Angles="-45"/></UiNpcScale>)");
    WriteTable("UiSmallPortrait", R"(<UiSmallPortrait><Property No="7" X="10" Y="-5"/></UiSmallPortrait>)");
    ASSERT_TRUE(Run("UiHeroScale", &L::LoadUIHeroScaleConfig));
    ASSERT_TRUE(Run("UiNpcScale", &L::LoadUINpcScaleConfig));
    ASSERT_TRUE(Run("UiSmallPortrait", &L::LoadUISmallPortrait));

    const UIHeroScaleXMLInfo* hero = store().GetUIHeroScaleXMLInfo(35000001);
    ASSERT_NE(hero, nullptr);
    ExpectVector(hero->HeroPosition, 0.5f, -1.2f, 3);
    // Angles is a single number and becomes the turn about the Y axis, with X and Z at zero: "30"
    // gives (0, 30, 0). The NPC table works the same way.
    ExpectVector(hero->heroAngles, 0, 30, 0);
    EXPECT_FLOAT_EQ(hero->scale, 1.5f);
    EXPECT_EQ(hero->Action, "attack1");
    // The Idle attribute ends up in PlayAnimation, while Action keeps its name.
    EXPECT_EQ(hero->PlayAnimation, "idle");
    EXPECT_EQ(hero->ClipStr, "show");
    // HideHorse stays text, so it is compared with "1" and not with a number or a bool.
    EXPECT_EQ(hero->HideHorse, "1");
    const UINpcScaleXMLInfo* npc = store().GetUINpcScaleXMLInfo(10001);
    ASSERT_NE(npc, nullptr);
    ExpectVector(npc->npcPosition, 1, 2, 3);
    ExpectVector(npc->npcAngles, 0, -45, 0);
    ASSERT_NE(store().GetUISmallPortrait(7), nullptr);
    // A portrait row has only X and Y, and Z is left at zero.
    ExpectVector(store().GetUISmallPortrait(7)->Pos, 10, -5, 0);
    EXPECT_EQ(store().GetUISmallPortrait(8), nullptr);
}

TEST_F(ScreenTables, TutorialTipsStatesAndCheckpoints) {
    WriteTable("UserGuideTips", R"(<UserGuideTips>
      <Tips Id="3" WorldPos="0,1,2" LocalPos="-120,80,0" LeftRight="1" Text="点击这里"/>
    </UserGuideTips>)");
    // State 1 has two StateStart blocks and one StateEnd, and the second state has neither and an
    // empty No. The cases checked below are a repeated block, a missing block and an empty key.
    WriteTable("UserGuideConfig", R"(<UserGuideConfig>
      <StateOperation No="1">
        <StateStart><Operation Note="a" Type="1" Parameters="p1"/><Operation Note="b" Type="2" Parameters="p2"/></StateStart>
        <StateStart><Operation Note="ignored" Type="9" Parameters=""/></StateStart>
        <StateEnd><Operation Note="c" Type="3" Parameters="p3"/></StateEnd>
      </StateOperation>
      <StateOperation No=""/>
    </UserGuideConfig>)");
    WriteTable("UserGuideTrigger", R"(<UserGuideTrigger>
      <CheckPoints No="" Desc="开始">
        <EnterState State="4"/>
        <EnterState State="5"><CheckItem CheckType="1" CheckValue="10101"/><CheckItem CheckType="" CheckValue=""/></EnterState>
      </CheckPoints>
    </UserGuideTrigger>)");
    ASSERT_TRUE(Run("UserGuideTips", &L::LoadUserGuideTipsInfo));
    ASSERT_TRUE(Run("UserGuideConfig", &L::LoadUserGuideConfig));
    ASSERT_TRUE(Run("UserGuideTrigger", &L::LoadUserGuideTrigger));

    const UserGuideTipsInfo* tip = store().GetUserGuideTipsInfo(3);
    ASSERT_NE(tip, nullptr);
    ExpectVector(tip->WorldPos, 0, 1, 2);
    ExpectVector(tip->LocalPos, -120, 80, 0);
    EXPECT_EQ(tip->LeftRight, 1);
    EXPECT_EQ(tip->Text, "点击这里");

    const auto& states = store().GetUGStateOperationDataDict();
    ASSERT_EQ(states.size(), 2u);
    const UGStateOperationData* state = states.Find(1);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->mStartOps.has_value());
    ASSERT_EQ(state->mStartOps->size(), 2u);  // only the first StateStart counts
    EXPECT_EQ((*state->mStartOps)[1].note, "b");
    EXPECT_EQ((*state->mStartOps)[1].type, 2);
    EXPECT_EQ((*state->mStartOps)[1].parameters, "p2");
    ASSERT_TRUE(state->mEndOps.has_value());
    EXPECT_EQ(state->mEndOps->front().type, 3);
    const UGStateOperationData* bare = states.Find(0);  // "No" empty gives 0
    ASSERT_NE(bare, nullptr);
    // A missing block leaves the optional without a value, which is not the same as an empty list.
    // Code that uses the operations must test for a value before it dereferences.
    EXPECT_FALSE(bare->mStartOps.has_value());
    EXPECT_FALSE(bare->mEndOps.has_value());

    // The empty No of the CheckPoints element becomes key 0, as it does for the states above.
    const UGCheckPointsData* point = store().GetUGCheckPointsDataDict().Find(0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->desc, "开始");
    ASSERT_EQ(point->stateList.size(), 2u);
    EXPECT_EQ(point->stateList[0].state, 4);
    // An EnterState without CheckItem children is kept, with an empty check list.
    EXPECT_TRUE(point->stateList[0].checkList.empty());
    ASSERT_EQ(point->stateList[1].checkList.size(), 2u);
    EXPECT_EQ(point->stateList[1].checkList[0].checkValue, 10101);
    // An empty CheckType reads as 0 and the item is kept. An Operation's Type is stricter: when
    // empty, it stops the whole table, as the next test shows.
    EXPECT_EQ(point->stateList[1].checkList[1].checkType, 0);
}

TEST_F(ScreenTables, MalformedTutorialTextsStopTheTable) {
    // Four ways to break a table: an operation type that is empty, one that is a word, a world
    // position with two numbers instead of three, and a local position with a fraction, 0.5, where
    // whole numbers are wanted.
    const std::pair<const char*, const char*> cases[] = {
        {"UserGuideConfig",
         R"(<UserGuideConfig><StateOperation No="1"><StateStart><Operation Type=""/></StateStart></StateOperation></UserGuideConfig>)"},
        {"UserGuideConfig",
         R"(<UserGuideConfig><StateOperation No="1"><StateEnd><Operation Type="go"/></StateEnd></StateOperation></UserGuideConfig>)"},
        {"UserGuideTips", R"(<UserGuideTips><Tips Id="1" WorldPos="0,1" LocalPos="0,0,0"/></UserGuideTips>)"},
        {"UserGuideTips",
         R"(<UserGuideTips><Tips Id="1" WorldPos="0,0,0" LocalPos="0.5,0,0"/></UserGuideTips>)"},
    };
    for (const auto& [table, xml] : cases) {
        SCOPED_TRACE(xml);
        // Each case has to start from an empty store, since the checks at the end of the loop want
        // both dictionaries empty.
        XmlFile::Reset();
        WriteTable(table, xml);
        // The table name is a plain char pointer, and == on two of those compares addresses.
        // Wrapping it in a string_view compares the text. A new case for a third table needs its
        // own branch here, or it would run the config loader.
        const L::Loader loader =
            std::string_view(table) == "UserGuideTips" ? &L::LoadUserGuideTipsInfo : &L::LoadUserGuideConfig;
        EXPECT_FALSE(Run(table, loader));
        // Both dictionaries are checked for each case, so a broken row must not leave an entry in
        // its own table or in the other.
        EXPECT_TRUE(store().get_UserGuideTipsDic().empty());
        EXPECT_TRUE(store().GetUGStateOperationDataDict().empty());
    }
}

TEST_F(ScreenTables, UnlocksNoticesEmoticonsTipsSongsDevices) {
    WriteTable(
        "FunctionOpen",
        R"(<FunctionOpen><Property No="1" Name="竞技场" Condition="rolelv-18" Explain="e"/></FunctionOpen>)");
    // The four text attributes are padded with spaces on purpose; the checks below expect them
    // trimmed at both ends.
    WriteTable("Notify", R"(<Notify>
      <Property NotifyType="2" NotifyEvent="3" No="9" Title="  体力已满 " DateTime=" 12:00:00 " Context=" 满了 " Name=" SpFull "/>
    </Notify>)");
    // The x in the raw string's delimiter is needed: the symbol "/:)" followed by its closing
    // quote contains the very characters that would end a plain R"( literal.
    WriteTable("Emoticon", R"x(<root>
      <emoticon symbol="/:)" sprite="emo_smile" width="32" height="30" isAnimation="true"/>
      <emoticon symbol="/:(" sprite="emo_sad" width="28" height="28" isAnimation="false"/>
    </root>)x");
    WriteTable("LoadingTipsText",
               R"(<LoadingTipsText><Property Text="甲"/><Property Text="乙"/></LoadingTipsText>)");
    WriteTable("FightScene", R"(<FightScene><Property Scene="Battle_Plain"/></FightScene>)");
    WriteTable(
        "Song",
        R"(<Song><Property No="1" Name="出征" Position="0.5" StartMoveTime="1.25" MoveTime="8"/></Song>)");
    WriteTable("DeviceResolution", R"(<Root><Device Name="iPad4,1" Width="2048" Height="1536"/></Root>)");
    // Only the first entry spells out the pair type. The list's element type is deduced from it,
    // and the other braced entries are then converted to it, so the first entry must keep its
    // explicit type.
    for (auto [table, loader] : {std::pair<const char*, L::Loader>{"FunctionOpen", &L::LoadFunctionOpen},
                                 {"Notify", &L::LoadNotifyConfig},
                                 {"Emoticon", &L::LoadEmoticonConfig},
                                 {"LoadingTipsText", &L::LoadLoadingTipsTextConfig},
                                 {"FightScene", &L::LoadFightSceneNameConfig},
                                 {"Song", &L::LoadSongInfoConfig},
                                 {"DeviceResolution", &L::LoadDeviceResolutionConfig}})
        EXPECT_TRUE(Run(table, loader)) << table;

    ASSERT_EQ(store().get_FunctionOpenInfoList().size(), 1u);
    EXPECT_EQ(store().get_FunctionOpenInfoList()[0].condition, "rolelv-18");
    EXPECT_EQ(store().get_FunctionOpenInfoList()[0].explain, "e");
    // Notices are found by No (9), not by their type (2) or event (3).
    const NotifyInfo* notice = store().GetNotifyInfoDic().Find(9);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "体力已满");
    EXPECT_EQ(notice->dateTime, "12:00:00");
    EXPECT_EQ(notice->context, "满了");
    EXPECT_EQ(notice->notifyName, "SpFull");
    EXPECT_EQ(notice->notifyType, 2);
    EXPECT_EQ(notice->notifyEvent, 3);
    // No attribute in the row gives a status, so this is the value a freshly loaded notice starts
    // with.
    EXPECT_FALSE(notice->status);
    ASSERT_EQ(store().GetNumEmoticons(), 2);
    EXPECT_EQ(store().GetEmoticon(0)->symbol(), "/:)");
    EXPECT_EQ(store().GetEmoticon(0)->height(), 30);
    EXPECT_TRUE(store().GetEmoticon(0)->isAnimation());
    EXPECT_EQ(store().GetEmoticon(1)->sprite(), "emo_sad");
    EXPECT_FALSE(store().GetEmoticon(1)->isAnimation());
    // Both ends of the range are tried: -1, and the count itself, 2, which is one past the last
    // index. Each gives null instead of reading outside the list.
    EXPECT_EQ(store().GetEmoticon(-1), nullptr);
    EXPECT_EQ(store().GetEmoticon(store().GetNumEmoticons()), nullptr);
    EXPECT_EQ(store().GetLoadingTipsText().size(), 2u);
    EXPECT_EQ(store().GetLoadingTipsText()[1], "乙");
    ASSERT_EQ(store().GetFightSceneName().size(), 1u);
    EXPECT_EQ(store().GetFightSceneName()[0], "Battle_Plain");
    ASSERT_EQ(store().GetSongList().size(), 1u);
    EXPECT_FLOAT_EQ(store().GetSongList()[0].StartMoveTime, 1.25f);
    EXPECT_FLOAT_EQ(store().GetSongList()[0].MoveTime, 8);
    const DeviceResolutionXmlInfo* device = store().GetDeviceResolutionXmlInfo("iPad4,1");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->width, 2048);
    // Device names are matched exactly, so "ipad4,1" does not find the entry for "iPad4,1".
    EXPECT_EQ(store().GetDeviceResolutionXmlInfo("ipad4,1"), nullptr);
}

TEST_F(ScreenTables, TopElementsDifferInCase) {
    // The emoticon loader wants the top element "root" and the device loader wants "Root". Each
    // table here gets the other's spelling, and since XML names are case-sensitive both loads fail
    // and store nothing.
    WriteTable("Emoticon", R"x(<Root><emoticon symbol="/:)"/></Root>)x");
    WriteTable("DeviceResolution", R"(<root><Device Name="x"/></root>)");
    EXPECT_FALSE(Run("Emoticon", &L::LoadEmoticonConfig));
    EXPECT_FALSE(Run("DeviceResolution", &L::LoadDeviceResolutionConfig));
    EXPECT_EQ(store().GetNumEmoticons(), 0);
    EXPECT_TRUE(store().get_DeviceResolutionXmlInfos().empty());
}

TEST_F(ScreenTables, CityPatrolRoutes) {
    // Scene 1001 mixes four kinds of row: an early route for No 0, an NPC with two points, a
    // second route for No 0 and an NPC with no points. Scene 1002 is empty.
    WriteTable("ScenePatrol", R"(<ScenePatrol>
      <Scene No="1001">
        <Property No="0"><Point PositionX="9" PositionY="9" PositionZ="9" IdleTime="9" MoveSpeed="9"/></Property>
        <Property No="10001">
          <Point PositionX="-3" PositionY="0" PositionZ="5.5" IdleTime="5" MoveSpeed="3"/>
          <Point PositionX="-6" PositionY="0" PositionZ="5" IdleTime="1" MoveSpeed="2"/>
        </Property>
        <Property No="0"><Point PositionX="1" PositionY="0" PositionZ="2" IdleTime="2" MoveSpeed="4"/></Property>
        <Property No="10002"/>
      </Scene>
      <Scene No="1002"/>
    </ScenePatrol>)");
    ASSERT_TRUE(Run("ScenePatrol", &L::LoadScenePatrolConfig));
    ASSERT_EQ(store().get_ScenePatrolInfoList().size(), 2u);
    const ScenePatrolInfo& city = store().get_ScenePatrolInfoList()[0];
    EXPECT_EQ(city.sceneNo, 1001);
    // NPC 0 is the player's own route, the later one kept; it is not among the NPC routes.
    ASSERT_EQ(city.selfPointInfo.pointList.size(), 1u);
    // The second route for No 0 replaces the first outright. The point (9, 9, 9) is gone, which is
    // why the list above has one entry and not two.
    ExpectVector(city.selfPointInfo.pointList[0], 1, 0, 2);
    EXPECT_EQ(city.selfPointInfo.idleTimeList[0], 2);
    EXPECT_FLOAT_EQ(city.selfPointInfo.moveSpeedList[0], 4.0f);
    // Four rows give two NPC routes, 10001 and 10002, as both rows with No 0 are left out.
    ASSERT_EQ(city.npcPointInfoList.size(), 2u);
    const ScenePatrolInfo::PointInfo& npc = city.npcPointInfoList[0];
    EXPECT_EQ(npc.npcNo, 10001);
    // Points, idle times and speeds are three parallel lists: index i in each belongs to the same
    // stop. Their sizes have to stay equal, or a stop would be paired with another's speed or run
    // past the end.
    ASSERT_EQ(npc.pointList.size(), 2u);
    ASSERT_EQ(npc.idleTimeList.size(), 2u);
    ASSERT_EQ(npc.moveSpeedList.size(), 2u);
    ExpectVector(npc.pointList[0], -3, 0, 5.5f);
    EXPECT_EQ(npc.idleTimeList[0], 5);
    EXPECT_FLOAT_EQ(npc.moveSpeedList[0], 3.0f);
    // NPC 10002 has no Point children but keeps its place in the list with an empty route, so a
    // reader must not assume a first point.
    EXPECT_TRUE(city.npcPointInfoList[1].pointList.empty());
    // A scene with no rows is still stored, so the list has one entry for each Scene element.
    const ScenePatrolInfo& bare = store().get_ScenePatrolInfoList()[1];
    EXPECT_TRUE(bare.selfPointInfo.pointList.empty()) << "no route of the player's own";
    EXPECT_TRUE(bare.npcPointInfoList.empty());
}

TEST_F(ScreenTables, RepeatedKeysFollowEachTablesPolicy) {
    // One row per table. An empty logged text marks a loader that fails on a repeated key; a
    // filled one marks a loader that logs that text and carries on to succeed.
    struct Case {
        const char* table;
        L::Loader loader;
        const char* xml;
        const char* logged;  // empty: the error policy stops the loader
    };
    // The stopping tables repeat key 1 and the two that carry on repeat key 4, which is what the
    // expected messages contain. The spelling "dumplicated" is part of the logged text, so
    // changing it on one side alone breaks the match.
    const Case cases[] = {
        {"UiHeroScale", &L::LoadUIHeroScaleConfig,
         R"(<UiHeroScale><Property No="1"/><Property No="1"/></UiHeroScale>)", ""},
        {"UiNpcScale", &L::LoadUINpcScaleConfig,
         R"(<UiNpcScale><Property No="1"/><Property No="1"/></UiNpcScale>)", ""},
        {"UiSmallPortrait", &L::LoadUISmallPortrait,
         R"(<UiSmallPortrait><Property No="1"/><Property No="1"/></UiSmallPortrait>)", ""},
        {"UserGuideTips", &L::LoadUserGuideTipsInfo,
         R"(<UserGuideTips><Tips Id="1" WorldPos="0,0,0" LocalPos="0,0,0"/><Tips Id="1" WorldPos="0,0,0" LocalPos="0,0,0"/></UserGuideTips>)",
         ""},
        {"Notify", &L::LoadNotifyConfig, R"(<Notify><Property No="1"/><Property No="1"/></Notify>)", ""},
        {"UserGuideConfig", &L::LoadUserGuideConfig,
         R"(<UserGuideConfig><StateOperation No="4"/><StateOperation No="4"/></UserGuideConfig>)",
         "UGStateOperationData.No == 4 has dumplicated no."},
        {"UserGuideTrigger", &L::LoadUserGuideTrigger,
         R"(<UserGuideTrigger><CheckPoints No="4"/><CheckPoints No="4"/></UserGuideTrigger>)",
         "UGCheckPointsDict.No == 4 has dumplicated no."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Store and log are both cleared so that a case sees only its own rows and messages. Five
        // of the cases expect the same "duplicate key 1", and a leftover from one would satisfy
        // the next.
        XmlFile::Reset();
        log_.Clear();
        WriteTable(c.table, c.xml);
        const bool stops = std::string_view(c.logged).empty();
        // The loader's result is the reverse of stops: false when the repeat ends the load, true
        // when it is merely logged.
        EXPECT_EQ(Run(c.table, c.loader), !stops);
        // A stopping loader needs its message somewhere in the log. For the others the text must
        // appear exactly once, so one repeated row may not be reported twice.
        if (stops)
            EXPECT_TRUE(log_.Contains("duplicate key 1"));
        else
            EXPECT_EQ(log_.Count(c.logged), 1u);
    }
}

}  // namespace
}  // namespace game::testing::screen_table_loaders_test
