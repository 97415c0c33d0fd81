#pragma once
// HeroBreakUIPanel: the level break-through (panel "HeroBreakUIPanel"), opened by the detail
// screen's level-up button at a break level: the break item with its owned and needed counts,
// the hero's head, the next level's gains and the break button (0xA405 {heroId, 1}). A level-up
// reply while it is open refreshes it and marks the detail screen for a redraw at its close.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UIGrid;
class UIEventListener;
}  // namespace widgets

namespace game {

class HeroInfoRe;

class HeroBreakUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "HeroBreakUIPanel";

    // The open screen, or nullptr.
    static HeroBreakUIPanel* Intance();

    // What the replies asked of the screen, in order ("Name(arguments)").
    std::vector<std::string> calls;

    bool isUpLevel = false;  // a level-up reply came while it was open
    std::shared_ptr<HeroInfoRe> heroInfo;

    void Init(std::shared_ptr<HeroInfoRe> info);
    void SetHeroInfoRe(std::shared_ptr<HeroInfoRe> info) {
        heroInfo = std::move(info);
        calls.push_back("SetHeroInfoRe()");
    }
    void RefreshItemNum();
    void RefreshBreakBtn(bool isShow);
    void SetEffect();
    void OnCloseHandle(engine::GameObject* go);
    void OnBreakHandle(engine::GameObject* go);

    engine::Ref<engine::GameObject> propHeadObj, heroHeadObj, propertyObj, effectParent;
    engine::Ref<widgets::UILabel> propProgressLabel;
    engine::Ref<widgets::UIGrid> propertyObjGrid;
    engine::Ref<widgets::UIEventListener> closeBtn, breakBtn;
    bool flag = false;

    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
};

}  // namespace game
