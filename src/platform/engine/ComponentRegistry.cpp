/*
 * Keeps one table of component types, reachable by type and by name, behind a single mutex.
 * Register fills it, the two Find overloads read it, and Create builds on Find. Entries live on
 * the heap and are not removed here, so a pointer handed out stays valid after the lock is
 * released.
 */
#include "platform/engine/ComponentRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {

struct Registry {
    std::mutex lock;
    std::vector<std::unique_ptr<ComponentRegistry::Entry>> entries;
    std::unordered_map<std::type_index, ComponentRegistry::Entry*> byType;
    std::unordered_map<std::string, ComponentRegistry::Entry*> byName;
    std::unordered_set<std::type_index> warned;
};

// Built on the first call, so registrations that run during static initialisation find it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentRegistry::Register(std::string name, std::type_index type, Factory create, Copier copy) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    ComponentRegistry::Entry* entry = nullptr;
    // A known type keeps its entry and its first create and copy functions. One first seen with an
    // empty name can thus gain its name later, and pointers to the entry still hold.
    if (auto it = r.byType.find(type); it != r.byType.end()) {
        entry = it->second;
    } else {
        r.entries.push_back(std::make_unique<Entry>(Entry{"", type, create, copy}));
        entry = r.entries.back().get();
        r.byType.emplace(type, entry);
    }
    if (name.empty()) return true;
    // The type was entered above, so it can be found by type_index even when its name is refused.
    if (auto it = r.byName.find(name); it != r.byName.end() && it->second != entry) {
        Debug::LogError("component name '" + name + "' is already registered for another type");
        return false;
    }
    // A type has one name at a time: registering "A" and then "B" leaves only "B" in byName.
    if (!entry->name.empty() && entry->name != name) r.byName.erase(entry->name);
    entry->name = name;
    r.byName[name] = entry;
    return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    // Find has released the lock when the factory runs, so a constructor may use the registry
    // without deadlocking.
    const Entry* entry = Find(name);
    if (!entry || !entry->create) return nullptr;
    return entry->create();
}

std::vector<std::string> ComponentRegistry::Names() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    std::vector<std::string> names;
    for (auto& [name, entry] : r.byName) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void ComponentRegistry::WarnNotCopyable(std::type_index type) {
    Registry& r = TheRegistry();
    std::string name;
    {
        // Held just for the lookup; the name is copied out so that logging runs unlocked.
        std::lock_guard<std::mutex> guard(r.lock);
        if (!r.warned.insert(type).second) return;
        auto it = r.byType.find(type);
        name = it != r.byType.end() && !it->second->name.empty() ? it->second->name : type.name();
    }
    Debug::LogWarning("component " + name + " has no copy assignment; its clones start in their default state");
}

}  // namespace engine
