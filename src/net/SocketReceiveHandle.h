#pragma once
// SocketReceiveHandle: decodes one received payload (decompressing state-server payloads) and
// queues the record on Client's dispatcher; the `sender` of every queued message. Socket
// threads only (UnitySocket's read machine calls it).
#include <span>
#include <stdexcept>

#include "net/MessageCode.h"

namespace game {

// A received frame that cannot be read (a bad length, a bad compressed block, a head that
// cannot be decoded); it ends the connection.
struct SocketReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SocketReceiveHandle {
public:
    static SocketReceiveHandle& Instance();
    // Socket thread. Throws (ending the connection) for a block that cannot be decompressed or
    // a head that cannot be decoded; a payload without head or body class is logged and skipped.
    void HandelMessage(std::span<const uint8_t> data, MessageCode& messageCode);
};

}  // namespace game
