#pragma once
// Camera: a view into the scene. Headless nothing is drawn: a camera keeps its settings, gives
// the projection and view matrices, converts points between world, viewport and screen, casts
// screen rays, and counts the renders asked of it.
//
// Conventions (as the engine the game was written for): the camera looks along its transform's
// forward (+z); screen points are pixels from the bottom-left of the screen (or of the target
// texture), with z the distance in front of the camera in world units; viewport points are 0..1
// across the camera's rect. `rect` is the normalised viewport, clamped to the target.
//
// A camera with a viewport of zero size, equal near and far planes, or an orthographic size of
// 0 gives points at the origin (and a ray with zero direction, which hits nothing) instead of
// dividing by zero; so does a perspective point exactly in the camera's plane.
//
// Prefab properties: "orthographic", "fieldOfView", "orthographicSize", "near", "far", "rect"
// [x, y, w, h], "depth", "cullingMask" (int), "clearFlags" ("Skybox", "SolidColor", "Depth",
// "Nothing"), "backgroundColor", "targetTexture" { "name", "width", "height", "depth" } (a new
// render texture for this camera).
//
// Sections: projection maths | the component | cameras of the scene
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace engine {

class RenderTexture;
class Shader;

// ---- projection maths (also used by the UI toolkit's event camera) ----
struct CameraProjection {
    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 5.0f;   // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect pixelRect;                  // the viewport in pixels
    Vector3 position;
    Quaternion rotation = Quaternion::identity;

    // Zero-size viewport, equal planes, or (orthographic) a size of 0: conversions give zero.
    bool Degenerate() const;
    float aspect() const;  // width / height of the viewport (1 when degenerate)
    Matrix4x4 projectionMatrix() const;
    // World to camera space: camera space looks along -z (right-handed), as projections expect.
    Matrix4x4 worldToCameraMatrix() const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point: along forward when orthographic, away from
    // the camera's position when perspective.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    float UnitsPerPixel(float distance) const;  // world units per pixel at that distance
};

// A behaviour on a camera's object that derives from this also gets OnPreRender once a frame,
// while it and the camera are enabled, just before that camera renders (cameras in depth order,
// after every LateUpdate).
class PreRenderReceiver {
public:
    virtual ~PreRenderReceiver() = default;
    virtual void OnPreRender() = 0;
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    Camera();

    // ---- settings ----
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool value) { orthographic_ = value; }
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float degrees);  // clamped to 0.00001..179
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float d) { far_ = d; }
    // Normalised viewport (0..1 of the target); stored as given, clamped when used.
    const Rect& rect() const { return rect_; }
    void set_rect(const Rect& r) { rect_ = r; }
    // The viewport in pixels of the target (the target texture, else the screen).
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const { return Projection().aspect(); }
    float depth = 0.0f;  // cameras with higher depth draw later (on top)
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    // Distances beyond which objects of each layer are culled (0: the far plane).
    std::array<float, 32> layerCullDistances() const { return layerCullDistances_; }
    void set_layerCullDistances(const std::array<float, 32>& d) { layerCullDistances_ = d; }
    // Where this camera renders; null: the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> texture);

    // ---- maths ----
    CameraProjection Projection() const;  // the settings and pose as now
    Matrix4x4 projectionMatrix() const { return Projection().projectionMatrix(); }
    Matrix4x4 worldToCameraMatrix() const { return Projection().worldToCameraMatrix(); }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Vector3 WorldToScreenPoint(const Vector3& p) const { return Projection().WorldToScreenPoint(p); }
    Vector3 ScreenToWorldPoint(const Vector3& p) const { return Projection().ScreenToWorldPoint(p); }
    Vector3 WorldToViewportPoint(const Vector3& p) const { return Projection().WorldToViewportPoint(p); }
    Vector3 ViewportToWorldPoint(const Vector3& p) const { return Projection().ViewportToWorldPoint(p); }
    Vector3 ScreenToViewportPoint(const Vector3& p) const { return Projection().ScreenToViewportPoint(p); }
    Vector3 ViewportToScreenPoint(const Vector3& p) const { return Projection().ViewportToScreenPoint(p); }
    Ray ScreenPointToRay(const Vector3& p) const { return Projection().ScreenPointToRay(p); }
    Ray ViewportPointToRay(const Vector3& p) const { return Projection().ViewportPointToRay(p); }

    // ---- rendering (headless: counted) ----
    void Render();
    void RenderWithShader(const Shader* shader, std::string_view replacementTag);
    int renderCount() const { return renderCount_; }
    int renderWithShaderCount() const { return renderWithShaderCount_; }
    const Shader* lastReplacementShader() const { return lastReplacementShader_; }

    // ---- cameras of the scene ----
    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The frame's rendering of the enabled cameras, lowest depth first (headless: the
    // OnPreRender of their objects' receivers); the runtime calls it once a frame.
    static void RenderPass();

    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Rect rect_{0, 0, 1, 1};
    std::array<float, 32> layerCullDistances_{};
    std::shared_ptr<RenderTexture> targetTexture_;
    int renderCount_ = 0;
    int renderWithShaderCount_ = 0;
    const Shader* lastReplacementShader_ = nullptr;
};

}  // namespace engine
