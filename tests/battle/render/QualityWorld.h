#pragma once
// A world for the graphics settings: the UI root with the panel manager, the game's layer names
// of the cull groups (Effect 10, CameraCull_LOD0..2 11..13, GasWall 14, Building 15), shaders
// with and without the shadow-receiving prefixes, and helpers to build a main camera with its
// image effects and renderers that use those shaders. Every process-wide state it touches is
// reset before and after.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/render/CameraLayerCullDistances.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/ShadowLight.h"
#include "model/CommonData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/ImageEffects.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "startup/GlobalData.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"

namespace rendertest {

using game::GraphicsQualityManager;

constexpr int kEffect = 10, kLod0 = 11, kLod1 = 12, kLod2 = 13, kGasWall = 14, kBuilding = 15;
constexpr int Bit(int layer) { return 1 << layer; }
constexpr int kAllGroups = Bit(kEffect) | Bit(kLod0) | Bit(kLod1) | Bit(kLod2) | Bit(kGasWall) | Bit(kBuilding);

inline void NameLayers(bool on) {
    const std::array<std::pair<int, const char*>, 6> names = {{{kEffect, "Effect"},
                                                               {kLod0, "CameraCull_LOD0"},
                                                               {kLod1, "CameraCull_LOD1"},
                                                               {kLod2, "CameraCull_LOD2"},
                                                               {kGasWall, "GasWall"},
                                                               {kBuilding, "Building"}}};
    for (auto [layer, name] : names) engine::LayerMask::SetLayerName(layer, on ? name : "");
}

class QualityWorld : public ::testing::Test {
protected:
    QualityWorld() {
        game::XmlFile::Reset();
        game::CommonData::Instance().Reset();
        game::GlobalData::get_Instance().set_ApplicationIsQuit(false);
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
        NameLayers(true);
        const std::vector<engine::ShaderProperty> props = {
            {"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}};
        receive = engine::Shader::Declare("Velmoran/Shadow/ReceiveShadow/Diffuse", props, 2000, 1000);
        terrain = engine::Shader::Declare("T4MShaders/ShaderModel2/Diffuse/T4M 2 Textures", props, 2000, 1000);
        plain = engine::Shader::Declare("Legacy Shaders/Diffuse", props, 2000, 1000);
    }
    ~QualityWorld() override {
        game::XmlFile::Reset();
        game::CommonData::Instance().Reset();
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
        engine::Application::set_targetFrameRate(-1);
        NameLayers(false);
        engine::Shader::Reset();
    }

    GraphicsQualityManager* CreateManager() {
        engine::GameObject* go = engine::GameObject::Create("GraphicsQualityManager");
        return go->AddComponent<GraphicsQualityManager>();
    }
    // A main camera carrying the bloom, overlay and motion blur effects (all enabled).
    engine::Camera* CreateMainCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        auto* camera = go->AddComponent<engine::Camera>();
        go->AddComponent<engine::FastBloom>();
        go->AddComponent<engine::ScreenOverlay>();
        go->AddComponent<engine::MotionBlur>();
        return camera;
    }
    // An object with a renderer drawing with that shader.
    engine::Renderer* CreateRenderer(const std::string& name, engine::Shader* shader) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(shader));
        return renderer;
    }
    static bool Enabled(engine::Camera* camera, std::string_view effect) {
        auto* b = dynamic_cast<engine::Behaviour*>(camera->gameObject()->GetComponent(effect));
        return b && b->enabled();
    }

    game::testing::PanelWorld world;
    engine::Shader* receive = nullptr;
    engine::Shader* terrain = nullptr;
    engine::Shader* plain = nullptr;
};

}  // namespace rendertest
