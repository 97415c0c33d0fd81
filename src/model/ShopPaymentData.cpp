#include "model/ShopPaymentData.h"

#include "protocol/shop/ShopTotalMsgSender.h"

namespace game {

void ShopPaymentData::MakeSureDataIsValid() {
    if (!PaymentPackage_IsValidData) ShopTotalMsgSender::PaymentPackage_QueryPaymentList(false);
}

}  // namespace game
