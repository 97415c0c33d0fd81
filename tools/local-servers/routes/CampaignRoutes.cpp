// The campaign of gates from the world's "campaign" section, kept for the run: the query 0xA851
// and the reset 0xA853 (both answered with the whole state), a gate's chest 0xA857 (a cleared
// gate's chest once), and the gate fight (type 6): its start for the current gate with the
// request's line-up (the living placed heroes, their lost HP taken off), its end report (a win
// clears the gate; each reported blue army's lost HP and fall kept), answered with the end
// reply naming the gate to fight next and the pushed hero states 0xA860.
#include "RouteKit.h"
#include "net/records/CampaignRecords.h"
#include "peers/ArenaScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

// The key under which both fight hooks are registered, and the type the end reply carries for a
// win and a loss alike.
constexpr int32_t kCampaignFight = 6;

std::shared_ptr<game::CampaignHeroRe> HeroRecord(const WorldCampaignHero& h) {
    return std::make_shared<game::CampaignHeroRe>(h.heroId, h.deployPos, h.heroStatus, h.cutHp);
}

// One gate with its defenders as the client gets it. The fight end sends it again after the win
// has been counted.
std::shared_ptr<game::CampaignBattleRe> GateRecord(const WorldCampaignGate& g) {
    auto r = std::make_shared<game::CampaignBattleRe>();
    r->setBattleNo(g.battleNo);
    r->setIsGetPrize(g.prizeTaken ? 1 : 0);
    r->setDefendRoleName(g.defendRoleName);
    game::RecordList<game::CampaignDeployRe> heros;
    for (const WorldCampaignDefender& d : g.defenders) {
        auto h = std::make_shared<game::CampaignDeployRe>();
        h->setHeroNo(d.heroNo);
        h->setDeployPos(d.deployPos);
        h->setHeroLevel(d.level);
        h->setStar(d.star);
        h->setQuality(d.quality);
        h->setFightValue(d.fightValue);
        heros.push_back(h);
    }
    // The count is taken before the list is moved away; read afterwards it would no longer be
    // reliable.
    r->setSize(static_cast<int32_t>(heros.size()));
    r->setHeros(std::move(heros));
    return r;
}

// The whole campaign in one reply, used by the query and the reset, so after a reset the client
// needs no second request. Both counts are read before their lists are moved.
std::shared_ptr<game::QueryCampaignResp> State(const WorldCampaign& c) {
    auto r = std::make_shared<game::QueryCampaignResp>();
    r->setResult(1);
    r->setResetNum(c.resetNum);
    r->setLastFightBattleNo(c.lastGate);
    game::RecordList<game::CampaignHeroRe> heroes;
    for (const WorldCampaignHero& h : c.heroes) heroes.push_back(HeroRecord(h));
    r->setCount(static_cast<int32_t>(heroes.size()));
    r->setList(std::move(heroes));
    game::RecordList<game::CampaignBattleRe> gates;
    for (const WorldCampaignGate& g : c.gates) gates.push_back(GateRecord(g));
    r->setBattleCount(static_cast<int32_t>(gates.size()));
    r->setBattleList(std::move(gates));
    return r;
}

// Finds the hero's entry or adds one with the defaults of a hero not yet used. The reference
// points into the vector, and a later call that adds an entry may move the storage, so finish with
// one reference before asking for the next.
WorldCampaignHero& HeroEntry(WorldCampaign& c, int32_t heroId) {
    for (WorldCampaignHero& h : c.heroes)
        if (h.heroId == heroId) return h;
    WorldCampaignHero fresh;
    fresh.heroId = heroId;
    return c.heroes.emplace_back(fresh);
}

}  // namespace

void CampaignRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();  // the hooks hold the state by a plain pointer (no cycle)
    // The state at the start, for the reset.
    auto start = std::make_shared<WorldCampaign>(s->world.campaign);

    routes.push_back({0xA851, "campaign", nullptr, [s](const MessageBody*) {
                          return Replies{{0xA852, State(s->world.campaign)}};
                      }});
    routes.push_back({0xA853, "campaign", nullptr, [s, start](const MessageBody*) {
                          WorldCampaign& c = s->world.campaign;
                          // The count must be read before the copy below, which overwrites it with
                          // the starting count. With a start of 0, the second reset reads 1,
                          // restores everything and stores 2. Gates, taken chests, lost HP and
                          // fallen heroes all return to the start.
                          const int32_t used = c.resetNum + 1;
                          c = *start;
                          c.resetNum = used;
                          return Replies{{0xA854, State(c)}};
                      }});
    Add<game::GetCampaignPrizeReq>(routes, 0xA857, "campaign", [s](const game::GetCampaignPrizeReq& req) {
        WorldCampaign& c = s->world.campaign;
        auto r = std::make_shared<game::GetCampaignPrizeResp>();
        r->setBattleNo(req.getBattleNo());
        WorldCampaignGate* gate = nullptr;
        for (WorldCampaignGate& g : c.gates)
            if (g.battleNo == req.getBattleNo()) gate = &g;
        // lastGate is the gate to fight next, and -1 means that none is left. With lastGate 3,
        // gates 1 and 2 are cleared and gate 3 is not. The comparison needs gate numbers that rise
        // along the list, because a win moves on by list position.
        const bool cleared = gate && (c.lastGate == -1 || gate->battleNo < c.lastGate);
        if (!gate || !cleared || gate->prizeTaken || gate->prizes.empty()) {
            r->setResult(kRefused);
            return Replies{{0xA858, r}};
        }
        // Set on the stored gate, so a second request for the same chest is refused until a reset
        // restores the starting state.
        gate->prizeTaken = true;
        r->setResult(1);
        r->setIsGetPrize(1);
        game::RecordList<game::BattlePrize> prizes;
        for (const auto& [no, num] : gate->prizes) {
            auto p = std::make_shared<game::BattlePrize>();
            p->setNo(no);
            p->setNum(num);
            prizes.push_back(p);
        }
        r->setPrizeNum(static_cast<int32_t>(prizes.size()));
        r->setPrize(std::move(prizes));
        return Replies{{0xA858, r}};
    });

    // Builds both sides from the request's line-up and the world's armies. The blue side is
    // gathered before the request is judged, since an empty one is itself a reason to refuse.
    s->fightStarts[kCampaignFight] = [s](const game::StartFightReq& req) {
        WorldCampaign& c = s->world.campaign;
        const auto gate = Number(req.getDefendStr());
        std::vector<peers::arena::Army> blue;
        const std::vector<WorldHero> owned = s->Heroes();
        for (const auto& line : req.getChgPosInfos()) {
            // Without blue armies in the world no hero is placed and the start is refused below.
            // The check also keeps the index further down from computing size() - 1 on an empty
            // vector.
            if (!line || c.blue.empty()) continue;
            const WorldHero* hero = nullptr;
            for (const WorldHero& h : owned)
                if (h.heroId == line->getHeroId()) hero = &h;
            WorldCampaignHero& entry = HeroEntry(c, line->getHeroId());
            // Status 0 marks a hero that fell in an earlier fight of this run; it stays out until
            // a reset.
            if (!hero || entry.heroStatus == 0) continue;
            entry.deployPos = line->getDeployPos();
            // The armies are handed out in the order heroes are accepted, and the last one repeats
            // when they run out. With two armies and three heroes the indices are 0, 1 and 1.
            // Skipped lines use up no army.
            const WorldArmy& base = c.blue[std::min(blue.size(), c.blue.size() - 1)];
            peers::arena::Army army;
            army.id = hero->heroId;
            army.heroNo = hero->heroNo;
            army.deploy = line->getDeployPos();
            // At least 1 HP, so a living hero never enters with an empty army: 500 HP with 500
            // lost gives 1, not 0.
            army.hp = std::max(1, base.hp - entry.cutHp);
            army.attack = base.attack;
            army.ad = base.ad;
            army.ais = {10001};
            blue.push_back(army);
        }
        if (!gate || *gate != c.lastGate || blue.empty()) {  // not the current gate, or nobody to fight
            s->fightType = 0;
            auto r = peers::stage::StartReply();
            r->setResult(kRefused);
            return Replies{{0xAA02, r}};
        }
        std::vector<peers::arena::Army> red;
        // The red armies are the same list for each gate; the gate only supplies the enemy's name.
        // They stand at positions 1, 2 and so on in list order.
        for (size_t k = 0; k < c.red.size(); ++k) {
            peers::arena::Army army;
            // Ids 9000, 9001 and so on. The end hook reads only side 0, so these are not looked up
            // among the heroes.
            army.id = 9000 + static_cast<int64_t>(k);
            army.heroNo = c.red[k].heroNo;
            army.deploy = static_cast<uint8_t>(k + 1);
            army.hp = c.red[k].hp;
            army.attack = c.red[k].attack;
            army.ad = c.red[k].ad;
            army.ais = {10001};
            red.push_back(army);
        }
        std::string enemy;
        for (const WorldCampaignGate& g : c.gates)
            if (g.battleNo == c.lastGate) enemy = g.defendRoleName;
        // A fight id is used up only here, after the refusals. Side 0 must remain the role's own,
        // because the end hook takes HP losses and the win from that number.
        auto reply = peers::arena::IntoFightReply(kCampaignFight, req.getDefendStr(), s->nextFightId++,
                                                  {peers::arena::Side(0, s->Current().name, blue), peers::arena::Side(1, enemy, red)});
        return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, reply}};
    };
    s->fightEnds[kCampaignFight] = [s](const game::FightEndReq& req, const std::string& mode) {
        WorldCampaign& c = s->world.campaign;
        // When the mode holds no number, the current gate counts as the one fought.
        const int32_t fought = static_cast<int32_t>(Number(mode).value_or(c.lastGate));
        // The blue armies' HP left: the loss kept, a fallen hero out of the run.
        auto push = std::make_shared<game::QueryCampaignHeroResp>();
        push->setResult(1);
        game::RecordList<game::CampaignHeroRe> changed;
        for (const auto& line : req.getArmyFightingInfos()) {
            if (!line || line->getSideId() != 0) continue;
            const int32_t heroId = static_cast<int32_t>(line->getId());
            WorldCampaignHero* entry = nullptr;
            for (WorldCampaignHero& h : c.heroes)
                if (h.heroId == heroId) entry = &h;
            // The start adds an entry for each owned hero it places, so a reported hero without
            // one was not placed by it and is ignored.
            if (!entry || c.blue.empty()) continue;
            const int32_t full = c.blue.front().hp;
            const int32_t left = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(line->getCurrentHp())));
            // The loss is stored rather than the HP left, and the next start subtracts it. With
            // 1000 full, 300 left stores 700. A report of 1200 would give -200 and is held at 0,
            // so a hero cannot gain HP beyond the full value.
            entry->cutHp = std::clamp(full - left, 0, full);
            if (left <= 0) entry->heroStatus = 0;
            changed.push_back(HeroRecord(*entry));
        }
        const bool won = req.getWinSide() == 0;
        WorldCampaignGate* gate = nullptr;
        for (size_t i = 0; i < c.gates.size(); ++i)
            if (c.gates[i].battleNo == fought) {
                gate = &c.gates[i];
                // The next gate is the following list entry, not the number plus one. After the
                // last gate it becomes -1, which opens all remaining chests. A loss leaves the
                // gate as it is.
                if (won) c.lastGate = i + 1 < c.gates.size() ? c.gates[i + 1].battleNo : -1;
            }
        push->setCount(static_cast<int32_t>(changed.size()));
        push->setList(std::move(changed));
        // A fought number that matches no gate leaves the push without a gate record.
        if (gate) push->setBattleInfo(GateRecord(*gate));
        std::shared_ptr<game::FightEndResp> reply = won ? peers::stage::FightEndReply("", kNoStarConditions, 0)
                                                          : GameWorld::State::Lost(kCampaignFight, kNoStarConditions);
        reply->setFightType(kCampaignFight);
        // Read after the loop above, so a win names the following gate (or -1) and a loss names
        // the same gate again.
        reply->setParam(std::to_string(c.lastGate));
        return Replies{{0xAA06, reply}, {0xA860, push}};
    };
}

}  // namespace localservers
