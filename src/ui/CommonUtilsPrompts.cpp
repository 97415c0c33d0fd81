// The shared shortage checks and purchase prompts.
#include "ui/CommonUtilsPrompts.h"

#include <algorithm>
#include <array>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "features/shop/GoldPurchase.h"
#include "features/shop/GoldBuySender.h"
#include "features/shop/GoldBuyTip.h"
#include "features/shop/VIP.h"
#include "features/shop/VIPPrivilegeTip.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Compares the logged-in role's amounts with a need and, for silver and gold, answers a shortage
// with a dialog that leads on to a purchase. An energy purchase runs in two steps over one
// GoldPurchaseKind record: OfferGoldPurchase opens the offer, its OK reaches ConfirmGoldPurchase
// through DoBuyEnergy, and OkHandler sends the request. Both steps read counts and amounts anew,
// since the role's data may change while the offer is open. The CanBuy flag, cleared just before
// the request goes out, stops a further confirmation until it is set again.
constexpr int32_t kBuySilver = 1;
constexpr int32_t kBuyStamina = 2;
constexpr int32_t kBuyEnergy = 4;
constexpr int32_t kEnergyFull = 999;          // no purchase from here on
constexpr int32_t kEnergyConfirmFrom = 1000;  // a purchase reaching this asks first
constexpr std::array<int32_t, 3> kStaminaItems{38300021, 38300022, 38300023};
constexpr std::array<int32_t, 3> kEnergyItems{38300024, 38300025, 38300026};

// Null until the role's reply is there, so callers test it and count a missing reply as 0.
const QueryRoleInfoResp* Info() {
    return RoleData::Instance().get_RoleInfoResp().get();
}
int32_t Energy() {
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    return detail ? detail->getEnergy() : 0;
}
int32_t EnergyBought() {
    return Info() ? Info()->getBuyEnergyTime() : 0;
}
int32_t StaminaBought() {
    return Info() ? Info()->getBuySpTime() : 0;
}
int32_t Allowance(VIP::VipFuncType type) {
    return VIP::get_Instance().GetFuncNum(type);
}

std::string Text(std::string_view key) {
    return XmlFile::Instance().GetText(key);
}
std::string Text(std::string_view key, std::initializer_list<std::string> args) {
    return XmlFile::Instance().GetText(key, args);
}

void ShowTip(std::string_view key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(Text(key));
}

}  // namespace

// Strictly below: at the highest level there is no better allowance to invite to, and callers show
// a plain tip instead.
bool BelowHighestVip() {
    return ShopPaymentData::get_CURRENT_VIP_LEVEL() < XmlFile::Instance().GetMaxVipLevel();
}

// The panel's instance is looked up after OpenUI, because opening is what brings the panel up; if
// there is still none, Init is skipped.
void OpenVipPrivilegeTip(int32_t buyTimes, int32_t flag) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->OpenUI("VIPPrivilegeTip", true);
    if (VIPPrivilegeTip* tip = VIPPrivilegeTip::Instance()) tip->Init(buyTimes, flag);
}

bool CommonUtilsPrompts::CheckSpWhetherEnough(int32_t needSp) {
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    return (detail ? detail->getSp() : 0) >= needSp;
}

bool CommonUtilsPrompts::CheckEgWhetherEnough(int32_t needEg) {
    return Energy() >= needEg;
}

// Returns false as soon as the dialog is shown, without waiting for an answer. The caller must
// give up its action; a purchase made from the dialog does not resume it.
bool CommonUtilsPrompts::CheckMoneyWhetherEnough(int32_t needMoney) {
    if ((Info() ? Info()->getMoney() : 0) >= needMoney) return true;
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(Text("NewHero_Money_Not_Enough_Go_Buy"), &CommonUtilsPrompts::AutoOpenAddSilverUIPanel,
                       {}, true);
    return false;
}

bool CommonUtilsPrompts::CheckGoldWhetherEnough(int32_t gold) {
    if ((Info() ? Info()->getCoin() : 0) >= gold) return true;
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(Text("NewHero_Gold_Not_Enough_Go_Buy"), &CommonUtilsPrompts::OpenShop, {}, true);
    return false;
}

