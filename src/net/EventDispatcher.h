#pragma once
// EventDispatcher: the table of reply handlers by message id and the queue that carries decoded
// replies from the socket threads to the main thread.
//
//   socket thread:  Dispatch(id, sender, body)   queues (or drops a message nobody handles)
//   main thread:    OnUpdate() once per frame    runs the handlers of everything queued so far
//
// msgLock guards the queue and the handler table; it is never held while a handler runs, so a
// handler may register or remove handlers (its own included).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "net/MessageBody.h"
#include "platform/engine/Delegate.h"

namespace game {

class EventDispatcher {
public:
    // A reply handler: (message id, the receive handler that decoded it, the decoded record).
    using EventHandler = engine::Delegate<void(int32_t, const void*, std::shared_ptr<MessageBody>)>;

    struct TMessage {
        int32_t id = 0;
        const void* sender = nullptr;
        std::shared_ptr<MessageBody> args;
    };

    // Sets the id's handler; a second registration replaces the first. Any thread.
    void Register(int32_t id, EventHandler handler);
    // Removes the id's handler if there is one. Any thread.
    void Remove(int32_t id);
    // Whether the id has an entry in the table.
    bool HasHandler(int32_t id) const;
    // Socket thread: queues the message for the main thread. An id without entry is dropped; the
    // first such message of an id logs the warning "Dispatch: has no id matched for:<id> (<hex id>
    // <name>)", later ones of that id nothing. An entry holding an empty handler drops it silently.
    void Dispatch(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    // Runs the id's handler at once on the calling thread; logs
    // "DispatchNow: has no id matched for:<id>" when there is none.
    void DispatchNow(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    // Main thread, once per frame: delivers the messages queued so far, in order. A message whose
    // handler was removed since it was queued is skipped. A handler that throws is logged
    // ("Handler of message <id> failed: <description>") and delivery goes on with the next
    // message; every message is delivered at most once.
    void OnUpdate();
    // Messages waiting for the next OnUpdate.
    size_t PendingCount() const;
    // A request went out on `connection` whose reply `replyId` has a handler: that reply is
    // awaited until OnUpdate delivers a message of its id, its handler is removed, the
    // connection ends (ForgetAwaited), or kAwaitSeconds pass (a reply that never comes: logged
    // "client: no reply <id> came within N s"). Any thread.
    void Await(int32_t replyId, const void* connection);
    void ForgetAwaited(const void* connection);
    // The latest wait Await recorded for that reply and connection is taken back (a send failed).
    void Unawait(int32_t replyId, const void* connection);
    // The replies awaited now, the ones waited for too long dropped first.
    size_t AwaitedCount();
    static constexpr double kAwaitSeconds = 5.0;
    // Main thread, between pumps: waits until a message is queued (or the time-out passes);
    // true when one is waiting. Returns at once when one already is. It watches for up to 50 µs
    // (a reply on its way lands within that), then sleeps instead of spinning.
    bool WaitForMessages(std::chrono::microseconds timeout);
    // Forgets handlers and queued messages (tests, log-out of the process).
    void Clear();

private:
    mutable std::mutex msgLock;
    std::condition_variable arrived_;  // signalled by Dispatch for WaitForMessages
    std::unordered_map<int32_t, EventHandler> m_handlers;
    std::vector<TMessage> m_messages;
    std::vector<TMessage> m_messages_tmp;  // main thread only
    std::atomic<bool> queued_{false};      // m_messages may be non-empty (set and cleared under msgLock)
    std::unordered_set<int32_t> m_unhandledLogged;  // ids already logged as having no handler
    struct Awaited {
        int32_t id;
        const void* connection;
        std::chrono::steady_clock::time_point since;
    };
    std::vector<Awaited> m_awaited;  // in the order the requests went out (under msgLock)
};

}  // namespace game
