/*
 * Runs a loopback server on a thread of its own and answers each frame from tables that the test
 * fills in. Sockets and timers belong to that thread, so a public method that needs them posts a
 * task and waits; the tables, counters and received messages are shared under one mutex. A frame
 * goes from the read loop to a handler that deciphers and records it, picks the answers under the
 * lock and writes them once the lock is released. Delayed answers wait on timers and are dropped
 * if the client has changed meanwhile. Recorded messages and new connections signal the condition
 * variable on which the waiting methods sleep.
 */
#include "peers/GamePeer.h"

#include <algorithm>
#include <asio.hpp>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "net/BaseMessageHandle.h"
#include "net/ByteReader.h"
#include "net/Crypto.h"
#include "net/GameMessageHead.h"
#include "net/Message.h"
#include "net/MessageCode.h"
#include "net/PVPMessageHead.h"
#include "net/StateServerMessageHead.h"
#include "net/records/RoleRecords.h"

namespace peers {

using asio::ip::tcp;

namespace {

// The reconnection notice of a reconnected game connection, and its reply: a head without body.
constexpr int32_t kReconnectNotice = 0xFFFA;

// Used for reading and for writing, so both directions have the same head layout. A name other
// than the two tested gets the game head.
std::shared_ptr<game::MessageHead> NewHead(const std::string& serverName) {
    if (serverName == "PVPServer") return std::make_shared<game::PVPMessageHead>();
    if (serverName == "StateServer") return std::make_shared<game::StateServerMessageHead>();
    return std::make_shared<game::GameMessageHead>();
}

}  // namespace

// The order of the members matters: the acceptor and the timers are built from io, so it is
// declared before them and destroyed after them. The thread starts in the constructor's body, when
// the members declared after it exist too.
struct GamePeer::Impl {
    explicit Impl(Options o)
        : options(std::move(o)),
          codec(options.serverName),
          acceptor(io),
          lifetime(io),
          guard(asio::make_work_guard(io)) {
        // Port 0 leaves the choice to the kernel, so the number is known only after bind and is
        // read back from the acceptor below.
        tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        // Without accepting, a backlog of 0 holds one pending connection; later connects hang.
        acceptor.listen(options.accept ? asio::socket_base::max_listen_connections : 0);
        port = acceptor.local_endpoint().port();
        lifetime.expires_after(options.lifetime);
        // A cancelled timer also calls its handler, with an error set; only a real expiry shuts
        // the peer down.
        lifetime.async_wait([this](asio::error_code e) {
            if (!e) Shutdown();
        });
        // The first accept is queued before the thread starts, so no two threads touch the
        // acceptor.
        if (options.accept) Accept();
        thread = std::thread([this] { io.run(); });
    }

    // If the lifetime ran out first, run has already returned: the posted task is then never run
    // and join returns at once.
    ~Impl() {
        asio::post(io, [this] { Shutdown(); });  // the guard is let go there, on the peer's thread
        thread.join();
    }

    // Ends everything that keeps io busy. Run returns only when no work is left, so a timer, an
    // accept or a read still pending here would make the destructor's join wait for it.
    void Shutdown() {
        asio::error_code ignored;
        lifetime.cancel();
        // A push that has fired has released its timer, so its weak pointer gives null here and is
        // passed over.
        for (auto& push : pushes)
            if (auto timer = push.lock()) timer->cancel();
        pushes.clear();
        acceptor.close(ignored);
        if (client) client->close(ignored);
        if (filler) filler->close(ignored);
        guard.reset();
    }

    // One accept is pending at a time, and each success queues the next. An error ends the chain:
    // that is how closing the acceptor stops it and how Hold pauses it, after which Hold calls
    // Accept again.
    void Accept() {
        acceptor.async_accept([this](asio::error_code e, tcp::socket socket) {
            if (e) return;
            asio::error_code ignored;
            if (client) client->close(ignored);
            client = std::make_shared<tcp::socket>(std::move(socket));
            {
                // Counted after client is replaced, so a test woken by WaitForClient already sends
                // on the new connection.
                std::lock_guard lock(mutex);
                accepted++;
            }
            changed.notify_all();
            ReadLength(client);
            Accept();
        });
    }

