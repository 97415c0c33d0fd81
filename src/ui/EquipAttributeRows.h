#pragma once
// The attribute list of an equipment pop-up, shared by the item tips panel and the equipment
// attribute block: the 25 rows (a row object "Info/Attri/Grid/<n><Name>" with its label "Value"),
// one pair of values each, the gem block "Info/Attri/Grid/GemInfo" (one row per gem sub type),
// and the layout after a fill.
//
// A pair is {table value, addition}. The addition is the piece's property at its level above the
// table value, 0 when the property is not above it, so a row never reads as a penalty of its own
// value. Integer rows show decimal text; percent rows show value x 100 in the single-precision
// general format (7 significant digits, no trailing zeros) and "%".
#include <array>
#include <cstdint>

namespace engine {
class Transform;
}

namespace widgets {
class UILabel;
}

namespace game {

class EquipInfoRe;
class HeroPropertyRe;
struct EquipInfo;

namespace equipattri {

constexpr int kRowCount = 25;
// The row objects below "Info/Attri/Grid", in grid order.
extern const std::array<const char*, kRowCount> kRowNames;

// One row's values: integers, or floats for percent rows.
struct Pair {
    bool percent = false;
    int32_t ints[2] = {0, 0};
    float floats[2] = {0, 0};
};

// The 25 pairs of a table row and the piece's property at its level (null: no property).
std::array<Pair, kRowCount> BuildPairs(const EquipInfo& row, const HeroPropertyRe* base);

// Fills one row: hidden when the table value is 0, else the "string_7" text of it, followed by
// the "string_14" text of the addition when that is not 0.
void SetAttriLabel(widgets::UILabel* label, const int32_t (&values)[2]);
void SetAttriLabel(widgets::UILabel* label, const float (&values)[2]);
void SetAttriLabel(widgets::UILabel* label, const Pair& pair);

// The value labels of the rows below an equipment detail root (null where a row is missing).
std::array<widgets::UILabel*, kRowCount> FindRowLabels(engine::Transform* detailRoot);

// Fills the gem block below detailRoot from the piece's stones (a later gem of one sub type
// wins; stones without a prop or attribute row are skipped), then lays the rows out again.
void SetEquipStone(engine::Transform* detailRoot, const EquipInfoRe& info);

}  // namespace equipattri
}  // namespace game
