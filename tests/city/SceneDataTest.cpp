// The city's role and NPC maps: removals with and without object, entry-order indexes, a
// re-registered role, the club label, absent NPCs, and the clears after a reconnection and at
// log-out.
#include <gtest/gtest.h>

#include "CityWorld.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Resources.h"

namespace game::citytest::scene_data_test {
namespace {

// Drives the SceneData singleton directly with real role objects, without entering the city scene.
// SceneData keeps cached records and scene objects apart: a test adds records, registers objects
// under the same ids and reads both back by id. The fixture counts the role-amount events that
// these calls raise. Objects are held through engine::Ref and a frame is run before a test checks
// whether one was destroyed, which tells a destroyed object from one the model merely forgot.
class SceneDataTest : public CityWorld {
protected:
    SceneDataTest() {
        MessageDispatcher::Instance().m_mainCityRoleAmountChanged +=
            MessageDispatcher::MainCityRoleAmountChanged(this, [this] { ++events; });
    }
    ~SceneDataTest() override {
        // The dispatcher outlives the fixture, so a handler that captures this has to come off
        // here. A lambda cannot be compared, so the delegate is built again with the same owner as
        // in the constructor.
        MessageDispatcher::Instance().m_mainCityRoleAmountChanged -=
            MessageDispatcher::MainCityRoleAmountChanged(this, [this] { ++events; });
    }
    engine::Ref<engine::GameObject> RoleObject(const char* name) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load("Model/City/OtherRole"));
        go->set_name(name);
        return go;
    }
    // Bound once, when the fixture is built. After SceneData::Clear() the last test asks
    // Instance() again instead of using this reference.
    SceneData& scene = SceneData::Instance();
    int events = 0;
};

TEST_F(SceneDataTest, RoleObjectsKeepTheirEntryOrder) {
    for (int64_t id : {1, 2, 3}) scene.AddRoleCache(Role(id, "r", 30000001));
    auto a = RoleObject("a"), b = RoleObject("b"), c = RoleObject("c");
    scene.AddRoleObj(1, a);
    scene.AddRoleObj(2, b);
    scene.AddRoleObj(3, c);
    // Three records and three objects were added, yet three events came: registering an object
    // raises one, caching a record does not.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(scene.GetRoleIndex(3), 2);

    scene.RemoveRoleObj(2);  // the second of three leaves
    world.Step();
    EXPECT_EQ(events, 4);
    EXPECT_FALSE(b);
    // Indexes count from 0 and close up after a removal: role 3 moves from 2 to 1, and the removed
    // id answers -1. The cached record goes together with the object.
    EXPECT_EQ(scene.GetRoleIndex(3), 1);
    EXPECT_EQ(scene.GetRoleIndex(2), -1);
    EXPECT_EQ(scene.GetRoleCacheByRoleId(2), nullptr);
    EXPECT_EQ(scene.GetRoleCacheList().size(), 2u);

    auto again = RoleObject("again");  // registered twice: same place, new object, one more event
    scene.AddRoleObj(1, again);
    EXPECT_EQ(events, 5);
    EXPECT_EQ(scene.GetRoleIndex(1), 0);
    EXPECT_EQ(scene.GetRoleObj(1), again.get());
}

TEST_F(SceneDataTest, RemovingARoleWithoutObjectDropsOnlyItsFirstRecord) {
    scene.AddRoleCache(Role(5, "first", 30000001));
    scene.AddRoleCache(Role(5, "second", 30000001));
    // No object is registered for 5, so no event is raised, and of the two records with that id
    // the earlier goes. The lookup then finds "second".
    scene.RemoveRoleObj(5);
    EXPECT_EQ(events, 0);
    ASSERT_NE(scene.GetRoleCacheByRoleId(5), nullptr);
    EXPECT_EQ(scene.GetRoleCacheByRoleId(5)->getRoleName(), "second");
    scene.RemoveRoleObj(99);  // unknown: nothing
    EXPECT_EQ(scene.GetRoleCacheList().size(), 1u);
    EXPECT_EQ(events, 0);
}

