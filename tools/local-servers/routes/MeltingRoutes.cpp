// Melting and recasting 0xA459, on the role's bag pieces (the run's one bag, shared with sales,
// draws and the hero screens) and the world's "melting" yields. A melt takes the pieces out of
// the bag (0xD107, count 0) and credits the crystals to the crystal store's currency; a recast
// takes strengthened or refined pieces back to level 0 (0xD107 with the reset pieces). Both give
// back the experience a piece holds and the experience its strengthen levels took. Both
// announce the bag change before the reply 0xA460; a selection with an id that is not a bag
// piece, or a recast of a piece with nothing to take back, is refused and changes nothing.
#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "RouteKit.h"
#include "net/records/EquipRecords.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

constexpr int32_t kMelting = 0, kRecasting = 1;
constexpr uint8_t kCrystalStore = 8;
constexpr int32_t kCrystalNo = 38402002, kDebrisNo = 38402001, kStoneNo = 38402008;

std::shared_ptr<game::EquipResolveResp> Resolved(int32_t result, int32_t type, const std::string& items,
                                                 const std::string& reset) {
    auto r = std::make_shared<game::EquipResolveResp>();
    r->setResult(result);
    r->setResolveType(type);
    r->setResolveItems(items);
    r->setResetEquipInfo(reset);
    return r;
}

// "no:amount" entries joined by ";", those of amount 0 left out (the first kept when all are 0,
// so that a success always lists something).
std::string ItemText(const std::vector<std::pair<int32_t, int64_t>>& amounts) {
    std::string text;
    for (const auto& [no, amount] : amounts) {
        if (amount == 0) continue;
        if (!text.empty()) text += ";";
        text += std::to_string(no) + ":" + std::to_string(amount);
    }
    return text.empty() && !amounts.empty() ? std::to_string(amounts.front().first) + ":0" : text;
}

// The experience a piece took to reach its strengthen level: the first `level` steps of its
// quality's strengthen row, as the melting screen counts what a melt or recast gives back.
int64_t StrengthenSpent(const game::EquipInfoRe& info) {
    const auto& xml = game::XmlFile::Instance();
    const game::EquipInfo* row = xml.GetEquipInfo(info.getEquipNo());
    const game::EquipStrengthenInfo* strengthen = row ? xml.GetEquipStrengthenInfo(row->Quality) : nullptr;
    if (!strengthen) return 0;
    int64_t sum = 0;
    const auto& steps = strengthen->EquipStrengthenChildList;
    for (size_t i = 0; i < steps.size() && static_cast<int64_t>(i) < info.getLevel(); ++i) sum += steps[i].Exp;
    return sum;
}

}  // namespace

void MeltingRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::EquipResolveReq>(routes, 0xA459, "melting", [s](const game::EquipResolveReq& req) {
        auto& bag = s->Bag().pieces;  // the run's bag, shared with the other routes
        const int32_t type = req.getResolveType();
        auto refused = Replies{{0xA460, Resolved(kRefused, type, "", "")}};
        if (type != kMelting && type != kRecasting) return refused;
        // The pieces named, each once and each in the bag.
        std::vector<size_t> chosen;
        for (const std::string& part : Split(req.getEquipIds(), ':')) {
            if (part.empty()) continue;
            const auto id = Number(part);
            if (!id || *id <= 0 || *id > INT32_MAX) return refused;
            auto at = std::find_if(bag.begin(), bag.end(), [&](const auto& p) { return p && p->getEquipId() == *id; });
            if (at == bag.end()) return refused;
            const auto index = static_cast<size_t>(at - bag.begin());
            if (std::find(chosen.begin(), chosen.end(), index) != chosen.end()) return refused;
            chosen.push_back(index);
        }
        if (chosen.empty()) return refused;
        auto yield = [&](int32_t equipNo) {
            for (const WorldMeltYield& y : s->world.melting.yields)
                if (y.equipNo == equipNo) return y;
            return WorldMeltYield{};
        };
        std::vector<std::shared_ptr<game::EquipDetailRe>> changed;
        if (type == kRecasting) {
            int64_t debris = 0, stones = 0;
            std::string reset;
            for (size_t index : chosen) {
                const auto& info = bag[index]->getEquipInfo();
                if (!info || (info->getLevel() <= 0 && info->getRefineLv() <= 0)) return refused;
            }
            for (size_t index : chosen) {
                auto piece = std::make_shared<game::EquipDetailRe>(*bag[index]);
                auto info = std::make_shared<game::EquipInfoRe>(*piece->getEquipInfo());
                const WorldMeltYield y = yield(info->getEquipNo());
                debris += y.recastDebris + info->getExp() + StrengthenSpent(*info);
                stones += y.recastStones;
                info->setLevel(0);
                info->setExp(0);
                info->setRefineLv(0);
                piece->setEquipInfo(info);
                bag[index] = piece;
                changed.push_back(piece);
                reset += std::to_string(piece->getEquipId()) + ":";
            }
            return Replies{{0xD107, peers::hero::PiecesChanged(changed)},
                           {0xA460, Resolved(1, type, ItemText({{kDebrisNo, debris}, {kStoneNo, stones}}), reset)}};
        }
        int64_t crystals = 0, debris = 0;
        for (size_t index : chosen) {
            auto gone = std::make_shared<game::EquipDetailRe>(*bag[index]);
            gone->setEquipNum(0);
            changed.push_back(gone);
            const auto& info = gone->getEquipInfo();
            const WorldMeltYield y = yield(info ? info->getEquipNo() : 0);
            crystals += y.crystals;
            debris += y.debris + (info ? info->getExp() + StrengthenSpent(*info) : 0);
        }
        std::sort(chosen.rbegin(), chosen.rend());
        for (size_t index : chosen) bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
        for (const WorldStore& store : s->world.shops.stores)
            if (store.storeType == kCrystalStore) s->earned[store.currencyType] += crystals;
        return Replies{{0xD107, peers::hero::PiecesChanged(changed)},
                       {0xA460, Resolved(1, type, ItemText({{kCrystalNo, crystals}, {kDebrisNo, debris}}), "")}};
    });
}

}  // namespace localservers
