/*
 * Runs the training fight and edits the saved training formations, two halves of one class that
 * share little but the training type. The fight half is static: InitFightData builds the state,
 * then the two polls, FightStateCheckInUpdate and IsFightTimeOut, change it until one returns
 * true. Ends found by the polls and the result state's request meet in SendFightResult2Server,
 * whose flag lets one report through. The formation half lives in the singleton: text from the
 * preferences is split into slots, edited, written back and reloaded, and the hero copies are then
 * restamped from the loaded slots.
 */
#include "features/stages/ExpActivityData.h"

#include <charconv>
#include <deque>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "features/stages/DropBagManager.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "platform/engine/Time.h"
#include "protocol/pve/PVEMsgSender.h"
#include "net/records/PveFightRecords.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "core/TextParse.h"
#include "features/stages/TrainingPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/PlayerPrefs.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"

namespace game {

namespace {

// The waves handed to the army builder outlive their asynchronous build: kept until Release.
std::deque<PassMonsterInfo>& Waves() {
    // A deque keeps its elements at their address when emplace_back adds another, so the pointer
    // BuildGroup hands to the builder stays valid as later groups come; a vector could move them.
    static std::deque<PassMonsterInfo> waves;
    return waves;
}

// The set-up found no row to fight: the first poll reports the end.
bool& SetUpFailed() {
    static bool failed = false;
    return failed;
}

// An army that is null or has no troops counts as not dead, so it neither ends the fight as main
// hero nor enters the report's counts.
bool HeroDead(const Warrior* w) { return w && w->getTroops() && w->getTroops()->GetDeath(); }

// Null while no fight root exists; the registry is fetched anew at each use instead of being kept
// between polls.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// Needs mInfo set and index below npcList.size(); both callers check this. Only an asynchronous
// build gets a completion handler, which sets isMonsterLoaded; a synchronous one leaves the flag
// as it was.
void BuildGroup(size_t index, bool async) {
    const ExpActivityXMLInfo::NPCXMLInfo& entry = ExpActivityData::mInfo->npcList[index];
    PassMonsterInfo& wave = Waves().emplace_back();
    wave.No = entry.No;
    MessageDispatcher::LoadMonstersCompleteHandle done;
    if (async) done = MessageDispatcher::LoadMonstersCompleteHandle(&ExpActivityData::OnLoadMonsterHandle);
    PassInitData::InitMonsterData(entry.NPCNo, 0, PassInitData::BATTLE_TYPE::BT_SOLDIER, async, nullptr, &wave, done);
}

}  // namespace

void ExpActivityData::InitFightData() {
    Logger::Log(std::string("ExpActivityData.InitFightData"));
    FightData::Instance().set_Time(kFightSeconds);
    const std::string text = fightResp ? fightResp->getDefendStr() : std::string();
    int32_t level = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be a number: "12" gives level 12, while "12a" stops before the end and
    // counts as unreadable, as does an empty text or a missing reply.
    const bool readable = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    mInfo = readable ? XmlFile::Instance().GetExpActivityInfo(level) : nullptr;
    mCurGWIndex = 0;
    mIsFightEnd = mIsFightInEndProgress = false;
    mTimeOutStartTime = 0;
    isMonsterLoaded = true;
    isPrepLoad = false;
    time = 0;
    Waves().clear();
    PassManager::Instance().dropBagManager = std::make_shared<DropBagManager>();
    // Assigned on every set-up, so a failure left from an earlier fight cannot end this one.
    SetUpFailed() = mInfo == nullptr;
    if (!mInfo) {
        // Nothing to fight: the first poll reports the end instead of a fight that never ends.
        Logger::LogError("training fight: no training row for the level text \"" + text + "\"; the fight ends");
        return;
    }
    PassInitData::InitHeroData(mInfo->SpawnPoint, static_cast<float>(mInfo->CameraRotation));
    for (const auto& entry : mInfo->npcList) PreLoadManager::preLoadGW(entry.NPCNo);
    // Built synchronously, so isMonsterLoaded stays true and the first poll can already judge the
    // group.
    if (!mInfo->npcList.empty()) BuildGroup(0, false);
}

bool ExpActivityData::FightStateCheckInUpdate() {
    if (SetUpFailed()) {
        SendFightResult2Server(false);
        return true;
    }
    // While a group is loading, the enemy list may show only dead armies, which would read as
    // another cleared group.
    if (!isMonsterLoaded) return false;
    BattleWarriors* registry = Registry();
    if (!registry || !mInfo) return false;
    // Checked before the collection window below, so the main hero's death still ends the fight
    // after time is up.
    for (const Warrior* w : registry->getBlueWarriorList())
        if (w && w->getWarriorData().isMain && HeroDead(w)) {
            SendFightResult2Server(false);
            return true;
        }
    // In the collection window the remaining monsters have been killed by the time-out; without
    // this return their deaths would count as a cleared group and call the next one or report a
    // win.
    if (mIsFightInEndProgress) return false;
    // Two separate questions: troopsDead ignores bosses and calls the next group, allDead includes
    // them and is needed for the win. With a boss alive and its soldiers dead, the next group
    // comes while the boss fights on.
    bool allDead = true, troopsDead = true;
    for (const Warrior* w : registry->getRedWarriorList()) {
        if (!w || !w->getTroops()) continue;
        if (!HeroDead(w)) {
            allDead = false;
            if (!w->getWarriorData().isBoss) troopsDead = false;
        }
    }
    const float now = engine::Time::time();
    // isPrepLoad makes the clearing time be taken once; otherwise each poll would push it forward
    // and the delay would never run out. Cleared at 20.0, the group is still awaited at 21.2 and
    // called at 21.4.
    if (troopsDead && !isPrepLoad) {
        isPrepLoad = true;
        time = now;
    }
    const auto groups = static_cast<int32_t>(mInfo->npcList.size());
    if (isPrepLoad && now - time > kNextGroupDelay) {
        ++mCurGWIndex;
        if (mCurGWIndex < groups) {
            // Lowered before the build starts: a completion handler that ran inside the call would
            // otherwise be overwritten, and the polls would wait for good.
            isMonsterLoaded = false;
            isPrepLoad = false;
            BuildGroup(static_cast<size_t>(mCurGWIndex), true);
            return false;
        }
    }
    // With two groups the index goes 0, 1, 2. At 2 nothing is built and isPrepLoad stays set, so
    // the index keeps rising on each poll while a boss lives; hence >= and not ==. A row without
    // groups passes at once if no enemy is alive.
    if (allDead && mCurGWIndex >= groups) {
        SendFightResult2Server(true);
        return true;
    }
    return false;
}

// Goes through three phases: time left, the one poll that opens the collection window, and the
// window itself. True is returned only after the report call.
bool ExpActivityData::IsFightTimeOut() {
    const float now = engine::Time::time();
    if (mIsFightInEndProgress) {
        // The window is measured in engine time from the poll that opened it: opened at 100.0, it
        // collects until just before 105.0.
        if (now - mTimeOutStartTime < kCollectSeconds) {
            ExcuteAutoPickBagCommand();
            return false;
        }
        SendFightResult2Server(false);
        return true;
    }
    mCurLeftTime = FightData::Instance().get_Time();
    if (mCurLeftTime > 0) {
        ExcuteAutoPickBagCommand();
        return false;
    }
    mTimeOutStartTime = now;
    // From here FightStateCheckInUpdate calls no more groups and reports no win; only the main
    // hero's death or the end of the window finishes the fight.
    mIsFightInEndProgress = true;
    PassManager::Instance().BattleEndClear();
    return false;
}

void ExpActivityData::ExcuteAutoPickBagCommand() {
    BattleWarriors* registry = Registry();
    Warrior* selected = registry ? registry->get_SelectedWarrior() : nullptr;
    Troops* hero = selected ? selected->getTroops() : nullptr;
    // Acts only for the selected army, and only while it is on automatic, so a hero steered by the
    // player is not pulled towards items.
    if (hero && hero->get_Auto() && !DropBagManager::dropBagList.empty()) AutoPickDropBag::AutoPick(hero);
}

void ExpActivityData::RequestFightEnd() {
    Logger::Log(std::string("ExpActivityData.RequestFightEnd"));
    SendFightResult2Server(false);
}

void ExpActivityData::SendFightResult2Server(bool) {
    // The first caller wins: a later RequestFightEnd or poll sends nothing until InitFightData or
    // Release clears the flag.
    if (mIsFightEnd) return;
    mIsFightEnd = true;
    // The result screen always shows the victory: the server reads the counts, not an outcome.
    mFightResult = EBattleResult::BR_BlueSideWin;
    // The enemy list covers the groups so far, and only dead armies count: one dead boss and seven
    // dead soldiers go out as "1,7".
    int32_t bosses = 0, others = 0;
    BattleWarriors* registry = Registry();
    if (registry)
        for (const Warrior* w : registry->getRedWarriorList())
            if (HeroDead(w)) ++(w->getWarriorData().isBoss ? bosses : others);
    const RecordList<ArmyFightingInfo> lines = PassNetworkMessage::AbsoluteHpLines(registry);
    RecordList<DropBagInfo> bags;
    if (const DropBagManager* drops = PassManager::Instance().dropBagManager.get())
        for (int32_t i = 0; i < drops->pickBagInfoDic.Count(); ++i) bags.push_back(drops->pickBagInfoDic.GetByIndex(i));
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, static_cast<int32_t>(bags.size()), bags,
                              fightResp ? fightResp->getId() : 0, 1, 1, 0,
                              std::to_string(bosses) + "," + std::to_string(others), -1, 0);
}

