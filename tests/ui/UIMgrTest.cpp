// The panel manager run as a player meets it: panels opened by name from the bundled prefabs,
// stacked, given depths and z, tapped, hidden and closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/REZIRurizoDivev.h"
#include "core/SceneBehaviours.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"

namespace ui_mgr_test {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::UIMgr;

// These names serve both as prefab names for OpenUI and as object names below the UI camera. Paths
// written out in full, such as "TestPanelB/Inner", must change together with them.
constexpr const char* A = "TestPanelA";
constexpr const char* B = "TestPanelB";
constexpr const char* C = "TestPanelC";

// A panel part that closes another panel when it is hidden.
class ClosesPanelWhenHidden : public engine::Behaviour {
public:
    // Set right after AddComponent, before anything hides the panel, because OnDisable reads it
    // only at that moment.
    std::string other;
    void OnDisable() override {
        // Instance() is null once the UI root is destroyed, so a panel disabled that late must not
        // call through it.
        if (UIMgr* m = UIMgr::Instance()) m->CloseUI(other);
    }
};

// Each test gets a fresh fixture and with it a fresh PanelWorld, but the tables in XmlFile belong
// to the whole process and have to be reset by hand. The world is a member, so it already exists
// when SetUp fills the tables and is still alive when TearDown empties them.
class UIMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::set_isDebugBuild(true);
        // Rows left by an earlier test, such as a "Condition" lock on TestPanelA, would make
        // OpenUI refuse panels here.
        game::XmlFile::Reset();
        game::TableMap<std::string, std::string> texts;
        // The text of the tip shown for a locked panel; the lock test compares the label with it
        // word for word.
        texts.Set("function_not_over", "Not open yet");
        game::XmlFile::Instance().set_Language(std::move(texts));
    }
    void TearDown() override { game::XmlFile::Reset(); }

    UIMgr& mgr() { return world.mgr(); }

    // Depth of the UIPanel at the path below the UI camera ("TestPanelB/Inner").
    int Depth(const std::string& path) {
        // FindAny also finds inactive objects, which the checks on hidden panels and on the
        // inactive Inner child depend on.
        GameObject* go = world.FindAny("UI Root/Camera/" + path);
        EXPECT_NE(go, nullptr) << path;
        // ASSERT macros need a function returning void, so the failures are recorded with EXPECT
        // and the null cases carried on by hand. The result is then -99999, a depth no test
        // expects.
        auto* p = go ? go->GetComponent<widgets::UIPanel>() : nullptr;
        EXPECT_NE(p, nullptr) << path;
        return p ? p->depth() : -99999;
    }
    std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        // A list entry can outlive its object. It then shows up as "<gone>" in the compared list
        // instead of being dereferenced.
        for (auto& t : mgr().allOpendUIList) names.push_back(t ? t->gameObject()->name() : "<gone>");
        return names;
    }
    // Needs a live transform whose own object carries a UIPanel; Depth is the checked lookup by
    // path.
    static int RootDepth(Transform* t) { return t->gameObject()->GetComponent<widgets::UIPanel>()->depth(); }

    game::testing::PanelWorld world;
};

