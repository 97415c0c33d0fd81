/*
 * Turns a stored store reply into a grid of item rows and turns clicks on them into buy and
 * refresh requests. Each row's object name carries five numbers, and the click handlers read the
 * item back from that name rather than from a pointer. Init has to find the panes before
 * SetShopData can fill the grid. The reply kept in queryResp is the source for stock, currency and
 * the refresh price. After a purchase SetQueryResp books the answer into that reply and BuySuccess
 * then updates the row from it, so the two have to run in that order.
 */
#include "features/pvp/AsyncPvpShop.h"

#include <algorithm>
#include <any>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/pvp/AsyncPvpUIPanel.h"
#include "features/pvp/RankPageRows.h"
#include "features/pvp/SyncPvpPanel.h"
#include "net/records/StoreRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ConditionInfo.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemGetPanel.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

constexpr uint8_t kArenaStore = 1;
constexpr uint8_t kRealTimeStore = 5;
constexpr int kNameUnits = 5;        // a longer item name is cut to its first five units
constexpr int kNameBgFrom = 4;       // names longer than this widen their background
// A count of 5 adds 15 * 5 - 60 = 15 to the width, while 4 would add 0, so the widening starts at
// the threshold without a jump.
constexpr int kNameBgPerUnit = 15;   // by 15 per unit ...
constexpr int kNameBgBase = 60;      // ... less 60
constexpr int32_t kCellDepth = 2;
const engine::Vector3 kCostIconInDialog(-75, -10, 0);

// The open screen's shop tab of that store type, or null.
AsyncPvpShop* OpenShop(uint8_t type) {
    // If the screen's instance is null, control falls through to the final null return, so callers
    // have to test the result.
    if (type == kArenaStore)
        if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance()) return &screen->shop;
    if (type == kRealTimeStore)
        if (SyncPvpPanel* panel = SyncPvpPanel::Instance()) return &panel->shop;
    return nullptr;
}

// The refresh dialog's OK: the tab of the store type given with the dialog pays for it.
void RefreshFromDialog(std::any param) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches an
    // exact uint8_t, so the dialog's parameter must not be passed as an int.
    const auto* type = std::any_cast<uint8_t>(&param);
    if (!type) return;
    // The tab is looked up at the moment of the OK, not captured when the dialog opened, so a
    // screen that has gone by then simply sends nothing.
    if (AsyncPvpShop* shop = OpenShop(*type)) shop->EnterRefresh();
}

// A condition text parsed without throwing: nullopt (logged) for a text that is no condition.
std::optional<ConditionInfo> Condition(const std::string& text) {
    try {
        return LoadDataFormXML::ConditionResolve(text);
    } catch (const std::exception& e) {
        Logger::LogError("store tab: the cost \"" + text + "\" is no condition: " + e.what());
        return std::nullopt;
    }
}

// The item's name and description by the kind of its number; empty without a row.
std::pair<std::string, std::string> NameAndExplain(int32_t itemNo) {
    const XmlFile& xml = XmlFile::Instance();
    // The kinds are tried in this order, and the first match decides: a number of that kind
    // without a row goes straight to the empty pair, not on to the next kind.
    if (CommonUtils::IsEquip(itemNo)) {
        if (const EquipInfo* row = xml.GetEquipInfo(itemNo)) return {CommonUtilsDisplay::GetEquipName(row->No, -1), row->Explain};
    } else if (CommonUtils::IsMagic(itemNo)) {
        if (const MagicInfo* row = xml.GetMagicInfo(itemNo)) return {row->name, row->explain};
    } else if (CommonUtils::IsProp(itemNo)) {
        if (const PropInfo* row = xml.GetPropInfo(itemNo)) return {row->name, row->explain};
    }
    return {};
}

