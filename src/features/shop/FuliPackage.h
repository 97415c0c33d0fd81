#pragma once
// FuliPackage: the welfare page of the gift screen with the VIP purchases (the least page is the
// prefab "UI/Panel/FuliPackage"). Init registers the purchase list (0xA592) and purchase
// (0xA594) replies and asks for the list (0xA591, head only, no wait panel); the page's
// destruction removes both, so a reply with the page closed is dropped. Each row of the list,
// a child of "RealPanel/Grid" named by its VIP purchase row number (from the template
// "RealPanel/Item"), shows in "Bought" how many were bought. A purchase reply closes
// "BuyItemPanel", stores the row's new count and refreshes its row. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class FuliPackage : public engine::Behaviour {
public:
    static FuliPackage* get_Instance();

    void Init();
    // 0xA593: buy `num` of row `no` (sound 200068 first, no wait panel).
    void Buy(int32_t no, int32_t num);

    void OnVipPowerBagResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void OnVipPowerBagBuyResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Bought per VIP purchase row.
    const std::map<int32_t, int32_t>& BuyNums() const { return buyNum_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRow(int32_t no);
    std::map<int32_t, int32_t> buyNum_;
    bool registered_ = false;
};

}  // namespace game
