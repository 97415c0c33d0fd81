#pragma once
// Connecting one of the client's connections to a local peer (tests/peers/) while the test
// world keeps running frames, the way every test that talks to a peer starts.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/UnitySocket.h"

namespace game::testing {

// Runs `frame` until `predicate` holds; false after `seconds` of wall time. Past the deadline one
// more frame runs before giving up: what arrived during a long last frame (a first font load, a
// busy machine) is handed over on the next one, and a wait must not end just before it.
inline bool RunFramesUntil(const std::function<bool()>& predicate, const std::function<void()>& frame,
                           float seconds = 5.0f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) {
            frame();
            return predicate();
        }
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Connects `socket` to 127.0.0.1:`port`, running `frame` while it waits; true once the
// connection reports success. The flag is set on the connect-completion thread and kept
// alive past a time-out, so a late completion writes into live memory.
inline bool ConnectToPeer(UnitySocket& socket, int32_t port, const std::function<void()>& frame,
                          float seconds = 5.0f) {
    auto connected = std::make_shared<std::atomic<int>>(-1);
    // A new connection has no heartbeat answer on record, as after the log-in screen: an answer
    // an earlier test's connection got would make the supervisor judge this one stopped at once.
    socket.ResetReceiveTime();
    socket.SocketInit("127.0.0.1", port,
                      UnitySocket::OnSocketConnectHandler(&socket, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
    return RunFramesUntil([&] { return connected->load() != -1; }, frame, seconds) && connected->load() == 1;
}

// Closes the game connection and puts the shared network state back as a test found it: the
// wait panel closed, no resend pending, the connection's cipher back to the default, its
// supervision state as the log-in screen leaves it (no heartbeat answer on record, no attempt
// running, not kicked out, no notice waiting), no role-id source, no reply handlers, no message
// configuration.
inline void ResetGameConnection() {
    NetDelayMgr::Instance().CloseLoadingUI();
    Client::CancelReSendMessage();
    Client::GameSocket().DisconnectNow();
    Client::GameSocket().WaitForCompletions();
    Client::GameSocket().setCryptoType(99);
    Client::GameSocket().ResetReceiveTime();
    Client::GameSocket()._isTryConnecting = false;
    Client::GameSocket()._isKickedOut = false;
    Client::GameSocket().isSendReconnect = false;
    Client::SetRoleIdSource(nullptr);
    Client::NetMessageDispather().Clear();
    NetMessageConfig::getInstance().Reset();
}

}  // namespace game::testing
