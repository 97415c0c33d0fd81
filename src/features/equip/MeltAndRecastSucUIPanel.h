#pragma once
// MeltAndRecastSucUIPanel: the pop-up (panel "MeltAndRecastSucUIPanel") of what a melt or a
// recast gave. `GreateItemList` takes the reply's item text, entries "key:amount" joined by ";":
// a key of an equipment ("36...") or a prop ("38...") number, or a currency word shown as its
// prop (`GetPropNo`). One row per entry (icon, name, amount as sent) in a scrolling list, rows
// named 0, 1, 2 ... and laid out by name as text; the title says melt or recast. An empty entry
// makes no row; a key that names no item makes a row with its amount and no icon, logged.
//
// MeltAndRecastSucItem is a row component the panel does not use.
#include <cstdint>
#include <string>

#include "net/records/EquipRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class MeltAndRecastSucUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MeltAndRecastSucUIPanel";

    void Awake() override;  // Initialization()
    void Initialization();
    void OnClick(engine::GameObject* go);  // "CloseButton" and "SureButton" close the panel

    // The list of `itemList` under the title of `type` ("RecastSuccess" or "MeltSuccess").
    void GreateItemList(const std::string& itemList, EquipMeltingType type);
    static void SetGrid(widgets::UIGrid* uiGrid, int maxPerLine, int cellWidth, int cellHeight);
    void SetItemInfo(engine::GameObject* go, const std::string& item);
    // The prop number of a key: the currency words by prefix ("sp", "money", "gold", "equip",
    // "exp": 38900001 to 38900005), else the key as a decimal number, else -1.
    static int32_t GetPropNo(const std::string& ItemName);

    // What the panel was last asked to show.
    std::string shownItems;
    EquipMeltingType shownKind = EquipMeltingType::Melting;

private:
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UIButton> mMelAndRecSucClose, mMelAndRecSucSure;
    engine::Ref<widgets::UILabel> mTitleLabel;
    engine::Ref<engine::GameObject> mItemPanel, mGrid, mItemInfo;
};

// A row component with "Icon", "ItemName" and "ItemNumLabel"; the panel fills its rows itself.
class MeltAndRecastSucItem : public engine::Behaviour {
public:
    void Start() override;
    void SetItemInfo();  // the sprite name and both texts emptied

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UISprite> mItemIcon;
    engine::Ref<widgets::UILabel> mItemName, mItemNum;
};

}  // namespace game
