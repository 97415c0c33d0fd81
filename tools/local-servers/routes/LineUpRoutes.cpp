// The hero screen's line-up on the world's heroes: 0xA605 places a hero on a position (the hero
// standing there takes the placed hero's old one), moves it, or takes it out; 0xA606 carries both
// changes. 0xA607 buys relation position 12 or 13 for its gold price (Base "Condition252") and
// 0xA608 carries the new bought flags. Every change is kept for the run.
#include "RouteKit.h"
#include "net/records/RoleRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {
constexpr uint8_t kGold = 2;  // the role's gold as a source type
constexpr int32_t kPrices[] = {100, 200};  // positions 12 and 13, as the Base row lists them
// Flag k of "a,b" (checked by the world's reader: two flags "0" or "1").
char Flag(const std::string& flags, int k) {
    const size_t at = static_cast<size_t>(2 * k);
    return k >= 0 && at < flags.size() ? flags[at] : '\0';
}
}  // namespace

void GameWorld::State::ApplyLineUp(game::RoleDetailResp& d) const {
    if (!createdHere) d.setDeployPosOpenStr(world.lineUp.boughtPositions);
}

void LineUpRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::DeployChangeReq>(routes, 0xA605, "line-up", [s](const game::DeployChangeReq& req) {
        auto r = std::make_shared<game::DeployChangeResp>();
        r->setResult(kRefused);
        auto refuse = [&] { return Replies{{0xA606, r}}; };
        if (s->createdHere) return refuse();
        std::vector<WorldHero>& heroes = s->world.heroes;
        WorldHero* hero = nullptr;
        for (WorldHero& h : heroes)
            if (h.heroId == req.getHeroId()) hero = &h;
        const int position = req.getPosition();
        if (!hero || hero->position == 1) return refuse();
        r->setHeroId(hero->heroId);
        r->setFightValue(hero->fightValue);
        if (req.getChangeType() == 0) {
            if (hero->position == 0) return refuse();
            hero->position = 0;
        } else if (req.getChangeType() == 1) {
            if (position < 2 || position > 13) return refuse();
            if (position >= 12 && Flag(s->world.lineUp.boughtPositions, position - 12) != '1') return refuse();
            WorldHero* other = nullptr;
            for (WorldHero& h : heroes)
                if (h.position == position && h.heroId != hero->heroId) other = &h;
            const int16_t from = hero->position;
            hero->position = static_cast<int16_t>(position);
            if (other) {
                other->position = from;
                r->setChangeHeroId(other->heroId);
                r->setChangeHeroPosition(static_cast<uint8_t>(from));
                r->setChangeHeroFightValue(other->fightValue);
            }
        } else {
            return refuse();
        }
        r->setResult(1);
        r->setPosition(static_cast<uint8_t>(hero->position));
        return Replies{{0xA606, r}};
    });
    Add<game::BuyDeployPosReq>(routes, 0xA607, "line-up", [s](const game::BuyDeployPosReq& req) {
        auto r = std::make_shared<game::BuyDeployPosResp>();
        r->setResult(kRefused);
        std::string& flags = s->world.lineUp.boughtPositions;
        const int k = req.getPosition() - 12;
        if (s->createdHere || k < 0 || k > 1 || Flag(flags, k) != '0') return Replies{{0xA608, r}};
        flags[static_cast<size_t>(2 * k)] = '1';
        r->setResult(1);
        r->setDeployPosOpenStr(flags);
        r->setSourceType(kGold);
        r->setSourceChange(-kPrices[k]);
        return Replies{{0xA608, r}};
    });
}

}  // namespace localservers
