#pragma once
// RoleMsgReceiver: role replies of the game server handled outside the role models.
#include <cstdint>
#include <memory>

namespace game {

class MessageBody;

class RoleMsgReceiver {
public:
    static constexpr int32_t SERVER_EXCHANGE_CODE_RESP = 0xA02F;

    // Registers the handlers below with the client.
    static void Regist();
    // The gift-code reply: resets the redeem-code entry (also when its sub-panel was closed),
    // closes the waiting dialog and shows the success dialog or the result's error text.
    static void receiveExchangeCodeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
