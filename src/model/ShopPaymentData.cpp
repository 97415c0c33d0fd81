/*
 * Builds the recharge list and guards the purchase check. A reply rebuilds the cached list from
 * card products, table products and server boxes, sorts it, and hands it to the update event; the
 * stored sale text decides which table products lose their tags. The in-progress flag is cleared
 * by the check's answer, by Clear or by a connection error, whichever comes first.
 */
#include "model/ShopPaymentData.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/RedDotData.h"
#include "net/Client.h"
#include "net/records/RechargeRecords.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr uint8_t kTablePackageType = 8;

constexpr int32_t kExtraCardNo = 7;

}  // namespace

void PaymentPackageItemInfo::UpdateRewardList(const std::string& data) {
    // Cleared before the empty test, so an empty text leaves no old rewards. From "100:a;b;5:c:d"
    // only 100 of a is kept.
    m_RewardList.clear();
    if (data.empty()) return;
    for (std::string_view entry : SplitText(data, ';')) {
        if (entry.empty()) continue;
        auto parts = SplitText(entry, ':');
        if (parts.size() != 2) continue;
        auto amount = ParseInt32(parts[0]);
        if (!amount) {
            Logger::LogError("reward entry with a bad amount skipped: " + std::string(entry));
            continue;
        }
        PropBagInfo::Item item;
        item.ItemName = std::string(parts[1]);
        item.minNum = *amount;
        item.maxNum = *amount;
        m_RewardList.push_back(std::move(item));
    }
}

ShopPaymentData& ShopPaymentData::Instance() {
    static ShopPaymentData instance;
    return instance;
}

ShopPaymentData::ShopPaymentData() {
    // A lost game connection can never bring the check's reply: the check is over.
    Client::GameSocket().add_OnErrorEvent(UnitySocket::OnErrorHandler(&ShopPaymentData::OnGameConnectionError));
}

void ShopPaymentData::OnGameConnectionError() {
    // Touches only the atomic flag, because this event may arrive outside the main thread.
    Instance().PaymentPackage_IsInProgress.store(false);
}

void ShopPaymentData::Clear() {
    PaymentPackage_IsDataValid = false;
    PaymentPackage_CardType = 0;
    PaymentPackage_ExtraCardType = 0;
    PaymentPackage_DataList.clear();
    PaymentPackage_IsInProgress.store(false);
}

std::shared_ptr<PaymentPackageItemInfo> ShopPaymentData::AddPackage(int32_t no) {
    const PaymentConfigData* config = XmlFile::Instance().GetPaymentConfigData(no);
    if (!config) {
        Logger::LogError("payment package without a product record left out: " + std::to_string(no));
        return nullptr;
    }
    auto item = std::make_shared<PaymentPackageItemInfo>();
    item->m_ConfigData = *config;
    PaymentPackage_DataList.push_back(item);
    // The caller and the list share this object, so rewards filled in after the call show up in
    // the list.
    return item;
}

void ShopPaymentData::PaymentPackage_UpdateCacheData(uint8_t cardType1, uint8_t cardType2,
                                                     const std::string& onSaleString,
                                                     const RecordList<ChargeBoxRe>* dataList) {
    PaymentPackage_IsDataValid = true;
    PaymentPackage_CardType = cardType1;
    PaymentPackage_ExtraCardType = cardType2;
    // The outer commas let the first and last numbers match as well: "12,15" becomes ",12,15,",
    // which contains ",15,".
    PaymentPackage_OnSaleString = "," + onSaleString + ",";
    Logger::Log(onSaleString + "--->" + PaymentPackage_OnSaleString);

    PaymentPackage_DataList.clear();
    switch (cardType1) {
        case 3: break;
        case 2: AddPackage(6); break;
        case 1:
            AddPackage(4);
            AddPackage(5);
            break;
        // Covers 0 and everything above 3: all three basic card products are offered.
        default:
            AddPackage(1);
            AddPackage(2);
            AddPackage(3);
            break;
    }
    if (cardType2 != 1) AddPackage(kExtraCardNo);

    for (const PaymentConfigData& config : XmlFile::Instance().GetPaymentConfigList()) {
        if (config.Type != kTablePackageType) continue;
        auto item = std::make_shared<PaymentPackageItemInfo>();
        item->m_ConfigData = config;
        // Matched between commas, so sale number 12 never takes the tags off product 1.
        const std::string between = std::string(",").append(std::to_string(config.No)).append(",");
        const bool onSale = PaymentPackage_OnSaleString.find(between) != std::string::npos;
        item->m_Tag1 = onSale ? 0 : config.Tag1;
        item->m_Tag2 = onSale ? 0 : config.Tag2;
        PaymentPackage_DataList.push_back(std::move(item));
    }

    if (dataList) {
        for (const auto& box : *dataList) {
            if (!box) continue;
            // AddPackage gives null for a box without a product record, and that box's rewards are
            // dropped with it.
            if (auto item = AddPackage(box->getChargeBoxNo())) item->UpdateRewardList(box->getSellItemStr());
        }
    }

    // Stable, so packages of equal Sequence keep the order they were added in: cards, extra card,
    // table products, boxes.
    std::stable_sort(PaymentPackage_DataList.begin(), PaymentPackage_DataList.end(),
                     [](const auto& a, const auto& b) { return a->m_ConfigData.Sequence < b->m_ConfigData.Sequence; });
    // Handlers receive the cache itself by non-const reference, so whatever they change stays in
    // it.
    PaymentPackage_UpdateDataEvent(PaymentPackage_DataList);
}

void ShopPaymentData::PaymentPackage_BuyCheckUpdate(int32_t buyItemId) {
    // Lowered before the event, so a handler that starts a new check and raises the flag does not
    // have it cleared afterwards.
    PaymentPackage_IsInProgress.store(false);
    PaymentPackage_BuyCheckEvent(buyItemId);
}

void ShopPaymentData::ProtectMethod_OnlyShowBoxAndGold() {
    // The stored sale text already has its commas; strip them so the rebuild wraps it once.
    std::string sale = PaymentPackage_OnSaleString;
    // ",12," becomes "12". The size test keeps a lone comma, whose front and back are the same
    // character, from being cut.
    if (sale.size() >= 2 && sale.front() == ',' && sale.back() == ',') sale = sale.substr(1, sale.size() - 2);
    // Types 3 and 1 add no card and the null list adds no boxes. These types also replace the
    // cached ones, and the data counts as valid afterwards.
    PaymentPackage_UpdateCacheData(3, 1, sale, nullptr);
}

}  // namespace game
