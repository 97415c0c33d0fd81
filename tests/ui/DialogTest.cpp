// Dialogs, short tips and the bulletin bar, run as a player meets them: opened through UIMgr
// on the bundled prefabs, read and tapped.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "support/GameLayerNames.h"
#include "support/GoldenPicture.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/SystemInfoTipsPanel.h"

namespace dialog_test {

namespace {

using engine::GameObject;
using game::SystemInfoPanel;
using game::UIMgr;

// The tutorial's camera component: only its enabled flag counts.
class TutorialCamera : public engine::Behaviour {};

// Ends in a slash because Info, Shown and Tap append the child's name straight to it:
// "ButtonEnter/Label" becomes the full path of the caption under the OK button.
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

// googletest builds a new fixture for each test, so the world, the recorded calls and the open
// panels start empty every time. The XML tables are shared by the whole process, which is why they
// are reset both before and after a test.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        // Members are built before this body runs, so the world already exists when the flag is
        // set and the tables are cleared.
        engine::Debug::set_isDebugBuild(true);
        game::XmlFile::Reset();
    }
    ~DialogTest() override { game::XmlFile::Reset(); }

    UIMgr& mgr() { return world.mgr(); }
    std::string Info(const std::string& child) { return world.LabelText(std::string(kInfo) + child); }
    bool Shown(const std::string& child) { return world.IsVisible(std::string(kInfo) + child); }
    bool Tap(const std::string& child) { return world.Tap(std::string(kInfo) + child); }
    // Gives the names in list order and skips entries whose reference is empty. Tests compare the
    // whole vector, so a stray extra panel fails them just as a missing one does.
    std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (auto& t : mgr().allOpendUIList)
            if (t) names.push_back(t->gameObject()->name());
        return names;
    }
    // A handler that records its calls, with the panels open at that moment.
    UIMgr::PromptHandler Record(const std::string& tag) {
        // The tag is captured by value, since the caller's temporary string is gone by the time a
        // button is tapped. An int parameter is written out, so Record("ok") called with 42 adds
        // "ok:42"; an empty parameter or one of another type adds "ok:-".
        return UIMgr::PromptHandler(this, [this, tag](std::any p) {
            calls.push_back(tag + ":" + (p.has_value() && p.type() == typeid(int) ? std::to_string(std::any_cast<int>(p)) : "-"));
            // Taken inside the handler because that moment cannot be seen from the test body. Each
            // call overwrites it, so it describes the latest call.
            openAtCall = Open();
        });
    }

    game::testing::PanelWorld world;
    std::vector<std::string> calls;
    std::vector<std::string> openAtCall;
};

TEST_F(DialogTest, ADialogWithNothingToAnswerIsAWordTip) {
    // With a text alone there is nothing to decide, and the manager picks the word tip instead of
    // SystemInfoPanel.
    mgr().ShowDialog("Saved");
    EXPECT_EQ(Open(), std::vector<std::string>{"SystemInfoWordTipsPanel"});
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "Saved");
    // Nobody taps the tip: it has to be gone by itself after 1.6 seconds.
    world.Advance(1.6f);
    EXPECT_TRUE(Open().empty());
}

TEST_F(DialogTest, OkAndCancelOnlyCloseWithoutHandlers) {
    // The last argument asks for the Cancel button; the tests that pass false there find it
    // hidden. Both handlers are left out, so a tap can do no more than close.
    mgr().ShowDialog("Leave the battle?", nullptr, nullptr, true);
    world.Step();
    EXPECT_EQ(Info("LabelContent"), "Leave the battle?");
    EXPECT_TRUE(Shown("ButtonEnter"));
    EXPECT_TRUE(Shown("ButtonCancel"));
    EXPECT_FALSE(Shown("BtnClose"));
    // The slots run from Cancel to OK: index 0 belongs to Cancel and index 1 to OK, so swapping
    // the array entries swaps the buttons.
    EXPECT_EQ(world.FindAny(std::string(kInfo) + "ButtonEnter")->transform()->localPosition(), SystemInfoPanel::TWO_BTNS[1]);
    EXPECT_EQ(world.FindAny(std::string(kInfo) + "ButtonCancel")->transform()->localPosition(), SystemInfoPanel::TWO_BTNS[0]);
    ASSERT_TRUE(Tap("ButtonCancel"));
    // Checked without a step in between: the tap itself takes the panel off the open list. The
    // instance pointer is looked at only after a further step, below.
    EXPECT_TRUE(Open().empty());

    mgr().ShowDialog("Again?", nullptr, nullptr, true);
    world.Step();
    ASSERT_TRUE(Tap("ButtonEnter"));
    EXPECT_TRUE(Open().empty());
    world.Step();
    EXPECT_EQ(SystemInfoPanel::get_Instance(), nullptr);
}

