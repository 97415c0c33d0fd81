#pragma once
// Warrior: one army of a battle (a hero with its soldiers, or a building that fights like one),
// built from its record (WarriorData).
//
// An army owns its commander unit (Troops, an invisible object that moves and decides for the
// whole army), its model units in soldierList (slot 0 the hero model when the army has hero
// art, the soldiers after it, on the army's formation), its skills in flight, its banner and
// its two shared soldier materials. It lives until the battle scene is left, also after a list
// drops it; the exit event destroys its materials and unsubscribes it.
//
// Update: a slow tick at most every 0.3 s of game time (live time), then every frame the dash
// cool-down flag, the hits that have landed (calDefend), the commander, the model units in slot order and the skills in flight (a skill whose state is
// SKILL_SID_DEATH leaves the list at once; the one behind it is still updated that frame).
// Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/Formation.h"
#include "battle/flow/WarriorData.h"
#include "core/BattleEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace game {

class Unit;
class Troops;
class Soldier;

class Warrior {
public:
    // An empty army (no units): what the sound manager and the HUD tests read.
    Warrior();
    explicit Warrior(const WarriorData& warriorData);
    Warrior(const WarriorData& warriorData, engine::Vector3 spawnPosition, engine::Quaternion spawnRotation);
    ~Warrior();
    Warrior(const Warrior&) = delete;
    Warrior& operator=(const Warrior&) = delete;

    // ---- record and accessors ----
    WarriorData warriorData;
    WarriorData baseWarriorData;
    WarriorData& getWarriorData() { return warriorData; }
    const WarriorData& getWarriorData() const { return warriorData; }
    Soldier* getHero() const;
    Troops* getTroops() const { return troops.get(); }
    const std::vector<std::unique_ptr<Unit>>& getSoldierList() const { return soldierList; }
    Formation& getFormation() { return formation; }
    Formation& getMoveFormation() { return moveFormation; }
    float get_CurrHp() const { return warriorData.curHp; }
    void set_CurrHp(float v) { warriorData.curHp = v; }
    float get_CurrSoldierHp() const { return warriorData.curSoldierHp; }
    void set_CurrSoldierHp(float v) { warriorData.curSoldierHp = v; }
    int get_CurrNum() const { return warriorData.currNum; }
    void set_CurrNum(int v) { warriorData.currNum = v; }
    int get_KillNum() const { return killNum; }
    int get_HitNum() const { return hitNum; }
    void set_HitNum(int v) { hitNum = v; }

    // ---- kinds ----
    bool isArmy() const;
    bool isFightBuilding() const;
    bool isDeathHide() const;
    bool isIgnoreAttackWarrior() const;
    bool isShowFightBuildingHpBar() const;
    bool isSkillCanAttack() const;

    // ---- whole army ----
    // The living soldiers from the soldier HP (num below 1: unchanged): none at 0 or less,
    // num / 3 below 0.3, 2 num / 3 below 0.7, else num (single-precision ratio). Soldiers die
    // from the last slot down and revive from slot 1 up (slot 0 never dies here); the banner
    // falls at none and rises again above.
    void calSoldierNum();
    void Pause();
    void Resume();
    void setAnimSpeed(float speed);
    void set_Selected(bool value);

    // ---- targets (the registry's target search, focus fire and the player set them) ----
    Warrior* getTargetAttackWarrior() const { return targetAttackWarrior; }
    // The main army moves the selection marker from the old target's hero to the new one's and
    // tells the HUD (UpdateAttackTarget, also with no target); other armies only store it.
    // Clearing keeps the target of a counter-attacking army.
    void setTargetAttackWarrior(Warrior* warrior);
    Warrior* getFartherTargetWarrior() const { return fartherTargetWarrior; }
    void setFartherTargetWarrior(Warrior* warrior) { fartherTargetWarrior = warrior; }
    // The player ordered an attack on the current target.
    void attackCurrentTarget();

