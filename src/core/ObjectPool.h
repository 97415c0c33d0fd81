#pragma once
// A small pool of engine objects kept for reuse instead of being destroyed and made again.
//
// ObjectPoolBase<T> holds the mechanism: a free list of parked objects (the last parked is the
// first handed out again), a list of objects handed out (in the order handed out), and three
// policies that create, clean and destroy. Parked objects are moved under a holder object placed
// far from the scene (99999, 99999, 99999) that survives scene changes; with disableFreeList they
// are also deactivated. Neither list has a limit and nothing is made in advance.
//
// Objects destroyed behind the pool's back are tolerated: Get never hands one out (it is dropped
// from the free list), Release and ReleaseAll drop it, the destroy operations skip it.
// Main thread only.
//
// GameObjectObjectPool is the pool of copies of one prefab; RecyclableMonoBehaviour and
// IRecyclable carry the hooks the pool calls when an object is parked and handed out again.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

// Hooks for pooled items that are neither game objects nor components.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;
    virtual void Recycle() = 0;  // being parked
    virtual void Reuse() = 0;    // being handed out again
};

// A behaviour whose object is pooled: the pool calls Recycle when the object is parked and Reuse
// when it is handed out again. Both do nothing here.
class RecyclableMonoBehaviour : public engine::Behaviour {
public:
    virtual void Recycle() {}
    virtual void Reuse() {}
};

template <class T>
class ObjectPoolBase {
public:
    // Makes new objects; told when a parked object is handed out again.
    class Creator {
    public:
        virtual ~Creator() = default;
        virtual engine::Ref<T> Create() = 0;
        virtual void Get(engine::Ref<T> obj) = 0;
    };
    // Tidies an object that comes back.
    class Cleaner {
    public:
        virtual ~Cleaner() = default;
        virtual void Clean(engine::Ref<T> obj) = 0;
    };
    // Destroys objects for good.
    class Destroyer {
    public:
        virtual ~Destroyer() = default;
        virtual void Destroy(engine::Ref<T> obj) = 0;
    };

    // Stores the settings and policies; the holder is made on first need. `name` names the holder
    // (empty: the pool class's type name). A pool missing any policy does nothing.
    ObjectPoolBase(std::string name, bool hidePoolInHierarchy, bool disableFreeList,
                   std::unique_ptr<Creator> creator, std::unique_ptr<Cleaner> cleaner,
                   std::unique_ptr<Destroyer> destroyer)
        : creator(std::move(creator)),
          cleaner(std::move(cleaner)),
          destroyer(std::move(destroyer)),
          hidePoolInHierarchy(hidePoolInHierarchy),
          disableFreeList(disableFreeList),
          name_(std::move(name)) {}
    virtual ~ObjectPoolBase() = default;
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    const std::string& name() const { return name_; }

    // Number of objects handed out and not given back.
    int GetNumUsing() const { return static_cast<int>(usingList.size()); }
    // The object at `index` of the handed-out list (0 the earliest still out); null outside the range.
    engine::Ref<T> GetUsing(int index) const {
        if (index < 0 || index >= GetNumUsing()) return {};
        return usingList[static_cast<size_t>(index)];
    }

    // Hands out the last parked object that still exists, else a new one (creator.Get is called
    // only for a parked one). Null when the pool is not ready or the creator made nothing.
    engine::Ref<T> Get();
    // Gives one object back: parks it, cleans it and puts it on the free list. False when the pool
    // is not ready, the object is gone, or the pool did not hand it out (it is still parked then).
    bool Release(engine::Ref<T> obj);
    // Gives back every object handed out, latest first, so the next Get hands out the earliest.
    bool ReleaseAll();
    // Destroys every parked object and the holder; objects in use are untouched.
    void DestroyAllFreeObjects();
    // Destroys every object handed out.
    void DestroyAllUsingObjects();
    // Both of the above, parked objects first. (The name is the callers'.)
    void DestryAllObjects();

protected:
    Creator& creatorRef() { return *creator; }
    // The holder's name when the pool has none.
    virtual std::string TypeName() const { return "ObjectPoolBase"; }

private:
    bool IsReady() const { return creator && cleaner && destroyer; }
    void InitFreeGo();
    void DestroyFreeGo();
    void DestroyObjects(std::vector<engine::Ref<T>>& list);
    bool SetActive(const engine::Ref<T>& obj, bool active);

    std::unique_ptr<Creator> creator;
    std::unique_ptr<Cleaner> cleaner;
    std::unique_ptr<Destroyer> destroyer;
    std::vector<engine::Ref<T>> freeList;
    std::vector<engine::Ref<T>> usingList;
    engine::Ref<engine::GameObject> freeGo;
    engine::Ref<engine::Transform> freeTrans;
    bool hidePoolInHierarchy;
    bool disableFreeList;
    std::string name_;
};

// The pool of copies of one prefab.
class GameObjectObjectPool : public ObjectPoolBase<engine::GameObject> {
public:
    using Base = ObjectPoolBase<engine::GameObject>;

    class Creator : public Base::Creator {
    public:
        engine::Ref<engine::GameObject> Create() override;  // a copy of prefab; null (logged) without one
        void Get(engine::Ref<engine::GameObject>) override {}
        engine::Ref<engine::Object> prefab;
    };
    class Cleaner : public Base::Cleaner {
    public:
        void Clean(engine::Ref<engine::GameObject>) override {}
    };
    class Destroyer : public Base::Destroyer {
    public:
        void Destroy(engine::Ref<engine::GameObject> obj) override;
    };

    GameObjectObjectPool(std::string name, bool hidePoolInHierarchy, bool disableFreeList);

    // The prefab that new objects copy; set before the first Get that has to create one.
    void SetContext(engine::Ref<engine::Object> prefab);

protected:
    std::string TypeName() const override { return "GameObjectObjectPool"; }
};

}  // namespace game

#include "core/ObjectPool.inl"
