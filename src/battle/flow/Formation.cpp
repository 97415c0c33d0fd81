/*
 * Keeps the world positions of an army's slots in step with its commander. The constructor copies
 * the table offsets into a local list and sizes a world list alike; each change of the commander's
 * position or facing then goes through UpdateGloabalData, which rebuilds the matrix and the world
 * slots that GetPosG reads. A shared set remembers which short tables were logged.
 */
#include "battle/flow/Formation.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/Logger.h"
#include "tables/CSVFormation.h"

namespace game {

namespace {

std::set<std::pair<int32_t, bool>>& Reported() {
    static std::set<std::pair<int32_t, bool>> reported;
    return reported;
}

// One line per table that was asked for more slots than it has.
void ReportShortTable(EMiliType type, bool isMove, int rows, int asked) {
    std::set<std::pair<int32_t, bool>>& reported = Reported();
    // insert().second is false for a pair already in the set, so an arm type is logged once
    // standing and once moving.
    if (!reported.insert({static_cast<int32_t>(type), isMove}).second) return;
    Logger::LogWarning("formation of arm type " + std::to_string(static_cast<int32_t>(type)) +
                       (isMove ? " (moving)" : " (standing)") + " has " + std::to_string(rows) + " slots, " +
                       std::to_string(asked) + " asked: the missing ones stand on the commander");
}

}  // namespace

void Formation::ResetShortTableReports() {
    Reported().clear();
}

Formation::Formation(EMiliType miliType, engine::Vector3 vPos, engine::Vector3 vDir, float vScale, int nPosInUse,
                     bool isMove)
    : m_kMat(engine::Matrix4x4::zero), m_nPosInUse(nPosInUse), miliType_(miliType), isMove_(isMove) {
    if (const CSVFormation* table = CSVFormation::GetFormation(static_cast<int32_t>(miliType), isMove)) {
        m_lsSoldirePosL.reserve(table->m_kItems.size());
        for (const auto& [id, item] : table->m_kItems) {
            (void)id;
            m_lsSoldirePosL.emplace_back(item.fX, item.fY, item.fZ);
        }
    } else {
        m_lsSoldirePosL.emplace_back(0, 0, 0);
    }
    // Same size as the local list, so UpdateGloabalData can write by index without growing it.
    m_lsSoldirePosG = m_lsSoldirePosL;
    // m_nPosInUse is the highest slot index, not a count: 5 needs 6 slots, the commander's
    // included.
    if (m_nPosInUse + 1 > SlotCount()) ReportShortTable(miliType, isMove, SlotCount(), m_nPosInUse + 1);
    m_kCommanderPosG = vPos;
    m_kCommanderDirG = vDir;
    m_kCommanderScale = vScale;
    UpdateGloabalData();
}

void Formation::SetCammanderPosAndDir(engine::Vector3 kPos, engine::Vector3 kDir) {
    m_kCommanderPosG = kPos;
    m_kCommanderDirG = kDir;
    UpdateGloabalData();
}

void Formation::UpdateGloabalData() {
    float a = engine::Vector3::Angle(engine::Vector3::forward, m_kCommanderDirG);
    float yaw = m_kCommanderDirG.x <= 0 ? -a : a;
    m_kQ = engine::Quaternion::AngleAxis(yaw, engine::Vector3::up);
    m_kMat = engine::Matrix4x4::TRS(m_kCommanderPosG, m_kQ, engine::Vector3::one);
    // With 4 rows and m_nPosInUse 5 the last index is 3; with no rows it is -1 and the loop does
    // not run.
    int last = std::min(m_nPosInUse, SlotCount() - 1);
    for (int i = 0; i <= last; ++i) m_lsSoldirePosG[i] = m_kMat.MultiplyPoint3x4(m_lsSoldirePosL[i] * m_kCommanderScale);
}

engine::Vector3 Formation::GetPosG(int nIndex) const {
    if (nIndex < 0 || nIndex >= SlotCount()) return m_kCommanderPosG;
    return m_lsSoldirePosG[nIndex];
}

}  // namespace game
