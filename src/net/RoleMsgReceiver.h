#pragma once
// RoleMsgReceiver: the account and role replies. So far the operation that forgets everything
// cached about the current role (log-out, role change, logging in again) and the gift-code reply.
#include <cstdint>
#include <memory>

namespace game {

class MessageBody;

class RoleMsgReceiver {
public:
    static constexpr int32_t SERVER_EXCHANGE_CODE_RESP = 0xA02F;

    // Registers the reply handlers below with the client.
    static void Regist();
    // The gift-code reply: resets the redeem-code entry (also when its sub-panel was closed),
    // closes the waiting dialog and shows the success dialog or the result's error text.
    static void receiveExchangeCodeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Clears the role's models in a fixed order, each step whatever the others found absent
    // (no tutorial object, no activity model), so nothing of the previous role survives. The
    // client's shared state, configuration, connections, tables and preferences stay.
    static void ClearCacheData();
};

}  // namespace game
