// Lookups of texts, scenes, patrols, the world map, hero growth, battle rules, stories and
// defence positions, over rows registered the way the loaders register them.
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::battle_lookups_test {
namespace {

// Each test fills the shared XmlFile store with a few hand-made rows through its Add and set
// methods, then checks what the lookups answer for keys that exist, are missing or repeat. The
// fixture empties the store before and after a test, so no test sees another's rows, and log_
// serves the tests that check a logged message. Many lookups hand out a pointer into the store, so
// the tests compare addresses as well as values. Where a number is registered twice, the cases
// show whether a lookup stops at the first row or goes on to later ones.
class StoreLookups : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        // The store is one shared instance, so checks on list sizes and on "no row yet" answers
        // hold only from an empty start.
        XmlFile::Reset();
    }
    void TearDown() override { XmlFile::Reset(); }
    XmlFile& store() { return XmlFile::Instance(); }
    testsupport::LogCapture log_;
};

// A code without a row comes back as its own digits, so a caller always has some text to show. The
// same holds for a missing table, for a table with other rows and for a negative code.
TEST_F(StoreLookups, ServerErrorFixedAndNameTexts) {
    EXPECT_EQ(store().GetServerErrorText(0), "0");  // no error table at all
    TableMap<int32_t, std::string> errors;
    errors.Add(20029, "elsewhere");
    store().set_ErrorMap(errors);
    EXPECT_EQ(store().GetServerErrorText(0), "0");
    EXPECT_EQ(store().GetServerErrorText(-1), "-1");
    EXPECT_EQ(store().GetServerErrorText(20029), "elsewhere");
    errors.Add(0, "");
    // The changed map is handed over again, so the check does not depend on whether the store
    // shares the local map or keeps a copy.
    store().set_ErrorMap(errors);
    EXPECT_EQ(store().GetServerErrorText(0), "");  // a row's empty text is its text

    store().AddFixedText("Tel", "400");
    EXPECT_EQ(store().GetFixedText("Tel"), "400");
    // This has to come before the lookup of "Mail": the log gathers lines over the whole test, and
    // the missing key writes the very word searched for here.
    EXPECT_FALSE(log_.Contains("FixedText"));
    EXPECT_EQ(store().GetFixedText("Mail"), "");
    EXPECT_TRUE(log_.Contains("无法找到FixedText,key: Mail"));

    // Two rows share the flag "A", and the table below expects the text of the one registered
    // first.
    store().AddRandomNameInfo({"A", "first"});
    store().AddRandomNameInfo({"A", "second"});
    store().AddRandomNameInfo({"b", "other"});
    struct Case {
        const char* flag;
        const char* text;
    };
    // Flags are compared with case: "a" finds nothing although "A" exists, while "b" is found as
    // written. A flag without a row gives an empty text.
    for (const Case& c : {Case{"A", "first"}, Case{"a", ""}, Case{"b", "other"}, Case{"", ""}})
        EXPECT_EQ(store().GetRandomNameInfo(c.flag), c.text) << c.flag;
}

// A song is found by its place in the order of registration, counted from 0, and not by the number
// in its row: "login" carries 1 but is read at 0.
TEST_F(StoreLookups, SongsByPosition) {
    store().AddSongInfo({1, "login", 0, 0, 0});
    store().AddSongInfo({2, "city", 0, 0, 0});
    // Two songs make 0 and 1 the valid positions, so 2 is the first one past the end. Positions
    // out of range give null, on the negative side too.
    for (int32_t index : {-1, 2, 1000}) EXPECT_EQ(store().GetSongInfo(index), nullptr) << index;
    ASSERT_NE(store().GetSongInfo(0), nullptr);
    EXPECT_EQ(store().GetSongInfo(0), &store().GetSongList()[0]);  // the store's own row
    EXPECT_EQ(store().GetSongInfo(1)->Name, "city");
}

