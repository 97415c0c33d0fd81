#include "features/worldmap/WorldMapMain.h"

#include <cmath>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "features/worldmap/WorldMapCamera.h"
#include "features/worldmap/WorldMapOthers.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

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

// ---- the route graph --------------------------------------------------------------------------

using engine::Vector3;

bool WorldMapMain::WorldMapPointEqual(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) <= 0.1f && std::fabs(a.z - b.z) <= 0.1f;
}

void WorldMapMain::InitPath(engine::Transform* root) {
    pathRoot = root;
    pathList.clear();
    cityPointDic.clear();
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* pathObj = root->GetChild(i);
        WorldMapPath path;
        const std::string& name = pathObj->gameObject()->name();
        const size_t cut = name.find('_');
        const size_t end = cut == std::string::npos ? cut : name.find('_', cut + 1);
        const std::optional<int32_t> no =
            cut == std::string::npos ? std::nullopt : ParseInt32(std::string_view(name).substr(cut + 1, end - cut - 1));
        if (!no) Logger::LogWarning("WorldMapMain: the route path \"" + name + "\" has no number; 0 is taken");
        path.no = no.value_or(0);
        for (int j = 0; j < pathObj->childCount(); ++j) {
            engine::Transform* point = pathObj->GetChild(j);
            const std::string& pname = point->gameObject()->name();
            const bool city = !pname.empty() && pname[0] == 'c';
            const std::optional<int32_t> n = ParseInt32(city ? std::string_view(pname).substr(1) : std::string_view(pname));
            if (!n) {
                Logger::LogWarning("WorldMapMain: the route point \"" + pname + "\" has no number; skipped");
                continue;
            }
            const Vector3 at = point->position();
            if (city) {
                bool known = false;
                for (const auto& [c, p] : cityPointDic) known = known || c == *n;
                if (!known) cityPointDic.emplace_back(*n, at);
            }
            path.pointNoList.push_back(*n);
            path.pointList.push_back(at);
            if (auto* link = point->gameObject()->GetComponent<kits::NodeLink>()) {
                if (engine::Transform* far = link->EndTransform()) {
                    path.pointPathList.push_back(at);
                    path.pointPathList.push_back(far->position());
                } else {
                    Logger::LogWarning("WorldMapMain: the link of route point " + pname + " has no end");
                }
            }
        }
        pathList.push_back(std::move(path));
    }
}

Vector3 WorldMapMain::GetPointPos(int32_t no) const {
    for (const WorldMapPath& path : pathList)
        for (size_t i = 0; i < path.pointNoList.size(); ++i)
            if (path.pointNoList[i] == no) return path.pointList[i];
    Logger::LogError("无法找到目标点 " + std::to_string(no));
    return Vector3::zero;
}

Vector3 WorldMapMain::GetNearestPoint(const Vector3& pos) const {
    Vector3 best = kNoPoint;
    for (const WorldMapPath& path : pathList)
        for (const Vector3& p : path.pointList) {
            const float d = Vector3::Distance(p, pos);
            if (d < static_cast<float>(NEARSET_POINT_RANGE) && d < Vector3::Distance(best, pos)) best = p;
        }
    return best;
}

std::vector<int32_t> WorldMapMain::GetOnPathNoList(const Vector3& pos) const {
    std::vector<int32_t> nos;
    for (const WorldMapPath& path : pathList)
        for (const Vector3& p : path.pointList)
            if (WorldMapPointEqual(p, pos)) nos.push_back(path.no);
    return nos;
}

int32_t WorldMapMain::GetStartPathNo(const std::vector<Vector3>& path, int32_t curPathNo) const {
    if (path.empty()) return curPathNo;
    const std::vector<int32_t> first = GetOnPathNoList(path[0]);
    if (first.empty()) {
        if (path.size() < 2) return curPathNo;
        const std::vector<int32_t> second = GetOnPathNoList(path[1]);
        if (second.size() == 1) return second[0];
        return curPathNo;
    }
    if (first.size() == 1) return first[0];
    if (path.size() < 2) return 0;
    const std::vector<int32_t> second = GetOnPathNoList(path[1]);
    if (second.empty()) return 0;
    if (second.size() < 2) return second[0];
    for (int32_t a : first)
        for (int32_t b : second)
            if (a == b) return a;
    Logger::LogError("未找到共同路径");
    return 0;
}

