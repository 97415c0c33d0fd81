#pragma once
// The prize cells of the victory and defeat panels: one clone of the strip's cell template
// ("Bg" holding the item widget, "Name") per prize, placed in the next slot of the grid.
//   special items (types 1, 7 to 13): the special-item atlas, sprite "SpecialItem_baozi" for
//     type 7 else "SpecialItem_" + no (a name looked up in the atlas, never a path), the count,
//     the name from the text key `no`;
//   table items: `no` is the item number; one that is no integer leaves its cell empty.
// Experience (type 2) is no cell; the panels read it themselves. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
}

namespace game {

class BattlePrize;

namespace resultprizes {

constexpr uint8_t kExpType = 2;

// How an equipment prize updates AdvancedEquipTipData's BRSuccessEquipFlag: the victory panel
// lets the last equipment prize decide it; the defeat panel only ever sets it.
enum class EquipFlag { LastDecides, SetWhenBetter };

bool IsSpecial(uint8_t itemType);
// The experience of the first type-2 prize of the list, or 0.
int32_t FirstExp(const std::vector<std::shared_ptr<BattlePrize>>& prizes);
// A new cell for prize under grid, cloned from cell (left inactive: the caller reveals it).
engine::GameObject* BuildCell(widgets::UIGrid* grid, engine::GameObject* cell, const BattlePrize& prize,
                              EquipFlag flag);

}  // namespace resultprizes
}  // namespace game
