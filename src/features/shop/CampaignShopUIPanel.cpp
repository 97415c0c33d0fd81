/*
 * Shows the goods of store type 2 in a grid of slots and sends exchange and refresh requests for
 * them. InitData resets the slots, fills them from the reply and keeps that reply; BuySuccess
 * later adjusts the kept reply and the one slot concerned. A slot's object name is the link
 * between the steps: it is the position while InitData looks slots up, and the store item id
 * afterwards, which the exchange click and BuySuccess read back. Awake subscribes to the shared
 * shop count-down and OnDestroy unsubscribes.
 */
#include "features/shop/CampaignShopUIPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Callback.h"
#include "core/Logger.h"
#include "core/TimeRecount.h"
#include "core/TimerManager.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "model/AdvancedEquipTipData.h"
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
#include "platform/widgets/UISprite.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemGetPanel.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CampaignShopUIPanel);

namespace {

CampaignShopUIPanel* gInstance = nullptr;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

engine::GameObject* At(engine::Transform* t, const char* path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// The exchange button takeable or not: its collider follows, redrawn by a switch off and on.
void SetExchangeable(engine::GameObject* button, bool on) {
    // The button component ends up enabled in both cases; the collider alone decides whether a
    // click reaches it.
    auto* b = button ? button->GetComponent<widgets::UIButton>() : nullptr;
    if (b) b->set_enabled(false);
    if (auto* collider = button ? button->GetComponent<engine::Collider>() : nullptr) collider->set_enabled(on);
    if (b) b->set_enabled(true);
}

// Accepts the text only when all of it is a number that fits: "12" gives 12, while "", "12a" and
// an overflowing value give nullopt. An object name that is not an id therefore never turns into
// one.
std::optional<int32_t> Number(const std::string& text) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The refresh count-down ran out: the campaign shop asks for its own store again.
void OnCountDownOver() {
    // The callback is a free function without a panel of its own, so it asks only while a shop is
    // registered.
    if (CampaignShopUIPanel::Instance()) ShopMsgSender::QueryStore(CampaignShopUIPanel::kStoreType);
}

}  // namespace

CampaignShopUIPanel* CampaignShopUIPanel::Instance() { return gInstance; }

// Walks the UTF-8 text character by character and counts the UTF-16 units each one needs, so the
// cut never splits a character. Four 3-byte characters followed by a 4-byte one need 4 + 2 = 6
// units; that is above 5, so the last one is dropped whole and 12 bytes remain.
std::string CampaignShopUIPanel::CutName(const std::string& name) {
    int units = 0;
    size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte gives the sequence length. Only 4-byte sequences lie outside the basic
        // plane and take a surrogate pair, hence two units.
        const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const int need = len == 4 ? 2 : 1;
        if (units + need > kNameUnits) break;
        units += need;
        i += len;
    }
    return name.substr(0, std::min(i, name.size()));
}

void CampaignShopUIPanel::Awake() {
    gInstance = this;
    Callback<>& over = TimeRecount::OnTimeOver(TimeRecount::TimeType::SHOP);
    // The count-down callback list is static and outlives the panel; the check keeps a repeated
    // Awake from subscribing twice and sending two queries per expiry.
    if (const Callback<>::Handler handler(&OnCountDownOver); !over.Contains(handler)) over += handler;
}

void CampaignShopUIPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer panel that has already run Awake stays
    // registered.
    if (gInstance == this) gInstance = nullptr;
    TimeRecount::OnTimeOver(TimeRecount::TimeType::SHOP) -= Callback<>::Handler(&OnCountDownOver);
    // On application quit the rest is skipped, so neither other screens nor the listeners are
    // touched then.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    UnEventListener();
    for (auto& button : btnList)
        if (button) Listener::Get(button.get())->onClick -= Click(this, &CampaignShopUIPanel::OnExchangeHandle);
    btnList.clear();
    labelCurrCoin = btnClose = itemObj = labelRemainTime = btnRefresh = nullptr;
    itemObjGrid = nullptr;
}

void CampaignShopUIPanel::InitCommponent() {
    // InitEventListener adds with +=, so a second pass would bind the close and refresh handlers
    // again.
    if (initialised_) return;
    engine::Transform* info = transform()->Find("RealPanel/Info");
    labelCurrCoin = At(info, "LabelCurrCoin");
    btnClose = At(info, "ButtonClose");
    itemObj = At(info, "ItemObj");
    engine::GameObject* grid = At(info, "ScrollViewExchange/GridExchange");
    itemObjGrid = grid ? grid->transform() : nullptr;
    labelRemainTime = At(info, "LabelRemainTime");
    btnRefresh = At(info, "ButtonRefresh");
    // Only a warning: later code tests each widget for null and leaves out what is absent.
    if (!info || !itemObj || !grid) Logger::LogWarning("CampaignShopUIPanel: the prefab lacks its goods widgets");
    InitEventListener();
    initialised_ = true;
}