// Clearing mInfo makes later state polls return false. The reply and the training type are kept,
// and mCurGWIndex waits for the next InitFightData.
void ExpActivityData::Release() {
    Logger::Log(std::string("ExpActivityData.Release"));
    mIsFightEnd = mIsFightInEndProgress = false;
    mTimeOutStartTime = 0;
    mFightResult = EBattleResult::BR_None;
    isMonsterLoaded = true;
    isPrepLoad = false;
    SetUpFailed() = false;
    mInfo = nullptr;
    // The waves stay until the next set-up: a group still being built may read its wave.
}

// ---- training formations ----

namespace {

// The copies own their text, so callers may pass a temporary. The formation code relies on empty
// fields being kept: twelve commas must give thirteen fields.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    for (std::string_view part : SplitText(text, ',')) out.emplace_back(part);
    return out;
}

// The reverse of Fields: "7", an empty field and "9" become "7,,9", so empty slots keep their
// place.
std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    return out;
}

// 0 stands for no main hero, and callers that write the id test for it.
int32_t MainHeroId() {
    const auto main = HeroData::Instance().GetMainHeroInfo();
    return main ? main->getHeroId() : 0;
}

}  // namespace

ExpActivityData& ExpActivityData::Instance() {
    static ExpActivityData instance;
    return instance;
}

