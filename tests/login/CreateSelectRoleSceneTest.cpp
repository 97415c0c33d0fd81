// The role stage of the bundled "Login" scene, as an account meets it: the verification's
// fade into Init, the hero of the role last logged in, a new account's creation flight with
// the opening words and the statistics event, the role-card changes, the idle-effect fade, and
// going back to the log-in screen and in again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "audio/AudioManager.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/CreateSelectRolePanel.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITweener.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "uibase/FadeUIPanel.h"
#include "uibase/UIMgr.h"

namespace create_select_role_scene_test {

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CreateSelectRoleMgr;
using game::UserRoleRe;
using State = game::CreateSelectRoleCamera::CameraMoveState;

// Tarvik and Morwen share stand 1, Kessaly has stand 2 and Dovran stand 3. The role cards are
// numbered differently: Morwen is card 1, Kessaly 2, Dovran 3 and Tarvik 4.
constexpr int32_t kTarvik = 30000001, kMorwen = 30000002, kKessaly = 30000004, kDovran = 30000005;

std::shared_ptr<UserRoleRe> Role(int32_t id, int32_t heroNo, const std::string& name = "role") {
    auto r = std::make_shared<UserRoleRe>();
    r->setRoleId(id);
    r->setHeroNo(heroNo);
    r->setRoleName(name);
    r->setRoleLevel(10);
    return r;
}

engine::testing::World::Options Frames(float frameTime) {
    engine::testing::World::Options o;
    o.frameTime = frameTime;
    return o;
}

// The members are built before the constructor body runs, so log already captures while the scene
// loads. mgr points at the loaded scene's manager and is not owned here.
class RoleSceneTest : public ::testing::Test {
protected:
    // The checks in this body are EXPECT because ASSERT returns from its function, which a
    // constructor does not allow. A failed load therefore lets the test body run on with mgr
    // possibly null.
    explicit RoleSceneTest(float frameTime = 1.0f / 30.0f) : world(Frames(frameTime)) {
        engine::Debug::set_isDebugBuild(true);
        // The shared state is reset before anything below loads into it; moved after
        // LoadSoundConfig, this reset would drop the sound table again.
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
        engine::Material::ClearCache();
        game::native::NativeSide::Instance().Reset();
        game::VeskoPluginsUtils::Reset();
        game::RoleData::Instance().set_accoutName("acc-7");
        EXPECT_TRUE(game::LoadDataFormXML::Instance().LoadSoundConfig());
        GameObject* audio = GameObject::Create("AudioManager");
        audio->AddComponent<game::AudioManager>();
        // The scene load that follows would otherwise destroy the audio object together with the
        // old scene.
        engine::DontDestroyOnLoad(audio);
        EXPECT_TRUE(engine::SceneManager::LoadScene("Login"));
        // The manager is fetched only after a frame has run, which lets the scene load take effect
        // first.
        world.Step();
        mgr = CreateSelectRoleMgr::Instance();
        EXPECT_NE(mgr, nullptr);
        // Sounds started while the scene came up are forgotten, so the exact StartCount checks
        // count from zero in each test.
        engine::AudioMixer::ClearLog();
    }
    // This body runs before the members are destroyed, so the shared state is reset while the
    // world still exists.
    ~RoleSceneTest() override {
        game::XmlFile::Reset();
        game::VeskoPluginsUtils::Reset();
        game::native::NativeSide::Instance().Reset();
    }

