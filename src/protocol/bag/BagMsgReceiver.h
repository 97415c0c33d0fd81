#pragma once
// BagMsgReceiver: the bag's notices and replies, on the kept object "MessageReceiver". Awake
// registers, for the life of the process, 0xD107 (pieces changed), 0xD101 (items changed),
// 0xD103 (use), 0xD105 (sale) and 0xD123 (chip compose), in that order. Each applies the change
// to the bag model (BagItemData) or the role's resources and refreshes the open screens; the use,
// sale and compose replies refresh the hero screen's tabs after a short wait in scaled game time
// (0.2 s, 0.3 s, 0.2 s), run on this receiver, so a wait whose receiver died never ends. A body of
// another class is logged with the id and ignored; a result other than 1 shows its game-error
// text and changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"

namespace game {

class MessageBody;
class PropUseResp;
class SellItemResp;
class ComposeChipResp;

class BagMsgReceiver : public engine::Behaviour {
public:
    static constexpr float kUseDelay = 0.2f;
    static constexpr float kSellDelay = 0.3f;
    static constexpr float kComposeDelay = 0.2f;

    // The live receiver, or nullptr.
    static BagMsgReceiver* Instance();

    void Awake() override;
    void InitNetMessage();

    static void OnRespBagEquipChange(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespBagItemChange(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespUseProp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespSellProp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespComposeChip(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    engine::Coroutine UsedPropHandler(float delaTime, std::shared_ptr<PropUseResp> resp);
    engine::Coroutine RefreshBagInfo(float delaTime, std::shared_ptr<SellItemResp> resp);
    engine::Coroutine ComposeChipHandler(float delaTime, std::shared_ptr<ComposeChipResp> resp);

    // The equipment and awakening chip groups of a gain text ("number,id,count" groups joined
    // by ","), joined by "," with none after the last; an unfinished last group is left out.
    static std::string ChipGroups(const std::string& gainItem);
};

}  // namespace game