TEST_F(UIMgrTest, PanelsStackInOpeningOrderWithDepthBandsAndZ) {
    Transform* a = mgr().OpenUI(A);
    Transform* b = mgr().OpenUI(B);
    // A child's depth keeps its remainder, the sign included: 500 + (-2).
    EXPECT_EQ(Depth("TestPanelB/Negative"), 498);
    Transform* c = mgr().OpenUI(C);
    // The pointers are dereferenced from here on, so a panel that failed to open has to end the
    // test now.
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->gameObject()->name(), A);  // named as the prefab, not "(Clone)"
    EXPECT_EQ(a->parent(), world.camera());
    EXPECT_EQ(a->localScale(), Vector3::one);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{A, B, C}));
    EXPECT_EQ(mgr().GetAllOpenedUICount(), 3);
    EXPECT_EQ(mgr().GetOpenUI(B), b);

    // A root's depth is 500 times its place in the list, counted from 0, and its z is minus three
    // times that depth. The third panel gets 2 x 500 = 1000 and z = -3000.
    EXPECT_EQ(RootDepth(a), 0);
    EXPECT_EQ(RootDepth(b), 500);
    EXPECT_EQ(RootDepth(c), 1000);
    EXPECT_EQ(a->localPosition().z, 0.0f);
    EXPECT_EQ(b->localPosition().z, -1500.0f);
    EXPECT_EQ(c->localPosition().z, -3000.0f);
    EXPECT_EQ(Depth("TestPanelB/Inner"), 503);  // inactive child panels take the band too
    EXPECT_EQ(Depth("TestPanelA/Inner"), 7);

    // Opening an open panel moves the same object to the front.
    EXPECT_EQ(mgr().OpenUI(A), a);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{B, C, A}));
    // Reopening one panel renumbers the whole list: B and C each move down a place. The old band
    // is taken off before the new one is added, so B's Inner goes from 503 to 3 and A's from 7 to
    // 1007.
    EXPECT_EQ(RootDepth(b), 0);
    EXPECT_EQ(RootDepth(c), 500);
    EXPECT_EQ(RootDepth(a), 1000);
    EXPECT_EQ(Depth("TestPanelA/Inner"), 1007);
    EXPECT_EQ(Depth("TestPanelB/Inner"), 3);
    EXPECT_EQ(a->localPosition().z, -3000.0f);
    EXPECT_EQ(world.camera()->childCount(), 3);  // nothing instantiated again
}

TEST_F(UIMgrTest, TheFrontPanelTakesTheTap) {
    std::vector<std::string> taps;
    mgr().OpenUI(A);
    mgr().OpenUI(B);
    world.Step();
    for (const char* name : {A, B}) {
        GameObject* button = world.FindAny(std::string("UI Root/Camera/") + name + "/Button");
        // The name is captured by value because the loop variable changes. Both handlers append to
        // the same list, so its order is the order in which the taps were answered.
        widgets::UIEventListener::Get(button)->onClick += widgets::UIEventListener::VoidDelegate::Handler(
            &taps, [&taps, name](GameObject*) { taps.push_back(name); });
    }
    // Both buttons lie on the same spot: the one of the front panel is hit.
    engine::Vector2 spot;
    ASSERT_TRUE(world.CenterOf("UI Root/Camera/TestPanelA/Button", spot));
    world.PointerDown(spot);
    world.PointerUp(spot);
    // Moving A to the end of the list is enough to change which button is hit; no frame has to
    // pass before the next tap.
    mgr().OpenUI(A);
    world.PointerDown(spot);
    world.PointerUp(spot);
    mgr().CloseUI(A);
    // A closed panel's object lives until the end of the frame, so a frame passes before the tap
    // that B must get again.
    world.Step();
    world.PointerDown(spot);
    world.PointerUp(spot);
    EXPECT_EQ(taps, (std::vector<std::string>{B, A, B}));
}

TEST_F(UIMgrTest, KeptDepthsStillGetTheirZ) {
    Transform* a = mgr().OpenUI(A);
    // By its place A would later get 2 x 500 = 1000. A root at 6000 is left alone instead, its
    // children with it, and only the z is worked out anew: 6000 x -3 = -18000.
    a->gameObject()->GetComponent<widgets::UIPanel>()->set_depth(6000);
    Transform* b = mgr().OpenUI(B);
    // The component exempts B from renumbering. When A moves to the end B becomes first and would
    // get depth 0 with Inner at 3; it keeps 42 and 503, and z follows the kept depth: 42 x -3 =
    // -126.
    b->gameObject()->AddComponent<game::DontResetUIDepth>();
    b->gameObject()->GetComponent<widgets::UIPanel>()->set_depth(42);
    mgr().OpenUI(C);
    mgr().OpenUI(A);  // A to the end: list B, C, A
    EXPECT_EQ(RootDepth(a), 6000);
    EXPECT_EQ(Depth("TestPanelA/Inner"), 7);
    EXPECT_EQ(a->localPosition().z, -18000.0f);
    EXPECT_EQ(RootDepth(b), 42);
    EXPECT_EQ(b->localPosition().z, -126.0f);
    EXPECT_EQ(Depth("TestPanelB/Inner"), 503);  // kept from the first pass
}

