/*
 * Builds the loaded world map and keeps it running: route graph, clickable places, roles with
 * their carts, NPCs, mines and the walks between them. Start reads the scene tree, then Init and
 * InitMine fill it from WorldMapData, which also keeps the role objects by id. A walk turns a map
 * object into its route point number, that number into a position, and passes it to the own role's
 * walker. Timer callbacks find the map through Instance, so they do nothing once Close has emptied
 * the slot.
 */
#include "features/worldmap/WorldMapMain.h"

#include <cmath>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "city/SceneData.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/worldmap/WorldMapTimeDownPanel.h"
#include "model/MineRobData.h"
#include "model/TaskData.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "uibase/SystemInfoPanel.h"
#include "features/worldmap/WorldMapCamera.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapInfoPanels.h"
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
// The slot is the sole owner of the open map; Instance lends out a plain pointer that is null
// while no map is open.
std::unique_ptr<WorldMapMain>& Slot() {
    static std::unique_ptr<WorldMapMain> open;
    return open;
}
}  // namespace

WorldMapMain* WorldMapMain::Instance() { return Slot().get(); }

WorldMapMain& WorldMapMain::Open() {
    // The new map is constructed before the old one is deleted by the assignment, so pointers
    // taken earlier from Instance must not be used after Open.
    Slot() = std::make_unique<WorldMapMain>();
    return *Slot();
}

void WorldMapMain::Close() { Slot().reset(); }

// ---- the route graph --------------------------------------------------------------------------

using engine::Vector3;

// Height is ignored and each ground axis may differ by 0.1: (1.00, 2.00) matches (1.05, 1.95), but
// (1.00, 2.00) and (1.20, 2.00) do not match. GetOnPathNo uses the same test on directions.
bool WorldMapMain::WorldMapPointEqual(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) <= 0.1f && std::fabs(a.z - b.z) <= 0.1f;
}

