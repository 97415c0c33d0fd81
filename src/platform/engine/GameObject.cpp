/*
 * Creates, wakes, searches and clones game objects, each of which owns its components. An object
 * starts live through Create, or as a dormant root that waits outside the scenes for Awaken.
 * Searches go depth first through the loaded scenes and then through the objects kept across
 * loads. Instantiate first builds a dormant copy of the whole tree, then copies the component
 * values, calls OnCloned on the copies and sets the pose. Only after that does it awaken the copy,
 * so no clone wakes half built.
 */
#include "platform/engine/GameObject.h"

#include <array>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/ActiveCalls.h"
#include "platform/engine/Debug.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {

// The Transform is made here and not through Attach, so transform_ is set from the start and comes
// first in components_.
GameObject::GameObject(std::string name, bool dormant) : dormant_(dormant) {
    name_ = std::move(name);
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->name_ = name_;
    // The transform and the few components an object usually carries, in one allocation.
    components_.reserve(4);
    components_.push_back(std::move(transform));
}

namespace {

// A counter, not a clock. It is raised before it is handed out, so the first moment is 1 and 0 is
// left to mean "never" in LastSetActive.
uint64_t gMoment = 0;

// The moment of each object's last SetActive call (only objects that had one).
std::unordered_map<const GameObject*, uint64_t>& SetActiveMoments() {
    static std::unordered_map<const GameObject*, uint64_t> moments;
    return moments;
}

}  // namespace

uint64_t NextMoment() { return ++gMoment; }

uint64_t LastSetActive(const GameObject& object) {
    const auto& moments = SetActiveMoments();
    auto it = moments.find(&object);
    return it == moments.end() ? 0 : it->second;
}

// The map is keyed by address: without the erase, a later object allocated at the same place would
// inherit this one's moment.
GameObject::~GameObject() { SetActiveMoments().erase(this); }

void GameObject::set_name(std::string name) {
    name_ = std::move(name);
    // Each component holds its own copy of the name, so all of them must follow a rename.
    for (auto& c : components_) c->name_ = name_;
}

GameObject* GameObject::Create(std::string name) {
    GameObject* go = detail::Lifecycle::NewObject(std::move(name), false);
    detail::Lifecycle::RefreshActive(go);
    return go;
}

// Unlike Create, this does not call RefreshActive, so the object stays asleep until it is
// awakened.
GameObject* GameObject::CreateDormant(std::string name) { return detail::Lifecycle::NewObject(std::move(name), true); }

// The root's flag decides for the whole tree; a child's own flag is not consulted.
bool GameObject::IsDormant() const { return transform_->root()->gameObject()->dormant_; }

void GameObject::Awaken(Transform* parent) {
    if (transform_->parent() || !dormant_) {
        Debug::LogError("Awaken: '" + name_ + "' is not a dormant root");
        return;
    }
    if (IsPendingDestroy()) return;
    if (parent) {
        transform_->SetParent(parent, false);  // a dormant root under a live parent comes to life
        return;
    }
    // The flag is cleared and the root added to the active scene before RefreshActive, because
    // scene() answers 0 for as long as the flag is set.
    dormant_ = false;
    detail::Lifecycle::AddRoot(this, Runtime::Instance().activeScene());
    detail::Lifecycle::RefreshActive(this);
}

// Works in two passes: all roots join the active scene first and are then activated in one call,
// so none is activated before the others have joined. Null entries and those pending destruction
// are skipped silently. A root listed twice is awakened once, and its second entry logs the error
// because its flag is already cleared.
void GameObject::AwakenAll(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> joined;
    joined.reserve(roots.size());
    for (GameObject* root : roots) {
        if (!root) continue;
        if (root->transform_->parent() || !root->dormant_) {
            Debug::LogError("Awaken: '" + root->name_ + "' is not a dormant root");
            continue;
        }
        if (root->IsPendingDestroy()) continue;
        root->dormant_ = false;
        detail::Lifecycle::AddRoot(root, Runtime::Instance().activeScene());
        joined.push_back(root);
    }
    detail::Lifecycle::ActivateTogether(joined);
}

void GameObject::SetActive(bool value) {
    if (IsDestroyed()) return;
    // Recorded before the early return below, so a call that changes nothing still counts as the
    // latest one.
    SetActiveMoments()[this] = NextMoment();
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    detail::Lifecycle::RefreshActive(this);
}

