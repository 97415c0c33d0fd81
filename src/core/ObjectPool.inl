#pragma once
// Template definitions of ObjectPoolBase<T>; included by ObjectPool.h.

namespace game {

namespace detail {
// The game object that stands for a pooled item: itself, or a component's object.
template <class T>
engine::GameObject* PooledGameObject(T* obj) {
    if constexpr (std::is_base_of_v<engine::GameObject, T>) {
        return obj;
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
        return obj->gameObject();
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class T>
engine::Ref<T> ObjectPoolBase<T>::Get() {
    if (!IsReady()) return {};
    InitFreeGo();
    while (!freeList.empty()) {
        engine::Ref<T> obj = freeList.back();
        freeList.pop_back();
        if (SetActive(obj, true) && obj) {
            usingList.push_back(obj);
            creator->Get(obj);
            return obj;
        }
        // destroyed behind the pool's back: dropped
    }
    engine::Ref<T> obj = creator->Create();
    if (!obj) return {};
    usingList.push_back(obj);
    SetActive(obj, true);
    return obj;
}

template <class T>
bool ObjectPoolBase<T>::Release(engine::Ref<T> obj) {
    if (!IsReady()) return false;
    InitFreeGo();
    if (!SetActive(obj, false)) return false;
    auto it = std::find(usingList.begin(), usingList.end(), obj);
    if (it == usingList.end()) return false;
    usingList.erase(it);
    cleaner->Clean(obj);
    freeList.push_back(obj);
    return true;
}

template <class T>
bool ObjectPoolBase<T>::ReleaseAll() {
    if (!IsReady()) return false;
    InitFreeGo();
    while (!usingList.empty()) {
        engine::Ref<T> obj = usingList.back();
        usingList.pop_back();
        if (!SetActive(obj, false)) continue;  // gone: dropped
        cleaner->Clean(obj);
        freeList.push_back(obj);
    }
    return true;
}

template <class T>
void ObjectPoolBase<T>::DestroyAllFreeObjects() {
    if (!IsReady()) return;
    DestroyObjects(freeList);
    DestroyFreeGo();
}

template <class T>
void ObjectPoolBase<T>::DestroyAllUsingObjects() {
    if (!IsReady()) return;
    DestroyObjects(usingList);
}

template <class T>
void ObjectPoolBase<T>::DestryAllObjects() {
    if (!IsReady()) return;
    DestroyAllFreeObjects();
    DestroyAllUsingObjects();
}

template <class T>
void ObjectPoolBase<T>::InitFreeGo() {
    if (freeGo) return;
    engine::GameObject* go = engine::GameObject::Create(name_.empty() ? TypeName() : name_);
    freeGo = go;
    freeTrans = go->transform();
    go->transform()->set_position(engine::Vector3(99999.0f, 99999.0f, 99999.0f));
    if (hidePoolInHierarchy) go->set_hideFlags(engine::HideFlags::HideInHierarchy);
    engine::DontDestroyOnLoad(go);
}

template <class T>
void ObjectPoolBase<T>::DestroyFreeGo() {
    if (freeGo) engine::Destroy(freeGo.get());
    freeGo = nullptr;
    freeTrans = nullptr;
}

template <class T>
void ObjectPoolBase<T>::DestroyObjects(std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& obj : list) {
        if (!obj) continue;  // already destroyed by someone else
        try {
            destroyer->Destroy(obj);
        } catch (const engine::NullReference&) {
            // destroyed while being destroyed (a hook of its own): nothing more to do
        }
    }
    list.clear();
}

template <class T>
bool ObjectPoolBase<T>::SetActive(const engine::Ref<T>& obj, bool active) {
    if (!obj) return false;
    try {
        if (engine::GameObject* go = detail::PooledGameObject<T>(obj.get())) {
            engine::Ref<engine::GameObject> ref(go);
            if (disableFreeList) ref->SetActive(active);
            engine::Transform* t = ref->transform();
            if (!active) {
                t->SetParent(freeTrans.get());
                t->set_localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
            } else if (freeTrans && t->parent() == freeTrans.get()) {
                t->SetParent(nullptr);
            }
            if (RecyclableMonoBehaviour* recyclable = ref->template GetComponent<RecyclableMonoBehaviour>()) {
                if (active) {
                    recyclable->Reuse();
                } else {
                    recyclable->Recycle();
                }
            }
            return static_cast<bool>(ref);
        }
        if (auto* recyclable = dynamic_cast<IRecyclable*>(obj.get())) {
            if (active) {
                recyclable->Reuse();
            } else {
                recyclable->Recycle();
            }
        }
        return true;
    } catch (const engine::NullReference&) {
        return false;  // the object was destroyed on the way
    }
}

}  // namespace game
