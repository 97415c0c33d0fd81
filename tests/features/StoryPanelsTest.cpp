// The story panels as a player meets them in the test battle scene, on the test clock: the
// dialogue's lines read off the screen and advanced by taps, by time or both; its end in order
// (bars, screens, fight, call-backs once); the NPC conversation with the tutorial's mask; the
// floating lines over a running fight; the cut scene's fade, light-map and story events.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/CutSceneManager.h"
#include "battle/hud/FightPanel.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/TimerManager.h"
#include "features/stages/CutSceneEvents.h"
#include "features/stages/FloatStoryPanel.h"
#include "features/stages/NPCStoryPanel.h"
#include "features/stages/StoryLines.h"
#include "features/stages/StoryPanel.h"
#include "features/stages/UG_Main.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Application.h"
#include "platform/engine/Renderer.h"
#include "platform/kits/FadeOverlay.h"
#include "platform/kits/Sequencer.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "net/records/HeroRecords.h"
#include "tables/StageRows.h"

namespace story_panels_test {

namespace {

using namespace battletest;
using engine::GameObject;
using engine::Vector3;
using game::FightPanel;
using game::FloatStoryPanel;
using game::NPCStoryPanel;
using game::StoryPanel;
using game::StoryPointInfo;

constexpr int32_t kStage = 10101;


game::StoryConversationInfo Line(int32_t speaker, std::string name, std::string text, float time = 1.0f,
                                 std::string sound = {}) {
    game::StoryConversationInfo c;
    c.speaker = speaker;
    c.speakerName = std::move(name);
    c.speakerArt = "35000001";
    c.content = std::move(text);
    c.duration = time;
    c.sound = std::move(sound);
    return c;
}

StoryPointInfo Point(int32_t type, std::vector<game::StoryConversationInfo> lines, int32_t showIn = 0,
                     int32_t showOut = 0) {
    StoryPointInfo p;
    p.No = 90;
    p.Type = type;
    p.ShowIn = showIn;
    p.ShowOut = showOut;
    p.storyConvList = std::move(lines);
    return p;
}

void SetMainHero(int32_t heroNo) {
    game::HeroData::Instance().Clear();
    auto info = std::make_shared<game::HeroInfoRe>();
    info->setHeroId(1);
    info->setHeroNo(heroNo);
    info->setDeployStatus(1);
    auto hero = std::make_shared<game::HeroDetailRe>();
    hero->setHeroId(1);
    hero->setHeroInfo(info);
    game::HeroData::Instance().GetHeroDic().Add(1, hero);
}

class StoryPanels : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        engine::Application::set_isPlaying(true);
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadStoryConfig());
        ASSERT_TRUE(tables.LoadFixedTextConfig());
        game::CutSceneManager::Instance().sequencer = nullptr;
        // The HUD leaves view through the panel manager's invisible camera.
        GameObject* invisible = GameObject::Create("InVisibleCamera");
        invisible->transform()->SetParent(world_.root()->transform());
        world_.mgr().m_InvisibleCamera = invisible;
        engine::LayerMask::SetLayerName(11, "NGUI");
        GameObject* timers = GameObject::Create("Timers");
        timers->AddComponent<game::TimerManager>();
        engine::DontDestroyOnLoad(timers);
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName("Liu");
        game::RoleData::Instance().set_RoleInfoResp(role);
        SetMainHero(35000002);
        game::MessageDispatcher::Instance().m_kPauseOrResumeFight +=
            game::MessageDispatcher::PauseOrResumeFight(this, [this](uint8_t f) { pauses.push_back(f); });
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kPauseOrResumeFight -=
            game::MessageDispatcher::PauseOrResumeFight(this, [](uint8_t) {});
        if (auto& s = game::CutSceneManager::Instance().sequencer) engine::Destroy(s->gameObject());
        game::CutSceneManager::Instance().sequencer = nullptr;
        kits::Tween::CameraFadeDestroy();
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::HeroData::Instance().Clear();
        engine::LayerMask::SetLayerName(11, "");
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }

    const StoryPointInfo* SamplePoint(int32_t no) const {
        const game::StoryInfo* story = game::XmlFile::Instance().GetStoryInfo(kStage);
        if (!story) return nullptr;
        for (const StoryPointInfo& p : story->storyPointList)
            if (p.No == no) return &p;
        return nullptr;
    }

    // Opens "StoryPanel" with the call-backs recorded in `calls`.
    StoryPanel* OpenStory(const StoryPointInfo* point, bool endClosePanel = true, bool showEnd = false,
                          bool showEffect = false, const game::StoryInfo* story = nullptr) {
        engine::Transform* t = world_.mgr().OpenUI(StoryPanel::kPanelName);
        StoryPanel* panel = t ? t->gameObject()->GetComponent<StoryPanel>() : nullptr;
        if (!panel) return nullptr;
        panel->DelegateStoryCloseHandle = StoryPanel::StoryCloseHandle(this, [this](std::any) { calls.push_back("close"); });
        panel->m_EndEvent = StoryPanel::StoryEndEvent(this, [this](int32_t id) { calls.push_back("end " + std::to_string(id)); });
        panel->m_UserGuideStateId = 7;
        panel->Init(point, false, story, {}, endClosePanel, showEffect, showEnd, 0, {});
        return panel;
    }

    // What the player reads: the visible text label's side and text, and the name by it.
    struct Read {
        std::string side, name, text;
        bool operator==(const Read&) const = default;
    };
    Read Shown(const char* panel = "StoryPanel") const {
        const std::string root = std::string("UI Root/Camera/") + panel + "/";
        Read r;
        for (const char* side : {"Left", "Right"}) {
            GameObject* label = world_.FindAny(root + "ShowInOut/Bottom/Sprite/Conv" + side);
            if (label && label->activeSelf()) {
                r.side = side;
                r.text = label->GetComponent<widgets::UILabel>()->text();
            }
        }
        // The portrait stands on the other side from the text.
        const std::string hero = root + "Bottom/AnchorBottom" + (r.side == "Left" ? "Right" : "Left") + "/Hero/Name";
        if (GameObject* name = world_.FindAny(hero)) r.name = name->GetComponent<widgets::UILabel>()->text();
        return r;
    }
    bool TapStory(const char* panel = "StoryPanel") {
        return world_.Tap(std::string("UI Root/Camera/") + panel + "/Collider");
    }
    bool HudHidden() const {
        FightPanel* hud = FightPanel::Instance();
        return hud && hud->gameObject()->layer() == engine::LayerMask::NameToLayer("UI");
    }

    std::vector<std::string> calls;
    std::vector<uint8_t> pauses;
};


