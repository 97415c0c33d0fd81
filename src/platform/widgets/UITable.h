#pragma once
// UITable: lays its children out in `columns` columns (0: one row), each cell as large as the
// widgets of its child, with padding; rows go down (or up). Repositions like UIGrid.
//
// Prefab properties: "columns", "direction" ("Down", "Up"), "sorting" ("None",
// "Alphabetic", "Horizontal", "Vertical", "Custom"), "pivot", "cellAlignment",
// "hideInactive", "keepWithinPanel", "padding" [x, y].
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIWidgetContainer.h"
#include "platform/engine/Math.h"
#include "platform/widgets/NGUIMath.h"

namespace widgets {

class UITable : public UIWidgetContainer {
public:
    enum class Direction { Down = 0, Up = 1 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    Pivot cellAlignment = Pivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    engine::Vector2 padding;
    std::function<int(engine::Transform*, engine::Transform*)> onCustomSort;
    engine::Event<void()> onReposition;

    void set_repositionNow(bool value);
    std::vector<engine::Transform*> GetChildList();
    virtual void Reposition();

    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    bool mReposition = false;
    bool mInitDone = false;
};

}  // namespace widgets
