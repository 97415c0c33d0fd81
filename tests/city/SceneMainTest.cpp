// The city's start in the bundled scene "city_001": role and NPC objects (own and other
// roles, looks from equipment, the graphics role limit, rebuilt looks), and the start-up steps
// (the HUD once, the title, battle-end flags, the shop offer, camera modes, a pending walk).
#include <gtest/gtest.h>

#include <set>

#include "CityWorld.h"
#include "battle/render/HeroTransparentBuilding.h"
#include "city/CameraFollow.h"
#include "city/MainUIPanel.h"
#include "city/RoleController.h"
#include "city/SceneNpcPatrol.h"
#include "city/SceneRolePatrol.h"
#include "platform/engine/NavMeshAgent.h"
#include "net/records/PveFightRecords.h"
#include "uibase/UIMgr.h"

namespace game::citytest::scene_main_test {
namespace {

using engine::Vector3;

// Enters the bundled city with a chosen role list and reads the outcome from the scene objects,
// the open panels and SceneData. Objects are found by name: "self_" plus the id for the own role,
// "other_" plus the id for the rest, "npc_" plus the number for NPCs. What the start-up consumes,
// such as battle-end flags, a stage result or a pending walk, lies in singletons and has to be set
// before EnterCity. Later changes go through the returned SceneMain, SceneData or the graphics
// settings. Where a change destroys or replaces objects, a frame is run before the result is read.
class SceneMainTest : public CityWorld {
protected:
    engine::GameObject* Obj(const std::string& name) const { return world.FindAny(name); }
    // Reads the active flag of the "Model" child, not of the role object: a role over the limit
    // loses its figure while its object stays. The named object must exist, as nothing here checks
    // for null.
    bool ModelShown(const std::string& name) const {
        return Obj(name)->transform()->Find("Model")->gameObject()->activeSelf();
    }
    // Counts the open panels by object name instead of asking whether one is open, so that a panel
    // opened twice shows up as 2. Empty entries in the list are skipped.
    int OpenCount(const std::string& panel) const {
        int n = 0;
        for (auto& t : world.mgr().allOpendUIList)
            if (t && t->gameObject()->name() == panel) ++n;
        return n;
    }
    std::string Dialog(const std::string& child) const {
        return world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/" + child);
    }
};

TEST_F(SceneMainTest, RolesBecomeObjectsWithTheirLooksAndLabels) {
    // The own main hero wears armour 36000101 (type 1, a new body) and a ring (type 3, no look).
    WearOnMainHero({Piece(36000101, 1), Piece(99, 3)});
    // The list order fixes the entry indexes 0 to 3. The last id is 0x100000000 + 31, whose low 32
    // bits equal the own id, so a comparison cut to 32 bits would take "Far" for the own role.
    SceneMain* city = EnterCity({
        Role(kOwnId, "Me", 30000001, {1, 0, 2}, "36000102", "Reds"),  // the record's look is ignored
        Role(40, "Ann", 30000002),                                     // base model, no club
        Role(41, "Bob", 35000001),                                     // not a main hero: its own prefab
        Role(0x100000000LL + kOwnId, "Far", 30000001, {}, "36000101,36000102"),  // not the own id
    });
    ASSERT_NE(city, nullptr);

    engine::GameObject* self = Obj("self_31");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->transform()->position(), Vector3(1, 0, 2));
    EXPECT_EQ(self->transform()->rotation(), engine::Quaternion::Euler(0, 180, 0));
    // Worn armour 36000101 gives body 3011, where hero 30000001 without equipment has 3001.
    EXPECT_EQ(ModelName(self), "3011");
    engine::Transform* model = self->transform()->Find("Model")->GetChild(0);
    EXPECT_EQ(model->gameObject()->layer(), kShadowLayer);
    EXPECT_NE(model->Find("Bip/RightHand/4001"), nullptr);  // the base model's weapon on the new body
    // The cached record is rewritten from the worn pieces: "36000102" is replaced by "36000101",
    // and the ring 99 is left out because it has no look.
    EXPECT_EQ(SceneData::Instance().GetRoleCacheByRoleId(kOwnId)->getEquipNoStr(), "36000101");
    engine::Transform* lookAt = self->transform()->Find("LookatTarget");
    // The camera follows the same "LookatTarget" child that the controller holds as
    // rotateCacheTra.
    EXPECT_EQ(city->GetComponent<CameraFollow>()->target.get(), lookAt);
    RoleController* control = city->roleController;
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->rotateCacheTra.get(), lookAt);
    // The agent and its transform belong to the role object itself, while modelTra is the body
    // below "Model". A new look therefore has to replace modelTra alone.
    EXPECT_EQ(control->modelAgent.get(), self->GetComponent<engine::NavMeshAgent>());
    EXPECT_EQ(control->modelAgentTra.get(), self->transform());
    EXPECT_EQ(control->modelTra.get(), model);
    // The two components exclude each other: the own role gets HeroTransparentBuilding and no
    // SceneRolePatrol, and another player's role the reverse, as checked on Ann below.
    EXPECT_NE(self->GetComponent<HeroTransparentBuilding>(), nullptr);
    EXPECT_EQ(self->GetComponent<SceneRolePatrol>(), nullptr);
    EXPECT_EQ(Text(self, "HeadTopName"), "Me");
    EXPECT_EQ(Text(self, "HeadTopClubName"), "Reds");
    EXPECT_TRUE(city->HasClubName(kOwnId));