// The buy button of an item shows its disabled look and cannot be pressed.
void DisableBuy(engine::Transform* item) {
    engine::Transform* buy = item->Find("ButtonBuy");
    if (!buy) return;
    auto* sprite = buy->gameObject()->GetComponent<widgets::UISprite>();
    auto* button = buy->gameObject()->GetComponent<widgets::UIButton>();
    // The sprite changes only if the button names a disabled one. The collider below is switched
    // off in either case, and that is what stops the press.
    if (sprite && button && !button->disabledSprite.empty()) sprite->set_spriteName(button->disabledSprite);
    if (auto* box = buy->gameObject()->GetComponent<widgets::BoxCollider>()) box->set_enabled(false);
}

// The pointer belongs to the reply and is good only while that reply is kept. Null entries are
// skipped, and the first entry with the id wins.
StoreItemRe* StoredItem(QueryStoreResp* resp, int32_t id) {
    if (!resp) return nullptr;
    for (const auto& item : resp->getList())
        if (item && item->getId() == id) return item.get();
    return nullptr;
}

}  // namespace

// Reads back what MakeItemName wrote. On failure `out` is left untouched, so callers must not use
// it after a false.
bool AsyncPvpShop::ParseItemName(const std::string& name, ItemName& out) {
    const std::vector<std::string_view> parts = SplitText(name, '-');
    std::optional<int32_t> v[5];
    if (parts.size() == 5)
        for (size_t i = 0; i < 5; ++i) v[i] = ParseInt32(parts[i]);
    if (parts.size() != 5 || !v[0] || !v[1] || !v[2] || !v[3] || !v[4]) {
        Logger::LogWarning("store tab: the item name \"" + name + "\" is no five numbers joined by \"-\"");
        return false;
    }
    // The order here has to match both the members of ItemName and the order in which MakeItemName
    // joins them.
    out = {*v[0], *v[1], *v[2], *v[3], *v[4]};
    return true;
}

// For example id 7, cost 50, item 1203, stock 10, not sold out gives "7-50-1203-10-0". No number
// may be negative, since its minus sign would be taken for a separator when the name is split
// again.
std::string AsyncPvpShop::MakeItemName(int32_t id, int32_t costNum, int32_t itemNo, int32_t itemNum, bool soldOut) {
    return std::to_string(id) + "-" + std::to_string(costNum) + "-" + std::to_string(itemNo) + "-" +
           std::to_string(itemNum) + "-" + (soldOut ? "1" : "0");
}

AsyncPvpShop::AsyncPvpShop(uint8_t type, engine::Transform* tran) : shopType(type) {
    if (tran) Init(tran);
}

void AsyncPvpShop::Init(engine::Transform* tran) {
    root_ = tran;
    // The prefab also serves as the landmark: the scroll view and the grid are searched beside it,
    // under its parent. Without it both stay null and SetShopData builds no rows.
    itemPrefab_ = Pane("ShopItems/Item");
    engine::Transform* beside = itemPrefab_ ? itemPrefab_->parent() : nullptr;
    scrollView_ = beside ? beside->Find("ScrollView") : nullptr;
    itemGrid_ = beside ? beside->Find("ScrollView/Grid") : nullptr;
    // The handler is assigned, not added, so running Init again does not make one press count
    // twice.
    if (engine::Transform* t = Pane("ButtonRefresh"))
        Listener::Get(t->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { OnRefreshHandler(go); });
}

engine::Transform* AsyncPvpShop::Pane(const char* path) const {
    return root_ ? root_->Find(path) : nullptr;
}

