#include "features/worldmap/WorldMapMain.h"

#include "net/records/WorldMapRecords.h"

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

void WorldMapMain::FlyCameraToNpc(int32_t npcNo) { guideCalls.push_back("FlyCameraToNpc " + std::to_string(npcNo)); }

void WorldMapMain::FlyCameraToSelf() { guideCalls.emplace_back("FlyCameraToSelf"); }

void WorldMapMain::SetNPCEffectOnOff_UserGuideOnly(const std::string& strOnOff) {
    guideCalls.push_back("SetNPCEffectOnOff " + strOnOff);
}

void WorldMapMain::ShowNpcEffect() { guideCalls.emplace_back("ShowNpcEffect"); }

void WorldMapMain::ShowMapCityNpcInfo(engine::GameObject* go) {
    if (go) guideCalls.push_back("ShowMapCityNpcInfo " + go->name());
}

}  // namespace game
