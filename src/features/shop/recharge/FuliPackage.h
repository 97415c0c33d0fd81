#pragma once
// FuliPackage: the VIP welfare tab of the shop window ("RealPanel/Common/2_Fuli"), selling the
// items of the Itemshop table by their purchase rules (Itembuyrule: the price of each next
// purchase, the total allowed per VIP level). Init asks once for the counts bought per rule
// (0xA591, no body, no wait panel); the reply builds one row per table item, named
// "<item>_<rule>" (a clone of "Scroll View/Item"), showing the item's name, icon and description,
// "总共可购买{0}个" with what the player's VIP level still allows and the price of the next
// purchase; its button ("GetBtn") opens "BuyItemPanel" for that rule, and is disabled with a
// grey caption once nothing is left. A purchase reply (0xA594) closes "BuyItemPanel" and updates
// its row in place.
//
// A rule the server did not report shows no limit and no price and opens "BuyItemPanel" with 0
// bought (logged); a VIP level beyond the rule's list, or a count at the end of its prices,
// shows the limit without a price (logged); a rule named twice in a reply keeps the later count
// (logged). Both replies are removed when the tab is destroyed. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/shop/packages/PackagesUIPanel.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MessageBody;
struct VIPItemBuyRule;

class FuliPackage : public BasePackage {
public:
    void Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) override;
    void FindObjects();
    void ReigsterMessage();
    void OnVipPowerBagResp(int32_t msgId, const void* sender, std::shared_ptr<MessageBody> args);
    void ShowItemView();
    void BuyItem(engine::GameObject* go);
    void OnVipPowerBagBuyResp(int32_t msgId, const void* sender, std::shared_ptr<MessageBody> args);
    std::string GetItemGameObjectName(int32_t itemNo) const;

    // Removes the two reply handlers. The tab's own destruction does it, and so does the
    // window's, for a tab never shown (its object never woke, so it gets no OnDestroy).
    static void RemoveMessages();
    void OnDestroy() override;

    const std::map<int32_t, int32_t>& buyCounts() const { return mBuyItemCountDic; }

private:
    // The limit and price of a row from the bought count.
    void ShowLimit(engine::Transform* row, const VIPItemBuyRule& rule, int32_t ruleNo, int32_t bought);

    engine::Ref<engine::GameObject> m_ItemGrid;
    engine::Ref<engine::GameObject> m_Item;
    std::map<int32_t, int32_t> mBuyItemCountDic;
    bool registered_ = false;
};

}  // namespace game
