#pragma once
// SyncPvpData: the real-time arena's state kept between its screens, its fights on the fight
// server and the reconnection of the fight connection: the player's standing, the fight
// records, the paging of the ranking list, the arena shop, the fight server's address and
// ticket from the last fight-ready reply and whether the current real-time fight is over.
//
// Lifetimes: on log-out, role change and forced re-login only the fight records are emptied
// (Clear); the standing, the shop and the fight server's address stay until the next replies
// replace them. isFightEnd is set when the fight ends and cleared by the fight-connection
// supervision after a lost connection or when the battle scene goes. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/MessageBody.h"

namespace game {

class QueryStoreResp;

// The player's arena standing; a new one is built for each reply that carries it.
class SyncPvpBaseData {
public:
    // An empty award map, and openRankMatchNo from the Base row "Condition059" read as an
    // unsigned 8-bit decimal number (0, with a log line, when the row is missing or its
    // Amount is not a number from 0 to 255).
    SyncPvpBaseData();

    uint8_t militaryRank = 0;
    int32_t point = 0;
    int32_t win = 0;
    int32_t lose = 0;
    int32_t rankNum = 0;
    bool isMilitaryFight = false;  // rank fights under way
    uint8_t militaryWinCount = 0;
    uint8_t militaryLoseCount = 0;
    uint8_t militaryFightRecord = 0;
    std::map<uint8_t, bool> militartAwardDic;  // award flags by military rank
    uint8_t stageAward = 0;
    int32_t openRankMatchNo = 0;  // the military rank from which rank fights are possible
};

// One row of the arena ranking.
struct SyncPvpRankData {
    int32_t roleId = 0;
    int32_t heroNo = 0;
    int32_t rankNum = 0;
    uint8_t militaryRank = 0;
    std::string name;
    int32_t level = 0;
};

// One past real-time fight.
struct SyncPvpFightRecordData {
    std::string targetName;
    uint8_t militaryRank = 0;
    bool isWin = false;
    int32_t targetLevel = 0;
};

class SyncPvpData {
public:
    // The single instance, created on first use.
    static SyncPvpData& Instance();

    std::shared_ptr<SyncPvpBaseData> baseData;   // absent until the arena information reply
    std::vector<std::shared_ptr<SyncPvpFightRecordData>> recordDataList;
    int32_t rankPageNum = 0;         // ranking page loaded last
    bool isTheLastRankPage = false;  // that page was the last one
    uint8_t lastMilitaryRank = 0;    // the rank the arena screen showed last
    std::shared_ptr<QueryStoreResp> syncPvpShopData;  // the last arena shop reply
    std::string lastLoginIp;    // the fight server's address
    std::string lastLoginPort;  // its port, as decimal text
    std::string lastLoginUuid;  // the ticket presented to the fight server; never logged
    bool isFightEnd = false;    // the current real-time fight is over
    RecordList<MessageBody> cardPrize;  // card prizes of the last fight end

    // Empties the fight records only; every other field keeps its value.
    void Clear() { recordDataList.clear(); }

    // Back to the first-use state (tests).
    static void Reset();
};

}  // namespace game