void CommonUtilsPrompts::OpenShop(std::any) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("ShopUIPanel", true);
}

void CommonUtilsPrompts::AutoOpenAddSilverUIPanel(std::any) {
    const int32_t bought = Info() ? Info()->getBuyMoneyTime() : 0;
    // Purchases made are compared strictly: with an allowance of 3, a count of 2 still opens the
    // purchase and a count of 3 goes on to the VIP invitation or the tip.
    if (bought < Allowance(VIP::VipFuncType::VipFuncType_GoldBuy)) {
        MainUIPanel::OnAddSilverHandler(nullptr);
        return;
    }
    if (BelowHighestVip()) {
        OpenVipPrivilegeTip(bought, kBuySilver);
        return;
    }
    ShowTip("buy_Silver_string1");
}

// Flags other than stamina and energy do nothing. Once the allowance is used up the shortage tip
// is shown in either case, also when a bag item has just opened the offer.
void CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(int32_t flag) {
    if (flag == kBuyEnergy) {
        // Matches the test in OfferGoldPurchase: with 2 bought of 3, the next purchase is number
        // 3, which is still within the allowance.
        if (EnergyBought() < Allowance(VIP::VipFuncType::VipFuncType_EngerBuy)) {
            OnAddEnergyHandler(0);
            return;
        }
        if (CheckSpDanOrEgDanInBag(kBuyEnergy)) OnAddEnergyHandler(kBuyEnergy);
        ShowTip("eg_not_enough");
    } else if (flag == kBuyStamina) {
        if (StaminaBought() < Allowance(VIP::VipFuncType::VipFuncType_SPBuy)) {
            MainUIPanel::AddSpHandler(0);
            return;
        }
        if (CheckSpDanOrEgDanInBag(kBuyStamina)) MainUIPanel::AddSpHandler(kBuyStamina);
        ShowTip("sp_not_enough");
    }
}

bool CommonUtilsPrompts::CheckSpDanOrEgDanInBag(int32_t flag) {
    // An unknown flag leaves the pointer null, which ends in false below just like a missing bag
    // list.
    const std::array<int32_t, 3>* numbers = flag == kBuyStamina  ? &kStaminaItems
                                            : flag == kBuyEnergy ? &kEnergyItems
                                                                 : nullptr;
    const BagItemData::RecordList* items = BagItemData::Instance().GetBagItemList();
    if (!numbers || !items) return false;
    for (const auto& item : *items)
        if (item && std::find(numbers->begin(), numbers->end(), item->getItemNo()) != numbers->end())
            return true;
    return false;
}

void CommonUtilsPrompts::OnAddEnergyHandler(int32_t quickOpen) {
    OfferGoldPurchase(EnergyPurchase(), quickOpen);
}

void CommonUtilsPrompts::DoBuyEnergy(std::any) {
    ConfirmGoldPurchase(EnergyPurchase());
}

// Built once, on the first call, and valid until the program ends. The counts are lambdas rather
// than values, so the shared record never holds an old amount. The arguments are positional, and
// neighbours such as the two texts, the two false flags and the handlers have the same type, so a
// swap would still compile.
const GoldPurchaseKind& EnergyPurchase() {
    static const GoldPurchaseKind kind{kBuyEnergy,
                                       VIP::VipFuncType::VipFuncType_EngerBuy,
                                       [] { return EnergyBought(); },
                                       [] { return Energy(); },
                                       "buy_energy_tip2",
                                       "buy_energy_tip1",
                                       false,
                                       false,
                                       &CommonUtilsPrompts::DoBuyEnergy,
                                       &CommonUtilsPrompts::OkHandler,
                                       &CommonUtilsPrompts::DoCancel};
    return kind;
}

