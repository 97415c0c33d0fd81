// The way into the stage campaign against a game server on 127.0.0.1: the city entered from
// the join reply, the HUD's battle button walking the role to the stage NPC, the stage
// selection at the furthest normal chapter read as a player reads it, a star box claimed at
// the server, and a stage of the first chapter touched. Also the stage list notice while the
// selection is open.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "city/CityWorld.h"
#include "city/MainUIPanel.h"
#include "city/NpcClick.h"
#include "uibase/NetDelayMgr.h"
#include "core/TimerManager.h"
#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/CutSceneManager.h"
#include "platform/engine/Random.h"
#include "battle/hud/BRSuccessPanel.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "features/stages/PassDetailPanel.h"
#include "platform/engine/PixelImage.h"
#include "features/stages/PassInstanceStarManager.h"
#include "features/stages/PassEntryUtil.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassSelectPanel.h"
#include "features/stages/UserGuide.h"
#include "features/stages/UGWidgets.h"
#include "features/stages/UG_Main.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "startup/GameLayers.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/TrainingPanel.h"
#include "protocol/connection/SocketCheck.h"
#include "platform/engine/PlayerPrefs.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "peers/StageScripts.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "model/ShopPaymentData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/PveWire.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "protocol/scene/SceneMsgReceiver.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/GameLayerNames.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "uibase/UIMgr.h"

namespace game::stagetest::stage_road_test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using citytest::kOwnId;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = ServerMessage;

// The private copy of the bundled resources.
struct ResourceCopy : testing::ResourceCopy {
    ResourceCopy() : testing::ResourceCopy("stageroad_") {}
};

struct CopiedResources {
    ResourceCopy copy;
};

// The client as shipped: the first scene's kept receivers (which pump the replies each frame),
// timers and connection supervisor serve the whole road.
class StageRoadTest : public CopiedResources, public citytest::ShippedCityWorld {
protected:
    StageRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        // The sample role's progress, as its role detail leaves it.
        NewPveData& pve = NewPveData::Instance();
        for (const auto& r : peers::stage::SampleStages()) pve.AddBattleDetailList(r);
        for (const auto& c : peers::stage::SampleChapters()) pve.AddChapterPrize(c);
        pve.newUnlockedPass = peers::stage::kSampleNewStage;
        PassDetailPanel::passInfo = nullptr;
        ASSERT_TRUE(Connect());
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        LoadingMgr::enterGame = false;
        NewPveData::Instance().newUnlockedPass.clear();
        PassDetailPanel::passInfo = nullptr;
    }

    // Frames until `predicate` holds; bounded in wall time (a real connection runs meanwhile).
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    bool Connect() {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
               peer.WaitForClient(5s);
    }
    void JoinCity() {
        auto join = std::make_shared<RoleJoinSceneResp>();
        join->setRoleId(kOwnId);
        join->setSceneNo(1001);
        join->setRolePointList({citytest::Role(kOwnId, "Me", 30000001, {2, 0, 3})});
        join->setRoleNum(1);
        peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
        SceneMsgSender::JoinScene(false, 0);
        ASSERT_TRUE(RunUntil([] {
            return MainUIPanel::get_Instance() && UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel");
        }));
    }
    std::vector<uint8_t> Payload(int32_t id) const {
        for (const auto& r : peer.received())
            if (r.id == id) return r.payload;
        return {};
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeSelf();
    }

    peers::GamePeer peer;
};

constexpr const char* kPanel = "UI Root/Camera/PassSelectPanel/";
const std::string kStrip = std::string(kPanel) + "ChapterView/ChapterParent/";
const std::string kBox = std::string(kPanel) + "AnchorBottom/Box/";
std::string Card(int chapter) { return kStrip + "chapter_" + std::to_string(chapter) + "/"; }
std::string Stage(int chapter, int k) { return Card(chapter) + "PassParent/pass_" + std::to_string(k) + "/"; }

TEST_F(StageRoadTest, TheBattleButtonLeadsToTheFurthestChapterWhereABoxIsClaimedAndAStageChosen) {
    JoinCity();
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Left/Battle"));
    ASSERT_TRUE(RunUntil([] { return PassSelectPanel::Instance() != nullptr; }, 20.0f)) << "the walk reached the stage NPC";
    world.Advance(0.5f);
    PassSelectPanel* panel = PassSelectPanel::Instance();
    EXPECT_EQ(panel->curOpenChapterNo, 2);
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "AnchorTopLeft/SceneLabel"), XmlFile::Instance().GetSceneInfo(1001)->name);

    // The furthest stage is in view; the locked one beside it too.
    EXPECT_TRUE(world.IsVisible(Stage(2, 2) + "Name"));
    EXPECT_EQ(world.LabelText(Stage(2, 2) + "Name"), "夜袭");
    EXPECT_TRUE(Shown(Stage(2, 2) + "Sprite_Xin"));
    EXPECT_TRUE(Shown(Stage(2, 2) + "NewEffect"));
    EXPECT_FALSE(Shown(Stage(2, 2) + "OneLock"));
    EXPECT_EQ(world.SpriteName(Stage(2, 1) + "Stars/Star_3"), "pass_25");
    EXPECT_TRUE(Shown(Stage(2, 3) + "OneLock"));
    EXPECT_FALSE(Shown(Card(1) + "Lock"));
    EXPECT_FALSE(Shown(Card(2) + "Lock"));
    EXPECT_EQ(world.LabelText(Card(2) + "CityName"), "南城");

    // Chapter 2: 3 of 9 stars, box 1 due.
    EXPECT_EQ(world.LabelText(kBox + "Desc/GetNum"), "3/9");
    EXPECT_EQ(world.LabelText(kBox + "Desc/NeedNum"), "3");
    EXPECT_TRUE(Shown(kBox + "BoxList/1/effect_ui_baoxiang"));
    EXPECT_TRUE(Shown(Card(2) + "Prompt"));
    peer.OnMessage(SM::SERVER_CHAPTER_PRIZE_GET_REQ, SM::SERVER_CHAPTER_PRIZE_GET_RESP,
                   peers::stage::PrizeReply(1, 2, "1", 2));
    ASSERT_TRUE(world.Tap(kBox + "BoxList/1"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_CHAPTER_PRIZE_GET_REQ));
    EXPECT_EQ(Payload(SM::SERVER_CHAPTER_PRIZE_GET_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_CHAPTER_PRIZE_GET_REQ), Wire().u8(1).i32(2).u8(1).b}));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), "恭喜获得");
    EXPECT_EQ(world.SpriteName(kBox + "BoxList/1/box"), "guanka_31");
    EXPECT_FALSE(Shown(Card(2) + "Prompt"));
    world.mgr().CloseUI("PackageGainPanel");
    world.Step();

    // The first chapter, then its second stage.
    ASSERT_TRUE(world.Tap(Card(1)));
    world.Advance(0.5f);
    EXPECT_EQ(panel->curOpenChapterNo, 1);
    EXPECT_FLOAT_EQ(world.FindAny(kBox)->transform()->localPosition().y, -200.0f) << "chapter 1 has no boxes";
    EXPECT_EQ(world.SpriteName(Stage(1, 5) + "Stars/Star_1"), "pass_25");
    EXPECT_EQ(world.SpriteName(Stage(1, 5) + "Stars/Star_2"), "pass_24");
    ASSERT_TRUE(world.Tap(Stage(1, 2)));
    world.Step();
    EXPECT_NE(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
    ASSERT_NE(PassDetailPanel::passInfo, nullptr);
    EXPECT_EQ(PassDetailPanel::passInfo->No, 10102);
    EXPECT_EQ(PassDetailPanel::chapterNo, 1);
    EXPECT_EQ(PassDetailPanel::challengeType, 1);
}

