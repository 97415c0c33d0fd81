#pragma once
// SystemMsgReceiver: the game-master console's reply. Awake registers it for good (0xFF01).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class SystemMsgReceiver : public engine::Behaviour {
public:
    static constexpr int32_t SERVER_GM_CMD_RESP = 0xFF01;

    std::string command;  // not read

    void InitNetMessage();
    // Result 1 logs "GM Command Success!"; any other result is not reported.
    void OnRespGm(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    void Awake() override;
};

}  // namespace game
