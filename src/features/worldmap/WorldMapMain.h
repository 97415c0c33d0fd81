#pragma once
// WorldMapMain: the world map scene's controller, present while the scene "WorldMap" is loaded
// (its WorldMapScene component opens it). So far: the role objects ("self_<id>" with the own
// walker, "other_<id>") placed at their ground point, moved and registered with WorldMapData;
// the map NPCs shown ("mapnpc_<no>" objects); the own protection's one-shot timer; taking a
// mine's display off the scene, recorded in order; the model preview camera that hero screens
// parent their models under; and the tutorial's five map operations, whose requests are kept
// (the map's camera, NPC effects and information panel follow them once the map is drawn).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace game {

class MapRolePointRe;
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

    // The object of the role (made once per role id; a second call moves the one there). The own
    // role's object gets the walker; its protectPVPTime above 0 starts the protection timer.
    engine::GameObject* CreateRole(const std::shared_ptr<MapRolePointRe>& role);
    // Moves the role's object to its cached point (its marks and cart come with the map's art).
    void UpdateRole(const std::shared_ptr<MapRolePointRe>& role);
    // Shows / removes the map NPC of that MapCityNPC number ("mapnpc_<no>"; once per number).
    void ShowNpc(int32_t npcNo);
    void UnShowNpc(int32_t npcNo);
    engine::GameObject* GetNpcObj(int32_t npcNo) const;

    // Builds the route of that cart kind and starts the own walk along it (escorting).
    void StartEscort(uint8_t biaocheType);
    uint8_t GetEscortCart() const { return escortCart; }

    // The own role's protection against attacks: after `seconds` (above 0) the own record's
    // status and protectPVPTime become 0 and its position is reported (0xAC06) at once.
    static constexpr const char* kProtectTimer = "WorldMapProtectPVP";
    static void StartProtection(int16_t seconds);

    // The map's mines: shows every cached mine and asks for the own mines (0xB201).
    void InitMine();
    // Shows a new mine / redraws a known one's occupier count.
    void ShowMine(const std::shared_ptr<SceneMineRe>& mineRe);
    void UpdateMine(const std::shared_ptr<SceneMineRe>& mineRe);
    const std::vector<std::shared_ptr<SceneMineRe>>& GetShownMines() const { return shown; }
    int GetMineUpdateCount() const { return mineUpdates; }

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
    std::map<int32_t, engine::Ref<engine::GameObject>> npcObjs;
    uint8_t escortCart = 0;
    std::vector<std::shared_ptr<SceneMineRe>> unShown;
    std::vector<std::shared_ptr<SceneMineRe>> shown;
    int mineUpdates = 0;
    std::vector<std::string> guideCalls;
};

}  // namespace game
