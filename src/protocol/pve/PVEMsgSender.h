#pragma once
// PVEMsgSender: the requests of every game-server fight and of the stage progress, through
// which screens and mode controllers start a fight, report its end, leave it, sweep stages,
// take chapter star boxes and buy stage attempts. Each builds its record, opens the network
// wait panel first where a reply closes it, and sends on the game connection. The fight-end
// report and the count-down request are held (Client's resend slot): a reconnection sends them
// once more until their reply drops them. Each returns whether the request went out now (a
// held one stays held either way). Main thread only.
#include <cstdint>
#include <string>

#include "net/records/PveFightRecords.h"

namespace game {

class PVEMsgSender {
public:
    // 0xAA01 StartFightReq, wait. The lines are copied into a new list and `size` is its
    // length; no deployment is an empty list (size 0, nothing after it).
    static bool StartPassReq(uint8_t fightType, uint8_t isFight, std::string defendStr,
                             const RecordList<StartFightPosInfo>& PosInfoList);
    // 0xD118, head only, wait: leave the running fight.
    static bool ReqBreakFight();
    // 0xAA09 FightEndReq without drops (dropCount 0, no list), wait, held. The list is copied
    // and the count written as passed; winSide goes out as a byte.
    static bool ReqFightEnd(int32_t fightArmyNum, const RecordList<ArmyFightingInfo>& armyFightingInfos,
                            int64_t fightId, int32_t fightServerId, uint8_t rt, int32_t winSide, std::string reserve,
                            int16_t killNpcId, int16_t fightTime, uint8_t threeKill, uint8_t killNum);
    // 0xAA09 FightEndReq with the picked drop bags, wait, held. Both lists are copied and both
    // counts written as passed.
    static bool ReqFightEnd(int32_t fightArmyNum, const RecordList<ArmyFightingInfo>& armyFightingInfos,
                            int32_t dropCount, const RecordList<DropBagInfo>& dropBagInfoList, int64_t fightId,
                            int32_t fightServerId, uint8_t rt, int32_t winSide, std::string reserve,
                            int16_t killNpcId, int16_t fightTime);
    // 0xD116, head only, held: start the fight's count-down.
    static bool ReqCountDownTime();
    // 0xA505 GetPrizeReq: take chapter star box `prizeNo` (1 to 3).
    static bool ReqGetPrize(uint8_t chapterType, int32_t chapterNo, uint8_t prizeNo);
    // 0xA511 SweepReq, wait.
    static bool ReqSweep(uint8_t chapterType, int32_t chapterNo, int32_t battleId, uint8_t times);
    // 0xD120 FightNumReq with battleNo = passNo: buy a reset of the stage's attempts.
    static bool ReqResetCanFightNum(uint8_t chapterType, int32_t chapterNo, int32_t passNo);
};

}  // namespace game
