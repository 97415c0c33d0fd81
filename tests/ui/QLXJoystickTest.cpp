// The game's joystick wrapper on the sample joystick, driven by a finger, and the slider tween
// on the sample progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CommonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Joystick.h"
#include "platform/widgets/UIProgressBar.h"
#include "support/UIWorld.h"
#include "ui/QLXJoystick.h"
#include "ui/TweenSlider.h"

namespace qlx_joystick_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::QLXJoystick;
using kits::VCAnalogJoystickBase;

// The path relies on SetUp naming the prefab instance SampleJoystick; the tests append "/Base" to
// it to reach the part they aim the finger at.
const std::string kStick = "UI Root/Camera/SampleJoystick/stick";

// Each event adds one letter to events (S for start, M for moving, E for end), so a whole gesture
// reads as one string in the order the wrapper raised it. Finger positions are offsets from
// centre, and 60 pixels is the stick's radius.
class QLXJoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lock lives in a singleton that outlasts the test, so it is set before the prefab is
        // created and set again in TearDown.
        game::CommonData::Instance().set_m_lockJoystick(true);
        GameObject* root = world.CreateUIRoot();
        GameObject* go = engine::Prefab::Instantiate("UI/Panel/SampleJoystick", root->transform()->Find("Camera"));
        ASSERT_NE(go, nullptr);
        go->set_name("SampleJoystick");
        // Measured before the wrapper exists, while the base is at its rest position.
        ASSERT_TRUE(world.CenterOf(kStick + "/Base", centre));
        GameObject* holder = GameObject::Create("Joystick");
        wrapper = holder->AddComponent<QLXJoystick>();
        // The city's role controller subscribes to the three events.
        wrapper->onMoveStart += engine::Delegate<void()>(this, [this] { events += "S"; });
        // One M and one entry in axes per call, so the two stay in step and axes.back() belongs to
        // the last M.
        wrapper->onMoving += engine::Delegate<void(float, float)>(this, [this](float x, float y) {
            events += "M";
            axes.emplace_back(x, y);
        });
        wrapper->onMoveEnd += engine::Delegate<void()>(this, [this] { events += "E"; });
        // This frame runs after the three subscriptions, so an event raised in it is recorded too.
        world.Step();
    }
    void TearDown() override {
        // The setter is called on the class and not on one joystick, so a step left set would
        // reach into the next test.
        VCAnalogJoystickBase::SetUpdateDeltaStep(nullptr);
        game::CommonData::Instance().set_m_lockJoystick(true);
    }
    VCAnalogJoystickBase* stick() const { return VCAnalogJoystickBase::GetInstance("stick"); }
    // The local position, so a base that was never moved reads as zero wherever the joystick sits
    // on the screen.
    Vector3 Base() const { return stick()->basePart->transform()->localPosition(); }

    widgets::testing::UIWorld world;
    // Borrowed: the component belongs to the GameObject it was added to.
    QLXJoystick* wrapper = nullptr;
    Vector2 centre;
    std::string events;
    std::vector<Vector2> axes;
};

// Once found, the kit's stick is inactive and the wrapper's flag is false, which is why the tests
// that drag with a finger call SetEnabled(true) first.
TEST_F(QLXJoystickTest, FindingTheJoystickSwitchesItOff) {
    EXPECT_EQ(QLXJoystick::instance(), wrapper);
    ASSERT_EQ(wrapper->joystick(), stick());
    EXPECT_FALSE(wrapper->m_IsEnable);
    EXPECT_FALSE(world.FindAny(kStick)->activeSelf());
    wrapper->SetEnabled(true);
    EXPECT_TRUE(world.FindAny(kStick)->activeSelf());
}

// One step of a scripted gesture: the first three drive the finger, Step lets a frame pass, and
// Off and On switch the wrapper.
enum class Op { Down, Move, Up, Step, Off, On };
// The events string is compared whole, so an extra or a repeated letter fails the case just as a
// lost one does.
struct EventCase {
    const char* name;
    std::vector<Op> ops;
    const char* events;
};

