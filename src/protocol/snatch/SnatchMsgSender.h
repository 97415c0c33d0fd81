#pragma once
// SnatchMsgSender: the treasure-snatching requests to the game server. Every operation opens
// the wait indicator first (and closes it again when the request cannot be sent). Static, main
// thread.
#include <cstdint>
#include <string>

namespace game {

class SnatchMsgSender {
public:
    // 0xCC17, head only: the safe-mode time left (the city asks on entering).
    static void GetSnatchInfo();
    // 0xCC11 {operatingMode}: 1 buy and enter safe mode, 2 leave it.
    static void SafeModeToggle(uint8_t toggle);
    // 0xCC13 {stoneNo}: the holders of that fragment.
    static void GetRivalList(int32_t stoneNo);
    // 0xCC15 {lootRoleName, isNPC, stoneNo, lootTimes}: the record's wire order, not the order
    // of the arguments.
    static void Loot(const std::string& lootRoleName, int32_t stoneNo, int32_t lootTimes, uint8_t isNPC);
    // 0xCC19 {stoneNo, mixType}: 0 combine once, 1 as many as the fragments allow.
    static void SnatchMix(int32_t stoneNo, uint8_t mixType);
};

}  // namespace game