    engine::GameObject* ann = Obj("other_40");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ModelName(ann), "3002");
    EXPECT_NE(ann->transform()->Find("Model/3002/Bip/LeftHand/4102"), nullptr);
    EXPECT_NE(ann->GetComponent<SceneRolePatrol>(), nullptr);
    EXPECT_EQ(ann->GetComponent<HeroTransparentBuilding>(), nullptr);
    EXPECT_FALSE(city->HasClubName(40));
    EXPECT_FALSE(ann->transform()->Find("HeadTopClubName")->gameObject()->activeSelf());
    EXPECT_EQ(ModelName(Obj("other_41")).rfind("35000001", 0), 0u);  // "Model/Heros/35000001/35000001"
    engine::GameObject* far = Obj("other_" + std::to_string(0x100000000LL + kOwnId));
    ASSERT_NE(far, nullptr);
    EXPECT_NE(far->transform()->Find("Model/3011/Bip/RightHand/4011"), nullptr);  // the later piece's weapon
    EXPECT_FALSE(city->HasClubName(77));  // no such role

    // Expected indexes: the own role 0, then 40 - 39 = 1 and 41 - 39 = 2. The int64_t braces give
    // the list a single element type, without which the loop would not compile.
    for (int64_t id : {int64_t{kOwnId}, int64_t{40}, int64_t{41}})
        EXPECT_EQ(SceneData::Instance().GetRoleIndex(id), id == kOwnId ? 0 : id - 39);

    // The NPCs of city 1001, each where its row puts it, its name at its row's height.
    engine::GameObject* shop = Obj("npc_10002");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->transform()->position(), Vector3(-3, 0, 4));
    EXPECT_EQ(shop->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(shop->transform()->Find("HeadTopName")->localPosition(), Vector3(0, 2.2f, 0));
    EXPECT_EQ(Text(shop, "HeadTopName"), "商人");
    // A frame runs before the patrol components are read, so the checks see them after their first
    // update and not just after loading.
    world.Step();
    EXPECT_EQ(shop->GetComponent<SceneNpcPatrol>(), nullptr);  // no route: it stands still
    ASSERT_NE(Obj("npc_10001")->GetComponent<SceneNpcPatrol>(), nullptr);
    EXPECT_EQ(Obj("npc_10001")->GetComponent<SceneNpcPatrol>()->npcNo, 10001);
    EXPECT_EQ(SceneData::Instance().GetNpcObj(10002), shop);
    for (int no = 10001; no <= 10008; ++no) EXPECT_NE(SceneData::Instance().GetNpcObj(no), nullptr) << no;
}

