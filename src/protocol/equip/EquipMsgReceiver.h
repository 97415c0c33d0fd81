#pragma once
// EquipMsgReceiver: the forge's replies, on the kept object "MessageReceiver". Awake registers,
// for the life of the process, 0xA456 (strengthen), 0xA458 (merge), 0xA460 (melt or recast),
// 0xA462 (refine) and 0xA464 (one-key strengthen), in that order. Every handler closes the wait
// indicator first; a body of another class is logged with the id and ignored; a result other
// than 1 (and other than the silver shortages 120011 and 126221) shows its game-error text and
// changes nothing. Successful replies apply the silver (RoleData::UpdateSourceNum), the hero's
// and the worn piece's values (HeroData) and refresh the open forge, hero screen and melting
// screens.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class EquipMsgReceiver : public engine::Behaviour {
public:
    // Not enough silver for a strengthen or a refine; for a one-key strengthen.
    static constexpr int32_t kNotEnoughSilver = 120011;
    static constexpr int32_t kNotEnoughSilverOneKey = 126221;

    void Awake() override;

    static void OnEquipUpResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnMergeEquipResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnEquipMeltingResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnEquipRefineResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnEquipOneKeyStrResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
