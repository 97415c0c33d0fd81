/*
 * Moves the camera's parent object according to the current state and, independently of that,
 * eases the field of view. Each frame computes a goal from the followed hero or a close-up point,
 * moves and turns the parent, and tells listeners about the move in most states. A change of view
 * and both close-ups end in plain following once the parent is near its goal. The zoom keeps its
 * own timers and runs last.
 */
#include "battle/flow/BattleCamera.h"

#include <cmath>

#include "battle/render/ShadowLight.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {

// The field of view counts as back at rest this close to it (float easing never lands exactly).
constexpr float kFovRest = 1e-3f;

// The projected shadow follows the followed army's hero.
void ShadowFollows(Warrior* army) {
    ShadowLight* light = ShadowLight::instance();
    Troops* hero = army ? army->getTroops() : nullptr;
    if (light && hero) light->followTarget = hero->GetTransform();
}

}  // namespace

// Replaces whatever state was running, so the next Update puts the camera at this army without
// easing. Null changes nothing.
void BattleCamera::setFollowWarrior(Warrior* warrior) {
    if (!warrior) return;
    state = BattleCameraState::CameraFollow;
    followWarrior = warrior;
}

void BattleCamera::zoomIn(float fov, float duration, float delay) {
    // Needed when a zoom is asked for before Start: the rest angle must be known for the
    // subtraction. At rest 60 and fov 15 the target is 45; a target of 0 or less counts as no
    // zoom.
    Bind();
    updateFieldOfView = fieldOfView - fov;
    durationTime = duration;
    delayTime = delay;
}

// The target angle stays set, so ZoomStep eases back to rest instead of jumping.
void BattleCamera::stopZoomIn() {
    durationTime = 0;
    delayTime = 0;
}

engine::Transform* BattleCamera::getParent() const {
    engine::GameObject* root = parent.get();
    return root ? root->transform() : nullptr;
}

void BattleCamera::Start() {
    Bind();
}

void BattleCamera::Bind() {
    // The rest angle is read once; reading it again during a zoom would take the zoomed angle for
    // the rest one.
    if (bound_) return;
    bound_ = true;
    if (engine::Transform* up = transform()->parent()) parent = up->gameObject();
    camera = gameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* c = camera.get()) fieldOfView = c->fieldOfView();
}

// The offsets turn with the hero's initial rotation, not its current facing. Without a hero the
// result is false and the outputs are untouched.
bool BattleCamera::FollowGoal(engine::Vector3& goal, engine::Vector3& lookAt, engine::Quaternion& r) const {
    Troops* hero = followWarrior ? followWarrior->getTroops() : nullptr;
    if (!hero) return false;
    engine::Vector3 p = hero->GetPos();
    r = hero->GetInitQuaternion();
    goal = p + r * positionOffset;
    lookAt = p + r * lookAtOffset;
    return true;
}

void BattleCamera::Face(engine::Transform* root, engine::Vector3 lookAt, engine::Quaternion r) const {
    root->LookAt(lookAt);
    engine::Vector3 look = root->eulerAngles();
    // Keeps the pitch that LookAt found but takes the yaw from r, so a sideways offset does not
    // turn the view.
    root->set_eulerAngles(engine::Vector3(look.x, r.eulerAngles().y, look.z));
}

bool BattleCamera::CloseUp(engine::Transform* root, engine::Vector3 point, float delta) {
    // The goal lies behind the point along the current view, so it is worked out anew as the view
    // turns.
    updatePos = point - transform()->forward() * kCloseUpDistance;
    // Covers a share of the remaining way: at a delta of 0.02 that is 20 %, so 10 units become 8.
    // It never quite lands, hence the arrival distance.
    root->set_position(engine::Vector3::Lerp(root->position(), updatePos, delta * 10.0f));
    root->LookAt(point);
    return engine::Vector3::Distance(updatePos, root->position()) < kArrival;
}

void BattleCamera::Update() {
    Bind();
    float delta = engine::Time::deltaTime();
    engine::Transform* root = getParent();
    MessageDispatcher& events = MessageDispatcher::Instance();
    engine::Vector3 goal, lookAt;
    engine::Quaternion r;
    if (root) switch (state) {
            case BattleCameraState::CameraFollow:
                if (FollowGoal(goal, lookAt, r)) {
                    updatePos = goal;
                    root->set_position(updatePos);
                    Face(root, lookAt, r);
                    ShadowFollows(followWarrior);
                    events.FireBattleCameraMove();
                }
                break;
            case BattleCameraState::ChangeView:
                if (FollowGoal(goal, lookAt, r)) {
                    updatePos = goal;
                    root->set_position(engine::Vector3::Lerp(root->position(), updatePos, delta * delicacy));
                    Face(root, lookAt, r);
                    ShadowFollows(followWarrior);
                    // Following then closes the small remaining gap in one step.
                    if (engine::Vector3::Distance(updatePos, root->position()) < kArrival)
                        state = BattleCameraState::CameraFollow;
                    events.FireBattleCameraMove();
                }
                break;
            case BattleCameraState::KillCloseUp:
                // Sent on each frame of the close-up; the arrival frame sends false after it.
                events.FireGhostShadow(true);
                ShadowFollows(followWarrior);
                if (CloseUp(root, killCloseUpPos, delta)) {
                    state = BattleCameraState::CameraFollow;
                    // Arrival also puts game time back to normal speed.
                    engine::Time::set_timeScale(1.0f);
                    events.FireGhostShadow(false);
                }
                events.FireBattleCameraMove();
                break;
            case BattleCameraState::BreakDefend:
                ShadowFollows(followWarrior);
                if (CloseUp(root, breakDefendPos, delta)) {
                    state = BattleCameraState::CameraFollow;
                    engine::Time::set_timeScale(1.0f);
                }
                break;
            case BattleCameraState::None: break;
        }
    // Runs even without a parent object or in state None.
    ZoomStep(delta);
}

void BattleCamera::ZoomStep(float delta) {
    if (updateFieldOfView <= 0) return;
    delayTime -= delta;
    // Both timers run down together, so the duration includes the delay: duration 2 and delay 0.5
    // leave about 1.5 s of zooming in.
    durationTime -= delta;
    if (delayTime > 0) return;
    engine::Camera* c = camera.get();
    if (!c) return;
    float factor = delta * 10.0f;
    if (durationTime > 0) {
        c->set_fieldOfView(engine::Mathf::Lerp(c->fieldOfView(), updateFieldOfView, factor));
        return;
    }
    float next = engine::Mathf::Lerp(c->fieldOfView(), fieldOfView, factor);
    // Snapping to the exact rest value lets the equality test below succeed and end the zoom.
    if (std::fabs(next - fieldOfView) < kFovRest) next = fieldOfView;
    c->set_fieldOfView(next);
    if (next == fieldOfView) updateFieldOfView = 0;
}

}  // namespace game
