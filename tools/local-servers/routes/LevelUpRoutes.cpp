// A hero's level-up 0xA405, star-up 0xA409 and closeness items 0xA417, answered from the world's
// heroes, the run's one bag (its props and stones, shared with sales, uses and composing) and the
// role's silver (the forge's, see docs/local-world.md "Hero level-up and star-up"); each success
// is kept for the run. The bag change 0xD101 goes before the reply.
#include "RouteKit.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

peers::equip::State& Silver(GameWorld::State& s) {
    if (!s.forge) {
        peers::equip::State state = peers::equip::State::Of(*s.Detail());
        state.strengthenSilver = s.world.forge.strengthenSilver;
        state.refineSilver = s.world.forge.refineSilver;
        s.forge = std::move(state);
    }
    return *s.forge;
}

WorldHero* Hero(GameWorld::State& s, int32_t heroId) {
    if (s.createdHere) return nullptr;
    for (WorldHero& h : s.world.heroes)
        if (h.heroId == heroId) return &h;
    return nullptr;
}

using BagEntry = std::shared_ptr<game::BagItemRe>;

// The run's bag entry of `itemNo` of the item type (5 props, 3 stones); null when absent.
BagEntry* Entry(GameWorld::State& s, int32_t itemNo, uint8_t itemType) {
    for (BagEntry& e : s.Bag().items)
        if (e && e->getItemNo() == itemNo && e->getItemType() == itemType) return &e;
    return nullptr;
}

// Takes `count` from the entry (a new record: the ones sent before stay as they were) and gives
// the entry at its new count; an entry run out leaves the bag.
std::shared_ptr<game::BagItemRe> Spend(GameWorld::State& s, BagEntry& e, int32_t count) {
    auto left = std::make_shared<game::BagItemRe>(*e);
    left->setItemNum(e->getItemNum() - count);
    e = left;
    std::erase_if(s.Bag().items, [](const BagEntry& i) { return !i || i->getItemNum() <= 0; });
    return left;
}

int16_t MainLevel(const GameWorld::State& s) {
    for (const WorldHero& h : s.Heroes())
        if (h.position == 1) return h.level;
    return 0;
}

std::shared_ptr<game::HeroInfoRe> Info(const WorldHero& h) { return GameWorld::State::HeroRecord(h)->getHeroInfo(); }

constexpr uint8_t kPropType = 5, kStoneType = 3;

// 0xD101 with one bag entry at its new count.
Outgoing Changed(std::shared_ptr<game::BagItemRe> e) { return {0xD101, peers::hero::ItemsChanged({std::move(e)})}; }

// Whether the hero's closeness can rise: a next level exists and the level is below the hero's.
bool CanRise(const WorldHero& h) {
    return h.intimacyLevel < h.level && game::XmlFile::Instance().GetHeroCloseCostInfo(h.intimacyLevel + 1) != nullptr;
}

// Adds points, rising level by level while the need is met, not past the hero's level; at the
// maximum closeness no points are kept.
void AddCloseness(WorldHero& h, int32_t points) {
    const game::XmlFile& tables = game::XmlFile::Instance();
    h.intimacyValue += points;
    while (const game::HeroCloseCostInfo* next = tables.GetHeroCloseCostInfo(h.intimacyLevel + 1)) {
        if (h.intimacyLevel >= h.level || h.intimacyValue < next->CloseExp) return;
        h.intimacyValue -= next->CloseExp;
        h.intimacyLevel = static_cast<int16_t>(h.intimacyLevel + 1);
    }
    h.intimacyValue = 0;
}

bool IsClosenessItem(int32_t itemNo) {
    const game::PropInfo* row = game::XmlFile::Instance().GetPropInfo(itemNo);
    return row && row->type == game::PropInfo::PropType::Material && row->subType == game::PropInfo::PropSubType::CloselyProp;
}

}  // namespace

void LevelUpRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::HeroUpgradeReq>(routes, 0xA405, "level-up", [s](const game::HeroUpgradeReq& req) {
        WorldHero* hero = Hero(*s, req.getHeroId());
        const game::HeroUpInfo::UpgradeInfo* next =
            hero ? game::XmlFile::Instance().GetHeroUpgradeInfo(2, hero->level + 1) : nullptr;
        const Replies refused{{0xA406, peers::hero::LevelUp(kRefused, nullptr)}};
        if (!hero || !next || hero->level >= MainLevel(*s)) return refused;
        if (next->Prop >= 1) {
            BagEntry* items = Entry(*s, next->Prop, kPropType);
            if (!items || (*items)->getItemNum() < next->NeedNum) return refused;
            auto left = Spend(*s, *items, next->NeedNum);
            hero->level = static_cast<int16_t>(hero->level + 1);
            return Replies{Changed(std::move(left)), {0xA406, peers::hero::LevelUp(1, Info(*hero))}};
        }
        peers::equip::State& money = Silver(*s);
        if (money.silver < next->Exp) return refused;
        money.silver -= next->Exp;
        hero->level = static_cast<int16_t>(hero->level + 1);
        return Replies{{0xA406, peers::hero::LevelUp(1, Info(*hero), peers::equip::kSilver, -next->Exp)}};
    });
    Add<game::HeroStarUpReq>(routes, 0xA409, "star-up", [s](const game::HeroStarUpReq& req) {
        WorldHero* hero = Hero(*s, req.getHeroId());
        const game::XmlFile& tables = game::XmlFile::Instance();
        const game::HeroStarInfo::StarInfo* next = hero ? tables.GetHeroStarInfo(hero->heroNo, hero->stars + 1) : nullptr;
        const game::HeroInfo* row = hero ? tables.GetHeroInfo(hero->heroNo) : nullptr;
        BagEntry* stones = row ? Entry(*s, row->ChipNo, kStoneType) : nullptr;
        auto refusal = std::make_shared<game::HeroStarUpResp>();
        refusal->setResult(kRefused);
        const Replies refused{{0xA410, refusal}};
        peers::equip::State& money = Silver(*s);
        if (!hero || !next || !stones || (*stones)->getItemNum() < next->Num || money.silver < next->NeedSilver) return refused;
        auto left = Spend(*s, *stones, next->Num);
        money.silver -= next->NeedSilver;
        hero->stars = static_cast<uint8_t>(hero->stars + 1);
        return Replies{Changed(std::move(left)),
                       {0xA410, peers::hero::StarUp(Info(*hero), peers::equip::kSilver, -next->NeedSilver)}};
    });
    // Action 0 uses itemNum of itemNo, action 1 every closeness item of the bag, one at a time
    // until the closeness can rise no more; only what was used is spent.
    Add<game::HeroPropUseReq>(routes, 0xA417, "closeness", [s](const game::HeroPropUseReq& req) {
        WorldHero* hero = Hero(*s, req.getHeroId());
        const Replies refused{{0xA418, peers::hero::ClosenessRefused(kRefused)}};
        if (!hero || !CanRise(*hero) || req.getAction() > 1) return refused;
        // Item numbers, not entries: spending one entry may take it out of the bag.
        std::vector<int32_t> items;
        if (req.getAction() == 0) {
            BagEntry* e = IsClosenessItem(req.getItemNo()) ? Entry(*s, req.getItemNo(), kPropType) : nullptr;
            if (!e || req.getItemNum() < 1 || (*e)->getItemNum() < req.getItemNum()) return refused;
            items.push_back(req.getItemNo());
        } else {
            for (const BagEntry& e : s->Bag().items)
                if (e && e->getItemType() == kPropType && e->getItemNum() > 0 && IsClosenessItem(e->getItemNo()))
                    items.push_back(e->getItemNo());
            if (items.empty()) return refused;
        }
        const game::XmlFile& tables = game::XmlFile::Instance();
        std::vector<std::shared_ptr<game::BagItemRe>> changed;
        for (int32_t no : items) {
            BagEntry* e = Entry(*s, no, kPropType);
            if (!e) continue;
            const int32_t points = tables.GetPropInfo(no)->useParam;
            int32_t limit = req.getAction() == 0 ? req.getItemNum() : (*e)->getItemNum();
            int32_t used = 0;
            while (used < limit && CanRise(*hero)) {
                AddCloseness(*hero, points);
                ++used;
            }
            if (used == 0) continue;
            changed.push_back(Spend(*s, *e, used));
        }
        return Replies{{0xD101, peers::hero::ItemsChanged(std::move(changed))}, {0xA418, peers::hero::Closeness(Info(*hero))}};
    });
}

}  // namespace localservers
