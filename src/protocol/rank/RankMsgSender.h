#pragma once
// RankMsgSender: the rank list queries, each behind the wait indicator.
#include <cstdint>

namespace game {

class RankMsgSender {
public:
    static constexpr int32_t SERVER_QUERY_RANK_REQ = 0xD130;
    static constexpr int32_t SERVER_QUERY_RANK_RESP = 0xD131;
    static constexpr int32_t SERVER_QUERY_DUIGONGRANK_REQ = 0xC031;
    static constexpr int32_t SERVER_QUERY_DUIGONGRANK_RESP = 0xC032;

    // Rank list `rankType` (1 level, 2 fight value, 3 world boss damage, 4 hero count); the
    // page sent is the low 16 bits of `pageNum`.
    static void OnRankReq(uint8_t rankType, int32_t pageNum);
    // The mutual-attack list, head only.
    static void OnDuiGongRankReq();
};

}  // namespace game