    // ---- the skill to release next ----
    // The first skill of that number that is not passive (type 2), disabled or releasing;
    // nothing changes when none qualifies.
    void setCurrentSkill(int skillNo) { setCurrentSkill(skillNo, true); }
    void setCurrentSkill(int skillNo, bool powerEnd);
    // The first skill of that number that is not passive.
    void setCurrentSkillInPvp(int skillNo);
    // Still cooling down: released once (last release above 0) and the cool-down not over.
    bool isSkillRepeat(int no) const;
    // A skill that may not fly with others is being released.
    bool isSkillReleasing() const;
    std::shared_ptr<WarriorSkill> currentSkill;
    // Game time of the army's last skill choice by its AI.
    float aiSkillReleaseTime = 0;
    std::shared_ptr<WarriorSkill> currentPvpSkill;

    // ---- skills in flight ----
    // Cuts every flying skill that may not fly with others (its row's isCoexist 0): marked
    // broken, dead, its sound stopped; the army's update drops it once its death state runs.
    void breakReleaseSkillNotCoexist();
    // The interrupt: cuts the flying skills that break (skillBreak 1) and frees the focus-fire
    // hold; a charged skill being chosen (powerTime above 0) is dropped with ReleaseSkill(1).
    void breakReleaseSkill();
    const std::vector<std::shared_ptr<Unit>>& getReleasingSkillList() const { return releaseSkillList; }
    static void StopSkillAudio(Unit* skill);

    // ---- control: flag 1 the skills, 0 the normal attack (button 0), 2 both; others nothing.
    // Skills of a dead lending army or of a helper group off the field are left alone; the
    // normal attack is not greyed under automatic control.
    void disableSkillWithControlled(uint8_t flag) { controlSkills(flag, true); }
    void enableSkillWithControlled(uint8_t flag) { controlSkills(flag, false); }

    // ---- visibility of the units (dead ones skipped; the hero model only with includeHero) ----
    // Soldiers draw with the shared translucent material; the hero model's "Shadow" renderers
    // turn translucent on their own material.
    void tanslucenceAllSoldier(bool includeHero);
    // Back to the shared opaque material and the hero model's saved materials.
    void showTanslucenceAllSoldier(bool includeHero);
    void hideAllSoldier(bool includeHero);
    void showAllSoldier();
    // The about-turn: slots 1..6 swap so the front rank stays in front (cavalry 1<->5, 2<->6;
    // every other kind 1<->2, 5<->6; 3<->4 for both).
    void tansposeSoldierIndex();
    // A single-figure army does not take this army as its target.
    bool isIgnoreTargetWarrior = false;

    // ---- life ----
    void Update(float fDelta);
    void checkLiveTime();
    void OnExitBattleHandler();
    // Adds a skill in flight after cutting the ones that may not fly with it (it lives in
    // releaseSkillList until its state is SKILL_SID_DEATH).
    void addReleaseSkill(std::shared_ptr<Unit> skill);
    const std::vector<std::shared_ptr<Unit>>& getReleaseSkillList() const { return releaseSkillList; }
    static void PlayDeathAudio(Warrior* warrior);
    // With the target's commander dead: every self-removing effect under it goes at once.
    static void removeEffectInTarget(Warrior* target);
    // Makes `warriorGO` upload its position for this army in a real-time fight (a sender bound
    // to the army, sending on). Own armies are registered at creation; this is for an object
    // added later.
    void addNetWorkTransform(engine::GameObject* warriorGO);

    // ---- visibility (the culling components under the hero model; true without any) ----
    // Every one seen.
    bool isHpBarVisible() const;
    // At least one seen.
    bool isRendererVisible() const;

    // ---- buffs ----
    // Buffs on the army. The buff service's effects join them; for now a buff is recorded with
    // its table row ("7000004" the shield), logged and left out when the row is missing.
    std::vector<BuffInfo> currBuffList;
    // Through the buff service, from this army onto itself.
    void addBuff(const std::string& buffNo);
    // Removes every buff, the first one until none is left, raising the remove event for each
    // (a battle's end clears the player's army this way).
    void removeAllBuff();
    // Pending hits, applied by the army's hit processing when their time has come. A deque:
    // hooks change a queued hit in place while others are appended, so references stay valid.
    std::deque<DefendInfo> defendList;
    // Applies every queued hit whose time has come, in queue order (the queue may grow while it
    // runs: a rebound or a heal lands on this army or another one). Damage goes to the soldier
    // group first, then the hero; heals through AddHp; HP tips, the player's hit counter, the
    // being-hit buffs and skills, and in PVE the hero's fall (unless a death skill saves it).
    void calDefend();
    // Heals by the absolute values, capped at the maxima; a heal above 0 raises one HP tip.
    void AddHp(float hp, float soldierHp);
    // The buffs a hit carries, from its attacker onto this army, in order.
    void addBuff(DefendInfo& defendInfo);
    static constexpr const char* kShieldBuff = "7000004";

