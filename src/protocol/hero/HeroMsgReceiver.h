#pragma once
// HeroMsgReceiver: the hero replies, on the kept object "MessageReceiver". Awake registers, for
// the life of the process and in this order, 0xA402 (the hero query), 0xA410 (star-up), 0xA406
// (level-up), 0xA454 (equipment on and off), 0xA412 (skill level-up), 0xA404 (recruit from soul
// stones), 0xD113 and 0xD115 (chests), 0xAC03 and 0xAC01 (gems), 0xA408 (awakening), 0xA422
// (the recruit list), 0xA418 (closeness items), 0xA608 (camp positions) and 0xA039 (the skill
// point notice). Each closes the wait indicator first (the hero query and the recruit list
// excepted: their requests open none); a body of another class is logged with the id and
// ignored; a result other than 1 shows its game-error text and changes nothing. A reply naming a
// hero the hero map lacks applies its resource change, changes no hero and is logged.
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
    static void OnOperateEquipResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGemMosaic(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespGemCompose(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryChest(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespChestItem(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespRecruitHero(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnBuyFightDeployResp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespUpgradeSkill(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRefreshSkillPoint(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // The sound of a skill level-up on the hero screens.
    static constexpr int32_t kSkillUpSound = 200032;
    // The silver bonus of the gold and hero chest draws: Base rows by the kind's parity.
    static constexpr const char* kOddChestBonus = "Condition428";
    static constexpr const char* kEvenChestBonus = "Condition429";
    // The skill point timer's tick (the role receiver's timer of the same name does the same):
    // the hero list screen recomputes the regenerated points.
    static void AutoUpgradeSkillPoint();

    // Handlers no id is registered for: UpdateHeroResp shows a failure's text; the others do
    // nothing.
    static void OnRespUpgradeHero(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespItemRefresh(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryHeroDetail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryHeroEquip(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // BuTechResp and QueryTechResp: a failure's text.
    static void OnRespBuySkillPoint(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQuerySkillPoint(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // The fight-value notice of the hero replies: skipped while the line-up screen is open in
    // campaign mode.
    static void FightValueNotice();
};

}  // namespace game
