/*
 * Walks each enabled agent along the corners of a path, a little further on every Update, and
 * turns it toward where it went. Paths come from NavMesh and enter through SetPath, directly or by
 * way of SetDestination; Update then consumes them corner by corner. position_ is the ground point
 * that all of this works on, with the transform baseOffset above it. Update starts from position_
 * and not from the transform, which is read back on enabling and on path requests. A list of
 * enabled agents, shared by all instances, lets a walking agent step out of the others' circles.
 */
#include "platform/engine/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavMeshAgent);

bool NavMeshAgent::Ready(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogError(std::string("NavMeshAgent on \"") + (gameObject() ? gameObject()->name() : std::string()) + "\": \"" +
                    operation + "\" can only be called on an active agent");
    return false;
}

namespace {
// The enabled agents, in the order they were enabled (the order avoidance looks at them).
std::vector<NavMeshAgent*>& Agents() {
    // Holds plain pointers that own nothing, so an agent must leave the list before its memory
    // goes.
    static std::vector<NavMeshAgent*> agents;
    return agents;
}
void Forget(NavMeshAgent* agent) {
    auto& all = Agents();
    all.erase(std::remove(all.begin(), all.end(), agent), all.end());
}
}  // namespace

NavMeshAgent::~NavMeshAgent() { Forget(this); }

void NavMeshAgent::OnEnable() {
    position_ = transform()->position() - Vector3(0, baseOffset, 0);
    // Removing first keeps an agent from being listed twice and puts a re-enabled one at the end.
    Forget(this);
    Agents().push_back(this);
}

void NavMeshAgent::OnDisable() { Forget(this); }

void NavMeshAgent::AvoidOthers(const Vector3& way) {
    const Vector3 flat(way.x, 0.0f, way.z);
    const bool moving = flat.sqrMagnitude() > 1e-10f;
    // Walking along +z (0, 0, 1) gives +x (1, 0, 0).
    const Vector3 side = moving ? Vector3(flat.z, 0.0f, -flat.x).normalized() : Vector3::right;  // right of the way
    for (NavMeshAgent* other : Agents()) {
        if (other == this || !other->isActiveAndEnabled() ||
            other->obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance ||
            other->avoidancePriority > avoidancePriority)
            continue;
        const Vector3 at = other->transform()->position() - Vector3(0, other->baseOffset, 0);
        const Vector3 apart(position_.x - at.x, 0.0f, position_.z - at.z);
        const float clear = radius + other->radius;
        const float distance = apart.magnitude();
        // Circles that just touch count as clear, and the negated test also skips a NaN distance.
        if (!(distance < clear)) continue;
        // Out of the other's circle; an agent walking into it slides round it to the right
        // rather than being pushed back the way it came.
        Vector3 out = distance > 1e-4f ? apart / distance : side;
        // Walking +z straight into the other, out is (0, 0, -1) and side (1, 0, 0), which gives
        // about (0.71, 0, -0.71). The sum cannot be zero: out opposite to side has a dot product
        // of 0 and does not get here.
        if (moving && Vector3::Dot(out, flat) < 0.0f) out = (out + side).normalized();
        const Vector3 wanted(at.x + out.x * clear, position_.y, at.z + out.z * clear);
        NavMeshHit hit;
        // position_ changes inside the loop, so the next agent is tested against the pushed
        // position.
        if (NavMesh::SamplePosition(wanted, hit, std::max(radius, 0.1f))) position_ = hit.position;
    }
}

void NavMeshAgent::Resync() {
    // With updatePosition off the transform does not follow the agent, so position_ stays the
    // authority.
    if (updatePosition && transform()) position_ = transform()->position() - Vector3(0, baseOffset, 0);
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    if (!Ready("CalculatePath")) return false;
    Resync();
    return NavMesh::CalculatePath(position_, target, areaMask, path) && path.status() != NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Ready("SetDestination")) return false;
    Resync();
    NavMeshPath p;
    if (!NavMesh::CalculatePath(position_, target, areaMask, p) || p.corners().empty()) {
        // A failed request also drops the path the agent was walking.
        ResetPath();
        return false;
    }
    return SetPath(p);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.corners().empty() || path.status() == NavMeshPathStatus::PathInvalid) return false;
    path_ = path;
    // The end actually reached, which for a partial path differs from the requested target.
    destination_ = path.corners().back();
    // Corner 0 is the start, so walking aims at corner 1 unless the path has a single corner.
    corner_ = path.corners().size() > 1 ? 1 : 0;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    hasPath_ = false;
    velocity_ = Vector3::zero;
    corner_ = 0;
}

