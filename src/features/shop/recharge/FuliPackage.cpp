/*
 * Lists the items sold under VIP purchase rules and tracks how many units were bought under each
 * rule. Init finds the grid and the row template, registers the two reply handlers and asks for
 * the counts; that reply stores them by rule number and builds the rows. A tap on a row's button
 * opens BuyItemPanel with the item, rule and count, and a successful purchase reply closes it,
 * updates the stored count and refreshes the row. The row names carry the item and rule numbers
 * that tie taps and replies to rows.
 */
#include "features/shop/recharge/FuliPackage.h"

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/recharge/BuyItemPanel.h"
#include "features/shop/recharge/ShopTabRows.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FuliPackage);

namespace {

constexpr int32_t kBuySound = 200068;
using M = ServerMessage;

// Gives "1203_7" for item 1203 under rule 7. BuyItem splits this name again and the purchase reply
// finds its row by it, so the format must stay in step with both.
std::string RowName(int32_t itemId, int32_t ruleNo) { return std::to_string(itemId) + "_" + std::to_string(ruleNo); }

}  // namespace

// The order matters: the grid and template must be known and the handlers registered before the
// query goes out, because its reply builds the rows. A query that could not be sent is only
// logged.
void FuliPackage::Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) {
    FindObjects();
    ReigsterMessage();
    if (!Client::SendMessageOnlyHead(M::SERVER_VIP_POWER_BAG_REQ))
        Logger::LogError("FuliPackage: request " + std::to_string(M::SERVER_VIP_POWER_BAG_REQ) + " not sent");
    BasePackage::Init(host, strTabsBtnPath);
}

void FuliPackage::FindObjects() {
    engine::Transform* root = transform();
    if (engine::Transform* grid = root->Find("Scroll View/ItemGrid")) m_ItemGrid = grid->gameObject();
    if (engine::Transform* item = root->Find("Scroll View/Item")) m_Item = item->gameObject();
    if (!m_ItemGrid || !m_Item) Logger::LogError(gameObject()->name() + ": missing \"Scroll View/ItemGrid\" or \"Scroll View/Item\"");
    // Drops counts from an earlier fill, so the coming reply starts from an empty map.
    mBuyItemCountDic.clear();
}

void FuliPackage::ReigsterMessage() {
    Client::NetMessageRegist(M::SERVER_VIP_POWER_BAG_RESP, EventDispatcher::EventHandler(this, &FuliPackage::OnVipPowerBagResp));
    Client::NetMessageRegist(M::SERVER_VIP_POWER_BAG_BUY_RESP,
                             EventDispatcher::EventHandler(this, &FuliPackage::OnVipPowerBagBuyResp));
    // Lets OnDestroy skip the removal when Init never ran.
    registered_ = true;
}

void FuliPackage::OnDestroy() {
    if (registered_ && !GlobalData::get_Instance().get_ApplicationIsQuit()) RemoveMessages();
}

void FuliPackage::RemoveMessages() {
    Client::NetMessageRemove(M::SERVER_VIP_POWER_BAG_RESP);
    Client::NetMessageRemove(M::SERVER_VIP_POWER_BAG_BUY_RESP);
}

void FuliPackage::OnVipPowerBagResp(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = RecordCast<QueryVipBuyResp>(args);
    if (!resp) return;
    // A result of 1 means success; with any other, the stored counts and the rows stay as they
    // were.
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    if (resp->getCount() < 1 || resp->getQueryList().empty()) return;
    for (const auto& entry : resp->getQueryList()) {
        if (!entry) continue;
        if (mBuyItemCountDic.count(entry->getNo()))
            Logger::LogWarning("FuliPackage: rule " + std::to_string(entry->getNo()) + " reported twice; the later count kept");
        mBuyItemCountDic[entry->getNo()] = entry->getBuyNum();
    }
    // Comes after the loop because ShowItemView looks up each item's rule in the stored counts.
    ShowItemView();
}

// `bought` also serves as the index of the next unit's price. With 5 allowed and 3 bought, 2 are
// left and the cost shown is mPriceList[3], the price of the fourth unit.
void FuliPackage::ShowLimit(engine::Transform* row, const VIPItemBuyRule& rule, int32_t ruleNo, int32_t bought) {
    const int32_t vip = ShopPaymentData::get_CURRENT_VIP_LEVEL();
    bool priced = true;
    int32_t allowed = 0;
    // A negative level turns into a huge unsigned value here, so it takes the fallback branch too.
    if (static_cast<size_t>(vip) < rule.mVipList.size()) {
        allowed = rule.mVipList[static_cast<size_t>(vip)];
    } else {
        // Beyond the rule's levels: the highest level's allowance, no price.
        Logger::LogWarning("FuliPackage: rule " + std::to_string(ruleNo) + " has no allowance for VIP level " +
                           std::to_string(vip) + "; its highest is shown");
        // This fallback concerns the row's display; BuyItemPanel counts the same level as an
        // allowance of 0.
        allowed = rule.mVipList.empty() ? 0 : rule.mVipList.back();
        priced = false;
    }
    const int32_t left = allowed - bought;
    shoptabs::SetLabel(row, "Content/LimitLabel", shoptabs::LimitText(left));
    if (priced && bought >= 0 && static_cast<size_t>(bought) < rule.mPriceList.size()) {
        shoptabs::SetLabel(row, "Content/CostLabel", std::to_string(rule.mPriceList[static_cast<size_t>(bought)]));
    } else {
        // A missing price is worth a warning only while units are left; a price list that ends
        // with the allowance is normal. The price index counts from 0 and the message from 1,
        // hence the + 1.
        if (priced && left > 0)
            Logger::LogWarning("FuliPackage: rule " + std::to_string(ruleNo) + " has no price for purchase " +
                               std::to_string(bought + 1));
        shoptabs::SetLabel(row, "Content/CostLabel", "");
    }
    if (left <= 0) shoptabs::SetBuyable(row, false);
}

