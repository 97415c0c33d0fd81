/*
 * Plays one upgrade attempt on a state and a bag that belong to the caller, and turns the levels
 * of that state into records. Upgrade checks everything before it changes anything, so a refusal
 * leaves both untouched. After that it takes the items, then the silver and gold, and settles the
 * level last for the reply.
 */
#include "peers/SoldierScripts.h"

#include <algorithm>

#include "peers/HeroScripts.h"

namespace peers::soldier {

namespace {

std::shared_ptr<game::UpgradeSoldierResp> Reply(int32_t result, uint8_t kind, int32_t level, int32_t silver,
                                                int32_t coin) {
    auto r = std::make_shared<game::UpgradeSoldierResp>();
    r->setResult(result);
    r->setSoldierType(kind);
    r->setLevel(level);
    r->setSourceType(kSilver);
    r->setSoruceNum(-silver);
    r->setCostCoin(coin);
    return r;
}

}  // namespace

game::RecordList<game::QuerySoldierInfoRe> SoldierList(const State& state) {
    game::RecordList<game::QuerySoldierInfoRe> list;
    for (const auto& [kind, level] : state.levels) {
        auto r = std::make_shared<game::QuerySoldierInfoRe>();
        r->setSoldierType(kind);
        r->setLevel(level);
        list.push_back(r);
    }
    return list;
}

std::vector<GamePeer::Outgoing> Upgrade(State& state, std::vector<std::shared_ptr<game::BagItemRe>>& bag,
                                        const game::UpgradeSoldierReq& req) {
    const uint8_t kind = req.getSoldierType();
    const int32_t coin = req.getCoin();
    const std::vector<GamePeer::Outgoing> refused = {{0xA414, Reply(kRefused, kind, 0, 0, 0)}};
    if (kind < 1 || kind > 5 || coin < 0 || state.silver < state.upgradeSilver || state.gold < coin) return refused;
    // The first entry with the item number decides alone; null entries are skipped.
    auto entry = std::find_if(bag.begin(), bag.end(), [&](const auto& i) { return i && i->getItemNo() == state.itemNo; });
    if (state.items > 0 && (entry == bag.end() || (*entry)->getItemNum() < state.items)) return refused;

    std::vector<GamePeer::Outgoing> out;
    if (state.items > 0) {
        // A copy, so that whoever still holds the old record keeps its count; the bag then gets
        // the copy, or loses the entry at 0.
        auto left = std::make_shared<game::BagItemRe>(**entry);
        left->setItemNum(left->getItemNum() - state.items);
        out.push_back({0xD101, peers::hero::ItemsChanged({left})});
        if (left->getItemNum() == 0)
            bag.erase(entry);
        else
            *entry = left;
    }
    state.silver -= state.upgradeSilver;
    state.gold -= coin;
    // The index operator creates an absent kind at 0, so its first success replies level 1.
    int32_t& level = state.levels[kind];
    if (state.succeeds) ++level;
    out.push_back({0xA414, Reply(1, kind, level, state.upgradeSilver, coin)});
    return out;
}

}  // namespace peers::soldier
