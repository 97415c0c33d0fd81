#pragma once
// FlagDynamicBatching: the flags of all armies (blue, then red) drawn as one merged skinned mesh.
// Their 256 x 256 textures are packed into one 1024 x 1024 atlas of 16 cells (cell c at pixel
// (c mod 4 x 256, c div 4 x 256)); each distinct texture gets one copy of its flag's mesh with the
// coordinates moved into its cell, shared by every flag of that texture, and every packed flag
// uses the one atlas material. Then the flags merge under the soldier root as
// "FlagsDynamicBatching" on the layer "Shadow" (SkinnedMeshDynamicBatching).
// A flag without skinned renderer, animation or a 256 x 256 texture is logged and skipped. A 17th
// distinct texture ends the packing; the cells filled so far are always applied, so the flags
// already moved to the atlas show their own images, and later flags keep their material and mesh.
// Main thread only.
#include <memory>
#include <vector>

namespace engine {
class Animation;
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace engine

namespace game {

class Warrior;

class FlagDynamicBatching {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kCell = 256;
    static constexpr int kCells = 16;

    FlagDynamicBatching(const std::vector<Warrior*>& blueWarriorList, const std::vector<Warrior*>& redWarriorList);
    void Destroy();

    std::shared_ptr<engine::Texture2D> flagsAllInOnTexture;
    std::shared_ptr<engine::Material> flagsNewMaterial;

private:
    // Packs the flags' textures into the atlas and moves each packed flag onto it, collecting
    // every flag's renderer and animation for the merge.
    void FlagsDynamicBatching_Texture(const std::vector<engine::GameObject*>& flags,
                                      std::vector<engine::SkinnedMeshRenderer*>& renderers,
                                      std::vector<engine::Animation*>& animations);
};

}  // namespace game
