#pragma once
// Records of the state server, which lists the game servers. Every field is little-endian
// (marker "1"); strings are UTF-8 bytes ended by one zero byte.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// STATE_SERVER_LIST_REQ (1), client -> state server.
class QueryServerListReq final : public MessageBody {
    GAME_RECORD(QueryServerListReq)
    GAME_FIELD(int32_t, queryGameID, QueryGameID)  // the configured game id as a number
    GAME_FIELD(int32_t, issuerID, IssuerID)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One game server: eight "/"-separated fields.
class QueryServerResp final : public MessageBody {
    GAME_RECORD(QueryServerResp)
    GAME_FIELD(std::string, server, Server)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// STATE_SERVER_LIST_RESP (2), state server -> client.
class QueryServerListResp final : public MessageBody {
    GAME_RECORD(QueryServerListResp)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<QueryServerResp>, serverList, ServerList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
