#pragma once
// SevenDaysUIPanel: the seven-day carnival window ("SevenDaysUIPanel"). For each day 1 to 7 the
// server keeps three offers (1 login reward, 2 recharge reward, 3 half-price package); the window
// mirrors ActivityData's list (it holds the model's own records and changes their states in
// place), shows the selected day's offers on two content tabs, the red dots of the days and
// tabs, and the count-down to the carnival's end, and sends only claims (0xB119). Days after the
// server's current day are locked. Hero glows on the login cells hide while another panel is
// in front. Main thread only.
//
// Sections: lifecycle | model events | clicks | steps | fields
#include <array>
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
class UILabel;
}  // namespace widgets

namespace game {

class QuerySevenDayListRe;

class SevenDaysUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SevenDaysUIPanel";
    static constexpr int kDays = 7;
    static constexpr int kTypes = 3;

    // ---- lifecycle ----
    void Awake() override;  // InitUIElements
    void Start() override;  // InitUIEvent, RegisterEventHandler, InitUIData
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- model events ----
    // A full state: the current day, the seconds left and the model's list.
    void RefreshData(int32_t curDay, int32_t leftSeconds, std::vector<std::shared_ptr<QuerySevenDayListRe>>& list);
    void LeftTimeCountDownEvent(int32_t seconds);
    // One offer changed state (a claim succeeded).
    void UpdateAwardState(uint8_t day, int32_t no, uint8_t state);
    void OnUIDepthChangedEvent();

    // ---- clicks ----
    void OnCloseBtnClick(engine::GameObject* go);
    // A day tab "Day_<d>": a reached day is shown, a locked one gives the "SevenDays_1" tip.
    void OnClick_Tab1(engine::GameObject* go);
    // A content tab "<x>_<t>": tab t (1 rewards, 2 package) shown.
    void OnClick_Tab2(engine::GameObject* go);
    void OnAwardBtnClick_Type1(engine::GameObject* go);
    void OnAwardBtnClick_Type2(engine::GameObject* go);
    void OnAwardBtnClick_Type3(engine::GameObject* go);
    void OnHalfPackageClick(engine::GameObject* go);
    // Sound 200005 on every second change of any tab toggle.
    void OnTabChanged();

    int32_t selectedDay() const { return m_SelectedDay; }
    int32_t currentDay() const { return m_CurrentDay; }
    int32_t sevenDayHeroNo() const { return m_SevenDayHeroNo; }
    const std::vector<engine::Ref<engine::GameObject>>& effects() const { return m_EffectObjectList; }

private:
    // ---- steps ----
    // Finds the elements in order; the first missing path is logged and ends the lookups.
    void InitUIElements();
    void LostUIElement(const std::string& strMsg);
    void InitUIEvent();
    void RegisterEventHandler();
    void UnRegisterEventHandler();
    void InitUIData();
    void SwitchToDay(int32_t day);
    void SwitchFunctionPanel(int32_t tabIndex);
    void SetLoginReward(const QuerySevenDayListRe& re);
    void SetChargeReward(const QuerySevenDayListRe& re);
    void SetHalfPackage(const QuerySevenDayListRe& re);
    void SetAwardBtnState_Type1(uint8_t state);
    void SetAwardBtnState_Type2(uint8_t state);
    void SetAwardBtnState_Type3(uint8_t state, int32_t day);
    void RefreshActivieDays(int32_t curDay);
    void RefreshRedDotData();
    void RefreshDayTabRedDots();
    // Fills a grid with the first four present entries of a reward list (cells 00 to 03);
    // hero cells get a glow when `glow` is set.
    void FillItemGrid(widgets::UIGrid* grid, const std::string& propBag, bool glow);
    // The gold price of `day`'s package, or -1 without a row.
    static int32_t PackagePrice(int32_t day);
    static int32_t RoleGold();

    // ---- fields ----
    int32_t m_SelectedDay = 1;
    int32_t m_CurrentDay = 1;
    bool m_HasInit = false;
    // The model's records (shared, so a state set here is the model's too).
    std::vector<std::shared_ptr<QuerySevenDayListRe>> m_DataList;
    std::string m_CurrentHalfPackage;
    int32_t m_SevenDayHeroNo = 0;
    std::array<std::string, 4> m_BtnText;
    std::array<std::string, 3> m_TitleString;
    std::string m_CountDownString;
    bool m_CountDownRead = false;
    std::array<engine::Ref<engine::GameObject>, kDays> m_DayTabs;
    std::array<engine::Ref<engine::GameObject>, 2> m_CurDayTabs;
    std::array<bool, kDays * kTypes> m_RedDotCache{};
    std::vector<engine::Ref<engine::GameObject>> m_EffectObjectList;
    bool isEventOn = false;
    int32_t curToggleChangeIndex = 0;
    bool registered_ = false;
    bool badRecordLogged_ = false;

    engine::Ref<engine::Transform> m_TabGroup1;
    engine::Ref<engine::Transform> m_TabGroup2;
    engine::Ref<widgets::UIEventListener> m_AwardBtn_Type1;
    engine::Ref<widgets::UIEventListener> m_AwardBtn_Type2;
    engine::Ref<widgets::UIEventListener> m_AwardBtn_Type3;
    engine::Ref<widgets::UIEventListener> m_CloseBtn;
    engine::Ref<widgets::UIEventListener> m_HalfPricePackageBtn;
    engine::Ref<widgets::UILabel> m_HalfPricePackage_NormalPrice_Label;
    engine::Ref<widgets::UILabel> m_HalfPricePackage_HalfPrice_Label;
    engine::Ref<widgets::UILabel> m_CountDownLabel;
    engine::Ref<engine::GameObject> m_TabContent_1;
    engine::Ref<engine::GameObject> m_TabContent_2;
    engine::Ref<widgets::UILabel> m_TitleLabel_Type1;
    engine::Ref<widgets::UILabel> m_TitleLabel_Type2;
    engine::Ref<widgets::UILabel> m_ProgressLabel_Type2;
    engine::Ref<widgets::UIGrid> m_ItemGrid_Type1;
    engine::Ref<widgets::UIGrid> m_ItemGrid_Type2;
    engine::Ref<engine::GameObject> m_ItemPrefab;
    engine::Ref<engine::GameObject> m_EffectPrefab;
    engine::Ref<engine::Transform> m_IconAnchor;
    engine::Ref<widgets::UILabel> m_HeroNameLabel;
};

}  // namespace game
