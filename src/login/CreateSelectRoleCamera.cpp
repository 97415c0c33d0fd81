/*
 * Moves the camera of the role scene: it places it on a pose at once or flies it through points in
 * stages, and lets it sway around a point ahead of it while a role is shown. Move is the entrance
 * and accepts a request only while moveState is NONE; PlaceOn serves the instant moves, and
 * BeginFlight prepares a flight that LateUpdate carries on through FlightStep. Role changes first
 * build their own path in NewPath, from the camera's present pose to the end pose at the current
 * sway angle. Each accepted flight reports its end through moveEndEvent.
 */
#include "login/CreateSelectRoleCamera.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DepthOfField.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreateSelectRoleCamera);

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using State = CreateSelectRoleCamera::CameraMoveState;

// Above this frame time the last stage of a creation flight snaps onto its end point; in
// shorter frames the camera is left where the last step put it, which is within a frame's
// travel of the point.
constexpr float kSnapFrameTime = 0.036f;

// Relies on the order of the enum: the six role changes must stay next to each other, from
// ROLE_CHANGE_1_2 to ROLE_CHANGE_3_2.
bool IsRoleChange(State s) { return s >= State::ROLE_CHANGE_1_2 && s <= State::ROLE_CHANGE_3_2; }

// The points of a path, or an empty list when any of them is missing.
std::vector<Vector3> Positions(const std::vector<Ref<Transform>>& path) {
    // One missing point makes the whole result empty, which BeginFlight then refuses by its test
    // for at least two points.
    std::vector<Vector3> out;
    for (const Ref<Transform>& p : path) {
        if (!p) return {};
        out.push_back(p->position());
    }
    return out;
}

engine::DepthOfField* DepthOfFieldOf(const Ref<Transform>& point) {
    return point ? point->gameObject()->GetComponent<engine::DepthOfField>() : nullptr;
}

// Copies the focus values only; whether the effect is enabled is left to the caller.
void TakeValues(engine::DepthOfField& to, const engine::DepthOfField& from) {
    to.smoothness = from.smoothness;
    to.focalZDistance = from.focalZDistance;
    to.focalSize = from.focalSize;
}

}  // namespace

std::string CreateSelectRoleCamera::StateName(CameraMoveState state) {
    switch (state) {
        case State::NONE: return "NONE";
        case State::SELECT_ROLE_1: return "SELECT_ROLE_1";
        case State::SELECT_ROLE_2: return "SELECT_ROLE_2";
        case State::SELECT_ROLE_3: return "SELECT_ROLE_3";
        case State::CREATE_ROLE: return "CREATE_ROLE";
        case State::TO_INIT: return "TO_INIT";
        case State::ROLE_CHANGE_1_2: return "ROLE_CHANGE_1_2";
        case State::ROLE_CHANGE_2_3: return "ROLE_CHANGE_2_3";
        case State::ROLE_CHANGE_3_1: return "ROLE_CHANGE_3_1";
        case State::ROLE_CHANGE_2_1: return "ROLE_CHANGE_2_1";
        case State::ROLE_CHANGE_1_3: return "ROLE_CHANGE_1_3";
        case State::ROLE_CHANGE_3_2: return "ROLE_CHANGE_3_2";
    }
    return std::to_string(static_cast<int>(state));
}

// Warns once per key for the life of this component, since inserting a key that is already in the
// set fails.
void CreateSelectRoleCamera::LogOnce(const std::string& key, const std::string& line) {
    if (logged_.insert(key).second) engine::Debug::LogWarning(line);
}

// ---- start ----

