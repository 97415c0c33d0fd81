// FightMain: the real-time battle's set-up from the fight server's reply, and the switch of the
// helper-skill group in use.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "net/records/TeamBattleRecords.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "model/RoleData.h"
#include "net/records/FightServerRecords.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// The entries a count names, bounded by the list; a count above the list's length is logged.
template <class List>
size_t Bounded(int32_t count, const List& list, const char* what) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. For a list of 3, a count of 5 is logged and gives 3, while a count of 2
    // gives 2 and leaves the last entry unread without a message.
    size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    if (n > list.size()) {
        Logger::LogError(std::string("real-time set-up: ") + what + " count " + std::to_string(count) +
                         " above its list of " + std::to_string(list.size()) + ", stopped at the list's end");
        n = list.size();
    }
    return n;
}

// Only 0 and 2 are told apart; 1 and any other value mean red.
ESide SideOf(uint8_t side) {
    return side == 0 ? ESide::SIDE_Blue : side == 2 ? ESide::SIDE_None : ESide::SIDE_Red;
}

}  // namespace

// Works in two passes: it first turns each listed army into a WarriorData, then loads them all.
// Helper skills, buildings, scene NPCs and items follow, in that order.
void FightMain::OnPvpBattleDataInit(const CreateBattleDataResp* resp) {
    if (!resp) {
        Logger::LogError("real-time battle without a set-up from the fight server");
        return;
    }
    const XmlFile& tables = XmlFile::Instance();
    RoleData& role = RoleData::Instance();
    FightData& record = FightData::Instance();
    const bool teamBattle = record.typeNumber() == 14;
    // Collected first so that loading starts only after the armies of all players are in FightData
    // and the local main army, if there is one, has set the main side.
    std::vector<WarriorData> built;
    const auto& players = resp->getRoleInfoList();
    for (size_t p = 0, np = Bounded(resp->getRoleInfoCount(), players, "player"); p < np; ++p) {
        const RoleInfoVo& player = *players[p];
        const bool local = player.getFightRoleId() == role.PvpRoleId;
        const auto& listed = player.getWarriorDataList();
        // Copies just the counted part of the list, and that copy is what gets sorted. The end
        // iterator is valid because Bounded never returns more than the list's size.
        RecordList<WarriorDataVo> armies(listed.begin(),
                                         listed.begin() + static_cast<std::ptrdiff_t>(
                                                              Bounded(player.getWarriorDataCount(), listed, "army")));
        for (const auto& vo : PassInitData::SortPVPWarriors(armies)) {
            const WarriorDataVo& a = *vo;
            const HeroInfo* hero = &FightDef::BattleHeroRow(a.getHeroNo());
            // May be null for a hero without a skill row; this matters only for the local player's
            // helper skills below, where it is tested.
            const HeroSkillInfo* heroSkills = tables.GetHeroSkillInfo(a.getHeroNo());
            WarriorData d;
            if (teamBattle) d.isRevive = true;
            d.sound = hero->Sound;
            d.side = SideOf(player.getSide());
            // Has to precede the next two lines, which derive the soldier model and the soldier
            // count from it. An arm type of 3 gives 6 for both num and currNum, so the squad
            // starts at full number.
            d.miliType = FightDef::chargeType(*hero);
            d.soldierNo = FightDef::GetSoldierNoByMiliType(d.miliType);
            d.currNum = d.num = FightDef::GetSoldierNumByMiliType(d.miliType);
            d.attackEffect = hero->attackEffect;
            d.armyId = std::to_string(a.getObjId());
            d.attack = a.getAttack();
            d.ad = static_cast<float>(a.getAd());
            d.lookRange = a.getLookRange();
            d.attackSpeed = a.getAttackSpeed();
            d.rotateSpeed = a.getRotateSpeed();
            d.speed = a.getSpeed();
            d.defend = a.getDefend();
            d.curHp = static_cast<float>(a.getCurrentHp());
            d.hp = static_cast<float>(a.getHp());
            d.curSoldierHp = static_cast<float>(a.getSoldierCurHP());
            d.soldierHp = static_cast<float>(a.getSoldierHP());
            d.bulletSpeed = a.getBulletSpeed();
            d.attackRange = a.getAttackRange();
            d.heroLevel = a.getHeroLevel();
            d.group = a.getGroup();
            d.deployStatus = a.getDeployStatus();
            d.equipNoStr = a.getEquipNoStr();
            d.soldierStep = SoldierData::GetSoldierStep(a.getEmilitLevel());
            // The server sends x and z only, so armies are placed at height 0; the rotation set
            // further down likewise turns about the vertical axis alone.
            d.spawnPosition = engine::Vector3(a.getSx(), 0, a.getSz());
            d.scale = hero->BossScale;
            d.isLoopAttack = hero->IsLj;
            d.lj1 = hero->lj1;
            d.lj2 = hero->lj2;
            d.lj3 = hero->lj3;
            d.lj4 = hero->lj4;
            d.modelRadius = hero->modelRadius;
            d.modelHeight = hero->ModelHeight;
            // The row's table is copied into a shared_ptr, so later copies of this WarriorData
            // share one table, and a change made through one of them would show in the others.
            d.vibrate = std::make_shared<WarriorData::TextTable>(hero->vibrate);
            d.delayVibrate = std::make_shared<WarriorData::TextTable>(hero->delayVibrate);
            d.attackDownProbability = hero->attackDownProbability;
            d.heroNo = std::to_string(a.getHeroNo());
            d.nation = static_cast<ENation>(hero->Race);
            d.sex = hero->Sex;
            d.heroArt = hero->Art;
            d.heroHead = hero->Icon;
            d.isLongrang = hero->isLongrang;
            d.effectHeight = hero->effectHeight;
            d.bulletAngle = hero->bulletAngle;
            // Only the low 8 bits of the quality select the row: 259 would look up row 3. Without
            // a row, heroQuality and awakeLevel keep their defaults.
            if (const HeroUpCostInfo* advance = tables.GetHeroUpCostInfo(static_cast<uint8_t>(a.getHeroQuality() & 0xFF))) {
                d.heroQuality = advance->Colour;
                d.awakeLevel = advance->Level;
            }
            const bool main = a.getIsMain() == 1;
            if (local) {
                if (main) {
                    // Set from the local player's main army alone. StartUsingHelperSkill later
                    // uses this side to decide which list holds the player's own helpers.
                    m_eBattleWarriors->set_MainWarriorSide(d.side);
                    d.isMain = true;
                    d.armyName = player.getNickName();
                } else {
                    d.armyName = hero->Name;
                }
                d.userId = role.PvpRoleId;
                // Repeated for each local army with the same value; it is kept in RoleData because
                // the call after the loading loop needs it once the player records are done.
                role.CurrentPvpSelectWarriorGroup = player.getSkillUsedGroup();
            } else {
                // Another player's main army is marked as under control instead of as isMain,
                // which stays reserved for the local player's own.
                if (main) d.isUnderControl = true;
                d.armyName = main ? player.getNickName() : hero->Name;
                d.userId = player.getFightRoleId();
            }
            const auto& skills = a.getWarriorSkillList();
            for (size_t s = 0, ns = Bounded(a.getSkillCount(), skills, "skill"); s < ns; ++s) {
                const SkillInfoVo& skill = *skills[s];
                std::string owner = std::to_string(skill.getObjId());
                // These skills are added with 0 for order and AI. Only a local helper's skill at a
                // position below 7 needs the table: position 5 on a helper is looked up, position
                // 7 is not.
                if (skill.getPosition() >= 7 || main || !local) {
                    d.addWarriorSkill(owner, skill.getSkillNo(), skill.getLevel(), skill.getPosition(), 0, 0);
                    continue;
                }
                const HeroSkillInfo::SkillInfo* entry = nullptr;
                if (heroSkills) entry = heroSkills->skillMap.Find(skill.getSkillNo());
                // A skill missing from the table is logged and left out; the army itself is still
                // built with its other skills.
                if (!entry) {
                    Logger::LogError("HeroSkill.xml has not this skillNo, skillNo : " + std::to_string(skill.getSkillNo()) +
                                     " heroName: " + d.armyName);
                    continue;
                }
                d.addWarriorSkill(owner, skill.getSkillNo(), skill.getLevel(), skill.getPosition(), entry->Order, entry->AI);
            }
            d.spawnRotation = engine::Quaternion::Euler(0, a.getRy(), 0);
            // There are two lists only, so an army whose side is SIDE_None is recorded in the red
            // one.
            if (d.side == ESide::SIDE_Blue) record.addBlueWarriorData(d);
            else record.addRedWarriorData(d);
            built.push_back(std::move(d));
        }
    }
    // An empty result is logged but does not end the set-up: buildings, scene NPCs and items are
    // still created below.
    if (built.empty()) {
        Logger::LogError("Warrior Is Null!");
    } else {
        for (const WarriorData& d : built) {
            Warrior* army = m_eBattleWarriors->Load(d);
            // Load can return null, so an army is handed to the team battle's manager only when it
            // was really made.
            if (teamBattle && army) AttackMutualPvpManager::Instance().AddHeroWarrior(army);
        }
    }
    // Must follow the loading loop, since it works on the selected army and, outside the team
    // battle, on the registered armies of the player's side.
    StartUsingHelperSkill(role.CurrentPvpSelectWarriorGroup);
    const auto& buildingList = resp->getBuildingVoList();
    for (size_t b = 0, nb = Bounded(resp->getBattleBuildingCount(), buildingList, "building"); b < nb; ++b)
        m_eBattleWarriors->CreateBuilding(*buildingList[b]);
    const auto& npcList = resp->getNpcList();
    for (size_t k = 0, nk = Bounded(resp->getSoldierCount(), npcList, "scene NPC"); k < nk; ++k)
        m_eBattleWarriors->CreateSceneNpc(*npcList[k]);
    const auto& items = resp->getBuffList();
    for (size_t k = 0, nk = Bounded(resp->getBuffCount(), items, "item"); k < nk; ++k)
        AttackMutualPvpManager::Instance().BuffRefresh(*items[k]);
}

