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
#include "net/records/HeroRecords.h"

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

}  // namespace peers::hero