// A question with its two buttons, as the picture of a run shows it.
TEST_F(DialogTest, AQuestionMatchesItsPicture) {
    mgr().ShowDialog("Leave the battle? Your troops will retreat.", nullptr, nullptr, true);
    world.Step(100);  // every opening tween over
    auto picture = world.Render();
    // Stops here when nothing was rendered, because the next line dereferences the picture.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "ui/golden/SystemInfoPanel.png"));
}

TEST_F(DialogTest, ACaptionWithoutHandlerGivesOneCaptionedButton) {
    // In this form the caption follows the missing handler. A caption is enough to get the real
    // dialog rather than the word tip, and without Cancel the OK button moves to the single-button
    // position.
    mgr().ShowDialog("The shop has closed", nullptr, std::string("Got it"), false, 0);
    world.Step();
    EXPECT_EQ(Info("ButtonEnter/Label"), "Got it");
    EXPECT_FALSE(Shown("ButtonCancel"));
    EXPECT_EQ(world.FindAny(std::string(kInfo) + "ButtonEnter")->transform()->localPosition(), SystemInfoPanel::ONE_BTN);
}

TEST_F(DialogTest, OkRunsItsHandlerOnceWithTheParameterAfterTheDialogLeft) {
    // After the text come the OK handler, the parameter, the Cancel switch, the Cancel handler and
    // the two captions, OK first. There is one parameter for both handlers, so whichever button is
    // tapped receives it.
    mgr().ShowDialog("Buy?", Record("ok"), 42, true, Record("cancel"), std::string("Buy"), std::string("No"));
    world.Step();
    EXPECT_EQ(Info("ButtonEnter/Label"), "Buy");
    EXPECT_EQ(Info("ButtonCancel/Label"), "No");
    ASSERT_TRUE(Tap("ButtonEnter"));
    // Comparing the whole list shows two things at once: OK ran a single time, and the Cancel
    // handler did not run.
    EXPECT_EQ(calls, std::vector<std::string>{"ok:42"});
    EXPECT_TRUE(openAtCall.empty());  // out of the panel list before the handler

    mgr().ShowDialog("Sell?", Record("ok"), 7, true, Record("cancel"));
    world.Step();
    ASSERT_TRUE(Tap("ButtonCancel"));
    // The list is not cleared between dialogs, so exactly one entry may be added here. It carries
    // 7, the parameter of this dialog and not the 42 of the one before.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok:42", "cancel:7"}));
    EXPECT_TRUE(openAtCall.empty());

    mgr().ShowDialog("Close me", Record("ok"), 1, true, Record("cancel"));
    world.Step();
    // The close button is hidden by default, so it has to be shown before it can be tapped.
    SystemInfoPanel::get_Instance()->ShowBtnClose();
    ASSERT_TRUE(Tap("BtnClose"));
    EXPECT_EQ(calls.size(), 2u);  // the close button runs neither
    EXPECT_TRUE(Open().empty());
}

TEST_F(DialogTest, AHandlerThatShowsADialogGetsANewOne) {
    // The handler opens a dialog while the tap on the first one is still being handled. This works
    // because the first panel is off the open list before its handler runs, so the second call
    // gets a panel of its own.
    UIMgr::PromptHandler chain(this, [this](std::any) { mgr().ShowDialog("Second", Record("second"), 2, false, false, 0); });
    mgr().ShowDialog("First", chain, 1, false, false, 0);
    world.Step();
    ASSERT_TRUE(Tap("ButtonEnter"));
    // Lets a frame pass after the tap, so the checks see what is left once the first dialog has
    // gone and not the state in the middle of the switch.
    world.Step();
    EXPECT_EQ(Open(), std::vector<std::string>{"SystemInfoPanel"});
    EXPECT_EQ(Info("LabelContent"), "Second");
    ASSERT_TRUE(Tap("ButtonEnter"));
    EXPECT_EQ(calls, std::vector<std::string>{"second:2"});
}

