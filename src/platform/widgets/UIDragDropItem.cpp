/*
 * Moves an object with the pointer that pressed it and hands it to a container on release. OnPress
 * records the pointer and the hold deadline; then OnDragStart, or Update for PressAndHold, calls
 * StartDragging, which either lifts this object or makes a copy and redirects the pointer to it.
 * OnDrag feeds the movement to OnDragDropMove, and OnDragEnd passes the object under the pointer
 * through StopDragging to OnDragDropRelease. `mTouchID` ties these events to one pointer, and
 * `mDragging` keeps start and stop paired. All drags share the one drag root held by DragRoot.
 */
#include "platform/widgets/UIDragDropItem.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UITable.h"

namespace widgets {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UIDragDropItem);
ENGINE_REGISTER_COMPONENT(UIDragDropContainer);
ENGINE_REGISTER_COMPONENT(UIDragDropRoot);

namespace {
engine::Ref<Transform>& DragRoot() {
    static engine::Ref<Transform> root;
    return root;
}
float Now() { return engine::Time::unscaledTime(); }
}  // namespace

Transform* UIDragDropRoot::root() { return DragRoot().get(); }
void UIDragDropRoot::OnEnable() { DragRoot() = transform(); }
void UIDragDropRoot::OnDisable() {
    // Another root may have been enabled since and taken the place, so only the root that is still
    // registered clears it.
    if (DragRoot().get() == transform()) DragRoot().reset();
}

void UIDragDropContainer::Deserialize(const engine::Properties& p) {
    if (GameObject* t = p.GetGameObject("reparentTarget")) reparentTarget = t->transform();
}
void UIDragDropContainer::OnCloned(const engine::CloneContext& context) { reparentTarget = context.Map(reparentTarget); }

void UIDragDropItem::Start() {}

void UIDragDropItem::SetCollider(bool on) {
    // An object with a button is switched through the button alone, and its collider is not
    // touched directly here.
    if (UIButton* b = gameObject()->GetComponent<UIButton>()) {
        b->set_isEnabled(on);
        return;
    }
    if (BoxCollider* c = gameObject()->GetComponent<BoxCollider>()) c->set_enabled(on);
}

void UIDragDropItem::OnPress(bool isPressed) {
    if (!interactable) return;
    if (isPressed) {
        // While one pointer holds the item, a second press does not take over `mTouchID`, and the
        // release of another pointer is ignored below.
        if (!mPressed) {
            mTouchID = UICamera::currentTouchID();
            // This is a deadline, not the moment of the press: with a delay of 1, a press at 20.0
            // lets Update start the drag once the time is past 21.0.
            mDragStartTime = Now() + pressAndHoldDelay;
            mPressed = true;
        }
    } else if (mPressed && mTouchID == UICamera::currentTouchID()) {
        mPressed = false;
    }
}

void UIDragDropItem::Update() {
    if (restriction == Restriction::PressAndHold && mPressed && !mDragging && mDragStartTime < Now()) StartDragging();
}

void UIDragDropItem::OnDragStart() {
    if (!interactable || !enabled() || mTouchID != UICamera::currentTouchID()) return;
    if (restriction != Restriction::None && UICamera::currentTouch() != nullptr) {
        Vector2 d = UICamera::currentTouch()->totalDelta;
        // The movement since the press must not lean towards the other axis. With Horizontal, a
        // total of (5, 12) is refused because 5 < 12, while (12, 5) and an exact diagonal pass.
        if (restriction == Restriction::Horizontal && std::fabs(d.x) < std::fabs(d.y)) return;
        if (restriction == Restriction::Vertical && std::fabs(d.x) > std::fabs(d.y)) return;
        if (restriction == Restriction::PressAndHold) return;  // Update starts it after the delay
    }
    StartDragging();
}

void UIDragDropItem::StartDragging() {
    if (!interactable || mDragging) return;
    if (cloneOnDrag) {
        // Clearing this keeps Update from starting another copy for the same press, since
        // `mDragging` stays false on the source.
        mPressed = false;
        Transform* parent = transform()->parent();
        GameObject* clone = NGUITools::AddChild(parent != nullptr ? parent->gameObject() : nullptr, gameObject());
        if (clone == nullptr) return;
        clone->transform()->set_localPosition(transform()->localPosition());
        clone->transform()->set_localRotation(transform()->localRotation());
        clone->transform()->set_localScale(transform()->localScale());
        if (UIDragDropItem* item = clone->GetComponent<UIDragDropItem>()) {
            // The copy keeps this flag so that its OnDragDropRelease destroys it instead of
            // dropping it into a container.
            item->cloneOnDrag = true;
            item->mTouchID = mTouchID;
            item->mPressed = true;
            // The state is set by hand because the copy received no press of its own. Without the
            // pointer id and this flag, its OnDrag and StopDragging would return at once.
            item->mDragging = true;
            item->OnDragDropStart();
            // The finger now drags the copy.
            if (UICamera::currentTouch() != nullptr) {
                UICamera::currentTouch()->dragged = clone;
                UICamera::currentTouch()->pressed = clone;
            }
        }
        // The source gets a release because the pointer's later events go to the copy.
        UICamera::Notify(gameObject(), UIEvent::Press, UIEventArgs::State(false));
        return;
    }
    mDragging = true;
    OnDragDropStart();
}

