#pragma once
// TweenArgs: the named arguments of an object tween, and the easing curves.
//
//   kits::Tween::ShakePosition(camera, kits::Hash("amount", dir, "time", 0.5f, "delay", 0.0f,
//                                                 "space", engine::Space::Self, "islocal", true,
//                                                 "easetype", kits::EaseType::linear));
//
// Keys are matched without regard to ASCII case ("EaseType" is "easetype"). Integers and doubles
// are stored as floats, C strings as text. Which keys an operation reads, and the type each key
// takes, are listed in Tween.h; an unknown key or a value of the wrong type is logged once by the
// operation and ignored.
//
// Sections: easing | loop types | arguments
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace engine {
class GameObject;
}

namespace kits {

// ---- easing ----
// The curves, in this order so that callers naming a curve by its number agree (linear is 21).
enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
};
// The curve of that name ("linear", "easeInOutCubic"; ASCII case ignored); false when unknown.
bool ParseEaseType(std::string_view name, EaseType& out);
// A curve by its number (0..21); false when out of range.
bool EaseTypeFromNumber(int number, EaseType& out);
// The eased fraction of the way at t in 0..1 (clamped); 0 at 0 and exactly 1 at 1.
float Ease(EaseType type, float t);

// ---- loop types ----
// none: ends at its time; loop: starts over from the start each time; pingPong: runs back and
// forth. Looping tweens never complete; Stop ends them.
enum class LoopType { none, loop, pingPong };
// "none", "loop", "pingPong" (ASCII case ignored); false when unknown.
bool ParseLoopType(std::string_view name, LoopType& out);

// ---- arguments ----
class TweenArgs {
public:
    using Value =
        std::variant<bool, float, engine::Vector2, engine::Vector3, std::string, std::vector<engine::Vector3>,
                     engine::GameObject*, engine::Space, LoopType, EaseType>;
    struct Entry {
        std::string key;  // lower case
        Value value;
    };

    // Sets (or replaces) a key.
    TweenArgs& Set(std::string_view key, Value value);
    TweenArgs& Set(std::string_view key, bool value) { return Set(key, Value(value)); }
    TweenArgs& Set(std::string_view key, int value) { return Set(key, Value(static_cast<float>(value))); }
    TweenArgs& Set(std::string_view key, double value) { return Set(key, Value(static_cast<float>(value))); }
    TweenArgs& Set(std::string_view key, const char* value) { return Set(key, Value(std::string(value))); }
    TweenArgs& Set(std::string_view key, const std::string& value) { return Set(key, Value(value)); }
    TweenArgs& Set(std::string_view key, engine::GameObject* value) { return Set(key, Value(value)); }
    // Other pointers would silently turn into bools.
    template <class T>
    TweenArgs& Set(std::string_view key, T* value) = delete;

    // The value under the key (ASCII case ignored), or nullptr.
    const Value* Find(std::string_view key) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

namespace detail {
inline void HashPairs(TweenArgs&) {}
template <class V, class... Rest>
void HashPairs(TweenArgs& args, std::string_view key, V&& value, Rest&&... rest) {
    args.Set(key, std::forward<V>(value));
    HashPairs(args, std::forward<Rest>(rest)...);
}
}  // namespace detail

// Arguments from alternating keys and values: Hash("time", 1, "easetype", "linear").
template <class... A>
TweenArgs Hash(A&&... pairs) {
    static_assert(sizeof...(A) % 2 == 0, "Hash takes keys and values in pairs");
    TweenArgs args;
    detail::HashPairs(args, std::forward<A>(pairs)...);
    return args;
}

}  // namespace kits
