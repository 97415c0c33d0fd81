// Treasure snatching, answered from the world's "snatch" section and the role's bag of chips
// (docs/local-world.md, "Treasure snatching"):
// - the snatch info 0xCC17 and the safe mode 0xCC11: the safe time left from "safeSeconds" at
//   the start; a purchase (mode 1) gives "boughtSeconds" for "price" gold (refused without the
//   gold), mode 2 ends it;
// - the rival list 0xCC13: "rivals" for every fragment but those of "noRivalFor";
// - a snatch 0xCC15: lootTimes fights ending as "fightSuccess" says, with "money", "exp" and the
//   three "cards"; with "lootSuccess" 1 the fragment joins the bag (notice 0xD101 first);
// - a mix 0xCC19 of a Snatch table item: every fragment held once (one item made; a fast mix as
//   many as the scarcest fragment allows), the fragments used up leave the bag; the reply
//   0xCC1A, then the bag notice 0xD101. An item not in the table or a set not held is refused.
// What changes (bag, safe time, gold) is kept for the run.
#include <algorithm>
#include <charconv>

#include "RouteKit.h"
#include "net/records/BagRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SnatchRecords.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

constexpr uint8_t kChip = 8;
constexpr uint8_t kOpen = 1, kEnd = 2;

struct Snatch {
    int64_t safeUntilMs = 0;
    std::optional<int64_t> gold;
};

std::optional<int32_t> Int(const std::string& text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The bag's chip of that number, or nullptr.
std::shared_ptr<game::BagItemRe> Chip(GameWorld::State& s, int32_t no) {
    for (const auto& item : s.Bag().items)
        if (item && item->getItemType() == kChip && item->getItemNo() == no) return item;
    return nullptr;
}

// `change` more of the chip (a new entry when the bag has none, gone at 0); the changed entry.
std::shared_ptr<game::BagItemRe> ChangeChip(GameWorld::State& s, int32_t no, int32_t change) {
    auto& items = s.Bag().items;
    std::shared_ptr<game::BagItemRe> chip = Chip(s, no);
    if (!chip) {
        int32_t id = 9000;
        for (const auto& item : items)
            if (item) id = std::max(id, item->getItemId() + 1);
        chip = peers::hero::Item(id, kChip, no, 0);
        items.push_back(chip);
    }
    const int32_t left = std::max(0, chip->getItemNum() + change);
    auto changed = peers::hero::Item(chip->getItemId(), kChip, no, left);
    if (left == 0) items.erase(std::remove(items.begin(), items.end(), chip), items.end());
    else chip->setItemNum(left);
    return changed;
}

std::shared_ptr<game::BattlePrize> Prize(const std::string& no, int32_t num) {
    auto p = std::make_shared<game::BattlePrize>();
    p->setNo(no);
    p->setNum(num);
    return p;
}

}  // namespace

void SnatchRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<Snatch>();
    state->safeUntilMs = s->startedAt + s->world.snatch.safeSeconds * 1000;
    auto left = [s, state] { return std::max<int64_t>(0, state->safeUntilMs - s->NowMs()); };

    routes.push_back({0xCC17, "snatch", nullptr, [left](const MessageBody*) {
                          auto r = std::make_shared<game::QuerySnatchInfoResp>();
                          r->setResult(1);
                          r->setSafeModeLeftTimeMillis(left());
                          return Replies{{0xCC18, r}};
                      }});

    Add<game::SafeModeReq>(routes, 0xCC11, "snatch", [s, state, left](const game::SafeModeReq& req) {
        auto r = std::make_shared<game::SafeModeResp>();
        if (!state->gold) {
            const auto d = s->Detail();
            state->gold = d && d->getRoleInfo() ? d->getRoleInfo()->getCoin() : 0;
        }
        const WorldSnatch& w = s->world.snatch;
        if (req.getOperatingMode() == kOpen) {
            if (*state->gold < w.price || w.boughtSeconds <= 0) {
                r->setResult(kRefused);
                return Replies{{0xCC12, r}};
            }
            *state->gold -= w.price;
            state->safeUntilMs = s->NowMs() + w.boughtSeconds * 1000;
        } else if (req.getOperatingMode() == kEnd) {
            state->safeUntilMs = 0;
        } else {
            r->setResult(kRefused);
            return Replies{{0xCC12, r}};
        }
        r->setResult(1);
        r->setSafeModeLeftTimeMillie(left());
        r->setRemainGold(*state->gold);
        return Replies{{0xCC12, r}};
    });

    Add<game::GetRivalListReq>(routes, 0xCC13, "snatch", [s](const game::GetRivalListReq& req) {
        const WorldSnatch& w = s->world.snatch;
        game::RecordList<game::RivalListRe> list;
        if (std::find(w.noRivalFor.begin(), w.noRivalFor.end(), req.getStoneNo()) == w.noRivalFor.end())
            for (const WorldSnatchRival& rival : w.rivals) {
                auto r = std::make_shared<game::RivalListRe>();
                r->setRoleName(rival.roleName);
                r->setRoleLevel(rival.roleLevel);
                r->setProbability(rival.probability);
                r->setHeroNo(rival.heroNo);
                r->setIsNPC(rival.isNPC);
                list.push_back(r);
            }
        auto resp = std::make_shared<game::GetRivalListResp>();
        resp->setResult(1);
        resp->setRivalListSize(static_cast<int32_t>(list.size()));
        resp->setRivalList(std::move(list));
        return Replies{{0xCC14, resp}};
    });

    Add<game::LootReq>(routes, 0xCC15, "snatch", [s](const game::LootReq& req) {
        const WorldSnatch& w = s->world.snatch;
        auto resp = std::make_shared<game::LootResp>();
        const bool known = std::any_of(w.rivals.begin(), w.rivals.end(), [&req](const WorldSnatchRival& r) {
            return r.roleName == req.getLootRoleName() && r.isNPC == req.getIsNPC();
        });
        if (!known || (req.getLootTimes() != 1 && req.getLootTimes() != 5) || !s->tables.item(req.getStoneNo())) {
            resp->setResult(kRefused);
            return Replies{{0xCC16, resp}};
        }
        game::RecordList<game::LootPrizeRe> list;
        for (int32_t i = 0; i < req.getLootTimes(); ++i) {
            auto entry = std::make_shared<game::LootPrizeRe>();
            entry->setFightSuccess(w.fightSuccess);
            if (w.fightSuccess == 1) {
                entry->setPrize({Prize("money", w.money), Prize("exp", w.exp)});
                entry->setPrizeSize(2);
                game::RecordList<game::BattlePrize> cards;
                for (int32_t no : w.cards) cards.push_back(Prize(std::to_string(no), 1));
                entry->setCardPrizeSize(static_cast<int32_t>(cards.size()));
                entry->setCardPrize(std::move(cards));
            }
            list.push_back(entry);
        }
        resp->setResult(1);
        resp->setLootSuccess(w.lootSuccess);
        resp->setLootTimes(req.getLootTimes());
        resp->setPrizeListSize(static_cast<int32_t>(list.size()));
        resp->setPrizeList(std::move(list));
        Replies replies;
        if (w.lootSuccess == 1)
            replies.push_back({0xD101, peers::hero::ItemsChanged({ChangeChip(*s, req.getStoneNo(), 1)})});
        replies.push_back({0xCC16, resp});
        return replies;
    });

    Add<game::SnatchMixReq>(routes, 0xCC19, "snatch", [s](const game::SnatchMixReq& req) {
        const game::SnatchInfo::Item* item = nullptr;
        for (const game::SnatchInfo& category : game::XmlFile::Instance().get_SnatchItemInfoList())
            for (const game::SnatchInfo::Item& i : category.ItemList)
                if (!item && Int(i.Prop) == req.getStoneNo()) item = &i;
        auto resp = std::make_shared<game::SnatchMixResp>();
        int32_t made = item && !item->PatchList.empty() ? std::numeric_limits<int32_t>::max() : 0;
        std::vector<int32_t> fragments;
        if (item)
            for (const auto& patch : item->PatchList) {
                const std::optional<int32_t> no = Int(patch.Prop);
                const auto chip = no ? Chip(*s, *no) : nullptr;
                made = std::min(made, chip ? chip->getItemNum() : 0);
                if (no) fragments.push_back(*no);
            }
        if (made > 0 && req.getMixType() == 0) made = 1;
        if (made <= 0 || req.getMixType() > 1) {
            resp->setResult(kRefused);
            return Replies{{0xCC1A, resp}};
        }
        std::vector<std::shared_ptr<game::BagItemRe>> changed;
        for (int32_t no : fragments) changed.push_back(ChangeChip(*s, no, -made));
        resp->setResult(1);
        resp->setNum(made);
        return Replies{{0xCC1A, resp}, {0xD101, peers::hero::ItemsChanged(std::move(changed))}};
    });
}

}  // namespace localservers
