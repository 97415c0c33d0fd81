#pragma once
// MailMsgReceiver: the mail replies (0xD007 to 0xD021) and the new-mail notice 0xD016. A
// receiver of the start scene's "MessageReceiver": six handlers registered when it wakes, none
// removed. The list reply replaces MailData's list and redraws the HUD's mail red dot; a read
// marks the mail read; a taken attachment removes the mail; the notice asks for the list again
// (0, 0). The list, read, attachment and delete replies close the wait indicator first. A
// result other than 1 goes to ClientErrors::ResultError and changes nothing; a read or attachment
// reply naming a mail the model lacks changes no mail, and still reaches the open mail window
// (whose row may outlive the model's list). Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class MailMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    static void OnRespQueryMailsList(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespSendMail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespReadMail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespDeleteMail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGetAttachment(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespRemindMail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

private:
    static void InitNetMessage();
};

}  // namespace game
