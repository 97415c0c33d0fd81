// The main hero's screen: equipment put on and taken off (0xA453: action 1 one piece on, 2 one
// off, refused into a full bag, 3 a one-key set; action 1 with a prop bag entry's id wears that
// awakening material), awakening materials composed through their recipe tree (0xD122) and skill
// levels (0xA411, paid with the role's skill points of routes/SkillStoneRoutes.cpp, at most the
// hero's level), for every hero of the role. The pieces, the
// skill levels, the fight values and the silver start from the role detail at the first request
// and are kept for the run (the bag is the run's, shared with the draws); section "heroDetail"
// gives the silver of a skill level and the fight value each change adds.
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>

#include "RouteKit.h"
#include "core/CommonUtils.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/BagRecords.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

struct HeroPieces {
    int32_t heroNo = 0;
    uint8_t quality = 0;
    std::vector<std::shared_ptr<game::EquipDetailRe>> worn;
    std::map<int32_t, int32_t> skills;  // skill number -> level
    int32_t fightValue = 0;
};

struct HeroDetailState {
    bool loaded = false;
    std::map<int32_t, HeroPieces> heroes;
};

HeroDetailState& Of(HeroDetailState& h, GameWorld::State& s) {
    if (h.loaded) return h;
    h.loaded = true;
    const auto detail = s.Detail();
    for (const auto& hero : detail->getHeroList()) {
        if (!hero || !hero->getHeroInfo()) continue;
        HeroPieces& p = h.heroes[hero->getHeroId()];
        p.heroNo = hero->getHeroInfo()->getHeroNo();
        p.quality = hero->getHeroInfo()->getQuality();
        p.worn.assign(hero->getEquipList().begin(), hero->getEquipList().end());
        for (const auto& skill : hero->getSkillList())
            if (skill) p.skills[skill->getSkillNo()] = skill->getSkillLevel();
        p.fightValue = hero->getHeroInfo()->getFightValue();
    }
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

// The prop bag entry of that id; end when absent.
auto ItemById(std::vector<std::shared_ptr<game::BagItemRe>>& items, int32_t id) {
    return std::find_if(items.begin(), items.end(), [id](const auto& i) { return i && i->getItemId() == id; });
}

constexpr uint8_t kChipType = 8;

template <class Resp>
Replies Refused(int32_t replyId) {
    auto refused = std::make_shared<Resp>();
    refused->setResult(kRefused);
    return Replies{{replyId, refused}};
}

// An awakening material worn from the prop bag: the entry of `equipId` holds the material of the
// hero's slot `equipType` at its quality, at least its count; that count leaves the bag (0xD101)
// and the hero wears it (0xA454). Nullopt when the id names no prop bag entry (an equipment
// piece); a refusal when the entry is not that slot's material or too few.
std::optional<Replies> WearAwakeningMaterial(std::vector<std::shared_ptr<game::BagItemRe>>& items, HeroPieces& hero, const game::OperateEquipReq& req,
                                             int32_t fightValueStep) {
    const auto id = Number(req.getEquipId());
    if (!id || *id <= 0 || *id > INT32_MAX) return std::nullopt;
    auto it = ItemById(items, static_cast<int32_t>(*id));
    if (it == items.end()) return std::nullopt;
    const auto* list = game::XmlFile::Instance().GetHeroUpCostMaterialListByHeroNo(hero.quality, hero.heroNo);
    const game::HeroUpCostInfo::NeedMaterial* need = nullptr;
    if (list)
        for (const auto& m : *list)
            if (m.Type == req.getEquipType()) need = &m;
    if (!need || need->No != (*it)->getItemNo() || (*it)->getItemNum() < need->Count)
        return Refused<game::OperateEquipResp>(0xA454);
    auto left = std::make_shared<game::BagItemRe>(**it);
    left->setItemNum((*it)->getItemNum() - need->Count);
    if (left->getItemNum() == 0) items.erase(it);
    else *it = left;
    hero.fightValue += fightValueStep;
    return Replies{{0xD101, peers::hero::ItemsChanged({left})},
                   {0xA454, peers::hero::EquipOperated(req.getHeroId(), hero.fightValue, std::to_string(*id), "",
                                                       req.getAction(), req.getEquipType())}};
}

// What composing `count` of `no` spends from `held` (item number -> count, lessened as it goes):
// each son held in full is spent, a son held short is spent as far as it goes and the rest
// composed from its own recipe. False when a material without a recipe runs short or the
// recipes go deeper than any real tree.
bool Spend(std::map<int32_t, int32_t>& held, int32_t no, int32_t count, int depth) {
    const game::ChipComposeInfo* recipe = game::XmlFile::Instance().GetChipComposeInfo(no);
    if (!recipe || !recipe->ComposeItemList || recipe->ComposeItemList->empty() || depth > game::XmlFile::kMaxComposeDepth)
        return false;
    for (const auto& son : *recipe->ComposeItemList) {
        const int64_t need = static_cast<int64_t>(son.ChipCount) * count;
        if (need <= 0 || need > INT32_MAX) return false;
        int32_t& have = held[son.ChipNo];
        const int32_t take = static_cast<int32_t>(std::min<int64_t>(have, need));
        have -= take;
        if (take < need && !Spend(held, son.ChipNo, static_cast<int32_t>(need - take), depth + 1)) return false;
    }
    return true;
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
        if (req.getAction() == 1) {
            if (auto worn = WearAwakeningMaterial(s->Bag().items, hero->second, req, s->world.heroDetail.fightValueStep)) return *worn;
        }
        if (req.getAction() == 2) {
            const int32_t room = s->world.heroDetail.bagSize;
            if (room > 0 && s->Bag().pieces.size() + s->Bag().items.size() >= static_cast<size_t>(room))
                return Refused<game::OperateEquipResp>(0xA454);  // the bag is full
            const auto id = Number(req.getEquipId());
            if (auto piece = id && *id > 0 && *id <= INT32_MAX ? Take(hero->second.worn, static_cast<int32_t>(*id)) : nullptr) {
                if (piece->getEquipInfo()) piece->getEquipInfo()->setHeroId(0);
                s->Bag().pieces.push_back(piece);
                Join(down, piece->getEquipId());
                // What the piece added goes with it.
                hero->second.fightValue = std::max(0, hero->second.fightValue - s->world.heroDetail.fightValueStep);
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
                       // The reply's count is the count used: the bag tab's tip names it.
                       {0xD103, peers::hero::Used(req, req.getPropNum(), gain == gains.end() ? std::string() : gain->second)}};
    });
    // A compose (0xD122): the recipe tree of the item spent from the bag (props and chips), short
    // sons composed on the way (one-key compose), one of the item made: 0xD101 with every changed
    // entry, for a piece of equipment 0xD107 with the new piece, then 0xD123 with the gain; a
    // recipe of one chip names that chip's entry and the count spent. Too little in the bag, or an
    // item without a recipe: refused.
    Add<game::ComposeChipReq>(routes, 0xD122, "hero detail", [s](const game::ComposeChipReq& req) {
        auto& items = s->Bag().items;
        std::map<int32_t, int32_t> held;
        for (const auto& item : items)
            if (item) held[item->getItemNo()] += item->getItemNum();
        const std::map<int32_t, int32_t> before = held;
        if (!Spend(held, req.getItemNo(), 1, 0)) return Refused<game::ComposeChipResp>(0xD123);
        std::map<int32_t, int32_t> spent;  // item number -> count still to take from the entries
        for (const auto& [no, count] : before) spent[no] = count - held[no];
        std::vector<std::shared_ptr<game::BagItemRe>> changed;
        for (auto& item : items) {
            if (!item) continue;
            int32_t& due = spent[item->getItemNo()];
            const int32_t take = std::min(due, item->getItemNum());
            if (take <= 0) continue;
            due -= take;
            auto left = std::make_shared<game::BagItemRe>(*item);
            left->setItemNum(item->getItemNum() - take);
            item = left;
            changed.push_back(left);
        }
        std::erase_if(items, [](const auto& i) { return !i || i->getItemNum() == 0; });
        auto reply = std::make_shared<game::ComposeChipResp>();
        reply->setResult(1);
        // A recipe of one chip names the chip entry spent (the chip tab redraws that cell).
        const game::ChipComposeInfo* recipe = game::XmlFile::Instance().GetChipComposeInfo(req.getItemNo());
        const bool ofOneChip = recipe && recipe->ComposeItemList && recipe->ComposeItemList->size() == 1;
        std::shared_ptr<game::BagItemRe> chip;
        for (const auto& c : changed)
            if (ofOneChip && c->getItemType() == kChipType && c->getItemNo() == recipe->ComposeItemList->front().ChipNo) chip = c;
        if (game::CommonUtils::IsEquip(req.getItemNo())) {
            // A piece of equipment: made into the bag's pieces (0xD107 after the spent chips).
            const game::EquipInfo* row = game::XmlFile::Instance().GetEquipInfo(req.getItemNo());
            int32_t equipId = 9501;
            for (const auto& p : s->Bag().pieces)
                if (p) equipId = std::max(equipId, p->getEquipId() + 1);
            auto piece = peers::hero::PieceRecord({equipId, req.getItemNo(), static_cast<uint8_t>(row ? row->Type : 0)}, 0);
            s->Bag().pieces.push_back(piece);
            reply->setItemId(chip ? chip->getItemId() : equipId);
            reply->setItemNo(chip ? chip->getItemNo() : req.getItemNo());
            reply->setItemNum(static_cast<int16_t>(chip ? recipe->ComposeItemList->front().ChipCount : 1));
            reply->setGainItem(std::to_string(req.getItemNo()) + "," + std::to_string(equipId) + ",1");
            return Replies{{0xD101, peers::hero::ItemsChanged(changed)}, {0xD107, peers::hero::PiecesChanged({piece})}, {0xD123, reply}};
        }
        int32_t nextId = 1;
        for (const auto& item : items) nextId = std::max(nextId, item->getItemId() + 1);
        std::shared_ptr<game::BagItemRe> made;
        for (const auto& item : items)
            if (item->getItemNo() == req.getItemNo()) made = item;
        if (made) {
            auto more = std::make_shared<game::BagItemRe>(*made);
            more->setItemNum(made->getItemNum() + 1);
            std::replace(items.begin(), items.end(), made, more);
            made = more;
        } else {
            made = std::make_shared<game::BagItemRe>();
            made->setItemId(std::max(nextId, 9001));
            made->setItemNo(req.getItemNo());
            made->setItemNum(1);
            if (const game::PropInfo* prop = game::XmlFile::Instance().GetPropInfo(req.getItemNo()))
                made->setItemType(static_cast<uint8_t>(prop->type));
            items.push_back(made);
        }
        changed.push_back(made);
        reply->setItemId(chip ? chip->getItemId() : made->getItemId());
        reply->setItemNo(chip ? chip->getItemNo() : req.getItemNo());
        reply->setItemNum(static_cast<int16_t>(chip ? recipe->ComposeItemList->front().ChipCount : 0));
        reply->setGainItem(std::to_string(req.getItemNo()) + "," + std::to_string(made->getItemId()) + ",1");
        return Replies{{0xD101, peers::hero::ItemsChanged(changed)}, {0xD123, reply}};
    });
    Add<game::HeroSkillUpReq>(routes, 0xA411, "hero detail", [s, state](const game::HeroSkillUpReq& req) {
        HeroDetailState& h = Of(*state, *s);
        // A hero merged in this run joins the ones read at the first request.
        const auto world = std::find_if(s->world.heroes.begin(), s->world.heroes.end(),
                                        [&](const WorldHero& w) { return w.heroId == req.getHeroId(); });
        if (!h.heroes.contains(req.getHeroId()) && world != s->world.heroes.end() && !s->createdHere)
            h.heroes[req.getHeroId()].fightValue = world->fightValue;
        auto hero = h.heroes.find(req.getHeroId());
        if (hero == h.heroes.end()) return Refused<game::HeroSkillUpResp>(0xA412);
        int32_t& level = hero->second.skills[req.getSkillNo()];
        // A level at most the hero's; one point a level, type 1 as many as the points allow.
        const int32_t heroLevel = world != s->world.heroes.end() && !s->createdHere ? world->level : INT32_MAX;
        const int32_t room = heroLevel - level;
        const int32_t steps = req.getUpType() == 1 ? std::min(room, SkillPoints(*s)) : 1;
        if (room < 1 || steps < 1 || !SpendSkillPoints(*s, steps)) return Refused<game::HeroSkillUpResp>(0xA412);
        level += steps;
        hero->second.fightValue += s->world.heroDetail.fightValueStep * steps;
        return Replies{{0xA412, peers::hero::SkillUp(req.getHeroId(), hero->second.fightValue, req.getSkillNo(), level,
                                                     *s->tech, s->lastRecoverTechTime, 1,
                                                     -s->world.heroDetail.skillSilver * steps)}};
    });
}

}  // namespace localservers
