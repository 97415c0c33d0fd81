/*
 * Keeps App Store purchases in an encrypted archive and passes product lists, purchases and
 * failures to the game side as text messages. Each change to the archive reads the whole file into
 * a map by order id, alters the map and writes the whole file back. InitAppStoreUserInfo sets the
 * account data that label later purchases and select which archived receipts are sent again, so it
 * belongs before a purchase. GetProductsInfo fills the price table from which PurchasedTransaction
 * completes its record.
 */
#include "bridge/native/VeskoAppPay.h"

#include <openssl/rand.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "bridge/native/AppStore.h"
#include "bridge/native/NativeSide.h"
#include "bridge/native/VeskoUtil.h"
#include "platform/device/KeyedArchive.h"
#include "platform/device/Keychain.h"
#include "platform/engine/Debug.h"

namespace game::native {

namespace {

using Records = std::map<std::string, IAPModel>;

constexpr const char* kClass = "IAPModel";
// Both encodeWithCoder and initWithCoder walk this table, so writing and reading cannot drift
// apart. The names are part of the file format: a renamed or added key is missing from existing
// archives, and one missing key makes a whole archive unreadable. Note that quantity is stored as
// "count".
constexpr std::pair<const char*, std::string IAPModel::*> kFields[] = {
    {"account", &IAPModel::account},     {"roleName", &IAPModel::roleName}, {"serverId", &IAPModel::serverId},
    {"orderId", &IAPModel::orderId},     {"productId", &IAPModel::productId}, {"price", &IAPModel::price},
    {"count", &IAPModel::quantity},      {"sign", &IAPModel::sign},
};

// The installation's archive key: made once, kept in the keychain only.
std::optional<std::string> ArchiveKey() {
    // A stored key whose length is not 16 counts as absent and is replaced below.
    if (auto key = device::Keychain::Get(kArchiveKeyItem); key && key->size() == 16) return key;
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[16];
    if (RAND_bytes(random, sizeof random) != 1) {
        engine::Debug::LogError("App Store archive: no random source for the archive key");
        return std::nullopt;
    }
    std::string key;
    // sizeof counts the terminating zero, hence the - 1, which leaves 62 characters. A random byte
    // of 200 gives 200 % 62 = 14, the letter 'O'.
    for (unsigned char b : random) key += kAlphabet[b % (sizeof kAlphabet - 1)];
    // The key is handed out only once the keychain has kept it; records written with an unkept key
    // could not be decrypted by the next call.
    if (!device::Keychain::Set(kArchiveKeyItem, key)) {
        engine::Debug::LogError("App Store archive: the archive key cannot be kept");
        return std::nullopt;
    }
    return key;
}

device::ArchivedObject encodeWithCoder(const IAPModel& m, const std::string& key) {
    device::ArchivedObject o;
    o.className = kClass;
    CMVeskoUtil& util = CMVeskoUtil::Linked();
    for (const auto& [name, field] : kFields) o.Encode(name, util.stringEncodeToAES(m.*field, key));
    return o;
}

// All or nothing: a foreign class name, a missing key or a field that does not decrypt gives
// nullopt, so no half-filled record gets out.
std::optional<IAPModel> initWithCoder(const device::ArchivedObject& o, const std::string& key) {
    if (o.className != kClass) return std::nullopt;
    IAPModel m;
    CMVeskoUtil& util = CMVeskoUtil::Linked();
    for (const auto& [name, field] : kFields) {
        auto cipher = o.Decode(name);
        if (!cipher) return std::nullopt;
        auto plain = util.stringDecodeFromAES(*cipher, key);
        if (!plain) return std::nullopt;
        m.*field = std::move(*plain);
    }
    return m;
}

// Moves an unreadable archive out of the way under the first free "<name>.unreadable-N".
void KeepAside(const std::filesystem::path& path) {
    std::error_code ec;
    // With "-1" and "-2" taken, the file becomes "-3". The loop ends after one rename attempt,
    // whether or not it succeeded.
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = path;
        // += appends to the file name itself; /= would make the suffix a path component below it.
        aside += ".unreadable-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec)
            engine::Debug::LogError("App Store archive: an unreadable archive could not be moved aside: " +
                                    ec.message());
        else
            engine::Debug::LogWarning("App Store archive: unreadable, kept aside as " + aside.filename().string());
        return;
    }
}

// Missing and Failed both leave the map empty. They are kept apart because Failed means that a
// file was there and KeepAside was called on it.
enum class Read { Records, Missing, Failed };

// The archive's records; an unreadable archive is moved aside and read as empty.
Read ReadRecords(const std::string& fileName, const std::string& key, Records* out) {
    out->clear();
    const std::filesystem::path path = CMVeskoUtil::Linked().getFilePath(fileName);
    // Tested before reading, so that a first run without an archive is not taken for an unreadable
    // one.
    if (!CMVeskoUtil::Linked().fileISExist(fileName)) return Read::Missing;
    device::ArchiveRoot root;
    bool readable = device::KeyedArchive::UnarchiveObjectWithFile(path, &root) == device::KeyedArchive::ReadResult::Read;
    // Records collect here and reach the caller only when every one has decoded; a single bad
    // record rejects the whole archive.
    Records records;
    for (const auto& [orderId, object] : root) {
        if (!readable) break;
        auto model = initWithCoder(object, key);
        if (!model) readable = false;
        else records[orderId] = std::move(*model);
    }
    if (!readable) {
        KeepAside(path);
        return Read::Failed;
    }
    *out = std::move(records);
    return Read::Records;
}

// Replaces the file's whole content, so the map must hold every record that is to survive, not
// just the changed one.
bool WriteRecords(const std::string& fileName, const std::string& key, const Records& records) {
    device::ArchiveRoot root;
    for (const auto& [orderId, model] : records) root[orderId] = encodeWithCoder(model, key);
    std::string error;
    const bool ok =
        device::KeyedArchive::ArchiveRootObject(root, CMVeskoUtil::Linked().getFilePath(fileName), &error);
    engine::Debug::Log(ok ? "写入成功!" : "写入失败!");
    return ok;
}

}  // namespace

