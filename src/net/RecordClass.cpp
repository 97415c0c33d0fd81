/*
 * Answers name lookups at two levels: a RecordClass indexes its bound fields, and one process-wide
 * registry indexes the classes. Both use the upper-cased name as key, so a lookup must fold its
 * argument the same way. The registry keeps pointers, not copies, so an added class must outlive
 * it, as the static objects made by Describe do. Its mutex guards each access to the shared maps
 * and lists.
 */
#include "net/RecordClass.h"

#include <mutex>

#include "net/MessageBody.h"
#include "net/ProtocolSequence.h"

namespace game {

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes outside a-z pass unchanged, so UTF-8 sequences stay intact and the locale has no
        // effect.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

ProtocolSequence ProtocolRecord::getSequnce() const {
    ProtocolSequence ps;
    setSequnce(ps);
    return ps;
}

RecordClass::RecordClass(std::string name, Kind kind, std::shared_ptr<ProtocolRecord> (*create)(),
                         std::vector<FieldAccessor> fields)
    : name_(std::move(name)), kind_(kind), create_(create), fields_(std::move(fields)) {
    for (size_t i = 0; i < fields_.size(); ++i) {
        // emplace keeps the earlier entry: with "cmd" then "CMD", FindField returns "cmd", while
        // the second field stays in fields_ and the clash goes to problems_.
        auto [it, added] = byUpperName_.emplace(fields_[i].upperName, i);
        if (!added) {
            problems_.push_back(name_ + ": fields \"" + fields_[it->second].name + "\" and \"" + fields_[i].name +
                                "\" differ only in case");
        }
    }
}

const FieldAccessor* RecordClass::FindField(std::string_view name) const {
    auto it = byUpperName_.find(ToUpperAscii(name));
    return it == byUpperName_.end() ? nullptr : &fields_[it->second];
}

namespace {

struct Registry {
    std::mutex lock;
    std::vector<const RecordClass*> order;
    std::unordered_map<std::string, const RecordClass*> byUpperName;
    std::vector<std::string> conflicts;
};

Registry& TheRegistry() {
    // Built on first call, so registration lines in other .cpp files work whatever order their
    // static initialisers run in.
    static Registry r;
    return r;
}

}  // namespace

bool RecordRegistry::Add(const RecordClass& cls) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    auto [it, added] = r.byUpperName.emplace(ToUpperAscii(cls.Name()), &cls);
    if (!added) {
        // Adding the same object again returns false without recording a conflict.
        if (it->second != &cls) r.conflicts.push_back(cls.Name() + " clashes with " + it->second->Name());
        return false;
    }
    r.order.push_back(&cls);
    return true;
}

const RecordClass* RecordRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    std::string key = ToUpperAscii(name);
    std::lock_guard guard(r.lock);
    auto it = r.byUpperName.find(key);
    return it == r.byUpperName.end() ? nullptr : it->second;
}

const RecordClass* RecordRegistry::Find(std::string_view name, RecordClass::Kind kind) {
    const RecordClass* cls = Find(name);
    return cls && cls->GetKind() == kind ? cls : nullptr;
}

std::shared_ptr<MessageBody> RecordRegistry::CreateBody(std::string_view name) {
    const RecordClass* cls = Find(name, RecordClass::Kind::Body);
    // The downcast holds because Describe gives Kind::Body only to classes derived from
    // MessageBody.
    return cls ? std::static_pointer_cast<MessageBody>(cls->Create()) : nullptr;
}

std::vector<const RecordClass*> RecordRegistry::All() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return r.order;
}

std::vector<std::string> RecordRegistry::Conflicts() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return r.conflicts;
}

}  // namespace game
