// A hero's level-up 0xA405, star-up 0xA409 and closeness items 0xA417, answered from the world's
// heroes, the hero bag's props and stones and the role's silver (the forge's, see
// docs/local-world.md "Hero level-up and star-up"); each success is kept for the run. The bag
// change 0xD101 goes before the reply.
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

WorldHeroBag::Entry* Entry(std::vector<WorldHeroBag::Entry>& list, int32_t itemNo) {
    for (WorldHeroBag::Entry& e : list)
        if (e.itemNo == itemNo) return &e;
    return nullptr;
}

int16_t MainLevel(const GameWorld::State& s) {
    for (const WorldHero& h : s.Heroes())
        if (h.position == 1) return h.level;
    return 0;
}

std::shared_ptr<game::HeroInfoRe> Info(const WorldHero& h) { return GameWorld::State::HeroRecord(h)->getHeroInfo(); }

// 0xD101 with one bag entry at its new count (itemType 5 props, 3 stones).
Outgoing Changed(const WorldHeroBag::Entry& e, uint8_t type) {
    return {0xD101, peers::hero::ItemsChanged({peers::hero::Item(e.itemId, type, e.itemNo, e.count)})};
}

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
            WorldHeroBag::Entry* items = Entry(s->world.heroBag.props, next->Prop);
            if (!items || items->count < next->NeedNum) return refused;
            items->count -= next->NeedNum;
            hero->level = static_cast<int16_t>(hero->level + 1);
            return Replies{Changed(*items, 5), {0xA406, peers::hero::LevelUp(1, Info(*hero))}};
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
        WorldHeroBag::Entry* stones = row ? Entry(s->world.heroBag.stones, row->ChipNo) : nullptr;
        auto refusal = std::make_shared<game::HeroStarUpResp>();
        refusal->setResult(kRefused);
        const Replies refused{{0xA410, refusal}};
        peers::equip::State& money = Silver(*s);
        if (!hero || !next || !stones || stones->count < next->Num || money.silver < next->NeedSilver) return refused;
        stones->count -= next->Num;
        money.silver -= next->NeedSilver;
        hero->stars = static_cast<uint8_t>(hero->stars + 1);
        return Replies{Changed(*stones, 3),
                       {0xA410, peers::hero::StarUp(Info(*hero), peers::equip::kSilver, -next->NeedSilver)}};
    });
    // Action 0 uses itemNum of itemNo, action 1 every closeness item of the bag, one at a time
    // until the closeness can rise no more; only what was used is spent.
    Add<game::HeroPropUseReq>(routes, 0xA417, "closeness", [s](const game::HeroPropUseReq& req) {
        WorldHero* hero = Hero(*s, req.getHeroId());
        const Replies refused{{0xA418, peers::hero::ClosenessRefused(kRefused)}};
        if (!hero || !CanRise(*hero) || req.getAction() > 1) return refused;
        std::vector<WorldHeroBag::Entry*> items;
        if (req.getAction() == 0) {
            WorldHeroBag::Entry* e = IsClosenessItem(req.getItemNo()) ? Entry(s->world.heroBag.props, req.getItemNo()) : nullptr;
            if (!e || req.getItemNum() < 1 || e->count < req.getItemNum()) return refused;
            items.push_back(e);
        } else {
            for (WorldHeroBag::Entry& e : s->world.heroBag.props)
                if (e.count > 0 && IsClosenessItem(e.itemNo)) items.push_back(&e);
            if (items.empty()) return refused;
        }
        const game::XmlFile& tables = game::XmlFile::Instance();
        std::vector<std::shared_ptr<game::BagItemRe>> changed;
        for (WorldHeroBag::Entry* e : items) {
            const int32_t points = tables.GetPropInfo(e->itemNo)->useParam;
            int32_t limit = req.getAction() == 0 ? req.getItemNum() : e->count;
            int32_t used = 0;
            while (used < limit && CanRise(*hero)) {
                AddCloseness(*hero, points);
                ++used;
            }
            if (used == 0) continue;
            e->count -= used;
            changed.push_back(peers::hero::Item(e->itemId, 5, e->itemNo, e->count));
        }
        return Replies{{0xD101, peers::hero::ItemsChanged(std::move(changed))}, {0xA418, peers::hero::Closeness(Info(*hero))}};
    });
}

}  // namespace localservers
