// The world-map cache: roles appended and removed with their scene objects, NPC repeats, the
// mine list absent until its first reply with Mine rows attached, refreshed mines kept in
// place, expired mines taken off the scene first, and the full clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapRoleListPanel.h"
#include "model/WorldMapData.h"
#include "platform/engine/GameObject.h"
#include "net/records/WorldMapRecords.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/XmlFile.h"

namespace game::world_map_data_test {
namespace {

// Sets just the id and the name. The tests tell one record from another with the same id by
// comparing shared pointers, not fields.
std::shared_ptr<MapRolePointRe> Point(int32_t roleId, std::string name = {}) {
    auto r = std::make_shared<MapRolePointRe>();
    r->setRoleId(roleId);
    r->setRoleName(std::move(name));
    return r;
}

// The nearby roles list as the model reaches it: the list's component alone, started.
WorldMapRoleListPanel& OpenRoleList(engine::testing::World& world) {
    engine::GameObject* go = engine::GameObject::Create(WorldMapRoleListPanel::kPanelName);
    WorldMapRoleListPanel* panel = go->AddComponent<WorldMapRoleListPanel>();
    // Callers get the panel after this step, and the role test asserts HasInit() before it relies
    // on the panel's lists.
    world.Step();
    return *panel;
}

// Does nothing when no list is open, so TearDown can call it after tests that never opened one.
// DestroyImmediate takes effect within the call, which matters because TearDown makes no further
// world step.
void CloseRoleList() {
    if (WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance()) engine::DestroyImmediate(panel->gameObject());
}

// Keeps list order and repeats, so a role wrongly listed twice shows up in std::count.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<MapRolePointRe>>& list) {
    std::vector<int32_t> ids;
    for (const auto& r : list) ids.push_back(r->getRoleId());
    return ids;
}

// Leaves mineInfo unset, since attaching the Mine row is the cache's work. mineId identifies the
// mine and mineNo picks its row: MineRe(3, 30, 9) is mine 3 at position 30, asking for row 9.
std::shared_ptr<SceneMineRe> MineRe(int32_t mineId, int32_t position, int32_t mineNo) {
    auto m = std::make_shared<SceneMineRe>();
    m->setMineId(mineId);
    m->setPosition(position);
    m->setMineNo(mineNo);
    return m;
}

// The cache and the XML tables are singletons that outlive a test, so both are emptied before and
// after it. gtest builds a new fixture, and so a new world, for each test.
class WorldMapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        for (auto [no, name] : {std::pair{1, "Iron"}, std::pair{2, "Gold"}}) {
            MineInfo row;
            row.no = no;
            row.name = name;
            // Row 1 gets 30 and row 2 gets 60, so the time alone shows which row was attached.
            row.existTime = 30 * no;
            XmlFile::Instance().AddMineInfo(row);
        }
        map.ClearAll();
    }
    // Runs before the fixture's members are destroyed, so the role objects, the list and the scene
    // go while the world still exists.
    void TearDown() override {
        map.ClearAll();
        CloseRoleList();
        WorldMapMain::Close();
        XmlFile::Reset();
    }
    WorldMapData& map = WorldMapData::Instance();
    engine::testing::World world;
};

