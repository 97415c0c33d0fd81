#pragma once
// ShopUIPanel: the recharge window, a tabbed window (PackagesUIPanel) with three pages under
// "RealPanel/Common": recharge "0_ChongZhi", props "1_DaoJu", welfare "2_Fuli", each bound to
// its button "TypeBtns/<page>" (red dots "RealPanel/TypeBtns/<page>/Prompt", kept by nobody
// here). At start it enters the page of ShopPaymentData's OpenShopUIPanelTabIndex silently (0,
// 1, 2; another index enters none) and resets the index to 0. A part missing at start is logged
// with its path and the parts after it are not looked up.
//
// The VIP strip "RealPanel/Common/VIP": the level "VIP_Level" ("VIP" + level), the accumulated
// recharge against the next level's threshold ("VIP_Progress/LabelExp" "{0}/{1}", the bar
// "VIP_Progress/Sprite/Progress"), what is missing ("VIP_Progress/LabelDesc"; hidden at the
// highest level, which shows its own threshold twice and a full bar) and the claim button of the
// current level's gift bag ("VIP_Package/VIPGetBtn": "领取", or "已领取" and disabled). The VIP
// button and the gift icon ("VIP_Package/IconBG") open "VIPUIPanel".
//
// While a payment is in progress nothing switches, closes or claims ("RealPanel/Window/BtnClose"
// still plays its sound). The gift reply (0xA584) comes here first when the window is open: a
// success shows the bag in "PackageGainPanel", marks the level claimed and sets the VIP gift red
// dot 37, then the open VIP window gets the same reply. Main thread only.
#include <cstdint>
#include <memory>

#include "features/shop/packages/PackagesUIPanel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
class UIProgressBar;
}  // namespace widgets

namespace game {

class MessageBody;
class PaymentPackage;
class ShopProductPackage;
class FuliPackage;

class ShopUIPanel : public PackagesUIPanel {
public:
    static constexpr int kTabCount = 3;

    void Start() override;
    // Refused while a payment is in progress.
    void EnterPackage(BasePackage* package, bool isDefault) override;
    void Close(engine::GameObject* go = nullptr);
    void OpenVIPUI(engine::GameObject* go = nullptr);
    // Claims the gift bag of the player's current VIP level.
    void GetVIPPrize(engine::GameObject* go = nullptr);
    void ShowVIPInfo();
    void OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The item and welfare pages' replies go with the window.
    void OnDestroyEvent() override;
    // The page bound at `index` (0 recharge, 1 props, 2 welfare), or null.
    BasePackage* Tab(int index) const;

private:
    // False once a part is missing (logged with its path); the rest is then not looked up.
    bool InitUIElements();

    engine::Ref<engine::GameObject> m_CloseButton;
    engine::Ref<BasePackage> m_Tabs[kTabCount];
    engine::Ref<engine::GameObject> m_RedDots[kTabCount];
    engine::Ref<engine::GameObject> m_VIPButton;
    engine::Ref<widgets::UILabel> m_VIPLabel;
    engine::Ref<widgets::UILabel> m_VIPExp;
    engine::Ref<widgets::UIProgressBar> m_VIPExpRatio;
    engine::Ref<widgets::UILabel> m_VIPNeedLabel;
    engine::Ref<engine::GameObject> m_VIPPrizeButton;
    engine::Ref<engine::GameObject> mVIPPackageButton;
};

}  // namespace game
