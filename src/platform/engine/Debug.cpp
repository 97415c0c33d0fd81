/*
 * Each line passes through Debug::Write: it is dropped if below the minimum level, printed to
 * stderr in escaped form if echo is on, and handed unescaped to the listeners. The settings are
 * atomics that need no lock, while one mutex covers both the listener list and the printing. Write
 * copies the list under that mutex, releases it, and takes each entry's own lock for its call.
 * RemoveListener goes through the two locks in the same order, so the list's mutex is never held
 * while waiting for an entry's.
 */
#include "platform/engine/Debug.h"

#include "platform/engine/LogText.h"
#include "platform/engine/Utf8.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A listener and the lock its calls run under: removing it waits for a call on another thread to
// end, so no line reaches a listener after its removal returned. The lock is recursive, so a
// listener may log or remove itself.
struct ListenerEntry {
    explicit ListenerEntry(Debug::Listener f) : fn(std::move(f)) {}
    Debug::Listener fn;
    std::recursive_mutex call;
    // Needed because a Write on another thread may still hold the entry in its snapshot after it
    // has left the list.
    bool removed = false;  // under `call`
};

struct LogState {
    std::mutex lock;
    std::vector<std::pair<int, std::shared_ptr<ListenerEntry>>> listeners;
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds the list ready.
    static LogState state;
    return state;
}

std::atomic<int> gMinimum{static_cast<int>(LogType::Log)};
std::atomic<bool> gEcho{true};
std::atomic<int> gFrame{0};
#ifdef NDEBUG
std::atomic<bool> gDebugBuild{false};
#else
std::atomic<bool> gDebugBuild{true};
#endif

const char* LevelName(LogType type) {
    switch (type) {
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Exception: return "exception";
        default: return "info";
    }
}

}  // namespace

// Replaces control characters and undecodable bytes with one \xNN per byte, so a message cannot
// break its line or steer a terminal. A newline becomes \x0a, and U+0085, encoded as c2 85,
// becomes \xc2\x85.
std::string PrintableLogText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    for (size_t at = 0; at < text.size();) {
        const auto [cp, length] = DecodeUtf8At(text, at);
        // Bytes that are no UTF-8, C0 controls and DEL, and the C1 controls U+0080 to U+009F.
        if (!cp || *cp < 0x20 || (*cp >= 0x7f && *cp <= 0x9f)) {
            for (size_t i = 0; i < length; ++i) escape(static_cast<unsigned char>(text[at + i]));
        } else {
            out.append(text.substr(at, length));
        }
        // The length must be at least 1 even for a byte that does not decode, or the loop would
        // not advance.
        at += length;
    }
    return out;
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, std::string_view message) {
    // Levels compare as numbers: a minimum of Error (2) still lets Assert (3) and Exception (4)
    // through.
    if (static_cast<int>(type) < gMinimum.load(std::memory_order_relaxed)) return;
    LogState& state = State();
    std::vector<std::shared_ptr<ListenerEntry>> snapshot;
    const bool echo = gEcho.load(std::memory_order_relaxed);
    // Escaped before the lock is taken, so other threads do not wait for it.
    const std::string printed = echo ? PrintableLogText(message) : std::string();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        if (echo) {
            std::fprintf(stderr, "[%s] [frame %d] %.*s\n", LevelName(type), gFrame.load(std::memory_order_relaxed),
                         static_cast<int>(printed.size()), printed.data());
        }
        snapshot.reserve(state.listeners.size());
        for (auto& entry : state.listeners) snapshot.push_back(entry.second);
    }
    // Listeners run outside the list's lock so that one may log or remove itself.
    for (auto& entry : snapshot) {
        std::lock_guard<std::recursive_mutex> call(entry->call);
        // Tested under the entry's lock, since the listener may have been removed after the
        // snapshot was taken.
        if (!entry->removed) entry->fn(type, message);
    }
}

void Debug::SetMinimumLevel(LogType level) { gMinimum.store(static_cast<int>(level)); }
LogType Debug::MinimumLevel() { return static_cast<LogType>(gMinimum.load()); }
void Debug::SetEcho(bool on) { gEcho.store(on); }
void Debug::SetFrame(int frame) { gFrame.store(frame, std::memory_order_relaxed); }
bool Debug::isDebugBuild() { return gDebugBuild.load(std::memory_order_relaxed); }
void Debug::set_isDebugBuild(bool on) { gDebugBuild.store(on); }

int Debug::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::make_shared<ListenerEntry>(std::move(listener)));
    return id;
}

void Debug::RemoveListener(int id) {
    LogState& state = State();
    std::shared_ptr<ListenerEntry> entry;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto it = state.listeners.begin(); it != state.listeners.end(); ++it) {
            if (it->first == id) {
                // Moved out before the erase, so that the entry and the mutex locked below outlive
                // their place in the list. An unknown id leaves this null and the call does
                // nothing.
                entry = std::move(it->second);
                state.listeners.erase(it);
                break;
            }
        }
    }
    if (!entry) return;
    std::lock_guard<std::recursive_mutex> call(entry->call);  // a call on another thread ends first
    entry->removed = true;
}

}  // namespace engine
