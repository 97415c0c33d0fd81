/*
 * Runs a stage fight from set-up to end report as a state machine advanced by polling. Init
 * resolves the stage, subscribes the handlers and starts the first wave; GetPassResult then both
 * answers the outcome and moves passMonsterInfo along the chain of waves. A wave change goes
 * through Advance, which fires a load message; LoadMonsters handles it, optionally after a cut
 * scene, and the completion handle sets isMonsterLoaded so that polling resumes. BattleEnd reports
 * the result, and Release must follow before the next Init, because Init resets only part of the
 * shared state.
 */
#include "features/stages/PassManager.h"

#include <algorithm>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/CutSceneManager.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/render/BossWarningEffect.h"
#include "battle/hud/NavgationArrow.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/SceneBehaviours.h"
#include "core/TextParse.h"
#include "features/stages/DropBagManager.h"
#include "features/stages/PassNetworkMessage.h"
#include "features/stages/StoryPanel.h"
#include "features/stages/UserGuide.h"
#include "features/stages/WaveEvents.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "net/records/PveFightRecords.h"
#include "tables/StageRows.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// The army's hero unit (its troops).
bool HeroDead(const Warrior* w) {
    const Troops* hero = w ? w->getTroops() : nullptr;
    return hero && hero->GetDeath();
}
// Not the opposite of HeroDead: an army without troops is neither dead nor alive, so it neither
// loses the fight nor holds a wave.
bool HeroAlive(const Warrior* w) {
    const Troops* hero = w ? w->getTroops() : nullptr;
    return hero && !hero->GetDeath();
}
// Dereferences w unchecked, so callers test for null first.
bool HoldsWave(const Warrior* w) {
    const EMiliType t = w->getWarriorData().miliType;
    return t != EMiliType::MT_ZhaLan && t != EMiliType::MT_JiSuiWu;
}

}  // namespace

PassManager& PassManager::Instance() {
    static PassManager instance;
    return instance;
}

void PassManager::Reset() {
    // Must come before the assignment, which clears the registered flag; afterwards RemoveEvent
    // would return at once and leave the subscriptions behind.
    Instance().RemoveEvent();
    Instance() = PassManager();
}

std::string PassManager::CutSceneName(const std::string& name) {
    // Both an empty name and "-1" mean no cut scene. Otherwise "intro_" with main hero 12 becomes
    // "intro_12", while "intro" stays as it is.
    if (name.empty() || name == "-1") return {};
    if (name.back() == '_') return name + std::to_string(HeroData::Instance().GetMainHeroNo());
    return name;
}

void PassManager::FailSetUp(const std::string& why) {
    // Only the stage fight waits for this set-up: it starts, and ends as lost at the first poll,
    // rather than never starting. The other fight types start by themselves and read no outcome here.
    if (FightData::Instance().typeNumber() != 1) {
        Logger::LogError("stage set-up: " + why);
        return;
    }
    Logger::LogError("stage set-up: " + why + "; the fight ends as lost");
    passResult = PassResult::PR_FAILED;
    if (initEnd) initEnd();
}

