#pragma once
// What the recharge window and the VIP window share about VIP gift bags: the claim 0xA583, the
// claimed levels (ShopPaymentData's VIP_PACKAGE_ISGET, comma-separated), the gain panel, the
// VIP gift red dot 37 and the claim button's looks. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ItemRows.h"

namespace engine {
class GameObject;
}

namespace game {

// 0xA583 {vipNo}, sound 200068, no wait panel.
void SendVipGiftClaim(int32_t vipNo);
// The levels of a claimed-levels text; parts that are no number are skipped.
std::vector<int32_t> ParseClaimedLevels(std::string_view text);
// Adds `level` to VIP_PACKAGE_ISGET unless it is there, so that the windows opened next show
// the claim before the server sends the recharge list again.
void RecordClaimedLevel(int32_t level);
// The gift bag of a level (its VIP row's PrizeNo): null without a row, a name or items.
const std::vector<PropBagInfo::Item>* VipGiftItems(int32_t level);
// "PackageGainPanel" (opened unless open) showing `items` under "VIP礼包奖励".
void ShowVipGiftGain(const std::vector<PropBagInfo::Item>& items, const std::string& caption);
// The VIP gift red dot: on while `claimedCount` differs from the player's level + 1.
void UpdateVipGiftDot(size_t claimedCount);
// The claim button: shown; enabled with "领取", or disabled with "已领取".
void ShowClaimButton(engine::GameObject* button, bool claimed);

}  // namespace game