// Sets just the two fields that the NPC lookups search by, the number and the function; the rest
// keep their defaults.
SceneNpcInfo Npc(int32_t no, SceneNpcInfo::Function function) {
    SceneNpcInfo npc;
    npc.no = no;
    npc.function = function;
    return npc;
}

TEST_F(StoreLookups, ScenesAndTheirNpcs) {
    using F = SceneNpcInfo::Function;
    SceneInfo city;
    city.no = 1;
    city.name = "first";
    // The entry order 7, 3, 5 matters: 7 and 3 share the function Store, so a lookup by function
    // has to choose, and a map sorted by number would give 3.
    city.npcList.Add(7, Npc(7, F::Store));
    city.npcList.Add(3, Npc(3, F::Store));
    city.npcList.Add(5, Npc(5, F::Recruit));
    store().AddSceneInfo(city);
    // This repeat of scene 1 has no NPCs. If it replaced the first row, the NPC lookups below
    // would find nothing, so they too rest on the first row winning.
    SceneInfo again;
    again.no = 1;
    again.name = "second";
    store().AddSceneInfo(again);

    ASSERT_NE(store().GetSceneInfo(1), nullptr);
    EXPECT_EQ(store().GetSceneInfo(1)->name, "first");
    EXPECT_EQ(store().GetSceneInfo(2), nullptr);

    EXPECT_EQ(store().GetSceneNpcInfo(1, F::Store)->no, 7);  // entered first, not lowest
    EXPECT_EQ(store().GetSceneNpcInfo(1, F::Recruit)->no, 5);
    EXPECT_EQ(store().GetSceneNpcInfo(1, F::Guild), nullptr);
    EXPECT_EQ(store().GetSceneNpcInfo(2, F::Store), nullptr);  // no such scene

    ASSERT_NE(store().GetSceneNpcInfo(1, 3), nullptr);
    // The type of the second argument picks the overload: a Function searches by role, a plain
    // number by key. The result is the entry inside the stored scene and not a copy of it.
    EXPECT_EQ(store().GetSceneNpcInfo(1, 3), store().GetSceneInfo(1)->npcList.Find(3));
    EXPECT_EQ(store().GetSceneNpcInfo(1, 4), nullptr);
    EXPECT_EQ(store().GetSceneNpcInfo(9, 3), nullptr);
}

// Builds a patrol row whose own walker is selfNpc and whose other walkers are npcs, in the order
// given. Points carry just an NPC number; their other parts stay empty.
ScenePatrolInfo Patrol(int32_t sceneNo, int32_t selfNpc, std::vector<int32_t> npcs) {
    ScenePatrolInfo row;
    row.sceneNo = sceneNo;
    row.selfPointInfo.npcNo = selfNpc;
    for (int32_t n : npcs) row.npcPointInfoList.push_back({n, {}, {}, {}});
    return row;
}

TEST_F(StoreLookups, PatrolsSearchEveryRowOfTheScene) {
    store().AddScenePatrolInfo(Patrol(4, 40, {8}));
    store().AddScenePatrolInfo(Patrol(5, 50, {1, 2}));
    store().AddScenePatrolInfo(Patrol(5, 51, {9}));
    store().AddScenePatrolInfo(Patrol(6, 60, {9}));
    // Scene 5 has two rows, with own walkers 50 and 51, and this lookup stops at the first.
    EXPECT_EQ(store().GetSceneSelfPatrolPointInfo(5)->npcNo, 50);
    EXPECT_EQ(store().GetSceneSelfPatrolPointInfo(7), nullptr);
    // The search for another walker goes on past the first row of the scene: the row at index 1
    // holds 1 and 2, so 9 is found as the first point of the row at index 2.
    const ScenePatrolInfo::PointInfo* found = store().GetSceneNpcPatrolPointInfo(5, 9);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &store().get_ScenePatrolInfoList()[2].npcPointInfoList[0]);
    EXPECT_EQ(store().GetSceneNpcPatrolPointInfo(5, 8), nullptr);  // only in another scene
}

