/*
 * Renders the terrain once into a texture and then draws it with a simpler shader that reads that
 * texture. Awake does the whole job: it checks device and settings, raises the texture quality,
 * renders through the camera on its own object and swaps the shader. A coroutine lowers the
 * quality again later, with destruction, quit and pause as earlier chances to do so.
 * Alternatively, Awake hands the terrain to a component on the main camera and removes itself. The
 * render texture is borrowed, so OnDestroy must give it back.
 */
#include "battle/render/TerrainBake.h"

#include <string>

#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/TerrainBakeTwoLayers.h"
#include "core/Logger.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Texture.h"
#include "platform/engine/iPhone.h"
#include "startup/GlobalData.h"
#include "startup/InitializedMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BakeT4M);

namespace {
constexpr const char* kBakeShader = "T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_Bake";
constexpr const char* kBakedShader = "T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_Baked";
}  // namespace

// Ends the component, with or without a log line; an empty message marks an ordinary exit. Callers
// return straight away, and OnDestroy cleans up whatever had been set by then.
void BakeT4M::Fail(const std::string& message) {
    if (!message.empty()) Logger::LogError(message);
    engine::Destroy(this);
}

void BakeT4M::Awake() {
    using TQ = GraphicsQualityManager::TextureQuality;
    engine::GameObject* terrain = t4mTerrain.get();
    if (!terrain) return Fail("BakeT4M error: Missing t4mTerrain reference.");
    auto* camera = GetComponent<engine::Camera>();
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (!camera || !quality) return Fail("");
    // At high texture quality the terrain keeps its four-texture shader.
    if (quality->textureQuality() == TQ::High) return Fail("");

    const int layer = engine::LayerMask::NameToLayer("Floor");
    if (layer >= 0) {
        terrain->set_layer(layer);
        // The mask has one bit per layer, so layer 8 gives 256 and the camera draws just that
        // layer. An unknown name gives a negative index, which must not be used as a shift.
        camera->cullingMask = 1 << layer;
    } else {
        camera->cullingMask = 0;
    }
    camera->set_enabled(false);  // it renders only when asked

    const int maxSize = engine::SystemInfo::maxTextureSize();
    // A limit of 8192 still bakes at 4096, a limit of 3000 bakes at 2048, and anything below 2048
    // is refused on the next line.
    const int size = maxSize >= 4096 ? 4096 : 2048;
    if (maxSize < 2048) return Fail("BakeT4M error. MaxTextureSize:" + std::to_string(maxSize));

    if (!InitializedMgr::get_instance() ||
        InitializedMgr::GetIPhoneLevel() == GraphicsQualityManager::IPhoneLevel::Low)
        return Fail("BakeT4M error. iPhoneGeneration:" + std::to_string(static_cast<int>(engine::iPhone::generation())));

    if (usePlaneB) {
        if (engine::Camera* main = engine::Camera::main()) {
            auto* layers = main->gameObject()->AddComponent<BakeT4M_TwoLayers>();
            layers->terrainGO = terrain;
            // The index can be negative here, so layer 0 stands in for a missing "Floor".
            layers->floorLayer = layer >= 0 ? layer : 0;
            layers->farDistance = twoLayerFarDistance;
        } else {
            Logger::LogError("BakeT4M: Cannot find MainCamera. PlaneB error.");
        }
        // The main camera does the drawing in this mode, so the bake camera goes too. This exit
        // comes before the quality is raised.
        engine::Destroy(camera);
        return Fail("");
    }

    using engine::RenderTextureFormat;
    RenderTextureFormat format = RenderTextureFormat::Default;
    bool found = false;
    // The found flag keeps the first supported format, so the order is the preference. The two
    // 16-bit formats come first: at 4096 x 4096 they take 32 MiB against 64 MiB for ARGB32.
    for (RenderTextureFormat f : {RenderTextureFormat::RGB565, RenderTextureFormat::ARGB4444, RenderTextureFormat::ARGB32})
        if (!found && engine::SystemInfo::SupportsRenderTextureFormat(f)) {
            format = f;
            found = true;
        }
    if (!found) return Fail("BakeT4M error. Unsupported format of RenderTexture.");
    auto* renderer = terrain->GetComponent<engine::MeshRenderer>();
    if (!renderer) return Fail("BakeT4M error. Null renderer of t4m.");
    // ApplyTextureQuality needs this data. Testing it, the format and the renderer before the
    // quality changes means a refusal here leaves nothing to undo.
    if (!CommonData::Instance().get_m_nGraphicsInfo()) return Fail("BakeT4M error. Null graphicsInfo.");

    // The bake draws with the high-quality textures for 3 s; the player's stored preset stays.
    isRestored = false;
    // Must be read before High is applied, as this is the value that is put back later.
    textureQuality = quality->textureQuality();
    ApplyTextureQuality(TQ::High);
    // Started before the texture is requested, so the timed restore is already pending when a
    // later step returns early.
    StartCoroutine(DaemonCoroutine());

    bakedRT = engine::RenderTexture::GetTemporary(size, size, 0, format);
    if (!bakedRT) return Fail("BakeT4M error. RenderTexture fail to create.");
    newT4mMaterial = renderer->material();
    if (!newT4mMaterial) return;
    // The bake shader is needed just for the Render call below. Setting the second shader or the
    // main texture before that call would change what gets baked.
    newT4mMaterial->set_shader(engine::Shader::Find(kBakeShader));
    camera->set_targetTexture(bakedRT);
    camera->Render();
    newT4mMaterial->set_shader(engine::Shader::Find(kBakedShader));
    newT4mMaterial->set_mainTexture(bakedRT);
}

