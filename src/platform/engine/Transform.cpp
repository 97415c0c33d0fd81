/*
 * Keeps the transform tree and computes world poses lazily from local ones. A write to a local
 * value marks the subtree stale through Changed, and the next world read refreshes the ancestors
 * first, then this transform. Marks let repeated writes skip subtrees that are already stale, so
 * whatever makes a transform fresh or clears its change flag must also clear the marks above it.
 * Reparenting updates the links, the root list and the active state together, which is why it goes
 * through SetParent and not through the attach and detach helpers alone.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {
namespace {

// Transforms are created by their game object; the registry only needs to copy their pose.
[[maybe_unused]] const bool kTransformRegistered = ComponentRegistry::Register(
    "Transform", typeid(Transform), []() -> std::unique_ptr<Component> { return std::make_unique<Transform>(); },
    [](const Component& from, Component& to) {
        const auto& source = static_cast<const Transform&>(from);
        auto& target = static_cast<Transform&>(to);
        // Copying through the setters normalises the rotation and marks the target's subtree
        // stale. The parent link is not copied.
        target.SetLocalPositionAndRotation(source.localPosition(), source.localRotation());
        target.set_localScale(source.localScale());
    });

// A divisor near zero returns the dividend, so a world scale of 2 under a parent scale of 0
// becomes a local scale of 2 rather than infinity.
float SafeDivide(float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; }

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

// ---- hierarchy ----

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return false;
    // Asking for the current parent succeeds without moving the child to the end of the list.
    if (parent == parent_) return true;
    // IsChildOf is true for the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + parent->name() + "' is inside '" + name() + "'; the parent was not changed");
        return false;
    }
    if (go->IsPendingDestroy() || (parent && parent->gameObject()->IsPendingDestroy())) {
        Debug::LogError("SetParent: cannot move '" + name() + "' while it or its new parent is being destroyed");
        return false;
    }
    Vector3 worldPosition, worldScale;
    Quaternion worldRotation;
    // The world pose has to be read before the links change, because afterwards it would be
    // derived through the new parent.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    int oldScene = go->scene();
    bool wasDormant = go->IsDormant();
    if (parent_) {
        parent_->DetachChild(this);
    } else {
        detail::Lifecycle::RemoveRoot(go);
    }
    if (parent) {
        parent->AttachChild(this);
        go->dormant_ = false;  // dormancy belongs to the root
    } else if (wasDormant) {
        // A dormant object that becomes a root stays dormant and is not added to the scene's root
        // list.
        go->dormant_ = true;
    } else {
        detail::Lifecycle::AddRoot(go, oldScene);
    }
    if (worldPositionStays) {
        set_position(worldPosition);
        set_rotation(worldRotation);
        // Local scale is the kept world scale divided by the new parent's, per axis: world 6 under
        // a parent of 3 gives 2.
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        set_localScale(Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                               SafeDivide(worldScale.z, parentScale.z)));
    }
    // Needed even when the local values are kept: the cached world matrix still belongs to the old
    // parent.
    Changed();
    detail::Lifecycle::RefreshActive(go);
    return true;
}

// Does not unlink the child from an earlier parent, so the caller must do that first. The new
// child may not be marked stale, hence childrenMarked_ is dropped.
void Transform::AttachChild(Transform* child) {
    child->parent_ = this;
    children_.push_back(child);
    childrenMarked_ = false;
    ++detail::gStructureVersion;
}

void Transform::DetachChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    ++detail::gStructureVersion;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " on '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Empty steps are skipped, so "a//b" finds the same as "a/b", and "/" gives nullptr because the
// walk never leaves this transform. Each step takes the first child of that name without
// backtracking: if two children are called "a" and only the second holds "b", "a/b" is not found.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!step.empty()) {
            const Transform* next = nullptr;
            for (Transform* child : current->children_) {
                if (child->name() == step) {
                    next = child;
                    break;
                }
            }
            if (!next) return nullptr;
            current = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Among siblings this is the position in the parent's list. A root is looked up among its scene's
// root objects and reports 0 when it is not listed there.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto roots = Runtime::Instance().GetRootObjects(gameObject() ? gameObject()->scene() : 0);
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i]->transform() == this) return static_cast<int>(i);
        return 0;
    }
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // roots keep their order
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the erase, so the upper bound is the end of the shortened list: moving A in
    // [A, B, C] to index 5 clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

void Transform::DetachChildren() {
    // Walks the copy returned by children(), since each SetParent erases from children_ itself.
    for (Transform* child : children()) child->SetParent(nullptr, true);
}

// ---- local pose ----

void Transform::RefreshEuler() const {
    localEuler_ = localRotation_.eulerAngles();
    eulerDirty_ = false;
}

// ---- world pose ----

void Transform::RefreshWorld() const {
    if (translationOnly_) {
        // world = parent * local: with the rotation and scale parts unchanged along the chain,
        // only the translation column moves (and the world rotation stays).
        const Vector3 t = parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
        localToWorld_.m03 = t.x;
        localToWorld_.m13 = t.y;
        localToWorld_.m23 = t.z;
        inverseDirty_ = true;
        identityWorld_ = false;
        worldDirty_ = false;
        translationOnly_ = false;
        subtreeMarked_ = false;
        // This child is fresh again, so the parent may no longer claim that all its children are
        // marked. Otherwise its next move would skip this one and leave a stale position behind.
        if (parent_) parent_->childrenMarked_ = false;
    } else {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            localToWorld_ = parent_->localToWorldMatrix() * local;
            // Normalised at each level so that rounding errors do not build up down a deep chain.
            worldRotation_ = Quaternion::Normalize(parent_->rotation() * localRotation_);
        } else {
            localToWorld_ = local;
            worldRotation_ = localRotation_;
        }
        worldDirty_ = false;
        translationOnly_ = false;
        inverseDirty_ = true;
        identityWorld_ = false;
        subtreeMarked_ = false;
        if (parent_) parent_->childrenMarked_ = false;
    }
}

void Transform::RefreshInverse() const {
    // Relies on localToWorld_ being current, which worldToLocalMatrix ensures before calling here.
    worldToLocal_ = localToWorld_.inverse();
    inverseDirty_ = false;
    // Bit for bit: a -0 or a value near 1 would make the products differ from p + 0.
    identityWorld_ = !worldDirty_ && std::memcmp(&localToWorld_, &Matrix4x4::identity, sizeof(Matrix4x4)) == 0 &&
                     std::memcmp(&worldToLocal_, &Matrix4x4::identity, sizeof(Matrix4x4)) == 0;
}

// Multiplies local scales up the chain on each call, ignoring rotation and caching nothing: (3, 1,
// 1) under (2, 2, 2) gives (6, 2, 2).
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both values are converted to the parent's space and stored in one write, so the subtree is
    // marked once.
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Quaternion localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    SetLocalPositionAndRotation(local, localRotation);
}

// ---- moving ----

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self turns the step by the rotation only, so an object's scale does not change the distance
    // it moves.
    set_position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world branch
        // multiplies on the left.
        set_localRotation(localRotation_ * turn);
    } else {
        set_rotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        set_localRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Half a turn about up through (1, 0, 0) takes a transform at (2, 0, 0) to the origin: its
    // offset (1, 0, 0) becomes (-1, 0, 0).
    Vector3 offset = position() - point;
    SetPositionAndRotation(point + turn * offset, turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// ---- change flag ----

void Transform::Changed(bool positionOnly) {
    // Already marked throughout, with nothing that this change would widen: the flags below
    // would come out as they are.
    if (subtreeMarked_ && worldDirty_ && hasChanged_ && (positionOnly || !translationOnly_)) return;
    hasChanged_ = true;
    // The cached rotation and scale part survives only if every change since the last refresh was
    // a move. After a rotation, a later move leaves this false and the full matrix is rebuilt.
    translationOnly_ = positionOnly && (!worldDirty_ || translationOnly_);
    worldDirty_ = true;
    identityWorld_ = false;
    // Children all marked take nothing from a change of position alone.
    if (!(positionOnly && childrenMarked_))
        for (Transform* child : children_) child->Changed(positionOnly);
    childrenMarked_ = true;
    subtreeMarked_ = true;
}

void Transform::set_hasChanged(bool changed) {
    hasChanged_ = changed;
    if (changed) return;
    // Changed stops early at a marked transform, so marks left on an ancestor would keep its next
    // change from setting this flag again. Setting the flag to true needs no such walk.
    for (Transform* t = this; t; t = t->parent_) {
        t->subtreeMarked_ = false;
        t->childrenMarked_ = false;
    }
}

}  // namespace engine
