#pragma once
// WorldMapSelfMoveController: the walker of the own role on the world map, a component of the own
// role's object (beside its kits::Seeker). AutoPath(target, targetNpcCity) asks the seeker for a
// path and walks it at MOVE_SPEED x speedRatio, taking a point when less than CRITICAL_DIS away
// (placed on it); it reports the position (0xAC06) at every point, every 5 s while walking and
// once at every stop. On arrival the target number decides what opens (DoNpcCityFunction): 0
// nothing, -1 the next escort point, else a map city or NPC row by its battleType, a scene
// (0xAB04) or a mine's window.
//
// A walk stopped on a link point remembers the pause points (shared, they outlive the scene); the
// next walk then asks two candidate paths, from each end of the interrupted segment, and walks
// the shorter from where the role stands. The escort route is shared too.
//
// Path results: one position is an arrival at once (the target's function runs, as when standing
// on it); a failed or empty search walks nothing, logged, and leaves the walker idle.
//
// Position reports are the client's word: the server must check speed and route.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace kits {
class Path;
class Seeker;
}  // namespace kits

namespace game {

class WorldMapSelfMoveController : public engine::Behaviour {
public:
    static constexpr float MOVE_SPEED = 50.0f;
    static constexpr int32_t ROTATE_SPEED = 3;
    static constexpr int32_t CRITICAL_DIS = 3;
    static constexpr int32_t ESCORT_TEMP_TARGET = -1;
    static constexpr float kReportSeconds = 5.0f;
    static inline const engine::Vector3 kNoTarget{999.0f, 999.0f, 999.0f};

    // ---- shared state (outlives the scene) ----
    static bool IsEscorting() { return escortPath().has_value(); }
    static void ClearEscortPath();
    // Forgets both pause points (entering the world map, leaving a battle report).
    static void ClearPausePoint();
    static bool HasPausePoint() { return lastPausePoint1() != engine::Vector3::zero; }
    static engine::Vector3& lastPausePoint1();
    static engine::Vector3& lastPausePoint2();
    static std::optional<std::vector<engine::Vector3>>& escortPath();
    static int32_t& escortIndex();
    static int32_t& escortTarget();
    // Marks an escort under way without a route (set-ups of other screens' tests), or none.
    static void SetEscorting(bool value);
    // Sets both pause points (a walk interrupted between p1 and p2).
    static void SetPausePoint(engine::Vector3 p1 = {1.0f, 0.0f, 1.0f}, engine::Vector3 p2 = {2.0f, 0.0f, 2.0f});

    // ---- per walker ----
    engine::Ref<engine::Transform> rotateCacheTra;
    engine::Ref<engine::Transform> model;
    engine::Ref<kits::Seeker> seeker;
    std::vector<engine::Vector3> vecPath;
    int32_t vecPathIndex = -1;
    engine::Vector3 target = kNoTarget;
    int32_t curPathNo = 0;
    int32_t targetNpcCity = 0;
    float speedRatio = 1.0f;
    std::vector<engine::Vector3> halfPath;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AutoPath(engine::Vector3 target, int32_t targetNpcCity);
    void AutoPathOver(const kits::Path& path);
    void AutoHalfPathOver1(const kits::Path& path);
    void AutoHalfPathOver2(const kits::Path& path);
    // Stops the walk; false (nothing sent) when the role was not walking. A stop that does not
    // go on to another walk also drops a path still awaited.
    bool StopPath(bool arrive, bool continueAutoPath);
    void ReqSelfMove();
    void DoNpcCityFunction();
    static bool CanNpcTimeDown(int32_t npcNo);
    bool ContinePath();
    int32_t GetCurPathNo() const { return curPathNo; }
    void JudgeEnterNewArea(int32_t newPathNo) { curPathNo = newPathNo; }
    void SetSpeedRatio(float ratio) { speedRatio = ratio; }
    void StartEscort(std::vector<engine::Vector3> posPath, int32_t endNpcCity);
    void ContinueEscortIfNotOver();

    // Walking, or waiting for a path.
    bool IsWalking() const;
    // StopPath calls of callers so far.
    int GetStopCount() const { return stopCount; }

private:
    bool Stop(bool arrive, bool continueAutoPath);
    void RestartReports();
    void TakePath(std::vector<engine::Vector3> positions);
    engine::Transform* Model();
    int stopCount = 0;
    bool waiting = false;
    int walkTicket = 0;
};

}  // namespace game
