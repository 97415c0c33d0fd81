/*
 * Steers the player's own role through the city in two ways that exclude each other. Joystick
 * events reach Move, which turns the stick vector by the camera yaw and tries a straight step with
 * CalculatePathMove, then a slide with ResetTaget. The AutoPath calls resolve a city, function or
 * task to an NPC, pick a point near it and let the OtherRoleController on the role object do the
 * walking. Both ways start the same repeating position report, and the first joystick step ends an
 * automatic walk together with its pending journey. SceneMain has to connect the role's object
 * first; until then movement calls return early.
 */
#include "city/RoleController.h"

#include <cmath>
#include <string>

#include "battle/units/WarriorMoveObstacleDetector.h"
#include "city/NpcClick.h"
#include "city/OtherRoleController.h"
#include "city/SceneData.h"
#include "core/Logger.h"
#include "model/AdvancedEquipTipData.h"
#include "model/RoleData.h"
#include "model/TaskData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/kits/TouchGestures.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/AutoPathPanel.h"
#include "ui/QLXJoystick.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoleController);

namespace {

RoleController* gInstance = nullptr;

using engine::Vector3;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0, v.z); }

}  // namespace

RoleController* RoleController::Instance() {
    // OnDestroy leaves the pointer set when the application quits, so the destroyed check is
    // needed as well as the null check.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

namespace {
// The walking speed of the city's figures, Base "Condition107" (0 when the row is missing).
float CitySpeed() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition107");
    if (!row) return 0.0f;
    try {
        // std::stof reads a leading number and throws on text without one; the handler then yields
        // 0, which makes joystick steps zero long.
        return std::stof(row->Amount);
    } catch (...) {
        Logger::LogError("Base Condition107 is not a speed: " + row->Amount);
        return 0.0f;
    }
}
}  // namespace

void RoleController::Awake() {
    gInstance = this;
    if (kits::TouchGestures* gestures = kits::TouchGestures::instance()) gestures->set_enable(true);
    roleSpeed = CitySpeed();
    // The frame exists from the start: the city applies its camera mode in its own Start.
    rotateParTra = engine::GameObject::Create("RotateParTra")->transform();
    rotateTra = engine::GameObject::Create("RotateTra")->transform();
    // Parented without keeping the world position, so the local position set in Move is measured
    // from the frame's origin.
    rotateTra->SetParent(rotateParTra, false);
}

void RoleController::OnEnable() { Subscribe(); }

void RoleController::OnDisable() {
    if (!GlobalData::get_Instance().get_ApplicationIsQuit()) Unsubscribe();
}

void RoleController::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A newer controller may already have taken the pointer in its Awake; it must not be cleared
    // then.
    if (gInstance == this) gInstance = nullptr;
    Unsubscribe();
    engine::Destroy(rotateParTra ? rotateParTra->gameObject() : nullptr);
}

void RoleController::Update() {
    // The joystick belongs to the HUD, which may wake after this controller.
    if (!joystick_) Subscribe();
}

void RoleController::Subscribe() {
    QLXJoystick* stick = QLXJoystick::instance();
    // Update calls this again while no joystick is held; the comparison keeps the handlers from
    // being added twice to the same stick.
    if (!stick || joystick_.get() == stick) return;
    joystick_ = stick;
    stick->SetEnabled(true);
    stick->onMoving += QLXJoystick::Moving(this, &RoleController::On_JoystickMove);
    stick->onMoveEnd += engine::Delegate<void()>(this, &RoleController::On_JoystickIdle);
}

void RoleController::Unsubscribe() {
    QLXJoystick* stick = joystick_.get();
    // Cleared before the early return, so the second call, from OnDestroy after OnDisable, does
    // nothing.
    joystick_ = nullptr;
    if (!stick) return;
    stick->SetEnabled(false);
    stick->onMoving -= QLXJoystick::Moving(this, &RoleController::On_JoystickMove);
    stick->onMoveEnd -= engine::Delegate<void()>(this, &RoleController::On_JoystickIdle);
}

