#pragma once
// MailMsgSender: the mail requests to the game server. Static, main thread. So far the mail
// list query (the city sends it on entering while no list has come).
#include <cstdint>

namespace game {

class MailMsgSender {
public:
    // 0xD012 ListReq {flag, index}, no wait indicator.
    static void QueryMailsList(int32_t flag, int32_t index);
};

}  // namespace game
