#pragma once
// AwakeningResultUIPanel: the awakening result (panel "AwakeningResultUIPanel"), opened by the
// awaken reply with the hero's summary from before the awakening. It shows the heads before
// ("pre") and after ("next"), the new fight value and its gain, the new quality's bonus and
// the skill that opens at the new quality; its close button redraws the detail screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UITexture;
class UIEventListener;
}  // namespace widgets

namespace game {

class HeroInfoRe;

class AwakeningResultUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "AwakeningResultUIPanel";

    // The open screen, or nullptr.
    static AwakeningResultUIPanel* get_Instance();

    // What the screen was asked to do, in order ("Name(arguments)").
    std::vector<std::string> calls;
    std::shared_ptr<HeroInfoRe> before;

    void InitAwakenUpData(std::shared_ptr<HeroInfoRe> previous);
    void SetAwakenPropertyAdd(const HeroInfoRe& after);
    void SetNewOpenSkill(const HeroInfoRe& after);
    void OnCloseAwakenUpPanel(engine::GameObject* go);

    engine::Ref<engine::GameObject> preHeadObj, nextHeadObj, effectObj;
    engine::Ref<widgets::UIEventListener> awkaenUpPanelCloseBtn;
    engine::Ref<widgets::UILabel> labelFightValue, labelFightAddValue, labelProperty, skillName;
    engine::Ref<widgets::UITexture> skillTexture;
    bool isInitComponent = false;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitComponent();
};

}  // namespace game