void ExpActivityData::Reset() {
    // Assigns over the singleton, so references to it stay valid; the training type is static and
    // needs its own reset.
    Instance() = ExpActivityData();
    m_CurTrainingType = 0;
}

void ExpActivityData::set_m_CurTrainingType(int32_t type) {
    m_CurTrainingType = type;
    // Must follow the assignment, since -1 is resolved to the type just stored.
    GetTrainingFormationByType(-1);
}

void ExpActivityData::GoTrainingField() {
    if (TrainingPanel* panel = TrainingPanel::Instance()) panel->Go2ActivityFight(m_CurTrainingLevel);
}

std::string ExpActivityData::GetLocalDataKeyByType(int32_t type) {
    const auto& user = RoleData::Instance().get_UserData();
    // Without a user there is no key; readers then get an empty text and writers store nothing.
    if (!user) return {};
    m_LocalDataKey = "[TrainingCacheData]-" + engine::PlayerPrefs::GetString("LastSetverID") + "->" +
                     std::to_string(user->getRoleId()) + "->" + std::to_string(TypeOf(type));
    return m_LocalDataKey;
}

std::string ExpActivityData::GetDefaultFormation() const {
    const int32_t main = MainHeroId();
    // Main hero 7 gives "7" followed by twelve commas. This text is not saved until an edit writes
    // it.
    return (main ? std::to_string(main) : std::string()) + std::string(m_FormationArrCount - 1, ',');
}

std::string ExpActivityData::ReadFormationByType(int32_t type) {
    const std::string key = GetLocalDataKeyByType(type);
    if (key.empty()) return {};
    if (!engine::PlayerPrefs::HasKey(key)) return GetDefaultFormation();
    return engine::PlayerPrefs::GetString(key);
}

void ExpActivityData::WriteFormationByType(int32_t type, const std::string& strFormation) {
    // Keeps a malformed text from replacing a good one.
    if (strFormation.empty() || Fields(strFormation).size() != static_cast<size_t>(m_FormationArrCount)) return;
    const std::string key = GetLocalDataKeyByType(type);
    if (key.empty()) return;
    engine::PlayerPrefs::SetString(key, strFormation);
    engine::PlayerPrefs::Save();
}

std::shared_ptr<CampaignHeroRe> ExpActivityData::CollectHeroInfoReById(int32_t heroId, int32_t deployStatus) {
    auto slot = std::make_shared<CampaignHeroRe>();
    slot->setHeroId(heroId);
    slot->setDeployPos(static_cast<uint8_t>(deployStatus));
    slot->setCutHp(0);
    slot->setHeroStatus(1);
    return slot;
}

std::vector<std::shared_ptr<CampaignHeroRe>> ExpActivityData::GetTrainingFormationByType(int32_t type) {
    // Cleared first, so a text of the wrong shape or an empty hero list leaves no formation from
    // the previous type behind.
    m_HeroListInFormation.clear();
    std::vector<std::shared_ptr<CampaignHeroRe>> list;
    const auto fields = Fields(ReadFormationByType(type));
    if (fields.size() != static_cast<size_t>(m_FormationArrCount) || HeroData::Instance().GetHeroDic().Count() == 0)
        return list;
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto id = fields[i].empty() ? std::nullopt : ParseInt32(fields[i]);
        // Empty slots are pushed as null so that the position still tells the slot: index 4 is
        // always slot 5.
        list.push_back(id ? CollectHeroInfoReById(*id, static_cast<int32_t>(i) + 1) : nullptr);
    }
    m_HeroListInFormation = list;
    // Must come after the list is stored, because the refresh reads each hero's slot from it.
    RefreshAllHeros(-1);
    return list;
}

