#pragma once
// CreateSelectRoleMgr: runs the role stage of the "Login" scene, where a verified account meets
// its heroes. Four hero models stand on three stands (Tarvik and Morwen share stand 1, never
// together; Kessaly has stand 2, Dovran stand 3), with entrance, door and idle effects and the
// scene camera (CreateSelectRoleCamera on the same object).
//
// Entered with SaveData (the account's roles and the remembered password) and Init (also the
// fade's callback; its argument is ignored): Init shows the hero of the role last logged in
// ("CurrRoleId"), or for a new account the opening words and the creation flight to stand 1,
// and once the camera has arrived opens "CreateSelectRolePanel" with the roles and lets the
// hero enter. The panel then drives RoleChange and GoBackToLogin.
//
// The entrance tween tells the manager its end by the messages "ShowTarvikIdle",
// "ShowMorwenIle", "ShowKessalyIdle" and "ShowDovranIdle" (spelled so); the exits by
// "HideTarvikRole" and "HideMorwenRole".
//
// The password is kept in memory only, for the role log-in request, and never logged.
//
// Scene data (prefab properties, "@" references): "modelMorwen", "modelTarvik", "modelKessaly",
// "modelDovran", "shuInPos", "shuOutPos", "wuInPos", "weiInPos", "shuIdleEffectTra",
// "shuIdleEffectTweenTime", "inOutEffectTra", "kessalyInOutEffectTra", "dovranInOutEffectTra",
// "tarvikInEffectTra", "morwenInEffectTra", "kessalyInEffectTra", "dovranInEffectTra". A missing
// reference is logged once with its field and the step that needs it is skipped.
#include <any>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "login/CreateSelectRoleCamera.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class UserRoleRe;

class CreateSelectRoleMgr : public engine::Behaviour {
public:
    enum class HeroJob : int32_t { Tarvik = 30000001, Morwen = 30000002, Kessaly = 30000004, Dovran = 30000005 };
    using CameraMoveState = CreateSelectRoleCamera::CameraMoveState;

    // The manager of the loaded role scene, or nullptr.
    static CreateSelectRoleMgr* Instance();

    // ---- scene data ----
    engine::Ref<engine::GameObject> modelMorwen, modelTarvik, modelKessaly, modelDovran;
    engine::Ref<engine::Transform> shuInPos, shuOutPos, wuInPos, weiInPos;
    engine::Ref<engine::Transform> shuIdleEffectTra;
    float shuIdleEffectTweenTime = 1.0f;
    engine::Ref<engine::Transform> inOutEffectTra, kessalyInOutEffectTra, dovranInOutEffectTra;
    engine::Ref<engine::Transform> tarvikInEffectTra, morwenInEffectTra, kessalyInEffectTra, dovranInEffectTra;

    // ---- computed ----
    engine::Vector3 shuPos, wuPos, weiPos;
    std::vector<std::shared_ptr<engine::Material>> shuIdleEffectMats;
    engine::Color shuIdleEffectInitColor;
    float effectTweenTime = -1.0f;  // time into the idle fade; -1 when none runs
    int32_t defaultHeroNo = 0;      // 0: the creation flow
    engine::Ref<CreateSelectRoleCamera> cameraController;
    std::vector<std::shared_ptr<UserRoleRe>> roleList;

    // ---- entry ----
    void SaveData(std::vector<std::shared_ptr<UserRoleRe>> roles, std::string password);
    void Init(std::any param = {});
    void OpenCreateSelectRolePanel();

    // ---- heroes ----
    void InTarvikRole();
    void InMorwenRole();
    void InKessalyRole();
    void InDovranRole();
    void ShowTarvikIdle();
    void ShowMorwenIle();
    void ShowKessalyIdle();
    void ShowDovranIdle();
    void HideTarvikRole();
    void HideMorwenRole();
    void HideKessalyRole();
    void HideDovranRole();
    void OutTarvikRole();
    void OutMorwenRole();
    // Switches the shown hero from one role card (1 to 4) to another.
    void RoleChange(int cardShown, int cardChosen);

    bool CameraIsMoving() const;
    void StopCameraShake();
    const std::string& GetPassword() const { return password_; }
    void GoBackToLogin();
    // The hero's voice and its UI sound.
    static void PlayAuido(int32_t heroNo);

    // ---- engine ----
    CreateSelectRoleMgr();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { applicationIsQuitting_ = true; }
    void Deserialize(const engine::Properties& properties) override;

private:
    struct Hero;
    Hero HeroOf(HeroJob job);
    void Enter(HeroJob job);
    void ShowIdle(HeroJob job);
    void Exit(HeroJob job);
    void FlyThen(CameraMoveState state, void (CreateSelectRoleMgr::*then)());
    void SetIdleAlpha(float alpha);
    void SetIdleColour(const engine::Color& colour);
    void LogMissing(const char* field);
    void MsgShowTarvikIdle(const std::string&) { ShowTarvikIdle(); }
    void MsgShowMorwenIle(const std::string&) { ShowMorwenIle(); }
    void MsgShowKessalyIdle(const std::string&) { ShowKessalyIdle(); }
    void MsgShowDovranIdle(const std::string&) { ShowDovranIdle(); }
    void MsgHideTarvikRole(const std::string&) { HideTarvikRole(); }
    void MsgHideMorwenRole(const std::string&) { HideMorwenRole(); }

    std::string password_;
    std::set<std::string> logged_;
    bool applicationIsQuitting_ = false;
};

}  // namespace game
