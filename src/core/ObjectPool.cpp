/*
 * Supplies the game-object policies the pool template calls: copies of one prefab are instantiated
 * on demand, and discarded ones are destroyed through NGUITools. The prefab is stored inside the
 * creator policy, which is how SetContext reaches later Create calls.
 */
#include "core/ObjectPool.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/NGUITools.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RecyclableMonoBehaviour);

engine::Ref<engine::GameObject> GameObjectObjectPool::Creator::Create() {
    // The cast gives null for an unset prefab and for another object type alike, so the message
    // tests prefab itself to tell them apart.
    engine::Ref<engine::GameObject> original = prefab.As<engine::GameObject>();
    if (!original) {
        // A set-up fault of the pool's owner; the caller gets no object instead of a crash.
        engine::Debug::LogError(prefab ? "GameObjectObjectPool: the prefab is not a game object"
                                       : "GameObjectObjectPool: no prefab set");
        return {};
    }
    return engine::Instantiate(original.get());
}

void GameObjectObjectPool::Destroyer::Destroy(engine::Ref<engine::GameObject> obj) {
    widgets::NGUITools::Destroy(obj.get());
}

GameObjectObjectPool::GameObjectObjectPool(std::string name, bool hidePoolInHierarchy, bool disableFreeList)
    : Base(std::move(name), hidePoolInHierarchy, disableFreeList, std::make_unique<Creator>(),
           std::make_unique<Cleaner>(), std::make_unique<Destroyer>()) {}

void GameObjectObjectPool::SetContext(engine::Ref<engine::Object> prefab) {
    // This cast holds because the constructor installs this class's own Creator; another creator
    // type there would make it undefined.
    static_cast<Creator&>(creatorRef()).prefab = std::move(prefab);
}

}  // namespace game
