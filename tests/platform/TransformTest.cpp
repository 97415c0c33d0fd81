// Transform hierarchy maths.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace transform_test {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Rig {
    engine::testing::World world;
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child")->transform();
    Rig() {
        parent->set_position({10, 0, 0});
        parent->set_rotation(Quaternion::Euler(0, 90, 0));
        parent->set_localScale({2, 2, 2});
    }
};

TEST(Transform, ChildPoseComposesThroughTheParent) {
    Rig r;
    r.child->SetParent(r.parent, false);
    r.child->set_localPosition({0, 0, 1});
    // Turned 90 degrees about y (left-handed): local forward is world +x; scaled by 2.
    ExpectNear(r.child->position(), {12, 0, 0});
    ExpectNear(r.child->forward(), {1, 0, 0});
    ExpectNear(r.child->lossyScale(), {2, 2, 2});
    ExpectNear(r.child->eulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Rig r;
    r.child->set_position({10, 0, 4});
    r.child->set_rotation(Quaternion::Euler(0, 90, 0));
    r.child->SetParent(r.parent, true);
    ExpectNear(r.child->position(), {10, 0, 4});
    ExpectNear(r.child->localPosition(), {-2, 0, 0});
    ExpectNear(r.child->localEulerAngles(), {0, 0, 0}, 1e-3f);
    ExpectNear(r.child->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(r.child->lossyScale(), {1, 1, 1});
    r.child->SetParent(nullptr, false);  // local values kept, now as world values
    ExpectNear(r.child->position(), {-2, 0, 0});
}

TEST(Transform, PointsRoundTripThroughTheHierarchy) {
    Rig r;
    r.child->SetParent(r.parent, false);
    r.child->set_localPosition({1, 2, 3});
    r.child->set_localRotation(Quaternion::Euler(30, 45, 60));
    r.child->set_localScale({1, 3, 0.5f});
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, -2, 5), Vector3(-7, 0.25f, 3)}) {
        ExpectNear(r.child->InverseTransformPoint(r.child->TransformPoint(p)), p);
        ExpectNear(r.child->TransformPoint(r.child->InverseTransformPoint(p)), p);
    }
    ExpectNear(r.child->TransformPoint(Vector3::zero), r.child->position());
    ExpectNear(r.child->localToWorldMatrix().MultiplyPoint3x4({1, 1, 1}), r.child->TransformPoint({1, 1, 1}));
}

TEST(Transform, HierarchyEditsAreCheckedAndPathsResolve) {
    Rig r;
    r.child->SetParent(r.parent);
    Transform* grand = GameObject::Create("Grand")->transform();
    grand->SetParent(r.child);
    EXPECT_EQ(r.parent->Find("Child/Grand"), grand);
    EXPECT_EQ(r.parent->Find("Child/Nope"), nullptr);
    EXPECT_EQ(r.parent->Find(""), nullptr);
    EXPECT_EQ(r.parent->GetChild(0), r.child);
    EXPECT_EQ(grand->root(), r.parent);
    testsupport::LogCapture capture;
    EXPECT_EQ(r.parent->GetChild(1), nullptr);
    EXPECT_FALSE(r.parent->SetParent(grand));  // a cycle
    EXPECT_EQ(r.parent->parent(), nullptr);
    EXPECT_EQ(capture.Errors().size(), 2u);
    Transform* second = GameObject::Create("Second")->transform();
    second->SetParent(r.parent);
    second->SetAsFirstSibling();
    EXPECT_EQ(r.parent->GetChild(0), second);
    EXPECT_EQ(r.child->GetSiblingIndex(), 1);
}

