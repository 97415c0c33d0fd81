/*
 * Lists, in wire order, the field names of the gold purchase queries, orders and replies; each
 * method only appends to the sequence and reads no field value.
 */
#include "net/records/GoldBuyRecords.h"

namespace game {

void QueryGoldBuyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("buyType");
}

void QueryGoldBuyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("buyType", 0);
    ps.add("buyNum", 0);
    ps.add("maxBuyNum", 0);
    ps.add("costGold", 0);
    ps.add("gain", 0);
    ps.add("repeatNum", 0);
    ps.add("costGoldRepeat", 0);
    ps.add("gainRepeat", 0);
}

void GoldBuyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("buyType");
    ps.add("repeat");
}

void GoldBuyRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("costGold", 0);
    ps.add("gain", 0);
    ps.add("mul", 0);
}

void GoldBuyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("buyType", 0);
    ps.add("count", 0);
    // The third argument names the field holding the element count, so count goes first: with
    // count 3, three purchases stand before sourceType.
    ps.addObjectArray("list", "GoldBuyRe", "count");
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
}

// GoldBuyRe is registered too, although it only travels inside GoldBuyResp.
GAME_REGISTER_RECORD(QueryGoldBuyReq)
GAME_REGISTER_RECORD(QueryGoldBuyResp)
GAME_REGISTER_RECORD(GoldBuyReq)
GAME_REGISTER_RECORD(GoldBuyRe)
GAME_REGISTER_RECORD(GoldBuyResp)

}  // namespace game
