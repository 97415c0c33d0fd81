/*
 * Relays a cell's input events to its callback lists, skipping any that is not set, and prepares
 * the cell's references on load and on cloning. Deserialize fills mScripts from prefab data;
 * OnCloned then points them at the clone's own objects and drops item, index and handlers, so a
 * clone has to be bound after it is made.
 */
#include "ui/UIGridItem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIGridItem);

void UIGridItem::OnSubmit() {
    if (onSubmit) onSubmit.Invoke(this);
}
void UIGridItem::OnClick() {
    if (onClick) onClick.Invoke(this);
}
void UIGridItem::OnDoubleClick() {
    if (onDoubleClick) onDoubleClick.Invoke(this);
}
void UIGridItem::OnHover(bool isOver) {
    if (onHover) onHover.Invoke(this, isOver);
}
void UIGridItem::OnPress(bool isPressed) {
    if (onPress) onPress.Invoke(this, isPressed);
}
void UIGridItem::OnSelect(bool selected) {
    if (onSelect) onSelect.Invoke(this, selected);
}
void UIGridItem::OnScroll(float delta) {
    if (onScroll) onScroll.Invoke(this, delta);
}
void UIGridItem::OnDrag(engine::Vector2 delta) {
    if (onDrag) onDrag.Invoke(this, delta);
}
void UIGridItem::OnDrop(engine::GameObject* go) {
    if (onDrop) onDrop.Invoke(this, go);
}
void UIGridItem::OnKey(widgets::KeyCode key) {
    if (onKey) onKey.Invoke(this, key);
}

void UIGridItem::Deserialize(const engine::Properties& p) {
    // Without the property the current list stays; with it the list is replaced, in array order
    // and with nothing filtered out, because row callbacks read mScripts by position.
    if (!p.Has("mScripts")) return;
    mScripts.clear();
    for (engine::GameObject* go : p.GetGameObjectArray("mScripts")) mScripts.emplace_back(go);
}

void UIGridItem::OnCloned(const engine::CloneContext& context) {
    // A clone is a new cell: its sub-widgets are its own, its binding and handlers start empty.
    for (auto& s : mScripts) s = context.Map(s);
    // Releases only this cell's share of the item.
    oData.reset();
    miCurIndex = -1;
    onSubmit = nullptr, onClick = nullptr, onDoubleClick = nullptr, onHover = nullptr, onPress = nullptr;
    onSelect = nullptr, onScroll = nullptr, onDrag = nullptr, onDrop = nullptr, onKey = nullptr;
}

}  // namespace game
