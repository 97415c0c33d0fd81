/*
 * Keeps store replies by tab, draws the current one as rows of goods and sends the player's
 * purchases and refreshes to the server. Start sends the query; QueryStoreSuccess caches the reply
 * and hands it to Init if its store is the one on screen. The selected tab is stored nowhere but
 * in the tabs' "BtnDown" nodes, so these must be switched before anything asks for the current
 * type or reply. A row's object name carries its goods data from Init to the buy click and on to
 * the purchase reply. After a purchase SetQueryResp has to change the cache before BuySuccess
 * repaints the row from it.
 */
#include "features/shop/ShopPanel.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <exception>
#include <vector>

#include "core/Callback.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/shop/VIP.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/ShopPaymentData.h"
#include "net/records/StoreRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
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
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopPanel);

namespace {

using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

// Set in Awake and cleared in OnDestroy; dialog and timer callbacks go through it instead of
// holding a window that may be gone.
ShopPanel* gInstance = nullptr;
int32_t gShopType = 0;

constexpr int32_t kNormal = 4, kBlackMarket = 7, kTurkShop = 9;
constexpr int32_t kCampaign = 2, kExploit = 6, kAttackMutual = 10;
constexpr int32_t kMoneyCost = 1;
// A goods name is cut to this many UTF-16 units.
constexpr int kNameUnits = 5;
// The name background grows by 15 * units - 60, so a name of 5 units widens it by 75 - 60 = 15.
constexpr int kNameBgPerUnit = 15, kNameBgBase = 60;
constexpr int kScrollFrom = 5;  // rows; fewer do not scroll
constexpr int32_t kCellDepth = 2;
// The order here is the index into both typeBtns and queryResps: 4 is 0, 7 is 1, 9 is 2.
// Reordering it would also break BuyShopSuccess, which takes its reply number as such an index.
constexpr const char* kTabNames[3] = {"4", "7", "9"};
const engine::Vector3 kCostIconInDialog(-75, -10, 0);

// Store types that show the owned currency and have no refresh button.
bool ShowsCurrency(int32_t type) { return type == kExploit || type == kCampaign || type == kAttackMutual; }

// Null passes through: a missing parent or path gives null, and the helpers below ignore null. A
// prefab lacking a node therefore loses that detail and the rest of the window still works.
engine::GameObject* Child(engine::Transform* t, std::string_view path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}
engine::GameObject* Child(engine::GameObject* go, std::string_view path) { return Child(go ? go->transform() : nullptr, path); }

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Reads the object's own active flag, not whether its parents are active too.
bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}
std::string TextOf(engine::GameObject* go) {
    auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void SetCollider(engine::GameObject* go, bool on) {
    if (auto* c = go ? go->GetComponent<engine::Collider>() : nullptr) c->set_enabled(on);
}

void Tip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text);
}

// ConditionResolve may throw on a malformed price; the exception ends here as nullopt, and callers
// then send no request.
std::optional<ConditionInfo> Condition(const std::string& text) {
    try {
        return LoadDataFormXML::ConditionResolve(text);
    } catch (const std::exception& e) {
        Logger::LogError("ShopPanel: the price \"" + text + "\" is no condition: " + e.what());
        return std::nullopt;
    }
}

// The gold price of a shop's opening for good (Base "Condition309" black market, "Condition310"
// the Turkish merchant); 0 (logged) without a row.
int32_t OpeningPrice(int32_t type) {
    const char* key = type == kTurkShop ? "Condition310" : "Condition309";
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    const std::optional<int32_t> price = row ? ParseInt32(row->Amount) : std::nullopt;
    if (!price) Logger::LogWarning(std::string("ShopPanel: no opening price ") + key);
    return price.value_or(0);
}

