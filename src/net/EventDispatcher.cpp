#include "net/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "core/BadInput.h"
#include "core/Logger.h"
#include "net/ServerMessage.h"
#include "platform/engine/Debug.h"

namespace game {

namespace {
constexpr int32_t kHeartbeat = 0xFFFF;
// How long WaitForMessages watches for a message before it sleeps.
constexpr std::chrono::microseconds kSpinBeforeSleep{50};

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}
}  // namespace

void EventDispatcher::Register(int32_t id, EventHandler handler) {
    std::lock_guard lock(msgLock);
    m_handlers[id] = std::move(handler);
}

void EventDispatcher::Remove(int32_t id) {
    std::lock_guard lock(msgLock);
    m_handlers.erase(id);
    std::erase_if(m_awaited, [id](const Awaited& a) { return a.id == id; });  // no one waits for it now
}

bool EventDispatcher::HasHandler(int32_t id) const {
    std::lock_guard lock(msgLock);
    return m_handlers.count(id) != 0;
}

void EventDispatcher::Dispatch(int32_t id, const void* sender, std::shared_ptr<MessageBody> args) {
    {
        std::lock_guard lock(msgLock);
        auto it = m_handlers.find(id);
        if (it == m_handlers.end()) {
            // Once per id, named, so a receiver missing from the scenes shows in the run's log
            // without a line per reply. Socket thread: the engine log is the thread-safe one.
            if (m_unhandledLogged.insert(id).second)
                engine::Debug::LogWarning("Dispatch: has no id matched for:" + std::to_string(id) + " (" +
                                          ServerMessage::Describe(id) +
                                          "); later replies of this id are dropped unlogged");
            return;
        }
        if (!it->second) return;
        m_messages.push_back(TMessage{id, sender, std::move(args)});
        queued_.store(true, std::memory_order_release);
    }
    // Woken after the lock is let go, a waiting thread does not wake only to wait for it.
    arrived_.notify_one();
}

void EventDispatcher::DispatchNow(int32_t id, const void* sender, std::shared_ptr<MessageBody> args) {
    EventHandler handler;
    {
        std::lock_guard lock(msgLock);
        auto it = m_handlers.find(id);
        if (it != m_handlers.end()) handler = it->second;
    }
    if (!handler) {
        Logger::Log("DispatchNow: has no id matched for:" + std::to_string(id));
        return;
    }
    handler(id, sender, std::move(args));
}

void EventDispatcher::OnUpdate() {
    // Most frames have nothing queued: skip the lock the socket threads queue under.
    if (!queued_.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(msgLock);
        for (auto& m : m_messages) m_messages_tmp.push_back(std::move(m));
        m_messages.clear();
        queued_.store(false, std::memory_order_relaxed);
    }
    // Each handler's failure is its own: a lost reply would leave a wait panel open or a log-in
    // stalled, so the later messages of the batch are still delivered.
    for (auto& m : m_messages_tmp) {
        EventHandler handler;
        {
            std::lock_guard lock(msgLock);
            auto it = m_handlers.find(m.id);
            if (it == m_handlers.end()) continue;
            handler = it->second;
        }
        if (!handler) continue;
        // Heartbeat replies are not listed: one every few seconds says nothing.
        // The line is only made when informational lines are kept.
        if (m.id != kHeartbeat && engine::Debug::MinimumLevel() <= engine::LogType::Log)
            engine::Debug::Log("client: handled " + ServerMessage::Describe(m.id));
        try {
            handler(m.id, m.sender, m.args);
        } catch (const std::exception& e) {
            ReportBadInput("Handler of message " + std::to_string(m.id) + " failed: " + e.what());
        } catch (...) {
            ReportBadInput("Handler of message " + std::to_string(m.id) + " failed: unknown error");
        }
        // Handled: the oldest wait for it is over.
        std::lock_guard lock(msgLock);
        auto awaited = std::find_if(m_awaited.begin(), m_awaited.end(), [&](const Awaited& a) { return a.id == m.id; });
        if (awaited != m_awaited.end()) m_awaited.erase(awaited);
    }
    m_messages_tmp.clear();
}

size_t EventDispatcher::PendingCount() const {
    std::lock_guard lock(msgLock);
    return m_messages.size();
}

void EventDispatcher::Await(int32_t replyId, const void* connection) {
    std::lock_guard lock(msgLock);
    m_awaited.push_back({replyId, connection, std::chrono::steady_clock::now()});
}

void EventDispatcher::Unawait(int32_t replyId, const void* connection) {
    std::lock_guard lock(msgLock);
    auto last = std::find_if(m_awaited.rbegin(), m_awaited.rend(),
                             [&](const Awaited& a) { return a.id == replyId && a.connection == connection; });
    if (last != m_awaited.rend()) m_awaited.erase(std::next(last).base());
}

void EventDispatcher::ForgetAwaited(const void* connection) {
    std::lock_guard lock(msgLock);
    std::erase_if(m_awaited, [connection](const Awaited& a) { return a.connection == connection; });
}

size_t EventDispatcher::AwaitedCount() {
    const auto now = std::chrono::steady_clock::now();
    const auto limit = std::chrono::duration<double>(kAwaitSeconds);
    std::vector<int32_t> dropped;
    size_t count = 0;
    {
        std::lock_guard lock(msgLock);
        std::erase_if(m_awaited, [&](const Awaited& a) {
            if (now - a.since < limit) return false;
            dropped.push_back(a.id);
            return true;
        });
        count = m_awaited.size();
    }
    for (int32_t id : dropped)
        engine::Debug::Log("client: no reply " + ServerMessage::Describe(id) + " came within " +
                           std::to_string(static_cast<int>(kAwaitSeconds)) + " s");
    return count;
}

bool EventDispatcher::WaitForMessages(std::chrono::microseconds timeout) {
    // A reply on its way usually lands within tens of microseconds: watching the flag that long
    // spares the sleep and the wake-up, which on a busy machine cost as much again.
    const auto spinUntil = std::chrono::steady_clock::now() + std::min(timeout, kSpinBeforeSleep);
    do {
        for (int i = 0; i < 64; ++i) {
            if (queued_.load(std::memory_order_acquire)) return true;
            CpuRelax();
        }
    } while (std::chrono::steady_clock::now() < spinUntil);
    std::unique_lock lock(msgLock);
    return arrived_.wait_for(lock, timeout, [this] { return !m_messages.empty(); });
}

void EventDispatcher::Clear() {
    std::lock_guard lock(msgLock);
    m_handlers.clear();
    m_messages.clear();
    m_unhandledLogged.clear();
    m_awaited.clear();
    queued_.store(false, std::memory_order_relaxed);
}

}  // namespace game
