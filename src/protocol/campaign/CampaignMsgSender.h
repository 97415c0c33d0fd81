#pragma once
// CampaignMsgSender: the campaign requests to the game server. Each opens the wait indicator
// first. Static, main thread.
#include <cstdint>

namespace game {

class CampaignMsgSender {
public:
    static void QueryCampaignReq();               // 0xA851, head only
    static void RestCampaignReq();                // 0xA853, head only
    static void TakePrizeReq(int32_t battleNo);   // 0xA857 {battleNo}
};

}  // namespace game
