#pragma once
// DelegateList: an engine Event that can also be assigned, as the toolkit's delegate fields are
// (`listener->onClick = handler` replaces every handler; `+=` and `-=` add and remove by
// identity; `= nullptr` clears).
#include "platform/engine/Delegate.h"

namespace widgets {

template <class Signature>
class DelegateList;

template <class... Args>
class DelegateList<void(Args...)> : public engine::Event<void(Args...)> {
public:
    using Base = engine::Event<void(Args...)>;
    using Handler = typename Base::Handler;

    DelegateList() = default;
    DelegateList& operator=(Handler handler) {
        Base::Clear();
        Base::operator+=(std::move(handler));
        return *this;
    }
    DelegateList& operator=(std::nullptr_t) {
        Base::Clear();
        return *this;
    }
    DelegateList& operator+=(Handler handler) {
        Base::operator+=(std::move(handler));
        return *this;
    }
    DelegateList& operator-=(const Handler& handler) {
        Base::operator-=(handler);
        return *this;
    }
    // Whether any handler is set (the `!= null` test of a delegate field).
    explicit operator bool() const { return !Base::Empty(); }
};

}  // namespace widgets
