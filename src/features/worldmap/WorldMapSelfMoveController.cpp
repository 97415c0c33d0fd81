/*
 * Walks the own role along a searched path and, on arrival, starts what the target place offers.
 * AutoPath asks the seeker for a path, its callbacks hand the answer to TakePath, Update moves the
 * role from point to point, and DoNpcCityFunction runs at the end. An escort route is a chain of
 * such walks, each arrival starting the next. vecPathIndex is negative while no path is walked,
 * and walkTicket voids the answers to dropped searches. The pause points and the escort route are
 * static, so they outlive the component.
 */
#include "features/worldmap/WorldMapSelfMoveController.h"

#include <string>
#include <string_view>
#include <vector>

#include "city/SceneData.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pve/WorldBossUIPanel.h"
#include "features/worldmap/EscortPanels.h"
#include "features/worldmap/MinePanels.h"
#include "features/worldmap/WorldMapCiTanPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapPanel.h"
#include "features/worldmap/WorldMapTimeDownPanel.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "model/TaskData.h"
#include "model/WorldMapData.h"
#include "net/records/RoleRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"
#include "protocol/pve/PVEMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/AutoPathPanel.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapSelfMoveController);

using engine::Vector3;

namespace {

bool SamePoint(const Vector3& a, const Vector3& b) { return WorldMapMain::WorldMapPointEqual(a, b); }

engine::Transform* OpenPanel(const char* name) {
    Logger::Log(std::string("WorldMapSelfMoveController: opens \"") + name + "\"");
    UIMgr* ui = UIMgr::Instance();
    return ui ? ui->OpenUI(name) : nullptr;
}

void WordTip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(text);
}

// Gives 0 while the role's info is not there.
int32_t RoleRace() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    return info ? info->getRoleRace() : 0;
}

}  // namespace

// ---- shared state ----------------------------------------------------------------------------

Vector3& WorldMapSelfMoveController::lastPausePoint1() {
    // The first of the two ends of the road piece on which a walk was broken off: this one was
    // passed, lastPausePoint2 is the next one ahead. They are set and cleared as a pair, and
    // AutoPath searches from both.
    static Vector3 p;
    return p;
}
Vector3& WorldMapSelfMoveController::lastPausePoint2() {
    static Vector3 p;
    return p;
}
std::optional<std::vector<Vector3>>& WorldMapSelfMoveController::escortPath() {
    // No value means no escort. An empty vector means that an escort runs but its route is not
    // known: ContinueEscortIfNotOver then walks nowhere, while the end of an escort at a place of
    // type 6 still works.
    static std::optional<std::vector<Vector3>> path;
    return path;
}
int32_t& WorldMapSelfMoveController::escortIndex() {
    // The route point the role is walking to, not the last one reached.
    static int32_t index = 0;
    return index;
}
int32_t& WorldMapSelfMoveController::escortTarget() {
    static int32_t no = 0;
    return no;
}

void WorldMapSelfMoveController::ClearEscortPath() {
    escortPath().reset();
    escortIndex() = 0;
    escortTarget() = 0;
}

void WorldMapSelfMoveController::ClearPausePoint() {
    lastPausePoint1() = Vector3::zero;
    lastPausePoint2() = Vector3::zero;
}

void WorldMapSelfMoveController::SetEscorting(bool value) {
    if (value) {
        // A route already held is kept; only a missing one is replaced by the empty vector.
        if (!escortPath()) escortPath() = std::vector<Vector3>{};
    } else {
        ClearEscortPath();
    }
}

void WorldMapSelfMoveController::SetPausePoint(Vector3 p1, Vector3 p2) {
    lastPausePoint1() = p1;
    lastPausePoint2() = p2;
}

// ---- the walk -------------------------------------------------------------------------------

