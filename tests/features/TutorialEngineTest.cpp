// The tutorial engine over rows registered here: the check types, the first passing state,
// operation codes (the custom slot's text, pointers, the added collider, highlights against
// pointers on a new state), a state entering itself, and the widgets: the tip's 0.3 s of real
// time, a non-clickable tip, pointers made twice or without a click, bubble sizes, the bob and
// a clip's end report.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "model/CommonData.h"
#include "features/stages/UGWidgets.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/GameLayerNames.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"

namespace game::tutorial_engine_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using testsupport::LogCapture;

// Gives one operation row with its parameters still as one comma-separated text, which the engine
// splits itself. Op(54) stands for code 54 with empty text.
UGOperationData Op(int32_t type, std::string parameters = {}) {
    UGOperationData op;
    op.type = type;
    op.parameters = std::move(parameters);
    return op;
}

// Registers a state with its start and end operations in list order. Order matters because a later
// operation works on what an earlier one left, such as the object that operation 3 found. The rows
// go into the shared XmlFile instance, so they last until the fixture resets it.
void AddState(int32_t no, std::vector<UGOperationData> start, std::vector<UGOperationData> end = {}) {
    UGStateOperationData row;
    row.no = no;
    for (auto& op : start) row.AddStartOperation(op);
    for (auto& op : end) row.AddEndOperation(op);
    XmlFile::Instance().AddUGStateOperationData(row);
}

// Registers a check point whose candidate states keep the order given. The engine takes the first
// one that passes, so swapping entries can change which state is entered.
void AddTrigger(int32_t no, std::vector<UGEnterStateData> states) {
    UGCheckPointsData row;
    row.no = no;
    row.stateList = std::move(states);
    XmlFile::Instance().AddUGCheckPointsData(row);
}

// The engine with the custom slot recorded.
// Codes 999 stand for "the state's end ran" in these tables.
class RecordingEngine : public UG_Main {
public:
    std::vector<std::string> custom;
    std::vector<std::string> ends;
    // Records the call before handing it to the base method, so the slot keeps its normal
    // behaviour. The text arrives as "code,parameters". rfind with position 0 is a prefix test,
    // and substr(4) cuts off "999,": "999,tip done" is stored in ends as "tip done". A 999 in a
    // start list lands in ends as well, so tests that read ends put 999 only among the end
    // operations.
    void CallCustomMethodWithParameter(int32_t stateId, const std::string& text, GameObject* go) override {
        custom.push_back(text);
        if (text.rfind("999,", 0) == 0) ends.push_back(text.substr(4));
        UG_Main::CallCustomMethodWithParameter(stateId, text, go);
    }
};

// Builds the smallest scene the engine needs under the panel world's root. The object names are
// part of the contract, since the tests reach the tip, the backdrop and the buttons by paths such
// as "UI Root/UserGuideCamera/Panel/Anchor/PanelTips". Renaming or moving a child breaks those
// lookups.
class TutorialEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        game::GameLayers::Define();
        GameObject* root = world.root();
        // The scene's UI camera sits below the engine object.
        world.camera()->gameObject()->AddComponent<engine::Camera>()->cullingMask = 1 << 5;
        // The guide camera with its tip widget and the mask.
        guideCam = GameObject::Create("UserGuideCamera");
        guideCam->transform()->SetParent(root->transform(), false);
        GameObject* panel = Child(guideCam, "Panel");
        Child(Child(panel, "PanelBG"), "Texture")->AddComponent<widgets::UISprite>();
        GameObject* anchor = Child(panel, "Anchor");
        GameObject* tips = Child(anchor, "PanelTips");
        Child(tips, "Hero");
        GameObject* bubble = Child(tips, "Tips");
        // The bubble starts 10 wide, well below the 209 expected later, so the width check can
        // pass only if the tip resized it.
        bubble->AddComponent<widgets::UISprite>()->set_width(10);
        Child(bubble, "Sprite");
        Child(tips, "Label")->AddComponent<widgets::UILabel>();
        tips->AddComponent<UserGuideTips>();
        GameObject* maskParent = Child(panel, "Mask");
        mask = Child(maskParent, "Sprite")->AddComponent<widgets::UISprite>();
        // The guide camera and the mask start hidden, so a later check that the camera is active
        // shows that a state switched it on.
        guideCam->SetActive(false);
        maskParent->SetActive(false);

        // The root is switched off while the engine component is added and its fields are filled,
        // then switched on again. The component therefore becomes active only with its camera,
        // mask and arrow already set.
        root->SetActive(false);
        engine_ = root->AddComponent<RecordingEngine>();
        engine_->m_CameraObject = guideCam;
        engine_->m_MaskSprite = mask;
        arrowPrefab = GameObject::Create("Arrow");
        arrowPrefab->SetActive(false);
        engine_->HighlightArrow = arrowPrefab;
        root->SetActive(true);
    }
    // Table rows and layer names are shared by the whole process. Without this cleanup a state
    // number or a layer defined here would still be known to the next test.
    void TearDown() override {
        XmlFile::Reset();
        testsupport::ClearGameLayerNames();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A button under the UI camera with a collider.
    GameObject* Button(const std::string& name) {
        // Hanging the button under the UI camera gives it the path "UI Root/Camera/" plus its
        // name, which is the text the tests pass to operation 3.
        GameObject* go = Child(world.camera()->gameObject(), name);
        go->AddComponent<widgets::UISprite>()->set_width(80);
        go->AddComponent<engine::BoxCollider>()->size = Vector3(80, 80, 1);
        return go;
    }

    testing::PanelWorld world;
    RecordingEngine* engine_ = nullptr;
    GameObject* guideCam = nullptr;
    GameObject* arrowPrefab = nullptr;
    widgets::UISprite* mask = nullptr;
};

