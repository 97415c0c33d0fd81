/*
 * Runs the world boss fight from the start reply to the end report. Init parses the reply's text,
 * scales the boss, sets the fight's time and type, and builds the boss before the player's armies.
 * FightStateCheckInUpdate then watches both sides through the battle root's warrior registry. The
 * report can be asked for by that check or by RequestFightEnd, and m_IsEnd lets only the first
 * request of a fight through. Clear undoes the obstacle subscription made in Init.
 */
#include "features/pve/WorldBossManager.h"

#include <charconv>
#include <optional>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/flow/PassInitData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "model/NewPveData.h"
#include "net/records/PveFightRecords.h"
#include "protocol/pve/PVEMsgSender.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr int32_t kFightType = 15;

// An army without troops, like a null one, does not count as dead.
bool HeroDead(const Warrior* w) { return w && w->getTroops() && w->getTroops()->GetDeath(); }

BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// Accepts the text only when all of it is a number that fits T: "12" gives 12, while "", "12x", "
// 12" and an overflowing value give nothing.
template <class T>
std::optional<T> Decimal(const std::string& text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty fields are kept so that positions stay fixed: "7,,2" gives "7", "" and "2", and an empty
// text gives one empty field.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

}  // namespace

WorldBossManager& WorldBossManager::get_Instance() {
    static WorldBossManager instance;
    return instance;
}

void WorldBossManager::Reset() {
    // Clear must come first: the assignment resets the subscribed flag, after which the handler
    // still registered for this object could no longer be removed.
    get_Instance().Clear();
    get_Instance() = WorldBossManager();
}

void WorldBossManager::Init() {
    Logger::Log(std::string("WorldBossManager.Init"));
    m_IsEnd = false;
    const std::vector<std::string> fields = Fields(m_Resp ? m_Resp->getDefendStr() : std::string());
    // A missing or unreadable field reads as 0. For the boss id and its current HP that ends the
    // set-up before anything is built or subscribed; for the third field it merely means no bonus.
    auto field = [&fields](size_t i) { return i < fields.size() ? Decimal<int32_t>(fields[i]).value_or(0) : 0; };
    m_BossId = field(0);
    if (m_BossId < 1) return;
    m_BossCurHp = field(1);
    if (m_BossCurHp < 1) return;
    const WorldBossInfo* row = XmlFile::Instance().GetWorldBossInfoById(m_BossId);
    if (!row) return;
    m_WorldBossInfo = *row;
    // With a third field of 4 and a ratio of 0.5 the multiplier is 4 x 0.5 + 1 = 3; with 0 it is 1
    // and the boss keeps its base values.
    m_BossPropertyMul = static_cast<float>(field(2)) * m_WorldBossInfo.m_BossHpRatio + 1.0f;
    FightData::Instance().set_Time(static_cast<float>(m_WorldBossInfo.m_FightTime));
    FightData::Instance().set_type(static_cast<FightData::FightType>(kFightType));
    CollectObstacleGroups(obstacleDic);
    // The groups are collected and the handler registered before the event is fired, since the
    // handler closes groups by looking them up in obstacleDic.
    Subscribe();
    MessageDispatcher::Instance().FireCloseObstacle(m_WorldBossInfo.m_CloseObs);
    InitMonster();
    InitPlayersInfo();
}

void WorldBossManager::Subscribe() {
    if (subscribed) return;
    subscribed = true;
    MessageDispatcher::Instance().m_kCloseObstacle +=
        MessageDispatcher::CloseObstacle(this, [this](const std::vector<std::string>& n) { CloseObstacle(n); });
}

void WorldBossManager::CloseObstacle(const std::vector<std::string>& obstacles) {
    CloseObstacleGroups(obstacleDic, obstacles);
}

