// The city camera behind the own role: its place after the frame's moves, and the projected
// shadow following the same figure.
#include <gtest/gtest.h>

#include "battle/render/ShadowLight.h"
#include "city/CameraFollow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

namespace camera_follow_test {

namespace {

using engine::Vector3;

TEST(CameraFollowTest, TheCameraStandsBehindItsTargetAndTheShadowFollowsIt) {
    engine::testing::World world;
    auto* light = engine::GameObject::Create("ShadowLight")->AddComponent<game::ShadowLight>();
    auto* follow = engine::GameObject::Create("CityCamera")->AddComponent<game::CameraFollow>();
    follow->distance = 10;
    follow->offset = Vector3(0, 2, 0);
    world.Step();
    EXPECT_EQ(light->followTarget.get(), nullptr);  // no target: nothing moves
    engine::GameObject* role = engine::GameObject::Create("LookatTarget");
    role->transform()->set_position(Vector3(5, 0, 5));
    follow->target = role->transform();
    world.Step();
    EXPECT_EQ(follow->transform()->position(), Vector3(5, 2, -5));
    EXPECT_EQ(light->followTarget.get(), role->transform());
}

}  // namespace

}  // namespace camera_follow_test