// Runs one check per trigger and compares both the return value and the current state, because a
// refused trigger must also leave the engine where it was.
TEST_F(TutorialEngineTest, CheckTypesDecideWhetherTheStateIsEntered) {
    GameObject* guideObject = GameObject::Create("MessageReceiver");
    auto* guide = guideObject->AddComponent<UserGuide>();
    guide->SetProgress(2, {1});  // marks 0, 1, 0
    struct Case {
        int32_t type, value;
        bool enters;
    };
    // Types 1 and 2 are opposites: with state 7 current, type 1 passes for 7 and fails for 8, and
    // type 2 does the reverse. Types 6 and 7 also differ in direction: at level 0 against the
    // value 1, type 6 fails and type 7 passes. An unknown type counts as failed, so a bad row
    // cannot let a state in.
    const Case cases[] = {
        {0, 0, true},                     // always
        {1, 7, true},  {1, 8, false},     // the state before is 7
        {2, 8, true},  {2, 7, false},
        {3, 0, true},  {3, 1, false},     // step 0 still to show, step 1 done
        {4, 3, true},                     // no battle
        {5, 1, true},  {5, 0, false},
        {6, 1, false}, {7, 1, true},      // no main hero: level 0
        {8, 35000001, false},             // a hero the player does not own
        {9, 0, false}, {42, 0, false},    // no such check type
    };
    AddState(7, {});
    AddState(100, {});
    int32_t trigger = 200;
    for (const Case& c : cases) {
        // The number is raised before use, so the first trigger is 201 and each case has its own
        // row.
        AddTrigger(++trigger, {UGEnterStateData{100, {UGCheckItemData{c.type, c.value}}}});
        // State 7 is started again for each case. A case that passed leaves the engine in state
        // 100, and the next check of type 1 or 2 would then compare against 100.
        engine_->StateStart(7);
        EXPECT_EQ(engine_->CheckTriggerByNo(trigger), c.enters) << "type " << c.type << " value " << c.value;
        EXPECT_EQ(engine_->curState, c.enters ? 100 : 7);
    }
}

TEST_F(TutorialEngineTest, TheFirstPassingStateIsEnteredAndMissingRowsOnlyLog) {
    AddState(10, {Op(999, "a")});
    AddState(11, {Op(999, "b")});
    // State 9 asks for 12345 as the state before, so it fails. State 10 has no checks and passes
    // at once. State 11 would pass too but is never reached, which is why only "999,a" is
    // recorded.
    AddTrigger(5, {UGEnterStateData{9, {UGCheckItemData{1, 12345}}}, UGEnterStateData{10, {}},
                   UGEnterStateData{11, {}}});
    EXPECT_TRUE(engine_->CheckTriggerByNo(5));
    EXPECT_EQ(engine_->curState, 10);
    EXPECT_EQ(engine_->custom, (std::vector<std::string>{"999,a"}));

    LogCapture log;
    EXPECT_FALSE(engine_->CheckTriggerByNo(77)) << "no check point";
    engine_->StateEnd(10);  // state 10 has no end operations
    engine_->StateEnd(555);  // no row at all
    EXPECT_EQ(engine_->curState, 10);
    EXPECT_TRUE(log.Contains("tStateOperationData is null when stateId == 555"));
    // Starting a state without a row logs the problem but still makes it the current state, unlike
    // ending one, which left state 10 in place above.
    engine_->StateStart(556);
    EXPECT_TRUE(log.Contains("can not find StateOperation.No: 556"));
    EXPECT_EQ(engine_->curState, 556);
}

