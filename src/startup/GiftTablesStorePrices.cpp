// The store's prices for the payment products.
#include "startup/GiftTablesStorePrices.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "startup/GlobalData.h"
#include "tables/GiftTables.h"

namespace game {

// Entries stand alone: one with an unknown id or an unreadable price is passed over and the loop
// goes on. If an id occurs twice, the later readable price wins.
void GiftTablesStorePrices::ChangePaymentConfigList(GiftTables& tables,
                                                    const std::vector<IAPProductInfo>& infoList) {
    for (const IAPProductInfo& info : infoList)
        SetPaymentConfigCount(tables, info.get_PId(), info.get_Price());
}

void GiftTablesStorePrices::SetPaymentConfigCount(GiftTables& tables, std::string_view pid,
                                                  std::string_view price) {
    PaymentConfigData* row = tables.FindPaymentConfigByProductId(pid);
    if (!row) return;
    float cash = 0;
    const char* end = price.data() + price.size();
    auto [ptr, ec] = std::from_chars(price.data(), end, cash);
    // from_chars stops at the first character it cannot use, so the end check turns away "6.5 USD"
    // instead of storing 6.5. The finite check is needed because from_chars also reads "inf" and
    // "nan".
    if (price.empty() || ec != std::errc() || ptr != end || !std::isfinite(cash)) {
        // A store answer we cannot read must not turn a price into zero.
        engine::Debug::LogWarning("store price of " + std::string(pid) + " is no number: \"" +
                                  std::string(price) + "\"");
        return;
    }
    row->pay_Cash = cash;
    // Reached only after a price was stored, so a list without a usable match leaves the flag
    // alone.
    GlobalData::get_Instance().Is_GetShopList = true;
}

}  // namespace game