TEST(Transform, HasChangedFollowsParentsAndLookAtFaces) {
    Rig r;
    r.child->SetParent(r.parent);
    r.parent->set_hasChanged(false);
    r.child->set_hasChanged(false);
    r.parent->set_localPosition({0, 1, 0});
    EXPECT_TRUE(r.child->hasChanged());
    // The subtree is still stale (nothing read it): a flag cleared below comes back with the
    // next change all the same, and a child joining the stale parent is marked and placed.
    r.child->set_hasChanged(false);
    r.parent->set_localPosition({0, 2, 0});
    EXPECT_TRUE(r.child->hasChanged());
    Transform* late = GameObject::Create("Late")->transform();
    late->SetParent(r.parent, false);
    late->set_hasChanged(false);
    r.parent->set_localPosition({0, 3, 0});
    EXPECT_TRUE(late->hasChanged());
    ExpectNear(late->position(), r.parent->position());
    Transform* eye = GameObject::Create("Eye")->transform();
    eye->set_position({0, 0, -5});
    eye->LookAt(Vector3(5, 0, -5));
    ExpectNear(eye->forward(), {1, 0, 0});
    eye->Rotate(0, -90, 0);
    ExpectNear(eye->forward(), {0, 0, 1});
}

// The cached world values must follow every kind of edit along a chain: moves (which only shift
// translations), turns and scales, in any order, read or not read in between.
TEST(Transform, CachedWorldValuesFollowMovesTurnsAndScalesAlongAChain) {
    Rig r;
    Transform* grandchild = GameObject::Create("Grandchild")->transform();
    r.child->SetParent(r.parent, false);
    grandchild->SetParent(r.child, false);
    grandchild->set_localPosition({0, 0, 1});
    struct Step {
        Transform* who;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        bool read;  // read the grandchild's world values after this step
    };
    const Step steps[] = {
        {r.child, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, true},     {r.parent, {10, 2, 0}, {0, 90, 0}, {2, 2, 2}, false},
        {r.child, {1, 0, 3}, {0, 0, 0}, {1, 1, 1}, true},     {r.child, {1, 0, 3}, {0, 45, 0}, {1, 1, 1}, false},
        {r.parent, {-4, 0, 1}, {0, 90, 0}, {2, 2, 2}, true},  {r.parent, {-4, 0, 1}, {30, 90, 0}, {1, 3, 1}, true},
        {grandchild, {2, 0, 1}, {0, 0, 0}, {1, 1, 1}, true},   {r.parent, {5, 5, 5}, {30, 90, 0}, {1, 3, 1}, true},
    };
    auto trs = [](const Transform* t) { return engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()); };
    auto worldOrigin = [&](const Transform* t) {
        engine::Matrix4x4 m = trs(t);
        for (const Transform* p = t->parent(); p; p = p->parent()) m = trs(p) * m;
        return m.MultiplyPoint3x4({0, 0, 0});
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // Set in this order so that a position-only change really is the last edit.
        s.who->set_localScale(s.scale);
        s.who->set_localRotation(Quaternion::Euler(s.euler));
        if (s.read) {
            (void)grandchild->position();
            // A turn or a scale keeps the edited transform's own world position.
            ExpectNear(s.who->position(), worldOrigin(s.who));
        }
        s.who->set_localPosition(s.position);
        const engine::Matrix4x4 expected = trs(r.parent) * trs(r.child) * trs(grandchild);
        // Every world position along the chain, read first through the position alone.
        for (const Transform* t : {r.parent, r.child, grandchild}) ExpectNear(t->position(), worldOrigin(t));
        const engine::Matrix4x4& world = grandchild->localToWorldMatrix();
        ExpectNear(world.MultiplyPoint3x4({0, 0, 0}), expected.MultiplyPoint3x4({0, 0, 0}));
        ExpectNear(world.MultiplyVector({1, 2, 3}), expected.MultiplyVector({1, 2, 3}));
        ExpectNear(grandchild->InverseTransformPoint(expected.MultiplyPoint3x4({1, -1, 2})), {1, -1, 2}, 1e-3f);
        const Quaternion rotation = r.parent->localRotation() * r.child->localRotation() * grandchild->localRotation();
        ExpectNear(grandchild->forward(), rotation * Vector3::forward);
    }
}

