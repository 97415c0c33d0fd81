#pragma once
// UIWidget: the base of everything the toolkit draws (labels, sprites, textures): a rectangle
// of width x height around the pivot, a depth within its panel, a colour and an alpha.
//
// Headless, a widget computes exactly what would be drawn: its corners, its draw order (panel
// depth, then widget depth), whether it is visible (active, alpha above zero, not clipped out
// by its panels) and its geometry (quads with UVs and colours) when asked to fill.
//
// Sections: size and pivot | depth | colour and alpha | corners | geometry | hooks
//
// Prefab properties: "width", "height", "depth", "pivot" (name, e.g. "TopLeft"), "color"
// ([r, g, b, a] in 0..1, or "rrggbb[aa]"), "alpha", "minWidth", "minHeight".
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/engine/Math.h"
#include "platform/widgets/NGUIMath.h"

namespace widgets {

class UIPanel;

// The vertex lists a widget writes when it fills its geometry.
struct UIGeometry {
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> cols;
    void Clear() { verts.clear(), uvs.clear(), cols.clear(); }
    bool hasVertices() const { return !verts.empty(); }
};

class UIWidget : public engine::Behaviour {
public:
    using Pivot = widgets::Pivot;

    UIWidget();
    ~UIWidget() override;

    // ---- size and pivot ----
    int width() const { return mWidth; }
    void set_width(int value);   // clamped to minWidth
    int height() const { return mHeight; }
    void set_height(int value);  // clamped to minHeight
    // Sets both sizes at once.
    void SetDimensions(int w, int h);
    virtual int minWidth() const { return 2; }
    virtual int minHeight() const { return 2; }
    Pivot pivot() const { return mPivot; }
    // Changes the pivot keeping the widget where it is on screen (its transform moves).
    void set_pivot(Pivot value);
    // Changes the pivot without moving the transform (the rectangle moves instead).
    void set_rawPivot(Pivot value) { mPivot = value; MarkAsChanged(); }
    engine::Vector2 pivotOffset() const { return NGUIMath::GetPivotOffset(mPivot); }
    // Fraction of the rectangle that is drawn: (left, bottom, right, top), each 0..1.
    engine::Vector4 drawRegion() const { return mDrawRegion; }
    void set_drawRegion(const engine::Vector4& r) { mDrawRegion = r; MarkAsChanged(); }
    // The drawn rectangle (left, bottom, right, top) in local space.
    virtual engine::Vector4 drawingDimensions() const;
    // Resizes to the natural size of the content (sprite size, printed text); the base does
    // nothing but round the position to whole pixels.
    virtual void MakePixelPerfect();

    // ---- depth ----
    virtual int depth() const { return mDepth; }
    virtual void set_depth(int value);
    // The panel this widget draws in: the nearest UIPanel among its parents (itself included).
    // Kept until a parent changes or a component is attached or destroyed anywhere.
    UIPanel* panel() const;
    // Draw order across panels: panel depth first, then widget depth.
    int64_t raycastDepth() const;

    // ---- colour and alpha ----
    const engine::Color& color() const { return mColor; }
    void set_color(const engine::Color& c);
    float alpha() const { return mColor.a; }
    void set_alpha(float a);
    // Own alpha times the alpha of every panel it is in.
    float finalAlpha() const;
    // Active, enabled, drawn with some alpha and not clipped out by any panel.
    bool isVisible() const;

    // ---- corners ----
    // Local corners: bottom-left, top-left, top-right, bottom-right.
    std::vector<engine::Vector3> localCorners() const;
    std::vector<engine::Vector3> worldCorners() const;
    engine::Vector2 localSize() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    engine::Vector3 localCenter() const;
    // The widget's rectangle in screen pixels through the main event camera (x, y of the
    // bottom-left corner); its local rectangle when there is no camera.
    engine::Rect screenRect() const;

    // ---- geometry ----
    UIGeometry geometry;
    // Marks the geometry to be filled again (the panel does it at the end of the frame).
    void MarkAsChanged();
    bool isChanged() const { return mChanged; }
    // Fills the geometry now when changed (or always with force); returns whether it did.
    bool UpdateGeometry(bool force = false);
    // Writes the widget's quads in local space; the base writes nothing.
    virtual void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                        std::vector<engine::Color>& cols);
    // The kind shown in the widget tree dump ("UILabel", "UISprite", ...).
    virtual const char* kindName() const { return "UIWidget"; }
    // The extra text the dump shows for this widget (a label's text, a sprite's name).
    virtual std::string dumpText() const { return {}; }

    // ---- hooks ----
    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    // Every enabled widget, in no particular order (panels sort by depth).
    static const std::vector<UIWidget*>& list();
    // The widgets marked changed since the last PruneChanged (every enabled widget waiting for
    // a fill is among them), and how many were ever added: a fill that marks a widget not yet
    // among them moves the count. Panels fill only these instead of walking every widget.
    static const std::vector<UIWidget*>& changedList();
    static uint64_t changedAdds();
    // Drops the entries that were filled, disabled or destroyed since.
    static void PruneChanged();
    // The widget's place in list() (-1 while disabled).
    int listPlace() const { return listIndex_.value; }

protected:
    virtual void OnDimensionsChanged() {}

    int mWidth = 100;
    int mHeight = 100;
    int mDepth = 0;
    Pivot mPivot = Pivot::Center;
    engine::Color mColor = engine::Color::white;
    engine::Vector4 mDrawRegion{0, 0, 1, 1};
    bool mChanged = true;

private:
    // panel()'s answer and the structure version it was found at; clones start without one.
    struct PanelCache {
        UIPanel* panel = nullptr;
        uint64_t version = 0;
        PanelCache() = default;
        PanelCache(const PanelCache&) {}
        PanelCache& operator=(const PanelCache&) {
            panel = nullptr;
            version = 0;
            return *this;
        }
    };

    ListSlot listIndex_;
    ListSlot changedIndex_;  // in changedList()
    mutable PanelCache panelCache_;
};

// Parses a colour property: [r, g, b(, a)] in 0..1 or a hex text "rrggbb" / "rrggbbaa".
bool ParseColorText(std::string_view text, engine::Color& out);
// Parses a pivot name ("TopLeft"...); false when unknown.
bool ParsePivot(std::string_view text, Pivot& out);

}  // namespace widgets
