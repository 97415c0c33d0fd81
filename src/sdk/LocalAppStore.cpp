/*
 * Answers product queries and purchases from the payment rows in XmlFile, with no store service
 * involved. Both requests look ids up through Listed, build an optional answer at once and hand it
 * to Later, which calls the caller's callback in a later frame. An empty optional means failure.
 * The only state kept between purchases is the last transaction number.
 */
#include "sdk/LocalAppStore.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/NumberFormat.h"
#include "platform/device/DeviceFacts.h"
#include "sdk/Later.h"
#include "sdk/stats/Encryption.h"
#include "tables/XmlFile.h"

namespace sdk {

namespace {

// Searches by product id, but returns the pointer from a second look-up by the row's number, not
// the address of the loop's row. An empty id is turned away first, as it would otherwise match a
// row whose product id is blank.
const game::PaymentConfigData* Listed(const std::string& id) {
    if (id.empty()) return nullptr;
    for (const game::PaymentConfigData& row : game::XmlFile::Instance().GetPaymentConfigList())
        if (row.pay_ProductId == id) return game::XmlFile::Instance().GetPaymentConfigData(row.No);
    return nullptr;
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct LocalAppStore::Impl {
    sdk::Later Later;
    int64_t next = 0;  // the last transaction's number
};

LocalAppStore::LocalAppStore() : impl_(std::make_unique<Impl>()) {}

LocalAppStore::~LocalAppStore() = default;

void LocalAppStore::requestProducts(const std::vector<std::string>& ids, ProductsDone done) {
    std::vector<game::native::AppStoreProduct> products;
    for (const std::string& id : ids) {
        const game::PaymentConfigData* row = Listed(id);
        // Unknown ids are skipped, so the answer can hold fewer products than were asked for.
        if (!row) continue;
        const std::string price = game::FormatFloat(row->pay_Cash);
        products.push_back({id, price, row->pay_ProductName, row->pay_ProductDesc, "\xC2\xA5" + price});
    }
    std::optional<std::vector<game::native::AppStoreProduct>> answer;
    // An empty list is never handed over as such; the optional stays empty and tells the caller
    // that the query failed.
    if (!products.empty()) answer = std::move(products);
    // The callback owns both the answer and done, because it runs after this call and its locals
    // are gone.
    impl_->Later([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

void LocalAppStore::addPayment(const std::string& productId, PurchaseDone done) {
    std::optional<game::native::AppStoreTransaction> answer;
    if (Listed(productId)) {
        // Numbered from the clock, so a new run of the client never repeats an earlier one.
        const int64_t now = NowMs();
        // The number always rises within one store, even for two purchases in the same
        // millisecond. If the last number is 1000 and the clock says 1000, the next is 1001; if
        // the clock says 5000, it is 5000.
        impl_->next = std::max(impl_->next + 1, now);
        game::native::AppStoreTransaction t;
        t.productIdentifier = productId;
        t.transactionIdentifier = "LAS" + std::to_string(impl_->next);
        t.quantity = 1;
        // The date is the clock reading, not the transaction number, so the two differ when the
        // number had to run ahead of the clock.
        const nlohmann::json receipt = {{"bundle_id", device::DeviceFacts::bundleIdentifier()},
                                        {"product_id", productId},
                                        {"quantity", t.quantity},
                                        {"transaction_id", t.transactionIdentifier},
                                        {"purchase_date_ms", now}};
        t.receipt = NSDataEncryption::base64encode(receipt.dump());
        answer = std::move(t);
    }
    impl_->Later([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

}  // namespace sdk
