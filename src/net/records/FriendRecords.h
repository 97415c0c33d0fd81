#pragma once
// The friend records: the friend list, applications, add-friend candidates and role search, the
// black list, the daily energy gifts and the server's friend pushes. Each list travels after its
// count. The roles inside are FriendDetailRe (SocialRecords.h).
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/SocialRecords.h"

namespace game {

// 0xBB00 (a push): what changed (`pushType` 0 to 12) and the roles it concerns.
class FriendDetailResp final : public MessageBody {
    GAME_RECORD(FriendDetailResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, pushType, PushType)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FriendDetailRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB02: the friends and the black list.
class GetFriendListResp final : public MessageBody {
    GAME_RECORD(GetFriendListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FriendDetailRe>, list, List)
    GAME_FIELD(int32_t, blackListCount, BlackListCount)
    GAME_FIELD(RecordList<FriendDetailRe>, blackList, BlackList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB03: become friends with roleId (flag 0) or drop it (flag 1).
class AddOrDelFriendReq final : public MessageBody {
    GAME_RECORD(AddOrDelFriendReq)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB04: the flag as asked and the role.
class AddOrDelFriendResp final : public MessageBody {
    GAME_RECORD(AddOrDelFriendResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB06: the applications made to the player.
class GetAddRequestResp final : public MessageBody {
    GAME_RECORD(GetAddRequestResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FriendDetailRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB07: 0 accept the application of roleId, 1 refuse it, 2 black-list roleId, 3 take it off.
class DisposeReq final : public MessageBody {
    GAME_RECORD(DisposeReq)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB08: the action as asked and the role.
class DisposeResp final : public MessageBody {
    GAME_RECORD(DisposeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, action, Action)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB09: the typed name.
class SearchRoleInfoReq final : public MessageBody {
    GAME_RECORD(SearchRoleInfoReq)
    GAME_FIELD(std::string, roleName, RoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB10: the roles found.
class SearchRoleInfoResp final : public MessageBody {
    GAME_RECORD(SearchRoleInfoResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FriendDetailRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB11: the add-friend candidates, into the model (0) or also shown in the window (1).
class BeFriendReq final : public MessageBody {
    GAME_RECORD(BeFriendReq)
    GAME_FIELD(int32_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB12: the candidates and the action as asked.
class BeFriendResp final : public MessageBody {
    GAME_RECORD(BeFriendResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FriendDetailRe>, list, List)
    GAME_FIELD(int32_t, action, Action)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB16: the energy gifts not yet taken (each keyed by its egId) and the gifts taken today.
class GetPresentEnergyListResp final : public MessageBody {
    GAME_RECORD(GetPresentEnergyListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<FriendDetailRe>, list, List)
    GAME_FIELD(int32_t, times, Times)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB17: send today's energy gift to that friend.
class PresentEnergyReq final : public MessageBody {
    GAME_RECORD(PresentEnergyReq)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB18.
class PresentEnergyResp final : public MessageBody {
    GAME_RECORD(PresentEnergyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB19: take the gift of that egId.
class ReceiveEgReq final : public MessageBody {
    GAME_RECORD(ReceiveEgReq)
    GAME_FIELD(int32_t, id, Id)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xBB20.
class ReceiveEgResp final : public MessageBody {
    GAME_RECORD(ReceiveEgResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, egId, EgId)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Records without fields: the three list queries (0xBB01, 0xBB05, 0xBB15) travel as heads only.
class GetFriendListReq final : public MessageBody {
    GAME_RECORD(GetFriendListReq)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};
class GetAddRequestReq final : public MessageBody {
    GAME_RECORD(GetAddRequestReq)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};
class GetPresentEnergyListReq final : public MessageBody {
    GAME_RECORD(GetPresentEnergyListReq)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
