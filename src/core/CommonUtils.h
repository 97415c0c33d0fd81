#pragma once
// CommonUtils: the game-rule helpers shared by the features. So far the item kinds by number:
// an item number's decimal text (no padding, a minus sign for negatives) is tested by its
// leading digits.
#include <cstdint>

namespace game {

class CommonUtils {
public:
    static bool IsEquip(int32_t itemNo);          // "36..."
    static bool IsMagic(int32_t itemNo);          // "71...", a magic item
    static bool IsEquipChip(int32_t itemNo);      // "385..."
    static bool IsMagicChip(int32_t itemNo);      // "386..."
    static bool IsAwakeningChip(int32_t itemNo);  // "387..."
    static bool IsHero(int32_t itemNo);           // "35..." or "34..."
    // None of "36", "71", "35", "34": chips and negative numbers are props.
    static bool IsProp(int32_t itemNo);
};

}  // namespace game
