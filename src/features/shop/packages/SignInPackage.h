#pragma once
// SignInPackage: the monthly sign-in calendar, the first tab of the gift packages window
// ("RealPanel/Common/0_QianDao"). The server sends one entry per day of the month and, last, the
// month reward. Day cells (named by their index in two digits) show the day's first base item,
// its VIP badge and a mark: the glow while something can be taken now, "buqian_61" on a missed
// day, "SignInUI_23" once taken. A day's tap opens its detail dialog (base prize, and VIP prize
// when it has one); taking a prize asks the server (0xCC03) and the model's finish event shows the
// gain panel and marks the day. A missed day is made up for the month's gold price. Every take
// is refused once the server's month changed since the tab was set up. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "features/shop/packages/PackagesUIPanel.h"
#include "model/GiftPackagesData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "tables/ItemRows.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIGrid;
class UIPanel;
}  // namespace widgets

namespace game {

class SignInPackage : public BasePackage {
public:
    static constexpr uint8_t NONE_VIP_PACKAGE_LEVEL = 99;

    using BasePackage::Init;
    void Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) override;
    void RegisterEventHandler() override;
    void UnRegisterEventHandler() override;
    void SendQueryMsgToServer() override;

    // Shows the month: `itemList` is the model's own list, sorted here by day.
    void Init(int32_t today, int32_t remedyPrice, GiftPackagesData::SignInList& itemList);
    void InitTime();
    void RefreshFinalRewardItems();
    void AutoMoveToPosition();
    void Refresh();
    void RefreshCanGetMonthRewardState();
    void SetFinalRewardState(bool canAward, bool hasAward);
    void ShowPackageDetail(engine::GameObject* go);
    void ShowPackageDetail(int32_t day);
    void PackageDetailConfirmBtn(int32_t day);
    void PackageDetailPlusConfirmBtn(int32_t day);
    void DoMoneyMakeUpSign();
    void GetMouthReward(engine::GameObject* go);
    bool CanSignInThisTime();
    void DoSignIn(int32_t day, int32_t isRemedy, int32_t isVip);
    void MarkAsFinished(int32_t day, int32_t isVip);
    void ShowCommonItemInfo(engine::GameObject* go);
    void OnUIDepthChangedEvent();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int32_t curToday() const { return curToday_; }
    bool curCanGetMonthReward() const { return curCanGetMonthReward_; }
    int32_t signInCount() const { return signInCount_; }

private:
    bool InitUIElements();
    void LostUIElement(const std::string& strMsg);
    // The entry of `day` (from 1), or null.
    QueryCheckInListItemRe* Entry(int32_t day) const;
    int32_t MonthDay() const { return static_cast<int32_t>(curItemList_.size()); }
    bool VipOpen(const QueryCheckInListItemRe& e) const;

    engine::Ref<engine::GameObject> m_FinalRewardGetBtn;
    engine::Ref<engine::GameObject> m_FinalRewardGetBtnDisable;
    engine::Ref<widgets::UIGrid> m_FinalItemGrid;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<widgets::UIGrid> itemGrid;
    engine::Ref<widgets::UIPanel> itemScrollPanel;
    engine::Ref<engine::GameObject> effectScrollMask;

    int32_t curToday_ = 0;
    int32_t curRemedyPrice_ = 0;
    GiftPackagesData::SignInList curItemList_;
    std::vector<PropBagInfo::Item> finalItemList_;
    int32_t curRemedyDate_ = 0;
    bool curCanGetMonthReward_ = false;
    int32_t signInCount_ = 0;
    DateTime openDateTime_;
    int32_t allDayCount_ = 0;
    bool isEventOn_ = false;
    bool monthButtonBound_ = false;
};

}  // namespace game
