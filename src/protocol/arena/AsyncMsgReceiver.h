#pragma once
// AsyncMsgReceiver: the arena replies, on the kept object "MessageReceiver". Awake registers,
// for the life of the process, 0xA706 (rivals), 0xA702 (arena state), 0xA704 (ranking page)
// and 0xA708 (cool-down bought off), in that order. The places live in RoleData, everything
// else in the open arena screen: a reply while the screen is closed changes only RoleData
// (places, the paid resource). A result other than 1 shows its game-error text and changes
// nothing; the match and rank replies close the wait indicator first.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class AsyncMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void InitNetMessage();

    static void OnRespMatchInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryRankInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespResetCD(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
