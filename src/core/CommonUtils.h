#pragma once
// CommonUtils: the plain helpers every layer may use: the vector from a text, the item kinds
// by number (an item number's decimal text, no padding, a minus sign for negatives, tested by its
// leading digits), the number cut and the layer of an object tree. Main thread only.
//
// The shared helpers that need more live in the layer of what they call, each in a class of its
// own: CommonUtilsEquipRules (model/: fight values, equipment comparison and order),
// CommonUtilsDisplay (ui/: names, icons, colours, models, scene helpers), CommonUtilsRules (ui/:
// chance, conditions, the better-equipment offer) and CommonUtilsPrompts (ui/: shortage checks
// and purchase prompts).
#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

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

    // A float cut through its text: the digits before the "." of its seven-digit text
    // (FormatFloat), so 12.9 gives 12, -3.7 gives -3 and 2.9999998 (text "3") gives 3. Texts in
    // exponent form, NaN and infinities would read as a wrong or no number: those values are
    // truncated toward zero and clamped to the int32 range instead (NaN gives 0).
    static int32_t FloorToInt(float value);

    // Puts go and everything below it on the layer (0..31); nothing for a null object or a
    // layer out of range (a layer name that is not defined gives -1).
    static void SetLayer(engine::GameObject* go, int layer);
};

}  // namespace game
