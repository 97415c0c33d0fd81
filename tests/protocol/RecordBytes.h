#pragma once
// A record read from and written to its game-server body, as the connection's codec does, for
// tests that check records against bodies laid out by hand.
#include <cstddef>
#include <functional>
#include <memory>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/RecordClass.h"
#include "protocol/PveWire.h"

namespace recordtest {

using pvetest::Bytes;

// Reads `bytes` into `r`; the number of bytes left unread.
inline size_t Decode(const Bytes& bytes, game::MessageBody& r) {
    game::MessageCode code("GameServer");
    game::ByteReader in(bytes);
    code.getMessageBody(in, r.GetRecordClass().Name(), r);
    return in.Remaining();
}

inline Bytes Encode(const game::MessageBody& r) {
    game::MessageCode code("GameServer");
    Bytes out;
    code.setMessageBody(out, r.GetRecordClass().Name(), r);
    return out;
}

// A maker of an empty record of class T.
template <class T>
std::function<std::shared_ptr<game::MessageBody>()> Make() {
    return [] { return std::make_shared<T>(); };
}

}  // namespace recordtest
