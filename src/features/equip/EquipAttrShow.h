#pragma once
// EquipAttrShow: the attribute card of one piece (prefab "EquipAttrShow" from the UI prefabs,
// placed under a parent; not a panel of its own): icon cell, name, strengthen level, required
// level, fight value, sale price, the attribute rows and the buttons that fit a bag piece
// (wear, sell) or a worn one (take off, inlay, strengthen). Its owner sets the button handlers.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/EquipDetail.h"

namespace widgets {
class UILabel;
}

namespace game {

class EquipDetailRe;

class EquipAttrShow : public engine::Behaviour {
public:
    using VoidDelegate = widgets::UIEventListener::VoidDelegate::Handler;
    static constexpr const char* kPrefabName = "EquipAttrShow";

    // A new card under parent, its panels (inactive ones too) `parentDepth` deeper, filled for
    // the piece; nullptr (logged) without the prefab.
    static EquipAttrShow* Create(engine::Transform* parent, int32_t parentDepth, int32_t equipId, int32_t heroId,
                                 bool flag);
    // Fills the card: flag true a bag piece, false a worn one (a hero not owned: the hero the
    // hero screen shows, its action buttons not reacting). Without an entry nothing changes.
    void Init(int32_t equipId, int32_t heroId, bool flag);

    void SetCloseHandler(VoidDelegate OnCloseHandler, bool flag);
    void SetLeftBtnHandler(VoidDelegate OnDownHandler, VoidDelegate OnInLayHandler, VoidDelegate OnStrengthenHandler);
    void SetRightBtnHandler(VoidDelegate OnUpHandler, VoidDelegate OnSaleHandler);
    void setOnClickHandler(VoidDelegate onClick, uint8_t flag);

    void OnDestroy() override;

    engine::Ref<widgets::UIEventListener> btnEquipUp, btnEquipDown, btnInlay, btnStrengthen, btnSale, btnClose;
    engine::Ref<engine::Transform> attrGrid;
    engine::Ref<widgets::UILabel> labelEquipName, labelNeedLevel, labelFightValue, labelSaleSilver, labelStrengthLv;
    engine::Ref<engine::Transform> headParent, equipDetailTran;
    engine::Ref<engine::GameObject> selectItem;
    std::unique_ptr<EquipDetail> equipDetail;

private:
    void FindWidgets();
};

}  // namespace game