// The sample closing point in a fight: each line read as shown, taps through, the bars slide
// back 0.8 s, then the fight resumes once and the call-back runs once after the close.
TEST_F(StoryPanels, TheClosingPointPausesTheFightAndEndsOnceAfterTheLastTap) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    const StoryPointInfo* closing = SamplePoint(3);
    ASSERT_NE(closing, nullptr);
    ASSERT_EQ(closing->ShowOut, 2);
    StoryPanel* panel = OpenStory(closing);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(FightMain::s_instance()->get_m_bFightingIsPausing());
    EXPECT_TRUE(HudHidden());
    world_.Advance(0.3f);  // the bottom bar is in after 0.1 s
    EXPECT_EQ(Shown(), (Read{"Left", "羽扇军师", "此战已胜。"}));
    ASSERT_TRUE(TapStory());
    EXPECT_EQ(Shown(), (Read{"Right", "红脸将军", "收兵回城！"}));
    ASSERT_TRUE(TapStory());  // the end begins: the bars go out first, from 1 back to 0
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(panel->m_CurrentShift, 0);
    ASSERT_TRUE(TapStory());  // ignored
    world_.Advance(0.6f);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(Until([&] { return !calls.empty(); }, 1.0f));
    world_.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "end 7"}));
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    EXPECT_FALSE(HudHidden());
}