// The kind of the number picks the table. A number of a known kind without a row gives two empty
// strings; the other tables are not tried.
std::pair<std::string, std::string> NameAndExplain(int32_t itemNo) {
    const XmlFile& xml = XmlFile::Instance();
    if (CommonUtils::IsProp(itemNo)) {
        if (const PropInfo* row = xml.GetPropInfo(itemNo)) return {row->name, row->explain};
    } else if (CommonUtils::IsEquip(itemNo)) {
        if (const EquipInfo* row = xml.GetEquipInfo(itemNo)) return {CommonUtilsDisplay::GetEquipName(row->No, -1), row->Explain};
    } else if (CommonUtils::IsMagic(itemNo)) {
        if (const MagicInfo* row = xml.GetMagicInfo(itemNo)) return {row->name, row->explain};
    }
    return {};
}

// A sold-out row: the mark, the buy button's disabled look, its grey caption and no collider.
void ShowSoldOut(engine::Transform* row, bool soldOut) {
    SetShown(Child(row, "Empty"), soldOut);
    // The changes to the button below are one-way: passing false hides "Empty" and does not bring
    // the button back. Rows get a working button by being copied anew from the template in Init.
    if (!soldOut) return;
    engine::GameObject* buy = Child(row, "ButtonBuy");
    if (!buy) return;
    auto* sprite = buy->GetComponent<widgets::UISprite>();
    auto* button = buy->GetComponent<widgets::UIButton>();
    if (sprite && button && !button->disabledSprite.empty()) sprite->set_spriteName(button->disabledSprite);
    SetShown(Child(buy, "Label"), false);
    SetShown(Child(buy, "GrayLabel"), true);
    SetCollider(buy, false);
}

// The whole text must be one number: "" and "12a" both give nullopt, the second because parsing
// stops before the end.
std::optional<int64_t> Int64(const std::string& text) {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The pointer belongs to the reply's list, so use it only while that reply is held.
StoreItemRe* Goods(QueryStoreResp* resp, int32_t id) {
    if (!resp) return nullptr;
    for (const auto& item : resp->getList())
        if (item && item->getId() == id) return item.get();
    return nullptr;
}

// The window may have closed while the dialog was open, so it is looked up again on confirmation.
void RefreshFromDialog(std::any) {
    if (ShopPanel* shop = ShopPanel::Instance()) shop->EnterRefresh();
}
// The parameter must hold exactly an int32_t, as ChangeType passes it; with another type any_cast
// gives null and nothing is bought.
void BuyShopFromDialog(std::any param) {
    const auto* type = std::any_cast<int32_t>(&param);
    if (ShopPanel* shop = ShopPanel::Instance(); shop && type) shop->BuyShop(*type);
}

}  // namespace

// The fields stand in MakeRowKey's order, and both must change together. "12-50-3001-5-0-1" reads
// as id 12, cost 50, item 3001, limit 5, not sold out, cost type 1.
std::optional<ShopPanel::RowKey> ShopPanel::ParseRowKey(const std::string& key) {
    const std::vector<std::string_view> parts = SplitText(key, '-');
    std::optional<int32_t> v[6];
    bool ok = parts.size() == 6;
    for (size_t i = 0; ok && i < 6; ++i) ok = (v[i] = ParseInt32(parts[i])).has_value();
    if (!ok) {
        Logger::LogWarning("ShopPanel: the row key \"" + key + "\" is no six numbers joined by \"-\"");
        return std::nullopt;
    }
    return RowKey{*v[0], *v[1], *v[2], *v[3], *v[4], *v[5]};
}

std::string ShopPanel::MakeRowKey(const RowKey& k) {
    return std::to_string(k.id) + "-" + std::to_string(k.costNum) + "-" + std::to_string(k.itemNo) + "-" +
           std::to_string(k.itemNum) + "-" + std::to_string(k.soldOut) + "-" + std::to_string(k.costType);
}

ShopPanel* ShopPanel::Instance() { return gInstance; }
void ShopPanel::SetShopType(int32_t type) { gShopType = type; }
int32_t ShopPanel::GetShopType() { return gInstance ? gInstance->GetCurShowShopType() : gShopType; }

// For the general store the selection is read from the tabs: the active one whose "BtnDown" is
// shown. A hidden tab does not count even if its "BtnDown" is still on, so right after the current
// tab is hidden the result is 0 until ChangeType selects another.
int32_t ShopPanel::GetCurShowShopType() const {
    if (gShopType != kNormal) return gShopType;
    for (const auto& tab : typeBtns)
        if (tab && tab->activeSelf() && Shown(Child(tab.get(), "BtnDown")))
            return ParseInt32(tab->name()).value_or(0);
    return 0;
}

