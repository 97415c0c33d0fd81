#include "model/MineRobData.h"

#include <algorithm>

#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/PveFightRecords.h"

namespace game {

namespace {
std::unique_ptr<MineRobData> gInstance;
}  // namespace

MineRobData::MineRobData() = default;
MineRobData::~MineRobData() = default;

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
}

namespace {
template <class T>
void CopyNonNull(std::vector<std::shared_ptr<T>>& to, const std::vector<std::shared_ptr<T>>& from) {
    to.clear();
    for (const auto& e : from)
        if (e) to.push_back(e);
}
int32_t PointOf(const MineRobData::Mine& m) { return m->getZlDetail() ? m->getZlDetail()->getMinePointId() : 0; }

int32_t PositionIn(const MineRobData::PlacedList& list, int32_t heroId) {
    for (const auto& placed : list)
        if (placed && placed->getHeroId() == heroId) return placed->getPosition();
    return 0;
}

// The line-up's copy of an owned hero: its number, quality, level, closeness, id and stars;
// every other field 0.
std::shared_ptr<HeroInfoRe> LineUpCopy(const HeroInfoRe& hero, int32_t position) {
    auto copy = std::make_shared<HeroInfoRe>();
    copy->setHeroNo(hero.getHeroNo());
    copy->setQuality(hero.getQuality());
    copy->setHeroLevel(hero.getHeroLevel());
    copy->setIntimacyLevel(hero.getIntimacyLevel());
    copy->setHeroId(hero.getHeroId());
    copy->setHeroStar(hero.getHeroStar());
    copy->setDeployStatus(static_cast<int16_t>(hero.getDeployStatus() == 1 ? 1 : position));
    return copy;
}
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
    auto it = std::find_if(selfMineList.begin(), selfMineList.end(), [&](const Mine& m) { return m->getMineId() == mineId; });
    if (it != selfMineList.end()) selfMineList.erase(it);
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

MineRobData::Mine MineRobData::GetRewardMineCache(int32_t mineId, int32_t minePointId) const {
    for (const Mine& m : rewardMineList)
        if (m->getMineId() == mineId && PointOf(m) == minePointId) return m;
    return nullptr;
}

void MineRobData::DelRewardMineCache(int32_t mineId, int32_t minePointId) {
    auto it = std::find_if(rewardMineList.begin(), rewardMineList.end(),
                           [&](const Mine& m) { return m->getMineId() == mineId && PointOf(m) == minePointId; });
    if (it != rewardMineList.end()) rewardMineList.erase(it);
}

void MineRobData::AddRecordCache(const Log& log) {
    if (log) recordList.push_back(log);
}

// ---- the pending deployment ----

const MineRobData::PlacedList* MineRobData::ListOf(int32_t mineId) const {
    for (const auto& [id, list] : tempDeployDic)
        if (id == mineId) return &list;
    return nullptr;
}

MineRobData::PlacedList* MineRobData::ListOf(int32_t mineId) {
    for (auto& [id, list] : tempDeployDic)
        if (id == mineId) return &list;
    return nullptr;
}

void MineRobData::ResetDeployList(int32_t mineId, int32_t roleId) {
    tempDeployMineId = mineId;
    tempDeployRoleId = roleId;
    tempDeployDic.clear();
    for (const Mine& mine : selfMineList) {
        if (!ListOf(mine->getMineId())) tempDeployDic.emplace_back(mine->getMineId(), PlacedList{});
        PlacedList* list = ListOf(mine->getMineId());
        for (const Placed& placed : mine->getHeros())
            if (placed) list->push_back(placed);  // the cached entries themselves
    }
}

MineRobData::PlacedList& MineRobData::GetTempDeployList() {
    if (PlacedList* list = ListOf(tempDeployMineId)) return *list;
    tempDeployDic.emplace_back(tempDeployMineId, PlacedList{});
    return tempDeployDic.back().second;
}

int32_t MineRobData::GetDeployPos(int32_t heroId) const {
    for (const auto& entry : tempDeployDic)
        if (const int32_t pos = PositionIn(entry.second, heroId)) return pos;
    return 0;
}

int32_t MineRobData::GetTempDeployPos(int32_t heroId) const {
    const PlacedList* list = ListOf(tempDeployMineId);
    return list ? PositionIn(*list, heroId) : 0;
}

int32_t MineRobData::GetTempDeployPosByHeroNo(int32_t heroNo) const {
    const auto owned = HeroData::Instance().GetHeroByHeroNo(heroNo);
    return owned ? GetTempDeployPos(owned->getHeroId()) : 0;
}

void MineRobData::UpdateTempDeployPos(int32_t heroId, int32_t pos) {
    if (heroId == 0) return;
    PlacedList& list = GetTempDeployList();
    auto it = std::find_if(list.begin(), list.end(), [heroId](const Placed& placed) { return placed && placed->getHeroId() == heroId; });
    if (it != list.end()) {
        if (pos != 0) (*it)->setPosition(static_cast<uint8_t>(pos & 0xFF));
        else list.erase(it);
        return;
    }
    if (pos == 0) return;
    auto placed = std::make_shared<MineHeroRe>();
    placed->setHeroId(heroId);
    placed->setPosition(static_cast<uint8_t>(pos & 0xFF));
    list.push_back(std::move(placed));
}

std::shared_ptr<HeroInfoRe> MineRobData::GetTempHeroInfoRe(int32_t heroId) const {
    const auto owned = HeroData::Instance().GetHeroInfoRe(heroId);
    return owned ? LineUpCopy(*owned, GetTempDeployPos(heroId)) : nullptr;
}

std::shared_ptr<HeroInfoRe> MineRobData::GetTempHeroInfoReByHeroNo(int32_t heroNo) const {
    const auto owned = HeroData::Instance().GetHeroByHeroNo(heroNo);
    return owned ? GetTempHeroInfoRe(owned->getHeroId()) : nullptr;
}

std::vector<std::shared_ptr<HeroDetailRe>> MineRobData::GetAllHeros(bool getTempDeploy) const {
    std::vector<std::shared_ptr<HeroDetailRe>> list;
    auto& heroes = HeroData::Instance().GetHeroDic();
    for (int32_t i = 0; i < heroes.Count(); ++i) {
        const auto& hero = heroes.GetByIndex(i);
        const auto& info = hero ? hero->getHeroInfo() : nullptr;
        if (!info) continue;
        const int32_t id = info->getHeroId();
        auto copy = std::make_shared<HeroDetailRe>();
        copy->setHeroId(hero->getHeroId());
        copy->setHeroInfo(LineUpCopy(*info, getTempDeploy ? GetTempDeployPos(id) : GetDeployPos(id)));
        list.push_back(std::move(copy));
    }
    return list;
}

}  // namespace game
