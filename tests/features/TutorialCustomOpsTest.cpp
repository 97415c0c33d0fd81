// The tutorial's custom operations in a battle on "TestBattle": each with too few fields does
// nothing, then with its fields against the screen it drives (the fight's pause, the skill bar,
// the formation drags, a copied icon on a looping path, the first joystick move, the held battle set-up, panels closed by name,
// the tutorial's switches); the first fight's start request as the game server receives it;
// and the bundled first-fight rows.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/MoveControler.h"
#include "battle/hud/FightPanel.h"
#include "battle/hud/SkillBar.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapMain.h"
#include "TutorialRig.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "net/records/HeroRecords.h"
#include "protocol/PveWire.h"
#include "support/GameLayerNames.h"
#include "support/PeerLink.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace tutorial_custom_ops_test {

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::UG_Main;

game::UGOperationData Op(int32_t type, std::string text = {}) {
    game::UGOperationData o;
    o.type = type;
    o.parameters = std::move(text);
    return o;
}

void AddState(int32_t no, std::vector<game::UGOperationData> start, std::vector<game::UGOperationData> end = {}) {
    game::UGStateOperationData row;
    row.no = no;
    for (auto& op : start) row.AddStartOperation(op);
    for (auto& op : end) row.AddEndOperation(op);
    game::XmlFile::Instance().AddUGStateOperationData(row);
}

class TutorialCustomOps : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadFixedTextConfig());
        engine::GameObject* root = world_.root();
        root->SetActive(false);
        tutorial = root->AddComponent<UG_Main>();
        root->SetActive(true);
        game::MessageDispatcher::Instance().m_kPauseOrResumeFight +=
            game::MessageDispatcher::PauseOrResumeFight(this, [this](uint8_t f) { pauses.push_back(f); });
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kPauseOrResumeFight -=
            game::MessageDispatcher::PauseOrResumeFight(this, [](uint8_t) {});
        game::UserGuide::needOpenOtherPanelWhileSceneMainInit = true;
        game::HeroData::Instance().Clear();
        BattleScene::TearDown();
    }
    void Custom(const std::string& text) { tutorial->CallCustomMethodWithParameter(7, text, nullptr); }

    UG_Main* tutorial = nullptr;
    std::vector<uint8_t> pauses;
};

TEST_F(TutorialCustomOps, TooFewFieldsDoNothingAndTheirFieldsDriveTheScreens) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.Step();
    auto* guide = engine::GameObject::Create("MessageReceiver")->AddComponent<game::UserGuide>();
    guide->needCheckBackFlankAttackInFight = false;
    game::FightPanel* hud = game::FightPanel::Instance();
    ASSERT_NE(hud, nullptr);
    engine::Transform* guideSprite = hud->transform()->Find("AnchorBottomRight/Offset/Sprite");
    ASSERT_NE(guideSprite, nullptr);

    // Too few fields: nothing at all.
    for (const char* text : {"13", "18", "19,CutSceneSequence/StageIntro,1", "26", "35", "37", "39,1,1,1", "44,1,1,1"})
        Custom(text);
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(PanelOpen("FightPanel"));
    EXPECT_TRUE(game::UserGuide::needOpenOtherPanelWhileSceneMainInit);
    EXPECT_FALSE(guide->needCheckBackFlankAttackInFight);

    // The fight's pause: "1" pauses, anything else (an empty field too) resumes.
    Custom("13,1");
    Custom("13,");
    Custom("13,0");
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2, 2}));

    // The skill bar's tutorial rows reach the bar under "Camera/FightPanel".
    Custom("18,0_0_0_0_0_0_0_1");
    EXPECT_TRUE(guideSprite->gameObject()->activeSelf());
    Custom("18,0_0_0_0_0_0_0_0");
    EXPECT_FALSE(guideSprite->gameObject()->activeSelf());

    // The tutorial's switches.
    Custom("26,0");
    EXPECT_FALSE(game::UserGuide::needOpenOtherPanelWhileSceneMainInit);
    Custom("26,1");
    EXPECT_TRUE(game::UserGuide::needOpenOtherPanelWhileSceneMainInit);
    Custom("35,1");
    EXPECT_TRUE(guide->needCheckBackFlankAttackInFight);

    // A panel closed by name.
    Custom("37,");
    world_.Step();
    EXPECT_TRUE(PanelOpen("FightPanel"));
    Custom("37,FightPanel");
    world_.Step();
    EXPECT_FALSE(PanelOpen("FightPanel"));
    engine::DestroyImmediate(guide->gameObject());
}