int ShopPanel::TabIndexOf(int32_t storeType) const {
    for (int i = 0; i < 3; ++i)
        if (ParseInt32(kTabNames[i]) == storeType) return i;
    return -1;
}

// A window of a single store keeps its reply in slot 0. In the general store slot 0 is store 4's,
// and it also answers when no tab is selected.
QueryStoreResp* ShopPanel::GetCurQueryResp() const {
    if (gShopType != kNormal) return queryResps[0].get();
    const int i = TabIndexOf(GetCurShowShopType());
    return queryResps[i < 0 ? 0 : i].get();
}

QueryStoreResp* ShopPanel::GetCachedResp(int32_t storeType) const {
    for (const auto& r : queryResps)
        if (r && r->getStoreType() == storeType) return r.get();
    return nullptr;
}

void ShopPanel::Awake() { gInstance = this; }

void ShopPanel::FindChildObjs() {
    if (found_) return;
    found_ = true;
    engine::Transform* t = transform();
    for (int i = 0; i < 3; ++i) typeBtns[i] = Child(t, std::string("RealPanel/Info/TypeBtns/") + kTabNames[i]);
    closeBtn = Child(t, "RealPanel/Window/BtnClose");
    refreshBtn = Child(t, "RealPanel/Info/ButtonRefresh");
    costSprite = Child(t, "RealPanel/Info/Own/SpriteCostType");
    coinCount = Child(t, "RealPanel/Info/Own/LabelCoin");
    refreshTime = Child(t, "RealPanel/Info/LabelTime");
    scrollView = Child(t, "RealPanel/Info/ScrollView");
    engine::GameObject* grid = Child(scrollView.get(), "Grid");
    itemGrid = grid ? grid->transform() : nullptr;
    itemPrefab = Child(t, "RealPanel/Info/ItemObj");
    m_EarlyZMask = Child(t, "EarlyZ_Mask");
    if (!typeBtns[0] || !itemGrid || !itemPrefab) Logger::LogWarning("ShopPanel: the prefab lacks its tabs or goods row");
}

void ShopPanel::Start() {
    // The general store's first reply is drawn only if tab "4" has its "BtnDown" shown by then,
    // since QueryStoreSuccess compares the reply with the selected tab.
    ShopMsgSender::QueryStore(static_cast<uint8_t>(gShopType));
    FindChildObjs();
    if (closeBtn) Listener::Get(closeBtn.get())->onClick += Click(this, &ShopPanel::OnCloseHandler);
    if (refreshBtn) Listener::Get(refreshBtn.get())->onClick += Click(this, &ShopPanel::OnRefreshHandler);
    if (gShopType == kNormal)
        for (auto& tab : typeBtns)
            if (tab) Listener::Get(tab.get())->onClick += Click(this, &ShopPanel::ChangeType);
    if (ShowsCurrency(gShopType)) SetShown(refreshBtn.get(), false);
    if (gShopType == kNormal) {
        // The reply arrives in SetShopOpen, which decides on the two extra tabs.
        ShopMsgSender::QueryShopOpen();
    } else {
        // A single store hides tab "4" and shows the tab named by its own type beside it, for
        // example "6" for type 6. These tabs get no click handler, as there is nothing to switch
        // to.
        SetShown(typeBtns[0].get(), false);
        engine::Transform* parent = typeBtns[0] ? typeBtns[0]->transform()->parent() : nullptr;
        SetShown(Child(parent, std::to_string(gShopType)), true);
    }
    ResetUI();
    SetShown(m_EarlyZMask.get(), true);
}

void ShopPanel::OnDestroy() {
    if (!GlobalData::get_Instance().get_ApplicationIsQuit() && AdvancedEquipTipData::get_IsGetRouseItem())
        AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    // If another window has registered itself in the meantime, its registration stays.
    if (gInstance == this) gInstance = nullptr;
}