void FuliPackage::ShowItemView() {
    XmlFile& xml = XmlFile::Instance();
    const auto& list = xml.GetVipBuyList();
    if (list.empty() || !m_ItemGrid || !m_Item) return;
    for (const VIPItemBuy& item : list) {
        engine::GameObject* row = engine::Instantiate(m_Item.get());
        row->transform()->SetParent(m_ItemGrid->transform(), false);
        row->transform()->set_localScale(engine::Vector3::one);
        row->SetActive(true);
        // BuyItem reads its numbers from this name through the button's parent, so "GetBtn" has to
        // stay a direct child of the row.
        row->set_name(RowName(item.mItemId, item.mBuyRuleId));
        engine::Transform* r = row->transform();
        if (engine::Transform* button = r->Find("GetBtn"))
            widgets::UIEventListener::Get(button->gameObject())->onClick =
                widgets::UIEventListener::VoidDelegate::Handler(this, &FuliPackage::BuyItem);
        shoptabs::SetLabel(r, "Icon/Name", CommonUtilsDisplay::GetItemNameByNo(item.mItemId));
        if (engine::Transform* icon = r->Find("Icon/Type")) {
            if (auto* sprite = icon->gameObject()->GetComponent<widgets::UISprite>()) {
                sprite->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(std::to_string(item.mItemId)));
                sprite->set_spriteName(std::to_string(item.mItemId));
            }
        }
        // Cleared first, so a row without a reported count or a rule does not show the template's
        // price text.
        shoptabs::SetLabel(r, "Content/CostLabel", "");
        const PropInfo* prop = xml.GetPropInfo(item.mItemId);
        shoptabs::SetLabel(r, "Content/GetLabel", prop ? prop->explain : std::string());
        auto bought = mBuyItemCountDic.find(item.mBuyRuleId);
        const VIPItemBuyRule* rule = xml.GetVipBuyRule(item.mBuyRuleId);
        // When either is unknown, the limit label and the buy button keep the template's state.
        if (bought != mBuyItemCountDic.end() && rule) ShowLimit(r, *rule, item.mBuyRuleId, bought->second);
    }
    // Laid out once after the loop, when the rows are all in the grid; the scroll view, sitting on
    // the grid's parent, is reset last so that it works from the final positions.
    if (auto* grid = m_ItemGrid->GetComponent<widgets::UIGrid>()) grid->Reposition();
    engine::Transform* parent = m_ItemGrid->transform()->parent();
    if (auto* scroll = parent ? parent->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr) scroll->ResetPosition();
}

void FuliPackage::BuyItem(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    if (!row) return;
    const std::vector<std::string> parts = SplitStrings(row->gameObject()->name(), '_');
    if (parts.size() < 2) return;
    // "1203_7" gives item 1203 and rule 7. An unreadable part becomes 0, and BuyItemPanel::Init
    // ignores an item of 0.
    const int32_t itemId = ParseInt32(parts[0]).value_or(0);
    const int32_t no = ParseInt32(parts[1]).value_or(0);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBuySound);
    int32_t bought = 0;
    if (auto it = mBuyItemCountDic.find(no); it != mBuyItemCountDic.end())
        bought = it->second;
    else
        Logger::LogWarning("FuliPackage: rule " + std::to_string(no) + " was not reported; 0 bought assumed");
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("BuyItemPanel") : nullptr;
    // The panel needs the count bought so far, since both its allowance and its first unit's price
    // depend on it.
    if (BuyItemPanel* panel = opened ? opened->gameObject()->GetComponent<BuyItemPanel>() : nullptr)
        panel->Init(itemId, no, bought);
}

void FuliPackage::OnVipPowerBagBuyResp(int32_t, const void*, std::shared_ptr<MessageBody> args) {
    auto resp = RecordCast<BuyVipLvAwardResp>(args);
    if (!resp) return;
    // On a refusal the pop-up stays open and the stored count is unchanged.
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("BuyItemPanel");
    auto it = mBuyItemCountDic.find(resp->getNo());
    if (it == mBuyItemCountDic.end()) return;
    // The reply's number replaces the stored one instead of being added, so it is taken as the
    // total bought under the rule. Being stored before the row is looked up, it reaches the next
    // BuyItem even if no row is found.
    it->second = resp->getBuyNum();
    const std::string name = GetItemGameObjectName(resp->getNo());
    engine::Transform* row = !name.empty() && m_ItemGrid ? m_ItemGrid->transform()->Find(name) : nullptr;
    const VIPItemBuyRule* rule = XmlFile::Instance().GetVipBuyRule(resp->getNo());
    if (!row || !rule) return;
    ShowLimit(row, *rule, resp->getNo(), resp->getBuyNum());
}

// Rebuilds a row's name from the rule number alone by searching the sale list; the first item with
// that rule is taken. An empty result tells the caller that there is no row to refresh.
std::string FuliPackage::GetItemGameObjectName(int32_t itemNo) const {
    for (const VIPItemBuy& item : XmlFile::Instance().GetVipBuyList())
        if (item.mBuyRuleId == itemNo) return RowName(item.mItemId, itemNo);
    return {};
}

}  // namespace game
