#pragma once
// UIGridBag: the game's grid. Sits on "Grid" below a scroll view ("ScrollView/Grid"); its
// clipping panel is the nearest UIPanel among its parents.
//
// Plain mode lays out the grid's children in lines of `maxPerLine` (sorting, pivot alignment,
// springs, a reposition callback) and switches itself off after one update.
//
// Custom mode (after BindCustomCallBack) shows a list of any length while creating at most
// `maxPerLine` x trunc(view size / cell + 2) cells from the template `mgridItem`. Each item has
// an entry (GridMapper); the entries holding cells form one unbroken run, the window. When a
// drag reveals another line, cells leave one end of the window and are bound to the entries at
// the other end, and the row callback fills them from their items.
//
// Layout of both modes: `Vertical` fills lines of maxPerLine cells left to right, lines going
// down (x * cellWidth, -y * cellHeight); `Horizontal` fills columns top to bottom, columns
// going right (y * cellWidth, -x * cellHeight).
//
// The row callback's exceptions are caught and logged only while a new cell is created
// (AddCustomData, the growing step of UpdateCustomDataListAll), so that one bad item does not
// stop a list; everywhere else they reach the caller.
//
// Prefab properties: "arrangement" ("Horizontal", "Vertical"), "sorting" ("None",
// "Alphabetic", "Horizontal", "Vertical", "Custom"), "pivot", "maxPerLine", "cellWidth",
// "cellHeight", "animateSmoothly", "hideInactive", "keepWithinPanel", "sorted", "mgridItem" and
// "mSelectItem" (references).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/widgets/DelegateList.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UIWidgetContainer.h"
#include "ui/UIGridItem.h"

namespace widgets {
class UIPanel;
}

namespace game {

class UIGridBag : public widgets::UIWidgetContainer {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    using OnReposition = widgets::DelegateList<void()>;
    using OnUpdateDataRow = engine::Delegate<void(UIGridItem*)>;
    using OnClickSubItem = widgets::DelegateList<void(UIGridItem*, engine::GameObject*)>;
    using OnSelectEvent = widgets::DelegateList<void(int)>;
    // Gives custom mode a cell made earlier (one built from the same template), or nullptr.
    using CellSource = engine::Delegate<engine::GameObject*()>;

    // One entry per item, in display order.
    class GridMapper {
    public:
        int iIndex = 0;               // position in mDataSource
        GridItemData oData;           // the screen's item
        engine::Ref<engine::Transform> oTrans;  // the bound cell, or none
        void SetData(GridItemData ouserData) { oData = std::move(ouserData); }
        void SetMapper(engine::Transform* trans) { oTrans = engine::Ref<engine::Transform>(trans); }
    };

    // ---- settings ----
    Arrangement arrangement = Arrangement::Vertical;
    Sorting sorting = Sorting::None;
    widgets::Pivot pivot = widgets::Pivot::TopLeft;
    int maxPerLine = 0;  // 0 or less: one endless line
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    OnReposition onReposition;
    bool sorted = false;  // sort by the virtual Sort even when sorting is None

    // ---- state (public as the screens and tests read it) ----
    bool mReposition = false;
    engine::Ref<widgets::UIPanel> mPanel;
    bool mInitDone = false;
    bool mbCustomGrid = false;
    std::vector<GridMapper> mDataSource;
    engine::Ref<engine::GameObject> mgridItem;
    engine::Ref<engine::GameObject> mSelectItem;
    OnUpdateDataRow mfnOnChangeRow;
    // When set, custom mode asks it before cloning mgridItem for a new cell; the cell it gives
    // is placed and bound as a clone would be. Cells still leave by Destroy as clones do.
    CellSource mfnNewCell;
    engine::Vector3 mPanelPos;
    engine::Vector3 mPanelInitPos;
    engine::Vector2 mPanelInitOffest;
    int mOffsetRows = 0;
    OnClickSubItem fnonClickSubItem;
    OnSelectEvent SelectItem;
    int miSelectIndex = -1;

    // ---- custom mode ----
    void BindCustomCallBack(OnUpdateDataRow fn_ChangeRow);
    void StartCustom();
    void AddCustomDataList(const std::vector<GridItemData>& list);
    void AddCustomData(GridItemData oData);
    void UpdateCustomDataListAll(const std::vector<GridItemData>& list);
    void UpdateCustomDataList(const std::vector<GridItemData>& list);
    void UpdateCustomData(const GridItemData& odata);
    // Bag entries (BagItemInfo): the same object with the same Id.
    void UpdateBagCustomData(const GridItemData& odata);
    void DeleteCustomData(const GridItemData& oData);
    void ClearCustomGrid();
    void PanelReset();
    void UpdateCustomView();
    void OnCustomDrag();
    // The pool capacity: maxPerLine x trunc(view size / cell + 2), 0 when maxPerLine is 0.
    int64_t CustomCapacity() const;

    // The window: first and last entries holding cells, and the free entries on either side.
    GridMapper* FrontQueue() const;
    GridMapper* TailQueue() const;
    GridMapper* FrontEmptyQueue() const;
    GridMapper* TailEmptyQueue() const;

    // ---- selection ----
    void SetSelect(int iSelectIndex);
    int GetSelectedIndex() const { return miSelectIndex; }
    GridItemData GetSelected() const;
    engine::GameObject* GetSelected(int index) const;
    UIGridItem* GetSelectedGridItem() const;
    void OnClick(UIGridItem* item);
    void OnClickItem(UIGridItem* oItem, engine::GameObject* OSubItem);

    // ---- plain mode ----
    void set_repositionNow(bool value);
    virtual void Init();
    virtual void Reposition();
    static int SortByName(engine::Transform* a, engine::Transform* b);
    static int SortHorizontal(engine::Transform* a, engine::Transform* b);
    static int SortVertical(engine::Transform* a, engine::Transform* b);

    // ---- engine calls ----
    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;

protected:
    virtual void Sort(std::vector<engine::Transform*>& list);

private:
    // Binds a cell to an entry (index, click handler, item, row callback); `named` also
    // renames the cell "Item<index>"; `guarded` logs the row callback's exception instead of
    // passing it on.
    void Bind(engine::Transform* cell, const GridMapper& entry, bool named, bool guarded);
    void NewCell(GridMapper& entry);
    void MoveCell(GridMapper& from, GridMapper& to, bool named);
    engine::Vector3 CellPosition(int x, int y, float z) const;
    void Advance(int& x, int& y) const;
    int FindEntry(const GridItemData& data) const;
};

}  // namespace game