    game::CreateSelectRoleCamera& cam() const { return *mgr->cameraController; }
    engine::Transform* camera() const { return cam().GetCamera()->transform(); }
    // Any number other than the first three falls through to Dovran, so an unknown hero number
    // must not be passed in expecting null.
    GameObject* Model(int32_t hero) const {
        switch (hero) {
            case kTarvik: return mgr->modelTarvik;
            case kMorwen: return mgr->modelMorwen;
            case kKessaly: return mgr->modelKessaly;
            default: return mgr->modelDovran;
        }
    }
    // The heroes whose models are active, in the order Tarvik, Morwen, Kessaly, Dovran.
    std::vector<int32_t> Visible() const {
        // Tests compare this list with ==, so their expected lists must keep the same hero order.
        std::vector<int32_t> out;
        for (int32_t h : {kTarvik, kMorwen, kKessaly, kDovran})
            if (Model(h)->activeSelf()) out.push_back(h);
        return out;
    }
    bool Playing(int32_t hero, const char* clip) const {
        return Model(hero)->GetComponent<engine::Animation>()->IsPlaying(clip);
    }
    game::UIMgr& ui() const { return *game::UIMgr::Instance(); }
    // Null means that the panel is not open, which tests use to tell that the stage has not
    // finished arriving.
    game::CreateSelectRolePanel* Panel() const {
        engine::Transform* t = ui().GetOpenUI("CreateSelectRolePanel");
        return t ? t->gameObject()->GetComponent<game::CreateSelectRolePanel>() : nullptr;
    }
    // The camera pose of a stand: the last point of the flight that ends there.
    engine::Transform* StandPose(int stand) const {
        // Any stand other than 1 or 2 is treated as stand 3.
        return stand == 1 ? cam().roleChgPath3_1.back() : stand == 2 ? cam().roleChgPath1_2.back()
                                                                     : cam().roleChgPath2_3.back();
    }
    void RunUntilStill(float seconds = 30.0f) {
        // Returns at once when no flight is running. On a timeout the ASSERT leaves only this
        // helper; the calling test is marked failed but continues.
        ASSERT_TRUE(world.RunUntil([&] { return !cam().IsMoving(); }, seconds));
    }
    // Steps until the hero stands in "chuangjian".
    void RunUntilStanding(int32_t hero) {
        ASSERT_TRUE(world.RunUntil([&] { return Playing(hero, "chuangjian"); }, 10.0f));
    }
    std::vector<std::string> NativeEvents() const {
        std::vector<std::string> out;
        // The arguments of all recorded calls are joined into one flat list in call order, so one
        // event with four arguments gives four entries.
        for (const auto& call : game::native::NativeSide::Instance().CallsOf("U3DCustomEvent"))
            for (const auto& a : call.args) out.push_back(a.text);
        return out;
    }

    engine::testing::World world;
    testsupport::LogCapture log;
    CreateSelectRoleMgr* mgr = nullptr;
};

// A quarter second is exact in binary floating point, so four frames add up to exactly 1 s; frames
// of 1/30 s would bring rounding into the fade's end.
class RoleSceneLongFrames : public RoleSceneTest {
protected:
    RoleSceneLongFrames() : RoleSceneTest(0.25f) {}
};

// ---- from the verification reply ----

TEST_F(RoleSceneTest, VerifiedAccountFadesIntoTheLastRolesHeroAndOpensThePanelWithBothRoles) {
    // Role 62 is the second in the list, so picking its hero shows that the stored id decides and
    // not the list order.
    engine::PlayerPrefs::SetInt("CurrRoleId", 62);
    EXPECT_FALSE(cam().GetCamera()->enabled());  // off until the stage is shown
    // What the verification reply does: keep the roles and password, then fade into Init.
    mgr->SaveData({Role(61, kTarvik, "first"), Role(62, kKessaly, "second")}, "s3cret-pass");
    game::FadeUIPanel::StartFade(game::FadeUIPanel::PromptHandler(mgr, &CreateSelectRoleMgr::Init), 5, 0.5f, 0.5f);
    world.Step();
    // One frame in, the fade is up but Init has not run yet, which is why the role panel must
    // still be absent.
    ASSERT_NE(ui().GetOpenUI("FadeUIPanel"), nullptr);
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return Panel() != nullptr; }, 2.0f));
    // The camera rests on stand 2, swaying; the hero enters from its start point.
    EXPECT_TRUE(cam().GetCamera()->enabled());
    EXPECT_FALSE(cam().IsMoving());
    EXPECT_TRUE(cam().isShaking);
    // The sway centre lies shakeRadius ahead of the stand pose along its view direction. The
    // centre is compared, not the camera, because the swaying camera may already have left the
    // pose.
    EXPECT_EQ(cam().shakeCenter->position(),
              StandPose(2)->position() + StandPose(2)->forward() * cam().shakeRadius);
    EXPECT_EQ(mgr->defaultHeroNo, kKessaly);
    EXPECT_TRUE(Playing(kKessaly, "jinru"));
    EXPECT_TRUE(mgr->kessalyInEffectTra->gameObject()->activeSelf());
    EXPECT_FALSE(mgr->tarvikInEffectTra->gameObject()->activeSelf());
    // The voice clip carries the whole hero number, the entrance sound just its last digit:
    // 30000004 gives hero_30000004 and ui_role_in_4.
    EXPECT_EQ(engine::AudioMixer::StartCount("hero_30000004"), 1);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_role_in_4"), 1);
    // The panel keeps the order given to SaveData; the role last logged in is not moved to the
    // front.
    ASSERT_EQ(Panel()->roleList.size(), 2u);
    EXPECT_EQ(Panel()->roleList[0]->getRoleName(), "first");
    EXPECT_EQ(Panel()->roleList[1]->getRoleName(), "second");
    RunUntilStanding(kKessaly);
    EXPECT_EQ(Model(kKessaly)->transform()->localPosition(), mgr->wuPos);
    EXPECT_EQ(mgr->GetPassword(), "s3cret-pass");
    // The capture began with the fixture, so this covers the whole way from SaveData through the
    // fade to the standing hero.
    EXPECT_FALSE(log.Contains("s3cret-pass"));
    EXPECT_TRUE(engine::AudioMixer::IsAudible("createselectrole_bg"));
}

