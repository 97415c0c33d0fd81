/*
 * Builds small scenes whose geometry has round numbers, so that expected shadow and lightmap
 * positions can be worked out by hand. The constructor clears engine state, then declares the
 * shaders and installs one lightmap; the Make helpers rely on both, since they look shaders up by
 * name and use lightmap index 0. The light camera is made in two stages: MakeLightCamera returns
 * it inactive, and AddShadowLight fills in the component before switching the object on. Objects
 * are created straight into the engine's scene, so the helpers return plain pointers for the test
 * to adjust.
 */
#pragma once
// Scenes for the shadow light, the simulated lights, the terrain bakes and the transparent
// buildings: the quality world with these components' shaders declared by name, an
// orthographic light camera, a main camera, a terrain of 20 x 20 cells of 10 units (both
// coordinate sets, lightmap 0), a ground quad with a mesh collider on layer 9, a city hero with
// its "Model" child, and buildings on "Building". Device facts, lightmaps, render targets and
// globals are reset before and after (the temporary pool before: the scene's objects give their
// textures back as the world closes).
#include <memory>
#include <string>
#include <vector>

#include "battle/render/QualityWorld.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/iPhone.h"
#include "startup/InitializedMgr.h"
#include "support/LogCapture.h"

namespace rendertest {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// Next to the base fixture's layers 10 to 15, so naming it here replaces none of theirs.
constexpr int kGround = 9;

class SceneRenderWorld : public QualityWorld {
protected:
    // The base constructor has already run, so its layer names and shaders exist at this point.
    // The resets must stay ahead of the declarations and the lightmap, because
    // LightmapSettings::Reset after the assignment would remove it.
    SceneRenderWorld() {
        engine::SystemInfo::Reset();
        engine::Graphics::Reset();
        engine::LightmapSettings::Reset();
        engine::RenderTexture::ResetTemporaryPool();
        engine::iPhone::Reset();
        engine::LayerMask::SetLayerName(kGround, "Ground");
        engine::LayerMask::SetLayerName(8, "Floor");
        const std::vector<engine::ShaderProperty> color = {
            {"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
            {"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}};
        // The vector default (1, 1, 0, 0) of _x_lightmapST is a scale of one with no offset, which
        // leaves a coordinate unchanged until a component writes its own value.
        const std::vector<engine::ShaderProperty> lit = {
            {"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
            {"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"},
            {"_MainTexAlphaChannel", engine::ShaderPropertyType::Texture, {}, "white"},
            {"_x_lightmap", engine::ShaderPropertyType::Texture, {}, "white"},
            {"_x_lightmapST", engine::ShaderPropertyType::Vector, {1, 1, 0, 0}, ""},
            {"_x_lightmapUV", engine::ShaderPropertyType::Vector, {}, ""},
            {"_x_footWorldPos", engine::ShaderPropertyType::Vector, {}, ""},
            {"_uvTransParam", engine::ShaderPropertyType::Vector, {1, 1, 0, 0}, ""},
            {"_lightmapCorrection", engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""}};
        cullBack = engine::Shader::Declare("Velmoran/Shadow/CasterCullBack", color);
        doubleSide = engine::Shader::Declare("Velmoran/Shadow/CasterDoubleSide", color);
        // 3000 is the transparent render queue, so the faded buildings draw after opaque geometry
        // at 2000.
        engine::Shader::Declare("Velmoran/Other/TransparentBuilding", color, 3000);
        engine::Shader::Declare("Velmoran/Other/TransparentBuildingAC", color, 3000);
        engine::Shader::Declare("Velmoran/Building/Diffuse", color);
        engine::Shader::Declare("Velmoran/Building/Diffuse_AlphaChannel", color);
        // The one building shader here without _Color, for materials that have no tint to fade.
        engine::Shader::Declare("Velmoran/Building/Plain", {{"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}});
        engine::Shader::Declare("Velmoran/Character/MainCity", lit);
        // The empty suffix declares the base name that MakeTerrain looks up; the others are the
        // variants for baked and two-layer terrain.
        for (const char* suffix : {"", "_Bake", "_Baked", "_TwoLayers_BakeNearTerrain", "_TwoLayers_BakeFarTerrain",
                                   "_TwoLayers_FarTerrain", "_TwoLayers_NearTerrain"})
            engine::Shader::Declare(std::string("T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap") + suffix, lit);
        // Kept in a member as well, so a test can check that a material received this very texture
        // and not an equal one.
        lightmap = std::make_shared<engine::Texture2D>(4, 4);
        engine::LightmapSettings::lightmaps.assign(1, engine::LightmapData{lightmap, nullptr});
    }
    ~SceneRenderWorld() override {
        engine::SystemInfo::Reset();
        engine::Graphics::Reset();
        engine::LightmapSettings::Reset();
        engine::iPhone::Reset();
        // The base destructor blanks only its own six layer names, so these two have to be cleared
        // here.
        engine::LayerMask::SetLayerName(kGround, "");
        engine::LayerMask::SetLayerName(8, "");
    }

    // The light camera: orthographic, size 10, looking straight down from (0, 30, 0).
    engine::Camera* MakeLightCamera(bool orthographic = true) {
        engine::GameObject* go = engine::GameObject::Create("ShadowLightCamera");
        // Inactive until AddShadowLight, so the light component does not start before its fields
        // are set.
        go->SetActive(false);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->set_orthographic(orthographic);
        // The size is half the view height, so the map covers 20 units from top to bottom. From y
        // 30, the clip planes at 1 and 61 span y 29 down to -31, which puts ground at y 0 near the
        // middle of the depth range.
        cam->set_orthographicSize(10);
        cam->set_nearClipPlane(1);
        cam->set_farClipPlane(61);
        // Cameras render in rising depth order, so this one comes before any camera at 0 or above.
        cam->depth = -2;
        // Turning 90 degrees about x also makes world +z the up direction of the image.
        go->transform()->SetPositionAndRotation(Vector3(0, 30, 0), engine::Quaternion::Euler(Vector3(90, 0, 0)));
        return cam;
    }
    game::ShadowLight* AddShadowLight(engine::Camera* cam, bool shaders = true) {
        auto* light = cam->gameObject()->AddComponent<game::ShadowLight>();
        // Equal to the camera's starting position, so a target at the origin leaves the camera
        // where it is; a hero at (60, 0, 100) brings it to (60, 30, 100).
        light->offset = Vector3(0, 30, 0);
        if (shaders) {
            light->cullBack = cullBack;
            light->doubleSide = doubleSide;
        }
        light->whiteTexture = engine::Texture2D::whiteTexture();
        // Must come last: activation starts the component, which then finds its offset, shaders
        // and white texture set.
        cam->gameObject()->SetActive(true);
        return light;
    }
    engine::Camera* MakeMain(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position(at);
        return go->AddComponent<engine::Camera>();
    }

    // 20 x 20 cells of 10 units from the origin: uv and uv2 run 0..1 across, lightmap 0.
    engine::GameObject* MakeTerrain() {
        auto mesh = std::make_shared<engine::Mesh>();
        // 21 x 21 vertices for 20 x 20 cells, with x running fastest, so the vertex at (x, z) has
        // index z * 21 + x. The triangle loop depends on this order.
        for (int z = 0; z <= 20; ++z)
            for (int x = 0; x <= 20; ++x) {
                mesh->vertices.emplace_back(x * 10.0f, 0.0f, z * 10.0f);
                mesh->uv.emplace_back(x / 20.0f, z / 20.0f);
                mesh->uv2.emplace_back(x / 20.0f, z / 20.0f);
            }
        std::vector<int> tris;
        for (int z = 0; z < 20; ++z)
            for (int x = 0; x < 20; ++x) {
                // The first cell has a 0, b 1, c 21 and d 22, giving triangles 0, 21, 1 and 1, 21,
                // 22. Both wind clockwise seen from above, so the terrain faces up.
                const int a = z * 21 + x, b = a + 1, c = a + 21, d = c + 1;
                tris.insert(tris.end(), {a, c, b, b, c, d});
            }
        mesh->set_triangles(tris);
        mesh->RecalculateBounds();
        engine::GameObject* go = engine::GameObject::Create("T4MTerrain");
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        // Each call makes its own material, so replacing or changing it on one terrain leaves
        // another terrain untouched.
        renderer->set_sharedMaterial(std::make_shared<engine::Material>(
            engine::Shader::Find("T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap")));
        renderer->lightmapIndex = 0;
        // Scale in xy, offset in zw: the far corner's uv2 (1, 1) lands at (0.75, 0.5) in the
        // lightmap.
        renderer->lightmapScaleOffset = Vector4(0.5f, 0.5f, 0.25f, 0);
        return go;
    }
    // One triangle (0,0,0) (10,0,0) (0,0,10) with lightmap coordinates (0,0) (1,0) (0,1), on
    // layer 9 with a mesh collider, drawn with lightmap 0.
    engine::GameObject* MakeGround(const std::string& name = "Ground") {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, 0, 10)};
        mesh->uv2 = {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)};
        mesh->uv = mesh->uv2;
        mesh->set_triangles({0, 1, 2});
        mesh->RecalculateBounds();
        engine::GameObject* go = engine::GameObject::Create(name);
        go->set_layer(kGround);
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->lightmapIndex = 0;
        // Four different numbers, so a swapped component changes the result. The point (5, 0, 2)
        // has uv2 (0.5, 0.2) and lands at (0.35, 0.25).
        renderer->lightmapScaleOffset = Vector4(0.5f, 0.25f, 0.1f, 0.2f);
        // Added once the filter has its mesh, as the collider is given none of its own here.
        go->AddComponent<engine::MeshCollider>();
        return go;
    }

    // Not owned by the fixture; the base destructor resets the shaders only after this class's
    // destructor has finished.
    engine::Shader* cullBack = nullptr;
    engine::Shader* doubleSide = nullptr;
    std::shared_ptr<engine::Texture2D> lightmap;
};

}  // namespace rendertest