IAPModel IAPModel::initWithAccount(std::string account, std::string roleName, std::string serverId,
                                   std::string orderId, std::string productId, std::string price,
                                   std::string quantity, std::string sign) {
    // The values fill the members in their order of declaration. All eight are strings, so a
    // swapped pair would compile without complaint.
    return {std::move(account), std::move(roleName), std::move(serverId), std::move(orderId),
            std::move(productId), std::move(price), std::move(quantity), std::move(sign)};
}

bool IAPModel::saveModelToFile(const std::string& fileName, const IAPModel& record) {
    engine::Debug::Log("file path : => " + CMVeskoUtil::Linked().getFilePath(fileName));
    auto key = ArchiveKey();
    // Leaves before the archive is touched: a keychain failure must not get a good archive moved
    // aside as unreadable.
    if (!key) return false;
    Records records;
    // The result is not needed: a missing or unreadable archive gives an empty map, and the new
    // record then starts a fresh file.
    ReadRecords(fileName, *key, &records);
    records[record.orderId] = record;
    return WriteRecords(fileName, *key, records);
}

std::optional<IAPModel> IAPModel::findModelById(const std::string& fileName, const std::string& orderID) {
    auto key = ArchiveKey();
    if (!key) return std::nullopt;
    Records records;
    // A failed read goes on with an empty map, logs 0 records and ends in the same nullopt.
    if (ReadRecords(fileName, *key, &records) == Read::Missing) return std::nullopt;
    engine::Debug::Log("目前存储 数据  => " + std::to_string(records.size()) + " records");
    auto it = records.find(orderID);
    if (it == records.end()) return std::nullopt;
    return it->second;
}

std::optional<std::map<std::string, IAPModel>> IAPModel::findAllModels(const std::string& fileName) {
    // Tested before ArchiveKey, so that merely looking for receipts does not create a key. A
    // missing key also gives nullopt, while an unreadable archive gives an empty map.
    if (!CMVeskoUtil::Linked().fileISExist(fileName)) return std::nullopt;
    auto key = ArchiveKey();
    if (!key) return std::nullopt;
    Records records;
    ReadRecords(fileName, *key, &records);
    return records;
}

