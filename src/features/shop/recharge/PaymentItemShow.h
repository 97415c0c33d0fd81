#pragma once
// PaymentItemShow: one row of the recharge tab. It shows a product (icon, arrow and the two text
// lines by its Type 1 to 14, the corner and icon tags, the price "Shop_2"), opens the box
// contents on an icon click, and runs a purchase: a click on the row sends the purchase check
// (0xA585) unless one is pending; the check's answer reaches every row and only the row of that
// product pays, through the channel named by GlobalData::ChannelName (compared exactly):
//   "appstore"            the App Store component of the bridge: buys once the store's product
//                         information has arrived ("ReconnectingPanel" with "Pay_text" meanwhile),
//                         else asks for it;
//   any other channel     an order from the channel SDK (PaymentCreateNoOrder), then by channel:
//                         "qihoo360"/"coolpad" register it (0xA041) and pay with the channel's
//                         user; "vivo" registers it with the notification address and pays from
//                         the server's reply; "meizu" has it signed (0xA045) and pays from the
//                         reply; every other name registers it and pays at once.
// The callbacks the bridge keeps carry a copy of the product, not the row: the check of a card
// rebuilds the list (destroying this row) before the payment starts, and the order answer must
// still reach its payment, once. Order texts, receipts and the channel secret are never logged.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "model/ShopPaymentData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class PaymentItemShow : public engine::Behaviour {
public:
    // The channel names that take their own path.
    static constexpr const char* kAppStoreChannel = "appstore";
    static constexpr const char* kQihooChannel = "qihoo360";
    static constexpr const char* kCoolpadChannel = "coolpad";

    void Start() override;
    void OnDestroy() override;

    // Finds the twelve widgets; the first missing path is logged and gives false.
    bool InitUIElements();
    // Shows one product; nothing (m_data unset) when a widget is missing.
    void Init(const PaymentPackageItemInfo& data);
    void OnContentClick(engine::GameObject* go);
    void OnIconClick(engine::GameObject* go);
    void OnBuyCheckPass(int32_t buyItemId);
    void DoBuyOperation();
    void GetOrderIdStr(const std::string& json);
    void getPayCallBack(const std::optional<std::string>& result, const std::optional<std::string>& msg);

    // The payment and the order registration of `product`, as the row runs them.
    static void DoBuyOperation(const PaymentConfigData& product);
    static void GetOrderIdStr(const PaymentConfigData& product, const std::string& json);

    // The icon of a Type (1 to 14), empty outside; whether the arrow shows.
    static std::string IconOfType(int32_t type);
    static bool ArrowOfType(int32_t type);
    // The corner tag of m_Tag1 and the icon tag of m_Tag2; empty for none.
    static std::string CornerTag(uint8_t tag1);
    static std::string IconTag(uint8_t tag2);

    const std::optional<PaymentPackageItemInfo>& data() const { return m_data; }

private:
    bool Lost(const char* path);

    engine::Ref<widgets::UISprite> m_ItemBGSPrite;
    engine::Ref<widgets::UISprite> m_RightTopTagSprite;
    engine::Ref<widgets::UISprite> m_IconTagSprite;
    engine::Ref<widgets::UISprite> m_IconSprite;
    engine::Ref<engine::GameObject> m_IconUpdateTag;
    engine::Ref<widgets::UILabel> m_CashLabel;
    engine::Ref<engine::GameObject> m_Content_1;
    engine::Ref<widgets::UILabel> m_Content_1_Label_1;
    engine::Ref<widgets::UILabel> m_Content_1_Label_2;
    engine::Ref<engine::GameObject> m_Content_2;
    engine::Ref<widgets::UILabel> m_Content_2_Label_1;
    engine::Ref<widgets::UILabel> m_Content_2_Label_2;
    std::optional<PaymentPackageItemInfo> m_data;
    bool subscribed_ = false;
};

}  // namespace game
