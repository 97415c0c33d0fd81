/*
 * Shows how often each VIP power bag was bought and sends purchases. Init registers the two reply
 * handlers and then asks for the list; both handlers store the counts in buyNum_ and draw them
 * through ShowRow, which clones a hidden template for a number the grid lacks. Buy only sends a
 * request, so a row changes when the reply arrives, not on the click.
 */
#include "features/shop/FuliPackage.h"

#include <string>

#include "audio/AudioManager.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FuliPackage);

namespace {
constexpr int32_t kBuySound = 200068;
FuliPackage* gInstance = nullptr;
using M = ServerMessage;
}  // namespace

FuliPackage* FuliPackage::get_Instance() {
    // A panel already destroyed counts as absent, even if gInstance still points to it.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void FuliPackage::Awake() {
    gInstance = this;
    // The template stays hidden; ShowRow activates each clone itself.
    if (engine::Transform* item = transform()->Find("RealPanel/Item")) item->gameObject()->SetActive(false);
}

void FuliPackage::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
    // Removal goes by message id alone, so a panel that never ran Init must not remove
    // registrations it did not make.
    if (!registered_) return;
    Client::NetMessageRemove(M::SERVER_VIP_POWER_BAG_RESP);
    Client::NetMessageRemove(M::SERVER_VIP_POWER_BAG_BUY_RESP);
}

void FuliPackage::Init() {
    // Both handlers are in place before the request goes out, so its reply finds a receiver.
    Client::NetMessageRegist(M::SERVER_VIP_POWER_BAG_RESP, EventDispatcher::EventHandler(this, &FuliPackage::OnVipPowerBagResp));
    Client::NetMessageRegist(M::SERVER_VIP_POWER_BAG_BUY_RESP, EventDispatcher::EventHandler(this, &FuliPackage::OnVipPowerBagBuyResp));
    registered_ = true;
    Client::SendMessageOnlyHead(M::SERVER_VIP_POWER_BAG_REQ);
}

void FuliPackage::Buy(int32_t no, int32_t num) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBuySound);
    auto req = std::make_shared<BuyVipLvAwardReq>();
    req->setNo(no);
    req->setNum(num);
    Client::SendMessage(M::SERVER_VIP_POWER_BAG_BUY_REQ, req, Client::ServerName::GameServer);
}

void FuliPackage::OnVipPowerBagResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<QueryVipBuyResp>(body);
    if (!resp) return;
    // Result 1 is success; any other value goes to ResultError and leaves counts and rows
    // unchanged.
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    for (const auto& row : resp->getQueryList()) {
        if (!row) continue;
        buyNum_[row->getNo()] = row->getBuyNum();
        ShowRow(row->getNo());
    }
}

void FuliPackage::OnVipPowerBagBuyResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = RecordCast<BuyVipLvAwardResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) return Client::ResultError(resp->getResult());
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("BuyItemPanel");
    // The reply's count replaces the stored one and is not added: with 2 stored and 3 received,
    // the row shows 3.
    buyNum_[resp->getNo()] = resp->getBuyNum();
    ShowRow(resp->getNo());
}

void FuliPackage::ShowRow(int32_t no) {
    engine::Transform* grid = transform()->Find("RealPanel/Grid");
    engine::Transform* item = transform()->Find("RealPanel/Item");
    if (!grid) return;
    // The row's object name is its number, so a repeated reply updates the existing row instead of
    // adding another.
    engine::Transform* row = grid->Find(std::to_string(no));
    if (!row && item) {
        engine::GameObject* made = engine::Instantiate(item->gameObject(), grid);
        made->set_name(std::to_string(no));
        made->SetActive(true);
        row = made->transform();
    }
    engine::Transform* bought = row ? row->Find("Bought") : nullptr;
    if (auto* label = bought ? bought->gameObject()->GetComponent<widgets::UILabel>() : nullptr)
        label->set_text(std::to_string(buyNum_[no]));
}

}  // namespace game
