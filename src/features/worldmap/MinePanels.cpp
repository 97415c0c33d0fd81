// The mine overview as far as the mine messages reach it.
#include "features/worldmap/MinePanels.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "net/records/MineRecords.h"

namespace game {

namespace {
// Keeps the open mine overview and the lists that mine messages change. Slot owns one panel per
// type, so Instance gives null until Open and again after Close. The Save methods replace whole
// lists, while the others edit single entries, matched by mine id.
template <class T>
std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> open;
    return open;
}
// Gives 0 for a mine without detail, so such a reward matches only point id 0.
int32_t PointOf(const std::shared_ptr<MineInfoRe>& m) {
    return m && m->getZlDetail() ? m->getZlDetail()->getMinePointId() : 0;
}
}  // namespace

MineCheckPanel* MineCheckPanel::Instance() { return Slot<MineCheckPanel>().get(); }
MineCheckPanel& MineCheckPanel::Open() {
    // Replaces a panel that is already open, which makes earlier pointers to it invalid.
    Slot<MineCheckPanel>() = std::make_unique<MineCheckPanel>();
    return *Slot<MineCheckPanel>();
}
void MineCheckPanel::Close() { Slot<MineCheckPanel>().reset(); }

void MineCheckPanel::SaveMyMineData(const std::vector<Mine>& mine, const std::vector<Mine>& ended,
                                    const std::vector<Log>& logs) {
    myMines = mine;
    rewards = ended;
    records = logs;
}

void MineCheckPanel::DelMyMine(int32_t mineId) {
    std::erase_if(myMines, [&](const Mine& m) { return m && m->getMineId() == mineId; });
}

void MineCheckPanel::UpdateMyMine(const Mine& mine) {
    if (!mine) return;
    for (Mine& m : myMines)
        if (m && m->getMineId() == mine->getMineId()) {
            // Replaced in place to keep its position; an unknown mine goes to the end.
            m = mine;
            return;
        }
    myMines.push_back(mine);
}

void MineCheckPanel::AddReward(const Mine& mine) {
    if (mine) rewards.push_back(mine);
}

void MineCheckPanel::AddRecordCache(const Log& log) {
    if (log) records.push_back(log);
}

void MineCheckPanel::SaveCanMineData(const std::vector<std::shared_ptr<SceneMineRe>>& list) { canMine = list; }

void MineCheckPanel::SaveCanRobData(const std::vector<Mine>& list) { canRob = list; }

void MineCheckPanel::GetPrizeMyMineSuccess(int32_t mineId, int32_t minePointId) {
    // Both ids must match, so rewards of the same mine at another point stay.
    std::erase_if(rewards, [&](const Mine& m) { return m && m->getMineId() == mineId && PointOf(m) == minePointId; });
}

}  // namespace game
