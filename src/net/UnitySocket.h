#pragma once
// UnitySocket: one TCP connection to one server ("GameServer", "PVPServer" or "StateServer").
// It connects asynchronously, frames and (by its encryption type) enciphers each outgoing
// message, reads incoming bytes in large pieces into a buffer of the connection, splits them
// into frames (4-byte length, then payload), deciphers each payload where it lies and hands it
// to SocketReceiveHandle (its own file), which decodes it and queues it for the main thread. While connected, a heartbeat thread sends a heartbeat head every
// PING_SERVER_INTERVAL_TIME seconds (not on the fight connection, and only once a role is in).
//
// Addresses: a host name ("localhost", a name in the server list) or a dotted address, resolved
// asynchronously; the connect time-out covers the resolution too.
//
// Threads: connects and sends are started on the main thread (sends also from the heartbeat
// thread); completions run on the network pool. A send with nothing queued before it writes
// the frame from the sending thread (what the socket does not take at once goes through the
// pool). `_lock` is held through each receive completion
// (deciphering, decoding and queueing included); the main thread never takes it.
// Every failure ends the connection through OnError, which raises OnErrorEvent on the
// reporting thread.
//
// Lock order (a lock may be taken while holding the ones before it, never the other way):
//   _lock -> stateLock_ -> eventLock_ -> heartbeatLock_ -> joinLock_ -> threadLock_ -> pendingLock_
// and _lock -> receiveTimeLock_ (a heartbeat reply stamps the receive time under it),
// and a connection's own send lock after any of them (nothing is taken while it is held),
// and, outside this class, _lock -> the dispatcher's msgLock (a decoded message is queued under
// it) and _lock -> the error listeners' own locks.
// A receive completion that fails calls OnError with `_lock` held, so the error listeners run
// under it. They may: `_lock` is private and guards only the read machine, which no listener
// touches, and the heartbeat thread that OnError joins never takes it. A listener must not wait
// for this connection's completions (WaitForCompletions): the failing one is still running.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "net/Message.h"
#include "net/MessageCode.h"
#include "net/SocketReceiveHandle.h"  // the sender of every message a connection queues
#include "platform/engine/Delegate.h"

namespace game {

class UnitySocket {
public:
    using OnErrorHandler = engine::Delegate<void()>;
    using OnSocketConnectHandler = engine::Delegate<void(bool)>;
    using Clock = std::chrono::system_clock;

    // Largest frame length accepted; a larger one is a read error.
    static constexpr int32_t kMaxFrameLength = 16 * 1024 * 1024;

    UnitySocket(std::string serverName, int32_t cryptoType);
    // Closes the socket and waits for its completions and its heartbeat thread to end.
    ~UnitySocket();
    UnitySocket(const UnitySocket&) = delete;
    UnitySocket& operator=(const UnitySocket&) = delete;

    // --- connecting -------------------------------------------------------------------------
    // Stores the address and handler, clears _isClose and _hasError, starts connecting; true.
    bool SocketInit(const std::string& ip, int32_t port, OnSocketConnectHandler handler);
    // As SocketInit but keeps _hasError (a reconnection after a lost connection).
    bool SocketReInit(const std::string& ip, int32_t port, OnSocketConnectHandler handler);
    // Stores the handler and connects again to the stored address; true.
    bool ConnectSocket(OnSocketConnectHandler handler);

    // --- sending ----------------------------------------------------------------------------
    // Encodes the message with this connection's codec and sends it; false when it cannot be
    // encoded or SendDataStream fails. Any thread.
    bool sendData(const Message& message);
    // Frames the payload (length in lengthEndian order), enciphers it and starts sending it as
    // one buffer; frames never interleave. False and OnError("Sockect is not connect!") when
    // not connected (from the heartbeat thread: only false, its connection's close is reported
    // by whoever closed it). Any thread.
    bool SendDataStream(std::span<const uint8_t> stream);

    // --- closing ----------------------------------------------------------------------------
    // Detaches and closes the socket, sets _isClose, clears _isConn, ends the heartbeat and
    // waits for its thread to finish (unless called on that thread). Any thread.
    void DisconnectNow();
    // Closes the socket after the server logged the player out: closes the wait panel, keeps
    // mSocket (closed) and does not set _isClose; ends the heartbeat and waits for its thread.
    // Main thread.
    void Close();
    // Waits until no completion of this connection is pending or running. Only meaningful after
    // DisconnectNow (otherwise an open connection always has a read pending); tests, shut-down.
    void WaitForCompletions();
    // The single failure path: DisconnectNow, raise OnErrorEvent, set _hasError, log the text.
    void OnError(const std::string& error);

