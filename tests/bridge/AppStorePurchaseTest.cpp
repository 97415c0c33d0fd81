// The App Store component with the client's App Store stand-in linked: the product list and the
// purchases as the game side receives them, the receipt the game server reads, the archive.
#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "BridgeFixture.h"
#include "bridge/native/AppStore.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoAppPay.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/Behaviour.h"
#include "sdk/LocalAppStore.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace app_store_purchase_test {

namespace {

using game::native::IAPModel;
using game::native::kReceiptArchive;

class Inbox : public engine::Behaviour {
public:
    Inbox() {
        RegisterMessage("Message_ProductsInfo", &Inbox::OnProducts);
        RegisterMessage("Message_VerifyTransaction", &Inbox::OnTransaction);
        RegisterMessage("Message_Req_Error", &Inbox::OnError);
    }
    void OnProducts(const std::string& text) { got.emplace_back("products", text); }
    void OnTransaction(const std::string& text) { got.emplace_back("transaction", text); }
    void OnError(const std::string& text) { got.emplace_back("error", text); }
    std::vector<std::pair<std::string, std::string>> got;
};

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find("[divi]", from)) != std::string::npos; from = at + 6)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

std::string FromBase64(const std::string& text) {
    std::string out(text.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    while (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
}

class AppStorePurchase : public bridgetest::BridgeTest {
protected:
    AppStorePurchase() {
        game::XmlFile::Reset();
        Row(1, "gold.60", 6, "60 gold", "A handful");
        Row(2, "gold.10", 0.99f, "10 & more", "#1 pack");
        game::native::AppStore::Link(std::make_shared<sdk::LocalAppStore>());
        inbox = facade().get_goMessage()->AddComponent<Inbox>();
        U3DAppStorePayInit("MessageName");
    }
    ~AppStorePurchase() override {
        game::native::AppStore::Link(nullptr);
        game::XmlFile::Reset();
    }
    static void Row(int32_t no, const char* id, float cash, const char* name, const char* desc) {
        game::PaymentConfigData row;
        row.No = no;
        row.pay_ProductId = id;
        row.pay_Cash = cash;
        row.pay_ProductName = name;
        row.pay_ProductDesc = desc;
        game::XmlFile::Instance().AddPaymentConfigData(no, row);
    }
    // The next message the stand-in's answer brings (it answers in a later frame).
    std::pair<std::string, std::string> Next() {
        const size_t had = inbox->got.size();
        for (int i = 0; i < 5 && inbox->got.size() == had; ++i) world.Step();
        return inbox->got.size() > had ? inbox->got.back() : std::pair<std::string, std::string>{};
    }
    Inbox* inbox = nullptr;
};

TEST_F(AppStorePurchase, TheListedProductsArePricedAndOthersAreLeftOut) {
    U3D_getProductsInfo("gold.60;unlisted;gold.10");
    EXPECT_TRUE(inbox->got.empty()) << "answered in a later frame";
    // The separators of a field become blanks.
    EXPECT_EQ(Next(), (std::pair<std::string, std::string>{
                          "products", "gold.60&6&60 gold&A handful&\xC2\xA5" "6#gold.10&0.99&10   more& 1 pack&\xC2\xA5" "0.99"}));
    U3D_getProductsInfo("unlisted");
    EXPECT_EQ(Next().first, "error");
}

TEST_F(AppStorePurchase, APurchaseBringsAReceiptOfItsProductAndTransactionKeptUntilVerified) {
    testsupport::LogCapture log;
    U3D_getProductsInfo("gold.10");
    ASSERT_EQ(Next().first, "products");
    U3D_PurchasedTransaction("gold.10");
    const auto [kind, text] = Next();
    ASSERT_EQ(kind, "transaction");
    const std::vector<std::string> f = Fields(text);
    ASSERT_EQ(f.size(), 5u) << text;
    EXPECT_EQ(f[0], "1");
    EXPECT_EQ(f[1], std::to_string(f[3].size()));
    EXPECT_EQ(f[2], "gold.10");
    const auto receipt = nlohmann::json::parse(FromBase64(f[3]), nullptr, false);
    ASSERT_TRUE(receipt.is_object()) << f[3];
    EXPECT_EQ(receipt.value("product_id", ""), "gold.10");
    EXPECT_EQ(receipt.value("transaction_id", ""), f[4]);
    EXPECT_EQ(receipt.value("quantity", 0), 1);
    EXPECT_EQ(receipt.value("bundle_id", ""), device::DeviceFacts::bundleIdentifier());
    for (const std::string& secret : {f[3], f[4]}) EXPECT_FALSE(log.Contains(secret)) << secret;

    // Kept in the archive under the transaction until the server's acceptance removes it.
    const auto record = IAPModel::findModelById(kReceiptArchive, f[4]);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->productId, "gold.10");
    EXPECT_EQ(record->price, "0.99");
    EXPECT_EQ(record->sign, f[3]);
    U3D_RemoveVerifyReceipt(f[4].c_str());
    EXPECT_FALSE(IAPModel::findModelById(kReceiptArchive, f[4]));

    // Each purchase is a new transaction; an unlisted product fails.
    U3D_PurchasedTransaction("gold.10");
    const auto again = Next();
    ASSERT_EQ(again.first, "transaction");
    EXPECT_NE(Fields(again.second).at(4), f[4]);
    U3D_PurchasedTransaction("unlisted");
    EXPECT_EQ(Next().first, "error");
}

// A purchase whose verification never came back (the connection lost on the way) stays in the
// archive and is posted again, as its purchase posted it, at each later account data of its
// account and server (the role's log-in), until its server's acceptance removes it. A role's log-in
// posts none of another role's receipts; without an account nothing is posted.
TEST_F(AppStorePurchase, AReceiptLeftInTheArchiveIsPostedAgainAtItsRolesLogInsUntilAccepted) {
    const auto user = [](const char* account, const char* server) {
        return std::string(R"({"useraccount":")") + account + R"(","accountid":"42","serverid":")" + server +
               R"(","username":"Ann","httpurl":"","gameid":"9"})";
    };
    U3D_InitAppStoreUserInfo(user("ua", "3").c_str());
    U3D_getProductsInfo("gold.10");
    ASSERT_EQ(Next().first, "products");
    U3D_PurchasedTransaction("gold.10");
    const auto [kind, bought] = Next();
    ASSERT_EQ(kind, "transaction");
    const std::string order = Fields(bought).at(4);
    ASSERT_TRUE(IAPModel::saveModelToFile(
        kReceiptArchive, IAPModel::initWithAccount("ub", "Bo", "3", "T-bo", "gold.60", "6", "2", "Ym8tcmVjZWlwdA==")));
    const std::string boPost = "2[divi]16[divi]gold.60[divi]Ym8tcmVjZWlwdA==[divi]T-bo";

    struct Case {
        const char* what;
        std::string userInfo;
        std::string acceptedBefore;  // the order id the server accepted before this log-in
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"the next log-in", user("ua", "3"), "", {bought}},
        {"a log-in still unanswered", user("ua", "3"), "", {bought}},
        {"no account", user("", "3"), "", {}},
        {"another role on another server", user("ub", "4"), "", {}},
        {"the other role", user("ub", "3"), "", {boPost}},
        {"after the acceptance", user("ua", "3"), order, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.acceptedBefore.empty()) U3D_RemoveVerifyReceipt(c.acceptedBefore.c_str());
        inbox->got.clear();
        U3D_InitAppStoreUserInfo(c.userInfo.c_str());
        world.Step(3);
        std::vector<std::string> posted;
        for (const auto& [what, text] : inbox->got) {
            EXPECT_EQ(what, "transaction");
            posted.push_back(text);
        }
        EXPECT_EQ(posted, c.posted);
    }
    // Posting removes nothing: only the acceptance did.
    EXPECT_FALSE(IAPModel::findModelById(kReceiptArchive, order));
    EXPECT_TRUE(IAPModel::findModelById(kReceiptArchive, "T-bo"));
}

}  // namespace
}  // namespace app_store_purchase_test