void WorldMapMain::InitPath(engine::Transform* root) {
    pathRoot = root;
    // Emptied before the null check, so a scene without a path root has no routes rather than
    // those of an earlier call.
    pathList.clear();
    cityPointDic.clear();
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* pathObj = root->GetChild(i);
        WorldMapPath path;
        const std::string& name = pathObj->gameObject()->name();
        const size_t cut = name.find('_');
        // The number stands between the first and second underscore: "path_12_a" gives "12". With
        // no second underscore, as in "path_7", the count is huge and substr stops at the end of
        // the name, giving "7".
        const size_t end = cut == std::string::npos ? cut : name.find('_', cut + 1);
        const std::optional<int32_t> no =
            cut == std::string::npos ? std::nullopt : ParseInt32(std::string_view(name).substr(cut + 1, end - cut - 1));
        if (!no) {
            // 0 stands for "on no path" in the walks' answers, so such a path is left out.
            Logger::LogWarning("WorldMapMain: the route path \"" + name + "\" has no number; skipped");
            continue;
        }
        path.no = *no;
        for (int j = 0; j < pathObj->childCount(); ++j) {
            engine::Transform* point = pathObj->GetChild(j);
            const std::string& pname = point->gameObject()->name();
            // A leading 'c' marks a city's point and is cut off before parsing: "c15" is city
            // point 15, while "15" is an ordinary point 15.
            const bool city = !pname.empty() && pname[0] == 'c';
            const std::optional<int32_t> n = ParseInt32(city ? std::string_view(pname).substr(1) : std::string_view(pname));
            if (!n) {
                Logger::LogWarning("WorldMapMain: the route point \"" + pname + "\" has no number; skipped");
                continue;
            }
            const Vector3 at = point->position();
            if (city) {
                // Paths that meet in a city each carry its point; the first position found is kept
                // and later ones are ignored.
                bool known = false;
                for (const auto& [c, p] : cityPointDic) known = known || c == *n;
                if (!known) cityPointDic.emplace_back(*n, at);
            }
            // These two lists grow in step: the number and the position of a point share one
            // index, which GetPointPos relies on. A skipped point must therefore be left out of
            // both.
            path.pointNoList.push_back(*n);
            path.pointList.push_back(at);
            if (auto* link = point->gameObject()->GetComponent<kits::NodeLink>()) {
                if (engine::Transform* far = link->EndTransform()) {
                    // Links are stored as pairs, start at an even index and end right after it.
                    // GetOnPathNo walks the list in steps of two, so one half must never be added
                    // alone.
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

// The first match in path order is returned; a junction repeated on several paths is expected to
// have one position. An unknown number is logged and answered with the zero vector, so the result
// alone does not tell the caller that the lookup failed.
Vector3 WorldMapMain::GetPointPos(int32_t no) const {
    for (const WorldMapPath& path : pathList)
        for (size_t i = 0; i < path.pointNoList.size(); ++i)
            if (path.pointNoList[i] == no) return path.pointList[i];
    Logger::LogError("无法找到目标点 " + std::to_string(no));
    return Vector3::zero;
}

Vector3 WorldMapMain::GetNearestPoint(const Vector3& pos) const {
    // kNoPoint is both the first candidate and the answer for "nothing near". It has to lie
    // farther from the map than NEARSET_POINT_RANGE, or it would beat real points. On a tie the
    // earlier point stays, because the comparison is strict.
    Vector3 best = kNoPoint;
    for (const WorldMapPath& path : pathList)
        for (const Vector3& p : path.pointList) {
            const float d = Vector3::Distance(p, pos);
            if (d < static_cast<float>(NEARSET_POINT_RANGE) && d < Vector3::Distance(best, pos)) best = p;
        }
    return best;
}

// A junction lies on several paths and yields all their numbers, for instance 3 and 5. An empty
// list means the position is at no route point, though it may still lie between two, which
// GetOnPathNo finds.
std::vector<int32_t> WorldMapMain::GetOnPathNoList(const Vector3& pos) const {
    std::vector<int32_t> nos;
    for (const WorldMapPath& path : pathList)
        for (const Vector3& p : path.pointList)
            if (WorldMapPointEqual(p, pos)) nos.push_back(path.no);
    return nos;
}

// Works out which path a walk sets out on from its first two positions. One position is often not
// enough, because a junction belongs to several paths; the second then shows the direction taken.
// The current number is the fallback when the walk starts between points and the second position
// does not settle it.
int32_t WorldMapMain::GetStartPathNo(const std::vector<Vector3>& path, int32_t curPathNo) const {
    if (path.empty()) return curPathNo;
    const std::vector<int32_t> first = GetOnPathNoList(path[0]);
    if (first.empty()) {
        if (path.size() < 2) return curPathNo;
        const std::vector<int32_t> second = GetOnPathNoList(path[1]);
        if (second.size() == 1) return second[0];
        return curPathNo;
    }
    // A start that lies on a single path settles the matter without looking at the next position.
    if (first.size() == 1) return first[0];
    // From a junction with no further position the path cannot be told, and 0 stands for "on no
    // path".
    if (path.size() < 2) return 0;
    const std::vector<int32_t> second = GetOnPathNoList(path[1]);
    if (second.empty()) return 0;
    if (second.size() < 2) return second[0];
    // Both ends are junctions, so the path they share is the one walked: with 3 and 5 at the start
    // and 5 and 8 at the second point, the answer is 5. If two are shared, the first in the
    // start's order wins.
    for (int32_t a : first)
        for (int32_t b : second)
            if (a == b) return a;
    Logger::LogError("未找到共同路径");
    return 0;
}

// Finds the link the position lies on, seen from above. Unlike GetOnPathNoList it also answers for
// places between two route points.
int32_t WorldMapMain::GetOnPathNo(const Vector3& pos) const {
    auto flat = [](Vector3 v) { return Vector3(v.x, 0.0f, v.z); };
    // Vectors too short to have a direction become zero instead of being divided by almost
    // nothing.
    auto unit = [](Vector3 v) { return v.magnitude() < 0.00001f ? Vector3::zero : v.normalized(); };
    for (const WorldMapPath& path : pathList)
        for (size_t i = 0; i + 1 < path.pointPathList.size(); i += 2) {
            const Vector3 a = path.pointPathList[i], b = path.pointPathList[i + 1];
            // On the link, the way from a to the position runs against s, which points from b to
            // a. With a at x 0, b at x 10 and the position at x 4, s is -10, u is 4 and v is -6.
            // Neither u nor v is longer than s, and both directions compared below come out as -1,
            // so the path matches.
            const Vector3 s = flat(a - b), u = flat(pos - a), v = flat(pos - b);
            if (u.magnitude() > s.magnitude() || v.magnitude() > s.magnitude()) continue;
            if (WorldMapPointEqual(unit(s), -unit(u))) return path.no;
        }
    return 0;
}

// Tests the ends of links, not the full list of points: a point that has no link, and that no link
// leads to, does not count.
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

// The route point number is not a component value but the name of the first child under
// "PathPointNo": a child named "42" gives 42. Nothing is returned for a null object, a missing or
// empty holder, or a name that is no number.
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
    // The number of digits tells the kind of place: 12 is looked up as "Npc/12", 205 as "Mine/205"
    // and 10001 as the city "10001" directly under the root.
    const size_t digits = std::to_string(no).size();
    if (digits < 3) return FindNpc(no);
    if (digits <= 4) return mapCityRoot->Find("Mine/" + std::to_string(no));
    return mapCityRoot->Find(std::to_string(no));
}

// A refusal shows its own tip, so callers simply return. The level is read in Start; until then
// the member's initial value applies.
bool WorldMapMain::CanOperate() const {
    if (HeroData::Instance().GetMainHeroLevel() >= canOperateLv) return true;
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("canot_operate"));
    return false;
}

// ---- roles and carts ---------------------------------------------------------------------------

namespace {

bool IsMainHero(int32_t heroNo) {
    // These numbers get a model assembled from equipment parts in BuildAvatar. The list is not a
    // range: 30000003 is not in it and goes through the hero table.
    return heroNo == 30000001 || heroNo == 30000002 || heroNo == 30000004 || heroNo == 30000005;
}

void SetLabel(engine::Transform* t, const std::string& text) {
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

// The movement controller's speed ratio: the other-role mover when there is one, else the own walker.
void SetRatio(engine::GameObject* roleObj, float ratio) {
    if (auto* other = roleObj->GetComponent<WorldMapOtherMoveController>()) {
        other->SetSpeedRatio(ratio);
    } else if (auto* self = roleObj->GetComponent<WorldMapSelfMoveController>()) {
        self->SetSpeedRatio(ratio);
    }
}

}  // namespace

engine::GameObject* WorldMapMain::BuildAvatar(int32_t heroNo, const std::string& equipNoStr) const {
    if (IsMainHero(heroNo)) {
        // A main hero with equipment is dressed from that string; without one, the base row's art,
        // arms and wings are used. Other heroes have one ready prefab, found under the art name
        // twice, so art "abc" gives "abc/abc".
        if (!equipNoStr.empty())
            return HeroAvatarMgr::GetHeroAvatarModel(equipNoStr, heroNo, false, nullptr, Vector3::zero);
        const BaseHerModel* base = XmlFile::Instance().GetBaseHeroModelByHeroNo(heroNo);
        if (!base) return nullptr;
        return HeroAvatarMgr::Avatar(std::to_string(base->HeroArt), std::to_string(base->LeftArms),
                                     std::to_string(base->RightArms), std::to_string(base->Wings), false, nullptr,
                                     Vector3::zero);
    }
    const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(heroNo);
    if (!hero) return nullptr;
    return ResourcesManager::get_Instance().GetHeroPrefab(hero->Art + "/" + hero->Art);
}

void WorldMapMain::SetMarkers(engine::GameObject* obj, uint8_t status) {
    // The object's name is passed along only for the log, should one of the markers be missing.
    const std::string path = obj->name();
    if (engine::Transform* fight = Child(obj->transform(), path, "UIPanel/InFight"))
        fight->gameObject()->SetActive(InFight(status));
    if (engine::Transform* protect = Child(obj->transform(), path, "UIPanel/InProtect"))
        protect->gameObject()->SetActive(InProtect(status));
}

engine::GameObject* WorldMapMain::CreateRole(const std::shared_ptr<MapRolePointRe>& role) {
    if (!role) return nullptr;
    WorldMapData& data = WorldMapData::Instance();
    const int32_t id = role->getRoleId();
    const engine::Vector3 at(role->getPointX(), 0.0f, role->getPointZ());
    // A role already on the map is only moved, never built twice. Its markers, cart and labels are
    // left alone here; UpdateRole refreshes the markers and cart.
    if (engine::GameObject* there = data.GetRoleObj(id)) {
        there->transform()->set_position(at);
        return there;
    }
    const bool own = id == RoleData::Instance().GetRoleId();
    engine::GameObject* prefab = own ? selfPrefab.get() : otherPrefab.get();
    if (!prefab) {
        Logger::LogError(std::string("WorldMapMain: no ") + (own ? "own" : "other") + " role prefab; role " +
                         std::to_string(id) + " is not shown");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(prefab);
    obj->set_name((own ? "self_" : "other_") + std::to_string(id));
    if (own) {
        if (role->getProtectPVPTime() >= 1) StartProtection(role->getProtectPVPTime());
        // The own avatar always wears what the main hero wears now.
        const std::shared_ptr<HeroDetailRe> mainHero = HeroData::Instance().GetMainHeroInfo();
        // Written into the shared record before BuildAvatar reads it below. Without a main hero
        // the string is empty and the base model is used.
        role->setEquipNoStr(mainHero ? HeroAvatarMgr::GetAvatarEquipInfo(mainHero->getEquipList()) : std::string());
    }
    if (engine::GameObject* model = BuildAvatar(role->getMainHeroNo(), role->getEquipNoStr())) {
        if (engine::Transform* holder = Child(obj->transform(), obj->name(), "Model")) {
            model->transform()->SetParent(holder, false);
            model->transform()->set_localPosition(Vector3::zero);
            model->transform()->set_localScale(Vector3::one);
        } else {
            // Without a holder the model would stay loose in the scene, since nothing else keeps a
            // reference to it.
            engine::Destroy(model);
        }
    } else {
        Logger::LogWarning("WorldMapMain: no model for hero " + std::to_string(role->getMainHeroNo()) + " of role " +
                           std::to_string(id) + "; the role stands without one");
    }
    obj->transform()->set_localScale(Vector3(40.0f, 40.0f, 40.0f));
    obj->transform()->set_position(at);
    SetLabel(Child(obj->transform(), obj->name(), "UIPanel/Name"), role->getRoleName());
    SetMarkers(obj, role->getStatus());
    // The object is passed directly, because it is not yet registered under its id at this point.
    if (Escorting(role->getStatus())) CreateEscortCar(obj, role->getBiaocheType());
    if (engine::Transform* club = Child(obj->transform(), obj->name(), "UIPanel/ClubName")) {
        SetLabel(club, role->getClubName());
        club->gameObject()->SetActive(!role->getClubName().empty());
    }
    if (role->getClubName().empty()) {
        // No guild line: the markers take its place.
        for (const char* marker : {"UIPanel/InFight", "UIPanel/InProtect"})
            if (engine::Transform* t = obj->transform()->Find(marker))
                t->set_localPosition(t->localPosition() - Vector3(0.0f, 24.0f, 0.0f));
    }
    // Registered last, when the object is complete. From here on GetRoleObj finds it, and the next
    // CreateRole for this id takes the short way above.
    data.AddRoleObj(id, obj);
    return obj;
}

void WorldMapMain::UpdateRole(const std::shared_ptr<MapRolePointRe>& role) {
    if (!role) return;
    engine::GameObject* obj = WorldMapData::Instance().GetRoleObj(role->getRoleId());
    if (!obj) {
        Logger::LogWarning("WorldMapMain: role " + std::to_string(role->getRoleId()) + " has no object to update");
        return;
    }
    SetMarkers(obj, role->getStatus());
    // Both calls may be repeated with every update: a cart that is there is kept as it is, and
    // removing one that is absent does nothing.
    if (Escorting(role->getStatus())) {
        CreateEscortCar(obj, role->getBiaocheType());
    } else {
        DestroyEscortCar(obj);
    }
    if (role->getRoleId() == RoleData::Instance().GetRoleId()) return;  // it follows its own walk
    // The record knows only the ground position, so the object keeps its present height.
    const engine::Vector3 to(role->getPointX(), obj->transform()->position().y, role->getPointZ());
    if (auto* mover = obj->GetComponent<WorldMapOtherMoveController>()) {
        mover->AutoPath(to);
    } else {
        obj->transform()->set_position(to);
    }
}

void WorldMapMain::ProtectPvpTimeEnd() {
    Logger::Log("WorldMapMain: the own protection ended");
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData& data = WorldMapData::Instance();
    std::shared_ptr<MapRolePointRe> own = data.GetRoleCache(ownId);
    engine::GameObject* obj = data.GetRoleObj(ownId);
    // The walker reports its own position when there is one; otherwise the cached position is
    // sent. This comes before the cache check, so a role with an object but no record is still
    // reported.
    if (auto* walker = obj ? obj->GetComponent<WorldMapSelfMoveController>() : nullptr) {
        walker->ReqSelfMove();
    } else if (own) {
        SceneMsgSender::WorldMapSelfMove(engine::Vector3(own->getPointX(), 0.0f, own->getPointZ()));
    }
    if (!own) {
        Logger::LogWarning("WorldMapMain: the own role left the cache before its protection ended");
        return;
    }
    // The record is changed first because UpdateRole reads the status from it: with 0 set, the
    // markers are worked out anew and a cart is removed unless Escorting counts 0.
    own->setProtectPVPTime(0);
    own->setStatus(0);
    UpdateRole(own);
}

void WorldMapMain::CreateEscortCar(engine::GameObject* roleObj, int32_t type) {
    engine::Transform* escort = roleObj ? Child(roleObj->transform(), roleObj->name(), "Escort") : nullptr;
    // One cart at a time: an existing one stays even if the type differs, so a change of type
    // needs DestroyEscortCar first.
    if (!escort || escort->childCount() > 0) return;
    engine::GameObject* cart = ResourcesManager::get_Instance().GetEscortCarPrefab(type);
    if (!cart) {
        Logger::LogError("WorldMapMain: no cart \"Model/Escort/Car" + std::to_string(type) + "\"");
        return;
    }
    cart->transform()->SetParent(escort, false);
    cart->transform()->set_localPosition(Vector3::zero);
    cart->transform()->set_localScale(Vector3::one);
    cart->transform()->set_localRotation(engine::Quaternion::identity);
    // Looked up after the cart is in place: a type without its row still shows the cart, and only
    // the speed ratio is left untouched.
    const EscortInfo* row = XmlFile::Instance().GetEscortInfo(type);
    if (!row) {
        Logger::LogWarning("WorldMapMain: no escort row " + std::to_string(type) + "; normal speed");
        return;
    }
    SetRatio(roleObj, row->speed);
}

void WorldMapMain::DestroyEscortCar(engine::GameObject* roleObj) {
    engine::Transform* escort = roleObj ? roleObj->transform()->Find("Escort") : nullptr;
    // Leaving here also leaves the speed alone, so the ratio is reset only when a cart was really
    // taken away.
    if (!escort || escort->childCount() == 0) return;
    engine::GameObject* cart = escort->GetChild(0)->gameObject();
    cart->transform()->SetParent(nullptr, false);  // gone from "Escort" at once, destroyed at the frame's end
    engine::Destroy(cart);
    SetRatio(roleObj, 1.0f);
}

void WorldMapMain::DestroySelfEscortCar() {
    DestroyEscortCar(WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId()));
}

bool WorldMapMain::HasClubName(int32_t roleId) const {
    engine::GameObject* obj = WorldMapData::Instance().GetRoleObj(roleId);
    engine::Transform* club = obj ? obj->transform()->Find("UIPanel/ClubName") : nullptr;
    // Answered from the scene, not the record: CreateRole switches this line off for an empty club
    // name. A role without an object gives false.
    return club && club->gameObject()->activeSelf();
}

void WorldMapMain::PlayEscortRunAnim(engine::Transform* role, bool play) {
    engine::Transform* escort = role ? role->Find("Escort") : nullptr;
    if (!escort || escort->childCount() == 0) return;
    engine::Transform* cart = escort->GetChild(0);
    // The animation sits on the cart's first child, not on the cart itself. A cart without that
    // child or component simply stands still.
    engine::Transform* body = cart->childCount() > 0 ? cart->GetChild(0) : nullptr;
    if (auto* anim = body ? body->gameObject()->GetComponent<engine::Animation>() : nullptr) anim->Play(play ? "run" : "idle");
}

void WorldMapMain::ShowNpcPatrol() {
    const auto& cities = XmlFile::Instance().GetMapCityInfoList();
    ResourcesManager& res = ResourcesManager::get_Instance();
    // Each patrol is put together from two prefabs: the common walker, and the first body found
    // under "Scale" of the NPC's own prefab.
    for (int32_t modelNo : kPatrolModels) {
        engine::GameObject* patrol = res.GetNpcPrefab("WorldMapNpcPatrol");
        if (!patrol) {
            Logger::LogError("WorldMapMain: no patrol prefab \"Model/Npcs/WorldMapNpcPatrol\"");
            // The common prefab is the same for the whole list, so the loop ends here instead of
            // logging the same error for each model.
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
            // Only the emptied shell may go: the body has to be moved to its new holder before
            // this, or it would be destroyed along with the NPC.
            engine::Destroy(npc);
        } else {
            Logger::LogWarning("WorldMapMain: no patrol model " + std::to_string(modelNo));
        }
        patrol->set_name("patrolnpc_" + std::to_string(modelNo));
        if (!cities.empty()) {
            // Each patrol draws its city independently, so two may start in the same one. The list
            // must not be empty, as there would be nothing to pick.
            const int pick = engine::Random::Range(0, static_cast<int>(cities.size()));
            const MapCityInfo& city = cities[static_cast<size_t>(pick)];
            patrol->transform()->set_position(Vector3(city.PosX, 0.0f, city.PoxZ));
        }
        patrols.emplace_back(patrol);
    }
}

void WorldMapMain::ShowNpc(int32_t npcNo) {
    if (engine::Transform* authored = FindNpc(npcNo)) authored->gameObject()->SetActive(true);
    // A second object for the same number is avoided here. An entry whose object is gone counts as
    // absent and is replaced by the line below.
    if (GetNpcObj(npcNo)) return;
    npcObjs[npcNo] = engine::Ref<engine::GameObject>(engine::GameObject::Create("mapnpc_" + std::to_string(npcNo)));
}

void WorldMapMain::UnShowNpc(int32_t npcNo) {
    if (engine::Transform* authored = FindNpc(npcNo)) authored->gameObject()->SetActive(false);
    auto it = npcObjs.find(npcNo);
    // The placed scene object is hidden above even when no entry was ever made for the number.
    if (it == npcObjs.end()) return;
    if (it->second.get()) engine::Destroy(it->second.get());
    npcObjs.erase(it);
}

bool WorldMapMain::GetNpcIsShow(int32_t npcNo) const {
    // Where the scene has the NPC, its active flag decides; the created object counts only for
    // numbers the scene does not know.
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
            // Each number is tried as a city first and then as an NPC. If both are missing, the
            // null object yields no route point and the stop is left out.
            engine::Transform* obj = mapCityRoot ? mapCityRoot->Find(std::to_string(n)) : nullptr;
            if (!obj) obj = FindNpc(n);
            const std::optional<int32_t> point = PathPointNoOf(obj);
            if (!point) {
                Logger::LogWarning("WorldMapMain: the escort's target " + std::to_string(n) + " has no route point; skipped");
                continue;
            }
            route.push_back(GetPointPos(*point));
            // Follows the last stop that could be resolved, not the last in the row. For stops
            // 10001, 10002 and 12, where 12 has no route point, the route has two positions and
            // ends at 10002.
            end = n;
        }
    }
    if (!walker || route.empty()) {
        // The escort state is set even with nothing to walk, so the role still counts as
        // escorting.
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
    // Bound to the scene: OnDestroy removes the timer, and without a map it does nothing.
    timers->AddTimer(kProtectTimer, static_cast<float>(seconds), TimerManager::TimerManagerHandler(kProtectTimer, [] {
        if (WorldMapMain* map = WorldMapMain::Instance()) map->ProtectPvpTimeEnd();
    }));
}

// ---- mines ---------------------------------------------------------------------------------------

namespace {

std::string MinersText(const SceneMineRe& mine) {
    // Three miners of at most ten read "3/10"; a mine whose table row is missing reads "3/0".
    return std::to_string(mine.getZlNum()) + "/" + std::to_string(mine.mineInfo ? mine.mineInfo->maxMiners : 0);
}

}  // namespace

engine::Transform* WorldMapMain::MinePlace(int32_t position) {
    engine::Transform* place = mapCityRoot ? mapCityRoot->Find("Mine/" + std::to_string(position)) : nullptr;
    // LogMissing keeps each path, so the repeated updates of one absent place log it a single
    // time.
    if (!place) LogMissing("Mine/" + std::to_string(position));
    return place;
}

void WorldMapMain::InitMine() {
    WorldMapData::MineList* mines = WorldMapData::Instance().GetMineCacheList();
    if (!mines) return;  // the map's mines come later (0xB204), which calls here again
    // All places are hidden first, so that those without a mine in the list stay dark; ShowMine
    // switches the occupied ones on again.
    if (engine::Transform* holder = mapCityRoot ? mapCityRoot->Find("Mine") : nullptr)
        for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject()->SetActive(false);
    const WorldMapData::MineList list = *mines;  // a copy: showing changes nothing, but stays safe
    for (const auto& mine : list) ShowMine(mine);
    SceneMsgSender::QuerySelfMine();
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) {
        timers->Destroy(kMineTimer, true);  // one timer, however often the list comes
        timers->AddTimerRepeat(kMineTimer, 1.0f, TimerManager::TimerManagerHandler(kMineTimer, [] {
            if (WorldMapMain* map = WorldMapMain::Instance()) map->MineAutoDisappear();
        }));
    }
}

void WorldMapMain::ShowMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (!mineRe) return;
    // Noted before the scene is looked at, so the record is kept even if the map has no such
    // place.
    shown.push_back(mineRe);
    engine::Transform* place = MinePlace(mineRe->getPosition());
    if (!place) return;
    place->gameObject()->SetActive(true);
    SetLabel(Child(place, "Mine/" + place->gameObject()->name(), "Panel/NameBg/Name"), MinersText(*mineRe));
    engine::Transform* holder = Child(place, "Mine/" + place->gameObject()->name(), "Model");
    if (!holder) return;
    if (holder->childCount() > 0) {
        engine::GameObject* old = holder->GetChild(0)->gameObject();
        // Detached first because destruction waits for the frame's end. Otherwise the old model
        // would still be child 0, which UnShowMine takes for the current one.
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    const std::string model = mineRe->mineInfo ? mineRe->mineInfo->model : std::string();
    engine::GameObject* obj = model.empty() ? nullptr : ResourcesManager::get_Instance().GetMinePrefab(model);
    if (!obj) {
        Logger::LogWarning("WorldMapMain: no mine model \"Model/Mine/" + model + "\" for mine " +
                           std::to_string(mineRe->getMineId()));
        return;
    }
    obj->transform()->SetParent(holder, false);
    obj->transform()->set_localPosition(Vector3::zero);
    obj->transform()->set_localScale(Vector3::one);
}

void WorldMapMain::UpdateMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (!mineRe) return;
    ++mineUpdates;
    // Every entry with this id is exchanged, so the list does not keep outdated records. On the
    // screen only the miner count is rewritten; the model stays.
    for (auto& m : shown)
        if (m->getMineId() == mineRe->getMineId()) m = mineRe;
    engine::Transform* place = MinePlace(mineRe->getPosition());
    if (place) SetLabel(Child(place, "Mine/" + place->gameObject()->name(), "Panel/NameBg/Name"), MinersText(*mineRe));
}

