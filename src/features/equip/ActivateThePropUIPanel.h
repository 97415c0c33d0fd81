#pragma once
// ActivateThePropUIPanel: the special attribute activation panel (panel
// "ActivateThePropUIPanel"), opened by the forge's query buttons. It lists the strengthen rows
// (page kind 1) or refine rows (kind 2) of the forge's current piece, each active once the
// piece's level reaches the row's `Lv`, else locked and grey. It reads the forge once, when it
// starts, and closes with its own button. Main thread only.
#include <cstdint>
#include <memory>

#include "features/equip/EquipProperyCal.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
}

namespace game {

class EquipInfoRe;

class ActivateThePropUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ActivateThePropUIPanel";
    static constexpr const char* kListName = "ActivateList";

    void Awake() override;  // Initialization()
    void Start() override;  // the rows of the forge's current piece for the forge's page
    void Initialization();
    // The rows of one piece for page kind 1 (strengthen) or 2 (refine), replacing the shown list.
    void ShowEquipRefPro(const std::shared_ptr<EquipInfoRe>& equipInfoRe, int32_t chooseType);
    void OnClick(engine::GameObject* go);

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::GameObject> mButtonClose;
    engine::Ref<widgets::UILabel> mTitleLabel;
    engine::Ref<engine::GameObject> mActivateListPanel;
    engine::Ref<engine::Transform> mActivateInfo;
    EquipProperyCal mEquipProperyCal;
};

}  // namespace game
