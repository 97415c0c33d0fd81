/*
 * Answers chest queries and draws from a State that the caller keeps between calls. Query reads
 * the clocks, while DrawReply finds the kind, decides whether the draw is free, then restarts a
 * clock or charges a purse before it builds the reply. Successful replies of both sorts pass
 * through SetClocks, so they report the same ten values.
 */
#include "peers/ChestScripts.h"

namespace peers::chest {

namespace {

constexpr uint8_t kSilverSource = 1, kGoldSource = 2;

// The exact end of the cool-down counts as run out: last 1000 with 60000 to wait gives 0 at 61000,
// so true, and 1 at 60999, so false.
bool ClockRanOut(int64_t last, int64_t coolMs, int64_t now) { return last + coolMs - now <= 0; }

}  // namespace

const Draw* State::Find(uint8_t kind) const {
    for (const Draw& d : draws)
        if (d.kind == kind) return &d;
    return nullptr;
}

std::shared_ptr<game::QueryChestResp> Query(const State& state) {
    auto r = std::make_shared<game::QueryChestResp>();
    r->setResult(1);
    SetClocks(*r, state.clocks);
    return r;
}

std::shared_ptr<game::ChestItemResp> Refusal(int32_t code, uint8_t kind) {
    auto r = std::make_shared<game::ChestItemResp>();
    r->setResult(code);
    r->setAction(kind);
    return r;
}

std::shared_ptr<game::ChestItemResp> DrawReply(State& state, const game::ChestItemReq& req) {
    const uint8_t kind = req.getAction();
    const Draw* draw = state.Find(kind);
    if (!draw) return Refusal(kUnknownKind, kind);
    const int64_t now = state.now ? state.now() : 0;
    Clocks& c = state.clocks;
    bool free = false;
    if (kind == 1) free = c.used < c.limit && ClockRanOut(c.lastSilver, int64_t{c.silverMinutes} * 60000, now);
    if (kind == 3) free = ClockRanOut(c.lastGold, int64_t{c.goldHours} * 3600000, now);
    if (kind == 7) free = ClockRanOut(c.lastHero, int64_t{c.heroHours} * 3600000, now);
    const bool silver = kind <= 2;
    int32_t change = 0;
    if (!free) {
        // A reference, so the charge lands in the state. A purse equal to the price passes: 100
        // silver at price 100 leaves 0 and reports -100.
        int32_t& purse = silver ? state.silver : state.gold;
        if (draw->price > purse) return Refusal(silver ? kSilverShort : kGoldShort, kind);
        purse -= draw->price;
        change = -draw->price;
    } else if (kind == 1) {
        c.lastSilver = now;
        ++c.used;
    } else if (kind == 3) {
        c.lastGold = now;
    } else {
        // Free is set for kinds 1, 3 and 7 alone, so what remains here is kind 7.
        c.lastHero = now;
    }
    if (kind == 3) ++c.goldDraws;
    if (kind == 7) ++c.heroDraws;

    auto r = std::make_shared<game::ChestItemResp>();
    r->setResult(1);
    r->setAction(kind);
    game::RecordList<game::ChestItemRe> list;
    for (const Item& i : draw->items) {
        auto re = std::make_shared<game::ChestItemRe>();
        re->setId(i.id);
        re->setItemNo(i.itemNo);
        re->setItemNum(i.itemNum);
        re->setItemType(i.itemType);
        list.push_back(re);
    }
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    r->setSourceType(silver ? kSilverSource : kGoldSource);
    r->setSourceChange(change);
    // Filled after the changes above, so the reply carries the clocks and counters as this draw
    // left them.
    SetClocks(*r, c);
    return r;
}

}  // namespace peers::chest