// Empties the window for the time between choosing a store and drawing its reply, so that no
// goods, amount or countdown of the previous store remain on screen.
void ShopPanel::ResetUI() {
    SetText(refreshTime.get(), "");
    // Stops the old store's countdown, whose end would otherwise act on the newly chosen tab.
    if (auto* count = refreshTime ? refreshTime->GetComponent<TimeRecount>() : nullptr) count->set_enabled(false);
    if (auto* sprite = costSprite ? costSprite->GetComponent<widgets::UISprite>() : nullptr) sprite->set_spriteName("");
    SetText(coinCount.get(), "");
    SetShown(Child(refreshTime.get(), "Refresh"), false);
    SetShown(Child(refreshTime.get(), "Leave"), false);
    // No refresh can be asked for until Init has drawn goods and turns the collider on again.
    SetCollider(refreshBtn.get(), false);
    while (itemGrid && itemGrid->childCount() > 0) {
        engine::GameObject* row = itemGrid->GetChild(0)->gameObject();
        // Detaching lowers childCount at once, so the loop ends whenever Destroy takes effect, and
        // the old rows stay out of the grid's next layout.
        row->transform()->SetParent(nullptr, false);
        engine::Destroy(row);
    }
}

// In the general store a reply for a tab not on screen is still cached, so ChangeType can draw it
// later without a query. A type without a tab is dropped.
void ShopPanel::QueryStoreSuccess(std::shared_ptr<QueryStoreResp> reply) {
    if (!reply) return;
    const int32_t type = reply->getStoreType();
    if (gShopType == kNormal) {
        const int i = TabIndexOf(type);
        if (i < 0) return;
        queryResps[i] = reply;
    } else {
        // Another screen's store reply reaches every open store screen; it is not this window's.
        if (type != gShopType) return;
        queryResps[0] = reply;
    }
    if (type == GetCurShowShopType()) Init(*reply);
}

void ShopPanel::Init(QueryStoreResp& resp) {
    // Must come before the rest: ResetUI also blanks the currency, the time label and the refresh
    // button, which the lines below fill again.
    if (itemGrid && itemGrid->childCount() > 0) ResetUI();
    // Works on the cached current reply and not on resp, so callers must have cached resp and
    // selected its tab first.
    SetRefreshTime();
    if (auto* sprite = costSprite ? costSprite->GetComponent<widgets::UISprite>() : nullptr) {
        sprite->set_spriteName(CommonUtilsRules::GetConditionType(resp.getCurrencyType()));
        sprite->MakePixelPerfect();
    }
    SetText(coinCount.get(), std::to_string(resp.getCurrencyNum()));
    if (ShowsCurrency(gShopType)) {
        SetShown(costSprite.get(), true);
        SetShown(coinCount.get(), true);
    }
    const XmlFile& xml = XmlFile::Instance();
    int rows = 0;
    for (const auto& goods : resp.getList()) {
        if (!goods || !itemPrefab || !itemGrid) continue;
        const StoreItemRe& it = *goods;
        auto [name, explain] = NameAndExplain(it.getItemNo());
        // getItemNum is the limit and getBuyNum what has been bought: with 5 and 2 the row shows 3
        // left, with 5 and 5 it is sold out.
        const bool soldOut = it.getItemNum() == it.getBuyNum();
        const std::string key =
            MakeRowKey({it.getId(), it.getCostNum(), it.getItemNo(), it.getItemNum(), soldOut ? 1 : 0, it.getCostType()});
        engine::GameObject* copy = engine::Instantiate(itemPrefab.get());
        // OnBuyHandler and BuySuccess read the goods back from this name, so nothing else may
        // rename a row.
        copy->set_name(key);
        engine::Transform* row = copy->transform();
        int units = 0;
        const std::string shown = widgets::Utf16Prefix(name, kNameUnits, &units);
        SetText(Child(row, "LabelName"), shown);
        if (units >= kNameUnits)
            if (auto* bg = Child(row, "LabelName/Sprite") ? Child(row, "LabelName/Sprite")->GetComponent<widgets::UISprite>() : nullptr)
                bg->set_width(bg->width() + kNameBgPerUnit * units - kNameBgBase);
        SetText(Child(row, "LabelExplain"), explain);
        if (engine::GameObject* parent = Child(row, "ItemParent"))
            if (CommonItemShow* cell = CommonItemShow::Create(parent->transform(), kCellDepth, it.getItemNo(), 0, it.getId(), true,
                                                              -1, false, false, nullptr))
                cell->gameObject()->set_name(key);
        if (auto* icon = Child(row, "LabelCost/Sprite") ? Child(row, "LabelCost/Sprite")->GetComponent<widgets::UISprite>() : nullptr) {
            icon->set_spriteName(CommonUtilsRules::GetConditionType(it.getCostType()));
            icon->MakePixelPerfect();
        }
        SetText(Child(row, "LabelCost"), std::to_string(it.getCostNum()));
        ShowSoldOut(row, soldOut);
        SetText(Child(row, "LabelCount"),
                xml.GetText("async_2", {soldOut ? std::string("0") : std::to_string(it.getItemNum() - it.getBuyNum())}));
        if (engine::GameObject* buy = Child(row, "ButtonBuy")) Listener::Get(buy)->onClick += Click(this, &ShopPanel::OnBuyHandler);
        row->SetParent(itemGrid.get(), false);
        // The row is attached without keeping its world placement, then set to origin and unit
        // scale; the grid places it after the loop.
        row->set_localPosition(engine::Vector3(0, 0, 0));
        row->set_localScale(engine::Vector3(1, 1, 1));
        // Shown last, when its texts, icon and handler are in place.
        copy->SetActive(true);
        ++rows;
    }
    SetCollider(refreshBtn.get(), true);
    // The grid lays the rows out first, so that the scroll view resets against their final
    // positions.
    if (auto* grid = itemGrid ? itemGrid->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) grid->Reposition();
    if (auto* view = scrollView ? scrollView->GetComponent<widgets::UIScrollView>() : nullptr) {
        view->ResetPosition();
        // Four rows stay fixed, five can be dragged.
        view->set_enabled(rows >= kScrollFrom);
    }
}