class QLXJoystickEventTest : public QLXJoystickTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(QLXJoystickEventTest, AxesBecomeStartMovingAndEnd) {
    wrapper->SetEnabled(true);
    world.Step();
    // 30 pixels to the right is half the radius, so the press alone already gives an axis other
    // than zero and the start needs no move.
    const Vector2 at = centre + Vector2(30, 0);
    for (Op op : GetParam().ops) {
        switch (op) {
            case Op::Down: world.PointerDown(at); break;
            // Each recorded M shifts the next target: with axes empty the finger goes to 1 above
            // the start point, after one M to 2 above, so two moves in a row do not land on the
            // same point.
            case Op::Move: world.PointerMove(at + Vector2(0, 1.0f + static_cast<float>(axes.size()))); break;
            case Op::Up: world.PointerUp(at); break;
            case Op::Step: world.Step(); break;
            case Op::Off: wrapper->SetEnabled(false); break;
            case Op::On: wrapper->SetEnabled(true); break;
        }
    }
    // Two more frames give a late event time to show, so a letter missing from the expected string
    // was not merely delayed.
    world.Step(2);
    EXPECT_EQ(events, GetParam().events);
}

// In the first case each step gives one letter: S for the press, M for each move, E for the
// release. The last two cases differ only in what follows the release. While the wrapper is off no
// E comes, even after more frames; switched on again with the stick at rest, it raises the E that
// was still due.
INSTANTIATE_TEST_SUITE_P(Frames, QLXJoystickEventTest, ::testing::Values(
    EventCase{"ThreeFramesThenRelease", {Op::Down, Op::Move, Op::Move, Op::Up}, "SMME"},
    EventCase{"OneFrame", {Op::Down, Op::Up}, "SE"},
    EventCase{"SwitchedOffWhileMoving", {Op::Down, Op::Move, Op::Move, Op::Off, Op::Up, Op::Step, Op::Step}, "SMM"},
    EventCase{"SwitchedOnAgainAtRest", {Op::Down, Op::Move, Op::Move, Op::Off, Op::Up, Op::Step, Op::On}, "SMME"}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST_F(QLXJoystickTest, MovingCarriesTheKitsAxes) {
    wrapper->SetEnabled(true);
    world.PointerDown(centre + Vector2(30, 0));
    // The drag is measured from the base's centre and not from the press: 45 / 60 gives 0.75,
    // negative for down. Measured from the press, x would be -30 / 60 = -0.5 instead of 0.
    world.PointerMove(centre + Vector2(0, -45));
    world.Step(2);
    world.PointerUp(centre);
    world.Step();
    // A single pointer move accounts for one M, so the second has to come from the frames in which
    // the finger is held still.
    ASSERT_GE(axes.size(), 2u);
    EXPECT_EQ(axes.back(), Vector2(0, -0.75f));  // the kit's axes: the drag over the radius
    EXPECT_EQ(events.front(), 'S');
    EXPECT_EQ(events.back(), 'E');
}

TEST_F(QLXJoystickTest, SwitchingADestroyedWrapperChangesNothing) {
    // Finds the stick and switches it off first, so the checks below start from a known state.
    wrapper->joystick();
    // Called by hand, so the component is still there to be asked afterwards.
    wrapper->OnDestroy();  // what the engine calls when the component goes
    EXPECT_TRUE(wrapper->isDestroied);
    wrapper->SetEnabled(true);
    EXPECT_FALSE(wrapper->m_IsEnable);
    EXPECT_FALSE(world.FindAny(kStick)->activeSelf());
}

// Unlike the destroyed wrapper, one that finds no stick still takes the switch: its flag turns
// true although there is nothing to activate.
TEST_F(QLXJoystickTest, WithoutAStickNothingHappens) {
    engine::DestroyImmediate(world.FindAny("UI Root/Camera/SampleJoystick"));
    GameObject* holder = GameObject::Create("Other");
    auto* other = holder->AddComponent<QLXJoystick>();
    EXPECT_EQ(other->joystick(), nullptr);
    other->SetEnabled(true);
    world.Step(2);
    EXPECT_TRUE(other->m_IsEnable);
    // The recorder listens to the fixture's wrapper, which has lost its stick as well and stays
    // silent through these frames.
    EXPECT_EQ(events, "");
}

// ---- the game's drag step ----

TEST_F(QLXJoystickTest, LockedTheDragStopsAtTheRimAndTheBaseStays) {
    wrapper->SetEnabled(true);
    world.PointerDown(centre);
    world.PointerMove(centre + Vector2(120, 0));  // twice the radius of 60
    // Of the 120 pixels only 60 count, in the delta and in the moving part's offset alike. The
    // origin stays at the centre, so the next move is measured from the same point.
    EXPECT_EQ(stick()->_deltaPixels, Vector2(60, 0));
    EXPECT_EQ(stick()->_movingPartOffset, Vector2(60, 0));
    EXPECT_EQ(Base(), Vector3::zero);
    EXPECT_EQ(stick()->_touchOriginScreen, centre);
    world.PointerUp(centre);
}

TEST_F(QLXJoystickTest, UnlockedTheBaseFollowsTheFingerPastTheRim) {
    game::CommonData::Instance().set_m_lockJoystick(false);
    wrapper->SetEnabled(true);
    world.PointerDown(centre);
    world.PointerMove(centre + Vector2(0, 120));
    EXPECT_EQ(Base(), Vector3(0, 60, 0));  // moved by the excess
    EXPECT_EQ(stick()->_touchOriginScreen, centre + Vector2(0, 60));
    // The same origin as a fraction of the 640 pixel screen height; it has to shift together with
    // the pixel value above.
    EXPECT_NEAR(stick()->_touchOrigin.y, (centre.y + 60) / 640.0f, 1e-4f);
    EXPECT_EQ(stick()->_deltaPixels, Vector2(0, 120));  // unclamped this frame
    // The moving part's rest position travels with the base, otherwise its offset would be taken
    // from the old place.
    EXPECT_EQ(stick()->_movingPartOrigin, Vector3(0, 60, 0));
    world.PointerMove(centre + Vector2(0, 121));
    // Measured from the shifted origin: 121 - 60 = 61. That is 1 past the rim again and, unlocked,
    // still not cut to 60.
    EXPECT_EQ(stick()->_deltaPixels, Vector2(0, 61));
    world.PointerUp(centre);
}

// Inside the radius there is no excess, so the lock has nothing to decide. The base does not move
// in either pass, so both can use the same centre.
TEST_F(QLXJoystickTest, WithinTheRadiusTheBaseStaysEitherWay) {
    for (bool lock : {true, false}) {
        SCOPED_TRACE(lock);
        game::CommonData::Instance().set_m_lockJoystick(lock);
        wrapper->SetEnabled(true);
        world.PointerDown(centre);
        world.PointerMove(centre + Vector2(30, -40));  // 50 of 60
        EXPECT_EQ(stick()->_deltaPixels, Vector2(30, -40));
        EXPECT_EQ(Base(), Vector3::zero);
        world.PointerUp(centre);
    }
}

TEST_F(QLXJoystickTest, TheLockIsReadAgainAtTheNextDrag) {
    wrapper->SetEnabled(true);
    world.PointerDown(centre);
    world.PointerMove(centre + Vector2(120, 0));
    EXPECT_EQ(Base(), Vector3::zero);
    // Unlocking during a drag: the origin is still the centre, so at 130 pixels the excess over
    // the radius is 130 - 60 = 70, and the base makes up all of it in one move.
    game::CommonData::Instance().set_m_lockJoystick(false);
    world.PointerMove(centre + Vector2(130, 0));
    EXPECT_EQ(Base(), Vector3(70, 0, 0));
    world.PointerUp(centre);
}

TEST_F(QLXJoystickTest, ARoleControllerSeesTheMovesWithTheLockOnAndOff) {
    for (bool lock : {true, false}) {
        SCOPED_TRACE(lock);
        // The recorders collect for the whole test, so each pass empties them before it looks at
        // the first and last letters.
        events.clear();
        axes.clear();
        game::CommonData::Instance().set_m_lockJoystick(lock);
        wrapper->SetEnabled(true);
        Vector2 base;
        ASSERT_TRUE(world.CenterOf(kStick + "/Base", base));
        world.PointerDown(base + Vector2(10, 0));
        // The finger passes 40, 70, 100, 130, 160 and 190. Unlocked, the base starts to move at 70
        // (by 10) and then follows by 30 a move, which adds up to 130.
        for (int i = 1; i <= 6; ++i) world.PointerMove(base + Vector2(10.0f + 30.0f * i, 0));  // to 190 right
        world.Step(3);
        Vector2 after;
        ASSERT_TRUE(world.CenterOf(kStick + "/Base", after));
        // Locked the base stays; unlocked it followed the finger to one radius behind it.
        EXPECT_EQ(after, lock ? base : base + Vector2(130, 0));
        world.PointerUp(base + Vector2(190, 0));
        world.Step();
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events.front(), 'S');
        EXPECT_EQ(events.back(), 'E');
        // The first E found is also the last letter, so the gesture ended exactly once.
        EXPECT_EQ(events.find('E'), events.size() - 1);
        // With the finger resting, the unlocked drag is 190 - 130 = 60, one full radius, so both
        // passes end at 1.
        EXPECT_FLOAT_EQ(axes.back().x, 1.0f);  // at the rim, to the right
        EXPECT_FLOAT_EQ(axes.back().y, 0.0f);
        wrapper->SetEnabled(false);
        // Takes back the 130 pixel shift the unlocked pass makes, so no pass depends on the one
        // before it.
        stick()->SetPosition(stick()->basePart.get(), Vector3::zero);
    }
}

// ---- slider tween ----

class TweenSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = world.CreateUIRoot();
        GameObject* go = engine::Prefab::Instantiate("UI/Panel/SampleProgressBar", root->transform()->Find("Camera"));
        ASSERT_NE(go, nullptr);
        // The object that carries the slider, which is what Begin is given.
        bar = go->transform()->Find("Bar")->gameObject();
        slider = bar->GetComponent<widgets::UISlider>();
        ASSERT_NE(slider, nullptr);
        world.Step();
    }
    widgets::testing::UIWorld world;
    GameObject* bar = nullptr;
    widgets::UISlider* slider = nullptr;
};