// Codes 45 to 49 on a loaded world map: the NPC number (not a number: skipped, logged), the
// effect switches passed unchanged, the simulated click on the operation list's current object;
// without a map, and with too few fields, nothing.
TEST_F(TutorialCustomOps, WorldMapOperationsReachTheLoadedMap) {
    for (const char* text : {"45,40001", "46,1_0", "47", "49"}) Custom(text);  // no map: nothing
    game::WorldMapMain& map = game::WorldMapMain::Open();
    engine::GameObject* npc = engine::GameObject::Create("npc_40001");
    for (const char* text : {"45", "46", "45,abc", "48"}) Custom(text);
    tutorial->CallCustomMethodWithParameter(1, "48", npc);
    for (const char* text : {"45,40001", "46,1_0_1", "47", "49"}) Custom(text);
    EXPECT_EQ(map.GetGuideCalls(),
              (std::vector<std::string>{"ShowMapCityNpcInfo npc_40001", "FlyCameraToNpc 40001", "SetNPCEffectOnOff 1_0_1",
                                        "ShowNpcEffect", "FlyCameraToSelf"}));
    game::WorldMapMain::Close();
    engine::DestroyImmediate(npc);
}

// Custom 31: the formation drags enter their states; an empty failed field is no state, so a
// failed drag starts nothing; custom 32 clears them.
TEST_F(TutorialCustomOps, FormationDragsEnterTheirStatesUntilCleared) {
    engine::GameObject* screen = engine::GameObject::Create("NewHerosUIPanel");
    auto* heroes = screen->AddComponent<game::NewHerosUIPanel>();
    ASSERT_EQ(game::NewHerosUIPanel::Instance(), heroes);
    AddState(520, {});
    AddState(522, {});
    Custom("31,520,");  // too few fields
    EXPECT_EQ(tutorial->DragStartStateId, -1);
    Custom("31,520,,522");
    EXPECT_EQ(tutorial->DragFailedStateId, -1);
    heroes->RaiseDragStart();
    EXPECT_EQ(tutorial->curState, 520);
    tutorial->curState = 0;
    heroes->RaiseDragFailed();
    EXPECT_EQ(tutorial->curState, 0);
    heroes->RaiseDragSucceeded();
    EXPECT_EQ(tutorial->curState, 522);
    Custom("32");
    tutorial->curState = 0;
    heroes->RaiseDragStart();
    heroes->RaiseDragSucceeded();
    EXPECT_EQ(tutorial->curState, 0);
    EXPECT_EQ(tutorial->DragSucceededStateId, -1);
    engine::DestroyImmediate(screen);
}

// Custom 33: a copy of an icon runs a looping path above the screen and takes no clicks; too
// few fields or a point that does not parse make none; custom 34 removes it.
TEST_F(TutorialCustomOps, ACopiedIconRunsItsLoopingPathUntilRemoved) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    icon->transform()->SetParent(world_.root()->transform()->Find("Camera"), false);
    icon->transform()->set_localPosition(engine::Vector3(5, 5, 0));
    icon->AddComponent<engine::BoxCollider>();
    engine::Transform* camera = world_.root()->transform()->Find("Camera");
    Custom("33,Camera/Icon,Few,1,0,0,0,1,1");
    Custom("33,Camera/Icon,Bad,1,0,x,0,1,1,1");
    Custom("33,Nowhere,Lost,1,0,0,0,1,1,1");
    EXPECT_EQ(camera->Find("Few"), nullptr);
    EXPECT_EQ(camera->Find("Bad"), nullptr);
    EXPECT_EQ(camera->Find("Lost"), nullptr);

    Custom("33,Camera/Icon,IconCopy,2,0,0,0,100,0,0,100,100,0");
    engine::Transform* copy = camera->Find("IconCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->localPosition(), engine::Vector3(5, 5, 0));
    EXPECT_FALSE(copy->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    ASSERT_NE(copy->gameObject()->GetComponent<widgets::UIPanel>(), nullptr);
    EXPECT_EQ(copy->gameObject()->GetComponent<widgets::UIPanel>()->depth(), 300);
    world_.Advance(0.5f);
    EXPECT_NE(copy->localPosition(), engine::Vector3(5, 5, 0)) << "on its way";
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(5, 5, 0)) << "the icon itself stays";

    Custom("34,Camera/IconCopy");
    world_.Step();
    EXPECT_EQ(camera->Find("IconCopy"), nullptr);
}