// A unit under a root at the origin is moved in world space without the matrix products; what
// it stores must be the products' bits all the same (-0 turning into +0 included), and a parent
// that moves, turns or comes back must be followed at once.
TEST(Transform, WorldMovesUnderARootAtTheOriginGiveTheProductsBits) {
    engine::testing::World world;
    Transform* root = GameObject::Create("Root")->transform();
    Transform* unit = GameObject::Create("Unit")->transform();
    Transform* part = GameObject::Create("Part")->transform();
    unit->SetParent(root, false);
    part->SetParent(unit, false);
    part->set_localPosition({0, 1, 0});
    auto bits = [](const Vector3& v) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 targets[] = {{1.5f, 0, -2}, {-0.0f, -0.0f, -0.0f}, {-0.0f, 3, 0}, {1e-42f, -1e38f, 7},
                               {inf, 0, 0}, {1, nan, 2}, {-4, 0.25f, 1e-3f}};
    struct Pose {
        const char* name;
        Vector3 position;
        Vector3 euler;
    };
    const Pose poses[] = {{"at the origin", {0, 0, 0}, {0, 0, 0}},  {"moved", {3, 0, -1}, {0, 0, 0}},
                          {"back at the origin", {0, 0, 0}, {0, 0, 0}}, {"turned", {0, 0, 0}, {0, 90, 0}},
                          {"unturned", {0, 0, 0}, {0, 0, 0}}};
    for (const Pose& pose : poses) {
        root->set_localRotation(Quaternion::Euler(pose.euler));
        root->set_position(pose.position);
        for (int pass = 0; pass < 2; ++pass) {  // the second pass meets the parent's cached values
            for (const Vector3& p : targets) {
                SCOPED_TRACE(std::string(pose.name) + " to " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                             std::to_string(p.z));
                unit->set_position(p);
                const Vector3 local = root->worldToLocalMatrix().MultiplyPoint3x4(p);
                EXPECT_EQ(bits(unit->localPosition()), bits(local));
                EXPECT_EQ(bits(unit->position()), bits(root->localToWorldMatrix().MultiplyPoint3x4(local)));
                if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && pose.euler.y == 0)
                    ExpectNear(part->position(), pose.position + local + Vector3(0, 1, 0), 1e-3f);
            }
        }
    }
}

// A move of an up-to-date unit skips its children while all of them are still marked from the
// move before. Whatever unmarks one in between (reading it or a part below it, clearing its flag
// or one below it, a child joining) must bring the next move to it.
TEST(Transform, MovesReachEveryPartWhateverHappenedBetweenThem) {
    engine::testing::World world;
    Transform* unit = GameObject::Create("Unit")->transform();
    Transform* arm = GameObject::Create("Arm")->transform();
    Transform* body = GameObject::Create("Body")->transform();
    Transform* hand = GameObject::Create("Hand")->transform();
    arm->SetParent(unit, false);
    body->SetParent(unit, false);
    hand->SetParent(body, false);
    arm->set_localPosition({0, 1, 0});
    body->set_localPosition({0, 0, 1});
    hand->set_localPosition({1, 0, 0});
    std::vector<std::pair<Transform*, Vector3>> parts{{arm, {0, 1, 0}}, {body, {0, 0, 1}}, {hand, {1, 0, 1}}};
    Transform* late = nullptr;
    struct Between {
        const char* name;
        std::function<void()> act;
    };
    const Between steps[] = {
        {"nothing", [] {}},
        {"a child read", [&] { (void)arm->position(); }},
        {"a part below a child read", [&] { (void)hand->position(); }},
        {"a child's flag cleared", [&] { arm->set_hasChanged(false); }},
        {"the flag of a part below a child cleared", [&] { hand->set_hasChanged(false); }},
        {"a child joining", [&] {
             late = GameObject::Create("Late")->transform();
             late->SetParent(unit, false);
             late->set_localPosition({0, 2, 0});
             (void)late->position();
             late->set_hasChanged(false);
             parts.emplace_back(late, Vector3(0, 2, 0));
         }},
        {"nothing again", [] {}},
    };
    float x = 0;
    (void)unit->position();
    for (const Between& step : steps) {
        SCOPED_TRACE(step.name);
        unit->set_position({x += 1, 0, 0});
        step.act();
        unit->set_position({x += 1, 0, 0});
        for (const auto& [part, offset] : parts) {
            EXPECT_TRUE(part->hasChanged()) << part->name();
            ExpectNear(part->position(), Vector3(x, 0, 0) + offset);
        }
        for (const auto& [part, offset] : parts) part->set_hasChanged(false);
    }
}

}  // namespace

}  // namespace transform_test
