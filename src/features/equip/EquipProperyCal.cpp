/*
 * Computes what a piece of equipment gives at its strengthen and refine levels, as label lines
 * with colour codes or as a score number. The common rule is base value + strengthen level ×
 * growth + refine level × refine value, with growth looked up by the piece's type in its growth
 * row. Special attributes and suit bonuses go through one formatter, which decides between active,
 * locked and empty text. The public methods differ mainly in attribute order, colours and
 * treatment of refine level 0. Nothing is kept between calls except the set of growth numbers
 * already logged.
 */
#include "features/equip/EquipProperyCal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

namespace {

// ---- 32-bit arithmetic: wraps instead of overflowing ---------------------------------------
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
// The product is taken on unsigned values because signed overflow is undefined; 65536 × 65536
// gives 0 here.
int32_t Mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// ---- the six base attributes and their columns ---------------------------------------------
struct Attribute {
    // Pointers to members let one loop read the same attribute from the base row, a refine row and
    // a growth entry.
    int32_t EquipInfo::*base;
    int32_t EquipInfo::EquipRefine::*refine;
    int32_t EquipEffectInfo::Effect::*growth;
};
// These values index kAttributes, every Totals array and the kRaisedBy table, so a new or moved
// entry must be changed in all of them; kCount has to stay last because it is their size.
enum Index { kHp, kAttack, kMagicAttack, kAttackDef, kMagicDef, kAd, kCount };
constexpr std::array<Attribute, kCount> kAttributes{{
    {&EquipInfo::Hp, &EquipInfo::EquipRefine::Hp, &EquipEffectInfo::Effect::Hp},
    {&EquipInfo::Attack, &EquipInfo::EquipRefine::Attack, &EquipEffectInfo::Effect::Attack},
    {&EquipInfo::MagicAttack, &EquipInfo::EquipRefine::MagicAttack, &EquipEffectInfo::Effect::MagicAttack},
    {&EquipInfo::AttackDef, &EquipInfo::EquipRefine::AttackDef, &EquipEffectInfo::Effect::AttackDef},
    {&EquipInfo::MagicDef, &EquipInfo::EquipRefine::MagicDef, &EquipEffectInfo::Effect::MagicDef},
    {&EquipInfo::Ad, &EquipInfo::EquipRefine::Ad, &EquipEffectInfo::Effect::Ad},
}};
// An attribute and its text key in the order a list shows them.
struct Shown {
    Index attribute;
    const char* key;
};
// The forge head's order (hit points first).
constexpr std::array<Shown, kCount> kForgeHead{{{kHp, "FoundationHp"},
                                                {kAttack, "PhysicalAttack"},
                                                {kMagicAttack, "FoundationMagAttack"},
                                                {kAttackDef, "FoundationAttDef"},
                                                {kMagicDef, "FoundationMagDef"},
                                                {kAd, "FoundationAD"}}};
// The refine page's totals at the last level and the detail pop-ups' lines (ad first).
constexpr std::array<Shown, kCount> kTotals{{{kAd, "EquipType_25"},
                                             {kHp, "FoundationHp"},
                                             {kAttack, "FoundationAttack"},
                                             {kMagicAttack, "FoundationMagAttack"},
                                             {kAttackDef, "FoundationAttDef"},
                                             {kMagicDef, "FoundationMagDef"}}};
// The refine page's lines below the last level.
constexpr std::array<Shown, kCount> kRefineNext{{{kAd, "EquipType_25"},
                                                 {kHp, "FoundationHp"},
                                                 {kAttack, "PhysicalAttack"},
                                                 {kMagicAttack, "FoundationMagAttack"},
                                                 {kAttackDef, "FoundationAttDef"},
                                                 {kMagicDef, "FoundationMagDef"}}};
// The detail pop-ups' base lines.
constexpr std::array<Shown, kCount> kDetail{{{kAd, "FoundationAD"},
                                             {kHp, "FoundationHp"},
                                             {kAttack, "FoundationAttack"},
                                             {kMagicAttack, "FoundationMagAttack"},
                                             {kAttackDef, "FoundationAttDef"},
                                             {kMagicDef, "FoundationMagDef"}}};

constexpr const char* kActive = "[0065C4]";
constexpr const char* kLocked = "[474747]";
constexpr const char* kForge = "[692c00]";
// Ends the colour that a bracketed code opened; a line that leaves it out would let its colour run
// on into whatever text follows.
constexpr const char* kEnd = "[-]";
constexpr int32_t kReserved = 99;  // a refine row that gives no special attribute

std::string Text(std::string_view key) { return XmlFile::Instance().GetText(key); }
std::string Text(std::string_view key, std::string arg) { return XmlFile::Instance().GetText(key, {std::move(arg)}); }
std::string Num(int32_t n) { return std::to_string(n); }

// The growth row of a piece; a number without a row is logged once.
const EquipEffectInfo* GrowthRow(const EquipInfo& equip) {
    const EquipEffectInfo* row = XmlFile::Instance().GetEquipEffectInfo(equip.Character);
    static std::set<int32_t> logged;
    // The insert runs only for a missing row and reports whether the number is new, so redrawing
    // the same piece does not repeat the warning.
    if (!row && logged.insert(equip.Character).second)
        Logger::LogWarning("EquipProperyCal: no EquipEffect row " + Num(equip.Character) + " (equipment " +
                           Num(equip.No) + "): its growth is 0");
    return row;
}

// The growth of an attribute: the last entry of the piece's type, else `start`.
int32_t Growth(const EquipEffectInfo* row, int32_t type, Index attribute, int32_t start = 0) {
    // A later entry of the same type replaces an earlier one: growths 3 and then 5 give 5. `start`
    // survives when there is no row or no entry of the type.
    int32_t growth = start;
    if (row)
        for (const EquipEffectInfo::Effect& e : row->effectList)
            if (e.Type == type) growth = e.*kAttributes[attribute].growth;
    return growth;
}

int32_t Base(const EquipInfo& equip, Index attribute) { return equip.*kAttributes[attribute].base; }
int32_t Refine(const EquipInfo::EquipRefine& row, Index attribute) { return row.*kAttributes[attribute].refine; }

using Totals = std::array<int32_t, kCount>;

// Adds the values of one refine row at refine level r and strengthen level s to the totals.
void AddRefineRow(Totals& totals, const EquipInfo& equip, const EquipEffectInfo* growthRow,
                  const EquipInfo::EquipRefine& row, int32_t r, int32_t s) {
    // With base 100, r 2, refine value 15, s 10 and growth 4 an attribute gets 100 + 30 + 40 =
    // 170. It is skipped only when base and refine value are both 0, so growth alone never makes
    // it appear. Results are added on, so the caller starts from zeroed totals.
    for (int i = 0; i < kCount; ++i) {
        const Index a = static_cast<Index>(i);
        if (Refine(row, a) == 0 && Base(equip, a) == 0) continue;
        totals[a] = Add(totals[a], Add(Add(Base(equip, a), Mul(r, Refine(row, a))), Mul(s, Growth(growthRow, equip.Type, a))));
    }
}

// Refine level 0: the base values, raised by each growth entry of the piece's type in turn
// when the piece is strengthened. `keepZero` leaves a total of 0 at 0.
void SetUnrefined(Totals& totals, const EquipInfo& equip, const EquipEffectInfo* growthRow, int32_t s, bool keepZero) {
    // Assigns instead of adding, so anything already in the totals is dropped and repeated calls
    // give the same result.
    for (int i = 0; i < kCount; ++i) totals[i] = Base(equip, static_cast<Index>(i));
    if (s <= 0 || !growthRow) return;
    for (const EquipEffectInfo::Effect& e : growthRow->effectList) {
        if (e.Type != equip.Type) continue;
        for (int i = 0; i < kCount; ++i) {
            const Index a = static_cast<Index>(i);
            if (keepZero && totals[a] == 0) continue;
            // Starts from the base each time, so growth entries do not pile up: base 50 at level 3
            // with growths 4 and then 6 ends at 68, not 80. This agrees with Growth(), where the
            // last entry also wins.
            totals[a] = Add(Base(equip, a), Mul(s, e.*kAttributes[a].growth));
        }
    }
}

// The key of a special attribute's number: 1 to 5 their own, 6 to 29 and 100 to 129
// "EquipType_N"; none for the others.
std::string_view SpecialKey(int32_t type, std::string& scratch) {
    // The returned view points either to a literal or into `scratch`, so `scratch` must outlive
    // the view and stay unchanged while it is used. An empty view means the type has no text.
    static constexpr std::array<const char*, 5> kFirst{"RefIntelligence", "RefCaptain", "RefHp", "PhysicalAttack",
                                                       "RefMagicAttack"};
    if (type >= 1 && type <= 5) return kFirst[static_cast<size_t>(type - 1)];
    if ((type >= 6 && type <= 29) || (type >= 100 && type <= 129)) {
        scratch = "EquipType_" + Num(type);
        return scratch;
    }
    return {};
}

// The whole text must be a number: "12a", " 12", an empty string and a value beyond 32 bits all
// give nullopt, while "-5" is accepted.
std::optional<int32_t> ParseNumber(std::string_view text) {
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// Empty parts are kept: "1,,2" gives three parts and an empty text gives one empty part.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return parts;
        from = comma + 1;
    }
}

}  // namespace

