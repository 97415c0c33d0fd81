#pragma once
// GamePeer: a local game, fight or state server for the tests. It listens on 127.0.0.1 on a
// port the kernel chooses, accepts the client's connection (a newer one replaces the older),
// reads its frames (deciphering them by the encryption type), decodes each head with the
// client's codec, records what it received and answers from a script: on message id X reply
// with record Y. A game server answers the reconnection notice (0xFFFA, a head without body)
// under the same id with its outcome (ReconnectServerResp, result 1) for a role that signed in
// (below). Faults: close in the middle of a frame, split a frame over many writes, send
// garbage, stop answering heartbeats, fall silent for a while, drop the connection after a
// reply, never accept. It shuts down by itself after `lifetime`.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/MessageBody.h"

namespace peers {

class GamePeer {
public:
    struct Options {
        std::string serverName = "GameServer";  // "GameServer", "PVPServer" or "StateServer"
        int32_t cryptoType = 0;                 // of both directions
        std::string lengthEndian = "0";         // byte order of plain frame lengths
        bool answerHeartbeats = true;           // reply 0xFFFF to each heartbeat
        // A game server replies 0xFFFA (result 1) to a reconnection notice whose role the
        // reconnection check accepts (by default any role id of 1 or more: the client sends 0
        // until a role has logged in).
        bool answerReconnects = true;
        bool accept = true;                     // false: listen but never accept (backlog full)
        std::chrono::seconds lifetime{30};
    };
    struct Received {
        int32_t id = 0;                // the head's message id
        std::vector<uint8_t> payload;  // plain head and body
        std::vector<uint8_t> wire;     // the frame as it came (length included)
        bool handled = false;          // a script or answer took it (false: unanswered)
        bool silenced = false;         // it came while the peer was silent: nothing answered it
        std::vector<int32_t> replies;  // the ids it was answered with, in order (none for a notice)
        std::chrono::steady_clock::time_point at;  // when it came
    };
    // One message sent for a request: its id and record (nullptr: head only), `after` the
    // replies before it (0: at once; later ones are pushes the client gets on its own).
    // Id 0 writes nothing, at once (`after` is not read): only what follows acts, so a request
    // can be met by a bare drop or silence.
    // What may follow it: `drop` closes the connection once it is written (the client sees the
    // server close), and with `hold` new connects hang that long first (the peer's accept queue
    // is kept full, so the client's connect completes at a retry after it), a server out of
    // reach for a while; `silence` makes the peer answer nothing for that long from then on
    // (heartbeats, notices and requests are recorded as `silenced`), a server that hangs.
    struct Outgoing {
        int32_t id = 0;
        std::shared_ptr<game::MessageBody> record;
        std::chrono::milliseconds after{0};
        bool drop = false;
        std::chrono::milliseconds hold{0};
        std::chrono::milliseconds silence{0};
    };

    explicit GamePeer(Options options);
    GamePeer();
    ~GamePeer();
    GamePeer(const GamePeer&) = delete;
    GamePeer& operator=(const GamePeer&) = delete;

    int32_t port() const;

    // On a message with id `requestId`, reply `replyId` with `record` (nullptr: head only).
    void OnMessage(int32_t requestId, int32_t replyId, std::shared_ptr<game::MessageBody> record);
    // On a message with id `requestId`, decode its body into `newRequest()` (null: the body is
    // not read) and reply `replyId` with the record `answer` makes of it (nullptr: head only).
    // `answer` runs on the peer's thread, one message at a time. Replaces a scripted reply of
    // that id (and OnMessage replaces this).
    using Answer = std::function<std::shared_ptr<game::MessageBody>(const game::MessageBody* request)>;
    void OnRequest(int32_t requestId, int32_t replyId, std::function<std::shared_ptr<game::MessageBody>()> newRequest,
                   Answer answer);
    // The same with the body read as a `Request` record.
    template <class Request>
    void OnRequest(int32_t requestId, int32_t replyId,
                   std::function<std::shared_ptr<game::MessageBody>(const Request&)> answer) {
        OnRequest(
            requestId, replyId, [] { return std::make_shared<Request>(); },
            [answer = std::move(answer)](const game::MessageBody* r) {
                return answer(static_cast<const Request&>(*r));
            });
    }
    // On a message with id `requestId`, decode its body into `newRequest()` (null: the body is
    // not read) and send every message `answer` makes of it, each `after` its delay (one after
    // the other when delays are equal). Replaces a scripted reply of that id.
    using Replies = std::function<std::vector<Outgoing>(const game::MessageBody* request)>;
    void OnRequestReplies(int32_t requestId, std::function<std::shared_ptr<game::MessageBody>()> newRequest,
                          Replies answer);
    // Stops or resumes heartbeat replies.
    void SetAnswerHeartbeats(bool on);
    // Stops or resumes the reconnection notices' replies.
    void SetAnswerReconnects(bool on);
    // Which roles' reconnection notices are answered (the notice head's role id, UserID0);
    // runs on the peer's thread. Null: the default, a role id of 1 or more.
    void SetReconnectCheck(std::function<bool(int32_t roleId)> accepts);

    // The frame of a reply as this peer sends it: head for `id` (UserID2 = `userId2` on the
    // game head), the record, the length; state-server payloads get compression flag 0.
    std::vector<uint8_t> Frame(int32_t id, std::shared_ptr<game::MessageBody> record,
                               int32_t userId2 = 0) const;
    // Writes bytes to the client, in writes of `chunk` bytes (0: one write).
    void SendRaw(std::vector<uint8_t> bytes, size_t chunk = 0);
    // Writes the first `keep` bytes and closes the connection.
    void CloseMidFrame(std::vector<uint8_t> bytes, size_t keep);
    // Closes the client's connection.
    void Drop();

    // Whether a client is connected now.
    bool HasClient() const;
    // Waits (bounded) until `count` messages (or `count` of id `id` when id != 0) have come.
    bool WaitFor(size_t count, std::chrono::milliseconds timeOut, int32_t id = 0) const;
    // Waits (bounded) until more than `after` connections have been accepted. A test that
    // connects again passes the count from before: until the peer has accepted the new
    // connection, what it sends goes out on the one the client is closing and is lost.
    bool WaitForClient(std::chrono::milliseconds timeOut, size_t after = 0) const;
    std::vector<Received> received() const;
    size_t connectionsAccepted() const;
    // The request ids a script or answer is set for, ascending (heartbeats and reconnection
    // notices, answered by the peer itself, are not among them).
    std::vector<int32_t> Answers() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace peers
