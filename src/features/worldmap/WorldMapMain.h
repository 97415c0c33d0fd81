#pragma once
// WorldMapMain: the world map scene's controller, present while the scene is loaded. So far
// what the world-map model calls: taking a mine's display off the scene, recorded in order, and
// the model preview camera that hero screens parent their models under; and the tutorial's five
// map operations, whose requests are kept (the map's camera, NPC effects and information panel
// follow them once the map scene is built).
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

    // The tutorial's map operations.
    // Flies the camera to the NPC of that number / to the player's role.
    void FlyCameraToNpc(int32_t npcNo);
    void FlyCameraToSelf();
    // Switches NPC effects from an underscore-separated list; ShowNpcEffect shows the NPC task
    // markers again.
    void SetNPCEffectOnOff_UserGuideOnly(const std::string& strOnOff);
    void ShowNpcEffect();
    // Opens the information panel of the NPC object as its click does.
    void ShowMapCityNpcInfo(engine::GameObject* go);

    // What the operations asked, in order ("FlyCameraToNpc 40001", "FlyCameraToSelf",
    // "SetNPCEffectOnOff 1_0", "ShowNpcEffect", "ShowMapCityNpcInfo <object name>").
    const std::vector<std::string>& GetGuideCalls() const { return guideCalls; }

private:
    std::vector<std::shared_ptr<SceneMineRe>> unShown;
    std::vector<std::string> guideCalls;
};

}  // namespace game