TEST_F(SceneMainTest, LowRoleLimitHidesTheSixthAndLaterButNeverTheOwnRole) {
    graphics->set_roleAmountLimit(GraphicsQualityManager::RoleAmountLimit::Low);
    SceneData::RoleList roles;
    // Ids 100 to 108 make nine roles. Inserting the own one at position 7 gives 100 to 106, the
    // own role, 107 and 108, ten in all.
    for (int64_t id = 100; id < 109; ++id) roles.push_back(Role(id, "r", 30000002));
    roles.insert(roles.begin() + 7, Role(kOwnId, "Me", 30000001));  // the own role eighth
    ASSERT_NE(EnterCity(roles), nullptr);
    world.Step();  // the limits start
    for (int i = 0; i < 10; ++i) {
        const auto& r = roles[static_cast<size_t>(i)];
        const std::string name = (r->getRoleId() == kOwnId ? "self_" : "other_") + std::to_string(r->getRoleId());
        // Indexes 0 to 4, roles 100 to 104, are shown. The own role at index 7 is over the limit
        // and shown all the same.
        EXPECT_EQ(ModelShown(name), i < 5 || r->getRoleId() == kOwnId) << name;
    }
    // Changing the setting acts on the roles already present; no frame is run before the check.
    graphics->set_roleAmountLimit(GraphicsQualityManager::RoleAmountLimit::High);
    for (const auto& r : roles)
        EXPECT_TRUE(ModelShown((r->getRoleId() == kOwnId ? "self_" : "other_") + std::to_string(r->getRoleId())));
    // One who entered before leaves: the sixth moves up to fifth and shows at the low limit.
    graphics->set_roleAmountLimit(GraphicsQualityManager::RoleAmountLimit::Low);
    // Role 105 has index 5, the first one over the limit. Once role 100 is removed it moves to
    // index 4 and must reappear without the setting being touched.
    EXPECT_FALSE(ModelShown("other_105"));
    SceneData::Instance().RemoveRoleObj(100);
    world.Step();
    EXPECT_TRUE(ModelShown("other_105"));
}

TEST_F(SceneMainTest, EquipmentChangesRebuildTheLook) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001), Role(42, "Far", 30000001, {}, "36000101")});
    ASSERT_NE(city, nullptr);
    engine::GameObject* far = Obj("other_42");
    EXPECT_EQ(ModelName(far), "3011");
    testsupport::LogCapture log;
    struct Case {
        int32_t heroNo;
        const char* equip;
        const char* model;  // after the change
    };
    // Each case starts from the look the one before it left: 3011, then 3001, then 3011. The last
    // case relies on this, since "unchanged" is measured against the second case's body.
    for (const Case& c : {Case{30000001, "", "3001"},          // back to the BaseHeroModel row
                          Case{30000001, "36000101", "3011"},  // a set
                          Case{35000001, "36000101", "3011"}}) {  // a body without prefab: unchanged
        NotifyUpdateEquipResp change;
        change.setRoleId(42);
        change.setHeroNo(c.heroNo);
        change.setEquipNoStr(c.equip);
        city->HeroAvatar(change);
        // The replaced body is gone only once a frame has run; a single child then proves that the
        // new one did not just join the old.
        world.Step();
        ASSERT_EQ(far->transform()->Find("Model")->childCount(), 1) << c.equip;
        EXPECT_EQ(ModelName(far), c.model) << c.equip;
        // The layer belongs to the body, not to the role object, so each rebuild has to set it
        // again.
        EXPECT_EQ(far->transform()->Find("Model")->GetChild(0)->gameObject()->layer(), kShadowLayer);
    }
    // A rebuild keeps the role object and its place in the entry order.
    EXPECT_EQ(SceneData::Instance().GetRoleIndex(42), 1);

    // The own role's new look becomes the controller's animated model.
    NotifyUpdateEquipResp own;
    own.setRoleId(kOwnId);
    own.setHeroNo(30000001);
    own.setEquipNoStr("36000101");
    city->HeroAvatar(own);
    world.Step();
    EXPECT_EQ(ModelName(Obj("self_31")), "3011");
    // The controller points straight at the body, so a rebuild that did not hand it the new one
    // would leave it with a destroyed model.
    EXPECT_EQ(city->roleController->modelTra.get(), Obj("self_31")->transform()->Find("Model")->GetChild(0));
}

