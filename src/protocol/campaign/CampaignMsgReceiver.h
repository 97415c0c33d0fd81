#pragma once
// CampaignMsgReceiver: the campaign replies, on the kept object "MessageReceiver". Awake
// registers, for the life of the process, 0xA852 (query), 0xA860 (hero states pushed by the
// server), 0xA858 (a chest) and 0xA854 (reset), in that order. Every handler closes the wait
// indicator first; a result other than 1 shows its game-error text and leaves the cached
// state alone.
//
// The cached state is CampaignData's reply and hero dictionary: replaced whole by a query or
// reset, patched in place by a chest reply and 0xA860 (which move the updated heroes and gate
// to the end of their lists: readers look entries up by heroId and battleNo). Without a cached
// reply, 0xA858 and 0xA860 change nothing in it.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class CampaignMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void InitNetMessage();

    static void OnRespQueryHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryHerosHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnTakePrizeHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // As the query; on success the role's counter 52 is lowered by one after the screen refresh.
    static void OnResetHandler(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