TEST_F(DialogTest, ASecondDialogReplacesTextHandlersAndParameter) {
    mgr().ShowDialog("One", Record("first"), 1, true, Record("c1"), std::string("Yes"), std::nullopt);
    world.Step();
    // Changes the live label, so that the check further down can tell a panel that was reused from
    // one that was built again.
    SystemInfoPanel::get_Instance()->SetContentLabelColor(engine::Color(1, 0, 0, 1));
    // The first dialog is still open. The call writes into the same panel, which is why one name
    // is listed afterwards and the colour set above survives.
    mgr().ShowDialog("Two", Record("second"), 2, false, false, 0);
    world.Step();
    EXPECT_EQ(Open(), std::vector<std::string>{"SystemInfoPanel"});
    EXPECT_EQ(Info("LabelContent"), "Two");
    EXPECT_EQ(Info("ButtonEnter/Label"), "Yes");  // a null caption keeps the last one
    EXPECT_FALSE(Shown("ButtonCancel"));
    EXPECT_EQ(SystemInfoPanel::get_Instance()->m_labelContent->color(), engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(Tap("ButtonEnter"));
    // Neither "first" nor "c1" may appear: the handlers and the parameter are replaced together,
    // so the second handler gets 2 and not 1.
    EXPECT_EQ(calls, std::vector<std::string>{"second:2"});
}

TEST_F(DialogTest, ADialogCoversTheLineUpsRelationEffects) {
    // Created directly and not through UIMgr, so the line-up is not on the open list and Open()
    // can still be expected empty while it exists.
    GameObject* lineUpGo = GameObject::Create("NewHerosUIPanel");
    auto* lineUp = lineUpGo->AddComponent<game::NewHerosUIPanel>();
    world.Step();
    // Without this the later check for hidden effects could pass on a line-up that never showed
    // them.
    ASSERT_TRUE(lineUp->fetterEffectShown());

    // OK, Cancel and the close button all bring them back.
    for (const char* button : {"ButtonEnter", "ButtonCancel", "BtnClose"}) {
        SCOPED_TRACE(button);
        mgr().ShowDialog("Sell?", nullptr, nullptr, true);
        // Done on every pass, although only the last one taps it, so that the three passes differ
        // in nothing but the button.
        SystemInfoPanel::get_Instance()->ShowBtnClose();
        world.Step();
        EXPECT_FALSE(lineUp->fetterEffectShown());
        ASSERT_TRUE(Tap(button));
        world.Step();
        EXPECT_TRUE(Open().empty());
        EXPECT_TRUE(lineUp->fetterEffectShown());
    }

    // Under the hero detail screen they stay hidden after the dialog.
    GameObject* detailGo = GameObject::Create("NewHeroDetailUIlPanel");
    // An object with just this component is enough to change the outcome: the same OK tap that
    // restored the effects in the loop now leaves them hidden.
    detailGo->AddComponent<game::NewHeroDetailUIlPanel>();
    world.Step();
    mgr().ShowDialog("Sell?", nullptr, nullptr, true);
    world.Step();
    ASSERT_TRUE(Tap("ButtonEnter"));
    EXPECT_FALSE(lineUp->fetterEffectShown());
}

TEST_F(DialogTest, ADialogBroughtToTheFrontJoinsARunningTutorial) {
    // Comes before the layer lookup and lives until the test ends, so the number read on the next
    // line stays valid for the comparisons below.
    const testsupport::GameLayerNames layers;
    const int kGuide = engine::LayerMask::NameToLayer("UserGuide");
    GameObject* guideObject = GameObject::Create("UserGuide");
    auto* guide = guideObject->AddComponent<game::UG_Main>();
    GameObject* cam = GameObject::Create("UserGuideCamera");
    guide->m_CameraObject = cam;
    guide->m_Camera = cam->AddComponent<TutorialCamera>();

    // The final true asks for the front. Together with an enabled tutorial camera it gives the
    // panel depth 6666 and the tutorial's layer, already set when ShowDialog returns.
    mgr().ShowDialog("Tutorial question", Record("ok"), 0, true, Record("c"), std::nullopt, std::nullopt, true);
    auto* root = mgr().GetOpenUI("SystemInfoPanel");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->GetComponent<widgets::UIPanel>()->depth(), 6666);
    EXPECT_EQ(root->gameObject()->layer(), kGuide);
    // A layer belongs to a single object and is not inherited, so a child is checked as well as
    // the root.
    EXPECT_EQ(world.FindAny(std::string(kInfo) + "ButtonEnter")->layer(), kGuide);
    // The dialog is closed and a frame run so that the next call starts from a new panel; a reused
    // one could still carry the tutorial's layer and depth.
    mgr().CloseUI("SystemInfoPanel");
    world.Step();

    guide->m_Camera->set_enabled(false);  // the tutorial camera is off: an ordinary dialog
    mgr().ShowDialog("Plain question", Record("ok"), 0, true, Record("c"), std::nullopt, std::nullopt, true);
    root = mgr().GetOpenUI("SystemInfoPanel");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->GetComponent<widgets::UIPanel>()->depth(), 0);
    EXPECT_NE(root->gameObject()->layer(), kGuide);
}