void GameObject::set_layer(int layer) {
    // A layer is a bit position in the int masks that LayerMask::GetMask builds, hence the 32
    // values.
    if (layer < 0 || layer > 31) {
        Debug::LogError("layer must be 0..31, got " + std::to_string(layer) + " for '" + name_ + "'");
        return;
    }
    layer_ = layer;
}

int GameObject::scene() const {
    // Only the root's scene is read, so a child needs no update of its own when its root changes
    // scene.
    const GameObject* root = transform_->root()->gameObject();
    return root->dormant_ ? 0 : root->scene_;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
    if (!entry || !entry->create) {
        Debug::LogError("AddComponent: no component type named '" + std::string(typeName) + "' (on '" + name_ + "')");
        return nullptr;
    }
    // The object has had its Transform since construction; passing null makes Attach report that
    // and return nullptr.
    if (entry->type == std::type_index(typeid(Transform))) return Attach(nullptr);
    return Attach(entry->create());
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (!component) {
        Debug::LogError("AddComponent: '" + name_ + "' already has its Transform");
        return nullptr;
    }
    if (IsPendingDestroy()) {
        Debug::LogError("AddComponent: '" + name_ + "' is being destroyed");
        return nullptr;
    }
    // The raw pointer stays valid when ownership moves into the list. The component gets its
    // object, its name and its place in the list before AttachComponent runs, so whatever that
    // calls can already find it.
    Component* c = component.get();
    c->gameObject_ = this;
    c->name_ = name_;
    components_.push_back(std::move(component));
    ++detail::gStructureVersion;
    detail::Lifecycle::AttachComponent(this, c);
    return c;
}

// When several components share the type, the first in list order is returned.
Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (!c->IsDestroyed() && c->typeName() == typeName) return c.get();
    }
    return nullptr;
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_)
        if (!c->IsDestroyed()) out.push_back(c.get());
    return out;
}

bool GameObject::SendMessage(std::string_view method, const std::string& text) const {
    bool handled = false;
    // Iterates over a copy, since a handler may add components and so reallocate the list.
    // IsDestroyed is tested again for each one because an earlier handler may have destroyed it.
    for (Component* c : GetAllComponents()) {
        if (c->IsDestroyed() || !c->HandlesMessage(method)) continue;
        // Set before the call, so a handler that throws still counts as having handled the
        // message. Its exception is logged and the remaining components are still called.
        handled = true;
        try {
            c->ReceiveMessage(method, text);
        } catch (...) {
            detail::Lifecycle::LogHookException(c, "message handler", std::current_exception());
        }
    }
    return handled;
}

// ---- search ----

namespace {

// The filter shared by the searches by path and by tag: inactive objects and those pending
// destruction are not found.
bool Live(const GameObject* go) { return go && !go->IsPendingDestroy() && go->activeInHierarchy(); }

}  // namespace