void PassManager::Init(InitEnd end) {
    Logger::Log("PassManager.Init");
    initEnd = std::move(end);
    isWarningShowing = false;
    // A wave wait of an aborted fight never advances this one.
    isPreload = false;
    time = 0;
    obstacle = engine::GameObject::Find("Map/Obstacle");
    if (!CollectObstacleGroups(obstacleDic)) {
        Logger::LogError("stage set-up: the scene has no \"Map/Obstacle\"; the stage runs without obstacles");
    }
    const std::shared_ptr<IntoFightResp>& reply = NewPveData::Instance().GetFightDetailData();
    const std::string modeText = reply ? reply->getDefendStr() : std::string();
    const auto parts = SplitText(modeText, ',');
    if (parts.size() < 3) {
        FailSetUp("no stage in the fight's mode text \"" + modeText + "\"");
        return;
    }
    const auto type = ParseInt32(parts[0]);
    const auto chapter = ParseInt32(parts[1]);
    const auto pass = ParseInt32(parts[2]);
    // The type is narrowed to uint8_t below, so the range is checked first; 256 would otherwise
    // wrap to 0 and look up a different stage.
    const bool readable = type && *type >= 0 && *type <= 255 && chapter && pass;
    passInfo = readable ? XmlFile::Instance().GetPassInfo(static_cast<uint8_t>(*type), *chapter, *pass) : nullptr;
    if (!passInfo) {
        FailSetUp("no stage row for \"" + modeText + "\"");
        return;
    }
    storyInfo = XmlFile::Instance().GetStoryInfo(passInfo->No);
    dropBagManager = std::make_shared<DropBagManager>();
    // The handlers have to be in place before InitFightData, which fires the obstacle and
    // first-wave messages they answer. The obstacle groups were collected above for the same
    // reason.
    RegisterEvent();
    InitFightData();
    const std::string cut = CutSceneName(passInfo->cutScene);
    if (!cut.empty()) {
        CutSceneManager::Instance().playCutScene(
            cut, [](const std::any&) {
                // Reads initEnd from the singleton when the cut scene ends rather than capturing
                // it, so a Release in the meantime turns this into a no-op.
                if (auto& end = Instance().initEnd) end();
            },
            {}, true, true, true);
    } else if (UserGuide* guide = UserGuide::Instance(); guide && guide->NeedShowOut(44)) {
        Logger::Log("PassManager.Init: the tutorial's step 44 takes over the start");
    } else if (initEnd) {
        initEnd();
    }
    FightData::Instance().set_type(static_cast<FightData::FightType>(1));
}

void PassManager::InitFightData() {
    FightData::Instance().set_Time(static_cast<float>(passInfo->endTime));
    PassInitData::InitHeroData(passInfo->spawnPoint, passInfo->spawnRotationY);
    // The copy must be complete before a wave is looked up, because passMonsterInfo points into
    // this vector. Replacing or resizing the list later would leave that pointer dangling.
    monsterInfoList = passInfo->passMonsterInfo;
    for (PassMonsterInfo& wave : monsterInfoList) wave.ObsHasOpened = false;
    passMonsterInfo = GetPassMonsterInfo(1);
    PreLoadManager::preLoadPassMonster(passInfo->passMonsterInfo);  // every wave's models
    if (!passInfo->openObs.empty()) MessageDispatcher::Instance().FireOpenObstacle(passInfo->openObs);
    if (!passInfo->closeObs.empty()) MessageDispatcher::Instance().FireCloseObstacle(passInfo->closeObs);
    // The first wave loads synchronously and carries no completion handle. isMonsterLoaded isn't
    // cleared for it and must already be true.
    MessageDispatcher::Instance().FireLoadMonsters(passMonsterInfo, false, {});
}

const PassMonsterInfo* PassManager::GetPassMonsterInfo(int32_t no) const {
    for (const PassMonsterInfo& wave : monsterInfoList)
        if (wave.No == no) return &wave;
    return nullptr;
}

// True also for a successor number the stage lacks: if wave 3 names wave 7 and there is no 7, wave
// 3 ends the stage. A false result guarantees that GetPassMonsterInfo(nextGW) is not null, which
// GetPassResult relies on.
bool PassManager::IsLastWave(const PassMonsterInfo& wave) {
    if (wave.nextGW == PASS_END) return true;
    if (GetPassMonsterInfo(wave.nextGW)) return false;
    // GetPassResult asks on many polls, so the wave number is remembered to log the error once
    // rather than on each of them.
    if (loggedMissingNext != wave.No) {
        loggedMissingNext = wave.No;
        Logger::LogError("stage " + std::to_string(passInfo ? passInfo->No : 0) + ": wave " + std::to_string(wave.No) +
                         " names the next wave " + std::to_string(wave.nextGW) + ", which the stage lacks; it is the last");
    }
    return true;
}