    // The read loop: four length bytes, the payload, the handler, then the next length. The next
    // read starts after OnFrame returns, so messages are handled one at a time in the order they
    // came. The handlers hold the socket and buffers by shared pointer, which keeps them alive
    // between the steps.
    void ReadLength(std::shared_ptr<tcp::socket> socket) {
        auto length = std::make_shared<std::vector<uint8_t>>(4);
        asio::async_read(*socket, asio::buffer(*length), [this, socket, length](asio::error_code e, size_t) {
            if (e) return Lost(socket);
            // With encryption on, the length is read with byte order "0" whatever lengthEndian
            // says. It counts the payload without its own four bytes.
            int32_t n = game::BaseMessageHandle::getRecInt(
                *length, options.cryptoType > 0 ? "0" : options.lengthEndian);
            // Accepts 1 to 1048576 bytes. Any other length ends the connection, before a buffer of
            // that size is allocated.
            if (n <= 0 || n > (1 << 20)) return Lost(socket);
            auto payload = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(n));
            asio::async_read(*socket, asio::buffer(*payload),
                             [this, socket, length, payload](asio::error_code e2, size_t) {
                                 if (e2) return Lost(socket);
                                 OnFrame(socket, *length, *payload);
                                 ReadLength(socket);
                             });
        });
    }

    // Also called for a connection that a newer one has replaced; the comparison then leaves the
    // new client alone. Drop passes client itself, so after the reset the socket parameter may be
    // null and must not be used further down.
    void Lost(const std::shared_ptr<tcp::socket>& socket) {
        if (socket == client) {
            asio::error_code ignored;
            client->close(ignored);
            client.reset();
        }
        changed.notify_all();
    }