void IAPModel::delFromFile(const std::string& fileName, const std::string& orderID) {
    if (!CMVeskoUtil::Linked().fileISExist(fileName)) return;
    auto key = ArchiveKey();
    if (!key) return;
    Records records;
    if (ReadRecords(fileName, *key, &records) != Read::Records) return;
    auto it = records.find(orderID);
    if (it == records.end()) return;
    records.erase(it->second.orderId);
    // Removing the last record still writes a file, now with an empty root; PostFailedReceipt
    // treats that like a missing one.
    WriteRecords(fileName, *key, records);
}

VeskoAppPay& VeskoAppPay::Instance() {
    static VeskoAppPay pay;
    return pay;
}

void VeskoAppPay::InitAppStoreUserInfo(const std::string& userInfo) {
    // An empty text changes nothing: the fields keep their earlier values and no receipts are
    // posted. A text that is not JSON, by contrast, clears them all.
    if (userInfo.empty()) {
        engine::Debug::Log("userInfo is null");
        return;
    }
    // The false turns exceptions off; a bad text yields a discarded value, which the lambda below
    // checks for.
    const auto doc = nlohmann::json::parse(userInfo, nullptr, false);
    // Only JSON strings count: {"serverid":12} leaves serverId empty, just as a missing key does.
    auto text = [&](const char* k) -> std::string {
        if (doc.is_discarded() || !doc.is_object()) return "";
        auto it = doc.find(k);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : "";
    };
    account = text("useraccount");
    accountId = text("accountid");
    serverId = text("serverid");
    roleName = text("username");
    httpUrl = text("httpurl");
    gameId = text("gameid");
    // Comes last because it compares the archived records with the account and serverId just set.
    PostFailedReceipt();
}

size_t VeskoAppPay::PostFailedReceipt() {
    auto records = IAPModel::findAllModels(kReceiptArchive);
    if (!records || records->empty()) return 0;
    // Without this check an empty account would match records that were saved with an empty one.
    if (account.empty()) {
        engine::Debug::LogWarning("App Store: " + std::to_string(records->size()) +
                                  " receipts wait for an account to be posted for");
        return 0;
    }
    size_t posted = 0, others = 0, unreadable = 0;
    for (const auto& [orderId, r] : *records) {
        // Another role's purchase is credited at that role's log-in, not to this one.
        if (r.account != account || r.serverId != serverId) {
            ++others;
            continue;
        }
        // These four go into the message, so none may be empty. Such a record is only counted and
        // stays in the archive.
        if (r.orderId.empty() || r.productId.empty() || r.sign.empty() || r.quantity.empty()) {
            ++unreadable;
            continue;
        }
        // Handed to the game side as its purchase was; the record stays until its server's
        // acceptance removes it (U3D_RemoveVerifyReceipt), however often it is posted.
        const std::string text = r.quantity + "[divi]" + std::to_string(r.sign.size()) + "[divi]" + r.productId +
                                 "[divi]" + r.sign + "[divi]" + r.orderId;
        // One unit of "p1" with receipt "abcde" and transaction "t9" reads
        // "1[divi]5[divi]p1[divi]abcde[divi]t9", the same layout PurchasedTransaction sends;
        // change both together. A failed send ends the loop, and the remaining records stay
        // archived.
        if (!NativeSide::Instance().Send(Plugin::AppStore, "Message_VerifyTransaction", text)) break;
        ++posted;
    }
    engine::Debug::Log("App Store: " + std::to_string(posted) + " receipts posted again" +
                       (others ? ", " + std::to_string(others) + " of other roles wait" : std::string()) +
                       (unreadable ? ", " + std::to_string(unreadable) + " incomplete records kept" : std::string()));
    return posted;
}

namespace {

// Empty until Link is called, so whoever asks Linked must expect a null pointer.
std::shared_ptr<AppStore>& LinkedStore() {
    static std::shared_ptr<AppStore> store;
    return store;
}

// A field of the product list: its separators would split it, so they become blanks.
std::string Field(std::string text) {
    // "a&b#c" becomes "a b c".
    for (char& c : text)
        if (c == '&' || c == '#') c = ' ';
    return text;
}

void SendError(const std::string& what) {
    NativeSide::Instance().Send(Plugin::AppStore, "Message_Req_Error", what);
}

}  // namespace