void OfferGoldPurchase(const GoldPurchaseKind& kind, int32_t quickOpen) {
    const int32_t bought = kind.bought();
    const int32_t allowance = Allowance(kind.allowance);
    // The offer is for the purchase after those made: 2 bought gives number 3. A non-zero
    // quickOpen takes the number already made, 2, and skips the allowance test below.
    const auto target = static_cast<uint8_t>(quickOpen != 0 ? bought : bought + 1);
    if (quickOpen == 0 && target > allowance) {
        if (kind.inviteToVipWhenUsedUp && BelowHighestVip()) {
            OpenVipPrivilegeTip(bought, kind.buyType);
        } else {
            ShowTip("buy_times_not");
        }
        return;
    }
    const GoldBuyInfo::BuyTimesInfo* taken = nullptr;
    if (const GoldBuyInfo* row = XmlFile::Instance().GetGoldBuyInfo(static_cast<uint8_t>(kind.buyType))) {
        for (const auto& entry : row->propertyList) {
            if (entry.no != target) continue;
            // At 999 or more the tip replaces the offer: no entry is taken, so the function
            // returns before opening the panel.
            if (kind.amount() >= kEnergyFull) {
                ShowTip("buy_SpAndEnergy_Overflow");
                continue;
            }
            taken = &entry;
            break;
        }
    }
    UIMgr* ui = UIMgr::Instance();
    // A purchase number without a table entry also ends here, with no message.
    if (!taken || !ui) return;
    ui->OpenUI("GoldBuyTip", true);
    if (GoldBuyTip* tip = GoldBuyTip::Instance())
        tip->Init(kind.buyType, Text("buy_SpAndEnergy", {std::to_string(taken->gold)}),
                  Text(kind.gainText, {std::to_string(taken->gain)}),
                  Text("buy_times_tip", {std::to_string(kind.timesShowMade ? bought : target), std::to_string(allowance)}),
                  kind.onOk,
                  kind.onCancel);
}

// Runs on the offer's OK and repeats the allowance and amount tests instead of relying on those
// made when the offer was opened.
void ConfirmGoldPurchase(const GoldPurchaseKind& kind) {
    if (!GoldBuyInfo::CanBuy()) return;  // a purchase is waiting for its reply
    const int32_t bought = kind.bought();
    const auto next = static_cast<uint8_t>(bought + 1);
    if (next > Allowance(kind.allowance)) {
        // Unlike in the offer, the invitation here depends on the VIP level alone;
        // inviteToVipWhenUsedUp is not asked.
        if (BelowHighestVip()) {
            OpenVipPrivilegeTip(bought, kind.buyType);
        } else {
            ShowTip("buy_times_not");
        }
        return;
    }
    const GoldBuyInfo::BuyTimesInfo* entry = nullptr;
    // At 999 or more no entry is looked up, and the function ends without a tip. Among entries
    // with the same number the first wins, as in the offer.
    if (kind.amount() <= kEnergyFull - 1)
        if (const GoldBuyInfo* row = XmlFile::Instance().GetGoldBuyInfo(static_cast<uint8_t>(kind.buyType)))
            for (const auto& e : row->propertyList)
                if (e.no == next && !entry) entry = &e;
    if (!entry) return;
    // With 900 in hand, a gain of 99 makes 999 and is bought at once, while a gain of 100 makes
    // 1000 and asks first. The sum is taken in 64 bits so that it cannot overflow.
    if (int64_t(entry->gain) + kind.amount() < kEnergyConfirmFrom) {
        kind.buy(kind.buyType);
        return;
    }
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(Text(kind.confirmText), kind.buy, kind.buyType, true, kind.onCancel);
}

void CommonUtilsPrompts::OkHandler(std::any param) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The type must be exactly int32_t; a uint8_t inside the std::any would not match.
    const int32_t* buyType = std::any_cast<int32_t>(&param);
    if (!buyType) return;
    // Cleared before sending, so ConfirmGoldPurchase turns away another OK while this request is
    // open.
    GoldBuyInfo::set_CanBuy(false);
    GoldBuySender::GoldBuy(static_cast<uint8_t>(*buyType), 0);
}

// Nothing to undo: no request is sent and CanBuy is not touched before OkHandler runs.
void CommonUtilsPrompts::DoCancel(std::any) {}

}  // namespace game