TEST_F(UIMgrTest, BarePanelKeepsItsFirstZAndFixedDepthMovesOnlyTheNewPanel) {
    Transform* a = mgr().OpenUI(A);
    Transform* bare = mgr().OpenUI("TestPanelBare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->localPosition().z, 900.0f);  // 1000 - 100 x one panel before it

    // The bare panel still fills a place in the list, so B is third and gets 2 x 500 = 1000.
    Transform* b = mgr().OpenUI(B);
    // The last argument fixes the depth of the new panel. C gets 42 and z = 42 x -3 = -126 instead
    // of a place in the bands, and A and B stay at 0 and 1000.
    Transform* c = mgr().OpenUI(C, false, "", true, 42);
    EXPECT_EQ(RootDepth(c), 42);
    EXPECT_EQ(c->localPosition().z, -126.0f);
    EXPECT_EQ(RootDepth(a), 0);
    EXPECT_EQ(RootDepth(b), 1000);
    EXPECT_EQ(b->localPosition().z, -3000.0f);
    EXPECT_EQ(c->parent(), world.camera());
}

TEST_F(UIMgrTest, SlideInEndsAtTheDepthZAndBringsTheBackgroundBack) {
    mgr().OpenUI(A);
    Transform* s = mgr().OpenUI("TestSlidePanel", false, "RightToCenter");
    ASSERT_NE(s, nullptr);
    GameObject* texture = world.FindAny("UI Root/Camera/TestSlidePanel/Texture");
    EXPECT_EQ(s->localPosition(), Vector3(1500.0f, 0.0f, -1500.0f));  // z from the depth pass at once
    EXPECT_FALSE(texture->activeSelf());
    // The steps add up to 0.1, 0.25, 0.35 and 0.65 s after the opening. Each check therefore lies
    // just past one stage: background still off, background on, slide finished, background fully
    // faded in.
    world.Advance(0.1f);
    EXPECT_FALSE(texture->activeSelf());
    world.Advance(0.15f);  // past 0.2 s
    EXPECT_TRUE(texture->activeSelf());
    world.Advance(0.1f);  // past 0.3 s
    EXPECT_EQ(s->localPosition(), Vector3(0.0f, 0.0f, -1500.0f));
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(texture->GetComponent<widgets::UIWidget>()->alpha(), 1.0f);

    Transform* left = mgr().OpenUI("TestPanelC", false, "LeftToCenter");
    EXPECT_EQ(left->localPosition().x, -1500.0f);  // no "Texture" child: it slides all the same
    world.Advance(0.4f);
    EXPECT_EQ(left->localPosition(), Vector3(0.0f, 0.0f, -3000.0f));

    // Any other style, or none, places the panel at once.
    Transform* b = mgr().OpenUI(B, false, "TopToCenter");
    // B is the fourth panel: 3 x 500 = 1500, and 1500 x -3 = -4500.
    EXPECT_EQ(b->localPosition(), Vector3(0.0f, 0.0f, -4500.0f));
}

TEST_F(UIMgrTest, TwoSlidesCloseTogetherRestoreOnlyTheLatestBackground) {
    Transform* first = mgr().OpenUI("TestSlidePanel", false, "RightToCenter");
    world.Advance(0.1f);
    // The second slide starts at 0.1 s, before the 0.2 s are up after which the first background
    // would return. Both slides still run to their end, as the positions show; only the first
    // background's return is dropped.
    Transform* second = mgr().OpenUI(B, false, "LeftToCenter");
    world.Advance(0.5f);
    EXPECT_TRUE(second->Find("Texture")->gameObject()->activeSelf());
    EXPECT_FALSE(first->Find("Texture")->gameObject()->activeSelf());  // forgotten when the second slid in
    EXPECT_EQ(first->localPosition(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(second->localPosition(), Vector3(0.0f, 0.0f, -1500.0f));
}

TEST_F(UIMgrTest, ClosingTopAndMiddlePanelsLeavesTheOthersAsTheyWere) {
    int raised = 0;
    mgr().m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(&raised, [&raised] { ++raised; });
    Transform* a = mgr().OpenUI(A);
    mgr().OpenUI(B);
    Transform* c = mgr().OpenUI(C);
    Transform* d = mgr().OpenUI("TestSlidePanel");
    // One notice for each opening, however many panels the pass renumbers.
    EXPECT_EQ(raised, 4);

    // A Ref turns false when its object is destroyed, while the plain pointer d would say nothing
    // about it.
    engine::Ref<Transform> top = d;
    mgr().CloseUI("TestSlidePanel");
    // The list drops the panel within CloseUI, a frame before the object itself is gone.
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{A, B, C}));
    EXPECT_EQ(raised, 5);
    world.Step();
    EXPECT_FALSE(top);  // destroyed by the end of the frame

    mgr().CloseUI(B);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{A, C}));
    EXPECT_EQ(RootDepth(a), 0);
    EXPECT_EQ(RootDepth(c), 1000);  // depths are not packed on close
    EXPECT_EQ(c->localPosition().z, -3000.0f);
    EXPECT_EQ(mgr().GetOpenUI(B), nullptr);

    mgr().CloseUI("NeverOpened");
    // Four openings and three calls of CloseUI make seven, the call with the unknown name
    // included.
    EXPECT_EQ(raised, 7);  // raised even when nothing closed
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{A, C}));
}