TEST_F(RoleSceneTest, TheStoredRoleIdPicksTheHeroAndOtherwiseTheFirstRole) {
    struct Case {
        const char* what;
        int32_t pref;  // -1: no preference
        int32_t hero;
        int stand;
    };
    // With roles 71 (Kessaly) and 72 (Dovran), a stored 72 selects Dovran on stand 3. The ids 99
    // and 0 and a missing key match no role, so the first one, 71, puts Kessaly on stand 2.
    const Case cases[] = {{"matches the second role", 72, kDovran, 3},
                          {"matches none", 99, kKessaly, 2},
                          {"is 0", 0, kKessaly, 2},
                          {"is missing", -1, kKessaly, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.pref < 0) engine::PlayerPrefs::DeleteKey("CurrRoleId");
        else engine::PlayerPrefs::SetInt("CurrRoleId", c.pref);
        mgr->SaveData({Role(71, kKessaly), Role(72, kDovran)}, "");
        mgr->Init();
        EXPECT_EQ(mgr->defaultHeroNo, c.hero);
        // This is read right after Init with no frame between, before the sway can move the
        // camera, so an exact comparison holds.
        EXPECT_EQ(camera()->position(), StandPose(c.stand)->position());
        EXPECT_TRUE(Playing(c.hero, "jinru"));
        ASSERT_NE(Panel(), nullptr);
        // The entrance has to finish before the next round. Three cases in a row use Kessaly, and
        // a "jinru" still playing from the round before would satisfy the check without a new
        // entrance.
        RunUntilStanding(c.hero);
    }
}

TEST_F(RoleSceneTest, MorwenWithTarvikOnTheAccountHidesBothAndOnlyMorwenEnters) {
    engine::PlayerPrefs::SetInt("CurrRoleId", 2);
    mgr->SaveData({Role(1, kTarvik), Role(2, kMorwen)}, "");
    mgr->Init();
    // Tarvik and Morwen stand on the same spot, so just one of them may be active. Role 2 is
    // stored, so Morwen stays and Tarvik is hidden although he is first in the list.
    EXPECT_EQ(Visible(), (std::vector<int32_t>{kMorwen, kKessaly, kDovran}));
    EXPECT_TRUE(Playing(kMorwen, "jinru"));
    EXPECT_EQ(engine::AudioMixer::StartCount("hero_30000002"), 1);
    EXPECT_EQ(engine::AudioMixer::StartCount("hero_30000001"), 0);
    // Init puts the model at the entrance's start point at once; it reaches shuPos by the time the
    // standing clip plays.
    EXPECT_EQ(Model(kMorwen)->transform()->localPosition(), mgr->shuInPos->localPosition());
    RunUntilStanding(kMorwen);
    EXPECT_EQ(Model(kMorwen)->transform()->localPosition(), mgr->shuPos);
    EXPECT_FALSE(Model(kTarvik)->activeSelf());
}