void WorldMapSelfMoveController::Start() {
    // AutoPath calls Start too, as a walk can be asked for before the engine has started the
    // component; the second call ends here.
    if (seeker) return;
    seeker = gameObject()->GetComponent<kits::Seeker>();
    if (!seeker) seeker = gameObject()->AddComponent<kits::Seeker>();
    engine::Transform* holder = transform()->Find("Model");
    model = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    if (!rotateCacheTra) {
        // A helper that is turned straight at the next point, so that Update can blend the role's
        // own rotation towards it. As a child of the role it moves along with it.
        engine::Transform* look = transform()->Find("LookatTarget");
        if (!look) {
            look = engine::GameObject::Create("LookatTarget")->transform();
            look->SetParent(transform(), false);
        }
        rotateCacheTra = look;
    }
}

void WorldMapSelfMoveController::OnDestroy() { CancelInvoke(); }

engine::Transform* WorldMapSelfMoveController::Model() { return model.get(); }

// A walk whose path is still being searched counts as walking.
bool WorldMapSelfMoveController::IsWalking() const { return vecPathIndex >= 0 || waiting; }

void WorldMapSelfMoveController::AutoPath(Vector3 to, int32_t npcCity) {
    SceneData& scene = SceneData::Instance();
    // A city remembered for another walk is dropped, so that only a walk to that same place keeps
    // it.
    if (scene.scTargetCityNo != npcCity) scene.scTargetCityNo = 0;
    if (scene.worldMapTaskNpcCityNo != npcCity) scene.worldMapTaskNpcCityNo = 0;
    const Vector3 at = transform()->position();
    // Standing on the target ends the call only for a place of the own race. For others the walk
    // goes on, and a path of a single point then counts as an arrival and runs the place's
    // function.
    if (!CanNpcTimeDown(npcCity) && SamePoint(at, to)) return;
    Start();
    // Stops the old walk but keeps the run animation and the hint for the new one. It must come
    // before the HasPausePoint test, because it may set the pause points.
    Stop(false, true);
    target = to;
    targetNpcCity = npcCity;
    if (!seeker) {
        Logger::LogError("WorldMapSelfMoveController: no path requester; the walk is not started");
        return;
    }
    waiting = true;
    // The answer may come after the component is gone or after a newer walk was asked for. The
    // reference covers the first case and the ticket the second: if walk 6 starts while the search
    // of walk 5 runs, the answer to 5 is dropped.
    engine::Ref<WorldMapSelfMoveController> self(this);
    const int ticket = ++walkTicket;
    // The role was stopped between two road points, so the way is searched from each end of that
    // piece, one search after the other, and AutoHalfPathOver2 chooses.
    if (HasPausePoint()) {
        seeker->StartPath(lastPausePoint1(), to, [self, ticket](const kits::Path& p) {
            WorldMapSelfMoveController* w = self.get();
            if (w && w->walkTicket == ticket) w->AutoHalfPathOver1(p);
        });
    } else {
        seeker->StartPath(at, to, [self, ticket](const kits::Path& p) {
            WorldMapSelfMoveController* w = self.get();
            if (w && w->walkTicket == ticket) w->AutoPathOver(p);
        });
    }
}

void WorldMapSelfMoveController::TakePath(std::vector<Vector3> positions) {
    // Cleared whatever the result, or IsWalking would stay true after a search that found nothing.
    waiting = false;
    if (positions.empty()) {
        Logger::LogWarning("WorldMapSelfMoveController: no path to (" + std::to_string(target.x) + ", " +
                           std::to_string(target.z) + "); the role stays");
        return;
    }
    // Update reads the point after the current one, so a path to be walked needs at least two.
    if (positions.size() < 2) {
        // Already there: an arrival at once, as when standing on the target.
        Logger::Log("WorldMapSelfMoveController: the path is one point; arrived");
        target = kNoTarget;
        ClearPausePoint();
        DoNpcCityFunction();
        return;
    }
    vecPath = std::move(positions);
    vecPathIndex = 0;
    if (WorldMapMain* map = WorldMapMain::Instance()) curPathNo = map->GetStartPathNo(vecPath, curPathNo);
    RestartReports();
}

