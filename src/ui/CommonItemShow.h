#pragma once
// CommonItemShow: the item cell, one square that shows any thing a player can own or receive
// (equipment, magic items, heroes, props, the two currencies) and doubles as an empty equipment
// slot. The kind comes from the item number alone (CommonUtils::IsEquip ...), the pictures from
// the item's table row. Tapped with its default handler it opens the detail pop-up of the kind.
//
// The component is not on the prefab "UI/Panel/CommonItemShow": CreatePrefab adds it to a fresh
// instance and binds the children "Bg", "EquipSide", "Icon", "EmptyEquipIcon", "ZhanQi", "Num",
// "Selected", "Hero" (with "Texture", "Stone", "StarGrid"), "ChipFlag"; the root carries the
// click listener. An optional child "name" (a label) is used by ShowItemName.
//
// Sections: creation | showing | clicks | fields
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/UIEventListener.h"

namespace widgets {
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class EquipInfoRe;

class CommonItemShow : public engine::Behaviour {
public:
    static constexpr const char* kPrefabName = "CommonItemShow";
    using VoidDelegate = widgets::UIEventListener::VoidDelegate::Handler;

    // ---- creation ----
    // The full form: a new cell under parent, every widget of it (inactive ones included)
    // `addDepth` deeper, showing itemNo with count. With setClick the default tap (ShowItemTips)
    // is wired; without it a tap does nothing until a handler is set.
    static CommonItemShow* Create(engine::Transform* parent, int32_t addDepth, int32_t itemNo, int32_t count,
                                  int32_t id, bool setClick, int32_t type, bool snatch, bool isEquiped,
                                  std::shared_ptr<EquipInfoRe> equipedInfoRe);
    // The full form with the default tap replaced by onClick (an empty handler: taps ignored).
    static CommonItemShow* Create(engine::Transform* parent, int32_t addDepth, int32_t itemNo, int32_t count,
                                  const VoidDelegate& onClick, int32_t id, int32_t type, bool isEquiped,
                                  std::shared_ptr<EquipInfoRe> equipedInfoRe);
    // An empty equipment slot of that type and wear type.
    static CommonItemShow* CreateEmptyEquip(engine::Transform* parent, int32_t addDepth, int32_t equipType,
                                            const VoidDelegate& onClick, bool isEquiped, uint8_t wearType);
    // A fresh instance of the prefab under parent at (0, 0, 0), scale 1, active, with the
    // component added and its children bound; nullptr (logged) when the prefab is missing.
    static engine::Transform* CreatePrefab(engine::Transform* parent);

    // ---- showing ----
    // Shows an item; itemName is read only for item number 0 ("gold", "money": the currencies).
    void Init(int32_t itemNo, std::string_view itemName);
    // The count label shows the count while it is at least 1, or always in snatch mode.
    void SetCount(int32_t count, bool snatch);
    void SetSelected(bool select);
    // Turns the cell into an empty equipment slot ("baowu_" + type with a wear type, else the
    // bare type as slot picture); type 8 advertises the first charge until its reward is taken.
    void SetEmptyEquipType(int32_t equipType, uint8_t wearType);
    // The optional "name" label: the item's name coloured by quality; a chip showing its mark
    // loses the last two characters (the word for "piece").
    void ShowItemName(int32_t itemNo);
    // The icon object is not active: an empty cell or slot, a hero or a hero stone.
    bool IsNull() const;
    // Binds the fields to the children; a missing child is logged and its field stays null.
    void FindChildObjs();

    // ---- clicks ----
    void SetOnClickEvent(const VoidDelegate& onClick);
    void SetDefaultOnClickEvent();
    // The default tap: the detail pop-up of the item's kind.
    void ShowItemTips(engine::GameObject* go);
    // The first-charge advertisement: closes the hero screens that hold the slot and opens the
    // first-charge screen.
    void ClickZhanQiHandler(engine::GameObject* go);

    // ---- properties ----
    int32_t get_ItemNo() const { return itemNo; }
    int32_t get_Id() const { return id; }
    void set_Id(int32_t value) { id = value; }
    int32_t get_ItemType() const { return itemType; }
    void set_ItemType(int32_t value) { itemType = value; }
    bool get_IsEquiped() const { return isEquiped; }
    void set_IsEquiped(bool value) { isEquiped = value; }
    const std::shared_ptr<EquipInfoRe>& get_EquipedInfoRe() const { return equipInfoRe; }
    void set_EquipedInfoRe(std::shared_ptr<EquipInfoRe> value) { equipInfoRe = std::move(value); }

    // ---- fields ----
    engine::Ref<widgets::UISprite> bg;
    engine::Ref<widgets::UISprite> equipSideSp;
    engine::Ref<widgets::UISprite> icon;
    engine::Ref<widgets::UISprite> emptyEquipIcon;
    engine::Ref<widgets::UITexture> zhanqi;
    engine::Ref<widgets::UILabel> countLabel;
    engine::Ref<engine::GameObject> selectSp;
    engine::Ref<widgets::UIEventListener> btn;
    engine::Ref<engine::GameObject> heroSoul;
    engine::Ref<engine::GameObject> chipFlag;

private:
    void ShowEquip();
    void ShowHero();
    void ShowProp();
    void SetHeroTexture(std::string_view name);

    bool isEquiped = false;
    std::shared_ptr<EquipInfoRe> equipInfoRe;
    int32_t itemNo = 0;
    int32_t id = 0;
    int32_t itemType = 0;
};

}  // namespace game