// A role whose hero has no Hero row (and so no stand): the scene still opens the panel, with no
// model on any stand, and the role's card chosen so that it can enter.
TEST_F(RoleSceneTest, ARoleWhoseHeroHasNoRowOpensThePanelWithoutAModel) {
    engine::PlayerPrefs::DeleteKey("CurrRoleId");
    mgr->SaveData({Role(81, 39999999)}, "");
    mgr->Init();
    // The unknown number is kept as it is and not replaced by a default hero.
    EXPECT_EQ(mgr->defaultHeroNo, 39999999);
    // The wait ends at once if Init started no flight, so the test does not depend on whether the
    // camera moves for such a role.
    RunUntilStill();
    world.Step(2);
    ASSERT_NE(Panel(), nullptr) << "the panel opens";
    EXPECT_TRUE(Visible().empty()) << "no model shows";
    ASSERT_NE(Panel()->selectedRoleRe, nullptr);
    EXPECT_EQ(Panel()->selectedRoleRe->getRoleId(), 81);
    // The count of one also checks that the frames run above do not repeat the message.
    EXPECT_EQ(log.Count("role 81 has hero number 39999999, which has no Hero row; drawn on card 1 without a model"), 1u);
}

// ---- a new account ----

TEST_F(RoleSceneTest, ANewAccountGetsTheWordsTheCreationFlightTarvikAndEvent3) {
    mgr->SaveData({}, "");
    mgr->Init();
    EXPECT_NE(ui().GetOpenUI("CreateRoleWordShowPanel"), nullptr);
    EXPECT_EQ(cam().moveState, State::CREATE_ROLE);
    // Stand 1 stays empty during the flight; Tarvik is shown when the camera gets there.
    EXPECT_FALSE(Model(kTarvik)->activeSelf());
    EXPECT_FALSE(Model(kMorwen)->activeSelf());
    const auto events = NativeEvents();
    // Event, channel, account, game.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "3");
    EXPECT_EQ(events[2], "acc-7");
    // Ten frames of 1/30 s are about a third of a second, with the flight still under way.
    world.Step(10);
    EXPECT_EQ(Panel(), nullptr);  // not before the camera has arrived
    RunUntilStill();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->roleList.empty());
    // Without roles the default hero number stays 0, although Tarvik is the one who enters below.
    EXPECT_EQ(mgr->defaultHeroNo, 0);
    // The flight ended on stand 1, where Tarvik enters.
    EXPECT_EQ(cam().shakeCenter->position(),
              StandPose(1)->position() + StandPose(1)->forward() * cam().shakeRadius);
    // The sway has begun by now, so the camera may be a little off the pose; the tolerance of 0.1
    // allows for that.
    EXPECT_LT((camera()->position() - StandPose(1)->position()).magnitude(), 0.1f);
    EXPECT_FALSE(cam().DoorOpened());
    EXPECT_FALSE(cam().doorEffect->activeSelf());
    EXPECT_TRUE(Playing(kTarvik, "jinru"));
    EXPECT_EQ(engine::AudioMixer::StartCount("hero_30000001"), 1);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_role_in_1"), 1);
    RunUntilStanding(kTarvik);
    EXPECT_EQ(Model(kTarvik)->transform()->localPosition(), mgr->shuPos);
}

// ---- changing the role card ----