// Without a piece the list holds just the base values. With one, each attribute gives its current
// total and, unless isBuild is set, a second entry with the bare gain from `level` more strengthen
// levels. Callers then have to read the entries in pairs; a base of 0 skips both, which keeps the
// pairs aligned.
std::vector<std::string> EquipProperyCal::ShowFoundationPro(const EquipInfoRe* equipInfoRe,
                                                            const EquipInfo& equipXMLInfo, bool isBuild,
                                                            int32_t level) const {
    const EquipEffectInfo* growthRow = GrowthRow(equipXMLInfo);
    const EquipInfo::EquipRefine* refineRow = nullptr;
    // The last row with the piece's refine level is used; without a match the refine part is
    // simply left out.
    if (equipInfoRe)
        for (const EquipInfo::EquipRefine& r : equipXMLInfo.EquipRefineList)
            if (r.Lv == equipInfoRe->getRefineLv()) refineRow = &r;
    std::vector<std::string> list;
    for (const Shown& shown : kForgeHead) {
        const int32_t base = Base(equipXMLInfo, shown.attribute);
        if (base == 0) continue;
        if (!equipInfoRe) {
            list.push_back(Text(shown.key) + Num(base));
            continue;
        }
        // Ad grows by 1 a level when the growth row has no entry of the piece's type.
        const int32_t growth = Growth(growthRow, equipXMLInfo.Type, shown.attribute, shown.attribute == kAd ? 1 : 0);
        const int32_t strengthen = equipInfoRe->getLevel();
        // Base 100, growth 5 and level 20 give 200; a refine value of 8 at refine level 3 then
        // adds 24, so 224 is shown.
        int32_t value = Add(base, Mul(growth, strengthen));
        if (refineRow) value = Add(value, Mul(Refine(*refineRow, shown.attribute), equipInfoRe->getRefineLv()));
        list.push_back(Text(shown.key) + Num(value));
        if (!isBuild) list.push_back(Num(Mul(growth, level)));
    }
    return list;
}

