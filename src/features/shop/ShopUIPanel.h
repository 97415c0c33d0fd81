#pragma once
// ShopUIPanel and VIPUIPanel: the shop window and the VIP window.
//
// The shop window is a tabbed window (PackagesUIPanel): at start it binds its three tabs under
// "RealPanel/Common" (recharge "0_ChongZhi", item shop "1_DaoJu", VIP welfare "2_Fuli", each to
// its button "TypeBtns/<tab>"; a tab object without its BasePackage is logged and left out),
// enters the tab of ShopPaymentData's OpenShopUIPanelTabIndex (0, 1, 2; another index gives the
// recharge tab) and resets that index to 0. No tab change while a purchase check is pending.
// "RealPanel/Window/BtnClose" closes it.
//
// Both windows claim VIP gifts: the
// claim of a VIP level's gift package (0xA583, sound 200068 first, no wait panel) and the reply
// the VIP receiver passes on. A reply of result 1 shows the level's package (the VIP row's
// PrizeNo, a PropBag row name) in "PackageGainPanel", records the level as taken and sets the
// VIP-gift red dot (37, on while the taken levels differ from the VIP level + 1); the shop
// window then hands the reply on to the open VIP window as a refresh, so the package is not shown
// twice. A failure shows its error text. Main thread only.
#include <cstdint>
#include <memory>

#include "features/shop/packages/PackagesUIPanel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class MessageBody;

// What both windows do with the reply; `showPackage` false refreshes without the window.
void ApplyVipGiftReply(const std::shared_ptr<MessageBody>& body, bool showPackage);
// 0xA583 for `vipNo`.
void SendVipGiftClaim(int32_t vipNo);

class ShopUIPanel : public PackagesUIPanel {
public:
    static constexpr int kTabCount = 3;

    void Start() override;
    // Refused while a purchase check is pending.
    void EnterPackage(BasePackage* package, bool isDefault) override;
    void Close(engine::GameObject* go = nullptr);
    // The item and welfare tabs' replies go with the window.
    void OnDestroyEvent() override;
    // The tab bound at `index` (0 recharge, 1 item shop, 2 welfare), or null.
    BasePackage* Tab(int index) const;

    // Claims the gift of the player's current VIP level.
    void GetVipGift(engine::GameObject* go = nullptr);
    void OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

private:
    engine::Ref<BasePackage> m_Tabs[kTabCount];
};

class VIPUIPanel : public engine::Behaviour {
public:
    // The level the window shows (the player's level when it opens).
    int32_t shownLevel = 0;
    // Claims the gift of the level shown.
    void GetVipGift(engine::GameObject* go = nullptr);
    void OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // How many replies refreshed it (a reply reaches it once).
    int refreshed = 0;

    void Awake() override;
};

}  // namespace game
