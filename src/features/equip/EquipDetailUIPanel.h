#pragma once
// EquipDetailUIPanel: the hero screen's equipment pop-up (panel "EquipDetailUIPanel"): one
// EquipAttrShow card, on the right for a bag piece (wear, sell) or on the left for a worn one
// (take off, inlay, strengthen). The card is made on the first SetEquipInfo and refilled by
// later ones. Closing shrinks "RealPanel" over 0.2 s and closes on the timer "CloseUI".
#include <any>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class EquipAttrShow;
class EquipDetailRe;

class EquipDetailUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipDetailUIPanel";
    static constexpr const char* kCloseTimer = "CloseUI";
    static constexpr float kCloseSeconds = 0.2f;

    static EquipDetailUIPanel* get_Instance();

    // The piece of an item cell (its CommonItemShow id): flag true a bag piece, false a worn one.
    void SetEquipInfo(engine::GameObject* selectItem, bool flag);
    void OnCloseHandler(engine::GameObject* go);

    void OnWearEquipHandler(engine::GameObject* go);
    void OnSaleHandler(engine::GameObject* go);
    void OnDownEquipHandler(engine::GameObject* go);
    void OnInLayHandler(engine::GameObject* go);
    void OnStrengthenHandler(engine::GameObject* go);
    void OkHandler(std::any param);
    void CancelHandler(std::any param);
    void CloseUI();

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::Transform> leftParent, rightParent;
    engine::Ref<engine::GameObject> selectItem;
    std::shared_ptr<EquipDetailRe> downEquipDetail;
    engine::Ref<EquipAttrShow> show;

private:
    int32_t SelectedId() const;
};

}  // namespace game
