/*
 * Runs a purchase pop-up that buys a chosen number of units of one item. Awake looks up the labels
 * and buttons, Start takes the role's gold and binds confirm and cancel, and Init stores the item,
 * its rule and the units already bought, then prices one unit. After that a count click goes
 * through ChangeCount to GetItemPrice, which rewrites the total and decides which count buttons
 * stay usable. Buy works from that stored total and count.
 */
#include "features/shop/recharge/BuyItemPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BuyItemPanel);

namespace {

constexpr int32_t kBuySound = 200068;
constexpr int32_t kCountSound = 200006;
// Prefixes the log lines and is also the name Cancel closes the window by, so it has to match the
// name FuliPackage opens it with.
constexpr const char* kPanelName = "BuyItemPanel";
using Listener = widgets::UIEventListener;

// A missing part is logged and gives null, which the two helpers below pass on; the code using the
// parts checks for it, so one absent label does not stop the others from being filled.
engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) Logger::LogError(std::string(kPanelName) + ": missing \"" + path + "\"");
    return t ? t->gameObject() : nullptr;
}

widgets::UILabel* LabelAt(engine::Transform* root, const char* path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

Listener* ListenerAt(engine::Transform* root, const char* path) {
    engine::GameObject* go = Child(root, path);
    return go ? Listener::Get(go) : nullptr;
}

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(sound);
}

}  // namespace

void BuyItemPanel::Awake() {
    engine::Transform* root = transform();
    mBuyItemDes = LabelAt(root, "RealPanel/Info/Buy/DesLabel");
    mBuyItemAddCount = ListenerAt(root, "RealPanel/Info/Buy/AddButton");
    mBuyItemDecCount = ListenerAt(root, "RealPanel/Info/Buy/DecButton");
    mBuyItemCost = LabelAt(root, "RealPanel/Info/Buy/CostLabel");
    mBuyItemCount = LabelAt(root, "RealPanel/Info/Buy/CountLabel");
    mBuyItemConfirm = ListenerAt(root, "RealPanel/Info/Buttons/ConfirmButton");
    mBuyItemCancel = ListenerAt(root, "RealPanel/Info/Buttons/CancelButton");
}

void BuyItemPanel::Start() {
    // The gold compared with is the gold of the pop-up's start.
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    // Without role data the gold counts as 0, and Buy then turns down any total above 0.
    mCurCoin = role ? role->getCoin() : 0;
    if (mBuyItemConfirm) mBuyItemConfirm->onClick = Listener::VoidDelegate::Handler(this, &BuyItemPanel::Buy);
    if (mBuyItemCancel) mBuyItemCancel->onClick = Listener::VoidDelegate::Handler(this, &BuyItemPanel::Cancel);
}

void BuyItemPanel::Init(int32_t itemId, int32_t itemNo, int32_t buyCount) {
    if (itemId <= 0) return;
    mItemId = itemId;
    mItemNo = itemNo;
    mYetBuyItemCount = buyCount;
    // Read once per fill: GetItemPrice keeps using this level even if the role's level changes
    // while the pop-up is open.
    mVipLevel = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    const std::string name = CommonUtilsDisplay::GetItemNameByNo(mItemId);
    if (name.empty()) return;
    if (mBuyItemDes) mBuyItemDes->set_text(XmlFile::Instance().GetText("Item_shop", {name}));
    if (mBuyItemCount) mBuyItemCount->set_text("1");
    mCurBuyItemCount = 1;
    // The panel only borrows the rule. With none found, nothing is priced.
    mRule = XmlFile::Instance().GetVipBuyRule(itemNo);
    if (mRule) GetItemPrice(1, buyCount);
}

int32_t BuyItemPanel::Entry(const char* list, const std::vector<int32_t>& values, int64_t index) {
    // The index is tested for a negative value before the unsigned cast, so a negative VIP level
    // or unit ends in the warning instead of a read outside the list.
    if (index >= 0 && static_cast<uint64_t>(index) < values.size()) return values[static_cast<size_t>(index)];
    // One flag serves both lists: after a warning about the VIP list, a short price list is no
    // longer reported.
    if (!mLoggedBeyond) {
        mLoggedBeyond = true;
        Logger::LogWarning(std::string(kPanelName) + ": rule " + std::to_string(mItemNo) + " has no " + list +
                           " entry " + std::to_string(index) + "; counted as none");
    }
    return 0;
}