// The pointer carries no ownership. A later Link gives up the reference held here, so fetch it
// anew for each use.
AppStore* AppStore::Linked() {
    return LinkedStore().get();
}

void AppStore::Link(std::shared_ptr<AppStore> store) {
    LinkedStore() = std::move(store);
}

void VeskoAppPay::GetProductsInfo(const std::string& pids) {
    AppStore* store = AppStore::Linked();
    // Without a store the game side hears nothing, not even "Message_Req_Error".
    if (!store) return;
    std::vector<std::string> ids;
    size_t from = 0;
    while (from <= pids.size()) {
        // At the last id find returns npos, which min turns into the text's length; from then
        // passes the end and the loop stops. "a;;b" gives "a" and "b", the empty piece being
        // skipped.
        const size_t end = std::min(pids.find(';', from), pids.size());
        if (end > from) ids.push_back(pids.substr(from, end - from));
        from = end + 1;
    }
    // The callback holds this, so the object has to outlive the request, as the one from Instance
    // does.
    store->requestProducts(ids, [this](std::optional<std::vector<AppStoreProduct>> products) {
        if (!products || products->empty()) {
            engine::Debug::LogWarning("App Store: the product request found no products");
            return SendError("no products");
        }
        std::string text;
        for (const AppStoreProduct& p : *products) {
            // Keeps the price as delivered, before Field alters it for the message. Ids absent
            // from this answer keep their earlier price.
            prices_[p.productIdentifier] = p.price;
            if (!text.empty()) text += '#';
            text += Field(p.productIdentifier) + '&' + Field(p.price) + '&' + Field(p.title) + '&' +
                    Field(p.description) + '&' + Field(p.priceText);
        }
        engine::Debug::Log("App Store: " + std::to_string(products->size()) + " products");
        NativeSide::Instance().Send(Plugin::AppStore, "Message_ProductsInfo", text);
    });
}

void VeskoAppPay::PurchasedTransaction(const std::string& pid) {
    AppStore* store = AppStore::Linked();
    if (!store) return;
    // pid is captured by value because the caller's string may be gone when the answer arrives.
    store->addPayment(pid, [this, pid](std::optional<AppStoreTransaction> t) {
        // The transaction id becomes the record's key in the archive and the receipt is what gets
        // verified, so a purchase lacking either is reported as failed.
        if (!t || t->receipt.empty() || t->transactionIdentifier.empty()) {
            engine::Debug::Log("App Store: the purchase of " + pid + " failed");
            return SendError("purchase failed");
        }
        // Kept until the game's server accepted it (U3D_RemoveVerifyReceipt with the transaction id).
        const auto price = prices_.find(t->productIdentifier);
        // Saved before the message is sent, so that a receipt whose message gets lost can be
        // posted again. The price stays empty if the product was never queried.
        IAPModel::saveModelToFile(kReceiptArchive,
                                  IAPModel::initWithAccount(account, roleName, serverId, t->transactionIdentifier,
                                                            t->productIdentifier,
                                                            price != prices_.end() ? price->second : "",
                                                            std::to_string(t->quantity), t->receipt));
        engine::Debug::Log("App Store: the purchase of " + t->productIdentifier + " finished");
        NativeSide::Instance().Send(Plugin::AppStore, "Message_VerifyTransaction",
                                    std::to_string(t->quantity) + "[divi]" + std::to_string(t->receipt.size()) +
                                        "[divi]" + t->productIdentifier + "[divi]" + t->receipt + "[divi]" +
                                        t->transactionIdentifier);
    });
}

// Clears memory only; the archive, its key and the linked store stay.
void VeskoAppPay::Reset() {
    prices_.clear();
    account.clear();
    accountId.clear();
    serverId.clear();
    roleName.clear();
    httpUrl.clear();
    gameId.clear();
}

}  // namespace game::native
