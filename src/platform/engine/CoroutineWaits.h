#pragma once
// What the running coroutines wait for, for tools that watch a screen come together (the
// run's pictures): a behaviour whose coroutine sleeps a moment is about to change something.
namespace engine {

class Behaviour;

// Whether one of the behaviour's running coroutines is in a timed wait (WaitForSeconds or
// WaitForRealSeconds) asked for `seconds` or less.
bool InShortTimedWait(const Behaviour& behaviour, double seconds);

}  // namespace engine
