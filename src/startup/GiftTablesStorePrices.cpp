// The members of GiftTables that take the store's prices: a readable price replaces the payment
// row's cash price and marks the shop list as fetched in the shared client state, so they live
// beside that state; the payment rows themselves are tables/GiftTables.cpp.
#include "tables/GiftTables.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "startup/GlobalData.h"
#include "tables/TableList.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {

void GiftTables::ChangePaymentConfigList(const std::vector<IAPProductInfo>& infoList) {
    for (const IAPProductInfo& info : infoList) SetPaymentConfigCount(info.get_PId(), info.get_Price());
}

void GiftTables::SetPaymentConfigCount(std::string_view pid, std::string_view price) {
    for (const auto& [index, row] : paymentConfigDict) {
        if (row.pay_ProductId != pid) continue;
        float cash = 0;
        const char* end = price.data() + price.size();
        auto [ptr, ec] = std::from_chars(price.data(), end, cash);
        if (price.empty() || ec != std::errc() || ptr != end || !std::isfinite(cash)) {
            // A store answer we cannot read must not turn a price into zero.
            engine::Debug::LogWarning("store price of " + std::string(pid) + " is no number: \"" +
                                      std::string(price) + "\"");
            return;
        }
        paymentConfigDict.Find(index)->pay_Cash = cash;
        GlobalData::get_Instance().Is_GetShopList = true;
        return;
    }
}

}  // namespace game
