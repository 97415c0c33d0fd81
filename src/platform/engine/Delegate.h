#pragma once
// Delegate<R(Args...)> and Event<void(Args...)>: callbacks that can be removed by identity.
//
// A Delegate is one of
//   - an object and a member function      Delegate<void(int)>(this, &Panel::OnCount)
//                                          equal when both the object and the function are equal
//   - a free or static function            Delegate<void(int)>(&OnCount)      equal by address
//   - a lambda with an explicit owner token Delegate<void(int)>(this, [](int){...})  (or any token)
//                                          equal by token (and only to other lambdas)
// When the bound object is an engine Object (a behaviour, a game object...), the delegate keeps
// it weakly: calling a delegate whose object was destroyed throws NullReference, and an Event
// skips such handlers.
//
// An Event is the multicast form: `+=` appends, `-=` removes the last equal entry, raising
// calls every handler of the list as it was when the raise began, so a handler may add or
// remove handlers (itself included) while the event is being raised.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // Object + member function.
    template <class O, class T, class = std::enable_if_t<std::is_convertible_v<O*, T*>>>
    Delegate(O* object, R (T::*method)(Args...)) {
        BindMember(static_cast<T*>(object), method);
    }
    template <class O, class T, class = std::enable_if_t<std::is_convertible_v<O*, const T*>>>
    Delegate(O* object, R (T::*method)(Args...) const) {
        BindMember(static_cast<const T*>(object), method);
    }
    // Free or static function.
    Delegate(R (*function)(Args...)) {  // NOLINT: converts like a method group
        if (!function) return;
        kind_ = Kind::Function;
        target_ = nullptr;
        StoreKey(function);
        call_ = function;
    }
    // Lambda (or any callable) with an owner token that identifies it for removal.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                !std::is_member_pointer_v<std::decay_t<F>>>>
    Delegate(const void* token, F&& callable) {
        kind_ = Kind::Token;
        target_ = token;
        call_ = std::forward<F>(callable);
    }

    // Calls the target. Throws NullReference if empty or if its engine object was destroyed.
    R operator()(Args... args) const {
        if (!call_) throw NullReference("the delegate is empty");
        if (weak_ && !weak_->object) throw NullReference("the delegate's object has been destroyed");
        return call_(std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    explicit operator bool() const { return static_cast<bool>(call_); }
    // False when empty or when the bound engine object is gone.
    bool IsAlive() const { return call_ && (!weak_ || weak_->object); }
    // The bound object (member form) or token (lambda form); nullptr for free functions.
    const void* target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::Empty: return true;
            case Kind::Token: return a.target_ == b.target_;
            default:
                return a.target_ == b.target_ && a.keySize_ == b.keySize_ &&
                       std::memcmp(a.key_, b.key_, a.keySize_) == 0;
        }
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.call_; }

private:
    enum class Kind : unsigned char { Empty, Member, Function, Token };

    template <class T, class M>
    void BindMember(T* object, M method) {
        if (!object || !method) return;
        kind_ = Kind::Member;
        target_ = object;
        StoreKey(method);
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<T>>) weak_ = static_cast<const Object*>(object)->handle();
        call_ = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
    }
    template <class K>
    void StoreKey(K key) {
        static_assert(sizeof(K) <= sizeof(key_), "member function pointer too large");
        std::memcpy(key_, &key, sizeof(K));
        keySize_ = sizeof(K);
    }

    std::function<R(Args...)> call_;
    std::shared_ptr<detail::Handle> weak_;
    const void* target_ = nullptr;
    unsigned char key_[2 * sizeof(void*)] = {};
    unsigned char keySize_ = 0;
    Kind kind_ = Kind::Empty;
};

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    // Appends a handler (an empty one is ignored).
    Event& operator+=(Handler handler) {
        if (!handler) return *this;
        Writable().push_back(std::move(handler));
        return *this;
    }
    // Removes the last handler equal to this one; nothing if none is.
    Event& operator-=(const Handler& handler) {
        if (!list_) return *this;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == handler) {
                auto& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        return *this;
    }

    // Calls each handler of the list as it stood when raising began. Handlers whose engine
    // object was destroyed are skipped. An exception from a handler stops the raise and
    // propagates to the caller.
    void Invoke(Args... args) const {
        if (!list_ || list_->empty()) return;
        std::shared_ptr<const std::vector<Handler>> snapshot = list_;
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool Empty() const { return !list_ || list_->empty(); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    bool Contains(const Handler& handler) const {
        if (!list_) return false;
        for (const Handler& h : *list_)
            if (h == handler) return true;
        return false;
    }
    void Clear() { list_.reset(); }

private:
    // Copy-on-write: a raise in progress keeps its own snapshot alive.
    std::vector<Handler>& Writable() {
        if (!list_) {
            list_ = std::make_shared<std::vector<Handler>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Handler>>(*list_);
        }
        return *list_;
    }
    std::shared_ptr<std::vector<Handler>> list_;
};

}  // namespace engine
