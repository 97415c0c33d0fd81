/*
 * Walks other players' roles and the patrol NPCs across the map and answers taps on those roles.
 * Both walkers share one step function, which moves them straight toward a point by frame time
 * while the facing is turned gradually with the help of a child object, "LookatTarget". A role
 * heads directly for its latest target and rests while arrivePoint is set. A patrol loops through
 * search, path points and next city, and its pointIndex tells Update whether there is a point to
 * walk to. A tap takes the role id from the object's name, opens the panel, places it over the
 * role and then fills it.
 */
#include "features/worldmap/WorldMapOthers.h"

#include <optional>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/worldmap/WorldMapInfoPanels.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"
#include "platform/widgets/UIEventListener.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapOtherMoveController);
ENGINE_REGISTER_COMPONENT(WorldMapNpcPatrol);
ENGINE_REGISTER_COMPONENT(WorldMapOtherRoleClick);

using engine::Vector3;

namespace {

// Distance below which a point counts as reached. One frame's step has to stay under twice this,
// or a walker could jump across the circle and turn back: at speed 50 a frame of 0.1 s moves 5
// units, against a circle 6 wide.
constexpr float kReach = static_cast<float>(WorldMapSelfMoveController::CRITICAL_DIS);

engine::Transform* FirstChildOf(engine::Transform* self, const char* holder) {
    engine::Transform* h = self->Find(holder);
    return h && h->childCount() > 0 ? h->GetChild(0) : nullptr;
}

void PlayOn(engine::Transform* model, const char* clip) {
    if (!model) return;
    if (auto* anim = model->gameObject()->GetComponent<engine::Animation>()) anim->Play(clip);
}

// Finds the helper child or makes it once. It is parented without keeping its world position, so
// it sits on the walker itself and its LookAt gives the direction as seen from the walker.
engine::Transform* LookHelper(engine::Transform* self) {
    engine::Transform* look = self->Find("LookatTarget");
    if (!look) {
        look = engine::GameObject::Create("LookatTarget")->transform();
        look->SetParent(self, false);
    }
    return look;
}

// One step toward `to`: the facing blended toward it about the vertical axis only.
void StepToward(engine::Transform* self, engine::Transform* look, const Vector3& to, float speed) {
    const float dt = engine::Time::deltaTime();
    if (look) look->LookAt(to);
    // The direction is normalized, so the pace does not depend on the distance left: speed 50 over
    // a frame of 0.02 s moves 1 unit.
    self->set_position(self->position() + (to - self->position()).normalized() * (speed * dt));
    if (look) {
        // Each frame covers a share of the turn still left, 0.06 of it for a frame of 0.02 s, so
        // the turn eases out. Keeping only the y angle holds the walker upright when the target
        // lies higher or lower.
        const engine::Quaternion blended = engine::Quaternion::Slerp(self->rotation(), look->rotation(), 3.0f * dt);
        self->set_rotation(engine::Quaternion::Euler(0.0f, blended.eulerAngles().y, 0.0f));
    }
}

}  // namespace

// ---- other roles ----------------------------------------------------------------------------

void WorldMapOtherMoveController::Start() {
    model = FirstChildOf(transform(), "Model");
    if (!rotateCacheTra) rotateCacheTra = LookHelper(transform());
    if (WorldMapMain* map = WorldMapMain::Instance()) map->PlayEscortRunAnim(transform(), false);
}

// Only sets the goal; the walking is done by Update. The cart's clip is switched here and again on
// arrival, while the model's run clip is requested on every walking frame.
void WorldMapOtherMoveController::AutoPath(Vector3 to) {
    arrivePoint = false;
    targetPoint = to;
    if (WorldMapMain* map = WorldMapMain::Instance()) map->PlayEscortRunAnim(transform(), true);
}

void WorldMapOtherMoveController::Update() {
    if (arrivePoint) return;
    engine::Transform* self = transform();
    // Tested before the step, so a target already within reach is taken at once without a run
    // frame. The snap leaves the role exactly on the reported point.
    if (Vector3::Distance(self->position(), targetPoint) < kReach) {
        arrivePoint = true;
        self->set_position(targetPoint);
        PlayOn(model.get(), "idle");
        if (WorldMapMain* map = WorldMapMain::Instance()) map->PlayEscortRunAnim(self, false);
        return;
    }
    StepToward(self, rotateCacheTra.get(), targetPoint, WorldMapSelfMoveController::MOVE_SPEED * speedRatio);
    PlayOn(model.get(), "run");
}

// ---- patrols --------------------------------------------------------------------------------

void WorldMapNpcPatrol::Start() {
    // A second call must not begin another search beside the running patrol.
    if (started_) return;
    started_ = true;
    seeker = gameObject()->GetComponent<kits::Seeker>();
    if (!seeker) seeker = gameObject()->AddComponent<kits::Seeker>();
    model = FirstChildOf(transform(), "Model");
    rotateCacheTra = LookHelper(transform());
    DoPatrol();
}

