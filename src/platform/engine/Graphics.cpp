/*
 * Keeps the scene-wide render settings and counts draw requests instead of drawing them. Setting a
 * render target also passes it on to RenderTexture, which holds the active one.
 */
#include "platform/engine/Graphics.h"

#include "platform/engine/Mesh.h"
#include "platform/engine/Texture.h"

namespace engine {
namespace {
int setTargets = 0;
int drawn = 0;
}  // namespace

void Graphics::SetRenderTarget(RenderTexture* target) {
    ++setTargets;
    RenderTexture::set_active(target);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) {
    (void)mesh, (void)matrix, (void)subMesh;
    ++drawn;
}

// Forwards to the matrix overload at unit scale, so one call adds one to the count.
void Graphics::DrawMeshNow(const Mesh& mesh, const Vector3& position, const Quaternion& rotation) {
    DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, Vector3::one));
}

int Graphics::setRenderTargetCount() { return setTargets; }
int Graphics::drawMeshNowCount() { return drawn; }
// Clears the two counters but leaves the active render texture as it is.
void Graphics::Reset() { setTargets = drawn = 0; }

bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
Color RenderSettings::ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

// Repeats the initial values defined above; change both together, or a reset will differ from a
// fresh start.
void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
}

std::vector<LightmapData> LightmapSettings::lightmaps;

}  // namespace engine
