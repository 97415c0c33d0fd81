// The members of ShopPaymentData that ask the server or refresh the city screen: the payment list
// query and the VIP update (which redraws the HUD's VIP line), beside the shop sender; the payment
// data itself is model/ShopPaymentData.cpp.
#include "model/ShopPaymentData.h"

#include <algorithm>

#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/RedDotData.h"
#include "net/Client.h"
#include "net/records/RechargeRecords.h"
#include "protocol/shop/ShopTotalMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

void ShopPaymentData::MakeSureDataIsValid() {
    if (!PaymentPackage_IsDataValid) ShopTotalMsgSender::PaymentPackage_QueryPaymentList(false);
}

void ShopPaymentData::PaymentPackage_RequestData() {
    if (!PaymentPackage_IsDataValid)
        ShopTotalMsgSender::PaymentPackage_QueryPaymentList(true);
    else
        PaymentPackage_UpdateDataEvent(PaymentPackage_DataList);
}

void ShopPaymentData::VIP_Update(uint8_t curLv, int32_t num, const std::string& getStr) {
    if (curLv > currentVipLevel) {
        currentVipLevel = curLv;
        if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->SetVipInfo();
    }
    chargeNum = num;
    vipPackageIsGet = getStr;
    const size_t parts = SplitText(getStr, ',').size();
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
        static_cast<uint8_t>(RedDotType::SHOP_VIP_PACKAGE), parts != static_cast<size_t>(curLv) + 1 ? 1 : 0);
}

}  // namespace game
