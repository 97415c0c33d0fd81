#pragma once
// AsyncPvpData: the asynchronous arena model. So far the one-shot flag the city consumes when
// it starts: an arena battle has ended, so "AsyncPvpUIPanel" opens again.
namespace game {

class AsyncPvpData {
public:
    static inline bool IsFightEnd = false;
};

}  // namespace game