std::vector<std::string> EquipProperyCal::GetRefineFoundationPro(const EquipInfoRe& equipInfoRe,
                                                                 const EquipInfo& equipXMLInfo) const {
    const int32_t r = equipInfoRe.getRefineLv();
    const int32_t s = equipInfoRe.getLevel();
    if (r < 0) return {};
    const EquipEffectInfo* growthRow = GrowthRow(equipXMLInfo);
    Totals totals{};
    for (const EquipInfo::EquipRefine& row : equipXMLInfo.EquipRefineList)
        if (row.Lv == r) AddRefineRow(totals, equipXMLInfo, growthRow, row, r, s);
    // This must follow the loop: at level 0 it overwrites whatever a level 0 row added. Passing
    // false lets an attribute with base 0 still appear through its growth.
    if (r == 0) SetUnrefined(totals, equipXMLInfo, growthRow, s, false);
    std::vector<std::string> list;
    for (const Shown& shown : kTotals)
        if (totals[shown.attribute] != 0)
            list.push_back(kForge + Text(shown.key) + Num(totals[shown.attribute]) + kEnd);
    // The closing line is added even when no attribute has a value, so the result is empty only
    // for a negative refine level.
    list.push_back(kForge + Text("StrengLvGoo3") + kEnd);
    return list;
}