    // ---- hits (WarriorDefend.cpp) ----
    // A barracks reports its HP share.
    void calculateBuildingHp();
    void caculateBossShield(const DefendInfo& defendInfo);
    void SetBossHasShield(bool flag);
    void OnBackShield();
    void attackDown(Warrior* attack);
    void attackBack(Warrior* attack, float repelDis);
    // Whether the army can be pushed dis metres along dir (troop kinds only, not immune, not
    // knocked down, and more than 0.1 m of way before any edge).
    bool canRepel(engine::Vector3 dir, float dis) const;
    void playAttackedAnim();
    static void PlayHurtAudio(Warrior* warrior, const DefendInfo& di);
    void setHeroRevive();
    // Whether a buff on the army has that type / that function.
    bool existBuffByType(int32_t type) const;
    bool existBuff(int32_t fun) const;
    // Buff function 12: immune to control effects (knocks).
    static constexpr int32_t kImmuneControlFun = 12;
    int sequentialKillNum = 0;
    float lastKillTime = 0;

    // ---- fields ----
    float time = 0;
    float lastQuickMoveTime = 0;
    float createTime = 0;
    engine::Ref<engine::GameObject> warriorQizi;
    engine::Ref<engine::GameObject> moveEffect;  // dust under the commander, inactive until it walks
    engine::Ref<engine::GameObject> commander;  // the commander object "Soldier_Commander_..."
    float liveTime = 0;
    bool isScryed = false;
    bool isAttack = false;
    int killNum = 0;
    int hitNum = 0;
    float totalHurtValue = 0;             // the amounts of this army's damaging hits
    Warrior* killedWarrior = nullptr;     // the army whose hit took the hero to 0; not owned
    float currBossShield = 0;
    std::shared_ptr<engine::Material> soldierOpaqueMaterial;
    std::shared_ptr<engine::Material> soldierTransparentMaterial;
    std::unique_ptr<std::map<int, std::shared_ptr<engine::Material>>> heroMaterialMap;
    std::shared_ptr<engine::Texture2D> soldierTexture;
    // The skill released when the army's live time ends (true: the skill keeps the commander
    // alive). Set by the skill service; while empty there is no such skill.
    std::function<bool(Warrior*)> deathTriggerSkill;

    // The name of the soldier texture ("<soldierNo>_<step>_blue" or "_red") of a record.
    static std::string SoldierTextureName(const WarriorData& data);
    // The commander object's name of a record.
    static std::string CommanderName(const WarriorData& data);
    static const char* SideName(ESide side);

private:
    void controlSkills(uint8_t flag, bool disable);
    void setTranslucent(bool includeHero, bool on);
    void init(const WarriorData& warriorData, engine::Vector3 spawnPosition, engine::Quaternion spawnRotation);
    void createWarriorQizi();
    void createMoveEffect();
    void createHeroModel(engine::Quaternion spawnRotation);
    // The hero model by the first rule that applies (main army's avatar, the record's equipment,
    // a playable hero's base row, the art's pooled model); name tells what was asked for.
    engine::GameObject* buildHeroModel(engine::Transform* root, engine::Vector3 position, std::string& name);
    void placeModel(engine::GameObject* model, engine::Quaternion spawnRotation);

    std::unique_ptr<Troops> troops;
    std::vector<std::unique_ptr<Unit>> soldierList;
    Soldier* hero = nullptr;
    std::vector<std::shared_ptr<Unit>> releaseSkillList;  // shared with the release state that made them
    Formation formation;
    Formation moveFormation;
    bool exitSubscribed_ = false;
    Warrior* targetAttackWarrior = nullptr;   // not owned: armies live as long as the scene
    Warrior* fartherTargetWarrior = nullptr;  // not owned
};

}  // namespace game