void CreateSelectRoleCamera::Start() {
    // shakeCenter doubles as the mark that setup is done. Move calls Start itself, so a move may
    // be requested before the engine has started the component; the engine's own call then returns
    // here.
    if (shakeCenter) return;
    // Wrong lengths are only logged. Move and BeginFlight decide later whether a path can still be
    // used.
    if (roleChgPath1_2.size() != 3) Logger::Log("角色切换路径长度错误1-2");
    if (roleChgPath2_3.size() != 3) Logger::Log("角色切换路径长度错误2-3");
    if (roleChgPath3_1.size() != 3) Logger::Log("角色切换路径长度错误3-1");
    if (roleChgSpeeds1_2.size() != 3) Logger::Log("角色切换速度长度错误1-2");
    if (roleChgSpeeds2_3.size() != 3) Logger::Log("角色切换速度长度错误2-3");
    if (roleChgSpeeds3_1.size() != 3) Logger::Log("角色切换速度长度错误3-1");
    // The main camera wins over one already set, but when there is none the old reference is kept
    // for GetCamera to judge.
    if (engine::Camera* main = engine::Camera::main()) myCamera = main;
    if (engine::Camera* cam = GetCamera()) depthOf = cam->gameObject()->GetComponent<engine::DepthOfField>();
    moveState = State::NONE;
    engine::GameObject* centre = engine::GameObject::Create("ShakeCenter");
    centre->transform()->SetParent(transform(), false);
    centre->transform()->set_localScale(Vector3::one);
    shakeCenter = centre->transform();
    OpenDoor(false);
    ShowDoorEffect(false);
}

// Returns the remembered camera and searches again only when the reference is empty. The result
// can still be nullptr, so callers have to test it.
engine::Camera* CreateSelectRoleCamera::GetCamera() {
    if (!myCamera) {
        myCamera = engine::Camera::main();
        // A scene camera switched off (the role scene keeps it off until it is shown) is
        // still the one to move.
        if (!myCamera) {
            for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("MainCamera")) {
                if (auto* cam = go->GetComponent<engine::Camera>()) {
                    myCamera = cam;
                    break;
                }
            }
        }
    }
    return myCamera.get();
}

// ---- doors ----

void CreateSelectRoleCamera::OpenDoor(bool open) {
    for (const Ref<engine::Animator>& door : doorAnims) {
        if (!door) continue;
        if (open) {
            door->set_enabled(true);
            door->Play(0, -1);
        } else {
            // The animator goes off before the pose is set, as a running one would write the
            // door's rotation again.
            door->set_enabled(false);
            door->transform()->set_localEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
        }
    }
}

// The first door stands for all of them, because OpenDoor switches them together. With no doors
// the answer is true, so FlightStep has no reason to open any.
bool CreateSelectRoleCamera::DoorOpened() const {
    if (doorAnims.empty()) return true;
    return doorAnims.front() && doorAnims.front()->enabled();
}

void CreateSelectRoleCamera::ShowDoorEffect(bool show) {
    if (doorEffect) {
        doorEffect->SetActive(show);
        if (show)
            for (kits::NcCurveAnimation* curve : doorEffect->GetComponentsInChildren<kits::NcCurveAnimation>(true))
                curve->ResetAnimation();
    }
    doorEffectHasShow = show;
}

// Returns a reversed copy, so the list from the scene keeps its order for the next move.
std::vector<Ref<Transform>> CreateSelectRoleCamera::InverseTraArray(const std::vector<Ref<Transform>>& points) {
    return {points.rbegin(), points.rend()};
}

std::vector<float> CreateSelectRoleCamera::InverseFloatArray(const std::vector<float>& values) {
    return {values.rbegin(), values.rend()};
}

// ---- moves ----

void CreateSelectRoleCamera::Move(CameraMoveState state, engine::Delegate<void()> callback) {
    // An empty callback is not added, so the chained delegate stays empty and the Empty() tests
    // further down hold.
    VoidDelegate chained;
    if (callback) chained += std::move(callback);
    Move(state, chained);
}

