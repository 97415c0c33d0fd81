#pragma once
// A game-server request sent behind the wait indicator: the indicator opens first (when `waits`)
// and closes again when nothing could be sent, which is logged with the sender's name and the
// request's id.
#include <cstdint>
#include <memory>

namespace game {

class MessageBody;

// True when the request went out.
bool SendBehindWait(const char* sender, int32_t id, std::shared_ptr<MessageBody> body, bool waits = true);

}  // namespace game