TEST_F(StageRoadTest, TheStageListNoticeMarksTheNewStageOnTheOpenSelection) {
    JoinCity();
    PassEntryUtil::ShowPassPanelInMaxPass();
    world.Advance(0.5f);
    ASSERT_NE(PassSelectPanel::Instance(), nullptr);
    ASSERT_TRUE(Shown(Stage(2, 3) + "OneLock"));
    auto list = peers::stage::SampleStages();
    list.push_back(peers::stage::Record(1, 2, 10203, 0));
    peer.SendRaw(peer.Frame(SM::SERVER_REFRESH_PASS_RESP, peers::stage::RefreshReply(list, "10203")));
    ASSERT_TRUE(RunUntil([] { return NewPveData::Instance().newUnlockedPass == "10203"; }));
    EXPECT_FALSE(Shown(Stage(2, 3) + "OneLock"));
    EXPECT_TRUE(Shown(Stage(2, 3) + "Sprite_Xin"));
    EXPECT_EQ(NewPveData::Instance().GetBattleDetailList().size(), 10u);
    // The same list again: the model is refreshed, the panel left alone.
    world.FindAny(Stage(2, 3) + "Sprite_Xin")->SetActive(false);
    peer.SendRaw(peer.Frame(SM::SERVER_REFRESH_PASS_RESP, peers::stage::RefreshReply(list, "10203")));
    world.Advance(0.5f);
    EXPECT_FALSE(Shown(Stage(2, 3) + "Sprite_Xin"));
}


// ---- the stage detail panel ----

// The bundled sample tutorial walked by taps in the city entered from the game peer, with five
// finished steps loaded from it: the tip (a tap inside 0.3 s does nothing), the HUD's battle
// button lifted onto "UserGuide" with its pointer, its tap walking the role to the stage NPC
// while the peer receives six marks; the first stage card with its hand and bubble, marking
// step 6; the detail panel's start button with its pointer, marking step 7. After each pointed
// tap nothing of the tutorial is left on screen.
class TutorialRoadTest : public StageRoadTest {
protected:
    static constexpr int kGuideLayer = GameLayers::kUserGuide;
    void SetUp() override {
        StageRoadTest::SetUp();
        // The city's tables include the tutorial's.
        ASSERT_NE(XmlFile::Instance().GetUGCheckPointsDataDict().Find(6), nullptr);
        game::GameLayers::Define();
        // The shipped tutorial: its progress on the kept receivers, its engine on the kept UI root.
        guide = world.receivers()->GetComponent<UserGuide>();
        ASSERT_NE(guide, nullptr);
        tutorial = world.root()->GetComponent<UG_Main>();
        ASSERT_NE(tutorial, nullptr);
        // A new role: only the first stage is open.
        NewPveData& pve = NewPveData::Instance();
        pve.GetBattleDetailList().clear();
        pve.AddBattleDetailList(peers::stage::Record(1, 1, 10101, 0));
        pve.newUnlockedPass.clear();
    }
    void TearDown() override {
        testsupport::ClearGameLayerNames();
        StageRoadTest::TearDown();
    }
    // Nothing of the tutorial on screen: no mask, no guide camera, no highlight, no pointer (but
    // the next state's, on `next`, when the tap already led to it).
    void ExpectNothingLeft(const char* after, engine::GameObject* next = nullptr) {
        world.Step();
        EXPECT_FALSE(tutorial->m_CameraObject->activeSelf()) << after;
        EXPECT_FALSE(tutorial->m_MaskSprite->transform()->parent()->gameObject()->activeSelf()) << after;
        EXPECT_FALSE(tutorial->IsInHighlightMode()) << after;
        for (UGNotifyClickItem* item : engine::FindObjectsOfType<UGNotifyClickItem>())
            EXPECT_EQ(item->gameObject(), next) << after << ": a pointer left on " << item->gameObject()->name();
        // The rig itself lives on the tutorial's layer, and so does the next state's pointer;
        // nothing else may be left on it.
        engine::Transform* rig = tutorial->m_CameraObject->transform();
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            if (!t->IsChildOf(rig) && !(next && t->IsChildOf(next->transform()))) {
                EXPECT_NE(t->gameObject()->layer(), kGuideLayer) << after << ": " << t->gameObject()->name() << " still lifted";
            }
    }
    // What a tap at the centre of that object would reach.
    engine::GameObject* HitAt(const std::string& path) const {
        engine::Vector2 at;
        return world.CenterOf(path, at) ? widgets::UICamera::Raycast(at) : nullptr;
    }
    // The marks of the last progress the peer was sent: the text that ends its payload.
    std::string LastMarks() const {
        std::vector<uint8_t> p;
        for (const auto& r : peer.received())
            if (r.id == UserGuide::SERVER_SETUSERGUIDE_REQ) p = r.payload;
        size_t at = p.size();
        while (at > 0 && (std::isdigit(p[at - 1]) || p[at - 1] == ',')) --at;
        return std::string(p.begin() + static_cast<long>(at), p.end());
    }
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }

    UserGuide* guide = nullptr;
    UG_Main* tutorial = nullptr;
};

TEST_F(TutorialRoadTest, TheSampleTutorialIsWalkedByTapsFromTheCityToTheStartButton) {
    bool loaded = false;
    guide->SendQueryUserGuideProgressReq(kOwnId, UserGuide::QueryUserGuideCallback(&loaded, [&loaded] { loaded = true; }));
    ASSERT_TRUE(peer.WaitFor(1, 5s, UserGuide::SERVER_GETUSERGUIDE_REQ));
    peer.SendRaw(pvetest::ServerFrame(UserGuide::SERVER_GETUSERGUIDE_RESP, Wire().i32(1).str("1,1,1,1,1").b));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));

    // The main screen raises its trigger: mask and tip; a tap at once does nothing.
    auto join = std::make_shared<RoleJoinSceneResp>();
    join->setRoleId(kOwnId);
    join->setSceneNo(1001);
    join->setRolePointList({citytest::Role(kOwnId, "Me", 30000001, {2, 0, 3})});
    join->setRoleNum(1);
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);
    SceneMsgSender::JoinScene(false, 0);
    ASSERT_TRUE(RunUntil([&] { return tutorial->curState == 100; }));
    const char* kTips = "UI Root/UserGuideCamera/Panel/Anchor/PanelTips";
    ASSERT_TRUE(world.FindAny(kTips)->activeInHierarchy());
    EXPECT_TRUE(world.FindAny("UI Root/UserGuideCamera/Panel/Mask")->activeInHierarchy());
    // The tip is drawn and answered by the guide camera, and it takes a tap anywhere: the city's
    // battle button under it is not reached.
    const std::string battle = "UI Root/Camera/MainUIPanel/Left/Battle";
    engine::GameObject* tip = world.FindAny(kTips);
    EXPECT_EQ(tip->layer(), kGuideLayer);
    EXPECT_EQ(world.FindAny(std::string(kTips) + "/Tips")->layer(), kGuideLayer) << "the bubble";
    EXPECT_EQ(HitAt(battle), tip) << "the tip takes the tap meant for the battle button";
    world.Tap(battle);
    EXPECT_EQ(tutorial->curState, 100) << "a tap inside 0.3 s does nothing";
    world.Tap(kTips);
    EXPECT_EQ(tutorial->curState, 100) << "a tap inside 0.3 s does nothing";
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }));
    world.AdvanceRealTime(0.3f);
    const int battleLayer = world.FindAny(battle)->layer();
    ASSERT_TRUE(world.Tap(kTips));
    EXPECT_EQ(tutorial->curState, 101);

    // The battle button on "UserGuide" with its pointer; its tap walks the role and marks step 5.
    engine::GameObject* button = world.FindAny(battle);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->layer(), kGuideLayer);
    auto* pointed = button->GetComponent<UGNotifyClickItem>();
    ASSERT_NE(pointed, nullptr);
    ASSERT_TRUE(pointed->arrow);
    EXPECT_EQ(pointed->arrow->layer(), kGuideLayer) << "the pointer is drawn by the guide camera";
    world.Advance(0.25f);
    EXPECT_EQ(HitAt(battle), button) << "the lifted button is answered through the guide camera";
    ASSERT_TRUE(world.Tap(battle));
    ASSERT_TRUE(peer.WaitFor(1, 5s, UserGuide::SERVER_SETUSERGUIDE_REQ));
    EXPECT_EQ(LastMarks(), "1,1,1,1,1,1");
    ExpectNothingLeft("the battle button");
    EXPECT_EQ(button->layer(), battleLayer) << "put back on its own layer";

    // The walk ends at the stage NPC: the selection points at the first stage card.
    ASSERT_TRUE(RunUntil([] { return PassSelectPanel::Instance() != nullptr; }, 20.0f)) << "the walk reached the stage NPC";
    ASSERT_TRUE(RunUntil([&] { return tutorial->curState == 110; }, 2.0f));
    const std::string card = Stage(1, 1);
    engine::GameObject* cardObject = world.FindAny(card.substr(0, card.size() - 1));
    ASSERT_NE(cardObject, nullptr);
    ASSERT_NE(cardObject->GetComponent<UGNotifyClickItem>(), nullptr);
    ASSERT_TRUE(cardObject->GetComponent<UGNotifyClickItem>()->arrow);
    EXPECT_EQ(cardObject->GetComponent<UGNotifyClickItem>()->arrow->layer(), kGuideLayer) << "the hand and its bubble";
    world.Advance(0.5f);
    ASSERT_TRUE(world.Tap(card.substr(0, card.size() - 1)));
    ASSERT_TRUE(peer.WaitFor(2, 5s, UserGuide::SERVER_SETUSERGUIDE_REQ));
    EXPECT_EQ(LastMarks(), "1,1,1,1,1,1,1");
    ExpectNothingLeft("the stage card", world.FindAny("UI Root/Camera/PassDetailPanel/FuncButton/ButtonStart"));

    // The detail panel points at its start button; the tap marks step 7 and starts the stage.
    ASSERT_TRUE(RunUntil([&] { return tutorial->curState == 120; }, 2.0f));
    const std::string start = "UI Root/Camera/PassDetailPanel/FuncButton/ButtonStart";
    ASSERT_NE(world.FindAny(start)->GetComponent<UGNotifyClickItem>(), nullptr);
    world.Advance(0.25f);
    ASSERT_TRUE(world.Tap(start));
    ASSERT_TRUE(peer.WaitFor(3, 5s, UserGuide::SERVER_SETUSERGUIDE_REQ));
    EXPECT_EQ(LastMarks(), "1,1,1,1,1,1,1,1");
    ExpectNothingLeft("the start button");
    EXPECT_EQ(Sent(UserGuide::SERVER_SETUSERGUIDE_REQ), 3u);
}