// Previews the next refine level: current totals with the next row's values beside them, then the
// next special attribute to unlock. At the last level no row matches `next` and the list stays
// empty.
std::vector<std::string> EquipProperyCal::ShowRefineFoundationPro(const EquipInfoRe& equipInfoRe,
                                                                  const EquipInfo& equipXMLInfo) const {
    const std::vector<EquipInfo::EquipRefine>& rows = equipXMLInfo.EquipRefineList;
    std::vector<std::string> list;
    if (rows.empty()) return list;
    const int32_t r = equipInfoRe.getRefineLv();
    const int32_t s = equipInfoRe.getLevel();
    const int32_t next = Add(r, 1);
    const EquipEffectInfo* growthRow = GrowthRow(equipXMLInfo);
    Totals totals{};
    for (const EquipInfo::EquipRefine& row : rows) {
        // The totals are filled while the loop runs, so above level 0 the current level's row has
        // to come before the next level's row in the table; otherwise the totals would still be 0
        // when the lines are built.
        if (row.Lv == r) AddRefineRow(totals, equipXMLInfo, growthRow, row, r, s);
        // Runs for every row so that the totals are ready at the level 1 row even if the table has
        // no level 0 row.
        if (r == 0) SetUnrefined(totals, equipXMLInfo, growthRow, s, true);
        if (row.Lv != next) continue;
        for (const Shown& shown : kRefineNext)
            if (totals[shown.attribute] != 0)
                list.push_back(kForge + Text(shown.key) + Num(totals[shown.attribute]) + "[-][008000] +" +
                               Num(Refine(row, shown.attribute)) + kEnd);
        // The next special attribute to unlock: the one after the last shown (a reserved row
        // counts as one more).
        size_t k = 0;
        // The formatter returns text here only for unlocked rows, as locked ones are cleared. With
        // types 3, 99, 4, 5 on levels 1 to 4 and r = 1, the first row sets k to 1, the reserved
        // row raises it to 2 and the locked rows leave it, so the type 4 row is announced.
        for (size_t j = 0; j < rows.size(); ++j) {
            const EquipInfo::EquipRefine& rj = rows[j];
            if (!ShowRefineType(rj.Lv, rj.RefineType, rj.Effect, r < rj.Lv, 2, true, false, false, false).empty())
                k = j + 1;
            if (rj.RefineType == kReserved) ++k;
        }
        // k reaches the row count when nothing is left to unlock, and no line is added.
        if (k < rows.size()) {
            const EquipInfo::EquipRefine& rk = rows[k];
            std::string line = ShowRefineType(rk.Lv, rk.RefineType, rk.Effect, r < rk.Lv, 2, true, false, true, true);
            if (!line.empty()) list.push_back(std::move(line));
        }
    }
    return list;
}

