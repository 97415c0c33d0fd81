#pragma once
// RoleMsgReceiver: the account and role replies. So far the operation that forgets everything
// cached about the current role (log-out, role change, logging in again), the user verification
// reply and the gift-code reply.
#include <cstdint>
#include <memory>

namespace game {

class MessageBody;

class RoleMsgReceiver {
public:
    static constexpr int32_t SERVER_LOGIN_VERIFY_RESP = 0xA002;
    static constexpr int32_t SERVER_QUERY_QUEUE_RESP = 0xA012;
    static constexpr int32_t SERVER_EXCHANGE_CODE_RESP = 0xA02F;

    // Registers the reply handlers below with the client.
    static void Regist();
    // The gift-code reply: resets the redeem-code entry (also when its sub-panel was closed),
    // closes the waiting dialog and shows the success dialog or the result's error text.
    // The user verification reply: closes the wait indicator. Result 1 keeps the account's roles
    // (GlobalConfig::roleList), hands them with the remembered password to the role scene while
    // the log-in screen is open and fades into it, marks the second log-in stage and takes the
    // reply's account as the user id; 51002 shows the error and tells the log-in screen; any
    // other result shows the error.
    static void OnRespUserVerify(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The log-in queue reply: closes the wait indicator; result 1 goes to the open queue window,
    // else opens it over the log-in screen; any other result leaves an open queue.
    static void OnRespLoginQueue(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void receiveExchangeCodeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Clears the role's models in a fixed order, each step whatever the others found absent
    // (no tutorial object, no activity model), so nothing of the previous role survives. The
    // client's shared state, configuration, connections, tables and preferences stay.
    static void ClearCacheData();
};

}  // namespace game