class StageDetailTest : public StageRoadTest {
protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        SceneData::Instance().SaveCurSceneNo(1001);
        HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(20);
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setSp(100);
        RoleData::Instance().set_RoleDetail(detail);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(3);
    }
    void TearDown() override {
        RoleData::Instance().set_RoleDetail(nullptr);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        StageRoadTest::TearDown();
    }
    // Opens the detail panel of that stage as the selection does.
    PassDetailPanel* Detail(uint8_t type, int32_t chapter, int32_t no) {
        engine::Transform* opened = world.mgr().OpenUI("PassDetailPanel");
        EXPECT_NE(opened, nullptr);
        auto* panel = opened ? opened->gameObject()->GetComponent<PassDetailPanel>() : nullptr;
        if (panel) panel->SetPassData(type, XmlFile::Instance().GetPassInfo(type, chapter, no), chapter);
        world.Step();
        return panel;
    }
    std::string Tip() const { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }
    std::string DialogText() const { return world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"); }
    void CloseTips() {
        world.mgr().CloseAllUI();
        world.Step();
    }
    void PlayToTheResult(bool win, std::shared_ptr<FightEndResp> reply);
    static constexpr const char* kDetail = "UI Root/Camera/PassDetailPanel/";
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
};

TEST_F(StageDetailTest, ALockedStageShowsItsTipGreyButtonsAndNoStarsAndRefusesEveryButton) {
    NewPveData::Instance().GetBattleDetailList().clear();
    NewPveData::Instance().AddBattleDetailList(peers::stage::Record(1, 1, 10101, 3));
    NewPveData::Instance().AddBattleDetailList(peers::stage::Record(1, 1, 10102, 0));
    Detail(1, 1, 10103);
    const std::string lock = "请先通关[ffd800]普通关卡[-]1-1-2";
    EXPECT_EQ(Tip(), lock);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Shown(std::string(kDetail) + "InstanceStar/GetStar/Star_" + std::to_string(k)));
    for (const char* b : {"ButtonReset", "ButtonFiveSweep", "ButtonStart"})
        EXPECT_EQ(world.SpriteName(std::string(kDetail) + "FuncButton/" + b), "miniBtn_gray") << b;
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "FuncButton/ButtonReset/Label"), "扫荡");
    struct Case {
        const char* button;
        std::string tip;
    };
    for (const Case& c : {Case{"ButtonStart", lock}, Case{"ButtonReset", "三星通关后才能扫荡"},
                          Case{"ButtonFiveSweep", "通关后才能扫荡"}}) {
        SCOPED_TRACE(c.button);
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.Step();
        ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/" + c.button));
        world.Step();
        EXPECT_EQ(Tip(), c.tip);
    }
    // The main hero below the stage's level: the level tip, for an unlocked stage too.
    CloseTips();
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(1);
    Detail(1, 1, 10102);
    EXPECT_EQ(Tip(), "主角2级开放");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Title/Label"), "再战");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/StrengthConsume/Value"), "6");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/NeedLevel/Value"), "2");
    EXPECT_FALSE(Shown(std::string(kDetail) + "Detail/ChallengeNum"));
    peer.WaitFor(1, 100ms, SM::SERVER_START_FIGHT_REQ);
    EXPECT_EQ(Count(SM::SERVER_START_FIGHT_REQ) + Count(SM::SERVER_SWEEP_REQ), 0u);
}

// The detail page as the renderer draws it: the page stands out from what lies under it, and
// its buttons, close button and stars from the page; a locked stage's grey buttons from the
// page and from the buttons of a stage that can be fought.
TEST_F(StageDetailTest, ThePageItsButtonsCloseAndStarsStandOutFromEachOther) {
    NewPveData::Instance().GetBattleDetailList().clear();
    NewPveData::Instance().AddBattleDetailList(peers::stage::Record(1, 1, 10101, 3));
    NewPveData::Instance().AddBattleDetailList(peers::stage::Record(1, 1, 10102, 0));
    // The colour at a point of a widget, in from its left edge by `in` pixels at half height.
    auto colour = [&](const engine::PixelImage& img, const std::string& path, float in) {
        const engine::Rect r = world.ScreenRect(std::string(kDetail) + path);
        EXPECT_GT(r.width, 2 * in) << path;
        return img.At(static_cast<int>(r.x + in), img.height() - 1 - static_cast<int>(r.y + r.height / 2));
    };
    Detail(1, 1, 10101);
    auto open = world.Render();
    ASSERT_TRUE(open);
    const uint32_t page = colour(*open, "Border", 40);
    EXPECT_NE(page, colour(*open, "Background", 10)) << "the page on its backdrop";
    EXPECT_NE(page, engine::Rgba(255, 255, 255));
    for (const char* path : {"FuncButton/ButtonReset", "FuncButton/ButtonFiveSweep", "FuncButton/ButtonStart",
                             "Border/ButtonClose", "InstanceStar/GetStar/Star_1", "InstanceStar/GetStar/Star_3"}) {
        ASSERT_TRUE(Shown(std::string(kDetail) + path)) << path;
        EXPECT_NE(colour(*open, path, 6), page) << path;
    }
    const uint32_t button = colour(*open, "FuncButton/ButtonStart", 6);
    CloseTips();
    Detail(1, 1, 10103);  // locked: grey buttons
    auto locked = world.Render();
    ASSERT_TRUE(locked);
    for (const char* path : {"FuncButton/ButtonReset", "FuncButton/ButtonFiveSweep", "FuncButton/ButtonStart"}) {
        EXPECT_NE(colour(*locked, path, 6), page) << path;
        EXPECT_NE(colour(*locked, path, 6), button) << path << " is grey";
    }
}

