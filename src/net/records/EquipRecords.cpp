/*
 * Lays out the equipment, forge and gem messages, and ranks pieces by their table row. Each
 * setSequnce appends field names in wire order without reading values, so a change of order must
 * be matched by the other end of the connection. Gems nest inside a piece as a counted array, and
 * a piece nests inside a bag entry or an inlay reply as a single object. CompareTo is the one
 * method that works on field values, and it depends on the Equip table reached through XmlFile.
 */
#include "net/records/EquipRecords.h"

#include <optional>

#include "tables/XmlFile.h"

namespace game {

void EquipStoneRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("seat", 0);
    ps.add("stoneNo", 0);
}

// EquipDetailRe and InlayStoneResp both embed this record, so a change to its fields alters those
// messages too.
void EquipInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("equipId", 0);
    ps.add("heroId", 0);
    ps.add("equipNo", 0);
    ps.add("equipType", 0);
    ps.add("level", 0);
    ps.add("exp", 0);
    ps.add("fightValue", 0);
    ps.add("refineLv", 0);
    ps.add("stoneNum", 0);
    // stoneNum says how many gems follow, not how many seats exist: with gems in seats 1 and 4 it
    // is 2, and the seat numbers travel inside the elements.
    ps.addObjectArray("stoneList", "EquipStoneRe", "stoneNum");
}

int EquipInfoRe::CompareTo(const EquipInfoRe& other) const {
    // An optional keeps "no row" apart from any Character value a row may hold, 0 included. The
    // row is looked up again on each comparison, so the order follows the table's present content.
    auto character = [](int32_t no) -> std::optional<int32_t> {
        const EquipInfo* row = XmlFile::Instance().GetEquipInfo(no);
        if (!row) return std::nullopt;
        return row->Character;
    };
    std::optional<int32_t> mine = character(equipNo), theirs = character(other.equipNo);
    // Settles the cases with a missing row before the values are dereferenced below: only this
    // piece has a row gives -1, only the other gives 1, neither gives 0.
    if (!mine || !theirs) return mine ? -1 : (theirs ? 1 : 0);
    // The signs are reversed to put higher values first: Character 5 against 3 gives -1. A result
    // of 0 means equal rank, not the same piece.
    if (*mine > *theirs) return -1;
    if (*mine < *theirs) return 1;
    return 0;
}

void EquipDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("equipId", 0);
    ps.add("equipNum", 0);
    ps.addObject("equipInfo", "EquipInfoRe");
}

void EquipUpReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipId", 0);
    // A std::string listed through plain add, with no "flashCode" encoding named, unlike roleName
    // or clubName in the club records.
    ps.add("resolveEquipIds", 0);
    ps.add("itemNum", 0);
}

void EquipUpResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
    ps.add("equipId", 0);
    ps.add("equipLevel", 0);
    ps.add("equipFightValue", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    // exp comes last here but ahead of the resource change in the one-key reply.
    ps.add("exp", 0);
}

void EquipOneKeyStrengthReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipId", 0);
}

void EquipOneKeyStrengthResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
    ps.add("equipId", 0);
    ps.add("equipLevel", 0);
    ps.add("equipFightValue", 0);
    ps.add("exp", 0);
    ps.add("itemSurplusNum", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void EquipRefineReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("id", 0);
    ps.add("heroId", 0);
}

void EquipRefineResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("refineLevel", 0);
    ps.add("heroId", 0);
    ps.add("equipId", 0);
    // The piece's fight value precedes the hero's, the reverse of the strengthen replies. Both are
    // int32_t, so a swap would keep the message length and merely exchange the numbers.
    ps.add("equipFightValue", 0);
    ps.add("fightValue", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void EquipResolveReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("equipIds", 0);
    ps.add("resolveType", 0);
}

void EquipResolveResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("resolveType", 0);
    ps.add("returnItemNum", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    ps.add("equipMoney", 0);
    ps.add("resolveItems", 0);
    ps.add("resetEquipInfo", 0);
}

void MergeEquipReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipId", 0);
}

void MergeEquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("fightValue", 0);
    ps.add("equipId", 0);
    ps.add("equipNo", 0);
    ps.add("equipFightValue", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void EquipReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipNo", 0);
    ps.add("position", 0);
}

void EquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // heroId is int64_t in this pair of records and int32_t in the forge messages.
    ps.add("heroId", 0);
}

void CompStoneReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("stoneNo1", 0);
    ps.add("stoneNo2", 0);
    ps.add("compCount", 0);
}

void CompStoneResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void InlayStoneReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("equipId", 0);
    ps.add("flag", 0);
    ps.add("stoneNo", 0);
    ps.add("seat", 0);
}

void InlayStoneResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("heroId", 0);
    ps.add("equipId", 0);
    ps.add("fightValue", 0);
    // A single nested object, so no count precedes it. Its length varies with the gems inside,
    // which moves the position of the two resource fields after it.
    ps.addObject("equipInfo", "EquipInfoRe");
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

// Includes EquipStoneRe and EquipInfoRe, which the layouts above refer to by class name.
GAME_REGISTER_RECORD(EquipStoneRe)
GAME_REGISTER_RECORD(EquipInfoRe)
GAME_REGISTER_RECORD(EquipDetailRe)
GAME_REGISTER_RECORD(EquipUpReq)
GAME_REGISTER_RECORD(EquipUpResp)
GAME_REGISTER_RECORD(EquipOneKeyStrengthReq)
GAME_REGISTER_RECORD(EquipOneKeyStrengthResp)
GAME_REGISTER_RECORD(EquipRefineReq)
GAME_REGISTER_RECORD(EquipRefineResp)
GAME_REGISTER_RECORD(EquipResolveReq)
GAME_REGISTER_RECORD(EquipResolveResp)
GAME_REGISTER_RECORD(MergeEquipReq)
GAME_REGISTER_RECORD(MergeEquipResp)
GAME_REGISTER_RECORD(EquipReq)
GAME_REGISTER_RECORD(EquipResp)
GAME_REGISTER_RECORD(CompStoneReq)
GAME_REGISTER_RECORD(CompStoneResp)
GAME_REGISTER_RECORD(InlayStoneReq)
GAME_REGISTER_RECORD(InlayStoneResp)

}  // namespace game