// Scores one refine level from its row alone; base values decide only whether an attribute is
// looked at, and strengthening plays no part. For level 3 with Hp 200, Attack 15, type 4 and
// effect 10 the score is 20 + 25 = 45; with type 8 it is 20 + 15 + 5 = 40.
int32_t EquipProperyCal::ShowRefFoundationPro(int32_t refLv, const EquipInfo& equipXMLInfo) const {
    Totals parts{};
    int32_t sum = 0;
    // The special attribute that raises each attribute's part.
    static constexpr std::array<int32_t, kCount> kRaisedBy{3, 4, 5, 19, 20, 25};
    for (const EquipInfo::EquipRefine& row : equipXMLInfo.EquipRefineList) {
        if (row.Lv != refLv) continue;
        for (int i = 0; i < kCount; ++i) {
            const Index a = static_cast<Index>(i);
            if (Refine(row, a) == 0 && Base(equipXMLInfo, a) == 0) continue;
            if (a == kHp) {
                const int32_t extra = (refLv == 1 || refLv == 2) ? AnOtherFight(row.RefineType, row.Effect) : 0;
                // Hit points count for a tenth, and the integer division drops the rest: 205 gives
                // 20.
                parts[a] = Add(row.Hp, extra) / 10;
            } else {
                parts[a] = Add(Refine(row, a), row.RefineType == kRaisedBy[a] ? row.Effect : 0);
            }
        }
        sum = Add(sum, AnOtherFightEx(row.RefineType, row.Effect));
    }
    int32_t score = 0;
    for (int32_t part : parts) score = Add(score, part);
    // The halving comes after the addition, so several odd effects lose at most one half point
    // together instead of one each.
    return Add(score, sum / 2);
}

// Gives the detail lines for any pair of levels rather than those of an owned piece. A refine
// level without a row yields no attribute lines, but the extra attributes below are still added.
std::vector<std::string> EquipProperyCal::ShowRefFoundationPro(int32_t strLv, int32_t refLv,
                                                               const EquipInfo& equipXMLInfo, bool isBuild) const {
    const EquipEffectInfo* growthRow = GrowthRow(equipXMLInfo);
    std::vector<std::string> list;
    if (refLv == 0) {
        // Unrefined: the first growth entry of the piece's type (the forge head takes the last).
        const EquipEffectInfo::Effect* first = nullptr;
        if (strLv >= 1 && growthRow)
            for (const EquipEffectInfo::Effect& e : growthRow->effectList)
                if (e.Type == equipXMLInfo.Type) {
                    first = &e;
                    break;
                }
        for (const Shown& shown : kDetail) {
            const int32_t base = Base(equipXMLInfo, shown.attribute);
            if (base == 0) continue;
            const int32_t value = first ? Add(base, Mul(strLv, (*first).*kAttributes[shown.attribute].growth)) : base;
            list.push_back(kActive + Text(shown.key) + Num(value) + kEnd);
        }
    } else {
        for (const EquipInfo::EquipRefine& row : equipXMLInfo.EquipRefineList) {
            if (row.Lv != refLv) continue;
            for (const Shown& shown : kDetail) {
                const Index a = shown.attribute;
                // Unlike the unrefined branch, this one also shows an attribute whose base is 0
                // when the refine row gives it a value.
                if (Refine(row, a) == 0 && Base(equipXMLInfo, a) == 0) continue;
                const int32_t value = Add(Add(Base(equipXMLInfo, a), Mul(strLv, Growth(growthRow, equipXMLInfo.Type, a))),
                                          Mul(Refine(row, a), refLv));
                list.push_back(isBuild ? kActive + Text(shown.key) + Num(value) + kEnd : Text(shown.key) + Num(value));
            }
        }
    }
    for (const EquipInfo::EquipExtraType& extra : equipXMLInfo.EquipExtraTypeList) {
        const int32_t type = extra.ExtraType;
        // Declared inside the loop because `key` may point into it; both last exactly one
        // iteration.
        std::string scratch;
        const std::string_view key = SpecialKey(type, scratch);
        if (key.empty()) continue;
        // The effect is stored as a fraction here and shown as a percentage number: 0.25 is passed
        // on as 25. ShowRefineType gets whole numbers and does not scale them.
        if (type == 16) {
            list.push_back(kActive + Text(key, FormatFloat(extra.Effect * 100.0f)) + kEnd);
        } else if (type >= 100) {
            std::string body = Text(key, FormatFloat(extra.Effect));
            list.push_back(isBuild ? kActive + body + kEnd : body);
        } else {
            list.push_back(kActive + Text(key) + FormatFloat(extra.Effect) + kEnd);
        }
    }
    return list;
}

