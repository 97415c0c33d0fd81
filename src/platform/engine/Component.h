#pragma once
// Component: a part attached to one GameObject (transforms, behaviours, widgets...).
//
// A component class
//   - is default-constructible (the registry creates it; gameObject() is null in the constructor);
//   - is registered once with ENGINE_REGISTER_COMPONENT(Type) in its .cpp (ComponentRegistry.h)
//     so that prefabs and AddComponent("Type") find it;
//   - reads its prefab properties in Deserialize (called before Awake);
//   - is cloned by Instantiate through its copy-assignment (the engine's own identity and state
//     is never copied), then OnCloned lets it point references at the clone's own objects;
//   - registers the native messages it answers (by method name) in its constructor.
// The template members (GetComponent...) are defined in GameObject.h.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Properties;  // a component's prefab properties (Properties.h)

// Maps objects of a cloned tree to their clones, for OnCloned.
class CloneContext {
public:
    // The clone of `original` when it lies inside the cloned tree; otherwise `original` itself.
    Object* Map(const Object* original) const;
    template <class T>
    T* Map(T* original) const {
        return static_cast<T*>(Map(static_cast<const Object*>(original)));
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.get()));
    }
    // ---- filled by Instantiate ----
    void Add(const Object* original, Object* clone) { map_[original] = clone; }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // A component carries its object's name.
    void set_name(std::string name) override;
    // The name the type is registered under ("UILabel"); "" when unregistered.
    std::string_view typeName() const;

    // ---- components of the same object (defined in GameObject.h) ----
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // ---- prefabs and cloning ----
    // Reads the component's properties from a prefab or scene node. Called by the prefab
    // builder after the whole tree exists and before any Awake. The default reads nothing.
    virtual void Deserialize(const Properties& properties);
    // Called on every component of a fresh clone after all of the clone's fields are copied and
    // before its Awake; map references into the original tree with context.Map(...).
    virtual void OnCloned(const CloneContext& context);

    // ---- native messages ----
    // Answers the message `method` (sent by name through SendMessage) with a member function
    // taking the message text. Register in the constructor; clones keep the registrations.
    template <class T>
    void RegisterMessage(std::string method, void (T::*handler)(const std::string&)) {
        messages_.push_back({std::move(method), [handler](Component& self, const std::string& text) {
                                 (static_cast<T&>(self).*handler)(text);
                             }});
    }
    bool HandlesMessage(std::string_view method) const;
    // Calls the handler registered for `method`; false when there is none. Exceptions from the
    // handler propagate.
    bool ReceiveMessage(std::string_view method, const std::string& text);

protected:
    Component() = default;
    // Clones copy message registrations, never the attachment.
    Component& operator=(const Component& other) {
        Object::operator=(other);
        messages_ = other.messages_;
        return *this;
    }

private:
    friend class GameObject;
    friend class detail::Lifecycle;
    struct MessageHandler {
        std::string method;
        std::function<void(Component&, const std::string&)> call;
    };
    GameObject* gameObject_ = nullptr;
    std::vector<MessageHandler> messages_;
};

}  // namespace engine
