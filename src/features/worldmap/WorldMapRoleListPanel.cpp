#include "features/worldmap/WorldMapRoleListPanel.h"

#include <algorithm>

#include "net/records/WorldMapRecords.h"

namespace game {

namespace {
std::unique_ptr<WorldMapRoleListPanel>& Slot() {
    static std::unique_ptr<WorldMapRoleListPanel> open;
    return open;
}
}  // namespace

WorldMapRoleListPanel* WorldMapRoleListPanel::Instance() { return Slot().get(); }

WorldMapRoleListPanel& WorldMapRoleListPanel::Open() {
    Slot() = std::make_unique<WorldMapRoleListPanel>();
    return *Slot();
}

void WorldMapRoleListPanel::Close() { Slot().reset(); }

void WorldMapRoleListPanel::AddItem(std::shared_ptr<MapRolePointRe> pointRe, bool updateData) {
    if (!pointRe) return;
    rows.push_back(std::move(pointRe));
    if (updateData) ++redrawCount;
}

void WorldMapRoleListPanel::UpdateItem(const std::shared_ptr<MapRolePointRe>& pointRe) {
    if (pointRe) ++updateCount;
}

void WorldMapRoleListPanel::DelItem(const std::shared_ptr<MapRolePointRe>& pointRe) {
    auto it = std::find(rows.begin(), rows.end(), pointRe);
    if (it != rows.end()) rows.erase(it);
}

}  // namespace game