TEST_F(StageDetailTest, AnEliteStageWithoutChallengesBuysAResetAtTheNextPrice) {
    auto record = peers::stage::Record(2, 1, 20101, 3);
    record->setCanFightNum(0);
    record->setGoldNum(1);
    NewPveData::Instance().AddBattleDetailList(record);
    Detail(2, 1, 20101);
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "FuncButton/ButtonReset/Label"), "重置");
    EXPECT_FALSE(Shown(std::string(kDetail) + "FuncButton/ButtonFiveSweep"));
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/ChallengeNum/Value"), "0");
    auto reset = peers::stage::ResetReply(2);
    reset->setSourceType(2);  // the gold paid
    reset->setSourceChange(-100);
    peer.OnMessage(SM::SERVER_RESET_CANFIGHTNUM_REQ, SM::SERVER_RESET_CANFIGHTNUM_RESP, reset);
    const std::shared_ptr<QueryRoleInfoResp> kept = RoleData::Instance().get_RoleInfoResp();
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setCoin(500);
    RoleData::Instance().set_RoleInfoResp(info);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonReset"));
    world.Step();
    EXPECT_EQ(DialogText(), "是否花费100元宝重置3次挑战？");  // the second price: one reset bought
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_RESET_CANFIGHTNUM_REQ));
    EXPECT_EQ(Payload(SM::SERVER_RESET_CANFIGHTNUM_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_RESET_CANFIGHTNUM_REQ), Wire().u8(2).i32(1).i32(20101).b}));
    ASSERT_TRUE(RunUntil([&] { return record->getGoldNum() == 2; }));
    EXPECT_EQ(record->getCanFightNum(), 3);
    EXPECT_EQ(info->getCoin(), 400);
    RoleData::Instance().set_RoleInfoResp(kept);
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/ChallengeNum/Value"), "3");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "FuncButton/ButtonReset/Label"), "扫荡");
    // All resets used: the tip.
    record->setCanFightNum(0);
    CloseTips();
    Detail(2, 1, 20101);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonReset"));
    world.Step();
    EXPECT_EQ(Tip(), "今日重置次数已用完");
}

TEST_F(StageDetailTest, SweepsCheckStaminaAndChallengesAndLockTheButtonsForHalfASecond) {
    auto record = NewPveData::Instance().GetBattleDetail(1, 1, 10102);
    ASSERT_NE(record, nullptr);  // 3 stars, 5 challenges; the stage costs 6
    record->setCanFightNum(4);
    Detail(1, 1, 10102);
    // Fewer than 5 challenges: nothing, no message.
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonFiveSweep"));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
    record->setCanFightNum(5);
    RoleData::Instance().get_RoleDetail()->setSp(29);  // five sweeps need 30
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonFiveSweep"));
    world.Step();
    RoleData::Instance().get_RoleDetail()->setSp(30);
    CloseTips();
    PassDetailPanel* panel = Detail(1, 1, 10102);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonFiveSweep"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_SWEEP_REQ));
    EXPECT_EQ(Count(SM::SERVER_SWEEP_REQ), 1u);
    EXPECT_EQ(Payload(SM::SERVER_SWEEP_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_SWEEP_REQ), Wire().u8(1).i32(1).i32(10102).u8(5).b}));
    auto* start = panel->startButton->GetComponent<engine::Collider>();
    auto* five = panel->fiveSweepButton->GetComponent<engine::Collider>();
    EXPECT_FALSE(start->enabled());
    EXPECT_FALSE(five->enabled());
    world.Advance(0.4f);
    EXPECT_FALSE(start->enabled());
    world.Advance(0.2f);
    EXPECT_TRUE(start->enabled());
    EXPECT_TRUE(five->enabled());
}

// The sweep reply stores the challenges left and updates the open panel in place; a reply for
// a stage without record changes nothing.
TEST_F(StageDetailTest, ASweepReplyCountsTheChallengesDownOnTheOpenPanel) {
    auto record = peers::stage::Record(2, 1, 20101, 3);
    record->setCanFightNum(1);
    NewPveData::Instance().AddBattleDetailList(record);
    Detail(2, 1, 20101);
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/ChallengeNum/Value"), "1");
    peer.OnMessage(SM::SERVER_SWEEP_REQ, SM::SERVER_SWEEP_RESP, peers::stage::SweepReply(2, 1, 20101, 0, 1));
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonReset"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_SWEEP_REQ));
    EXPECT_EQ(Payload(SM::SERVER_SWEEP_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_SWEEP_REQ), Wire().u8(2).i32(1).i32(20101).u8(1).b}));
    ASSERT_TRUE(RunUntil([&] { return record->getCanFightNum() == 0; }));
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/ChallengeNum/Value"), "0");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "FuncButton/ButtonReset/Label"), "重置");

    testsupport::LogCapture log;
    peer.SendRaw(peer.Frame(SM::SERVER_SWEEP_RESP, peers::stage::SweepReply(2, 1, 29999, 4, 1)));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("sweep reply for a stage without record: 2,1,29999"); }));
    EXPECT_EQ(record->getCanFightNum(), 0);
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/ChallengeNum/Value"), "0");
}

TEST_F(StageDetailTest, StartSendsTheStageCachesItAndClosesThePanel) {
    JoinCity();
    Detail(1, 1, 10102);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonStart"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_START_FIGHT_REQ));
    const int32_t mainHeroId = HeroData::Instance().GetMainHeroInfo()->getHeroId();
    EXPECT_EQ(Payload(SM::SERVER_START_FIGHT_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_START_FIGHT_REQ),
                   Wire().u8(1).u8(1).str("1,1,10102").i32(1).i32(kOwnId).i32(mainHeroId).u8(1).b}));
    EXPECT_EQ(PassManager::cacheChallengeType, 1);
    EXPECT_EQ(PassManager::cacheChapterNo, 1);
    EXPECT_EQ(PassManager::cachePassNo, 2);
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
    // A stage of another city: the walk is offered, both stage panels close, nothing is sent.
    PassEntryUtil::ShowPassPanel(1, 2, 10201, false);
    world.Step();
    Detail(1, 2, 10201);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonStart"));
    world.Step();
    EXPECT_EQ(DialogText(), "该关卡在南城，是否前往？");
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI("PassSelectPanel"), nullptr);
    EXPECT_EQ(Count(SM::SERVER_START_FIGHT_REQ), 1u);
    // The walk to the gate is under way, the stage NPC of city 2 its end.
    SceneData& scene = SceneData::Instance();
    EXPECT_EQ(scene.scTargetCityNo, 2);
    EXPECT_EQ(scene.scTargetNpcFunc, static_cast<SceneNpcInfo::Function>(6));
    const std::string* text = std::any_cast<std::string>(&scene.scAttachParam);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "1_2_10201");
    // On arrival the stage NPC's function gets that text and opens the stage again (the
    // bundled tables have one city: its stage NPC stands in for city 2's).
    PassDetailPanel::passInfo = nullptr;
    NpcClick::OpenNpcFunction(10005, *text);
    world.Step();
    ASSERT_NE(PassDetailPanel::passInfo, nullptr);
    EXPECT_EQ(PassDetailPanel::passInfo->No, 10201);
    EXPECT_NE(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
}

// Rows the panel cannot read fully: a cost without a number costs 0, predecessor entries
// without "-" are skipped, a predecessor without a table row and a missing condition row are
// logged; a type without reset prices and a VIP level without a row refuse as "none".
TEST_F(StageDetailTest, IncompleteRowsAreReadAsNothingAndLogged) {
    ChallengeInfo type;
    type.No = 3;
    type.Name = "试炼关卡";
    NewChapterInfo chapter;
    chapter.No = 1;
    chapter.Index = "1";
    PassInfo locked;
    locked.No = 30101;
    locked.Name = "试炼一";
    locked.otherCondition = "sp-";
    locked.battleCondition = "pass10101,pass-10102,pass-39999";
    locked.starConditionList = {1, 999};
    locked.startGuide = -1;
    PassInfo open = locked;
    open.No = 30102;
    open.battleCondition.clear();
    chapter.passInfoList = {locked, open};
    type.newChapterInfoList = {chapter};
    XmlFile::Instance().AddChallengeInfo(type);
    testsupport::LogCapture log;
    Detail(3, 1, 30101);
    EXPECT_TRUE(log.Contains("needLockChallengeInfo is null, passNo: 39999"));  // 10102 is won
    EXPECT_TRUE(log.Contains("InstanceStar.xml has not this no, no: 999"));
    EXPECT_TRUE(log.Contains("names no number; it costs 0"));
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "InstanceStar/Condition0/Label"), "通关即可");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "InstanceStar/Condition1/Label"), "");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/StrengthConsume/Value"), "0");

    auto record = peers::stage::Record(3, 1, 30102, 2);
    NewPveData::Instance().AddBattleDetailList(record);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(99);  // no row: every allowance 0
    CloseTips();
    Detail(3, 1, 30102);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonReset"));
    world.Step();
    EXPECT_EQ(DialogText(), XmlFile::Instance().GetFixedText("FbUI_12"));
    record->setCanFightNum(0);
    CloseTips();
    Detail(3, 1, 30102);
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "FuncButton/ButtonReset/Label"), "扫荡");  // no reset to buy
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonReset"));
    world.Step();
    EXPECT_EQ(Tip(), XmlFile::Instance().GetFixedText("Pass_23"));
    EXPECT_EQ(Count(SM::SERVER_SWEEP_REQ) + Count(SM::SERVER_RESET_CANFIGHTNUM_REQ), 0u);
}