    // --- state ------------------------------------------------------------------------------
    bool get_IsConnected() const;  // a socket exists and is connected
    bool HasSocket() const;        // mSocket is set (connecting, connected or Close()d)
    MessageCode& getSocketMessageCode() { return messageCode; }
    const std::string& getServerName() const { return serverName; }
    void setCryptoType(int32_t type) { cryptoType = type; }
    int32_t getCryptoType() const { return cryptoType; }
    std::string getLengthEndian() const;  // "0" until the first send reads the configuration
    bool get_AwakeFrame() const { return awakeFrame; }
    void set_AwakeFrame(bool value) { awakeFrame = value; }
    void add_OnErrorEvent(OnErrorHandler handler);
    void remove_OnErrorEvent(const OnErrorHandler& handler);
    // Seconds between heartbeats (PING_SERVER_INTERVAL_TIME unless changed, e.g. by tests).
    void setHeartbeatInterval(std::chrono::milliseconds interval) { heartbeatIntervalMs = interval.count(); }
    // Time after which a connect that has not completed is reported as "connect time out"
    // through OnError (8 s unless changed; zero or less: never).
    void setConnectTimeOut(std::chrono::milliseconds timeOut) { connectTimeOutMs = timeOut.count(); }
    std::chrono::milliseconds getConnectTimeOut() const {
        return std::chrono::milliseconds(connectTimeOutMs.load());
    }
    // Heartbeat threads started so far (one per connection, not one per reconnect).
    int32_t HeartbeatThreadsStarted() const { return heartbeatStarts; }
    // Heartbeat threads started and not yet finished (0 once DisconnectNow or Close returned).
    int32_t HeartbeatThreadsRunning() const { return heartbeatStarts - heartbeatEnds; }

    // Flags shared with the supervisor (SocketCheck), the role receiver and the log-in screen.
    // Each says who sets it and who clears it.
    //
    // Connected and read machine running: set by a successful connect (pool thread); cleared
    // by DisconnectNow and Close (any thread). Read by ApplicationEvent for the fight socket.
    std::atomic<bool> _isConn{false};
    // The last connection ended in a failure: set by OnError (any thread); cleared by
    // SocketInit and a successful connect. SocketReInit keeps it.
    std::atomic<bool> _hasError{false};
    // Closed on purpose: set by DisconnectNow (and so by OnError); cleared by SocketInit and
    // SocketReInit. Ends the heartbeat thread.
    std::atomic<bool> _isClose{false};
    // A reconnection is under way: set by SocketCheck (main thread) when it starts one; cleared
    // by the connect that sends the reconnection notice, by Close and by the role receiver's
    // log-out and reconnection replies.
    std::atomic<bool> _isTryConnecting{false};
    // The server logged the player out elsewhere (no automatic reconnection): set by the role
    // receiver's log-out handlers; cleared by the log-in screen and the next role log-in.
    std::atomic<bool> _isKickedOut{false};
    // The reconnection notice (0xFFFA) is waiting for its answer: set by SendReconnectServer;
    // cleared by the role receiver's reconnection and role replies and by SocketCheck when the
    // answer is overdue.
    std::atomic<bool> isSendReconnect{false};
    // The last connect attempt has completed (either way): cleared when AsyncConnect starts
    // one, set by its completion. Read by SocketCheck and the log-in screen.
    std::atomic<bool> BeginConnectIsBack{false};
    // Reconnection attempts left: filled to NETWORK_RECONNECT_MAX_NUM at construction, by
    // Client and SocketCheck on a fresh start and by the reconnection reply; SocketCheck takes
    // one per attempt.
    std::atomic<int32_t> _tryConnectMaxNum;
    // Local times in milliseconds since 1970 (0: unset). The last heartbeat answer: set by
    // SocketReceiveHandle (pool thread) and the reconnection reply, moved by SocketCheck across
    // a pause, cleared by the log-out and the log-in screen. The game writes it only through
    // the four functions below, each under receiveTimeLock_; tests may set it directly.
    std::atomic<int64_t> _lastReceiveTime{0};
    // A heartbeat reply arrived (pool thread): _lastReceiveTime becomes now, unless the time was
    // reset since this connection last sent a heartbeat. A reply already on its way when the
    // log-out reset the time belongs to the session that ended; stamping it would make the
    // supervisor judge a connection nobody heartbeats any more.
    void StampReceiveTime();
    // Clears _lastReceiveTime; replies to heartbeats sent before this no longer stamp it.
    void ResetReceiveTime();
    // The server answered just now by other means (the reconnection reply): _lastReceiveTime
    // becomes now.
    void MarkReceivedNow();
    // Moves a set _lastReceiveTime `ms` later; an unset one stays unset (moved, it would read as a
    // reply from 1970). Checked and moved at once, so no stamp or reset falls in between.
    void PostponeReceiveTime(int64_t ms);
    // When the reconnection notice went out: set at construction, by SendReconnectServer and by
    // the reconnection reply; never cleared.
    std::atomic<int64_t> sendReconnectTime;