Vector3 RoleController::GetSelfPos() const { return modelAgentTra ? modelAgentTra->position() : Vector3(); }

void RoleController::ChangeControlRotate() {
    if (!rotateParTra) return;
    // Only the yaw is taken, so the camera's downward tilt never enters the walking direction: a
    // camera at (32, 35, 0) gives a frame at (0, 35, 0).
    const float yaw = transform()->localRotation().eulerAngles().y;
    rotateParTra->set_localRotation(engine::Quaternion::Euler(0, yaw, 0));
}

void RoleController::CrossFade(const char* clip) {
    if (!modelTra) return;
    if (auto* anim = modelTra->gameObject()->GetComponent<engine::Animation>()) anim->CrossFade(clip, 0.2f);
}

void RoleController::PlayIdleAnim() {
    if (!modelTra) return;
    if (auto* anim = modelTra->gameObject()->GetComponent<engine::Animation>()) anim->Play("idle");
}

void RoleController::On_JoystickMove(float x, float y) { Move(x, y); }

void RoleController::Move(float x, float z) {
    if (!modelAgentTra || !rotateTra) return;
    rotateTra->set_localPosition(Vector3(x, 0, z));
    // The world offset between the two transforms is the stick vector turned by the frame's yaw.
    // With yaw 35, a stick at (0, 1) gives about (0.57, 0, 0.82).
    const Vector3 turned = rotateTra->position() - rotateParTra->position();
    // Must come before the step, so that the path follower is disabled and does not move the role
    // as well.
    StopIfAutoPath();
    CrossFade("run");
    // Normalizing drops how far the stick is tilted: the role moves at roleSpeed in any direction.
    // At speed 4 and a frame of 0.02 s the step is 0.08 units.
    const Vector3 direction = Flat(turned).normalized();
    const Vector3 step = direction * roleSpeed * engine::Time::deltaTime();
    const Vector3 target = modelAgentTra->position() + Vector3(step.x, 0, step.z);
    if (!CalculatePathMove(target)) ResetTaget(target, direction);
    // CalculatePathMove switches the agent on for its path query; it goes off again here so that
    // it does not steer the role between joystick steps.
    if (modelAgent) modelAgent->set_enabled(false);
    StartReports();
}

bool RoleController::CalculatePathMove(Vector3 targetPos) {
    if (!modelAgentTra) return false;
    // The ray starts 20 units above the target and is 100 long, so it finds ground from 20 above
    // to 80 below. Without a hit the given height stays.
    if (engine::Physics::Raycast(targetPos + Vector3(0, 20, 0), Vector3::down, hitInfo, 100.0f, kGroundMask))
        targetPos = hitInfo.point;
    const Vector3 from = modelAgentTra->position();
    Vector3 obstacle;
    if (WarriorMoveObstacleDetector::Detect(from, targetPos, obstacle)) return false;
    if (modelAgent) modelAgent->set_enabled(true);
    if (!engine::NavMesh::CalculatePath(from, targetPos, engine::NavMesh::AllAreas, path) ||
        path.status() == engine::NavMeshPathStatus::PathInvalid)
        return false;
    // Without a second corner there is nothing to turn towards. This counts as success, so Move
    // does not try to slide.
    if (path.corners().size() < 2) return true;
    if (rotateCacheTra) {
        // Corner 0 is the start and corner 1 the next point of the path. The helper transform does
        // the looking, so the role itself can turn gradually.
        rotateCacheTra->LookAt(path.corners()[1]);
        // Turns by a share of the remaining angle: 0.02 s * 18 = 0.36 of it in one frame.
        const engine::Quaternion turned = engine::Quaternion::Slerp(
            modelAgentTra->rotation(), rotateCacheTra->rotation(), engine::Time::deltaTime() * ROLE_ROTATE_SPEED);
        // Only the yaw is applied, which keeps the role upright on slopes.
        modelAgentTra->set_rotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
    }
    // The path serves as a test and for the facing; the role is set straight on the target, not
    // moved along the corners.
    modelAgentTra->set_position(targetPos);
    return true;
}