// A refresh time takes precedence over a leave time: the first ends in a new query, the second in
// ShopClose.
void ShopPanel::SetRefreshTime() {
    QueryStoreResp* resp = GetCurQueryResp();
    auto* count = refreshTime ? refreshTime->GetComponent<TimeRecount>() : nullptr;
    if (!resp || !count) return;
    const int64_t now = GlobalData::get_Instance().GetSystemTime();
    // One counter serves all tabs; without clearing, handlers of earlier stores would pile up and
    // fire together.
    count->onTimeOver.Clear();
    if (resp->getRefreshTime() != 0) {
        count->type = TimeRecount::TimeType::SHOP;
        // The type is read when the time is over, so the query is for the store shown at that
        // moment.
        count->onTimeOver += Callback<>::Handler(count, [] { ShopMsgSender::QueryStore(static_cast<uint8_t>(ShopPanel::GetShopType())); });
        // The reply gives a point in time, the counter wants what is left: a refresh at 1000 with
        // the clock at 940 counts 60 seconds.
        count->set_timeInSecond(resp->getRefreshTime() - now);
        SetShown(Child(refreshTime.get(), "Refresh"), true);
        return;
    }
    // A store that neither refreshes nor leaves counts nothing: a count from zero would be over at
    // once and close the tab on every tick.
    if (resp->getLeaveTime() == 0) return;
    count->type = TimeRecount::TimeType::SHOP_CLOSE;
    engine::Ref<TimeRecount> self(count);
    count->onTimeOver += Callback<>::Handler(count, [self] {
        if (self) self->set_enabled(false);  // once per count
        if (ShopPanel* shop = ShopPanel::Instance()) shop->ShopClose();
    });
    count->set_timeInSecond(resp->getLeaveTime() - now);
    SetShown(Child(refreshTime.get(), "Leave"), true);
}

void ShopPanel::RepositionTabs() {
    engine::Transform* parent = typeBtns[0] ? typeBtns[0]->transform()->parent() : nullptr;
    if (auto* grid = parent ? parent->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) grid->Reposition();
}

