#pragma once
// PackageItem: the reward row of the gift tabs (level, log-in, online time) and of the
// time-limited activity page: a title, an icon grid of the rewards and a take button whose
// object name carries the package number and its requirement ("005_030"). OnlinePackageItem adds
// the online row's count-down, driven by the online timer. Award states: 1 can be taken; on a
// gift row 0 taken and 2 too early, on an activity row 0 too early and 2 taken; any other value
// leaves the button as it was. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIEventListener.h"
#include "tables/ItemRows.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

namespace game {

class TimeActionRewardRe;

// The name and grade colour a reward shows: a prop's or a magic item's row, equipment by its
// Quality and its name for the viewed hero; anything else `ownName` and colour 1.
struct RewardLook {
    std::string name;
    int32_t colour = 1;
};
RewardLook LookOfReward(int32_t no, const std::string& ownName);

class PackageItem : public engine::Behaviour {
public:
    using VoidDelegate = widgets::UIEventListener::VoidDelegate::Handler;
    using BoolDelegate = widgets::UIEventListener::BoolDelegate::Handler;

    // A gift row: its rewards from the PropBag list `strPropBagNo` (none when the list is
    // missing, logged with its name), the title, the award state.
    void InitPackage(int32_t no, int32_t requireValue, const std::string& strPropBagNo, const std::string& strTitle,
                     int32_t hasAward, VoidDelegate onPackageClick, BoolDelegate onIconPress);
    // An activity row from the activity's reward record.
    void InitPackage(int32_t actNo, const TimeActionRewardRe& reward, VoidDelegate onPackageClick);
    void RefreshInfo_LimitActivity(int32_t actNo, const TimeActionRewardRe& reward);
    void SetHasAwardState(int32_t hasAward, bool isLimitActivity);
    // Finds the row's children; the first missing path is logged and false returned.
    bool InitUIElements();
    void LostUIElement(const std::string& strMsg);
    // A reward icon's click ("RewardIcon_kk_<no>"): the detail pop-up of the item's kind.
    void OnIconClick(engine::GameObject* go);

    int32_t no() const { return m_No; }
    int32_t requireValue() const { return m_RequireValue; }
    const std::vector<PropBagInfo::Item>& rewardList() const { return m_RewardList; }

protected:
    int32_t m_No = 0;
    int32_t m_RequireValue = 0;
    engine::Ref<widgets::UILabel> m_TitleLabel;
    engine::Ref<widgets::UIGrid> m_IconGrid;
    engine::Ref<widgets::UIButton> m_GetBtn;
    engine::Ref<widgets::UILabel> m_GetBtnLabel;
    engine::Ref<engine::GameObject> m_IconPrefab;
    engine::Ref<widgets::UILabel> m_ProgressActivity;
    std::vector<PropBagInfo::Item> m_RewardList;
    VoidDelegate m_BtnClick;
    BoolDelegate m_IconClick;

private:
    void ShowActivityProgress(const TimeActionRewardRe& reward);
};

class OnlinePackageItem : public PackageItem {
public:
    // Counts down to the online second `targetSec` ("Activity_29": minutes, seconds); a target
    // already reached hides the label.
    void StartCD(int32_t targetSec);
    void StopCD();
    void NotifyPerSecond();
    widgets::UILabel* CDLabel();

    void OnDestroy() override;

private:
    engine::Ref<widgets::UILabel> m_CountDownLabel;
    int32_t m_TargetSceonds = 0;
    std::string m_StrCountDown;
    bool counting_ = false;
};

}  // namespace game
