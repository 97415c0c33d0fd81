#pragma once
// Replies the local game server sends whose record classes the client does not decode yet (it
// has no receiver for them): written here as the wire gives them, so that each query the client
// sends is answered with its reply.
#include "net/MessageBody.h"
#include "net/records/HeroRecords.h"
#include "net/records/MagicRecords.h"

namespace localservers {

using game::MessageBody;
using game::ProtocolSequence;
using game::RecordList;

// 0xE304: the role's magic items.
class QueryRoleWeaponInfoResp final : public MessageBody {
    GAME_RECORD(QueryRoleWeaponInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<game::RoleWeaponInfoRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace localservers
