#pragma once
// GuildMsgReceiver: the legion guild replies (0xA754 to 0xA782; the club has its own receiver).
// A receiver of the start scene's "MessageReceiver": fifteen registrations when it wakes, none
// removed. Guild state replies (query, join or apply, create, dismiss) each build a new
// PlayerGuildData (result 1: in that guild; any other result: in none, no error shown); member
// replies change members by the ids of `idStr`, in order; the log reply replaces the log; the
// search keeps the guilds of the player's kingdom and stores them only for an empty `param`.
// The open guild windows are refreshed. No guild request opens the wait indicator. Main thread.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class GuildMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    static void OnGuildInfoResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRefreshGuildDetailInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void RefreshGuidMemberInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnQueryGuildLog(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnSearchGuild(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnQueryGuildApply(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnManageGuildApply(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnEditGuildNotice(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnEditGuildSetting(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnVisitPrizeGuildMember(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

private:
    static void InitNetMessage();
};

}  // namespace game
