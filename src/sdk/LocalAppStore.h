#pragma once
// LocalAppStore: the App Store the client links until the device's own store is built. It sells
// the game's product list as the configuration server delivered it (the payment rows: product
// id, cash price, name, description): a query answers the asked ids the list has, at the row's
// price ("¥" and the price as the price text), and fails when it has none of them; a purchase of
// a listed product succeeds with one unit, a new transaction id ("LAS" and a number) and a
// receipt the game server can read: the Base64 (with padding) of a JSON object with
// "bundle_id" (the device's bundle identifier), "product_id", "quantity" (1), "transaction_id"
// and "purchase_date_ms"; an unlisted product fails. It signs nothing: the receipt proves no
// payment, the local game server only reads it. Every answer comes in a later frame.
// Main thread.
#include <memory>
#include <string>
#include <vector>

#include "bridge/native/AppStore.h"

namespace sdk {

class LocalAppStore : public game::native::AppStore {
public:
    LocalAppStore();
    ~LocalAppStore() override;
    void requestProducts(const std::vector<std::string>& ids, ProductsDone done) override;
    void addPayment(const std::string& productId, PurchaseDone done) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdk
