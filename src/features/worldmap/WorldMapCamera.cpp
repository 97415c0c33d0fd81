/*
 * Moves the world map's camera by drags and flights, turns a short tap on the floor into a walk of
 * the own role, and reports the floor point in the middle of the screen to the server. Drags and
 * flights meet in idealPos, kept inside the move area, and Update brings the camera there. An
 * eased arrival starts clockTime, and the report goes out once REQ_DELAY_TIME has passed.
 * FlyTimelyAndReq skips both the easing and the wait.
 */
#include "features/worldmap/WorldMapCamera.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapCamera);

using engine::Vector2;
using engine::Vector3;

namespace {
WorldMapCamera*& Slot() {
    static WorldMapCamera* camera = nullptr;
    return camera;
}

// A screen point on a widget of the interface.
bool OnWidget(const Vector2& screen) { return widgets::UICamera::Raycast(screen) != nullptr; }

bool Escorting() {
    WorldMapData::Role own = WorldMapData::Instance().GetRoleCache(RoleData::Instance().GetRoleId());
    // Without a cached record of the own role the status counts as 0, so the tap is not refused as
    // an escort.
    const int status = own ? own->getStatus() : 0;
    return status == 4 || status == 5 || status == 6;
}
}  // namespace

WorldMapCamera* WorldMapCamera::Instance() { return Slot(); }

void WorldMapCamera::Deserialize(const engine::Properties& p) {
    sensitivity = p.GetFloat("sensitivity", sensitivity);
    smoothSpeed = p.GetFloat("smoothSpeed", smoothSpeed);
    moveAreaName = p.GetString("moveArea");
}

void WorldMapCamera::Awake() { Slot() = this; }

void WorldMapCamera::OnDestroy() {
    if (Slot() == this) Slot() = nullptr;
}

void WorldMapCamera::Start() {
    // FlyTarget may call this before the engine does; a second run would set idealPos back to the
    // current position and lose the flight's target.
    if (started_) return;
    started_ = true;
    idealPos = transform()->position();
    if (!moveArea && !moveAreaName.empty()) {
        if (engine::GameObject* box = engine::GameObject::Find(moveAreaName)) moveArea = box->GetComponent<engine::BoxCollider>();
        if (!moveArea) Logger::LogWarning("WorldMapCamera: no move area \"" + moveAreaName + "\"; the camera is not bounded");
    }
}

engine::Camera* WorldMapCamera::Cam() const { return gameObject()->GetComponent<engine::Camera>(); }

void WorldMapCamera::Update() {
    const float dt = engine::Time::deltaTime();
    const Vector3 mouse3 = engine::Input::mousePosition();
    const Vector2 mouse(mouse3.x, mouse3.y);
    bool touchEnds = false;
    if (engine::Input::GetMouseButtonDown(0)) {
        if (OnWidget(mouse)) {
            // canMove stays false for a press on a widget, so holding and releasing it neither
            // drags the map nor counts as a tap.
            touchEnds = true;
        } else {
            canMove = true;
            lastPos = mouse;
            downMoveDis = 0.0f;
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        const bool wasTouch = canMove;
        canMove = false;
        widgets::UICamera* events = widgets::UICamera::mainCamera();
        const float threshold = events ? events->mouseClickThreshold : 10.0f;
        // downMoveDis is the length of the path, not the distance from the press: 8 pixels right
        // and 8 back make 16, which is no tap at a threshold of 10.
        if (wasTouch && downMoveDis < threshold) ClickFloor(mouse);
    } else if (engine::Input::GetMouseButton(0)) {
        if (!canMove) {
            touchEnds = true;
        } else {
            downMoveDis += (mouse - lastPos).magnitude();
            Move(mouse - lastPos);
            lastPos = mouse;
        }
    }
    // While a press that began on a widget is held, neither the easing nor the report's clock goes
    // on.
    if (touchEnds) return;

    engine::Transform* self = transform();
    if (smoothSpeed > 0.0f) {
        if (Vector3::Distance(self->position(), idealPos) > 0.00001f) {
            // Covers a share of the remaining distance: dt 0.1 at smoothSpeed 5 goes half the way.
            // The cap at 1 keeps a long frame from overshooting.
            self->set_position(Vector3::Lerp(self->position(), idealPos, std::min(dt * smoothSpeed, 1.0f)));
            // Easing by shares only creeps closer, so the last half unit is jumped; this arrival
            // starts the report's clock.
            if (Vector3::Distance(self->position(), idealPos) < 0.5f) {
                self->set_position(idealPos);
                clockTime = 0.0f;
            }
        }
    } else {
        self->set_position(idealPos);
    }
    // A negative clockTime means that no report is due. An arrival during the wait sets it back to
    // 0, so several short drags end in one report.
    if (clockTime >= 0.0f) {
        clockTime += dt;
        if (clockTime > REQ_DELAY_TIME) {
            SendScreenMiddlePos(false);
            clockTime = -1.0f;
        }
    }
}

void WorldMapCamera::Move(Vector2 delta) {
    if (delta == Vector2::zero) return;
    const Vector2 d = delta * sensitivity;
    engine::Transform* self = transform();
    // Subtracted, so the camera goes against the drag and the map follows the pointer, along the
    // camera's own right and up axes.
    idealPos = idealPos - (self->right() * d.x + self->up() * d.y);
    idealPos = ConstrainToMoveArea(idealPos);
}

Vector3 WorldMapCamera::ConstrainToMoveArea(Vector3 p) const {
    engine::BoxCollider* box = moveArea.get();
    if (!box) return p;
    const engine::Bounds b = box->bounds();
    const Vector3 lo = b.min(), hi = b.max();
    // Each axis is clamped alone: with bounds of 0 to 100 in x, 130 becomes 100 while y and z keep
    // their values if inside.
    return Vector3(std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z));
}

