// The kit's analog joystick on the sample prefab, driven by the UI camera's pointer input.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Joystick.h"
#include "support/UIWorld.h"

namespace joystick_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kits::VCAnalogJoystickBase;

// Stands the sample joystick under the UI camera and keeps its base's screen centre, from which
// the tests measure their finger positions.
class KitJoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drag step is static and outlives a test, so it is cleared here and in TearDown. An
        // installed step may also refer to a test's local variables.
        VCAnalogJoystickBase::SetUpdateDeltaStep(nullptr);
        GameObject* root = world.CreateUIRoot();
        GameObject* go = engine::Prefab::Instantiate("UI/Panel/SampleJoystick", root->transform()->Find("Camera"));
        ASSERT_NE(go, nullptr);
        go->set_name("SampleJoystick");
        world.Step();
        stick = VCAnalogJoystickBase::GetInstance("stick");
        // A fatal failure in SetUp skips the test body, so the tests can use stick without
        // checking it.
        ASSERT_NE(stick, nullptr);
        ASSERT_TRUE(world.CenterOf("UI Root/Camera/SampleJoystick/stick/Base", centre));
    }
    void TearDown() override { VCAnalogJoystickBase::SetUpdateDeltaStep(nullptr); }
    Vector3 Knob() const { return stick->movingPart->transform()->localPosition(); }

    widgets::testing::UIWorld world;
    VCAnalogJoystickBase* stick = nullptr;
    Vector2 centre;
};

TEST_F(KitJoystickTest, FoundByNameAndDrivenByTheFinger) {
    EXPECT_EQ(VCAnalogJoystickBase::GetInstance("other"), nullptr);
    EXPECT_EQ(stick->AxisX(), 0.0f);
    world.PointerDown(centre + Vector2(15, 0));  // a small deflection counts at once
    // Full deflection is 60 pixels: 15 / 60 gives 0.25, and the -30 below gives -0.5.
    EXPECT_FLOAT_EQ(stick->AxisX(), 0.25f);
    world.PointerMove(centre + Vector2(0, -30));
    EXPECT_FLOAT_EQ(stick->AxisX(), 0.0f);
    EXPECT_FLOAT_EQ(stick->AxisY(), -0.5f);
    EXPECT_EQ(Knob(), Vector3(0, -30, 0));
    // The finger went down 15 pixels to the right, yet the origin is the base's centre and not the
    // touch point.
    EXPECT_EQ(stick->_touchOriginScreen, centre);
    // The same origin as a fraction of the 1136 by 640 screen.
    EXPECT_NEAR(stick->_touchOrigin.x, centre.x / 1136.0f, 1e-4f);
    EXPECT_NEAR(stick->_touchOrigin.y, centre.y / 640.0f, 1e-4f);

    // The kit's own step cuts a long drag to the rim.
    world.PointerMove(centre + Vector2(300, 400));
    // The drag is 500 pixels long and is cut to 60, a factor of 0.12: 300 becomes 36, 400 becomes
    // 48, and the x axis 36 / 60 = 0.6.
    EXPECT_NEAR(stick->_deltaPixels.x, 36.0f, 1e-3f);
    EXPECT_NEAR(stick->_deltaPixels.y, 48.0f, 1e-3f);
    EXPECT_NEAR(stick->AxisX(), 0.6f, 1e-5f);
    EXPECT_EQ(stick->basePart->transform()->localPosition(), Vector3::zero);

    world.PointerUp(centre + Vector2(300, 400));
    EXPECT_EQ(stick->AxisX(), 0.0f);
    EXPECT_EQ(stick->AxisY(), 0.0f);
    EXPECT_EQ(Knob(), Vector3::zero);
}

TEST_F(KitJoystickTest, AnInstalledDragStepReplacesTheKitsAndSwitchingOffEndsTheTouch) {
    int calls = 0;
    VCAnalogJoystickBase::SetUpdateDeltaStep([&](VCAnalogJoystickBase& s) {
        ++calls;
        // The axis follows what the step writes and not the finger: 6 / 60 gives 0.1, although the
        // finger is at 40, 40.
        s._deltaPixels = Vector2(6, 0);
        s._movingPartOffset = s._deltaPixels;
    });
    world.PointerDown(centre + Vector2(40, 40));
    world.Step(3);  // the finger does not move: no further drag steps
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(stick->AxisX(), 0.1f);
    // The finger is still down here; switching the object off is enough to bring the axis back to
    // zero.
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(stick->AxisX(), 0.0f);
    EXPECT_EQ(VCAnalogJoystickBase::GetInstance("stick"), stick);  // still found while off
    // Lifts the finger at last, after the stick has already let the touch go.
    world.PointerUp(centre);
}

}  // namespace

}  // namespace joystick_test
