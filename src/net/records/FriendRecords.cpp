/*
 * Sets the wire order of the friend messages: pushes, lists, applications, search and energy
 * gifts. The replies that carry roles share one entry record, FriendDetailRe, so a change to its
 * sequence affects all of them at once. Requests and their replies do not always keep the same
 * field order, so neither can be derived from the other.
 */
#include "net/records/FriendRecords.h"

namespace game {

void FriendDetailResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("pushType", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FriendDetailRe", "count");
}

void GetFriendListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FriendDetailRe", "count");
    // The second list has its own count, which sits behind the first list and is reached only
    // after `count` roles. Two friends and one black-listed role travel as result, 2, two roles,
    // 1, one role.
    ps.add("blackListCount", 0);
    ps.addObjectArray("blackList", "FriendDetailRe", "blackListCount");
}

void AddOrDelFriendReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("flag", 0);
}

void AddOrDelFriendResp::setSequnce(ProtocolSequence& ps) const {
    // The flag comes before the role id here, while AddOrDelFriendReq sends the role id first.
    // Dropping role 50 goes out as 50, 1 and is echoed after the result as 1, 50.
    ps.add("result", 0);
    ps.add("flag", 0);
    ps.add("roleId", 0);
}

void GetAddRequestResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FriendDetailRe", "count");
}

void DisposeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("action", 0);
    ps.add("roleId", 0);
}

void DisposeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("action", 0);
    ps.add("roleId", 0);
}

void SearchRoleInfoReq::setSequnce(ProtocolSequence& ps) const {
    // Text goes through addString with an extra argument here, whereas the string deployPosOpenStr
    // in BuyDeployPosResp uses plain add; the std::string type alone does not decide the call.
    ps.addString("roleName", "flashCode", 0);
}

void SearchRoleInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FriendDetailRe", "count");
}

void BeFriendReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("action", 0);
}

void BeFriendResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FriendDetailRe", "count");
    // The echoed action follows the list, so its offset varies with the number and size of the
    // roles before it.
    ps.add("action", 0);
}

void GetPresentEnergyListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "FriendDetailRe", "count");
    ps.add("times", 0);
}

void PresentEnergyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
}

void PresentEnergyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
}

void ReceiveEgReq::setSequnce(ProtocolSequence& ps) const {
    // Carries the egId of a gift from GetPresentEnergyListResp, under the shorter name `id`; the
    // reply calls the same value egId.
    ps.add("id", 0);
}

void ReceiveEgResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("egId", 0);
    ps.add("roleId", 0);
}

// These records have no fields, so nothing is added. The bodies must still exist, because the
// header declares each override.
void GetFriendListReq::setSequnce(ProtocolSequence&) const {}
void GetAddRequestReq::setSequnce(ProtocolSequence&) const {}
void GetPresentEnergyListReq::setSequnce(ProtocolSequence&) const {}

GAME_REGISTER_RECORD(FriendDetailResp)
GAME_REGISTER_RECORD(GetFriendListResp)
GAME_REGISTER_RECORD(AddOrDelFriendReq)
GAME_REGISTER_RECORD(AddOrDelFriendResp)
GAME_REGISTER_RECORD(GetAddRequestResp)
GAME_REGISTER_RECORD(DisposeReq)
GAME_REGISTER_RECORD(DisposeResp)
GAME_REGISTER_RECORD(SearchRoleInfoReq)
GAME_REGISTER_RECORD(SearchRoleInfoResp)
GAME_REGISTER_RECORD(BeFriendReq)
GAME_REGISTER_RECORD(BeFriendResp)
GAME_REGISTER_RECORD(GetPresentEnergyListResp)
GAME_REGISTER_RECORD(PresentEnergyReq)
GAME_REGISTER_RECORD(PresentEnergyResp)
GAME_REGISTER_RECORD(ReceiveEgReq)
GAME_REGISTER_RECORD(ReceiveEgResp)
GAME_REGISTER_RECORD(GetFriendListReq)
GAME_REGISTER_RECORD(GetAddRequestReq)
GAME_REGISTER_RECORD(GetPresentEnergyListReq)

}  // namespace game
