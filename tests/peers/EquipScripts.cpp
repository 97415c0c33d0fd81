/*
 * Plays the server's side of the forge on a State of pieces, hero fight values and silver.
 * State::Of reads it from a role detail, the request functions look a piece up by id, check,
 * change the state and answer from the changed values, and ApplyTo writes the result back into a
 * detail. A piece and the hero wearing it are linked by hero id alone, so fight value gains have
 * to be applied to both. Checks come before changes, so a refused request leaves the state as it
 * was.
 */
#include "peers/EquipScripts.h"

#include <algorithm>
#include <sstream>

namespace peers::equip {

using namespace game;

// Returns a pointer into the vector, valid until pieces are added or erased. With a repeated id
// the first piece is found.
Piece* State::Find(int32_t equipId) {
    for (Piece& p : pieces)
        if (p.equipId == equipId) return &p;
    return nullptr;
}

int32_t State::HeroFightValue(int32_t heroId) const {
    for (const HeroValue& h : heroes)
        if (h.heroId == heroId) return h.fightValue;
    return 0;
}

void State::RaiseHero(int32_t heroId, int32_t by) {
    for (HeroValue& h : heroes)
        if (h.heroId == heroId) h.fightValue += by;
}

namespace {

// The id comes from the entry itself, so a piece without equipment information is still kept, with
// its number, level and values at 0.
Piece PieceOf(const EquipDetailRe& entry, int32_t heroId) {
    Piece p;
    p.equipId = entry.getEquipId();
    p.heroId = heroId;
    if (const auto& info = entry.getEquipInfo()) {
        p.equipNo = info->getEquipNo();
        p.level = info->getLevel();
        p.exp = info->getExp();
        p.refineLv = info->getRefineLv();
        p.fightValue = info->getFightValue();
    }
    return p;
}

// The inverse of PieceOf. The information record is created when missing, so the dereference below
// has a target.
void Write(const Piece& p, EquipDetailRe& entry) {
    if (!entry.getEquipInfo()) entry.setEquipInfo(std::make_shared<EquipInfoRe>());
    EquipInfoRe& info = *entry.getEquipInfo();
    info.setEquipId(p.equipId);
    info.setHeroId(p.heroId);
    info.setEquipNo(p.equipNo);
    info.setLevel(p.level);
    info.setExp(p.exp);
    info.setRefineLv(p.refineLv);
    info.setFightValue(p.fightValue);
}

// One strengthen of `equipId`: the piece and its hero one level and one step up, the cost paid.
// Returns the result code.
int32_t LevelUp(State& state, int32_t equipId, int32_t shortage) {
    // The piece is looked up before the silver is compared, so an unknown id answers kNoSuchPiece
    // even when the purse is short too. The shortage code is an argument because the two
    // strengthen requests use different ones.
    Piece* piece = state.Find(equipId);
    if (!piece) return kNoSuchPiece;
    if (state.silver < state.strengthenSilver) return shortage;
    state.silver -= state.strengthenSilver;
    piece->level = static_cast<int16_t>(piece->level + 1);
    piece->fightValue += kFightValueStep;
    state.RaiseHero(piece->heroId, kFightValueStep);
    return 1;
}

}  // namespace

// The two costs are not part of a role detail and stay 0, which makes strengthening and refining
// free until the caller sets them.
State State::Of(const RoleDetailResp& detail) {
    State s;
    if (const auto& info = detail.getRoleInfo()) s.silver = info->getMoney();
    for (const auto& entry : detail.getBagEquipList())
        if (entry) s.pieces.push_back(PieceOf(*entry, 0));
    for (const auto& hero : detail.getHeroList()) {
        if (!hero) continue;
        // A hero without information still gets an entry, at 0, so that RaiseHero can find it
        // later.
        s.heroes.push_back({hero->getHeroId(), hero->getHeroInfo() ? hero->getHeroInfo()->getFightValue() : 0});
        for (const auto& entry : hero->getEquipList())
            if (entry) s.pieces.push_back(PieceOf(*entry, hero->getHeroId()));
    }
    return s;
}

void State::ApplyTo(RoleDetailResp& detail) const {
    if (const auto& info = detail.getRoleInfo()) info->setMoney(silver);
    auto update = [this](EquipDetailRe& entry) {
        for (const Piece& p : pieces)
            if (p.equipId == entry.getEquipId()) Write(p, entry);
    };
    // Melted pieces leave the bag.
    RecordList<EquipDetailRe> bag;
    // The bag is rebuilt instead of erased in place: entries whose id is still among the pieces
    // are updated and kept, the others and null ones are dropped. With pieces 1 and 3 left, a bag
    // of 1, 2, 3 becomes 1, 3.
    for (const auto& entry : detail.getBagEquipList()) {
        if (!entry) continue;
        if (std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.equipId == entry->getEquipId(); }))
            continue;
        update(*entry);
        bag.push_back(entry);
    }
    // Counted before the move, while the new bag still holds its entries.
    detail.setBagEquipCount(static_cast<int32_t>(bag.size()));
    detail.setBagEquipList(std::move(bag));
    for (const auto& hero : detail.getHeroList()) {
        if (!hero) continue;
        if (hero->getHeroInfo()) hero->getHeroInfo()->setFightValue(HeroFightValue(hero->getHeroId()));
        for (const auto& entry : hero->getEquipList())
            if (entry) update(*entry);
    }
}

