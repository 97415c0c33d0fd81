#pragma once
// SoldierMsgReceiver: the soldier upgrade reply 0xA414, on the kept object "MessageReceiver".
// Awake registers it for the life of the process. The handler closes the wait indicator first; a
// body of another class is logged with the id and ignored; a result other than 1 shows its
// game-error text and changes nothing. A success or a failed attempt alike applies the paid
// resource (`sourceType`, `soruceNum`) and takes `costCoin` gold, then stores the kind's level;
// the open upgrade screen (SoldierUpgradePanel) is told which it was; the fight-value rise is
// checked either way.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class SoldierMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    static void OnRespSoldierUpgrade(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