void CreateSelectRoleCamera::Move(CameraMoveState state, VoidDelegate callback) {
    Start();
    // A request during a flight is dropped, and its callback is not called.
    if (moveState != State::NONE) return;
    // Each accepted move begins with the effect off; the creation flight switches it on again
    // below.
    if (depthOf) depthOf->set_enabled(false);
    switch (state) {
        case State::SELECT_ROLE_1:
        case State::SELECT_ROLE_2:
        case State::SELECT_ROLE_3: {
            // Selecting a role jumps to the end of the path that leads to it: role 1 uses the last
            // point of 3_1, role 2 that of 1_2 and role 3 that of 2_3.
            const auto& path = state == State::SELECT_ROLE_1   ? roleChgPath3_1
                               : state == State::SELECT_ROLE_2 ? roleChgPath1_2
                                                               : roleChgPath2_3;
            const char* field = state == State::SELECT_ROLE_1   ? "roleChgPath3_1"
                                : state == State::SELECT_ROLE_2 ? "roleChgPath1_2"
                                                                : "roleChgPath2_3";
            if (path.empty() || !path.back()) {
                LogOnce(field, std::string("Role camera: no last point in ") + field + "; the camera stays");
                // Without a pose the camera stays, but the callback still runs, so a caller
                // waiting for the move can go on.
                PlaceOn(nullptr, false, callback);
                return;
            }
            PlaceOn(path.back(), true, callback);
            return;
        }
        case State::TO_INIT:
            // Stops the sway, which LateUpdate would otherwise continue on the new pose. PlaceOn
            // is called without sway for the same reason.
            isShaking = false;
            if (createRolePath.empty() || !createRolePath.front()) {
                LogOnce("createRolePath", "Role camera: no first point in createRolePath; the camera stays");
                PlaceOn(nullptr, false, callback);
                return;
            }
            PlaceOn(createRolePath.front(), false, callback);
            return;
        case State::CREATE_ROLE: {
            // A false result means that the move has already ended through PlaceOn and the
            // callback has run. After true, no point of the path is missing, so front() can be
            // used below.
            if (!BeginFlight(state, createRolePath, createRoleSpeeds, "createRolePath", callback)) return;
            engine::DepthOfField* first = DepthOfFieldOf(createRolePath.front());
            if (!first) {
                LogOnce("createRolePath[0].DepthOfField",
                        "Role camera: the first point of createRolePath has no depth of field");
            } else if (depthOf) {
                TakeValues(*depthOf, *first);
                depthOf->set_enabled(true);
            } else {
                LogOnce("depthOf", "Role camera: the main camera has no depth of field");
            }
            // The effect starts with the values of the first point and is blended towards those of
            // the second during the first stage.
            nextDepthOf = createRolePath.size() > 1 ? DepthOfFieldOf(createRolePath[1]) : nullptr;
            return;
        }
        case State::ROLE_CHANGE_1_2:
        case State::ROLE_CHANGE_2_3:
        case State::ROLE_CHANGE_3_1:
        case State::ROLE_CHANGE_2_1:
        case State::ROLE_CHANGE_1_3:
        case State::ROLE_CHANGE_3_2: {
            const std::vector<Ref<Transform>>* path = nullptr;
            const std::vector<float>* speeds = nullptr;
            const char* name = "";
            bool reversed = false;
            switch (state) {
                case State::ROLE_CHANGE_1_2: path = &roleChgPath1_2, speeds = &roleChgSpeeds1_2, name = "roleChgPath1_2"; break;
                case State::ROLE_CHANGE_2_3: path = &roleChgPath2_3, speeds = &roleChgSpeeds2_3, name = "roleChgPath2_3"; break;
                case State::ROLE_CHANGE_3_1: path = &roleChgPath3_1, speeds = &roleChgSpeeds3_1, name = "roleChgPath3_1"; break;
                // A change backwards uses the forward path with points and speeds both reversed:
                // speeds 2, 5, 3 for 1 to 2 become 3, 5, 2 for 2 to 1. Reversing only one would
                // give the points the wrong speeds.
                case State::ROLE_CHANGE_2_1: path = &roleChgPath1_2, speeds = &roleChgSpeeds1_2, name = "roleChgPath1_2"; reversed = true; break;
                case State::ROLE_CHANGE_1_3: path = &roleChgPath3_1, speeds = &roleChgSpeeds3_1, name = "roleChgPath3_1"; reversed = true; break;
                default: path = &roleChgPath2_3, speeds = &roleChgSpeeds2_3, name = "roleChgPath2_3"; reversed = true; break;
            }
            std::vector<Ref<Transform>> given = reversed ? InverseTraArray(*path) : *path;
            std::vector<float> givenSpeeds = reversed ? InverseFloatArray(*speeds) : *speeds;
            // Only the last point has to exist, because NewPath replaces the start and the middle
            // by its own points.
            if (given.empty() || !given.back()) {
                LogOnce(name, std::string("Role camera: no last point in ") + name + "; the camera stays");
                PlaceOn(nullptr, false, callback);
                return;
            }
            NewPath(given);
            // Start, middle and end make the flight; the fourth helper is just the pivot used to
            // compute the end. This gives two stages, so BeginFlight asks for three speeds.
            std::vector<Ref<Transform>> flight(tempPathForCal.begin(), tempPathForCal.begin() + 3);
            BeginFlight(state, flight, givenSpeeds, name, callback);
            return;
        }
        default: Logger::Log("未处理状态:" + StateName(state)); return;
    }
}

