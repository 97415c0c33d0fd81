/*
 * Answers questions about the player's heroes by walking the hero map and the formation list.
 * Deployment is held twice: as a status inside each hero's info record and as the entries of
 * fightHeros_. Some queries read one, some the other and some both, so the two must agree.
 * SetHeroPosition brings them together by writing the statuses first and rebuilding the list from
 * them. SoldierData is a separate store of levels by soldier kind.
 */
#include "model/HeroData.h"

#include "net/records/FightDeployRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"

namespace game {

namespace {

constexpr int16_t kMainHero = 1;
constexpr int16_t kLastFormationPlace = 5;

// A missing hero or info reads as 0, the same as not deployed. A status above 0 therefore proves
// that both exist, and callers such as GetFetterHeroList rely on this when they dereference the
// hero without another test.
int16_t DeployStatus(const HeroDetailRe* hero) {
    const auto& info = hero ? hero->getHeroInfo() : nullptr;
    return info ? info->getDeployStatus() : 0;
}

}  // namespace

HeroData& HeroData::Instance() {
    static HeroData instance;
    return instance;
}

std::shared_ptr<HeroDetailRe> HeroData::GetMainHeroInfo() const {
    for (int32_t i = 0; i < heroDetailDic.Count(); ++i) {
        auto hero = heroDetailDic.GetByIndex(i);
        if (DeployStatus(hero.get()) == kMainHero) return hero;
    }
    return nullptr;
}

std::shared_ptr<HeroInfoRe> HeroData::GetMainHeroInfoRe() const {
    auto hero = GetMainHeroInfo();
    return hero ? hero->getHeroInfo() : nullptr;
}

int32_t HeroData::GetMainHeroLevel() const {
    auto info = GetMainHeroInfoRe();
    return info ? info->getHeroLevel() : 0;
}

int32_t HeroData::GetMainHeroNo() const {
    auto info = GetMainHeroInfoRe();
    return info ? info->getHeroNo() : 0;
}

// Without a main hero the level counts as 0, so a requirement of 0 still passes and a requirement
// of 1 fails.
bool HeroData::CheckHeroLevel(int32_t level) const {
    return GetMainHeroLevel() >= level;
}

HeroData::HeroDetailList HeroData::CopiesPlacedBy(
    const std::function<int16_t(const HeroDetailRe&, const HeroInfoRe&)>& positionOf) const {
    HeroDetailList list;
    for (int32_t i = 0; i < heroDetailDic.Count(); ++i) {
        const auto& hero = heroDetailDic.GetByIndex(i);
        if (!hero) continue;
        auto copy = std::make_shared<HeroDetailRe>(*hero);
        if (const auto& info = hero->getHeroInfo()) {
            // The new position goes into this copy only. Writing it through info would move the
            // hero in the standing formation.
            auto infoCopy = std::make_shared<HeroInfoRe>(*info);
            infoCopy->setDeployStatus(positionOf(*hero, *info));
            copy->setHeroInfo(infoCopy);
        }
        list.push_back(std::move(copy));
    }
    return list;
}

std::shared_ptr<HeroDetailRe> HeroData::GetDetailHeroInfo(int32_t heroId) const {
    return heroDetailDic.GetByKey(heroId);
}

std::shared_ptr<HeroInfoRe> HeroData::GetHeroInfoRe(int32_t heroId) const {
    auto hero = GetDetailHeroInfo(heroId);
    return hero ? hero->getHeroInfo() : nullptr;
}

bool HeroData::isExistHero(int32_t heroId) const {
    return heroDetailDic.ContainsKey(heroId);
}

std::shared_ptr<HeroInfoRe> HeroData::GetHeroByHeroNo(int32_t heroNo) const {
    for (int32_t i = 0; i < heroDetailDic.Count(); ++i) {
        auto hero = heroDetailDic.GetByIndex(i);
        auto info = hero ? hero->getHeroInfo() : nullptr;
        if (info && info->getHeroNo() == heroNo) return info;
    }
    return nullptr;
}

std::shared_ptr<EquipDetailRe> HeroData::getEquipDetail(const HeroDetailRe* hero, int32_t equipId) {
    if (!hero) return nullptr;
    for (const auto& equip : hero->getEquipList())
        if (equip && equip->getEquipId() == equipId) return equip;
    return nullptr;
}

std::shared_ptr<EquipDetailRe> HeroData::getEquipDetailReById(int32_t equipId, int32_t heroId) const {
    // The temporary shared_ptr lives until the call has returned, so the raw pointer stays valid
    // throughout the search.
    return getEquipDetail(GetDetailHeroInfo(heroId).get(), equipId);
}

int32_t HeroData::GetEquipNoById(int32_t equipId, int32_t heroId) const {
    auto equip = getEquipDetailReById(equipId, heroId);
    const auto& info = equip ? equip->getEquipInfo() : nullptr;
    return info ? info->getEquipNo() : 0;
}

HeroData::HeroDetailList HeroData::GetFightHeros() const {
    HeroDetailList list;
    if (!fightHeros_) return list;
    for (const auto& entry : *fightHeros_)
        list.push_back(entry ? GetDetailHeroInfo(entry->getHeroId()) : nullptr);
    return list;
}

HeroData::HeroDetailList HeroData::GetFightHerosFromOneToFive() const {
    HeroDetailList list;
    if (!fightHeros_) return list;
    for (const auto& entry : *fightHeros_) {
        // A null entry is left out here, while GetFightHeros keeps a null in its place, so indexes
        // of the two lists need not agree. A hero the map lacks still goes in as null.
        if (entry && entry->getDeployPos() >= kMainHero && entry->getDeployPos() <= kLastFormationPlace)
            list.push_back(GetDetailHeroInfo(entry->getHeroId()));
    }
    return list;
}

ListDictionary<int32_t, std::shared_ptr<HeroDetailRe>> HeroData::GetFormationHeroDic() const {
    ListDictionary<int32_t, std::shared_ptr<HeroDetailRe>> dic;
    // Only an unset or empty list falls back to the main hero. A list with entries whose heroes
    // are all unowned gives an empty map.
    if (!fightHeros_ || fightHeros_->empty()) {
        // A null hero would only crash the screens that walk the map.
        if (auto main = GetMainHeroInfo()) dic.Add(kMainHero, main);
        return dic;
    }
    for (const auto& entry : *fightHeros_) {
        if (!entry) continue;
        if (auto hero = GetDetailHeroInfo(entry->getHeroId())) dic.Add(entry->getDeployPos(), hero);
    }
    return dic;
}

int32_t HeroData::GetAllFightHeroFightValue() const {
    // The sum is unsigned because signed overflow is undefined in C++. 2147483647 plus 1 wraps and
    // is returned as -2147483648.
    uint32_t sum = 0;
    for (const auto& hero : GetFightHeros()) {
        // A hero must be in fightHeros_ and also have a status from 1 to 5 to count. The status
        // test also covers the null heroes GetFightHeros may return.
        int16_t status = DeployStatus(hero.get());
        if (status >= kMainHero && status <= kLastFormationPlace)
            sum += static_cast<uint32_t>(hero->getHeroInfo()->getFightValue());
    }
    return static_cast<int32_t>(sum);
}

std::vector<std::shared_ptr<HeroInfoRe>> HeroData::GetFetterHeroList() const {
    std::vector<std::shared_ptr<HeroInfoRe>> list;
    for (int32_t i = 0; i < heroDetailDic.Count(); ++i) {
        auto hero = heroDetailDic.GetByIndex(i);
        if (DeployStatus(hero.get()) > kLastFormationPlace) list.push_back(hero->getHeroInfo());
    }
    return list;
}

HeroData::HeroDetailList HeroData::GetAllFightHeroList() const {
    HeroDetailList list;
    for (int32_t i = 0; i < heroDetailDic.Count(); ++i) {
        auto hero = heroDetailDic.GetByIndex(i);
        if (DeployStatus(hero.get()) > 0) list.push_back(hero);
    }
    return list;
}

// A hero the list does not name keeps its status and so stays in the rebuilt formation. Taking a
// hero out needs an entry with position 0: the status becomes 0, the entry is erased and the hero
// is not added below.
void HeroData::SetHeroPosition(FightDeployList& list) {
    FightDeployList fightHeros;
    // Over a copy of the values: nothing here changes the map, but the callers' handlers may.
    HeroDetailList heroes;
    for (int32_t i = 0; i < heroDetailDic.Count(); ++i) heroes.push_back(heroDetailDic.GetByIndex(i));
    for (const auto& hero : heroes) {
        const auto& info = hero ? hero->getHeroInfo() : nullptr;
        if (!info) continue;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it && (*it)->getHeroId() == info->getHeroId()) {
                info->setDeployStatus((*it)->getDeployPos());
                list.erase(it);
                // The erase invalidates the iterator, so the loop must end here. A second entry
                // for the same hero therefore stays in the list.
                break;
            }
        }
        // Any status from 1 up counts, so companions at 6 and above enter fightHeros_ too. Queries
        // that want only the formation places filter them out again.
        if (info->getDeployStatus() >= kMainHero)
            fightHeros.push_back(std::make_shared<FightDeployRe>(
                info->getHeroId(), static_cast<uint8_t>(info->getDeployStatus())));
    }
    // The member is replaced only after the walk, and from then on it is set, even when no hero is
    // deployed.
    fightHeros_ = std::move(fightHeros);
}

void HeroData::Clear() {
    heroDetailDic.Clear();
}

SoldierData& SoldierData::Instance() {
    static SoldierData instance;
    return instance;
}

void SoldierData::SetSoldierLevel(uint8_t soldierType, int32_t level) {
    soldierLevelDic[soldierType] = level;
}

int32_t SoldierData::GetSoldierLevel(uint8_t soldierType) const {
    // Uses find because operator[] would add an entry for a kind that was merely asked about, and
    // cannot be called in a const method.
    auto it = soldierLevelDic.find(soldierType);
    return it == soldierLevelDic.end() ? 0 : it->second;
}

uint8_t SoldierData::GetSoldierStep(int32_t level) {
    if (level >= 1 && level < 20) return 1;
    if (level >= 20 && level < 30) return 2;
    if (level >= 30 && level < 40) return 3;
    if (level >= 40 && level < 50) return 4;
    return 5;
}

void SoldierData::Clear() {
    soldierLevelDic.clear();
}

}  // namespace game
