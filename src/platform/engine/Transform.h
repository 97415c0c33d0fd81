#pragma once
// Transform: position, rotation and scale of a game object, and its place in the hierarchy.
//
// Every game object has exactly one Transform (its first component), which cannot be removed.
// Local values are stored; world values are derived through the parents and cached until a
// local value along the chain changes. Rotations follow the maths conventions of Math.h
// (left-handed, Euler angles applied Z, then X, then Y).
//
// The reads and setters are inline: a read of a pose that is up to date is a load, and only
// recomputing a stale one (or marking a subtree) calls into Transform.cpp.
//
// Sections: hierarchy | local pose | world pose | moving | conversions | change flag
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform();
    ~Transform() override;
    Transform& operator=(const Transform&) = delete;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // Same as SetParent(parent, true).
    void set_parent(Transform* parent) { SetParent(parent, true); }
    // Moves this transform under `parent` (nullptr: to the scene roots), appended as the last
    // child. With worldPositionStays the world pose is kept (local values recomputed), otherwise
    // the local values are kept. Refused with a logged error (returns false): a cycle, or a
    // parent (or this) being destroyed. The engine walks child lists over snapshots, so hooks
    // may reparent freely while a hierarchy is being activated or destroyed.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at index, or nullptr (logged) when out of range.
    Transform* GetChild(int index) const;
    // A copy of the child list, safe to walk while children are added or removed.
    std::vector<Transform*> children() const { return children_; }
    // Finds a descendant by a path of child names ("a/b/c"), inactive ones included; nullptr
    // when any step is missing. An empty path gives nullptr.
    Transform* Find(std::string_view path) const;
    Transform* FindChild(std::string_view path) const { return Find(path); }
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();  // every child becomes a root, keeping its world pose

    // ---- local pose ----
    const Vector3& localPosition() const { return localPosition_; }
    inline void set_localPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q) {
        localRotation_ = Quaternion::Normalize(q);
        eulerDirty_ = true;
        Changed();
    }
    // Decomposed once per rotation change.
    Vector3 localEulerAngles() const {
        if (eulerDirty_) RefreshEuler();
        return localEuler_;
    }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void set_localScale(const Vector3& s) {
        localScale_ = s;
        Changed();
    }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
        localPosition_ = p;
        localRotation_ = Quaternion::Normalize(q);
        eulerDirty_ = true;
        Changed();
    }

    // ---- world pose ----
    Vector3 position() const {
        const Matrix4x4& m = localToWorldMatrix();
        return Vector3(m.m03, m.m13, m.m23);
    }
    inline void set_position(const Vector3& p);
    Quaternion rotation() const {
        localToWorldMatrix();
        return worldRotation_;
    }
    void set_rotation(const Quaternion& q) {
        set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
    }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    // World scale, approximate when a parent is rotated and scaled unevenly.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void set_forward(const Vector3& f) { set_rotation(Quaternion::LookRotation(f)); }
    const Matrix4x4& localToWorldMatrix() const {
        if (worldDirty_) RefreshWorld();
        return localToWorld_;
    }
    // Inverted once per change of the world matrix.
    const Matrix4x4& worldToLocalMatrix() const {
        localToWorldMatrix();
        if (inverseDirty_) RefreshInverse();
        return worldToLocal_;
    }

    // ---- moving ----
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Turns by Euler angles (degrees): Self applies them after the current rotation in local
    // axes, World in world axes.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float angle, Space relativeTo);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns so that forward points at the target, up as close to worldUp as possible. Looking
    // at its own position leaves the rotation unchanged.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

    // ---- conversions ----
    // local point → world
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    // world point → local
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // rotation only
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    // rotation and scale
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    // ---- change flag ----
    // Set whenever the local pose of this transform or of any ancestor changes, and on
    // reparenting; only user code clears it.
    bool hasChanged() const { return hasChanged_; }
    void set_hasChanged(bool changed);

