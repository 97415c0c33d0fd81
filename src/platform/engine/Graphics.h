#pragma once
// Scene-wide drawing state: Graphics (render targets and immediate drawing, headless counted),
// RenderSettings (fog and ambient light) and LightmapSettings (the baked lightmaps renderers
// index by lightmapIndex). Reset() restores the defaults (boot, tests).
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Mesh;
class RenderTexture;
class Texture2D;

class Graphics {
public:
    // Makes the texture the render target (null: the screen), as RenderTexture::active.
    static void SetRenderTarget(RenderTexture* target);
    static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh = -1);
    static void DrawMeshNow(const Mesh& mesh, const Vector3& position, const Quaternion& rotation);
    static int setRenderTargetCount();
    static int drawMeshNowCount();
    static void Reset();
};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static bool fog;
    static FogMode fogMode;
    static Color fogColor;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;
    static Color ambientLight;
    static void Reset();
};

struct LightmapData {
    std::shared_ptr<Texture2D> lightmapFar;
    std::shared_ptr<Texture2D> lightmapNear;
};

class LightmapSettings {
public:
    static std::vector<LightmapData> lightmaps;
    static void Reset() { lightmaps.clear(); }
};

}  // namespace engine
