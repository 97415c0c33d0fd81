/*
 * Ties a component to the object it is attached to: tag, transform and renaming go through the
 * gameObject_ pointer, each with a fallback for when it is null. The type name comes from the
 * registry, and messages are matched by name against the component's own handlers.
 */
#include "platform/engine/Component.h"

#include <typeinfo>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace engine {

Object* CloneContext::Map(const Object* original) const {
    if (!original) return nullptr;
    auto it = map_.find(original);
    return it != map_.end() ? it->second : const_cast<Object*>(original);
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    // Static, so the returned reference stays valid when there is no object to ask.
    static const std::string kNone;
    return gameObject_ ? gameObject_->tag() : kNone;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::set_name(std::string name) {
    if (gameObject_) {
        gameObject_->set_name(std::move(name));
    } else {
        name_ = std::move(name);
    }
}

std::string_view Component::typeName() const {
    // typeid of *this gives the most derived type, so an unregistered subclass yields "" and not
    // its base's name.
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(std::type_index(typeid(*this)));
    return entry ? std::string_view(entry->name) : std::string_view();
}

void Component::Deserialize(const Properties&) {}

void Component::OnCloned(const CloneContext&) {}

bool Component::HandlesMessage(std::string_view method) const {
    for (const auto& m : messages_)
        if (m.method == method) return true;
    return false;
}

bool Component::ReceiveMessage(std::string_view method, const std::string& text) {
    // The first match wins: a second handler under the same name is not reached.
    for (size_t i = 0; i < messages_.size(); ++i) {
        if (messages_[i].method == method) {
            // Called through a copy because growing messages_ can reallocate it and destroy the
            // function object while it runs.
            auto call = messages_[i].call;  // the handler may register more messages
            call(*this, text);
            return true;
        }
    }
    return false;
}

}  // namespace engine
