// The shared game rules that show tips or open panels: chance test, requirement check,
// condition keywords and the better-equipment search (the fight values and the equipment order
// are model/CommonUtilsEquipRules.cpp).
#include "ui/CommonUtilsRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/stages/UserGuide.h"
#include "features/hero/AdvancedEquipPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "tables/CommonProperty.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Random.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/ConditionInfo.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Holds shared rule checks: a chance test, a requirement check against the role's values, the
// keywords of condition codes, and the search for better equipment in the bag. The search passes
// its result as comma-separated ids: CheckAdvancedEquipThanHeroEquiped collects them through
// BestOfType and AppendId, and GetAdvancedEquip splits them again to fill the offer panel. Pieces
// are ranked by Beats, which needs the table row of both sides, so pieces without a row drop out
// beforehand.
constexpr int32_t kChanceScale = 1000000;

// Slot types run from 1 to 8 and are handled as text, "1" to "8", because the type lists are lists
// of strings.
constexpr int kSlotTypes = 8;

void ShowTip(std::string_view key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText(key));
}

// The Equip row of a piece; a piece without one is a data error, logged and left out.
const EquipInfo* RowOf(const EquipDetailRe* piece) {
    if (!piece) return nullptr;
    const auto& info = piece->getEquipInfo();
    if (!info) return nullptr;
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(info->getEquipNo());
    if (!row) Logger::LogError("No Equip row for equipment " + std::to_string(info->getEquipNo()));
    return row;
}

// A piece without equipment info counts as 0 and so loses to a piece of the same grade with a
// positive value.
int32_t FightValueOf(const EquipDetailRe& piece) {
    return piece.getEquipInfo() ? piece.getEquipInfo()->getFightValue() : 0;
}

// X beats R: a higher grade, or the same grade and a higher fight value.
bool Beats(const EquipDetailRe& x, const EquipInfo& xRow, const EquipDetailRe& r, const EquipInfo& rRow) {
    // Grade decides before fight value: grade 3 with 100 beats grade 2 with 900. Equal grade and
    // equal value is no win, so the piece found first stays.
    if (xRow.Character != rRow.Character) return xRow.Character > rRow.Character;
    return FightValueOf(x) > FightValueOf(r);
}

// The best bag piece of a slot type; with `reference`, the first candidate must beat it.
std::shared_ptr<EquipDetailRe> BestOfType(const std::string& type, const EquipDetailRe* reference,
                                          const EquipInfo* referenceRow) {
    // The reference matters until a first piece is taken. From then on candidates need to beat
    // just the best so far, which itself beats the reference. With a reference, its row must be
    // given too, as it is dereferenced; the result is null when nothing qualifies.
    std::shared_ptr<EquipDetailRe> best;
    const EquipInfo* bestRow = nullptr;
    for (const auto& piece : BagItemData::Instance().GetEquipDetailList()) {
        const EquipInfo* row = RowOf(piece.get());
        if (!row || std::to_string(row->Type) != type) continue;
        bool take = best ? Beats(*piece, *row, *best, *bestRow)
                         : (!reference || Beats(*piece, *row, *reference, *referenceRow));
        if (take) {
            best = piece;
            bestRow = row;
        }
    }
    return best;
}

// A null piece adds nothing, so callers can pass the result of BestOfType straight in. The comma
// goes before later ids, giving "12" and then "12,40" with none at the end.
void AppendId(std::string& ids, const std::shared_ptr<EquipDetailRe>& piece) {
    if (!piece) return;
    if (!ids.empty()) ids += ",";
    ids += std::to_string(piece->getEquipId());
}

}  // namespace

bool CommonUtilsRules::isGetRank(double d) {
    // Written as a negation so that NaN, for which every comparison is false, is turned away here
    // as well.
    if (!(d >= 0)) return false;
    // Returning here also keeps the cast below within the int32_t range for very large values.
    if (d >= 1) return true;
    // 0.25 gives 250000, so draws from 0 to 249999 succeed. Chances below one millionth truncate
    // to 0 and never succeed.
    const auto threshold = static_cast<int32_t>(d * kChanceScale);
    return engine::Random::Range(0, kChanceScale) < threshold;
}

bool CommonUtilsRules::IsMeetCondition(const ConditionInfo* condition, bool showDialogIfNot) {
    if (!condition) return true;
    const RoleData& role = RoleData::Instance();
    const QueryRoleInfoResp* info = role.get_RoleInfoResp().get();
    const RoleDetailResp* detail = role.get_RoleDetail().get();
    // Without the role's replies (before log-in) the values count as 0.
    struct Check {
        int32_t need;
        int64_t have;
        const char* tip;
        bool skipAtZero;
    };
    // The order of the rows decides which tip appears: with both gold and stamina short, the
    // player sees "gold_not_enough" alone. Current values are held in 64 bits, so the comparison
    // with the 32-bit need loses nothing.
    const Check checks[] = {
        {condition->ConditionRoleLv, HeroData::Instance().GetMainHeroLevel(), "rolelv_not_enough", true},
        {condition->ConditionGold, info ? info->getCoin() : 0, "gold_not_enough", false},
        {condition->ConditionMoney, info ? info->getMoney() : 0, "money_not_enough", false},
        {condition->ConditionKuafuMoney, info ? info->getKuafuMoney() : 0, "kuafumoney_not_enough", false},
        {condition->ConditionExploit, info ? info->getExploit() : 0, "exploit_not_enough", false},
        {condition->ConditionSp, detail ? detail->getSp() : 0, "sp_not_enough", false},
        {condition->ConditionVipLv, ShopPaymentData::get_CURRENT_VIP_LEVEL(), "viplv_not_enough", false},
    };
    for (const Check& c : checks) {
        // A need of 0 could fail only against a negative level; skipping the row rules that out.
        if (c.skipAtZero && c.need == 0) continue;
        if (c.need > c.have) {
            if (showDialogIfNot) ShowTip(c.tip);
            return false;
        }
    }
    return true;
}

