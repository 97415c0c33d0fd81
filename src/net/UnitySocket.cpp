#include "net/UnitySocket.h"

#include <openssl/crypto.h>

#include <sys/socket.h>

#include <asio.hpp>
#include <cstring>
#include <deque>
#include <exception>

#include "net/BaseMessageHandle.h"
#include "net/Client.h"
#include "net/Crypto.h"
#include "net/CryptoConstant.h"
#include "net/GameMessageHead.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "net/SocketReceiveHandle.h"
#include "platform/engine/Debug.h"

namespace game {

namespace {

constexpr int32_t SERVER_ACTIVE_REQ = 0xFFFF;
constexpr int32_t SERVER_RECONNECT_REQ_RESP = 0xFFFA;

// One thread: each connection's calls run on its strand anyway, and a second thread made every
// reply cross between the two (the thread woken by the socket handing the completion to the
// other), about three more futex calls per reply and a third of the round-trip rate.
constexpr int kPoolThreads = 1;

// The frame length's size, and the receive buffer's: a read takes whatever the socket holds up
// to the buffer's free room (several replies at once, or a large one in few calls), and the
// buffer stays within the processor's second-level cache while its frames are deciphered and
// decoded. A frame larger than the buffer grows it; one grown beyond kReceiveBufferKept is
// given back once its frames are taken.
constexpr size_t kFrameLengthBytes = 4;
constexpr size_t kReceiveBuffer = 256 * 1024;
constexpr size_t kReceiveBufferKept = 1024 * 1024;

// The network pool: connect, send and receive completions of every connection.
class NetPool {
public:
    NetPool() : io_(kPoolThreads), guard_(asio::make_work_guard(io_)) {
        // The pool threads decipher; OpenSSL's own clean-up at exit must come after they end,
        // or their per-thread state is never freed, and after every connection's heartbeat has
        // been joined. OpenSSL registers that clean-up when it first initialises, so it must do so
        // here, before any connection object is complete (exit handlers run in reverse order).
        // With no options the call returns at once without initialising anything; it would then
        // initialise on the heartbeat's first random number and clean up under a running heartbeat.
        OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_ADD_ALL_CIPHERS, nullptr);
        for (int i = 0; i < kPoolThreads; ++i)
            threads_.emplace_back([this] {
                io_.run();
                OPENSSL_thread_stop();  // the ciphers' per-thread state
            });
    }
    ~NetPool() {
        guard_.reset();
        io_.stop();
        for (auto& t : threads_) t.join();
    }
    asio::io_context& io() { return io_; }

private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> guard_;
    std::vector<std::thread> threads_;
};

NetPool& Pool() {
    static NetPool pool;
    return pool;
}

// The connection whose heartbeat runs on this thread (null elsewhere).
thread_local const UnitySocket* tlsHeartbeatOwner = nullptr;

// The close-down path: the wait panel lives on the main thread's UI (SetCloseWaitPanelHook).
std::atomic<UnitySocket::CloseWaitPanelHook> g_closeWaitPanel{nullptr};

void CloseWaitPanel() {
    if (UnitySocket::CloseWaitPanelHook hook = g_closeWaitPanel.load(std::memory_order_acquire)) hook();
}

}  // namespace

// Counts a completion as pending for the life of the handler that carries it.
struct PendingOp {
    explicit PendingOp(UnitySocket* s) : socket(s) {
        std::lock_guard lock(socket->pendingLock_);
        ++socket->pending_;
    }
    ~PendingOp() {
        std::lock_guard lock(socket->pendingLock_);
        if (--socket->pending_ == 0) socket->pendingDone_.notify_all();
    }
    PendingOp(const PendingOp&) = delete;
    UnitySocket* socket;
};

struct UnitySocket::Conn {
    explicit Conn(asio::io_context& io)
        : strand(asio::make_strand(io)), socket(strand), timer(strand), resolver(strand) {}
    asio::strand<asio::io_context::executor_type> strand;  // every socket call runs here
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;                 // connect time-out
    asio::ip::tcp::resolver resolver;         // the server's host name
    // Frames waiting, the first one being written by the strand; under sendLock. While it is
    // empty a sender writes its frame to the socket itself (SendDataStream), as far as the
    // socket takes it at once.
    std::deque<std::vector<uint8_t>> writes;
    // Held through a sender's own write and through the close, so that the descriptor a sender
    // writes to is never closed (and reused) under it.
    std::mutex sendLock;
    std::atomic<bool> connected{false};
    std::atomic<bool> closed{false};
    // The read machine's bytes, under the owner's _lock: received[begin, end) were read and are
    // not yet taken as frames (a frame's payload is deciphered where it lies). Each connection
    // has its own, so that a read still pending on a closed one never lands in the next's.
    std::vector<uint8_t> received;
    size_t begin = 0;
    size_t end = 0;