// Makes the camera a child of a centre that lies shakeRadius ahead of the pose, so turning the
// centre swings the camera around that point. For a pose at the origin facing +z and a radius of
// 5, the centre is at (0, 0, 5) and the camera 5 behind it. The pose must not be null.
void CreateSelectRoleCamera::HangOnSwayCentre(Transform* pose) {
    engine::Camera* cam = GetCamera();
    if (!cam || !shakeCenter) return;
    Transform* camera = cam->transform();
    // The camera leaves the centre first, keeping its world pose; otherwise moving the centre
    // would drag it along.
    camera->SetParent(shakeCenter->parent(), true);
    shakeCenter->SetPositionAndRotation(pose->position() + pose->forward() * shakeRadius, pose->rotation());
    camera->SetParent(shakeCenter, true);
    isShaking = true;
}

void CreateSelectRoleCamera::PlaceOn(Transform* pose, bool sway, const VoidDelegate& callback) {
    if (pose) {
        if (engine::Camera* cam = GetCamera()) {
            cam->transform()->SetPositionAndRotation(pose->position(), pose->rotation());
        } else {
            LogOnce("myCamera", "Role camera: no main camera to move");
        }
        if (sway) HangOnSwayCentre(pose);
    }
    // The centre was just aligned with the pose, so the sway is counted from zero again.
    shakeAngle = 0.0f;
    if (!callback.Empty()) callback.Invoke();
    moveState = State::NONE;
}

// Turns points and speeds into one entry per stage, assuming constant acceleration between the
// speeds at both ends. Missing speeds count as 0, and fewer than two points give empty lists. It
// touches no members, and CameraMoveTest uses it too.
CreateSelectRoleCamera::Stages CreateSelectRoleCamera::ComputeStages(const std::vector<Vector3>& points,
                                                                      const std::vector<float>& speeds) {
    Stages st;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float s = i < speeds.size() ? speeds[i] : 0.0f;
        const float e = i + 1 < speeds.size() ? speeds[i + 1] : 0.0f;
        const Vector3 delta = points[i + 1] - points[i];
        const float d = delta.magnitude();
        const float a = (e * e - s * s) / (2.0f * d);
        // Follows from e * e - s * s = 2 * a * d. With d = 6, s = 2 and e = 4, a is 12 / 12 = 1
        // and t is 2 / 1 = 2 s. Equal speeds give a = 0, so the time is d / s, for example 10 / 5
        // = 2 s.
        const float t = a == 0.0f ? d / s : (e - s) / a;
        // Catches coinciding points, two zero speeds (d / 0 is infinite) and negative times. The
        // form !(x > 0) is deliberate in effect: it is also true for NaN, where x <= 0 would be
        // false.
        const bool bad = !(d > 0.0f) || !std::isfinite(a) || !std::isfinite(t) || !(t > 0.0f);
        st.direction.push_back(d > 0.0f ? delta / d : Vector3::zero);
        st.aSpeed.push_back(std::isfinite(a) ? a : 0.0f);
        // A bad stage gets time 0, so the comparison in FlightStep ends it as soon as it is
        // reached.
        st.stageTime.push_back(bad ? 0.0f : t);
        st.bad.push_back(bad);
    }
    return st;
}

