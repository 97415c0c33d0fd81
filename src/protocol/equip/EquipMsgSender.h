#pragma once
// EquipMsgSender: the forge's and the melting screen's requests to the game server. Static, main
// thread. Each opens the wait indicator, fills its record from the arguments unchecked and sends
// it; when the game connection is down nothing can answer, so the wait indicator closes again and
// the id is logged (no retry). The replies go to EquipMsgReceiver.
#include <cstdint>
#include <string>

namespace game {

class EquipMsgSender {
public:
    // 0xA455: `resolveEquipIds` the eaten pieces' ids, each followed by ":" (empty with debris);
    // `equipDebrisNum` the debris used (0 with pieces).
    static void EquipUp(int32_t heroId, int32_t equipId, const std::string& resolveEquipIds, int32_t equipDebrisNum);
    // 0xA457; no screen sends it.
    static void MergeEquip(int32_t heroId, int32_t equipId);
    // 0xA459: `equipId` the pieces' ids, each followed by ":"; `type` an EquipMeltingType.
    static void MeltingEquip(const std::string& equipId, int32_t type);
    // 0xA461: the piece's id is written before the hero's.
    static void RefiningEquip(int32_t heroId, int32_t equipId);
    // 0xA463.
    static void EquipOneKeyStrength(int32_t heroId, int32_t equipId);
};

}  // namespace game