// The lookup answers null for whatever number is tried here and logs it. The four spaces between
// "npc" and the number are part of the expected text.
TEST_F(StoreLookups, NpcRowsNeverExist) {
    for (int32_t no : {0, 40000001}) {
        EXPECT_EQ(store().GetNpcInfo(no), nullptr);
        EXPECT_TRUE(log_.Contains("npc    " + std::to_string(no)));
    }
}

TEST_F(StoreLookups, WorldMapRows) {
    MapCityInfo city;
    city.No = 101;
    city.Name = "first";
    store().AddMapCityInfo(city);
    // The same variable is changed and added again. The first row still reads "first" afterwards,
    // which shows that AddMapCityInfo took a copy.
    city.Name = "second";
    store().AddMapCityInfo(city);
    EXPECT_EQ(store().GetMapCityInfo(101)->Name, "first");
    EXPECT_EQ(store().GetMapCityInfo(102), nullptr);
    // A repeated number is not dropped: both rows stay in the list, though the lookup by number
    // reaches just the first.
    EXPECT_EQ(store().GetMapCityInfoList().size(), 2u);

    EscortInfo cart;
    cart.type = 2;
    cart.path = {101, 103};
    store().AddEscortInfo(cart);
    EXPECT_EQ(store().GetEscortInfo(2)->path.size(), 2u);
    EXPECT_EQ(store().GetEscortInfo(1), nullptr);

    MineInfo mine;
    mine.no = 3;
    store().AddMineInfo(mine);
    EXPECT_EQ(store().GetMineInfo(3), &store().get_MineInfoList()[0]);
    EXPECT_EQ(store().GetMineInfo(4), nullptr);
}

TEST_F(StoreLookups, PropListsAreNewEachCall) {
    using T = PropInfo::PropType;
    using S = PropInfo::PropSubType;
    // Types are given as plain integers and cast, so the test does not lean on the meaning of
    // particular enumerators.
    auto prop = [](int32_t no, int type, int subType) {
        PropInfo p;
        p.no = no;
        p.type = static_cast<T>(type);
        p.subType = static_cast<S>(subType);
        return p;
    };
    store().AddPropInfo(prop(1, 5, 1));
    store().AddPropInfo(prop(2, 5, 2));
    store().AddPropInfo(prop(3, 5, 1));
    // Type and subtype must both match. Prop 2 has the right type but subtype 2, so props 1 and 3
    // remain, in the order they were registered.
    const auto list = store().GetPropList(static_cast<T>(5), static_cast<S>(1));
    ASSERT_EQ(list.size(), 2u);
    // The list is built for the call, but its entries point at the store's own rows.
    EXPECT_EQ(list[0], &store().GetAllPropInfo()[0]);
    EXPECT_EQ(list[1]->no, 3);
    auto none = store().GetPropList(static_cast<T>(9), static_cast<S>(1));
    EXPECT_TRUE(none.empty());
    none.push_back(list[0]);  // the caller's own list
    EXPECT_TRUE(store().GetPropList(static_cast<T>(9), static_cast<S>(1)).empty());
}

