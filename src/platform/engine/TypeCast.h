#pragma once
// FastCast<To>(from): dynamic_cast for the engine's hot paths (component walks, the renderer's
// widget kinds, behaviour lists).
//
// A dynamic_cast whose answer is "no", or whose target is not the object's own type, walks the
// class hierarchy and compares type names as strings on the way. FastCast asks that question once
// per (object type, target type) and keeps the answer: the offset from `from` to the target part,
// or "not a To". The answer depends only on the object's dynamic type, because the layout of a
// complete object is fixed by its type. The cache is a small lock-free table per target and
// source type (one 64-bit word per entry: the type's identity and the offset), filled on first
// use from any thread; when it is full, or an offset does not fit, FastCast is a plain
// dynamic_cast.
//
// `From` must occur once in every object it is called on (true of Object, Component, Behaviour:
// a class cannot hold two of them).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {
namespace detail {

template <class To, class From>
struct CastCache {
    static constexpr unsigned kSlots = 32;
    static inline std::atomic<uint64_t> slots[kSlots] = {};
};

inline constexpr int16_t kNotThisType = INT16_MIN;

}  // namespace detail

template <class To, class From>
To* FastCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "FastCast needs a polymorphic source type");
    static_assert(std::is_const_v<To> || !std::is_const_v<From>, "FastCast cannot drop const");
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_cv_t<To>, std::remove_cv_t<From>>) {
        return from;
    } else {
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        using Slots = detail::CastCache<std::remove_cv_t<To>, std::remove_cv_t<From>>;
        const auto key = reinterpret_cast<uintptr_t>(&typeid(*from));
        if (key >> 48) return dynamic_cast<To*>(from);  // identity does not fit the entry
        const unsigned home = static_cast<unsigned>((key >> 3) * 0x9E3779B97F4A7C15ull >> 59) % Slots::kSlots;
        for (unsigned i = 0; i < Slots::kSlots; ++i) {
            const uint64_t entry = Slots::slots[(home + i) % Slots::kSlots].load(std::memory_order_acquire);
            if (entry == 0) break;
            if ((entry >> 16) != key) continue;
            const auto offset = static_cast<int16_t>(entry & 0xffff);
            if (offset == detail::kNotThisType) return nullptr;
            return reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + offset);
        }
        To* to = dynamic_cast<To*>(from);
        const std::ptrdiff_t offset =
            to ? reinterpret_cast<Byte*>(to) - reinterpret_cast<Byte*>(from) : detail::kNotThisType;
        if (to && (offset <= INT16_MIN || offset > INT16_MAX)) return to;
        const uint64_t entry = (static_cast<uint64_t>(key) << 16) | static_cast<uint16_t>(static_cast<int16_t>(offset));
        for (unsigned i = 0; i < Slots::kSlots; ++i) {
            uint64_t expected = 0;
            auto& slot = Slots::slots[(home + i) % Slots::kSlots];
            if (slot.compare_exchange_strong(expected, entry, std::memory_order_acq_rel)) break;
            if ((expected >> 16) == key) break;  // another thread recorded the same answer
        }
        return to;
    }
}

}  // namespace engine
