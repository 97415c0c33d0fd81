#pragma once
// HeroUpStarSuccessUIPanel: the star-up result (panel "HeroUpStarSuccessUIPanel"), shown with the
// hero before and after. So far the two records it is handed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class HeroInfoRe;

class HeroUpStarSuccessUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroUpStarSuccessUIPanel";

    // The open screen, or nullptr.
    static HeroUpStarSuccessUIPanel* get_Instance();

    // What the screen was asked to do, in order ("Name(arguments)"): it is not drawn yet.
    std::vector<std::string> calls;

    std::shared_ptr<HeroInfoRe> before, after;

    void Init(std::shared_ptr<HeroInfoRe> previous, std::shared_ptr<HeroInfoRe> current) {
        before = std::move(previous);
        after = std::move(current);
        calls.push_back("Init()");
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