// Goes through the selected army's skills in slots 5 and 6, enabling those whose helper belongs to
// currentGroup and sending the others back stage. A skill for which no helper is found keeps its
// flags.
void FightMain::StartUsingHelperSkill(uint8_t currentGroup) {
    // Done before the early return, so the icons are reset even without a selected army; the icon
    // events below then fill in the group in use.
    if (FightPanel* panel = FightPanel::Instance()) panel->ResetSkillIcon();
    BattleWarriors& registry = *m_eBattleWarriors;
    Warrior* selected = registry.get_SelectedWarrior();
    if (!selected) return;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    if (FightData::Instance().typeNumber() == 14) {
        // The team battle groups the helpers by where they stand in the player's formation:
        // deployment 2 and 3 form group 2, 4 and 5 group 3.
        const XmlFile& tables = XmlFile::Instance();
        for (const auto& skill : *selected->getWarriorData().warriorSkillList) {
            if (skill->index != 5 && skill->index != 6) continue;
            for (const auto& hero : HeroData::Instance().GetFightHeros()) {
                const auto& info = hero ? hero->getHeroInfo() : nullptr;
                if (!info) continue;
                const int16_t status = info->getDeployStatus();
                if (status < 2 || status > 5) continue;
                const HeroSkillInfo* row = tables.GetHeroSkillInfo(info->getHeroNo());
                // A helper is recognised by its skill table: the first hero in deployment 2 to 5
                // whose row holds the skill decides the group, and the break below ends the
                // search.
                if (!row || !row->skillMap.ContainsKey(skill->skillNo)) continue;
                // With currentGroup 2, the skill of a hero at deployment 3 is enabled (group 2),
                // while that of a hero at deployment 4 is disabled (group 3).
                const uint8_t group = status <= 3 ? 2 : 3;
                if (group == currentGroup) {
                    skill->disable = false;
                    skill->inBackStage = false;
                    hub.FireChangeSkillIcon(skill.get());
                } else {
                    skill->disable = true;
                    skill->inBackStage = true;
                }
                break;
            }
        }
        return;
    }
    BattleState kind = registry.GetBattleState();
    if (kind == BattleState::None) return;
    // Only in PVP can the player stand on a side other than blue, so the other battle kinds always
    // search the blue list.
    const auto& own = kind == BattleState::PVP && registry.get_MainWarriorSide() != ESide::SIDE_Blue
                          ? registry.getRedWarriorList()
                          : registry.getBlueWarriorList();
    for (const auto& skill : *selected->getWarriorData().warriorSkillList) {
        if (skill->index != 5 && skill->index != 6) continue;
        for (size_t i = 0; i < own.size(); ++i) {
            Warrior* army = own[i];
            const WarriorData& d = army->getWarriorData();
            // Here the army's own group field decides, and the skill is tied to its helper by army
            // id. Armies outside groups 2 and 3 are passed over even when the id matches.
            if ((d.group != 2 && d.group != 3) || d.armyId != skill->armyId) continue;
            if (d.group == currentGroup) {
                skill->disable = false;
                skill->inBackStage = false;
                hub.FireChangeSkillIcon(skill.get());
                // Checked after the icon event, so a fallen helper's skill is still announced as
                // part of the group in use but ends up disabled.
                if (BattleWarriors::IsDead(army)) {
                    skill->disable = true;
                    hub.FireDisableSkill(selected, skill->skillNo);
                }
            } else {
                skill->disable = true;
                skill->inBackStage = true;
            }
        }
    }
}

}  // namespace game
