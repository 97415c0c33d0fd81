#pragma once
// WorldMapMain: the world map scene's controller, present while the scene "WorldMap" is loaded
// (its WorldMapScene component opens it, hands it the scene's prefabs and runs its Start and
// OnDestroy). The cities, NPCs and mine places of the map root wired to their taps and labels;
// the route graph read from the scene's route tree (InitPath; see docs/features/worldmap.md for the
// naming); the role objects (instances of the scene's own and other role prefabs, "self_<id>"
// with the own walker, "other_<id>" with the other-role mover and tap: avatar, name, guild name,
// fight and protection markers, the escort cart) placed at their ground point and registered
// with WorldMapData, other roles walking to their reported points;
// the five patrols; the camera's start and flights;
// the map NPCs shown ("mapnpc_<no>" objects); the own protection's one-shot timer; taking a
// mine's display off the scene, recorded in order; the model preview camera that hero screens
// parent their models under; and the tutorial's five map operations, whose requests are kept
// (the map's camera, NPC effects and information panel follow them once the map is drawn).
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace game {

class MapRolePointRe;
class SceneMineRe;

// One route path of the map: its points' numbers and positions in child order, and its link
// segments as pairs (the point, the link's far end).
struct WorldMapPath {
    int32_t no = 0;
    std::vector<int32_t> pointNoList;
    std::vector<engine::Vector3> pointList;
    std::vector<engine::Vector3> pointPathList;
};

class WorldMapMain {
public:
    static constexpr int32_t NEARSET_POINT_RANGE = 30;
    static inline const engine::Vector3 kNoPoint{-9999.0f, -9999.0f, -9999.0f};
    static constexpr int32_t kPatrolModels[5] = {34300007, 34300009, 34300121, 34300122, 34300123};

    // The controller of the loaded world map scene, or nullptr.
    // The monster group and the fight id of the current world-map fight.
    static inline std::string WorldMapFightGw;
    static inline int64_t WorldMapFightId = 0;

    static WorldMapMain* Instance();
    // The scene is loaded (a fresh controller) / gone.
    static WorldMapMain& Open();
    static void Close();

    // ---- the scene ----
    // Set by the scene before Start: the role prefabs and the model preview camera prefabs.
    engine::Ref<engine::GameObject> selfPrefab;
    engine::Ref<engine::GameObject> otherPrefab;
    engine::Ref<engine::GameObject> modelCamera;
    engine::Ref<engine::GameObject> npcModelCamera;
    // Builds the map under the scene root `root` (its "MapCity" and "Path"): closes every panel,
    // reads the operating level, wires the map objects, the task markers, the route graph, the
    // model cameras, the camera's start, Init, the mines and the patrols.
    void Start(engine::Transform* root);
    // The labels and taps of the table's cities and NPCs and the map's mine places; NPCs of
    // table type 2 hidden. A row without its object, or an object without a named child, is
    // skipped and logged once with the path.
    void InitMapCityInfo();
    // The two model preview cameras ("ModelCamera", "NpcModelCamera") at (200, 0, 0).
    void InitModelCamera();
    // The HUD, the cached roles and NPCs, a running count-down, the entry walks, an interrupted
    // escort and the message an escort fight left.
    void Init();
    // The scene goes: the caches, the mine robbery scene data, every panel and the mine expiry
    // timer cleared; nothing while the application quits.
    static void OnDestroy();
    // Taps on a city's / an NPC's "Panel/Collider": the pop-up over the object, below the map's
    // level only the tip.
    void ShowMapCityInfo(engine::GameObject* go);
    // Walks the own role to the mine place at that position / of the tapped "Panel/Collider";
    // below the map's level only the tip, while escorting the tip "worldmap_escort_tip_4".
    void MoveToMine(int32_t pos);
    void MoveToMine(engine::GameObject* go);
    // The role shows a guild name (its "UIPanel/ClubName" active); false without object.
    bool HasClubName(int32_t roleId) const;
    engine::GameObject* GetNpcModelCameraObj() const { return npcModelCameraObj.get(); }
    engine::Ref<engine::GameObject> npcModelCameraObj;
    static constexpr const char* kMineTimer = "MineAutoDisappear";

    // ---- the route graph ----
    engine::Ref<engine::Transform> mapCityRoot;
    engine::Ref<engine::Transform> pathRoot;
    std::vector<WorldMapPath> pathList;
    std::vector<std::pair<int32_t, engine::Vector3>> cityPointDic;  // first met per city
    // Reads the route tree under `root` (each child a path "<x>_<no>", each grandchild a point:
    // "c<city>" or "<no>", with a kits::NodeLink for a link).
    void InitPath(engine::Transform* root);
    engine::Vector3 GetPointPos(int32_t no) const;
    engine::Vector3 GetNearestPoint(const engine::Vector3& pos) const;
    std::vector<int32_t> GetOnPathNoList(const engine::Vector3& pos) const;
    int32_t GetStartPathNo(const std::vector<engine::Vector3>& path, int32_t curPathNo) const;
    int32_t GetOnPathNo(const engine::Vector3& pos) const;
    bool IsPathPoint(const engine::Vector3& pos) const;
    bool IsCityPoint(const engine::Vector3& point) const;
    static bool WorldMapPointEqual(const engine::Vector3& a, const engine::Vector3& b);
    // The route point number an object's walk ends at (the first child of its "PathPointNo").
    static std::optional<int32_t> PathPointNoOf(engine::Transform* obj);
    // The authored map NPC "Npc/<no>" under mapCityRoot, or nullptr.
    engine::Transform* FindNpc(int32_t npcNo) const;
    // The map object a target number names by its length: below 3 digits an NPC, 3 or 4 a mine
    // place, else a city; nullptr when there is none.
    engine::Transform* FindTargetObject(int32_t no) const;

    // The main hero has reached the map's operating level; else the word tip "canot_operate".
    int32_t canOperateLv = 0;
    bool CanOperate() const;

    // The object of the role (made once per role id; a second call moves the one there): the own
    // role from selfPrefab with the main hero's current equipment (its protectPVPTime above 0
    // starts the protection timer), others from otherPrefab; the avatar under "Model", scale 40,
    // the name, the markers by status, the cart for an escort, the guild name (without one the
    // markers sit 24 lower). An avatar that cannot be built leaves the role without a model.
    engine::GameObject* CreateRole(const std::shared_ptr<MapRolePointRe>& role);
    // The markers and the cart by status; another role walks to its cached point (the own role
    // follows its own walk). A role without an object does nothing, logged.
    void UpdateRole(const std::shared_ptr<MapRolePointRe>& role);
    // Status markers: in a fight for 1, 5, 6; protected for 2, 3; a cart for 4, 5, 6.
    static bool InFight(int status) { return status == 1 || status == 5 || status == 6; }
    static bool InProtect(int status) { return status == 2 || status == 3; }
    static bool Escorting(int status) { return status >= 4 && status <= 6; }
    // The own protection's end: the position reported, the own record free, its markers redrawn.
    void ProtectPvpTimeEnd();
    // The cart of that kind under the role's "Escort" (one at most) with its kind's speed ratio;
    // its removal with the ratio back to 1.
    void CreateEscortCar(engine::GameObject* roleObj, int32_t type);
    void DestroyEscortCar(engine::GameObject* roleObj);
    void DestroySelfEscortCar();
    // The cart's clip on the role of that transform ("run" or "idle"); no cart: nothing.
    void PlayEscortRunAnim(engine::Transform* role, bool play);
    // The five patrol NPCs ("patrolnpc_<model>") at random cities, roaming.
    void ShowNpcPatrol();
    const std::vector<engine::Ref<engine::GameObject>>& GetPatrols() const { return patrols; }
    // The map NPC is shown (its authored object active, or its marker made).
    bool GetNpcIsShow(int32_t npcNo) const;
    // Shows / removes the map NPC of that MapCityNPC number ("mapnpc_<no>"; once per number).
    void ShowNpc(int32_t npcNo);
    void UnShowNpc(int32_t npcNo);
    engine::GameObject* GetNpcObj(int32_t npcNo) const;

    // Builds the route of that cart kind (its EscortInfo path's route points) and starts the own
    // escort walk along it; a kind without a row or points escorts without a route, logged.
    void StartEscort(uint8_t biaocheType);
    uint8_t GetEscortCart() const { return escortCart; }

    // The own role's protection against attacks: after `seconds` (above 0) the own record's
    // status and protectPVPTime become 0 and its position is reported (0xAC06) at once.
    static constexpr const char* kProtectTimer = "WorldMapProtectPVP";
    static void StartProtection(int16_t seconds);

    // The map's mines: without a list nothing; else every place hidden, every cached mine shown,
    // the own mines asked for (0xB201) and the one repeating "MineAutoDisappear" started.
    void InitMine();
    // Shows a new mine at its place ("zlNum/maxMiners", its model replaced) / redraws a known
    // one's occupier count. A position without its place is logged once.
    void ShowMine(const std::shared_ptr<SceneMineRe>& mineRe);
    void UpdateMine(const std::shared_ptr<SceneMineRe>& mineRe);
    const std::vector<std::shared_ptr<SceneMineRe>>& GetShownMines() const { return shown; }
    int GetMineUpdateCount() const { return mineUpdates; }

    // Removes the mine's display from the scene.
    void UnShowMine(const std::shared_ptr<SceneMineRe>& mineRe);
    // Every second: the cached mines whose time ran out strictly before now leave the map; the
    // own occupations that ended move to the rewards.
    void MineAutoDisappear();

    // The model preview camera object of the world map (null until the scene made one).
    engine::GameObject* GetModelCameraObj() const { return modelCameraObj.get(); }
    engine::Ref<engine::GameObject> modelCameraObj;

    const std::vector<std::shared_ptr<SceneMineRe>>& GetUnShownMines() const { return unShown; }

    // The camera to the own cached role's point at once, asking for the roles around it.
    void InitCameraPos();
    // The tutorial's map operations.
    // Glides the camera to the NPC of that number / to the player's role.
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
    std::vector<engine::Ref<engine::GameObject>> patrols;
    uint8_t escortCart = 0;
    std::vector<std::shared_ptr<SceneMineRe>> unShown;
    std::vector<std::shared_ptr<SceneMineRe>> shown;
    int mineUpdates = 0;
    std::vector<std::string> guideCalls;
    std::vector<std::string> loggedMissing;
    // Logs a missing scene object once per path.
    void LogMissing(const std::string& path);
    // The child of `obj` at `path`, or nullptr logged once.
    engine::Transform* Child(engine::Transform* obj, const std::string& objPath, const std::string& path);
    void MoveToMinePlace(engine::Transform* place, int32_t pos);
    engine::Transform* MinePlace(int32_t position);
    void EntryWalks();
    void OpenInfoPanelOver(engine::GameObject* collider, bool city);
    engine::GameObject* BuildAvatar(int32_t heroNo, const std::string& equipNoStr) const;
    void SetMarkers(engine::GameObject* obj, uint8_t status);
};

}  // namespace game
