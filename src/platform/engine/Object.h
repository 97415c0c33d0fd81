#pragma once
// Object: the base of everything the engine owns (game objects and components), and Ref<T>,
// the weak handle that code keeps instead of a pointer.
//
//   Object       name, instance id, destroyed flag
//   Ref<T>       tests false and equals nullptr once its object is destroyed; calling through a
//                dead Ref throws NullReference (the frame loop catches and logs it)
//   Destroy      end of frame (optionally after a delay in game time)
//   DestroyImmediate, DontDestroyOnLoad
//
// Memory: an object destroyed during a frame stays allocated until the end of that frame, so a
// raw pointer obtained in the current frame never dangles within it. Anything kept across
// frames is kept as a Ref.
//
// Accessor style used across the engine: a property reads as `name()` and writes as
// `set_name(value)`, spelled as the engine property; methods are PascalCase.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Thrown when code calls through a Ref whose object is gone (or was never set).
class NullReference : public std::runtime_error {
public:
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

class Object;
class Runtime;

// Hide flags of an object, combinable. Headless there is no hierarchy view or inspector, so
// the hiding flags are only recorded; DontSave keeps a root game object alive when its scene is
// unloaded (it moves to the keep-on-load scene), so whoever made it must destroy it.
namespace HideFlags {
enum : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSave = 4,
    NotEditable = 8,
    HideAndDontSave = HideInHierarchy | DontSave | NotEditable,  // 13
};
}  // namespace HideFlags

namespace detail {
// The shared slot a Ref looks through; the object clears it when it is destroyed.
struct Handle {
    Object* object = nullptr;
    int instanceId = 0;
};
class Lifecycle;
// See StructureVersion(); starts at 1, so 0 never matches.
extern uint64_t gStructureVersion;
// See DestroyedCount().
extern uint64_t gDestroyedCount;
}  // namespace detail

// A number that changes whenever any transform changes parent, or any component is attached or
// destroyed, anywhere. An answer found by walking up the parents ("the nearest component of a
// kind above this object") holds for as long as this number is the same.
inline uint64_t StructureVersion() { return detail::gStructureVersion; }
// The number of objects destroyed so far. A pointer to an object found alive stays good for as
// long as this number is the same.
inline uint64_t DestroyedCount() { return detail::gDestroyedCount; }

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;

    const std::string& name() const { return name_; }
    virtual void set_name(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }  // unique for the life of the process, never 0
    // True once the object has been destroyed (DestroyImmediate, or the end of the frame after
    // Destroy). A destroyed object only stays in memory until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }
    // True from the moment Destroy is called until the object is gone.
    bool IsPendingDestroy() const { return pendingDestroy_ || destroyed_; }

    // HideFlags bits (0 by default).
    int hideFlags() const { return hideFlags_; }
    void set_hideFlags(int flags) { hideFlags_ = flags; }

    // The handle that Refs share (made on first use).
    const std::shared_ptr<detail::Handle>& handle() const;

protected:
    Object();
    // Identity (id, handle, flags) is never copied: derived classes get a default copy-assignment
    // that copies their own fields only, which is what cloning uses.
    Object& operator=(const Object&) { return *this; }

    std::string name_;

private:
    friend class detail::Lifecycle;
    friend class Runtime;
    void MarkDestroyed();

    int instanceId_;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    int hideFlags_ = 0;
    mutable std::shared_ptr<detail::Handle> handle_;
};

// Weak handle to an engine object. Cheap to copy; never keeps the object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit like the reference it stands for
        if (object && !object->IsDestroyed()) handle_ = static_cast<const Object*>(object)->handle();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or nullptr once destroyed.
    T* get() const { return handle_ && handle_->object ? static_cast<T*>(handle_->object) : nullptr; }
    // The object; throws NullReference when it is gone.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: passes as a raw pointer within a frame

    // The instance id of the object this Ref was made for (kept after destruction; 0 if never set).
    int instanceId() const { return handle_ ? handle_->instanceId : 0; }
    void reset() { handle_.reset(); }

    // Checked downcast: a Ref to the same object as U, or empty when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
    }
    friend bool operator==(const Ref& a, T* b) { return a.get() == b; }

private:
    T* Checked() const {
        T* object = get();
        if (!object) throw NullReference(handle_ ? "the object has been destroyed" : "the reference is not set");
        return object;
    }
    std::shared_ptr<detail::Handle> handle_;
};

// Destroys an object (a game object with its children, or one component) at the end of the
// frame, or after `delay` seconds of game time. OnDisable/OnDestroy run then. Null is ignored.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once: OnDisable/OnDestroy run now and every Ref to it is null on return.
void DestroyImmediate(Object* object);
// Keeps a root game object (or the object of a component) across scene loads. A non-root
// object is refused with a warning, as only whole trees can move between scenes.
void DontDestroyOnLoad(Object* object);

}  // namespace engine