// Lines by time: 2, 3 and 1 s (an empty Time), taps doing nothing; the end button with ShowOut
// 1 moving the bars from 1 to 2 before the end.
TEST_F(StoryPanels, TimedLinesAndTheEndButton) {
    const StoryPointInfo* timed = SamplePoint(2);
    ASSERT_NE(timed, nullptr);
    StoryPanel* panel = OpenStory(timed);
    ASSERT_NE(panel, nullptr);
    struct Step {
        float seconds;
        int32_t shown;
    };
    TapStory();  // two frames; ignored
    for (const Step s : {Step{1.8f, 1}, Step{0.3f, 2}, Step{2.7f, 2}, Step{0.3f, 3}}) {
        world_.Advance(s.seconds);
        EXPECT_EQ(panel->convIndex, s.shown);
    }
    world_.Advance(1.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "end 7"}));
    EXPECT_TRUE(pauses.empty());  // no fight here

    calls.clear();
    world_.Step();
    StoryPointInfo point = Point(1, {Line(0, "A", "one"), Line(1, "B", "two")}, 1, 1);
    panel = OpenStory(&point, true, true);
    ASSERT_NE(panel, nullptr);
    world_.Advance(1.0f);  // bars in: index 1
    EXPECT_EQ(panel->m_CurrentShift, 1);
    ASSERT_TRUE(world_.Tap("UI Root/Camera/StoryPanel/AnchorTopRight/ButtonEnd"));
    EXPECT_FALSE(panel->bottom->activeSelf());
    EXPECT_EQ(panel->m_CurrentShift, 2);
    ASSERT_TRUE(Until([&] { return !calls.empty(); }, 1.0f));
    world_.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "end 7"}));
}

// Sides, the panel left open, unknown types and bar movements, the opening effect of 4.
TEST_F(StoryPanels, SidesOpeningsAndRowsOutsideTheirRange) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    StoryPointInfo sides = Point(1, {Line(0, "Zero", "left portrait"), Line(5, "Five", "right portrait")});
    StoryPanel* panel = OpenStory(&sides, false);
    ASSERT_NE(panel, nullptr);
    world_.Advance(0.2f);
    EXPECT_TRUE(panel->heroLeft->activeSelf());
    EXPECT_FALSE(panel->heroRight->activeSelf());
    EXPECT_EQ(Shown(), (Read{"Right", "Zero", "left portrait"}));
    ASSERT_TRUE(TapStory());
    EXPECT_TRUE(panel->heroRight->activeSelf());
    EXPECT_FALSE(panel->heroLeft->activeSelf());
    EXPECT_EQ(Shown(), (Read{"Left", "Five", "right portrait"}));
    ASSERT_TRUE(TapStory());
    world_.Step(2);
    // endClosePanel false: the panel stays, the fight goes on, the HUD is back.
    EXPECT_TRUE(PanelOpen("StoryPanel"));
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(HudHidden());
    world_.mgr().CloseUI("StoryPanel");
    world_.Step();

    struct Case {
        const char* name;
        StoryPointInfo point;
        const char* logged;
        bool endsAtOnce;
    };
    const Case cases[] = {
        {"Type 7", Point(7, {Line(0, "A", "a")}), "has Type 7, not 1, 2 or 3", true},
        {"ShowOut 5", Point(1, {Line(0, "A", "a")}, 0, 5), "ShowOut 5 is not 0, 1 or 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        pauses.clear();
        log_.Clear();
        panel = OpenStory(&c.point);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(log_.Count(c.logged), 1u);
        if (!c.endsAtOnce) {
            world_.Advance(0.2f);
            ASSERT_TRUE(TapStory());  // the end, without bars
        }
        world_.Step(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"close", "end 7"}));
        EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));
        EXPECT_FALSE(PanelOpen("StoryPanel"));
    }

    // bgEffect 4 with the effect asked: the backdrop stays as the prefab has it, the bottom bar
    // comes after 1 s.
    game::StoryInfo story;
    story.bg = "0";
    story.bgEffect = 4;
    StoryPointInfo one = Point(1, {Line(0, "A", "a")});
    panel = OpenStory(&one, true, false, true, &story);
    ASSERT_NE(panel, nullptr);
    const Vector3 scale = panel->textureBk->transform()->localScale();
    world_.Advance(0.9f);
    EXPECT_FALSE(panel->bottom->activeSelf());
    world_.Advance(0.2f);
    EXPECT_TRUE(panel->bottom->activeSelf());
    EXPECT_EQ(panel->textureBk->transform()->localScale(), scale);
}