TEST_F(RoleSceneTest, RoleChangeByCardPair) {
    struct Case {
        int shown, chosen;
        State flight;                    // NONE: no flight
        std::vector<int32_t> sameFrame;  // visible right after the call
        std::vector<int32_t> arrived;    // visible once the camera has arrived
    };
    const std::vector<int32_t> none;
    // Cards 4 and 1 share a stand, so their heroes swap at once without a flight. Otherwise the
    // target stand is empty until arrival: for 4 to 2 Kessaly vanishes in the same frame and
    // returns when the camera is there. Going 2 to 1 hides Tarvik at the call and shows Morwen on
    // arrival. Card numbers outside 1 to 4 change nothing. Where no flight starts, both lists are
    // equal.
    const Case cases[] = {
        {4, 1, State::NONE, {kMorwen, kKessaly, kDovran}, {kMorwen, kKessaly, kDovran}},
        {1, 4, State::NONE, {kTarvik, kKessaly, kDovran}, {kTarvik, kKessaly, kDovran}},
        {4, 2, State::ROLE_CHANGE_1_2, {kTarvik, kDovran}, {kTarvik, kKessaly, kDovran}},
        {1, 3, State::ROLE_CHANGE_1_3, {kMorwen, kKessaly}, {kMorwen, kKessaly, kDovran}},
        {2, 3, State::ROLE_CHANGE_2_3, {kTarvik, kKessaly}, {kTarvik, kKessaly, kDovran}},
        {3, 2, State::ROLE_CHANGE_3_2, {kTarvik, kDovran}, {kTarvik, kKessaly, kDovran}},
        {2, 1, State::ROLE_CHANGE_2_1, {kKessaly, kDovran}, {kMorwen, kKessaly, kDovran}},
        {3, 4, State::ROLE_CHANGE_3_1, {kKessaly, kDovran}, {kTarvik, kKessaly, kDovran}},
        {2, 2, State::NONE, {kTarvik, kDovran}, {kTarvik, kDovran}},
        {5, 1, State::NONE, {kTarvik, kKessaly, kDovran}, {kTarvik, kKessaly, kDovran}},
        {1, 0, State::NONE, {kMorwen, kKessaly, kDovran}, {kMorwen, kKessaly, kDovran}},
    };
    engine::PlayerPrefs::SetInt("CurrRoleId", 1);
    mgr->SaveData({Role(1, kTarvik)}, "");
    mgr->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " to " + std::to_string(c.chosen));
        // The stage as the shown card leaves it: Tarvik (card 4) or Morwen (card 1) on stand 1,
        // the other two heroes on theirs, the camera on the shown card's stand.
        const int stand = c.shown == 2 ? 2 : c.shown == 3 ? 3 : 1;
        // The stage is set by hand for each pair, so no row depends on what the row before left
        // behind.
        cam().Move(stand == 1 ? State::SELECT_ROLE_1 : stand == 2 ? State::SELECT_ROLE_2 : State::SELECT_ROLE_3);
        Model(kTarvik)->SetActive(c.shown != 1);
        Model(kMorwen)->SetActive(c.shown == 1);
        Model(kKessaly)->SetActive(true);
        Model(kDovran)->SetActive(true);
        mgr->RoleChange(c.shown, c.chosen);
        EXPECT_EQ(cam().moveState, c.flight);
        // Checked before any frame runs, so it sees what RoleChange itself hid or showed, apart
        // from what the arrival does.
        EXPECT_EQ(Visible(), c.sameFrame);
        RunUntilStill();
        EXPECT_EQ(Visible(), c.arrived);
        world.Step();
    }
}

// ---- the idle effect of stand 1 ----