void BuyItemPanel::GetItemPrice(int32_t itemCount, int32_t buyCount) {
    if (mItemId <= 0 || !mRule) return;
    // What is left of the allowance. With 5 allowed and 3 bought it is 2: at a count of 1 the add
    // button stays on (1 < 2), at 2 it goes off.
    const int64_t allowed = static_cast<int64_t>(Entry("VIP", mRule->mVipList, mVipLevel)) - buyCount;
    if (allowed < 1) {
        EnableButton(mBuyItemAddCount.get(), false);
        return;
    }
    EnableButton(mBuyItemAddCount.get(), itemCount < allowed);
    int64_t total = 0;
    if (itemCount < 1) {
        EnableButton(mBuyItemDecCount.get(), false);
    } else {
        EnableButton(mBuyItemDecCount.get(), true);
        // Prices go by position after the units already bought. With prices {10, 10, 20, 20, 50},
        // 2 bought and a count of 3, units 2 to 4 add up to 20 + 20 + 50 = 90.
        for (int64_t k = buyCount; k < static_cast<int64_t>(buyCount) + itemCount; ++k) {
            if (k < 0 || static_cast<uint64_t>(k) >= mRule->mPriceList.size()) {
                // Called just for its warning; the total keeps what was summed so far.
                Entry("price", mRule->mPriceList, k);
                break;
            }
            total += mRule->mPriceList[static_cast<size_t>(k)];
        }
    }
    // Summed in 64 bits and clamped, because the stored total is 32-bit and a wrapped one could
    // pass the gold check in Buy.
    mTotalPirce = static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
    if (mBuyItemCost) mBuyItemCost->set_text(std::to_string(mTotalPirce));
    if (mBuyItemCount) mBuyItemCount->set_text(std::to_string(itemCount));
}

// The count buttons get their click handler here, as Start binds just confirm and cancel.
// Disabling leaves the handler in place and relies on the collider being off to stop clicks.
void BuyItemPanel::EnableButton(widgets::UIEventListener* button, bool enable) {
    if (!button) return;
    engine::GameObject* go = button->gameObject();
    if (auto* b = go->GetComponent<widgets::UIButton>()) b->set_enabled(enable);
    if (auto* box = go->GetComponent<widgets::BoxCollider>()) box->set_enabled(enable);
    if (engine::Transform* bg = go->transform()->Find("Background"))
        if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>())
            sprite->set_color(enable ? engine::Color::white : engine::Color::grey);
    if (enable) button->onClick = Listener::VoidDelegate::Handler(this, &BuyItemPanel::ChangeCount);
}

// The count is not bounded here; GetItemPrice switches the buttons off at the limits. The names
// compared must match the ends of the button paths in Awake.
void BuyItemPanel::ChangeCount(engine::GameObject* go) {
    if (!go) return;
    if (go->name() == "AddButton") ++mCurBuyItemCount;
    else if (go->name() == "DecButton") --mCurBuyItemCount;
    Play(kCountSound);
    GetItemPrice(mCurBuyItemCount, mYetBuyItemCount);
}

void BuyItemPanel::Buy(engine::GameObject*) {
    // A total equal to the gold passes.
    if (mCurCoin < mTotalPirce) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("gold_not_enough"));
        return;
    }
    Play(kBuySound);
    auto req = std::make_shared<BuyVipLvAwardReq>();
    req->setNo(mItemNo);
    req->setNum(mCurBuyItemCount);
    // Sending does not close the pop-up or change its count; FuliPackage::OnVipPowerBagBuyResp
    // closes it once the result is 1.
    if (!Client::SendMessage(ServerMessage::SERVER_VIP_POWER_BAG_BUY_REQ, req, Client::ServerName::GameServer))
        Logger::LogError(std::string(kPanelName) + ": request " + std::to_string(ServerMessage::SERVER_VIP_POWER_BAG_BUY_REQ) +
                         " not sent");
}

void BuyItemPanel::Cancel(engine::GameObject*) {
    Play(kBuySound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
