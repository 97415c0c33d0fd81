/*
 * Gives the codec the field names of the clock and console records in wire order, and registers
 * each record. The names are plain strings, so the compiler does not notice when one no longer
 * matches its field in the header.
 */
#include "net/records/SystemRecords.h"

namespace game {

void SysTimeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("currTime", 0);
}

void TimeSyncReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("sendTime", 0);
}

void TimeSyncResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("serverTime", 0);
}

void GmReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("command", "flashCode", 0);
}

void GmResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("command", "flashCode", 0);
}

void GmCmdResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result");
    ps.addString("cmd", "flashCode");
}

GAME_REGISTER_RECORD(SysTimeResp)
GAME_REGISTER_RECORD(TimeSyncReq)
GAME_REGISTER_RECORD(TimeSyncResp)
GAME_REGISTER_RECORD(GmReq)
GAME_REGISTER_RECORD(GmResp)
GAME_REGISTER_RECORD(GmCmdResp)

}  // namespace game