void PassManager::RegisterEvent() {
    // Guards against a second subscription, which would make the handlers run twice per message.
    if (registered) return;
    registered = true;
    SubscribeWaveEvents(this);
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kBossWarningEnd +=
        MessageDispatcher::BossWarningEnd(this, [this](const PassMonsterInfo* info) { PassManager_m_kBossWarningEnd(info); });
}

void PassManager::RemoveEvent() {
    if (!registered) return;
    registered = false;
    UnsubscribeWaveEvents(this);
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kBossWarningEnd -= MessageDispatcher::BossWarningEnd(this, [](const PassMonsterInfo*) {});
}

void PassManager::OpenObstacle(const std::vector<std::string>& names) { OpenObstacleGroups(obstacleDic, names); }

void PassManager::CloseObstacle(const std::vector<std::string>& names) { CloseObstacleGroups(obstacleDic, names); }

void PassManager::HideAllObstacle() {
    if (obstacle) obstacle->SetActive(false);
}

void PassManager::ShowAllObstacle() {
    if (obstacle) obstacle->SetActive(true);
}

namespace {
// Bundles the arguments of a load so they can travel through the cut scene's single std::any
// parameter.
struct WaveLoad {
    bool isAsync = false;
    MessageDispatcher::LoadMonstersCompleteHandle handle;
};
}  // namespace

void PassManager::LoadMonsters(const PassMonsterInfo* info, bool async,
                               const MessageDispatcher::LoadMonstersCompleteHandle& handle) {
    if (!info) {
        Logger::LogError("PassManager.LoadMonsters: no wave");
        // The handle is called even without a wave: Advance has set isMonsterLoaded to false, and
        // without this call the fight would keep answering PR_NONE.
        if (handle) handle();
        return;
    }
    if (!info->openObs.empty()) MessageDispatcher::Instance().FireOpenObstacle(info->openObs);
    if (!info->closeObs.empty()) MessageDispatcher::Instance().FireCloseObstacle(info->closeObs);
    std::any param = WaveLoad{async, handle};
    // Fight type 4 skips the waves' cut scenes and goes straight to building the monsters.
    const std::string cut = FightData::Instance().typeNumber() != 4 ? CutSceneName(info->cutScene) : std::string();
    if (!cut.empty()) {
        CutSceneManager::Instance().playCutScene(
            cut, [](const std::any& p) { Instance().OnLoadMonsterCutSceneEnd(p); }, param, true, true, true);
    } else {
        OnLoadMonsterCutSceneEnd(param);
    }
}

// Builds the current passMonsterInfo, not the wave passed to LoadMonsters; the two agree because
// the pointer is moved before the message is fired. If Release ran during the cut scene, the
// pointers are null and nothing is built.
void PassManager::OnLoadMonsterCutSceneEnd(const std::any& param) {
    const WaveLoad* load = std::any_cast<WaveLoad>(&param);
    if (!load || !passMonsterInfo || !passInfo) return;
    // The fight clock counts down, so this is the remaining time, in whole seconds, at which the
    // wave began loading. The wave's time trigger measures from it.
    LastLoadMonsterTime = static_cast<int32_t>(FightData::Instance().get_Time());
    // Bags of earlier waves stay on the ground, but the automatic collection forgets them.
    DropBagManager::ClearDropBagList();
    CurrentLoadMonsterWaveNum = passMonsterInfo->No;
    PassInitData::InitMonsterData(passMonsterInfo->NPC, 0, static_cast<PassInitData::BATTLE_TYPE>(passInfo->battleType),
                                  load->isAsync, passInfo, passMonsterInfo, load->handle);
}

void PassManager::Advance() {
    passMonsterInfo = passMonsterInfo ? GetPassMonsterInfo(passMonsterInfo->nextGW) : nullptr;
    // Cleared before the message is fired, since the handle may run within that call; clearing it
    // afterwards would wipe out the completion.
    isMonsterLoaded = false;
    MessageDispatcher::Instance().FireLoadMonsters(
        passMonsterInfo, true, MessageDispatcher::LoadMonstersCompleteHandle(this, [] { Instance().OnLoadMonsterHandle(); }));
}

