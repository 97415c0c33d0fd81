#pragma once
// ChatMsgReceiver: the chat replies. So far the state shared with the chat window that the
// role-cache clear forgets: the HUD's one-line chat text and the lines waiting to be shown in
// an open window (held untyped until the chat records are declared). Main thread only.
#include <deque>
#include <memory>
#include <string>

namespace game {

class MessageBody;

class ChatMsgReceiver {
public:
    // Empties the HUD chat text and the waiting lines.
    static void Clear();

    static inline std::string mMainCityMsg;
    static inline std::deque<std::shared_ptr<MessageBody>> queue;
};

}  // namespace game