template <class Edit>
void ExpActivityData::EditFormation(int32_t type, Edit edit) {
    auto fields = Fields(ReadFormationByType(type));
    if (fields.size() != static_cast<size_t>(m_FormationArrCount)) return;
    if (!edit(fields)) return;
    // Done after the edit, so neither placing, clearing nor switching can leave slot 1 without the
    // main hero.
    if (const int32_t main = MainHeroId()) fields[0] = std::to_string(main);
    WriteFormationByType(type, Join(fields));
    // Reloads the current type, not the edited one, so editing another type does not change the
    // list on show.
    GetTrainingFormationByType(-1);
}

void ExpActivityData::UpdateFormationWithUpOperation(int32_t index, int32_t heroId, int32_t type) {
    EditFormation(type, [&](std::vector<std::string>& f) {
        // Slots count from 1; returning false makes EditFormation drop the edit without writing.
        if (index < 1 || index > m_FormationArrCount) return false;
        f[static_cast<size_t>(index - 1)] = std::to_string(heroId);
        return true;
    });
}

void ExpActivityData::UpdateFormationWithDownOperation(int32_t index, int32_t type) {
    EditFormation(type, [&](std::vector<std::string>& f) {
        if (index < 1 || index > m_FormationArrCount) return false;
        f[static_cast<size_t>(index - 1)].clear();
        return true;
    });
}

void ExpActivityData::UpdateFormationWithSwitchOperation(int32_t oriPos, int32_t targetPos, int32_t type) {
    EditFormation(type, [&](std::vector<std::string>& f) {
        if (oriPos < 1 || oriPos > m_FormationArrCount || targetPos < 1 || targetPos > m_FormationArrCount) return false;
        std::swap(f[static_cast<size_t>(oriPos - 1)], f[static_cast<size_t>(targetPos - 1)]);
        return true;
    });
}

// The argument is not used: slots come from the list loaded last. A hero without a slot gets 0,
// the main hero 1 even if the list is empty.
void ExpActivityData::RefreshAllHeros(int32_t) {
    const int32_t main = MainHeroId();
    m_AllHeroDetailInfoReList = HeroData::Instance().CopiesPlacedBy([&](const HeroDetailRe& hero, const HeroInfoRe&) {
        const int32_t id = hero.getHeroId();
        return static_cast<int16_t>(id == main ? 1 : GetHeroDeployStatusById(id));
    });
}

std::shared_ptr<HeroInfoRe> ExpActivityData::GetHeroInfoReByHeroId(int32_t id) const {
    for (const auto& hero : m_AllHeroDetailInfoReList)
        if (hero && hero->getHeroId() == id) return hero->getHeroInfo();
    return nullptr;
}

std::shared_ptr<HeroInfoRe> ExpActivityData::GetHeroInfoReByHeroNo(int32_t no) const {
    for (const auto& hero : m_AllHeroDetailInfoReList)
        if (hero && hero->getHeroInfo() && hero->getHeroInfo()->getHeroNo() == no) return hero->getHeroInfo();
    return nullptr;
}

// The last match wins, with 0 for a hero not placed; GetCampaignHeroReInFormationById returns the
// first match instead.
int32_t ExpActivityData::GetHeroDeployStatusById(int32_t id) const {
    int32_t slot = 0;
    for (const auto& entry : m_HeroListInFormation)
        if (entry && entry->getHeroId() == id) slot = entry->getDeployPos();
    return slot;
}

std::shared_ptr<CampaignHeroRe> ExpActivityData::GetCampaignHeroReInFormationById(int32_t id) const {
    for (const auto& entry : m_HeroListInFormation)
        if (entry && entry->getHeroId() == id) return entry;
    return nullptr;
}

// Slots hold ids only, so the number is looked up through the hero copies; an entry whose hero has
// no copy is passed over.
std::shared_ptr<CampaignHeroRe> ExpActivityData::GetCampaignHeroReInFormationByNo(int32_t no) const {
    for (const auto& entry : m_HeroListInFormation) {
        if (!entry) continue;
        const auto info = GetHeroInfoReByHeroId(entry->getHeroId());
        if (info && info->getHeroNo() == no) return entry;
    }
    return nullptr;
}

}  // namespace game