void WorldMapSelfMoveController::AutoPathOver(const kits::Path& path) {
    if (path.error) Logger::LogWarning("WorldMapSelfMoveController: path search failed: " + path.errorLog);
    // A failed search is passed on as an empty path, which TakePath logs before leaving the role
    // where it is.
    TakePath(path.error ? std::vector<Vector3>{} : path.vectorPath);
}

void WorldMapSelfMoveController::AutoHalfPathOver1(const kits::Path& path) {
    halfPath = path.error ? std::vector<Vector3>{} : path.vectorPath;
    engine::Ref<WorldMapSelfMoveController> self(this);
    if (!seeker) {
        waiting = false;
        return;
    }
    // The second search keeps the ticket of the first, so one newer walk or one stop voids both.
    const int ticket = walkTicket;
    seeker->StartPath(lastPausePoint2(), target, [self, ticket](const kits::Path& p) {
        WorldMapSelfMoveController* w = self.get();
        if (w && w->walkTicket == ticket) w->AutoHalfPathOver2(p);
    });
}

void WorldMapSelfMoveController::AutoHalfPathOver2(const kits::Path& path) {
    const std::vector<Vector3> second = path.error ? std::vector<Vector3>{} : path.vectorPath;
    std::vector<Vector3> chosen;
    // The path with fewer points wins; the distance is not measured.
    if (halfPath.empty() || second.empty()) {
        chosen = halfPath.empty() ? second : halfPath;  // the one search that found a way
    } else if (halfPath.size() < second.size()) {
        chosen = halfPath;
    } else if (second.size() < halfPath.size()) {
        chosen = second;
    } else {
        // With equal counts the end ahead is preferred, unless the target is the passed point
        // itself. Going back to A from between A and B, the searches give A, A and B, A, two
        // points each; the test picks the first, and the role does not walk on to B only to
        // return.
        const bool backToFirst = halfPath.size() == 2 && SamePoint(halfPath[0], halfPath[1]);
        chosen = backToFirst ? halfPath : second;
    }
    if (chosen.empty()) {
        TakePath({});
        return;
    }
    // Both paths begin at a pause point and not at the role, so its own position goes in front: B,
    // C becomes role, B, C. This also gives a path of one point the two that TakePath needs for a
    // walk.
    chosen.insert(chosen.begin(), transform()->position());
    TakePath(std::move(chosen));
}

void WorldMapSelfMoveController::RestartReports() {
    // Cancelled first so that only one repeating report runs, its interval counted from now.
    CancelInvoke(&WorldMapSelfMoveController::ReqSelfMove);
    InvokeRepeating(&WorldMapSelfMoveController::ReqSelfMove, kReportSeconds, kReportSeconds);
}