// The player's own line: the role's name, the voice of the main hero's entry; the row as loaded.
TEST_F(StoryPanels, ThePlayersOwnLine) {
    const StoryPointInfo* self = SamplePoint(4);
    ASSERT_NE(self, nullptr);
    const std::string row = self->storyConvList[0].content;
    StoryPanel* panel = OpenStory(self);
    ASSERT_NE(panel, nullptr);
    world_.Advance(0.2f);
    EXPECT_EQ(Shown().name, "Liu");
    EXPECT_EQ(self->storyConvList[0].content, row);
    EXPECT_EQ(game::story::ReplaceSelfName(row, "Liu"), "Liu在此，谁敢一战！");

    struct Case {
        const char* name;
        int32_t mainHero;
        std::string sounds;
        std::string expected;
    };
    const Case cases[] = {
        {"the second hero's entry", 35000002, "35000001,500201;35000002,500202", "500202"},
        {"no entry for the main hero", 35000003, "35000001,500201;35000002,500202", ""},
        {"an entry without a comma skipped", 35000002, "35000002;35000002,500203", "500203"},
        {"an entry of three parts skipped", 35000002, "35000002,1,2;35000002,500204", "500204"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMainHero(c.mainHero);
        EXPECT_EQ(game::story::VoiceOf(Line(0, game::story::kSelfName, "x", 1, c.sounds)), c.expected);
    }
    EXPECT_EQ(game::story::VoiceOf(Line(0, "Other", "x", 1, "500201")), "500201");
}

// A timed dialogue destroyed mid-way: its timer goes, nobody is called back.
TEST_F(StoryPanels, APanelDestroyedMidDialogueCallsNobody) {
    const StoryPointInfo* timed = SamplePoint(2);
    ASSERT_NE(timed, nullptr);
    StoryPanel* panel = OpenStory(timed);
    ASSERT_NE(panel, nullptr);
    world_.Step();
    world_.mgr().CloseUI("StoryPanel");
    world_.Advance(7.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(game::TimerManager::Instance()->IsRunning(StoryPanel::kTimerName));
}

// The sample sequence in a fight: the fade, the light map under "Map", the story event's Type 3
// point kept in step by taps (never by its timer), the fight resumed at the story's end with
// the HUD hidden until the cut scene finishes; then no "StoryPanel" and no "CameraFade".
TEST_F(StoryPanels, TheSampleSequencePlaysItsEvents) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    game::PassManager::Instance().storyInfo = game::XmlFile::Instance().GetStoryInfo(kStage);
    GameObject* map = world_.Find("Map");
    ASSERT_NE(map, nullptr);
    std::vector<engine::Renderer*> renderers;
    for (const char* name : {"Ground", "Ground/Tree"}) {
        GameObject* go = GameObject::Create(name == std::string("Ground") ? "Ground" : "Tree");
        go->transform()->SetParent(renderers.empty() ? map->transform() : renderers[0]->transform());
        renderers.push_back(go->AddComponent<engine::MeshRenderer>());
    }
    int finished = 0;
    game::CutSceneManager::Instance().playCutScene("StorySample", [&](const std::any&) { ++finished; }, {}, false, false,
                                                   false);
    auto seq = game::CutSceneManager::Instance().sequencer;
    ASSERT_NE(seq, nullptr);
    world_.Step(2);
    EXPECT_NE(world_.Find("CameraFade"), nullptr);
    ASSERT_TRUE(Until([&] { return PanelOpen("StoryPanel"); }, 2.0f));
    for (engine::Renderer* r : renderers) EXPECT_EQ(r->lightmapIndex, 2);
    EXPECT_EQ(world_.Find("CameraFade"), nullptr);  // the 0.5 + 0.5 s fade is over
    StoryPanel* panel = world_.FindAny("UI Root/Camera/StoryPanel")->GetComponent<StoryPanel>();
    world_.Advance(0.2f);
    EXPECT_EQ(Shown().text, "烽火已起。");
    // Line 1's timer (3 s from 1.5 s) shows line 2 without moving the sequence.
    ASSERT_TRUE(Until([&] { return panel->convIndex == 2; }, 3.5f));
    EXPECT_NEAR(seq->RunningTime(), 4.5f, 0.1f);
    ASSERT_TRUE(TapStory());  // a tap on line 2: the sequence jumps to its end time (then one frame)
    EXPECT_NEAR(seq->RunningTime(), 5.5f + world_.frameTime(), 0.01f);
    EXPECT_EQ(panel->convIndex, 3);
    ASSERT_TRUE(TapStory());  // the end: the fight resumes, the HUD stays hidden
    world_.Step();
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
    EXPECT_TRUE(HudHidden());
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(Until([&] { return finished == 1; }, 8.0f));
    for (engine::Renderer* r : renderers) EXPECT_EQ(r->lightmapIndex, 0);
    world_.Step(2);
    EXPECT_FALSE(HudHidden());
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    EXPECT_FALSE(PanelOpen("CutSceneUIPanel"));
    EXPECT_EQ(world_.Find("CameraFade"), nullptr);
    EXPECT_EQ(kits::Tween::CameraFadeOverlay(), nullptr);
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
}

// A story event without a stage story opens nothing; one naming no point of the story plays the
// empty point (which, with no cut scene playing to end it, ends at once); both are logged with
// their numbers.
TEST_F(StoryPanels, AStoryEventWithoutItsStoryOrPointIsLogged) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    auto* event = GameObject::Create("event")->AddComponent<game::StoryPlayerEvent>();
    event->pointNo = 99;
    game::PassManager::Instance().storyInfo = nullptr;
    event->FireEvent();
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    EXPECT_EQ(log_.Count("the stage has no story; point 99 opens nothing"), 1u);
    game::PassManager::Instance().storyInfo = game::XmlFile::Instance().GetStoryInfo(kStage);
    event->FireEvent();
    world_.Step();
    EXPECT_EQ(log_.Count("story 10101 has no point 99"), 1u);
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));
}

