/*
 * Lists the fields of the bag messages by name, in the order they travel on the wire. Each
 * setSequnce only fills the ProtocolSequence it is given and leaves its record untouched. Both
 * sides of the connection depend on that order, so moving one line shifts what is read for the
 * fields after it.
 */
#include "net/records/BagRecords.h"

namespace game {

// The calls give no widths; those stand in the header. The declared types of one entry add up to 4
// + 1 + 4 + 4 + 1 + 1 = 15 bytes.
void BagItemRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("itemId", 0);
    ps.add("itemType", 0);
    ps.add("itemNo", 0);
    ps.add("itemNum", 0);
    ps.add("colour", 0);
    ps.add("level", 0);
}

void QueryItemReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("type", 0);
}

void QueryItemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "BagItemRe", "count");
}

void QueryEquipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    // EquipDetailRe is not registered below, as it belongs to the equipment records.
    ps.addObjectArray("list", "EquipDetailRe", "count");
}

void PropUseReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("propId", 0);
    ps.add("propNo", 0);
    ps.add("propNum", 0);
}

void PropUseResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("propId", 0);
    ps.add("itemNo", 0);
    ps.add("itemNum", 0);
    ps.add("extraPropId", 0);
    ps.add("gainItem", 0);
}

void SellItemReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("itemId", 0);
    ps.add("num", 0);
    ps.add("flag", 0);
}

void SellItemResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("itemId", 0);
    ps.add("itemNo", 0);
    ps.add("num", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

void ComposeChipReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("itemNo", 0);
}

void ComposeChipResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("itemId", 0);
    ps.add("itemNo", 0);
    // Declared 16 bits wide here, while the use reply has a 32-bit itemNum.
    ps.add("itemNum", 0);
    ps.add("gainItem", 0);
}

GAME_REGISTER_RECORD(BagItemRe)
GAME_REGISTER_RECORD(QueryItemReq)
GAME_REGISTER_RECORD(QueryItemResp)
GAME_REGISTER_RECORD(QueryEquipResp)
GAME_REGISTER_RECORD(PropUseReq)
GAME_REGISTER_RECORD(PropUseResp)
GAME_REGISTER_RECORD(SellItemReq)
GAME_REGISTER_RECORD(SellItemResp)
GAME_REGISTER_RECORD(ComposeChipReq)
GAME_REGISTER_RECORD(ComposeChipResp)

}  // namespace game
