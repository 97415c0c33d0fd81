#pragma once
// Continuation callbacks with zero to three arguments: Callback<>, Callback<T1>, Callback<T1, T2>,
// Callback<T1, T2, T3>. A callback may combine several targets (+=); invoking it calls them in
// the order they were combined. Targets are compared as the engine's delegates are (object and
// member function, function address, or a lambda's owner token), so -= removes the same target.
// Holders test for emptiness before invoking.
#include "platform/engine/Delegate.h"

namespace game {

template <class... T>
using Callback = engine::Event<void(T...)>;

}  // namespace game
