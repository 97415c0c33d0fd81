// Buttons, toggles, tweens and input fields, driven as a player drives them.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggledObjects.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace widget_controls_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using widgettest::AddBox;
using widgettest::AddPanel;

// Gives each test a new world holding one UI root and one panel at depth 0. The tests build
// widgets under that panel, run frames with Step or Advance, send taps and presses by path or
// screen position, and then read the widgets back. Those paths begin with "UI Root/Panel", so
// renaming the panel breaks every lookup by path. One UI unit is one screen pixel here, and screen
// point (568, 320) is UI (0, 0).
class WidgetControls : public ::testing::Test {
protected:
    // The declaration order matters: members are initialised from top to bottom, root needs a live
    // world, and panel needs root.
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* panel = AddPanel(root, "Panel", 0);
};

// Three toggles share group 7, so turning one on has to turn the others off. The boxes are 100
// wide and centred at -200, 0 and 200, so a tap on one never reaches its neighbour.
TEST_F(WidgetControls, ToggleGroupKeepsOneOnAndReportsEachChange) {
    std::vector<std::string> changes;
    std::vector<widgets::UIToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = AddBox(panel, "Tab" + std::to_string(i), -200.0f + 200.0f * i, 0, 100, 60, 0);
        auto* t = go->AddComponent<widgets::UIToggle>();
        t->group = 7;
        t->startsActive = i == 0;
        // One lambda serves all three toggles because it asks UIToggle::current who is reporting
        // instead of capturing a toggle.
        widgets::EventDelegate::Add(t->onChange, widgets::EventDelegate::Callback(&changes, [&changes] {
            widgets::UIToggle* c = widgets::UIToggle::current;
            changes.push_back(c->gameObject()->name() + (c->value() ? " on" : " off"));
        }));
        toggles.push_back(t);
    }
    // The first step starts the toggles, which applies startsActive; that must not run onChange,
    // or the list would already hold entries before the first tap.
    world.Step();
    EXPECT_TRUE(toggles[0]->value());
    EXPECT_TRUE(changes.empty());  // the start state is not a change

    world.Tap("UI Root/Panel/Tab1");
    // Comparing the whole list also fixes the order: the option that loses its place reports off
    // before the tapped one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0 off", "Tab1 on"}));
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[1]->value());
    EXPECT_EQ(widgets::UIToggle::GetActiveToggle(7), toggles[1]);
    // The current toggle is set just for the length of a callback, so it is null again once the
    // tap is over.
    EXPECT_EQ(widgets::UIToggle::current, nullptr);

    changes.clear();
    // A second passes so that this tap is not taken as the second half of a double click.
    world.Advance(1.0f);
    world.Tap("UI Root/Panel/Tab1");  // the option that is on stays on
    EXPECT_TRUE(toggles[1]->value());
    EXPECT_TRUE(changes.empty());

    // With optionCanBeNone, tapping the lit option turns it off. The group is then left with no
    // active toggle, and the lookup for group 7 gives null.
    toggles[1]->optionCanBeNone = true;
    world.Advance(1.0f);
    world.Tap("UI Root/Panel/Tab1");
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab1 off"}));
    EXPECT_EQ(widgets::UIToggle::GetActiveToggle(7), nullptr);
}

