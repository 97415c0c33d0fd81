// Callback lists, localisation, tables, text lists, play tweens and centring: the toolkit's helpers.
#include <gtest/gtest.h>

#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITextList.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace widget_helpers_test {

namespace {

using engine::GameObject;
using engine::Vector3;
using widgets::EventDelegate;

// Counts calls that reach it by name. The constructor registers "OnOK", and a delegate naming a
// method that was not registered finds nothing to call.
class Receiver : public engine::Behaviour {
public:
    Receiver() { RegisterMessage("OnOK", &Receiver::OnOK); }
    void OnOK(const std::string&) { ++calls; }
    int calls = 0;
};

// Each test gets its own world, UI root and panel. They are declared in the order they depend on
// each other, since members are initialised from top to bottom.
class WidgetHelpers : public ::testing::Test {
protected:
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* panel = widgettest::AddPanel(root, "Panel", 0);
};

TEST_F(WidgetHelpers, EventDelegateListsAddOnceRemoveByIdentityAndRunOneShotsOnce) {
    widgets::EventDelegateList list;
    int a = 0, b = 0;
    EventDelegate::Callback ca(&a, [&] { ++a; });
    EventDelegate::Callback cb(&b, [&] { ++b; });
    EventDelegate::Add(list, ca);
    EventDelegate::Add(list, ca);  // already there
    // The last argument makes this a one-shot: it leaves the list after its first run, so b stays
    // at 1 over two executions.
    EventDelegate::Add(list, cb, true);
    GameObject* target = widgets::NGUITools::AddChild(panel);
    auto* r = target->AddComponent<Receiver>();
    list.emplace_back(target, "OnOK");
    list.emplace_back(target, "NoSuchMethod");  // nothing registered it: nothing happens
    // Four entries: ca once, cb, and the two by-name ones. The unknown method still takes a place,
    // as names are not checked on adding.
    EXPECT_EQ(list.size(), 4u);
    EventDelegate::Execute(list);
    EventDelegate::Execute(list);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(r->calls, 2);
    // The first removal finds ca; the second has nothing left to remove and says so.
    EXPECT_TRUE(EventDelegate::Remove(list, ca));
    EXPECT_FALSE(EventDelegate::Remove(list, ca));
    engine::DestroyImmediate(target);
    // With ca removed and the one-shot spent, just the two entries aimed at the destroyed object
    // remain, so nothing in the list can still be called.
    EXPECT_FALSE(EventDelegate::IsValid(list));  // the by-name target is gone
    // Set replaces the contents instead of appending, which clears out the dead entries and leaves
    // one.
    EventDelegate::Set(list, cb);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(WidgetHelpers, LocalizationReadsItsCsvByLanguage) {
    // The loaded table and language are static, so they are reset before and after; otherwise the
    // outcome would depend on which tests ran earlier.
    widgets::Localization::Reset();
    // The text mixes both line endings, a quoted field holding a comma, doubled quotes standing
    // for one quote, and a backslash followed by n that must become a real line break. The first
    // language column, English, is the one in use after loading.
    ASSERT_TRUE(widgets::Localization::LoadCSV(
        "KEY,English,Chinese\r\nhello,Hello,\"\xE4\xBD\xA0\xE5\xA5\xBD, friend\"\nquote,\"say \"\"hi\"\"\",x\\ny\n"));
    EXPECT_EQ(widgets::Localization::language(), "English");
    EXPECT_EQ(widgets::Localization::Get("hello"), "Hello");
    EXPECT_EQ(widgets::Localization::Get("quote"), "say \"hi\"");
    // A key with no entry comes back as itself.
    EXPECT_EQ(widgets::Localization::Get("missing"), "missing");
    widgets::Localization::set_language("Chinese");
    EXPECT_EQ(widgets::Localization::Get("hello"), "\xE4\xBD\xA0\xE5\xA5\xBD, friend");
    EXPECT_EQ(widgets::Localization::Get("quote"), "x\ny");
    widgets::Localization::set_language("Klingon");  // unknown: unchanged
    EXPECT_EQ(widgets::Localization::language(), "Chinese");
    // A header with no language column gives nothing to load, so it is refused.
    EXPECT_FALSE(widgets::Localization::LoadCSV("KEY\n"));
    widgets::Localization::Reset();
}

// Cells go left to right, two to a row, with 5 units of padding on every side. A column is as wide
// as its widest cell and a row as tall as its tallest.
TEST_F(WidgetHelpers, TableStacksCellsByTheirSize) {
    GameObject* tableGo = widgets::NGUITools::AddChild(panel);
    auto* table = tableGo->AddComponent<widgets::UITable>();
    table->columns = 2;
    table->padding = engine::Vector2(5, 5);
    widgettest::AddBox(tableGo, "A", 0, 0, 100, 40, 0);
    widgettest::AddBox(tableGo, "B", 0, 0, 60, 80, 0);
    widgettest::AddBox(tableGo, "C", 0, 0, 100, 20, 0);
    world.Step();
    auto pos = [&](const char* n) { return tableGo->transform()->Find(n)->localPosition(); };
    // Column widths 100 and 60, row heights 80 and 20; each cell's top-left at its slot.
    EXPECT_EQ(pos("A"), Vector3(55, -25, 0));
    EXPECT_EQ(pos("B"), Vector3(145, -45, 0));
    EXPECT_EQ(pos("C"), Vector3(55, -105, 0));
}

TEST_F(WidgetHelpers, ATextListAppendsEachParagraphAsALineAndDropsTheOldestPastItsHistory) {
    GameObject* go = widgets::NGUITools::AddChild(panel);
    auto* label = go->AddComponent<widgets::UILabel>();
    auto* list = go->AddComponent<widgets::UITextList>();
    // Keeps three paragraphs, so the fourth Add pushes out "one".
    list->paragraphHistory = 3;
    for (const char* line : {"one", "two", "three"}) list->Add(line);
    EXPECT_EQ(label->text(), "one\ntwo\nthree");
    list->Add("four");
    EXPECT_EQ(label->text(), "two\nthree\nfour");
    // A clone draws into its own label.
    GameObject* copy = engine::Instantiate(go, panel->transform());
    auto* copied = copy->GetComponent<widgets::UITextList>();
    copied->Add("five");
    // The copy brings the original's paragraphs with it: adding "five" drops "two" from the copied
    // history, while the original's label must not change.
    EXPECT_EQ(copy->GetComponent<widgets::UILabel>()->text(), "three\nfour\nfive");
    EXPECT_EQ(label->text(), "two\nthree\nfour");
    list->Clear();
    EXPECT_EQ(label->text(), "");
}

TEST_F(WidgetHelpers, PlayTweenPlaysTheTargetsTweensOnClickAndReportsTheEnd) {
    GameObject* button = widgettest::AddBox(panel, "Open", 0, 0, 100, 40, 0);
    GameObject* drawer = widgettest::AddBox(panel, "Drawer", 0, 100, 200, 100, 0);
    auto* tp = drawer->AddComponent<widgets::TweenPosition>();
    tp->from = Vector3(0, 100, 0);
    tp->to = Vector3(0, 300, 0);
    tp->duration = 0.5f;
    // Kept off so that it does not run by itself; the click on the button has to start it.
    tp->set_enabled(false);
    auto* play = button->AddComponent<widgets::UIPlayTween>();
    play->tweenTarget = drawer;
    play->resetOnPlay = true;
    play->disableWhenFinished = widgets::UIPlayTween::DisableCondition::DisableAfterForward;
    int finished = 0;
    EventDelegate::Add(play->onFinished, EventDelegate::Callback(&finished, [&] { ++finished; }));
    world.Step();
    world.Tap("UI Root/Panel/Open");
    // A little longer than the 0.5 s tween, so the end, the finish report and the hiding of the
    // drawer have all happened.
    world.Advance(0.6f);
    EXPECT_EQ(drawer->transform()->localPosition(), Vector3(0, 300, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(drawer->activeSelf());
}

TEST_F(WidgetHelpers, CenterOnChildSpringsTheNearestChildToTheMiddle) {
    auto* p = panel->GetComponent<widgets::UIPanel>();
    p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
    p->set_baseClipRegion(engine::Vector4(0, 0, 300, 100));
    auto* view = panel->AddComponent<widgets::UIScrollView>();
    view->movement = widgets::UIScrollView::Movement::Horizontal;
    GameObject* gridGo = widgets::NGUITools::AddChild(panel);
    auto* grid = gridGo->AddComponent<widgets::UIGrid>();
    grid->cellWidth = 100;
    // The boxes are all created at the origin; the grid spreads them 100 apart, at x 0 to 500,
    // during the steps below. Moving the view before that would leave no nearest page to find.
    for (int i = 0; i < 6; ++i)
        widgettest::AddBox(gridGo, "Page" + std::to_string(i), 0, 0, 90, 90, 1)->AddComponent<widgets::UIDragScrollView>();
    auto* center = gridGo->AddComponent<widgets::UICenterOnChild>();
    std::string centred;
    center->onCenter += engine::Delegate<void(GameObject*)>(&centred, [&](GameObject* g) { centred = g->name(); });
    world.Step(2);
    view->MoveRelative(Vector3(-230, 0, 0));  // Page2 at 200 - 230 = -30, nearest the middle
    // The choice is reported at once, before the spring has moved anything. The candidates stand
    // at -230, -130, -30, 70 and beyond, so Page2 wins.
    center->Recenter();
    EXPECT_EQ(centred, "Page2");
    world.Advance(2.0f);
    // Page2 sits at 200 inside the panel, so the panel has to rest at -200 to bring it to the
    // middle.
    EXPECT_NEAR(panel->transform()->localPosition().x, -200, 0.5f);
    EXPECT_EQ(center->centeredObject(), gridGo->transform()->Find("Page2")->gameObject());
}

TEST_F(WidgetHelpers, TheCameraOfALayerIsTheFirstEnabledEventCameraWhoseMaskHoldsIt) {
    auto* rootCam = world.FindAny("UI Root/Camera")->GetComponent<widgets::UICamera>();
    ASSERT_NE(rootCam, nullptr);
    GameObject* other = GameObject::Create("OtherCamera");
    auto* otherCam = other->AddComponent<widgets::UICamera>();
    // Bit n of the mask stands for layer n: this camera takes layer 8 and the root camera layer 5,
    // which leaves layer 9 with none.
    otherCam->eventReceiverMask = 1 << 8;
    rootCam->eventReceiverMask = 1 << 5;
    EXPECT_EQ(widgets::NGUITools::FindCameraForLayer(5), rootCam);
    EXPECT_EQ(widgets::NGUITools::FindCameraForLayer(8), otherCam);
    EXPECT_EQ(widgets::NGUITools::FindCameraForLayer(9), nullptr);
    rootCam->eventReceiverMask = -1;  // both hold 8 now: the first in the list wins
    EXPECT_EQ(widgets::NGUITools::FindCameraForLayer(8), rootCam);
    // A disabled camera is passed over, so the next one in the list that holds the layer is found.
    rootCam->set_enabled(false);
    EXPECT_EQ(widgets::NGUITools::FindCameraForLayer(8), otherCam);
    // Layers index the bits of a 32-bit mask, so 0..31 are valid. Values outside must be turned
    // away before any shift, as shifting by them is undefined.
    for (int bad : {-1, 32}) EXPECT_EQ(widgets::NGUITools::FindCameraForLayer(bad), nullptr) << bad;
}

}  // namespace

}  // namespace widget_helpers_test
