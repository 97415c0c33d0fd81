#pragma once
// TrainingmsgReceiver: the defence activity query (0xE006) and the mutual-attack match
// (0xE002), registered in that order when the component wakes and never removed. Both close
// the wait indicator first and show a result other than 1 with its game-error text. An open
// defence panel keeps its data; otherwise the panel opens, is filled and the joystick is
// switched off. An open matching panel is refreshed in place; otherwise it opens, is filled
// and the joystick is switched off.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class TrainingmsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    void InitNetMessage();

    static void OnRespDefend(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespRedHeroesInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

// FightMsgReceiver: the fight-side reply (0xAA04), registered when the component wakes. A
// result other than 1 shows its game-error text; a success changes no state. Its nested
// constant classes are not the battle mode's FightData::FightType nor the morale table's
// MoraleInfo::FightType.
class FightMsgReceiver : public engine::Behaviour {
public:
    struct FightType {
        static constexpr int32_t Story = 1;
        static constexpr int32_t ResourceFight = 2;
        static constexpr int32_t JJC = 3;
    };
    struct BattleStatus {
        static constexpr int32_t Undone = 0;
        static constexpr int32_t Done = 1;
        static constexpr int32_t HaveNotAttack = 2;
    };

    void Awake() override;
    void InitNetMessage();

    static void OnRespFightSideInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
};

}  // namespace game