TEST_F(StoreLookups, ColourUpgradesSearchEveryRowOfTheNumber) {
    // Names each entry after its level, so a check can tell which one it got. to_string takes the
    // byte as an integer, so level 2 becomes "lv2".
    auto colour = [](int32_t no, std::vector<uint8_t> levels) {
        HeroUpColorInfor row;
        row.No = no;
        for (uint8_t l : levels) row.upgradesList.push_back({l, "lv" + std::to_string(l), 0, 0, {}});
        return row;
    };
    store().AddHeroUpColour(colour(5, {1, 2}));
    store().AddHeroUpColour(colour(5, {3}));
    store().AddHeroUpColour(colour(5, {3}));
    EXPECT_EQ(store().GetHeroUpColorEvo(5), &store().get_HeroUpColorList()[0]);
    EXPECT_EQ(store().GetHeroUpColorEvo(6), nullptr);
    // With a level given, the search passes over rows of hero 5 that lack it: row 0 holds 1 and 2,
    // rows 1 and 2 both hold 3, and the earlier of these answers.
    EXPECT_EQ(store().GetHeroUpColorEvo(5, 3), &store().get_HeroUpColorList()[1].upgradesList[0]);
    EXPECT_EQ(store().GetHeroUpColorEvo(5, 2)->Name, "lv2");
    // 259 would be 3 as a byte; a level outside the byte range is in no row.
    EXPECT_EQ(store().GetHeroUpColorEvo(5, 259), nullptr);
    // The same trap from below: -253 + 256 = 3, so a level cut down to a byte before the
    // comparison would wrongly match.
    EXPECT_EQ(store().GetHeroUpColorEvo(5, -253), nullptr);
    EXPECT_EQ(store().GetHeroUpColorEvo(6, 1), nullptr);
}

TEST_F(StoreLookups, StarAndLevelUpgrades) {
    HeroUpStarInfo star;
    star.No = 35000001;
    star.ItemNo = 38500001;
    star.upgradesList = {{1, 0, 10, 500, 0.1f}, {2, 0, 20, 900, 0.2f}};
    store().AddHeroUpStarInfo(star);
    EXPECT_EQ(store().GetHeroUpStarItem(35000001), 38500001);
    // This lookup returns a number and not a pointer, so a hero without a row shows up as 0.
    EXPECT_EQ(store().GetHeroUpStarItem(35000002), 0);
    EXPECT_EQ(store().GetHeroUpStarUpgradeInfo(35000001, 2)->NeedChips, 20);
    EXPECT_EQ(store().GetHeroUpStarUpgradeInfo(35000001, 3), nullptr);
    EXPECT_EQ(store().GetHeroUpStarUpgradeInfo(35000002, 1), nullptr);
    ASSERT_NE(store().GetHeroUpStarInfo(35000001), nullptr);
    EXPECT_EQ(store().GetHeroUpStarInfo(35000001), store().get_HeroUpStarInfosMap().Find(35000001));
    EXPECT_EQ(store().GetHeroUpStarInfo(35000002), nullptr);

    HeroUpInfo up;
    up.Type = 1;
    up.UpgradeList = {{1, 100, 0, 0, 0, {}}, {2, 250, 0, 0, 0, {}}};
    store().AddHeroUpInfo(up);
    ASSERT_NE(store().GetHeroUpInfo(1), nullptr);
    EXPECT_EQ(store().GetHeroUpInfo(1)->UpgradeList.size(), 2u);
    EXPECT_EQ(store().GetHeroUpInfo(2), nullptr);
    ASSERT_NE(store().GetHeroUpgradeInfo(1, 2), nullptr);
    EXPECT_EQ(store().GetHeroUpgradeInfo(1, 2)->Exp, 250);
    // The arguments are type, then level. This call fails on the level, the next one on the type;
    // both give null.
    EXPECT_EQ(store().GetHeroUpgradeInfo(1, 3), nullptr);
    EXPECT_EQ(store().GetHeroUpgradeInfo(2, 1), nullptr);  // no such type
}