// Closing goes back to the stage selection, or, on an errand for an awakening material, back
// to the hero screens with the selection closed too.
TEST_F(StageDetailTest, CloseReturnsToTheSelectionOrToTheHeroScreensOfAnErrand) {
    Detail(1, 1, 10102);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "Border/ButtonClose"));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
    EXPECT_NE(world.mgr().GetOpenUI("PassSelectPanel"), nullptr);

    AdvancedEquipTipData::set_IsGetRouseItem(true);
    AdvancedEquipTipData::set_OtherHeroNo(30000001);  // the role's main hero
    Detail(1, 1, 10102);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "Border/ButtonClose"));
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI("PassSelectPanel"), nullptr);
    EXPECT_NE(world.mgr().GetOpenUI("NewHerosUIPanel"), nullptr);
    AdvancedEquipTipData::ResetForRoleChange();
}

// A stage whose pre-fight story was not shown looks for it first; the fight starts either way.
TEST_F(StageDetailTest, APreFightStoryNotYetShownIsLookedForBeforeTheStart) {
    testsupport::LogCapture log;
    auto record = NewPveData::Instance().GetBattleDetail(1, 1, 10102);
    for (uint8_t shown : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(shown));
        record->setShowStory(shown);
        log.Clear();
        const size_t before = Count(SM::SERVER_START_FIGHT_REQ);
        Detail(1, 1, 10102);
        ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonStart"));
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, SM::SERVER_START_FIGHT_REQ));
        EXPECT_EQ(log.Contains("no passNo in Story.xml, passNo: 10102"), shown == 0);
        world.Step();
    }
}

// The road of a new role's first stage: the HUD's battle button to the stage, its detail, the
// start with its pre-fight story, the fight (the test clears the waves, standing in for the
// combat), the five-second delay, the report and the reply with two stars; the victory and
// battle report tapped through, the hero query and the join request at the server, and back in
// the city the stage selection at the chapter just played.
TEST_F(StageDetailTest, AStageIsPlayedFromTheCityThroughItsFightAndBack) {
    NewPveData& pve = NewPveData::Instance();
    pve.GetBattleDetailList().clear();
    pve.GetChapterPrizeList().clear();
    pve.AddBattleDetailList(peers::stage::Record(1, 1, 10101, 0));
    pve.newUnlockedPass = "10101";
    JoinCity();
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/Left/Battle"));
    ASSERT_TRUE(RunUntil([] { return PassSelectPanel::Instance() != nullptr; }, 20.0f)) << "the walk reached the stage NPC";
    world.Advance(0.5f);
    EXPECT_EQ(PassSelectPanel::Instance()->curOpenChapterNo, 1);
    EXPECT_TRUE(world.IsVisible(Stage(1, 1) + "Name"));
    EXPECT_TRUE(Shown(Stage(1, 2) + "OneLock"));
    ASSERT_TRUE(world.Tap(Stage(1, 1)));
    world.Step();

    // The detail as the player reads it.
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Title/Label"), "初战");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "InstanceStar/Condition0/Label"), "通关即可");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "InstanceStar/Condition1/Label"), "90秒内通关");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "InstanceStar/Condition2/Label"), "阵亡武将不超过1名");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/StrengthConsume/Value"), "6");
    EXPECT_EQ(world.LabelText(std::string(kDetail) + "Detail/PassDesc/PassDesc"), "山贼占据了村口，击退他们。");
    engine::GameObject* drops = world.FindAny(std::string(kDetail) + "DropOut/ItemList");
    ASSERT_NE(drops, nullptr);
    EXPECT_GE(drops->transform()->childCount(), 1);

    // Start: the pre-fight story first, tapped through; its end sends the start request.
    peer.OnMessage(SM::SERVER_START_FIGHT_REQ, SM::SERVER_START_FIGHT_RESP, peers::stage::StartReply());
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonStart"));
    ASSERT_TRUE(RunUntil([] { return UIMgr::Instance()->GetOpenUI("StoryPanel") != nullptr; }));
    EXPECT_TRUE(Payload(SM::SERVER_START_FIGHT_REQ).empty()) << "nothing is sent while the story plays";
    ASSERT_TRUE(RunUntil([&] {
        if (world.mgr().GetOpenUI("StoryPanel")) world.Tap("UI Root/Camera/StoryPanel/Collider");
        return !Payload(SM::SERVER_START_FIGHT_REQ).empty();
    }, 20.0f)) << "the story's last tap starts the fight";
    const int32_t mainHeroId = HeroData::Instance().GetMainHeroInfo()->getHeroId();
    EXPECT_EQ(Payload(SM::SERVER_START_FIGHT_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_START_FIGHT_REQ),
                   Wire().u8(1).u8(1).str("1,1,10101").i32(1).i32(kOwnId).i32(mainHeroId).u8(1).b}));
    peer.SendRaw(peer.Frame(SM::SERVER_INTOFIGHT_RESP,
                            peers::stage::IntoFightReply(1, "1,1,10101", mainHeroId, 30000001)));
    ASSERT_TRUE(RunUntil([] {
        return FightMain::s_instance() && FightMain::s_instance()->getCurrentBattleState() == StateID::BT_SID_FIGHTING;
    }, 30.0f)) << "the stage loaded and its fight began";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fb_001");
    engine::GameObject* stars = world.FindAny("UI Root/Camera/FightPanel/AnchorBottomRight/InstanceStar");
    ASSERT_NE(stars, nullptr);
    int rows = 0;
    for (int i = 0; i < stars->transform()->childCount(); ++i) {
        engine::GameObject* row = stars->transform()->GetChild(i)->gameObject();
        rows += row->activeSelf() && row->GetComponent<PassInstanceStarManager>() != nullptr;
    }
    EXPECT_EQ(rows, 3);

    // The waves cleared as they come; the bags' pause, then the five-second delay counting down
    // on the test clock and the report.
    peer.OnMessage(SM::SERVER_FIGHT_END_REQ, SM::SERVER_FIGHT_END_RESP,
                   peers::stage::FightEndReply("1,2", "1,2,3", 2));
    ASSERT_TRUE(RunUntil([&] {
        for (Warrior* w : FightMain::s_instance()->getBattleWarriors().getRedWarriorList())
            if (w && w->getTroops()) w->getTroops()->SetDeath();
        return world.mgr().GetOpenUI("FightCheckDelayPanel") != nullptr;
    }, 30.0f)) << "every wave cleared";
    EXPECT_EQ(PassManager::Instance().GetPassResult(), PassManager::PassResult::PR_SUCCESS);
    const std::string delay = "UI Root/Camera/FightCheckDelayPanel/RealPanel/AnchorTop/FightCheck/Time";
    std::vector<std::string> counted;
    ASSERT_TRUE(RunUntil([&] {
        const std::string shown = world.LabelText(delay);
        if (!shown.empty() && (counted.empty() || counted.back() != shown)) counted.push_back(shown);
        return world.mgr().GetOpenUI("FightCheckDelayPanel") == nullptr;
    }, 20.0f));
    EXPECT_EQ(counted, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_FIGHT_END_REQ));
    ASSERT_TRUE(RunUntil([] { return NewPveData::Instance().GetFightEndData() != nullptr; }));
    EXPECT_EQ(NewPveData::Instance().GetFightEndData()->getStarStr(), "1,2");
    EXPECT_EQ(world.mgr().GetOpenUI("FightPanel"), nullptr);
    EXPECT_EQ(Client::get_reSendMessage(), nullptr);  // the held report dropped

    // The server's new stage list: two stars on the stage, the next one open.
    auto list = std::vector<std::shared_ptr<BattleDetailRe>>{peers::stage::Record(1, 1, 10101, 2),
                                                             peers::stage::Record(1, 1, 10102, 0)};
    peer.SendRaw(peer.Frame(SM::SERVER_REFRESH_PASS_RESP, peers::stage::RefreshReply(list, "10102")));
    ASSERT_TRUE(RunUntil([] { return NewPveData::Instance().newUnlockedPass == "10102"; }));

    // The victory: two stars, the reached conditions first, the prizes; then the report.
    ASSERT_TRUE(RunUntil([] { return BRSuccessPanel::Instance() && !BRSuccessPanel::Instance()->showAnim; }, 10.0f));
    const std::string victory = "UI Root/Camera/BRSuccessPanel/RealPanel/";
    EXPECT_EQ(BRSuccessPanel::Instance()->starNum, 2);
    EXPECT_TRUE(world.IsVisible(victory + "effect_ui_jiesuanshengli/Stars/2"));
    EXPECT_FALSE(world.IsVisible(victory + "effect_ui_jiesuanshengli/Stars/3"));
    EXPECT_EQ(world.LabelText(victory + "Conditions/ConProto(Clone)/Desc"), "通关即可");
    engine::GameObject* cells = world.FindAny(victory + "ScrollView/Grid");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->transform()->childCount(), 2);  // the item and the silver
    const size_t before = peer.received().size();
    ASSERT_TRUE(world.Tap("UI Root/Camera/BRSuccessPanel/Texture"));
    ASSERT_TRUE(RunUntil([this] { return world.mgr().GetOpenUI("BRBattleReportPanel") != nullptr; }));
    EXPECT_EQ(world.mgr().GetOpenUI("BRSuccessPanel"), nullptr);
    ASSERT_TRUE(RunUntil([&] {
        if (world.mgr().GetOpenUI("BRBattleReportPanel")) world.Tap("UI Root/Camera/BRBattleReportPanel/Texture");
        return world.mgr().GetOpenUI("BRBattleReportPanel") == nullptr;
    }));
    EXPECT_EQ(world.mgr().GetOpenUI("BRLevelUpPanel"), nullptr);  // the main hero is at the table's top

    // Leaving the report: the heroes asked again, then the join request; the city reopens.
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_QUERY_HERO_REQ));
    ASSERT_TRUE(RunUntil([&] { return MainUIPanel::get_Instance() && PassSelectPanel::Instance(); }, 30.0f));
    std::vector<int32_t> after;
    for (size_t i = before; i < peer.received().size(); ++i)
        if (peer.received()[i].id != 0xFFFF) after.push_back(peer.received()[i].id);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], SM::SERVER_QUERY_HERO_REQ);
    EXPECT_EQ(after[1], SM::SERVER_JOIN_SCENE_REQ);
    world.Advance(0.5f);
    PassSelectPanel* panel = PassSelectPanel::Instance();
    EXPECT_EQ(panel->curOpenChapterNo, 1);
    EXPECT_EQ(world.SpriteName(Stage(1, 1) + "Stars/Star_1"), "pass_25");
    EXPECT_EQ(world.SpriteName(Stage(1, 1) + "Stars/Star_2"), "pass_25");
    EXPECT_EQ(world.SpriteName(Stage(1, 1) + "Stars/Star_3"), "pass_24");
    EXPECT_FALSE(Shown(Stage(1, 2) + "OneLock"));
    EXPECT_TRUE(Shown(Stage(1, 2) + "Sprite_Xin"));
    EXPECT_FALSE(pve.isFightEnd);
    battletest::ResetBattleState();
}

