#pragma once
// Scripts of the game server for the hero and bag replies: the hero list (whole, or the heroes
// named), the replies that change one hero (level-up, star-up, awakening, closeness items,
// recruit, equipment on and off, skills), the bag's change notices and the use, sale and chip
// compose replies; the formation, camp, chest, recruit-list and skill point replies; and the gem
// answers made from a gem state (the pieces' seats, the bag's gems, the role's silver), which
// each success changes. Used by the tests and by local-servers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "net/records/BagRecords.h"
#include "net/records/ChestRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"

namespace peers::hero {

// A hero record: id, number, formation place (1 the main hero), level, fight value.
std::shared_ptr<game::HeroInfoRe> Info(int32_t heroId, int32_t heroNo, int16_t deploy, int16_t level,
                                       int32_t fightValue = 0);
std::shared_ptr<game::HeroDetailRe> Detail(std::shared_ptr<game::HeroInfoRe> info);

// 0xA402: result 1, `idStr` ("" the whole list) and the heroes (count = the list's size).
std::shared_ptr<game::QueryHeroResp> Heroes(std::vector<std::shared_ptr<game::HeroDetailRe>> list,
                                            const std::string& idStr = "");
// 0xA406, 0xA410, 0xA408: the hero after the change and one resource change.
std::shared_ptr<game::HeroUpgradeResp> LevelUp(int32_t result, std::shared_ptr<game::HeroInfoRe> info,
                                               uint8_t sourceType = 0, int32_t sourceChange = 0);
std::shared_ptr<game::HeroStarUpResp> StarUp(std::shared_ptr<game::HeroInfoRe> info, uint8_t sourceType = 0,
                                             int32_t sourceChange = 0);
std::shared_ptr<game::HeroColorUpResp> Awaken(std::shared_ptr<game::HeroInfoRe> info, uint8_t sourceType = 0,
                                              int32_t sourceChange = 0);
// 0xA408 refused with `result` (no hero record).
std::shared_ptr<game::HeroColorUpResp> AwakenRefused(int32_t result);
// 0xA418, 0xA404.
std::shared_ptr<game::HeroPropUseResp> Closeness(std::shared_ptr<game::HeroInfoRe> info);
// 0xA418 refused with `result` (no hero record).
std::shared_ptr<game::HeroPropUseResp> ClosenessRefused(int32_t result);
std::shared_ptr<game::MergeHeroResp> Recruited(std::shared_ptr<game::HeroDetailRe> hero);

// A bag entry.
std::shared_ptr<game::BagItemRe> Item(int32_t itemId, uint8_t itemType, int32_t itemNo, int32_t itemNum);
// 0xD101 and 0xD107, result 1.
std::shared_ptr<game::QueryItemResp> ItemsChanged(std::vector<std::shared_ptr<game::BagItemRe>> list);
std::shared_ptr<game::QueryEquipResp> PiecesChanged(std::vector<std::shared_ptr<game::EquipDetailRe>> list);
// 0xD103 for a use of `req`, with its gain text.
std::shared_ptr<game::PropUseResp> Used(const game::PropUseReq& req, int32_t itemNumLeft, const std::string& gainItem);
// 0xD105: `sourceType` credited with `sourceChange`.
std::shared_ptr<game::SellItemResp> Sold(const game::SellItemReq& req, int32_t itemNo, uint8_t sourceType,
                                         int32_t sourceChange);
// 0xD123 with its gain text (result 1 unless given).
std::shared_ptr<game::ComposeChipResp> Composed(int32_t itemId, int32_t itemNo, int16_t itemNum,
                                                const std::string& gainItem, int32_t result = 1);

// ---- the hero list's road: a role with a roster ----
// A piece worn in a slot (1 to 6) or lying in the bag (heroId 0).
struct Piece {
    int32_t equipId = 0;
    int32_t equipNo = 0;
    uint8_t type = 0;
};
// A hero of the roster: its record's numbers and the pieces it wears.
struct RosterHero {
    int32_t heroId = 0;
    int32_t heroNo = 0;
    int16_t level = 1;
    int16_t position = 0;  // 1 the main hero, 2 to 5 the camp, 6 and above the relations, 0 not placed
    uint8_t quality = 1;
    uint8_t stars = 0;
    std::vector<Piece> worn;
};
std::shared_ptr<game::EquipDetailRe> PieceRecord(const Piece& piece, int32_t heroId);
std::shared_ptr<game::HeroDetailRe> RosterHeroRecord(const RosterHero& hero);
// The role detail (0xA018) of role `roleId` with these heroes, bag pieces and bag entries
// (BagItemRe: itemType 3 stones, 5 props, 8 chips), 5000 silver and 3 skill points.
std::shared_ptr<game::RoleDetailResp> RosterDetail(int32_t roleId, const std::vector<RosterHero>& heroes,
                                                   const std::vector<Piece>& bagPieces,
                                                   const std::vector<std::shared_ptr<game::BagItemRe>>& bag);
// The road's roster of eight heroes: the main hero 30000001 and seven others, two placed
// (35000001 at 2, level 40, quality 3, wearing six pieces; 35000002 at 6); the bag: stones of
// 35000021 enough for its first star, chips of 35000001 enough to awaken it, a prop.
std::vector<RosterHero> SampleRoster();
std::vector<std::shared_ptr<game::BagItemRe>> SampleBag();
// ---- formation and camp positions ----
// 0xA602, result 1: the heroes at their positions ({heroId, position}).
std::shared_ptr<game::QueryFightDeployResp> Formation(const std::vector<std::pair<int32_t, uint8_t>>& deployed,
                                                      uint8_t deployType = 0);
// 0xA606: the hero moved and the one it displaced (0: none), each with its new fight value.
std::shared_ptr<game::DeployChangeResp> DeployChanged(int32_t heroId, uint8_t position, int32_t fightValue,
                                                      int32_t changeHeroId = 0, uint8_t changeHeroPosition = 0,
                                                      int32_t changeHeroFightValue = 0, int32_t result = 1);
// 0xA608, result 1.
std::shared_ptr<game::BuyDeployPosResp> CampBought(const std::string& deployPosOpenStr, uint8_t sourceType,
                                                   int32_t sourceChange);

// ---- chests and recruiting ----
// The free-draw fields as the server sends them (cool-downs in minutes and hours).
struct FreeDraws {
    uint8_t chestLimit = 5, chestMoneyNum = 0;
    int64_t lastChestMoneyTime = 0, lastChestCoinTime = 0, lastRecruitHeroTime = 0;
    uint8_t chestMoneySpaceTime = 10, chestCoinSpaceTime = 24, recruitHeroSpaceTime = 72;
    uint8_t oneRecruitCoinOpTimes = 0, oneRecrutiHeroNum = 0;
};
// 0xD113, result 1.
std::shared_ptr<game::QueryChestResp> ChestState(const FreeDraws& draws = {});
// 0xD115: kind `action` drawn, the items won ({itemNo, itemNum, itemType}, ids from 900), the
// cost and the state after it.
std::shared_ptr<game::ChestItemResp> ChestDrawn(uint8_t action, const std::vector<std::tuple<int32_t, uint8_t, uint8_t>>& items,
                                                uint8_t sourceType, int32_t sourceChange, const FreeDraws& draws = {},
                                                int32_t result = 1);
// 0xA422, result 1: {no, costNum, costSilver, remainNum} each.
std::shared_ptr<game::QueryRecruitHeroResp> RecruitList(const std::vector<std::array<int32_t, 4>>& heroes);

// ---- equipment and skills ----
// 0xA454, result 1.
std::shared_ptr<game::OperateEquipResp> EquipOperated(int32_t heroId, int32_t fightValue, const std::string& upEquipId,
                                                      const std::string& downEquipId, uint8_t action, uint8_t equipType = 0);
// 0xA412, result 1.
std::shared_ptr<game::HeroSkillUpResp> SkillUp(int32_t heroId, int32_t fightValue, int32_t skillNo, int32_t skillLevel,
                                               int32_t tech, int64_t lastRecoverTechTime, uint8_t sourceType = 1,
                                               int32_t sourceChange = 0);
// 0xA039.
std::shared_ptr<game::NotifyRefTechResp> TechNotice(int32_t tech, int64_t lastRefTechTime, int16_t buyTimeNum);

// ---- gems ----
// Result codes: no such piece, seat or gem; not enough silver.
inline constexpr int32_t kNoSuchGem = 0;
inline constexpr int32_t kNotEnoughSilverForGems = 120011;
// Material gems one composed gem takes.
inline constexpr int32_t kGemsPerCompose = 3;

struct GemState {
    // The role's pieces (bag and worn) as the records the replies send.
    std::vector<std::shared_ptr<game::EquipInfoRe>> pieces;
    // The heroes' fight values the mosaic reply repeats.
    std::vector<std::pair<int32_t, int32_t>> heroFightValues;
    // The bag's gems and other items by number: {itemId, count}.
    std::vector<std::shared_ptr<game::BagItemRe>> bag;
    int32_t silver = 0;
    int32_t removeCost = 0;   // silver per gem taken out of a seat
    int32_t composeCost = 0;  // silver per gem composed
    int32_t nextItemId = 9001;

    // The pieces, fight values, bag items and silver of a role detail.
    static GemState Of(const game::RoleDetailResp& detail);
    game::BagItemRe* Gem(int32_t itemNo);
};

// 0xAC00 -> 0xAC01 and the bag notice 0xD101 of the gem that moved: flag 0 seats gem `stoneNo`
// from the bag in a free seat (1 to 5) for nothing; 1 takes the seated gem out for `removeCost`.
// An unknown piece, a taken or empty seat or a gem the bag lacks: kNoSuchGem and no notice; too
// little silver: kNotEnoughSilverForGems.
std::pair<std::shared_ptr<game::InlayStoneResp>, std::shared_ptr<game::QueryItemResp>> Inlay(GemState& state,
                                                                                         const game::InlayStoneReq& req);
// 0xAC02 -> 0xAC03 and the bag notice: `compCount` gems `stoneNo2` made of kGemsPerCompose x
// `compCount` gems `stoneNo1`, for `composeCost` each.
std::pair<std::shared_ptr<game::CompStoneResp>, std::shared_ptr<game::QueryItemResp>> ComposeGems(GemState& state,
                                                                                              const game::CompStoneReq& req);

}  // namespace peers::hero