void WorldMapCamera::ClickFloor(Vector2 mousePos) {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map || !map->CanOperate()) return;
    if (UserGuide* guide = UserGuide::get_Instance(); guide && guide->needCheckFunctionGuide) return;
    // Update tested the point of the press; the release may lie on a widget all the same.
    if (OnWidget(mousePos)) return;
    engine::Camera* cam = Cam();
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(Vector3(mousePos.x, mousePos.y, 0.0f));
    engine::RaycastHit blocked;
    // Anything on kBlockMask along the ray takes the tap, whatever its distance to the floor
    // behind it.
    if (engine::Physics::Raycast(ray, blocked, kRayLength, kBlockMask)) return;
    if (Escorting()) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("worldmap_escort_tip_4"));
        return;
    }
    engine::RaycastHit floor;
    if (!engine::Physics::Raycast(ray, floor, kRayLength, kFloorMask)) return;
    // Height is dropped, so the nearest point is sought by x and z alone.
    const Vector3 n = map->GetNearestPoint(Vector3(floor.point.x, 0.0f, floor.point.z));
    if (n == WorldMapMain::kNoPoint) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText("worldmap_cannot_walk"));
        return;
    }
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
    if (!walker) {
        Logger::LogWarning("WorldMapCamera: a floor tap without the own role's walker");
        return;
    }
    Logger::Log("WorldMapCamera: a tap walks the own role to (" + std::to_string(n.x) + ", " + std::to_string(n.z) + ")");
    walker->AutoPath(n, 0);
}

void WorldMapCamera::SendScreenMiddlePos(bool reqAll) {
    engine::Camera* cam = Cam();
    const Vector3 middle(static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0.0f);
    if (!cam || !engine::Physics::Raycast(cam->ScreenPointToRay(middle), hit, kRayLength, kFloorMask)) {
        Logger::LogError("Can't raycast to floor");
        return;
    }
    // The ray's float noise (79.99999 for 80) must not cost a whole unit when the point is cut.
    auto snap = [](float v) { return std::round(v * 1024.0f) / 1024.0f; };
    SceneMsgSender::WorldMapShowOther(Vector3(snap(hit.point.x), 0.0f, snap(hit.point.z)), reqAll);
}

bool WorldMapCamera::FlyTarget(const Vector3& worldPos) {
    Start();
    engine::RaycastHit surface;
    // Casts from the target back against the view direction; where it meets the surface, the
    // camera has the target in the middle of its view. On a miss idealPos stays as it was.
    if (!engine::Physics::Raycast(worldPos, -transform()->forward(), surface, kRayLength, kSurfaceMask)) {
        Logger::LogError("raycast null");
        return false;
    }
    idealPos = ConstrainToMoveArea(surface.point);
    return true;
}

void WorldMapCamera::FlyTimelyAndReq(Vector3 worldPos) {
    if (!FlyTarget(worldPos)) return;
    // The camera must already stand there, since SendScreenMiddlePos casts its ray from the
    // camera's present position.
    transform()->set_position(idealPos);
    SendScreenMiddlePos(false);
}

// Sends nothing itself: the report follows from Update once the camera has eased to the target.
void WorldMapCamera::FlyAndReq(Vector3 worldPos) { FlyTarget(worldPos); }

}  // namespace game
