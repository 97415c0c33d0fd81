#pragma once
// Scripts of the game server for the magic items: the role's items as the server keeps them, the
// query reply (0xE304), an equip (0xE305 -> 0xE306: the item placed, the one of its type at that
// position back to the spares) and a level-up (0xE307 -> 0xE308: the materials gone, the item at
// the next level of the state's level-up list). Used by the tests and by local-servers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/records/MagicRecords.h"

namespace peers::magic {

// The result of a request naming an item the role does not own, or a material that is the
// raised item itself or unknown.
inline constexpr int32_t kNoSuchItem = 0;
// The fight value an equip or a level-up adds to the main hero.
inline constexpr int32_t kFightValueStep = 25;

struct Item {
    int32_t weaponId = 0;
    int32_t weaponNo = 0;
    int16_t level = 1;
    int32_t exp = 0;
    uint8_t position = 0;  // 0 a spare
};

// What a level-up makes of an item at `level`: the new level and experience.
struct LevelUp {
    int16_t level = 0;  // from
    int16_t toLevel = 0;
    int32_t toExp = 0;
};

struct State {
    std::vector<Item> items;
    std::vector<LevelUp> levelUps;  // a level without an entry gains one level, experience 0
    int32_t heroId = 0;             // the main hero
    int32_t fightValue = 0;
    // The Magic row's type of an item number (0 for none): which item an equip displaces.
    std::function<int32_t(int32_t weaponNo)> typeOf;

    Item* Find(int32_t weaponId);
};

std::shared_ptr<game::RoleWeaponInfoRe> Record(const Item& item);
// 0xE304, result 1, every item in state order.
std::shared_ptr<game::QueryRoleWeaponInfoResp> Query(const State& state);
// 0xE305 -> 0xE306. Position 0 takes the item out; 1 to 6 puts it there and sends the item of
// the same type at that position back to the spares. Unknown item or a position above 6:
// kNoSuchItem, nothing changes.
std::shared_ptr<game::EquipWeaponResp> Equip(State& state, const game::EquipWeaponReq& req);
// 0xE307 -> 0xE308. The materials ("id,id") leave the state, the item takes its level-up.
std::shared_ptr<game::UpgradeWeaponResp> Up(State& state, const game::UpgradeWeaponReq& req);

}  // namespace peers::magic