// Checks the path, computes the stages, puts the camera on the first point and sets the state that
// FlightStep reads. Returns false when no flight was started; the move is then already finished on
// the last existing point.
bool CreateSelectRoleCamera::BeginFlight(CameraMoveState state, const std::vector<Ref<Transform>>& path,
                                         const std::vector<float>& speeds, const char* pathName,
                                         const VoidDelegate& callback) {
    std::vector<Vector3> points = Positions(path);
    if (points.size() < 2 || speeds.size() < points.size()) {
        LogOnce(pathName, std::string("Role camera: ") + pathName +
                              " needs at least two points and a speed for each; the flight ends at once");
        Transform* last = nullptr;
        for (const Ref<Transform>& p : path)
            if (p) last = p;
        PlaceOn(last, last != nullptr, callback);
        return false;
    }
    Stages st = ComputeStages(points, speeds);
    for (size_t i = 0; i < st.bad.size(); ++i) {
        if (st.bad[i]) {
            // Once per flight: a stage that would never end (or not end forward in time).
            engine::Debug::LogWarning(std::string("Role camera: stage ") + std::to_string(i) + " of " + pathName +
                                      " has no finite positive time; it ends at once on its end point");
            break;
        }
    }
    // The path is kept as a copy, since Move passes a local list for role changes that is gone by
    // the next frame.
    tempPath = path;
    tempSpeeds = speeds;
    if (engine::Camera* cam = GetCamera())
        cam->transform()->SetPositionAndRotation(path.front()->position(), path.front()->rotation());
    pathIndex = 0;
    stageMoveTime = 0.0f;
    moveTime = 0.0f;
    direction = std::move(st.direction);
    aSpeed = std::move(st.aSpeed);
    stageTime = std::move(st.stageTime);
    badStage_ = std::move(st.bad);
    isShaking = false;
    moveState = state;
    // The callback is stored and not called here; FlightStep calls it at the end of the flight.
    moveEndEvent = callback;
    return true;
}

// Builds the path of a role change in four helper points: a1 start, a2 middle, a3 end and a4
// pivot. The last entry of the given path must exist. The helpers are created once and reused
// while all four are alive.
void CreateSelectRoleCamera::NewPath(const std::vector<Ref<Transform>>& path) {
    if (tempPathForCal.size() != 4 || !tempPathForCal[0] || !tempPathForCal[1] || !tempPathForCal[2] ||
        !tempPathForCal[3]) {
        tempPathForCal.clear();
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject* point = engine::GameObject::Create("TempPathPointForCal" + std::to_string(i));
            point->transform()->SetParent(transform(), false);
            tempPathForCal.emplace_back(point->transform());
        }
    }
    Transform* a1 = tempPathForCal[0];
    Transform* a2 = tempPathForCal[1];
    Transform* a3 = tempPathForCal[2];
    Transform* a4 = tempPathForCal[3];
    Transform* end = path.back();
    if (engine::Camera* cam = GetCamera())
        a1->SetPositionAndRotation(cam->transform()->position(), cam->transform()->rotation());
    a4->SetPositionAndRotation(end->position() + end->forward() * shakeRadius, end->rotation());
    a3->SetPositionAndRotation(end->position(), end->rotation());
    // The end point hangs on the pivot while that turns by shakeAngle, which swings it to where
    // the sway would have it at this angle. After the flight, LateUpdate can go on from the same
    // shakeAngle. With an angle of 0 the end stays exactly on the given point.
    a3->SetParent(a4, true);
    a4->Rotate(Vector3::up, shakeAngle, engine::Space::Self);
    // Taken off the pivot with its world pose kept, so that a4 no longer carries it.
    a3->SetParent(transform(), true);
    a2->SetPositionAndRotation((a1->position() + a3->position()) * 0.5f,
                               Quaternion::Slerp(a1->rotation(), a3->rotation(), 0.5f));
}

