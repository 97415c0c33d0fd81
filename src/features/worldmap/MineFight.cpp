// The controller of the mine fights.
#include "features/worldmap/MineFight.h"

#include <algorithm>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/IEnumeratorController.h"
#include "core/Logger.h"
#include "battle/flow/FightDef.h"
#include "features/pvp/AsyncPvpFight.h"
#include "features/pvp/FightArmyRecord.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/pve/PVEMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Runs mine fights from the deployment request to the result report, as static functions over the
// shared MineRobData and FightData. DeployOver turns the placed heroes into a request; a stored
// reply drives InitFightData, which resets the per-fight flags and hands sides to InitArmyData.
// Delayed armies come back through LoadBattleWarriors, tied to their fight by fightGeneration. The
// two state checks and IsFightTimeOut end in RequestServerFightEnd, where mIsFightEnd lets one
// report through per fight. InitFightData must therefore run before the checks of a new fight.
constexpr float kFightSeconds = 1800.0f;
// Counted from the moment at most one red army is left, not from the death of the last one.
constexpr float kNextSideWait = 1.3f;
constexpr float kEntryGap = 0.15f;
constexpr int32_t kOccupation = 18;
constexpr int32_t kRobbery = 19;
// A red army with one of these hero numbers takes its side's name and is marked under control in
// InitArmyData.
constexpr int32_t kRoleHeroNos[] = {30000001, 30000002, 30000004, 30000005};

// A null army, or one without troops, comes out as not dead, so callers test for null themselves.
bool Dead(const Warrior* army) { return army && army->getTroops() && army->getTroops()->GetDeath(); }

// An army that has no troops object yet counts as living, which keeps a fight from ending on it.
int LivingCount(const std::vector<Warrior*>& armies) {
    int living = 0;
    for (const Warrior* army : armies)
        if (army && !Dead(army)) ++living;
    return living;
}

// Relies on the isMain mark that InitArmyData sets; with no marked army in the blue list the
// answer is false.
bool MainHeroDead(const BattleWarriors& registry) {
    for (const Warrior* army : registry.getBlueWarriorList())
        if (army && army->getWarriorData().isMain && Dead(army)) return true;
    return false;
}

std::string RoleName() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    return info ? info->getRoleName() : std::string();
}

// The HP the army was built with: its record in the fight's army records (every built army is
// there), else its own.
float BuiltHp(const WarriorData& data) {
    // InitArmyData adds the armies of both sides to this list, so the side has to match as well as
    // the id.
    for (const WarriorData& built : FightData::Instance().getBlueWarriorDataList())
        if (built.armyId == data.armyId && built.side == data.side) return built.curHp;
    return data.curHp;
}

// "Map/Obstacle": only "obs_001" stays on.
void SetObstacles() {
    engine::GameObject* obstacles = engine::GameObject::Find("Map/Obstacle");
    if (!obstacles) {
        Logger::LogError("mine fight set-up: no Map/Obstacle in the battle map");
        return;
    }
    engine::Transform* t = obstacles->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child) child->gameObject()->SetActive(child->gameObject()->name() == "obs_001");
    }
}

}  // namespace

// ---- the end of a deployment ----

void MineFight::DeployOver(MineRobData& data) {
    const MineRobData::PlacedList& list = data.GetTempDeployList();
    if (list.empty()) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("mine_deploy_limit"));
        return;
    }
    RecordList<StartFightPosInfo> positions;
    const int32_t roleId = RoleData::Instance().GetRoleId();
    for (const MineRobData::Placed& placed : list) {
        if (!placed) continue;
        auto line = std::make_shared<StartFightPosInfo>();
        line->setHeroId(placed->getHeroId());
        line->setRoleId(roleId);
        line->setDeployPos(placed->getPosition());
        positions.push_back(std::move(line));
    }
    // The pass request carries mine and role as one text: mine 12 and role 345 give "12,345". The
    // help and change requests below take the two ids as separate arguments.
    const std::string text =
        std::to_string(data.tempDeployMineId) + "," + std::to_string(data.tempDeployRoleId);
    switch (data.tempOpType) {
        case MineRobData::OperateType::MINE:
            PVEMsgSender::StartPassReq(kOccupation, 1, text, positions);
            break;
        case MineRobData::OperateType::ROB:
            PVEMsgSender::StartPassReq(kRobbery, 1, text, positions);
            break;
        case MineRobData::OperateType::MINE_HELP:
            SceneMsgSender::AgreeMineHelp(false, data.tempDeployMineId, data.tempDeployRoleId, &positions);
            break;
        case MineRobData::OperateType::CHANGE:
            SceneMsgSender::ChangeMineDeploy(data.tempDeployMineId, data.tempDeployRoleId, &positions);
            break;
    }
}

// ---- set-up ----

