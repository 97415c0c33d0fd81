#pragma once
// Records that describe one piece of equipment wherever the protocol carries it: the piece
// (EquipInfoRe) with its seated gems (EquipStoneRe), and an equipment entry of a hero, of the
// bag or of a reply (EquipDetailRe); the forge's requests and replies (strengthen, one-key
// strengthen, refine, melt or recast, merge) and the gem requests and replies (compose, inlay).
// Fields in wire order, big-endian.
#include <cstdint>
#include <memory>
#include <string>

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

// ---- the forge: each reply id is its request id + 1 (0xA459 is answered by 0xA460) ----------

// The melting screen's mode, sent as EquipResolveReq.resolveType; Strengthen is the value the
// shared equipment picker uses for the forge.
enum class EquipMeltingType : int32_t { Melting = 0, Recasting = 1, Strengthen = 2 };

// 0xA455: strengthen piece `equipId` of hero `heroId` by eating pieces or debris.
class EquipUpReq final : public MessageBody {
    GAME_RECORD(EquipUpReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(std::string, resolveEquipIds, ResolveEquipIds)  // each eaten id followed by ":"; empty with debris
    GAME_FIELD(int32_t, itemNum, ItemNum)                      // debris (item 38402001) used; 0 with pieces
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA456.
class EquipUpResp final : public MessageBody {
    GAME_RECORD(EquipUpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)  // the hero's new fight value
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int16_t, equipLevel, EquipLevel)
    GAME_FIELD(int32_t, equipFightValue, EquipFightValue)
    GAME_FIELD(uint8_t, sourceType, SourceType)  // a role resource (1 silver) and the change to it
    GAME_FIELD(int32_t, sourceChange, SourceChange)
    GAME_FIELD(int32_t, exp, Exp)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA463: strengthen without naming materials.
class EquipOneKeyStrengthReq final : public MessageBody {
    GAME_RECORD(EquipOneKeyStrengthReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipId, EquipId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA464.
class EquipOneKeyStrengthResp final : public MessageBody {
    GAME_RECORD(EquipOneKeyStrengthResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int16_t, equipLevel, EquipLevel)
    GAME_FIELD(int32_t, equipFightValue, EquipFightValue)
    GAME_FIELD(int32_t, exp, Exp)
    GAME_FIELD(int32_t, itemSurplusNum, ItemSurplusNum)  // not read
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA461: refine piece `id`; the piece's id goes first.
class EquipRefineReq final : public MessageBody {
    GAME_RECORD(EquipRefineReq)
    GAME_FIELD(int32_t, id, Id)
    GAME_FIELD(int32_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA462.
class EquipRefineResp final : public MessageBody {
    GAME_RECORD(EquipRefineResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, refineLevel, RefineLevel)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int32_t, equipFightValue, EquipFightValue)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA459: melt or recast the pieces of `equipIds` (each id followed by ":").
class EquipResolveReq final : public MessageBody {
    GAME_RECORD(EquipResolveReq)
    GAME_FIELD(std::string, equipIds, EquipIds)
    GAME_FIELD(int32_t, resolveType, ResolveType)  // an EquipMeltingType
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA460. The client reads `result`, `resolveItems` (the yields) and `resetEquipInfo` (the
// recast piece; empty after a melt), both handed to the melting screens unchanged.
class EquipResolveResp final : public MessageBody {
    GAME_RECORD(EquipResolveResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, resolveType, ResolveType)
    GAME_FIELD(int32_t, returnItemNum, ReturnItemNum)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
    GAME_FIELD(int32_t, equipMoney, EquipMoney)
    GAME_FIELD(std::string, resolveItems, ResolveItems)
    GAME_FIELD(std::string, resetEquipInfo, ResetEquipInfo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA457: no screen sends it.
class MergeEquipReq final : public MessageBody {
    GAME_RECORD(MergeEquipReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipId, EquipId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA458.
class MergeEquipResp final : public MessageBody {
    GAME_RECORD(MergeEquipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int32_t, equipNo, EquipNo)  // the piece's new equipment number
    GAME_FIELD(int32_t, equipFightValue, EquipFightValue)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Defined with no message id; exchanged by no screen.
class EquipReq final : public MessageBody {
    GAME_RECORD(EquipReq)
    GAME_FIELD(int64_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipNo, EquipNo)
    GAME_FIELD(int32_t, position, Position)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class EquipResp final : public MessageBody {
    GAME_RECORD(EquipResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, heroId, HeroId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- gems: compose (0xAC02 / 0xAC03) and inlay or removal (0xAC00 / 0xAC01) ------------------

// Make `compCount` gems `stoneNo2` from the material gem `stoneNo1`.
class CompStoneReq final : public MessageBody {
    GAME_RECORD(CompStoneReq)
    GAME_FIELD(int32_t, stoneNo1, StoneNo1)
    GAME_FIELD(int32_t, stoneNo2, StoneNo2)
    GAME_FIELD(int16_t, compCount, CompCount)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The gems consumed and made come with the bag's item notice.
class CompStoneResp final : public MessageBody {
    GAME_RECORD(CompStoneResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// `flag` 0 seats gem `stoneNo` in seat `seat` (1 to 5) of the piece; 1 takes it out.
class InlayStoneReq final : public MessageBody {
    GAME_RECORD(InlayStoneReq)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(uint8_t, flag, Flag)
    GAME_FIELD(int32_t, stoneNo, StoneNo)
    GAME_FIELD(uint8_t, seat, Seat)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// The whole piece after the change in `equipInfo`.
class InlayStoneResp final : public MessageBody {
    GAME_RECORD(InlayStoneResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, heroId, HeroId)
    GAME_FIELD(int32_t, equipId, EquipId)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(std::shared_ptr<EquipInfoRe>, equipInfo, EquipInfo)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
