#pragma once
// AwakeningResultUIPanel: the awakening result (panel "AwakeningResultUIPanel"). So far the hero
// before the awakening it is handed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class HeroInfoRe;

class AwakeningResultUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "AwakeningResultUIPanel";

    // The open screen, or nullptr.
    static AwakeningResultUIPanel* get_Instance();

    // What the screen was asked to do, in order ("Name(arguments)"): it is not drawn yet.
    std::vector<std::string> calls;

    std::shared_ptr<HeroInfoRe> before;

    void InitAwakenUpData(std::shared_ptr<HeroInfoRe> previous) {
        before = std::move(previous);
        calls.push_back("InitAwakenUpData()");
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
