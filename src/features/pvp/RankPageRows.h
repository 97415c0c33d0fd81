#pragma once
// What both arenas' rank pages share: the widgets of a rank pane, rows reused by position from
// page to page, the page buttons placed around the rows. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class UIScrollView;
}

namespace game::rankpage {

// The widgets under a rank pane: "Ranks/Item", "Ranks/ScrollView" with its
// "GridParent/Grid", "PageLast" and "PageNext".
struct Pane {
    explicit Pane(engine::Transform* root);

    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::Transform> itemClone;
    engine::Ref<engine::Transform> gridTran;
    engine::Ref<engine::GameObject> btnPageLast;
    engine::Ref<engine::GameObject> btnPageNext;
    engine::Ref<widgets::UIScrollView> scrollView;

    // Removes rows from the end (detached, then destroyed) until at most `count` remain; true
    // when any was removed. The remaining rows are named "1", "2", ... in child order.
    bool KeepRows(int count);
    // The row at `index` of the grid, or a new copy of the template under the grid (shown, at
    // local position zero and scale one); null without a grid or template.
    engine::Transform* RowAt(int index);
    // The grid's cell height (0 without a grid component).
    float CellHeight() const;
    // Lays the grid out now and again on the next frame.
    void Reposition();
    // The previous-page button hidden and the grid at zero on the first page, else shown and
    // the grid 56 lower; the next-page button hidden below `numInPage` rows, else half a cell
    // below the last row.
    void PlaceButtons(bool firstPage, int numInPage);
};

// The pane's rows are hers to read: the text of a label below `t` (empty without one).
void SetText(engine::Transform* t, const char* path, const std::string& text);
void SetSprite(engine::Transform* t, const char* path, const std::string& sprite);
void SetShown(engine::Transform* t, const char* path, bool shown);
// "Head/Icon"'s texture: the named hero texture, or none for an empty name.
void SetHead(engine::Transform* t, const std::string& texture);

// A Base row's amount as a whole number; 0 when missing or not a number (logged).
int32_t BaseNumber(const char* no);
// A row's name as a place; nullopt-like -1 when it is not a positive number.
int32_t PlaceOf(const std::string& name);

}  // namespace game::rankpage
