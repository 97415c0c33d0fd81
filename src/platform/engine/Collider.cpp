/*
 * Keeps the lists of enabled colliders and works out where a ray first meets each shape. A query
 * enters through Raycast, which makes the direction unit length, or through RaycastUnit, which
 * expects that already; both reach the shape's own Intersect, and only on a hit is the caller's
 * result written. Because directions are unit length, a ray parameter t is also the world
 * distance. Boxes are tested in their own space, while spheres, capsules and triangles are first
 * brought into world space. OnEnable adds a collider to the shared lists, and OnDisable and
 * OnDestroy take it out.
 */
#include "platform/engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);
ENGINE_REGISTER_COMPONENT(SphereCollider);
ENGINE_REGISTER_COMPONENT(CapsuleCollider);
ENGINE_REGISTER_COMPONENT(MeshCollider);

// The lists of enabled colliders on active objects: swap-remove, each collider keeping its index.
struct ColliderLists {
    std::vector<Collider*> all;
    std::vector<BoxCollider*> boxes;

    // Built on first call, so the lists exist whenever the first collider is enabled, whatever the
    // order in which static objects are set up.
    static ColliderLists& Get() {
        static ColliderLists lists;
        return lists;
    }
    template <class T, class S>
    static void Add(std::vector<T*>& list, T* item, S& slot) {
        // A slot of 0 or more means the item is already listed, so enabling twice adds no
        // duplicate.
        if (slot.value >= 0) return;
        slot.value = static_cast<int>(list.size());
        list.push_back(item);
    }
    template <class T, class S>
    static void Remove(std::vector<T*>& list, S T::*slotOf, S& slot) {
        // Not listed: OnDestroy after OnDisable ends here and does nothing.
        if (slot.value < 0 || static_cast<size_t>(slot.value) >= list.size()) {
            slot.value = -1;
            return;
        }
        const size_t i = static_cast<size_t>(slot.value);
        // The last item fills the hole and learns its new index. Removing A from [A, B, C] gives
        // [C, B] with C's slot at 0. When the item is itself the last, the slot write lands on its
        // own slot, so the reset to -1 must come after it.
        list[i] = list.back();
        (list[i]->*slotOf).value = static_cast<int>(i);
        list.pop_back();
        slot.value = -1;
    }
};

namespace {

constexpr float kParallel = 1e-12f;

// World box around a local box: all eight corners are moved and enclosed, since a rotation can
// make any of them the extreme one. The bits of i pick the corner: 5 (binary 101) takes hi.x,
// lo.y, hi.z. Starting from corner 0 rather than an empty box keeps the world origin out of the
// result.
Bounds Transformed(const Bounds& local, const Matrix4x4& m) {
    const Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero);
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
    return out;
}

float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Fills all of the hit but its collider and transform, which RaycastUnit adds. The triangle data
// is reset here, so a mesh must set its own after this call.
void Fill(RaycastHit& hit, const Ray& ray, float t, const Vector3& normal) {
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = normal;
    hit.triangleIndex = -1;
    hit.barycentricCoordinate = Vector3::zero;
}

}  // namespace

// ---- Collider -----------------------------------------------------------------------------

const std::vector<Collider*>& Collider::active() { return ColliderLists::Get().all; }

void Collider::OnEnable() { ColliderLists::Add(ColliderLists::Get().all, this, slot_); }
void Collider::OnDisable() { ColliderLists::Remove(ColliderLists::Get().all, &Collider::slot_, slot_); }
// Removes again in case the collider is still listed, so no pointer to a destroyed object stays in
// the list.
void Collider::OnDestroy() { ColliderLists::Remove(ColliderLists::Get().all, &Collider::slot_, slot_); }

// Refreshes the matrix and its inverse together, so the two belong to the same pose. The inverse
// is worked out only when the object's matrix has changed since the last call.
const Matrix4x4& Collider::LocalToWorld() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Compared as bytes: a matrix that moved by a sign of zero is merely recomputed.
    if (!cached_ || std::memcmp(&m, &l2w_, sizeof(Matrix4x4)) != 0) {
        l2w_ = m;
        w2l_ = m.inverse();
        cached_ = true;
    }
    return l2w_;
}