bool BakeT4M::ApplyTextureQuality(GraphicsQualityManager::TextureQuality value) {
    const GraphicsInfo* held = CommonData::Instance().get_m_nGraphicsInfo();
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (!held || !quality) return false;
    // Works on a copy, so the held settings never see the temporary quality.
    GraphicsInfo applied = *held;
    applied.textureQuality = value;
    quality->ApplySetting(applied);
    return true;
}

engine::Coroutine BakeT4M::DaemonCoroutine() {
    co_await engine::WaitForSeconds(3.0f);
    RestoreTextureQualitySetting();
}

void BakeT4M::RestoreTextureQualitySetting() {
    // Reached from the coroutine, OnDestroy, quit and pause; the flag lets the first of them act
    // and turns the rest into no-ops. It acts only when the recorded quality was Low.
    if (isRestored || textureQuality != GraphicsQualityManager::TextureQuality::Low) return;
    isRestored = true;
    ApplyTextureQuality(textureQuality);
}

void BakeT4M::OnDestroy() {
    // During shutdown nothing is touched here; OnApplicationQuit makes its own restore call.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // The material and the camera let go of the texture before it is released, so neither keeps
    // pointing at a temporary that may be handed out again. The null checks cover exits from Awake
    // before these were set.
    if (newT4mMaterial) newT4mMaterial->set_mainTexture(nullptr);
    newT4mMaterial.reset();
    if (auto* camera = GetComponent<engine::Camera>()) camera->set_targetTexture(nullptr);
    if (bakedRT) engine::RenderTexture::ReleaseTemporary(bakedRT);
    bakedRT.reset();
    RestoreTextureQualitySetting();
}

void BakeT4M::OnApplicationQuit() { RestoreTextureQualitySetting(); }

// The argument is ignored, so pausing and resuming both restore, even if the 3 s are not over.
void BakeT4M::OnApplicationPause(bool) { RestoreTextureQualitySetting(); }

void BakeT4M::Deserialize(const engine::Properties& p) {
    // Has to run before Awake, which gives up when the terrain reference is empty. Without a path
    // the existing reference stays.
    if (std::string path = p.GetString("t4mTerrain"); !path.empty()) t4mTerrain = engine::GameObject::Find(path);
    twoLayerFarDistance = p.GetFloat("twoLayerFarDistance", twoLayerFarDistance);
    usePlaneB = p.GetBool("usePlaneB", usePlaneB);
}

}  // namespace game