TEST_F(UIMgrTest, ClosingANameHeldTwiceClosesTheFirstOnly) {
    engine::Ref<Transform> a = mgr().OpenUI(A);
    Transform* b = mgr().OpenUI(B);
    // Open panels are looked up by the current name of their object, so renaming B gives the list
    // two entries called TestPanelA. Lookup and closing then differ: GetOpenUI returns the later
    // one, CloseUI takes the earlier one.
    b->gameObject()->set_name(A);
    EXPECT_EQ(mgr().GetOpenUI(A), b);  // the last of that name
    mgr().CloseUI(A);
    world.Step();
    ASSERT_EQ(mgr().allOpendUIList.size(), 1u);
    EXPECT_EQ(mgr().allOpendUIList[0].get(), b);
    EXPECT_FALSE(a);
}

TEST_F(UIMgrTest, ClosingEverythingKeepsTheLoadingPanel) {
    mgr().OpenUI(A);
    // Opened between two others, so that closing has to pass over it and still reach B behind it.
    Transform* loading = mgr().OpenUI("LoadingPanel");
    mgr().OpenUI(B);
    mgr().CloseAllUI();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"LoadingPanel"}));
    world.Step();
    EXPECT_EQ(world.camera()->childCount(), 1);
    EXPECT_EQ(world.camera()->GetChild(0), loading);
}

TEST_F(UIMgrTest, HidingAllButSomeAndShowingThemAgain) {
    int raised = 0;
    for (const char* n : {A, B, C}) mgr().OpenUI(n);
    mgr().m_OnPanelDepthChanged += UIMgr::OnPanelDepthChanged::Handler(&raised, [&raised] { ++raised; });
    // The names to keep come as one string, separated by commas.
    mgr().HideAllUIExcept(std::string(A) + "," + C);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(world.FindAny("UI Root/Camera/TestPanelA")->activeSelf());
    EXPECT_FALSE(world.FindAny("UI Root/Camera/TestPanelB")->activeSelf());
    EXPECT_TRUE(world.FindAny("UI Root/Camera/TestPanelC")->activeSelf());
    EXPECT_EQ(mgr().GetAllOpenedUICount(), 3);  // hidden panels stay open

    mgr().HideAllUIExcept(std::string(A) + ", " + C);  // parts are not trimmed: " TestPanelC" matches nothing
    EXPECT_FALSE(world.FindAny("UI Root/Camera/TestPanelC")->activeSelf());

    mgr().ShowAllUI();
    // Two calls of HideAllUIExcept and one of ShowAllUI, each raising once whatever the number of
    // panels it touched.
    EXPECT_EQ(raised, 3);
    for (const char* n : {A, B, C})
        EXPECT_TRUE(world.FindAny(std::string("UI Root/Camera/") + n)->activeSelf());

    mgr().HideUI(B);
    EXPECT_FALSE(world.FindAny("UI Root/Camera/TestPanelB")->activeSelf());
    mgr().ShowUI(B);
    EXPECT_TRUE(world.FindAny("UI Root/Camera/TestPanelB")->activeSelf());
    EXPECT_EQ(raised, 3);  // single shows and hides raise nothing
}