    void OnFrame(const std::shared_ptr<tcp::socket>& socket, const std::vector<uint8_t>& length,
                 const std::vector<uint8_t>& payload) {
        Received r;
        r.at = std::chrono::steady_clock::now();
        r.wire = length;
        r.wire.insert(r.wire.end(), payload.begin(), payload.end());
        auto plain = game::Crypto::DecryptCutLenMessage(options.cryptoType, payload);
        // A frame that cannot be deciphered leaves no record, so WaitFor does not count it;
        // reading goes on with the next frame.
        if (!plain) return;
        r.payload = *plain;
        auto head = NewHead(options.serverName);
        game::ByteReader reader(r.payload);
        try {
            codec.getMessageHead(reader, *head);
            r.id = static_cast<int32_t>(head->getProtocolId());
        } catch (const std::exception&) {
            // A head that cannot be decoded is still recorded, under id -1, and counts for a
            // WaitFor on any id.
            r.id = -1;
        }
        const auto gameHead = std::dynamic_pointer_cast<game::GameMessageHead>(head);
        std::vector<std::vector<uint8_t>> replies;
        // A delayed answer with its frame already built, so the timer's handler needs neither the
        // codec nor the record.
        struct Later {
            std::chrono::milliseconds after;
            std::vector<uint8_t> frame;
            bool drop;
            std::chrono::milliseconds hold;
            std::chrono::milliseconds silence;
        };
        std::vector<Later> later;
        bool dropNow = false;
        std::chrono::milliseconds holdNow{0};
        {
            // The answers and the reconnection check run while this lock is held. They must not
            // call methods of this GamePeer that lock, as the mutex is not recursive, nor SendRaw
            // or Drop, which would wait for the very thread they run on.
            std::lock_guard lock(mutex);
            got.push_back(r);
            // The reference into got stays valid because nothing else is appended before the lock
            // is released.
            Received& noted = got.back();
            // Tested first, so silence covers heartbeats and reconnection notices too. The time
            // the frame came decides: one that comes exactly at silentUntil is answered.
            if (r.at < silentUntil) {
                noted.silenced = true;  // a hung server: nothing is answered
            } else if (r.id == 0xFFFF) {
                // With replies switched off the branch is still taken, so an answer set for 0xFFFF
                // is not reached. Heartbeats keep handled false even when they are replied to.
                if (answerHeartbeats) replies.push_back(FrameLocked(0xFFFF, nullptr, 0));
            } else if (r.id == kReconnectNotice && gameHead && options.serverName == "GameServer" && answerReconnects &&
                       (reconnectCheck ? reconnectCheck(gameHead->getUserID0()) : gameHead->getUserID0() >= 1)) {
                // The role signed in before the connection was lost: the server takes it back.
                noted.handled = true;
                // A notice that fails one of the tests above falls through to the tables, where an
                // answer set for 0xFFFA can still take it.
                noted.replies.push_back(kReconnectNotice);
                // Its reply carries the outcome the client's message configuration reads (1: taken).
                auto accepted = std::make_shared<game::ReconnectServerResp>();
                accepted->setResult(1);
                replies.push_back(FrameLocked(kReconnectNotice, std::move(accepted), 0));
            } else if (auto it = answerers.find(r.id); it != answerers.end()) {
                // The body is read like the client's replies: a failure keeps the fields read.
                std::shared_ptr<game::MessageBody> request = it->second.newRequest ? it->second.newRequest() : nullptr;
                if (request) codec.getMessageBody(reader, std::to_string(r.id), *request);
                noted.handled = true;
                // The answer gets null when no request record was made, so an answer set without
                // newRequest must not dereference it.
                for (Outgoing& out : it->second.answer(request.get())) {
                    if (out.id == 0) {  // nothing written: only what follows it acts
                        dropNow = dropNow || out.drop;
                        // The longest hold among the dropping messages wins: 100 ms and 300 ms
                        // give 300. A hold without a drop has no effect.
                        if (out.drop) holdNow = std::max(holdNow, out.hold);
                        if (out.silence.count() > 0) silentUntil = std::chrono::steady_clock::now() + out.silence;
                        continue;
                    }
                    // Noted when chosen, not when written: a push is listed here even if the
                    // connection is gone before its time comes.
                    noted.replies.push_back(out.id);
                    if (out.after.count() > 0) {
                        // The frame is built now, so changes made to the record during the delay
                        // do not reach the client.
                        later.push_back(
                            {out.after, FrameLocked(out.id, std::move(out.record), 0), out.drop, out.hold, out.silence});
                    } else {
                        replies.push_back(FrameLocked(out.id, std::move(out.record), 0));
                        dropNow = dropNow || out.drop;
                        if (out.drop) holdNow = std::max(holdNow, out.hold);
                        // Silence is checked against frames that arrive, so replies already
                        // gathered for this message are still written.
                        if (out.silence.count() > 0) silentUntil = std::chrono::steady_clock::now() + out.silence;
                    }
                }
            } else if (auto it = script.find(r.id); it != script.end()) {
                noted.handled = true;
                noted.replies.push_back(it->second.first);
                replies.push_back(FrameLocked(it->second.first, it->second.second, 0));
            }
        }
        // Waiters wake before the replies are written: WaitFor tells that a message came, not that
        // the client has its answer.
        changed.notify_all();
        for (auto& reply : replies) {
            asio::error_code ignored;
            // Write errors are ignored because a broken connection shows up as an error in the
            // next read, which calls Lost.
            asio::write(*socket, asio::buffer(reply), ignored);
        }
        // The connection closed after its reply (new connects held first, as the client
        // reconnects once it sees the close): the read under way ends with an error on it.
        if (dropNow && socket == client) {
            if (holdNow.count() > 0) Hold(holdNow);
            Lost(socket);
        }
        // Pushes: written on the peer's thread when their time comes, to the connection that
        // asked, if it is still the client's.
        for (Later& push : later) {
            // After an immediate drop above, these timers are still set, but they find that the
            // client has changed and write nothing.
            auto timer = std::make_shared<asio::steady_timer>(io, push.after);
            // The handler holds the last strong reference to its timer, so the entry expires once
            // the handler is done; clearing here keeps the list from growing.
            std::erase_if(pushes, [](const std::weak_ptr<asio::steady_timer>& p) { return p.expired(); });
            pushes.push_back(timer);
            timer->async_wait([this, timer, socket, push = std::move(push)](asio::error_code e) {
                if (e || socket != client) return;
                asio::error_code ignored;
                asio::write(*socket, asio::buffer(push.frame), ignored);
                if (push.silence.count() > 0) {
                    std::lock_guard lock(mutex);
                    silentUntil = std::chrono::steady_clock::now() + push.silence;
                }
                if (push.drop) {
                    if (push.hold.count() > 0) Hold(push.hold);
                    Lost(socket);
                }
            });
        }
    }