TEST_F(SceneMainTest, ARoleMetTwiceOrWithoutModelStaysManaged) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001), Role(40, "Ann", 30000002)});
    ASSERT_NE(city, nullptr);
    // Held by handle because the replacement has the same name: a search for "other_40" could not
    // tell the old figure from the new one.
    engine::Ref<engine::GameObject> first = Obj("other_40");
    city->CreateRole(Role(40, "Ann again", 30000002));
    world.Step();
    EXPECT_FALSE(first);  // the earlier figure is gone, not left unmanaged
    EXPECT_EQ(Text(Obj("other_40"), "HeadTopName"), "Ann again");
    // The second figure takes over the first one's index instead of joining at the end.
    EXPECT_EQ(SceneData::Instance().GetRoleIndex(40), 1);

    testsupport::LogCapture log;
    auto odd = Role(50, "Odd", 12345);  // no Hero row: no model
    SceneData::Instance().AddRoleCache(odd);
    city->CreateRole(odd);
    engine::Ref<engine::GameObject> oddObj = Obj("other_50");
    ASSERT_TRUE(oddObj);
    EXPECT_EQ(ModelName(oddObj), "");
    EXPECT_TRUE(log.Contains("no model for role 50"));
    // Renaming and removing go through SceneData by id, so both reaching the object shows that it
    // was registered although it has no body.
    SceneData::Instance().UpdateRoleName(50, "Renamed", "");
    EXPECT_EQ(Text(oddObj, "HeadTopName"), "Renamed");
    SceneData::Instance().RemoveRoleObj(50);
    world.Step();
    EXPECT_FALSE(oddObj);
}

TEST_F(SceneMainTest, StartOpensTheHudOnceAndShowsTheCityTitle) {
    world.mgr().OpenUI("MainUIPanel");  // still open from an earlier visit
    ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001)}), nullptr);
    // The panel opened above is counted too, so a start that opened another would give 2.
    EXPECT_EQ(OpenCount("MainUIPanel"), 1);
    EXPECT_NE(MainUIPanel::get_Instance(), nullptr);
    ASSERT_EQ(OpenCount("GameCountDownPanel"), 1);
    EXPECT_EQ(world.LabelText("UI Root/Camera/GameCountDownPanel/CarbonPanel/Label"), "主城");
    // The two advances bracket the title's end: it is still open after 1.2 seconds and gone at
    // 1.4.
    world.Advance(1.2f);
    EXPECT_EQ(OpenCount("GameCountDownPanel"), 1);
    world.Advance(0.2f);
    EXPECT_EQ(OpenCount("GameCountDownPanel"), 0);
    // The preview cameras, inactive, without parent.
    engine::GameObject* preview = world.FindAny("ModelCamera");
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->activeSelf());
    EXPECT_EQ(preview->transform()->localPosition(), Vector3(200, 0, 0));
    ASSERT_NE(world.FindAny("NpcModelCamera"), nullptr);
    EXPECT_EQ(world.FindAny("NpcModelCamera")->transform()->localPosition(), Vector3(2000, 0, 0));
    EXPECT_NE(world.FindAny("ModelContrastCamera"), nullptr);
}

TEST_F(SceneMainTest, BattleEndFlagsAreConsumedOnlyWhileTheTutorialAllows) {
    for (bool tutorialAllows : {true, false}) {
        // This flag decides whether the start-up may open other panels. When it is false, the
        // battle-end flags must stay set so that they are not lost.
        UserGuide::needOpenOtherPanelWhileSceneMainInit = tutorialAllows;
        // Set again in each pass, because the first pass consumes them.
        FightData::Instance().isPvpEnd = CampaignData::Instance().isFightEnd = AsyncPvpData::IsFightEnd = true;
        NewPveData::Instance().isFightEnd = true;
        // A new capture for each pass, so a panel logged as not found in the first cannot count in
        // the second.
        testsupport::LogCapture log;
        ASSERT_NE(EnterCity({Role(kOwnId, "Me", 30000001)}), nullptr);
        // Asked of the panel manager: opened, or logged when the panel has no prefab.
        for (const char* panel : {"SyncPvpPanel", "AsyncPvpUIPanel", "CampaignUIPanel"})
            EXPECT_EQ(log.Contains(std::string("can't find ui : ") + panel) || OpenCount(panel) > 0, tutorialAllows) << panel;
        // Expected the other way round: cleared when the panels were asked for, still set when
        // they were not.
        for (bool flag : {FightData::Instance().isPvpEnd, CampaignData::Instance().isFightEnd, AsyncPvpData::IsFightEnd,
                          NewPveData::Instance().isFightEnd})
            EXPECT_EQ(flag, !tutorialAllows);
        // Panels opened in this pass must be gone before the next one, where OpenCount has to find
        // none.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(SceneMainTest, TheShopOfferShowsOncePerStageResult) {
    auto end = std::make_shared<FightEndResp>();
    // A refreshShop other than 0 calls for the offer, and it must be stored before the scene
    // starts. Showing the offer sets it to 0 in this same record, which is what keeps it to once
    // per result.
    end->setRefreshShop(4);
    NewPveData::Instance().SetFightEndData(end);
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001)});
    ASSERT_NE(city, nullptr);
    world.Step();
    ASSERT_EQ(OpenCount("SystemInfoPanel"), 1);
    EXPECT_EQ(Dialog("LabelContent"), "黑市商人出现了，是否前往？");
    EXPECT_EQ(Dialog("ButtonEnter/Label"), "前往");
    EXPECT_EQ(Dialog("ButtonCancel/Label"), "确定");
    EXPECT_EQ(end->getRefreshShop(), 0);
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    world.Step();
    // The confirm button does not open the shop itself; it sends the controller walking to the
    // NPC.
    EXPECT_EQ(city->roleController->targetNpcNo, 10002);  // the city's shop NPC
    EXPECT_EQ(OpenCount("SystemInfoPanel"), 0);

    city->ShowShopOpen();  // the same result again: nothing
    // Asking for the dialog directly with 0 shows nothing either.
    city->ShowShopOpenDialog(0);
    world.Step();
    EXPECT_EQ(OpenCount("SystemInfoPanel"), 0);
}

