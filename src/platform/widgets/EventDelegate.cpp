/*
 * Runs lists of callbacks, where an entry is either a delegate or a message sent to a target
 * object. A list run works on a copy and goes back to the live list only to take out finished
 * one-shot entries, so handlers may edit the list they are called from. Adding and tidying both
 * rely on operator==, which sets what counts as the same entry.
 */
#include "platform/widgets/EventDelegate.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace widgets {

EventDelegate::EventDelegate(engine::GameObject* t, std::string method) : target(t), methodName(std::move(method)) {}

bool EventDelegate::isValid() const {
    if (callback) return callback.IsAlive();
    return target && !methodName.empty();
}

bool EventDelegate::Execute() const {
    // A set callback wins over target and method name, even when it is no longer alive.
    if (callback) {
        if (!callback.IsAlive()) return false;
        callback();
        return true;
    }
    if (engine::GameObject* go = target.get(); go != nullptr && !methodName.empty()) {
        return go->SendMessage(methodName);
    }
    return false;
}

bool operator==(const EventDelegate& a, const EventDelegate& b) {
    // oneShot is not compared, so adding a known callback with another oneShot value leaves the
    // first entry as it was.
    if (a.callback || b.callback) return a.callback == b.callback;
    return a.target.get() == b.target.get() && a.methodName == b.methodName;
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
    if (list.empty()) return;
    // Handlers may add or remove entries while running, which would invalidate iterators into the
    // live list.
    const std::vector<EventDelegate> snapshot = list;
    std::vector<EventDelegate> ran;
    auto tidy = [&] {
        for (const EventDelegate& r : ran) {
            auto it = std::find(list.begin(), list.end(), r);
            if (it != list.end()) list.erase(it);
        }
    };
    try {
        for (const EventDelegate& d : snapshot) {
            if (!d.isValid()) continue;
            d.Execute();
            // Recorded after the call, so a one-shot entry that throws stays listed.
            if (d.oneShot) ran.push_back(d);
        }
    } catch (...) {
        tidy();
        throw;
    }
    tidy();
}

void EventDelegate::Add(std::vector<EventDelegate>& list, Callback cb, bool oneShot) {
    Add(list, EventDelegate(std::move(cb), oneShot));
}

void EventDelegate::Add(std::vector<EventDelegate>& list, const EventDelegate& entry) {
    for (const EventDelegate& d : list)
        if (d == entry) return;
    list.push_back(entry);
}

void EventDelegate::Set(std::vector<EventDelegate>& list, Callback cb) {
    list.clear();
    list.emplace_back(std::move(cb));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const Callback& cb) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->callback == cb) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

bool EventDelegate::IsValid(const std::vector<EventDelegate>& list) {
    for (const EventDelegate& d : list)
        if (d.isValid()) return true;
    return false;
}

}  // namespace widgets
