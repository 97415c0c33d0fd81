/*
 * Turns a server name or protocol id into a new head or body object. Both builders go through
 * Resolve, which looks the key up in a table of class pointers and on a miss asks the
 * configuration for a class name and the registry for that class. Heads and bodies have separate
 * tables, each with its own lock, so threads can build at once.
 */
#include "net/ClassMapping.h"

#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "net/NetMessageConfig.h"
#include "platform/engine/Debug.h"

namespace game {

namespace {

// With is_transparent and equal_to<>, find takes a string_view directly, so a hit allocates no
// string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A key's resolved class: the prototype every new object is made from.
struct Prototypes {
    std::shared_mutex lock;
    std::unordered_map<std::string, const RecordClass*, KeyHash, std::equal_to<>> map;
};

Prototypes& classMapBody() {
    static Prototypes p;
    return p;
}

Prototypes& classMapHead() {
    static Prototypes p;
    return p;
}

// Resolves `key` once through `configuredName` and the registry; nullptr when it cannot.
template <class Configured>
const RecordClass* Resolve(Prototypes& prototypes, std::string_view key, RecordClass::Kind kind,
                           Configured configuredName, const char* what, const char* keyName) {
    {
        std::shared_lock guard(prototypes.lock);
        auto it = prototypes.map.find(key);
        if (it != prototypes.map.end()) return it->second;
    }
    // The lock stays held while configuredName runs, so that callback must not build from the same
    // table: the mutex is not recursive.
    std::unique_lock guard(prototypes.lock);
    // Two threads may both miss "1001" above; the second to get here finds the first one's entry.
    auto it = prototypes.map.find(key);
    if (it != prototypes.map.end()) return it->second;
    std::string name = configuredName();
    if (name.empty()) return nullptr;  // nothing configured: nothing remembered
    const RecordClass* cls = RecordRegistry::Find(name, kind);
    if (!cls) {
        engine::Debug::LogError(std::string(what) + " init error , " + keyName + "：" + std::string(key) +
                                ",Exception:no " + (kind == RecordClass::Kind::Body ? "record" : "head") +
                                " class named " + name);
        // Failures are not stored, so the next call with this key tries and logs again.
        return nullptr;
    }
    prototypes.map.emplace(std::string(key), cls);
    return cls;
}

}  // namespace

std::shared_ptr<MessageHead> ClassMapping::buildHead(std::string_view serverName) {
    const RecordClass* cls = Resolve(
        classMapHead(), serverName, RecordClass::Kind::Head,
        [&] {
            auto config = NetMessageConfig::getInstance().getMessageHeadConfig(serverName);
            return config ? config->headClassName : std::string();
        },
        "MessageHead", "serverName");
    // The cast is unchecked and relies on the lookup by Kind::Head.
    return cls ? std::static_pointer_cast<MessageHead>(cls->Create()) : nullptr;
}

std::shared_ptr<MessageBody> ClassMapping::buildBody(std::string_view key) {
    const RecordClass* cls = Resolve(
        classMapBody(), key, RecordClass::Kind::Body,
        [&] {
            auto config = NetMessageConfig::getInstance().getProcessorName(key);
            return config ? config->messageBody : std::string();
        },
        "MessageBody", "ProtocolId");
    return cls ? std::static_pointer_cast<MessageBody>(cls->Create()) : nullptr;
}

// The tables are cleared in turn, not as one step.
void ClassMapping::Reset() {
    for (Prototypes* p : {&classMapBody(), &classMapHead()}) {
        std::unique_lock guard(p->lock);
        p->map.clear();
    }
}

}  // namespace game
