#pragma once
// Records that describe one piece of equipment wherever the protocol carries it: the piece
// (EquipInfoRe) with its seated gems (EquipStoneRe), and an equipment entry of a hero, of the
// bag or of a reply (EquipDetailRe). Fields in wire order, big-endian.
#include <cstdint>
#include <memory>

#include "net/MessageBody.h"

namespace game {

// One gem seated in a piece (element of EquipInfoRe.stoneList).
class EquipStoneRe final : public MessageBody {
    GAME_RECORD(EquipStoneRe)
    GAME_FIELD(uint8_t, seat, Seat)        // 1 to 5; seats not listed are empty
    GAME_FIELD(int32_t, stoneNo, StoneNo)  // the gem's item number
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One piece of equipment.
class EquipInfoRe final : public MessageBody {
    GAME_RECORD(EquipInfoRe)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int32_t, heroId, HeroId)        // the hero wearing it; 0 in the bag
    GAME_FIELD(int32_t, equipNo, EquipNo)      // the Equip table row
    GAME_FIELD(uint8_t, equipType, EquipType)  // slot kind
    GAME_FIELD(int16_t, level, Level)          // strengthen level
    GAME_FIELD(int32_t, exp, Exp)              // strengthen experience towards the next level
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, refineLv, RefineLv)
    GAME_FIELD(int32_t, stoneNum, StoneNum)
    GAME_FIELD(RecordList<EquipStoneRe>, stoneList, StoneList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
    // Orders by the Character of the pieces' Equip rows, the higher first: -1 when this
    // piece's value is greater, 1 when smaller, 0 when equal. A piece whose equipNo has no
    // row sorts after every piece that has one (two such pieces compare equal).
    int CompareTo(const EquipInfoRe& other) const;
};

// One equipment entry: a piece and its count.
class EquipDetailRe final : public MessageBody {
    GAME_RECORD(EquipDetailRe)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int16_t, equipNum, EquipNum)  // below 1 in a bag change: the piece left the bag
    GAME_FIELD(std::shared_ptr<EquipInfoRe>, equipInfo, EquipInfo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