const Matrix4x4& Collider::WorldToLocal() const {
    // Called for its side effect: it brings w2l_ up to date.
    LocalToWorld();
    return w2l_;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Vector3 d = ray.direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused as well as a negative one.
    if (d == Vector3::zero || !(maxDistance >= 0.0f)) return false;
    Ray unit;
    unit.origin = ray.origin;
    unit.direction = d;
    return RaycastUnit(unit, hit, maxDistance);
}

bool Collider::RaycastUnit(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Intersect works on a local hit, so the caller's hit is unchanged on a miss.
    RaycastHit h;
    if (!Intersect(ray, maxDistance, h)) return false;
    h.collider = const_cast<Collider*>(this);
    h.transform = transform();
    hit = h;
    return true;
}

void Collider::Deserialize(const Properties& p) {
    // The enabled state is touched only when the key is present; the other settings pass their
    // present value as the fallback.
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
    isTrigger = p.GetBool("isTrigger", isTrigger);
    center = p.GetVector3("center", center);
}

// ---- BoxCollider --------------------------------------------------------------------------

const std::vector<BoxCollider*>& BoxCollider::active() { return ColliderLists::Get().boxes; }

void BoxCollider::OnEnable() {
    // Both pointers are set before the box joins the lists, so whoever finds it through active()
    // can use cachedObject().
    go_ = gameObject();
    trans_ = transform();
    Collider::OnEnable();
    ColliderLists::Add(ColliderLists::Get().boxes, this, boxSlot_);
}
void BoxCollider::OnDisable() {
    Collider::OnDisable();
    ColliderLists::Remove(ColliderLists::Get().boxes, &BoxCollider::boxSlot_, boxSlot_);
}
void BoxCollider::OnDestroy() {
    Collider::OnDestroy();
    ColliderLists::Remove(ColliderLists::Get().boxes, &BoxCollider::boxSlot_, boxSlot_);
}

Bounds BoxCollider::bounds() const { return Transformed(Bounds(center, size), LocalToWorld()); }

// Slab test: on each axis the ray is between the two faces for a span of t, and it hits if the
// three spans overlap. The local direction is not normalised, which keeps t in world units. A unit
// box scaled by 2 and a ray from z = -5 along +z give a local origin of -2.5 and direction of 0.5,
// so it enters at (-0.5 + 2.5) / 0.5 = 4, at world z = -1.
bool BoxCollider::Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // The transform keeps its inverse until it moves: a box reads it there (while enabled it
    // holds its transform), not through the collider's own copy, which costs a compare per test.
    const Matrix4x4& w2l = trans_ != nullptr ? trans_->worldToLocalMatrix() : WorldToLocal();
    const Vector3& ro = ray.origin;
    const Vector3& rd = ray.direction;
    // Beyond maxDistance is a miss too: a box further than that is left at its first axis.
    float tmin = -std::numeric_limits<float>::infinity(), tmax = maxDistance;
    int axis = -1;
    float sign = 0.0f;
    // One axis at a time in the box's space (the ray's parameter is the world one): most boxes are
    // missed before all three are transformed.
    auto slab = [&](int i, float o, float d) {
        // The faces are sorted, so a negative size gives the same box as a positive one.
        const float a = center[i] - size[i] * 0.5f, b = center[i] + size[i] * 0.5f;
        const float lower = std::min(a, b), upper = std::max(a, b);
        // A ray parallel to these faces never crosses them: it passes only if it starts between
        // them, and the division by almost zero is avoided.
        if (std::fabs(d) < kParallel) return o >= lower && o <= upper;
        const float inv = 1.0f / d;  // one division per axis, not per face
        float t0 = (lower - o) * inv, t1 = (upper - o) * inv;
        float s = -1.0f;  // entering through the lower face
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1.0f;
        }
        // The latest entry over the axes is where the ray really gets in, so that axis and side
        // give the normal. On a tie, as at an edge, the earlier axis stays.
        if (t0 > tmin) {
            tmin = t0;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t1);
        return tmin <= tmax;
    };
    const Matrix4x4& m = w2l;
    if (!slab(0, m.m00 * ro.x + m.m01 * ro.y + m.m02 * ro.z + m.m03, m.m00 * rd.x + m.m01 * rd.y + m.m02 * rd.z))
        return false;
    if (!slab(1, m.m10 * ro.x + m.m11 * ro.y + m.m12 * ro.z + m.m13, m.m10 * rd.x + m.m11 * rd.y + m.m12 * rd.z))
        return false;
    if (!slab(2, m.m20 * ro.x + m.m21 * ro.y + m.m22 * ro.z + m.m23, m.m20 * rd.x + m.m21 * rd.y + m.m22 * rd.z))
        return false;
    // An origin exactly on the entry face has tmin of 0 and still counts as a hit.
    if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return false;  // inside, behind or too far
    Vector3 n = Vector3::zero;
    n[axis] = sign;
    // Normals go through the inverse transpose of the object's matrix.
    Fill(hit, ray, tmin, w2l.transpose().MultiplyVector(n).normalized());
    return true;
}

