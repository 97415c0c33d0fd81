#pragma once
// The task records. So far the task list query.
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xA551: the task list query (noStr "" from every caller).
class QueryQuestReq final : public MessageBody {
    GAME_RECORD(QueryQuestReq)
    GAME_FIELD(std::string, noStr, NoStr)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
