#pragma once
// SnatchMsgReceiver: the snatch replies, on the kept object "MessageReceiver". Awake
// registers, for the life of the process, 0xCC12 (safe mode), 0xCC14 (rivals), 0xCC16 (a
// snatch), 0xCC18 (safe-mode time) and 0xCC1A (combine), in that order. Every handler closes
// the wait indicator first and shows a result other than 1 with its game-error text; a failed
// snatch also closes "SnatchVSPanel", so the versus screen never stays open. While the snatch
// screen is closed only the count-down (SnatchManager) takes 0xCC12 and 0xCC18; the other
// replies are dropped.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class SnatchMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void InitNetMessage();

    static void OnSafeModeResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnGetRivalListResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnLootResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnGetSnatchInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnSnatchMix(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
