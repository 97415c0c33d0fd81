/*
 * Shows the sale boxes on offer as rows cloned from a hidden template and sends a purchase when a
 * row's button is clicked. Init registers two static reply handlers and queries the list; the
 * handlers check the result, find the live page through gInstance and pass the data to ShowBoxes
 * or ShowLeft. A row is tied to later replies only by its object name, the box id, so no separate
 * table of rows is kept. The click itself leaves the row unchanged; the count moves when the
 * purchase reply arrives.
 */
#include "features/shop/ShopProductPackage.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/SaleShareRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopProductPackage);

namespace {

constexpr int32_t kBuySound = 200068;
ShopProductPackage* gInstance = nullptr;
using M = ServerMessage;

// A null parent, a missing child or a child without a UILabel is skipped silently, so callers can
// pass the result of a lookup unchecked.
void SetLabel(engine::Transform* parent, const char* child, const std::string& text) {
    engine::Transform* t = parent ? parent->Find(child) : nullptr;
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

std::string LeftText(int32_t left) {
    std::string text = "总共可购买{0}个";
    // The placeholder is part of the literal above, so find succeeds and its three characters give
    // way to the number: 5 gives "总共可购买5个".
    text.replace(text.find("{0}"), 3, std::to_string(left));
    return text;
}

// The button live above 0, else disabled with its caption greyed.
void SetBuyable(engine::Transform* row, int32_t left) {
    engine::Transform* button = row ? row->Find("BuyButton") : nullptr;
    if (!button) return;
    if (auto* b = button->gameObject()->GetComponent<widgets::UIButton>()) b->set_isEnabled(left > 0);
    SetLabel(button, "Label", left > 0 ? std::string("购买") : std::string("[484848]购买[-]"));
}

}  // namespace

ShopProductPackage* ShopProductPackage::get_Instance() {
    // The pointer can still be set while the engine already counts the object as destroyed, so
    // both are checked before a reply handler may use the page.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void ShopProductPackage::Awake() {
    gInstance = this;
    // The template is hidden so that only its clones are seen; ShowBoxes has to activate each
    // clone for the same reason.
    if (engine::Transform* item = transform()->Find("RealPanel/Item")) item->gameObject()->SetActive(false);
}

void ShopProductPackage::OnDestroy() {
    // A newer page may have taken the slot in its own Awake before this one is destroyed; its
    // pointer must survive.
    if (gInstance == this) gInstance = nullptr;
}

void ShopProductPackage::Init() {
    // Both handlers are in place before the query goes out, so its reply finds them. They are
    // static and hold no page pointer.
    Client::NetMessageRegist(M::SERVER_VIP_PRIZE_RESP, EventDispatcher::EventHandler(&ShopProductPackage::GetShopItemResp));
    Client::NetMessageRegist(M::SERVER_VIP_PRIZE_BUY_RESP, EventDispatcher::EventHandler(&ShopProductPackage::UpdateShopItemResp));
    SendQueryMsgToServer();
}

void ShopProductPackage::SendQueryMsgToServer() {
    NetDelayMgr::Instance().OpenLoadingUI();
    if (!Client::SendMessageOnlyHead(M::SERVER_VIP_PRIZE_REQ)) {
        // With nothing sent no reply will come to close the wait panel, so it is closed here.
        NetDelayMgr::Instance().CloseLoadingUI();
        Logger::LogError("ShopProductPackage: request " + std::to_string(M::SERVER_VIP_PRIZE_REQ) + " not sent");
    }
}

void ShopProductPackage::Buy(int32_t boxId) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBuySound);
    auto req = std::make_shared<BuySaleBoxReq>();
    req->setBoxId(boxId);
    Client::SendMessage(M::SERVER_VIP_PRIZE_BUY_REQ, req, Client::ServerName::GameServer);
}

void ShopProductPackage::GetShopItemResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<QuerySaleBoxResp>(body);
    if (!resp) return;
    // Closed before the result is looked at, so that a refused query releases the wait panel as
    // well.
    NetDelayMgr::Instance().CloseLoadingUI();
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    ShopProductPackage* page = get_Instance();
    if (!page) {
        Logger::LogWarning("ShopProductPackage: sale-box list with the page gone, dropped");
        return;
    }
    page->ShowBoxes(*resp);
}

void ShopProductPackage::UpdateShopItemResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<BuySaleBoxResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    ShopProductPackage* page = get_Instance();
    if (!page) {
        Logger::LogWarning("ShopProductPackage: sale-box purchase with the page gone, dropped");
        return;
    }
    // The count left is taken from the server's reply, not worked out here, so it is right even if
    // the row was out of date.
    page->ShowLeft(resp->getBoxId(), resp->getRemainBoxNum());
}

void ShopProductPackage::ShowBoxes(const MessageBody& body) {
    // The cast is unchecked: it relies on GetShopItemResp, the caller, having passed a
    // QuerySaleBoxResp.
    const auto& list = static_cast<const QuerySaleBoxResp&>(body).getQueryList();
    engine::Transform* grid = transform()->Find("RealPanel/Grid");
    engine::Transform* item = transform()->Find("RealPanel/Item");
    engine::Transform* empty = transform()->Find("RealPanel/Empty");
    if (grid)
        for (engine::Transform* old : grid->children()) engine::Destroy(old->gameObject());
    bool any = false;
    for (const auto& box : list) {
        // Null entries are passed over without setting `any`, so a list holding nothing else
        // counts as empty below.
        if (!box || !grid || !item) continue;
        any = true;
        engine::GameObject* row = engine::Instantiate(item->gameObject(), grid);
        // ShowLeft finds the row by this name: box 12 becomes "RealPanel/Grid/12".
        row->set_name(std::to_string(box->getBoxId()));
        row->SetActive(true);
        SetLabel(row->transform(), "Name", box->getBoxName());
        SetLabel(row->transform(), "Price", std::to_string(box->getCostPrice()));
        SetLabel(row->transform(), "Count", LeftText(box->getItemSaleNum()));
        SetLabel(row->transform(), "Items", box->getItemStr());
        SetBuyable(row->transform(), box->getItemSaleNum());
        if (engine::Transform* button = row->transform()->Find("BuyButton")) {
            // The id is copied into the handler, which therefore does not depend on the reply
            // record after this call.
            const int32_t id = box->getBoxId();
            widgets::UIEventListener::Get(button->gameObject())->onClick +=
                widgets::UIEventListener::VoidDelegate::Handler(this, [this, id](engine::GameObject*) { Buy(id); });
        }
    }
    if (empty) {
        empty->gameObject()->SetActive(!any);
        SetLabel(transform(), "RealPanel/Empty", any ? std::string() : XmlFile::Instance().GetText("Item_shopnon"));
    }
}

void ShopProductPackage::ShowLeft(int32_t boxId, int32_t left) {
    engine::Transform* row = transform()->Find("RealPanel/Grid/" + std::to_string(boxId));
    if (!row) return;
    SetLabel(row, "Count", LeftText(left));
    SetBuyable(row, left);
}

}  // namespace game
