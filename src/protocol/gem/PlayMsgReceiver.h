#pragma once
// PlayMsgReceiver: the gem activity replies, on the kept object "MessageReceiver". Awake
// registers 0xA732 (query), 0xA736 (buy, whose body is not read), 0xA734 (reset), 0xA738
// (sweep) and 0xA740 (prize), in that order; nothing removes them. The client keeps no gem
// state: a result other than 1 shows its game-error text, a success changes nothing. The
// handlers leave the wait indicator alone (no request opens it).
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class PlayMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void InitNetMessage();

    static void OnRespQueryHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespBuyHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespResetHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespSweepHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespPrizeHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