// The first stage fought by the armies themselves, from the city to the victory panel: the
// start as the detail panel sends it, the into-fight reply (fight 7001, the main army and a
// second one of status 2) loading "fb_001" behind the loading panel, the opening cut scene,
// the count-down, the battle panel's auto button, both waves cleared by the heroes on the
// seeded generator and the test clock, the delay panel counting 5 to 1, the fight-end report
// at the peer field by field, and the reply opening "BRSuccessPanel" over the paused battle.
// The same seed twice sends the same bytes.
class StageAutoFightTest : public StageDetailTest {
protected:
    static std::shared_ptr<IntoFightResp> Reply(int32_t mainHeroId) {
        auto reply = peers::stage::IntoFightReply(1, "1,1,10101", mainHeroId, 30000001);
        auto& main = reply->getSizeList()[0]->getArmyInfos()[0];
        main->setHp(60000);
        main->setCurrHp(60000);
        main->setAttack(3000);
        main->setMoveSpeed(5);
        main->setAd(400);
        main->setAttackRange(2);
        main->setLookRange(10);
        main->setAttackSpeed(1);
        auto second = std::make_shared<FightArmyDataInfo>();
        second->setId(mainHeroId + 1);
        second->setSide(0);
        second->setHeroNo(35000001);
        second->setDeployStatus(2);
        second->setEMiliType(1);
        second->setHp(40000);
        second->setCurrHp(40000);
        second->setAttack(2000);
        second->setMoveSpeed(5);
        second->setAd(400);
        second->setAttackRange(2);
        second->setLookRange(10);
        second->setAttackSpeed(1);
        auto& side = reply->getSizeList()[0];
        side->setArmyInfos({main, second});
        side->setFightArmyNum(2);
        return reply;
    }

    struct Run {
        std::vector<uint8_t> start, report;
        std::vector<std::string> counts;  // the delay panel's label at each second
        std::vector<float> heroHp;         // the player's armies' HP ratios at the report
        int16_t fightTime = 0;
    };

