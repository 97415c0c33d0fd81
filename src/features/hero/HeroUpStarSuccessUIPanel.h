#pragma once
// HeroUpStarSuccessUIPanel: the star-up result (panel "HeroUpStarSuccessUIPanel"), opened by the
// star-up reply with the hero before and after: both heads and the Force, Intelligence and
// Troops totals before and after. Its close button redraws the detail screen's stars.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UIEventListener;
}  // namespace widgets

namespace game {

class HeroInfoRe;

class HeroUpStarSuccessUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroUpStarSuccessUIPanel";

    // The open screen, or nullptr.
    static HeroUpStarSuccessUIPanel* get_Instance();
    static HeroUpStarSuccessUIPanel* Instance() { return get_Instance(); }

    // What the screen was asked to do, in order ("Name(arguments)").
    std::vector<std::string> calls;
    std::shared_ptr<HeroInfoRe> before, after;

    void Init(std::shared_ptr<HeroInfoRe> previous, std::shared_ptr<HeroInfoRe> current);
    void OnCloseHandle(engine::GameObject* go);

    engine::Ref<engine::GameObject> preHeadParent, nextHeadParent;
    engine::Ref<widgets::UILabel> labelForce, labelWrit, labelTroop;
    engine::Ref<widgets::UIEventListener> closeBtn;
    bool isInitComponent = false;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitCompenent();
};

}  // namespace game
