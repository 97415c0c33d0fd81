#pragma once
// ActivityMsgReceiver: the activity replies handed to ActivityData. Every handler closes the
// wait panel first; a failed result is shown (ClientErrors::ResultError) and leaves the model as it
// was (a refused gamble draw also tells the model, which lets the page draw again). Registered in Awake, removed in OnDestroy (not while the application quits).
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class ActivityMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    static void InitNetMessage();

    static void Respond_Query_FirstCharge(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void Respond_Award_FirstCharge(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void Respond_Query_SevenDays(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void Respond_Award_SevenDays(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void Respond_Query_PersistentActivity(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void Respond_Award_PersistentActivity(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void Respond_BuyPlan_PersistentActivity(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespond_OnOff_Query(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespond_Package_Query(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespond_Package_Award(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