    // answered: the peer answers the report (else the test stops once it has arrived).
    Run Play(bool checkAll, bool answered = true) {
        Run run;
        engine::Random::InitState(1234);
        NewPveData& pve = NewPveData::Instance();
        pve.GetBattleDetailList().clear();
        auto record = peers::stage::Record(1, 1, 10101, 0);
        record->setShowStory(1);  // the pre-fight story was seen
        pve.AddBattleDetailList(record);
        JoinCity();
        const int32_t mainHeroId = HeroData::Instance().GetMainHeroInfo()->getHeroId();
        peer.OnMessage(SM::SERVER_START_FIGHT_REQ, SM::SERVER_START_FIGHT_RESP, peers::stage::StartReply());
        peer.OnMessage(SM::SERVER_START_FIGHT_REQ, SM::SERVER_INTOFIGHT_RESP, Reply(mainHeroId));
        if (answered)
            peer.OnMessage(SM::SERVER_FIGHT_END_REQ, SM::SERVER_FIGHT_END_RESP, peers::stage::FightEndReply("1,1,1", "1,2,3", 1));
        Detail(1, 1, 10101);
        const size_t starts = Count(SM::SERVER_START_FIGHT_REQ);
        if (!world.Tap(std::string(kDetail) + "FuncButton/ButtonStart")) ADD_FAILURE() << "no start button";
        if (!peer.WaitFor(starts + 1, 5s, SM::SERVER_START_FIGHT_REQ)) ADD_FAILURE() << "no start at the peer";
        run.start = Payload(SM::SERVER_START_FIGHT_REQ);
        // The scene loads behind the loading panel.
        if (!RunUntil([this] { return world.mgr().GetOpenUI("LoadingPanel") != nullptr; }, 10.0f))
            ADD_FAILURE() << "no loading panel";
        if (!RunUntil([] { return FightMain::s_instance() != nullptr; }, 30.0f)) {
            ADD_FAILURE() << "no battle root";
            return run;
        }
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fb_001");
        // The opening cut scene plays over the paused fight and ends by itself.
        if (checkAll) {
            EXPECT_TRUE(RunUntil([] { return static_cast<bool>(CutSceneManager::Instance().sequencer); }, 10.0f)) << "the cut scene";
            EXPECT_TRUE(RunUntil([] { return !CutSceneManager::Instance().sequencer; }, 10.0f));
        }
        if (!RunUntil([] { return FightMain::s_instance()->getCurrentBattleState() == StateID::BT_SID_FIGHTING; }, 30.0f)) {
            ADD_FAILURE() << "the fight never began";
            return run;
        }
        // Automatic control as the battle panel's auto button turns it on.
        if (!world.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnAuto")) ADD_FAILURE() << "no auto button";
        EXPECT_TRUE(FightMain::s_instance()->getBattleWarriors().get_SelectedWarrior()->getTroops()->get_Auto());
        // The heroes clear both waves; the delay panel opens on the victory.
        if (!RunUntil([this] { return world.mgr().GetOpenUI("FightCheckDelayPanel") != nullptr; }, 150.0f)) {
            ADD_FAILURE() << "the waves were not cleared";
            return run;
        }
        EXPECT_EQ(PassManager::Instance().GetPassResult(), PassManager::PassResult::PR_SUCCESS);
        const std::string label = "UI Root/Camera/FightCheckDelayPanel/RealPanel/AnchorTop/FightCheck/Time";
        const size_t reports = Count(SM::SERVER_FIGHT_END_REQ);
        world.Step();  // the panel starts
        for (int k = 0; k < 6 && world.mgr().GetOpenUI("FightCheckDelayPanel"); ++k) {
            const std::string shown = world.LabelText(label);
            run.counts.push_back(shown);
            // The next tick is due a second of game time later; on the float clock it may land a
            // frame either side of that second, so wait for it rather than for exactly a second.
            world.RunUntil([&] { return !world.mgr().GetOpenUI("FightCheckDelayPanel") || world.LabelText(label) != shown; },
                           1.5f);
        }
        if (!RunUntil([&] { return Count(SM::SERVER_FIGHT_END_REQ) > reports; })) ADD_FAILURE() << "no report";
        run.report = Payload(SM::SERVER_FIGHT_END_REQ);
        for (Warrior* w : FightMain::s_instance()->getBattleWarriors().getBlueWarriorList())
            run.heroHp.push_back(w->get_CurrHp() / w->getWarriorData().hp);
        run.fightTime = static_cast<int16_t>(180.0f - FightData::Instance().get_Time());
        if (!answered) return run;
        if (!RunUntil([this] { return world.mgr().GetOpenUI("BRSuccessPanel") != nullptr; }, 10.0f))
            ADD_FAILURE() << "no victory panel";
        return run;
    }
};

TEST_F(StageAutoFightTest, TheArmiesClearTheFirstStageOnAutomaticAndTheReportReachesThePeer) {
    const Run run = Play(true);
    ASSERT_FALSE(run.report.empty());
    const int32_t mainHeroId = HeroData::Instance().GetMainHeroInfo()->getHeroId();
    EXPECT_EQ(run.start, Cat({ClientHead(kOwnId, SM::SERVER_START_FIGHT_REQ),
                              Wire().u8(1).u8(1).str("1,1,10101").i32(1).i32(kOwnId).i32(mainHeroId).u8(1).b}));
    EXPECT_EQ(run.counts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_NE(world.mgr().GetOpenUI("BRSuccessPanel"), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI("FightPanel"), nullptr);
    EXPECT_TRUE(FightMain::s_instance()->get_m_bFightingIsPausing());

    // The report: the two heroes and the three monsters in registry order (the monsters dead,
    // their ids without "NPC_"), no kill target, the seconds fought, no bags.
    ASSERT_EQ(run.heroHp.size(), 2u);
    EXPECT_GT(run.heroHp[0], 0.0f);
    EXPECT_GT(run.fightTime, 0);
    EXPECT_LT(run.fightTime, 180);
    Wire body;
    body.i32(5);
    body.i64(mainHeroId).str("").u8(0).u8(0).f32(run.heroHp[0]).f32(0).f32(0);
    body.i64(mainHeroId + 1).str("").u8(0).u8(0).f32(run.heroHp[1]).f32(0).f32(0);
    body.i64(0).str("40000001").u8(1).u8(1).f32(0).f32(0).f32(0);
    body.i64(1).str("40000001").u8(1).u8(1).f32(0).f32(0).f32(0);
    body.i64(2).str("40000002").u8(2).u8(1).f32(0).f32(0).f32(0);
    body.i64(7001).i32(1).u8(1).u8(0).str("").i16(-1).i32(0).i32(0).i16(run.fightTime).i32(0);
    EXPECT_EQ(run.report, Cat({ClientHead(kOwnId, SM::SERVER_FIGHT_END_REQ), body.b}));

    // Back to the city as the result screen leaves a stage, and the same fight again from the
    // same seed: the same requests, byte for byte.
    NewPveData::Instance().isFightEnd = true;
    const Run again = Play(false);
    EXPECT_EQ(again.start, run.start);
    EXPECT_EQ(again.report, run.report);
    battletest::ResetBattleState();
}

// The connection drops after the report went out unanswered: once the server accepts the
// reconnection the held report goes out again, byte for byte; its reply opens the victory panel
// and drops it, so a later reconnection sends nothing more. The server answers the notices of the
// role by itself.
TEST_F(StageAutoFightTest, AReportLostWithTheConnectionIsSentAgainOnceTheReconnectionIsAccepted) {
    const Run run = Play(false, false);
    ASSERT_FALSE(run.report.empty());
    ASSERT_NE(Client::get_reSendMessage(), nullptr);

    engine::PlayerPrefs::SetString(SocketCheck::kLastIP, "127.0.0.1");
    engine::PlayerPrefs::SetString(SocketCheck::kLastPort, std::to_string(peer.port()));
    world.Step();
    size_t accepted = peer.connectionsAccepted();
    peer.Drop();
    ASSERT_TRUE(RunUntil([&] { return peer.connectionsAccepted() == accepted + 1 && Count(0xFFFA) == 1; }, 30.0f));
    ASSERT_TRUE(RunUntil([&] { return Count(SM::SERVER_FIGHT_END_REQ) == 2; }, 10.0f)) << "the report went out again";
    EXPECT_EQ(Payload(SM::SERVER_FIGHT_END_REQ), run.report);
    std::vector<uint8_t> last;
    for (const auto& r : peer.received())
        if (r.id == SM::SERVER_FIGHT_END_REQ) last = r.payload;
    EXPECT_EQ(last, run.report);

    peer.SendRaw(peer.Frame(SM::SERVER_FIGHT_END_RESP, peers::stage::FightEndReply("1,1,1", "1,2,3", 1)));
    ASSERT_TRUE(RunUntil([this] { return world.mgr().GetOpenUI("BRSuccessPanel") != nullptr; }));
    EXPECT_EQ(Client::get_reSendMessage(), nullptr);
    accepted = peer.connectionsAccepted();
    peer.Drop();
    ASSERT_TRUE(RunUntil([&] { return peer.connectionsAccepted() == accepted + 1 && Count(0xFFFA) == 2; }, 30.0f));
    world.Advance(1.0f);
    EXPECT_EQ(Count(SM::SERVER_FIGHT_END_REQ), 2u) << "the answered report is not sent again";
    battletest::ResetBattleState();
}

// From the stage detail through the fight to the fight-end reply: won (the waves cleared and
// the delay tapped) or lost (the main army falls).
void StageDetailTest::PlayToTheResult(bool win, std::shared_ptr<FightEndResp> reply) {
    NewPveData& pve = NewPveData::Instance();
    pve.GetBattleDetailList().clear();
    pve.AddBattleDetailList(peers::stage::Record(1, 1, 10101, 1));
    pve.AddBattleDetailList(peers::stage::Record(1, 1, 10102, 0));
    JoinCity();
    peer.OnMessage(SM::SERVER_START_FIGHT_REQ, SM::SERVER_START_FIGHT_RESP, peers::stage::StartReply());
    peer.OnMessage(SM::SERVER_FIGHT_END_REQ, SM::SERVER_FIGHT_END_RESP, std::move(reply));
    Detail(1, 1, 10101);
    const size_t starts = Count(SM::SERVER_START_FIGHT_REQ);
    ASSERT_TRUE(world.Tap(std::string(kDetail) + "FuncButton/ButtonStart"));
    ASSERT_TRUE(RunUntil([&] {
        if (world.mgr().GetOpenUI("StoryPanel")) world.Tap("UI Root/Camera/StoryPanel/Collider");
        return Count(SM::SERVER_START_FIGHT_REQ) > starts;
    }, 20.0f)) << "the start request after the pre-fight story";
    const int32_t mainHeroId = HeroData::Instance().GetMainHeroInfo()->getHeroId();
    peer.SendRaw(peer.Frame(SM::SERVER_INTOFIGHT_RESP,
                            peers::stage::IntoFightReply(1, "1,1,10101", mainHeroId, 30000001)));
    ASSERT_TRUE(RunUntil([] {
        return FightMain::s_instance() && FightMain::s_instance()->getCurrentBattleState() == StateID::BT_SID_FIGHTING;
    }, 30.0f));
    ASSERT_TRUE(RunUntil([&] {
        BattleWarriors& armies = FightMain::s_instance()->getBattleWarriors();
        if (win) {
            for (Warrior* w : armies.getRedWarriorList())
                if (w && w->getTroops()) w->getTroops()->SetDeath();
            if (world.mgr().GetOpenUI("FightCheckDelayPanel"))
                world.Tap("UI Root/Camera/FightCheckDelayPanel/RealPanel/AnchorTop/FightCheck/Button");
        } else if (Warrior* main = armies.get_SelectedWarrior(); main && main->getTroops()) {
            main->getTroops()->SetDeath();
        }
        return NewPveData::Instance().GetFightEndData() != nullptr;
    }, 30.0f)) << "the fight ended and its result arrived";
}

// A won run whose experience lifts the main hero a level passes the level-up screen.
TEST_F(StageDetailTest, ARunWithEnoughExperiencePassesTheLevelUpScreen) {
    std::shared_ptr<HeroInfoRe> main = HeroData::Instance().GetMainHeroInfoRe();
    main->setHeroLevel(1);
    main->setHeroExp(200);
    PlayToTheResult(true, peers::stage::WonWithThreeStarsReply(60));
    ASSERT_TRUE(RunUntil([] { return BRSuccessPanel::Instance() && !BRSuccessPanel::Instance()->showAnim; }, 10.0f));
    EXPECT_EQ(BRSuccessPanel::Instance()->starNum, 3);
    ASSERT_TRUE(world.Tap("UI Root/Camera/BRSuccessPanel/Texture"));
    ASSERT_TRUE(RunUntil([this] { return world.mgr().GetOpenUI("BRBattleReportPanel") != nullptr; }));
    world.Step();
    EXPECT_EQ(world.LabelText("UI Root/Camera/BRBattleReportPanel/RealPanel/Role/Desc/Exp"), "+60");
    ASSERT_TRUE(RunUntil([&] {
        if (world.mgr().GetOpenUI("BRBattleReportPanel")) world.Tap("UI Root/Camera/BRBattleReportPanel/Texture");
        return world.mgr().GetOpenUI("BRLevelUpPanel") != nullptr;
    }));
    world.Advance(2.0f);
    EXPECT_EQ(world.SpriteName("UI Root/Camera/BRLevelUpPanel/RealPanel/Role/lvBg/lv/0"), "2");
    const size_t joins = Count(SM::SERVER_JOIN_SCENE_REQ);
    ASSERT_TRUE(RunUntil([&] {
        if (world.mgr().GetOpenUI("BRLevelUpPanel")) world.Tap("UI Root/Camera/BRLevelUpPanel/Texture");
        return world.mgr().GetOpenUI("BRLevelUpPanel") == nullptr;
    }));
    EXPECT_EQ(world.mgr().GetOpenUI("BRBattleReportPanel"), nullptr);
    ASSERT_TRUE(peer.WaitFor(joins + 1, 5s, SM::SERVER_JOIN_SCENE_REQ));
    ASSERT_TRUE(RunUntil([] { return MainUIPanel::get_Instance() && PassSelectPanel::Instance(); }, 30.0f));
    battletest::ResetBattleState();
}

// A lost run: the defeat screen offers its entries; the hero entry leaves for the city, which
// opens the hero screen for a main hero above level 4.
TEST_F(StageDetailTest, ALostRunLeadsThroughTheHeroEntryToTheHeroScreen) {
    PlayToTheResult(false, peers::stage::LostReply());
    ASSERT_TRUE(RunUntil([this] { return world.mgr().GetOpenUI("BRFailurePanel") != nullptr; }));
    world.Step(2);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/BRFailurePanel/RealPanel/Btns"));
    const size_t joins = Count(SM::SERVER_JOIN_SCENE_REQ);
    ASSERT_TRUE(world.Tap("UI Root/Camera/BRFailurePanel/RealPanel/Btns/UpgradeHero/Equip/UpgradeHeroBtn"));
    EXPECT_EQ(FightData::Instance().panelFromBattleFail, "HeroDetailPanel");
    ASSERT_TRUE(peer.WaitFor(joins + 1, 5s, SM::SERVER_JOIN_SCENE_REQ));
    ASSERT_TRUE(RunUntil([this] {
        return MainUIPanel::get_Instance() && world.mgr().GetOpenUI("HeroDetailPanel") != nullptr;
    }, 30.0f)) << "the city opened the hero screen";
    EXPECT_TRUE(FightData::Instance().panelFromBattleFail.empty());
    battletest::ResetBattleState();
}

// A training fight from the training screen's start: the formation's lines at the peer, the
// into-fight reply loading the level's scene, the three groups (the second a boss) cleared by
// the hero on automatic, the report field by field and the victory panel.
TEST_F(StageAutoFightTest, ATrainingFightFromTheTrainingScreenToTheVictoryPanel) {
    JoinCity();
    const int32_t mainHeroId = HeroData::Instance().GetMainHeroInfo()->getHeroId();
    ExpActivityData& training = ExpActivityData::Instance();
    training.set_m_CurTrainingType(1);
    training.set_m_CurTrainingLevel(10050);
    auto* screen = engine::GameObject::Create("TrainingPanel")->AddComponent<TrainingPanel>();
    auto reply = Reply(mainHeroId);
    reply->setFightType(4);
    reply->setDefendStr("10050");
    reply->getSizeList()[0]->setArmyInfos({reply->getSizeList()[0]->getArmyInfos()[0]});
    reply->getSizeList()[0]->setFightArmyNum(1);
    peer.OnMessage(SM::SERVER_START_FIGHT_REQ, SM::SERVER_START_FIGHT_RESP, peers::stage::StartReply());
    peer.OnMessage(SM::SERVER_START_FIGHT_REQ, SM::SERVER_INTOFIGHT_RESP, reply);
    auto end = peers::stage::FightEndReply("", "", 1);
    end->setFightType(4);
    peer.OnMessage(SM::SERVER_FIGHT_END_REQ, SM::SERVER_FIGHT_END_RESP, end);
    training.GoTrainingField();
    EXPECT_TRUE(screen->m_IsEnteringFight);
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_START_FIGHT_REQ));
    EXPECT_EQ(Payload(SM::SERVER_START_FIGHT_REQ),
              Cat({ClientHead(kOwnId, SM::SERVER_START_FIGHT_REQ),
                   Wire().u8(4).u8(1).str("10050").i32(1).i32(kOwnId).i32(mainHeroId).u8(1).b}));
    ASSERT_TRUE(RunUntil([] { return FightMain::s_instance() != nullptr; }, 30.0f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "fb_001");
    ASSERT_TRUE(RunUntil([] { return FightMain::s_instance()->getCurrentBattleState() == StateID::BT_SID_FIGHTING; }, 30.0f));
    ASSERT_TRUE(world.Tap("UI Root/Camera/FightPanel/AnchorTopRight/FuncBtn/BtnAuto"));
    ASSERT_TRUE(RunUntil([&] { return Count(SM::SERVER_FIGHT_END_REQ) == 1; }, 60.0f)) << "the groups were not cleared";
    EXPECT_EQ(ExpActivityData::mCurGWIndex, 3);
    ASSERT_TRUE(RunUntil([this] { return world.mgr().GetOpenUI("BRSuccessPanel") != nullptr; }));

    // The report: every army with its absolute HP, one boss and three others dead, winSide 0.
    std::vector<uint8_t> payload = Payload(SM::SERVER_FIGHT_END_REQ);
    auto& registry = FightMain::s_instance()->getBattleWarriors();
    const float heroHp = registry.getBlueWarriorList()[0]->get_CurrHp();
    Wire body;
    body.i32(5);
    body.i64(mainHeroId).str("").u8(0).u8(0).f32(heroHp).f32(0).f32(0);
    for (int64_t id : {0, 1, 2, 3}) body.i64(id).str("").u8(0).u8(1).f32(0).f32(0).f32(0);
    body.i64(7001).i32(1).u8(1).u8(0).str("1,3").i16(-1).i32(0).i32(0).i16(0);
    const pvetest::Bytes head = Cat({ClientHead(kOwnId, SM::SERVER_FIGHT_END_REQ), body.b});
    ASSERT_GE(payload.size(), head.size());
    EXPECT_EQ(pvetest::Bytes(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(ExpActivityData::mFightResult, EBattleResult::BR_BlueSideWin);
    battletest::ResetBattleState();
    ExpActivityData::Reset();
}

}  // namespace
}  // namespace game::stagetest::stage_road_test