void MineFight::InitFightData(MineRobData& data) {
    Logger::Log(std::string("MineRobData.InitFightData"));
    FightData& fight = FightData::Instance();
    fight.set_Time(kFightSeconds);
    data.mIsFightEnd = false;
    // Raised before any army is built, so entries still waiting from the previous fight no longer
    // match and LoadBattleWarriors drops them.
    ++data.fightGeneration;
    const int32_t type = fight.typeNumber();
    const std::shared_ptr<IntoFightResp> reply = data.get_MineRobFightData();
    if (!reply) {
        Logger::LogError("mine fight set-up: no fight reply, no armies built");
    } else if (type == kOccupation) {
        for (const auto& side : reply->getSizeList())
            if (side && side->getSideId() == 0)
                InitArmyData(data, *side, ESide::SIDE_Blue, data.bluePos, data.blueRot, false);
        // The guards come from the reply's defend string and not from its side list, so only side
        // 0 is read from that list here.
        PassInitData::InitMonsterData(reply->getDefendStr(), 1, PassInitData::BATTLE_TYPE::BT_SOLDIER_AUTOATTACK, false);
    } else if (type == kRobbery) {
        // -1 means that no defending side is built yet; the loop below builds the first one it
        // meets and sets 0. Later sides wait for RobFightStateCheckInUpdate.
        data.enemyIndex = -1;
        data.isPrepLoad = false;
        // The first defenders are loaded at once, without delayed entries that would set this
        // flag, and the robbery check does nothing while it is false.
        data.isMonsterLoaded = true;
        for (const auto& side : reply->getSizeList()) {
            if (!side) continue;
            if (side->getSideId() == 0) {
                InitArmyData(data, *side, ESide::SIDE_Blue, data.bluePos, data.blueRot, false);
            } else if (data.enemyIndex < 0) {
                InitArmyData(data, *side, ESide::SIDE_Red, data.redPos, data.redRot, false);
                data.enemyIndex = 0;
            }
        }
    }
    SetObstacles();
}

// Turns each army record into WarriorData, records it in FightData, then loads it now or queues
// it. The record is added at once even for a queued army, so BuiltHp can find it later.
void MineFight::InitArmyData(MineRobData& data, const FightSideData& sideData, ESide side,
                             engine::Vector3 pos, engine::Vector3 euler, bool async) {
    const bool blue = side == ESide::SIDE_Blue;
    // Stays 3 unless at least one army of the side has group 2; the result goes to
    // StartUsingHelperSkill after the loop.
    uint8_t group = 3;
    const std::shared_ptr<HeroDetailRe> mainHero = blue ? HeroData::Instance().GetMainHeroInfo() : nullptr;
    const auto armies = PassInitData::SortPVEWarriors(sideData.getArmyInfos());
    FightMain* root = FightMain::s_instance();
    for (size_t i = 0; i < armies.size(); ++i) {
        const auto& record = armies[i];
        if (!record) continue;
        const FightArmyDataInfo& a = *record;
        const HeroInfo* hero = &FightDef::BattleHeroRow(a.getHeroNo());
        WarriorData w = FightArmyRecord(a, *hero, side);
        w.spawnPosition = RandomSpawnPoint::GetSpawnPoint(pos, static_cast<int>(i));
        w.spawnRotation = engine::Quaternion::Euler(euler);
        // Only the own side can get isMain, and MainHeroDead depends on it to end the fight.
        if (blue && mainHero && a.getId() == mainHero->getHeroId()) {
            w.armyName = RoleName();
            w.isMain = true;
        } else if (!blue && std::find(std::begin(kRoleHeroNos), std::end(kRoleHeroNos), a.getHeroNo()) != std::end(kRoleHeroNos)) {
            w.isUnderControl = true;
            w.armyName = sideData.getSideName();
        }
        AsyncPvpFight::InitSkill(a, w, side);
        FightData::Instance().addBlueWarriorData(w);
        if (!async) {
            if (root) root->getBattleWarriors().Load(w);
        } else {
            // The entry runs after this loop has moved on, so it gets its own copy of the warrior
            // and the current generation. With three armies the delays are 0, 0.15 and 0.3 s, and
            // the third carries isEnd.
            MineRobData::LoadWarriorInfo info{std::make_shared<WarriorData>(w), i + 1 == armies.size(),
                                              data.fightGeneration};
            IEnumeratorController::IEnumeratorDelegate(
                static_cast<float>(i) * kEntryGap,
                IEnumeratorController::UpdateIEnumeratorForGO(
                    &data,
                    [](const std::any& go) {
                        MineFight::LoadBattleWarriors(MineRobData::Instance(),
                                                      std::any_cast<MineRobData::LoadWarriorInfo>(go));
                    }),
                std::any(info));
        }
        if (a.getGroup() == 2) group = 2;
    }
    // With no army there is no last entry to set the flag, and the robbery check would stay
    // blocked.
    if (async && armies.empty()) data.isMonsterLoaded = true;
    if (root) root->StartUsingHelperSkill(group);
}

void MineFight::LoadBattleWarriors(MineRobData& data, const MineRobData::LoadWarriorInfo& info) {
    // Must come before the load and the flag: a late entry would otherwise put an old army into
    // the new fight or end its loading too early.
    if (info.fightGeneration != data.fightGeneration || !info.warriorData)
        return;  // another fight's placement
    FightMain* root = FightMain::s_instance();
    if (!root) return;  // the battle scene has closed
    root->getBattleWarriors().Load(*info.warriorData);
    if (info.isEnd) data.isMonsterLoaded = true;
}

