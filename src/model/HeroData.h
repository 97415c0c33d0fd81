#pragma once
// HeroData: the player's heroes as the server describes them, and the roster questions the rest
// of the client asks (main hero, formation, a hero's record or equipment, the formation's fight
// value). Records are the decoded message records, held by reference. Main thread only.
//
// Deploy status of a hero: 0 not deployed, 1 the main hero, 2 to 5 the other formation places,
// above 5 the companion (fetter) places outside the formation.
//
// SoldierData: the level of each soldier kind the player has raised.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/ListDictionary.h"
#include "net/RecordClass.h"

namespace game {

class HeroDetailRe;
class HeroInfoRe;
class EquipDetailRe;
class FightDeployRe;

class HeroData {
public:
    using HeroDic = ListDictionary<int32_t, std::shared_ptr<HeroDetailRe>>;
    using HeroDetailList = std::vector<std::shared_ptr<HeroDetailRe>>;
    using FightDeployList = RecordList<FightDeployRe>;

    static HeroData& Instance();

    // Every owned hero by hero id, in the order they were added; callers add to it directly.
    HeroDic& GetHeroDic() { return heroDetailDic; }

    // ---- the main hero (deploy status 1; the first such in map order) -----------------------
    std::shared_ptr<HeroDetailRe> GetMainHeroInfo() const;  // null when none
    std::shared_ptr<HeroInfoRe> GetMainHeroInfoRe() const;  // null when none
    int32_t GetMainHeroLevel() const;                       // 0 when none
    int32_t GetMainHeroNo() const;                          // 0 when none
    bool CheckHeroLevel(int32_t level) const;               // main hero level >= level

    // ---- lookups (null or 0 for what the player does not own) -----------------------------
    std::shared_ptr<HeroDetailRe> GetDetailHeroInfo(int32_t heroId) const;
    std::shared_ptr<HeroInfoRe> GetHeroInfoRe(int32_t heroId) const;
    bool isExistHero(int32_t heroId) const;
    std::shared_ptr<HeroInfoRe> GetHeroByHeroNo(int32_t heroNo) const;
    std::shared_ptr<EquipDetailRe> getEquipDetailReById(int32_t equipId, int32_t heroId) const;
    int32_t GetEquipNoById(int32_t equipId, int32_t heroId) const;
    static std::shared_ptr<EquipDetailRe> getEquipDetail(const HeroDetailRe* hero, int32_t equipId);

    // ---- the formation ---------------------------------------------------------------------
    // One entry per FightHeros entry, in order: the hero, or null when the map lacks it.
    // Empty while FightHeros is unset.
    HeroDetailList GetFightHeros() const;
    // The same for the entries at positions 1 to 5.
    HeroDetailList GetFightHerosFromOneToFive() const;
    // Position -> hero, in FightHeros order, for entries whose hero is owned. With no
    // FightHeros entry: position 1 -> the main hero (nothing when there is none). A second
    // entry at the same position replaces the first (a data error).
    ListDictionary<int32_t, std::shared_ptr<HeroDetailRe>> GetFormationHeroDic() const;
    // Sum of the server's fightValue over the formation heroes at deploy status 1 to 5
    // (32-bit wrap-around, as the server's sums).
    int32_t GetAllFightHeroFightValue() const;
    // Heroes at deploy status above 5 (companions), in map order.
    std::vector<std::shared_ptr<HeroInfoRe>> GetFetterHeroList() const;
    // Heroes at deploy status above 0, in map order.
    HeroDetailList GetAllFightHeroList() const;

    // Applies a deployment change: each owned hero named in `list` takes the entry's position
    // and that entry leaves `list` (which ends holding only the entries no owned hero matched);
    // FightHeros is rebuilt with every deployed hero, in map order.
    void SetHeroPosition(FightDeployList& list);

    int16_t get_PreMainHeroLv() const { return m_preMainHeroLv; }
    void set_PreMainHeroLv(int16_t value) { m_preMainHeroLv = value; }
    const std::optional<FightDeployList>& get_FightHeros() const { return fightHeros_; }
    void set_FightHeros(std::optional<FightDeployList> value) { fightHeros_ = std::move(value); }

    // Empties the hero map; FightHeros and PreMainHeroLv stay.
    void Clear();

private:
    HeroData() = default;

    HeroDic heroDetailDic;
    int16_t m_preMainHeroLv = 1;
    std::optional<FightDeployList> fightHeros_;  // unset until the first formation reply
};

class SoldierData {
public:
    static SoldierData& Instance();

    // Adds the kind or replaces its level.
    void SetSoldierLevel(uint8_t soldierType, int32_t level);
    // 0 for a kind never raised.
    int32_t GetSoldierLevel(uint8_t soldierType) const;
    // Appearance step of a level: 1 for 1..19, 2 for 20..29, 3 for 30..39, 4 for 40..49, and 5
    // otherwise (50 and above, and 0 or below).
    static uint8_t GetSoldierStep(int32_t level);
    void Clear();

private:
    SoldierData() = default;
    std::map<uint8_t, int32_t> soldierLevelDic;
};

}  // namespace game
