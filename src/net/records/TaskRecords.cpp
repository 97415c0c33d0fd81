/*
 * Describes the wire layout of the task query, the talk step and the hand-in. Each method only
 * appends field names to the sequence it is given; no field value is read here.
 */
#include "net/records/TaskRecords.h"

namespace game {

void QueryQuestReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("noStr");
}

void NpcTalkOrderReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("questProtoNo", 0);
    ps.add("talkOrder", 0);
}

void QuestInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("questProtoNo", 0);
    ps.add("status", 0);
    ps.add("value", 0);
    ps.add("npcTalkOrder", 0);
    ps.add("isEffect", 0);
    ps.add("curRunQuestSeq", 0);
    ps.add("dailyMaxRunNum", 0);
}

// The last argument of addObjectArray names the field holding the list's length, so count is added
// before list. With count 2, two QuestInfoRe follow.
void QueryQuestResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("noStr", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "QuestInfoRe", "count");
}

void FinishQuestReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("questProtoNo", 0);
}

void FinishQuestResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("questProtoNo", 0);
}

GAME_REGISTER_RECORD(QueryQuestReq)
GAME_REGISTER_RECORD(NpcTalkOrderReq)
GAME_REGISTER_RECORD(QuestInfoRe)
GAME_REGISTER_RECORD(QueryQuestResp)
GAME_REGISTER_RECORD(FinishQuestReq)
GAME_REGISTER_RECORD(FinishQuestResp)

}  // namespace game
