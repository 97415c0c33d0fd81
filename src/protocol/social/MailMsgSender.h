#pragma once
// MailMsgSender: the mail requests to the game server. Static, main thread. Only ReadMail and
// GetAttachment open the wait indicator (their replies close it); when nothing went out they
// close it again and log the id. Each returns false when nothing went out.
#include <cstdint>
#include <string>

namespace game {

class MailMsgSender {
public:
    // 0xD012 ListReq {flag, index}; every caller passes 0 and 0.
    static bool QueryMailsList(int32_t flag, int32_t index);
    // 0xD008 ReadMailReq {mailId}, behind the wait indicator.
    static bool ReadMail(int64_t mailId);
    // 0xD020 GetAttachmentReq {mailId}, behind the wait indicator.
    static bool GetAttachment(int64_t mailId);
    // 0xD006 SendReq: the type (widened), the own role's id and name, then the arguments. The
    // server takes the sender from the logged-in role whatever these say.
    static bool SendMail(int32_t mailType, const std::string& receRoleName, const std::string& mailTitle,
                         const std::string& mailContent, const std::string& attachment, const std::string& reserve);
    // 0xD010 DeleteReq {mailIds, flag}.
    static bool DeleteMail(const std::string& mailIds, int32_t flag);
};

}  // namespace game
