#pragma once
// The magic item records: one item (RoleWeaponInfoRe, inside other records), the query reply
// (0xE304), equip (0xE305 / 0xE306), level-up or colour upgrade (0xE307 / 0xE308) and the notice
// of new items (0xE312, no result). Fields in wire order; the query request is a head only.
// Big-endian.
#include <cstdint>
#include <optional>
#include <string>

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

// 0xE304: every magic item of the role, worn and spare.
class QueryRoleWeaponInfoResp final : public MessageBody {
    GAME_RECORD(QueryRoleWeaponInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<RoleWeaponInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE305: item weaponId into position equipPosition (1 to 6), or out of it with 0.
class EquipWeaponReq final : public MessageBody {
    GAME_RECORD(EquipWeaponReq)
    GAME_FIELD(int32_t, weaponId, WeaponId)
    GAME_FIELD(int32_t, equipPosition, EquipPosition)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE306: the request repeated, and the hero whose fight value changed.
class EquipWeaponResp final : public MessageBody {
    GAME_RECORD(EquipWeaponResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, weaponId, WeaponId)
    GAME_FIELD(int32_t, equipPosition, EquipPosition)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE307: item weaponId raised by consuming the items of weaponIds ("1021,1022").
class UpgradeWeaponReq final : public MessageBody {
    GAME_RECORD(UpgradeWeaponReq)
    GAME_FIELD(int32_t, weaponId, WeaponId)
    GAME_FIELD(std::string, weaponIds, WeaponIds)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE308: result second; the consumed ids ","-joined, the raised item's level and experience.
class UpgradeWeaponResp final : public MessageBody {
    GAME_RECORD(UpgradeWeaponResp)
    GAME_FIELD(int32_t, weaponId, WeaponId)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, delWeaponIds, DelWeaponIds)
    GAME_FIELD(int16_t, level, Level)
    GAME_FIELD(int32_t, exp, Exp)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xE312, a notice: items the role has just gained. No result.
class NotifyNewWeaponResp final : public MessageBody {
    GAME_RECORD(NotifyNewWeaponResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<RoleWeaponInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
