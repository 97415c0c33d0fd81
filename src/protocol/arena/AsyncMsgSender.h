#pragma once
// The arena requests to the game server. Static, main thread.
//
// AsyncMsgSender is what the arena screen uses: the match and rank requests open the wait
// indicator first, the query and the cool-down reset do not (their replies never close it).
// ArenaMsgSender sends the query, match and rank ids as heads alone, without the indicator;
// nothing calls it.
#include <cstdint>

namespace game {

class AsyncMsgSender {
public:
    static void OnQueryReq();                // 0xA701, head only
    static void OnMatchReq();                // wait indicator, 0xA705 head only
    static void OnQueryRankReq(int32_t page);  // wait indicator, 0xA703 {arenaPage = page as a short}
    static void OnResetCDReq();              // 0xA707, head only
};

class ArenaMsgSender {
public:
    static void QueryArenaInfo();  // 0xA701
    static void MatchRival();      // 0xA705
    static void QueryArenaRank();  // 0xA703 without a body
};

}  // namespace game
