// The role's skill points and the hero stones: the points start from the world's "detail" (tech,
// techRecoveredSecondsAgo) and come back one per Base "Condition154" seconds up to the VIP
// allowance 29, as the client counts them; a skill level (0xA411, routes/HeroDetailRoutes.cpp)
// spends them and a gold purchase of type 3 (0xD108, routes/ShopRoutes.cpp) adds to them. A merge
// (0xA403) spends the stones of a hero the role lacks from the run's bag and adds that hero. All
// kept for the run.
#include <algorithm>
#include <climits>

#include "RouteKit.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

constexpr uint8_t kStoneType = 3;

int32_t MaxSkillPoints(const GameWorld::State& s) {
    const game::VIPInfo* row = game::XmlFile::Instance().GetVIPInfo(s.world.vipLevel);
    const int32_t* num = row ? row->m_VipFuncNum.Find(29) : nullptr;
    return num ? *num : 0;
}

// The interval in ms; 0 when the Base row is missing, not a number or below 1 s.
int64_t SkillPointInterval() {
    const game::BaseInfo* row = game::XmlFile::Instance().GetBaseInfo("Condition154");
    const auto seconds = row ? Number(row->Amount) : std::nullopt;
    return seconds && *seconds >= 1 && *seconds <= INT32_MAX ? *seconds * 1000 : 0;
}

}  // namespace

int32_t SkillPoints(GameWorld::State& s) {
    if (!s.tech) {
        s.tech = s.createdHere ? 0 : s.world.tech;
        s.lastRecoverTechTime = s.startedAt - int64_t{s.world.techRecoveredSecondsAgo} * 1000;
    }
    const int32_t max = MaxSkillPoints(s);
    const int64_t interval = SkillPointInterval();
    const int64_t elapsed = s.NowMs() - s.lastRecoverTechTime;
    if (*s.tech < max && interval > 0 && elapsed >= interval) {
        const int64_t n = elapsed / interval;
        s.tech = static_cast<int32_t>(std::min<int64_t>(*s.tech + n, max));
        s.lastRecoverTechTime += n * interval;
    }
    return *s.tech;
}

bool SpendSkillPoints(GameWorld::State& s, int32_t n) {
    const int32_t before = SkillPoints(s);
    if (n < 1 || before < n) return false;
    // At the maximum nothing was counting: the count starts with the spending.
    if (before >= MaxSkillPoints(s)) s.lastRecoverTechTime = s.NowMs();
    s.tech = before - n;
    return true;
}

int32_t GainSkillPoints(GameWorld::State& s, int32_t n) {
    const int64_t total = int64_t{SkillPoints(s)} + std::max(n, 0);
    s.tech = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    ++s.techBought;
    return *s.tech;
}

void SkillStoneRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::MergeHeroReq>(routes, 0xA403, "hero stones", [s](const game::MergeHeroReq& req) {
        auto refused = [] {
            auto r = std::make_shared<game::MergeHeroResp>();
            r->setResult(kRefused);
            return Replies{{0xA404, r}};
        };
        const game::HeroInfo* row = game::XmlFile::Instance().GetHeroInfo(req.getHeroNo());
        if (!row || row->Initial == 1 || s->createdHere) return refused();
        auto& heroes = s->world.heroes;
        if (std::any_of(heroes.begin(), heroes.end(), [&](const WorldHero& h) { return h.heroNo == row->No; }))
            return refused();
        // The hero stones (item type 3) of the run's one bag, so the recruit list counts what is left.
        auto& items = s->Bag().items;
        auto stone = [&](const std::shared_ptr<game::BagItemRe>& e) {
            return e && e->getItemType() == kStoneType && e->getItemNo() == row->ChipNo;
        };
        int64_t held = 0;
        for (const auto& e : items)
            if (stone(e)) held += e->getItemNum();
        if (held < row->ChipCount) return refused();
        Replies replies;
        std::vector<std::shared_ptr<game::BagItemRe>> changed;
        int32_t due = std::max(row->ChipCount, 0);
        for (auto& e : items) {
            if (due == 0) break;
            if (!stone(e)) continue;
            const int32_t take = std::min(e->getItemNum(), due);
            due -= take;
            e = peers::hero::Item(e->getItemId(), e->getItemType(), e->getItemNo(), e->getItemNum() - take);
            changed.push_back(e);
        }
        std::erase_if(items, [](const auto& e) { return !e || e->getItemNum() <= 0; });
        if (!changed.empty()) replies.push_back({0xD101, peers::hero::ItemsChanged(changed)});
        WorldHero hero;
        for (const WorldHero& h : heroes) hero.heroId = std::max(hero.heroId, h.heroId);
        ++hero.heroId;
        hero.heroNo = row->No;
        hero.level = 1;
        hero.quality = static_cast<uint8_t>(std::clamp(row->Color, 1, 255));
        hero.stars = static_cast<uint8_t>(std::clamp(row->Star, 0, 255));
        // A new hero comes with a fight value, by the rule the bundled worlds state theirs with.
        hero.fightValue = 25 * hero.level + 100 * (hero.quality - 1) + 50 * hero.stars;
        heroes.push_back(hero);
        replies.push_back({0xA404, peers::hero::Recruited(GameWorld::State::HeroRecord(hero))});
        return replies;
    });
}

}  // namespace localservers
