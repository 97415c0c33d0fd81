#pragma once
// The App Store payment component's native side: the role's account data for receipt posting
// and the encrypted archive of order records "qlx_appstore_receipt" in the documents folder.
//
// Archive: a KeyedArchive (platform/device/KeyedArchive.h) whose root maps an order id to an
// "IAPModel" object; each of its eight fields is stored under its key ("account", "roleName",
// "serverId", "orderId", "productId", "price", "count", "sign") as the kit's AES text
// encryption (VeskoUtil.h) with the archive key. The key is 16 random characters made once per
// installation and kept in the device keychain (item kArchiveKeyItem), never in a file, never
// logged; no record or field is logged either, only counts and the file's path.
// An archive that cannot be read (not the format, a field that does not decrypt) is read as
// empty and moved aside to "qlx_appstore_receipt.unreadable-N" (the first free N), so a later
// write never overwrites a pending receipt.
//
// Product queries and purchases go to the linked App Store (AppStore.h; none linked: nothing is
// asked). Their answers go to the object named by U3DAppStorePayInit: "Message_ProductsInfo"
// (products joined by "#", each "id&price&title&description&price text"), for a purchase
// "Message_VerifyTransaction" ("quantity[divi]receipt length[divi]id[divi]receipt[divi]
// transaction id") after the purchase's record went into the archive under its transaction id
// (the game side removes it once its server accepted the receipt), and "Message_Req_Error" when
// a query or a purchase failed. Receipts and transaction ids are never logged. Main thread.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::native {

inline constexpr const char* kReceiptArchive = "qlx_appstore_receipt";
inline constexpr const char* kArchiveKeyItem = "qlx_appstore_receipt.key";

struct IAPModel {
    std::string account;
    std::string roleName;
    std::string serverId;
    std::string orderId;
    std::string productId;
    std::string price;
    std::string quantity;
    std::string sign;

    static IAPModel initWithAccount(std::string account, std::string roleName, std::string serverId,
                                    std::string orderId, std::string productId, std::string price,
                                    std::string quantity, std::string sign);
    friend bool operator==(const IAPModel&, const IAPModel&) = default;

    // Adds or replaces the record under its order id; false when it could not be written.
    static bool saveModelToFile(const std::string& fileName, const IAPModel& record);
    static std::optional<IAPModel> findModelById(const std::string& fileName, const std::string& orderID);
    // The whole archive; nullopt when the file does not exist.
    static std::optional<std::map<std::string, IAPModel>> findAllModels(const std::string& fileName);
    // Removes that order's record; a missing one leaves the file as it is.
    static void delFromFile(const std::string& fileName, const std::string& orderID);
};

class VeskoAppPay {
public:
    static VeskoAppPay& Instance();

    std::string account;
    std::string accountId;
    std::string serverId;
    std::string roleName;
    std::string httpUrl;
    std::string gameId;

    // From the game side's JSON with "useraccount", "accountid", "serverid", "username",
    // "httpurl" and "gameid"; an unreadable text leaves every field empty; then the receipts
    // that failed earlier are posted again.
    void InitAppStoreUserInfo(const std::string& userInfo);
    // Posts again each archived record of this account and server (none without an account):
    // "Message_VerifyTransaction" to the game side, as its purchase did, so the game's server
    // verifies it. A record leaves the archive only by U3D_RemoveVerifyReceipt, once its server
    // accepted it; the server credits a transaction once, so a record posted twice (its answer
    // lost, a second log-in) is credited once. Records of other roles wait for their own log-in.
    // Returns how many were posted.
    size_t PostFailedReceipt();

    // The products of these ids (joined by ";"), from the linked App Store.
    void GetProductsInfo(const std::string& pids);
    // Buys one unit of the product at the linked App Store.
    void PurchasedTransaction(const std::string& pid);
    void Reset();

private:
    std::map<std::string, std::string> prices_;  // product id -> price, from the last product answer
};

}  // namespace game::native
