#pragma once
// Formation: the slots of an army around its commander: slot 0 the commander, the next ones the
// soldiers, as offsets of the arm type's formation table (standing or moving variant, rows in
// table order), scaled, turned with the commander's yaw and placed at the commander's position.
// Arm types without a table have one slot at (0, 0, 0).
//
// The yaw is the unsigned angle between the world forward axis and the commander's facing,
// negative when the facing's x is 0 or less: (1, 0, 0) gives +90, (-1, 0, 0) -90, (0, 0, -1)
// -180. Only the slots 0 to m_nPosInUse are recomputed, in place (nothing is allocated per
// update). A table with fewer rows than the slots asked serves the rows it has (logged once per
// table); GetPosG of a slot outside the table answers the commander's position.
// Main thread only.
#include <cstdint>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class Formation {
public:
    Formation() = default;
    Formation(EMiliType miliType, engine::Vector3 vPos, engine::Vector3 vDir, float vScale, int nPosInUse, bool isMove);

    // The world position of the slot as of the last update.
    engine::Vector3 GetPosG(int nIndex) const;
    void SetCammanderPosAndDir(engine::Vector3 kPos, engine::Vector3 kDir);
    // Recomputes the rotation, the transform and the world slots in use.
    void UpdateGloabalData();

    int GetPosInUse() const { return m_nPosInUse; }
    bool IsMove() const { return isMove_; }
    // The number of slots the table gave (world and local lists alike).
    int SlotCount() const { return static_cast<int>(m_lsSoldirePosL.size()); }
    engine::Quaternion GetRotation() const { return m_kQ; }
    // Short tables are told again (tables reloaded, tests).
    static void ResetShortTableReports();

    engine::Vector3 m_kCommanderDirG = engine::Vector3::forward;
    engine::Vector3 m_kCommanderPosG;
    float m_kCommanderScale = 1.0f;
    engine::Vector3 m_kLocalCenter;
    engine::Matrix4x4 m_kMat;
    engine::Quaternion m_kQ{0, 0, 0, 0};
    std::vector<engine::Vector3> m_lsSoldirePosG;
    std::vector<engine::Vector3> m_lsSoldirePosL;
    int m_nPosInUse = 0;

private:
    EMiliType miliType_ = EMiliType::MT_Building;
    bool isMove_ = false;
};

}  // namespace game
