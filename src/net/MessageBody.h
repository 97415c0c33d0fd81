#pragma once
// MessageBody: base of every protocol record. A record declares its wire fields with
// GAME_FIELD, their wire order in setSequnce, and registers its class with one line
// (see net/RecordClass.h for the pattern). Records travel as std::shared_ptr<MessageBody>;
// RecordCast gives the concrete class back.
#include <memory>

#include "net/ProtocolSequence.h"
#include "net/RecordClass.h"

namespace game {

class MessageBody : public ProtocolRecord {
public:
    ~MessageBody() override = default;
};

// The record as class T, or nullptr when it is absent or of another class.
template <class T>
std::shared_ptr<T> RecordCast(const std::shared_ptr<MessageBody>& body) {
    return std::dynamic_pointer_cast<T>(body);
}

}  // namespace game