// Custom 24: the state ends at the player's first joystick move, once.
TEST_F(TutorialCustomOps, TheFirstJoystickMoveEndsItsState) {
    FightMain* fight = Enter(BattleState::PVE, 3);
    ASSERT_NE(fight, nullptr);
    ASSERT_NE(fight->getMoveControler(), nullptr);
    AddState(510, {Op(24)}, {Op(8, "511")});
    AddState(511, {});
    tutorial->StateStart(510);
    EXPECT_EQ(tutorial->curState, 510);
    world_.Step();
    EXPECT_EQ(tutorial->curState, 510);
    fight->getMoveControler()->On_JoystickMove(0.5f, 0.5f);
    EXPECT_EQ(tutorial->curState, 511);
    tutorial->curState = 0;
    fight->getMoveControler()->On_JoystickMove(0.5f, 0.5f);
    EXPECT_EQ(tutorial->curState, 0) << "the report is one-shot";
}

// Custom 27: a battle whose set-up the tutorial holds (its steps still to show) goes on when
// the tutorial says so.
TEST_F(TutorialCustomOps, TheHeldBattleSetUpRunsOnCustom27) {
    auto* guide = engine::GameObject::Create("MessageReceiver")->AddComponent<game::UserGuide>();
    engine::DontDestroyOnLoad(guide->gameObject());
    guide->SetProgress(5, {0, 1, 2, 3, 4, 5});
    FightMain* fight = Enter(BattleState::PVE, 3);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(tutorial->battleHooks(), (std::vector<std::string>{"CheckBeforeFightMainInit"}));
    EXPECT_EQ(fight->getMoveControler(), nullptr);
    Custom("27");
    EXPECT_NE(fight->getMoveControler(), nullptr);
    engine::DestroyImmediate(guide->gameObject());
}

}  // namespace

namespace {

using namespace std::chrono_literals;
using game::UG_Main;

// The first fight's start at the game server: stage 63010001 with the main hero alone; without
// a main hero the role joins the city instead.
class FirstFight : public ::testing::Test {
protected:
    void SetUp() override {
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return 9; });
        auto login = std::make_shared<game::UserLoginResp>();
        login->setRoleId(9);
        game::RoleData::Instance().set_UserData(login);
        ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world.Step(); }));
        ASSERT_TRUE(peer.WaitForClient(5s));
        tutorial = engine::GameObject::Create("Guide")->AddComponent<UG_Main>();
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::HeroData::Instance().Clear();
        game::RoleData::Instance().set_UserData(nullptr);
    }
    engine::testing::World world;
    peers::GamePeer peer;
    UG_Main* tutorial = nullptr;
};

TEST_F(FirstFight, TheStartRequestCarriesTheMainHeroAloneForStage63010001) {
    auto info = std::make_shared<game::HeroInfoRe>();
    info->setHeroId(7);
    info->setHeroNo(30000001);
    info->setDeployStatus(1);
    auto hero = std::make_shared<game::HeroDetailRe>();
    hero->setHeroId(7);
    hero->setHeroInfo(info);
    game::HeroData::Instance().GetHeroDic().Add(7, hero);
    tutorial->CallCustomMethodWithParameter(1, "38", nullptr);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));
    std::vector<uint8_t> body;
    for (const auto& r : peer.received())
        if (r.id == 0xAA01) body = r.payload;
    const std::vector<uint8_t> tail{/*fightType*/ 1, /*isFight*/ 1, /*defendStr*/ 0, 12, '1', ',', '0', ',', '6', '3', '0',
                                    '1', '0', '0', '0', '1', /*size*/ 0, 0, 0, 1, /*roleId*/ 0, 0, 0, 9,
                                    /*heroId*/ 0, 0, 0, 7, /*deployPos*/ 1};
    ASSERT_GE(body.size(), tail.size());
    EXPECT_EQ(std::vector<uint8_t>(body.end() - static_cast<long>(tail.size()), body.end()), tail);
}