TEST_F(WorldMapDataTest, RolesAreAddedByIdUpdatedAndKeptInStepWithTheOpenList) {
    // A role in two replies is cached once, with the later record, in its first place.
    map.SaveRoleCacheList({Point(1, "first"), Point(2)});
    // Kept in a variable so the check below can prove that this very record replaced the first
    // one.
    auto again = Point(1, "again");
    // The cache holds 1, 2 and the reply brings 5, 1, 2. Known ids are replaced where they stand
    // and 5 is appended, giving 1, 2, 5. Role replies merge, whereas a mine list reply replaces
    // the whole list.
    map.SaveRoleCacheList({Point(5), again, Point(2)});
    ASSERT_EQ(map.GetRoleCacheList().size(), 3u);
    EXPECT_EQ(map.GetRoleCacheList()[0], again);
    EXPECT_EQ(map.GetRoleCacheList()[1]->getRoleId(), 2);
    EXPECT_EQ(map.GetRoleCacheList()[2]->getRoleId(), 5);

    WorldMapDataScreens::AddRoleCache(map, Point(3));  // no panel open: only cached
    WorldMapRoleListPanel& panel = OpenRoleList(world);
    ASSERT_TRUE(panel.HasInit());
    // Roles 1, 2, 5 and 3 make four. Later checks count from this baseline.
    const size_t listed = panel.GetRoleDataList().size();
    EXPECT_EQ(listed, 4u) << "the cache when the list opened";
    // With the panel open, the same call that earlier just cached role 3 must also add an entry to
    // the list.
    WorldMapDataScreens::AddRoleCache(map, Point(4));
    ASSERT_EQ(panel.GetRoleDataList().size(), listed + 1);
    auto ids = Ids(panel.GetRoleDataList());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4), 1);
    // Added again: one record and one entry, both the new one.
    auto fresh = Point(4, "fresh");
    WorldMapDataScreens::AddRoleCache(map, fresh);
    ASSERT_EQ(panel.GetRoleDataList().size(), listed + 1);
    ids = Ids(panel.GetRoleDataList());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4), 1);
    EXPECT_NE(std::find(panel.GetRoleDataList().begin(), panel.GetRoleDataList().end(), fresh), panel.GetRoleDataList().end());
    EXPECT_EQ(map.GetRoleCache(4), fresh);
    EXPECT_EQ(map.GetRoleCacheList().size(), 5u);

    // Moved into escorting: the record is changed in place and changes tabs.
    auto moved = WorldMapDataScreens::UpdateRoleCache(map, 4, 12.5f, -3.0f, 4, 5);
    ASSERT_NE(moved, nullptr);
    // The same pointer comes back, so whoever already holds the record sees the new position and
    // status.
    EXPECT_EQ(moved, fresh);
    EXPECT_EQ(moved->getPointX(), 12.5f);
    EXPECT_EQ(moved->getPointZ(), -3.0f);
    EXPECT_EQ(moved->getStatus(), 4);
    EXPECT_EQ(moved->getBiaocheType(), 5);
    ASSERT_EQ(panel.GetEscortDataList().size(), 1u);
    EXPECT_EQ(panel.GetEscortDataList()[0], moved);
    // Back from five entries to four: the role has left this tab rather than being shown in both.
    EXPECT_EQ(panel.GetRoleDataList().size(), listed);

    testsupport::LogCapture log;
    // An unknown id yields null and a log line naming it.
    EXPECT_EQ(WorldMapDataScreens::UpdateRoleCache(map, 99, 1, 1, 1, 1), nullptr);
    EXPECT_TRUE(log.Contains("99"));

    // Role 4 never had a scene object. The call still has to drop its record and its entry in the
    // escort tab.
    WorldMapDataScreens::RemoveRoleObj(map, 4);
    EXPECT_TRUE(panel.GetEscortDataList().empty());
    EXPECT_EQ(map.GetRoleCache(4), nullptr);
}

TEST_F(WorldMapDataTest, RemovingARoleDoesEitherHalfAlone) {
    auto* onlyObject = engine::GameObject::Create("Role7");
    auto* both = engine::GameObject::Create("Role8");
    // These handles turn false once their object is destroyed, which a raw pointer could not
    // report.
    engine::Ref<engine::GameObject> a(onlyObject), b(both);
    map.AddRoleObj(7, onlyObject);
    map.AddRoleObj(8, both);
    map.SaveRoleCacheList({Point(8), Point(9)});

    testsupport::LogCapture log;
    auto* second = engine::GameObject::Create("Role7bis");
    map.AddRoleObj(7, second);  // registered once: logged, the first stays
    EXPECT_EQ(map.GetRoleObj(7), onlyObject);
    EXPECT_TRUE(log.Contains("7"));
    // The map refused this object, so clearing the map would not destroy it and the test has to.
    engine::Destroy(second);

    WorldMapDataScreens::RemoveRoleObj(map, 7);  // object, no record
    WorldMapDataScreens::RemoveRoleObj(map, 9);  // record, no object
    WorldMapDataScreens::RemoveRoleObj(map, 8);  // the record and the object
    // The step lets a destruction deferred to the end of the frame finish before the handles are
    // read.
    world.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(map.GetRoleObj(7), nullptr);
    EXPECT_TRUE(map.GetRoleCacheList().empty());

    // An object destroyed elsewhere no longer blocks a new one for its id.
    auto* replaced = engine::GameObject::Create("Role7new");
    map.AddRoleObj(7, replaced);
    EXPECT_EQ(map.GetRoleObj(7), replaced);
}

TEST_F(WorldMapDataTest, NpcRepeatsAreKeptAndRemovedOneAtATime) {
    map.AddNpcCache(7);
    map.AddNpcCache(3);
    map.AddNpcCache(7);
    // From 7, 3, 7 this takes out the first 7 and leaves 3, 7. The id 42 below is not in the list
    // and changes nothing.
    map.RemoveNpc(7);
    map.RemoveNpc(42);
    EXPECT_EQ(map.GetNpcCacheList(), (std::vector<int32_t>{3, 7}));
}