void CampaignShopUIPanel::InitEventListener() {
    if (btnClose) Listener::Get(btnClose.get())->onClick += Click(this, &CampaignShopUIPanel::OnCloseHandle);
    if (btnRefresh) Listener::Get(btnRefresh.get())->onClick += Click(this, &CampaignShopUIPanel::OnRefreshHandle);
}

void CampaignShopUIPanel::UnEventListener() {
    if (btnClose) Listener::Get(btnClose.get())->onClick -= Click(this, &CampaignShopUIPanel::OnCloseHandle);
    if (btnRefresh) Listener::Get(btnRefresh.get())->onClick -= Click(this, &CampaignShopUIPanel::OnRefreshHandle);
}

// Renames the slots from store item ids back to positions, so children "301" and "302" become "1"
// and "2", and empties their item cells. InitData depends on this: it finds slots by position and
// would otherwise instantiate new ones beside the old.
void CampaignShopUIPanel::ResetItem() {
    engine::Transform* grid = itemObjGrid.get();
    for (int i = 0; grid && i < grid->childCount(); ++i) {
        engine::Transform* slot = grid->GetChild(i);
        slot->gameObject()->set_name(std::to_string(i + 1));
        engine::Transform* holder = slot->Find("Item");
        if (holder && holder->childCount() > 0)
            if (auto* cell = holder->GetChild(0)->gameObject()->GetComponent<CommonItemShow>()) cell->Init(0, "");
    }
}

void CampaignShopUIPanel::InitData(std::shared_ptr<QueryStoreResp> reply) {
    if (!initialised_) InitCommponent();
    resp = std::move(reply);
    if (!resp) return;
    ResetItem();
    // The reply carries a point in time, the widget wants what remains: refresh at 5000 with
    // system time 4400 sets 600 seconds. Type SHOP ties its end to the callback subscribed in
    // Awake.
    if (auto* count = labelRemainTime ? labelRemainTime->GetComponent<TimeRecount>() : nullptr) {
        count->type = TimeRecount::TimeType::SHOP;
        count->set_timeInSecond(resp->getRefreshTime() - GlobalData::get_Instance().GetSystemTime());
    }
    SetText(labelCurrCoin.get(), std::to_string(resp->getCurrencyNum()));
    // An empty list stops here, with the currency and the count-down already brought up to date.
    if (resp->getList().empty()) return;
    btnList.clear();
    XmlFile& xml = XmlFile::Instance();
    // Measured on the template, not on the slot: a reused slot may already have been widened, and
    // adding to its own width would let it grow with each refill.
    int templateWidth = 0;
    if (engine::GameObject* bg = At(itemObj ? itemObj->transform() : nullptr, "NameBg"))
        if (auto* sprite = bg->GetComponent<widgets::UISprite>()) templateWidth = sprite->width();
    const auto& goods = resp->getList();
    for (size_t i = 0; i < goods.size(); ++i) {
        const auto& item = goods[i];
        if (!item) continue;
        const PropInfo* prop = xml.GetPropInfo(item->getItemNo());
        if (!prop) continue;
        // Slots are numbered from 1, by position in the reply. A new one is instantiated only when
        // that position has none yet, and the click handler is added only then, so a reused slot
        // is not bound twice.
        engine::Transform* slot = itemObjGrid ? itemObjGrid->Find(std::to_string(i + 1)) : nullptr;
        if (!slot && itemObj && itemObjGrid) {
            engine::GameObject* made = engine::Instantiate(itemObj.get());
            slot = made->transform();
            slot->SetParent(itemObjGrid.get(), false);
            made->SetActive(true);
            slot->set_localPosition(engine::Vector3(0, 0, 0));
            slot->set_localScale(engine::Vector3(1, 1, 1));
            made->set_name(std::to_string(i + 1));
            if (engine::GameObject* button = At(slot, "ButtonExchange")) {
                Listener::Get(button)->onClick += Click(this, &CampaignShopUIPanel::OnExchangeHandle);
                btnList.emplace_back(button);
            }
        }
        if (!slot) continue;
        const int32_t left = item->getItemNum() - item->getBuyNum();
        SetExchangeable(At(slot, "ButtonExchange"), left > 0);
        SetText(At(slot, "LabelNeedCoin"), std::to_string(item->getCostNum()));
        SetText(At(slot, "LabelCanExchange"), xml.GetText("Campaign_01", {std::to_string(left)}));
        const std::string name = CutName(prop->name);
        // CutName leaves at most 5 units, so the background grows by 0 or 15: a 3-unit name keeps
        // the template width, a 5-unit name gets (5 - 4) * 15 more.
        const int units = widgets::Utf16Length(name);
        if (engine::GameObject* bg = At(slot, "NameBg"))
            if (auto* sprite = bg->GetComponent<widgets::UISprite>())
                sprite->set_width(templateWidth + (units > 4 ? (units - 4) * kNameBgPerUnit : 0));
        SetText(At(slot, "LabelName"), name);
        SetText(At(slot, "LabelDesc"), prop->explain);
        if (engine::Transform* holder = slot->Find("Item")) {
            // The item cell is created once per slot with its click event; later fills only give
            // it the new item number.
            if (holder->childCount() == 0) {
                if (CommonItemShow* cell = CommonItemShow::Create(holder, 5, item->getItemNo(), 0, 0, false, -1, false, false, nullptr))
                    cell->SetDefaultOnClickEvent();
            } else if (auto* cell = holder->GetChild(0)->gameObject()->GetComponent<CommonItemShow>()) {
                cell->Init(item->getItemNo(), "");
            }
        }
        // Must come after the lookup by position. From here on the name is the store item id that
        // OnExchangeHandle sends and BuySuccess searches for.
        slot->gameObject()->set_name(std::to_string(item->getId()));
    }
    if (auto* layout = itemObjGrid ? itemObjGrid->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) layout->Reposition();
}

