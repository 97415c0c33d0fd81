#pragma once
// Replies the local game server sends whose record classes the client does not decode yet (it
// has no receiver for them): written here as the wire gives them, so that each query the client
// sends is answered with its reply.
#include "net/MessageBody.h"
#include "net/records/HeroRecords.h"

namespace localservers {

using game::MessageBody;
using game::ProtocolSequence;
using game::RecordList;

// (none at present)

}  // namespace localservers
