/*
 * Answers the magic item requests from a State that the caller owns: Query lists the items, while
 * Equip and Up change them. Both changing calls copy the request's ids into the reply, look the
 * item up through State::Find and refuse before touching the state. On success they alter the
 * items, raise fightValue and report the new total.
 */
#include "peers/MagicScripts.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <string>

namespace peers::magic {

using namespace game;

// The result points into `items`, so it goes stale once the vector grows or erases. The first
// match wins.
Item* State::Find(int32_t weaponId) {
    for (Item& i : items)
        if (i.weaponId == weaponId) return &i;
    return nullptr;
}

std::shared_ptr<RoleWeaponInfoRe> Record(const Item& item) {
    auto r = std::make_shared<RoleWeaponInfoRe>();
    r->setWeaponId(item.weaponId);
    r->setWeaponNo(item.weaponNo);
    r->setLevel(item.level);
    r->setExp(item.exp);
    r->setPosition(item.position);
    return r;
}

std::shared_ptr<QueryRoleWeaponInfoResp> Query(const State& state) {
    auto r = std::make_shared<QueryRoleWeaponInfoResp>();
    r->setResult(1);
    RecordList<RoleWeaponInfoRe> list;
    for (const Item& i : state.items) list.push_back(Record(i));
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

std::shared_ptr<EquipWeaponResp> Equip(State& state, const EquipWeaponReq& req) {
    auto r = std::make_shared<EquipWeaponResp>();
    r->setWeaponId(req.getWeaponId());
    r->setEquipPosition(req.getEquipPosition());
    Item* item = state.Find(req.getWeaponId());
    if (!item || req.getEquipPosition() < 0 || req.getEquipPosition() > 6) {
        r->setResult(kNoSuchItem);
        return r;
    }
    const int32_t pos = req.getEquipPosition();
    // Position 0 displaces nothing, since many spares share it.
    if (pos != 0) {
        // Without typeOf no item is displaced, because the loop tests it again.
        const int32_t type = state.typeOf ? state.typeOf(item->weaponNo) : 0;
        for (Item& other : state.items)
            if (&other != item && other.position == pos && state.typeOf && state.typeOf(other.weaponNo) == type)
                other.position = 0;
    }
    item->position = static_cast<uint8_t>(pos);
    state.fightValue += kFightValueStep;
    r->setResult(1);
    r->setHeroId(state.heroId);
    r->setFightValue(state.fightValue);
    return r;
}

std::shared_ptr<UpgradeWeaponResp> Up(State& state, const UpgradeWeaponReq& req) {
    auto r = std::make_shared<UpgradeWeaponResp>();
    r->setWeaponId(req.getWeaponId());
    r->setDelWeaponIds(req.getWeaponIds());
    Item* item = state.Find(req.getWeaponId());
    std::vector<int32_t> materials;
    std::stringstream in(req.getWeaponIds());
    bool known = item != nullptr;
    // Ends at the first bad part. Empty parts are skipped, so "12,,13" gives 12 and 13; std::stoi
    // throws on text without a number or out of range, which refuses the whole request.
    for (std::string part; known && std::getline(in, part, ',');) {
        if (part.empty()) continue;
        try {
            const int32_t id = std::stoi(part);
            if (id == req.getWeaponId() || !state.Find(id)) known = false;
            materials.push_back(id);
        } catch (const std::exception&) {
            known = false;
        }
    }
    if (!known || materials.empty()) {
        r->setResult(kNoSuchItem);
        return r;
    }
    int16_t level = static_cast<int16_t>(item->level + 1);
    int32_t exp = 0;
    // The new values wait in locals, so each entry is compared with the old level. At level 3 an
    // entry {3, 5, 40} gives level 5 and experience 40; without one it is 4 and 0.
    for (const LevelUp& step : state.levelUps)
        if (step.level == item->level) {
            level = step.toLevel;
            exp = step.toExp;
        }
    item->level = level;
    item->exp = exp;
    // The item has to be written before this: erasing shifts the vector's elements, so `item` may
    // then point at another one. The reply reads the locals for the same reason.
    state.items.erase(std::remove_if(state.items.begin(), state.items.end(),
                                     [&](const Item& i) {
                                         return std::find(materials.begin(), materials.end(), i.weaponId) != materials.end();
                                     }),
                      state.items.end());
    state.fightValue += kFightValueStep;
    r->setResult(1);
    r->setLevel(level);
    r->setExp(exp);
    r->setHeroId(state.heroId);
    r->setFightValue(state.fightValue);
    return r;
}

}  // namespace peers::magic
