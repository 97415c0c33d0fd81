#pragma once
// ClubMsgReceiver: the club replies (0xBB26 to 0xBB48; the legion guild has GuildMsgReceiver).
// A receiver of the start scene's "MessageReceiver": twelve handlers registered when it wakes,
// none removed. Every handler closes the wait indicator first. The role's club id lives in the
// log-in record's 16-bit `guildId` (0: no club; an id that does not fit is logged and stored as
// 0); the club window (GuildUIPanel) keeps the rest. A result a handler does not name goes to
// ClientErrors::ResultError. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class ClubMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    // A waiting time (ms) as one number and its unit: whole hours (1) from an hour on either
    // side of 0, else the minutes of the hour (2) when not 0, else the seconds of the minute (3);
    // every division truncates toward zero.
    static int64_t CalculateTime(int64_t time, int32_t& unit);

    static void OnCreateClubResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnGetClubInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnSearchClubResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnJoinClubResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnOperationClubResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnUpdateClubInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnGetClubEventInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnGetClubRequestInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnGetClubMemberInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnClubAppointResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnClubBuildResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnClubUpgradeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

private:
    static void InitNetMessage();
};

}  // namespace game
