/*
 * Keeps a list of live renderers, filled by the constructor and emptied by the destructor, and
 * lets VisibilityPass() test each one's world box against the cameras' views. The box comes from
 * the virtual bounds(): the base class moves LocalBounds() into world space, while a trail wraps
 * its recorded points. Material slots live in two parallel vectors, the materials and a flag for
 * "already this renderer's own", so code that resizes or replaces one must update the other.
 */
#include "platform/engine/Renderer.h"

#include <cmath>
#include <exception>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);
ENGINE_REGISTER_COMPONENT(TrailRenderer);

namespace {

// The world box around a local box seen through a matrix.
Bounds Transformed(const Bounds& local, const Matrix4x4& m) {
    const Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero);
    // The bits of i choose the corner: i = 5 (binary 101) takes hi.x, lo.y, hi.z. Corner 0 already
    // started the box, so the world origin is not drawn into it. All eight are needed because a
    // rotation can make any corner the outermost.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
    return out;
}

// Dereferences its argument, so callers check for an empty slot first.
std::shared_ptr<Material> Instance(const std::shared_ptr<Material>& shared) {
    auto copy = std::make_shared<Material>(*shared);
    copy->name = shared->name + " (Instance)";
    return copy;
}

// Every live renderer, for the frame's visibility check (each knows its own index).
std::vector<Renderer*>& AllRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

// A camera's view for the frame: its six clip planes in world space (a, b, c, d with
// a·x + b·y + c·z + d >= 0 inside) and the layers it draws.
struct View {
    Vector4 planes[6];
    int cullingMask;
};

View MakeView(const Camera& camera) {
    const CameraProjection projection = camera.Projection();
    const Matrix4x4 m = projection.projectionMatrix() * projection.worldToCameraMatrix();
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A point is in view when its clip coordinates satisfy -w <= x, y, z <= w, and each inequality
    // is one plane: x + w >= 0 gives r3 + r0, w - x >= 0 gives r3 - r0. The planes are not
    // normalised, which is enough for InView(), as it looks only at the sign.
    View view{{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}, camera.cullingMask};
    return view;
}

bool InView(const View& view, const Bounds& box) {
    for (const Vector4& p : view.planes) {
        // How far the box extends towards the inside of the plane. For the plane x >= 0 and a box
        // centred at x = -2, an extent of 1 gives -2 + 1 < 0 and the box is out, while an extent
        // of 3 reaches in. A box is rejected only when wholly behind one plane, so one near a
        // corner of the view may pass though it is just outside.
        const float reach = std::fabs(p.x) * box.extents.x + std::fabs(p.y) * box.extents.y + std::fabs(p.z) * box.extents.z;
        if (p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace

Renderer::Renderer() {
    auto& all = AllRenderers();
    visibility_.index = all.size();
    all.push_back(this);
}

Renderer::~Renderer() {
    auto& all = AllRenderers();
    const size_t i = visibility_.index;
    if (i < all.size() && all[i] == this) {
        // Fills the gap with the last entry, so removal needs no search or shifting: taking A out
        // of [A, B, C] leaves [C, B]. The moved renderer must get its new index, or its own
        // destructor would miss its entry.
        all[i] = all.back();
        all[i]->visibility_.index = i;
        all.pop_back();
    }
}

const std::vector<Renderer*>& Renderer::allRenderers() { return AllRenderers(); }

void Renderer::VisibilityPass() {
    // Reused every frame, so a steady scene allocates nothing here.
    static std::vector<View> views;
    static std::vector<std::pair<Ref<Renderer>, bool>> changes;
    views.clear();
    changes.clear();
    for (Camera* camera : Camera::allCameras()) {
        const GameObject* go = camera->IsDestroyed() ? nullptr : camera->gameObject();
        if (!go || !go->activeInHierarchy() || !camera->isActiveAndEnabled()) continue;
        if (camera->Projection().Degenerate()) continue;  // a camera that shows nothing sees nothing
        views.push_back(MakeView(*camera));
    }
    // bounds() is virtual and runs while the list is being walked, so an override must not create
    // or destroy renderers.
    for (Renderer* r : AllRenderers()) {
        bool seen = false;
        if (!r->IsDestroyed() && r->isActiveAndEnabled() && !views.empty()) {
            const Bounds box = r->bounds();
            // The mask keeps the shift within 0 to 31; layer 5 gives bit value 32.
            const int layerBit = 1 << (r->gameObject()->layer() & 31);
            for (const View& view : views) {
                if ((view.cullingMask & layerBit) && InView(view, box)) {
                    seen = true;
                    break;
                }
            }
        }
        // Only a change is queued. A destroyed renderer has its flag cleared but sends no message.
        if (seen != r->visibility_.visible) {
            r->visibility_.visible = seen;
            if (!r->IsDestroyed()) changes.emplace_back(Ref<Renderer>(r), seen);
        }
    }
    // Handlers run after the check, so one that adds or destroys renderers cannot disturb it.
    for (auto& [renderer, seen] : changes) {
        // A handler run earlier in this loop may have destroyed this renderer, hence the Ref and
        // the check.
        if (!renderer) continue;
        GameObject* go = renderer->gameObject();
        if (!go) continue;
        for (Behaviour* b : go->GetComponents<Behaviour>()) {
            if (b->IsDestroyed()) continue;
            // Caught per behaviour, so one failing handler does not keep the others from being
            // told.
            try {
                if (seen)
                    b->OnBecameVisible();
                else
                    b->OnBecameInvisible();
            } catch (const std::exception& e) {
                Debug::LogError(go->name() + ": " + (seen ? "OnBecameVisible" : "OnBecameInvisible") + " failed: " + e.what());
            } catch (...) {
                Debug::LogError(go->name() + ": " + (seen ? "OnBecameVisible" : "OnBecameInvisible") + " failed");
            }
        }
    }
    changes.clear();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // Clearing the flag makes the next material() copy the new asset instead of handing it out
        // for editing.
        instanced_[0] = false;
    }
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    // Only the first call copies; later calls return the same instance, so changes made through it
    // last.
    if (!instanced_[0]) {
        materials_[0] = Instance(materials_[0]);
        instanced_[0] = true;
    }
    return materials_[0];
}

void Renderer::set_material(std::shared_ptr<Material> material) {
    set_sharedMaterial(std::move(material));
    // The given material counts as this renderer's own, so material() returns it without a copy.
    // Slot 0 exists by now, because the call above adds it when the list was empty.
    instanced_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        // Empty slots stay null and unflagged.
        if (materials_[i] && !instanced_[i]) {
            materials_[i] = Instance(materials_[i]);
            instanced_[i] = true;
        }
    }
    return materials_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), true);
}