    // Posts `f` to the strand, counted as pending on `owner`.
    template <class F>
    void Run(UnitySocket* owner, F f) {
        asio::post(strand, [op = std::make_shared<PendingOp>(owner), f = std::move(f)]() mutable { f(); });
    }
    void CloseOnStrand() {
        connected = false;
        closed = true;
        asio::error_code ignored;
        timer.cancel();
        resolver.cancel();
        std::lock_guard lock(sendLock);
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    }
};

namespace {
std::atomic<UnitySocket::LocalClock> g_socketClock{nullptr};
}  // namespace

void UnitySocket::SetCloseWaitPanelHook(CloseWaitPanelHook hook) {
    g_closeWaitPanel.store(hook, std::memory_order_release);
}

void UnitySocket::SetLocalClock(LocalClock clock) {
    g_socketClock.store(clock, std::memory_order_release);
}

int64_t UnitySocket::NowMs() {
    if (LocalClock clock = g_socketClock.load(std::memory_order_acquire)) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

UnitySocket::UnitySocket(std::string name, int32_t type)
    : _tryConnectMaxNum(GlobalConfig::NETWORK_RECONNECT_MAX_NUM),
      sendReconnectTime(NowMs()),
      serverName(name),
      messageCode(name),
      cryptoType(type),
      heartbeatIntervalMs(static_cast<int64_t>(GlobalConfig::PING_SERVER_INTERVAL_TIME * 1000)) {
    // What the sends of the heartbeat use is made first so that it is destroyed after every
    // connection (statics go in reverse order of construction), as is the pool.
    CryptoConstant::Current();
    NetMessageConfig::getInstance();
    Pool();  // the pool outlives every connection
}

UnitySocket::~UnitySocket() {
    DisconnectNow();
    WaitForCompletions();
    // No completion can start a heartbeat any more.
    StopHeartbeat();
    JoinHeartbeat();
}

// --- connecting ---------------------------------------------------------------------------

bool UnitySocket::SocketInit(const std::string& ip, int32_t port, OnSocketConnectHandler handler) {
    {
        std::lock_guard lock(stateLock_);
        localIP = ip;
        localPort = port;
        onSocketConnectHandler = std::move(handler);
    }
    _isClose = false;
    _hasError = false;
    AsyncConnect();
    return true;
}

bool UnitySocket::SocketReInit(const std::string& ip, int32_t port, OnSocketConnectHandler handler) {
    {
        std::lock_guard lock(stateLock_);
        localIP = ip;
        localPort = port;
        onSocketConnectHandler = std::move(handler);
    }
    _isClose = false;
    AsyncConnect();
    return true;
}

bool UnitySocket::ConnectSocket(OnSocketConnectHandler handler) {
    {
        std::lock_guard lock(stateLock_);
        onSocketConnectHandler = std::move(handler);
    }
    AsyncConnect();
    return true;
}

std::shared_ptr<UnitySocket::Conn> UnitySocket::CurrentConn() const {
    std::lock_guard lock(stateLock_);
    return mSocket;
}

UnitySocket::OnSocketConnectHandler UnitySocket::ConnectHandler() const {
    std::lock_guard lock(stateLock_);
    return onSocketConnectHandler;
}

void UnitySocket::CallConnectHandler(bool result) {
    auto handler = ConnectHandler();
    if (handler.IsAlive()) handler(result);
}

void UnitySocket::AsyncConnect() {
    if (get_IsConnected()) {
        if (_isTryConnecting.exchange(false)) SendReconnectServer();
        CallConnectHandler(true);
        engine::Debug::Log("connected!");
        return;
    }
    std::string ip;
    int32_t port = 0;
    std::shared_ptr<Conn> conn;
    std::shared_ptr<Conn> previous;
    {
        std::lock_guard lock(stateLock_);
        ip = localIP;
        port = localPort;
        conn = std::make_shared<Conn>(Pool().io());
        previous = std::exchange(mSocket, conn);
    }
    // A connect still running is replaced: its completion will find another current socket.
    if (previous) previous->Run(this, [previous] { previous->CloseOnStrand(); });
    engine::Debug::Log("start to connect: " + ip + ":" + std::to_string(port));
    BeginConnectIsBack = false;
    if (port < 0 || port > 65535) {
        CallConnectHandler(false);
        OnError("port out of range: " + std::to_string(port));
        return;
    }
    int64_t timeOut = connectTimeOutMs;
    conn->Run(this, [this, conn, ip, port, timeOut] {
        // The time-out covers the name resolution and every address tried.
        if (timeOut > 0) {
            conn->timer.expires_after(std::chrono::milliseconds(timeOut));
            conn->timer.async_wait([this, conn, op = std::make_shared<PendingOp>(this)](asio::error_code e) {
                if (e || BeginConnectIsBack || CurrentConn() != conn) return;
                OnError("connect time out");
            });
        }
        // A host name or a dotted address; each address it resolves to is tried in turn and
        // the first that answers is kept.
        conn->resolver.async_resolve(
            ip, std::to_string(port), asio::ip::resolver_base::numeric_service,
            [this, conn, ip, op = std::make_shared<PendingOp>(this)](asio::error_code e,
                                                                      asio::ip::tcp::resolver::results_type found) {
                if (e || conn->closed) {
                    conn->timer.cancel();
                    if (e && !conn->closed) engine::Debug::LogError("cannot resolve " + ip + ": " + e.message());
                    OnConnected(conn, false, e.message());
                    return;
                }
                asio::async_connect(conn->socket, found,
                                    [this, conn, op = std::make_shared<PendingOp>(this)](
                                        asio::error_code e, const asio::ip::tcp::endpoint&) {
                                        conn->timer.cancel();
                                        asio::error_code ignored;
                                        if (!e) conn->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                                        OnConnected(conn, !e && !conn->closed, e.message());
                                    });
            });
    });
}

void UnitySocket::OnConnected(const std::shared_ptr<Conn>& conn, bool ok, const std::string& error) {
    // Only the current attempt reports back: a connect given up on (closed by OnError, or replaced)
    // completes later on the pool, by the wall clock, and would otherwise end the attempt that
    // followed it before that one had its own answer or its own time-out.
    if (CurrentConn() != conn) return;
    BeginConnectIsBack = true;
    try {
        if (!ok) {
            // The fixed text is what the reconnection logic and its users know; the system's
            // reason goes beside it.
            if (!error.empty()) engine::Debug::LogError("connect failed: " + error);
            OnError("Network connected error.");
            return;
        }
        conn->connected = true;
        _hasError = false;
        StartRead(conn);
        _isConn = true;
        if (_isTryConnecting.exchange(false)) SendReconnectServer();
        StartHeartbeat();
        CallConnectHandler(conn->connected);
        engine::Debug::Log("socket connecton succ..");
    } catch (const std::exception& e) {
        OnError(e.what());
    }
}

void UnitySocket::SendReconnectServer() {
    if (!get_IsConnected()) return;
    isSendReconnect = true;
    sendReconnectTime = NowMs();
    auto head =
        BaseMessageHandle::getMessageHead(Client::CurrentRoleId(), 1, GlobalConfig::GAME_SERVER_SEQUENCEID, 1,
                                          0, 0, 0, 0, SERVER_RECONNECT_REQ_RESP);
    sendData(Message(head, nullptr));
}

// --- sending ------------------------------------------------------------------------------

bool UnitySocket::sendData(const Message& message) {
    std::vector<uint8_t> stream;
    try {
        stream = messageCode.setMessageSteam(message);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return false;
    }
    return SendDataStream(stream);
}

bool UnitySocket::SendDataStream(std::span<const uint8_t> stream) {
    try {
        std::string endian;
        {
            std::lock_guard lock(stateLock_);
            if (auto config = NetMessageConfig::getInstance().getMessageHeadConfig(serverName))
                lengthEndian = config->lengthEndian;
            endian = lengthEndian;
        }
        // The cipher reads the plain frame's length big-endian and puts its own big-endian
        // length on the wire, so an enciphered frame is big-endian whatever the configuration.
        std::vector<uint8_t> frame =
            BaseMessageHandle::getSendInt(static_cast<int32_t>(stream.size()), cryptoType > 0 ? "0" : endian);
        frame.insert(frame.end(), stream.begin(), stream.end());
        auto wire = Crypto::EncryptMessage(cryptoType, frame);
        if (!wire) {
            OnError("frame could not be enciphered");
            return false;
        }
        auto conn = CurrentConn();
        if (!conn || !conn->connected) {
            // The heartbeat checked the connection just before; one closed since then was closed
            // (and reported) by whoever closed it: a second error event would double the reconnect.
            if (tlsHeartbeatOwner == this) return false;
            OnError("Sockect is not connect!");
            return false;
        }
        std::vector<uint8_t>& bytes = *wire;
        size_t sent = 0;
        std::lock_guard lock(conn->sendLock);
        if (conn->writes.empty() && !conn->closed && !conn->strand.running_in_this_thread()) {
            // Nothing queued: the frame goes out from this thread without waking the pool.
            // The socket is open (connected, not closed) and stays so while sendLock is held.
            // A short or failed write leaves the rest to the strand, which reports a failure.
            // A send from within this connection's own completions (the reconnection notice of
            // a connect) still goes out after that completion, once it has started the
            // heartbeat.
            const ssize_t n = ::send(conn->socket.native_handle(), bytes.data(), bytes.size(),
                                     MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) sent = static_cast<size_t>(n);
            if (sent == bytes.size()) return true;
        }
        if (sent > 0) bytes.erase(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(sent));
        conn->writes.push_back(std::move(bytes));
        // Otherwise the strand's running write goes on with it.
        if (conn->writes.size() == 1) conn->Run(this, [this, conn] { DoWrite(conn); });
        return true;
    } catch (const std::exception& e) {
        OnError(e.what());
        return false;
    }
}

// On the strand: writes the first waiting frame.
void UnitySocket::DoWrite(const std::shared_ptr<Conn>& conn) {
    asio::const_buffer first;
    {
        std::lock_guard lock(conn->sendLock);
        if (conn->writes.empty()) return;
        // The frame stays in place (a deque keeps its elements where they are) until OnWrite.
        first = asio::buffer(conn->writes.front());
    }
    asio::async_write(conn->socket, first,
                      [this, conn, op = std::make_shared<PendingOp>(this)](asio::error_code e, size_t) {
                          OnWrite(conn, !e);
                      });
}

// On the strand: a frame was written (or the write failed, which ends the connection unless it
// was closed on purpose); the next waiting frame follows.
void UnitySocket::OnWrite(const std::shared_ptr<Conn>& conn, bool ok) {
    if (!ok) {
        {
            std::lock_guard lock(conn->sendLock);
            conn->writes.clear();
        }
        if (!conn->closed && CurrentConn() == conn) OnError("send is not complete");
        return;
    }
    bool more = false;
    {
        std::lock_guard lock(conn->sendLock);
        conn->writes.pop_front();
        more = !conn->writes.empty();
    }
    if (more) DoWrite(conn);
}

// --- reading ------------------------------------------------------------------------------

void UnitySocket::StartRead(const std::shared_ptr<Conn>& conn) {
    std::lock_guard lock(_lock);
    conn->received.assign(kReceiveBuffer, 0);
    conn->begin = conn->end = 0;
    ContinueRead(conn, false);
}

// Called with _lock held, on the strand or before any read is pending. With `now` (on the
// strand, within a receive completion) the bytes the socket holds already are taken at once and
// their count returned, sparing a trip through the pool; otherwise (nothing there, a failure
// the asynchronous read then reports, or not `now`) a read is armed and 0 returned. The buffer
// always has free room here: TakeFrames leaves room for the whole of the frame it waits for.
size_t UnitySocket::ContinueRead(const std::shared_ptr<Conn>& conn, bool now) {
    auto want = asio::buffer(conn->received.data() + conn->end, conn->received.size() - conn->end);
    if (now && conn->strand.running_in_this_thread()) {
        const ssize_t n = ::recv(conn->socket.native_handle(), want.data(), want.size(), MSG_DONTWAIT);
        if (n > 0) return static_cast<size_t>(n);
    }
    auto start = [this, conn, want] {
        conn->socket.async_read_some(
            want, [this, conn, op = std::make_shared<PendingOp>(this)](asio::error_code e, size_t n) {
                OnRead(conn, !e, n, e.message());
            });
    };
    if (conn->strand.running_in_this_thread())
        start();
    else
        conn->Run(this, start);
    return 0;
}

void UnitySocket::OnRead(const std::shared_ptr<Conn>& conn, bool ok, size_t count, const std::string& error) {
    std::lock_guard lock(_lock);
    if (conn->closed || CurrentConn() != conn) return;  // closed on purpose: nothing to report
    if (_hasError) {
        OnError("ClientRpc.OnRead, has error, return.");
        return;
    }
    if (!conn->connected) return;
    try {
        if (count == 0) {
            OnError("ClientRpc.OnRead, call EndReceive() error!, close!");
            return;
        }
        if (!ok) {
            OnError(error);
            return;
        }
        // The frames of each piece are handled before the next is read, until the socket is empty.
        while (count > 0) {
            conn->end += count;
            if (!TakeFrames(conn)) return;
            count = ContinueRead(conn, true);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Socket disconnected..") + e.what());
        OnError(e.what());
    }
}

bool UnitySocket::TakeFrames(const std::shared_ptr<Conn>& conn) {
    std::vector<uint8_t>& buffer = conn->received;
    size_t need = kFrameLengthBytes;  // bytes from `begin` on that the next frame takes
    while (conn->end - conn->begin >= kFrameLengthBytes) {
        std::string endian;
        {
            std::lock_guard lock(stateLock_);
            endian = lengthEndian;
        }
        // Enciphered frames carry a big-endian length whatever the configuration says.
        const int32_t length = BaseMessageHandle::getRecInt(
            std::span<const uint8_t>(buffer.data() + conn->begin, kFrameLengthBytes), cryptoType > 0 ? "0" : endian);
        if (length < 0) throw SocketReadError("negative frame length " + std::to_string(length));
        if (length > kMaxFrameLength) throw SocketReadError("frame length too large " + std::to_string(length));
        if (length == 0) throw SocketReadError("ClientRpc.OnRead, call EndReceive() error!, close!");
        need = kFrameLengthBytes + static_cast<size_t>(length);
        if (conn->end - conn->begin < need) break;
        const std::span<uint8_t> payload(buffer.data() + conn->begin + kFrameLengthBytes, static_cast<size_t>(length));
        conn->begin += need;
        need = kFrameLengthBytes;
        auto plain = Crypto::DecryptCutLenMessageInPlace(cryptoType, payload);
        if (plain) SocketReceiveHandle::Instance().HandelMessage(*plain, messageCode);
        if (conn->closed || CurrentConn() != conn) return false;
    }
    const size_t held = conn->end - conn->begin;
    if (held == 0) {
        conn->begin = conn->end = 0;
        if (buffer.size() > kReceiveBufferKept) std::vector<uint8_t>(kReceiveBuffer).swap(buffer);
        return true;
    }
    // The part of a frame is moved to the front when the rest of the frame would not fit after
    // it, or when the room left would make the next reads small.
    if (conn->begin > 0 && (conn->begin + need > buffer.size() || buffer.size() - conn->end < buffer.size() / 4)) {
        std::memmove(buffer.data(), buffer.data() + conn->begin, held);
        conn->begin = 0;
        conn->end = held;
    }
    if (need > buffer.size()) buffer.resize(need);
    return true;
}

// --- closing ------------------------------------------------------------------------------

void UnitySocket::DisconnectNow() {
    std::shared_ptr<Conn> conn;
    {
        std::lock_guard lock(stateLock_);
        conn = std::exchange(mSocket, nullptr);
    }
    Client::NetMessageDispather().ForgetAwaited(this);  // no reply comes over a closed connection
    if (conn) {
        engine::Debug::Log("DisconnectNow connection close");
        _isClose = true;
        _isConn = false;
        conn->connected = false;
        conn->closed = true;
        conn->Run(this, [conn] { conn->CloseOnStrand(); });
    }
    StopHeartbeat();
    JoinHeartbeat();
}

void UnitySocket::StopHeartbeat() {
    {
        std::lock_guard lock(heartbeatLock_);
        heartbeatGeneration_++;
    }
    heartbeatWake_.notify_all();
}

void UnitySocket::JoinHeartbeat() {
    // The heartbeat thread itself may end its connection (a failed send); it cannot wait for itself.
    if (tlsHeartbeatOwner == this) return;
    // A second caller waits until the first one's join is over, so that neither returns early.
    std::lock_guard join(joinLock_);
    std::thread finished;
    {
        std::lock_guard lock(threadLock_);
        finished = std::move(m_CheckThread);
    }
    if (finished.joinable()) finished.join();
}

void UnitySocket::WaitForCompletions() {
    std::unique_lock lock(pendingLock_);
    pendingDone_.wait(lock, [this] { return pending_ == 0; });
}

void UnitySocket::Close() {
    _isTryConnecting = false;
    CloseWaitPanel();
    Client::NetMessageDispather().ForgetAwaited(this);  // no reply comes over a closed connection
    if (auto conn = CurrentConn(); conn && conn->connected) {
        conn->connected = false;
        conn->closed = true;
        conn->Run(this, [conn] { conn->CloseOnStrand(); });
    }
    _isConn = false;
    StopHeartbeat();
    JoinHeartbeat();
    engine::Debug::Log("connection close");
}

void UnitySocket::OnError(const std::string& error) {
    DisconnectNow();
    // Logged before the listeners run: one on another thread may read the log once told.
    engine::Debug::LogError(error);
    std::vector<OnErrorHandler> listeners;
    {
        std::lock_guard lock(eventLock_);
        listeners = OnErrorEvent;
    }
    for (auto& listener : listeners) {
        if (!listener.IsAlive()) continue;
        try {
            listener();
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
    }
    _hasError = true;
}

// --- state --------------------------------------------------------------------------------

bool UnitySocket::get_IsConnected() const {
    auto conn = CurrentConn();
    return conn && conn->connected;
}

bool UnitySocket::HasSocket() const {
    return CurrentConn() != nullptr;
}

std::string UnitySocket::getLengthEndian() const {
    std::lock_guard lock(stateLock_);
    return lengthEndian;
}

void UnitySocket::add_OnErrorEvent(OnErrorHandler handler) {
    if (!handler) return;
    std::lock_guard lock(eventLock_);
    OnErrorEvent.push_back(std::move(handler));
}

void UnitySocket::remove_OnErrorEvent(const OnErrorHandler& handler) {
    std::lock_guard lock(eventLock_);
    for (size_t i = OnErrorEvent.size(); i-- > 0;) {
        if (OnErrorEvent[i] == handler) {
            OnErrorEvent.erase(OnErrorEvent.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

// --- heartbeat ----------------------------------------------------------------------------

void UnitySocket::StartHeartbeat() {
    std::lock_guard lock(threadLock_);
    // A thread of the current generation is running (it ends only when the generation moves on).
    if (m_CheckThread.joinable() && heartbeatThreadGen_ == heartbeatGeneration_) return;
    // An older thread (of a closed socket) has been told to stop; let it finish first.
    if (m_CheckThread.joinable()) {
        if (m_CheckThread.get_id() == std::this_thread::get_id()) return;
        m_CheckThread.join();
    }
    uint64_t generation = heartbeatGeneration_;
    heartbeatThreadGen_ = generation;
    heartbeatStarts++;
    m_CheckThread = std::thread([this, generation] { _CheckServerThread(generation); });
}

void UnitySocket::_CheckServerThread(uint64_t generation) {
    tlsHeartbeatOwner = this;
    auto current = [&] { return heartbeatGeneration_ == generation && !_isClose; };
    while (current()) {
        // Read before the role: a log-out clears the role and then resets the receive time, so a
        // heartbeat that still saw the role carries the count from before the reset.
        uint64_t resets = 0;
        {
            std::lock_guard lock(receiveTimeLock_);
            resets = receiveTimeResets_;
        }
        if (get_IsConnected() && Client::CurrentRoleId() >= 1 && serverName != "PVPServer") {
            resetsAtHeartbeat_ = resets;
            try {
                auto head = BaseMessageHandle::getMessageHead(Client::CurrentRoleId(), 1, 0, 1, 0, 0, 0, 0,
                                                              SERVER_ACTIVE_REQ);
                sendData(Message(head, nullptr));
            } catch (const std::exception& e) {
                engine::Debug::LogError(e.what());
            }
        }
        std::unique_lock lock(heartbeatLock_);
        heartbeatWake_.wait_for(lock, std::chrono::milliseconds(heartbeatIntervalMs.load()),
                                [&] { return !current(); });
    }
    OPENSSL_thread_stop();
    heartbeatEnds++;
}

void UnitySocket::StampReceiveTime() {
    std::lock_guard lock(receiveTimeLock_);
    if (resetsAtHeartbeat_ != receiveTimeResets_) return;
    _lastReceiveTime = NowMs();
}

void UnitySocket::ResetReceiveTime() {
    std::lock_guard lock(receiveTimeLock_);
    ++receiveTimeResets_;
    _lastReceiveTime = 0;
}

void UnitySocket::MarkReceivedNow() {
    std::lock_guard lock(receiveTimeLock_);
    _lastReceiveTime = NowMs();
}

void UnitySocket::PostponeReceiveTime(int64_t ms) {
    std::lock_guard lock(receiveTimeLock_);
    if (_lastReceiveTime != 0) _lastReceiveTime += ms;
}

}  // namespace game
