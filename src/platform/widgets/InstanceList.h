#pragma once
// A list of live instances of a component type with O(1) add and remove (order not kept;
// callers that need an order sort, ties broken by instance id). Each instance keeps its place
// in a ListSlot, which clones never copy (a clone starts outside every list).
#include <vector>

namespace widgets {

struct ListSlot {
    int value = -1;
    ListSlot() = default;
    ListSlot(const ListSlot&) {}
    ListSlot& operator=(const ListSlot&) { return *this; }
    bool listed() const { return value >= 0; }
};

template <class T>
class InstanceList {
public:
    void Add(T* item, ListSlot& slot) {
        if (slot.value >= 0) return;
        slot.value = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    void Remove(ListSlot& slot) {
        if (slot.value < 0 || slot.value >= static_cast<int>(items_.size())) {
            slot.value = -1;
            return;
        }
        size_t i = static_cast<size_t>(slot.value);
        items_[i] = items_.back();
        slots_[i] = slots_.back();
        slots_[i]->value = static_cast<int>(i);
        items_.pop_back();
        slots_.pop_back();
        slot.value = -1;
    }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
    std::vector<ListSlot*> slots_;
};

}  // namespace widgets
