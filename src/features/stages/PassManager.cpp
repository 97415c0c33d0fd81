#include "features/stages/PassManager.h"

#include <algorithm>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/CutSceneManager.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "core/SceneBehaviours.h"
#include "core/TextParse.h"
#include "features/stages/PassNetworkMessage.h"
#include "features/stages/StoryPanel.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/pve/PveFightRecords.h"
#include "tables/StageRows.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"
#include "ui/UIMgr.h"

namespace game {

namespace {

// The army's hero unit (its troops).
bool HeroDead(const Warrior* w) {
    const Troops* hero = w ? w->getTroops() : nullptr;
    return hero && hero->GetDeath();
}
bool HeroAlive(const Warrior* w) {
    const Troops* hero = w ? w->getTroops() : nullptr;
    return hero && !hero->GetDeath();
}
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
    Instance().RemoveEvent();
    Instance() = PassManager();
}

std::string PassManager::CutSceneName(const std::string& name) {
    if (name.empty() || name == "-1") return {};
    if (name.back() == '_') return name + std::to_string(HeroData::Instance().GetMainHeroNo());
    return name;
}

void PassManager::Init(InitEnd end) {
    Logger::Log("PassManager.Init");
    initEnd = std::move(end);
    // A wave wait of an aborted fight never advances this one.
    isPreload = false;
    time = 0;
    obstacleDic.clear();
    obstacle = engine::GameObject::Find("Map/Obstacle");
    if (obstacle) {
        engine::Transform* root = obstacle->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::GameObject* child = root->GetChild(i)->gameObject();
            obstacleDic[child->name()].push_back(child);
        }
    }
    const std::shared_ptr<IntoFightResp>& reply = NewPveData::Instance().GetFightDetailData();
    const std::string modeText = reply ? reply->getDefendStr() : std::string();
    const auto parts = SplitText(modeText, ',');
    if (parts.size() < 3) {
        Logger::LogError("stage set-up: no stage in the fight's mode text");
        return;
    }
    const auto type = ParseInt32(parts[0]);
    const auto chapter = ParseInt32(parts[1]);
    const auto pass = ParseInt32(parts[2]);
    passInfo = type && chapter && pass ? XmlFile::Instance().GetPassInfo(static_cast<uint8_t>(*type), *chapter, *pass)
                                       : nullptr;
    if (!passInfo) {
        Logger::LogError("stage set-up: no stage row for \"" + modeText + "\"");
        return;
    }
    storyInfo = XmlFile::Instance().GetStoryInfo(passInfo->No);
    RegisterEvent();
    InitFightData();
    const std::string cut = CutSceneName(passInfo->cutScene);
    if (!cut.empty()) {
        CutSceneManager::Instance().playCutScene(
            cut, [](const std::any&) {
                if (auto& end = Instance().initEnd) end();
            },
            {}, true, true, true);
    } else if (initEnd) {
        initEnd();
    }
    FightData::Instance().set_type(static_cast<FightData::FightType>(1));
}

void PassManager::InitFightData() {
    FightData::Instance().set_Time(static_cast<float>(passInfo->endTime));
    PassInitData::InitHeroData(passInfo->spawnPoint, passInfo->spawnRotationY);
    passMonsterInfo = GetPassMonsterInfo(1);
    if (!passInfo->openObs.empty()) MessageDispatcher::Instance().FireOpenObstacle(passInfo->openObs);
    if (!passInfo->closeObs.empty()) MessageDispatcher::Instance().FireCloseObstacle(passInfo->closeObs);
    MessageDispatcher::Instance().FireLoadMonsters(passMonsterInfo, false, {});
}

const PassMonsterInfo* PassManager::GetPassMonsterInfo(int32_t no) const {
    if (!passInfo) return nullptr;
    for (const PassMonsterInfo& wave : passInfo->passMonsterInfo)
        if (wave.No == no) return &wave;
    return nullptr;
}

