// The event camera: which widget a finger hits, and the events a press turns into.
#include <gtest/gtest.h>

#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIRoot.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace widget_input_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using widgettest::AddBox;
using widgettest::AddPanel;

// Gives each test a world, a UI root and a log. A box created with the log's address appends
// "name:event" for every event it records, so comparing the whole log checks which widget was hit,
// which events came and in what order.
class WidgetInput : public ::testing::Test {
protected:
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    std::vector<std::string> log;
};

TEST_F(WidgetInput, TopMostByPanelThenWidgetDepthGetsTheTap) {
    GameObject* low = AddPanel(root, "Low", 1);
    GameObject* high = AddPanel(root, "High", 2);
    AddBox(low, "Deep", 0, 0, 200, 100, 50, &log);     // high widget depth, low panel
    AddBox(low, "Shallow", 0, 0, 200, 100, 5, &log);
    AddBox(high, "Front", 0, 0, 100, 50, 0, &log);     // low widget depth, high panel
    world.Step();

    // The screen centre is UI (0, 0): inside all three.
    EXPECT_EQ(widgets::UICamera::Raycast(Vector2(568, 320)), world.Find("UI Root/High/Front"));
    ASSERT_TRUE(world.Tap("UI Root/High/Front"));
    EXPECT_EQ(log, (std::vector<std::string>{"Front:Press", "Front:Release", "Front:Click"}));

    // Outside Front but inside the low panel's boxes: the deeper widget of that panel.
    log.clear();
    // 80 to the right of the centre is beyond Front's half width of 50 but within the half width
    // of 100 of the other two, so widget depth 50 against 5 decides.
    world.PointerDown(Vector2(568 + 80, 320));
    world.PointerUp(Vector2(568 + 80, 320));
    EXPECT_EQ(log, (std::vector<std::string>{"Deep:Press", "Deep:Release", "Deep:Click"}));

    // Panel depth decides before widget depth: lowering the front panel hands the tap over.
    high->GetComponent<widgets::UIPanel>()->set_depth(0);
    EXPECT_EQ(widgets::UICamera::Raycast(Vector2(568, 320)), world.Find("UI Root/Low/Deep"));
}

TEST_F(WidgetInput, DisabledColliderAndInactiveObjectReceiveNothing) {
    GameObject* panel = AddPanel(root, "Panel", 0);
    GameObject* back = AddBox(panel, "Back", 0, 0, 300, 300, 0, &log);
    GameObject* front = AddBox(panel, "Front", 0, 0, 100, 100, 1, &log);
    world.Step();

    // Front is still the upper widget, but with its collider off the touch passes through to Back.
    front->GetComponent<widgets::BoxCollider>()->set_enabled(false);
    world.PointerDown(Vector2(568, 320));
    world.PointerUp(Vector2(568, 320));
    EXPECT_EQ(log, (std::vector<std::string>{"Back:Press", "Back:Release", "Back:Click"}));

    log.clear();
    world.Advance(1.0f);  // no double click with the next tap
    // The collider is switched on again so that the inactive object is the sole reason Front is
    // missed this time.
    front->GetComponent<widgets::BoxCollider>()->set_enabled(true);
    front->SetActive(false);
    world.PointerDown(Vector2(568, 320));
    world.PointerUp(Vector2(568, 320));
    EXPECT_EQ(log, (std::vector<std::string>{"Back:Press", "Back:Release", "Back:Click"}));

    log.clear();
    world.Advance(1.0f);
    // With both objects inactive there is nothing under the finger, and the press must leave no
    // trace in the log.
    back->SetActive(false);
    world.PointerDown(Vector2(568, 320));
    world.PointerUp(Vector2(568, 320));
    EXPECT_TRUE(log.empty());
}

// The region covers y -50..50 and the row 15..65. A touch at 30 is inside both and hits; one at 60
// is on the row but outside the region and misses. The row still counts as visible because part of
// it shows.
TEST_F(WidgetInput, ClippedPartOfAScrolledListIsNotTouchable) {
    GameObject* panel = AddPanel(root, "List", 0);
    auto* p = panel->GetComponent<widgets::UIPanel>();
    p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
    p->set_baseClipRegion(engine::Vector4(0, 0, 100, 100));
    AddBox(panel, "Row", 0, 40, 100, 50, 0, &log);  // y 15..65: its top sticks out of the region
    world.Step();
    EXPECT_EQ(widgets::UICamera::Raycast(Vector2(568, 320 + 30)), world.Find("UI Root/List/Row"));
    EXPECT_EQ(widgets::UICamera::Raycast(Vector2(568, 320 + 60)), nullptr);
    EXPECT_TRUE(world.IsVisible("UI Root/List/Row"));
    // At y 200 the row covers 175..225, entirely outside the region, so it is no longer visible.
    panel->transform()->Find("Row")->set_localPosition(engine::Vector3(0, 200, 0));
    EXPECT_FALSE(world.IsVisible("UI Root/List/Row"));
}

