#pragma once
// UIScrollView: drags the content of a clipped panel. The scroll view sits on the panel's
// object; dragging moves the panel's transform and shifts its clip offset back by the same
// amount, so the visible region stays where it is while the content slides under it.
// Releasing keeps the content moving with the drag's momentum, damped over time; content
// dragged past its bounds springs back inside the region (dragEffect MomentumAndSpring).
//
// Drags arrive from UIDragScrollView components on the content (Press, Drag, Scroll).
//
// Prefab properties: "movement" ("Horizontal", "Vertical", "Unrestricted", "Custom"),
// "dragEffect" ("None", "Momentum", "MomentumAndSpring"), "restrictWithinPanel",
// "disableDragIfFits", "smoothDragStart", "iOSDragEmulation", "momentumAmount",
// "scrollWheelFactor", "customMovement" [x, y], "contentPivot", "horizontalScrollBar" and
// "verticalScrollBar" (references to objects with a UIProgressBar).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/widgets/NGUIMath.h"

namespace widgets {

class UIPanel;
class UIProgressBar;
class UICenterOnChild;

class UIScrollView : public engine::Behaviour {
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;
    bool iOSDragEmulation = true;  // dragging past the bounds moves at half speed
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35.0f;
    engine::Vector2 customMovement{1, 0};
    Pivot contentPivot = Pivot::TopLeft;
    engine::Ref<UIProgressBar> horizontalScrollBar;
    engine::Ref<UIProgressBar> verticalScrollBar;
    engine::Ref<UICenterOnChild> centerOnChild;

    engine::Event<void()> onDragStarted;
    engine::Event<void()> onDragFinished;
    engine::Event<void()> onMomentumMove;
    engine::Event<void()> onStoppedMoving;

    // ---- state ----
    UIPanel* panel() const;
    bool isDragging() const { return mPressed && mDragStarted; }
    // Bounds of the content in the scroll view's local space (cached until invalidated).
    const engine::Bounds& bounds();
    void InvalidateBounds() { mCalculatedBounds = false; }
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    // Whether the content is larger than the view (always true without disableDragIfFits).
    bool shouldMove();
    engine::Vector3 currentMomentum() const { return mMomentum; }
    void set_currentMomentum(const engine::Vector3& m) { mMomentum = m, mShouldMove = true; }

    // ---- moving ----
    // Moves the content back inside the region; instant or with a spring. Returns whether it
    // had to move.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // Stops a spring in progress.
    void DisableSpring();
    // Puts the content at its start (the content pivot's corner against the region's).
    void ResetPosition();
    // Places the content by fractions of its scrollable range (0..1 each way).
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Moves the content by an offset in local space / in world space.
    void MoveRelative(const engine::Vector3& relative);
    void MoveAbsolute(const engine::Vector3& absolute);
    // Brings the scroll bars in line with the content position.
    void UpdateScrollbars(bool recalculateBounds = true);
    void UpdatePosition();

    // ---- input (from UIDragScrollView) ----
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);

    static const std::vector<UIScrollView*>& list();

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void OnScrollBar();
    void ListenToScrollBars();
    void UpdateBar(UIProgressBar* bar, float contentBefore, float contentAfter, float contentSize, float viewSize);

    engine::Bounds mBounds;
    bool mCalculatedBounds = false;
    bool mShouldMove = false;
    bool mPressed = false;
    bool mDragStarted = false;
    bool mIgnoreCallbacks = false;
    int mDragID = -10;
    engine::Vector2 mDragStartOffset;
    engine::Vector3 mLastPos;
    engine::Vector3 mMomentum;
    float mScroll = 0.0f;
    ListSlot listIndex_;
};

}  // namespace widgets