void WorldMapMain::UnShowMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (!mineRe) return;
    unShown.push_back(mineRe);
    engine::Transform* place = MinePlace(mineRe->getPosition());
    if (!place) return;
    // Hiding the whole place takes its label and collider away at once, while the model itself is
    // removed at the end of the frame.
    place->gameObject()->SetActive(false);
    engine::Transform* holder = place->Find("Model");
    if (holder && holder->childCount() > 0) engine::Destroy(holder->GetChild(0)->gameObject());
}

void WorldMapMain::MineAutoDisappear() {
    WorldMapData& data = WorldMapData::Instance();
    WorldMapData::MineList* mines = data.GetMineCacheList();
    if (!mines) {
        // With no list there is nothing to expire, so the timer removes itself; InitMine starts it
        // again when a list arrives.
        if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kMineTimer, false);
        return;
    }
    const int64_t now = GlobalData::get_Instance().GetSystemTime();
    // The ids are collected first because DelMineCache erases from the very list this loop walks,
    // which would invalidate its iterator.
    std::vector<int32_t> expired;
    for (const auto& mine : *mines) {
        // In 64 bits: minutes times 60000 leave the 32-bit range after about 35791 minutes.
        const int64_t existMs = static_cast<int64_t>(mine->mineInfo ? mine->mineInfo->existTime : 0) * 60000;
        // Milliseconds on both sides: 30 minutes make 1800000, so a mine expires from 1800001 ms
        // after its creation. At exactly 1800000 it still stands.
        if (mine->getCreateTime() + existMs < now) expired.push_back(mine->getMineId());
    }
    for (int32_t id : expired) WorldMapDataScreens::DelMineCache(data, id);
    MineRobData& rob = MineRobData::Instance();
    std::vector<MineRobData::Mine>& own = rob.selfMineList;
    for (size_t i = 0; i < own.size();) {
        // Copied, not referenced: the handle must outlive the entry, which is deleted below while
        // the record is still needed.
        const MineRobData::Mine mine = own[i];
        const std::shared_ptr<MineRoleRe> role = mine ? mine->getZlDetail() : nullptr;
        if (!role) {
            Logger::LogWarning("WorldMapMain: an own mine without its occupation is passed over");
            ++i;
            continue;
        }
        if (role->getEndTime() < now) {
            // The reward is taken over before the mine leaves the own list. The loop counts on
            // DelSelfMineCache removing the entry, since the index does not move on.
            rob.UpdateRewardMineCache(mine);
            rob.DelSelfMineCache(mine->getMineId());
            continue;  // the list has shrunk: the same index again
        }
        ++i;
    }
}

