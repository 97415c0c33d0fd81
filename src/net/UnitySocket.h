#pragma once
// UnitySocket: one TCP connection to one server ("GameServer", "PVPServer" or "StateServer").
// It connects asynchronously, frames and (by its encryption type) enciphers each outgoing
// message, reads incoming frames with a two-state read machine (4-byte length, then payload),
// deciphers them and hands each payload to SocketReceiveHandle, which decodes it and queues it
// for the main thread. While connected, a heartbeat thread sends a heartbeat head every
// PING_SERVER_INTERVAL_TIME seconds (not on the fight connection, and only once a role is in).
//
// Addresses: a host name ("localhost", a name in the server list) or a dotted address, resolved
// asynchronously; the connect time-out covers the resolution too.
//
// Threads: connects and sends are started on the main thread (sends also from the heartbeat
// thread); completions run on the network pool. `_lock` is held through each receive completion
// (deciphering, decoding and queueing included); the main thread never takes it.
// Every failure ends the connection through OnError, which raises OnErrorEvent on the
// reporting thread.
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

    // Flags shared with the supervisor and the role receiver (written on socket threads).
    std::atomic<bool> _isConn{false};
    std::atomic<bool> _hasError{false};
    std::atomic<bool> _isClose{false};
    std::atomic<bool> _isTryConnecting{false};
    std::atomic<bool> _isKickedOut{false};
    std::atomic<bool> isSendReconnect{false};
    std::atomic<bool> BeginConnectIsBack{false};
    std::atomic<int32_t> _tryConnectMaxNum;
    // Local times in milliseconds since 1970 (0: unset).
    std::atomic<int64_t> _lastReceiveTime{0};
    std::atomic<int64_t> sendReconnectTime;

    // The connections' local clock: milliseconds since 1970 by the machine's clock, or by the
    // function a test installed (SetLocalClock; nullptr restores the machine's clock). The
    // heartbeat-reply and reconnection-notice times are read on it.
    static int64_t NowMs();
    using LocalClock = int64_t (*)();
    static void SetLocalClock(LocalClock clock);

private:
    struct Conn;  // the asio socket and its write queue; kept alive by pending completions

    void AsyncConnect();
    void OnConnected(const std::shared_ptr<Conn>& conn, bool ok, const std::string& error);
    void SendReconnectServer();
    void StartRead(const std::shared_ptr<Conn>& conn, int32_t state, uint32_t size);
    void ContinueRead(const std::shared_ptr<Conn>& conn);
    void OnRead(const std::shared_ptr<Conn>& conn, bool ok, size_t count, const std::string& error);
    void BeginReadMsg(const std::shared_ptr<Conn>& conn);
    void ReadMessage(const std::shared_ptr<Conn>& conn);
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

    std::mutex _lock;  // the read machine
    std::vector<uint8_t> _dataBuffer;
    int32_t _offset = 0;
    uint32_t _dataSize = 0;
    int32_t _state = 1;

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

    // Completions still to run; the destructor waits for them.
    std::mutex pendingLock_;
    std::condition_variable pendingDone_;
    int32_t pending_ = 0;
    friend struct PendingOp;
};

// SocketReceiveHandle: decodes one received payload (decompressing state-server payloads) and
// queues the record on Client's dispatcher; the `sender` of every queued message.
class SocketReceiveHandle {
public:
    static SocketReceiveHandle& Instance();
    // Socket thread. Throws (ending the connection) for a block that cannot be decompressed or
    // a head that cannot be decoded; a payload without head or body class is logged and skipped.
    void HandelMessage(std::span<const uint8_t> data, MessageCode& messageCode);
};

}  // namespace game
