/*
 * Turns a parsed node tree into game objects in two passes: the first creates the objects, links
 * their transforms and adds components, the second feeds each added component its properties. The
 * split lets a property refer to an object that comes later in the tree. Build wakes the result at
 * once, while Resources::Load keeps it dormant as a template in a mutex-guarded cache keyed by
 * path. Prefab::Instantiate clones such a template instead of handing it out.
 */
#include "platform/engine/Prefab.h"

#include <exception>
#include <map>
#include <mutex>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// Work left for the second pass. description points into the caller's NodeDescription tree, so
// that tree must outlive the list.
struct Pending {
    Component* component;
    const ComponentDescription* description;
};

void Error(std::string_view file, const std::string& where, const std::string& what) {
    Debug::LogError("Prefab \"" + std::string(file) + "\": " + where + ": " + what);
}

GameObject* BuildNode(const NodeDescription& node, std::string_view file, Transform* parent,
                      std::vector<Pending>& pending) {
    GameObject* go = GameObject::CreateDormant(node.name);
    if (parent) go->transform()->SetParent(parent, false);
    const std::string where = "node \"" + node.path + "\"";
    Transform* t = go->transform();
    t->set_localPosition(node.position);
    t->set_localRotation(Quaternion::Euler(node.rotation));
    t->set_localScale(node.scale);
    // A non-empty name is looked up and the number is then ignored, even when the lookup fails.
    if (!node.layerName.empty()) {
        int layer = LayerMask::NameToLayer(node.layerName);
        if (layer < 0) Error(file, where, "unknown layer \"" + node.layerName + "\"; layer 0 used");
        else go->set_layer(layer);
    } else {
        go->set_layer(node.layer);
    }
    go->set_tag(node.tag);
    go->SetActive(node.active);
    for (const ComponentDescription& c : node.components) {
        const std::string at = where + ", component " + std::to_string(c.index) + " (" + c.type + ")";
        // A Transform entry adds no component: its properties go to the transform the object
        // already has, after the pose set above.
        if (c.type == "Transform") {
            pending.push_back({t, &c});  // the node's own transform
            continue;
        }
        if (!ComponentRegistry::Find(c.type)) {
            Error(file, at, "unknown component type; skipped");
            continue;
        }
        Component* added = go->AddComponent(c.type);
        if (!added) {
            Error(file, at, "the component could not be added; skipped");
            continue;
        }
        pending.push_back({added, &c});
    }
    // Depth first: a node's components are queued before those of its children, and Deserialize
    // later runs in this order.
    for (const NodeDescription& child : node.children) BuildNode(child, file, t, pending);
    return go;
}

}  // namespace

GameObject* Prefab::BuildDormant(const NodeDescription& node, std::string_view file) {
    std::vector<Pending> pending;
    GameObject* root = BuildNode(node, file, nullptr, pending);
    // The resolver holds a Ref, not the raw pointer, because a component may keep its Properties
    // beyond the build; once the root is gone, lookups give null.
    Ref<GameObject> rootRef(root);
    // References are resolved against the root by path; the root itself is "".
    Properties::Resolver resolver = [rootRef](std::string_view path) -> GameObject* {
        GameObject* r = rootRef.get();
        if (!r) return nullptr;
        if (path.empty()) return r;
        Transform* found = r->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    for (const Pending& p : pending) {
        // SetResolver works on a copy, since the description is const and stays free of a tie to
        // this root.
        Properties props = p.description->properties;
        props.SetResolver(resolver);
        try {
            p.component->Deserialize(props);
        } catch (const std::exception& e) {
            Debug::LogError(props.Context() + ": Deserialize failed: " + e.what());
        } catch (...) {
            Debug::LogError(props.Context() + ": Deserialize failed");
        }
    }
    return root;
}

GameObject* Prefab::Build(const PrefabDescription& prefab, Transform* parent) {
    GameObject* root = BuildDormant(prefab.root, prefab.file);
    if (root) root->Awaken(parent);
    return root;
}

GameObject* Prefab::Instantiate(std::string_view path, Transform* parent) {
    GameObject* original = Resources::Load(path);
    if (!original) return nullptr;
    return parent ? engine::Instantiate(original, parent) : engine::Instantiate(original);
}

// ---------------------------------------------------------------------------------------------
// Resources::Load: prefab templates, built once per path and kept dormant
// ---------------------------------------------------------------------------------------------
namespace {
struct PrefabCache {
    std::mutex lock;
    // std::less<> lets find take the string_view without building a string.
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
};
PrefabCache& Cache() {
    static PrefabCache c;
    return c;
}
}  // namespace

GameObject* Resources::Load(std::string_view path) {
    {
        // The lock covers only the lookup. std::mutex is not recursive, and BuildDormant runs
        // Deserialize code, which would deadlock if it loaded another prefab under the lock.
        std::lock_guard<std::mutex> guard(Cache().lock);
        auto it = Cache().templates.find(path);
        if (it != Cache().templates.end()) {
            if (GameObject* go = it->second.get()) return go;
            Cache().templates.erase(it);  // gone with a runtime shutdown: build again
        }
    }
    auto description = PrefabParser::LoadPrefab(path);
    // A failed load is not cached, so the next call tries the file again.
    if (!description) return nullptr;
    GameObject* root = Prefab::BuildDormant(description->root, description->file);
    std::lock_guard<std::mutex> guard(Cache().lock);
    Cache().templates[std::string(path)] = Ref<GameObject>(root);
    return root;
}

void Resources::UnloadUnusedAssets() {
    // Prefab templates stay: code may hold one to instantiate later (pools), and nothing tells
    // which are still wanted. They are small descriptions of objects, not media.
}

void Resources::ClearPrefabCache() {
    // The map is emptied under the lock and the objects are destroyed after it, so code run by
    // their destruction can call Load without a deadlock.
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
    {
        std::lock_guard<std::mutex> guard(Cache().lock);
        templates.swap(Cache().templates);
    }
    for (auto& [path, ref] : templates)
        if (GameObject* go = ref.get()) DestroyImmediate(go);
}

}  // namespace engine
