/*
 * Builds the records with which a test server answers about heroes, items, equipment, formations
 * and chests, and plays the server's part for gems. Most functions fill one reply from their
 * arguments and keep nothing. The roster functions nest pieces in heroes and heroes in a role's
 * detail. GemState::Of copies such a detail into a state of its own; Inlay and ComposeGems check a
 * request against it, change it only when the request is accepted, and return the reply with a bag
 * notice, or with null when refused. Both hold copies, so later requests do not alter a reply
 * already made.
 */
#include "peers/HeroScripts.h"

#include <algorithm>

namespace peers::hero {

using namespace game;

// Sets the fields that the callers share; the rest keep the record's own defaults.
// RosterHeroRecord adds quality and stars afterwards.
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
    // The id is read before info is moved away on the next line. Without info the hero gets id 0.
    hero->setHeroId(info ? info->getHeroId() : 0);
    hero->setHeroInfo(std::move(info));
    return hero;
}

std::shared_ptr<QueryHeroResp> Heroes(std::vector<std::shared_ptr<HeroDetailRe>> list, const std::string& idStr) {
    auto r = std::make_shared<QueryHeroResp>();
    r->setResult(1);
    r->setIdStr(idStr);
    // The count is taken from the list itself, here and in the other list replies, so that the two
    // agree.
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(RecordList<HeroDetailRe>(list.begin(), list.end()));
    return r;
}

// The currency fields are sent whatever the result is, so a caller that scripts a refusal chooses
// its sourceChange as well.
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

// The same reply type as Awaken, with the hero and currency fields left as a new record has them.
std::shared_ptr<HeroColorUpResp> AwakenRefused(int32_t result) {
    auto r = std::make_shared<HeroColorUpResp>();
    r->setResult(result);
    return r;
}

std::shared_ptr<HeroPropUseResp> Closeness(std::shared_ptr<HeroInfoRe> info) {
    auto r = std::make_shared<HeroPropUseResp>();
    r->setResult(1);
    r->setHeroInfo(std::move(info));
    return r;
}

std::shared_ptr<HeroPropUseResp> ClosenessRefused(int32_t result) {
    auto r = std::make_shared<HeroPropUseResp>();
    r->setResult(result);
    return r;
}

std::shared_ptr<MergeHeroResp> Recruited(std::shared_ptr<HeroDetailRe> hero) {
    auto r = std::make_shared<MergeHeroResp>();
    r->setResult(1);
    r->setHeroDetail(std::move(hero));
    return r;
}

// Colour is fixed at 1, also for the gems that AddGems creates through this function.
std::shared_ptr<BagItemRe> Item(int32_t itemId, uint8_t itemType, int32_t itemNo, int32_t itemNum) {
    auto item = std::make_shared<BagItemRe>();
    item->setItemId(itemId);
    item->setItemType(itemType);
    item->setItemNo(itemNo);
    item->setItemNum(itemNum);
    item->setColour(1);
    return item;
}

// Count is the number of entries, not the sum of their amounts: one entry of 12 pieces counts as
// 1. The list takes the caller's pointers, which is why Notice copies its items before it calls
// this.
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

// Prop id and number are echoed from the request, while the item number sent is what is left after
// the use, which the caller works out.
std::shared_ptr<PropUseResp> Used(const PropUseReq& req, int32_t itemNumLeft, const std::string& gainItem) {
    auto r = std::make_shared<PropUseResp>();
    r->setResult(1);
    r->setPropId(req.getPropId());
    r->setItemNo(req.getPropNo());
    r->setItemNum(itemNumLeft);
    r->setGainItem(gainItem);
    return r;
}

// Here num echoes the amount in the request, so it is the number sold, not the number left as in
// Used. The itemNo comes from the caller.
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

