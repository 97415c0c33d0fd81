#include "peers/HeroScripts.h"

namespace peers::hero {

using namespace game;

std::shared_ptr<HeroInfoRe> Info(int32_t heroId, int32_t heroNo, int16_t deploy, int16_t level, int32_t fightValue) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(heroNo);
    info->setDeployStatus(deploy);
    info->setHeroLevel(level);
    info->setFightValue(fightValue);
    return info;
}

std::shared_ptr<HeroDetailRe> Detail(std::shared_ptr<HeroInfoRe> info) {
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(info ? info->getHeroId() : 0);
    hero->setHeroInfo(std::move(info));
    return hero;
}

std::shared_ptr<QueryHeroResp> Heroes(std::vector<std::shared_ptr<HeroDetailRe>> list, const std::string& idStr) {
    auto r = std::make_shared<QueryHeroResp>();
    r->setResult(1);
    r->setIdStr(idStr);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(RecordList<HeroDetailRe>(list.begin(), list.end()));
    return r;
}

std::shared_ptr<HeroUpgradeResp> LevelUp(int32_t result, std::shared_ptr<HeroInfoRe> info, uint8_t sourceType,
                                         int32_t sourceChange) {
    auto r = std::make_shared<HeroUpgradeResp>();
    r->setResult(result);
    r->setHeroInfo(std::move(info));
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<HeroStarUpResp> StarUp(std::shared_ptr<HeroInfoRe> info, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<HeroStarUpResp>();
    r->setResult(1);
    r->setHeroInfo(std::move(info));
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<HeroColorUpResp> Awaken(std::shared_ptr<HeroInfoRe> info, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<HeroColorUpResp>();
    r->setResult(1);
    r->setHeroInfo(std::move(info));
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<HeroPropUseResp> Closeness(std::shared_ptr<HeroInfoRe> info) {
    auto r = std::make_shared<HeroPropUseResp>();
    r->setResult(1);
    r->setHeroInfo(std::move(info));
    return r;
}

std::shared_ptr<MergeHeroResp> Recruited(std::shared_ptr<HeroDetailRe> hero) {
    auto r = std::make_shared<MergeHeroResp>();
    r->setResult(1);
    r->setHeroDetail(std::move(hero));
    return r;
}

std::shared_ptr<BagItemRe> Item(int32_t itemId, uint8_t itemType, int32_t itemNo, int32_t itemNum) {
    auto item = std::make_shared<BagItemRe>();
    item->setItemId(itemId);
    item->setItemType(itemType);
    item->setItemNo(itemNo);
    item->setItemNum(itemNum);
    item->setColour(1);
    return item;
}

std::shared_ptr<QueryItemResp> ItemsChanged(std::vector<std::shared_ptr<BagItemRe>> list) {
    auto r = std::make_shared<QueryItemResp>();
    r->setResult(1);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(RecordList<BagItemRe>(list.begin(), list.end()));
    return r;
}

std::shared_ptr<QueryEquipResp> PiecesChanged(std::vector<std::shared_ptr<EquipDetailRe>> list) {
    auto r = std::make_shared<QueryEquipResp>();
    r->setResult(1);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(RecordList<EquipDetailRe>(list.begin(), list.end()));
    return r;
}

std::shared_ptr<PropUseResp> Used(const PropUseReq& req, int32_t itemNumLeft, const std::string& gainItem) {
    auto r = std::make_shared<PropUseResp>();
    r->setResult(1);
    r->setPropId(req.getPropId());
    r->setItemNo(req.getPropNo());
    r->setItemNum(itemNumLeft);
    r->setGainItem(gainItem);
    return r;
}

std::shared_ptr<SellItemResp> Sold(const SellItemReq& req, int32_t itemNo, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<SellItemResp>();
    r->setResult(1);
    r->setItemId(req.getItemId());
    r->setItemNo(itemNo);
    r->setNum(req.getNum());
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<ComposeChipResp> Composed(int32_t itemId, int32_t itemNo, int16_t itemNum, const std::string& gainItem,
                                          int32_t result) {
    auto r = std::make_shared<ComposeChipResp>();
    r->setResult(result);
    r->setItemId(itemId);
    r->setItemNo(itemNo);
    r->setItemNum(itemNum);
    r->setGainItem(gainItem);
    return r;
}

std::shared_ptr<EquipDetailRe> PieceRecord(const Piece& piece, int32_t heroId) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipId(piece.equipId);
    info->setHeroId(heroId);
    info->setEquipNo(piece.equipNo);
    info->setEquipType(piece.type);
    auto entry = std::make_shared<EquipDetailRe>();
    entry->setEquipId(piece.equipId);
    entry->setEquipNum(1);
    entry->setEquipInfo(std::move(info));
    return entry;
}

std::shared_ptr<HeroDetailRe> RosterHeroRecord(const RosterHero& h) {
    auto info = Info(h.heroId, h.heroNo, h.position, h.level);
    info->setQuality(h.quality);
    info->setHeroStar(h.stars);
    auto hero = Detail(std::move(info));
    RecordList<EquipDetailRe> worn;
    for (const Piece& p : h.worn) worn.push_back(PieceRecord(p, h.heroId));
    hero->setEquipCount(static_cast<int32_t>(worn.size()));
    hero->setEquipList(std::move(worn));
    return hero;
}

std::shared_ptr<RoleDetailResp> RosterDetail(int32_t roleId, const std::vector<RosterHero>& heroes,
                                             const std::vector<Piece>& bagPieces,
                                             const std::vector<std::shared_ptr<BagItemRe>>& bag) {
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setResult(1);
    info->setRoleId(roleId);
    info->setRoleName("Me");
    info->setMoney(5000);
    auto d = std::make_shared<RoleDetailResp>();
    d->setResult(1);
    d->setRoleInfo(info);
    d->setTech(3);
    RecordList<HeroDetailRe> list;
    for (const RosterHero& h : heroes) list.push_back(RosterHeroRecord(h));
    d->setHeroCount(static_cast<int32_t>(list.size()));
    d->setHeroList(std::move(list));
    RecordList<EquipDetailRe> pieces;
    for (const Piece& p : bagPieces) pieces.push_back(PieceRecord(p, 0));
    d->setBagEquipCount(static_cast<int32_t>(pieces.size()));
    d->setBagEquipList(std::move(pieces));
    d->setRoleBagCount(static_cast<int32_t>(bag.size()));
    d->setRoleBagList(RecordList<BagItemRe>(bag.begin(), bag.end()));
    return d;
}

std::vector<RosterHero> SampleRoster() {
    std::vector<Piece> six;
    for (uint8_t t = 1; t <= 6; ++t) six.push_back({800 + t, 36000000 + t, t});
    return {
        {11, 30000001, 25, 1, 1, 0, {}},
        {12, 35000001, 40, 2, 3, 2, six},
        {13, 35000002, 30, 6, 2, 1, {}},
        {14, 35000021, 20, 0, 3, 0, {}},
        {15, 35000022, 22, 0, 2, 1, {}},
        {16, 35000023, 18, 0, 2, 0, {}},
        {17, 35000024, 15, 0, 1, 0, {}},
        {18, 35000025, 12, 0, 1, 0, {}},
    };
}

std::vector<std::shared_ptr<BagItemRe>> SampleBag() {
    return {Item(701, 3, 38500021, 12), Item(702, 8, 38500001, 5), Item(703, 5, 38100001, 3)};
}

}  // namespace peers::hero