TEST_F(SceneMainTest, CameraModesTurnTheCameraAndTheJoystickFrame) {
    SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001)});
    ASSERT_NE(city, nullptr);
    using Mode = GraphicsQualityManager::CityCameraMode;
    struct Case {
        Mode mode;
        Vector3 euler;
        Vector3 offset;
    };
    // Each case is applied by the setter alone, without a frame in between. SceneMain sits on the
    // camera object, so its own transform is the one that turns.
    for (const Case& c : {Case{Mode::LookDown, {32, 35, 0}, {0.25f, 0, 0.89f}}, Case{Mode::LookFront, {22, 0, 0}, {0, 0, 1.5f}}}) {
        graphics->set_cityCameraMode(c.mode);  // the settings change it while in the city
        EXPECT_EQ(city->transform()->rotation(), engine::Quaternion::Euler(c.euler));
        EXPECT_EQ(city->GetComponent<CameraFollow>()->offset, c.offset);
        // The joystick frame takes only the camera's turn about the vertical axis: 35 for LookDown
        // and 0 for LookFront, never the tilt of 32 or 22.
        EXPECT_EQ(city->roleController->rotateParTra->localRotation(), engine::Quaternion::Euler(0, c.euler.y, 0));
    }
    // The camera and the controller are switched off and on as a pair.
    city->DisableControl();
    EXPECT_FALSE(city->GetComponent<CameraFollow>()->enabled());
    EXPECT_FALSE(city->roleController->enabled());
    city->EnableControl();
    EXPECT_TRUE(city->GetComponent<CameraFollow>()->enabled() && city->roleController->enabled());
}

TEST_F(SceneMainTest, APendingWalkGoesToTheNpcOfItsFunction) {
    using F = SceneNpcInfo::Function;
    struct Case {
        // 0 means that no walk is pending, whatever the function says.
        int32_t targetCity;
        F function;
        int32_t npc;  // walked to; 0: none
    };
    // The cases in turn: a function that an NPC has, one that none has, which is logged, and no
    // pending walk, which is neither walked nor logged.
    for (const Case& c : {Case{2, F::Store, 10002}, Case{2, F::Guild, 0}, Case{0, F::Store, 0}}) {
        SceneData::Instance().scTargetCityNo = c.targetCity;
        SceneData::Instance().scTargetNpcFunc = c.function;
        SceneData::Instance().scAttachParam = 77;
        testsupport::LogCapture log;
        SceneMain* city = EnterCity({Role(kOwnId, "Me", 30000001)});
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->roleController->targetNpcNo, c.npc);
        if (c.npc) {
            // any_cast throws unless the stored type is exactly int. It is tried only when a walk
            // began, as only then is the parameter expected to have been handed over.
            EXPECT_EQ(std::any_cast<int>(city->roleController->attachParam), 77);
        }
        EXPECT_EQ(log.Contains("has no NPC of function"), c.targetCity != 0 && c.npc == 0);
        // The target outlives the start, so each pass sets its three values anew.
        EXPECT_EQ(SceneData::Instance().scTargetCityNo, c.targetCity);  // stopping the walk clears it
    }
}

}  // namespace
}  // namespace game::citytest::scene_main_test