// The corners go round the face in order, which ContainsWorldPoint relies on when it joins each
// one to the next as an edge.
void BoxCollider::GetWorldCorners(Vector3 out[4]) const {
    const float x0 = center.x - size.x * 0.5f, x1 = center.x + size.x * 0.5f;
    const float y0 = center.y - size.y * 0.5f, y1 = center.y + size.y * 0.5f;
    const Transform* t = transform();
    out[0] = t->TransformPoint(Vector3(x0, y0, center.z));
    out[1] = t->TransformPoint(Vector3(x0, y1, center.z));
    out[2] = t->TransformPoint(Vector3(x1, y1, center.z));
    out[3] = t->TransformPoint(Vector3(x1, y0, center.z));
}

bool BoxCollider::ContainsWorldPoint(float x, float y) const {
    const Matrix4x4& m = (trans_ != nullptr ? trans_ : transform())->localToWorldMatrix();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // With both terms zero, world x does not depend on local y nor world y on local x, so two
    // opposite corners are enough. The m02 and m12 terms still carry the shift from the centre's
    // z.
    if (m.m01 == 0.0f && m.m10 == 0.0f) {
        // Not rotated in the screen plane: an axis-aligned test on the x and y rows.
        float ax = m.m00 * (center.x - hx) + m.m02 * center.z + m.m03;
        float bx = m.m00 * (center.x + hx) + m.m02 * center.z + m.m03;
        float ay = m.m11 * (center.y - hy) + m.m12 * center.z + m.m13;
        float by = m.m11 * (center.y + hy) + m.m12 * center.z + m.m13;
        // A negative scale or a half turn swaps the ends.
        if (ax > bx) std::swap(ax, bx);
        if (ay > by) std::swap(ay, by);
        return x >= ax && x <= bx && y >= ay && y <= by;
    }
    // Rotated: the point must be on the inner side of all four edges.
    Vector3 c[4];
    GetWorldCorners(c);
    // The cross product's sign tells on which side of an edge the point lies. Only mixed signs
    // mean outside, so either winding works, mirrored boxes included, and a point on an edge (0)
    // is inside. For a unit square at the origin, (0, 0) gives -0.5 on all edges; (1, 0) gives
    // -1.5 on the left edge and +0.5 on the right, so it is outside.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        if (cross > 0) pos = true;
        if (cross < 0) neg = true;
    }
    return !(pos && neg);
}

void BoxCollider::Deserialize(const Properties& p) {
    Collider::Deserialize(p);
    size = p.GetVector3("size", size);
}

// ---- SphereCollider -----------------------------------------------------------------------

void SphereCollider::World(Vector3& c, float& r) const {
    c = LocalToWorld().MultiplyPoint3x4(center);
    // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, 3, 2) becomes 1.5.
    // Absolute values keep r from going negative.
    r = std::fabs(radius) * MaxAbs(transform()->lossyScale());
}

Bounds SphereCollider::bounds() const {
    Vector3 c;
    float r;
    World(c, r);
    return Bounds(c, Vector3(2 * r, 2 * r, 2 * r));
}

// Solves t * t + 2 * b * t + cc = 0, which has no leading factor because the direction is unit
// length. From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, cc = 24, disc =
// 1, t = 5 - 1 = 4.
bool SphereCollider::Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c;
    float r;
    World(c, r);
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc < 0.0f) return false;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The smaller root is the entry point. With the origin outside, both roots have the same sign,
    // so a negative one means the sphere is behind.
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    const Vector3 p = ray.GetPoint(t);
    Fill(hit, ray, t, (p - c).normalized());
    return true;
}

