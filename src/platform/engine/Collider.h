#pragma once
// Colliders: the shapes rays hit (Physics.h). Headless there is no simulation: a collider is
// its shape in its object's space, tested against rays on demand.
//
//   Collider         enabled, isTrigger, bounds (world box), Raycast against this one shape
//   BoxCollider      center, size; also the touch area of UI widgets (the event camera's flat
//                    hit test: GetWorldCorners, ContainsWorldPoint, active())
//   SphereCollider   center, radius (scaled by the largest axis of the object's scale)
//   CapsuleCollider  center, radius, height (caps included), direction (0 x, 1 y, 2 z)
//   MeshCollider     sharedMesh (triangles, both faces; hits report the triangle and the
//                    barycentric weights of the point)
//
// A ray that starts inside a box, sphere or capsule does not hit it (as the engine the game was
// written for behaves); normals face the ray's origin. Enabled colliders on active objects are
// listed (O(1) add and remove), so that queries skip everything else.
//
// Prefab properties: "enabled", "isTrigger", "center"; BoxCollider "size"; SphereCollider
// "radius"; CapsuleCollider "radius", "height", "direction"; MeshCollider "mesh" (a
// "<path>.mesh.json" path) or "meshData" (inline; without either the object's MeshFilter mesh),
// "convex".
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace engine {

class Collider;
class Mesh;

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangleIndex = -1;          // mesh colliders only
    Vector3 barycentricCoordinate;   // mesh colliders: point = a * x + b * y + c * z
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center;

    // The world box around the shape.
    virtual Bounds bounds() const = 0;
    // This shape alone, in world space: the nearest hit within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The same for a ray whose direction is already of unit length (Physics' inner loop).
    bool RaycastUnit(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Enabled colliders on active objects, in no particular order.
    static const std::vector<Collider*>& active();

    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The hit's distance, point and normal (and triangle data); false for no hit. `ray` has a
    // unit direction.
    virtual bool Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The object's matrix and its inverse, recomputed only when the object moved.
    const Matrix4x4& LocalToWorld() const;
    const Matrix4x4& WorldToLocal() const;

private:
    struct Slot {
        int value = -1;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    };
    friend struct ColliderLists;
    Slot slot_;
    mutable Matrix4x4 l2w_ = Matrix4x4::identity;
    mutable Matrix4x4 w2l_ = Matrix4x4::identity;
    mutable bool cached_ = false;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

    Bounds bounds() const override;
    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- the UI hit test ----
    // The enabled box colliders on active objects, in no particular order.
    static const std::vector<BoxCollider*>& active();
    // The world corners of the box's face at the centre's z (bottom-left, top-left, top-right,
    // bottom-right).
    void GetWorldCorners(Vector3 out[4]) const;
    // Whether a world point (x, y) lies in the box, projected along z.
    bool ContainsWorldPoint(float x, float y) const;
    // The object, kept so that the hit test does not look it up per collider.
    GameObject* cachedObject() const { return go_; }

protected:
    bool Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    struct BoxSlot {
        int value = -1;
        BoxSlot() = default;
        BoxSlot(const BoxSlot&) {}
        BoxSlot& operator=(const BoxSlot&) { return *this; }
    };
    friend struct ColliderLists;
    BoxSlot boxSlot_;
    GameObject* go_ = nullptr;
    Transform* trans_ = nullptr;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Bounds bounds() const override;
    void Deserialize(const Properties& properties) override;

protected:
    bool Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    void World(Vector3& c, float& r) const;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z
    Bounds bounds() const override;
    void Deserialize(const Properties& properties) override;

protected:
    bool Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    void World(Vector3& a, Vector3& b, float& r) const;
};

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    bool convex = false;
    Bounds bounds() const override;
    void Deserialize(const Properties& properties) override;
    // Without a mesh of its own it takes the object's MeshFilter mesh.
    void OnEnable() override;

protected:
    bool Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
