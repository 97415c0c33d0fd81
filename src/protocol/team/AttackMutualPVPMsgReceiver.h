#pragma once
// AttackMutualPVPMsgReceiver: the replies and pushes of the team battle (fight type 14), a
// behaviour on the kept object "MessageReceiver" (the city and the battle both need it). It
// keeps no team itself: it hands each message to the team screen, the matching screen, the
// mode controller (items and NPC armies), the battle (NPC moves, kills, the end) and the data
// models (prizes, fight count).
//
// Awake registers the 19 handlers (order in the .cpp); OnDestroy removes them unless the
// application quits. Only the four replies to requests that open the wait indicator (0xC034,
// 0xC036, 0xC042, 0xC044) close it. Pushes for the team screen are dropped while it is closed.
// A kill naming an army not in the battle: without the killer nothing is shown, without the
// victim only the kill tip is left out; both ids are logged. Main thread only.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace game {

class MessageBody;

class AttackMutualPVPMsgReceiver : public engine::Behaviour {
public:
    static constexpr float kResultDelay = 3.0f;  // prizes to the result panel, game time

    void Awake() override;
    void OnDestroy() override;
    void InitNetMessage();

    // ---- handlers ----
    void OnRefreshSceneItemResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnPickupSceneItemResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnPlayerKillResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnRefreshSceneNpcResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMonsterMoveResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnGameFinishResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualMatchResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualCancelResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnOpenMatchResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnCloseMatchResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnJoinTeamResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMakeLeaveResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualRefreshResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualLeftRefreshResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualInviteResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualInviteResultResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualPrizeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnMutualFightCountResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnTempHeroRefreshResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // The invitation dialog's buttons: OK joins the leader's team (0xC037), cancel sends
    // nothing; either lets the next invitation be shown.
    void okHandler(std::any param);
    void cancelHandler(std::any param);

    // After 3.0 s: "BRSuccessPanel" for winFlag 2, else "BRFailurePanel".
    engine::Coroutine delayShowPvpResult(uint8_t winFlag);

    bool isBeInvited = false;  // an invitation dialog waits for an answer
};

}  // namespace game
