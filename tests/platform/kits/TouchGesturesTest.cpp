// Touch gestures from pointer sequences: long taps held past their time, swipe starts, short
// taps, the kit switched off, and the UI mode over a button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../widgets/WidgetTestKit.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Time.h"
#include "platform/kits/TouchGestures.h"
#include "platform/widgets/UICamera.h"
#include "support/UIWorld.h"

namespace touch_gestures_test {

namespace {

// 20 frames a second, so that quarter seconds fall on frames.
engine::testing::World::Options TwentyFrames() {
    engine::testing::World::Options o;
    o.frameTime = 0.05f;
    return o;
}

using engine::Vector2;
using kits::Gesture;
using kits::TouchGestures;
using widgets::testing::UIWorld;

struct Seen {
    std::string kind;
    float time;  // seconds since the touch went down
    Vector2 start, position;
};

// Collects every gesture the kit raises.
struct Recorder {
    std::vector<Seen> seen;
    int token = 0;
    void Listen(TouchGestures* kit) {
        kit->onLongTap += engine::Delegate<void(const Gesture&)>(&token, [this](const Gesture& g) {
            seen.push_back({"long", g.actionTime, g.startPosition, g.position});
        });
        kit->onSwipeStart += engine::Delegate<void(const Gesture&)>(&token, [this](const Gesture& g) {
            seen.push_back({"swipe", g.actionTime, g.startPosition, g.position});
        });
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Seen& s : seen) n += s.kind == kind ? 1 : 0;
        return n;
    }
};

// One step of a pointer sequence: an injection (or none) and then that many frames.
struct Step {
    enum Kind { Down, Move, Up, Hold } kind;
    Vector2 at;
    int frames;
};

struct SequenceCase {
    const char* name;
    bool enable;
    std::vector<Step> steps;
    int longTaps, swipes;
    float firstLongTapTime;  // when long taps are expected
};

TEST(TouchGestures, PointerSequencesRaiseLongTapsAndSwipeStarts) {
    const Vector2 p(100, 100);
    const std::vector<SequenceCase> cases = {
        // 20 frames a second: held 0.25 s, long taps at 0.2 and 0.25 s
        {"0.25 s hold", true, {{Step::Down, p, 1}, {Step::Hold, p, 5}, {Step::Up, p, 3}}, 2, 0, 0.2f},
        {"50-pixel move",
         true,
         {{Step::Down, p, 1}, {Step::Move, Vector2(150, 100), 1}, {Step::Hold, p, 8}, {Step::Up, p, 1}},
         0,
         1,
         0},
        {"move within the tolerance",
         true,
         {{Step::Down, p, 1}, {Step::Move, Vector2(110, 100), 5}, {Step::Up, p, 1}},
         2,
         0,
         0.2f},
        {"0.1 s tap", true, {{Step::Down, p, 2}, {Step::Up, p, 10}}, 0, 0, 0},
        {"press and release in one frame", true, {{Step::Down, p, 0}, {Step::Up, p, 10}}, 0, 0, 0},
        {"kit off",
         false,
         {{Step::Down, p, 1}, {Step::Hold, p, 10}, {Step::Move, Vector2(300, 100), 1}, {Step::Up, p, 1}},
         0,
         0,
         0},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIWorld world(TwentyFrames());
        TouchGestures* kit = TouchGestures::instance();
        kit->set_longTapTime(0.2f);
        kit->set_enable(c.enable);
        Recorder rec;
        rec.Listen(kit);
        world.Step();
        for (const Step& s : c.steps) {
            if (s.kind == Step::Down) widgets::UICamera::InjectPointerDown(0, s.at);
            if (s.kind == Step::Move) widgets::UICamera::InjectPointerMove(0, s.at);
            if (s.kind == Step::Up) widgets::UICamera::InjectPointerUp(0, s.at);
            world.Step(s.frames);
        }
        EXPECT_EQ(rec.Count("long"), c.longTaps);
        EXPECT_EQ(rec.Count("swipe"), c.swipes);
        float expectTime = c.firstLongTapTime;
        for (const Seen& s : rec.seen) {
            EXPECT_EQ(s.start, p);
            if (s.kind == "long") {
                EXPECT_NEAR(s.time, expectTime, 1e-4f);
                expectTime += 0.05f;
            } else {
                EXPECT_EQ(s.position, Vector2(150, 100));
            }
        }
    }
}

TEST(TouchGestures, UiModeKeepsTouchesOnWidgetsForTheUi) {
    for (bool uiMode : {true, false}) {
        SCOPED_TRACE(uiMode ? "UI mode on" : "UI mode off");
        UIWorld world;  // 30 frames a second
        engine::GameObject* root = world.CreateUIRoot();
        widgettest::AddBox(root, "AttackButton", 400, -200, 120, 120, 5);
        TouchGestures* kit = TouchGestures::instance();
        kit->set_longTapTime(0.2f);
        kit->set_uiMode(uiMode);  // the battle HUD turns it off
        Recorder rec;
        rec.Listen(kit);
        world.Step();
        Vector2 button;
        ASSERT_TRUE(world.CenterOf("UI Root/AttackButton", button));
        ASSERT_TRUE(world.Press("UI Root/AttackButton"));
        world.Step(14);  // held 0.5 s in all
        std::vector<int> frames;
        for (const Seen& s : rec.seen) {
            EXPECT_EQ(s.kind, "long");
            EXPECT_EQ(s.start, button);
            frames.push_back(static_cast<int>(s.time * 30.0f + 0.5f));
        }
        ASSERT_TRUE(world.Release("UI Root/AttackButton"));
        world.Step(5);
        if (uiMode) {
            EXPECT_TRUE(rec.seen.empty());
        } else {
            // Every frame from 0.2 s (frame 6 after the press) until the release.
            ASSERT_EQ(frames.size(), 9u);
            for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 6 + static_cast<int>(i));
            EXPECT_EQ(rec.Count("long"), 9);  // none after the release
        }
        // Off the widgets the UI mode does not matter.
        rec.seen.clear();
        world.PointerDown(Vector2(50, 600));
        world.Step(8);
        world.PointerUp(Vector2(50, 600));
        EXPECT_GT(rec.Count("long"), 0);
    }
}

TEST(TouchGestures, LongTapsGoOnWhileTheGameIsPausedAndBadSettingsAreRefused) {
    UIWorld world(TwentyFrames());
    TouchGestures* kit = TouchGestures::instance();
    EXPECT_EQ(TouchGestures::instance(), kit);
    kit->set_longTapTime(0.2f);
    kit->set_longTapTime(-1.0f);
    EXPECT_EQ(kit->longTapTime(), 0.2f);
    Recorder rec;
    rec.Listen(kit);
    engine::Time::set_timeScale(0.0f);
    world.PointerDown(Vector2(10, 10));
    world.Step(4);
    EXPECT_EQ(rec.Count("long"), 1);
    kit->set_enable(false);  // ends the touch under way
    world.Step(3);
    EXPECT_EQ(rec.Count("long"), 1);
    kit->set_enable(true);  // a press already down makes no gesture
    world.Step(3);
    EXPECT_EQ(rec.Count("long"), 1);
    world.PointerUp(Vector2(10, 10));
}

}  // namespace

}  // namespace touch_gestures_test