// The fade: 0.5/0.5 darkens then clears, 0/1 starts black, both 0 ends at once; each calls back
// once and leaves neither the overlay nor "CameraFade".
TEST_F(StoryPanels, TheCameraFade) {
    struct Case {
        float in, out;
        float alphaAt05;  // the overlay's alpha 0.5 s in
    };
    for (const Case c : {Case{0.5f, 0.5f, 1.0f}, Case{0.0f, 1.0f, 0.5f}, Case{0.0f, 0.0f, -1.0f}}) {
        SCOPED_TRACE(std::to_string(c.in) + "/" + std::to_string(c.out));
        int ends = 0;
        game::CameraFade::Init(c.in, c.out, game::CameraFade::CameraFadeEnd(this, [&ends] { ++ends; }));
        if (c.alphaAt05 >= 0.0f) {
            world_.Advance(0.5f);
            ASSERT_NE(kits::Tween::CameraFadeOverlay(), nullptr);
            EXPECT_NEAR(kits::Tween::CameraFadeOverlay()->alpha(), c.alphaAt05, 0.05f);
            EXPECT_NE(world_.Find("CameraFade"), nullptr);
            world_.Advance(0.6f);
        }
        world_.Step();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(kits::Tween::CameraFadeOverlay(), nullptr);
        EXPECT_EQ(world_.Find("CameraFade"), nullptr);
    }
}

// The skip button moves a 12 s sequence past its end (13 s): it finishes once; without a
// sequence the button does nothing.
TEST_F(StoryPanels, TheSkipButton) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    world_.mgr().OpenUI("CutSceneUIPanel");
    ASSERT_TRUE(world_.Tap("UI Root/Camera/CutSceneUIPanel/AnchorTopRight/ButtonEnd"));  // nothing playing
    int finished = 0;
    game::CutSceneManager::Instance().playCutScene("StorySample", [&](const std::any&) { ++finished; }, {}, false, false,
                                                   false);
    world_.Step();
    ASSERT_TRUE(world_.Tap("UI Root/Camera/CutSceneUIPanel/AnchorTopRight/ButtonEnd"));
    world_.Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game::CutSceneManager::Instance().sequencer, nullptr);
}