void WorldMapMain::InitCameraPos() {
    WorldMapData::Role own = WorldMapData::Instance().GetRoleCache(RoleData::Instance().GetRoleId());
    WorldMapCamera* camera = WorldMapCamera::Instance();
    if (!own || !camera) {
        Logger::LogWarning("WorldMapMain: no own role or no map camera; the camera stays");
        return;
    }
    // This jumps and asks for the surrounding roles at once, which is why Init sends that request
    // itself only when there is no camera.
    camera->FlyTimelyAndReq(Vector3(own->getPointX(), 0.0f, own->getPointZ()));
}

void WorldMapMain::FlyCameraToNpc(int32_t npcNo) {
    // The call is noted even if no flight follows, because the NPC or the camera may be absent.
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
    if (strOnOff.empty()) return;
    // One entry per NPC row, in table order: with three rows, "1_0_1" lights the first and third
    // effect and turns the second off. A different count changes nothing, as entries and rows
    // could not be matched.
    const std::vector<std::string> entries = SplitStrings(strOnOff, '_');
    const auto& rows = XmlFile::Instance().GetMapCityNpcList();
    if (entries.size() != rows.size()) return;
    for (size_t i = 0; i < rows.size(); ++i)
        if (engine::Transform* effect = FindNpc(rows[i].no) ? FindNpc(rows[i].no)->Find("Effect") : nullptr)
            effect->gameObject()->SetActive(entries[i] == "1");
}

