#pragma once
// TrainingPanel: the training field screen (panel "TrainingPanel"). Six training types on
// their tabs, each open on its days of the server's week (Base rows "Condition397" to "401"
// and "Condition424"), each with its daily attempts and a list of levels; three levels shown
// at a time with arrows to slide; choosing a level opens the hero line-up in training mode,
// whose start comes back here to send the training fight (type 4). Fills itself when it
// wakes; main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "tables/StageRows.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

namespace game {

class TrainingPanel : public engine::Behaviour {
public:
    static constexpr int32_t TabCount = 6;

    // The open training screen, or null.
    static TrainingPanel* Instance();

    // Kept for the openers; the screen fills itself when it wakes (counted).
    void Init() { ++initCount_; }
    int initCount() const { return initCount_; }

    // Sends the training fight of that level (0xAA01: type 4, isFight 1, the level) with the
    // saved line-up of the selected type; nothing without one (the guard stays set until the
    // screen is opened again or the server refuses a start).
    bool Go2ActivityFight(int32_t level);
    // The attempts label again, from the role's counters (already updated by the caller).
    void LeftTimesUpdated(uint8_t times1);

    // ---- taps ----
    void OnClick_Tab1(engine::GameObject* go);
    void OnTabChanged();
    void OnClickContentItem(engine::GameObject* go);
    void MoveToLeft(engine::GameObject* go = nullptr);
    void MoveToRight(engine::GameObject* go = nullptr);
    void OnClickBtnClose(engine::GameObject* go = nullptr);
    void OnClickBtnRules(engine::GameObject* go = nullptr);
    // A closed type's tab element: the type's closed notice (no prefab element calls it).
    void OnClick_DisabledTab(engine::GameObject* go);

    // The selected type (1 to 6), kept by the training controller.
    int32_t get_m_SelectedTabIndex() const;
    void set_m_SelectedTabIndex(int32_t type);
    // Today's weekday on the server's date: 1 Monday ... 7 Sunday.
    static int32_t ServerWeekday();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<widgets::UIButton> mBtnClose, mBtnRules, m_MoveToLeftBtn, m_MoveToRightBtn;
    std::vector<engine::Ref<engine::GameObject>> m_TabBtns;
    std::array<engine::Ref<engine::Transform>, 3> m_TabContents;
    engine::Ref<widgets::UILabel> m_TabLeftTimesLabel, m_DescLabel;
    int32_t m_CurThirdItemIndex = 0;
    bool m_IsEnteringFight = false;
    std::array<bool, TabCount> m_TabIsOpen{};
    std::vector<ExpActivityXMLInfo> m_CurActivityData;
    int32_t curToggleChangeIndex = 0;

private:
    void Init2();
    void InitUI();
    void SwitchContentTo(int32_t tabIndex, bool forceUpdate);
    void RefreshRedDotsByLeftTimes();
    void InitSubItem(engine::Transform* trans, const ExpActivityXMLInfo* info);
    int32_t GetIndexOfCurActivityDataByLevel(int32_t level) const;
    void MoveSubItem(bool isRight);
    void RefreshArrowBtnStatus();
    void SetArrowBtnEnable(widgets::UIButton* btn, bool isEnable);
    void ShowWindow(int32_t first);
    static uint8_t LeftTimes(int32_t type);

    int initCount_ = 0;
};

}  // namespace game