    // The connections' local clock: milliseconds since 1970 by the machine's clock, or by the
    // function a test installed (SetLocalClock; nullptr restores the machine's clock). The
    // heartbeat-reply and reconnection-notice times are read on it.
    static int64_t NowMs();
    using LocalClock = int64_t (*)();
    static void SetLocalClock(LocalClock clock);

    // Hook closeWaitPanel: Close hides the network wait panel (NetDelayMgr::CloseLoadingUI), which
    // belongs to the panel framework above this layer; uibase/NetDelayMgr.cpp installs the hook
    // when its library loads. Unset, Close hides nothing.
    using CloseWaitPanelHook = void (*)();
    static void SetCloseWaitPanelHook(CloseWaitPanelHook hook);

private:
    struct Conn;  // the asio socket and its write queue; kept alive by pending completions

    void AsyncConnect();
    void OnConnected(const std::shared_ptr<Conn>& conn, bool ok, const std::string& error);
    void SendReconnectServer();
    // The write path, on the connection's strand: DoWrite writes the first waiting frame,
    // OnWrite drops it and goes on with the next (a failure ends the connection).
    void DoWrite(const std::shared_ptr<Conn>& conn);
    void OnWrite(const std::shared_ptr<Conn>& conn, bool ok);
    // The read machine: StartRead gives the connection its receive buffer, ContinueRead asks for
    // as many bytes as its free room takes, OnRead adds them and TakeFrames handles every whole
    // frame the buffer then holds, making room for the rest. Within a receive completion the next
    // bytes are taken at once when the socket holds them already: ContinueRead then returns their
    // count and OnRead goes on with them.
    void StartRead(const std::shared_ptr<Conn>& conn);
    size_t ContinueRead(const std::shared_ptr<Conn>& conn, bool now);
    void OnRead(const std::shared_ptr<Conn>& conn, bool ok, size_t count, const std::string& error);
    // False when handling a frame ended this connection (nothing more is taken then). Throws
    // SocketReadError for a length out of bounds.
    bool TakeFrames(const std::shared_ptr<Conn>& conn);
    void StartHeartbeat();
    void StopHeartbeat();  // ends the running heartbeat thread at once
    void JoinHeartbeat();  // waits for a stopped heartbeat thread (not on that thread itself)
    void _CheckServerThread(uint64_t generation);
    std::shared_ptr<Conn> CurrentConn() const;
    OnSocketConnectHandler ConnectHandler() const;
    void CallConnectHandler(bool result);

    std::string serverName;
    MessageCode messageCode;
    std::atomic<int32_t> cryptoType;
    std::atomic<bool> awakeFrame{false};

    mutable std::mutex stateLock_;  // guards mSocket, the address, the handler, lengthEndian
    std::shared_ptr<Conn> mSocket;
    std::string localIP;
    int32_t localPort = 0;
    OnSocketConnectHandler onSocketConnectHandler;
    std::string lengthEndian = "0";

    std::mutex _lock;  // the read machine (its buffer lives in the connection's Conn)

    mutable std::mutex eventLock_;
    std::vector<OnErrorHandler> OnErrorEvent;

    // Heartbeat: one thread per connection; a generation bump ends an older one at once.
    std::mutex heartbeatLock_;  // the wake-up's
    std::mutex threadLock_;     // m_CheckThread
    std::mutex joinLock_;       // held through a join so that a second caller waits for it
    std::condition_variable heartbeatWake_;
    std::thread m_CheckThread;
    std::atomic<uint64_t> heartbeatGeneration_{0};
    std::atomic<uint64_t> heartbeatThreadGen_{0};  // generation of the running thread
    std::atomic<int64_t> heartbeatIntervalMs;
    std::atomic<int32_t> heartbeatStarts{0};
    std::atomic<int32_t> heartbeatEnds{0};
    std::atomic<int64_t> connectTimeOutMs{8000};

    // Receive-time resets so far, and their count when the last heartbeat went out.
    std::mutex receiveTimeLock_;
    uint64_t receiveTimeResets_ = 0;  // under receiveTimeLock_
    std::atomic<uint64_t> resetsAtHeartbeat_{0};

    // Completions still to run; the destructor waits for them.
    std::mutex pendingLock_;
    std::condition_variable pendingDone_;
    int32_t pending_ = 0;
    friend struct PendingOp;
};

}  // namespace game
