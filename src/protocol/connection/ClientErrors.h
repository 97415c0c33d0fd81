#pragma once
// ClientErrors: what the network client's failures do on the screens: the failed-request tip or
// dialog, and "log in again". They open panels, load the log-in scene and tell the platform, so
// they live in the game layer beside the receivers that call them; the connections stay in
// net/Client.h. Main thread only.
#include <any>
#include <cstdint>

namespace game {

class ClientErrors {
public:
    // Tells the player that a request failed: logs the code and shows the code's text from the
    // game-error table (the code itself when it has none, or when its text is empty) as a word
    // tip; 20029 (the log-in is no longer valid) as a dialog whose one button "重新登陆" logs in
    // again (ReConnectGameSocket), in front even during the tutorial.
    static void ResultError(int32_t errorCode);
    // "Log in again": forgets the role (RoleMsgReceiver::ClearCacheData), closes the game
    // connection, drops the disconnection timing and tells the platform, refills the game
    // connection's reconnect budget, closes every panel and loads "Login". Ignores param.
    static void ReConnectGameSocket(std::any param);
};

}  // namespace game
