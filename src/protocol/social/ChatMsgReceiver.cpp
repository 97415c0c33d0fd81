#include "protocol/social/ChatMsgReceiver.h"

#include "net/MessageBody.h"

namespace game {

void ChatMsgReceiver::Clear() {
    mMainCityMsg.clear();
    queue.clear();
}

}  // namespace game
