#pragma once
// Renderer: what makes an object visible (headless: the materials it would draw with, its
// lightmap slot and its world bounds). MeshRenderer draws its MeshFilter's mesh;
// TrailRenderer keeps the trail of positions of the last `time` seconds.
//
// Materials: `sharedMaterial(s)` are the assets, shared with every renderer that uses them.
// `material(s)` give this renderer its own copy of each slot on first access (named
// "<name> (Instance)"), put it in the slot and return it from then on; the asset itself is never
// changed through them.
//
// Prefab properties: "materials" [ "<path>" of "<path>.mat.json", ... ], "lightmapIndex",
// "lightmapScaleOffset" [x, y, z, w], "enabled"; TrailRenderer "time", "startWidth",
// "endWidth".
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {

class Material;

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    // ---- materials ----
    std::shared_ptr<Material> sharedMaterial() const;  // slot 0 (null when none)
    void set_sharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0 as this renderer's own copy (null when there is no material).
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> materials);

    // ---- lightmaps and drawing ----
    int lightmapIndex = -1;  // -1: no lightmap
    // Switches the lightmap slot (what a scene's lightmap swap calls). A renderer kind that
    // cannot take a lightmap overrides it and throws std::logic_error.
    virtual void SetLightmapIndex(int index) { lightmapIndex = index; }
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;
    // Seen by a camera at the end of the last frame (false until then): enabled, on an active
    // object, its world box (`bounds()`: a point at its position when it has nothing to draw)
    // in the view of an enabled camera of an active object whose culling mask holds the
    // object's layer.
    bool isVisible() const { return visibility_.visible; }
    // The frame's visibility check of every renderer; changes send OnBecameVisible /
    // OnBecameInvisible to the behaviours of the renderer's object. The runtime calls it once
    // a frame, after the cameras render.
    static void VisibilityPass();
    // Every live renderer (in no particular order).
    static const std::vector<Renderer*>& allRenderers();
    // The world box around what it draws (the mesh's bounds through the transform).
    virtual Bounds bounds() const;

    void Deserialize(const Properties& properties) override;
    // A clone shares the materials of the object it was cloned from until its own material(s)
    // copies them.
    void OnCloned(const CloneContext& context) override;

protected:
    // The box in the object's local space; false when there is nothing to draw.
    virtual bool LocalBounds(Bounds& out) const;

private:
    // The engine's own state: a clone (copy-assignment) keeps its own slot and starts unseen.
    struct VisibilitySlot {
        size_t index = 0;      // in the list of every renderer
        bool visible = false;
        VisibilitySlot() = default;
        VisibilitySlot(const VisibilitySlot&) {}
        VisibilitySlot& operator=(const VisibilitySlot&) { return *this; }
    };
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;  // per slot: this renderer's own copy
    VisibilitySlot visibility_;
};

class MeshRenderer : public Renderer {
protected:
    bool LocalBounds(Bounds& out) const override;
};

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;  // seconds a point stays
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    bool autodestruct = false;
    // Drops every point of the trail.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;  // oldest first; zero for a bad index

    Bounds bounds() const override;  // around the points, in world space

    void Deserialize(const Properties& properties) override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