// The NPC conversation: three lines end on the third tap, the bar sliding back 1.0 s first
// (ShowOut 2); the tutorial's mask hidden while it shows and restored only when it was active;
// a paused fight resumes at the end.
TEST_F(StoryPanels, TheNpcConversation) {
    GameObject* guide = GameObject::Create("Guide");
    guide->AddComponent<game::UG_Main>();
    GameObject* mask = GameObject::Create("GuideCamera");
    game::UG_Main::get_Instance()->m_CameraObject = mask;
    for (const bool maskActive : {true, false}) {
        SCOPED_TRACE(maskActive ? "mask active" : "mask inactive");
        mask->SetActive(maskActive);
        calls.clear();
        engine::Transform* t = world_.mgr().OpenUI(NPCStoryPanel::kPanelName);
        ASSERT_NE(t, nullptr);
        NPCStoryPanel* npc = t->gameObject()->GetComponent<NPCStoryPanel>();
        npc->DelegateStoryCloseHandle = NPCStoryPanel::StoryCloseHandle(this, [this](std::any) { calls.push_back("close"); });
        StoryPointInfo talk = Point(1, {Line(1, "Elder", "one"), Line(0, "Liu", "two"), Line(1, "Elder", "three")}, 1, 2);
        pauses.clear();
        npc->Init(talk, false, nullptr, {}, true, false, false, 0);
        EXPECT_FALSE(mask->activeSelf());
        EXPECT_EQ(Shown("NPCStoryPanel"), (Read{"Left", "Elder", "one"}));
        world_.Advance(1.2f);  // the bar in over 1.0 s
        ASSERT_TRUE(TapStory("NPCStoryPanel"));
        ASSERT_TRUE(TapStory("NPCStoryPanel"));
        EXPECT_EQ(Shown("NPCStoryPanel"), (Read{"Left", "Elder", "three"}));
        ASSERT_TRUE(TapStory("NPCStoryPanel"));
        EXPECT_EQ(npc->m_CurrentShift, 0);
        ASSERT_TRUE(TapStory("NPCStoryPanel"));  // after the end began: ignored
        world_.Advance(0.8f);
        EXPECT_TRUE(calls.empty());
        ASSERT_TRUE(Until([&] { return !calls.empty(); }, 0.5f));
        world_.Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
        EXPECT_EQ(mask->activeSelf(), maskActive);
        EXPECT_FALSE(PanelOpen("NPCStoryPanel"));
        EXPECT_TRUE(pauses.empty());  // no fight in the city: nothing to resume
    }
    // Over a paused fight the conversation's end gives the fight back.
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    FightMain::s_instance()->set_m_bFightingIsPausing(true);
    pauses.clear();
    calls.clear();
    engine::Transform* t = world_.mgr().OpenUI(NPCStoryPanel::kPanelName);
    ASSERT_NE(t, nullptr);
    NPCStoryPanel* npc = t->gameObject()->GetComponent<NPCStoryPanel>();
    npc->DelegateStoryCloseHandle = NPCStoryPanel::StoryCloseHandle(this, [this](std::any) { calls.push_back("close"); });
    npc->Init(Point(1, {Line(1, "Elder", "one")}), false, nullptr, {}, true, false, false, 0);
    world_.Advance(0.3f);
    ASSERT_TRUE(TapStory("NPCStoryPanel"));
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(FightMain::s_instance()->get_m_bFightingIsPausing());
    EXPECT_EQ(pauses, (std::vector<uint8_t>{2}));
}