void WorldMapMain::ShowNpcEffect() {
    guideCalls.emplace_back("ShowNpcEffect");
    if (!mapCityRoot) return;
    // Everything is switched off first, so a repeated call leaves only the markers of the tasks
    // that are open now.
    for (const MapCityNpcInfo& row : XmlFile::Instance().GetMapCityNpcList())
        if (engine::Transform* effect = FindNpc(row.no) ? FindNpc(row.no)->Find("Effect") : nullptr)
            effect->gameObject()->SetActive(false);
    const std::shared_ptr<QueryRoleInfoResp>& info = RoleData::Instance().get_RoleInfoResp();
    // Until the role info has arrived the race counts as 0, and then only rows with race 0 are
    // passed over below.
    const int32_t race = info ? info->getRoleRace() : 0;
    for (int32_t no : TaskData::Instance().GetUnWorldMapTaskNpcNoList()) {
        const MapCityNpcInfo* row = XmlFile::Instance().GetMapCityNpcInfo(no);
        if (!row) {
            Logger::LogWarning("WorldMapMain: a task targets NPC " + std::to_string(no) + " without a MapCityNPC row");
            continue;
        }
        if (row->race == race) continue;  // the own race's NPCs carry no marker
        engine::Transform* npc = FindNpc(no);
        if (engine::Transform* effect = npc ? Child(npc, "Npc/" + std::to_string(no), "Effect") : nullptr)
            effect->gameObject()->SetActive(true);
    }
}