// The codes have gaps: after 15 only 28, 32 and 62 have a keyword, so 16 gives the empty text.
std::string CommonUtilsRules::GetConditionType(int32_t type) {
    switch (type) {
        case 1:
            return "money";
        case 2:
            return "gold";
        case 3:
            return "sp";
        case 4:
            return "soul";
        case 5:
            return "food";
        case 6:
            return "tech";
        case 7:
            return "exp";
        case 8:
            return "courage";
        case 9:
            return "justice";
        case 10:
            return "guildcurrency";
        case 11:
            return "fb";
        case 12:
            return "pre";
        case 13:
            return "taskTime";
        case 14:
            return "task";
        case 15:
            return "roleLv";
        case 28:
            return "kuafumoney";
        case 32:
            return "exploit";
        case 62:
            return "rongyudian";
        default:
            return "";
    }
}

std::string CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(bool checkAll,
                                                                std::vector<std::string>* typeList) {
    std::vector<std::string> allTypes;
    if (!typeList)
        for (int type = 1; type <= kSlotTypes; ++type) allTypes.push_back(std::to_string(type));
    // A copy, because pending below may be the caller's own list. Adding to that list while
    // looping over it would invalidate the loop's iterators.
    const std::vector<std::string> types = typeList ? *typeList : allTypes;
    std::vector<std::string> ownPending;
    std::vector<std::string>& pending = typeList ? *typeList : ownPending;

    std::string ids;
    std::shared_ptr<HeroDetailRe> mainHero = HeroData::Instance().GetMainHeroInfo();
    // A missing main hero is treated like one who wears nothing.
    const CommonUtilsEquipRules::EquipList worn =
        mainHero ? mainHero->getEquipList() : CommonUtilsEquipRules::EquipList{};
    // With nothing worn there is nothing to beat, so the best bag piece of each requested type is
    // taken. This returns before pending is touched, leaving the caller's list unchanged.
    if (worn.empty()) {
        for (const std::string& type : types) AppendId(ids, BestOfType(type, nullptr, nullptr));
        return ids;
    }
    // Without checkAll no worn piece is compared: the types in the given list are searched
    // directly, and a null list gives the empty text.
    if (checkAll) {
        std::vector<std::string> wornTypes;
        for (const auto& piece : worn) {
            const EquipInfo* row = RowOf(piece.get());
            // A worn piece without a table row is not noted as worn, so its type, if requested,
            // joins the pending ones and is searched without a reference.
            if (!row) continue;
            wornTypes.push_back(std::to_string(row->Type));
            // The worn piece is the reference, so an id is added only if a bag piece beats it.
            AppendId(ids, BestOfType(wornTypes.back(), piece.get(), row));
        }
        for (const std::string& type : types)
            if (std::find(wornTypes.begin(), wornTypes.end(), type) == wornTypes.end())
                pending.push_back(type);
    }
    // By index: with a given list, `pending` is that list.
    for (size_t i = 0; i < pending.size(); ++i)
        AppendId(ids, BestOfType(std::string(pending[i]), nullptr, nullptr));
    return ids;
}

void CommonUtilsRules::GetAdvancedEquip(std::vector<std::string>* typeList) {
    UserGuide* guide = UserGuide::Instance();
    // No offer is made without a guide object or while its end step still has to be shown.
    if (!guide || guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd)) return;
    const std::string ids = CheckAdvancedEquipThanHeroEquiped(false, typeList);
    // No better piece, no panel.
    if (ids.empty()) return;
    CommonUtilsEquipRules::EquipList pieces;
    std::vector<std::string> parts;
    for (std::string_view part : SplitText(ids, ',')) {
        // The parts are views into ids, so they are copied into strings of their own for the
        // panel.
        parts.emplace_back(part);
        std::optional<int32_t> id = ParseInt32(part);
        // An id that does not parse still adds a null entry, which keeps pieces and parts the same
        // length, with matching indexes.
        pieces.push_back(id ? BagItemData::Instance().GetEquipDetailById(*id) : nullptr);
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("AdvancedEquipPanel") : nullptr;
    if (!panel) return;
    if (auto* offer = panel->gameObject()->GetComponent<AdvancedEquipPanel>()) offer->Init(pieces, parts);
}

}  // namespace game
