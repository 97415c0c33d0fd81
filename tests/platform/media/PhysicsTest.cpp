// Rays into the scene: every collider shape, masks, disabled and inactive colliders, the nearer
// of two hits, the distance limit and rays that cannot hit.
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

namespace physics_test {

namespace {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// Compares component by component, so a failure names the axis that is off. eps is an absolute
// tolerance applied to x, y and z separately, not to the length of the difference.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// size is the full edge length, not the half: a box of size 2 centred at z = 10 has its near face
// at z = 9, which is where the expected distances of 9 come from. The position is set in world
// space.
GameObject* Box(const char* name, const Vector3& at, const Vector3& size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->set_layer(layer);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
}

// A 20 x 20 quad in the object's xz plane: triangle 0 holds the points with z >= x.
std::shared_ptr<engine::Mesh> Quad() {
    auto m = std::make_shared<engine::Mesh>();
    // The corners run so that both triangles wind the same way: (v1 - v0) x (v2 - v0) points along
    // +y. A changed order would turn the expected normals over and mix up the barycentric weights
    // in the table.
    m->vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    m->set_triangles({0, 1, 2, 0, 2, 3});
    m->RecalculateBounds();
    return m;
}

// One ray and what it must report. With an empty hitObject the loop stops after checking that
// nothing was hit, so the fields after it are then mere fillers.
struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    const char* hitObject;  // "" for no hit
    float distance;
    Vector3 normal;
    // -1 for the shapes without triangles; it also switches off the barycentric check.
    int triangle;
    // Weights of the triangle's corners in index order. The ray at x = 102 meets the quad at local
    // (2, 3) in triangle 0 (corners 0, 1, 2): x gives w2 = 0.6, z gives w0 = 0.35, and w1 = 0.05
    // is the rest.
    Vector3 bary;
};

TEST(PhysicsRaycast, EveryShapeMasksStatesAndLimitsInOneTable) {
    engine::testing::World world;
    const float inf = std::numeric_limits<float>::infinity();
    // The default mask leaves out layer 2: the box "Ignored" is missed with it and hit with
    // AllLayers.
    const int all = Physics::DefaultRaycastLayers;
    Box("Crate", {0, 0, 10}, {2, 2, 2});
    GameObject* wide = Box("Wide", {10, 0, 10}, {1, 1, 1});
    // The ray at x = 10.8 passes outside the unscaled box, which ends at 10.5, so it hits only if
    // the scale is applied.
    wide->transform()->set_localScale({2, 1, 1});  // x from 9 to 11
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->set_position({0, 0, -10});
    ball->AddComponent<engine::SphereCollider>()->radius = 1.0f;
    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform()->set_position({0, 10, 0});
    auto* capsule = pillar->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    // The height includes both caps. The top is at 10 + 1.5 = 11.5, so the ray down from y = 20
    // travels 8.5. The straight part runs from y = 9 to 11, so the side ray at 10.5 meets it at x
    // = 0.5.
    capsule->height = 3.0f;
    GameObject* ground = GameObject::Create("Ground");
    // Far from the other bodies, so the vertical rays meet nothing else; a world x of 102 is 2 in
    // the mesh's own space.
    ground->transform()->set_position({100, 0, 0});
    ground->AddComponent<engine::MeshCollider>()->set_sharedMesh(Quad());
    // Stands in front of "Far" on the same line: with layer 9 masked out the ray must go on to the
    // face at z = 29 instead of ending here.
    Box("Hidden", {0, 5, 10}, {2, 2, 2}, 9);
    Box("Far", {0, 5, 30}, {2, 2, 2});
    // Here the object stays active and just its collider is off; the next box is the reverse, an
    // enabled collider on an inactive object.
    Box("Off", {0, 15, 10}, {2, 2, 2})->GetComponent<engine::BoxCollider>()->set_enabled(false);
    Box("Asleep", {0, -15, 10}, {2, 2, 2})->SetActive(false);
    // The farther box is created first, so a query that kept the first hit in creation order would
    // fail.
    Box("Back", {0, 25, 20}, {2, 2, 2});
    Box("Front", {0, 25, 12}, {2, 2, 2});
    Box("Ignored", {0, 35, 10}, {2, 2, 2}, 2);

    // The limits 8.9 and 9.1 lie on either side of the crate's face at 9. A ray from below gets a
    // normal turned towards its origin, with triangle and weights unchanged. A ray starting inside
    // a box does not hit that box.
    const RayCase cases[] = {
        {"box face", {0, 0, 0}, {0, 0, 1}, inf, all, "Crate", 9.0f, {0, 0, -1}, -1, {}},
        {"box through its scale", {10.8f, 0, 0}, {0, 0, 1}, inf, all, "Wide", 9.5f, {0, 0, -1}, -1, {}},
        {"box side", {-5, 0, 10}, {1, 0, 0}, inf, all, "Crate", 4.0f, {-1, 0, 0}, -1, {}},
        {"sphere", {0, 0, 0}, {0, 0, -1}, inf, all, "Ball", 9.0f, {0, 0, 1}, -1, {}},
        {"capsule side", {5, 10.5f, 0}, {-1, 0, 0}, inf, all, "Pillar", 4.5f, {1, 0, 0}, -1, {}},
        {"capsule cap", {0, 20, 0}, {0, -1, 0}, inf, all, "Pillar", 8.5f, {0, 1, 0}, -1, {}},
        {"mesh, first triangle", {102, 10, 3}, {0, -1, 0}, inf, all, "Ground", 10.0f, {0, 1, 0}, 0, {0.35f, 0.05f, 0.6f}},
        {"mesh, second triangle", {105, 10, -2}, {0, -1, 0}, inf, all, "Ground", 10.0f, {0, 1, 0}, 1, {0.25f, 0.4f, 0.35f}},
        {"mesh from below", {105, -4, -2}, {0, 1, 0}, inf, all, "Ground", 4.0f, {0, -1, 0}, 1, {0.25f, 0.4f, 0.35f}},
        {"layer in the mask", {0, 5, 0}, {0, 0, 1}, inf, all, "Hidden", 9.0f, {0, 0, -1}, -1, {}},
        {"layer masked out", {0, 5, 0}, {0, 0, 1}, inf, all & ~(1 << 9), "Far", 29.0f, {0, 0, -1}, -1, {}},
        {"disabled collider", {0, 15, 0}, {0, 0, 1}, inf, all, "", 0, {}, -1, {}},
        {"inactive object", {0, -15, 0}, {0, 0, 1}, inf, all, "", 0, {}, -1, {}},
        {"nearer of two", {0, 25, 0}, {0, 0, 1}, inf, all, "Front", 11.0f, {0, 0, -1}, -1, {}},
        {"beyond maxDistance", {0, 0, 0}, {0, 0, 1}, 8.9f, all, "", 0, {}, -1, {}},
        {"within maxDistance", {0, 0, 0}, {0, 0, 1}, 9.1f, all, "Crate", 9.0f, {0, 0, -1}, -1, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, inf, all, "", 0, {}, -1, {}},
        {"starting inside", {0, 0, 10}, {0, 0, 1}, inf, all, "", 0, {}, -1, {}},
        {"Ignore Raycast by default", {0, 35, 0}, {0, 0, 1}, inf, all, "", 0, {}, -1, {}},
        {"Ignore Raycast asked for", {0, 35, 0}, {0, 0, 1}, inf, Physics::AllLayers, "Ignored", 9.0f, {0, 0, -1}, -1, {}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 5}, inf, all, "Crate", 9.0f, {0, 0, -1}, -1, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        // The name is wrapped in a string because comparing two char pointers would compare
        // addresses. A mismatch ends the whole table, and the collider is read for the message
        // only when there was a hit.
        ASSERT_EQ(got, std::string(c.hitObject) != "") << (got ? hit.collider->gameObject()->name() : "");
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hitObject);
        EXPECT_EQ(hit.transform, hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Distance is in world units whatever the direction's length: for {0, 0, 5} the point is 9
        // along z, not 45.
        ExpectNear(hit.point, c.origin + c.direction.normalized() * c.distance);
        ExpectNear(hit.normal, c.normal);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        if (c.triangle >= 0) ExpectNear(hit.barycentricCoordinate, c.bary);
    }
}

// A box is tested in its own space as its transform stands at the query: moved, turned or moved
// through its parent between two queries, the second sees the new pose.
TEST(PhysicsRaycast, BoxFollowsItsTransformBetweenQueries) {
    engine::testing::World world;
    GameObject* base = GameObject::Create("Base");
    GameObject* crate = Box("Crate", {0, 0, 10}, {2, 2, 2});
    crate->transform()->SetParent(base->transform(), true);
    const Vector3 origin(0, 0, 0), forward(0, 0, 1);
    struct Step {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture; they get both objects as
        // arguments.
        void (*move)(GameObject* base, GameObject* crate);
        // Negative means the ray must miss.
        float distance;
        Vector3 normal;
    };
    // The steps build on one another: each starts from the pose the previous one left, so they
    // cannot be reordered or removed singly. After "turned", the crate's centre is at z = 20;
    // moving the parent by -5 brings it to 15 with the turn kept.
    const Step steps[] = {
        {"as placed", [](GameObject*, GameObject*) {}, 9.0f, {0, 0, -1}},
        {"moved back", [](GameObject*, GameObject* c) { c->transform()->set_position({0, 0, 20}); }, 19.0f, {0, 0, -1}},
        // Turned 30 degrees about y: the ray meets the turned front face 1 / cos 30 before the
        // centre, and that face looks along (-sin 30, 0, -cos 30).
        {"turned", [](GameObject*, GameObject* c) { c->transform()->set_localEulerAngles({0, 30, 0}); },
         20.0f - 2.0f / std::sqrt(3.0f), {-0.5f, 0, -std::sqrt(3.0f) / 2}},
        {"parent moved", [](GameObject* b, GameObject*) { b->transform()->set_position({0, 0, -5}); },
         15.0f - 2.0f / std::sqrt(3.0f), {-0.5f, 0, -std::sqrt(3.0f) / 2}},
        {"parent scaled", [](GameObject* b, GameObject* c) {
             // Takes back the parent's move and the crate's turn first, so that the scale alone
             // explains the result.
             b->transform()->set_position({0, 0, 0});
             c->transform()->set_localEulerAngles({0, 0, 0});
             // The crate's local z of 20 becomes 40 and its half depth of 1 becomes 2, so the near
             // face is at 38.
             b->transform()->set_localScale({1, 1, 2});
         }, 38.0f, {0, 0, -1}},
        {"moved away", [](GameObject*, GameObject* c) { c->transform()->set_position({50, 0, 0}); }, -1.0f, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.move(base, crate);
        RaycastHit hit;
        const bool got = Physics::Raycast(origin, forward, hit);
        ASSERT_EQ(got, step.distance >= 0);
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject(), crate);
        EXPECT_NEAR(hit.distance, step.distance, 1e-4f);
        ExpectNear(hit.normal, step.normal);
    }
}

TEST(PhysicsRaycast, RaycastAllListsEveryHitNearestFirst) {
    engine::testing::World world;
    // Created out of order, so the sorted result cannot come from creation order.
    Box("Back", {0, 0, 20}, {2, 2, 2});
    Box("Front", {0, 0, 12}, {2, 2, 2});
    Box("Middle", {0, 0, 16}, {2, 2, 2});
    // Covers x from 4 to 6, beside the ray at x = 0.
    Box("Aside", {5, 0, 16}, {2, 2, 2});
    auto hits = Physics::RaycastAll(engine::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Front");
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Middle");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "Back");
    // The near faces are at 11, 15 and 19, so a limit of 16 keeps two.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 16.0f).size(), 2u);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // A limit that is not a number must give no hit rather than act as no limit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::nanf("")));

    // Bounds in world space follow the object's pose.
    GameObject* turned = Box("Turned", {0, 0, 0}, {2, 2, 2});
    turned->transform()->set_rotation(engine::Quaternion::Euler(0, 45, 0));
    engine::Bounds b = turned->GetComponent<engine::BoxCollider>()->bounds();
    // Extents are half sizes: turned by 45 degrees, the corner at (1, 1) reaches out to the square
    // root of 2 in x. The turn is about y, so the height stays 1.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
}

}  // namespace

}  // namespace physics_test
