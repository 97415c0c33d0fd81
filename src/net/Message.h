#pragma once
// Message: one outgoing message before encoding, its head and its body (absent for a message
// that is only a head).
#include <memory>
#include <utility>

#include "net/MessageBody.h"
#include "net/MessageHead.h"

namespace game {

class Message {
public:
    Message() = default;
    Message(std::shared_ptr<MessageHead> head, std::shared_ptr<MessageBody> messageBody)
        : header(std::move(head)), body(std::move(messageBody)) {}

    const std::shared_ptr<MessageHead>& getHead() const { return header; }
    void setHead(std::shared_ptr<MessageHead> head) { header = std::move(head); }
    const std::shared_ptr<MessageBody>& getBody() const { return body; }
    void setBody(std::shared_ptr<MessageBody> messageBody) { body = std::move(messageBody); }

    std::shared_ptr<MessageHead> header;
    std::shared_ptr<MessageBody> body;
};

}  // namespace game