// Ends the wait that a boss warning imposes. The obstacles closed here belong to the wave being
// left, as Advance hasn't moved the pointer yet; the boss wave's own follow when it loads.
void PassManager::PassManager_m_kBossWarningEnd(const PassMonsterInfo*) {
    isWarningShowing = false;
    if (passMonsterInfo && !passMonsterInfo->closeObs.empty())
        MessageDispatcher::Instance().FireCloseObstacle(passMonsterInfo->closeObs);
    Advance();
}

// The first call stores the time and later calls measure against it: opened at 100.0, the window
// is over at the first call after 104.0. isTimeOutEnd then stays set until Release.
void PassManager::CheckCollectWindow() {
    const float now = engine::Time::time();
    if (curTime == 0) curTime = now;
    if (now - curTime > kCollectSeconds) isTimeOutEnd = true;
}

// Meant to be called repeatedly: besides answering, it sends messages, steers the hero and starts
// waves. The order of the checks decides ties, so a dead main hero loses even if the last enemy
// fell in the same poll.
PassManager::PassResult PassManager::GetPassResult() {
    if (passResult != PassResult::PR_NONE) return passResult;
    if (!isMonsterLoaded) return PassResult::PR_NONE;
    if (FightData::Instance().get_Time() <= 0) {
        passResult = passInfo && passInfo->endTimeType == 1 ? PassResult::PR_FAILED : PassResult::PR_SUCCESS;
        return passResult;
    }
    FightMain* root = FightMain::s_instance();
    if (!root) return passResult;
    BattleWarriors& registry = root->getBattleWarriors();
    for (const Warrior* w : registry.getBlueWarriorList()) {
        if (!w || !w->getTroops()) continue;
        const WarriorData& d = w->getWarriorData();
        if ((d.isMain || d.isProtected) && HeroDead(w)) return PassResult::PR_FAILED;
    }
    // The selected army's troops collect bags and walk to check points, so without them neither
    // victory nor the waves are evaluated in this poll.
    Warrior* selected = registry.get_SelectedWarrior();
    if (!selected || !selected->getTroops()) return passResult;
    Troops* hero = selected->getTroops();
    const bool bagsLeft = !DropBagManager::dropBagList.empty();
    // Starts as true, so a red list without living units that hold the wave, even an empty one,
    // counts as cleared.
    bool cleared = true;
    for (const Warrior* w : registry.getRedWarriorList()) {
        if (!w || !w->getTroops()) continue;
        if (HeroAlive(w) && HoldsWave(w)) cleared = false;
        if (w->getWarriorData().isKillNpc && HeroDead(w) && passInfo && passInfo->killNpc != 0) {
            // The remaining enemies die at once, before the bags are collected, and
            // isClearComplete keeps later polls from repeating it. The bag list is then read
            // afresh instead of using bagsLeft, which was taken before those deaths were fired.
            if (!isClearComplete) BattleEndClear();
            CheckCollectWindow();
            if (hero->get_Auto() && !isTimeOutEnd && !DropBagManager::dropBagList.empty()) {
                AutoPickDropBag::AutoPick(hero);
                return passResult;
            }
            return PassResult::PR_SUCCESS;
        }
    }
    MessageDispatcher& hub = MessageDispatcher::Instance();
    PassMonsterInfo* wave = const_cast<PassMonsterInfo*>(passMonsterInfo);  // this fight's own copy
    // Tested ahead of the steps for a cleared wave, so a last wave ends the fight without applying
    // its die obstacles.
    if (cleared && wave && IsLastWave(*wave)) {
        CheckCollectWindow();
        if (hero->get_Auto() && bagsLeft && !isTimeOutEnd) {
            AutoPickDropBag::AutoPick(hero);
            return passResult;
        }
        BattleEndClear();
        return PassResult::PR_SUCCESS;
    }
    if (cleared && wave && !isWarningShowing) {
        // A cleared wave is seen again on each poll until the next one loads; the flag on the wave
        // lets its obstacle changes go out once.
        if (!wave->ObsHasOpened) {
            if (!wave->dieOpenObs.empty()) hub.FireOpenObstacle(wave->dieOpenObs);
            if (!wave->dieCloseObs.empty()) hub.FireCloseObstacle(wave->dieCloseObs);
            wave->ObsHasOpened = true;
        }
        // A hero steered by the joystick isn't sent to the bags, and the wave change doesn't wait
        // for them either.
        if (hero->get_Auto() && !hero->isJoystickMove && bagsLeft) {
            AutoPickDropBag::AutoPick(hero);  // the next wave waits for the bags
        } else if (wave->checkPointRadius <= 0) {
            const PassMonsterInfo* next = GetPassMonsterInfo(wave->nextGW);
            if (next && next->showWarning) {
                // Stops further polls from raising the warning again and holds back the time
                // trigger. The next wave then comes from PassManager_m_kBossWarningEnd.
                isWarningShowing = true;
                if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_BossIsComming);
                hub.FireBossWarningStart(wave);
            } else if (!isPreload) {
                isPreload = true;
                time = engine::Time::time();
            }
        } else {
            if (hero->get_Auto() && !hero->isJoystickMove) hero->updateTargetPos(wave->checkPoint, true, true);
            FightPanel* hud = FightPanel::Instance();
            if (hud && hud->navArrow() && !hud->navArrow()->ShowArrow()) hub.FireShowNavArrow(wave->checkPoint);
        }
    }
    // The triggers that bring the next wave, whether or not this one is cleared.
    if (isPreload && engine::Time::time() - time > kNextWaveDelay) {
        Advance();
        isPreload = false;
    }
    // Read again because Advance above may have moved the current wave on; the old pointer would
    // test the triggers of the wave just left.
    wave = const_cast<PassMonsterInfo*>(passMonsterInfo);
    // IsLastWave has to be false before the successor is used, as this is what makes next non-null
    // below.
    if (wave && wave->time != 0 && !isWarningShowing && !IsLastWave(*wave) &&
        LastLoadMonsterTime - static_cast<int32_t>(FightData::Instance().get_Time()) == wave->time) {
        const PassMonsterInfo* next = GetPassMonsterInfo(wave->nextGW);
        Logger::Log(std::string("刷 Next GW is ") + (next->showWarning ? "True" : "False"));
        if (next->showWarning) {
            isWarningShowing = true;
            hub.FireBossWarningStart(wave);
        } else {
            Advance();
        }
    }
    wave = const_cast<PassMonsterInfo*>(passMonsterInfo);
    // If a trigger above has just called Advance and that load is pending, isMonsterLoaded is
    // false and the check point can't bring a second wave in the same poll.
    if (wave && wave->checkPointRadius > 0 && !IsLastWave(*wave) && isMonsterLoaded &&
        engine::Vector3::Distance(hero->GetPos(), Unit::SamplePosition(wave->checkPoint, false)) < wave->checkPointRadius) {
        Advance();
        hub.FireHideNavArrow();
    }
    return passResult;
}