// A null parent, a missing child and a child without a label all give null.
widgets::UILabel* AsyncPvpShop::GetUILabel(engine::Transform* parent, const std::string& labelName) {
    engine::Transform* t = parent ? parent->Find(labelName) : nullptr;
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

// A null reply clears the stored one but leaves the rows on screen as they are, because the
// rebuild returns at once without a reply.
void AsyncPvpShop::SetShopData(std::shared_ptr<QueryStoreResp> reply) {
    queryResp = std::move(reply);
    SetShopData();
}

void AsyncPvpShop::SetRefreshTime() {
    engine::Transform* t = Pane("LabelRemainTime");
    auto* timer = t ? t->gameObject()->GetComponent<TimeRecount>() : nullptr;
    if (!timer || !queryResp) return;
    // A store without an automatic refresh (time 0) counts nothing: a count from 0 would be
    // over at once and ask for the store again every second.
    if (queryResp->getRefreshTime() <= 0) {
        timer->set_enabled(false);
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(std::string());
        return;
    }
    timer->type = TimeRecount::TimeType::SHOP;
    // The tab asks for its own store: the store window's type would leave it unrefreshed.
    const uint8_t type = shopType;
    // This runs on every rebuild. Without the clearing, handlers would pile up and one expiry
    // would send several queries.
    timer->onTimeOver.Clear();
    // The lambda holds a copy of the type and not the tab, so it does not depend on the tab still
    // existing when the time is up.
    timer->onTimeOver += Callback<>::Handler(timer, [type] { ShopMsgSender::QueryStore(type); });
    // The reply gives a point in time, not a duration: a refresh at 5000 with the system time at
    // 4400 counts down 600 seconds.
    timer->set_timeInSecond(queryResp->getRefreshTime() - GlobalData::Instance().GetSystemTime());
}

void AsyncPvpShop::SetShopData() {
    if (!queryResp) return;
    SetRefreshTime();
    engine::Transform* grid = itemGrid_.get();
    if (!grid || !itemPrefab_) return;
    while (grid->childCount() > 0) {
        engine::GameObject* old = grid->GetChild(0)->gameObject();
        // Detaching is what lowers childCount inside this loop, whenever Destroy takes effect.
        // Without it the loop could keep meeting the same child.
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    for (const auto& storeItem : queryResp->getList()) {
        if (!storeItem) continue;
        const StoreItemRe& it = *storeItem;
        auto [name, explain] = NameAndExplain(it.getItemNo());
        const bool soldOut = it.getItemNum() == it.getBuyNum();
        // The row and its icon cell both get this name, so a click on the cell can be resolved
        // without looking at its parents.
        const std::string itemName = MakeItemName(it.getId(), it.getCostNum(), it.getItemNo(), it.getItemNum(), soldOut);
        engine::GameObject* copy = engine::Instantiate(itemPrefab_->gameObject());
        copy->set_name(itemName);
        engine::Transform* item = copy->transform();

        int units = 0;
        const std::string shown = widgets::Utf16Prefix(name, kNameUnits, &units);
        // Each copy starts from the prefab's own width, so the widening does not add up over
        // rebuilds.
        if (units > kNameBgFrom)
            if (engine::Transform* bg = item->Find("LabelName/Sprite"))
                if (auto* sprite = bg->gameObject()->GetComponent<widgets::UISprite>())
                    sprite->set_width(sprite->width() + kNameBgPerUnit * units - kNameBgBase);

        if (engine::Transform* parent = item->Find("ItemParent")) {
            CommonItemShow* cell = CommonItemShow::Create(
                parent, kCellDepth, it.getItemNo(), 0, Click(this, [this](engine::GameObject* go) { OnCheckHandler(go); }),
                it.getId(), -1, false, nullptr);
            if (cell) cell->gameObject()->set_name(itemName);
        }
        rankpage::SetText(item, "LabelName", shown);
        if (engine::Transform* buy = item->Find("ButtonBuy"))
            Listener::Get(buy->gameObject())->onClick = Click(this, [this](engine::GameObject* go) { DoBuyHandler(go); });
        rankpage::SetText(item, "LabelExplain", explain);
        rankpage::SetText(item, "LabelCost", std::to_string(it.getCostNum()));
        if (engine::Transform* icon = item->Find("LabelCost/Sprite"))
            if (auto* sprite = icon->gameObject()->GetComponent<widgets::UISprite>()) {
                // The text of the condition type doubles as the sprite name of the currency icon.
                sprite->set_spriteName(CommonUtilsRules::GetConditionType(it.getCostType()));
                sprite->MakePixelPerfect();
            }
        rankpage::SetShown(item, "Empty", soldOut);
        if (soldOut) DisableBuy(item);
        const XmlFile& xml = XmlFile::Instance();
        // What is left is the stock less the number bought: 10 offered and 7 bought show 3.
        rankpage::SetText(item, "LabelCount",
                          xml.GetText("async_2", {soldOut ? std::string("0") : std::to_string(it.getItemNum() - it.getBuyNum())}));

        item->SetParent(grid, false);
        item->set_localPosition(engine::Vector3(0, 0, 0));
        item->set_localScale(engine::Vector3(1, 1, 1));
        // The row is switched on only once it is filled and placed, whatever active state it took
        // over from the prefab.
        copy->SetActive(true);
    }
    // The rows all sit at the origin until the grid lays them out. This has to come before the
    // scroll view is reset, which works from the placed content.
    if (auto* g = grid->gameObject()->GetComponent<widgets::UIGrid>()) {
        g->Reposition();
        g->set_repositionNow(true);
    }
    if (scrollView_)
        if (auto* view = scrollView_->gameObject()->GetComponent<widgets::UIScrollView>()) view->ResetPosition();
}

void AsyncPvpShop::OnCheckHandler(engine::GameObject* go) {
    ItemName fields;
    // The clicked object is the icon cell, which carries the row's name. Of the five numbers only
    // the item number is used here.
    if (!go || !ParseItemName(go->name(), fields)) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->OpenUI(CommonPropDetailPanel::kPanelName, true) : nullptr;
    auto* panel = t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr;
    if (!panel) return;
    panel->SetItemInfo(fields.itemNo, false, false, false, false);
    panel->ShowFromBtnMid(fields.itemNo);
}

void AsyncPvpShop::DoBuyHandler(engine::GameObject* go) {
    if (!go) return;
    const std::string* name = &go->name();
    // The buy button's own name has no dash, so the name is taken from its direct parent, the row.
    // The button therefore has to stay an immediate child of the row.
    if (name->find('-') == std::string::npos) {
        engine::Transform* parent = go->transform()->parent();
        if (!parent) return;
        name = &parent->gameObject()->name();
    }
    ItemName fields;
    // The sold-out flag comes from the row's name, which BuySuccess rewrites after a purchase.
    if (!ParseItemName(*name, fields) || fields.soldOut == 1) return;
    // The check is in the store's currency, whatever the item shows: the server decides.
    const int32_t currency = queryResp ? queryResp->getCurrencyType() : 0;
    // The condition text is the currency's type and the amount joined by a dash, the same two-part
    // form that the refresh cost has.
    const auto cost = Condition(CommonUtilsRules::GetConditionType(currency) + "-" + std::to_string(fields.costNum));
    if (!cost) return;
    // The request carries only the store type and the row's id. The price in the name serves the
    // local check and is not sent.
    if (CommonUtilsRules::IsMeetCondition(&*cost, true)) ShopMsgSender::BuyItem(shopType, fields.id);
}

std::string AsyncPvpShop::RefreshCost() const {
    // The price asked for is that of the next step: a count of 2 in the reply looks up step 3, and
    // without a reply it is step 1.
    return XmlFile::Instance().GetRefreshCost(shopType, (queryResp ? queryResp->getBuyNum() : 0) + 1);
}

void AsyncPvpShop::OnRefreshHandler(engine::GameObject*) {
    const std::string cost = RefreshCost();
    // The parts are views into `cost`, which must outlive them; the dialog is therefore given
    // string copies.
    const std::vector<std::string_view> parts = SplitText(cost, '-');
    if (parts.size() != 2) {
        Logger::LogError("store tab: store " + std::to_string(shopType) + " has no refresh cost (\"" + cost + "\")");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    // Nothing is paid here. The OK leads through RefreshFromDialog to EnterRefresh, with the store
    // type travelling along as the parameter.
    ui->ShowDialog(XmlFile::Instance().GetText("pvpshop_1", {std::string(parts[1])}),
                   UIMgr::PromptHandler(&RefreshFromDialog), std::any(shopType), true);
    // The icon is set after ShowDialog, since it goes to the dialog's panel instance.
    if (SystemInfoPanel* dialog = SystemInfoPanel::get_Instance())
        dialog->SetCostType(std::string(parts[0]), kCostIconInDialog);
}

void AsyncPvpShop::EnterRefresh() {
    // The cost is worked out anew, so a reply that came in while the dialog was open decides what
    // is checked.
    const auto cost = Condition(RefreshCost());
    if (cost && CommonUtilsRules::IsMeetCondition(&*cost, true)) ShopMsgSender::RefreshStore(shopType);
}

void AsyncPvpShop::SetQueryResp(std::shared_ptr<BuyResp> resp) {
    if (!resp || !queryResp || resp->getStoreType() != shopType) return;
    // The bought number is added to the running total, so each answer must be booked exactly once.
    if (StoreItemRe* item = StoredItem(queryResp.get(), resp->getStoreItemId()))
        item->setBuyNum(item->getBuyNum() + resp->getBuyNum());
    else
        Logger::LogWarning("store tab: bought item " + std::to_string(resp->getStoreItemId()) + " is not in store " +
                           std::to_string(shopType) + "'s offer");
    // The change is added with its sign, so spending has to arrive as a negative number: 500 and
    // -50 leave 450. It is booked even if the item was not found.
    queryResp->setCurrencyNum(queryResp->getCurrencyNum() + resp->getSourceChange());
}

void AsyncPvpShop::BuySuccess(uint8_t type, int32_t itemId, int32_t buyNum) {
    // The purchase is recorded before the checks, so one for another store type, or one without a
    // grid, is kept as well.
    bought.push_back({type, itemId, buyNum});
    if (type != shopType || !itemGrid_) return;
    engine::Transform* grid = itemGrid_.get();
    for (int k = 0; k < grid->childCount(); ++k) {
        engine::Transform* item = grid->GetChild(k);
        ItemName fields;
        const std::string& name = item->gameObject()->name();
        const size_t dash = name.find('-');
        // Comparing the first number alone skips other rows cheaply, and a child whose name is no
        // item name is passed over without a warning. A failed parse is an empty optional, which
        // equals no id.
        if (ParseInt32(std::string_view(name).substr(0, dash)) != itemId || !ParseItemName(name, fields)) continue;
        // What is left is counted from the stored item: without it nothing changes.
        const StoreItemRe* stored = StoredItem(queryResp.get(), itemId);
        if (!stored) {
            Logger::LogWarning("store tab: bought item " + std::to_string(itemId) + " is shown but not stored; nothing changed");
            return;
        }
        // The stored count already includes this purchase: with a stock of 10, 9 bought before and
        // 1 now, 10 >= 10 marks the row sold out.
        const bool soldOut = stored->getBuyNum() >= stored->getItemNum();
        rankpage::SetShown(item, "Empty", soldOut);
        if (soldOut) DisableBuy(item);
        // Only the flag changes. The icon cell keeps its old name, which does no harm because its
        // handler reads just the item number.
        const std::string renamed = MakeItemName(fields.id, fields.costNum, fields.itemNo, fields.itemNum, soldOut);
        item->gameObject()->set_name(renamed);
        // This is the balance SetQueryResp has already adjusted, and it goes to the screen that
        // hosts this store type.
        const std::string amount = std::to_string(queryResp->getCurrencyNum());
        if (shopType == kRealTimeStore) {
            if (SyncPvpPanel* panel = SyncPvpPanel::Instance()) panel->SetMoneyLabel(amount);
        } else if (shopType == kArenaStore) {
            if (AsyncPvpUIPanel* screen = AsyncPvpUIPanel::get_Instance()) screen->SetCourage(amount);
        }
        rankpage::SetText(item, "LabelCount",
                          XmlFile::Instance().GetText("async_2", {std::to_string(stored->getItemNum() - stored->getBuyNum())}));
        CommonItemGetPanel::Create(fields.itemNo, buyNum);
        return;
    }
}

}  // namespace game