// The check compares the named panel's root depth, 0 if it is not open, with the highest root
// depth among the active panels, 0 if there are none. With A at 0 and B at 500, A is covered; once
// B is hidden the comparison is 0 against 0 and A counts as in front.
TEST_F(UIMgrTest, InFrontIsTheHighestActiveRootDepth) {
    EXPECT_TRUE(mgr().IsUIInFront("Nothing"));  // no panels: depth 0 on both sides
    mgr().OpenUI(A);
    EXPECT_TRUE(mgr().IsUIInFront(A));
    EXPECT_TRUE(mgr().IsUIInFront("Nothing"));  // A's depth is 0
    mgr().OpenUI(B);
    EXPECT_FALSE(mgr().IsUIInFront(A));
    EXPECT_FALSE(mgr().IsUIInFront("Nothing"));
    EXPECT_TRUE(mgr().IsUIInFront(B));
    mgr().HideUI(B);
    EXPECT_TRUE(mgr().IsUIInFront(A));  // hidden panels do not cover
    EXPECT_TRUE(mgr().IsUIInFront(B));  // a hidden panel counts as not open: depth 0, as A's
}

TEST_F(UIMgrTest, UnknownAndEmptyNamesOpenNothing) {
    // Has to exist before the failing call, since it can only hold what is logged during its
    // lifetime.
    testsupport::LogCapture log;
    EXPECT_EQ(mgr().OpenUI("NoSuchPanel"), nullptr);
    EXPECT_EQ(mgr().OpenUI(""), nullptr);
    EXPECT_TRUE(log.Contains("can't find ui : NoSuchPanel"));
    EXPECT_EQ(mgr().GetAllOpenedUICount(), 0);
    mgr().OpenUI(A);
    EXPECT_EQ(mgr().OpenUI("NoSuchPanel"), nullptr);
    // A failed opening leaves no entry behind and does not disturb the panel already open.
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{A}));
    world.Step();
}

