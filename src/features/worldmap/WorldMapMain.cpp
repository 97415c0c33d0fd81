#include "features/worldmap/WorldMapMain.h"

#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/Transform.h"
#include "protocol/scene/SceneMsgSender.h"

namespace game {

namespace {
std::unique_ptr<WorldMapMain>& Slot() {
    static std::unique_ptr<WorldMapMain> open;
    return open;
}
}  // namespace

WorldMapMain* WorldMapMain::Instance() { return Slot().get(); }

WorldMapMain& WorldMapMain::Open() {
    Slot() = std::make_unique<WorldMapMain>();
    return *Slot();
}

void WorldMapMain::Close() { Slot().reset(); }

engine::GameObject* WorldMapMain::CreateRole(const std::shared_ptr<MapRolePointRe>& role) {
    if (!role) return nullptr;
    WorldMapData& data = WorldMapData::Instance();
    const int32_t id = role->getRoleId();
    const engine::Vector3 at(role->getPointX(), 0.0f, role->getPointZ());
    if (engine::GameObject* there = data.GetRoleObj(id)) {
        there->transform()->set_position(at);
        return there;
    }
    const bool own = id == RoleData::Instance().GetRoleId();
    engine::GameObject* obj = engine::GameObject::Create((own ? "self_" : "other_") + std::to_string(id));
    obj->transform()->set_position(at);
    if (own) obj->AddComponent<WorldMapSelfMoveController>();
    data.AddRoleObj(id, obj);
    if (own && role->getProtectPVPTime() > 0) StartProtection(role->getProtectPVPTime());
    return obj;
}

void WorldMapMain::UpdateRole(const std::shared_ptr<MapRolePointRe>& role) {
    if (!role) return;
    if (engine::GameObject* obj = WorldMapData::Instance().GetRoleObj(role->getRoleId()))
        obj->transform()->set_position(engine::Vector3(role->getPointX(), 0.0f, role->getPointZ()));
}

void WorldMapMain::ShowNpc(int32_t npcNo) {
    if (GetNpcObj(npcNo)) return;
    npcObjs[npcNo] = engine::Ref<engine::GameObject>(engine::GameObject::Create("mapnpc_" + std::to_string(npcNo)));
}

void WorldMapMain::UnShowNpc(int32_t npcNo) {
    auto it = npcObjs.find(npcNo);
    if (it == npcObjs.end()) return;
    if (it->second.get()) engine::Destroy(it->second.get());
    npcObjs.erase(it);
}

engine::GameObject* WorldMapMain::GetNpcObj(int32_t npcNo) const {
    auto it = npcObjs.find(npcNo);
    return it == npcObjs.end() ? nullptr : it->second.get();
}

void WorldMapMain::StartEscort(uint8_t biaocheType) {
    escortCart = biaocheType;
    WorldMapSelfMoveController::SetEscorting(true);
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    if (auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr) {
        walker->SetWalking(true);
    } else {
        Logger::LogWarning("WorldMapMain: escort of cart " + std::to_string(biaocheType) + " without the own walker");
    }
}

void WorldMapMain::StartProtection(int16_t seconds) {
    if (seconds <= 0) return;
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) {
        Logger::LogWarning("WorldMapMain: no timer manager; the protection of " + std::to_string(seconds) +
                           " s is not timed");
        return;
    }
    timers->AddTimer(kProtectTimer, static_cast<float>(seconds), TimerManager::TimerManagerHandler(kProtectTimer, [] {
        const int32_t ownId = RoleData::Instance().GetRoleId();
        std::shared_ptr<MapRolePointRe> own = WorldMapData::Instance().GetRoleCache(ownId);
        if (!own) return;
        own->setStatus(0);
        own->setProtectPVPTime(0);
        if (!WorldMapMain::Instance()) return;
        engine::Vector3 at(own->getPointX(), 0.0f, own->getPointZ());
        if (engine::GameObject* obj = WorldMapData::Instance().GetRoleObj(ownId)) at = obj->transform()->position();
        SceneMsgSender::WorldMapSelfMove(at);
    }));
}

void WorldMapMain::InitMine() {
    if (WorldMapData::MineList* mines = WorldMapData::Instance().GetMineCacheList())
        for (const auto& mine : *mines) ShowMine(mine);
    SceneMsgSender::QuerySelfMine();
}

void WorldMapMain::ShowMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (mineRe) shown.push_back(mineRe);
}

void WorldMapMain::UpdateMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (!mineRe) return;
    ++mineUpdates;
    for (auto& m : shown)
        if (m->getMineId() == mineRe->getMineId()) m = mineRe;
}

void WorldMapMain::UnShowMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (mineRe) unShown.push_back(mineRe);
}

void WorldMapMain::FlyCameraToNpc(int32_t npcNo) { guideCalls.push_back("FlyCameraToNpc " + std::to_string(npcNo)); }

void WorldMapMain::FlyCameraToSelf() { guideCalls.emplace_back("FlyCameraToSelf"); }

void WorldMapMain::SetNPCEffectOnOff_UserGuideOnly(const std::string& strOnOff) {
    guideCalls.push_back("SetNPCEffectOnOff " + strOnOff);
}

void WorldMapMain::ShowNpcEffect() { guideCalls.emplace_back("ShowNpcEffect"); }

void WorldMapMain::ShowMapCityNpcInfo(engine::GameObject* go) {
    if (go) guideCalls.push_back("ShowMapCityNpcInfo " + go->name());
}

}  // namespace game
