#include "features/shop/recharge/BuyItemPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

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
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BuyItemPanel);

namespace {

constexpr int32_t kBuySound = 200068;
constexpr const char* kPanelName = "BuyItemPanel";

template <class T>
T* Widget(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void BuyItemPanel::Awake() {
    engine::Transform* root = transform();
    mBuyItemDes = Widget<widgets::UILabel>(root, "RealPanel/Des");
    mBuyItemCount = Widget<widgets::UILabel>(root, "RealPanel/Count");
    mPrice = Widget<widgets::UILabel>(root, "RealPanel/Price");
    mAddButton = Widget<widgets::UIButton>(root, "RealPanel/BtnAdd");
    mMinusButton = Widget<widgets::UIButton>(root, "RealPanel/BtnMinus");
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    const std::pair<const char*, Handler> buttons[] = {
        {"RealPanel/BtnAdd", Handler(this, &BuyItemPanel::OnAdd)},
        {"RealPanel/BtnMinus", Handler(this, &BuyItemPanel::OnMinus)},
        {"RealPanel/BtnBuy", Handler(this, &BuyItemPanel::Buy)},
        {"RealPanel/BtnClose", Handler(this, &BuyItemPanel::Close)},
    };
    for (const auto& [path, handler] : buttons) {
        if (engine::Transform* t = root->Find(path))
            widgets::UIEventListener::Get(t->gameObject())->onClick = handler;
        else
            Logger::LogError(std::string(kPanelName) + ": missing \"" + path + "\"");
    }
}

void BuyItemPanel::Init(int32_t itemId, int32_t itemNo, int32_t buyCount) {
    if (itemId <= 0) return;
    mItemId = itemId;
    mItemNo = itemNo;
    mYetBuyItemCount = buyCount;
    mVipLevel = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    const std::string name = CommonUtils::GetItemNameByNo(mItemId);
    if (name.empty()) return;
    if (mBuyItemDes) mBuyItemDes->set_text(XmlFile::Instance().GetText("Item_shop", {name}));
    if (mBuyItemCount) mBuyItemCount->set_text("1");
    mCurBuyItemCount = 1;
    mRule = XmlFile::Instance().GetVipBuyRule(itemNo);
    if (mRule) GetItemPrice(mCurBuyItemCount, buyCount);
}

bool BuyItemPanel::CanBuyAfter(int32_t bought) const {
    if (!mRule || bought < 0 || mVipLevel < 0 || static_cast<size_t>(mVipLevel) >= mRule->mVipList.size()) return false;
    return bought < mRule->mVipList[static_cast<size_t>(mVipLevel)] && static_cast<size_t>(bought) < mRule->mPriceList.size();
}

void BuyItemPanel::GetItemPrice(int32_t itemCount, int32_t buyCount) {
    if (!mRule) return;
    int64_t total = 0;
    for (int32_t k = buyCount; k < buyCount + itemCount; ++k)
        if (k >= 0 && static_cast<size_t>(k) < mRule->mPriceList.size()) total += mRule->mPriceList[static_cast<size_t>(k)];
    mTotalPrice = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    if (mBuyItemCount) mBuyItemCount->set_text(std::to_string(itemCount));
    if (mPrice) mPrice->set_text(std::to_string(mTotalPrice));
    if (mAddButton) mAddButton->set_isEnabled(CanBuyAfter(buyCount + itemCount));
    if (mMinusButton) mMinusButton->set_isEnabled(itemCount > 1);
}

void BuyItemPanel::OnAdd(engine::GameObject*) {
    if (!CanBuyAfter(mYetBuyItemCount + mCurBuyItemCount)) return;
    GetItemPrice(++mCurBuyItemCount, mYetBuyItemCount);
}

void BuyItemPanel::OnMinus(engine::GameObject*) {
    if (mCurBuyItemCount <= 1) return;
    GetItemPrice(--mCurBuyItemCount, mYetBuyItemCount);
}

void BuyItemPanel::Buy(engine::GameObject*) {
    if (!mRule || mCurBuyItemCount < 1 || !CanBuyAfter(mYetBuyItemCount)) return;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBuySound);
    const auto& role = RoleData::Instance().get_RoleInfoResp();
    if (!role || role->getCoin() < mTotalPrice) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("gold_not_enough"));
        return;
    }
    auto req = std::make_shared<BuyVipLvAwardReq>();
    req->setNo(mItemNo);
    req->setNum(mCurBuyItemCount);
    if (!Client::SendMessage(ServerMessage::SERVER_VIP_POWER_BAG_BUY_REQ, req, Client::ServerName::GameServer))
        Logger::LogError(std::string(kPanelName) + ": request " + std::to_string(ServerMessage::SERVER_VIP_POWER_BAG_BUY_REQ) +
                         " not sent");
}

void BuyItemPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
