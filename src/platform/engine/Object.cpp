/*
 * Gives engine objects their identity and cuts every Ref off when they die. Refs look through a
 * shared handle, so clearing its one pointer empties them all, while the handle itself may outlive
 * the object. Destruction requests are passed on to the Lifecycle class.
 */
#include "platform/engine/Object.h"

#include <atomic>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/RuntimeState.h"

namespace engine {
namespace detail {
uint64_t gStructureVersion = 1;
uint64_t gDestroyedCount = 0;
}
namespace {
std::atomic<int> gNextInstanceId{0};
}

// The increment comes first, so ids start at 1 and 0 stays free for a Ref that was never set.
Object::Object() : instanceId_(++gNextInstanceId) {}

Object::~Object() {
    if (handle_) handle_->object = nullptr;
}

const std::shared_ptr<detail::Handle>& Object::handle() const {
    if (!handle_) {
        handle_ = std::make_shared<detail::Handle>();
        // A handle first requested after destruction starts out empty, so it cannot bring the
        // object back.
        handle_->object = destroyed_ ? nullptr : const_cast<Object*>(this);
        handle_->instanceId = instanceId_;
    }
    return handle_;
}

void Object::MarkDestroyed() {
    ++detail::gStructureVersion;  // a destroyed component is no longer found
    ++detail::gDestroyedCount;
    destroyed_ = true;
    pendingDestroy_ = true;
    if (handle_) handle_->object = nullptr;
}

void Destroy(Object* object, float delay) { detail::Lifecycle::DestroyLater(object, delay); }

void DestroyImmediate(Object* object) { detail::Lifecycle::DestroyNow(object); }

void DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroyed()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        // A component stands for the game object that carries it.
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + go->name() + "' has a parent");
        return;
    }
    if (go->IsDormant()) {
        Debug::LogWarning("DontDestroyOnLoad: '" + go->name() + "' is not in a scene");
        return;
    }
    detail::Lifecycle::RemoveRoot(go);
    detail::Lifecycle::AddRoot(go, Runtime::kDontDestroyOnLoadScene);
}

}  // namespace engine