// Floating lines: 0.5 s in, floor(Time x 50) fixed steps in place, 0.5 s out; a line under one
// step stays one; the HUD's mutual-attack sub-panel hidden in a type 11 fight, untouched in 1.
TEST_F(StoryPanels, FloatingLines) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    GameObject* sub = FightPanel::Instance()->AttackMutualPanel();
    ASSERT_NE(sub, nullptr);
    struct Case {
        int type;
        bool hiddenWhilePlaying;
    };
    for (const Case c : {Case{11, true}, Case{1, false}}) {
        SCOPED_TRACE(c.type);
        calls.clear();
        sub->SetActive(true);
        FightData::Instance().set_type(static_cast<FightData::FightType>(c.type));
        engine::Transform* t = world_.mgr().OpenUI(FloatStoryPanel::kPanelName);
        ASSERT_NE(t, nullptr);
        FloatStoryPanel* box = t->gameObject()->GetComponent<FloatStoryPanel>();
        box->DelegateStoryCloseHandle = FloatStoryPanel::StoryCloseHandle(this, [this](std::any) { calls.push_back("close"); });
        StoryPointInfo lines = Point(1, {Line(1, "Elder", "stay two seconds", 2.0f), Line(1, "Elder", "blink", 0.01f)});
        box->Init(lines, false, nullptr, {}, true, false, false, 0);
        EXPECT_EQ(sub->activeSelf(), !c.hiddenWhilePlaying);
        EXPECT_EQ(pauses.size(), 0u);
        world_.Advance(0.55f);
        ASSERT_TRUE(box->m_InPosition);
        EXPECT_EQ(box->m_CurConfigLiftCount, 100);
        world_.Advance(1.9f);
        EXPECT_TRUE(box->m_InPosition);
        world_.Advance(0.2f);
        EXPECT_FALSE(box->m_InPosition);
        ASSERT_TRUE(Until([&] { return box->convIndex == 2; }, 0.6f));
        EXPECT_EQ(box->m_CurConfigLiftCount, 1);
        ASSERT_TRUE(Until([&] { return !calls.empty(); }, 1.5f));
        world_.Step();
        EXPECT_TRUE(sub->activeSelf());
        EXPECT_FALSE(PanelOpen("FloatStoryPanel"));
        EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    }
    FightData::Instance().set_type(static_cast<FightData::FightType>(3));
}

// The slides take the tween kit's own curve (it eases out): a quarter of the way into its time a
// bar or the floating box has gone more than half its way, where an even pace would be a quarter.
TEST_F(StoryPanels, SlidesTakeTheTweenKitsOwnCurve) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    struct Case {
        const char* name;
        std::function<GameObject*()> open;  // starts the slide, gives the object that slides
        Vector3 from, to;
        float seconds;
    };
    StoryPointInfo barsIn = Point(1, {Line(0, "A", "a")}, 1, 0);
    const Case cases[] = {
        {"StoryPanel bars", [&]() -> GameObject* {
             StoryPanel* p = OpenStory(&barsIn);
             return p ? p->m_BottomCover.get() : nullptr;
         },
         game::story::kBottomBarPos[0], game::story::kBottomBarPos[1], StoryPanel::m_MoveDuration},
        {"NPCStoryPanel bars", [&]() -> GameObject* {
             engine::Transform* t = world_.mgr().OpenUI(NPCStoryPanel::kPanelName);
             NPCStoryPanel* p = t ? t->gameObject()->GetComponent<NPCStoryPanel>() : nullptr;
             if (!p) return nullptr;
             p->Init(barsIn, false, nullptr, {}, true, false, false, 0);
             return p->m_BottomCover.get();
         },
         game::story::kBottomBarPos[0], game::story::kBottomBarPos[1], NPCStoryPanel::kMoveDuration},
        {"FloatStoryPanel box", [&]() -> GameObject* {
             engine::Transform* t = world_.mgr().OpenUI(FloatStoryPanel::kPanelName);
             FloatStoryPanel* p = t ? t->gameObject()->GetComponent<FloatStoryPanel>() : nullptr;
             if (!p) return nullptr;
             p->Init(Point(1, {Line(1, "Elder", "in", 2.0f)}), false, nullptr, {}, true, false, false, 0);
             return p->m_UIObject.get();
         },
         FloatStoryPanel::m_Positions[0], FloatStoryPanel::m_Positions[1], FloatStoryPanel::m_SliderDuration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* moving = c.open();
        ASSERT_NE(moving, nullptr);
        auto share = [&] {
            const Vector3 at = moving->transform()->localPosition();
            return (at - c.from).magnitude() / (c.to - c.from).magnitude();
        };
        ASSERT_TRUE(Until([&] { return share() > 0.0f; }, 1.5f));
        world_.Advance(c.seconds / 4);
        EXPECT_GT(share(), 0.5f);
        ASSERT_TRUE(Until([&] { return share() >= 1.0f - 1e-4f; }, c.seconds));
        EXPECT_EQ(moving->transform()->localPosition(), c.to);
        for (const char* name : {"StoryPanel", "NPCStoryPanel", "FloatStoryPanel"}) world_.mgr().CloseUI(name);
        world_.Step(2);
    }
}

