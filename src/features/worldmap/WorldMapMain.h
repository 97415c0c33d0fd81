#pragma once
// WorldMapMain: the world map scene's controller, present while the scene is loaded. So far
// what the world-map model calls: taking a mine's display off the scene, recorded in order, and
// the model preview camera that hero screens parent their models under.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace game {

class SceneMineRe;

class WorldMapMain {
public:
    // The controller of the loaded world map scene, or nullptr.
    // The monster group and the fight id of the current world-map fight.
    static inline std::string WorldMapFightGw;
    static inline int64_t WorldMapFightId = 0;

    static WorldMapMain* Instance();
    // The scene is loaded (a fresh controller) / gone.
    static WorldMapMain& Open();
    static void Close();

    // Removes the mine's display from the scene.
    void UnShowMine(const std::shared_ptr<SceneMineRe>& mineRe);

    // The model preview camera object of the world map (null until the scene made one).
    engine::GameObject* GetModelCameraObj() const { return modelCameraObj.get(); }
    engine::Ref<engine::GameObject> modelCameraObj;

    const std::vector<std::shared_ptr<SceneMineRe>>& GetUnShownMines() const { return unShown; }

private:
    std::vector<std::shared_ptr<SceneMineRe>> unShown;
};

}  // namespace game