std::shared_ptr<EquipUpResp> Strengthen(State& state, const EquipUpReq& req) {
    auto r = std::make_shared<EquipUpResp>();
    r->setHeroId(req.getHeroId());
    r->setEquipId(req.getEquipId());
    const int32_t cost = state.strengthenSilver;
    r->setResult(LevelUp(state, req.getEquipId(), kNotEnoughSilver));
    if (r->getResult() != 1) return r;
    // Result 1 means LevelUp found this id and removed nothing, so the second lookup cannot return
    // null.
    const Piece& p = *state.Find(req.getEquipId());
    // The hero is the one recorded on the piece, not the one named in the request. For a bag piece
    // that is hero 0, whose value reads as 0.
    r->setFightValue(state.HeroFightValue(p.heroId));
    r->setEquipLevel(p.level);
    r->setEquipFightValue(p.fightValue);
    r->setSourceType(kSilver);
    // What was paid, as a negative change: with 100 silver and a cost of 30 the state keeps 70 and
    // the reply says -30.
    r->setSourceChange(-cost);
    r->setExp(p.exp);
    return r;
}

std::shared_ptr<EquipOneKeyStrengthResp> OneKeyStrengthen(State& state, const EquipOneKeyStrengthReq& req) {
    auto r = std::make_shared<EquipOneKeyStrengthResp>();
    r->setHeroId(req.getHeroId());
    r->setEquipId(req.getEquipId());
    const int32_t cost = state.strengthenSilver;
    // Shares LevelUp with Strengthen, so one call is one level here as well; the shortage code is
    // what differs.
    r->setResult(LevelUp(state, req.getEquipId(), kNotEnoughSilverOneKey));
    if (r->getResult() != 1) return r;
    const Piece& p = *state.Find(req.getEquipId());
    r->setFightValue(state.HeroFightValue(p.heroId));
    r->setEquipLevel(p.level);
    r->setEquipFightValue(p.fightValue);
    r->setExp(p.exp);
    r->setSourceType(kSilver);
    r->setSourceChange(-cost);
    return r;
}

std::shared_ptr<EquipRefineResp> Refine(State& state, const EquipRefineReq& req) {
    auto r = std::make_shared<EquipRefineResp>();
    r->setHeroId(req.getHeroId());
    r->setEquipId(req.getId());
    Piece* piece = state.Find(req.getId());
    if (!piece) {
        r->setResult(kNoSuchPiece);
        return r;
    }
    // Silver equal to the cost is enough and leaves 0. Returning here, before the deduction, keeps
    // the piece and its hero untouched.
    if (state.silver < state.refineSilver) {
        r->setResult(kNotEnoughSilver);
        return r;
    }
    state.silver -= state.refineSilver;
    piece->refineLv += 1;
    piece->fightValue += kFightValueStep;
    state.RaiseHero(piece->heroId, kFightValueStep);
    r->setResult(1);
    r->setRefineLevel(piece->refineLv);
    r->setEquipFightValue(piece->fightValue);
    // Read after RaiseHero, so a worn piece taking its hero from 200 to 210 reports 210.
    r->setFightValue(state.HeroFightValue(piece->heroId));
    r->setSourceType(kSilver);
    r->setSourceChange(-state.refineSilver);
    return r;
}

std::shared_ptr<MergeEquipResp> Merge(State& state, const MergeEquipReq& req) {
    auto r = std::make_shared<MergeEquipResp>();
    r->setHeroId(req.getHeroId());
    r->setEquipId(req.getEquipId());
    Piece* piece = state.Find(req.getEquipId());
    if (!piece) {
        r->setResult(kNoSuchPiece);
        return r;
    }
    // The piece and its hero rise by the same step, as in a strengthen, so the two stay in line.
    // No silver check is needed because the change is 0.
    piece->fightValue += kFightValueStep;
    state.RaiseHero(piece->heroId, kFightValueStep);
    r->setResult(1);
    r->setFightValue(state.HeroFightValue(piece->heroId));
    r->setEquipNo(piece->equipNo);
    r->setEquipFightValue(piece->fightValue);
    r->setSourceType(kSilver);
    r->setSourceChange(0);
    return r;
}

std::shared_ptr<EquipResolveResp> Melt(State& state, const EquipResolveReq& req, const std::string& yields,
                                       const std::string& resetEquipInfo) {
    auto r = std::make_shared<EquipResolveResp>();
    r->setResolveType(req.getResolveType());
    std::vector<int32_t> ids;
    std::stringstream in(req.getEquipIds());
    // Splits on colons: "12:15:" gives 12 and 15, and empty parts as in "12::15" are skipped. A
    // part that is no number, or too large for an int, makes stoi throw and ends in a refusal.
    for (std::string part; std::getline(in, part, ':');) {
        if (part.empty()) continue;
        try {
            ids.push_back(std::stoi(part));
        } catch (const std::exception&) {
            r->setResult(kNoSuchPiece);
            return r;
        }
    }
    // Checks the whole list before anything is erased, so one unknown id refuses the request with
    // the other pieces still in place.
    for (int32_t id : ids)
        if (!state.Find(id)) {
            r->setResult(kNoSuchPiece);
            return r;
        }
    // Erasing moves the remaining pieces, so pointers from an earlier Find must not be used
    // afterwards. An id listed twice has the same effect as once.
    std::erase_if(state.pieces,
                  [&](const Piece& p) { return std::find(ids.begin(), ids.end(), p.equipId) != ids.end(); });
    r->setResult(1);
    r->setResolveItems(yields);
    r->setResetEquipInfo(resetEquipInfo);
    return r;
}

}  // namespace peers::equip