void SphereCollider::Deserialize(const Properties& p) {
    Collider::Deserialize(p);
    radius = p.GetFloat("radius", radius);
}

// ---- CapsuleCollider ----------------------------------------------------------------------

void CapsuleCollider::World(Vector3& a, Vector3& b, float& r) const {
    // direction is a public field, so it is clamped here too before it is used as an index.
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 scale = transform()->lossyScale();
    float across = 0.0f;
    // The radius follows the larger scale of the two axes across the capsule.
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, std::fabs(scale[i]));
    r = std::fabs(radius) * across;
    // The caps' centres in local space, then in the world; a capsule shorter than its
    // diameter is a sphere.
    const float along = std::fabs(scale[axis]);
    // The radius is taken off in world units, then the result is divided by the scale because the
    // matrix applies it again. Height 2, radius 0.5, scale 2: r = 1, half = (2 - 1) / 2 = 0.5, and
    // the world height is 2 * (1 + 1) = 4. A zero scale along the axis puts both cap centres at
    // the same point.
    const float half = along > 0.0f ? std::max(0.0f, height * 0.5f * along - r) / along : 0.0f;
    Vector3 offset = Vector3::zero;
    offset[axis] = half;
    const Matrix4x4& m = LocalToWorld();
    a = m.MultiplyPoint3x4(center - offset);
    b = m.MultiplyPoint3x4(center + offset);
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r;
    World(a, b, r);
    Bounds out(a, Vector3(2 * r, 2 * r, 2 * r));
    // The boxes round the two cap spheres also enclose the side between them.
    out.Encapsulate(Bounds(b, Vector3(2 * r, 2 * r, 2 * r)));
    return out;
}

// Takes the nearest of three candidates: the side and the two cap spheres.
bool CapsuleCollider::Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 a, b;
    float r;
    World(a, b, r);
    const Vector3 ba = b - a, oa = ray.origin - a, d = ray.direction;
    const float baba = Vector3::Dot(ba, ba);
    auto closestOnSegment = [&](const Vector3& p) {
        // Both cap centres coincide, so there is no axis to project on and a division by zero is
        // avoided.
        if (baba <= 0.0f) return a;
        const float t = std::clamp(Vector3::Dot(p - a, ba) / baba, 0.0f, 1.0f);
        return a + ba * t;
    };
    if ((ray.origin - closestOnSegment(ray.origin)).sqrMagnitude() < r * r) return false;  // starts inside
    float best = std::numeric_limits<float>::infinity();
    // The side: points at distance r from the axis, between the caps.
    if (baba > 0.0f) {
        // A quadratic for the endless cylinder, multiplied through by baba to avoid normalising
        // the axis. k2 falls to 0 when the ray runs along the axis; then only the caps can be hit.
        // With a = (0, -1, 0), b = (0, 1, 0), r = 1 and a ray from (-5, 0, 0) along +x: k2 = 4, k1
        // = -20, k0 = 96, h = 16, t = (20 - 4) / 4 = 4.
        const float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
        const float k2 = baba - bard * bard;
        const float k1 = baba * Vector3::Dot(oa, d) - baoa * bard;
        const float k0 = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = k1 * k1 - k2 * k0;
        if (std::fabs(k2) > kParallel && h >= 0.0f) {
            const float t = (-k1 - std::sqrt(h)) / k2;
            // The position along the axis, scaled so that 0 is a and baba is b. Outside that range
            // the cylinder has ended and the caps decide.
            const float y = baoa + t * bard;
            if (t >= 0.0f && y > 0.0f && y < baba) best = t;
        }
    }
    // The two caps.
    for (const Vector3& c : {a, b}) {
        const Vector3 oc = ray.origin - c;
        const float bb = Vector3::Dot(oc, d), cc = Vector3::Dot(oc, oc) - r * r;
        const float h = bb * bb - cc;
        if (h < 0.0f) continue;
        const float t = -bb - std::sqrt(h);
        if (t >= 0.0f && t < best) best = t;
    }
    if (!std::isfinite(best) || best > maxDistance) return false;
    const Vector3 p = ray.GetPoint(best);
    // The nearest point on the axis gives the right normal for side and caps alike.
    Fill(hit, ray, best, (p - closestOnSegment(p)).normalized());
    return true;
}