// Sums from position_ through the corners still ahead: at (0, 0, 0) with (3, 0, 0) and (3, 0, 4)
// left it is 3 + 4 = 7. stoppingDistance is not subtracted.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    const auto& c = path_.corners();
    float total = 0.0f;
    Vector3 at = position_;
    for (size_t i = corner_; i < c.size(); ++i) {
        total += (c[i] - at).magnitude();
        at = c[i];
    }
    return total;
}

const Vector3& NavMeshAgent::steeringTarget() const {
    return hasPath_ && corner_ < path_.corners().size() ? path_.corners()[corner_] : position_;
}

bool NavMeshAgent::Warp(const Vector3& p) {
    NavMeshHit hit;
    // Sampling comes before any change, so a failed warp leaves path and position as they were.
    if (!NavMesh::SamplePosition(p, hit, 5.0f)) return false;
    ResetPath();
    position_ = hit.position;
    if (updatePosition && transform()) transform()->set_position(position_ + Vector3(0, baseOffset, 0));
    return true;
}

void NavMeshAgent::Update() {
    velocity_ = Vector3::zero;
    if (!hasPath_ || stopped_) return;
    const float dt = Time::deltaTime();
    // Also protects the division by dt below.
    if (!(dt > 0.0f)) return;
    const auto& c = path_.corners();
    const Vector3 start = position_;
    // Distance left for this frame, carried over corners: speed 3.5 and dt 0.1 give 0.35, so a
    // corner 0.2 away is passed and 0.15 goes toward the next.
    float budget = speed * dt;
    while (corner_ < c.size()) {
        const bool last = corner_ + 1 == c.size();
        const Vector3 to = c[corner_] - position_;
        const float d = to.magnitude();
        const float stopAt = last ? stoppingDistance : 0.0f;
        // Negative on the left when the agent already stands within stoppingDistance; it then
        // arrives without moving.
        if (d - stopAt <= budget) {
            if (last) {
                // With d = 2 and stopAt = 0.5 it covers 0.75 of the way and ends 0.5 short.
                if (d > stopAt) position_ += to * ((d - stopAt) / d);
                // Only the flag drops; the corners and status stay readable through path().
                hasPath_ = false;
                break;
            }
            position_ = c[corner_];
            budget -= d;
            ++corner_;
        } else {
            position_ += to * (budget / d);
            budget = 0.0f;
            break;
        }
    }
    if (obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) AvoidOthers(position_ - start);
    // Taken after avoidance, so velocity and facing follow the real displacement, push included.
    const Vector3 moved = position_ - start;
    velocity_ = moved / dt;
    Transform* t = transform();
    if (updatePosition) t->set_position(position_ + Vector3(0, baseOffset, 0));
    // Height is left out so that slopes do not tilt the agent, and a near-zero move gives no
    // usable direction.
    const Vector3 flat(moved.x, 0.0f, moved.z);
    if (updateRotation && flat.sqrMagnitude() > 1e-10f)
        t->set_rotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
}

void NavMeshAgent::Deserialize(const Properties& p) {
    // Each current value serves as the default, so an absent key changes nothing.
    speed = p.GetFloat("speed", speed);
    angularSpeed = p.GetFloat("angularSpeed", angularSpeed);
    acceleration = p.GetFloat("acceleration", acceleration);
    stoppingDistance = p.GetFloat("stoppingDistance", stoppingDistance);
    radius = p.GetFloat("radius", radius);
    height = p.GetFloat("height", height);
    baseOffset = p.GetFloat("baseOffset", baseOffset);
    avoidancePriority = p.GetInt("avoidancePriority", avoidancePriority);
    if (p.Has("obstacleAvoidanceType")) {
        const std::string t = p.GetString("obstacleAvoidanceType", "High");
        if (t == "None") obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
        else if (t == "Low") obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
        else if (t == "Medium") obstacleAvoidanceType = ObstacleAvoidanceType::MedQualityObstacleAvoidance;
        else if (t == "Good") obstacleAvoidanceType = ObstacleAvoidanceType::GoodQualityObstacleAvoidance;
        else if (t == "High") obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
        else p.LogError("obstacleAvoidanceType", "unknown avoidance \"" + t + "\"");
    }
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

}  // namespace engine