void WorldBossManager::InitMonster() {
    const WorldBossInfo& row = m_WorldBossInfo;
    WarriorData d = PassInitData::InitSingleMonsterData(m_BossId, ESide::SIDE_Red, PassInitData::BATTLE_TYPE::BT_BOSS,
                                                        nullptr, row.m_BossPoint.x, row.m_BossPoint.y,
                                                        row.m_BossPoint.z, row.m_BossRotation.y, 0, std::string(), 1,
                                                        false);
    XmlFile& tables = XmlFile::Instance();
    // A missing row is recognised by a returned number that differs from the one asked for. The
    // prepared record is then dropped, and Init still goes on to the player's armies.
    if (tables.GetNewNpcInfo(m_BossId).No != m_BossId) {
        Logger::LogError("world boss fight: NPC " + std::to_string(m_BossId) + " has no row; no boss army");
        return;
    }
    const NewNpcInfo npc = tables.GetNpcRealProperty(m_BossId);
    const float mul = m_BossPropertyMul;
    // The current HP comes from the reply and is not scaled, while the maximum is: an initial 1000
    // with multiplier 3 gives 3000. The shield values below are taken unscaled too.
    d.curHp = static_cast<float>(m_BossCurHp);
    d.hp = static_cast<float>(row.m_BossInitHp) * mul;
    d.isBoss = npc.IsBoss == 1;
    d.attack = npc.Attack * mul;
    d.ad = npc.Ad * mul;
    d.defend = npc.AttackDef * mul;
    d.magicAttack = npc.MagicAttack * mul;
    d.magicDef = npc.MagicDef * mul;
    d.crit = npc.Crit * mul;
    d.critAvo = npc.CritAvo * mul;
    d.skillCrit = npc.SkillCrit * mul;
    d.skillCritAvo = npc.SkillCritAvo * mul;
    d.ignorAttackAvo = npc.IgnoreAttackAvo * mul;
    d.ignorMagicAvo = npc.IgnoreMagicAvo * mul;
    d.miss = npc.Miss * mul;
    d.hit = npc.Hit * mul;
    d.bossShield = npc.BossShield;
    d.shieldBackTime = npc.ShieldBackTime;
    // The finished record is stored in the fight data even when there is no battle root to load
    // the army into.
    FightData::Instance().addRedWarriorData(d);
    if (BattleWarriors* registry = Registry()) registry->Load(d);
}

void WorldBossManager::InitPlayersInfo() {
    PassInitData::InitHeroData(m_WorldBossInfo.m_PlayerSpawnPoint, m_WorldBossInfo.m_PlayerSpawnRotation.y);
}

bool WorldBossManager::FightStateCheckInUpdate() {
    BattleWarriors* registry = Registry();
    if (!registry) return false;
    // The main army's fall is tested before the red side, so when both are dead in the same check
    // the report is sent from here.
    for (const Warrior* w : registry->getBlueWarriorList()) {
        if (w && w->getWarriorData().isMain && HeroDead(w)) {
            SendFightResult2Server();
            return true;
        }
    }
    // One living red army keeps the fight going. An empty red list counts as cleared, and this
    // path returns without sending the report itself.
    for (const Warrior* w : registry->getRedWarriorList())
        if (w && !HeroDead(w)) return false;
    return true;
}

bool WorldBossManager::FightTimeCheckOver() { return FightData::Instance().get_Time() <= 0; }

void WorldBossManager::RequestFightEnd() {
    Logger::Log(std::string("WorldBossManager.RequestFightEnd"));
    SendFightResult2Server();
}

void WorldBossManager::SendFightResult2Server() {
    // Set before the lines are gathered, so later calls in the same fight return at once; Init
    // opens it again.
    if (m_IsEnd) return;
    m_IsEnd = true;
    BattleWarriors* registry = Registry();
    RecordList<ArmyFightingInfo> lines;
    if (registry) {
        for (const Warrior* w : registry->GetWarriorList()) {
            if (!w || w->isScryed) continue;
            const WarriorData& d = w->getWarriorData();
            auto line = std::make_shared<ArmyFightingInfo>();
            // Armies with "NPC_" in their id are reported by NPC number, the others by the army id
            // read as a number. An id that is not a plain number is sent as 0.
            if (d.armyId.find("NPC_") != std::string::npos) {
                line->setId(Decimal<int64_t>(d.npcNo).value_or(0));
                line->setNPCno(d.npcNo);
            } else {
                line->setId(Decimal<int64_t>(d.armyId).value_or(0));
            }
            line->setSideId(static_cast<uint8_t>(static_cast<int32_t>(d.side) & 0xFF));
            line->setCurrentHp(w->get_CurrHp());
            line->setCurrentMp(0);
            line->setHurtOutPut(0);
            lines.push_back(line);
        }
    }
    // Without a battle root the report still goes out, with no lines and the same result value, 1,
    // as any outcome other than a blue win.
    const bool blueWon = registry && registry->getBattleResult() == EBattleResult::BR_BlueSideWin;
    const auto& fight = NewPveData::Instance().GetFightDetailData();
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, fight ? fight->getId() : 0, 1, 1,
                              blueWon ? 0 : 1, "", -1, 0, 0, 0);
}

void WorldBossManager::Clear() {
    Logger::Log(std::string("WorldBossManager.Clear"));
    if (!subscribed) return;
    subscribed = false;
    // The lambda here is not the one Subscribe registered, so the removal relies on the owner
    // pointer to find the handler.
    MessageDispatcher::Instance().m_kCloseObstacle -=
        MessageDispatcher::CloseObstacle(this, [](const std::vector<std::string>&) {});
}

}  // namespace game