void ShopPanel::SetShopOpen(std::shared_ptr<QueryShopResp> reply) {
    if (!reply) return;
    const VIPInfo* vip = XmlFile::Instance().GetVIPInfo(ShopPaymentData::get_CURRENT_VIP_LEVEL());
    // A shop is offered when the VIP row holds exactly 1 for that function; no row or no entry
    // means no offer.
    auto offered = [vip](VIP::VipFuncType f) {
        const int32_t* n = vip ? vip->m_VipFuncNum.Find(static_cast<int32_t>(f)) : nullptr;
        return n && *n == 1;
    };
    // "HasBuy" shown marks a shop that can be entered; hidden, it makes ChangeType ask for the
    // opening price instead. A tab neither present nor offered is left as it is.
    auto place = [](engine::GameObject* tab, bool present, bool offer) {
        if (!tab) return;
        if (present) {
            tab->SetActive(true);
            SetShown(Child(tab, "HasBuy"), true);
        } else if (offer) {
            tab->SetActive(true);
            SetShown(Child(tab, "HasBuy"), false);
        }
    };
    place(typeBtns[1].get(), reply->getGoldShop() == 1 || reply->getIsBuyShop() == 1, offered(VIP::VipFuncType::VipFuncType_BlackMarket));
    place(typeBtns[2].get(), reply->getTurkShop() == 1 || reply->getIsBuyTurkShop() == 1, offered(VIP::VipFuncType::VipFuncType_TurkShop));
    RepositionTabs();
}

void ShopPanel::ChangeType(engine::GameObject* go) {
    if (!go) return;
    const int32_t type = ParseInt32(go->name()).value_or(0);
    // The general tab has no "HasBuy", so it passes this test and opens directly.
    if (engine::GameObject* hasBuy = Child(go, "HasBuy"); hasBuy && !hasBuy->activeSelf()) {
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(XmlFile::Instance().GetText("shop_buy_" + std::to_string(type), {std::to_string(OpeningPrice(type))}),
                           UIMgr::PromptHandler(&BuyShopFromDialog), std::any(type), true);
        return;
    }
    // Checked before ResetUI, so clicking a departed shop leaves the current goods on screen.
    if (JudgeShopClose(go)) return;
    ResetUI();
    for (auto& tab : typeBtns) {
        if (!tab) continue;
        const bool on = tab.get() == go;
        SetShown(Child(tab.get(), "BtnDown"), on);
        SetShown(Child(tab.get(), "BtnUp"), !on);
        // The selected tab takes no clicks, so it is not reloaded by clicking it again.
        SetCollider(tab.get(), !on);
    }
    const int i = TabIndexOf(type);
    // The tabs are already switched here, as Init needs; without a cached reply the goods are
    // drawn when the query is answered.
    if (i >= 0 && queryResps[i])
        Init(*queryResps[i]);
    else
        ShopMsgSender::QueryStore(static_cast<uint8_t>(type));
}

bool ShopPanel::JudgeShopClose(engine::GameObject* btn) {
    const int32_t type = ParseInt32(btn->name()).value_or(0);
    if (type != kBlackMarket && type != kTurkShop) return false;
    // The type is 7 or 9 at this point, so the index is 1 or 2. Without a cached reply no leave
    // time is known, and the tab opens and queries.
    const QueryStoreResp* resp = queryResps[TabIndexOf(type)].get();
    if (!resp || resp->getRefreshTime() != 0 || resp->getLeaveTime() >= GlobalData::get_Instance().GetSystemTime()) return false;
    Tip(XmlFile::Instance().GetText(type == kTurkShop ? "shop_close_2" : "shop_close_1"));
    btn->SetActive(false);
    RepositionTabs();
    return true;
}

void ShopPanel::BuyShop(int32_t type) {
    ConditionInfo price;
    price.ConditionGold = OpeningPrice(type);
    // The message numbers the shops 1 (black market) and 2 (Turkish merchant), not by their store
    // types 7 and 9.
    if (CommonUtilsRules::IsMeetCondition(&price, true)) ShopMsgSender::BuyShop(type == kTurkShop ? 2 : 1);
}

