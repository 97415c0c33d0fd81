#pragma once
// AppStore: the device's App Store as the App Store component reaches it: product queries and
// purchases, each answered once, later, through its callback. A store in src/sdk/ implements it
// and is linked at start-up; until one is linked the component's product and purchase entries
// only record their calls.
// Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::native {

struct AppStoreProduct {
    std::string productIdentifier;
    std::string price;       // a decimal number text ("6", "0.99")
    std::string title;
    std::string description;
    std::string priceText;   // the price as the store shows it
};

// A finished purchase; its receipt is what the game server checks before it credits anything.
struct AppStoreTransaction {
    std::string productIdentifier;
    std::string transactionIdentifier;
    int32_t quantity = 1;
    std::string receipt;
};

class AppStore {
public:
    virtual ~AppStore() = default;
    // The products the store sells among `ids`, in the order asked (ids it does not sell are
    // left out); nullopt when the request failed.
    using ProductsDone = std::function<void(std::optional<std::vector<AppStoreProduct>>)>;
    virtual void requestProducts(const std::vector<std::string>& ids, ProductsDone done) = 0;
    // One unit of the product; nullopt when the purchase failed or was cancelled.
    using PurchaseDone = std::function<void(std::optional<AppStoreTransaction>)>;
    virtual void addPayment(const std::string& productId, PurchaseDone done) = 0;

    // The linked store; null until one is linked (Link(nullptr) unlinks, for tests).
    static AppStore* Linked();
    static void Link(std::shared_ptr<AppStore> store);
};

}  // namespace game::native
