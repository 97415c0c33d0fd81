/*
 * Gives the layout of the club messages: for each record, setSequnce appends the field names to
 * the ProtocolSequence it is handed, in the order the class declares them. It passes names and
 * reads no field values, so one sequence describes every instance of a record. Text fields go
 * through addString with "flashCode"; lists go through addObjectArray, which names the element
 * class and the count field. Those names are plain strings the compiler cannot check, so renaming
 * a field or class means changing them by hand. The registrations at the end cover every record
 * defined here.
 */
#include "net/records/ClubRecords.h"

namespace game {

void ClubInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("clubId", 0);
    ps.addString("clubName", "flashCode", 0);
    ps.add("level", 0);
    ps.add("imageId", 0);
    ps.addString("declaration", "flashCode", 0);
    ps.add("memberNum", 0);
    ps.add("memberNumLimit", 0);
    // createTime is int64_t while its neighbours are int32_t. The call looks the same for both, so
    // the width has to be looked up in the class declaration.
    ps.add("createTime", 0);
    ps.add("build", 0);
    ps.add("levelLimit", 0);
    ps.add("isReq", 0);
    ps.add("isApprove", 0);
}

// This layout is the list element of both GetClubInfoResp and ClubRoleMemberInfoMsgResp, so a
// field added or moved here changes both replies.
void ClubRoleInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("heroNo", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("level", 0);
    ps.add("contribution", 0);
    ps.add("flag", 0);
    ps.add("loginStatus", 0);
    ps.add("time", 0);
}

// Shared by the full club reply and the separate event log reply. Here level comes before heroNo,
// whereas the member record has heroNo ahead of the name; the entries are not interchangeable.
void ClubEveInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("id", 0);
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("level", 0);
    ps.add("heroNo", 0);
    ps.add("eve", 0);
    ps.add("time", 0);
    ps.add("flag", 0);
}

void ClubEventInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("level", 0);
    ps.add("heroNo", 0);
    ps.add("eve", 0);
    ps.add("time", 0);
    ps.add("flag", 0);
}

void ClubRequestInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", "flashCode", 0);
    ps.add("fightValue", 0);
    ps.add("heroNo", 0);
    ps.add("level", 0);
}

void CreateClubReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("clubName", "flashCode", 0);
    ps.add("imageId", 0);
}

void CreateClubResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("id", 0);
    // sourceType is a single byte, between two int32_t fields; widening it in the class would
    // shift sourceChange and time behind it.
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    ps.add("time", 0);
}

void GetClubInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("clubId", 0);
    ps.addString("clubName", "flashCode", 0);
    ps.add("imageId", 0);
    ps.addString("declaration", "flashCode", 0);
    ps.addString("description", "flashCode", 0);
    ps.add("memberNum", 0);
    ps.add("memberNumLimit", 0);
    ps.add("flag", 0);
    ps.add("build", 0);
    ps.add("levelLimit", 0);
    ps.add("approve", 0);
    ps.add("level", 0);
    // The count precedes its list, so the number of elements is known before the first one. The
    // three lists have separately named counts because they share one record: with count 2,
    // eveListCount 0 and requestCount 1, two members are followed by no events and one
    // application.
    ps.add("count", 0);
    ps.addObjectArray("list", "ClubRoleInfoRe", "count");
    ps.add("eveListCount", 0);
    ps.addObjectArray("eveList", "ClubEveInfoRe", "eveListCount");
    ps.add("requestCount", 0);
    ps.addObjectArray("requestList", "ClubRequestInfoRe", "requestCount");
}

void JoinClubReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("clubId", 0);
    ps.add("action", 0);
}

void JoinClubResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("action", 0);
    ps.add("flag", 0);
    ps.add("time", 0);
    // clubId closes this reply, although the request opens with it; the two layouts cannot share a
    // field list.
    ps.add("clubId", 0);
}

void OperationClubReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("clubId", 0);
    ps.add("roleId", 0);
    ps.add("action", 0);
}

void OperationClubResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("clubId", 0);
    ps.add("roleId", 0);
    ps.add("action", 0);
}

void SearchClubReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("flag", 0);
    ps.addString("name", "flashCode", 0);
}

void SearchClubResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    // The third argument repeats the name of the field added just above; the two strings must stay
    // identical.
    ps.addObjectArray("list", "ClubInfoRe", "count");
}

void UpdateClubInfoReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("clubId", 0);
    ps.addString("declaration", "flashCode", 0);
    ps.addString("description", "flashCode", 0);
    ps.add("imageId", 0);
    ps.add("flag", 0);
    ps.add("levelLimit", 0);
}

// The request's fields in the same order, with result put in front, so a new setting belongs at
// the matching place in both.
void UpdateClubInfoResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("clubId", 0);
    ps.addString("declaration", "flashCode", 0);
    ps.addString("description", "flashCode", 0);
    ps.add("imageId", 0);
    ps.add("flag", 0);
    ps.add("levelLimit", 0);
}

void ClubInfoMsgProcessorReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("reqType", 0);
    ps.add("clubId", 0);
}

void ClubEveInfoMsgResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("eveListCount", 0);
    ps.addObjectArray("eveList", "ClubEveInfoRe", "eveListCount");
}

void ClubJoinRequestInfoMsgResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("requestCount", 0);
    // Uses the same element class and the same field names as the applications in GetClubInfoResp.
    ps.addObjectArray("requestList", "ClubRequestInfoRe", "requestCount");
}

void ClubRoleMemberInfoMsgResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "ClubRoleInfoRe", "count");
}

void ClubAppointReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("clubRoleId", 0);
    ps.add("flag", 0);
}

void ClubAppointResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("clubRoleId", 0);
    ps.add("flag", 0);
}

void ClubBuildReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("flag", 0);
}

void ClubBuildResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("build", 0);
    ps.add("sourceType", 0);
    ps.add("sourceChange", 0);
    ps.add("clubContribution", 0);
}

void ClubUpgradeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

// The element classes named as strings above, such as "ClubRoleInfoRe", are registered here along
// with the messages; a new record needs its own line.
GAME_REGISTER_RECORD(ClubInfoRe)
GAME_REGISTER_RECORD(ClubRoleInfoRe)
GAME_REGISTER_RECORD(ClubEveInfoRe)
GAME_REGISTER_RECORD(ClubEventInfoRe)
GAME_REGISTER_RECORD(ClubRequestInfoRe)
GAME_REGISTER_RECORD(CreateClubReq)
GAME_REGISTER_RECORD(CreateClubResp)
GAME_REGISTER_RECORD(GetClubInfoResp)
GAME_REGISTER_RECORD(JoinClubReq)
GAME_REGISTER_RECORD(JoinClubResp)
GAME_REGISTER_RECORD(OperationClubReq)
GAME_REGISTER_RECORD(OperationClubResp)
GAME_REGISTER_RECORD(SearchClubReq)
GAME_REGISTER_RECORD(SearchClubResp)
GAME_REGISTER_RECORD(UpdateClubInfoReq)
GAME_REGISTER_RECORD(UpdateClubInfoResp)
GAME_REGISTER_RECORD(ClubInfoMsgProcessorReq)
GAME_REGISTER_RECORD(ClubEveInfoMsgResp)
GAME_REGISTER_RECORD(ClubJoinRequestInfoMsgResp)
GAME_REGISTER_RECORD(ClubRoleMemberInfoMsgResp)
GAME_REGISTER_RECORD(ClubAppointReq)
GAME_REGISTER_RECORD(ClubAppointResp)
GAME_REGISTER_RECORD(ClubBuildReq)
GAME_REGISTER_RECORD(ClubBuildResp)
GAME_REGISTER_RECORD(ClubUpgradeResp)

}  // namespace game