bool RoleController::ResetTaget(Vector3 s_targetPosition, Vector3 k_Direction) {
    if (!modelAgentTra) return false;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::Raycast(modelAgentTra->position(), s_targetPosition, hit, engine::NavMesh::AllAreas))
        return false;
    // The edge runs at right angles to its normal, in two directions. For normal (0, 0, -1) this
    // one is (1, 0, 0); a push of (0.6, 0, 0.8) has dot product 0.6 with it and slides that way. A
    // push of (0, 0, 1) gives 0 both ways, and the role stays.
    Vector3 slide = engine::Quaternion::Euler(0, -90, 0) * hit.normal;
    if (Vector3::Dot(slide, k_Direction) <= 0) {
        slide = engine::Quaternion::Euler(0, 90, 0) * hit.normal;
        if (Vector3::Dot(slide, k_Direction) <= 0) return false;
    }
    const Vector3 step = slide.normalized() * roleSpeed * engine::Time::deltaTime();
    return CalculatePathMove(modelAgentTra->position() + Vector3(step.x, 0, step.z));
}

void RoleController::StartReports() {
    // Move calls this each frame; without the check the repeating calls would pile up.
    if (!IsInvoking(&RoleController::ReqSelfMove))
        InvokeRepeating(&RoleController::ReqSelfMove, static_cast<float>(MOVE_REQ_DURATION),
                        static_cast<float>(MOVE_REQ_DURATION));
}

void RoleController::ReqSelfMove() { SceneMsgSender::SelfMove(GetSelfPos()); }

OtherRoleController* RoleController::Follower(bool create) {
    if (!modelAgentTra) return nullptr;
    engine::GameObject* role = modelAgentTra->gameObject();
    OtherRoleController* follower = role->GetComponent<OtherRoleController>();
    // Stopping a walk passes create as false, so it does not add a follower just to disable it.
    if (!follower && create) {
        follower = role->AddComponent<OtherRoleController>();
        follower->rotateCacheTra = rotateCacheTra;
        follower->modelAgent = modelAgent;
    }
    return follower;
}

void RoleController::AutoPath(Vector3 target) {
    if (!modelAgent) return;
    AutoPathPanel::Show(true);
    isAutoPath = true;
    // Not null here: SceneMain sets modelAgentTra from the same agent that was checked above.
    OtherRoleController* follower = Follower(true);
    follower->set_enabled(true);
    follower->SetTargetPos(target.x, target.y, target.z);
    StartReports();
}

void RoleController::StopIfAutoPath() {
    if (!isAutoPath) return;
    AutoPathPanel::UnShow();
    isAutoPath = false;
    if (OtherRoleController* follower = Follower(false)) follower->set_enabled(false);
    // SceneMain::Init resumes a journey while this is not 0, so an abandoned walk has to reset it.
    SceneData::Instance().scTargetCityNo = 0;
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
    if (AdvancedEquipTipData::get_IsGetRouseItem() && !AdvancedEquipTipData::get_IsChangeCity())
        AdvancedEquipTipData::ResetGetAwakenMaterial();
}

