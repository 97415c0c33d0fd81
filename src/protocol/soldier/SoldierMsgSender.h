#pragma once
// SoldierMsgSender: the soldier upgrade request to the game server. Static, main thread. The wait
// indicator opens first (closed again, logged, when the connection is down); the reply comes back
// to SoldierMsgReceiver.
#include <cstdint>

namespace game {

class SoldierMsgSender {
public:
    // 0xA413 UpgradeSoldierReq: one level up for soldier kind `soldierType` (1 to 5), with
    // `useCoin` extra gold offered to raise the chance.
    static void UpgradeSoldier(uint8_t soldierType, int32_t useCoin);
};

}  // namespace game