TEST_F(FirstFight, WithoutAMainHeroTheRoleJoinsTheCity) {
    tutorial->UserGuideSwitchToFirstFight();
    ASSERT_TRUE(peer.WaitFor(1, 5s, game::ServerMessage::SERVER_JOIN_SCENE_REQ));
    for (const auto& r : peer.received()) EXPECT_NE(r.id, 0xAA01);
}

}  // namespace

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::UG_Main;

// The bundled first-fight tutorial in a battle of a role with steps 0 and 1 finished: the HUD
// (opened before the set-up) raises trigger 2, whose state pauses the fight; the battle waits
// until trigger 14's state starts it and shows the joystick tip (a state entered later would
// take the guide camera, and the tip with it, away from an earlier one); a tap on the tip
// (after its first 0.3 s) resumes the fight and waits for the first joystick move, which marks
// step 2 at the game server.
class FirstFightTutorial : public ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        game::LoadDataFormXML& t = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(t.LoadFixedTextConfig());
        ASSERT_TRUE(t.LoadUserGuideTipsInfo() && t.LoadUserGuideConfig() && t.LoadUserGuideTrigger());
        game::GameLayers::Define();
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return 9; });
        ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }));
        ASSERT_TRUE(peer.WaitForClient(5s));
        // The shipped tutorial: its progress on the kept receivers, its engine on the kept UI root.
        ASSERT_TRUE(world_.booted());
        guide = world_.receivers()->GetComponent<game::UserGuide>();
        ASSERT_NE(guide, nullptr);
        guide->SetProgress(1, {0, 1});
        tutorial = world_.root()->GetComponent<UG_Main>();
        ASSERT_NE(tutorial, nullptr);
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        testsupport::ClearGameLayerNames();
        BattleScene::TearDown();
    }
    peers::GamePeer peer;
    game::UserGuide* guide = nullptr;
    UG_Main* tutorial = nullptr;
};

TEST_F(FirstFightTutorial, TheFightWaitsPausesUnderTheTipAndTheFirstMoveMarksStepTwo) {
    std::vector<uint8_t> pauses;
    game::MessageDispatcher::Instance().m_kPauseOrResumeFight +=
        game::MessageDispatcher::PauseOrResumeFight(this, [&pauses](uint8_t f) { pauses.push_back(f); });
    FightMain* fight = Enter(BattleState::PVE, 3);
    ASSERT_NE(fight, nullptr);
    // The set-up ran only through the tutorial's state.
    EXPECT_EQ(tutorial->battleHooks(), (std::vector<std::string>{"CheckBeforeFightMainInit"}));
    ASSERT_NE(fight->getMoveControler(), nullptr);
    // Paused by the HUD's state, under the tip of the set-up's state.
    EXPECT_EQ(tutorial->curState, 130);
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1}));
    const char* kTips = "UI Root/UserGuideCamera/Panel/Anchor/PanelTips";
    ASSERT_TRUE(world_.FindAny(kTips)->activeInHierarchy());
    // Beside the bubble, the guide character's picture: hero 35000075.
    engine::GameObject* guideHero = world_.FindAny(std::string(kTips) + "/Hero");
    ASSERT_NE(guideHero, nullptr);
    const auto* picture = guideHero->GetComponent<widgets::UITexture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->mainTexture(), "35000075");
    world_.AdvanceRealTime(0.3f);
    ASSERT_TRUE(world_.Tap(kTips));
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(tutorial->curState, 132);
    world_.Step();
    fight->getMoveControler()->On_JoystickMove(0.3f, 0.4f);
    ASSERT_TRUE(peer.WaitFor(1, 5s, game::UserGuide::SERVER_SETUSERGUIDE_REQ));
    std::vector<uint8_t> store;
    for (const auto& r : peer.received())
        if (r.id == game::UserGuide::SERVER_SETUSERGUIDE_REQ) store = r.payload;
    const std::vector<uint8_t> marks{0, 5, '1', ',', '1', ',', '1'};
    ASSERT_GE(store.size(), marks.size());
    EXPECT_EQ(std::vector<uint8_t>(store.end() - static_cast<long>(marks.size()), store.end()), marks);
    game::MessageDispatcher::Instance().m_kPauseOrResumeFight -=
        game::MessageDispatcher::PauseOrResumeFight(this, [](uint8_t) {});
}

}  // namespace

}  // namespace tutorial_custom_ops_test
