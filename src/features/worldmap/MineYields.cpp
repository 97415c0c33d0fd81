// The mine detail window's yields: to a mine's end (an occupation, a robbery's prize) and so
// far at an own mine, counted in whole periods of the mine's row.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "features/worldmap/MinePanels.h"
#include "net/records/MineRecords.h"
#include "net/records/WorldMapRecords.h"
#include "model/RoleData.h"
#include "startup/GlobalData.h"
#include "tables/StageRows.h"

namespace game {

namespace {

constexpr int64_t kMinuteMs = 60'000;

// False for a row whose period is not positive, logged once per row.
bool HasPeriod(const MineInfo& row) {
    // Both calculations rely on this check: a period of 0 would divide by zero in CalMineReward,
    // and with 0 or less the loop in CalMiningReward would not advance.
    if (row.outPeriod > 0) return true;
    static std::set<int32_t> logged;
    if (logged.insert(row.no).second)
        Logger::LogError("mine yield: Mine row " + std::to_string(row.no) + " has the period " +
                         std::to_string(row.outPeriod) + ", no yield");
    return false;
}

}  // namespace

int32_t MineDetailPanel::CalMineReward(const SceneMineRe& mine, int64_t now) {
    if (!mine.mineInfo || !HasPeriod(*mine.mineInfo)) return 0;
    const MineInfo& row = *mine.mineInfo;
    const int64_t remaining = mine.getCreateTime() + int64_t{row.existTime} * kMinuteMs - now;
    if (remaining <= 0) return 0;  // past its end: nothing more to yield
    // Cut to whole seconds, then to whole periods: 1,500,000 ms left with a period of 600 s are 2
    // periods, which at outTimeAdd 10 yield 20.
    const int64_t periods = remaining / 1000 / row.outPeriod;
    // Capped while still 64-bit, so a huge yield shows as INT32_MAX instead of wrapping.
    return static_cast<int32_t>(std::min<int64_t>(periods * row.outTimeAdd, INT32_MAX));
}

int32_t MineDetailPanel::CalMineReward(const SceneMineRe& mine) {
    return CalMineReward(mine, GlobalData::get_Instance().GetSystemTime());
}

int32_t MineDetailPanel::CalMiningReward(const MineInfo& row, const MineInfoRe& mine) {
    return CalMiningReward(row, mine, RoleData::Instance().GetRoleId(), GlobalData::get_Instance().GetSystemTime());
}

int32_t MineDetailPanel::CalRobReward(const SceneMineRe& mine, const MineRoleRe*, int64_t now) {
    return CalMineReward(mine, now);
}

int32_t MineDetailPanel::CalMiningReward(const MineInfo& row, const MineInfoRe& mine, int32_t roleId, int64_t now) {
    const std::shared_ptr<MineRoleRe>& occupation = mine.getZlDetail();
    if (!occupation || !HasPeriod(row)) return 0;
    int64_t start = occupation->getCreateTime();
    std::vector<int64_t> others;
    bool helper = false;
    for (const auto& h : occupation->getHelpRoles()) {
        if (!h) continue;
        if (h->getRoleId() == roleId) {
            // A helper's periods run from its own joining, not from the occupation's start.
            start = h->getCreateTime();
            helper = true;
        } else {
            others.push_back(h->getCreateTime());
        }
    }
    // For a helper the occupier is one of the other participants and is counted like them.
    if (helper) others.push_back(occupation->getCreateTime());
    const int64_t period = int64_t{row.outPeriod} * 1000;
    // `counted` starts at 1 for the role itself.
    int64_t counted = 1, total = 0;
    for (;;) {
        start += period;
        // Moves those who joined before this period's end to the back, where they are counted and
        // erased, so each adds to `counted` once and stays in it for later periods.
        const auto joined = std::partition(others.begin(), others.end(), [start](int64_t t) { return t >= start; });
        counted += others.end() - joined;
        others.erase(joined, others.end());
        // Example: start 0, period 60 s, outTimeAdd 5, another joined at 60,000, now 150,000. The
        // period ending at 60,000 yields 5, the one ending at 120,000 yields 10 for two, and
        // 180,000 is not reached: 15.
        if (now < start) break;
        total += counted * row.outTimeAdd;
    }
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace game