// ---- checks ----

bool MineFight::MineFightStateCheckInUpdate(MineRobData& data) {
    FightMain* root = FightMain::s_instance();
    if (!root) return false;
    BattleWarriors& registry = root->getBattleWarriors();
    // An empty red list also counts as nobody living, so the guards must be in the registry before
    // the first check.
    if (MainHeroDead(registry) || LivingCount(registry.getRedWarriorList()) == 0) {
        RequestServerFightEnd(data, false);
        return true;
    }
    return false;
}

bool MineFight::RobFightStateCheckInUpdate(MineRobData& data) {
    // While a side is still entering, the living count is incomplete, so no decision is taken
    // until its last army is in.
    if (!data.isMonsterLoaded) return false;
    FightMain* root = FightMain::s_instance();
    if (!root) return false;
    BattleWarriors& registry = root->getBattleWarriors();
    if (MainHeroDead(registry)) {
        RequestServerFightEnd(data, false);
        return true;
    }
    const int living = LivingCount(registry.getRedWarriorList());
    // The next side is called while one defender may still stand. isPrepLoad keeps the start time
    // from being reset on each update.
    if (living <= 1 && !data.isPrepLoad) {
        data.isPrepLoad = true;
        data.time = engine::Time::time();
    }
    const int32_t sides = data.get_MineRobFightData() ? data.get_MineRobFightData()->getSizeNum() : 0;
    if (data.isPrepLoad && engine::Time::time() - data.time > kNextSideWait) {
        ++data.enemyIndex;
        // The own side is one of the sides, so sides - 1 is the number of defending ones. With 3
        // sides, index 1 brings in the second defender and index 2 means none is left.
        if (data.enemyIndex < sides - 1) {
            std::shared_ptr<FightSideData> next;
            int32_t n = 0;
            for (const auto& side : data.get_MineRobFightData()->getSizeList()) {
                if (!side || side->getSideId() != 1) continue;
                // Counts only sides with id 1, so the index is independent of where the own side
                // stands in the list.
                if (n++ == data.enemyIndex) {
                    next = side;
                    break;
                }
            }
            if (next) {
                // Cleared before InitArmyData, which sets it again itself when the side has no
                // armies.
                data.isMonsterLoaded = false;
                InitArmyData(data, *next, ESide::SIDE_Red, data.redPos, data.redRot, true);
                data.isPrepLoad = false;
                return false;
            }
            Logger::LogError("mine robbery: the reply has no defending side " +
                             std::to_string(data.enemyIndex) + ", no further side");
            // Marks the sides as used up, so the fight can still end once the remaining defenders
            // are dead.
            data.enemyIndex = sides - 1;
        }
    }
    if (living > 0) return false;
    // Nobody living is not enough while the index is below the last: with 2 sides it goes from 0
    // to 1 only after the 1.3 s wait, and then the report is sent.
    if (data.enemyIndex < sides - 1) return false;
    RequestServerFightEnd(data, false);
    return true;
}

bool MineFight::IsFightTimeOut(MineRobData& data) {
    if (FightData::Instance().get_Time() > 0) return false;
    RequestServerFightEnd(data, true);
    return true;
}

// ---- the report ----

void MineFight::RequestServerFightEnd(MineRobData& mine, bool timeOver) {
    Logger::Log(std::string("MineRobData.RequestServerFightEnd ") + (timeOver ? "true" : "false"));
    // Several checks can ask for the end of the same fight; only the first gets past here until
    // InitFightData clears the flag.
    if (mine.mIsFightEnd) return;
    mine.mIsFightEnd = true;
    RecordList<ArmyFightingInfo> lines;
    EBattleResult result = EBattleResult::BR_None;
    if (FightMain* root = FightMain::s_instance()) {
        BattleWarriors& registry = root->getBattleWarriors();
        for (Warrior* army : registry.GetWarriorList()) {
            if (!army || army->isScryed) continue;
            const WarriorData& data = army->getWarriorData();
            if (data.armyId.find("NPC_") != std::string::npos) continue;
            auto line = std::make_shared<ArmyFightingInfo>();
            line->setSideId(static_cast<uint8_t>(data.side));
            line->setCurrentHp(army->get_CurrHp());
            // The Mp field of the line carries the HP the army was built with, next to its current
            // HP above.
            line->setCurrentMp(BuiltHp(data));
            line->setHurtOutPut(0);
            lines.push_back(std::move(line));
        }
        result = registry.getBattleResult();
    } else {
        Logger::LogError("mine fight report: no battle root, reported with no army");
    }
    // 0 is a win of the own side and needs both a blue win in the registry and time left. A
    // time-out, or BR_None when there is no battle root, gives 1.
    const int32_t winSide = !timeOver && result == EBattleResult::BR_BlueSideWin ? 0 : 1;
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines,
                              mine.get_MineRobFightData() ? mine.get_MineRobFightData()->getId() : 0, 1, 1,
                              winSide, std::string(), -1, 0, 0, 0);
}

}  // namespace game
