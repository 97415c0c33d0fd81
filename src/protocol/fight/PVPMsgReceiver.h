#pragma once
// PVPMsgReceiver: the replies and pushes of real-time fights (the real-time arena, fight type
// 9; the team battle on the fight server, 14; the fights 16 and 17), a behaviour on the kept
// object "MessageReceiver". It takes the player from a made match to a logged-in fight-server
// connection, turns the set-up into the battle scene, starts the opening count-down, re-enters
// a running fight after a lost connection, ends the fight with the result screen 3.0 s after
// the game is over, and keeps the real-time arena standing in SyncPvpData.
//
// Awake registers the handlers (table order in the .cpp); OnDestroy removes them unless the
// application quits. A body of another class than its id's record is logged and ignored.
//
// State it keeps elsewhere: RoleData::isConnectFight (a fight log-in is under way or done),
// isFightReconnect (re-entering a running fight), PvpRoleId, RolePvpCreateBattleData,
// RoleInfoList, CurrentBattleState; SyncPvpData's fight server address and ticket, isFightEnd
// and the standing; FightData's type, Time, isPvpEnd and pvpGameOverData.
//
// Made safe: the fight server's address of a fight-ready reply must be host ":" port (host of
// name or address characters, port 1 to 65535) before anything connects; the ticket goes only
// into the log-in request and SyncPvpData, never into a log line. The first connection is
// given 8.0 s of game time: then the attempt is reported as failed through the connection (the
// supervisor tells the player) and no log-in is ever sent on a later connection.
// Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace game {

class MessageBody;
class NetworkTransformReceiver;
class Warrior;

class PVPMsgReceiver : public engine::Behaviour {
public:
    static constexpr float kEnterFightDelay = 2.0f;    // set-up to scene load, versus screen absent
    static constexpr float kResultDelay = 3.0f;        // game over to the result screen
    static constexpr float kFirstConnectTimeOut = 8.0f;  // game time

    // The component set by the latest Awake; null once it is destroyed.
    static PVPMsgReceiver* Instance();

    void Awake() override;
    void OnDestroy() override;
    void InitNetMessage();

    // The "waiting for the other player" tip: "SystemInfoWordTipsPanel" with the text of
    // "my_sync_pvp_wait_other", staying, in yellow (0.95, 0.95, 0.08).
    static void ShowWaitOther();

    // Whether `server` is host ":" port as a fight-ready reply must give it; the parts.
    static bool SplitServer(const std::string& server, std::string& host, int32_t& port);

    // ---- handlers ------------------------------------------------------------------------------
    void OnSubmitFightResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnCancelSubmitFightResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnFightReadyResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnFightLoginResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnCreatBattleDataResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnBeginCountDownResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnEndFightResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnQueryInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnQueryRankInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnFightHistroyResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnGetAwardResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnFightReadyReconnectResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnGameOverResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnQuitPvpFightResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnReConnectCompleteResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnReBackMainSceneResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xFC16: each relayed state goes to its army's receiver; outside a battle, or for an army
    // not in it, ignored.
    void OnTransformChangeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The army of a fight-server object id in the running battle, or null.
    static Warrior* ArmyOf(int32_t objId);
    // The event receiver on that army's hero object, or null (no battle, no army, no object).
    static NetworkTransformReceiver* ReceiverOf(int32_t objId);

    // In-fight pushes: each finds the army its record names and hands the record to that army's
    // NetworkTransformReceiver; list pushes go element by element. Outside a battle, for an
    // absent army or one without a hero object, nothing happens.
    // 0xFC48: `time` first (also outside a battle); act type 1 attack, 2 skill, others nothing.
    void OnPVPAttackResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnPvpHurtResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);        // 0xFC49
    void OnPvpBuffResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);        // 0xFC50
    void OnSkillBreakResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);     // 0xFC26
    void OnWarriorDeathResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);   // 0xFC28
    void OnBuffHurtResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);       // 0xFC35
    void OnHpBackResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);         // 0xFC36
    void OnHeroSprintResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);     // 0xFC67
    void OnResurrectionCountDownResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);  // 0xFC55
    void OnResurrectPlayerResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);        // 0xFC59
    // 0xFC61: the morale change only for the player's main side; dead armies keep their maxima.
    void OnPlayerHpHighChangeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xFC46: result 1 announces the switch of the helper group; other results nothing.
    void OnSwitchSkillGroupResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xFC37: the summoner's armies join the field in list order, facing as its hero: type 1 a
    // hero copy (looks from the hero row, values from the record), type 2 a monster of the
    // mutual-attack battle; other types, and a summon whose row is missing (logged), skipped.
    // Each is scryed and lives until killed.
    void OnSummonResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // ---- steps -------------------------------------------------------------------------------
    // Battle state PVP, the city's "BackgroundRoot" and "CityFinger" destroyed, "SyncPvpPanel"
    // and "MainUIPanel" closed, "zc_jingjichang" loaded behind the loading panel.
    void EnterToPVPFight();
    // The same for the team battle: "AttackMutualPvpPanel", "AttackMutualTeamPanel",
    // "MainUIPanel" closed, "zc_duigongGK" loaded.
    void EnterToAttackMutualFight();
    // Starts the network clock on "MessageReceiver".
    static void OnHeartStart();
    // The failed re-login dialog's button: closes "FightPanel" and joins the city.
    void OnSureHandler(std::any param);

    // Waits for the fight connection, then logs in with the ticket (see the top).
    engine::Coroutine connect(std::string uuid, uint8_t reconnectType);
    // After 3.0 s: "FightPanel" closed; "PvpResultPanel" opened with the outcome while the
    // battle scene is still loaded.
    engine::Coroutine delayShowPvpResult(int32_t isWin);

    float time = 0.0f;  // engine time of the last action push

private:
    // Starts connecting to the checked address and the log-in coroutine.
    void StartFightConnection(const std::string& host, int32_t port, const std::string& uuid, uint8_t reconnectType);
    int32_t connectAttempt_ = 0;  // a newer attempt ends an older coroutine
};

}  // namespace game
