#pragma once
// ShopUIPanel and VIPUIPanel: the shop window and the VIP window. So far their VIP gift: the
// claim of a VIP level's gift package (0xA583, sound 200068 first, no wait panel) and the reply
// the VIP receiver passes on. A reply of result 1 shows the level's package (the VIP row's
// PrizeNo, a PropBag row name) in "PackageGainPanel", records the level as taken and sets the
// VIP-gift red dot (37, on while the taken levels differ from the VIP level + 1); the shop
// window then hands the reply on to the open VIP window as a refresh, so the package is not shown
// twice. A failure shows its error text. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

// What both windows do with the reply; `showPackage` false refreshes without the window.
void ApplyVipGiftReply(const std::shared_ptr<MessageBody>& body, bool showPackage);
// 0xA583 for `vipNo`.
void SendVipGiftClaim(int32_t vipNo);

class ShopUIPanel : public engine::Behaviour {
public:
    // Claims the gift of the player's current VIP level.
    void GetVipGift(engine::GameObject* go = nullptr);
    void OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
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
