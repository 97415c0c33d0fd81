/*
 * Gives the mail messages their field order, one setSequnce for each record, each appending to the
 * sequence passed in and touching nothing else. Numbers go in with add, text with addString and
 * the one list with addObjectArray. Requests and replies share field names but not always their
 * order, so a request's layout cannot be reused for its reply.
 */
#include "net/records/MailRecords.h"

namespace game {

void ListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("receiveCount", 0);
    ps.add("count", 0);
    // The length comes from count, not from receiveCount two lines up. With receiveCount 30 and
    // count 10, ten ReceiveMailInfo follow, and index comes after the tenth.
    ps.addObjectArray("receiveInfoList", "ReceiveMailInfo", "count");
    ps.add("index", 0);
}

void ReadMailReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mailId", 0);
}

void ReadMailResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("mailId", 0);
}

void GetAttachmentReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mailId", 0);
}

void GetAttachmentResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("mailId", 0);
}

void MailRemindResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("flag", 0);
}

void SendReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("mailtype", 0);
    ps.add("sendRoleId", 0);
    ps.addString("sendRoleName", "flashCode", 0);
    ps.addString("receRoleName", "flashCode", 0);
    ps.addString("mailTitle", "flashCode", 0);
    ps.addString("mailContent", "flashCode", 0);
    ps.addString("attachment", "flashCode", 0);
    ps.addString("reserve", "flashCode", 0);
}

void SendResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void DeleteReq::setSequnce(ProtocolSequence& ps) const {
    // Here the ids come before flag; in DeleteResp they come last, after flag.
    ps.addString("mailIds", "flashCode", 0);
    ps.add("flag", 0);
}

void DeleteResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("Result", 0);
    ps.add("flag", 0);
    ps.addString("mailIds", "flashCode", 0);
}

void SendMailInfo::setSequnce(ProtocolSequence& ps) const {
    ps.add("mailId", 0);
    ps.add("mailType", 0);
    ps.add("sendRoleId", 0);
    ps.addString("sendRoleName", "flashCode", 0);
    ps.add("receiveRoleId", 0);
    ps.addString("receiveRoleName", "flashCode", 0);
    ps.addString("mailTitle", "flashCode", 0);
    // A 64-bit field in the header, like mailId, while the role ids are 32-bit. This call shows no
    // width, so a change of type is made in the header.
    ps.add("sendTime", 0);
    ps.addString("attachment", "flashCode", 0);
}

// ReceiveMailInfo has no line in this block because it belongs to SocialRecords.h, though ListResp
// names it as its element type.
GAME_REGISTER_RECORD(ListResp)
GAME_REGISTER_RECORD(ReadMailReq)
GAME_REGISTER_RECORD(ReadMailResp)
GAME_REGISTER_RECORD(GetAttachmentReq)
GAME_REGISTER_RECORD(GetAttachmentResp)
GAME_REGISTER_RECORD(MailRemindResp)
GAME_REGISTER_RECORD(SendReq)
GAME_REGISTER_RECORD(SendResp)
GAME_REGISTER_RECORD(DeleteReq)
GAME_REGISTER_RECORD(DeleteResp)
GAME_REGISTER_RECORD(SendMailInfo)

}  // namespace game
