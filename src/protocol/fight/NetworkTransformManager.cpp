#include "protocol/fight/NetworkTransformManager.h"

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "model/RoleData.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "protocol/fight/NetworkTransformSender.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "net/records/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkTransformManager);

namespace {
NetworkTransformManager* g_instance = nullptr;
bool g_missingLogged = false;
}  // namespace

NetworkTransformManager* NetworkTransformManager::Instance() {
    if (!g_instance) g_instance = engine::FindObjectOfType<NetworkTransformManager>();
    return g_instance;
}

void NetworkTransformManager::Awake() {
    g_instance = this;
    g_missingLogged = false;
}

void NetworkTransformManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void NetworkTransformManager::AttachSync(Warrior& warrior) {
    Troops* hero = warrior.getTroops();
    engine::GameObject* go = hero ? hero->GetGameObject() : nullptr;
    if (!go) return;
    const WarriorData& data = warrior.getWarriorData();
    if (data.userId != RoleData::Instance().PvpRoleId || data.isSingleSoldier) {
        go->AddComponent<NetworkTransformInterpolation>()->setWarrior(&warrior);
    } else {
        if (FightMain* fight = FightMain::s_instance()) fight->getBattleWarriors().SelfWarriorList.push_back(&warrior);
        if (NetworkTransformManager* manager = Instance()) {
            manager->lastStateDic.try_emplace(data.GetObjId(), NetworkTransform::FromTransform(*go->transform()));
        } else if (!g_missingLogged) {
            g_missingLogged = true;
            Logger::LogError("real-time battle without NetworkTransformManager: own positions are not uploaded");
        }
        go->AddComponent<NetworkTransformSender>()->setWarrior(&warrior);
    }
    go->AddComponent<NetworkTransformReceiver>()->setWarrior(&warrior);
}

void NetworkTransformManager::DetachSync(Warrior& warrior) {
    Troops* hero = warrior.getTroops();
    engine::GameObject* go = hero ? hero->GetGameObject() : nullptr;
    if (!go) return;
    if (auto* part = go->GetComponent<NetworkTransformInterpolation>()) part->setWarrior(nullptr);
    if (auto* part = go->GetComponent<NetworkTransformSender>()) part->setWarrior(nullptr);
    if (auto* part = go->GetComponent<NetworkTransformReceiver>()) part->setWarrior(nullptr);
}

void NetworkTransformManager::Update() {
    FightMain* fight = FightMain::s_instance();
    if (!fight || fight->getBattleWarriors().SelfWarriorList.empty()) return;
    const float now = engine::Time::time();
    if (now - lastSendTime < sendingPeriod) return;
    lastSendTime = now;
    LoopCollectPosition();
    if (!collectData.empty()) sendDataToServer();
}

void NetworkTransformManager::LoopCollectPosition() {
    for (Warrior* warrior : FightMain::s_instance()->getBattleWarriors().SelfWarriorList) {
        Troops* hero = warrior ? warrior->getTroops() : nullptr;
        if (!hero || hero->GetDeath() || !hero->GetTransform()) continue;
        const engine::Transform& transform = *hero->GetTransform();
        const int32_t id = warrior->getWarriorData().GetObjId();
        // Position and angles read once: the comparison and the report use the same values.
        const NetworkTransform now = NetworkTransform::FromTransform(transform);
        auto known = lastStateDic.find(id);
        if (known == lastStateDic.end()) {
            // Every own army gets its entry when it is created; one without is reported.
            if (!missingLogged_[id]) {
                missingLogged_[id] = true;
                Logger::LogError("own army " + std::to_string(id) + " had no last state: reported now");
            }
            known = lastStateDic.emplace(id, now).first;
        } else if (engine::Vector3::Distance(known->second.position, now.position) <= accuracy &&
                   engine::Vector3::Distance(known->second.angleRotation, now.angleRotation) <= accuracy) {
            continue;
        }
        known->second = now;
        // The army's record is filled in place when only this map holds it: then it is in no
        // upload under way and not in collectData either, so no search for the id is needed.
        std::shared_ptr<NetworkTransformChangeInfo>& report = reports_[id];
        const bool free = report && report.use_count() == 1;
        if (!free) report = std::make_shared<NetworkTransformChangeInfo>();
        report->setObjId(id);
        report->setX(now.position.x);
        report->setY(now.position.y);
        report->setZ(now.position.z);
        report->setRy(now.angleRotation.y);
        auto it = free ? collectData.end()
                       : std::find_if(collectData.begin(), collectData.end(), [id](const auto& e) { return e.first == id; });
        if (it != collectData.end())
            it->second = report;
        else
            collectData.emplace_back(id, report);
    }
}

void NetworkTransformManager::sendDataToServer() {
    std::vector<std::shared_ptr<NetworkTransformChangeInfo>> list;
    list.reserve(collectData.size());
    for (auto& [id, info] : collectData) list.push_back(info);
    PVPMsgSender::TransformUpdateReq(std::move(list));
    collectData.clear();
}

}  // namespace game
