#pragma once
// ActivityUIPanel: the window of the time-limited activities ("ActivityUIPanel"). Its left
// column holds one tab button per open activity, sorted by number and named by the number in
// five digits, "_" and the activity name; its right area shows the hero-gamble page (type 3)
// or the shared tier page (every other type). The tabs, their red dots and the window-wide red
// dot 35 follow ActivityData's events. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIGrid;
}  // namespace widgets

namespace game {

class Activity_TimeLimit_Gamble;
class Activity_TimeLimit_Other;
class GetTimeActionAwardResp;

class ActivityUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ActivityUIPanel";

    void Start() override;
    void OnDestroy() override;

    bool InitUIElements();
    void AddClickEvent();
    void RegisterEventHandler();
    void UnregisterEventHandler();
    void RequestOnOffStateData();
    void InitActivityTypeBtns();
    void RefreshOnOffStateData();
    void OnClick_Tab1(engine::GameObject* go);
    // The page of activity `index` (an int all the way: numbers above 255 stay themselves).
    void GetIntoOneActivity(int32_t index, uint8_t actType);
    void ShowTypeNoInRightArea(int32_t no);
    void OnTabChanged();
    void InitActivityInfoCallBack(int32_t actno);
    void RefreshSingleAward();
    void RefreshWarriorLimit(std::shared_ptr<GetTimeActionAwardResp> resp);
    void RefreshWarriorDrawFailed(int32_t actNo);
    void RefreshRedDotData();
    void RefreshUploadDedDot();
    void Close(engine::GameObject* go);

    // The number a tab button's name starts with (up to the first "_"); nullopt-like -1 when
    // it does not parse.
    static int32_t NumberOfButton(const std::string& name);
    static std::string ButtonName(int32_t no, const std::string& actName);

    int32_t m_CurTypeNo = 0;
    int32_t tabCountFilter = 0;
    const std::vector<engine::Ref<engine::Transform>>& typeBtns() const { return m_TypeBtns; }
    Activity_TimeLimit_Gamble* gamble() const { return m_Activity_Gamble.get(); }
    Activity_TimeLimit_Other* other() const { return m_Activity_Other.get(); }

private:
    engine::Ref<widgets::UIEventListener> m_CloseButton;
    std::vector<engine::Ref<engine::Transform>> m_TypeBtns;
    engine::Ref<widgets::UIGrid> m_TypeBtnsGird;
    engine::Ref<engine::GameObject> typeBtnsParent;
    engine::Ref<widgets::UIGrid> reallyNeedGrid;
    engine::Ref<engine::GameObject> m_TypeBtnTemplate;
    engine::Ref<Activity_TimeLimit_Gamble> m_Activity_Gamble;
    engine::Ref<Activity_TimeLimit_Other> m_Activity_Other;
    bool registered_ = false;
};

}  // namespace game
