#pragma once
// PlayMsgSender: the gem activity requests to the game server, without the wait indicator.
// No screen calls them yet. Static, main thread.
#include <cstdint>

namespace game {

class PlayMsgSender {
public:
    static void QueryGemMsgSender();                    // 0xA731, head only
    static void RestGemMsgSender();                     // 0xA733, head only
    static void SweepGemMsgSender();                    // 0xA737, head only
    static void TakePrizeMsgSender(int32_t battleNo);   // 0xA739 {battleNo}
};

}  // namespace game
