#include "net/records/EquipRecords.h"

#include <optional>

#include "tables/XmlFile.h"

namespace game {

void EquipStoneRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("seat", 0);
    ps.add("stoneNo", 0);
}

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
    ps.addObjectArray("stoneList", "EquipStoneRe", "stoneNum");
}

int EquipInfoRe::CompareTo(const EquipInfoRe& other) const {
    auto character = [](int32_t no) -> std::optional<int32_t> {
        const EquipInfo* row = XmlFile::Instance().GetEquipInfo(no);
        if (!row) return std::nullopt;
        return row->Character;
    };
    std::optional<int32_t> mine = character(equipNo), theirs = character(other.equipNo);
    if (!mine || !theirs) return mine ? -1 : (theirs ? 1 : 0);
    if (*mine > *theirs) return -1;
    if (*mine < *theirs) return 1;
    return 0;
}

void EquipDetailRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("equipId", 0);
    ps.add("equipNum", 0);
    ps.addObject("equipInfo", "EquipInfoRe");
}

GAME_REGISTER_RECORD(EquipStoneRe)
GAME_REGISTER_RECORD(EquipInfoRe)
GAME_REGISTER_RECORD(EquipDetailRe)

}  // namespace game