// `show` means that the attribute is still locked: callers pass the comparison "current level
// below required level". Type 4 with effect 12 becomes the coloured text ending in 12 when
// unlocked, and the same text in grey followed by its unlock condition when locked and
// isShowInactive is set.
std::string EquipProperyCal::ShowRefineType(int32_t level, int32_t refineType, int32_t reeffect, bool show,
                                            int32_t type, bool isBuild, bool isShow, bool isShowInactive,
                                            bool isForging) const {
    // Strengthen-style conditions (type 1) stop at level 60 and refine ones (type 2) at level 7;
    // suit lines use type 4 and have no limit.
    if ((type == 1 && level > 60) || (type == 2 && level > 7) || refineType == kReserved) return {};
    const bool active = isBuild && !show;
    std::string scratch;
    const std::string_view key = SpecialKey(refineType, scratch);
    std::string p;
    if (!key.empty()) {
        // 100 to 129 place the amount into the text; 16 too in its active form.
        std::string body = (refineType >= 100 || (refineType == 16 && active)) ? Text(key, Num(reeffect))
                                                                                 : Text(key) + Num(reeffect);
        p = active ? kActive + body + kEnd : std::move(body);
    }
    const std::string condition = Text("StrengLvGo" + Num(type), Num(level));
    // A locked attribute without a text key still gets its condition, so the line is not empty.
    // isForging adds the condition in a second colour whether or not the attribute is locked.
    if (show && !isForging) p = kLocked + p + condition + kEnd;
    if (isForging) p = kLocked + p + "[-][983d00]" + condition + kEnd;
    // The clearing comes last and so overrides every format above, isForging included.
    if (show && !isShowInactive) p.clear();
    if (isShow) p.clear();
    return p;
}

