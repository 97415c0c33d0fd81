#pragma once
// EventDelegate: one entry of the toolkit's callback lists (a button's onClick, a toggle's
// onChange, a tween's onFinished...). An entry is either a callback (an engine Delegate,
// compared by identity) or a target object with a method name, which is called through the
// object's registered messages (Component::RegisterMessage), as prefabs wire them.
// One-shot entries remove themselves after they ran.
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace widgets {

// A widget's `current` (the widget whose event list runs, read by its handlers) names `self`
// while the scope lives and is cleared when it ends, also when a handler throws.
template <class W>
class CurrentScope {
public:
    CurrentScope(W*& current, W* self) : current_(current) { current_ = self; }
    ~CurrentScope() { current_ = nullptr; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    W*& current_;
};

class EventDelegate {
public:
    using Callback = engine::Delegate<void()>;

    EventDelegate() = default;
    EventDelegate(Callback cb, bool oneShot_ = false) : callback(std::move(cb)), oneShot(oneShot_) {}
    // Calls `method` on the target object's components that registered it.
    EventDelegate(engine::GameObject* target, std::string method);

    Callback callback;
    engine::Ref<engine::GameObject> target;
    std::string methodName;
    bool oneShot = false;

    // Something can be called: a live callback, or a live target with a method name.
    bool isValid() const;
    // Calls it; false when there was nothing to call.
    bool Execute() const;

    friend bool operator==(const EventDelegate& a, const EventDelegate& b);

    // ---- lists ----
    // Runs every valid entry of the list as it stood when it began; one-shot entries that
    // ran are removed. Exceptions from an entry propagate after the list is tidied.
    static void Execute(std::vector<EventDelegate>& list);
    // Appends a callback unless an equal one is in the list already.
    static void Add(std::vector<EventDelegate>& list, Callback cb, bool oneShot = false);
    static void Add(std::vector<EventDelegate>& list, const EventDelegate& entry);
    // Replaces the whole list with one callback.
    static void Set(std::vector<EventDelegate>& list, Callback cb);
    // Removes the first entry with that callback; false when there was none.
    static bool Remove(std::vector<EventDelegate>& list, const Callback& cb);
    // Whether any entry of the list is valid.
    static bool IsValid(const std::vector<EventDelegate>& list);
};

using EventDelegateList = std::vector<EventDelegate>;

}  // namespace widgets