TEST_F(WidgetControls, TabsOfAPageJustShownLightOnlyTheOneThatStartsOn) {
    // A page of two tabs whose selected and idle looks are all drawn as built: on the frame the
    // page is shown, before the tabs start, only the tab that starts on looks selected.
    GameObject* page = GameObject::Create("Page");
    page->transform()->SetParent(panel->transform(), false);
    // The page is hidden before its tabs are built, so the fields set after AddComponent are in
    // place by the time the components first become active.
    page->SetActive(false);
    std::vector<widgets::UISprite*> looks;
    std::vector<GameObject*> idles;  // the idle looks, hidden while their tab is on
    for (int i = 0; i < 2; ++i) {
        GameObject* tab = AddBox(page, "Tab" + std::to_string(i), 200.0f * i, 0, 100, 60, 0);
        GameObject* idle = AddBox(tab, "Bg", 0, 0, 100, 60, 0);
        GameObject* look = AddBox(tab, "Active", 0, 0, 100, 60, 1);
        auto* t = tab->AddComponent<widgets::UIToggle>();
        // Objects in the deactivate list are the reverse of the toggle: hidden while it is on and
        // shown while it is off.
        tab->AddComponent<widgets::UIToggledObjects>()->deactivate.emplace_back(idle);
        idles.push_back(idle);
        t->group = 9;
        t->startsActive = i == 0;
        looks.push_back(look->GetComponent<widgets::UISprite>());
        t->activeSprite = looks.back();
    }
    page->SetActive(true);
    // These four checks must stay between SetActive and Step, since they cover the frame before
    // the tabs start. The same four are repeated after the step to show that starting changes
    // nothing.
    EXPECT_FLOAT_EQ(looks[0]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(looks[1]->alpha(), 0.0f) << "the tab that starts off looks off before it starts";
    EXPECT_FALSE(idles[0]->activeSelf()) << "the idle look of the tab that starts on is hidden at once";
    EXPECT_TRUE(idles[1]->activeSelf());
    world.Step();
    EXPECT_FLOAT_EQ(looks[0]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(looks[1]->alpha(), 0.0f);
    EXPECT_FALSE(idles[0]->activeSelf());
    EXPECT_TRUE(idles[1]->activeSelf());
}

// The tab's reference to its page points inside the cloned group, so Instantiate has to redirect
// it to the copied page. If it kept the old target, tapping the copy would open the original's
// page.
TEST_F(WidgetControls, AClonedTabShowsAndHidesItsOwnPageNotTheOriginals) {
    GameObject* group = GameObject::Create("Group");
    group->transform()->SetParent(panel->transform(), false);
    GameObject* page = GameObject::Create("Page");
    page->transform()->SetParent(group->transform(), false);
    GameObject* tab = AddBox(group, "Tab", 0, 0, 100, 60, 0);
    tab->AddComponent<widgets::UIToggle>();
    tab->AddComponent<widgets::UIToggledObjects>()->activate.emplace_back(page);
    GameObject* copy = engine::Instantiate(group, panel->transform());
    copy->set_name("Copy");
    // Moves the copy clear of the original: the tabs then cover x -50..50 and 250..350, so the tap
    // can reach just one of them.
    copy->transform()->set_localPosition({300, 0, 0});
    world.Step();
    // The toggle was not told to start on, so starting it hides the page in its activate list.
    EXPECT_FALSE(page->activeSelf());
    ASSERT_TRUE(world.Tap("UI Root/Panel/Copy/Tab"));
    EXPECT_TRUE(world.FindAny("UI Root/Panel/Copy/Page")->activeSelf()) << "the copy's page";
    EXPECT_FALSE(page->activeSelf()) << "the original's page stays as its own tab says";
}

// Walks one button through pressed, normal, hover, disabled and enabled again, checking sprite
// name and tint at most stops. No normal sprite is assigned: the button has to remember
// "btn_yellow" from its widget and return to it.
TEST_F(WidgetControls, ButtonLookFollowsItsColliderAndOnlyAnEnabledButtonClicks) {
    GameObject* go = AddBox(panel, "Go", 0, 0, 180, 64, 0);
    auto* sprite = go->GetComponent<widgets::UISprite>();
    sprite->set_atlasName("Common");
    sprite->set_spriteName("btn_yellow");
    auto* button = go->AddComponent<widgets::UIButton>();
    button->disabledSprite = "btn_grey";
    int clicks = 0;
    widgets::EventDelegate::Add(button->onClick, widgets::EventDelegate::Callback(&clicks, [&] {
        EXPECT_EQ(widgets::UIButton::current, button);
        ++clicks;
    }));
    button->pressedSprite = "btn_yellow_press";
    world.Step();
    // Press and release are sent separately so that the pressed look can be read while the finger
    // is still down.
    ASSERT_TRUE(world.Press("UI Root/Panel/Go"));
    EXPECT_EQ(sprite->color(), button->pressed);
    EXPECT_EQ(world.SpriteName("UI Root/Panel/Go"), "btn_yellow_press");
    ASSERT_TRUE(world.Release("UI Root/Panel/Go"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sprite->color(), engine::Color::white);
    EXPECT_EQ(world.SpriteName("UI Root/Panel/Go"), "btn_yellow");

    // A mouse hovering shows the hover look.
    world.PointerMove(Vector2(568, 320), -1);
    EXPECT_EQ(button->state(), widgets::UIButton::State::Hover);
    EXPECT_EQ(sprite->color(), button->hover);
    // The button covers 180 by 64 around the screen centre, so (10, 10) is well outside it and the
    // hover ends.
    world.PointerMove(Vector2(10, 10), -1);
    EXPECT_EQ(button->state(), widgets::UIButton::State::Normal);

    // The game's way: switch the button off, change the collider, switch it on again.
    button->set_enabled(false);
    go->GetComponent<widgets::BoxCollider>()->set_enabled(false);
    button->set_enabled(true);
    // The button component is on again, yet it counts as disabled because its collider is off.
    // Switching the component on is what makes it read the collider again and take the disabled
    // look.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->state(), widgets::UIButton::State::Disabled);
    EXPECT_EQ(world.SpriteName("UI Root/Panel/Go"), "btn_grey");
    EXPECT_EQ(sprite->color(), button->disabledColor);
    world.Advance(1.0f);
    world.Tap("UI Root/Panel/Go");
    EXPECT_EQ(clicks, 1);

    // Unlike set_enabled, this also brings the collider back: nothing else re-enables it, and the
    // next tap clicks.
    button->set_isEnabled(true);
    EXPECT_EQ(world.SpriteName("UI Root/Panel/Go"), "btn_yellow");
    EXPECT_EQ(sprite->color(), engine::Color::white);
    world.Tap("UI Root/Panel/Go");
    EXPECT_EQ(clicks, 2);
}

// A receiver of finish calls by name, as panels wire their tweens.
class FinishReceiver : public engine::Behaviour {
public:
    // The name registered here must match the callWhenFinished text used below, because the tween
    // finds the method by that string.
    FinishReceiver() { RegisterMessage("OnTweenDone", &FinishReceiver::OnTweenDone); }
    void OnTweenDone(const std::string&) { ++calls; }
    int calls = 0;
};

// One row of the timing table. A negative endsAfter means the tween must not move at all, however
// long the world runs.
struct TweenCase {
    const char* what;
    float timeScale;
    bool ignoreTimeScale;
    float duration;
    float endsAfter;  // seconds of real time
};

// A tween on game time needs duration / timeScale seconds of real time, so 1.0 s at half speed
// takes 1.0 / 0.5 = 2.0 s. One that ignores the time scale takes its plain duration, and one on
// paused game time never advances.
TEST_F(WidgetControls, TweensReachTheirEndAtTheirDurationAndFinishOnce) {
    const TweenCase cases[] = {
        {"real time", 1.0f, true, 1.0f, 1.0f},
        {"real time while the game runs at half speed", 0.5f, true, 1.0f, 1.0f},
        {"game time at half speed", 0.5f, false, 1.0f, 2.0f},
        {"game time paused", 0.0f, false, 0.5f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The time scale is global, so it is put back at the end of each row. The checks inside
        // the loop are EXPECT rather than ASSERT for that reason too: an early return would leave
        // the changed scale to later tests.
        engine::Time::set_timeScale(c.timeScale);
        GameObject* go = AddBox(panel, "Mover", 0, 0, 10, 10, 0);
        auto* receiver = go->AddComponent<FinishReceiver>();
        // Begin takes the object's present position, (0, 0, 0), as the start. The settings below
        // are made before any frame runs, so they hold for the whole tween.
        auto* tp = widgets::TweenPosition::Begin(go, c.duration, Vector3(300, 0, 0));
        tp->ignoreTimeScale = c.ignoreTimeScale;
        tp->eventReceiver = go;
        tp->callWhenFinished = "OnTweenDone";
        int finished = 0;
        tp->AddOnFinished(widgets::EventDelegate::Callback(&finished, [&] {
            EXPECT_EQ(widgets::UITweener::current, tp);
            ++finished;
        }));
        const float frame = world.frameTime();
        if (c.endsAfter < 0) {
            world.Advance(3.0f);
            EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
            EXPECT_EQ(finished, 0);
        } else {
            // Stops one frame short of the end, where the object must be close to 300 but not
            // there. The single step that follows has to land on it exactly and fire both kinds of
            // finish call.
            world.Advance(c.endsAfter - frame);
            EXPECT_LT(go->transform()->localPosition().x, 300.0f);
            EXPECT_GT(go->transform()->localPosition().x, 250.0f);
            EXPECT_EQ(finished, 0);
            world.Step();
            EXPECT_EQ(go->transform()->localPosition(), Vector3(300, 0, 0));
            EXPECT_EQ(finished, 1);
            EXPECT_EQ(receiver->calls, 1);
            EXPECT_FALSE(tp->enabled());
            // Another second shows that a finished tween stays finished and does not report again.
            world.Advance(1.0f);
            EXPECT_EQ(finished, 1);
            EXPECT_EQ(receiver->calls, 1);
        }
        engine::Time::set_timeScale(1.0f);
        engine::DestroyImmediate(go);
    }
}

TEST_F(WidgetControls, TweenKindsStylesAndImmediateBegin) {
    GameObject* go = AddBox(panel, "Fade", 0, 0, 100, 40, 0);
    auto* w = go->GetComponent<widgets::UIWidget>();
    widgets::TweenAlpha::Begin(go, 0.0f, 0.25f);  // no duration: applied at once
    EXPECT_FLOAT_EQ(w->alpha(), 0.25f);
    EXPECT_FALSE(go->GetComponent<widgets::TweenAlpha>()->enabled());

    // The width starts from the widget's present 100, so the tween runs between 100 and 300.
    auto* tw = widgets::TweenWidth::Begin(w, 1.0f, 300);
    tw->style = widgets::UITweener::Style::PingPong;
    world.Advance(1.5f);  // up to 300 and half way back
    // Half a second into the way back gives 300 - 0.5 * 200 = 200. The tolerance of 1 allows for
    // frame steps and whole-number widths.
    EXPECT_NEAR(w->width(), 200, 1);
    // A ping-pong tween has no end of its own, so it is still enabled; the style goes back to Once
    // before the next part relies on it stopping.
    EXPECT_TRUE(tw->enabled());
    tw->style = widgets::UITweener::Style::Once;
    // Goes on from the half-way point rather than from 100, so one second is more than enough to
    // reach 300.
    tw->PlayForward();
    world.Advance(1.0f);
    EXPECT_EQ(w->width(), 300);
    tw->PlayReverse();
    world.Advance(1.0f);
    EXPECT_EQ(w->width(), 100);
    tw->ResetToBeginning();  // start of the reverse direction
    EXPECT_EQ(w->width(), 300);

    auto* tc = widgets::TweenColor::Begin(go, 0.5f, engine::Color(1, 0, 0, 1));
    // Easing bends the path between the two colours but not its ends, so the final colour can be
    // compared exactly.
    tc->method = widgets::UITweener::Method::EaseInOut;
    world.Advance(0.5f);
    EXPECT_EQ(w->color(), engine::Color(1, 0, 0, 1));
    auto* ts = widgets::TweenScale::Begin(go, 0.2f, Vector3(2, 2, 2));
    // The delay comes before the duration: nothing has moved at 0.3 s, and the scale is complete
    // at 0.3 + 0.2 = 0.5 s.
    ts->delay = 0.3f;
    world.Advance(0.3f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    world.Advance(0.2f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

// Follows one text from typing through filter, limit and submit, then clears it. The label's own
// text and colour at the start serve as the placeholder, which must come back when the value is
// empty.
TEST_F(WidgetControls, InputTakesTypedTextValidatedAndLimitedThenSubmits) {
    GameObject* go = AddBox(panel, "Name", 0, 0, 300, 40, 0);
    GameObject* labelGo = widgets::NGUITools::AddChild(go);
    labelGo->set_name("Label");
    auto* label = labelGo->AddComponent<widgets::UILabel>();
    label->set_text("Tap to enter");
    label->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1));
    auto* input = go->AddComponent<widgets::UIInput>();
    input->label = label;
    input->characterLimit = 6;
    input->validation = widgets::UIInput::Validation::Alphanumeric;
    std::vector<std::string> events;
    widgets::EventDelegate::Add(input->onChange, widgets::EventDelegate::Callback(&events, [&] {
        events.push_back("change " + widgets::UIInput::current->value());
    }));
    widgets::EventDelegate::Add(input->onSubmit, widgets::EventDelegate::Callback(&input, [&] {
        events.push_back("submit " + widgets::UIInput::current->value());
    }));
    world.Step();
    EXPECT_EQ(world.LabelText("UI Root/Panel/Name/Label"), "Tap to enter");

    // The space, the "!" and the Chinese character fail the alphanumeric check, leaving
    // "abcdefgh", which the limit of 6 cuts to "abcdef". The literal is split before "efgh"
    // because e and f are hex digits and would otherwise be read as part of the \xA0 escape.
    ASSERT_TRUE(world.Type("UI Root/Panel/Name", "ab c!d\xE4\xBD\xA0" "efgh", true));
    EXPECT_EQ(input->value(), "abcdef");
    // The typed text arrives as one change, not one per character, and the change is reported
    // before the submit.
    EXPECT_EQ(events, (std::vector<std::string>{"change abcdef", "submit abcdef"}));
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(world.LabelText("UI Root/Panel/Name/Label"), "abcdef");

    input->set_value("");
    EXPECT_EQ(world.LabelText("UI Root/Panel/Name/Label"), "Tap to enter");
    EXPECT_EQ(label->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(widgets::Utf16Length("a\xF0\x9F\x98\x80"), 3);  // a character outside the BMP counts twice
    // A prefix by UTF-16 units keeps whole characters: the pair that would be cut stays out.
    int kept = 0;
    // The "a" takes one unit and the next character needs two, making 3 against a limit of 2, so
    // the result stops after "a" and kept is 1, not 2.
    EXPECT_EQ(widgets::Utf16Prefix("a\xF0\x9F\x98\x80" "b", 2, &kept), "a");
    EXPECT_EQ(kept, 1);
    // Each of these Chinese characters is three bytes but a single UTF-16 unit, so both fit along
    // with the "a": 1 + 1 + 1 = 3.
    EXPECT_EQ(widgets::Utf16Prefix("\xE4\xBD\xA0\xE5\xA5\xBD" "ab", 3, &kept), "\xE4\xBD\xA0\xE5\xA5\xBD" "a");
    EXPECT_EQ(kept, 3);
    // A limit beyond the end returns the whole text, and kept gives its real length instead of the
    // limit.
    EXPECT_EQ(widgets::Utf16Prefix("ab", 5, &kept), "ab");
    EXPECT_EQ(kept, 2);
}

TEST_F(WidgetControls, SliderFollowsTheFingerAndReportsChanges) {
    GameObject* go = AddBox(panel, "Volume", 0, 0, 200, 20, 0);
    auto* slider = go->AddComponent<widgets::UISlider>();
    // The bar's own widget doubles as its fill. It is 200 wide and centred, so it spans screen x
    // 468..668, and a touch at 518 gives (518 - 468) / 200 = 0.25.
    slider->foregroundWidget = go->GetComponent<widgets::UIWidget>();
    std::vector<float> values;
    widgets::EventDelegate::Add(slider->onChange, widgets::EventDelegate::Callback(&values, [&] {
        values.push_back(widgets::UIProgressBar::current->value());
    }));
    world.Step();
    world.PointerDown(Vector2(568 - 50, 320));  // a quarter along the bar
    world.PointerUp(Vector2(568 - 50, 320));
    // Down and up at the same point must report one change: the release repeats the value and
    // stays silent.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(slider->sliderValue(), 0.25f, 1e-4f);
    // The fill is shown by cutting the drawn region, whose z is the right edge as a fraction of
    // the width.
    EXPECT_NEAR(go->GetComponent<widgets::UIWidget>()->drawRegion().z, 0.25f, 1e-4f);
    // Values outside the range are clamped, so 2.0 is stored as 1.0.
    slider->set_value(2.0f);
    EXPECT_EQ(slider->value(), 1.0f);
}

}  // namespace

}  // namespace widget_controls_test
