// The mutual attack against stored teams (section "mutualAttack"): the opponent query 0xE001
// answered with the world's opponent of the asked difficulty and the attempts left (0xE002);
// without the section, or for a difficulty without an opponent, refused. Its fight (type 11) and
// the lane-battle stage (type 13) start as arena-type fights (routes/ArenaRoutes.cpp); their end
// reports are answered here. A won fight against an opponent gives the prize bag of the lane row
// for the main hero's level at the opponent's difficulty (the bags the entry screen shows) and
// spends one attempt; the lane-battle stage ends as a stage of the road (`StageEnd`), against
// the stage row's star conditions. The report's winSide decides: the lane battle is won by the
// first camp to fall, whatever became of the heroes.
#include "RouteKit.h"
#include "net/records/TrainingRecords.h"
#include "peers/MutualScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

constexpr int32_t kMatchFight = 11, kLaneStage = 13;

// The prizes of a won fight against the opponent of `difficulty` (1 to 3): the items of the lane
// row's bag, each at its smallest amount; a currency keyword is a special item (type 1), an item
// number a table item (type 0).
game::RecordList<game::BattlePrize> MatchPrizes(int32_t mainLevel, int32_t difficulty) {
    game::RecordList<game::BattlePrize> prizes;
    const game::XmlFile& xml = game::XmlFile::Instance();
    const game::OppositeFightInfo* row = xml.GetOppositeFightInfoByLevel(mainLevel);
    if (!row || difficulty < 1 || difficulty > 3) return prizes;
    const std::string& bag = difficulty == 1 ? row->EasyBag : difficulty == 2 ? row->NormalBag : row->HardBag;
    const auto* items = xml.GetPropBagItemList(bag);
    if (!items) return prizes;
    for (const game::PropBagInfo::Item& item : *items) {
        auto p = std::make_shared<game::BattlePrize>();
        p->setNo(item.ItemName);
        p->setNum(item.minNum);
        p->setItemType(Number(item.ItemName) ? 0 : 1);
        prizes.push_back(p);
    }
    return prizes;
}

}  // namespace

void MutualAttackRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    Add<game::AttackAnotherMatchReq>(routes, 0xE001, "mutual attack", [s](const game::AttackAnotherMatchReq& req) {
        const WorldMutualAttack& m = s->world.mutualAttack;
        const WorldMutualOpponent* opponent = nullptr;
        for (const WorldMutualOpponent& o : m.opponents)
            if (o.difficulty == req.getAttType()) opponent = &o;
        if (!m.present || !opponent) return Replies{{0xE002, peers::mutual::Refused(kRefused)}};
        std::vector<peers::mutual::Hero> heroes;
        for (const WorldMutualHero& h : opponent->heroes)
            heroes.push_back({h.heroNo, h.level, h.fightValue, h.quality, h.star});
        return Replies{{0xE002, peers::mutual::Opponent(opponent->roleId, opponent->name, opponent->level,
                                                        opponent->fightValue, heroes, m.remainTime)}};
    });
    s->fightEnds[kMatchFight] = [s](const game::FightEndReq& req, const std::string& mode) {
        WorldMutualAttack& m = s->world.mutualAttack;
        if (m.remainTime > 0) --m.remainTime;
        auto r = std::make_shared<game::FightEndResp>();
        r->setResult(1);
        r->setFightType(kMatchFight);
        r->setStarNo(kNoStarConditions);
        if (req.getWinSide() == 0) {
            int32_t difficulty = 0;
            for (const WorldMutualOpponent& o : m.opponents)
                if (std::to_string(o.roleId) == mode) difficulty = o.difficulty;
            int32_t level = 1;
            for (const WorldHero& h : s->Heroes())
                if (h.position == 1) level = h.level;
            game::RecordList<game::BattlePrize> prizes = MatchPrizes(level, difficulty);
            r->setPrizeNum(static_cast<int32_t>(prizes.size()));
            r->setPrize(std::move(prizes));
        }
        return Replies{{0xAA06, r}};
    };
    s->fightEnds[kLaneStage] = [s](const game::FightEndReq& req, const std::string& mode) {
        return s->StageEnd(kLaneStage, mode, req.getWinSide() == 0, GameWorld::State::StarNumbers(mode));
    };
}

}  // namespace localservers