int32_t WorldMapMain::GetOnPathNo(const Vector3& pos) const {
    auto flat = [](Vector3 v) { return Vector3(v.x, 0.0f, v.z); };
    auto unit = [](Vector3 v) { return v.magnitude() < 0.00001f ? Vector3::zero : v.normalized(); };
    for (const WorldMapPath& path : pathList)
        for (size_t i = 0; i + 1 < path.pointPathList.size(); i += 2) {
            const Vector3 a = path.pointPathList[i], b = path.pointPathList[i + 1];
            const Vector3 s = flat(a - b), u = flat(pos - a), v = flat(pos - b);
            if (u.magnitude() > s.magnitude() || v.magnitude() > s.magnitude()) continue;
            if (WorldMapPointEqual(unit(s), -unit(u))) return path.no;
        }
    return 0;
}

bool WorldMapMain::IsPathPoint(const Vector3& pos) const {
    for (const WorldMapPath& path : pathList)
        for (const Vector3& p : path.pointPathList)
            if (WorldMapPointEqual(p, pos)) return true;
    return false;
}

bool WorldMapMain::IsCityPoint(const Vector3& point) const {
    for (const auto& [no, p] : cityPointDic)
        if (WorldMapPointEqual(p, point)) return true;
    return false;
}

std::optional<int32_t> WorldMapMain::PathPointNoOf(engine::Transform* obj) {
    engine::Transform* holder = obj ? obj->Find("PathPointNo") : nullptr;
    if (!holder || holder->childCount() == 0) return std::nullopt;
    return ParseInt32(holder->GetChild(0)->gameObject()->name());
}

engine::Transform* WorldMapMain::FindNpc(int32_t npcNo) const {
    return mapCityRoot ? mapCityRoot->Find("Npc/" + std::to_string(npcNo)) : nullptr;
}

engine::Transform* WorldMapMain::FindTargetObject(int32_t no) const {
    if (!mapCityRoot || no <= 0) return nullptr;
    const size_t digits = std::to_string(no).size();
    if (digits < 3) return FindNpc(no);
    if (digits <= 4) return mapCityRoot->Find("Mine/" + std::to_string(no));
    return mapCityRoot->Find(std::to_string(no));
}

bool WorldMapMain::CanOperate() const {
    if (HeroData::Instance().GetMainHeroLevel() >= canOperateLv) return true;
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("canot_operate"));
    return false;
}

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
    engine::GameObject::Create("Model")->transform()->SetParent(obj->transform(), false);
    engine::GameObject::Create("Escort")->transform()->SetParent(obj->transform(), false);
    if (own) {
        obj->AddComponent<kits::Seeker>();
        obj->AddComponent<WorldMapSelfMoveController>();
    } else {
        obj->AddComponent<WorldMapOtherMoveController>();
        obj->AddComponent<WorldMapOtherRoleClick>();
    }
    data.AddRoleObj(id, obj);
    if (own && role->getProtectPVPTime() > 0) StartProtection(role->getProtectPVPTime());
    return obj;
}

void WorldMapMain::UpdateRole(const std::shared_ptr<MapRolePointRe>& role) {
    if (!role) return;
    engine::GameObject* obj = WorldMapData::Instance().GetRoleObj(role->getRoleId());
    if (!obj) return;
    if (role->getRoleId() == RoleData::Instance().GetRoleId()) return;  // it follows its own walk
    const engine::Vector3 to(role->getPointX(), obj->transform()->position().y, role->getPointZ());
    if (auto* mover = obj->GetComponent<WorldMapOtherMoveController>()) {
        mover->AutoPath(to);
    } else {
        obj->transform()->set_position(to);
    }
}

void WorldMapMain::PlayEscortRunAnim(engine::Transform* role, bool play) {
    engine::Transform* escort = role ? role->Find("Escort") : nullptr;
    if (!escort || escort->childCount() == 0) return;
    engine::Transform* cart = escort->GetChild(0);
    engine::Transform* body = cart->childCount() > 0 ? cart->GetChild(0) : nullptr;
    if (auto* anim = body ? body->gameObject()->GetComponent<engine::Animation>() : nullptr) anim->Play(play ? "run" : "idle");
}

void WorldMapMain::ShowNpcPatrol() {
    const auto& cities = XmlFile::Instance().GetMapCityInfoList();
    ResourcesManager& res = ResourcesManager::get_Instance();
    for (int32_t modelNo : kPatrolModels) {
        engine::GameObject* patrol = res.GetNpcPrefab("WorldMapNpcPatrol");
        if (!patrol) {
            Logger::LogError("WorldMapMain: no patrol prefab \"Model/Npcs/WorldMapNpcPatrol\"");
            return;
        }
        if (engine::GameObject* npc = res.GetNpcPrefab(std::to_string(modelNo))) {
            engine::Transform* scale = npc->transform()->Find("Scale");
            engine::Transform* holder = patrol->transform()->Find("Model");
            if (scale && scale->childCount() > 0 && holder) {
                engine::Transform* body = scale->GetChild(0);
                body->SetParent(holder, false);
                body->gameObject()->set_layer(0);  // "Default"
                body->set_localPosition(Vector3::zero);
                body->set_localScale(Vector3::one);
            }
            engine::Destroy(npc);
        } else {
            Logger::LogWarning("WorldMapMain: no patrol model " + std::to_string(modelNo));
        }
        patrol->set_name("patrolnpc_" + std::to_string(modelNo));
        if (!cities.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(cities.size()));
            const MapCityInfo& city = cities[static_cast<size_t>(pick)];
            patrol->transform()->set_position(Vector3(city.PosX, 0.0f, city.PoxZ));
        }
        patrols.emplace_back(patrol);
    }
}