TEST_F(WorldMapDataTest, MinesAreAbsentUntilTheFirstReplyAndRefreshedInPlace) {
    // The result is true when a cached record was replaced. It is false both here, where there is
    // no list and nothing is stored, and further down, where a new mine is appended.
    EXPECT_FALSE(map.UpdateMineCache(MineRe(1, 10, 1)));
    EXPECT_EQ(map.GetMineCacheList(), nullptr);
    EXPECT_EQ(map.GetMineCache(1), nullptr);
    EXPECT_EQ(map.GetMineCacheByPos(10), nullptr);

    testsupport::LogCapture log;
    // Mine 3 asks for row 9, which SetUp did not add. It is cached all the same, with mineInfo
    // empty, so readers must check mineInfo before using it.
    map.SaveMineCacheList({MineRe(1, 10, 1), MineRe(2, 20, 2), MineRe(3, 30, 9)});
    ASSERT_NE(map.GetMineCacheList(), nullptr);
    ASSERT_EQ(map.GetMineCacheList()->size(), 3u);
    EXPECT_EQ(map.GetMineCache(2)->mineInfo->name, "Gold");
    EXPECT_FALSE(map.GetMineCache(3)->mineInfo.has_value());  // no Mine row 9
    EXPECT_TRUE(log.Contains("9"));

    auto refreshed = MineRe(1, 11, 2);  // same id, another row number
    EXPECT_TRUE(map.UpdateMineCache(refreshed));
    EXPECT_EQ(map.GetMineCacheList()->at(0), refreshed);
    // The new record asks for row 2, so a fresh lookup would have given "Gold". The row is carried
    // over from the record it replaces.
    EXPECT_EQ(refreshed->mineInfo->name, "Iron");  // the old row, not looked up again
    EXPECT_EQ(map.GetMineCacheByPos(11), refreshed);
    EXPECT_EQ(map.GetMineCacheByPos(10), nullptr);

    auto fresh = MineRe(4, 40, 2);
    // Mine 4 is unknown, so it goes to the end and its row is looked up: row 2, with existTime 30
    // * 2 = 60.
    EXPECT_FALSE(map.UpdateMineCache(fresh));
    EXPECT_EQ(map.GetMineCacheList()->back(), fresh);
    EXPECT_EQ(fresh->mineInfo->existTime, 60);

    // A second list reply replaces the list.
    map.SaveMineCacheList({MineRe(5, 50, 1)});
    EXPECT_EQ(map.GetMineCacheList()->size(), 1u);
    EXPECT_EQ(map.GetMineCache(1), nullptr);
}

TEST_F(WorldMapDataTest, AnExpiredMineLeavesTheSceneFirstAndNeedsTheScene) {
    WorldMapDataScreens::DelMineCache(map, 1);  // list absent: nothing
    map.SaveMineCacheList({MineRe(1, 10, 1), MineRe(2, 20, 2)});

    testsupport::LogCapture log;
    WorldMapDataScreens::DelMineCache(map, 2);  // no world map scene: logged, kept
    EXPECT_NE(map.GetMineCache(2), nullptr);
    EXPECT_TRUE(log.Contains("2"));

    WorldMapMain& scene = WorldMapMain::Open();
    // Holds the record beyond its removal from the cache, to compare it with what the scene
    // received.
    auto mine = map.GetMineCache(2);
    WorldMapDataScreens::DelMineCache(map, 2);
    // No mine 77 is cached, so the scene must still have received just one mine.
    WorldMapDataScreens::DelMineCache(map, 77);
    ASSERT_EQ(scene.GetUnShownMines().size(), 1u);
    EXPECT_EQ(scene.GetUnShownMines()[0], mine);
    EXPECT_EQ(map.GetMineCache(2), nullptr);
    EXPECT_EQ(map.GetMineCacheList()->size(), 1u);
}

TEST_F(WorldMapDataTest, ClearAllDestroysEveryObjectAndDropsTheMines) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (int32_t id : {1, 2, 3}) {
        auto* go = engine::GameObject::Create("Role" + std::to_string(id));
        objects.emplace_back(go);
        map.AddRoleObj(id, go);
    }
    map.SaveRoleCacheList({Point(1), Point(2)});
    map.AddNpcCache(7);
    map.SaveMineCacheList({MineRe(1, 10, 1)});

    map.ClearAll();
    world.Step();
    for (const auto& o : objects) EXPECT_FALSE(o);
    EXPECT_TRUE(map.GetRoleCacheList().empty());
    EXPECT_TRUE(map.GetNpcCacheList().empty());
    EXPECT_EQ(map.GetRoleObj(1), nullptr);
    // Null rather than an empty list: the cache is back in its state before the first reply.
    EXPECT_EQ(map.GetMineCacheList(), nullptr);
    EXPECT_EQ(map.GetMineCache(1), nullptr);
    EXPECT_EQ(map.GetMineCacheByPos(10), nullptr);
}

}  // namespace
}  // namespace game::world_map_data_test
