#pragma once
// VIPMsgReceiver: the VIP gift reply's receiver, a behaviour of the start scene's kept
// "MessageReceiver". 0xA584 is passed on unread (id, sender, body) to the open shop window
// ("ShopUIPanel", which hands it on to the VIP window itself), else to the open VIP window
// ("VIPUIPanel"); with neither open it is dropped (logged). Registered when it wakes and never
// removed. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class VIPMsgReceiver : public engine::Behaviour {
public:
    static void OnVipPrizeBagAward(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    void Awake() override;
};

}  // namespace game
