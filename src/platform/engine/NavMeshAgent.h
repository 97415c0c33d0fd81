#pragma once
// NavMeshAgent: a unit that walks over the walkable area (NavMesh.h) with game time. Headless
// the agent moves at `speed` along its path's corners (no acceleration phase) and turns toward
// where it walks by at most angularSpeed degrees per second. It stops within stoppingDistance of
// the last corner; then it has no path.
//
// Avoidance: a walking agent whose obstacleAvoidanceType is not None keeps its radius clear of
// every other active avoiding agent that matters at least as much (an avoidancePriority of the
// same or a lower number): after each step it is pushed out of such an agent's circle in the
// ground plane (sideways, to the right of its way, when the two centres meet), onto the walkable
// area; where no walkable point is near, it keeps its step. Agents standing still are not moved.
//
// SetDestination and CalculatePath need the agent enabled on an active object (otherwise logged
// and false). A destination off the walkable area gives a partial path to the nearest walkable
// point that can be reached.
//
// Prefab properties: "speed" (3.5), "angularSpeed" (120), "acceleration" (8),
// "stoppingDistance" (0), "radius" (0.5), "height" (2), "baseOffset" (0),
// "obstacleAvoidanceType" ("None", "Low", "Medium", "Good", "High"), "avoidancePriority" (50).
#include "platform/engine/Behaviour.h"
#include "platform/engine/NavMesh.h"

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;
    int areaMask = NavMesh::AllAreas;

    // ---- paths ----
    bool SetDestination(const Vector3& target);
    bool CalculatePath(const Vector3& target, NavMeshPath& path);
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are computed at once
    const NavMeshPath& path() const { return path_; }
    NavMeshPathStatus pathStatus() const { return path_.status(); }
    // Along the remaining corners; 0 without a path.
    float remainingDistance() const;
    // Moves the agent to the nearest walkable point (within 5 cells' worth of distance); false
    // when there is none. Drops the path.
    bool Warp(const Vector3& position);

    // ---- motion ----
    bool isStopped() const { return stopped_; }
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    const Vector3& velocity() const { return velocity_; }
    const Vector3& nextPosition() const { return position_; }
    const Vector3& steeringTarget() const;

    ~NavMeshAgent() override;
    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Ready(const char* operation) const;
    void AvoidOthers(const Vector3& way);
    void Resync();  // the position from the transform (moved by someone else)
    Vector3 position_;
    Vector3 destination_;
    Vector3 velocity_;
    NavMeshPath path_;
    size_t corner_ = 0;
    bool hasPath_ = false;
    bool stopped_ = false;
};

}  // namespace engine
