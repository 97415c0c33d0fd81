// The main hero's screen: equipment put on and taken off (0xA453: action 1 one piece on, 2 one
// off, 3 a one-key set) and skill levels (0xA411), for every hero of the role. The pieces, the
// skill levels, the fight values and the silver start from the role detail at the first request
// and are kept for the run (the bag is the world's, shared with the draws); section "heroDetail" gives the silver of a skill level and the fight
// value each change adds.
#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "RouteKit.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/BagRecords.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

struct HeroPieces {
    std::vector<std::shared_ptr<game::EquipDetailRe>> worn;
    std::map<int32_t, int32_t> skills;  // skill number -> level
    int32_t fightValue = 0;
};

struct HeroDetailState {
    bool loaded = false;
    std::map<int32_t, HeroPieces> heroes;
    int32_t tech = 0;
    int64_t lastRecoverTechTime = 0;
};

HeroDetailState& Of(HeroDetailState& h, GameWorld::State& s) {
    if (h.loaded) return h;
    h.loaded = true;
    const auto detail = s.Detail();
    for (const auto& hero : detail->getHeroList()) {
        if (!hero || !hero->getHeroInfo()) continue;
        HeroPieces& p = h.heroes[hero->getHeroId()];
        p.worn.assign(hero->getEquipList().begin(), hero->getEquipList().end());
        for (const auto& skill : hero->getSkillList())
            if (skill) p.skills[skill->getSkillNo()] = skill->getSkillLevel();
        p.fightValue = hero->getHeroInfo()->getFightValue();
    }
    h.tech = detail->getTech();
    h.lastRecoverTechTime = detail->getLastRecoverTechTime();
    return h;
}

uint8_t TypeOf(const std::shared_ptr<game::EquipDetailRe>& piece) {
    return piece && piece->getEquipInfo() ? piece->getEquipInfo()->getEquipType() : 0;
}

// Takes the piece `id` out of `list`; null when it is not there.
std::shared_ptr<game::EquipDetailRe> Take(std::vector<std::shared_ptr<game::EquipDetailRe>>& list, int32_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p && p->getEquipId() == id; });
    if (it == list.end()) return nullptr;
    auto piece = *it;
    list.erase(it);
    return piece;
}

void Join(std::string& ids, int32_t id) {
    if (!ids.empty()) ids += ",";
    ids += std::to_string(id);
}

template <class Resp>
Replies Refused(int32_t replyId) {
    auto refused = std::make_shared<Resp>();
    refused->setResult(kRefused);
    return Replies{{replyId, refused}};
}

}  // namespace

void HeroDetailRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<HeroDetailState>();
    Add<game::OperateEquipReq>(routes, 0xA453, "hero detail", [s, state](const game::OperateEquipReq& req) {
        HeroDetailState& h = Of(*state, *s);
        auto hero = h.heroes.find(req.getHeroId());
        if (hero == h.heroes.end()) return Refused<game::OperateEquipResp>(0xA454);
        std::string up, down;
        auto putOn = [&](int32_t id) {
            auto piece = Take(s->Bag().pieces, id);
            if (!piece) return;
            const uint8_t type = TypeOf(piece);
            auto worn = std::find_if(hero->second.worn.begin(), hero->second.worn.end(),
                                     [type](const auto& p) { return TypeOf(p) == type; });
            if (worn != hero->second.worn.end()) {
                Join(down, (*worn)->getEquipId());
                if ((*worn)->getEquipInfo()) (*worn)->getEquipInfo()->setHeroId(0);
                s->Bag().pieces.push_back(*worn);
                hero->second.worn.erase(worn);
            }
            if (piece->getEquipInfo()) piece->getEquipInfo()->setHeroId(req.getHeroId());
            hero->second.worn.push_back(piece);
            Join(up, id);
            hero->second.fightValue += s->world.heroDetail.fightValueStep;
        };
        if (req.getAction() == 2) {
            const auto id = Number(req.getEquipId());
            if (auto piece = id && *id > 0 && *id <= INT32_MAX ? Take(hero->second.worn, static_cast<int32_t>(*id)) : nullptr) {
                if (piece->getEquipInfo()) piece->getEquipInfo()->setHeroId(0);
                s->Bag().pieces.push_back(piece);
                Join(down, piece->getEquipId());
            }
        } else {
            for (const std::string& part : Split(req.getEquipId(), ','))
                if (const auto id = Number(part); id && *id > 0 && *id <= INT32_MAX) putOn(static_cast<int32_t>(*id));
        }
        if (up.empty() && down.empty()) return Refused<game::OperateEquipResp>(0xA454);
        return Replies{{0xA454, peers::hero::EquipOperated(req.getHeroId(), hero->second.fightValue, up, down,
                                                             req.getAction(), req.getEquipType())}};
    });
    // The bag: a sale (0xD104: the entry lessened or gone, 0xD101, or the piece gone, 0xD107; then
    // 0xD105 with the silver) and a use (0xD102: the entry lessened, 0xD101; then 0xD103 with the
    // world's gain text for that item).
    Add<game::SellItemReq>(routes, 0xD104, "hero detail", [s](const game::SellItemReq& req) {
        const auto& prices = s->world.heroDetail.sellPrices;
        auto priceOf = [&prices](int32_t no) {
            auto it = prices.find(no);
            return it == prices.end() ? 0 : it->second;
        };
        if (req.getNum() < 1) return Refused<game::SellItemResp>(0xD105);
        if (req.getFlag() == 1) {
            auto piece = Take(s->Bag().pieces, req.getItemId());
            if (!piece || !piece->getEquipInfo() || req.getNum() != 1) return Refused<game::SellItemResp>(0xD105);
            piece->setEquipNum(0);
            const int32_t no = piece->getEquipInfo()->getEquipNo();
            return Replies{{0xD107, peers::hero::PiecesChanged({piece})},
                           {0xD105, peers::hero::Sold(req, no, 1, priceOf(no))}};
        }
        auto& items = s->Bag().items;
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i && i->getItemId() == req.getItemId(); });
        if (it == items.end() || (*it)->getItemNum() < req.getNum()) return Refused<game::SellItemResp>(0xD105);
        auto left = std::make_shared<game::BagItemRe>(**it);
        left->setItemNum((*it)->getItemNum() - req.getNum());
        const int32_t no = left->getItemNo();
        if (left->getItemNum() == 0) items.erase(it);
        else *it = left;
        const int64_t silver = static_cast<int64_t>(priceOf(no)) * req.getNum();
        return Replies{{0xD101, peers::hero::ItemsChanged({left})},
                       {0xD105, peers::hero::Sold(req, no, 1, static_cast<int32_t>(std::min<int64_t>(silver, INT32_MAX)))}};
    });
    Add<game::PropUseReq>(routes, 0xD102, "hero detail", [s](const game::PropUseReq& req) {
        auto& items = s->Bag().items;
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i && i->getItemId() == req.getPropId(); });
        if (req.getPropNum() < 1 || it == items.end() || (*it)->getItemNum() < req.getPropNum())
            return Refused<game::PropUseResp>(0xD103);
        auto left = std::make_shared<game::BagItemRe>(**it);
        left->setItemNum((*it)->getItemNum() - req.getPropNum());
        if (left->getItemNum() == 0) items.erase(it);
        else *it = left;
        const auto& gains = s->world.heroDetail.useGains;
        const auto gain = gains.find(req.getPropNo());
        return Replies{{0xD101, peers::hero::ItemsChanged({left})},
                       {0xD103, peers::hero::Used(req, left->getItemNum(), gain == gains.end() ? std::string() : gain->second)}};
    });
    Add<game::HeroSkillUpReq>(routes, 0xA411, "hero detail", [s, state](const game::HeroSkillUpReq& req) {
        HeroDetailState& h = Of(*state, *s);
        auto hero = h.heroes.find(req.getHeroId());
        if (hero == h.heroes.end()) return Refused<game::HeroSkillUpResp>(0xA412);
        int32_t& level = hero->second.skills[req.getSkillNo()];
        ++level;
        hero->second.fightValue += s->world.heroDetail.fightValueStep;
        return Replies{{0xA412, peers::hero::SkillUp(req.getHeroId(), hero->second.fightValue, req.getSkillNo(), level,
                                                     h.tech, h.lastRecoverTechTime, 1,
                                                     -s->world.heroDetail.skillSilver)}};
    });
}

}  // namespace localservers
