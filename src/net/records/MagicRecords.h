#pragma once
// The record of one magic item wherever the protocol carries magic items. Big-endian.
#include <cstdint>
#include <optional>

#include "net/MessageBody.h"
#include "tables/EquipRows.h"

namespace game {

class RoleWeaponInfoRe final : public MessageBody {
    GAME_RECORD(RoleWeaponInfoRe)
    GAME_FIELD(int32_t, weaponId, WeaponId)  // unique per role
    GAME_FIELD(int32_t, exp, Exp)            // experience towards the next level
    GAME_FIELD(int16_t, level, Level)        // for a core item (type 5) its colour step
    GAME_FIELD(uint8_t, position, Position)  // the main hero's position 1 to 6; 0 a spare item
    GAME_FIELD(int32_t, weaponNo, WeaponNo)  // the Magic table row
public:
    void setSequnce(ProtocolSequence& ps) const override;

    // The Magic table row of weaponNo, attached by the bag when it takes the record; never on
    // the wire. A copy, so the record stays valid when the tables are reloaded; absent when the
    // table has no such row.
    std::optional<MagicInfo> magicInfo;
};

}  // namespace game