TEST_F(StoreLookups, SkillUpgradesEquipmentAndChests) {
    SkillUpInfo skill;
    skill.no = 1;
    skill.upgradeDic[2] = {2, 10, 500, 300};
    store().AddSkillUpInfo(skill);
    // The second row of skill 1 has no levels. Level 2 is still found below because the first row
    // answers, and level 3 is not searched for beyond it, unlike the colour upgrades.
    skill.upgradeDic.clear();
    store().AddSkillUpInfo(skill);  // a later row of the same number is never reached
    EXPECT_EQ(store().GetSkillUpInfo(1), &store().get_SkillUpInfoList()[0]);
    EXPECT_EQ(store().GetSkillUpInfo(1, 2)->needMainSilver, 500);
    EXPECT_EQ(store().GetSkillUpInfo(1, 3), nullptr);
    EXPECT_EQ(store().GetSkillUpInfo(9, 2), nullptr);
    EXPECT_EQ(store().GetSkillUpInfo(9), nullptr);

    EquipSuitInfo suit;
    suit.No = 4;
    store().AddEquipSuitInfo(suit);
    EXPECT_EQ(store().GetEquipSuitInfo(4), store().get_EquipSuitInfoMap().Find(4));
    EXPECT_EQ(store().GetEquipSuitInfo(5), nullptr);
    // Suit 4 exists, but effects have a table of their own, so the same number finds nothing
    // there.
    EXPECT_EQ(store().GetEquipEffectInfo(4), nullptr);
    // The lists are the store's own: a registered row is read back in place, not copied.
    const size_t chests = store().GetChestKindInfoList().size();
    store().AddChestKindInfo(ChestKindInfo{});
    EXPECT_EQ(store().GetChestKindInfoList().size(), chests + 1);
    HeroInfo hero;
    hero.No = 77;
    store().AddHeroInfo(hero);
    EXPECT_EQ(store().GetHeroInfo(77), &store().GetHeroInfoList().back());
}

TEST_F(StoreLookups, BattleRulesStoriesAndDefence) {
    // Asking before the map is handed over gives null, the same answer as for a number missing
    // from a loaded map.
    EXPECT_EQ(store().GetCSVSkillInfo(31000101), nullptr);  // skills not loaded
    TableMap<int32_t, CSVSkillInfo> skills;
    CSVSkillInfo skill;
    skill.no = 31000101;
    skill.bullet = "arrow";
    skills.Add(skill.no, skill);
    store().set_CSVSkillDataMap(skills);
    ASSERT_NE(store().GetCSVSkillInfo(31000101), nullptr);
    EXPECT_EQ(store().GetCSVSkillInfo(31000101)->bullet, "arrow");
    EXPECT_EQ(store().GetCSVSkillInfo(31000102), nullptr);

    EXPECT_EQ(store().GetBuffXMLInfo("100"), nullptr);
    TableMap<std::string, BuffXMLInfo> buffs;
    BuffXMLInfo buff;
    buff.no = "100";
    buffs.Add("100", buff);
    store().set_BuffXMLInfoMap(buffs);
    EXPECT_NE(store().GetBuffXMLInfo("100"), nullptr);
    // Buff numbers are text and are compared as text, so a leading zero makes another key.
    EXPECT_EQ(store().GetBuffXMLInfo("0100"), nullptr);

    StoryInfo story;
    story.id = 3;
    store().AddStoryInfo(story);
    EXPECT_EQ(store().GetStoryInfo(3), store().get_StoryInfoDic().Find(3));
    EXPECT_EQ(store().GetStoryInfo(4), nullptr);

    DefencePositionInfo position;
    position.no = 1;
    for (uint8_t type : {1, 2, 1}) {
        DefencePositionInfo::DefenceInfo d;
        d.type = type;
        // The name uses the size before the entry is added, so the three entries are entry0,
        // entry1 and entry2, with types 1, 2 and 1.
        d.name = "entry" + std::to_string(position.defenceInfoList.size());
        position.defenceInfoList.push_back(d);
    }
    store().AddDefencePositionInfo(position);
    EXPECT_EQ(store().GetDefencePositionInfo(2), nullptr);
    const DefencePositionInfo* row = store().GetDefencePositionInfo(1);
    ASSERT_NE(row, nullptr);
    // This lookup searches the row passed to it. Type 1 occurs at positions 0 and 2, and the first
    // is returned, as an address inside that row.
    EXPECT_EQ(store().GetDefenceInfo(1, *row), &row->defenceInfoList[0]);
    EXPECT_EQ(store().GetDefenceInfo(2, *row)->name, "entry1");
    EXPECT_EQ(store().GetDefenceInfo(3, *row), nullptr);
}

}  // namespace
}  // namespace game::battle_lookups_test
