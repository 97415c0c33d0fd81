#pragma once
// PersistentActivityUIPanel: the standing-activity window ("PersistentActivityUIPanel") with its
// three pages, the investment plan ("RealPanel/Common/0_TouZi"), accumulated recharge
// ("1_ChongZhi") and accumulated spending ("2_XiaoFei"), chosen by the tab buttons
// "RealPanel/TypeBtns/0_TouZi", "1_ChongZhi", "2_XiaoFei" (their "Prompt" children show the red
// dots 34, 32 and 33). It enters the plan page at start, leaves the current page on a tab change
// and when it is destroyed. Main thread only.
#include <array>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace widgets {
class UIEventListener;
}  // namespace widgets

namespace game {

class BaseActivity;

class PersistentActivityUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "PersistentActivityUIPanel";
    static constexpr int kPages = 3;

    void Start() override;
    void OnDestroy() override;

    // Tab `index` (0 plan, 1 recharge, 2 spending); the shown one changes nothing.
    void ShowPage(int index);
    void OnClickTab(engine::GameObject* go);
    void RefreshRedDots();
    void Close(engine::GameObject* go);

    int currentPage() const { return m_CurIndex; }
    BaseActivity* page(int index) const;

private:
    std::array<engine::Ref<BaseActivity>, kPages> m_Pages;
    std::array<engine::Ref<engine::GameObject>, kPages> m_RedDots;
    engine::Ref<widgets::UIEventListener> m_CloseButton;
    int m_CurIndex = -1;
    bool dotsOn_ = false;
};

}  // namespace game