void WorldMapMain::ShowNpc(int32_t npcNo) {
    if (engine::Transform* authored = FindNpc(npcNo)) authored->gameObject()->SetActive(true);
    if (GetNpcObj(npcNo)) return;
    npcObjs[npcNo] = engine::Ref<engine::GameObject>(engine::GameObject::Create("mapnpc_" + std::to_string(npcNo)));
}

void WorldMapMain::UnShowNpc(int32_t npcNo) {
    if (engine::Transform* authored = FindNpc(npcNo)) authored->gameObject()->SetActive(false);
    auto it = npcObjs.find(npcNo);
    if (it == npcObjs.end()) return;
    if (it->second.get()) engine::Destroy(it->second.get());
    npcObjs.erase(it);
}

bool WorldMapMain::GetNpcIsShow(int32_t npcNo) const {
    if (engine::Transform* authored = FindNpc(npcNo)) return authored->gameObject()->activeSelf();
    return GetNpcObj(npcNo) != nullptr;
}

engine::GameObject* WorldMapMain::GetNpcObj(int32_t npcNo) const {
    auto it = npcObjs.find(npcNo);
    return it == npcObjs.end() ? nullptr : it->second.get();
}

void WorldMapMain::StartEscort(uint8_t biaocheType) {
    escortCart = biaocheType;
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
    std::vector<Vector3> route;
    int32_t end = 0;
    if (const EscortInfo* row = XmlFile::Instance().GetEscortInfo(biaocheType)) {
        for (int32_t n : row->path) {
            engine::Transform* obj = mapCityRoot ? mapCityRoot->Find(std::to_string(n)) : nullptr;
            if (!obj) obj = FindNpc(n);
            const std::optional<int32_t> point = PathPointNoOf(obj);
            if (!point) {
                Logger::LogWarning("WorldMapMain: the escort's target " + std::to_string(n) + " has no route point; skipped");
                continue;
            }
            route.push_back(GetPointPos(*point));
            end = n;
        }
    }
    if (!walker || route.empty()) {
        WorldMapSelfMoveController::SetEscorting(true);
        Logger::LogWarning("WorldMapMain: cart " + std::to_string(biaocheType) +
                           (walker ? " has no route on this map; nothing to walk" : ": no own walker"));
        return;
    }
    walker->StartEscort(std::move(route), end);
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

void WorldMapMain::InitCameraPos() {
    WorldMapData::Role own = WorldMapData::Instance().GetRoleCache(RoleData::Instance().GetRoleId());
    WorldMapCamera* camera = WorldMapCamera::Instance();
    if (!own || !camera) {
        Logger::LogWarning("WorldMapMain: no own role or no map camera; the camera stays");
        return;
    }
    camera->FlyTimelyAndReq(Vector3(own->getPointX(), 0.0f, own->getPointZ()));
}

void WorldMapMain::FlyCameraToNpc(int32_t npcNo) {
    guideCalls.push_back("FlyCameraToNpc " + std::to_string(npcNo));
    engine::Transform* npc = FindNpc(npcNo);
    if (WorldMapCamera* camera = WorldMapCamera::Instance(); camera && npc) camera->FlyAndReq(npc->position());
}

void WorldMapMain::FlyCameraToSelf() {
    guideCalls.emplace_back("FlyCameraToSelf");
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    if (WorldMapCamera* camera = WorldMapCamera::Instance(); camera && own) camera->FlyAndReq(own->transform()->position());
}

void WorldMapMain::SetNPCEffectOnOff_UserGuideOnly(const std::string& strOnOff) {
    guideCalls.push_back("SetNPCEffectOnOff " + strOnOff);
}

void WorldMapMain::ShowNpcEffect() { guideCalls.emplace_back("ShowNpcEffect"); }

void WorldMapMain::ShowMapCityNpcInfo(engine::GameObject* go) {
    if (go) guideCalls.push_back("ShowMapCityNpcInfo " + go->name());
}

}  // namespace game
