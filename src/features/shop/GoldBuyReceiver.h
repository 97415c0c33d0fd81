#pragma once
// GoldBuyReceiver: handles the two gold purchase replies (registered in Awake, kept for the
// run). Every purchase reply, failed ones too, sets GoldBuyInfo::CanBuy again; so does an error
// of the game connection, after which a waiting reply can no longer come.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class GoldBuyReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void InitNetMessage();

    static void OnQueryGoldHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);
    static void OnGoldBuyHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> args);

private:
    // Runs on the network thread that reported the error.
    static void OnGameConnectionError();
};

}  // namespace game