TEST_F(RoleSceneLongFrames, TheIdleFadeEndsExactlyOnTheInitialColourAfterALongFrame) {
    // Taken before Init, which sets the materials' alpha to 0; read from them later it would no
    // longer be the initial colour.
    const engine::Color initial = mgr->shuIdleEffectInitColor;
    ASSERT_EQ(mgr->shuIdleEffectMats.size(), 4u);
    EXPECT_FLOAT_EQ(initial.a, 0.6f);
    engine::PlayerPrefs::SetInt("CurrRoleId", 1);
    mgr->SaveData({Role(1, kTarvik)}, "");
    mgr->Init();
    EXPECT_TRUE(mgr->shuIdleEffectTra->gameObject()->activeSelf());  // back with the stand-1 hero
    // The effect object is already active but fully transparent until the hero stands.
    for (const auto& m : mgr->shuIdleEffectMats) EXPECT_EQ(m->GetColor("_TintColor").a, 0.0f);
    RunUntilStanding(kTarvik);
    // Zero marks a fade that has just started; a negative value means that none is running.
    EXPECT_EQ(mgr->effectTweenTime, 0.0f);
    std::vector<float> alphas;
    // The limit of 20 frames ends the loop if the fade never finishes, and the size check below
    // then fails.
    while (mgr->effectTweenTime >= 0.0f && alphas.size() < 20) {
        world.Step();
        alphas.push_back(mgr->shuIdleEffectMats.back()->GetColor("_TintColor").a);
    }
    // 0.25 s frames over a 1 s fade: a quarter, half, three quarters, all; then the frame past
    // the end puts the initial colour back exactly.
    ASSERT_EQ(alphas.size(), 5u);
    // With an initial alpha of 0.6 the four frames give 0.15, 0.30, 0.45 and 0.60.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(alphas[static_cast<size_t>(i)], initial.a * 0.25f * (i + 1)) << i;
    EXPECT_EQ(mgr->effectTweenTime, -1.0f);
    for (const auto& m : mgr->shuIdleEffectMats) EXPECT_EQ(m->GetColor("_TintColor"), initial);
}

// ---- back to the log-in screen ----

TEST_F(RoleSceneTest, GoingBackAndLoggingInAgainKeepsTheStandPositions) {
    engine::PlayerPrefs::SetInt("CurrRoleId", 1);
    mgr->SaveData({Role(1, kMorwen)}, "");
    mgr->Init();
    RunUntilStanding(kMorwen);
    // Kept before going back, as the reference for both the stored stand and the model's final
    // place.
    const Vector3 stand = mgr->shuPos;
    mgr->GoBackToLogin();
    EXPECT_FALSE(cam().GetCamera()->enabled());
    EXPECT_FALSE(cam().isShaking);
    EXPECT_EQ(camera()->position(), cam().createRolePath.front()->position());
    EXPECT_TRUE(engine::AudioMixer::IsAudible("login_bg"));
    // The model left somewhere else does not move the stand.
    Model(kMorwen)->transform()->set_localPosition(Vector3(99, 0, 0));
    // The new list replaces the old one: the panel must show two roles below, not three.
    mgr->SaveData({Role(1, kMorwen), Role(2, kDovran)}, "");
    mgr->Init();
    EXPECT_TRUE(cam().GetCamera()->enabled());
    // If Init read the stand from the model again, shuPos would now be (99, 0, 0).
    EXPECT_EQ(mgr->shuPos, stand);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->roleList.size(), 2u);
    RunUntilStanding(kMorwen);
    EXPECT_EQ(Model(kMorwen)->transform()->localPosition(), stand);
}

// ---- bad input ----

TEST_F(RoleSceneTest, AMissingSceneReferenceIsLoggedOnceAndItsStepSkipped) {
    // Cleared after the scene has loaded and before Init, so Init meets the null references
    // itself.
    mgr->kessalyInEffectTra = nullptr;
    mgr->wuInPos = nullptr;
    // As the only role it is chosen whatever CurrRoleId holds, so the test need not set the key.
    mgr->SaveData({Role(1, kKessaly)}, "");
    // Two rounds are needed to tell a message logged once from one logged at every Init.
    for (int round = 0; round < 2; ++round) {
        mgr->Init();
        ASSERT_NE(Panel(), nullptr);
        // The entrance clip still plays and the hero still reaches the standing clip; just the
        // steps that need the missing references are left out.
        EXPECT_TRUE(Playing(kKessaly, "jinru"));
        RunUntilStanding(kKessaly);
    }
    EXPECT_EQ(log.Count("\"wuInPos\""), 1u);
    EXPECT_EQ(log.Count("Kessaly entrance effect"), 1u);
}

}  // namespace

}  // namespace create_select_role_scene_test
