/*
 * Turns many separately textured flags into one merged skinned mesh in two stages, both run by the
 * constructor. FlagsDynamicBatching_Texture first copies the flag textures into a shared atlas,
 * gives the renderers remapped meshes and the atlas material, and fills two lists.
 * SkinnedMeshDynamicBatching::Do then merges those lists, so the packing has to come first. The
 * atlas and its material stay in members until Destroy.
 */
#include "battle/render/FlagDynamicBatching.h"

#include <map>
#include <string>

#include "battle/flow/FightMain.h"
#include "battle/render/SkinnedMeshDynamicBatching.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
constexpr const char* kAtlasShader = "Velmoran/Shadow/CastShadow/Texture_Shadow";
}

FlagDynamicBatching::FlagDynamicBatching(const std::vector<Warrior*>& blueWarriorList,
                                         const std::vector<Warrior*>& redWarriorList) {
    std::vector<engine::GameObject*> flags;
    // Blue comes before red, which also settles the order in which atlas cells are handed out.
    for (const auto* list : {&blueWarriorList, &redWarriorList})
        for (Warrior* w : *list)
            if (w && w->warriorQizi) flags.push_back(w->warriorQizi.get());

    std::vector<engine::SkinnedMeshRenderer*> renderers;
    std::vector<engine::Animation*> animations;
    FlagsDynamicBatching_Texture(flags, renderers, animations);

    FightMain* root = FightMain::s_instance();
    engine::Transform* parent = root && root->get_m_kSoldrieRoot() ? root->get_m_kSoldrieRoot()->transform() : nullptr;
    engine::GameObject* merged = SkinnedMeshDynamicBatching::Do(renderers, animations, "FlagsDynamicBatching", parent,
                                                               nullptr, engine::SkinQuality::Bone1);
    if (!merged) return;
    const int shadow = engine::LayerMask::NameToLayer("Shadow");
    // A negative index means that no layer has this name, and the merged object then keeps the one
    // it has.
    if (shadow >= 0) merged->set_layer(shadow);
}

void FlagDynamicBatching::FlagsDynamicBatching_Texture(const std::vector<engine::GameObject*>& flags,
                                                       std::vector<engine::SkinnedMeshRenderer*>& renderers,
                                                       std::vector<engine::Animation*>& animations) {
    flagsAllInOnTexture = std::make_shared<engine::Texture2D>(kAtlasSize, kAtlasSize, engine::TextureFormat::RGB24, true);
    flagsAllInOnTexture->set_name("flagsAllInOnTexture");
    flagsNewMaterial = std::make_shared<engine::Material>(engine::Shader::Find(kAtlasShader));
    flagsNewMaterial->set_mainTexture(flagsAllInOnTexture);

    // Keyed by texture, so flags with the same texture share one cell and one remapped mesh.
    std::map<const engine::Texture*, std::shared_ptr<engine::Mesh>> meshes;
    std::vector<std::shared_ptr<engine::Texture2D>> packed;  // held until they are unloaded
    int cell = 0;
    for (engine::GameObject* flag : flags) {
        auto* renderer = flag->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        if (!renderer) {
            Logger::LogError("Dynamic batching:Cannot find the SkinnedMeshRender of " + flag->name());
            continue;
        }
        renderers.push_back(renderer);
        auto* animation = flag->GetComponentInChildren<engine::Animation>(true);
        if (!animation) {
            Logger::LogError("Dynamic batching:Cannot find the Animation of " + flag->name());
            continue;
        }
        animations.push_back(animation);
        const auto material = renderer->sharedMaterial();
        auto texture = material ? std::dynamic_pointer_cast<engine::Texture2D>(material->mainTexture()) : nullptr;
        if (!texture) {
            Logger::LogError("Dynamic batching:Cannot find the Texture of " + flag->name());
            continue;
        }
        // The copy below fills exactly one cell, and the coordinate scaling relies on the texture
        // covering it completely.
        if (texture->width() != kCell || texture->height() != kCell) {
            Logger::LogError("Dynamic batching:The size of flag's texture is not 256x256");
            continue;
        }
        auto known = meshes.find(texture.get());
        if (known != meshes.end()) {
            // This mesh was made from the first flag that had the texture, and no new cell is
            // used.
            renderer->set_sharedMesh(known->second);
        } else {
            // Only a new texture can end the loop here, as known ones need no cell.
            if (cell >= kCells) {
                Logger::LogError("Dynamic batching: The number of texture is out of bounds.");
                break;
            }
            // Cells run row by row: cell 6 gives x = 2 x 256 = 512 and y = 1 x 256 = 256.
            const int x = (cell % 4) * kCell, y = (cell / 4) * kCell;
            flagsAllInOnTexture->SetPixels(x, y, kCell, kCell, texture->GetPixels());
            // A fresh mesh is filled rather than the source edited, since other renderers may
            // share the source.
            auto mesh = std::make_shared<engine::Mesh>();
            if (const auto& source = renderer->sharedMesh()) {
                mesh->vertices = source->vertices;
                mesh->boneWeights = source->boneWeights;
                mesh->bindposes = source->bindposes;
                mesh->set_triangles(source->triangles());
                // A cell spans 256 / 1024 = 0.25 of the atlas. In cell 6, uv (1, 1) becomes (0.5 +
                // 0.25, 0.25 + 0.25) = (0.75, 0.5).
                for (const engine::Vector2& uv : source->uv)
                    mesh->uv.push_back({static_cast<float>(cell % 4) * 0.25f + uv.x * 0.25f,
                                        static_cast<float>(cell / 4) * 0.25f + uv.y * 0.25f});
                mesh->RecalculateBounds();
            }
            renderer->set_sharedMesh(mesh);
            meshes.emplace(texture.get(), mesh);
            // The reference keeps the texture alive once its renderer has switched to the atlas
            // material, and so keeps its address valid as a map key.
            packed.push_back(texture);
            ++cell;
        }
        renderer->set_sharedMaterial(flagsNewMaterial);
    }
    // The cells filled so far are applied even when the packing stopped early.
    flagsAllInOnTexture->Apply();
    // The flags draw from the atlas now: their own textures need not stay loaded.
    for (const auto& texture : packed) engine::Resources::UnloadAsset(texture.get());
}

// Drops this object's own references; the merged object is not touched.
void FlagDynamicBatching::Destroy() {
    flagsAllInOnTexture.reset();
    flagsNewMaterial.reset();
}

}  // namespace game
