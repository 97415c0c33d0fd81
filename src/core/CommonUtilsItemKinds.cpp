// The item kinds of CommonUtils: an item number's decimal text tested by its leading digits.
#include "core/CommonUtils.h"

#include <cstdint>

namespace game {
namespace {

// Whether the number's decimal text starts with the digits of `prefix` (no leading zero), read
// arithmetically: the tests run several times for every cell of a list. It does when the number
// lies in [prefix, prefix + 1) x 10^k for some k. A negative number's text starts with '-', so it
// starts with no digits.
constexpr bool StartsWith(int32_t itemNo, int32_t prefix) {
    for (int64_t scale = 1; int64_t{prefix} * scale <= itemNo; scale *= 10)
        if (itemNo < (int64_t{prefix} + 1) * scale) return true;
    return false;
}
static_assert(StartsWith(36000001, 36) && StartsWith(36, 36) && !StartsWith(3, 36) && !StartsWith(-36000001, 36) &&
              !StartsWith(0, 36) && StartsWith(387001, 387) && !StartsWith(2147483647, 36) &&
              StartsWith(2147483647, 214) && !StartsWith(37000000, 36) && !StartsWith(35999999, 36) &&
              StartsWith(369999999, 36) && !StartsWith(360, 3600));

}  // namespace

bool CommonUtils::IsEquip(int32_t itemNo) {
    return StartsWith(itemNo, 36);
}

bool CommonUtils::IsMagic(int32_t itemNo) {
    return StartsWith(itemNo, 71);
}

bool CommonUtils::IsEquipChip(int32_t itemNo) {
    return StartsWith(itemNo, 385);
}

bool CommonUtils::IsMagicChip(int32_t itemNo) {
    return StartsWith(itemNo, 386);
}

bool CommonUtils::IsAwakeningChip(int32_t itemNo) {
    return StartsWith(itemNo, 387);
}

bool CommonUtils::IsHero(int32_t itemNo) {
    return StartsWith(itemNo, 35) || StartsWith(itemNo, 34);
}

bool CommonUtils::IsProp(int32_t itemNo) {
    return !IsEquip(itemNo) && !IsMagic(itemNo) && !IsHero(itemNo);
}

}  // namespace game