void WorldMapNpcPatrol::DoPatrol() {
    PlayOn(model.get(), "idle");
    const auto& cities = XmlFile::Instance().GetMapCityInfoList();
    // Without cities no retry is scheduled: pointIndex stays below 1 and the NPC keeps standing.
    if (cities.empty() || !seeker) {
        Logger::LogWarning("WorldMapNpcPatrol: no city to walk to; " + gameObject()->name() + " stands");
        return;
    }
    // The result is used as an index unchecked, so the upper bound has to be exclusive: 12 cities
    // give 0 to 11.
    const int i = engine::Random::Range(0, static_cast<int>(cities.size()));
    const MapCityInfo& city = cities[static_cast<size_t>(i)];
    // The callback holds a Ref and tests it, so an answer for a patrol that is gone is dropped.
    engine::Ref<WorldMapNpcPatrol> self(this);
    seeker->StartPath(transform()->position(), Vector3(city.PosX, 0.0f, city.PoxZ), [self](const kits::Path& p) {
        if (WorldMapNpcPatrol* patrol = self.get()) patrol->AutoPathOver(p);
    });
}

void WorldMapNpcPatrol::AutoPathOver(const kits::Path& path) {
    pointIndex = 0;
    if (path.error) {
        // No way from here: idle a second before the next city, not a search every frame.
        Logger::Log("WorldMapNpcPatrol: " + gameObject()->name() + " found no way: " + path.errorLog);
        vecPath.clear();
        pointIndex = -1;
        Invoke(&WorldMapNpcPatrol::DoPatrol, kRetrySeconds);
        return;
    }
    vecPath = path.vectorPath;
    GoNextPoint();
}

void WorldMapNpcPatrol::GoNextPoint() {
    // After a search the index goes from 0 to 1, which skips the path's first position, the place
    // the NPC already stands on. With 4 positions it walks 1, 2 and 3; the next call reaches 4 and
    // starts a new search.
    ++pointIndex;
    if (pointIndex < static_cast<int32_t>(vecPath.size())) return;
    // Reset before the search, so that an index set by the search's answer is not overwritten.
    pointIndex = -1;
    DoPatrol();
}

void WorldMapNpcPatrol::Update() {
    // Below 1 there is nothing to walk: 0 before the first path, -1 during a later search or the
    // wait after a failed one.
    if (pointIndex < 1) return;
    const Vector3 next = vecPath[static_cast<size_t>(pointIndex)];
    if (Vector3::Distance(transform()->position(), next) < kReach) {
        GoNextPoint();
        return;
    }
    StepToward(transform(), rotateCacheTra.get(), next, static_cast<float>(NPC_MOVE_SPEED));
    PlayOn(model.get(), "walk");
}

// ---- taps on other roles --------------------------------------------------------------------

void WorldMapOtherRoleClick::Start() {
    // Assigned, not added, so this handler replaces whatever the listener held.
    widgets::UIEventListener::Get(gameObject())->onClick =
        widgets::UIEventListener::VoidDelegate::Handler(this, &WorldMapOtherRoleClick::ClickOtherRole);
}

void WorldMapOtherRoleClick::ClickOtherRole(engine::GameObject* go) {
    if (!go) return;
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map || !map->CanOperate()) return;
    const std::string& name = go->name();
    // The id is all that follows the first underscore: "other_1024" cuts at 5 and gives 1024.
    const size_t cut = name.find('_');
    const std::optional<int32_t> roleId =
        cut == std::string::npos ? std::nullopt : ParseInt32(std::string_view(name).substr(cut + 1));
    if (!roleId) {
        Logger::LogWarning("WorldMapOtherRoleClick: \"" + name + "\" names no role id; the tap is ignored");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    Logger::Log("WorldMapOtherRoleClick: opens \"" + std::string(kPanelName) + "\" for " + std::to_string(*roleId));
    engine::Transform* panel = ui ? ui->OpenUI(kPanelName) : nullptr;
    PlaceOverObject(panel, go->transform());
    if (auto* info = panel ? panel->gameObject()->GetComponent<WorldMapOtherInfoPanel>() : nullptr) info->Init(*roleId);
}

// The viewport position links the two cameras: an object in the middle of the main view, at (0.5,
// 0.5), lands in the middle of the UI view. With the panel, the object or either camera absent the
// panel stays where it is.
void PlaceOverObject(engine::Transform* panel, engine::Transform* obj) {
    UIMgr* ui = UIMgr::Instance();
    engine::Camera* main = engine::Camera::main();
    engine::Camera* uiCamera = ui && ui->uiCamera ? ui->uiCamera->gameObject()->GetComponent<engine::Camera>() : nullptr;
    if (!panel || !obj || !main || !uiCamera) return;
    const Vector3 at = uiCamera->ViewportToWorldPoint(main->WorldToViewportPoint(obj->position()));
    panel->set_position(Vector3(at.x, at.y, panel->position().z));
}

}  // namespace game