void CapsuleCollider::Deserialize(const Properties& p) {
    Collider::Deserialize(p);
    radius = p.GetFloat("radius", radius);
    height = p.GetFloat("height", height);
    direction = std::clamp(p.GetInt("direction", direction), 0, 2);
}

// ---- MeshCollider -------------------------------------------------------------------------

Bounds MeshCollider::bounds() const {
    // Without a mesh the bounds are an empty box at the object's position.
    if (!mesh_) return Bounds(transform()->position(), Vector3::zero);
    return Transformed(mesh_->bounds(), LocalToWorld());
}

// Tests each triangle in world space and keeps the nearest. There is no test for starting inside,
// so a ray from within a closed mesh hits its inner faces.
bool MeshCollider::Intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!mesh_) return false;
    const Matrix4x4& m = LocalToWorld();
    const std::vector<Vector3>& verts = mesh_->vertices;
    float best = std::numeric_limits<float>::infinity();
    int bestTri = -1;
    Vector3 bestBary, bestNormal;
    int index = 0;  // triangle number across sub-meshes
    for (int s = 0; s < mesh_->subMeshCount(); ++s) {
        const std::vector<int>& tris = mesh_->GetTriangles(s);
        // Leftover indices that do not make a full triangle are ignored. The loop header advances
        // index, so skipped triangles are counted too: after a first sub-mesh of 10, the third
        // triangle of the next is number 12.
        for (size_t i = 0; i + 2 < tris.size(); i += 3, ++index) {
            const Vector3 v0 = m.MultiplyPoint3x4(verts[static_cast<size_t>(tris[i])]);
            const Vector3 v1 = m.MultiplyPoint3x4(verts[static_cast<size_t>(tris[i + 1])]);
            const Vector3 v2 = m.MultiplyPoint3x4(verts[static_cast<size_t>(tris[i + 2])]);
            // Moller-Trumbore, both faces.
            const Vector3 e1 = v1 - v0, e2 = v2 - v0;
            const Vector3 pv = Vector3::Cross(ray.direction, e2);
            const float det = Vector3::Dot(e1, pv);
            // The ray runs along the triangle's plane, or the triangle has collapsed. Only the
            // size of det is checked, as its sign merely tells which face is towards the ray.
            if (std::fabs(det) < kParallel) continue;
            const float inv = 1.0f / det;
            const Vector3 tv = ray.origin - v0;
            const float u = Vector3::Dot(tv, pv) * inv;
            if (u < 0.0f || u > 1.0f) continue;
            const Vector3 qv = Vector3::Cross(tv, e1);
            const float v = Vector3::Dot(ray.direction, qv) * inv;
            if (v < 0.0f || u + v > 1.0f) continue;
            const float t = Vector3::Dot(e2, qv) * inv;
            // At equal distance the earlier triangle is kept.
            if (t < 0.0f || t >= best) continue;
            best = t;
            bestTri = index;
            // u and v are the weights of the second and third vertices; the first takes the rest,
            // so the three add up to 1.
            bestBary = Vector3(1.0f - u - v, u, v);
            bestNormal = Vector3::Cross(e1, e2).normalized();
        }
    }
    if (bestTri < 0 || best > maxDistance) return false;
    // The cross product follows the winding, so it is turned when it points along the ray.
    if (Vector3::Dot(bestNormal, ray.direction) > 0.0f) bestNormal = -bestNormal;
    Fill(hit, ray, best, bestNormal);
    // Set after Fill, which clears both fields.
    hit.triangleIndex = bestTri;
    hit.barycentricCoordinate = bestBary;
    return true;
}

void MeshCollider::OnEnable() {
    // A mesh already set, by a prefab or by set_sharedMesh, is kept. One taken from the MeshFilter
    // stays too, so a later change of the filter's mesh is not picked up on enabling again.
    if (!mesh_)
        if (const MeshFilter* f = GetComponent<MeshFilter>()) mesh_ = f->sharedMesh();
    Collider::OnEnable();
}

void MeshCollider::Deserialize(const Properties& p) {
    Collider::Deserialize(p);
    convex = p.GetBool("convex", convex);
    // With neither key the present mesh is kept, and OnEnable can fill in a missing one.
    if (p.Has("mesh") || p.Has("meshData")) mesh_ = Mesh::FromPrefab(p);
}

}  // namespace engine