void WorldMapSelfMoveController::Update() {
    if (vecPathIndex < 0) return;
    engine::Transform* self = transform();
    // While a path is walked the index stays below the last one between frames: TakePath starts at
    // 0 with two or more points, and reaching the last point stops the walk in the same frame. So
    // index + 1 is valid here.
    const size_t last = vecPath.size() - 1;
    Vector3 next = vecPath[static_cast<size_t>(vecPathIndex) + 1];
    if (Vector3::Distance(self->position(), next) < static_cast<float>(CRITICAL_DIS)) {
        ++vecPathIndex;
        // The role is set exactly on the point once it is close enough, so small errors do not add
        // up along the path. The report is sent at once and the interval starts again.
        self->set_position(vecPath[static_cast<size_t>(vecPathIndex)]);
        ReqSelfMove();
        RestartReports();
        WorldMapMain* map = WorldMapMain::Instance();
        if (map && map->IsCityPoint(vecPath[static_cast<size_t>(vecPathIndex)])) {
            // Only the part of the path still ahead, from this city on, is used to find the next
            // road.
            const std::vector<Vector3> rest(vecPath.begin() + vecPathIndex, vecPath.end());
            curPathNo = map->GetStartPathNo(rest, curPathNo);
        }
    }
    if (static_cast<size_t>(vecPathIndex) == last) {
        // Stop and the clearing of the target must come before DoNpcCityFunction, which may start
        // the next walk at once; done later, they would wipe out that walk's target.
        Stop(true, false);
        target = kNoTarget;
        Logger::Log("WorldMapSelfMoveController: arrived at (" + std::to_string(self->position().x) + ", " +
                    std::to_string(self->position().z) + ")");
        DoNpcCityFunction();
        return;
    }
    // Read again, since the index may have moved on above.
    next = vecPath[static_cast<size_t>(vecPathIndex) + 1];
    const float dt = engine::Time::deltaTime();
    if (rotateCacheTra) rotateCacheTra->LookAt(next);
    // The direction is normalized, so the speed does not depend on how far the point is: at a
    // speed of 4 and a frame of 0.02 seconds the role moves 0.08.
    const Vector3 step = (next - self->position()).normalized() * (MOVE_SPEED * speedRatio * dt);
    self->set_position(self->position() + step);
    if (rotateCacheTra) {
        const engine::Quaternion blended =
            engine::Quaternion::Slerp(self->rotation(), rotateCacheTra->rotation(), static_cast<float>(ROTATE_SPEED) * dt);
        // Only the turn about the vertical axis is kept, so the role stays upright even when the
        // next point lies higher or lower.
        self->set_rotation(engine::Quaternion::Euler(0.0f, blended.eulerAngles().y, 0.0f));
    }
    if (engine::Transform* m = Model())
        if (auto* anim = m->gameObject()->GetComponent<engine::Animation>()) anim->Play("run");
    // The hint lives on the map's HUD; without it there is nothing to show (and no error each frame).
    if (WorldMapPanel::get_Instance()) AutoPathPanel::Show(false);
    if (WorldMapMain* map = WorldMapMain::Instance()) map->PlayEscortRunAnim(self, true);
}

// Adds to Stop the count of stops and the dropping of a search still under way. Raising the ticket
// is what makes the late answer go unheard.
bool WorldMapSelfMoveController::StopPath(bool arrive, bool continueAutoPath) {
    ++stopCount;
    // A stop while a path is awaited drops the walk to come: an interruption is not followed by
    // the walk it interrupted starting a frame later.
    if (vecPathIndex < 0 && waiting && !continueAutoPath) {
        waiting = false;
        ++walkTicket;
    }
    return Stop(arrive, continueAutoPath);
}

bool WorldMapSelfMoveController::Stop(bool arrive, bool continueAutoPath) {
    // Without a walk nothing is changed and no report is sent; the result tells whether a walk was
    // stopped.
    if (vecPathIndex < 0) return false;
    if (arrive) {
        ClearPausePoint();
    } else {
        WorldMapMain* map = WorldMapMain::Instance();
        const Vector3 passed = vecPath[static_cast<size_t>(vecPathIndex)];
        // Remembered only when the last point passed is a road point. Stopped after point 2 of a
        // path, the role keeps points 2 and 3. Otherwise the earlier pause points stay as they
        // were.
        if (map && map->IsPathPoint(passed) && static_cast<size_t>(vecPathIndex) + 1 < vecPath.size()) {
            lastPausePoint1() = passed;
            lastPausePoint2() = vecPath[static_cast<size_t>(vecPathIndex) + 1];
        }
    }
    vecPathIndex = -1;
    // When another walk follows at once, the run animation and the hint stay, so they do not
    // flicker between the two.
    if (!continueAutoPath) {
        if (engine::Transform* m = Model())
            if (auto* anim = m->gameObject()->GetComponent<engine::Animation>()) anim->Play("idle");
        AutoPathPanel::UnShow();
    }
    if (WorldMapMain* map = WorldMapMain::Instance()) map->PlayEscortRunAnim(transform(), false);
    CancelInvoke(&WorldMapSelfMoveController::ReqSelfMove);
    // One last report after the repeating ones end, giving the place where the role now stands.
    ReqSelfMove();
    return true;
}