TEST_F(TutorialEngineTest, UnknownCodesReachTheCustomSlotWithTheirCode) {
    AddState(20, {Op(2, "x,y"), Op(54), Op(0, "z"), Op(-3, "w")});
    engine_->StateStart(20);
    // The parameters follow the code and a comma without being split, so "x,y" becomes "2,x,y",
    // and empty parameters leave the bare comma in "54,". Zero and negative codes take the same
    // way.
    EXPECT_EQ(engine_->custom, (std::vector<std::string>{"2,x,y", "54,", "0,z", "-3,w"}));
}

TEST_F(TutorialEngineTest, ANumberThatDoesNotParseSkipsItsOperation) {
    // The whole text must be a number: "0.5x" begins with one and is still rejected. Only the bad
    // operation is dropped, so the 999 behind them runs.
    AddState(21, {Op(8, "abc"), Op(17, "0.5x"), Op(999, "after")});
    LogCapture log;
    engine_->StateStart(21);
    EXPECT_EQ(engine_->curState, 21);
    EXPECT_EQ(engine_->custom, (std::vector<std::string>{"999,after"}));
    EXPECT_TRUE(log.Contains("'abc' is not a number"));
}

TEST_F(TutorialEngineTest, AStateEnteringItselfIsRefused) {
    // Operation 8 asks for state 30 while the start list of state 30 is still running. If it were
    // obeyed, the list would start itself again without end.
    AddState(30, {Op(8, "30")});
    LogCapture log;
    engine_->StateStart(30);
    EXPECT_EQ(engine_->curState, 30);
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(TutorialEngineTest, APointerThatWaitsForNoClickReplacesTheSpecialPointer) {
    GameObject* a = Button("A");
    GameObject* b = Button("B");
    // Operation 3 has to come first, since operation 6 points at the object it found. The ninth
    // field, 0, makes this a pointer that waits for no click; with eight fields the pointer does
    // wait for one.
    AddState(40, {Op(3, "UI Root/Camera/A"), Op(6, "0,0,0,0,0,0,1,0,0")});
    AddState(41, {Op(3, "UI Root/Camera/B"), Op(6, "0,0,0,0,0,0,1,0,0")});
    engine_->StateStart(40);
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards, where a raw
    // pointer would dangle.
    engine::Ref<GameObject> first = engine_->SpecialNotifyGameObject();
    ASSERT_TRUE(first);
    EXPECT_FALSE(a->GetComponent<engine::BoxCollider>()->enabled()) << "the target takes no click";
    world.Step();
    EXPECT_EQ(engine_->curState, 40);
    engine_->StateStart(41);
    // The old pointer is gone only after a frame has passed, so the check on it must follow this
    // step.
    world.Step();
    EXPECT_FALSE(first) << "the earlier special pointer is destroyed";
    EXPECT_NE(engine_->SpecialNotifyGameObject(), nullptr);
    EXPECT_EQ(engine_->SpecialNotifyGameObject()->transform()->parent(), b->transform());

    // ClearAll gives the target its click back.
    a->GetComponent<UGNotifyClickItem>()->ClearAll();
    EXPECT_TRUE(a->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(TutorialEngineTest, CodeSixteenAddsACollidersAndPointsAtTheObject) {
    GameObject* plain = Child(world.camera()->gameObject(), "Plain");
    // The object has no collider of its own, so the box found below can only come from operation
    // 16. The first three fields are the pointer's local position, here 1, 2, 3.
    AddState(42, {Op(3, "UI Root/Camera/Plain"), Op(16, "1,2,3,0,0,0,1,0")});
    engine_->StateStart(42);
    auto* box = plain->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector3(100, 100, 100));
    auto* item = plain->GetComponent<UGNotifyClickItem>();
    ASSERT_NE(item, nullptr);
    // Operation 16 was given eight fields, and the pointer then waits for the click.
    EXPECT_TRUE(item->bNeedClickEnd);
    ASSERT_TRUE(item->arrow);
    EXPECT_EQ(item->arrow->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TutorialEngineTest, ANewStateClearsHighlightsButKeepsPointers) {
    GameObject* btn = Button("Go");
    // Operations 5 and 6 put a highlight and a pointer on the same button, so starting state 52
    // shows that the two are cleaned up by different rules.
    AddState(50, {Op(9), Op(3, "UI Root/Camera/Go"), Op(5, "0,7"), Op(6, "0,0,0,0,0,0,1,0")});
    AddState(51, {}, {Op(999, "ended")});
    AddState(52, {});
    engine_->StateStart(50);
    EXPECT_EQ(btn->layer(), GameLayers::kUserGuide);
    EXPECT_TRUE(guideCam->activeSelf());
    EXPECT_TRUE(engine_->IsInHighlightMode());
    EXPECT_EQ(world.camera()->gameObject()->GetComponent<widgets::UICamera>()->eventReceiverMask, -1)
        << "no layer is named \"Nothing\": the scene camera still answers every layer";

    engine_->StateStart(52);
    EXPECT_FALSE(engine_->IsInHighlightMode());
    EXPECT_EQ(btn->layer(), 0);
    EXPECT_EQ(world.camera()->gameObject()->GetComponent<widgets::UICamera>()->eventReceiverMask, 1 << 5)
        << "the scene camera's culling mask again";
    EXPECT_NE(btn->GetComponent<UGNotifyClickItem>(), nullptr) << "the pointer stays";

    // A target destroyed while pointed at takes its pointer with it.
    engine::Ref<GameObject> arrow = btn->GetComponent<UGNotifyClickItem>()->arrow;
    engine::Destroy(btn);
    world.Step();
    EXPECT_FALSE(arrow);
}

TEST_F(TutorialEngineTest, APointedTapEndsTheStateAndLeavesNoPointer) {
    GameObject* btn = Button("Go");
    // A widget of the interface's layer, with a child: lifted together, put back together.
    btn->set_layer(GameLayers::kNGUI);
    GameObject* label = Child(btn, "Label");
    label->set_layer(GameLayers::kNGUI);
    int clicks = 0;
    // The button gets a handler of its own, to show that the tutorial's listening is added beside
    // it and does not replace it.
    widgets::UIEventListener::Get(btn)->onClick = widgets::UIEventListener::VoidDelegate::Handler(
        &clicks, [&clicks](GameObject*) { ++clicks; });
    // The eighth field is the pointer's delay in seconds: with 0.2 it is hidden at the start and
    // visible after the 0.25 s advanced below.
    AddState(60, {Op(3, "UI Root/Camera/Go"), Op(5, "1"), Op(6, "0,0,0,0,0,0,1,0.2")}, {Op(999, "ended")});
    engine_->StateStart(60);
    engine::Ref<GameObject> arrow = btn->GetComponent<UGNotifyClickItem>()->arrow;
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(label->layer(), GameLayers::kUserGuide);
    world.Advance(0.25f);
    EXPECT_TRUE(arrow->activeSelf()) << "shown after its delay";
    ASSERT_TRUE(world.Tap("UI Root/Camera/Go"));
    // Removal of the arrow and of the pointer component is complete only after this frame, so the
    // checks on both come after it.
    world.Step();
    EXPECT_EQ(clicks, 1) << "the button works as usual";
    // Comparing the whole list also proves that one tap runs the end operations exactly once.
    EXPECT_EQ(engine_->custom, (std::vector<std::string>{"999,ended"}));
    EXPECT_FALSE(arrow);
    EXPECT_EQ(btn->GetComponent<UGNotifyClickItem>(), nullptr);
    EXPECT_FALSE(engine_->IsInHighlightMode());
    EXPECT_EQ(btn->layer(), GameLayers::kNGUI);
    EXPECT_EQ(label->layer(), GameLayers::kNGUI);
    EXPECT_FALSE(guideCam->activeSelf());
}

TEST_F(TutorialEngineTest, ATipTapInsideItsFirstMomentIsIgnored) {
    UserGuideTipsInfo row;
    row.Id = 1;
    row.Text = "";
    XmlFile::Instance().AddUserGuideTipsInfo(1, row);
    // The fields of operation 12 start with the tip's row id, whether it can be clicked, and the
    // backdrop's alpha. Here that is tip 1, clickable, at 0.5, which the texture check below reads
    // back.
    AddState(70, {Op(9), Op(12, "1,1,0.5,0")}, {Op(999, "tip done")});
    engine_->StateStart(70);
    const char* kTips = "UI Root/UserGuideCamera/Panel/Anchor/PanelTips";
    ASSERT_TRUE(world.FindAny(kTips)->activeInHierarchy());
    EXPECT_EQ(world.FindAny(std::string(kTips) + "/Tips")->GetComponent<widgets::UISprite>()->width(), 209);
    EXPECT_FLOAT_EQ(world.FindAny("UI Root/UserGuideCamera/Panel/PanelBG/Texture")
                        ->GetComponent<widgets::UISprite>()->alpha(), 0.5f);
    ASSERT_TRUE(world.Tap(kTips));
    EXPECT_TRUE(engine_->ends.empty()) << "within 0.3 s of real time";
    // The wait is measured in real time, so the real clock is moved here and not the game's. The
    // same tap is then accepted.
    world.AdvanceRealTime(0.3f);
    ASSERT_TRUE(world.Tap(kTips));
    EXPECT_EQ(engine_->ends, (std::vector<std::string>{"tip done"}));
    EXPECT_FALSE(world.FindAny(kTips)->activeSelf());
}

TEST_F(TutorialEngineTest, ANonClickableTipGoesOnlyByCommandAndAMissingRowLogs) {
    UserGuideTipsInfo row;
    row.Id = 1;
    XmlFile::Instance().AddUserGuideTipsInfo(1, row);
    AddState(71, {Op(12, "1,0,1,0")}, {Op(999, "never")});
    AddState(72, {Op(22)});
    AddState(73, {Op(12, "404,1,1,0")});
    AddState(74, {Op(12, "1,1,1")});  // too few fields: nothing
    engine_->StateStart(71);
    auto* tips = world.FindAny("UI Root/UserGuideCamera/Panel/Anchor/PanelTips")->GetComponent<UserGuideTips>();
    EXPECT_TRUE(tips->gameObject()->activeSelf());
    // The click handler is called directly, so the tip's own refusal is tested and not whether a
    // tap can hit it.
    tips->OnTipsClick(tips->gameObject());
    // One second is well past the 0.3 s guard, so the second refusal comes from the second field,
    // 0, and not from the click being too early.
    world.AdvanceRealTime(1.0f);
    tips->OnTipsClick(tips->gameObject());
    EXPECT_TRUE(tips->gameObject()->activeSelf());
    engine_->StateStart(72);
    EXPECT_FALSE(tips->gameObject()->activeSelf());
    EXPECT_TRUE(engine_->ends.empty()) << "hidden by command, not ended";

    LogCapture log;
    engine_->StateStart(73);
    EXPECT_TRUE(log.Contains("Tips not found"));
    engine_->StateStart(74);
    EXPECT_FALSE(tips->gameObject()->activeSelf());
}

// Uses the pointer component without an engine, so a null engine has to be accepted by Init and
// ClearAll.
TEST(TutorialWidgetsTest, InitTwiceDestroysTheFirstPointerAndTheListScrollsAgainAfter) {
    testing::PanelWorld world;
    GameObject* arrow = GameObject::Create("Arrow");
    GameObject* target = GameObject::Create("Target");
    auto* box = target->AddComponent<engine::BoxCollider>();
    auto* drag = target->AddComponent<widgets::UIDragScrollView>();
    auto* item = target->AddComponent<UGNotifyClickItem>();
    engine::Ref<GameObject> first = item->Init(nullptr, 1, arrow, target->transform(), {}, {}, Vector3(1, 1, 1), 0, false);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(drag->enabled());
    // By now the collider and the drag component are already off. If the second Init noted their
    // present state as the one to restore, ClearAll would leave them off for good; the last two
    // checks guard against that.
    item->Init(nullptr, 1, arrow, target->transform(), {}, {}, Vector3(1, 1, 1), 0, false);
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(item->arrow);
    EXPECT_FALSE(box->enabled()) << "unclickable until ClearAll";
    item->ClearAll();
    world.Step();
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(drag->enabled());
}

TEST(TutorialWidgetsTest, AHandBubbleIsAtLeast209By67) {
    testing::PanelWorld world;
    GameObject* hand = GameObject::Create("HandWithText");
    // Init places the children by the names "Hand" and "Tips", so both must exist before it is
    // called.
    for (const char* n : {"Hand", "Tips"}) GameObject::Create(n)->transform()->SetParent(hand->transform(), false);
    auto* bubble = hand->transform()->Find("Tips")->gameObject()->AddComponent<widgets::UISprite>();
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(bubble->transform(), false);
    label->AddComponent<widgets::UILabel>();
    auto* h = hand->AddComponent<UserGuideHandWithText>();
    // The first three vectors go to the hand and the next three to the bubble, as the two position
    // checks show. A text as short as "Go" brings out the minimum size.
    h->Init(Vector3(1, 2, 0), {}, Vector3(1, 1, 1), Vector3(5, 6, 0), {}, Vector3(1, 1, 1), "Go");
    EXPECT_EQ(bubble->width(), 209);
    EXPECT_EQ(bubble->height(), 67);
    EXPECT_EQ(hand->transform()->Find("Hand")->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(bubble->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(label->GetComponent<widgets::UILabel>()->text(), "Go");
}

TEST(TutorialWidgetsTest, TheBobMovesOneStepAFrameBetweenJustBelowZeroAndJustAboveTheTop) {
    testing::PanelWorld world;
    GameObject* go = GameObject::Create("Arrow");
    auto* bob = go->AddComponent<AnimationInOut>();
    bob->OffsetY = 10;
    bob->StepY = 1;
    float lo = 0, hi = 0;
    // Reaching both ends takes at most 23 frames from 0: 11 up to 11 and 12 back down to -1. Sixty
    // frames therefore cover the full path more than twice.
    for (int i = 0; i < 60; ++i) {
        world.Step();
        lo = std::min(lo, go->transform()->localPosition().y);
        hi = std::max(hi, go->transform()->localPosition().y);
    }
    // The direction turns only after a limit has been passed, so with a step of 1 the object
    // overshoots by one step at each end: -1 below 0 and 11 above the offset of 10.
    EXPECT_FLOAT_EQ(lo, -1.0f);
    EXPECT_FLOAT_EQ(hi, 11.0f);
    go->SetActive(false);
    const float y = go->transform()->localPosition().y;
    world.Step(3);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, y) << "still while disabled";
}

TEST(TutorialWidgetsTest, AClipReportsItsEndWhenItsObjectGoes) {
    testing::PanelWorld world;
    std::vector<int32_t> ended;
    // The callback stores the state number it is given, so the list shows which clip ended and how
    // often.
    UGStateEnd end(&ended, [&ended](int32_t s) { ended.push_back(s); });
    GameObject* clip = GameObject::Create("clip");
    clip->AddComponent<UGAudioPlayer>()->SetEndEvent(5, end);
    engine::Destroy(clip, 1.0f);  // the clip's length
    world.Advance(0.5f);
    EXPECT_TRUE(ended.empty());
    // Together with the 0.5 s before, this makes 1.1 s, clearly past the 1.0 s, so the check does
    // not depend on rounding at the exact moment.
    world.Advance(0.6f);
    EXPECT_EQ(ended, (std::vector<int32_t>{5}));
    GameObject* stopped = GameObject::Create("clip");
    stopped->AddComponent<UGAudioPlayer>()->SetEndEvent(6, end);
    // The report hangs on the object's destruction and not on the sound running out, so a clip cut
    // short also releases a state that waits for its end.
    engine::Destroy(stopped);  // stopped early
    world.Step();
    EXPECT_EQ(ended, (std::vector<int32_t>{5, 6}));
}

TEST_F(TutorialEngineTest, AVoiceThatCannotPlayEndsItsStateAtOnce) {
    GameObject* audio = GameObject::Create("AudioManager");
    audio->AddComponent<AudioManager>();
    // The volume belongs to a shared object, so it is saved here and put back at the end. The
    // checks in between are EXPECT and not ASSERT, so a failing one does not skip that last line.
    const float volume = CommonData::Instance().get_m_fSoundVolume();
    CommonData::Instance().set_m_fSoundVolume(0);
    AddState(80, {Op(20, "9001")}, {Op(999, "voice over")});
    LogCapture log;
    engine_->StateStart(80);
    // No frame is stepped before this check: the end operations must have run inside StateStart
    // itself, or a muted player would wait for a voice that never finishes.
    EXPECT_EQ(engine_->custom, (std::vector<std::string>{"999,voice over"}));
    CommonData::Instance().set_m_fSoundVolume(1);
    // The record is emptied so that the second check sees only the second run.
    engine_->custom.clear();
    engine_->StateStart(80);  // no sound row for the clip
    EXPECT_EQ(engine_->custom, (std::vector<std::string>{"999,voice over"}));
    CommonData::Instance().set_m_fSoundVolume(volume);
}

}  // namespace
}  // namespace game::tutorial_engine_test