void PassManager::BattleEndClear() {
    FightMain* root = FightMain::s_instance();
    if (root) {
        for (Warrior* w : root->getBattleWarriors().getRedWarriorList()) {
            // Living units are selected first, so those already dead aren't announced again;
            // fences and breakables are left standing.
            if (!w || !HeroAlive(w) || !HoldsWave(w)) continue;
            w->getTroops()->SetDeath();
            MessageDispatcher::Instance().FireWarriorDeath(w);
            MessageDispatcher::Instance().RefreshWarriorMapInfos(w);
        }
        if (Warrior* selected = root->getBattleWarriors().get_SelectedWarrior()) selected->removeAllBuff();
    }
    isClearComplete = true;
}

void PassManager::BattleEnd() {
    Logger::Log("PassManager.BattleEnd");
    const PassResult result = GetPassResult();
    // Any outcome other than PR_SUCCESS, PR_NONE included, takes the fail guide. The -1 for a
    // missing stage row also makes the next check return before passInfo is dereferenced.
    const int32_t point = !passInfo ? -1 : result == PassResult::PR_SUCCESS ? passInfo->endGuide : passInfo->failGuide;
    // A stage whose record already holds stars skips the closing story and is reported directly.
    if (point == -1 || (battleDetail && battleDetail->getStarNum() != 0)) {
        Report();
        return;
    }
    const StoryInfo* story = XmlFile::Instance().GetStoryInfo(passInfo->No);
    if (!story) {
        Logger::LogError("no passNo in Story.xml, passNo: " + std::to_string(passInfo->No));
        Report();
        return;
    }
    const StoryPointInfo* closing = nullptr;
    // The loop runs to the end, so with duplicate numbers the last matching point is the one
    // played.
    for (const StoryPointInfo& p : story->storyPointList)
        if (p.No == point) closing = &p;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = closing && ui ? ui->OpenUI(StoryPanel::kPanelName) : nullptr;
    StoryPanel* dialogue = panel ? panel->gameObject()->GetComponent<StoryPanel>() : nullptr;
    if (!dialogue) {
        // Without the point or a panel to play it the report must not wait for a story.
        Logger::LogError("PassManager.BattleEnd: story " + std::to_string(passInfo->No) + " point " +
                         std::to_string(point) + " cannot be played, reported at once");
        Report();
        return;
    }
    // Set before Init starts the dialogue, since the report depends on this callback once the
    // story is playing.
    dialogue->DelegateStoryCloseHandle = StoryPanel::StoryCloseHandle(this, &PassManager::OnTalkFinished);
    dialogue->Init(closing, false, nullptr, {}, true, false, false, 0, {});
}

