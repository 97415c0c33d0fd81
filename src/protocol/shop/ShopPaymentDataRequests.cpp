// What the payment data does that asks the server or refreshes the city screen.
#include "protocol/shop/ShopPaymentDataRequests.h"

#include <algorithm>

#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/records/RechargeRecords.h"
#include "protocol/shop/ShopTotalMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

void ShopPaymentDataRequests::MakeSureDataIsValid(ShopPaymentData& data) {
    // Nothing is sent once the flag is true. This call does not change the flag, so calls made
    // while it is still false each send a query.
    if (!data.PaymentPackage_IsDataValid) ShopTotalMsgSender::PaymentPackage_QueryPaymentList(false);
}

// A valid cache is answered inside this call through the update event. Otherwise the call returns
// with no data, and the list comes with the reply.
void ShopPaymentDataRequests::PaymentPackage_RequestData(ShopPaymentData& data) {
    if (!data.PaymentPackage_IsDataValid)
        ShopTotalMsgSender::PaymentPackage_QueryPaymentList(true);
    else
        data.PaymentPackage_UpdateDataEvent(data.PaymentPackage_DataList);
}

void ShopPaymentDataRequests::VIP_Update(uint8_t curLv, int32_t num, const std::string& getStr) {
    // An equal level skips the store and the redraw too, so only a rise touches the HUD.
    if (curLv > ShopPaymentData::get_CURRENT_VIP_LEVEL()) {
        ShopPaymentData::set_CURRENT_VIP_LEVEL(curLv);
        if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->SetVipInfo();
    }
    ShopPaymentData::set_CHARGE_NUM(num);
    ShopPaymentData::set_VIP_PACKAGE_ISGET(getStr);
    // The count is compared with the level passed in, not the stored one, which may be higher.
    // With curLv 3, "0,1,2" has 3 parts against 4 and lights the dot; "0,1,2,3" has 4 and clears
    // it.
    const size_t parts = SplitText(getStr, ',').size();
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
        static_cast<uint8_t>(RedDotType::SHOP_VIP_PACKAGE), parts != static_cast<size_t>(curLv) + 1 ? 1 : 0);
}

}  // namespace game