void Renderer::OnCloned(const CloneContext& context) {
    Behaviour::OnCloned(context);
    // The clone's slots may point at copies the source made for itself. With the flags cleared,
    // the clone's first material() copies them again, so editing the clone leaves the source
    // unchanged.
    instanced_.assign(materials_.size(), false);
}

bool Renderer::LocalBounds(Bounds&) const { return false; }


Bounds Renderer::bounds() const {
    Bounds local;
    const Transform* t = transform();
    if (!LocalBounds(local)) return Bounds(t ? t->position() : Vector3::zero, Vector3::zero);
    return Transformed(local, t->localToWorldMatrix());
}

void Renderer::Deserialize(const Properties& p) {
    // Without the key the current slots stay; with a malformed value the list is empty and the
    // slots are cleared.
    if (p.Has("materials")) {
        std::vector<std::shared_ptr<Material>> list;
        for (const std::string& path : p.GetStringArray("materials")) list.push_back(Material::Load(path));
        set_sharedMaterials(std::move(list));
    }
    // Current values serve as defaults, so absent keys change nothing. The index is written
    // directly, not through the virtual SetLightmapIndex(), which may throw.
    lightmapIndex = p.GetInt("lightmapIndex", lightmapIndex);
    lightmapScaleOffset = p.GetVector4("lightmapScaleOffset", lightmapScaleOffset);
    castShadows = p.GetBool("castShadows", castShadows);
    receiveShadows = p.GetBool("receiveShadows", receiveShadows);
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

bool MeshRenderer::LocalBounds(Bounds& out) const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh()) return false;
    out = f->sharedMesh()->bounds();
    return true;
}

// ---- TrailRenderer ------------------------------------------------------------------------

void TrailRenderer::Clear() { points_.clear(); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= points_.size()) return Vector3::zero;
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Points are stored oldest first, so the expired ones form a prefix. With time = 5 and now =
    // 12, points born at 6 and 7 go and one born at 8 stays.
    size_t keep = 0;
    while (keep < points_.size() && now - points_[keep].born >= time) ++keep;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(keep));
    const Vector3 here = transform()->position();
    // A resting object adds no points while its old ones expire, but an empty list gets the
    // current position again, so at least one point remains after each update.
    if (points_.empty() || points_.back().position != here) points_.push_back({here, now});
}

// Does not use LocalBounds(): the points are already in world space and must not go through the
// transform again.
Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Bounds(transform()->position(), Vector3::zero);
    Bounds b(points_[0].position, Vector3::zero);
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

void TrailRenderer::Deserialize(const Properties& p) {
    Renderer::Deserialize(p);
    time = p.GetFloat("time", time);
    startWidth = p.GetFloat("startWidth", startWidth);
    endWidth = p.GetFloat("endWidth", endWidth);
    autodestruct = p.GetBool("autodestruct", autodestruct);
}

}  // namespace engine