// The piece's id goes into the entry and into its info, and the two must match. The hero id tells
// where the piece is: the wearer's id, or 0 for a piece in the bag, as RosterDetail passes it.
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
    // The roster position is passed as the deploy status; no fight value is given, so Info's
    // default applies.
    auto info = Info(h.heroId, h.heroNo, h.position, h.level);
    info->setQuality(h.quality);
    info->setHeroStar(h.stars);
    auto hero = Detail(std::move(info));
    RecordList<EquipDetailRe> worn;
    // Each worn piece carries its wearer's id. Inlay later finds a piece by both ids, so another
    // hero id here would make its requests fail.
    for (const Piece& p : h.worn) worn.push_back(PieceRecord(p, h.heroId));
    // The size is read before the list is moved; after the move it could no longer be relied on.
    // RosterDetail keeps the same order.
    hero->setEquipCount(static_cast<int32_t>(worn.size()));
    hero->setEquipList(std::move(worn));
    return hero;
}

// Name, money and tech are fixed, so a GemState made from this detail starts with 5000 silver. The
// bag's items are shared with the caller, not copied.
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
    // Hero id 0 marks the piece as worn by nobody.
    for (const Piece& p : bagPieces) pieces.push_back(PieceRecord(p, 0));
    d->setBagEquipCount(static_cast<int32_t>(pieces.size()));
    d->setBagEquipList(std::move(pieces));
    d->setRoleBagCount(static_cast<int32_t>(bag.size()));
    d->setRoleBagList(RecordList<BagItemRe>(bag.begin(), bag.end()));
    return d;
}

// Eight heroes with ids 11 to 18, of whom only hero 12 wears anything. Tests may rely on these ids
// and numbers, so changing one can change what they expect.
std::vector<RosterHero> SampleRoster() {
    std::vector<Piece> six;
    // One piece for each type from 1 to 6: type 1 has id 801 and number 36000001, type 6 has id
    // 806 and number 36000006.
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
    // The last entry has the type that AddGems gives to gems, so a state made from this bag starts
    // with three gems of number 38100001.
    return {Item(701, 3, 38500021, 12), Item(702, 8, 38500001, 5), Item(703, 5, 38100001, 3)};
}

}  // namespace peers::hero

