#pragma once
// MagicMsgSender: the magic item requests to the game server. Static, main thread. Each opens
// the wait indicator first (closed again, logged, when the connection is down); the replies come
// back to MagicMsgReceiver.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class MagicMsgSender {
public:
    // 0xE303, head only: the role's magic items (the city's start).
    static void QueryMagicInfo();
    // 0xE305 EquipWeaponReq: item `id` into position `equipPos` (1 to 6), out with 0.
    static void EquipMagic(int32_t id, int32_t equipPos);
    // 0xE307 UpgradeWeaponReq: item `id` raised by the items of `matIdList`, their ids joined by
    // "," with none after the last. An empty list sends nothing and opens no wait indicator.
    static void UpMagic(int32_t id, const std::vector<int32_t>& matIdList);

    // The ids as the upgrade request carries them: "12", "3,4,5", "" for none.
    static std::string JoinIds(const std::vector<int32_t>& ids);
};

}  // namespace game