TEST_F(DialogTest, TheShortTipClosesThreeSecondsLater) {
    auto* tip = mgr().OpenUI("SystemInfoTipsPanel")->gameObject()->GetComponent<game::SystemInfoTipsPanel>();
    // Opening, filling and starting the timer are separate calls: OpenUI gives the panel, Init
    // writes the text and DelayAutoClose starts the countdown.
    ASSERT_NE(tip, nullptr);
    tip->Init("A caravan is under attack");
    tip->DelayAutoClose();
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoTipsPanel/Info/LabelContent"), "A caravan is under attack");
    // The two advances bracket the three seconds: at 2.9 the tip must still be open, at 3.1 it
    // must be gone.
    world.Advance(2.9f);
    EXPECT_NE(mgr().GetOpenUI("SystemInfoTipsPanel"), nullptr);
    world.Advance(0.2f);
    EXPECT_EQ(mgr().GetOpenUI("SystemInfoTipsPanel"), nullptr);
}

TEST_F(DialogTest, BulletinLinesCrossTheBarOneAfterAnother) {
    ASSERT_NE(widgets::UICamera::mainCamera(), nullptr);
    // Both lines are handed over before a frame runs. After the first step just one label is
    // moving, so the second line is waiting its turn.
    game::SystemBulletinPanel::Show("First line");
    game::SystemBulletinPanel::Show("Second");
    auto* bar = game::SystemBulletinPanel::Instance();
    ASSERT_NE(bar, nullptr);
    world.Step();
    const float w = bar->moveDis;
    // Fixes the numbers used below: lines start from 0.5 x 800 = 400 plus their printed width, and
    // the next one may enter at 0.2 x 800 = 160.
    ASSERT_FLOAT_EQ(w, 800.0f);
    ASSERT_EQ(bar->moveLabelList.size(), 1u);
    engine::Transform* first = bar->moveLabelList[0].get();
    auto* firstLabel = first->gameObject()->GetComponent<widgets::UILabel>();
    EXPECT_EQ(firstLabel->text(), "First line");
    EXPECT_FLOAT_EQ(first->localPosition().x, 0.5f * w + firstLabel->printedSize().x);

    // The second starts once the first is left of 0.2 x the width.
    float before = first->localPosition().x;
    // Ends at the step that brings the second label in, with the first label's position just
    // before that step kept in before. The limit of 200 steps keeps a bar that never moves from
    // hanging the test.
    for (int i = 0; i < 200 && bar->moveLabelList.size() == 1; ++i) {
        before = first->localPosition().x;
        world.Step();
    }
    ASSERT_EQ(bar->moveLabelList.size(), 2u);
    EXPECT_GE(before, 0.2f * w);  // not before the first crossed the mark
    engine::Transform* second = bar->moveLabelList[1].get();
    EXPECT_EQ(second->gameObject()->GetComponent<widgets::UILabel>()->text(), "Second");
    EXPECT_LT(first->localPosition().x, 0.2f * w);

    // The reference turns null when the object is destroyed, while the plain pointer would dangle,
    // so the wait below must use the reference.
    engine::Ref<engine::Transform> firstRef = first;
    ASSERT_TRUE(world.RunUntil([&] { return firstRef == nullptr; }, 20));
    EXPECT_EQ(bar->moveLabelList.size(), 1u);
    // The bar removes itself once its last line has crossed; the instance and the scene object
    // both have to be gone.
    ASSERT_TRUE(world.RunUntil([&] { return game::SystemBulletinPanel::Instance() == nullptr; }, 20));
    EXPECT_EQ(world.FindAny("UI Root/Camera/SystemBulletinPanel"), nullptr);

    game::SystemBulletinPanel::Show("Third");
    ASSERT_NE(game::SystemBulletinPanel::Instance(), nullptr);
    // Ends the bar while its line is still on the way, the other way for it to go besides running
    // out of lines.
    game::SystemBulletinPanel::Destroy();
    world.Step();
    EXPECT_EQ(game::SystemBulletinPanel::Instance(), nullptr);
}

}  // namespace

namespace {

TEST_F(DialogTest, TheWaitIndicatorJoinsAShowingTutorialsLayer) {
    const testsupport::GameLayerNames layers;
    const int kGuide = engine::LayerMask::NameToLayer("UserGuide");
    engine::Transform* plain = mgr().OpenUI("ReconnectingPanel");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->gameObject()->layer(), kGuide);
    // Closed and stepped first, so that the second OpenUI chooses the layer anew with the tutorial
    // present.
    mgr().CloseUI("ReconnectingPanel");
    world.Step();

    GameObject* guideObject = GameObject::Create("UserGuide");
    auto* guide = guideObject->AddComponent<game::UG_Main>();
    guide->m_CameraObject = GameObject::Create("UserGuideCamera");  // no camera component needed
    engine::Transform* over = mgr().OpenUI("ReconnectingPanel");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->gameObject()->layer(), kGuide);
    // The layer must reach the children too, as each object carries its own.
    EXPECT_EQ(over->Find("Loading")->gameObject()->layer(), kGuide);
}

}  // namespace

}  // namespace dialog_test