// The stage's end plays the closing point and reports when it ends, once; a closing point the
// story does not have reports at once, logged.
TEST_F(StoryPanels, TheStageEndPlaysTheClosingStoryThenReports) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    game::PassInfo stage;
    stage.No = kStage;
    stage.endGuide = 3;
    stage.failGuide = 9;
    auto& pass = game::PassManager::Instance();
    pass.passInfo = &stage;
    pass.passResult = game::PassManager::PassResult::PR_SUCCESS;
    log_.Clear();
    pass.BattleEnd();
    EXPECT_TRUE(PanelOpen("StoryPanel"));
    EXPECT_EQ(log_.Count("RequestServerFightEnd"), 0u);
    world_.Advance(0.3f);
    ASSERT_TRUE(TapStory());
    ASSERT_TRUE(TapStory());  // the last line: the bars go out, then the report
    ASSERT_TRUE(Until([&] { return log_.Count("RequestServerFightEnd") > 0; }, 1.5f));
    world_.Step(2);
    EXPECT_EQ(log_.Count("RequestServerFightEnd"), 1u);
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    EXPECT_EQ(pauses, (std::vector<uint8_t>{1, 2}));

    pass.passResult = game::PassManager::PassResult::PR_FAILED;
    log_.Clear();
    pass.BattleEnd();
    EXPECT_EQ(log_.Count("point 9 cannot be played, reported at once"), 1u);
    EXPECT_EQ(log_.Count("RequestServerFightEnd"), 1u);
    EXPECT_FALSE(PanelOpen("StoryPanel"));
    pass.passInfo = nullptr;
}

// The tutorial's story operations: code 1 ("story_point_type") plays the point in "StoryPanel"
// and ends its state with the story (the end operations enter the next state); code 7
// ("story_point") floats the point without ending the state; a text with the wrong number of
// fields or naming no point plays nothing.
TEST_F(StoryPanels, TutorialStoryOperationsPlayTheirPoints) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    GameObject* guide = GameObject::Create("Guide");
    game::UG_Main* tutorial = guide->AddComponent<game::UG_Main>();
    auto state = [](int32_t no, std::vector<game::UGOperationData> start, std::vector<game::UGOperationData> end) {
        game::UGStateOperationData row;
        row.no = no;
        for (auto& op : start) row.AddStartOperation(op);
        for (auto& op : end) row.AddEndOperation(op);
        game::XmlFile::Instance().AddUGStateOperationData(row);
    };
    auto op = [](int32_t type, std::string text) {
        game::UGOperationData o;
        o.type = type;
        o.parameters = std::move(text);
        return o;
    };
    state(400, {op(1, "10101_3_1")}, {op(8, "401")});
    state(401, {}, {});
    state(402, {op(7, "10101_5")}, {});
    state(403, {op(1, "10101_3")}, {});
    state(404, {op(1, "10101_99_1")}, {});

    tutorial->StateStart(400);
    ASSERT_TRUE(PanelOpen("StoryPanel"));
    EXPECT_EQ(tutorial->curState, 400);
    for (int i = 0; i < 10 && PanelOpen("StoryPanel"); ++i) {
        world_.Advance(0.5f);
        if (world_.FindAny("UI Root/Camera/StoryPanel/Collider")) TapStory();
    }
    ASSERT_TRUE(Until([&] { return tutorial->curState == 401; }, 3.0f)) << "the story's end ends the state";
    world_.Step();

    tutorial->StateStart(402);
    world_.Step();
    EXPECT_TRUE(PanelOpen("FloatStoryPanel"));
    EXPECT_EQ(tutorial->curState, 402);

    for (int32_t bad : {403, 404}) {
        tutorial->StateStart(bad);
        world_.Advance(3.0f);
        EXPECT_EQ(tutorial->curState, bad) << bad;
        EXPECT_TRUE(calls.empty());
    }
    engine::DestroyImmediate(guide);
}

}  // namespace

}  // namespace story_panels_test