void CampaignShopUIPanel::BuySuccess(std::shared_ptr<BuyResp> reply) {
    if (!reply || reply->getStoreType() != kStoreType) return;
    if (resp) {
        // The change is added, so a cost has to arrive as a negative number: 100 with a change of
        // -30 leaves 70.
        resp->setCurrencyNum(resp->getCurrencyNum() + reply->getSourceChange());
        SetText(labelCurrCoin.get(), std::to_string(resp->getCurrencyNum()));
    }
    engine::Transform* slot = nullptr;
    for (int i = 0; itemObjGrid && i < itemObjGrid->childCount(); ++i) {
        engine::Transform* s = itemObjGrid->GetChild(i);
        // A name that is no number yields nullopt, which equals no id, so such a slot is passed
        // over.
        if (Number(s->gameObject()->name()) == reply->getStoreItemId()) {
            slot = s;
            break;
        }
    }
    if (!slot) return;
    std::shared_ptr<StoreItemRe> goods;
    if (resp)
        for (const auto& item : resp->getList())
            if (item && item->getId() == reply->getStoreItemId()) {
                goods = item;
                break;
            }
    // Stays 0 when the kept reply lacks the item, which also closes the button below. Otherwise,
    // with 5 units, 3 bought before and 2 now, left is 5 - 5 = 0 and the button closes as well.
    int32_t left = 0;
    if (goods) {
        goods->setBuyNum(goods->getBuyNum() + reply->getBuyNum());
        left = goods->getItemNum() - goods->getBuyNum();
    }
    SetText(At(slot, "LabelCanExchange"), XmlFile::Instance().GetText("Campaign_01", {std::to_string(left)}));
    if (left < 1) SetExchangeable(At(slot, "ButtonExchange"), false);
    if (goods) CommonItemGetPanel::Create(goods->getItemNo(), reply->getBuyNum());
}

void CampaignShopUIPanel::OnExchangeHandle(engine::GameObject* go) {
    // The listener passes the clicked button; its parent is the slot, whose name holds the store
    // item id.
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    if (!parent) return;
    if (std::optional<int32_t> id = Number(parent->gameObject()->name())) ShopMsgSender::BuyItem(kStoreType, *id);
}

// Sends RefreshStore, unlike the count-down, which only queries the store. The slots stay as they
// are until a reply reaches InitData.
void CampaignShopUIPanel::OnRefreshHandle(engine::GameObject*) { ShopMsgSender::RefreshStore(kStoreType); }

void CampaignShopUIPanel::OnCloseHandle(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void CampaignShopUIPanel::CloseUI() {
    // Unlike OnCloseHandle, this way of closing also destroys the timer named "CloseUI".
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy("CloseUI", true);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
