#include "features/worldmap/WorldMapMain.h"

#include "protocol/worldmap/WorldMapRecords.h"

namespace game {

namespace {
std::unique_ptr<WorldMapMain>& Slot() {
    static std::unique_ptr<WorldMapMain> open;
    return open;
}
}  // namespace

WorldMapMain* WorldMapMain::Instance() { return Slot().get(); }

WorldMapMain& WorldMapMain::Open() {
    Slot() = std::make_unique<WorldMapMain>();
    return *Slot();
}

void WorldMapMain::Close() { Slot().reset(); }

void WorldMapMain::UnShowMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    if (mineRe) unShown.push_back(mineRe);
}

}  // namespace game
