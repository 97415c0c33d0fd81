#pragma once
// FormationMsgReceiver: the formation replies, a behaviour on the kept object "MessageReceiver".
// Awake sets the instance and registers, for the life of the process, 0xA602 (the formation
// query) and 0xA606 (one hero deployed or taken down). Each closes the wait indicator first; a
// body of another class is logged with the id and ignored; a result other than 1 shows its
// game-error text. 0xA606 also reaches the open formation panel, refused or not. The formation kind it carries starts at 0 (3 keeps the hero model's line-up
// as it is).
#include <cstdint>
#include <memory>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;
class FightDeployRe;

class FormationMsgReceiver : public engine::Behaviour {
public:
    // The receiver that woke last, or nullptr before any woke or after it was destroyed.
    static FormationMsgReceiver* Instance();

    uint8_t get_FormationType() const { return m_FormationType; }
    void set_FormationType(uint8_t value) { m_FormationType = value; }

    void Awake() override;
    void OnDestroy() override;
    void InitNetMessage();

    // Stores `list` as HeroData's deployed heroes, unless the formation kind is 3; closes the
    // wait indicator again. Also called by the formation screen.
    static void UpdateLocalHeroFormationCache(const RecordList<FightDeployRe>& list);

    static void OnRespQueryFormation(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespChangeDeployStatus(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // Registered for no id: the whole line-up replaced (0xA604's record; the wait indicator is
    // left alone) and two positions switched.
    static void OnRespOpFormation(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespChangeDeployPosition(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

private:
    uint8_t m_FormationType = 0;
};

}  // namespace game
