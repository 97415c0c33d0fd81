/*
 * Turns presses, drags, wheel steps and scroll bar changes into movement of the content. Drag
 * builds up momentum while a touch is held; LateUpdate spends it after the release, then reports
 * the stop once any spring has ended. Both move through MoveAbsolute and MoveRelative, which shift
 * the transform and the panel's clip offset in opposite directions, while SetDragAmount places the
 * two directly from fractions. mShouldMove gates dragging and the per-frame work, and
 * mIgnoreCallbacks keeps the view and its bars from driving each other in a loop.
 */
#include "platform/widgets/UIScrollView.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

ENGINE_REGISTER_COMPONENT(UIScrollView);

namespace {
InstanceList<UIScrollView>& Views() {
    static InstanceList<UIScrollView> list;
    return list;
}
}  // namespace

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

const engine::Bounds& UIScrollView::bounds() {
    // The bounds are measured relative to this same transform, so sliding the view leaves the
    // cache valid. A change to the content does not, and needs InvalidateBounds.
    if (!mCalculatedBounds) {
        mCalculatedBounds = true;
        mBounds = NGUIMath::CalculateRelativeWidgetBounds(transform(), transform());
    }
    return mBounds;
}

bool UIScrollView::canMoveHorizontally() const {
    // Custom movement counts for an axis when its weight is not zero, so the default weights (1,
    // 0) allow horizontal movement alone.
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.0f);
}

bool UIScrollView::shouldMove() {
    if (!disableDragIfFits) return true;
    UIPanel* p = panel();
    if (p == nullptr) return true;
    Vector4 clip = p->finalClipRegion();
    const engine::Bounds& b = bounds();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // Content under the soft edge is partly faded, so the room that counts as fully visible
    // shrinks by the softness on each side.
    if (p->clipping() == UIPanel::Clipping::SoftClip) {
        hx -= p->clipSoftness.x;
        hy -= p->clipSoftness.y;
    }
    // Half a unit of overhang is tolerated, so rounding does not make fitting content draggable:
    // with a hard clip 200 wide centred on 0, a right edge at 100.4 still fits and one at 100.6
    // does not.
    if (canMoveHorizontally() && (b.min().x < clip.x - hx - 0.5f || b.max().x > clip.x + hx + 0.5f)) return true;
    if (canMoveVertically() && (b.min().y < clip.y - hy - 0.5f || b.max().y > clip.y + hy + 0.5f)) return true;
    return false;
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    if (p == nullptr) return false;
    const engine::Bounds& b = bounds();
    Vector3 bmin = b.min(), bmax = b.max();
    Vector3 constraint = p->CalculateConstrainOffset(Vector2(bmin.x, bmin.y), Vector2(bmax.x, bmax.y));
    if (!horizontal) constraint.x = 0.0f;
    if (!vertical) constraint.y = 0.0f;
    // The limit is on the squared length, so an overshoot up to about 0.32 units counts as inside
    // and starts no correction.
    if (constraint.sqrMagnitude() <= 0.1f) return false;
    // Springing needs both a non-instant call and MomentumAndSpring; the other effects are
    // corrected at once even when instant is false. True is returned as soon as the spring starts,
    // before the content has arrived.
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        Vector3 pos = transform()->localPosition() + constraint;
        pos.x = std::nearbyint(pos.x);
        pos.y = std::nearbyint(pos.y);
        SpringPanel::Begin(gameObject(), pos, 8.0f);
    } else {
        MoveRelative(constraint);
        // Momentum is dropped on the corrected axes alone, so content stopped at one edge can keep
        // sliding along the other axis.
        if (std::fabs(constraint.x) > 0.01f) mMomentum.x = 0;
        if (std::fabs(constraint.y) > 0.01f) mMomentum.y = 0;
        if (std::fabs(constraint.z) > 0.01f) mMomentum.z = 0;
        mScroll = 0.0f;
    }
    return true;
}

void UIScrollView::DisableSpring() {
    if (SpringPanel* sp = gameObject()->GetComponent<SpringPanel>()) sp->set_enabled(false);
}

