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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/ListDictionary.h"
#include "tables/CommonProperty.h"
#include "net/RecordClass.h"
#include "tables/HeroRows.h"

namespace game {

class HeroDetailRe;
class HeroInfoRe;
class EquipDetailRe;
class FightDeployRe;
class HeroPropertyRe;
class RoleWeaponInfoRe;
class EquipInfoRe;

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

    // Every owned hero as a copy with its own copy of the hero info, whose deploy status is what
    // `positionOf` gives for that hero (a mode's line-up, kept apart from the standing
    // formation); a hero without info is copied as it is.
    HeroDetailList CopiesPlacedBy(const std::function<int16_t(const HeroDetailRe&, const HeroInfoRe&)>& positionOf) const;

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

    // ---- property totals of a formation hero (not the main hero) --------------------------
    // Single-precision arithmetic in the stated order and nesting; "cut" is
    // CommonUtils::FloorToInt (the text cut). A source whose table row is missing adds nothing
    // (the miss is logged once per table and key).
    // The totals the hero screens show; nothing for a null record or a hero without Hero row.
    std::optional<CommonProperty> CalOtherHeroProperty(const HeroInfoRe* h) const;
    // Level rows of type 2 for levels 1 to the hero's level, summed.
    CommonProperty GetUpLevelProperty(const HeroInfoRe& h) const;
    // Colour rows 1 to the hero's colour (quality), summed.
    CommonProperty GetUpColorProperty(const HeroInfoRe& h) const;
    // Colour activity entries of the lower colours, and of the current colour those matching
    // the hero's worn equipment types.
    CommonProperty GetEquipActiveProperty(const HeroInfoRe& h) const;
    // Closeness effects of levels 1 to the hero's closeness level.
    CommonProperty GetCloseProperty(const HeroInfoRe& h) const;
    // The hero's soldier kind's upgrade values at the player's soldier level, once the main
    // hero has reached the Base value "Condition200"; zeros before.
    CommonProperty GetSoldierProperty(const HeroInfoRe& h) const;
    // Relation bonuses by attribute number, for heroes at deploy status 2 to 5: entries whose
    // heroes are all owned and deployed (status above 0), summed per buff type.
    std::map<int32_t, float> GetRelationAddProperty(const HeroInfoRe& h) const;
    // The growth set: the star rows' AddProperty up to heroStar, then the Hero row's own.
    CommonAddProperty GetHeroStarPropertyAdd(int32_t heroNo, int32_t heroStar) const;

    // ---- the simple totals of the level-up and campaign screens ---------------------------
    // engine floor of ((level <= 1 ? base * growth : (rate + growth) * base * (level - 1)) + add + extra).
    static int32_t CalProperty(int32_t level, float base, float rate, float growth, float add, float extra);
    // Base attributes from the Hero row, star growth, the colour row (may be null) and the
    // soldier upgrade row.
    std::shared_ptr<HeroPropertyRe> CalHeroBaseProperty(const HeroDetailRe& hero,
                                                        const HeroUpColorInfor::Upgrade* colour) const;
    // The gems of every worn piece.
    std::shared_ptr<HeroPropertyRe> CalHeroAllEquipProperty(const HeroDetailRe& hero) const;
    // A piece's gems: each gem's attribute value written (not added) into its field.
    std::shared_ptr<HeroPropertyRe> GetStoneProperty(const EquipInfoRe& equip) const;
    // CalHeroBaseProperty at the hero's colour plus CalHeroAllEquipProperty.
    static std::shared_ptr<HeroPropertyRe> GetTotalProperty(const HeroDetailRe& hero);
    // The base block of one piece for the item tips: always zeros.
    std::shared_ptr<HeroPropertyRe> GetEquipBasePropertyRe(int32_t equipNo, int32_t level) const;
    // Field by field a + b (int fields wrap as 32-bit sums).
    static std::shared_ptr<HeroPropertyRe> PropertySum(const HeroPropertyRe& a, const HeroPropertyRe& b);

    // ---- property totals of the main hero ---------------------------------------------------
    // extra + (base + (suit + (refine + (strengthen + (magic + soldier))))), then every
    // attribute scaled by its gathered percentage. mode 1 includes the player's magic items and
    // soldier bonuses; any other mode leaves both out.
    CommonProperty CalMainHeroProperty(const HeroDetailRe& hero, int32_t mode) const;
    CommonProperty GetHeroBaseProperty(const HeroDetailRe& hero) const;
    CommonProperty GetExtraEquipProperty(const HeroDetailRe& hero) const;
    CommonProperty GetMainHeroEquipSuitAdd(const HeroDetailRe& hero) const;
    CommonProperty GetRefineEquipPropertyAdd(const HeroDetailRe& hero) const;
    CommonProperty GetStrengthenEquipPropertyAdd(const HeroDetailRe& hero) const;
    // The worn magic items of the bag by position, each position with the main hero's piece of
    // that type (Equip row Type 1 to 6).
    CommonProperty GetMagicPropertyAdd() const;
    // One position: level part + (special part (needs `equip`) + suit part). equip may be null.
    CommonProperty GetEachPositionPropertyNum(const std::vector<std::shared_ptr<RoleWeaponInfoRe>>& list,
                                              const EquipInfoRe* equip) const;
    CommonProperty GetSoldierPropertyAdd(const HeroDetailRe& hero) const;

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
