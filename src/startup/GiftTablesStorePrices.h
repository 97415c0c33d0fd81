#pragma once
// GiftTablesStorePrices: the store's prices for the payment products. A readable price replaces
// the product's cash price and marks the shop list as fetched in the shared client state, so
// this lives beside that state; the payment rows themselves are tables/GiftTables.h. Main thread
// only.
#include <string_view>
#include <vector>

#include "tables/IAPProductInfo.h"

namespace game {

class GiftTables;

class GiftTablesStorePrices {
public:
    // Applies the App Store's answer to the tables: each product's store price, in list order.
    static void ChangePaymentConfigList(GiftTables& tables, const std::vector<IAPProductInfo>& infoList);
    // The first product (map order) carrying pid gets the price and marks the shop list as
    // priced; a price text that is no finite decimal number changes nothing and is logged.
    static void SetPaymentConfigCount(GiftTables& tables, std::string_view pid, std::string_view price);
};

}  // namespace game
