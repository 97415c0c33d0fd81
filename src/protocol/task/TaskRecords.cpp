/*
 * Gives the task list query its wire layout, a single string field, and registers the record type.
 */
#include "protocol/task/TaskRecords.h"

namespace game {

void QueryQuestReq::setSequnce(ProtocolSequence& ps) const { ps.addString("noStr", "flashCode", 0); }

GAME_REGISTER_RECORD(QueryQuestReq)

}  // namespace game