TEST_F(SceneDataTest, RenamingUpdatesTheRecordsAndTheLabels) {
    scene.AddRoleCache(Role(7, "old", 30000001, {}, "", "Guild"));
    auto go = RoleObject("other_7");
    scene.AddRoleObj(7, go);
    struct Case {
        const char* name;
        const char* club;
        bool clubShown;
    };
    // The order matters: the first case shows the club label, so the second proves that an empty
    // club name hides it again.
    for (const Case& c : {Case{"Neo", "Reds", true}, Case{"Neo2", "", false}}) {
        scene.UpdateRoleName(7, c.name, c.club);
        EXPECT_EQ(scene.GetRoleCacheByRoleId(7)->getRoleName(), c.name);
        EXPECT_EQ(scene.GetRoleCacheByRoleId(7)->getClubName(), c.club);
        EXPECT_EQ(Text(go, "HeadTopName"), c.name);
        EXPECT_EQ(Text(go, "HeadTopClubName"), c.club);
        EXPECT_EQ(go->transform()->Find("HeadTopClubName")->gameObject()->activeSelf(), c.clubShown) << c.club;
    }
    scene.UpdateRoleCachePos(7, 1, 2, 3);
    scene.UpdateRoleAvatarEquipStr(7, "36000101");
    EXPECT_EQ(scene.GetRoleCacheByRoleId(7)->getPointZ(), 3.0f);
    EXPECT_EQ(scene.GetRoleCacheByRoleId(7)->getEquipNoStr(), "36000101");
}

TEST_F(SceneDataTest, NpcsByNumber) {
    testsupport::LogCapture log;
    auto npc = RoleObject("npc_5");
    scene.AddNpcObj(5, npc);
    EXPECT_EQ(scene.GetNpcObj(5), npc.get());
    EXPECT_EQ(scene.GetNpcObj(6), nullptr);  // the city has none of that number
    // Unlike a role registered twice, a second NPC of the same number does not replace the first;
    // it is only logged.
    scene.AddNpcObj(5, RoleObject("npc_5 again"));
    EXPECT_EQ(scene.GetNpcObj(5), npc.get());
    EXPECT_TRUE(log.Contains("NPC 5 added twice"));
    scene.ClearNpcDic();
    EXPECT_EQ(scene.GetNpcObj(5), nullptr);
}

TEST_F(SceneDataTest, ClearsForgetDestroyOrDropEverything) {
    scene.AddRoleCache(Role(1, "a", 30000001));
    scene.AddRoleCache(Role(2, "b", 30000001));
    auto a = RoleObject("a"), b = RoleObject("b");
    scene.AddRoleObj(1, a);
    scene.AddRoleObj(2, b);
    // Zeroed after the two registrations, so the 1 below is the clear's own: one event for the
    // whole map, not one for each role.
    events = 0;

    scene.ClearRoleDic();  // forgets the objects, destroys nothing
    world.Step();
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(a && b);
    EXPECT_EQ(scene.GetRoleObj(1), nullptr);
    EXPECT_EQ(scene.GetRoleCacheList().size(), 2u);

    // The same objects are registered again, so that ClearRoles has something to destroy; the
    // records are still cached from above.
    scene.AddRoleObj(1, a);
    scene.AddRoleObj(2, b);
    scene.ClearRoles();  // the reconnection: objects destroyed, cache and map emptied
    world.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(scene.GetRoleCacheList().empty());
    EXPECT_EQ(scene.GetRoleIndex(1), -1);

    // Both values are set to something other than 0 first, or the zeros read after the clear would
    // prove nothing.
    scene.SaveCurSceneNo(1001);
    scene.scTargetCityNo = 3;
    SceneData::Clear();  // log-out: a fresh model
    EXPECT_EQ(SceneData::Instance().GetCurSceneNo(), 0);
    EXPECT_EQ(SceneData::Instance().scTargetCityNo, 0);
}

}  // namespace
}  // namespace game::citytest::scene_data_test