    // New connects hang for `d`: the pending accept is cancelled and the accept queue cut to one
    // place, which a connection of the peer's own takes (the kernel then drops the client's
    // connect requests, which it sends again, a second later and then after longer waits). Peer
    // thread only.
    void Hold(std::chrono::milliseconds d) {
        // A hold asked for during another one does not lengthen it; the first one's time stands.
        if (filler) return;  // held already
        asio::error_code e;
        // The pending accept ends with an error and does not queue another, so nothing takes the
        // filler out of the queue.
        acceptor.cancel(e);
        acceptor.listen(0, e);
        filler = std::make_shared<tcp::socket>(io);
        filler->connect(acceptor.local_endpoint(), e);  // into the queue: nothing accepts it
        auto timer = std::make_shared<asio::steady_timer>(io, d);
        pushes.push_back(timer);
        timer->async_wait([this, timer](asio::error_code e2) {
            if (e2) return;
            asio::error_code ignored;
            tcp::socket own(io);
            // The filler must leave the queue before Accept runs again; otherwise it would be
            // taken for the client and counted as a connection.
            acceptor.accept(own, ignored);  // the filler, first in the queue
            own.close(ignored);
            filler->close(ignored);
            filler.reset();
            acceptor.listen(asio::socket_base::max_listen_connections, ignored);
            Accept();
        });
    }

    // The caller holds the mutex, since both the peer's thread and Frame on a test's thread use
    // the codec here. The state server's flag is put in before the size is taken, so the length
    // counts it.
    std::vector<uint8_t> FrameLocked(int32_t id, std::shared_ptr<game::MessageBody> record, int32_t userId2) {
        auto head = NewHead(options.serverName);
        head->setProtocolId(id);
        if (auto game = std::dynamic_pointer_cast<game::GameMessageHead>(head)) {
            game->setVersion(512);
            game->setUserID2(userId2);
        }
        std::vector<uint8_t> payload = codec.setMessageSteam(game::Message(head, std::move(record)));
        if (options.serverName == "StateServer") {
            auto flag = game::BaseMessageHandle::getSendInt(0, options.lengthEndian);
            payload.insert(payload.begin(), flag.begin(), flag.end());
        }
        auto frame =
            game::BaseMessageHandle::getSendInt(static_cast<int32_t>(payload.size()), options.lengthEndian);
        frame.insert(frame.end(), payload.begin(), payload.end());
        // Encryption is given the length together with the payload. If it fails the frame is
        // empty, and writing it sends nothing.
        auto wire = game::Crypto::EncryptMessage(options.cryptoType, frame);
        return wire ? *wire : std::vector<uint8_t>{};
    }

    // Runs `f` on the peer's thread and waits for it.
    void RunAndWait(std::function<void()> f) {
        // The task may use locals by reference because this call does not return before it has
        // run. Must not be called on the peer's thread, which would wait for itself.
        std::promise<void> done;
        asio::post(io, [&] {
            f();
            done.set_value();
        });
        done.get_future().wait();
    }

    Options options;
    mutable game::MessageCode codec;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer lifetime;
    asio::executor_work_guard<asio::io_context::executor_type> guard;
    std::shared_ptr<tcp::socket> client;  // peer thread only
    std::shared_ptr<tcp::socket> filler;  // peer thread only: holds the accept queue full (Hold)
    std::vector<std::weak_ptr<asio::steady_timer>> pushes;  // peer thread only: pushes not yet sent
    int32_t port = 0;
    std::thread thread;

    // Shared between the test's threads and the peer's: the fields from here down are read and
    // changed under this lock while messages are handled.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Received> got;
    // Never goes down, so a test can note it before reconnecting and wait for a higher value.
    size_t accepted = 0;
    bool answerHeartbeats = true;
    bool answerReconnects = true;
    std::function<bool(int32_t)> reconnectCheck;
    std::chrono::steady_clock::time_point silentUntil{};  // nothing is answered before it
    // Request id to the reply's id and record. The same record serves each time and is serialised
    // anew for each reply.
    std::map<int32_t, std::pair<int32_t, std::shared_ptr<game::MessageBody>>> script;
    struct Answerer {
        std::function<std::shared_ptr<game::MessageBody>()> newRequest;
        Replies answer;
    };
    std::map<int32_t, Answerer> answerers;
};

GamePeer::GamePeer() : GamePeer(Options{}) {}

GamePeer::GamePeer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
    impl_->answerHeartbeats = impl_->options.answerHeartbeats;
    impl_->answerReconnects = impl_->options.answerReconnects;
}

GamePeer::~GamePeer() = default;

int32_t GamePeer::port() const {
    return impl_->port;
}

void GamePeer::OnMessage(int32_t requestId, int32_t replyId, std::shared_ptr<game::MessageBody> record) {
    std::lock_guard lock(impl_->mutex);
    // An id stays in one table only. OnFrame looks in answerers first, so an entry left there
    // would hide the new script.
    impl_->answerers.erase(requestId);
    impl_->script[requestId] = {replyId, std::move(record)};
}