void WorldMapMain::ShowMapCityNpcInfo(engine::GameObject* go) {
    if (go) guideCalls.push_back("ShowMapCityNpcInfo " + go->name());
    OpenInfoPanelOver(go, false);
}

void WorldMapMain::ShowMapCityInfo(engine::GameObject* go) { OpenInfoPanelOver(go, true); }

void WorldMapMain::OpenInfoPanelOver(engine::GameObject* go, bool city) {
    // CanOperate comes after the null check, so its tip appears only for a real tap.
    if (!go || !CanOperate()) return;
    engine::Transform* panelT = go->transform()->parent();
    engine::Transform* obj = panelT ? panelT->parent() : nullptr;  // "Panel/Collider" -> the object
    if (!obj) {
        Logger::LogWarning("WorldMapMain: \"" + go->name() + "\" is no map object's collider");
        return;
    }
    // The object's name is the table number and its "PathPointNo" child the route point. Both are
    // needed, as the pop-up uses the first for its texts and the second for the walk.
    const std::optional<int32_t> no = ParseInt32(obj->gameObject()->name());
    const std::optional<int32_t> point = PathPointNoOf(obj);
    if (!no || !point) {
        Logger::LogWarning("WorldMapMain: the map object \"" + obj->gameObject()->name() +
                           "\" has no number or no route point; no pop-up");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    const char* panelName = city ? WorldMapCityInfoPanel::kPanelName : WorldMapNpcInfoPanel::kPanelName;
    engine::Transform* panel = ui ? ui->OpenUI(panelName) : nullptr;
    PlaceOverObject(panel, obj);
    if (!panel) return;
    if (city) {
        if (auto* p = panel->gameObject()->GetComponent<WorldMapCityInfoPanel>()) p->Init(*no, *point);
    } else if (auto* p = panel->gameObject()->GetComponent<WorldMapNpcInfoPanel>()) {
        p->Init(*no, *point);
    }
}

void WorldMapMain::MoveToMine(int32_t pos) {
    // An unknown position is passed on as a null place, which MoveToMinePlace logs as having no
    // route point.
    MoveToMinePlace(mapCityRoot ? mapCityRoot->Find("Mine/" + std::to_string(pos)) : nullptr, pos);
}

void WorldMapMain::MoveToMine(engine::GameObject* go) {
    engine::Transform* panel = go ? go->transform()->parent() : nullptr;
    // Two steps up from the tapped collider: first "Panel", then the place, whose name is the
    // position number.
    engine::Transform* place = panel ? panel->parent() : nullptr;
    const std::optional<int32_t> pos = place ? ParseInt32(place->gameObject()->name()) : std::nullopt;
    if (!pos) {
        Logger::LogWarning("WorldMapMain: the tapped mine place names no position");
        return;
    }
    MoveToMinePlace(place, *pos);
}

void WorldMapMain::MoveToMinePlace(engine::Transform* place, int32_t pos) {
    if (!CanOperate()) return;
    const int32_t ownId = RoleData::Instance().GetRoleId();
    // A role that is not cached is not treated as escorting; without an object it still ends at
    // the walker check below.
    WorldMapData::Role own = WorldMapData::Instance().GetRoleCache(ownId);
    if (own && Escorting(own->getStatus())) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("worldmap_escort_tip_4"));
        return;
    }
    const std::optional<int32_t> point = PathPointNoOf(place);
    engine::GameObject* obj = WorldMapData::Instance().GetRoleObj(ownId);
    auto* walker = obj ? obj->GetComponent<WorldMapSelfMoveController>() : nullptr;
    if (!point || !walker) {
        Logger::LogWarning("WorldMapMain: mine place " + std::to_string(pos) + (point ? ": no own walker" : " has no route point"));
        return;
    }
    // The position travels along as the walk's target number; FindTargetObject later reads three
    // and four digits as a mine.
    walker->AutoPath(GetPointPos(*point), pos);
}

