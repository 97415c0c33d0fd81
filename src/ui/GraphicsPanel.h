#pragma once
// GraphicsPanel: the graphics sub-panel of the settings screen ("RealPanel/GraphicsInfo" of
// "SettingsPanel"). The player picks a preset (low, medium, high) or sets eight options; the
// panel shows which preset the combination equals. Nothing takes effect while it is open: every
// close stores the GraphicsInfo record and applies it (GraphicsInfoApply::SaveAndApply).
//
// Controls are named children: on/off ("On"/"Off" marks, "BtnOn"/"BtnOff"), near/far ("Near"/
// "Far", "BtnNear"/"BtnFar"), three-level ("Low"/"Medium"/"High", "BtnLow"/"BtnMedium"/
// "BtnHigh"); a mark shows the current state, a button each other state.
#include "model/GraphicsInfo.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UIGrid;
class UISlider;
}  // namespace widgets

namespace game {

class GraphicsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> panel;
    engine::Ref<widgets::UIEventListener> btnClose;
    engine::Ref<engine::Transform> btnTranBuilding, btnShadow, btnTextureQuality, btnMeshBlend, btnViewNear,
        btnCullLevel, btnEffectLevel, btnResolutionLevel;
    engine::Ref<widgets::UIGrid> grid;
    engine::Ref<widgets::UIEventListener> btnLow, btnMedium, btnHigh;
    engine::Ref<engine::GameObject> btnLowS, btnMediumS, btnHighS;
    engine::Ref<widgets::UISlider> roleLevelSlider;
    bool hasInit = false;
    GraphicsInfo graphicsInfo;

    // Binds the controls and loads the stored record (the high preset without one); once.
    void Init();
    void RefreshDisplay();
    void RefreshBtnLmh();
    static void SetOnOff(engine::Transform* btn, bool on);
    static void SetNearFar(engine::Transform* btn, bool near);
    static void SetLowMediumHigh(engine::Transform* btn, int level);

    void ClickTranBuilding(engine::GameObject* go);
    void ClickShaow(engine::GameObject* go);
    void ClickTextureQuality(engine::GameObject* go);
    void ClickMeshBlend(engine::GameObject* go);
    void ClickViewNear(engine::GameObject* go);
    void ClickCullLevel(engine::GameObject* go);
    void ClickEffectLevel(engine::GameObject* go);
    void ClickResolutionLevel(engine::GameObject* go);
    void ChangeRoleLevel();
    void ClickLow(engine::GameObject* go);
    void ClickMedium(engine::GameObject* go);
    void ClickHigh(engine::GameObject* go);
    // Keeps the current resolution in newInfo and makes it the current record.
    void KeepPartNoMatterInfo(GraphicsInfo newInfo);

    void OnEnable() override;
    // Saves and applies the record, then hides the sub-panel (timer "CloseGraphicsUI").
    void CloseUI(engine::GameObject* go);
};

}  // namespace game