namespace peers::hero {

using namespace game;

std::shared_ptr<QueryFightDeployResp> Formation(const std::vector<std::pair<int32_t, uint8_t>>& deployed,
                                                uint8_t deployType) {
    auto r = std::make_shared<QueryFightDeployResp>();
    r->setResult(1);
    r->setDeployType(deployType);
    RecordList<FightDeployRe> list;
    // Each pair is a hero id and then its position; the order given is the order sent.
    for (auto [heroId, position] : deployed) list.push_back(std::make_shared<FightDeployRe>(heroId, position));
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

std::shared_ptr<DeployChangeResp> DeployChanged(int32_t heroId, uint8_t position, int32_t fightValue, int32_t changeHeroId,
                                                uint8_t changeHeroPosition, int32_t changeHeroFightValue, int32_t result) {
    auto r = std::make_shared<DeployChangeResp>();
    r->setResult(result);
    r->setHeroId(heroId);
    r->setPosition(position);
    r->setFightValue(fightValue);
    r->setChangeHeroId(changeHeroId);
    r->setChangeHeroPosition(changeHeroPosition);
    r->setChangeHeroFightValue(changeHeroFightValue);
    return r;
}

std::shared_ptr<BuyDeployPosResp> CampBought(const std::string& deployPosOpenStr, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<BuyDeployPosResp>();
    r->setResult(1);
    r->setDeployPosOpenStr(deployPosOpenStr);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

namespace {
// A template because the two chest replies are different types with the same setters. One function
// keeps the free draw fields equal in both, so a field added here reaches ChestState and
// ChestDrawn alike.
template <class Reply>
void SetDraws(Reply& r, const FreeDraws& d) {
    r.setChestLimit(d.chestLimit);
    r.setChestMoneyNum(d.chestMoneyNum);
    r.setLastChestMoneyTime(d.lastChestMoneyTime);
    r.setLastChestCoinTime(d.lastChestCoinTime);
    r.setLastRecruitHeroTime(d.lastRecruitHeroTime);
    r.setChestMoneySpaceTime(d.chestMoneySpaceTime);
    r.setChestCoinSpaceTime(d.chestCoinSpaceTime);
    r.setRecruitHeroSpaceTime(d.recruitHeroSpaceTime);
    r.setOneRecruitCoinOpTimes(d.oneRecruitCoinOpTimes);
    r.setOneRecrutiHeroNum(d.oneRecrutiHeroNum);
}
}  // namespace

std::shared_ptr<QueryChestResp> ChestState(const FreeDraws& draws) {
    auto r = std::make_shared<QueryChestResp>();
    r->setResult(1);
    SetDraws(*r, draws);
    return r;
}

std::shared_ptr<ChestItemResp> ChestDrawn(uint8_t action, const std::vector<std::tuple<int32_t, uint8_t, uint8_t>>& items,
                                          uint8_t sourceType, int32_t sourceChange, const FreeDraws& draws, int32_t result) {
    auto r = std::make_shared<ChestItemResp>();
    r->setResult(result);
    r->setAction(action);
    RecordList<ChestItemRe> list;
    // Entry ids run 900, 901 and so on and start again with each call, so they are unique within
    // one reply only.
    int32_t id = 900;
    // The tuple's order is number, amount, type. The last two are both uint8_t, so the compiler
    // does not notice if a caller swaps them.
    for (auto [itemNo, itemNum, itemType] : items) {
        auto item = std::make_shared<ChestItemRe>();
        item->setId(id++);
        item->setItemNo(itemNo);
        item->setItemNum(itemNum);
        item->setItemType(itemType);
        list.push_back(item);
    }
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    SetDraws(*r, draws);
    return r;
}

std::shared_ptr<QueryRecruitHeroResp> RecruitList(const std::vector<std::array<int32_t, 4>>& heroes) {
    auto r = std::make_shared<QueryRecruitHeroResp>();
    r->setResult(1);
    RecordList<QueryRecuitHeroRe> list;
    for (const auto& h : heroes) {
        auto e = std::make_shared<QueryRecuitHeroRe>();
        // The four values of a row are, in order, the hero's number, the cost in pieces, the cost
        // in silver and the number remaining. All are int32_t, so only the order tells them apart.
        e->setNo(h[0]);
        e->setCostNum(h[1]);
        e->setCostSilver(h[2]);
        e->setRemainNum(h[3]);
        list.push_back(e);
    }
    r->setHeroListCount(static_cast<int32_t>(list.size()));
    r->setRecruitHeroList(std::move(list));
    return r;
}

std::shared_ptr<OperateEquipResp> EquipOperated(int32_t heroId, int32_t fightValue, const std::string& upEquipId,
                                                const std::string& downEquipId, uint8_t action, uint8_t equipType) {
    auto r = std::make_shared<OperateEquipResp>();
    r->setResult(1);
    r->setHeroId(heroId);
    r->setFightValue(fightValue);
    r->setUpEquipId(upEquipId);
    r->setDownEquipId(downEquipId);
    r->setAction(action);
    r->setEquipType(equipType);
    return r;
}

std::shared_ptr<HeroSkillUpResp> SkillUp(int32_t heroId, int32_t fightValue, int32_t skillNo, int32_t skillLevel, int32_t tech,
                                         int64_t lastRecoverTechTime, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<HeroSkillUpResp>();
    r->setResult(1);
    r->setHeroId(heroId);
    r->setFightValue(fightValue);
    r->setSkillNo(skillNo);
    r->setSkillLevel(skillLevel);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    r->setTech(tech);
    r->setLastRecoverTechTime(lastRecoverTechTime);
    return r;
}

// A notice without a result field set, unlike the replies above.
std::shared_ptr<NotifyRefTechResp> TechNotice(int32_t tech, int64_t lastRefTechTime, int16_t buyTimeNum) {
    auto r = std::make_shared<NotifyRefTechResp>();
    r->setTech(tech);
    r->setLastRefTechTime(lastRefTechTime);
    r->setBuyTimeNum(buyTimeNum);
    return r;
}

// ---- gems ----

namespace {

constexpr uint8_t kSilver = 1;
// The flag of an inlay request. Inlay refuses other values.
constexpr uint8_t kSeat = 0, kTakeOut = 1;
// Both ends are valid seats: 1 and 5 pass, 0 and 6 are refused.
constexpr uint8_t kFirstSeat = 1, kLastSeat = 5;
constexpr uint8_t kPropType = 5;

// Copying the record alone would leave both pieces pointing at the same stones, so each stone is
// copied as well. Null entries are left out, which can make the copy's list shorter.
std::shared_ptr<EquipInfoRe> CopyOf(const EquipInfoRe& piece) {
    auto copy = std::make_shared<EquipInfoRe>(piece);
    RecordList<EquipStoneRe> stones;
    for (const auto& s : piece.getStoneList())
        if (s) stones.push_back(std::make_shared<EquipStoneRe>(*s));
    copy->setStoneList(std::move(stones));
    return copy;
}

// The bag notice of the given items as they now stand.
std::shared_ptr<QueryItemResp> Notice(std::vector<std::shared_ptr<BagItemRe>> items) {
    // AddGems changes bag items in place, so without copies a notice already made would show later
    // amounts. The items must not be null.
    std::vector<std::shared_ptr<BagItemRe>> copies;
    for (const auto& i : items) copies.push_back(std::make_shared<BagItemRe>(*i));
    return ItemsChanged(std::move(copies));
}

// `count` more (or fewer) of gem `itemNo`; a gem new to the bag gets the next id.
std::shared_ptr<BagItemRe> AddGems(GemState& state, int32_t itemNo, int32_t count) {
    // A gem already in the bag is changed in place. At 0 it stays in the bag, so the notice can
    // report 0 and a later gain reuses its id. For a negative count the callers first check that
    // enough gems are there; otherwise the amount would fall below 0.
    for (const auto& item : state.bag)
        if (item && item->getItemNo() == itemNo) {
            item->setItemNum(item->getItemNum() + count);
            return item;
        }
    auto item = Item(state.nextItemId++, kPropType, itemNo, count);
    state.bag.push_back(item);
    return item;
}

}  // namespace

// Pieces from the bag and from the heroes go into one list, where each piece's hero id tells them
// apart. Everything is copied, so the detail stays as it was.
GemState GemState::Of(const RoleDetailResp& detail) {
    GemState s;
    if (const auto& info = detail.getRoleInfo()) s.silver = info->getMoney();
    for (const auto& entry : detail.getBagEquipList())
        if (entry && entry->getEquipInfo()) s.pieces.push_back(CopyOf(*entry->getEquipInfo()));
    for (const auto& hero : detail.getHeroList()) {
        if (!hero) continue;
        // A hero without info is still listed, with fight value 0.
        s.heroFightValues.emplace_back(hero->getHeroId(), hero->getHeroInfo() ? hero->getHeroInfo()->getFightValue() : 0);
        for (const auto& entry : hero->getEquipList())
            if (entry && entry->getEquipInfo()) s.pieces.push_back(CopyOf(*entry->getEquipInfo()));
    }
    for (const auto& item : detail.getRoleBagList()) {
        if (!item) continue;
        s.bag.push_back(std::make_shared<BagItemRe>(*item));
        // Keeps the next id above the ids seen so far: after items 701, 702 and 703 it is at least
        // 704, so a new gem cannot take the id of an item in the bag.
        s.nextItemId = std::max(s.nextItemId, item->getItemId() + 1);
    }
    return s;
}

// A gem used up stays in the bag with amount 0 and counts as absent here. The pointer belongs to
// the bag and must not be deleted.
BagItemRe* GemState::Gem(int32_t itemNo) {
    for (const auto& item : bag)
        if (item && item->getItemNo() == itemNo && item->getItemNum() > 0) return item.get();
    return nullptr;
}

// Puts a gem into a seat or takes one out. All checks come before the first change, so a refused
// request leaves the state untouched and returns null in place of the notice.
std::pair<std::shared_ptr<InlayStoneResp>, std::shared_ptr<QueryItemResp>> Inlay(GemState& state, const InlayStoneReq& req) {
    auto r = std::make_shared<InlayStoneResp>();
    r->setHeroId(req.getHeroId());
    r->setEquipId(req.getEquipId());
    r->setSourceType(kSilver);
    // The reply starts as a refusal, and the early returns rely on it. An unknown piece, a bad
    // seat, an unknown flag and a missing gem therefore all give this result.
    r->setResult(kNoSuchGem);
    std::shared_ptr<EquipInfoRe> piece;
    // Both ids must match, so a request that names the right piece but the wrong hero is refused.
    // For a piece in the bag the request's hero id is 0.
    for (const auto& p : state.pieces)
        if (p && p->getEquipId() == req.getEquipId() && p->getHeroId() == req.getHeroId()) piece = p;
    const uint8_t seat = req.getSeat();
    if (!piece || seat < kFirstSeat || seat > kLastSeat) return {r, nullptr};
    // The value is the one stored when the state was made; gems do not change it. If no hero has
    // the requested id, the field keeps its default.
    for (auto [heroId, fightValue] : state.heroFightValues)
        if (heroId == req.getHeroId()) r->setFightValue(fightValue);
    // A working copy of the list: the piece itself changes only when the finished list is set
    // below.
    RecordList<EquipStoneRe> stones = piece->getStoneList();
    auto seated = std::find_if(stones.begin(), stones.end(), [seat](const auto& s) { return s && s->getSeat() == seat; });
    std::shared_ptr<BagItemRe> moved;
    if (req.getFlag() == kSeat) {
        // Seating needs an empty seat and at least one such gem in the bag, so the removal of one
        // below cannot go under 0. It costs no silver, and sourceChange is left unset.
        if (seated != stones.end() || !state.Gem(req.getStoneNo())) return {r, nullptr};
        auto stone = std::make_shared<EquipStoneRe>();
        stone->setSeat(seat);
        stone->setStoneNo(req.getStoneNo());
        stones.push_back(stone);
        moved = AddGems(state, req.getStoneNo(), -1);
    } else if (req.getFlag() == kTakeOut) {
        if (seated == stones.end()) return {r, nullptr};
        // Exactly enough silver passes: with a cost of 100, a silver of 100 is accepted and ends
        // at 0, while 99 is refused.
        if (state.silver < state.removeCost) {
            r->setResult(kNotEnoughSilverForGems);
            return {r, nullptr};
        }
        // Read before the erase, which makes the iterator invalid and may free the stone.
        const int32_t stoneNo = (*seated)->getStoneNo();
        stones.erase(seated);
        state.silver -= state.removeCost;
        r->setSourceChange(-state.removeCost);
        // Adds to the gem's entry in the bag, or makes a new one with a fresh id if the bag has
        // none.
        moved = AddGems(state, stoneNo, 1);
    } else {
        return {r, nullptr};
    }
    piece->setStoneList(std::move(stones));
    // Counted from the piece, because the local list has just been moved from.
    piece->setStoneNum(static_cast<int32_t>(piece->getStoneList().size()));
    r->setResult(1);
    r->setEquipInfo(CopyOf(*piece));
    return {r, Notice({moved})};
}

// Turns kGemsPerCompose gems of one number into one gem of another, made times over. It is all or
// nothing: if the gems or the silver do not cover the full count, none are made.
std::pair<std::shared_ptr<CompStoneResp>, std::shared_ptr<QueryItemResp>> ComposeGems(GemState& state, const CompStoneReq& req) {
    auto r = std::make_shared<CompStoneResp>();
    r->setSourceType(kSilver);
    r->setResult(kNoSuchGem);
    const int32_t made = req.getCompCount();
    if (made < 1) return {r, nullptr};
    // The count comes from the request, so the products are taken in 64 bits: 2000000000 times 2
    // would already overflow an int32_t.
    const int64_t needed = static_cast<int64_t>(made) * kGemsPerCompose;
    const BagItemRe* material = state.Gem(req.getStoneNo1());
    // The same number for material and product is refused, since both changes would then fall on
    // one bag entry.
    if (!material || material->getItemNum() < needed || req.getStoneNo2() == req.getStoneNo1()) return {r, nullptr};
    const int64_t cost = static_cast<int64_t>(made) * state.composeCost;
    if (state.silver < cost) {
        r->setResult(kNotEnoughSilverForGems);
        return {r, nullptr};
    }
    // The cast loses nothing, because cost is at most silver here; in the same way needed is at
    // most the amount in the bag.
    state.silver -= static_cast<int32_t>(cost);
    r->setSourceChange(-static_cast<int32_t>(cost));
    r->setResult(1);
    auto used = AddGems(state, req.getStoneNo1(), -static_cast<int32_t>(needed));
    auto gained = AddGems(state, req.getStoneNo2(), made);
    // The notice lists the material first and then the product, each with its new total. Material
    // used up completely appears with amount 0.
    return {r, Notice({used, gained})};
}

}  // namespace peers::hero