void UIScrollView::ResetPosition() {
    if (!gameObject()->activeInHierarchy()) return;
    mCalculatedBounds = false;
    Vector2 pv = NGUIMath::GetPivotOffset(contentPivot);
    // The vertical fraction is flipped because SetDragAmount counts y from the top (0) to the
    // bottom (1). The first pass moves the content; the second finds the same place and brings the
    // bars in line with it.
    SetDragAmount(pv.x, 1.0f - pv.y, false);
    SetDragAmount(pv.x, 1.0f - pv.y, true);
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* p = panel();
    if (p == nullptr) return;
    DisableSpring();
    const engine::Bounds& b = bounds();
    // Content without width or height has no range to place it in, so the position stays as it is.
    if (b.min().x == b.max().x || b.min().y == b.max().y) return;
    Vector4 clip = p->finalClipRegion();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // These are the limits for the centre of the clip region. Content from x 0 to 500 in a view
    // 200 wide gives 100 to 400, so x = 0.25 puts the centre at 175; if it was at 100, the content
    // moves by -75.
    float left = b.min().x + hx, right = b.max().x - hx;
    float bottom = b.min().y + hy, top = b.max().y - hy;
    // The range widens by the softness so that at either end the content's edge lies clear of the
    // fade.
    if (p->clipping() == UIPanel::Clipping::SoftClip) {
        left -= p->clipSoftness.x;
        right += p->clipSoftness.x;
        bottom -= p->clipSoftness.y;
        top += p->clipSoftness.y;
    }
    float ox = engine::Mathf::Lerp(left, right, x);
    float oy = engine::Mathf::Lerp(top, bottom, y);
    if (!updateScrollbars) {
        Vector3 pos = transform()->localPosition();
        if (canMoveHorizontally()) pos.x += clip.x - ox;
        if (canMoveVertically()) pos.y += clip.y - oy;
        transform()->set_localPosition(pos);
    }
    if (canMoveHorizontally()) clip.x = ox;
    if (canMoveVertically()) clip.y = oy;
    // The clip offset is relative to the base region, so the base centre is taken off the wanted
    // centre.
    Vector4 cr = p->baseClipRegion();
    p->set_clipOffset(Vector2(clip.x - cr.x, clip.y - cr.y));
    // While a touch holds the drag (mDragID other than -10) the cached bounds are kept instead of
    // being measured again.
    if (updateScrollbars) UpdateScrollbars(mDragID == -10);
}

void UIScrollView::MoveRelative(const Vector3& relative) {
    engine::Transform* t = transform();
    t->set_localPosition(t->localPosition() + relative);
    if (UIPanel* p = panel()) {
        Vector2 co = p->clipOffset();
        co.x -= relative.x;
        co.y -= relative.y;
        p->set_clipOffset(co);
    }
    // Sliding does not change the content's size, so the bars are refreshed from the cached
    // bounds.
    UpdateScrollbars(false);
}

void UIScrollView::MoveAbsolute(const Vector3& absolute) {
    engine::Transform* t = transform();
    // Converting the offset and the origin and subtracting cancels the transform's position,
    // leaving its rotation and scale. Directly under a root scaled by 2/640, a world offset of 0.1
    // becomes 32 units.
    Vector3 a = t->InverseTransformPoint(absolute);
    Vector3 b = t->InverseTransformPoint(Vector3::zero);
    MoveRelative(a - b);
}

void UIScrollView::UpdateBar(UIProgressBar* bar, float before, float after, float contentSize, float viewSize) {
    if (bar == nullptr) return;
    // Setting the bar's value can call back into UpdatePosition; the flag makes it return at once,
    // so a bar that follows the content does not move it.
    mIgnoreCallbacks = true;
    float padding;
    // The value is the hidden part before the view as a share of all that is hidden. With content
    // 500, view 200, 75 hidden before and 225 after, the fractions are 0.15 and 0.45, the value
    // 0.25 and the bar size 0.4. contentSize must be above 0, which UpdateScrollbars checks.
    if (viewSize < contentSize) {
        before = engine::Mathf::Clamp01(before / contentSize);
        after = engine::Mathf::Clamp01(after / contentSize);
        padding = before + after;
        bar->set_value(padding > 0.001f ? before / padding : 0.0f);
    } else {
        // Content that fits leaves gaps, which arrive as negative amounts, so the signs are
        // flipped: 100 units centred in a view of 200 give 0.5 on both sides and a value of 0.5.
        before = engine::Mathf::Clamp01(-before / contentSize);
        after = engine::Mathf::Clamp01(-after / contentSize);
        padding = before + after;
        bar->set_value(padding > 0.001f ? before / padding : 0.0f);
    }
    if (auto* sb = dynamic_cast<UIScrollBar*>(bar)) sb->set_barSize(1.0f - padding);
    mIgnoreCallbacks = false;
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    UIPanel* p = panel();
    if (p == nullptr) return;
    // Without a bar this returns before the recalculation, so neither the cached bounds nor
    // mShouldMove is refreshed.
    if (!horizontalScrollBar && !verticalScrollBar) return;
    ListenToScrollBars();
    if (recalculateBounds) {
        mCalculatedBounds = false;
        mShouldMove = shouldMove();
    }
    const engine::Bounds& b = bounds();
    Vector4 clip = p->finalClipRegion();
    if (UIProgressBar* h = horizontalScrollBar.get(); h != nullptr && b.max().x > b.min().x) {
        float viewMin = clip.x - clip.z * 0.5f, viewMax = clip.x + clip.z * 0.5f;
        UpdateBar(h, viewMin - b.min().x, b.max().x - viewMax, b.max().x - b.min().x, clip.z);
    }
    if (UIProgressBar* v = verticalScrollBar.get(); v != nullptr && b.max().y > b.min().y) {
        float viewMin = clip.y - clip.w * 0.5f, viewMax = clip.y + clip.w * 0.5f;
        // Vertical bars read 0 at the top of the content and 1 at its bottom.
        UpdateBar(v, b.max().y - viewMax, viewMin - b.min().y, b.max().y - b.min().y, clip.w);
    }
}

