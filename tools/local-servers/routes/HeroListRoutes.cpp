// The hero screens' part of the world: each hero's record with its quality, stars and worn
// pieces, the hero bag (section "heroBag") in the role detail, and the refresh the hero list
// sends when it closes after a mine line-up on the world map.
#include "RouteKit.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

std::shared_ptr<game::HeroDetailRe> GameWorld::State::HeroRecord(const WorldHero& h) {
    peers::hero::RosterHero hero;
    hero.heroId = h.heroId;
    hero.heroNo = h.heroNo;
    hero.level = h.level;
    hero.position = h.position;
    hero.quality = h.quality;
    hero.stars = h.stars;
    for (const WorldPiece& p : h.worn) hero.worn.push_back({p.equipId, p.equipNo, p.type});
    auto record = peers::hero::RosterHeroRecord(hero);
    // The gems seated in the worn pieces.
    for (const WorldPiece& p : h.worn) {
        if (p.stones.empty()) continue;
        for (const auto& entry : record->getEquipList()) {
            const auto& info = entry ? entry->getEquipInfo() : nullptr;
            if (!info || info->getEquipId() != p.equipId) continue;
            game::RecordList<game::EquipStoneRe> stones;
            for (const WorldPiece::Stone& st : p.stones) {
                auto stone = std::make_shared<game::EquipStoneRe>();
                stone->setSeat(st.seat);
                stone->setStoneNo(st.stoneNo);
                stones.push_back(stone);
            }
            info->setStoneNum(static_cast<int32_t>(stones.size()));
            info->setStoneList(std::move(stones));
        }
    }
    // The worn pieces' strengthen and refine state and fight value, as the bag's pieces carry theirs.
    for (const auto& entry : record->getEquipList())
        for (const WorldPiece& p : h.worn)
            if (entry && entry->getEquipInfo() && entry->getEquipId() == p.equipId) {
                entry->getEquipInfo()->setLevel(p.level);
                entry->getEquipInfo()->setExp(p.exp);
                entry->getEquipInfo()->setRefineLv(p.refineLv);
                entry->getEquipInfo()->setFightValue(p.fightValue);
            }
    if (record->getHeroInfo()) record->getHeroInfo()->setFightValue(h.fightValue);
    if (record->getHeroInfo()) {
        record->getHeroInfo()->setIntimacyLevel(h.intimacyLevel);
        record->getHeroInfo()->setIntimacyValue(h.intimacyValue);
    }
    return record;
}

void GameWorld::State::ApplyHeroBag(game::RoleDetailResp& d) const {
    const WorldHeroBag& bag = world.heroBag;
    if (!bag.present) return;
    game::RecordList<game::EquipDetailRe> pieces;
    for (const WorldPiece& p : bag.equipment) {
        pieces.push_back(peers::hero::PieceRecord({p.equipId, p.equipNo, p.type}, 0));
        if (const auto& info = pieces.back()->getEquipInfo()) {
            info->setLevel(p.level);
            info->setExp(p.exp);
            info->setRefineLv(p.refineLv);
            info->setFightValue(p.fightValue);
        }
    }
    d.setBagEquipCount(static_cast<int32_t>(pieces.size()));
    d.setBagEquipList(std::move(pieces));
    game::RecordList<game::BagItemRe> items = d.getRoleBagList();
    for (auto [list, type] : {std::pair{&bag.props, uint8_t{5}}, std::pair{&bag.stones, uint8_t{3}}, std::pair{&bag.chips, uint8_t{8}}})
        for (const WorldHeroBag::Entry& e : *list) items.push_back(peers::hero::Item(e.itemId, type, e.itemNo, e.count));
    d.setRoleBagCount(static_cast<int32_t>(items.size()));
    d.setRoleBagList(std::move(items));
}

void HeroListRoutes(std::vector<Route>& routes, const WorldState&) {
    routes.push_back({0xC061, "heroes", nullptr, [](const MessageBody*) {
                          return Replies{{0xC062, Empty("MutualRefershResp")}};
                      }});
}

}  // namespace localservers
