#pragma once
// Records of the formation messages. Big-endian, fields in wire order.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

// 0xA601, client -> game server: the formation of one kind.
class QueryFightDeployReq final : public MessageBody {
    GAME_RECORD(QueryFightDeployReq)
    GAME_FIELD(uint8_t, deployType, DeployType)  // FormationMsgReceiver::FormationType
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