void UIDragDropItem::OnDrag(Vector2 delta) {
    if (!interactable || !mDragging || !enabled() || mTouchID != UICamera::currentTouchID()) return;
    // The pointer moves in screen pixels; the adjustment turns that into UI units, which
    // OnDragDropMove expects.
    OnDragDropMove(delta * UIRoot::GetPixelSizeAdjustment(gameObject()));
}

void UIDragDropItem::OnDragEnd() {
    if (!interactable || !enabled() || mTouchID != UICamera::currentTouchID()) return;
    GameObject* surface = UICamera::currentTouch() != nullptr ? UICamera::currentTouch()->current.get() : nullptr;
    StopDragging(surface);
}

void UIDragDropItem::StopDragging(GameObject* surface) {
    if (!mDragging) return;
    // Cleared before the release step, so a second stop, even one made from within that step, does
    // nothing.
    mDragging = false;
    OnDragDropRelease(surface);
}

void UIDragDropItem::RepositionContainers(Transform* parent) {
    if (parent == nullptr) return;
    if (UITable* table = NGUITools::FindInParents<UITable>(parent)) table->set_repositionNow(true);
    if (UIGrid* grid = NGUITools::FindInParents<UIGrid>(parent)) grid->set_repositionNow(true);
}

void UIDragDropItem::OnDragDropStart() {
    if (UIDragScrollView* dsv = gameObject()->GetComponent<UIDragScrollView>()) dsv->set_enabled(false);
    SetCollider(false);
    if (UICamera::currentTouch() != nullptr) UICamera::currentTouch()->clickNotification = false;
    Transform* t = transform();
    // Remembered before the item moves to the drag root, for the way back and for closing the gap
    // in the old grid or table.
    mParent = t->parent();
    if (Transform* root = UIDragDropRoot::root()) t->set_parent(root);
    Vector3 pos = t->localPosition();
    pos.z = 0.0f;
    t->set_localPosition(pos);
    // A running tween or spring would keep writing the position and pull the item away from the
    // pointer.
    if (TweenPosition* tp = gameObject()->GetComponent<TweenPosition>()) tp->set_enabled(false);
    if (SpringPosition* sp = gameObject()->GetComponent<SpringPosition>()) sp->set_enabled(false);
    NGUITools::MarkParentAsChanged(gameObject());
    RepositionContainers(mParent.get());
}

void UIDragDropItem::OnDragDropMove(const Vector2& delta) {
    // The delta is in UI units (the UI root's local space); the item moves in its parent's.
    Transform* t = transform();
    UIRoot* ui = gameObject()->GetComponentInParent<UIRoot>();
    Vector3 world = ui != nullptr ? ui->transform()->TransformVector(Vector3(delta.x, delta.y, 0)) : Vector3(delta.x, delta.y, 0);
    // Going through world space keeps the item under the pointer when its parent is scaled or
    // rotated differently from the UI root.
    Vector3 local = t->parent() != nullptr ? t->parent()->InverseTransformVector(world) : world;
    t->set_localPosition(t->localPosition() + local);
}

void UIDragDropItem::OnDragDropRelease(GameObject* surface) {
    if (!cloneOnDrag) {
        SetCollider(true);
        UIDragDropContainer* container = surface != nullptr ? NGUITools::FindInParents<UIDragDropContainer>(surface) : nullptr;
        Transform* t = transform();
        // The parent during the drag: the drag root if there was one, else usually the original
        // parent.
        Transform* from = t->parent();
        if (container != nullptr) {
            t->set_parent(container->reparentTarget ? container->reparentTarget.get() : container->transform());
            Vector3 pos = t->localPosition();
            pos.z = 0.0f;
            t->set_localPosition(pos);
        } else if (mParent) {
            t->set_parent(mParent.get());
        }
        // Three parents can be involved. From grid A over drag root R into container B, `from` is
        // R, `left` is A and the new parent is B, and each is asked to reposition once. Without a
        // drag root `from` and `left` are both A, and the second check avoids asking twice.
        engine::Ref<Transform> left = mParent;
        mParent = t->parent();
        if (UIDragScrollView* dsv = gameObject()->GetComponent<UIDragScrollView>()) dsv->set_enabled(true);
        NGUITools::MarkParentAsChanged(gameObject());
        // Both the place it left and the place it joined close up.
        if (from != t->parent()) RepositionContainers(from);
        if (left.get() != from && left.get() != t->parent()) RepositionContainers(left.get());
        RepositionContainers(t->parent());
    } else {
        engine::Destroy(gameObject());
    }
    OnDragDropEnd();
}

void UIDragDropItem::Deserialize(const engine::Properties& p) {
    if (p.Has("restriction")) {
        static constexpr std::string_view names[] = {"None", "Horizontal", "Vertical", "PressAndHold"};
        std::string s = p.GetString("restriction");
        // The index in `names` equals the enum value, so the order of both must match. An unknown
        // name leaves the restriction as it was.
        for (int i = 0; i < 4; ++i)
            if (names[i] == s) restriction = static_cast<Restriction>(i);
    }
    cloneOnDrag = p.GetBool("cloneOnDrag", cloneOnDrag);
    pressAndHoldDelay = p.GetFloat("pressAndHoldDelay", pressAndHoldDelay);
    interactable = p.GetBool("interactable", interactable);
}

}  // namespace widgets