// The change is signed: a cached 500 with -50 becomes 450 in every reply of that currency, except
// the named store's. Passing -1 leaves no store out. The label on screen is not touched.
void ShopPanel::AddToCachedCurrency(uint8_t sourceType, int32_t change, int32_t exceptStoreType) {
    for (auto& r : queryResps)
        if (r && r->getCurrencyType() == sourceType && r->getStoreType() != exceptStoreType)
            r->setCurrencyNum(r->getCurrencyNum() + change);
}

void ShopPanel::BuyShopSuccess(uint8_t respType, uint8_t sourceType, int32_t sourceChange) {
    // Done before ChangeType at the end, so that a cached store is drawn with the new amount.
    AddToCachedCurrency(sourceType, sourceChange, -1);
    // respType is a tab index here, not a store type: 1 is tab "7", 2 is tab "9".
    if (respType >= typeBtns.size() || !typeBtns[respType]) {
        Logger::LogWarning("ShopPanel: bought shop " + std::to_string(respType) + " has no tab");
        return;
    }
    engine::GameObject* tab = typeBtns[respType].get();
    tab->SetActive(true);
    // Must precede ChangeType, which would otherwise show the opening offer again.
    SetShown(Child(tab, "HasBuy"), true);
    Tip(XmlFile::Instance().GetText("GoldBuyTip_Success"));
    ChangeType(tab);
}

void ShopPanel::ShopClose() {
    // Read before the tab is hidden; afterwards the same call would no longer find it.
    const int32_t type = GetCurShowShopType();
    if (type == kBlackMarket || type == kTurkShop) {
        Tip(XmlFile::Instance().GetText(type == kTurkShop ? "shop_close_2" : "shop_close_1"));
        SetShown(typeBtns[TabIndexOf(type)].get(), false);
    }
    RepositionTabs();
    if (typeBtns[0]) ChangeType(typeBtns[0].get());
}

void ShopPanel::OnBuyHandler(engine::GameObject* go) {
    engine::Transform* row = go ? go->transform()->parent() : nullptr;
    const std::optional<RowKey> key = row ? ParseRowKey(row->gameObject()->name()) : std::nullopt;
    // A key that cannot be read or is marked sold out sends nothing; BuySuccess keeps that mark up
    // to date.
    if (!key || key->soldOut == 1) return;
    // Money has its own check; other currencies are checked as a condition text, the type's name
    // and the cost joined by "-".
    if (key->costType == kMoneyCost) {
        if (!CommonUtilsPrompts::CheckMoneyWhetherEnough(key->costNum)) return;
    } else {
        const auto cost = Condition(CommonUtilsRules::GetConditionType(key->costType) + "-" + std::to_string(key->costNum));
        if (!cost || !CommonUtilsRules::IsMeetCondition(&*cost, true)) return;
    }
    // This only sends the request; row, count and currency change when the reply comes.
    ShopMsgSender::BuyItem(static_cast<uint8_t>(GetCurShowShopType()), key->id);
    if (CommonUtils::IsEquip(key->itemNo))
        AdvancedEquipTipData::set_GetEquipFromShop(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(key->itemNo));
}

void ShopPanel::SetQueryResp(std::shared_ptr<BuyResp> reply) {
    if (!reply) return;
    // The goods belong to the store bought from, which may be a tab not shown.
    if (StoreItemRe* goods = Goods(GetCachedResp(reply->getStoreType()), reply->getStoreItemId()))
        goods->setBuyNum(goods->getBuyNum() + reply->getBuyNum());
    AddToCachedCurrency(reply->getSourceType(), reply->getSourceChange(), -1);
}

