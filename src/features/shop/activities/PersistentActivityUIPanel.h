#pragma once
// PersistentActivityUIPanel: the standing-activity window ("PersistentActivityUIPanel") with its
// three pages, the investment plan ("RealPanel/Common/0_TouZi"), accumulated recharge
// ("1_ChongZhi") and accumulated spending ("2_XiaoFei"), chosen by the tabs under
// "RealPanel/TypeBtns/Grid" (named by page index first: "0_TouZi", "1_ChongZhi", "2_XiaoFei";
// their "Prompt" children show the red dots 34, 32 and 33). It enters the plan page at start,
// at most one page is entered at a time, and the entered page is left when the window goes.
// Main thread only.
#include <array>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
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

    void Close(engine::GameObject* go);
    // A tab: the page of the index its name starts with; an index past the pages leaves the
    // entered page and enters none; a name without an index does nothing (logged).
    void OnClick_Tab1(engine::GameObject* tab);
    // Sound 200005 on every second toggle change.
    void OnTabChanged();
    // Each tab's dot shown exactly while its red dot is 1.
    void RefreshRedDots();
    // Leaves the entered page, then enters `activity` when given.
    void SwitchTo(BaseActivity* activity);

    BaseActivity* currentActivity() const { return m_CurrentActivity.get(); }
    BaseActivity* page(int index) const;

private:
    // Close button, tab root and red dots by path; the first missing path is logged and ends
    // the lookups.
    void InitUIElements();
    void InitActivityComponents();
    void AddClickEvent();
    void RegisterRedDotsEvent();
    void UnRegisterRedDotsEvent();
    void LostUIElement(const char* path);

    engine::Ref<widgets::UIEventListener> m_CloseButton;
    engine::Ref<engine::Transform> m_TabTransformRoot;
    std::array<engine::Ref<BaseActivity>, kPages> m_ActivityComponents;
    engine::Ref<BaseActivity> m_CurrentActivity;
    std::array<engine::Ref<engine::GameObject>, kPages> m_RedDots;
    int32_t curToggleChangeIndex = 0;
    bool dotsOn_ = false;
};

}  // namespace game
