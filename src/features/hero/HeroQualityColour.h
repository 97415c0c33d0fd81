#pragma once
// The label colour code of a hero quality (a HeroUpCost row's `Colour`), shared by the hero
// detail screen and the awakening material detail.
#include <cstdint>

namespace game {

// The colour code of `Colour` 1 to 5, or nullptr for other values (the label keeps its colour).
inline const char* HeroQualityColourCode(uint8_t colour) {
    switch (colour) {
        case 1: return "[FFFFFF]";
        case 2: return "[197217]";
        case 3: return "[0066A0]";
        case 4: return "[931477]";
        case 5: return "[C85A00]";
        default: return nullptr;
    }
}

}  // namespace game
