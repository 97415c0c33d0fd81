// The hero awakening 0xA407: a world hero wearing its six pieces at the next quality's level
// limit rises one quality, its worn pieces used up and its fight value raised by the world's
// "awaken.fightValueGain"; the change is kept for the run (docs/local-world.md, "Awakening").
// A hero below the limit, with fewer pieces, at the top quality or not the role's is refused.
#include "RouteKit.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

void AwakenRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::HeroColorUpReq>(routes, 0xA407, "awaken", [s](const game::HeroColorUpReq& req) {
        WorldHero* hero = nullptr;
        if (!s->createdHere)
            for (WorldHero& h : s->world.heroes)
                if (h.heroId == req.getHeroId()) hero = &h;
        const game::HeroUpCostInfo* next =
            hero ? game::XmlFile::Instance().GetHeroUpCostInfo(static_cast<uint8_t>(hero->quality + 1)) : nullptr;
        if (!hero || !next || hero->level < next->LevelLimit || hero->worn.size() < 6)
            return Replies{{0xA408, peers::hero::AwakenRefused(kRefused)}};
        hero->quality = static_cast<uint8_t>(hero->quality + 1);
        hero->worn.clear();
        hero->fightValue += s->world.awaken.fightValueGain;
        return Replies{{0xA408, peers::hero::Awaken(GameWorld::State::HeroRecord(*hero)->getHeroInfo())}};
    });
}

}  // namespace localservers
