// A town scene: a tap on the screen goes through the main camera's screen ray into the scene,
// the hit point is brought onto the walkable grid and the hero walks there round the building.
#include <gtest/gtest.h>

#include <algorithm>

#include "../TempFolder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "support/UIWorld.h"

namespace scene_tap_walk_test {

namespace {

using engine::GameObject;
using engine::Mathf;
using engine::Vector3;

// What a city controller does with a tap: ray from the main camera, nearest walkable point,
// walk there.
class TapToMove : public engine::Behaviour {
public:
    engine::RaycastHit lastHit;
    Vector3 lastTarget;
    int taps = 0;
    void Update() override {
        if (!engine::Input::GetMouseButtonDown(0)) return;
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
        if (!engine::Physics::Raycast(ray, lastHit, 200.0f)) return;
        engine::NavMeshHit onGround;
        if (!engine::NavMesh::SamplePosition(lastHit.point, onGround, 3.0f)) return;
        lastTarget = onGround.position;
        ++taps;
        GetComponent<engine::NavMeshAgent>()->SetDestination(lastTarget);
    }
};
ENGINE_REGISTER_COMPONENT(TapToMove);

TEST(TownScene, ATapThroughTheMainCameraWalksTheHeroToTheNearestWalkablePoint) {
    servicestest::TempFolder res;
    res.Write("Model/TownGround.mesh.json", R"({ "vertices": [[0,0,0],[0,0,10],[10,0,10],[10,0,0]],
        "triangles": [0,1,2,0,2,3] })");
    res.Write("Scenes/Town.scene.json", R"({ "name": "Town", "roots": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [5, 10, -5], "rotation": [45, 0, 0],
          "components": [ { "type": "Camera", "fieldOfView": 60, "far": 100 } ] },
        { "name": "Ground", "components": [ { "type": "MeshFilter", "mesh": "Model/TownGround" },
                                            { "type": "MeshCollider", "mesh": "Model/TownGround" } ] },
        { "name": "Building", "position": [5, 1, 5], "components": [ { "type": "BoxCollider", "size": [2, 2, 2] } ] },
        { "name": "Crate", "position": [0, 0, -20], "components": [ { "type": "BoxCollider", "size": [8, 8, 8] } ] },
        { "name": "Walkable", "components": [ { "type": "NavMeshGrid", "cellSize": 1, "rows": [
            "..........", "..........", "..........", "..........", "....##....",
            "....##....", "..........", "..........", "..........", ".........." ] } ] },
        { "name": "Hero", "position": [1.5, 0, 1.5],
          "components": [ { "type": "NavMeshAgent", "speed": 4 }, { "type": "TapToMove" } ] } ] })");
    widgets::testing::UIWorld::Options o;
    o.resourcesRoot = res.path();
    widgets::testing::UIWorld world(o);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Town"));
    world.CreateUIRoot();  // the taps arrive through the event camera, as on the phone
    world.Step();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    GameObject* hero = world.Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* tap = hero->GetComponent<TapToMove>();
    auto* agent = hero->GetComponent<engine::NavMeshAgent>();

    // A tap on the far corner of the ground, beyond the building.
    const Vector3 spot(8.3f, 0, 8.6f);
    const Vector3 screen = cam->WorldToScreenPoint(spot);
    world.PointerDown(engine::Vector2(screen.x, screen.y));
    world.PointerUp(engine::Vector2(screen.x, screen.y));
    ASSERT_EQ(tap->taps, 1);
    // The crate behind the camera overlaps the interface's plane: the event camera leaves
    // scene colliders alone.
    EXPECT_EQ(widgets::UICamera::Raycast(engine::Vector2(screen.x, screen.y)), nullptr);
    EXPECT_EQ(tap->lastHit.collider->gameObject()->name(), "Ground");
    EXPECT_NEAR((tap->lastHit.point - spot).magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((tap->lastTarget - spot).magnitude(), 0.0f, 1e-3f);
    ASSERT_TRUE(agent->hasPath());
    const std::vector<Vector3> corners = agent->path().corners();
    EXPECT_EQ(agent->pathStatus(), engine::NavMeshPathStatus::PathComplete);
    for (size_t i = 1; i < corners.size(); ++i) {
        engine::NavMeshHit edge;
        EXPECT_FALSE(engine::NavMesh::Raycast(corners[i - 1], corners[i], edge)) << "leg " << i;
    }
    // The hero walks the corners one after the other: every frame it stands on a leg, never
    // going back to an earlier one.
    auto legOf = [&](const Vector3& p) {
        for (size_t i = 1; i < corners.size(); ++i) {
            const Vector3 a = corners[i - 1], ab = corners[i] - a;
            const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / ab.sqrMagnitude());
            if ((a + ab * t - p).magnitude() < 1e-3f) return i;
        }
        return size_t{0};
    };
    size_t leg = 1;
    bool onPath = true;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            const size_t now = legOf(hero->transform()->position());
            onPath &= now >= leg;
            leg = std::max(leg, now);
            return !agent->hasPath();
        },
        10.0f));
    EXPECT_TRUE(onPath);
    EXPECT_EQ(leg, corners.size() - 1);
    EXPECT_NEAR((hero->transform()->position() - tap->lastTarget).magnitude(), 0.0f, 1e-3f);

    // A tap on the building's roof: the ray stops at the building; the hero goes beside it.
    const Vector3 roof = cam->WorldToScreenPoint(Vector3(5, 2, 5));
    world.PointerDown(engine::Vector2(roof.x, roof.y));
    world.PointerUp(engine::Vector2(roof.x, roof.y));
    ASSERT_EQ(tap->taps, 2);
    EXPECT_EQ(tap->lastHit.collider->gameObject()->name(), "Building");
    EXPECT_NEAR(tap->lastHit.point.y, 2.0f, 1e-3f);
    engine::NavMeshHit check;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(tap->lastTarget, check, 0.01f));
    EXPECT_LE((tap->lastTarget - Vector3(5, 0, 5)).magnitude(), 1.5f);  // at the building's foot
    ASSERT_TRUE(world.RunUntil([&] { return !agent->hasPath(); }, 10.0f));
    EXPECT_NEAR((hero->transform()->position() - tap->lastTarget).magnitude(), 0.0f, 1e-3f);
}

}  // namespace

}  // namespace scene_tap_walk_test