void PassManager::RegisterEvent() {
    if (registered) return;
    registered = true;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kOpenObstacle += MessageDispatcher::OpenObstacle(this, [this](const auto& n) { OpenObstacle(n); });
    hub.m_kCloseObstacle += MessageDispatcher::CloseObstacle(this, [this](const auto& n) { CloseObstacle(n); });
    hub.m_kLoadMonsters += MessageDispatcher::LoadMonsters(
        this, [this](const PassMonsterInfo* info, bool async, const auto& handle) { LoadMonsters(info, async, handle); });
}

void PassManager::RemoveEvent() {
    if (!registered) return;
    registered = false;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kOpenObstacle -= MessageDispatcher::OpenObstacle(this, [](const auto&) {});
    hub.m_kCloseObstacle -= MessageDispatcher::CloseObstacle(this, [](const auto&) {});
    hub.m_kLoadMonsters -= MessageDispatcher::LoadMonsters(this, [](const PassMonsterInfo*, bool, const auto&) {});
}

void PassManager::OpenObstacle(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = obstacleDic.find(name);
        if (it == obstacleDic.end()) continue;
        for (const auto& go : it->second) {
            if (!go) continue;
            if (auto* anim = go->GetComponent<engine::Animation>()) {
                anim->Play("diefly");
                go->AddComponent<AutoDisable>()->m_time(0.9f);
            } else {
                go->SetActive(false);
            }
        }
    }
}

void PassManager::CloseObstacle(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = obstacleDic.find(name);
        if (it == obstacleDic.end()) continue;
        for (const auto& go : it->second) {
            if (!go) continue;
            if (auto* anim = go->GetComponent<engine::Animation>()) anim->Play("idle");
            go->SetActive(true);
        }
    }
}

void PassManager::HideAllObstacle() {
    if (obstacle) obstacle->SetActive(false);
}

void PassManager::ShowAllObstacle() {
    if (obstacle) obstacle->SetActive(true);
}

namespace {
struct WaveLoad {
    bool isAsync = false;
    MessageDispatcher::LoadMonstersCompleteHandle handle;
};
}  // namespace

void PassManager::LoadMonsters(const PassMonsterInfo* info, bool async,
                               const MessageDispatcher::LoadMonstersCompleteHandle& handle) {
    if (!info) {
        Logger::LogError("PassManager.LoadMonsters: no wave");
        if (handle) handle();
        return;
    }
    if (!info->openObs.empty()) MessageDispatcher::Instance().FireOpenObstacle(info->openObs);
    if (!info->closeObs.empty()) MessageDispatcher::Instance().FireCloseObstacle(info->closeObs);
    std::any param = WaveLoad{async, handle};
    const std::string cut = FightData::Instance().typeNumber() != 4 ? CutSceneName(info->cutScene) : std::string();
    if (!cut.empty()) {
        CutSceneManager::Instance().playCutScene(
            cut, [](const std::any& p) { Instance().OnLoadMonsterCutSceneEnd(p); }, param, true, true, true);
    } else {
        OnLoadMonsterCutSceneEnd(param);
    }
}

void PassManager::OnLoadMonsterCutSceneEnd(const std::any& param) {
    const WaveLoad* load = std::any_cast<WaveLoad>(&param);
    if (!load || !passMonsterInfo || !passInfo) return;
    LastLoadMonsterTime = static_cast<int32_t>(FightData::Instance().get_Time());
    CurrentLoadMonsterWaveNum = passMonsterInfo->No;
    PassInitData::InitMonsterData(passMonsterInfo->NPC, 0, static_cast<PassInitData::BATTLE_TYPE>(passInfo->battleType),
                                  load->isAsync, passInfo, passMonsterInfo, load->handle);
}

