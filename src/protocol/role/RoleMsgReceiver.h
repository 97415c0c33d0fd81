#pragma once
// RoleMsgReceiver: the behaviour that keeps the network traffic moving and carries the player
// from a verified account to a logged-in role whose data fills the models. It lives on the kept
// object "MessageReceiver" (it must outlive every scene change: without it no message is
// delivered). Awake registers the account and role reply handlers; Update delivers the queued
// messages of every feature, once per frame, on the main thread. The registrations are never
// removed: a second receiver replaces them with its own.
//
// After a log-in it also owns the stamina and energy recovery timer "AutoUpdateSpAndEnergy"
// (one second) and the skill-point refresh timer "AutoUpgradeSkillPoint" (five seconds). The
// recovery timer removes itself on the first tick that finds no role detail, so a role-cache
// clear ends it without being told.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class RoleMsgReceiver : public engine::Behaviour {
public:
    static constexpr int32_t SERVER_RECONNECT_REQ_RESP = 0xFFFA;
    static constexpr int32_t SERVER_GET_SYS_TIME_RESP = 0xFF03;
    static constexpr int32_t SERVER_LOGIN_VERIFY_RESP = 0xA002;
    static constexpr int32_t SERVER_QUERY_QUEUE_RESP = 0xA012;
    static constexpr int32_t SERVER_LOGIN_RESP = 0xA006;
    static constexpr int32_t SERVER_FUNGUIDE_RESP = 0xA036;
    static constexpr int32_t SERVER_ROLE_CHECK_NAME_RESP = 0xA004;
    static constexpr int32_t SERVER_ROLE_CHANGE_RESP = 0xA02B;
    static constexpr int32_t SERVER_LOGOUT_RESP = 0xA016;
    static constexpr int32_t SERVER_PASSIVITY_LOGOUT_RESP = 0xA010;
    static constexpr int32_t SERVER_ROLE_DETAIL_RESP = 0xA018;
    static constexpr int32_t SERVER_ROLE_INFO_RESP = 0xA020;
    static constexpr int32_t SERVER_WATCH_ROLE_RESP = 0xA022;
    static constexpr int32_t SERVER_UPDATE_NEW_GUIDE_STEP_RESP = 0xA028;
    static constexpr int32_t SERVER_UPDATE_SP_RESP = 0xA02C;
    static constexpr int32_t SERVER_UPDATE_EG_RESP = 0xA038;
    static constexpr int32_t SERVER_EXCHANGE_CODE_RESP = 0xA02F;
    static constexpr int32_t SERVER_POPREDPOINT_RESP = 0xA032;

    static constexpr const char* kSpTimer = "AutoUpdateSpAndEnergy";
    static constexpr const char* kSkillPointTimer = "AutoUpgradeSkillPoint";

    // Stamina and energy rules of the logged-in role, set by the log-in reply.
    int32_t addSpTime = 0;  // seconds per stamina point (Base "Condition105")
    int32_t maxSp = 0;      // stamina recovers by time up to this (VIP function 8)
    int32_t addEgTime = 0;  // seconds per energy point (Base "Condition169")
    int32_t maxEg = 0;      // energy recovers by time up to this (VIP function 9)

    // Registers the handlers of this receiver, in table order.
    void InitNetMessage();

    // ---- sign-in and log-in ----
    // 0xFF03: the server clock; result 1 sets the offset GetSystemTime adds, others are ignored.
    void OnRespGetSysTime(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA002: result 1 hands the roles (by index up to count) and the remembered password to
    // the role scene, fades into it (0.5 s each way), reports the first sign-in of the device
    // once ("frist"), and marks the account verified (LoginTwo, m_UID); others show the error.
    void OnRespUserVerify(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA012: result 1 starts the queue on the log-in screen or updates the open queue panel;
    // another result leaves an open queue and shows nothing.
    void OnRespLoginQueue(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA006 (answers both the log-in and the creation): stores the reply whatever its result;
    // result 1 sets the VIP level and the recovery rules, starts the role (SendReqCreateRole),
    // remembers "CurrRoleId" and asks for store 4; another result shows the error, frees the
    // role panel's confirm button and drops the log-in timing.
    void OnRespLogin(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // Starts the logged-in role: the recovery timer, the time and role detail requests, every
    // panel closed, the log-in statistics, "LoadingPanel" opened.
    void SendReqCreateRole();

    // ---- reconnection, log-out, kick-out ----
    // 0xFFFA: the reconnected game connection was accepted: connection state and budget
    // restored, a paused battle resumed, the wait panel closed, the kept request sent again;
    // in the world map the fight resumption is asked for; in the city the hero detail screens
    // close, the controls go off, the other roles are removed and the city is joined again.
    void OnReconnectServerResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA016: in "Login" nothing; a channel log-out loads "Login"; a role change loads "Login"
    // offering the reply's roles. Another result: the "log in again" dialog (110006 first logs
    // the channel out and drops the connection).
    void OnRespLogout(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA010: the server logged the player out: no automatic reconnection, the "log in again"
    // dialog with the code's text, the connection closed.
    void OnRespPassivityLogout(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // "重新登入": outside "Login" the role is forgotten, the connection dropped and "Login" loaded.
    static void OnClickOkBtn(std::any param);

    // ---- role data ----
    // 0xA018: the role detail fills the models, then asks for the formation and the tutorial
    // progress (whose arrival leads on to the city or the first fight).
    void OnRespRoleDetail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The end of the log-in road: a resumed fight takes the player back itself; else the first
    // tutorial fight when it is still to be shown, otherwise the city (JoinScene(false, 0)).
    void UserGuideDataReady();
    // Stores the role's daily counters.
    void UpdateActivityLeftTimes(uint8_t exp1, uint8_t exp2, uint8_t exp3, uint8_t exp4, uint8_t exp5, uint8_t exp6,
                                 uint8_t money, uint8_t mutualFightTimes);
    // 0xA020: the role information replaces the stored one.
    void OnRespRoleInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // One tick of recovery: at most one point of stamina and one of energy, each clock moved
    // on by exactly one interval, never above the caps.
    void AutoUpdateSpAndEnergy();
    // The role's skill points refreshed on the hero screen.
    void AutoUpgradeSkillPoint();
    // 0xA02C / 0xA038 pushes: the server's value; refFlag 0 also replaces the recovery clock.
    void OnRespUpdateSp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRespUpdateEg(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // ---- names, red dots, other roles ----
    // 0xA004: a free name lets the role information panel go on; otherwise the error.
    void OnRespCheckRoleName(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA02B: the new name, 100 coins after the first rename, the rename counted; the rename
    // panel hidden in both outcomes.
    void OnRespChangeRoleName(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA032: the server's red dots.
    void OnRespPopRedPoint(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA022: only a failure is shown.
    void OnRespWatchRole(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA028, 0xA036: accepted and ignored.
    void OnRespUpdateNewGuideStep(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRespFunGuide(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Registers the handlers that need no receiver object (the gift-code reply).
    static void Regist();
    // The gift-code reply: resets the redeem-code entry (also when its sub-panel was closed),
    // closes the waiting dialog and shows the success dialog or the result's error text.
    static void receiveExchangeCodeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Clears the role's models in a fixed order, each step whatever the others found absent
    // (no tutorial object, no activity model), so nothing of the previous role survives. The
    // client's shared state, configuration, connections, tables and preferences stay.
    static void ClearCacheData();

    void Awake() override;
    // Delivers the messages queued so far (EventDispatcher::OnUpdate).
    void Update() override;
};

}  // namespace game
