// The item kinds of CommonUtils: an item number's decimal text tested by its leading digits.
#include "core/CommonUtils.h"

#include <charconv>
#include <string_view>

namespace game {
namespace {

// The text is written into a buffer on the stack: the tests run for every cell of a list.
bool StartsWith(int32_t itemNo, std::string_view prefix) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, itemNo).ptr;
    return std::string_view(text, static_cast<size_t>(end - text)).starts_with(prefix);
}

}  // namespace

bool CommonUtils::IsEquip(int32_t itemNo) {
    return StartsWith(itemNo, "36");
}

bool CommonUtils::IsMagic(int32_t itemNo) {
    return StartsWith(itemNo, "71");
}

bool CommonUtils::IsEquipChip(int32_t itemNo) {
    return StartsWith(itemNo, "385");
}

bool CommonUtils::IsMagicChip(int32_t itemNo) {
    return StartsWith(itemNo, "386");
}

bool CommonUtils::IsAwakeningChip(int32_t itemNo) {
    return StartsWith(itemNo, "387");
}

bool CommonUtils::IsHero(int32_t itemNo) {
    return StartsWith(itemNo, "35") || StartsWith(itemNo, "34");
}

bool CommonUtils::IsProp(int32_t itemNo) {
    return !IsEquip(itemNo) && !IsMagic(itemNo) && !IsHero(itemNo);
}

}  // namespace game
