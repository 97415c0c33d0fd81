#pragma once
// HeroMsgReceiver: the hero replies, on the kept object "MessageReceiver". Awake registers, for
// the life of the process and in this order, 0xA402 (the hero query), 0xA410 (star-up), 0xA406
// (level-up), 0xA404 (recruit from soul stones), 0xA408 (awakening) and 0xA418 (closeness
// items); the hero equipment, skill, chest, gem, recruiting and camp replies take their places
// among them when they are built. Each closes the wait indicator first (the hero query excepted:
// its request opens none); a body of another class is logged with the id and ignored; a result
// other than 1 shows its game-error text and changes nothing. A reply naming a hero the hero map
// lacks applies its resource change, changes no hero and is logged. docs/protocol.md has the
// order of each.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class HeroMsgReceiver : public engine::Behaviour {
public:
    // The sound of a hero's level-up on the detail screen.
    static constexpr int32_t kLevelUpSound = 200031;

    void Awake() override;
    void InitNetMessage();

    static void OnQueryHeroResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnHeroStarUp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnHeroLevelUpResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespMergeHero(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespHeroRouse(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnHeroPropUseResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Handlers no id is registered for: UpdateHeroResp shows a failure's text; the others do
    // nothing.
    static void OnRespUpgradeHero(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespItemRefresh(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryHeroDetail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryHeroEquip(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // The fight-value notice of the hero replies: skipped while the line-up screen is open in
    // campaign mode.
    static void FightValueNotice();
};

}  // namespace game