void WorldMapSelfMoveController::ReqSelfMove() { SceneMsgSender::WorldMapSelfMove(transform()->position()); }

// True also for a number that has no NPC row, such as a scene or a mine; false only for a place of
// the own race.
bool WorldMapSelfMoveController::CanNpcTimeDown(int32_t npcNo) {
    const MapCityNpcInfo* row = XmlFile::Instance().GetMapCityNpcInfo(npcNo);
    return !row || row->race != RoleRace();
}

bool WorldMapSelfMoveController::ContinePath() {
    // The target outlives an interruption and is cleared on arrival, so only a broken-off walk can
    // be continued.
    if (target == kNoTarget) return false;
    AutoPath(target, targetNpcCity);
    return true;
}

void WorldMapSelfMoveController::StartEscort(std::vector<Vector3> posPath, int32_t endNpcCity) {
    escortPath() = std::move(posPath);
    escortTarget() = endNpcCity;
    escortIndex() = 0;
    ContinueEscortIfNotOver();
}

void WorldMapSelfMoveController::ContinueEscortIfNotOver() {
    const auto& route = escortPath();
    if (!route) return;
    const size_t i = static_cast<size_t>(escortIndex());
    if (escortIndex() < 0 || i >= route->size()) {
        Logger::LogWarning("WorldMapSelfMoveController: the escort route has no point " + std::to_string(i) +
                           "; nothing to walk");
        return;
    }
    // On the way each point carries ESCORT_TEMP_TARGET and only the last one the real target. With
    // three points, 0 and 1 make DoNpcCityFunction walk on, and 2 runs the target's own function.
    const int32_t n = i + 1 == route->size() ? escortTarget() : ESCORT_TEMP_TARGET;
    AutoPath((*route)[i], n);
}

