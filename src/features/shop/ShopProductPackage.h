#pragma once
// ShopProductPackage: the sale-box page of the gift screen (a page object; the least page is the
// prefab "UI/Panel/ShopProductPackage"). Under "RealPanel": the rows' parent "Grid", the row
// template "Item" (children "Name", "Price", "Count", "Items", "BuyButton" with "Label") and the
// empty-list label "Empty". Init registers the list (0xA588) and purchase (0xA590) replies for
// the rest of the run and asks for the list (0xA587, behind the wait panel); Buy sends 0xA589
// (sound 200068 first, no wait panel). A row, named by its box id, shows the name, the price,
// "总共可购买{0}个" with what is left, the contents; its button is live only above 0 and
// greyed otherwise. With no boxes the label shows "Item_shopnon".
//
// Made safe: the two replies stay registered after the page is gone; they go through static
// handlers to the live page, and with none they are dropped, logged. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class ShopProductPackage : public engine::Behaviour {
public:
    static ShopProductPackage* get_Instance();

    void Init();
    void SendQueryMsgToServer();
    void Buy(int32_t boxId);

    static void GetShopItemResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void UpdateShopItemResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowBoxes(const MessageBody& list);
    void ShowLeft(int32_t boxId, int32_t left);
};

}  // namespace game
