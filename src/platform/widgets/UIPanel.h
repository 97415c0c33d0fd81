#pragma once
// UIPanel: a group of widgets drawn together, with a depth (panels draw in depth order), an
// alpha that multiplies its widgets' alpha, and an optional clipping region outside which its
// widgets are neither drawn nor touchable.
//
// The clipping region is `baseClipRegion` (centre x, centre y, width, height in the panel's
// local space) moved by `clipOffset`; scroll views move the panel and shift the offset back,
// so the region stays put on screen while the content moves.
//
// Prefab properties: "depth", "alpha", "clipping" ("None", "SoftClip", "ConstrainButDontClip",
// "TextureMask"), "baseClipRegion" [cx, cy, w, h], "clipOffset" [x, y], "clipSoftness" [x, y],
// "sortingOrder".
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/engine/Math.h"

namespace widgets {

class UIWidget;

class UIPanel : public engine::Behaviour {
public:
    enum class Clipping { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };

    // ---- depth and alpha ----
    int depth() const { return mDepth; }
    void set_depth(int value);
    float alpha() const { return mAlpha; }
    void set_alpha(float value);
    // Own alpha times the alpha of the panels above it.
    float finalAlpha() const;
    int sortingOrder = 0;
    // Set to make the panel fill its widgets again (every widget is marked changed).
    bool mRebuild = false;

    // ---- clipping ----
    Clipping clipping() const { return mClipping; }
    void set_clipping(Clipping c) { mClipping = c; }
    bool hasClipping() const { return mClipping == Clipping::SoftClip || mClipping == Clipping::TextureMask; }
    // Clipping or constraining: the region has a meaning.
    bool hasCumulativeClipping() const;
    const engine::Vector4& baseClipRegion() const { return mClipRange; }
    void set_baseClipRegion(const engine::Vector4& r) { mClipRange = r; }
    const engine::Vector2& clipOffset() const { return mClipOffset; }
    void set_clipOffset(const engine::Vector2& o) { mClipOffset = o; }
    engine::Vector2 clipSoftness;
    // The region in local space with the offset applied: (centre x, centre y, width, height).
    // Without a region the panel covers the screen (through the event camera).
    engine::Vector4 finalClipRegion() const;
    // Local corners of the final region: bottom-left, top-left, top-right, bottom-right.
    std::vector<engine::Vector3> localCorners() const;
    std::vector<engine::Vector3> worldCorners() const;
    engine::Vector2 GetViewSize() const;

    // Whether a world point lies inside the clipping region (always true without clipping).
    bool IsVisible(const engine::Vector3& worldPos) const;
    // Whether any part of the widget lies inside the clipping region.
    bool IsVisible(const UIWidget* widget) const;

    // ---- constraining ----
    // The offset that would bring the bounds (min, max in panel space) inside the region.
    engine::Vector3 CalculateConstrainOffset(const engine::Vector2& min, const engine::Vector2& max) const;
    // Moves `target` so that its widgets lie inside the region; with immediate the move is
    // done now, else a spring moves it. Returns whether it had to move.
    bool ConstrainTargetToBounds(engine::Transform* target, bool immediate);
    bool ConstrainTargetToBounds(engine::Transform* target, const engine::Bounds& targetBounds, bool immediate);

    // ---- widgets ----
    // The widgets that draw in this panel, in draw order (depth, then creation order).
    std::vector<UIWidget*> widgets() const;
    // Fills the geometry of every changed widget of this panel.
    void UpdateWidgets();

    // ---- lookup ----
    // The panel a transform draws in (nearest among itself and its parents), or nullptr.
    static UIPanel* Find(const engine::Transform* trans);
    // Every enabled panel, sorted by depth (then sorting order, then creation order).
    static std::vector<UIPanel*> list();

    // ---- hooks ----
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<UIWidget*> scratchWidgets_;  // UpdateWidgets' walk
    std::vector<std::pair<int, UIWidget*>> scratchChanged_;  // and its changed widgets by list place
    int mDepth = 0;
    float mAlpha = 1.0f;
    Clipping mClipping = Clipping::None;
    engine::Vector4 mClipRange{0, 0, 300, 200};
    engine::Vector2 mClipOffset;
    ListSlot listIndex_;
};

}  // namespace widgets