void PassManager::Advance() {
    passMonsterInfo = passMonsterInfo ? GetPassMonsterInfo(passMonsterInfo->nextGW) : nullptr;
    isMonsterLoaded = false;
    MessageDispatcher::Instance().FireLoadMonsters(
        passMonsterInfo, true, MessageDispatcher::LoadMonstersCompleteHandle(this, [] { Instance().OnLoadMonsterHandle(); }));
}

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
    Warrior* selected = registry.get_SelectedWarrior();
    if (!selected || !selected->getTroops()) return passResult;
    bool cleared = true;
    for (const Warrior* w : registry.getRedWarriorList()) {
        if (!w || !w->getTroops()) continue;
        if (HeroAlive(w) && HoldsWave(w)) cleared = false;
        if (w->getWarriorData().isKillNpc && HeroDead(w) && passInfo && passInfo->killNpc != 0) {
            if (!isClearComplete) BattleEndClear();
            return PassResult::PR_SUCCESS;
        }
    }
    if (cleared && passMonsterInfo) {
        if (passMonsterInfo->nextGW == PASS_END) return PassResult::PR_SUCCESS;
        if (std::find(dieApplied.begin(), dieApplied.end(), passMonsterInfo->No) == dieApplied.end()) {
            if (!passMonsterInfo->dieOpenObs.empty())
                MessageDispatcher::Instance().FireOpenObstacle(passMonsterInfo->dieOpenObs);
            if (!passMonsterInfo->dieCloseObs.empty())
                MessageDispatcher::Instance().FireCloseObstacle(passMonsterInfo->dieCloseObs);
            dieApplied.push_back(passMonsterInfo->No);
        }
        if (!isPreload) {
            isPreload = true;
            time = engine::Time::time();
        }
    }
    if (isPreload && engine::Time::time() - time > kNextWaveDelay) {
        Advance();
        isPreload = false;
    }
    return passResult;
}

void PassManager::BattleEndClear() {
    FightMain* root = FightMain::s_instance();
    if (root) {
        for (Warrior* w : root->getBattleWarriors().getRedWarriorList()) {
            if (!w || !HeroAlive(w) || !HoldsWave(w)) continue;
            w->getTroops()->SetDeath();
            MessageDispatcher::Instance().FireWarriorDeath(w);
            MessageDispatcher::Instance().RefreshWarriorMapInfos(w);
        }
    }
    isClearComplete = true;
}

void PassManager::BattleEnd() {
    Logger::Log("PassManager.BattleEnd");
    const PassResult result = GetPassResult();
    const int32_t point = !passInfo ? -1 : result == PassResult::PR_SUCCESS ? passInfo->endGuide : passInfo->failGuide;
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
    dialogue->DelegateStoryCloseHandle = StoryPanel::StoryCloseHandle(this, &PassManager::OnTalkFinished);
    dialogue->Init(closing, false, nullptr, {}, true, false, false, 0, {});
}

void PassManager::OnTalkFinished(std::any) { Report(); }

void PassManager::Report() {
    const std::shared_ptr<IntoFightResp>& reply = NewPveData::Instance().GetFightDetailData();
    PassNetworkMessage::RequestServerFightEnd(reply ? reply->getId() : 0);
}

void PassManager::Release() {
    Logger::Log("PassManager.Release");
    PassManager& p = Instance();
    p.RemoveEvent();
    p.initEnd = nullptr;
    p.passInfo = nullptr;
    p.passMonsterInfo = nullptr;
    p.storyInfo = nullptr;
    p.obstacleDic.clear();
    p.obstacle = nullptr;
    p.dieApplied.clear();
    p.isMonsterLoaded = true;
    p.passResult = PassResult::PR_NONE;
    // The fight type stays: the battle root keeps it for whoever reads it after the scene.
    p.monsterCount = 0;
    p.CurrentLoadMonsterWaveNum = -1;
    p.isClearComplete = false;
    // A wait left over from an ended fight must not bring a wave into the next one.
    p.isPreload = false;
    p.time = 0;
}

}  // namespace game