TEST_F(UIMgrTest, FunctionLocksComeFromTheBaseRows) {
    struct Case {
        const char* amount;  // Amount of the row "Condition210"; nullptr: no row
        bool opens;
    };
    // Only the amounts with 0 or 2 after the name lock the panel. No row, a 1, a 1 with a further
    // part and the name alone all let it open.
    const Case cases[] = {{nullptr, true},         {"TestPanelA_0", false},  {"TestPanelA_1", true},
                          {"TestPanelA_2", false}, {"TestPanelA_1_x", true}, {"TestPanelA", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount ? c.amount : "no row");
        // The reset drops the texts along with the rows, so the refusal text is put back for every
        // case.
        game::XmlFile::Reset();
        game::TableMap<std::string, std::string> texts;
        texts.Set("function_not_over", "Not open yet");
        game::XmlFile::Instance().set_Language(std::move(texts));
        if (c.amount) game::XmlFile::Instance().AddBaseInfo({"Condition210", "lock", c.amount});
        // Names the same panel with a locking amount. If this row were read, the cases that expect
        // the panel to open would fail.
        game::XmlFile::Instance().AddBaseInfo({"Condition225", "outside the range", "TestPanelA_0"});
        // Cleared so that no lock from the case before remains. InitFuncLimitDic works from the
        // rows, so it has to come after they are added.
        mgr().funcLimitDic.clear();
        mgr().InitFuncLimitDic();

        Transform* t = mgr().OpenUI(A);
        EXPECT_EQ(t != nullptr, c.opens);
        if (!c.opens) {
            EXPECT_NE(mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
            EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"),
                      "Not open yet");
        }
        // Also closes the tip panel, so that the next refusal is judged by a tip it opened itself.
        mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(UIMgrTest, ALockedTipPanelRefusesQuietly) {
    // A refusal is told through the tip panel, and here that panel is locked too. Refusing it must
    // not ask for another tip, or the two calls would go on without end.
    game::XmlFile::Instance().AddBaseInfo({"Condition203", "lock", "SystemInfoWordTipsPanel_0"});
    game::XmlFile::Instance().AddBaseInfo({"Condition204", "lock", "TestPanelA_0"});
    mgr().InitFuncLimitDic();
    EXPECT_EQ(mgr().OpenUI(A), nullptr);
    mgr().ShowWordTips("hello");
    EXPECT_EQ(mgr().GetAllOpenedUICount(), 0);
}

TEST_F(UIMgrTest, WordTipFadesAndClosesByItselfAndRestartsOnANewTip) {
    mgr().ShowWordTips("first");
    world.Advance(0.8f);
    mgr().ShowWordTips("second");
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "second");
    // This is 2.1 s after the first tip, which alone would have closed the panel at 1.5 s. The
    // panel being still open shows that the second tip started the time afresh; 0.3 s later it has
    // had 1.6 s and is gone.
    world.Advance(1.3f);
    EXPECT_NE(mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
    world.Advance(0.3f);  // 1 s wait + 0.5 s fade after the second tip
    EXPECT_EQ(mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
}

TEST_F(UIMgrTest, ClickEffectFollowsTheFingerWhileItIsDown) {
    world.Step();
    ASSERT_TRUE(mgr().clickEffect_Res);
    // The offsets put the screen centre at (568, 320): 668 - 568 = 100 and 400 - 320 = 80.
    world.PointerDown(engine::Vector2(668.0f, 400.0f));  // 100 right of and 80 above the centre
    world.Step();
    engine::Ref<GameObject> fx = mgr().clickEffect;
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->transform()->parent(), world.camera());
    EXPECT_NEAR(fx->transform()->localPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(fx->transform()->localPosition().y, 80.0f, 0.01f);
    EXPECT_EQ(fx->transform()->localPosition().z, -6000.0f);
    // Without children the loop below would pass having checked nothing.
    ASSERT_GT(fx->transform()->childCount(), 0);
    for (engine::Transform* child : fx->transform()->children()) {  // drawn over the panels
        auto* queue = child->gameObject()->GetComponent<game::REZIRurizoDivev>();
        ASSERT_NE(queue, nullptr) << child->gameObject()->name();
        EXPECT_EQ(queue->renderQueue, 9000);
    }
    world.Step(3);
    EXPECT_EQ(mgr().clickEffect, fx);  // one effect per touch
    world.PointerUp(engine::Vector2(668.0f, 400.0f));
    world.Step();
    EXPECT_FALSE(mgr().clickEffect);
    EXPECT_FALSE(fx);
}

TEST_F(UIMgrTest, InstanceLivesWithTheUIRoot) {
    EXPECT_EQ(UIMgr::Instance(), &mgr());
    engine::Destroy(world.root());
    // Destroy takes effect by the end of the frame, so a frame has to pass before Instance() is
    // asked.
    world.Step();
    EXPECT_EQ(UIMgr::Instance(), nullptr);
}

TEST_F(UIMgrTest, APanelClosingAnotherWhileBeingHiddenLeavesTheListSound) {
    for (const char* n : {A, B, C}) mgr().OpenUI(n);
    // A is hidden first, then B, whose OnDisable closes A in the middle of the walk. That removes
    // an entry before the current place, and the walk must neither skip a panel nor touch a dead
    // one.
    world.FindAny("UI Root/Camera/TestPanelB")->AddComponent<ClosesPanelWhenHidden>()->other = A;
    mgr().HideAllUIExcept(C);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{B, C}));
    EXPECT_FALSE(world.FindAny("UI Root/Camera/TestPanelB")->activeSelf());
    // Walks the shortened list once more, now without A.
    mgr().ShowAllUI();
    world.Step();
}

}  // namespace

}  // namespace ui_mgr_test