// ---- the scene ---------------------------------------------------------------------------------

void WorldMapMain::LogMissing(const std::string& path) {
    // Remembered for the life of this map object, so a path asked for again by every update is
    // reported only the first time.
    for (const std::string& p : loggedMissing)
        if (p == path) return;
    loggedMissing.push_back(path);
    Logger::LogWarning("WorldMapMain: the scene has no \"" + path + "\"; skipped");
}

engine::Transform* WorldMapMain::Child(engine::Transform* obj, const std::string& objPath, const std::string& path) {
    // The search uses the path alone; objPath only completes the name in the log.
    engine::Transform* t = obj ? obj->Find(path) : nullptr;
    if (!t) LogMissing(objPath + "/" + path);
    return t;
}

void WorldMapMain::InitMapCityInfo() {
    if (!mapCityRoot) {
        LogMissing("MapCity");
        return;
    }
    using widgets::UIEventListener;
    XmlFile& xml = XmlFile::Instance();
    for (const MapCityInfo& row : xml.GetMapCityInfoList()) {
        const std::string path = std::to_string(row.No);
        engine::Transform* city = mapCityRoot->Find(path);
        if (!city) {
            LogMissing(path);
            continue;
        }
        // The collider and label are handled separately, so a city lacking one of them still gets
        // the other.
        if (engine::Transform* collider = Child(city, path, "Panel/Collider"))
            UIEventListener::Get(collider->gameObject())->onClick =
                UIEventListener::VoidDelegate::Handler(this, &WorldMapMain::ShowMapCityInfo);
        SetLabel(Child(city, path, "Panel/NameBg/Name"), row.Name);
    }
    for (const MapCityNpcInfo& row : xml.GetMapCityNpcList()) {
        const std::string path = "Npc/" + std::to_string(row.no);
        engine::Transform* npc = mapCityRoot->Find(path);
        if (!npc) {
            LogMissing(path);
            continue;
        }
        if (engine::Transform* collider = Child(npc, path, "Panel/Collider"))
            UIEventListener::Get(collider->gameObject())->onClick =
                UIEventListener::VoidDelegate::Handler(this, &WorldMapMain::ShowMapCityNpcInfo);
        SetLabel(Child(npc, path, "Panel/NameBg/Name"), row.name);
        // Such NPCs appear only while the server lists them.
        if (row.type == 2) npc->gameObject()->SetActive(false);
    }
    engine::Transform* mines = mapCityRoot->Find("Mine");
    if (!mines) {
        LogMissing("Mine");
        return;
    }
    // The places come from the scene, not a table, so each gets its handler whether or not a mine
    // is there now; InitMine hides the unused ones.
    for (int i = 0; i < mines->childCount(); ++i) {
        engine::Transform* mine = mines->GetChild(i);
        const std::string path = "Mine/" + mine->gameObject()->name();
        // MoveToMine has two overloads, and the cast picks the one that takes the tapped object.
        if (engine::Transform* collider = Child(mine, path, "Panel/Collider"))
            UIEventListener::Get(collider->gameObject())->onClick =
                UIEventListener::VoidDelegate::Handler(
                this, static_cast<void (WorldMapMain::*)(engine::GameObject*)>(&WorldMapMain::MoveToMine));
    }
}