// No frame is run between Begin and the checks: the value is set and the tween switched off inside
// the call. The start value is taken from the slider, here 0.1.
TEST_F(TweenSliderTest, AZeroDurationSetsTheValueAtOnce) {
    ASSERT_FLOAT_EQ(slider->sliderValue(), 0.1f);
    game::TweenSlider* t = game::TweenSlider::Begin(bar, 0.0f, 0.4f);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(slider->sliderValue(), 0.4f);
    EXPECT_FALSE(t->enabled());
    EXPECT_FLOAT_EQ(t->from, 0.1f);
    EXPECT_FLOAT_EQ(t->to, 0.4f);
}

TEST_F(TweenSliderTest, FillsSmoothlyAndIgnoresValuesAboveOne) {
    game::TweenSlider* t = game::TweenSlider::Begin(bar, 1.0f, 1.5f);  // 0.1 to 1.5 over 1 s
    std::vector<float> seen;
    // 40 steps of 0.05 s make 2 s, twice the duration, so the later samples lie well past the end.
    for (int i = 0; i < 40; ++i) {
        world.Advance(0.05f);
        seen.push_back(slider->sliderValue());
    }
    // Lerp passes 1 at t = 0.9 / 1.4 of the second; from then on the slider keeps its value.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_LE(seen.back(), 1.0f);
    // Each step adds 1.4 * 0.05 = 0.07, so the last value accepted before 1 is passed lies less
    // than 0.07 below it.
    EXPECT_GT(seen.back(), 0.9f);
    // Sample 20 is taken after 21 steps, 1.05 s in; from there to the last sample nothing moves.
    EXPECT_EQ(seen[20], seen.back());
    EXPECT_FALSE(t->enabled());
}

TEST_F(TweenSliderTest, WithoutASliderTheTweenRunsAndChangesNothing) {
    GameObject* plain = GameObject::Create("Plain");
    game::TweenSlider* t = game::TweenSlider::Begin(plain, 0.2f, 0.5f);
    ASSERT_NE(t, nullptr);
    // With no slider to read, the value is 0, and it is still 0 after the tween has run out.
    EXPECT_EQ(t->Value(), 0.0f);
    world.Advance(0.5f);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(t->Value(), 0.0f);
    // The sample bar lives in the same world and must not be picked up in place of the missing
    // slider.
    EXPECT_FLOAT_EQ(slider->sliderValue(), 0.1f);
}

}  // namespace

}  // namespace qlx_joystick_test
