#pragma once
// UIGrid: lays its children out in cells of cellWidth x cellHeight, maxPerLine to a line, in
// child order or sorted (by name, by position, or by a custom comparison), then aligns the
// block to its pivot. Repositions once at start, and again in the next update after
// `set_repositionNow(true)` or at once through `Reposition()`.
//
// Horizontal fills rows left to right (lines going down); Vertical fills columns top to
// bottom (lines going right).
//
// Prefab properties: "arrangement" ("Horizontal", "Vertical", "CellSnap"), "sorting"
// ("None", "Alphabetic", "Horizontal", "Vertical", "Custom"), "pivot", "maxPerLine",
// "cellWidth", "cellHeight", "animateSmoothly", "hideInactive", "keepWithinPanel".
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIWidgetContainer.h"
#include "platform/widgets/NGUIMath.h"

namespace widgets {

class UIGrid : public UIWidgetContainer {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    // Comparison for Sorting::Custom (negative: a before b).
    std::function<int(engine::Transform*, engine::Transform*)> onCustomSort;
    engine::Event<void()> onReposition;

    // Asks for a reposition in the next update (true); false does nothing.
    void set_repositionNow(bool value);
    // The children taking part in the layout, in layout order.
    std::vector<engine::Transform*> GetChildList();
    engine::Transform* GetChild(int index);
    int GetIndex(engine::Transform* trans);
    // Lays the children out now.
    virtual void Reposition();
    // Moves the grid back inside its panel's region.
    void ConstrainWithinPanel();

    static int SortByName(engine::Transform* a, engine::Transform* b);
    static int SortHorizontal(engine::Transform* a, engine::Transform* b);
    static int SortVertical(engine::Transform* a, engine::Transform* b);

    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneContext& context) override;

protected:
    virtual void Sort(std::vector<engine::Transform*>& list);
    void ResetPosition(const std::vector<engine::Transform*>& list);
    bool mReposition = false;
    bool mInitDone = false;
};

// Parses a pivot by name into out; false when unknown.
bool ParsePivot(std::string_view text, Pivot& out);

}  // namespace widgets