// Builds the suit block in a fixed order: title with the count, worn pieces, pieces not worn, then
// one bonus line per item.
std::vector<std::string> EquipProperyCal::SetEffectInfo(const EquipInfoRe* curEquipInfo,
                                                        const EquipSuitInfo& equipSuitInfo, bool setColor,
                                                        const HeroDetailRe* heroDetailReEx) const {
    std::vector<std::string> list;
    if (!curEquipInfo) return list;
    if (equipSuitInfo.ItemList.empty()) {
        Logger::LogWarning("EquipProperyCal: suit " + Num(equipSuitInfo.No) + " has no items: no suit lines");
        return list;
    }
    // The piece's owner takes precedence and the passed hero is the fallback. `owner` must stay in
    // scope because `hero` points into it.
    std::shared_ptr<HeroDetailRe> owner = HeroData::Instance().GetDetailHeroInfo(curEquipInfo->getHeroId());
    const HeroDetailRe* hero = owner ? owner.get() : heroDetailReEx;
    const XmlFile& tables = XmlFile::Instance();

    // The numbers the hero wears (the piece alone without a hero).
    std::vector<int32_t> worn;
    if (hero) {
        for (const std::shared_ptr<EquipDetailRe>& e : hero->getEquipList())
            if (e && e->getEquipInfo()) worn.push_back(e->getEquipInfo()->getEquipNo());
    } else {
        worn.push_back(curEquipInfo->getEquipNo());
    }
    int32_t w = 0;
    if (hero)
        for (int32_t no : worn)
            if (const EquipInfo* row = tables.GetEquipInfo(no); row && row->Suit == equipSuitInfo.No) ++w;
    // Without a hero, or when none of the worn pieces belongs to the suit, the count shown is 1,
    // standing for the piece itself.
    const int32_t b = w == 0 ? 1 : w;
    // The full count is that of the last item, so the item list must end with its largest
    // requirement. The check for an empty list above is what makes back() valid.
    const int32_t n = equipSuitInfo.ItemList.back().Num;
    const std::string& name = equipSuitInfo.Name;
    // Two worn of four shows 2/4 with the 2 in its own colour; from 4/4 on the whole count has the
    // active colour.
    if (b < n) {
        list.push_back(setColor ? kActive + name + " ([-][fff2c4][-][ca1b00]" + Num(b) + "[-][0065C4]/" + Num(n) + ")[-]"
                                : name + " ([fff2c4][-][ca1b00]" + Num(b) + "[-]/" + Num(n) + ")");
    } else {
        list.push_back(setColor ? kActive + name + "[-][0065C4] (" + Num(b) + "/" + Num(n) + ")[-]"
                                : name + "[0065C4] (" + Num(b) + "/" + Num(n) + ")[-]");
    }
    // Ends the block after the title, so a suit without a piece list shows no bonus lines either.
    if (equipSuitInfo.EquipID.empty()) return list;

    const std::vector<std::string> pieces = SplitComma(equipSuitInfo.EquipID);
    // A separate copy is reduced, so the loop over `pieces` is not disturbed by the erase.
    std::vector<std::string> notWorn = pieces;
    for (int32_t no : worn) {
        const EquipInfo* row = tables.GetEquipInfo(no);
        if (!row) continue;
        const std::string number = Num(row->No);
        for (const std::string& piece : pieces) {
            // Compared as text, so an entry with a space or a leading zero does not match a worn
            // piece.
            if (piece != number) continue;
            list.push_back(kActive + CommonUtilsDisplay::GetEquipName(row->No, -1) + kEnd);
            // If the same equipment is worn twice it is listed twice, but its entry is already
            // gone the second time, hence the check.
            if (auto it = std::find(notWorn.begin(), notWorn.end(), piece); it != notWorn.end()) notWorn.erase(it);
        }
    }
    for (const std::string& piece : notWorn) {
        const std::optional<int32_t> no = ParseNumber(piece);
        const EquipInfo* row = no ? tables.GetEquipInfo(*no) : nullptr;
        if (!row) {
            Logger::LogWarning("EquipProperyCal: suit " + Num(equipSuitInfo.No) + " lists \"" + piece +
                               "\", which is no equipment: skipped");
            continue;
        }
        list.push_back(kLocked + CommonUtilsDisplay::GetEquipName(row->No, -1) + kEnd);
    }
    // With 2 worn, a bonus needing 2 is active and one needing 4 appears in grey with its
    // condition. A reserved type still adds an empty line.
    for (const EquipSuitInfo::Item& item : equipSuitInfo.ItemList)
        list.push_back(ShowRefineType(item.Num, item.Type, item.Effect, b < item.Num, 4, true, false, true, false));
    return list;
}

// Passes the effect on for the same six types that kRaisedBy lists; the two must change together.
int32_t EquipProperyCal::AnOtherFight(int32_t type, int32_t value) {
    switch (type) {
        case 3: case 4: case 5: case 19: case 20: case 25: return value;
        default: return 0;
    }
}

// This range shares no type with AnOtherFight, so an effect is scored either in full with an
// attribute or at half weight, not both.
int32_t EquipProperyCal::AnOtherFightEx(int32_t type, int32_t value) { return type >= 6 && type <= 13 ? value : 0; }

}  // namespace game