// ---- every frame ----

void CreateSelectRoleCamera::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (moveState == State::NONE) {
        if (!isShaking || !shakeCenter) return;
        // The direction turns once the angle has passed the limit: with a range of 10, speed 5 and
        // frames of 0.1 s, 10.2 turns the speed to -5 and the angle becomes 9.7. The sign of
        // shakeSpeed is the current direction.
        if (std::fabs(shakeAngle) > static_cast<float>(shakeAngleRange)) shakeSpeed = -shakeSpeed;
        shakeAngle += shakeSpeed * dt;
        // The centre turns by exactly what was added to shakeAngle; NewPath depends on the two
        // staying equal.
        shakeCenter->Rotate(Vector3::up, shakeSpeed * dt, engine::Space::Self);
        return;
    }
    if (moveState == State::CREATE_ROLE) {
        // createRoleDot and createRoleDet arrive in FlightStep as the times for opening the doors
        // and showing their effect, counted from the start of the flight.
        FlightStep(createRolePath, createRoleSpeeds, true, createRoleDot, createRoleDet, dt);
    } else if (IsRoleChange(moveState)) {
        FlightStep(tempPath, tempSpeeds, false, 0.0f, 0.0f, dt);
    }
}

// Advances a flight by one frame: clocks and doors first, then the end of a stage if it is due,
// then the camera and the depth of field. The path must be the one whose stages BeginFlight
// computed, as the lists share their indices.
void CreateSelectRoleCamera::FlightStep(const std::vector<Ref<Transform>>& path, const std::vector<float>& speeds,
                                        bool withDoors, float doorTime, float doorEffectTime, float dt) {
    const size_t last = path.size() - 1;
    if (path.size() < 2 || static_cast<size_t>(pathIndex) >= last || std::find(path.begin(), path.end(), nullptr) != path.end()) {
        // The scene changed under the flight (a point destroyed): end where the camera is.
        LogOnce("flight", "Role camera: a point of the flight is gone; the flight ends");
        moveState = State::NONE;
        // The state is NONE and the delegate is copied before the call, so the callback may start
        // another flight, which overwrites moveEndEvent.
        VoidDelegate done = moveEndEvent;
        if (!done.Empty()) done.Invoke();
        return;
    }
    moveTime += dt;
    if (withDoors) {
        if (!DoorOpened() && moveTime > doorTime) OpenDoor(true);
        if (!doorEffectHasShow && moveTime > doorEffectTime) ShowDoorEffect(true);
    }
    stageMoveTime += dt;
    engine::Camera* cam = GetCamera();
    Transform* camera = cam ? cam->transform() : nullptr;
    const size_t i = static_cast<size_t>(pathIndex);
    if (stageMoveTime >= stageTime[i]) {
        // With three points last is 2, so stage 1, from point 1 to point 2, is the final one.
        const bool lastStage = i + 1 == last;
        // Stages in between end exactly on their point, so errors do not add up over the flight. A
        // bad stage has covered no proper distance and is placed on its end in any case.
        if (camera && (!lastStage || dt > kSnapFrameTime || badStage_[i]))
            camera->SetPositionAndRotation(path[i + 1]->position(), path[i + 1]->rotation());
        // The blending below approaches its target gradually and may not have arrived, so the
        // values are taken over in full here. Without a target the effect goes off.
        if (nextDepthOf && depthOf) {
            TakeValues(*depthOf, *nextDepthOf);
        } else if (depthOf) {
            depthOf->set_enabled(false);
        }
        // The new stage is moved in this same frame by the code below, so its clock already counts
        // this frame.
        stageMoveTime = dt;
        pathIndex += 1;
        if (lastStage) {
            HangOnSwayCentre(path[last]);
            moveState = State::NONE;
            VoidDelegate done = moveEndEvent;
            if (!done.Empty()) done.Invoke();
            if (withDoors) {
                OpenDoor(false);
                ShowDoorEffect(false);
            }
            return;
        }
        // Point i + 2 exists because the last stage has returned above. It is the end of the stage
        // that begins now.
        nextDepthOf = DepthOfFieldOf(path[i + 2]);
    }
    // Read again, since pathIndex may just have moved on.
    const size_t k = static_cast<size_t>(pathIndex);
    if (camera) {
        // The speed at this moment times the frame time: start speed 2, acceleration 1 and 0.5 s
        // into the stage give 2.5, so 0.02 s moves the camera by 0.05.
        camera->set_position(camera->position() + direction[k] * (speeds[k] + stageMoveTime * aSpeed[k]) * dt);
        // A stage without time would divide by zero; it takes the rotation of its end point
        // directly.
        const float f = stageTime[k] > 0.0f ? stageMoveTime / stageTime[k] : 1.0f;
        camera->set_rotation(Quaternion::Slerp(path[k]->rotation(), path[k + 1]->rotation(), f));
    }
    if (nextDepthOf && depthOf) {
        // Each frame closes a share of the remaining gap: 0.02 s at a depthOfSpeed of 5 closes a
        // tenth. The limit of 1 keeps a long frame from overshooting the target.
        const float w = std::min(1.0f, dt * depthOfSpeed);
        depthOf->smoothness += (nextDepthOf->smoothness - depthOf->smoothness) * w;
        depthOf->focalZDistance += (nextDepthOf->focalZDistance - depthOf->focalZDistance) * w;
        depthOf->focalSize += (nextDepthOf->focalSize - depthOf->focalSize) * w;
    }
}