TEST_F(WidgetInput, LongPressFiresOnceAfterItsTimeAndSuppressesTheClick) {
    GameObject* panel = AddPanel(root, "Panel", 0);
    AddBox(panel, "Head", 0, 0, 100, 100, 0, &log);
    world.Step();

    ASSERT_TRUE(world.Press("UI Root/Panel/Head"));
    EXPECT_EQ(widgets::UICamera::touchCount(), 1);
    EXPECT_TRUE(widgets::UICamera::IsPressed(world.Find("UI Root/Panel/Head")));
    // Times are taken from longPressTime, so the test keeps working if that setting changes. At
    // half of it nothing but the press has happened.
    world.Advance(widgets::UICamera::longPressTime * 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"Head:Press"}));
    // The finger has now been down for 2.5 times the limit, yet the long press appears once, and
    // the release that follows brings no click.
    world.Advance(widgets::UICamera::longPressTime * 2.0f);
    ASSERT_TRUE(world.Release("UI Root/Panel/Head"));
    EXPECT_EQ(log, (std::vector<std::string>{"Head:Press", "Head:LongPress", "Head:Release"}));
    EXPECT_EQ(widgets::UICamera::touchCount(), 0);

    // A short press after it is an ordinary click again.
    log.clear();
    world.Tap("UI Root/Panel/Head");
    EXPECT_EQ(log, (std::vector<std::string>{"Head:Press", "Head:Release", "Head:Click"}));
}

TEST_F(WidgetInput, TwoQuickTapsMakeADoubleClickAndAMovedPressNoClick) {
    GameObject* panel = AddPanel(root, "Panel", 0);
    AddBox(panel, "Card", 0, 0, 200, 200, 0, &log);
    world.Step();
    world.Tap("UI Root/Panel/Card");
    // No time is allowed to pass between the taps. The second one still gives its ordinary click,
    // with the double click after it.
    world.Tap("UI Root/Panel/Card");
    EXPECT_EQ(log, (std::vector<std::string>{"Card:Press", "Card:Release", "Card:Click", "Card:Press", "Card:Release",
                                             "Card:Click", "Card:DoubleClick"}));
    log.clear();
    world.Drag("UI Root/Panel/Card", Vector2(60, 0), 3);  // further than the click threshold
    // Moving 60 keeps the finger on the 200-wide card, so the card receives its own drop. The drag
    // ends before the release is sent, and no click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"Card:Press", "Card:DragStart", "Card:DragEnd", "Card:Release", "Card:Drop Card"}));
}

TEST_F(WidgetInput, ListenerDelegatesAddRemoveAndAssign) {
    GameObject* panel = AddPanel(root, "Panel", 0);
    GameObject* button = AddBox(panel, "Button", 0, 0, 100, 100, 0);
    world.Step();
    int a = 0, b = 0;
    std::vector<bool> presses;
    auto* l = widgets::UIEventListener::Get(button);
    EXPECT_EQ(widgets::UIEventListener::Get(button), l);  // one listener per object
    // Counts a call only if the handler is given the very button that was tapped. The address
    // passed first identifies the handler, and the same ha is later used to remove it.
    widgets::UIEventListener::VoidDelegate::Handler ha(&a, [&](GameObject* go) { a += go == button; });
    widgets::UIEventListener::VoidDelegate::Handler hb(&b, [&](GameObject*) { ++b; });
    l->onClick += ha;
    l->onClick += hb;
    l->onPress += widgets::UIEventListener::BoolDelegate::Handler(&presses, [&](GameObject*, bool p) { presses.push_back(p); });
    world.Tap("UI Root/Panel/Button");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    // Removing ha must leave hb in place, so the next tap raises b alone.
    l->onClick -= ha;
    world.Tap("UI Root/Panel/Button");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    l->onClick = ha;  // assignment replaces every handler
    world.Tap("UI Root/Panel/Button");
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    // A null object gives a null listener instead of failing.
    EXPECT_EQ(widgets::UIEventListener::Get(nullptr), nullptr);
}

// One click handler throws on every tap. Two logged clicks show that the exception did not escape
// the event camera and that the second tap was still delivered.
TEST_F(WidgetInput, HandlerThatThrowsIsLoggedAndInputGoesOn) {
    GameObject* panel = AddPanel(root, "Panel", 0);
    GameObject* button = AddBox(panel, "Button", 0, 0, 100, 100, 0, &log);
    world.Step();
    widgets::UIEventListener::Get(button)->onClick +=
        widgets::UIEventListener::VoidDelegate::Handler(&log, [](GameObject*) { throw std::runtime_error("boom"); });
    world.Tap("UI Root/Panel/Button");
    world.Tap("UI Root/Panel/Button");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button:Click"), 2);
}

}  // namespace

}  // namespace widget_input_test