void PassManager::OnTalkFinished(std::any) { Report(); }

void PassManager::Report() {
    const std::shared_ptr<IntoFightResp>& reply = NewPveData::Instance().GetFightDetailData();
    // Without a fight reply the request still goes out, with id 0.
    PassNetworkMessage::RequestServerFightEnd(reply ? reply->getId() : 0);
}

void PassManager::Release() {
    Logger::Log("PassManager.Release");
    PassManager& p = Instance();
    for (PassMonsterInfo& wave : p.monsterInfoList) wave.ObsHasOpened = false;
    p.RemoveEvent();
    // A cut scene that ends after this point finds no callback and doesn't continue the set-up of
    // a finished fight.
    p.initEnd = nullptr;
    p.passInfo = nullptr;
    // Points into monsterInfoList, so it is dropped together with the list.
    p.passMonsterInfo = nullptr;
    p.monsterInfoList.clear();
    p.storyInfo = nullptr;
    p.obstacleDic.clear();
    p.obstacle = nullptr;
    p.loggedMissingNext = 0;
    // Reset to true, not false: GetPassResult answers PR_NONE while it is false, and the next
    // fight's first wave brings no handle to set it.
    p.isMonsterLoaded = true;
    // A stored outcome is returned before any other check, so one left here would end the next
    // fight at its first poll.
    p.passResult = PassResult::PR_NONE;
    // The fight type is not cleared here: a fight's reply sets the next type before the old
    // battle scene is destroyed, and clearing it then would start that fight as no type at all.
    p.monsterCount = 0;
    p.CurrentLoadMonsterWaveNum = -1;
    p.isClearComplete = false;
    p.dropBagManager = nullptr;
    // Together with curTime at 0 this lets the next fight open a collection window of its own.
    p.isTimeOutEnd = false;
    p.curTime = 0;
    p.isWarningShowing = false;
    DropBagManager::ClearDropBagList();
    // A wait left over from an ended fight must not bring a wave into the next one.
    p.isPreload = false;
    p.time = 0;
}

}  // namespace game