private:
    friend class GameObject;
    friend class detail::Lifecycle;
    // Marks this subtree's world values stale and changed. A change of local position alone
    // leaves every rotation and scale along the subtree as it was: only the translations are
    // recomputed then. A subtree already marked throughout is not walked again.
    void Changed(bool positionOnly = false);
    // Changed(true) for a child, tested here first: mostly the child is marked already (a
    // unit's model parts are seldom read between two moves of the unit), and then mostly all of
    // them are (childrenMarked_), so that they are not visited at all.
    static void ChildMoved(Transform* child) {
        if (!(child->subtreeMarked_ && child->worldDirty_ && child->hasChanged_)) child->Changed(true);
    }
    // The world translation set at once: the parent's world matrix (or none) is up to date and
    // this transform's rotation and scale part still holds.
    inline void SetWorldTranslation(const Vector3& t);
    // The slow halves of the inline reads: recompute a stale world matrix (and rotation), its
    // inverse, the local Euler angles.
    void RefreshWorld() const;
    void RefreshInverse() const;
    void RefreshEuler() const;
    void AttachChild(Transform* child);
    void DetachChild(Transform* child);

    // Laid out so that a move and a read of the world pose touch two cache lines: the world
    // matrix (its translation column last), then the flags, the parent, the local position and
    // the decomposed angles.
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable bool worldDirty_ = false;
    mutable bool translationOnly_ = false;  // while worldDirty_: the rotation and scale part still holds
    mutable bool eulerDirty_ = false;
    // Set by Changed: every transform of this subtree is stale and changed, with translations
    // only at most where this one is. Cleared when this world pose is computed (which any
    // descendant's computing does first) and when a flag below is cleared by hand.
    mutable bool subtreeMarked_ = false;
    // The three flags a move sets side by side, so that they are stored together.
    mutable bool inverseDirty_ = false;
    bool hasChanged_ = true;
    // Both world matrices are up to date and exactly the identity (found when the inverse is
    // computed; cleared whenever either goes stale). Units often hang under a root at the origin:
    // moving one in world space under such a parent needs no matrix product.
    mutable bool identityWorld_ = true;
    // Every child's subtreeMarked_ is set, so a move need not visit them (set when a change has
    // marked them; cleared when a child's is cleared and when a child is added).
    mutable bool childrenMarked_ = false;
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    mutable Vector3 localEuler_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    mutable Quaternion worldRotation_;
    std::vector<Transform*> children_;
    mutable Matrix4x4 worldToLocal_ = Matrix4x4::identity;
};

inline void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    if (worldDirty_ || (parent_ && parent_->worldDirty_)) {
        Changed(true);
        return;
    }
    // The world rotation and scale of this transform and its parent's world matrix still hold:
    // the world translation is set at once, and the subtree below is marked as Changed(true) does.
    SetWorldTranslation(parent_ ? parent_->localToWorld_.MultiplyPoint3x4(localPosition_) : localPosition_);
}

inline void Transform::SetWorldTranslation(const Vector3& t) {
    localToWorld_.m03 = t.x;
    localToWorld_.m13 = t.y;
    localToWorld_.m23 = t.z;
    inverseDirty_ = true;
    hasChanged_ = true;
    identityWorld_ = false;
    if (childrenMarked_) return;
    for (Transform* child : children_) ChildMoved(child);
    childrenMarked_ = true;
}

inline void Transform::set_position(const Vector3& p) {
    if (parent_ == nullptr) {
        set_localPosition(p);
        return;
    }
    // Under a parent whose world matrices are exactly the identity, both the inverse product
    // and the forward one give p + 0 for finite coordinates (the sum only turns -0 into +0):
    // the same bits as the products, without them.
    if (parent_->identityWorld_ && (p.x - p.x) + (p.y - p.y) + (p.z - p.z) == 0.0f) {
        localPosition_ = Vector3(p.x + 0.0f, p.y + 0.0f, p.z + 0.0f);
        if (worldDirty_) Changed(true);
        else SetWorldTranslation(localPosition_);
        return;
    }
    set_localPosition(parent_->InverseTransformPoint(p));
}

}  // namespace engine
