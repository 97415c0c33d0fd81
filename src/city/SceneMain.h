#pragma once
// SceneMain: the root behaviour of the main-city scene, on the city camera next to its
// CameraFollow and RoleController. A scene singleton: Instance() is set while the city scene
// is loaded (code elsewhere tests it to know whether the city is there).
//
// Start runs the city's start-up: the model preview cameras, the first queries, the main HUD,
// the screens a finished battle asks for, the city's title, the role and NPC objects, the city
// camera mode and a pending walk to an NPC; then the shop-opened offer of the last stage.
//
// Scene properties: "selfPrefab", "otherPrefab", "modelCamera", "modelContrastCamera",
// "npcModelCamera" (resource paths of prefabs), "roleController" (a RoleController; default the
// one on this object).
//
// Role objects are named "self_" + role id (the own role) and "other_" + role id, NPC objects
// "npc_" + number. A role object has the children "Model" (the hero model's parent),
// "LookatTarget", "HeadTopName" and "HeadTopClubName" (each with a HeadTopName).
#include <any>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "tables/StageRows.h"

namespace game {

class RoleController;
class SceneRolePointInfo;
class NotifyUpdateEquipResp;

class SceneMain : public engine::Behaviour {
public:
    static SceneMain* Instance();

    engine::Ref<engine::GameObject> selfPrefab;
    engine::Ref<engine::GameObject> otherPrefab;
    engine::Ref<RoleController> roleController;
    engine::Ref<engine::GameObject> modelCamera;
    engine::Ref<engine::GameObject> modelContrastCamera;
    engine::Ref<engine::GameObject> npcModelCamera;
    // The preview cameras made at start; hero screens parent their model previews under them.
    engine::Ref<engine::GameObject> newModelCamera;
    engine::Ref<engine::GameObject> newModelContrastCamera;
    engine::Ref<engine::GameObject> newNpcModelCamera;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

    void Init();
    // The first queries of the city, each model's query only while the model has no data.
    void SendMessage();
    // Reopens the asynchronous arena's and the campaign's screens after their battles.
    void ShowActivityPanel(bool campaignEnd, bool asyncEnd);
    // Rotation and follow offset of the city camera for the graphics setting's camera mode;
    // then the joystick frame turns with the camera.
    void ApplyCityCameraMode();
    // Player control off and on around a reconnection (camera follow and role controller).
    void DisableControl();
    void EnableControl();
    void CloseCountDownPanel();
    // The better-equipment offer and the return to the hero screens of an awakening errand.
    void GetAdvancedEquip();
    // The shop-opened offer of the last stage result, shown once.
    void ShowShopOpen();
    void ShowShopOpenDialog(int32_t refreshShop);
    void GoShopNpc(std::any param);
    void InitModelCamera();
    void InitModelContrastCamera();

    void CreateAllRole();
    void CreateAllNpc();
    // One role object from its record; a role id met again replaces the earlier object.
    void CreateRole(const std::shared_ptr<SceneRolePointInfo>& info);
    void CreateNpc(const SceneNpcInfo& info);
    // Rebuilds the model of a role whose equipment changed.
    void HeroAvatar(const NotifyUpdateEquipResp& nuer);
    // Whether the role's club label is shown (false without object).
    bool HasClubName(int64_t roleId) const;

private:
    engine::GameObject* BuildBaseModel(int32_t heroNo, const std::string& equipNoStr);
};

}  // namespace game
