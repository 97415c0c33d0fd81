/*
 * Does the camera's arithmetic and bookkeeping without drawing an image. Camera::Projection takes
 * a snapshot of the settings, pixel rectangle and transform, and CameraProjection converts between
 * world, screen and viewport points from that snapshot alone. Enabled cameras sit in one shared
 * list, kept up to date by OnEnable and OnDisable and read by main, allCameras and RenderPass.
 * RenderPass calls the pre-render hooks in depth order, while the Render methods count renders and
 * make sure the target texture exists.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

namespace {

// Holds cameras in the order they were enabled, which decides which one main finds first and how
// equal depths are ordered.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// An exact comparison, used only to skip the rotation maths; a nearly identical rotation simply
// takes the longer path.
bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }

}  // namespace

// ---- projection maths -----------------------------------------------------------------------

bool CameraProjection::Degenerate() const {
    // The negated comparisons also catch NaN sizes. The conversions test this first because they
    // divide by the rectangle's size or by the view height.
    return !(pixelRect.width > 0.0f) || !(pixelRect.height > 0.0f) || nearClipPlane == farClipPlane ||
           (orthographic && orthographicSize == 0.0f);
}

float CameraProjection::aspect() const {
    return pixelRect.width > 0.0f && pixelRect.height > 0.0f ? pixelRect.width / pixelRect.height : 1.0f;
}

// World units covered by one pixel at that depth: the visible height divided by the pixel height.
// A 90 degree view at distance 10 has a half height of 10, so 100 pixels give 20 / 100 = 0.2. An
// orthographic view ignores the distance. The height must not be 0.
float CameraProjection::UnitsPerPixel(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return 2.0f * halfHeight / pixelRect.height;
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    if (Degenerate()) return Matrix4x4::identity;
    const float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    // The inverse transform gives camera space with +z ahead; the scale then flips it so that the
    // view looks down -z. The unit scale in TRS keeps any scaling of the object out of the view.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * Matrix4x4::TRS(position, rotation, Vector3::one).inverse();
}

// Returns pixels in x and y and the depth along the view direction in z. With a 200 x 100
// rectangle at the origin and a 90 degree view, a point at local (2, 1, 10) has 0.2 units per
// pixel, so 5 pixels per unit, and lands on (110, 55, 10). Behind the camera z is negative, and in
// perspective x and y come out mirrored, so callers should check z.
Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    if (Degenerate()) return Vector3::zero;
    Vector3 local = world - position;
    if (!IsIdentity(rotation)) local = Quaternion::Inverse(rotation) * local;
    float pixelsPerUnit;
    if (orthographic) {
        pixelsPerUnit = pixelRect.height / (2.0f * orthographicSize);
    } else {
        const float upp = UnitsPerPixel(local.z);
        if (upp == 0.0f || !std::isfinite(upp)) return Vector3::zero;  // in the camera's plane
        pixelsPerUnit = 1.0f / upp;
    }
    return {pixelRect.x + pixelRect.width * 0.5f + local.x * pixelsPerUnit,
            pixelRect.y + pixelRect.height * 0.5f + local.y * pixelsPerUnit, local.z};
}

// The reverse of WorldToScreenPoint; screen.z must carry the wanted depth. In perspective a depth
// of 0 gives the camera's position whatever the pixel.
Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    if (Degenerate()) return Vector3::zero;
    const float upp = UnitsPerPixel(screen.z);
    Vector3 local((screen.x - pixelRect.x - pixelRect.width * 0.5f) * upp,
                  (screen.y - pixelRect.y - pixelRect.height * 0.5f) * upp, screen.z);
    if (!IsIdentity(rotation)) local = rotation * local;
    return position + local;
}

// Not clamped: a point outside the rectangle gives values outside 0..1. The depth passes through
// unchanged.
Vector3 CameraProjection::ScreenToViewportPoint(const Vector3& s) const {
    if (Degenerate()) return Vector3::zero;
    return {(s.x - pixelRect.x) / pixelRect.width, (s.y - pixelRect.y) / pixelRect.height, s.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Vector3& v) const {
    if (Degenerate()) return Vector3::zero;
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
    if (Degenerate()) return Vector3::zero;
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const {
    if (Degenerate()) return Vector3::zero;
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

// Takes the same pixel at two depths one unit apart, which serves both projections: perspective
// rays spread out, orthographic rays run parallel. The ray starts on the near plane, not at the
// camera.
Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
    if (Degenerate()) return Ray(Vector3::zero, Vector3::zero);
    const Vector3 onNear = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
    const Vector3 beyond = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane + 1.0f));
    return Ray(onNear, beyond - onNear);
}

Ray CameraProjection::ViewportPointToRay(const Vector3& viewport) const {
    if (Degenerate()) return Ray(Vector3::zero, Vector3::zero);
    return ScreenPointToRay(ViewportToScreenPoint(viewport));
}

// ---- the component --------------------------------------------------------------------------

Camera::Camera() = default;

void Camera::set_fieldOfView(float degrees) {
    if (!std::isfinite(degrees)) return;
    // The range keeps the tangent in UnitsPerPixel usable: at 180 degrees the half angle would be
    // 90, where it has no finite value. Non-finite input leaves the old angle.
    fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f);
}

void Camera::set_targetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

Rect Camera::pixelRect() const {
    float tw, th;
    if (targetTexture_) {
        tw = static_cast<float>(targetTexture_->width());
        th = static_cast<float>(targetTexture_->height());
    } else {
        tw = static_cast<float>(Screen::width());
        th = static_cast<float>(Screen::height());
    }
    // Clamps the edges rather than the size, so a part off the target is cut away, not moved in. A
    // rect from x = -0.25 with width 0.5 keeps 0 to 0.25, which is 200 pixels of an 800 pixel
    // target. A rect wholly outside gets size 0 and makes the projection degenerate.
    const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return Rect(x0 * tw, y0 * th, std::max(0.0f, x1 - x0) * tw, std::max(0.0f, y1 - y0) * th);
}

// The result is a copy; it does not follow later changes to the camera, its transform or the
// target size.
CameraProjection Camera::Projection() const {
    CameraProjection p;
    p.orthographic = orthographic_;
    p.fieldOfView = fieldOfView_;
    p.orthographicSize = orthographicSize_;
    p.nearClipPlane = near_;
    p.farClipPlane = far_;
    p.pixelRect = pixelRect();
    if (const Transform* t = transform()) {
        p.position = t->position();
        p.rotation = t->rotation();
    }
    return p;
}

void Camera::Render() {
    ++renderCount_;
    if (targetTexture_) {
        // The texture is created at the first render, not when it is assigned.
        if (!targetTexture_->IsCreated()) targetTexture_->Create();
        targetTexture_->CountRender();
    }
}

void Camera::RenderWithShader(const Shader* shader, std::string_view replacementTag) {
    (void)replacementTag;
    ++renderWithShaderCount_;
    lastReplacementShader_ = shader;
    if (targetTexture_) {
        if (!targetTexture_->IsCreated()) targetTexture_->Create();
        targetTexture_->CountRender();
    }
}

// ---- cameras of the scene -------------------------------------------------------------------

Camera* Camera::main() {
    // Looks only among enabled cameras; if several carry the tag, the one enabled first is
    // returned.
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list, so copy it before a loop that may enable or disable cameras, as
// RenderPass does.
const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::RenderPass() {
    std::vector<Camera*> cameras = Enabled();  // a hook may enable or disable cameras
    // Lower depth goes first; the stable sort leaves cameras of equal depth in the order they were
    // enabled.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        const auto& enabled = Enabled();
        // An earlier hook may have disabled or destroyed this camera. The search compares pointers
        // only and must come first, so that a camera no longer listed is never dereferenced.
        if (std::find(enabled.begin(), enabled.end(), camera) == enabled.end() || camera->IsDestroyed()) continue;
        GameObject* go = camera->gameObject();
        if (!go || !go->activeInHierarchy()) continue;
        for (Behaviour* b : go->GetComponents<Behaviour>()) {
            auto* receiver = FastCast<PreRenderReceiver>(b);
            if (!receiver || b->IsDestroyed() || !b->isActiveAndEnabled()) continue;
            // An exception is logged and ends only this hook; the remaining receivers and cameras
            // still get theirs.
            try {
                receiver->OnPreRender();
            } catch (const std::exception& e) {
                Debug::LogError(go->name() + ": OnPreRender failed: " + e.what());
            } catch (...) {
                Debug::LogError(go->name() + ": OnPreRender failed");
            }
        }
    }
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // The search keeps a camera from being listed twice, which would run its hooks twice in a
    // pass.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Besides the keys of the header: "enabled" (false: a camera that renders only when asked, as a
// shadow map's light camera).
void Camera::Deserialize(const Properties& p) {
    // Each missing key leaves the current value in place, since that value is passed as the
    // default.
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
    orthographic_ = p.GetBool("orthographic", orthographic_);
    set_fieldOfView(p.GetFloat("fieldOfView", fieldOfView_));
    orthographicSize_ = p.GetFloat("orthographicSize", orthographicSize_);
    near_ = p.GetFloat("near", near_);
    far_ = p.GetFloat("far", far_);
    rect_ = p.GetRect("rect", rect_);
    depth = p.GetFloat("depth", depth);
    cullingMask = p.GetInt("cullingMask", cullingMask);
    backgroundColor = p.GetColor("backgroundColor", backgroundColor);
    // An unknown name is logged and the current flags stay.
    if (p.Has("clearFlags")) {
        const std::string f = p.GetString("clearFlags", "Skybox");
        if (f == "Skybox") clearFlags = CameraClearFlags::Skybox;
        else if (f == "SolidColor") clearFlags = CameraClearFlags::SolidColor;
        else if (f == "Depth") clearFlags = CameraClearFlags::Depth;
        else if (f == "Nothing") clearFlags = CameraClearFlags::Nothing;
        else p.LogError("clearFlags", "unknown clear flags \"" + f + "\"");
    }
    if (p.Has("targetTexture")) {
        Properties t = p.GetObject("targetTexture");
        // Every call builds a new texture, so cameras made from the same properties do not share a
        // target. From here on pixelRect measures against this texture instead of the screen.
        auto texture = std::make_shared<RenderTexture>(t.GetInt("width", 256), t.GetInt("height", 256),
                                                       t.GetInt("depth", 16));
        texture->set_name(t.GetString("name", gameObject() ? gameObject()->name() + "Texture" : "CameraTexture"));
        targetTexture_ = std::move(texture);
    }
}

}  // namespace engine