// A leading slash ties the path to a root: "/A/B/C" looks for roots named A and passes "B/C" to
// Transform::Find. Without the slash, "A/B" tries each live object named A in walk order until one
// leads to a live B.
GameObject* GameObject::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    if (path.front() == '/') {
        path.remove_prefix(1);
        size_t slash = path.find('/');
        // Without a further slash the position is npos, and substr then takes the whole rest as
        // the name.
        std::string_view first = path.substr(0, slash);
        // The loaded scenes in order, then the objects kept across loads.
        std::vector<int> handles = Runtime::Instance().Scenes();
        handles.push_back(Runtime::kDontDestroyOnLoadScene);
        for (int handle : handles) {
            for (GameObject* root : Runtime::Instance().GetRootObjects(handle)) {
                if (root->name() != first) continue;
                if (slash == std::string_view::npos) {
                    if (Live(root)) return root;
                    // Several roots may share a name, so an inactive match does not end the
                    // search.
                    continue;
                }
                Transform* t = root->transform()->Find(path.substr(slash + 1));
                if (t && Live(t->gameObject())) return t->gameObject();
            }
        }
        return nullptr;
    }
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    GameObject* found = nullptr;
    detail::ForEachSceneObject([&](GameObject* go) {
        if (go->name() != first || !Live(go)) return false;
        if (slash == std::string_view::npos) {
            found = go;
            return true;
        }
        Transform* t = go->transform()->Find(path.substr(slash + 1));
        if (t && Live(t->gameObject())) found = t->gameObject();
        // Returning false when the rest of the path led nowhere lets the walk go on to the next
        // object of the same name.
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return detail::ForEachSceneObject([tag](GameObject* go) { return Live(go) && go->CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : detail::AllSceneObjects())
        if (Live(go) && go->CompareTag(tag)) out.push_back(go);
    return out;
}

namespace detail {

namespace {
// Depth first in child order; stops when visit returns true.
bool Walk(GameObject* go, const std::function<bool(GameObject*)>& visit) {
    // A destroyed object cuts off its whole branch. Below, childCount is read anew on every turn,
    // so the index stays within the list even if a visit changes the children.
    if (go->IsDestroyed()) return false;
    if (visit(go)) return true;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Walk(t->GetChild(i)->gameObject(), visit)) return true;
    return false;
}
}  // namespace

GameObject* ForEachSceneObject(const std::function<bool(GameObject*)>& visit) {
    Runtime& rt = Runtime::Instance();
    GameObject* hit = nullptr;
    // Walk reports only true or false, so this wrapper remembers which object ended the search.
    auto stop = [&](GameObject* go) {
        if (!visit(go)) return false;
        hit = go;
        return true;
    };
    for (int handle : rt.Scenes())
        for (GameObject* root : rt.GetRootObjects(handle))
            if (Walk(root, stop)) return hit;
    for (GameObject* root : rt.GetRootObjects(Runtime::kDontDestroyOnLoadScene))
        if (Walk(root, stop)) return hit;
    return nullptr;
}

std::vector<GameObject*> AllSceneObjects() {
    std::vector<GameObject*> out;
    ForEachSceneObject([&out](GameObject* go) {
        out.push_back(go);
        // Never stops the walk, so every object that is reached gets collected.
        return false;
    });
    return out;
}

}  // namespace detail

// ---- Instantiate ----

namespace {

// One component still to be filled in. Pairs are gathered while the tree is built and worked
// through by Clone once every copy exists.
struct ClonePair {
    const Component* original;
    Component* clone;
    const ComponentRegistry::Entry* entry;
};

// The registry entries of the types met in one clone, by type identity: a prefab holds a few
// types many times over, and the registry's own lookup hashes the type's name under a lock.
class CloneEntries {
public:
    const ComponentRegistry::Entry* Find(const Component& c) {
        const std::type_info* type = &typeid(c);
        // Compares addresses, which is cheap. Should one type have two type_info objects, the only
        // cost is a second registry lookup. An unregistered type is remembered too, with a null
        // entry.
        for (const auto& [known, entry] : seen_)
            if (known == type) return entry;
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(std::type_index(*type));
        seen_.emplace_back(type, entry);
        return entry;
    }

private:
    std::vector<std::pair<const std::type_info*, const ComponentRegistry::Entry*>> seen_;
};

// Builds objects and empty components only, recording each original and its copy in the context.
// Values are copied later, when references to any part of the tree can be mapped.
GameObject* CloneTree(const GameObject* original, CloneContext& context, std::vector<ClonePair>& pairs,
                      CloneEntries& entries) {
    // Dormant, so that nothing done to the copy during the walk wakes it.
    GameObject* clone = detail::Lifecycle::NewObject(original->name(), true);
    clone->set_layer(original->layer());
    clone->set_tag(original->tag());
    // A new object starts out active itself, so only the inactive state has to be carried over.
    if (!original->activeSelf()) clone->SetActive(false);
    context.Add(original, clone);
    for (Component* c : original->GetAllComponents()) {
        const ComponentRegistry::Entry* entry = entries.Find(*c);
        if (FastCast<Transform>(c)) {
            // The copy already has a Transform from its constructor, so that one is mapped and
            // queued for its values instead of a new one being attached.
            context.Add(c, clone->transform());
            if (entry) pairs.push_back({c, clone->transform(), entry});
            continue;
        }
        if (!entry || !entry->create) {
            Debug::LogError(std::string("Instantiate: a component of type ") + typeid(*c).name() + " on '" +
                            original->name() + "' is not registered and was not cloned");
            continue;
        }
        Component* copy = detail::Lifecycle::AttachQuietly(clone, entry->create());
        context.Add(c, copy);
        pairs.push_back({c, copy, entry});
    }
    // Nothing runs between here and the end of the walk that could change the original's
    // children (no hook is called while cloning), so the list is read in place.
    const Transform* from = original->transform();
    for (int k = 0; k < from->childCount(); ++k) {
        GameObject* childClone = CloneTree(from->GetChild(k)->gameObject(), context, pairs, entries);
        // Children are attached in the original's order, so child indexes match between the two
        // trees.
        childClone->transform()->SetParent(clone->transform(), false);
    }
    return clone;
}

struct WorldPose {
    Vector3 position;
    Quaternion rotation;
};

// With a null pose the clone keeps the local pose copied from the original. A caller that passes
// `out` gets the mapping from originals to copies.
GameObject* Clone(const GameObject* original, Transform* parent, const WorldPose* pose,
                  CloneContext* out = nullptr) {
    if (!original || original->IsDestroyed()) {
        Debug::LogError("Instantiate: the object to clone is null or destroyed");
        return nullptr;
    }
    CloneContext local;
    CloneContext& context = out ? *out : local;
    std::vector<ClonePair> pairs;
    CloneEntries entries;
    GameObject* clone = CloneTree(original, context, pairs, entries);
    // Only the root gets the suffix; the children keep their names.
    clone->set_name(original->name() + "(Clone)");
    // A loop of its own, so that every component has its values before the first OnCloned runs and
    // may look at the others.
    for (const ClonePair& p : pairs) p.entry->copy(*p.original, *p.clone);
    for (const ClonePair& p : pairs) {
        try {
            p.clone->OnCloned(context);
        } catch (...) {
            detail::Lifecycle::LogHookException(p.clone, "OnCloned", std::current_exception());
        }
    }
    // Place the clone before it wakes, so that Awake already sees its final pose. The clone is
    // still a dormant root here: its local pose is relative to `parent` once attached.
    if (pose) {
        Transform* t = clone->transform();
        if (parent) {
            // Converts the world pose into the parent's space, because Awaken attaches the clone
            // without adjusting its local pose. With an unrotated, unscaled parent at (10, 0, 0),
            // the world position (12, 0, 0) becomes the local position (2, 0, 0).
            t->SetLocalPositionAndRotation(parent->InverseTransformPoint(pose->position),
                                           Quaternion::Inverse(parent->rotation()) * pose->rotation);
        } else {
            t->SetLocalPositionAndRotation(pose->position, pose->rotation);
        }
    }
    clone->Awaken(parent);
    return clone;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    // Caught before the original's pose is read below; Clone logs the error and returns nullptr.
    if (!original) return Clone(nullptr, nullptr, nullptr);
    // Without a parent, or in world space, the clone takes the original's world pose.
    if (!parent || instantiateInWorldSpace) {
        WorldPose pose{original->transform()->position(), original->transform()->rotation()};
        return Clone(original, parent, &pose);
    }
    return Clone(original, parent, nullptr);
}

GameObject* Instantiate(const GameObject* original) { return Instantiate(original, nullptr, false); }

// Clones the component's whole game object, then uses the context to find the copy that
// corresponds to the component.
Component* detail::InstantiateComponent(const Component* original, Transform* parent) {
    if (!original || original->IsDestroyed() || !original->gameObject()) {
        Debug::LogError("Instantiate: the component to clone is null or destroyed");
        return nullptr;
    }
    const GameObject* go = original->gameObject();
    CloneContext context;
    GameObject* clone;
    if (!parent) {
        WorldPose pose{go->transform()->position(), go->transform()->rotation()};
        clone = Clone(go, nullptr, &pose, &context);
    } else {
        clone = Clone(go, parent, nullptr, &context);
    }
    if (!clone) return nullptr;
    Object* mapped = context.Map(static_cast<const Object*>(original));
    // Getting the original back means that no copy was recorded for it, as happens with an
    // unregistered type that CloneTree skipped.
    return mapped == static_cast<const Object*>(original) ? nullptr : static_cast<Component*>(mapped);
}

// Position and rotation are in world space even when a parent is given.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    WorldPose pose{position, rotation};
    return Clone(original, parent, &pose);
}

// ---- LayerMask ----

namespace {
// The index is the layer number; a layer without a name holds an empty string.
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer, which is 3 with the initial
    // names.
    if (name.empty()) return -1;
    auto& names = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return LayerNames()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("SetLayerName: layer must be 0..31, got " + std::to_string(layer));
        return;
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

// Sets one bit per layer: "Default" (0) and "UI" (5) give 1 + 32 = 33. Names that belong to no
// layer add nothing, so a list of unknown names gives 0.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
