#pragma once
// Scripts of the game server for the forge: the five equipment replies (strengthen, one-key
// strengthen, refine, merge, melt or recast) made from a request and the equipment state the
// server keeps (the pieces, the heroes' fight values, the role's silver), which each success
// changes. Used by the tests and by local-servers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"

namespace peers::equip {

// Result codes: the request names no piece the role owns; not enough silver for a strengthen
// or a refine; for a one-key strengthen.
inline constexpr int32_t kNoSuchPiece = 0;
inline constexpr int32_t kNotEnoughSilver = 120011;
inline constexpr int32_t kNotEnoughSilverOneKey = 126221;
// The resource type of silver.
inline constexpr uint8_t kSilver = 1;
// The fight value a level, a refine step or a merge adds to the piece and to its hero.
inline constexpr int32_t kFightValueStep = 10;

struct Piece {
    int32_t equipId = 0;
    int32_t heroId = 0;  // the hero wearing it; 0 in the bag
    int32_t equipNo = 0;
    int16_t level = 0;
    int32_t exp = 0;
    int32_t refineLv = 0;
    int32_t fightValue = 0;
};

struct HeroValue {
    int32_t heroId = 0;
    int32_t fightValue = 0;
};

struct State {
    std::vector<Piece> pieces;
    std::vector<HeroValue> heroes;
    int32_t silver = 0;
    int32_t strengthenSilver = 0;  // the cost of one strengthen (one-key too)
    int32_t refineSilver = 0;      // the cost of one refine step

    Piece* Find(int32_t equipId);
    // The fight value of `heroId` (0 for none: a bag piece).
    int32_t HeroFightValue(int32_t heroId) const;
    // Adds to the hero's fight value; nothing for hero 0 or an unknown one.
    void RaiseHero(int32_t heroId, int32_t by);

    // The pieces of a role detail (the bag's and the heroes' worn ones), the heroes' fight
    // values and the role's silver (the role information's money).
    static State Of(const game::RoleDetailResp& detail);
    // Writes the kept pieces, fight values and silver back into a role detail of that role.
    void ApplyTo(game::RoleDetailResp& detail) const;
};

// 0xA455 -> 0xA456: one level up for `strengthenSilver` (the eaten pieces and debris are not
// looked at); not enough silver: 120011; an unknown piece: kNoSuchPiece.
std::shared_ptr<game::EquipUpResp> Strengthen(State& state, const game::EquipUpReq& req);
// 0xA463 -> 0xA464: the same one level up; not enough silver: 126221.
std::shared_ptr<game::EquipOneKeyStrengthResp> OneKeyStrengthen(State& state, const game::EquipOneKeyStrengthReq& req);
// 0xA461 -> 0xA462: one refine step up for `refineSilver`; not enough silver: 120011.
std::shared_ptr<game::EquipRefineResp> Refine(State& state, const game::EquipRefineReq& req);
// 0xA457 -> 0xA458: the piece keeps its number and gains one fight value step, for no silver.
std::shared_ptr<game::MergeEquipResp> Merge(State& state, const game::MergeEquipReq& req);
// 0xA459 -> 0xA460: the pieces of `equipIds` ("id:" each) leave the state, yielding `yields`
// (a recast's piece in `resetEquipInfo`, "" after a melt); any unknown piece: kNoSuchPiece.
std::shared_ptr<game::EquipResolveResp> Melt(State& state, const game::EquipResolveReq& req, const std::string& yields,
                                             const std::string& resetEquipInfo = "");

}  // namespace peers::equip
