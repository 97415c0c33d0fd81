#pragma once
// MessageHead: base of the three heads (game server, fight server, state server). Every
// message starts with its server's head; the message id is the head's MsgType. Heads are
// declared like records (GAME_RECORD / GAME_FIELD / setSequnce) and live in the same registry,
// so the message configuration can name their classes.
#include <cstdint>

#include "net/ProtocolSequence.h"
#include "net/RecordClass.h"

namespace game {

class MessageHead : public ProtocolRecord {
public:
    ~MessageHead() override = default;
    // Frame length bookkeeping; not on the wire.
    virtual int32_t getLength() const { return Length; }
    virtual void setLength(int32_t length) { Length = length; }
    // The message id (MsgType) widened to long; setProtocolId keeps its low 32 bits.
    virtual int64_t getProtocolId() const = 0;
    virtual void setProtocolId(int64_t Id) = 0;

protected:
    static int32_t Low32(int64_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id)); }

private:
    int32_t Length = 0;
};

}  // namespace game
