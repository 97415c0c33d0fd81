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
// The store requests themselves (product lists, purchases) are not made on this device: their
// entries only record their calls. Main thread.
#include <map>
#include <optional>
#include <string>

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
    // that failed earlier are looked for.
    void InitAppStoreUserInfo(const std::string& userInfo);
    // The records still waiting to be posted (none are written on this device yet).
    size_t PostFailedReceipt();
    void Reset();
};

}  // namespace game::native
