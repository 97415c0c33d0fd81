#pragma once
// UIGridItem: the root component of a cell of the game's grid (UIGridBag). It holds the cell's
// sub-widgets (`mScripts`, read by the screens' row callbacks by position), the item the cell
// shows and the index of the entry it is bound to, and forwards the toolkit's input events of
// the cell to its callback lists, each receiving the cell first.
//
// Items belong to the screens and are compared by identity, so a cell holds a shared handle to
// the screen's object, never a copy.
//
// Prefab properties: "mScripts" (array of references to objects of the cell).
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/widgets/DelegateList.h"
#include "platform/widgets/UIEvents.h"

namespace engine {
class GameObject;
}

namespace game {

// A screen's item as the grid holds it: a shared handle compared by identity.
using GridItemData = std::shared_ptr<void>;

class UIGridItem : public engine::Behaviour, public widgets::UIEventHandler {
public:
    // The cell's own callback types (they take the cell, unlike the toolkit's listener types).
    using VoidDelegate = widgets::DelegateList<void(UIGridItem*)>;
    using BoolDelegate = widgets::DelegateList<void(UIGridItem*, bool)>;
    using FloatDelegate = widgets::DelegateList<void(UIGridItem*, float)>;
    using VectorDelegate = widgets::DelegateList<void(UIGridItem*, engine::Vector2)>;
    using ObjectDelegate = widgets::DelegateList<void(UIGridItem*, engine::GameObject*)>;
    using KeyCodeDelegate = widgets::DelegateList<void(UIGridItem*, widgets::KeyCode)>;

    std::vector<engine::Ref<engine::GameObject>> mScripts;
    GridItemData oData;
    int miCurIndex = -1;

    VoidDelegate onSubmit;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;

    void setIndex(int iIndex) { miCurIndex = iIndex; }
    int GetIndex() const { return miCurIndex; }

    // ---- the toolkit's events of the cell ----
    void OnSubmit() override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void OnScroll(float delta) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDrop(engine::GameObject* go) override;
    void OnKey(widgets::KeyCode key) override;

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
};

}  // namespace game