namespace {

engine::GameObject* PreviewCamera(engine::GameObject* prefab, const char* name) {
    if (!prefab) {
        Logger::LogWarning(std::string("WorldMapMain: no prefab for \"") + name + "\"");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    go->set_name(name);
    // Moved 200 units aside on the x axis.
    go->transform()->set_localPosition(Vector3(200.0f, 0.0f, 0.0f));
    if (auto* camera = go->GetComponent<engine::Camera>()) camera->clearFlags = engine::CameraClearFlags::Skybox;
    go->SetActive(false);  // the screens that show models switch it on
    return go;
}

}  // namespace

void WorldMapMain::InitModelCamera() {
    modelCameraObj = PreviewCamera(modelCamera.get(), "ModelCamera");
    npcModelCameraObj = PreviewCamera(npcModelCamera.get(), "NpcModelCamera");
}

void WorldMapMain::Start(engine::Transform* root) {
    XmlFile& xml = XmlFile::Instance();
    UIMgr* ui = UIMgr::Instance();
    // Has to come first: Init opens the map's own panel further down, and a later call would close
    // it again.
    if (ui) ui->CloseAllUI();
    canOperateLv = xml.GetFunctionOpenLv(16);
    mapCityRoot = root ? root->Find("MapCity") : nullptr;
    // Must precede Init: NPC rows of type 2 are hidden here, and Init then shows the ones in the
    // server's list.
    InitMapCityInfo();
    ShowNpcEffect();
    // The graph has to stand before Init, because the walks resumed there turn point numbers into
    // positions.
    InitPath(root ? root->Find("Path") : nullptr);
    InitModelCamera();
    InitCameraPos();
    Init();
    InitMine();
    ShowNpcPatrol();
}

void WorldMapMain::Init() {
    UIMgr* ui = UIMgr::Instance();
    if (ui) ui->OpenUI("WorldMapPanel");
    WorldMapData& data = WorldMapData::Instance();
    const std::vector<WorldMapData::Role> roles = data.GetRoleCacheList();  // a copy: building may change the cache
    // The role objects come before EntryWalks, which finds the walker on the own role's object.
    for (const WorldMapData::Role& role : roles) CreateRole(role);
    const std::vector<int32_t> npcs = data.GetNpcCacheList();
    for (int32_t no : npcs) ShowNpc(no);
    if (WorldMapTimeDownPanel::TimeDownStartTime != 0 && ui) ui->OpenUI("WorldMapTimeDownPanel");
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData::Role own = data.GetRoleCache(ownId);
    if (!own) {
        Logger::LogWarning("WorldMapMain: the own role " + std::to_string(ownId) + " is not on the map");
    } else {
        if (!WorldMapCamera::Instance())  // a map without its camera still asks for the players around
            SceneMsgSender::WorldMapShowOther(engine::Vector3(own->getPointX(), 0.0f, own->getPointZ()), false);
        EntryWalks();
    }
    SceneData& scene = SceneData::Instance();
    if (!scene.escortFightEndTips.empty() && ui) {
        ui->ShowDialog(scene.escortFightEndTips, UIMgr::PromptHandler{}, std::any{}, false,
                       XmlFile::Instance().GetFixedText("Common_Ok"), std::nullopt, false, 0);
        if (SystemInfoPanel* dialog = SystemInfoPanel::get_Instance()) dialog->SetContentLabelColor(engine::Color::white);
        // Cleared once shown, so the next map entry does not repeat the message. Without a UI
        // manager the text is kept.
        scene.escortFightEndTips.clear();
    }
}

void WorldMapMain::EntryWalks() {
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
    if (!walker) return;
    auto walkTo = [&](engine::Transform* obj, int32_t no) {
        const std::optional<int32_t> point = PathPointNoOf(obj);
        if (!point) {
            Logger::LogWarning("WorldMapMain: " + std::to_string(no) + " has no route point on this map; no walk");
            return;
        }
        walker->AutoPath(GetPointPos(*point), no);
    };
    SceneData& scene = SceneData::Instance();
    // Both targets may be set. The city is requested first and the task place after it, and a
    // running escort is taken up last, so this order decides which request the walker receives
    // last.
    if (scene.scTargetCityNo != 0 && mapCityRoot)
        walkTo(mapCityRoot->Find(std::to_string(scene.scTargetCityNo)), scene.scTargetCityNo);
    if (scene.worldMapTaskNpcCityNo != 0) walkTo(FindTargetObject(scene.worldMapTaskNpcCityNo), scene.worldMapTaskNpcCityNo);
    walker->ContinueEscortIfNotOver();
}

void WorldMapMain::OnDestroy() {
    // When the application quits, nothing is torn down here: timers, data and panels are left as
    // they are.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kProtectTimer, true);
    // The slot owns this object, so it is deleted here. The lines below go through the singletons,
    // and nothing added after this may use a member.
    Close();
    // The cached roles, NPCs and mines belong to the map being left and must not be built into the
    // next one by Init.
    WorldMapData::Instance().ClearAll();
    MineRobData::Instance().ClearSceneData();
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseAllUI();
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(kMineTimer, true);
}

}  // namespace game
