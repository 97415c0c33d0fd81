#pragma once
// The mail records: the list (its mails are ReceiveMailInfo, SocialRecords.h, asked with
// ListReq), reading a mail, taking its attachment, the server's new-mail notice, and sending and
// deleting mail.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"
#include "net/records/SocialRecords.h"

namespace game {

// 0xD013: the mails received; only `result` and the list are read.
class ListResp final : public MessageBody {
    GAME_RECORD(ListResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, receiveCount, ReceiveCount)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<ReceiveMailInfo>, receiveInfoList, ReceiveInfoList)
    GAME_FIELD(int32_t, index, Index)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD008 / 0xD009.
class ReadMailReq final : public MessageBody {
    GAME_RECORD(ReadMailReq)
    GAME_FIELD(int64_t, mailId, MailId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};
class ReadMailResp final : public MessageBody {
    GAME_RECORD(ReadMailResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, mailId, MailId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD020 / 0xD021.
class GetAttachmentReq final : public MessageBody {
    GAME_RECORD(GetAttachmentReq)
    GAME_FIELD(int64_t, mailId, MailId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};
class GetAttachmentResp final : public MessageBody {
    GAME_RECORD(GetAttachmentResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, mailId, MailId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD016 (a notice): new mail has come; `flag` is not read.
class MailRemindResp final : public MessageBody {
    GAME_RECORD(MailRemindResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD006: a mail to send. The field list declares the first field "mailtype" (the codec matches
// names ignoring case). The server takes the sender from the logged-in role.
class SendReq final : public MessageBody {
    GAME_RECORD(SendReq)
    GAME_FIELD(int32_t, mailType, MailType)
    GAME_FIELD(int32_t, sendRoleId, SendRoleId)
    GAME_FIELD(std::string, sendRoleName, SendRoleName)
    GAME_FIELD(std::string, receRoleName, ReceRoleName)
    GAME_FIELD(std::string, mailTitle, MailTitle)
    GAME_FIELD(std::string, mailContent, MailContent)
    GAME_FIELD(std::string, attachment, Attachment)
    GAME_FIELD(std::string, reserve, Reserve)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD007.
class SendResp final : public MessageBody {
    GAME_RECORD(SendResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xD010 / 0xD011. The reply's field list declares its first field "Result".
class DeleteReq final : public MessageBody {
    GAME_RECORD(DeleteReq)
    GAME_FIELD(std::string, mailIds, MailIds)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};
class DeleteResp final : public MessageBody {
    GAME_RECORD(DeleteResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(std::string, mailIds, MailIds)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// A sent mail; no message carries it.
class SendMailInfo final : public MessageBody {
    GAME_RECORD(SendMailInfo)
    GAME_FIELD(int64_t, mailId, MailId)
    GAME_FIELD(int32_t, mailType, MailType)
    GAME_FIELD(int32_t, sendRoleId, SendRoleId)
    GAME_FIELD(std::string, sendRoleName, SendRoleName)
    GAME_FIELD(int32_t, receiveRoleId, ReceiveRoleId)
    GAME_FIELD(std::string, receiveRoleName, ReceiveRoleName)
    GAME_FIELD(std::string, mailTitle, MailTitle)
    GAME_FIELD(int64_t, sendTime, SendTime)
    GAME_FIELD(std::string, attachment, Attachment)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
