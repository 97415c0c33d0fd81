#pragma once
// Scripts of the game server for the hero and bag replies: the hero list (whole, or the heroes
// named), the replies that change one hero (level-up, star-up, awakening, closeness items,
// recruit), the bag's change notices and the use, sale and chip compose replies. Used by the
// tests and by local-servers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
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
// 0xA418, 0xA404.
std::shared_ptr<game::HeroPropUseResp> Closeness(std::shared_ptr<game::HeroInfoRe> info);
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

}  // namespace peers::hero