// Decides by the number stored by AutoPath, in this order: a point on the escort route, the
// running task's place, an NPC row, a scene, a mine. The first that fits is used.
void WorldMapSelfMoveController::DoNpcCityFunction() {
    const int32_t t = targetNpcCity;
    if (t == 0) return;
    if (t == ESCORT_TEMP_TARGET) {
        // The route may have been cleared while the role walked; then the chain ends here.
        if (!escortPath()) return;
        const int32_t nextIndex = escortIndex() + 1;
        if (static_cast<size_t>(nextIndex) >= escortPath()->size()) return;
        escortIndex() = nextIndex;
        ContinueEscortIfNotOver();
        return;
    }
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
    XmlFile& xml = XmlFile::Instance();
    if (const TaskInfo* task = TaskData::Instance().GetCurRunTask()) {
        const std::string& cond = task->FinishCondition;
        // A task to reach this place comes before the place's own function: "reach-12" opens the
        // panel on arrival at 12 and nothing else happens.
        if (cond.rfind("reach", 0) == 0) {
            // "reach-<place>[-...]": the place is the second field.
            const std::vector<std::string_view> fields = SplitText(cond, '-');
            const std::optional<int32_t> no = fields.size() >= 2 ? ParseInt32(fields[1]) : std::nullopt;
            if (!no) Logger::LogWarning("WorldMapSelfMoveController: the task's \"" + cond + "\" names no place");
            if (no && *no == t) {
                OpenPanel(WorldMapCiTanPanel::kPanelName);
                WorldMapCiTanPanel::SetTargetNo(t);
                return;
            }
        }
    }
    const MapCityNpcInfo* row = xml.GetMapCityNpcInfo(t);
    if (!row) {
        // A number without an NPC row is tried as a scene first and as a mine's position only
        // after that.
        if (xml.GetSceneInfo(t)) {
            SceneMsgSender::JoinScene(false, t);
            return;
        }
        WorldMapData::Mine mine = WorldMapData::Instance().GetMineCacheByPos(t);
        if (!mine) {
            Logger::Log("WorldMapSelfMoveController: " + std::to_string(t) + " names nothing to open");
            return;
        }
        // A mine found among the player's own opens with its details; any other opens the popup,
        // which is given the mine's id.
        if (MineRobData::Mine own = MineRobData::Instance().GetSelfMineCache(mine->getMineId())) {
            engine::Transform* opened = OpenPanel(MineDetailPanel::kPanelName);
            if (auto* detail = opened ? opened->gameObject()->GetComponent<MineDetailPanel>() : nullptr)
                detail->InitIsMinging(own);
        } else {
            engine::Transform* opened = OpenPanel(MinePanel::kPanelName);
            if (auto* popup = opened ? opened->gameObject()->GetComponent<MinePanel>() : nullptr)
                popup->SetMineId(mine->getMineId());
        }
        return;
    }
    switch (row->battleType) {
        case 1:
            PVEMsgSender::StartPassReq(7, 1, std::to_string(row->no), {});
            break;
        case 2:
        // Both types are sent alike, with the type as the second part of the text: row 31 of type
        // 8 gives "31,8". Nothing is sent when the cost check fails.
        case 8:
            if (CommonUtilsPrompts::CheckEgWhetherEnough(row->costEg)) {
                PVEMsgSender::StartPassReq(8, 1, std::to_string(row->no) + "," + std::to_string(row->battleType), {});
            } else {
                CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
            }
            break;
        case 3: {
            SceneMsgSender::WorldMapReachNpc(t);
            WorldMapMain* map = WorldMapMain::Instance();
            engine::Transform* npc = map ? map->FindNpc(t) : nullptr;
            if (!npc) break;
            for (int i = 0; i < npc->childCount(); ++i) {
                if (auto* anim = npc->GetChild(i)->gameObject()->GetComponent<engine::Animation>()) {
                    anim->Play("stand");
                    // Leaves only the loop: the first child with an animation plays, the others
                    // are left alone.
                    break;
                }
            }
            break;
        }
        case 4:
            if (CanNpcTimeDown(t)) {
                // Set before the panel opens, so that the number is there when the panel starts.
                WorldMapTimeDownPanel::TargetNpcNo = t;
                OpenPanel("WorldMapTimeDownPanel");
            } else {
                WordTip(xml.GetText("worldmap_not_destroy_foods"));
            }
            break;
        case 5: {
            const BaseInfo* base = xml.GetBaseInfo("Condition264");
            const std::optional<int32_t> lv = base ? ParseInt32(base->Amount) : std::nullopt;
            if (!lv) Logger::LogWarning("WorldMapSelfMoveController: Base \"Condition264\" holds no level; 0 is taken");
            // Without a readable level 0 is taken, so the check below lets any level from 0 up
            // pass.
            const int32_t level = lv.value_or(0);
            if (HeroData::Instance().GetMainHeroLevel() >= level) {
                OpenPanel(EscortPanel::kPanelName);
            } else {
                WordTip(xml.GetText("escort_open", {std::to_string(level)}));
            }
            break;
        }
        case 6:
            if (escortPath()) {
                // The route is cleared before the request goes out, so arriving here again sends
                // no second one.
                ClearEscortPath();
                SceneMsgSender::ReqEndEscort();
            }
            break;
        case 7: {
            WorldMapMain* map = WorldMapMain::Instance();
            // A boss that is not shown on the map opens nothing.
            if (!map || !map->GetNpcIsShow(t)) break;
            engine::Transform* opened = OpenPanel(WorldBossUIPanel::kPanelName);
            auto* screen = opened ? opened->gameObject()->GetComponent<WorldBossUIPanel>() : nullptr;
            if (!screen) break;
            // The model is held as text: "105" gives 105, and text that is no number gives 0 with
            // a warning.
            const std::optional<int32_t> modelNo = ParseInt32(row->model);
            if (!modelNo)
                Logger::LogWarning("WorldMapSelfMoveController: the model \"" + row->model + "\" of " +
                                   std::to_string(t) + " is no number; 0 is taken");
            screen->SetWorldBossId(modelNo.value_or(0), row->no);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