void UIScrollView::UpdatePosition() {
    if (mIgnoreCallbacks) return;
    if (!horizontalScrollBar && !verticalScrollBar) return;
    // Held during the move because SetDragAmount and UpdateScrollbars write to the same bars that
    // triggered this call.
    mIgnoreCallbacks = true;
    mCalculatedBounds = false;
    Vector2 pv = NGUIMath::GetPivotOffset(contentPivot);
    // An axis without a bar falls back to the content pivot's fraction, the same place
    // ResetPosition uses.
    float x = horizontalScrollBar ? horizontalScrollBar->value() : pv.x;
    float y = verticalScrollBar ? verticalScrollBar->value() : 1.0f - pv.y;
    SetDragAmount(x, y, false);
    UpdateScrollbars(true);
    mIgnoreCallbacks = false;
}

void UIScrollView::OnScrollBar() { UpdatePosition(); }

void UIScrollView::Press(bool pressed) {
    if (UICamera::currentTouch() == nullptr) return;
    // With a smooth start a press merely arms the drag; onDragStarted waits for the first Drag
    // call.
    if (smoothDragStart && pressed) {
        mDragStarted = false;
        mDragStartOffset = Vector2(0, 0);
    }
    // A scroll view needs its panel; without one there is nothing to move.
    if (!enabled() || !gameObject()->activeInHierarchy() || panel() == nullptr) return;
    // Released before the mShouldMove test, so a touch that lifts gives up the drag even when the
    // content has no need to move.
    if (!pressed && mDragID == UICamera::currentTouchID()) mDragID = -10;
    mCalculatedBounds = false;
    mShouldMove = shouldMove();
    if (!mShouldMove) return;
    mPressed = pressed;
    if (pressed) {
        // Touching moving content catches it: momentum, wheel motion and any spring end here, and
        // mLastPos becomes the point from which Drag measures its first step.
        mMomentum = Vector3::zero;
        mScroll = 0.0f;
        DisableSpring();
        if (UICamera* cam = UICamera::mainCamera()) mLastPos = cam->ScreenToWorldPoint(UICamera::currentTouch()->pos);
        UIPanel* p = panel();
        // Momentum leaves fractional positions behind, so the clip offset and the transform are
        // both brought to whole units before the drag.
        Vector2 co = p->clipOffset();
        co.x = std::nearbyint(co.x);
        co.y = std::nearbyint(co.y);
        p->set_clipOffset(co);
        Vector3 v = transform()->localPosition();
        v.x = std::nearbyint(v.x);
        v.y = std::nearbyint(v.y);
        transform()->set_localPosition(v);
        if (!smoothDragStart) {
            mDragStarted = true;
            mDragStartOffset = Vector2(0, 0);
            onDragStarted.Invoke();
        }
    } else if (centerOnChild) {
        // Centring on a child decides where the content comes to rest, so the bounds correction
        // below is not applied as well.
        centerOnChild->Recenter();
        if (mDragStarted) onDragFinished.Invoke();
    } else {
        UIPanel* p = panel();
        if (restrictWithinPanel && p != nullptr && p->clipping() != UIPanel::Clipping::None)
            RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
        if (mDragStarted) onDragFinished.Invoke();
        if (!mShouldMove) onStoppedMoving.Invoke();
    }
}

