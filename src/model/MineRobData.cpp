#include "model/MineRobData.h"

#include "core/Logger.h"
#include "net/MessageBody.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {
std::unique_ptr<MineRobData> gInstance;
}  // namespace

MineRobData& MineRobData::Instance() {
    if (!gInstance) gInstance = std::make_unique<MineRobData>();
    return *gInstance;
}

void MineRobData::Clear() {
    gInstance.reset();
}

void MineRobData::ClearSceneData() {
    selfMineList.clear();
    rewardMineList.clear();
    recordList.clear();
    tempDeployDic.clear();
    tempDeployList.clear();
}

namespace {
template <class T>
void CopyNonNull(std::vector<std::shared_ptr<T>>& to, const std::vector<std::shared_ptr<T>>& from) {
    to.clear();
    for (const auto& e : from)
        if (e) to.push_back(e);
}
int32_t PointOf(const MineRobData::Mine& m) { return m->getZlDetail() ? m->getZlDetail()->getMinePointId() : 0; }
}  // namespace

void MineRobData::SaveSelfMineCacheList(const std::vector<Mine>& list) { CopyNonNull(selfMineList, list); }
void MineRobData::SaveRewardMineList(const std::vector<Mine>& list) { CopyNonNull(rewardMineList, list); }
void MineRobData::SaveRecordCacheList(const std::vector<Log>& list) { CopyNonNull(recordList, list); }

MineRobData::Mine MineRobData::GetSelfMineCache(int32_t mineId) const {
    for (const Mine& m : selfMineList)
        if (m->getMineId() == mineId) return m;
    return nullptr;
}

void MineRobData::DelSelfMineCache(int32_t mineId) {
    std::erase_if(selfMineList, [&](const Mine& m) { return m->getMineId() == mineId; });
}

void MineRobData::UpdateSelfMineCache(const Mine& mine) {
    if (!mine) return;
    for (Mine& m : selfMineList)
        if (m->getMineId() == mine->getMineId()) {
            m = mine;
            return;
        }
    selfMineList.push_back(mine);
}

void MineRobData::UpdateRewardMineCache(const Mine& mine) {
    if (!mine) return;
    for (Mine& m : rewardMineList)
        if (m->getMineId() == mine->getMineId() && PointOf(m) == PointOf(mine)) {
            m = mine;
            return;
        }
    rewardMineList.push_back(mine);
}

void MineRobData::DelRewardMineCache(int32_t mineId, int32_t minePointId) {
    std::erase_if(rewardMineList, [&](const Mine& m) { return m->getMineId() == mineId && PointOf(m) == minePointId; });
}

void MineRobData::AddRecordCache(const Log& log) {
    if (log) recordList.push_back(log);
}

void MineRobData::ResetDeployList(int32_t mineId, int32_t roleId) {
    tempDeployMineId = mineId;
    tempDeployRoleId = roleId;
    tempDeployDic.clear();
    tempDeployList.clear();
}

void MineRobData::InitFightData() {
    Logger::Log(std::string("MineRobData.InitFightData"));
}

bool MineRobData::MineFightStateCheckInUpdate() {
    Logger::Log(std::string("MineRobData.MineFightStateCheckInUpdate"));
    return false;
}

bool MineRobData::RobFightStateCheckInUpdate() {
    Logger::Log(std::string("MineRobData.RobFightStateCheckInUpdate"));
    return false;
}

bool MineRobData::IsFightTimeOut() {
    Logger::Log(std::string("MineRobData.IsFightTimeOut"));
    return false;
}

void MineRobData::RequestServerFightEnd(bool timeOver) {
    Logger::Log(std::string("MineRobData.RequestServerFightEnd") + (timeOver ? " true" : " false"));
}

int32_t MineRobData::GetDeployPos(int32_t heroId) const {
    for (const auto& placed : tempDeployList)
        if (placed && placed->getHeroId() == heroId) return placed->getPosition();
    return -1;
}

std::vector<std::shared_ptr<HeroDetailRe>> MineRobData::GetAllHeros(bool /*getTempDeploy*/) const {
    return HeroData::Instance().CopiesPlacedBy([this](const HeroDetailRe& hero, const HeroInfoRe& info) {
        return info.getDeployStatus() == 1 ? int16_t{1} : static_cast<int16_t>(GetDeployPos(hero.getHeroId()));
    });
}

int32_t MineRobData::GetTempDeployPosByHeroNo(int32_t heroNo) const {
    const HeroData& heroes = HeroData::Instance();
    for (const auto& placed : tempDeployList) {
        if (!placed) continue;
        const auto owned = heroes.GetHeroInfoRe(placed->getHeroId());
        if (owned && owned->getHeroNo() == heroNo) return placed->getPosition();
    }
    return 0;
}

void MineRobData::UpdateTempDeployPos(int32_t heroId, int32_t pos) {
    if (heroId < 1) return;
    auto it = std::find_if(tempDeployList.begin(), tempDeployList.end(),
                           [heroId](const auto& placed) { return placed && placed->getHeroId() == heroId; });
    if (pos <= 0 || pos > 255) {
        if (it != tempDeployList.end()) tempDeployList.erase(it);
        return;
    }
    if (it == tempDeployList.end()) {
        auto placed = std::make_shared<MineHeroRe>();
        placed->setHeroId(heroId);
        tempDeployList.push_back(placed);
        it = std::prev(tempDeployList.end());
    }
    (*it)->setPosition(static_cast<uint8_t>(pos));
}

std::shared_ptr<HeroInfoRe> MineRobData::GetTempHeroInfoRe(int32_t heroId) const {
    const auto owned = HeroData::Instance().GetHeroInfoRe(heroId);
    if (!owned) return nullptr;
    auto copy = std::make_shared<HeroInfoRe>(*owned);
    const int32_t pos = GetDeployPos(heroId);
    copy->setDeployStatus(owned->getDeployStatus() == 1 ? int16_t{1} : static_cast<int16_t>(pos < 0 ? 0 : pos));
    return copy;
}

std::shared_ptr<HeroInfoRe> MineRobData::GetTempHeroInfoReByHeroNo(int32_t heroNo) const {
    const auto owned = HeroData::Instance().GetHeroByHeroNo(heroNo);
    return owned ? GetTempHeroInfoRe(owned->getHeroId()) : nullptr;
}

}  // namespace game