void RoleController::AutoPathToNpc(int32_t npcNo, std::any param) {
    engine::GameObject* npc = SceneData::Instance().GetNpcObj(npcNo);
    if (!npc) {
        Logger::LogError("该场景无法找到NPC：" + std::to_string(npcNo));
        return;
    }
    engine::Transform* t = npc->transform();
    const Vector3 self = GetSelfPos();
    Vector3 destination;
    if (npcNo == 34300107) {
        if (Vector3::Distance(self, t->position()) > 1.5f) {
            const int a = engine::Random::Range(-10, 10);
            const int b = engine::Random::Range(-10, 10);
            const float r = engine::Random::Range(0.0f, 1.5f);
            // The two integers give a direction and r the distance: 3, 4 and 1.0 lead to the
            // offset (0.6, 0, 0.8).
            destination = t->position() + Vector3(static_cast<float>(a), 0, static_cast<float>(b)).normalized() * r;
        } else {
            destination = self;
        }
    } else if (npcNo == 34300103 || npcNo == 34300104 || npcNo == 34300106 || npcNo == 34300110) {
        if (Vector3::Distance(self, t->position()) > 2.0f) {
            // The NPC is turned for a moment to get a random direction within 90 degrees of its
            // front, then turned back before anyone sees it.
            const engine::Quaternion kept = t->rotation();
            t->Rotate(0, static_cast<float>(engine::Random::Range(-90, 90)), 0);
            destination = t->position() + t->forward() * engine::Random::Range(1.0f, 2.0f);
            t->set_rotation(kept);
        } else {
            destination = self;
        }
    } else {
        destination = t->position() + t->forward() * 2.0f;
    }
    targetNpcNo = npcNo;
    // Copied here, because param itself is moved into the arrival handler below.
    attachParam = param;
    AutoPath(destination);
    if (OtherRoleController* follower = Follower(false))
        follower->SetAutoPathEndEvent(OtherRoleController::AutoPathEndHandler(&NpcClick::OpenNpcFunction), npcNo,
                                      std::move(param));
}

void RoleController::AutoPathToMissionNpc(const TaskInfo& taskInfo) {
    // The model keeps the task's shared run-time record (the caller's copy may be a temporary),
    // so the talk that ends at the NPC counts on from the order the screens last wrote; the walk
    // follows the caller's copy, whose talk sequence says which NPC is next.
    TaskData& tasks = TaskData::Instance();
    const std::shared_ptr<TaskInfo> record = tasks.RunTask(taskInfo.No);
    tasks.set_m_CurrentTaskInfo(record ? record.get() : XmlFile::Instance().GetTaskInfo(taskInfo.No));
    const TaskInfo& task = taskInfo;
    const TaskCondition condition = TaskInfo::GetCondition(task.FinishCondition);
    int32_t city = task.GetNpcCityNo();
    int32_t npc = task.GetNpcNo();
    // In this case the condition's Battle field holds the city and its Chapter field the NPC
    // number.
    if (condition.No == 4 && task.m_NPCTalkSequence == 1) {
        city = condition.Battle;
        npc = condition.Chapter;
    }
    if (city == 0 || npc == 0) {
        Logger::LogError("RoleController: task " + std::to_string(task.No) + " names no city or NPC to walk to");
        return;
    }
    if (city == SceneData::Instance().GetCurSceneNo()) {
        AutoPathToNpc(npc, {});
    } else {
        // Only the function travels to the other city, not the NPC number; the NPC is looked up
        // again there.
        AutoPathToOtherCityNpc(city, SceneNpcInfo::Function::MissionNpc, {});
    }
}

void RoleController::AutoPathToOtherCityNpc(int32_t cityNo, SceneNpcInfo::Function npcFunc, std::any param) {
    SceneData& scene = SceneData::Instance();
    const int32_t current = scene.GetCurSceneNo();
    if (cityNo == current) {
        const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(current, npcFunc);
        if (!npc) {
            Logger::LogError("RoleController: city " + std::to_string(current) + " has no NPC of function " +
                             std::to_string(static_cast<int32_t>(npcFunc)));
            return;
        }
        AutoPathToNpc(npc->no, std::move(param));
        return;
    }
    const SceneNpcInfo* gate = XmlFile::Instance().GetSceneNpcInfo(current, SceneNpcInfo::Function::Outside);
    if (!gate) {
        Logger::LogError("RoleController: city " + std::to_string(current) + " has no gate");
        return;
    }
    AutoPathToNpc(gate->no, {});
    // Kept after the walk started: touching the joystick abandons the journey.
    scene.scTargetCityNo = cityNo;
    scene.scTargetNpcFunc = npcFunc;
    scene.scAttachParam = std::move(param);
}

void RoleController::On_JoystickIdle() {
    if (modelTra) CrossFade("idle");
    AutoPathPanel::UnShow();
    // Ends the repeating report before the last one is sent, so the server is left with the
    // resting position.
    CancelInvoke();
    ReqSelfMove();
}

}  // namespace game