void UIScrollView::Drag() {
    if (!enabled() || !gameObject()->activeInHierarchy() || !mShouldMove || panel() == nullptr) return;
    UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    UICamera* cam = UICamera::mainCamera();
    if (touch == nullptr || cam == nullptr) return;
    if (mDragID == -10) mDragID = UICamera::currentTouchID();
    if (smoothDragStart && !mDragStarted) {
        mDragStarted = true;
        // The distance travelled before the drag began is subtracted from each later position, so
        // the content does not jump: pressed at 100 and first dragged at 112, the touch counts as
        // 100, and at 115 as 103.
        mDragStartOffset = touch->totalDelta;
        onDragStarted.Invoke();
    }
    Vector3 currentPos = cam->ScreenToWorldPoint(smoothDragStart ? touch->pos - mDragStartOffset : touch->pos);
    Vector3 offset = currentPos - mLastPos;
    mLastPos = currentPos;
    engine::Transform* t = transform();
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // The axes are filtered in local space and the result turned back to world space, so a
        // rotated view slides along its own axes. Custom weights of (1, 0.5) turn a local step of
        // (10, 10) into (10, 5).
        offset = t->InverseTransformDirection(offset);
        switch (movement) {
            case Movement::Horizontal: offset.y = 0, offset.z = 0; break;
            case Movement::Vertical: offset.x = 0, offset.z = 0; break;
            case Movement::Unrestricted: offset.z = 0; break;
            case Movement::Custom:
                offset = Vector3(offset.x * customMovement.x, offset.y * customMovement.y, 0);
                break;
        }
        offset = t->TransformDirection(offset);
    }
    offset.z = 0.0f;
    // Each step adds offset * 0.01 * momentumAmount * 0.67 to the momentum, about 0.23 of the step
    // with the default amount of 35.
    if (dragEffect == DragEffect::None) mMomentum = Vector3::zero;
    else mMomentum = Vector3::Lerp(mMomentum, mMomentum + offset * (0.01f * momentumAmount), 0.67f);
    if (!iOSDragEmulation || dragEffect != DragEffect::MomentumAndSpring) {
        MoveAbsolute(offset);
    } else {
        const engine::Bounds& b = bounds();
        Vector3 constraint = panel()->CalculateConstrainOffset(Vector2(b.min().x, b.min().y), Vector2(b.max().x, b.max().y));
        // The overshoot is taken before this step is applied. Beyond one unit, a step of 20 moves
        // the content by 10, and the momentum is halved too, so a release out there throws it less
        // far.
        if (constraint.magnitude() > 1.0f) {
            MoveAbsolute(offset * 0.5f);
            mMomentum = mMomentum * 0.5f;
        } else {
            MoveAbsolute(offset);
        }
    }
    UIPanel* p = panel();
    // MomentumAndSpring may pull the content past its bounds until the release; the other effects
    // are held at the edge during the drag.
    if (restrictWithinPanel && p->clipping() != UIPanel::Clipping::None && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void UIScrollView::Scroll(float delta) {
    if (!enabled() || !gameObject()->activeInHierarchy() || scrollWheelFactor == 0.0f) return;
    DisableSpring();
    mShouldMove = shouldMove();
    // Turning the wheel the other way discards what is left of the old direction, so the reversal
    // shows at once. The movement itself happens in LateUpdate.
    if (std::signbit(mScroll) != std::signbit(delta)) mScroll = 0.0f;
    mScroll += delta * scrollWheelFactor;
}

void UIScrollView::LateUpdate() {
    if (!mShouldMove || panel() == nullptr) return;
    // Unscaled time keeps the motion running at normal speed when the game's time is slowed or
    // paused.
    const float delta = engine::Time::unscaledDeltaTime();
    if (!mPressed) {
        if (mMomentum.magnitude() > 0.0001f || std::fabs(mScroll) > 0.0001f) {
            engine::Transform* t = transform();
            // The wheel feeds the momentum along one axis: horizontal when that is the sole
            // direction allowed, vertical whenever vertical movement is possible.
            if (canMoveHorizontally() && !canMoveVertically())
                mMomentum = mMomentum - t->TransformDirection(Vector3(mScroll * 0.05f, 0, 0));
            else if (canMoveVertically())
                mMomentum = mMomentum - t->TransformDirection(Vector3(0, mScroll * 0.05f, 0));
            mScroll = NGUIMath::SpringLerp(mScroll, 0.0f, 20.0f, delta);
            Vector3 offset = NGUIMath::SpringDampen(mMomentum, 9.0f, delta);
            MoveAbsolute(offset);
            UIPanel* p = panel();
            if (restrictWithinPanel && p != nullptr && p->clipping() != UIPanel::Clipping::None) {
                if (centerOnChild && centerOnChild->enabled()) {
                    // With a page threshold the leftover motion is dropped on the spot; without
                    // one, centring is asked for again on each frame the content still moves.
                    if (centerOnChild->nextPageThreshold != 0.0f) {
                        mMomentum = Vector3::zero;
                        mScroll = 0.0f;
                    } else {
                        centerOnChild->Recenter();
                    }
                } else {
                    RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
                }
            }
            onMomentumMove.Invoke();
        } else {
            mScroll = 0.0f;
            mMomentum = Vector3::zero;
            SpringPanel* sp = gameObject()->GetComponent<SpringPanel>();
            // A running spring is still moving the content, so mShouldMove stays set and
            // onStoppedMoving waits until the spring is disabled.
            if (sp != nullptr && sp->enabled()) return;
            mShouldMove = false;
            onStoppedMoving.Invoke();
        }
    } else {
        mScroll = 0.0f;
        // Called for its damping of mMomentum, the returned offset being unused: a finger that
        // rests before lifting loses the throw it had built up.
        NGUIMath::SpringDampen(mMomentum, 9.0f, delta);
    }
}

const std::vector<UIScrollView*>& UIScrollView::list() { return Views().items(); }

void UIScrollView::OnEnable() { Views().Add(this, listIndex_); }
void UIScrollView::OnDisable() { Views().Remove(listIndex_); }

void UIScrollView::ListenToScrollBars() {
    // Bars set after the start are picked up too (Add skips a callback already there).
    if (UIProgressBar* h = horizontalScrollBar.get()) EventDelegate::Add(h->onChange, EventDelegate::Callback(this, &UIScrollView::OnScrollBar));
    if (UIProgressBar* v = verticalScrollBar.get()) EventDelegate::Add(v->onChange, EventDelegate::Callback(this, &UIScrollView::OnScrollBar));
}

void UIScrollView::Start() {
    ListenToScrollBars();
    UpdateScrollbars(true);
}

void UIScrollView::Deserialize(const engine::Properties& p) {
    if (p.Has("movement")) {
        // The index is cast to the enum, so the names must stay in the order of the Movement
        // values; the same holds for dragEffect below. An unknown name leaves the field unchanged
        // and logs nothing.
        static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Unrestricted", "Custom"};
        std::string s = p.GetString("movement");
        for (int i = 0; i < 4; ++i)
            if (names[i] == s) movement = static_cast<Movement>(i);
    }
    if (p.Has("dragEffect")) {
        static constexpr std::string_view names[] = {"None", "Momentum", "MomentumAndSpring"};
        std::string s = p.GetString("dragEffect");
        for (int i = 0; i < 3; ++i)
            if (names[i] == s) dragEffect = static_cast<DragEffect>(i);
    }
    restrictWithinPanel = p.GetBool("restrictWithinPanel", restrictWithinPanel);
    disableDragIfFits = p.GetBool("disableDragIfFits", disableDragIfFits);
    smoothDragStart = p.GetBool("smoothDragStart", smoothDragStart);
    iOSDragEmulation = p.GetBool("iOSDragEmulation", iOSDragEmulation);
    momentumAmount = p.GetFloat("momentumAmount", momentumAmount);
    scrollWheelFactor = p.GetFloat("scrollWheelFactor", scrollWheelFactor);
    customMovement = p.GetVector2("customMovement", customMovement);
    if (p.Has("contentPivot")) {
        // Parsed into a local first, so a name that fails to parse keeps the current pivot.
        Pivot pv;
        if (ParsePivot(p.GetString("contentPivot"), pv)) contentPivot = pv;
    }
    if (p.Has("horizontalScrollBar")) horizontalScrollBar = p.GetComponent<UIProgressBar>("horizontalScrollBar");
    if (p.Has("verticalScrollBar")) verticalScrollBar = p.GetComponent<UIProgressBar>("verticalScrollBar");
}

void UIScrollView::OnCloned(const engine::CloneContext& context) {
    horizontalScrollBar = context.Map(horizontalScrollBar);
    verticalScrollBar = context.Map(verticalScrollBar);
    centerOnChild = context.Map(centerOnChild);
    // Handlers belong to whoever wired the original.
    onDragStarted.Clear();
    onDragFinished.Clear();
    onMomentumMove.Clear();
    onStoppedMoving.Clear();
    // Makes the clone measure its own content on the next call to bounds.
    mCalculatedBounds = false;
}

}  // namespace widgets