void GamePeer::OnRequest(int32_t requestId, int32_t replyId,
                         std::function<std::shared_ptr<game::MessageBody>()> newRequest, Answer answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->script.erase(requestId);
    // Wraps the single answer as a list of one message without delay. A replyId of 0 would write
    // nothing here, because OnFrame takes id 0 as a message with no frame.
    impl_->answerers[requestId] = {std::move(newRequest), [replyId, answer = std::move(answer)](const game::MessageBody* r) {
                                       return std::vector<Outgoing>{{replyId, answer(r), {}}};
                                   }};
}

void GamePeer::OnRequestReplies(int32_t requestId, std::function<std::shared_ptr<game::MessageBody>()> newRequest,
                                Replies answer) {
    std::lock_guard lock(impl_->mutex);
    impl_->script.erase(requestId);
    impl_->answerers[requestId] = {std::move(newRequest), std::move(answer)};
}

void GamePeer::SetAnswerHeartbeats(bool on) {
    std::lock_guard lock(impl_->mutex);
    impl_->answerHeartbeats = on;
}

void GamePeer::SetAnswerReconnects(bool on) {
    std::lock_guard lock(impl_->mutex);
    impl_->answerReconnects = on;
}

void GamePeer::SetReconnectCheck(std::function<bool(int32_t roleId)> accepts) {
    std::lock_guard lock(impl_->mutex);
    impl_->reconnectCheck = std::move(accepts);
}

std::vector<uint8_t> GamePeer::Frame(int32_t id, std::shared_ptr<game::MessageBody> record,
                                     int32_t userId2) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->FrameLocked(id, std::move(record), userId2);
}

void GamePeer::SendRaw(std::vector<uint8_t> bytes, size_t chunk) {
    // Empty input leaves chunk at 0, but the loop then does not run at all.
    if (chunk == 0) chunk = bytes.size();
    // One task on the peer's thread, so that no reply lands between the pieces.
    impl_->RunAndWait([&] {
        // Ten bytes in chunks of 4 go out as 4, 4 and 2. Without a client nothing is written and
        // no error is reported.
        for (size_t at = 0; at < bytes.size() && impl_->client; at += chunk) {
            size_t n = std::min(chunk, bytes.size() - at);
            asio::error_code ignored;
            asio::write(*impl_->client, asio::buffer(bytes.data() + at, n), ignored);
            // A short pause lets the client see each piece as its own receive.
            if (n < bytes.size()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
}

void GamePeer::CloseMidFrame(std::vector<uint8_t> bytes, size_t keep) {
    // A keep beyond the end sends the whole frame. SendRaw returns after the write, so the close
    // cannot overtake the bytes.
    bytes.resize(std::min(keep, bytes.size()));
    SendRaw(bytes);
    Drop();
}

void GamePeer::Drop() {
    impl_->RunAndWait([&] {
        if (impl_->client) impl_->Lost(impl_->client);
    });
}

bool GamePeer::HasClient() const {
    bool has = false;
    // Asked on the peer's thread, which owns client. A connection closed by the other side still
    // counts until its read has failed.
    impl_->RunAndWait([&] { has = impl_->client != nullptr; });
    return has;
}

// Counts from the peer's start, not from this call: to wait for a second message of the same id,
// pass 2. Id 0 counts everything recorded, heartbeats too. False means the time ran out.
bool GamePeer::WaitFor(size_t count, std::chrono::milliseconds timeOut, int32_t id) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeOut, [&] {
        size_t n = 0;
        for (auto& r : impl_->got) n += (id == 0 || r.id == id);
        return n >= count;
    });
}

bool GamePeer::WaitForClient(std::chrono::milliseconds timeOut, size_t after) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeOut, [&] { return impl_->accepted > after; });
}

std::vector<GamePeer::Received> GamePeer::received() const {
    std::lock_guard lock(impl_->mutex);
    // A copy, since the peer's thread may append to the list as soon as the lock is released.
    return impl_->got;
}

std::vector<int32_t> GamePeer::Answers() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<int32_t> ids;
    // The setters keep an id out of one table when they put it in the other, so the joined list
    // has no duplicates.
    for (const auto& [id, reply] : impl_->script) ids.push_back(id);
    for (const auto& [id, answerer] : impl_->answerers) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

size_t GamePeer::connectionsAccepted() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accepted;
}

}  // namespace peers