void ShopPanel::BuySuccess(uint8_t type, int32_t storeItemId, int32_t buyNum) {
    // Goods of a tab not on screen need no repaint here; they are drawn from the cache when that
    // tab is opened.
    if (type != GetCurShowShopType() || !itemGrid) return;
    QueryStoreResp* resp = GetCurQueryResp();
    for (int k = 0; k < itemGrid->childCount(); ++k) {
        engine::Transform* row = itemGrid->GetChild(k);
        // The row of that id: the key's first field, matched whole ("12-..." is not id 1).
        const std::string& name = row->gameObject()->name();
        if (ParseInt32(std::string_view(name).substr(0, name.find('-'))) != storeItemId) continue;
        std::optional<RowKey> key = ParseRowKey(name);
        if (!key) return;
        const StoreItemRe* goods = Goods(resp, storeItemId);
        // Goods no longer in the current reply count as sold out, so their row cannot be bought
        // from again.
        const bool soldOut = !goods || goods->getBuyNum() >= goods->getItemNum();
        const XmlFile& xml = XmlFile::Instance();
        SetText(Child(row, "LabelCount"),
                xml.GetText("async_2", {soldOut ? std::string("0") : std::to_string(goods->getItemNum() - goods->getBuyNum())}));
        ShowSoldOut(row, soldOut);
        key->soldOut = soldOut ? 1 : 0;
        // The other fields stay; the new mark makes OnBuyHandler ignore later clicks on a sold-out
        // row.
        row->gameObject()->set_name(MakeRowKey(*key));
        if (resp && key->costType == resp->getCurrencyType())
            if (const std::optional<int64_t> shown = Int64(TextOf(coinCount.get())))
                SetText(coinCount.get(), std::to_string(*shown - key->costNum));
        Tip(xml.GetText("bag_use_2") + NameAndExplain(key->itemNo).first + " * " + std::to_string(buyNum));
        return;
    }
}

std::string ShopPanel::RefreshCost() const {
    const QueryStoreResp* resp = GetCurQueryResp();
    // Prices the next refresh: with getBuyNum at 2 the cost for number 3 is looked up, and without
    // a reply the cost for number 1.
    return XmlFile::Instance().GetRefreshCost(GetCurShowShopType(), (resp ? resp->getBuyNum() : 0) + 1);
}

void ShopPanel::OnRefreshHandler(engine::GameObject*) {
    const std::string cost = RefreshCost();
    const std::vector<std::string_view> parts = SplitText(cost, '-');
    // The price must be two parts joined by "-": the first picks the dialog's icon, the second is
    // the amount in its text.
    if (parts.size() != 2) {
        Logger::LogWarning("ShopPanel: store " + std::to_string(GetCurShowShopType()) + " has no refresh price (\"" + cost + "\")");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ShowDialog(XmlFile::Instance().GetText("pvpshop_1", {std::string(parts[1])}), UIMgr::PromptHandler(&RefreshFromDialog),
                   {}, true);
    // Follows ShowDialog because it needs the dialog's instance; without one the text appears with
    // no icon set.
    if (SystemInfoPanel* dialog = SystemInfoPanel::get_Instance()) dialog->SetCostType(std::string(parts[0]), kCostIconInDialog);
}

void ShopPanel::EnterRefresh() {
    // The cost is worked out again on confirmation, so the store and count current at that moment
    // decide, not those from when the dialog opened.
    const auto cost = Condition(RefreshCost());
    if (cost && CommonUtilsRules::IsMeetCondition(&*cost, true)) ShopMsgSender::RefreshStore(GetCurShowShopType());
}

void ShopPanel::UpdateOtherShopSource(int32_t storeType, uint8_t sourceType, int32_t sourceChange) {
    AddToCachedCurrency(sourceType, sourceChange, storeType);
}

void ShopPanel::OnCloseHandler(engine::GameObject*) {
    // If UIMgr does not list the window as open, it removes its own object instead.
    if (UIMgr* mgr = UIMgr::Instance(); mgr && mgr->GetOpenUI("ShopPanel"))
        mgr->CloseUI("ShopPanel");
    else
        engine::Destroy(gameObject());
    if (AdvancedEquipTipData::get_GetEquipFromShop()) {
        CommonUtilsRules::GetAdvancedEquip(&AdvancedEquipTipData::get_TypeList());
        // Flag and list are reset after use, so the next closing does not handle the same
        // equipment again.
        AdvancedEquipTipData::set_GetEquipFromShop(false);
        AdvancedEquipTipData::get_TypeList().clear();
    }
}

}  // namespace game
