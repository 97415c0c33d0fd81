#pragma once
// HeroBreakUIPanel: the level-break screen (panel "HeroBreakUIPanel"). Its accessor is spelled
// `Intance`. So far what the hero and bag replies hand it, recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class HeroInfoRe;

class HeroBreakUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroBreakUIPanel";

    // The open screen, or nullptr.
    static HeroBreakUIPanel* Intance();

    // What the screen was asked to do, in order ("Name(arguments)"): it is not drawn yet.
    std::vector<std::string> calls;

    bool isUpLevel = false;  // a level-up reply came while it was open
    std::shared_ptr<HeroInfoRe> heroInfo;

    void SetHeroInfoRe(std::shared_ptr<HeroInfoRe> info) {
        heroInfo = std::move(info);
        calls.push_back("SetHeroInfoRe()");
    }
    void RefreshItemNum() { calls.push_back("RefreshItemNum()"); }
    void SetEffect() { calls.push_back("SetEffect()"); }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
