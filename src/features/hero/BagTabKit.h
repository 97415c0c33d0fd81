#pragma once
// What the hero screen's bag tab (HerosProp) and chip tab (HerosChip) share: the cell's row
// objects, the counter text, the empty cells up to the bag capacity, the sell and tidy buttons'
// two states, and the drawing of a prop or chip cell. Both grids hold BagItemInfo cells whose
// Obj is the bag model's record.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UIGridItem;
class BagItemRe;
struct BagItemInfo;
struct PropInfo;

namespace bagtab {

constexpr int32_t kPerLine = 4;
// The cell's row objects (UIGridItem::mScripts); the compose marker only on chip cells.
enum Row : size_t { kBackground = 0, kHeroHead = 1, kIcon = 2, kBadge = 3, kCount = 4, kFrame = 5, kMarker = 6 };

engine::GameObject* RowObject(const UIGridItem& item, size_t index);
void Show(engine::GameObject* go, bool on);
// "[ca3601]" used "[692c00] / " capacity.
std::string Counter(int32_t used, int32_t capacity);
// The selection lock's timer key (`HerosProp::kClickTimer`, shared by the bag and chip tabs),
// made once: a refresh re-arms the timer after every use.
const std::string& ClickTimerKey();
std::shared_ptr<BagItemInfo> Cell(int32_t id, int32_t no, std::any obj);
// Empty cells after `sum` filled ones: up to the capacity, or beyond it to a full row.
void Pad(std::vector<std::shared_ptr<BagItemInfo>>& cells, int32_t sum, int32_t perLine, int32_t capacity);
// Filled cells (Id not 0).
int32_t Filled(const std::vector<std::shared_ptr<BagItemInfo>>& cells);
// A button's two states: enabled with "Sprite/Label", or disabled with "Sprite/GrayLabel".
void SetButton(engine::GameObject* button, bool value);
// The cell's bag record, or null (an empty cell, a piece of equipment).
std::shared_ptr<BagItemRe> PropOf(const BagItemInfo& cell);
// Draws a filled prop or chip cell: count, icon and background by its Prop row (a hero stone as
// its head). Gives the row, or null when the row is missing (logged, the cell half drawn).
const PropInfo* DrawPropCell(const UIGridItem& item, const BagItemInfo& cell);

}  // namespace bagtab
}  // namespace game
