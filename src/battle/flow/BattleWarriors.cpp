/*
 * Registers the armies of a battle, steps them once per frame and decides who has won. Both
 * registration paths give the army to the owning list first, then link it by raw pointer into a
 * side list and last into warriorList. Those pointers hold for the whole battle, because armies
 * are added to armies_ here and not taken out again. The two outcome rules share battleResult, so
 * the first verdict of either is what both return from then on. The switches for selection,
 * automatic skills, visibility and position exchange act on the armies listed at the moment of the
 * call.
 */
#include "battle/flow/BattleWarriors.h"

#include <charconv>

#include "battle/flow/FightData.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/render/SoldierFrameMeshAnimation.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/flow/MessageDispatcher.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "protocol/fight/NetworkTransformSender.h"
#include "tables/XmlFile.h"

namespace game {

// Every battle shows banners, move effects, hits and bags: they wait in their pools from the start.
BattleWarriors::BattleWarriors() {
    PreLoadManager::preLoadCommon();
}
BattleWarriors::~BattleWarriors() = default;

Warrior* BattleWarriors::Load(const WarriorData& data) {
    // The army lives on the heap behind its unique_ptr, so growth of armies_ moves only the owning
    // pointers and the addresses kept in the other lists stay valid.
    armies_.push_back(std::make_unique<Warrior>(data));
    Warrior* army = armies_.back().get();
    (data.side == ESide::SIDE_Blue ? blueWarriorList : redWarriorList).push_back(army);
    if (data.isMain) {
        selectedWarrior = army;
        army->set_Selected(true);
    }
    // A listener can already find the army with getWarrior, which reads the side lists, but not
    // with GetWarriorById, which reads warriorList.
    MessageDispatcher::Instance().FireCreateWarriorUI(army);
    OptimizeWarriorSoldierRender(army);
    warriorList.push_back(army);
    return army;
}

Warrior* BattleWarriors::loadWarriors(const WarriorData& data, engine::Vector3 position, engine::Quaternion rotation,
                                      bool isScryed) {
    armies_.push_back(std::make_unique<Warrior>(data, position, rotation));
    Warrior* army = armies_.back().get();
    (data.side == ESide::SIDE_Blue ? blueWarriorList : redWarriorList).push_back(army);
    if (data.isMain) {
        selectedWarrior = army;
        army->set_Selected(true);
    }
    // Set ahead of the HUD event so that listeners read the final value. getBattleResult uses the
    // flag to ignore the fall of such a main army or boss.
    army->isScryed = isScryed;
    MessageDispatcher::Instance().FireCreateWarriorUI(army);
    OptimizeWarriorSoldierRender(army);
    warriorList.push_back(army);
    return army;
}

// The army's soldiers play baked vertex animation instead of being skinned every frame.
void BattleWarriors::OptimizeWarriorSoldierRender(Warrior* warrior) { SoldierFrameMeshAnimation::Do(warrior); }

void BattleWarriors::UpdateFSM(float fDelta) {
    // By index with the count read once: an update may register armies (summons, clones),
    // which moves the list's storage.
    size_t blue = blueWarriorList.size();
    for (size_t i = 0; i < blue; ++i) blueWarriorList[i]->Update(fDelta);
    // This count is read after the blue pass, so a red army registered by a blue update already
    // moves in this frame, while one registered by a red update waits for the next.
    size_t red = redWarriorList.size();
    for (size_t i = 0; i < red; ++i) redWarriorList[i]->Update(fDelta);
}

void BattleWarriors::Pause() {
    for (size_t i = 0; i < blueWarriorList.size(); ++i) blueWarriorList[i]->Pause();
    for (size_t i = 0; i < redWarriorList.size(); ++i) redWarriorList[i]->Pause();
}

void BattleWarriors::Resume() {
    for (size_t i = 0; i < blueWarriorList.size(); ++i) blueWarriorList[i]->Resume();
    for (size_t i = 0; i < redWarriorList.size(); ++i) redWarriorList[i]->Resume();
}

// Ends the selection only: the army stays registered. Until another main army is loaded,
// setSelectedWarriorAuto and the focus-fire methods return at once.
void BattleWarriors::cleanSelectedWarrior() {
    if (!selectedWarrior) return;
    selectedWarrior->set_Selected(false);
    selectedWarrior = nullptr;
}

namespace {

int32_t HeroNumber(const std::string& heroNo) {
    int32_t value = 0;
    // The parse stops at the first non-digit and leaves value alone on failure: "12a" gives 12,
    // while empty, non-numeric or overflowing text gives 0.
    std::from_chars(heroNo.data(), heroNo.data() + heroNo.size(), value);
    return value;
}

// The AI number the hero's skill map gives a skill, 0 when it has none.
int32_t MapAI(const HeroSkillInfo* heroSkills, int32_t skillNo) {
    if (!heroSkills) return 0;
    const HeroSkillInfo::SkillInfo* skill = heroSkills->skillMap.Find(skillNo);
    return skill ? skill->AI : 0;
}

}  // namespace

namespace {

// A living army's units hide and show through their own switch, which skips the fallen
// soldiers: their models went back to the pool and may serve another army by now.
void SetArmyShown(Warrior* warrior, bool shown) {
    if (!warrior) return;
    Troops* hero = warrior->getTroops();
    // An army whose hero has fallen is skipped as a whole, soldiers included. One without a hero
    // unit passes and still switches its soldiers.
    if (hero && hero->GetDeath()) return;
    if (shown)
        warrior->showAllSoldier();
    else
        warrior->hideAllSoldier(true);
    if (hero && hero->GetGameObject()) hero->GetGameObject()->SetActive(shown);
}

}  // namespace

void BattleWarriors::hideAllWarrior() {
    for (Warrior* w : blueWarriorList) SetArmyShown(w, false);
    for (Warrior* w : redWarriorList) SetArmyShown(w, false);
}

void BattleWarriors::showAllWarrior() {
    for (Warrior* w : blueWarriorList) SetArmyShown(w, true);
    for (Warrior* w : redWarriorList) SetArmyShown(w, true);
}

void BattleWarriors::setSelectedWarriorAuto(bool isAuto, TrusteeshipType type) {
    if (!selectedWarrior) return;
    const XmlFile& tables = XmlFile::Instance();
    const std::vector<Warrior*>& side =
        selectedWarrior->getWarriorData().side == ESide::SIDE_Red ? redWarriorList : blueWarriorList;
    for (Warrior* army : side) {
        WarriorData& data = army->getWarriorData();
        if (!data.isMain) continue;
        const HeroSkillInfo* heroSkills = tables.GetHeroSkillInfo(HeroNumber(data.heroNo));
        // The list is dereferenced unchecked, so every main army of this side needs one, even if
        // it is empty.
        for (const auto& skill : *data.warriorSkillList) {
            if (skill->disable || !skill->csvSkillInfo || skill->csvSkillInfo->type != 1) continue;
            // Any other combination clears the AI, including isAuto with a type other than All.
            if (!(isAuto && type == TrusteeshipType::All)) {
                skill->aiInfo.reset();
                continue;
            }
            int32_t aiNo = 0;
            // The hero's own map has the last word when it lists the skill: an AI of 0 there stays
            // 0 and does not become 10001.
            if (heroSkills && heroSkills->skillMap.ContainsKey(skill->skillNo)) {
                aiNo = MapAI(heroSkills, skill->skillNo);
            } else {
                // A skill lent by an allied army: its owner's map, else the default AI.
                Warrior* owner = GetWarriorById(skill->armyId);
                // The owner is looked up in warriorList, so a fallen owner still counts, but one
                // removed from that list leads to the default. An owner whose map lacks the skill
                // yields 0 and ends there as well.
                if (owner) aiNo = MapAI(tables.GetHeroSkillInfo(HeroNumber(owner->getWarriorData().heroNo)), skill->skillNo);
                if (aiNo == 0) aiNo = 10001;
            }
            // Each skill gets an AIInfo of its own, which replaces the one from an earlier call.
            // When the table or row is missing, the skill keeps its AI number with a null
            // aiXMLInfo.
            auto ai = std::make_shared<AIInfo>();
            ai->no = aiNo;
            const auto* aiMap = tables.get_AIXMLInfoDataMap();
            ai->aiXMLInfo = aiMap ? aiMap->Find(aiNo) : nullptr;
            skill->aiInfo = std::move(ai);
        }
    }
}

bool BattleWarriors::IsDead(const Warrior* warrior) {
    // False for a null army or one without a hero unit, so a false result does not prove that the
    // army is alive.
    return warrior && warrior->getTroops() && warrior->getTroops()->GetDeath();
}

EBattleResult BattleWarriors::getBattleResult() {
    if (battleResult != EBattleResult::BR_None) return battleResult;
    EBattleResult result = EBattleResult::BR_None;
    // Time is tested before any army, so red wins at 0 even if its last army fell in the same
    // frame. The negated form also treats NaN as time run out.
    if (!(FightData::Instance().get_Time() > 0)) {
        result = EBattleResult::BR_RedSideWin;
    } else {
        // The wiped flags start true and only a living army clears them. With both lists empty red
        // would win at once, and the verdict would stick, so the armies must be registered before
        // the first call.
        bool blueWiped = true, mainLost = false;
        for (const Warrior* army : blueWarriorList) {
            if (!army || !army->getTroops()) continue;
            bool dead = IsDead(army);
            if (!dead) blueWiped = false;
            if (dead && army->getWarriorData().isMain && !army->isScryed) mainLost = true;
        }
        bool bossFell = false, redWiped = true;
        for (const Warrior* army : redWarriorList) {
            if (!army || !army->getTroops()) continue;
            bool dead = IsDead(army);
            if (dead && army->getWarriorData().isBoss && !army->isScryed) {
                bossFell = true;
                continue;
            }
            if (!dead) redWiped = false;
        }
        // Red is tested first, so a main army and a boss falling in the same check give red the
        // win. A wiped blue side without a fallen main army decides nothing while a red army
        // lives, unless a boss has fallen.
        if ((blueWiped && redWiped) || mainLost) result = EBattleResult::BR_RedSideWin;
        else if (bossFell || redWiped) result = EBattleResult::BR_BlueSideWin;
    }
    // Storing BR_None is harmless: the next call then evaluates the armies again.
    battleResult = result;
    return result;
}

EBattleResult BattleWarriors::getAsyncPVPBattleResult() {
    if (battleResult != EBattleResult::BR_None) return battleResult;
    EBattleResult result = EBattleResult::BR_None;
    if (!(FightData::Instance().get_Time() > 0)) {
        result = EBattleResult::BR_RedSideWin;
    } else {
        // Here only leaders count: isMain on the blue side, isUnderControl on the red side. One
        // fallen leader is enough, wiped armies play no part, isScryed is not looked at, and if
        // both leaders are down red wins.
        bool blueLeaderLost = false, redLeaderLost = false;
        for (const Warrior* army : blueWarriorList)
            if (IsDead(army) && army->getWarriorData().isMain) blueLeaderLost = true;
        for (const Warrior* army : redWarriorList)
            if (IsDead(army) && army->getWarriorData().isUnderControl) redLeaderLost = true;
        if (redLeaderLost) result = blueLeaderLost ? EBattleResult::BR_RedSideWin : EBattleResult::BR_BlueSideWin;
        else if (blueLeaderLost) result = EBattleResult::BR_RedSideWin;
    }
    battleResult = result;
    return result;
}

Warrior* BattleWarriors::GetWarriorById(const std::string& armyId) const {
    for (Warrior* army : warriorList)
        if (army && army->getWarriorData().armyId == armyId) return army;
    return nullptr;
}

void BattleWarriors::SetSendPosOnPvp(bool on) {
    sendPosOnPvp_ = on;
    // Reaches only the armies in the list at this moment; for one added later the setting has to
    // be read from IsSendPosOnPvp.
    for (Warrior* w : SelfWarriorList) {
        engine::GameObject* go = w && w->getTroops() ? w->getTroops()->GetGameObject() : nullptr;
        if (auto* sender = go ? go->GetComponent<NetworkTransformSender>() : nullptr) sender->SetSendTransformState(on);
    }
}

void BattleWarriors::SetPosSyncOnPvp(bool on) {
    posSyncOnPvp_ = on;
    for (Warrior* w : warriorList) {
        engine::GameObject* go = w && w->getTroops() ? w->getTroops()->GetGameObject() : nullptr;
        auto* interpolator = go ? go->GetComponent<NetworkTransformInterpolation>() : nullptr;
        if (!interpolator) continue;
        if (on)
            interpolator->StartReceiving();
        else
            interpolator->StopReceiving();
    }
}

}  // namespace game
