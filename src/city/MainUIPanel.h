#pragma once
// MainUIPanel: the main screen (HUD). For now its purchase entries that other features call:
// the stamina purchase and the silver purchase. They need no HUD instance.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class MainUIPanel : public engine::Behaviour {
public:
    // The stamina purchase (quickOpen 0: today's next one; 2: the one of the count made, for
    // a stamina item in the bag), as the energy purchase but with a used-up allowance inviting
    // to a higher VIP level.
    static void AddSpHandler(int32_t quickOpen);
    // The stamina offer's OK, the request (param: the buy type as int32_t) and cancel.
    static void DoBuyThew(std::any param);
    static void OkHandler(std::any param);
    static void DoCancel(std::any param);
    // The silver purchase: opens "AddSilverUIPanel".
    static void OnAddSilverHandler(engine::GameObject* go);
    // The stamina button.
    static void OnAddSpHandler(engine::GameObject* go);
};

}  // namespace game
