// The mine detail window's yields as one table: to the mine's end (whole periods left, nothing
// past the end), so far at an own mine (each participant counted from the period it joined in,
// as occupier or as helper), a period ending exactly now, a row without a period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/worldmap/MinePanels.h"
#include "net/records/MineRecords.h"
#include "net/records/WorldMapRecords.h"
#include "support/LogCapture.h"
#include "tables/StageRows.h"

namespace game::mine_yields_test {
namespace {

constexpr int64_t kNow = 1'800'000'000'000;
constexpr int64_t kMinute = 60'000;
constexpr int32_t kOwnId = 31;

MineInfo Row(int32_t no, int32_t period) {
    MineInfo row;
    row.no = no;
    row.outPeriod = period;
    row.outTimeAdd = 5;
    row.existTime = 60;
    return row;
}

// An occupation of `occupier` started `minutesAgo`, with helpers {roleId, minutes ago}.
MineInfoRe Occupation(int32_t occupier, int64_t minutesAgo, std::vector<std::pair<int32_t, int64_t>> helpers = {}) {
    auto role = std::make_shared<MineRoleRe>();
    role->setRoleId(occupier);
    role->setCreateTime(kNow - minutesAgo * kMinute);
    RecordList<MineHelpRoleRe> list;
    for (auto [id, ago] : helpers) {
        auto h = std::make_shared<MineHelpRoleRe>();
        h->setRoleId(id);
        h->setCreateTime(kNow - ago * kMinute);
        list.push_back(h);
    }
    role->setHelpRoles(std::move(list));
    MineInfoRe mine;
    mine.setZlDetail(role);
    return mine;
}

TEST(MineYields, ToTheEndAndSoFarInWholePeriodsOfTheRow) {
    testsupport::LogCapture log;
    struct Case {
        const char* name;
        int32_t period;
        int64_t createdAgo;  // minutes (CalMineReward), < 0: not asked
        MineInfoRe occupation;
        int32_t toTheEnd, soFar;
    };
    const std::vector<Case> cases = {
        {"30 minutes into a 60-minute mine: 3 periods left", 600, 30, Occupation(kOwnId, 30), 15, 15},
        {"past its end: nothing, never below", 600, 75, Occupation(kOwnId, 0), 0, 0},
        {"alone 25 minutes in: two periods", 600, 0, Occupation(kOwnId, 25), 30, 10},
        {"a helper joined 15 minutes ago: the second period counts twice", 600, 0, Occupation(kOwnId, 25, {{40, 15}}), 30, 15},
        {"as the helper who joined 15 minutes ago", 600, 0, Occupation(40, 25, {{kOwnId, 15}}), 30, 10},
        {"a period ending exactly now counts", 600, 0, Occupation(kOwnId, 20), 30, 10},
        {"a row without a period yields nothing", 0, 30, Occupation(kOwnId, 30), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneMineRe mine;
        mine.setCreateTime(kNow - c.createdAgo * kMinute);
        mine.mineInfo = Row(c.period == 0 ? 9 : 1, c.period);
        EXPECT_EQ(MineDetailPanel::CalMineReward(mine, kNow), c.toTheEnd);
        EXPECT_EQ(MineDetailPanel::CalRobReward(mine, nullptr, kNow), c.toTheEnd);
        EXPECT_EQ(MineDetailPanel::CalMiningReward(*mine.mineInfo, c.occupation, kOwnId, kNow), c.soFar);
    }
    EXPECT_EQ(log.Count("Mine row 9 has the period 0"), 1u) << "logged once per row";
    SceneMineRe unknown;  // no Mine row
    EXPECT_EQ(MineDetailPanel::CalMineReward(unknown, kNow), 0);
}

}  // namespace
}  // namespace game::mine_yields_test
