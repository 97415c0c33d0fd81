// The item kinds of CommonUtils: an item number's decimal text tested by its leading digits.
#include "core/CommonUtils.h"

#include <cstdint>

namespace game {
namespace {

// Whether the number's decimal text starts with the digits of `prefix` (`digits` of them), read
// arithmetically: the tests run several times for every cell of a list. A negative number's text
// starts with '-', so it starts with no digits.
constexpr bool StartsWith(int32_t itemNo, int32_t prefix, int digits) {
    if (itemNo < 0) return false;
    int32_t lead = itemNo;
    int length = 1;
    for (int32_t rest = itemNo; rest >= 10; rest /= 10) ++length;
    if (length < digits) return false;
    for (int k = length; k > digits; --k) lead /= 10;
    return lead == prefix;
}
static_assert(StartsWith(36000001, 36, 2) && StartsWith(36, 36, 2) && !StartsWith(3, 36, 2) &&
              !StartsWith(-36000001, 36, 2) && !StartsWith(0, 36, 2) && StartsWith(387001, 387, 3) &&
              !StartsWith(2147483647, 36, 2) && StartsWith(2147483647, 214, 3));

}  // namespace

bool CommonUtils::IsEquip(int32_t itemNo) {
    return StartsWith(itemNo, 36, 2);
}

bool CommonUtils::IsMagic(int32_t itemNo) {
    return StartsWith(itemNo, 71, 2);
}

bool CommonUtils::IsEquipChip(int32_t itemNo) {
    return StartsWith(itemNo, 385, 3);
}

bool CommonUtils::IsMagicChip(int32_t itemNo) {
    return StartsWith(itemNo, 386, 3);
}

bool CommonUtils::IsAwakeningChip(int32_t itemNo) {
    return StartsWith(itemNo, 387, 3);
}

bool CommonUtils::IsHero(int32_t itemNo) {
    return StartsWith(itemNo, 35, 2) || StartsWith(itemNo, 34, 2);
}

bool CommonUtils::IsProp(int32_t itemNo) {
    return !IsEquip(itemNo) && !IsMagic(itemNo) && !IsHero(itemNo);
}

}  // namespace game