void CreateSelectRoleCamera::OnDestroy() {
    // Drops the callback together with whatever it refers to, since no further frame will end the
    // flight.
    if (!applicationIsQuitting_) moveEndEvent = VoidDelegate{};
}

// ---- scene data ----

void CreateSelectRoleCamera::Deserialize(const engine::Properties& p) {
    // A key that is absent leaves the list alone. A missing object is stored as an empty entry, so
    // the other points keep their index and still match their speeds.
    auto points = [&](std::string_view key, std::vector<Ref<Transform>>& out) {
        if (!p.Has(key)) return;
        out.clear();
        for (engine::GameObject* go : p.GetGameObjectArray(key)) out.emplace_back(go ? go->transform() : nullptr);
    };
    if (p.Has("doorAnims")) {
        doorAnims.clear();
        for (engine::GameObject* go : p.GetGameObjectArray("doorAnims"))
            doorAnims.emplace_back(go ? go->GetComponent<engine::Animator>() : nullptr);
    }
    if (p.Has("doorEffect")) doorEffect = p.GetGameObject("doorEffect");
    points("createRolePath", createRolePath);
    points("roleChgPath1_2", roleChgPath1_2);
    points("roleChgPath2_3", roleChgPath2_3);
    points("roleChgPath3_1", roleChgPath3_1);
    if (p.Has("createRoleSpeeds")) createRoleSpeeds = p.GetFloatArray("createRoleSpeeds");
    if (p.Has("roleChgSpeeds1_2")) roleChgSpeeds1_2 = p.GetFloatArray("roleChgSpeeds1_2");
    if (p.Has("roleChgSpeeds2_3")) roleChgSpeeds2_3 = p.GetFloatArray("roleChgSpeeds2_3");
    if (p.Has("roleChgSpeeds3_1")) roleChgSpeeds3_1 = p.GetFloatArray("roleChgSpeeds3_1");
    // The present value is passed as the fallback, so a key left out of the scene data keeps the
    // default.
    createRoleDot = p.GetFloat("createRoleDot", createRoleDot);
    createRoleDet = p.GetFloat("createRoleDet", createRoleDet);
    shakeAngleRange = p.GetInt("shakeAngleRange", shakeAngleRange);
    shakeSpeed = p.GetFloat("shakeSpeed", shakeSpeed);
    shakeRadius = p.GetFloat("shakeRadius", shakeRadius);
    depthOfSpeed = p.GetFloat("depthOfSpeed", depthOfSpeed);
}

}  // namespace game
