/*
 * Passes the VIP gift reply on to whichever window is open to show it. Awake registers the static
 * handler, which looks the windows up anew for each reply and keeps no pointer to them.
 */
#include "protocol/shop/VIPMsgReceiver.h"

#include "core/Logger.h"
#include "features/shop/ShopUIPanel.h"
#include "features/shop/VIPUIPanel.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VIPMsgReceiver);

namespace {

// Gives nullptr when there is no UI manager or the window is not open, so callers need only one
// test.
template <class Panel>
Panel* OpenPanel(const char* name) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->GetOpenUI(name) : nullptr;
    return t ? t->gameObject()->GetComponent<Panel>() : nullptr;
}

}  // namespace

void VIPMsgReceiver::Awake() {
    Client::NetMessageRegist(ServerMessage::SERVER_VIP_PRIZE_BAG_RESP, EventDispatcher::EventHandler(&VIPMsgReceiver::OnVipPrizeBagAward));
}

void VIPMsgReceiver::OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body) {
    // The shop window comes first: with both open, it alone gets the reply. The body is moved only
    // in the branch that returns, so the second test still has it.
    if (ShopUIPanel* shop = OpenPanel<ShopUIPanel>("ShopUIPanel")) return shop->OnVipPrizeBagAward(id, sender, std::move(body));
    if (VIPUIPanel* vip = OpenPanel<VIPUIPanel>("VIPUIPanel")) return vip->OnVipPrizeBagAward(id, sender, std::move(body));
    Logger::LogWarning("VIPMsgReceiver: VIP gift reply with neither the shop nor the VIP window open, dropped");
}

}  // namespace game
