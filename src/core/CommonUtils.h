#pragma once
// CommonUtils: the game's shared helpers. So far the vector-from-text helper of the display
// helpers, and the item kinds by number: an item number's decimal text (no padding, a minus
// sign for negatives) is tested by its leading digits. The others join as their features arrive.
#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class CommonUtils {
public:
    // A text of exactly three ","-separated numbers gives that vector ("1,2,3" -> (1, 2, 3));
    // the empty text or any other count of parts gives (0, 0, 0). A part that is not a decimal
    // number (white space around it allowed) raises std::invalid_argument.
    static engine::Vector3 FormatVec3(std::string_view vec3String);

    static bool IsEquip(int32_t itemNo);          // "36..."
    static bool IsMagic(int32_t itemNo);          // "71...", a magic item
    static bool IsEquipChip(int32_t itemNo);      // "385..."
    static bool IsMagicChip(int32_t itemNo);      // "386..."
    static bool IsAwakeningChip(int32_t itemNo);  // "387..."
    static bool IsHero(int32_t itemNo);           // "35..." or "34..."
    // None of "36", "71", "35", "34": chips and negative numbers are props.
    static bool IsProp(int32_t itemNo);

    // Puts go and everything below it on the layer (0..31); nothing for a null object or a
    // layer out of range (a layer name that is not defined gives -1).
    static void SetLayer(engine::GameObject* go, int layer);
};

}  // namespace game
