// Property totals of the main hero: its base values, the extra, suit, refine and strengthen
// values of what it wears, the magic items set into its positions and the player's soldiers.
// Single precision in the stated order; "cut" is CommonUtils::FloorToInt (the text cut).
#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MagicRecords.h"
#include "model/TotalsArithmetic.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

using totals::Cut;
using totals::Wrap;
using totals::WrapMul;

void LogMissOnce(const char* table, const std::string& key) {
    totals::LogMissOnce("Main hero totals", table, key);
}


// Turns one table pair of attribute type and amount into a property set, so typed bonuses add up
// through SumCommonProperty like the flat values.
CommonProperty Bonus(int32_t type, float value) {
    return SetMainHeroProAddNum(type, value);
}

// The worn pieces with their Equip rows, in list order; a piece without row is logged and
// left out.
std::vector<std::pair<const EquipInfoRe*, const EquipInfo*>> WornPieces(const HeroDetailRe& hero) {
    // Both pointers are borrowed, one from the hero's equipment records and one from the Equip
    // table, so the hero must outlive the returned list.
    std::vector<std::pair<const EquipInfoRe*, const EquipInfo*>> pieces;
    for (const auto& entry : hero.getEquipList()) {
        if (!entry || !entry->getEquipInfo()) continue;
        const EquipInfoRe* info = entry->getEquipInfo().get();
        const EquipInfo* row = XmlFile::Instance().GetEquipInfo(info->getEquipNo());
        if (!row) {
            LogMissOnce("Equip", std::to_string(info->getEquipNo()));
            continue;
        }
        pieces.emplace_back(info, row);
    }
    return pieces;
}

}  // namespace

// Grows each table value linearly with the hero's level. Without hero info or a Hero row the
// result is a default property set, and only the missing row is logged.
CommonProperty HeroData::GetHeroBaseProperty(const HeroDetailRe& hero) const {
    CommonProperty r;
    const HeroInfoRe* info = hero.getHeroInfo().get();
    const HeroInfo* row = info ? XmlFile::Instance().GetHeroInfo(info->getHeroNo()) : nullptr;
    if (!row) {
        if (info) LogMissOnce("Hero", std::to_string(info->getHeroNo()));
        return r;
    }
    const CommonProperty& P = row->heroProperty;
    const CommonAddProperty& A = row->AddProperty;
    // Growth counts the levels above the first, so a level 1 hero gets the plain table values. The
    // difference is narrowed to 16 bits before it becomes a float.
    const auto s = static_cast<float>(static_cast<int16_t>(info->getHeroLevel() - 1));
    // Base plus base times rate per level gained: base 100, rate 0.5 at level 3 gives 100 + 100 *
    // 0.5 * 2 = 200. Growth is not compounded.
    auto gI = [s](int32_t base, float rate) {
        const auto f = static_cast<float>(base);
        return f + f * rate * s;
    };
    // The same formula for attributes that are fractional in the table; their results are stored
    // without a cut.
    auto gF = [s](float f, float rate) { return f + f * rate * s; };
    r.Force = Cut(gI(P.Force, A.Force));
    r.Intelligence = Cut(gI(P.Intelligence, A.Intelligence));
    r.Troops = Cut(gI(P.Troops, A.Troops));
    // Hp, Attack and MagicAttack derive from the values already cut above, so those three must be
    // set first. Troops of 12.7 is cut to 12 and gives 1200 Hp, not 1270.
    r.Hp = WrapMul(100, r.Troops);
    r.Attack = WrapMul(5, r.Force);
    r.MagicAttack = WrapMul(5, r.Intelligence);
    const auto ad = static_cast<float>(P.Ad);
    // Force adds five Ad per point, outside the growth term, which scales only the table's own Ad.
    // With Ad 40, rate 0.5, level 3 and Force 20 this is 40 + 100 + 40 = 180.
    r.Ad = Cut(ad + 5.0f * static_cast<float>(r.Force) + ad * A.Ad * s);
    r.MagicAvo = Cut(gI(P.MagicAvo, A.MagicAvo));
    r.Crit = Cut(gI(P.Crit, A.Crit));
    r.CritAvo = Cut(gI(P.CritAvo, A.CritAvo));
    r.SkillCrit = Cut(gI(P.SkillCrit, A.SkillCrit));
    r.SkillCritAvo = Cut(gI(P.SkillCritAvo, A.SkillCritAvo));
    r.IgnorAttackAvo = Cut(gI(P.IgnorAttackAvo, A.IgnorAttackAvo));
    r.IgnorMagicAvo = Cut(gI(P.IgnorMagicAvo, A.IgnorMagicAvo));
    r.AttackDef = Cut(gI(P.AttackDef, A.AttackDef));
    r.MagicDef = Cut(gI(P.MagicDef, A.MagicDef));
    r.AttackRange = Cut(gI(P.AttackRange, A.AttackRange));
    r.Radius = Cut(gI(P.Radius, A.Radius));
    r.LookRange = Cut(gI(P.LookRange, A.LookRange));
    r.BulletSpeed = Cut(gI(P.BulletSpeed, A.BulletSpeed));
    r.SoldierHP = Cut(gI(P.SoldierHP, A.SoldierHp));
    r.AttackAvo = gF(P.AttackAvo, A.AttackAvo);
    r.Miss = gF(P.Miss, A.Miss);
    r.Hit = gF(P.Hit, A.Hit);
    r.Speed = gF(P.Speed, A.Speed);
    r.CutCD = gF(P.CutCD, A.CutCD);
    r.HpBack = gF(P.HpBack, A.HpBack);
    r.CureUp = gF(P.CureUp, A.CureUp);
    r.AttackSpeed = gF(P.AttackSpeed, A.AttackSpeed);
    r.CritMore = gF(P.CritMore, A.CritMore);
    r.CritLess = gF(P.CritLess, A.CritLess);
    r.BreakSoldierDef = gF(P.BreakSoldierDef, A.BreakSoldierDef);
    return r;
}

// Sums the typed extras of each worn piece's Equip row. Neither the strengthen level nor the
// refine level of the piece plays a part.
CommonProperty HeroData::GetExtraEquipProperty(const HeroDetailRe& hero) const {
    CommonProperty sum;
    for (const auto& [info, row] : WornPieces(hero))
        for (const auto& extra : row->EquipExtraTypeList) sum = SumCommonProperty(sum, Bonus(extra.ExtraType, extra.Effect));
    return sum;
}

CommonProperty HeroData::GetMainHeroEquipSuitAdd(const HeroDetailRe& hero) const {
    // Counting is finished before any bonus is looked up, since a threshold depends on the total
    // worn. First-met order keeps the float additions in a repeatable order.
    std::vector<std::pair<int32_t, int32_t>> counts;  // suit -> items worn, first-met order
    for (const auto& [info, row] : WornPieces(hero)) {
        const int32_t suitNo = row->Suit;
        // Suit 0 marks a piece that belongs to no suit; counting it would group unrelated pieces
        // together.
        if (suitNo == 0) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [suitNo](const auto& c) { return c.first == suitNo; });
        if (it == counts.end())
            counts.emplace_back(suitNo, 1);
        else
            ++it->second;
    }
    CommonProperty sum;
    for (const auto& [suit, count] : counts) {
        // A single piece earns nothing, so its suit row is not even looked up and a missing one
        // goes unlogged.
        if (count < 2) continue;
        const EquipSuitInfo* suitRow = XmlFile::Instance().GetEquipSuitInfo(suit);
        if (!suitRow) {
            LogMissOnce("EquipSuit", std::to_string(suit));
            continue;
        }
        // Thresholds accumulate: with four pieces worn, the entries for two and for four both
        // apply, while one for six does not.
        for (const auto& item : suitRow->ItemList)
            if (item.Num <= count) sum = SumCommonProperty(sum, Bonus(item.Type, static_cast<float>(item.Effect)));
    }
    return sum;
}

// Adds up every refine step the piece has reached, each step giving flat values plus one typed
// bonus.
CommonProperty HeroData::GetRefineEquipPropertyAdd(const HeroDetailRe& hero) const {
    CommonProperty sum;
    for (const auto& [info, row] : WornPieces(hero)) {
        for (const auto& refine : row->EquipRefineList) {
            // Stopping at the first step above the piece's level relies on the list being in
            // ascending Lv order. At refine level 3, steps 1, 2 and 3 count and step 5 ends the
            // loop; a lower step listed after it would be lost.
            if (refine.Lv > info->getRefineLv()) break;
            CommonProperty flat;
            flat.Hp = refine.Hp;
            flat.Attack = refine.Attack;
            flat.MagicAttack = refine.MagicAttack;
            flat.AttackDef = refine.AttackDef;
            flat.MagicDef = refine.MagicDef;
            flat.Ad = refine.Ad;
            sum = SumCommonProperty(sum, SumCommonProperty(flat, Bonus(refine.RefineType, static_cast<float>(refine.Effect))));
        }
    }
    return sum;
}

// Three layers per worn piece: the Equip row's own values, the gain per strengthen level, and the
// typed bonuses of the strengthen steps reached.
CommonProperty HeroData::GetStrengthenEquipPropertyAdd(const HeroDetailRe& hero) const {
    CommonProperty sum;
    for (const auto& [info, row] : WornPieces(hero)) {
        const int32_t n = info->getLevel();
        CommonProperty own;
        own.Force = row->Force;
        own.Intelligence = row->Intelligence;
        own.Troops = row->Troops;
        own.Hp = row->Hp;
        own.Attack = row->Attack;
        own.MagicAttack = row->MagicAttack;
        own.IgnorAttackAvo = row->IgnorAttackAvo;
        own.IgnorMagicAvo = row->IgnorMagicAvo;
        own.AttackDef = row->AttackDef;
        own.MagicDef = row->MagicDef;
        own.AttackRange = row->AttackRange;
        own.Radius = row->Radius;
        own.LookRange = row->LookRange;
        own.BulletSpeed = row->BulletSpeed;
        own.Ad = row->Ad;
        // These five ratings are cut per piece, before summing, so fractions from two pieces never
        // combine: 1.5 and 1.5 give 2, not 3.
        own.MagicAvo = Cut(row->MagicAvo);
        own.Crit = Cut(row->Crit);
        own.CritAvo = Cut(row->CritAvo);
        own.SkillCrit = Cut(row->SkillCrit);
        own.SkillCritAvo = Cut(row->SkillCritAvo);
        own.AttackAvo = row->AttackAvo;
        own.Miss = row->Miss;
        own.Hit = row->Hit;
        own.Speed = row->Speed;
        own.CutCD = row->CutCD;
        own.HpBack = row->HpBack;
        own.CureUp = row->CureUp;
        own.AttackSpeed = row->AttackSpeed;
        sum = SumCommonProperty(sum, own);

        // The gain per level is chosen by the piece's Character and then by its Type. A missing
        // Character row is logged; a row without the Type leaves the pointer null and the gain is
        // skipped silently.
        const EquipEffectInfo* effects = XmlFile::Instance().GetEquipEffectInfo(row->Character);
        const EquipEffectInfo::Effect* effect = nullptr;
        if (effects) {
            for (const auto& e : effects->effectList)
                if (e.Type == row->Type) {
                    effect = &e;
                    break;
                }
        } else {
            LogMissOnce("EquipEffect", std::to_string(row->Character));
        }
        if (effect) {
            CommonProperty levelled;
            // Levels raise only attributes the piece already has in its Equip row. At level 10
            // with an effect Hp of 20, a piece with Hp gains 200, and one whose Hp is 0 gains
            // none.
            if (row->Hp >= 1) levelled.Hp = WrapMul(n, effect->Hp);
            if (row->Attack >= 1) levelled.Attack = WrapMul(n, effect->Attack);
            if (row->MagicAttack >= 1) levelled.MagicAttack = WrapMul(n, effect->MagicAttack);
            if (row->AttackDef >= 1) levelled.AttackDef = WrapMul(n, effect->AttackDef);
            if (row->MagicDef >= 1) levelled.MagicDef = WrapMul(n, effect->MagicDef);
            if (row->Ad >= 1) levelled.Ad = WrapMul(n, effect->Ad);
            sum = SumCommonProperty(sum, levelled);
        }
        // The steps must be in ascending Lv order here too, as the first one above the piece's
        // level ends the scan.
        for (const auto& step : row->EquipStrengthenList) {
            if (step.Lv > n) break;
            sum = SumCommonProperty(sum, Bonus(step.RefineType, static_cast<float>(step.Effect)));
        }
    }
    return sum;
}

// Totals the magic items of one position. The equipment worn there matters only to the special
// attributes; null means the position is bare.
CommonProperty HeroData::GetEachPositionPropertyNum(const std::vector<std::shared_ptr<RoleWeaponInfoRe>>& list,
                                                    const EquipInfoRe* equip) const {
    // Level, special and suit values gather in separate sums and are joined at the end, which
    // fixes the order of the float additions.
    CommonProperty levelPart;
    CommonProperty specialPart;
    std::vector<std::pair<int32_t, int32_t>> suits;  // suitNo -> count, first-met order
    for (const auto& magic : list) {
        if (!magic) continue;
        if (!magic->magicInfo) {
            LogMissOnce("Magic", std::to_string(magic->getWeaponNo()));
            continue;
        }
        const MagicInfo& info = *magic->magicInfo;
        // The suit is counted before the type test below, so an item of type 5 still helps to
        // complete a suit although it adds no attributes of its own.
        auto it = std::find_if(suits.begin(), suits.end(), [&](const auto& c) { return c.first == info.suitNo; });
        if (it == suits.end())
            suits.emplace_back(info.suitNo, 1);
        else
            ++it->second;
        if (info.type == 5) continue;
        if (info.mLvAttrInfo) {
            const MagicInfo::MagicLvAttriInfo& base = *info.mLvAttrInfo;
            // An item without upgrade data falls back to a default record for the gain per level.
            const MagicInfo::MagicLvAttriInfo up = info.mUpAttrInfo.value_or(MagicInfo::MagicLvAttriInfo{});
            // Level 1 means no steps. With base hp 50 and 10 per step, level 4 gives 3 * 10 + 50 =
            // 80.
            const int32_t steps = static_cast<int16_t>(magic->getLevel() - 1);
            CommonProperty lv;
            lv.Hp = Wrap(WrapMul(up.hp, steps), base.hp);
            lv.Attack = Wrap(WrapMul(up.attack, steps), base.attack);
            lv.MagicAttack = Wrap(WrapMul(up.magicAttack, steps), base.magicAttack);
            lv.AttackDef = Wrap(WrapMul(up.attackDef, steps), base.attackDef);
            lv.MagicDef = Wrap(WrapMul(up.magicDef, steps), base.magicDef);
            lv.Ad = Wrap(WrapMul(up.ad, steps), base.ad);
            levelPart = SumCommonProperty(levelPart, lv);
        }
        if (equip) {
            for (const auto& sp : info.mSpAttrList) {
                // Type 1 tests the equipment's strengthen level and type 2 its refine level, both
                // inclusive: a num of 20 is met at exactly 20. Other types never hold.
                const bool holds = (sp.type == 1 && equip->getLevel() >= sp.num) ||
                                   (sp.type == 2 && equip->getRefineLv() >= sp.num);
                if (holds) specialPart = SumCommonProperty(specialPart, Bonus(sp.attriType, sp.attriNum));
            }
        }
    }
    CommonProperty suitPart;
    for (const auto& [suitNo, count] : suits) {
        // Suits are counted within this position's list alone, so two matching items set into
        // different positions do not complete a pair.
        if (count < 2) continue;
        const MagicSuitInfo* row = XmlFile::Instance().GetMagicSuitInfo(suitNo);
        if (!row) {
            LogMissOnce("MagicSuit", std::to_string(suitNo));
            continue;
        }
        for (const auto& item : row->suitItemInfoList)
            if (item.num <= count) suitPart = SumCommonProperty(suitPart, Bonus(item.attriType, static_cast<float>(item.attriNum)));
    }
    return SumCommonProperty(levelPart, SumCommonProperty(specialPart, suitPart));
}

// Works on the hero returned by GetMainHeroInfo rather than on one passed in, and reads the magic
// items from the bag data.
CommonProperty HeroData::GetMagicPropertyAdd() const {
    // Positions 1 to 6 map to indexes 0 to 5; an item with a position outside that range is left
    // out.
    std::vector<std::shared_ptr<RoleWeaponInfoRe>> byPosition[6];
    for (const auto& magic : BagItemData::Instance().GetEquipedMagicDetailList())
        if (magic->getPosition() >= 1 && magic->getPosition() <= 6) byPosition[magic->getPosition() - 1].push_back(magic);
    // An unset part means no worn piece covered that position. Equipment types share the numbering
    // of the positions, and if two worn pieces had the same type, the later one's result would
    // replace the earlier.
    std::optional<CommonProperty> parts[6];
    if (std::shared_ptr<HeroDetailRe> main = GetMainHeroInfo())
        for (const auto& [info, row] : WornPieces(*main))
            if (row->Type >= 1 && row->Type <= 6)
                parts[row->Type - 1] = GetEachPositionPropertyNum(byPosition[row->Type - 1], info);
    // Bare positions are still totalled, because level and suit values do not need equipment.
    // Afterwards all six parts are set, as the sum below requires.
    for (int i = 0; i < 6; ++i)
        if (!parts[i]) parts[i] = GetEachPositionPropertyNum(byPosition[i], nullptr);
    return SumCommonProperty(
        *parts[0],
        SumCommonProperty(*parts[1],
                          SumCommonProperty(*parts[2], SumCommonProperty(*parts[3], SumCommonProperty(*parts[4], *parts[5])))));
}

// Soldiers contribute only once the hero reaches the level held in the Base table. An absent or
// unparsable entry is logged and yields nothing, rather than opening the bonus at level 0.
CommonProperty HeroData::GetSoldierPropertyAdd(const HeroDetailRe& hero) const {
    CommonProperty sum;
    const HeroInfoRe* info = hero.getHeroInfo().get();
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo("Condition200");
    int32_t openLevel = 0;
    if (!base || std::from_chars(base->Amount.data(), base->Amount.data() + base->Amount.size(), openLevel).ec != std::errc()) {
        LogMissOnce("Base", "Condition200");
        return sum;
    }
    if (!info || info->getHeroLevel() < openLevel) return sum;
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(info->getHeroNo());
    if (!row) {
        LogMissOnce("Hero", std::to_string(info->getHeroNo()));
        return sum;
    }
    // The hero's Type doubles as the number of its own soldier kind, compared with the loop index
    // below.
    const auto kind = static_cast<int32_t>(static_cast<uint8_t>(row->Type));
    const auto& soldiers = XmlFile::Instance().GetAllSoldierInfos();
    const auto n = static_cast<int32_t>(soldiers.size());
    // Walks soldier numbers from 1 to the table's size, which presumes numbering without gaps.
    // With three rows numbered 1, 2 and 4, number 3 would be logged and 4 never reached.
    for (int32_t i = 1; i <= n; ++i) {
        const SoldierInfo* soldier = soldiers.Find(static_cast<uint8_t>(i));
        if (!soldier) {
            LogMissOnce("Soldier", std::to_string(i));
            continue;
        }
        const int32_t level = SoldierData::Instance().GetSoldierLevel(static_cast<uint8_t>(i));
        auto it = soldier->upgradeDic.find(level);
        // Without an upgrade row for the current level the soldier is skipped entirely, hidden
        // attributes included.
        if (it == soldier->upgradeDic.end()) continue;
        // Flat upgrade values come only from the hero's own soldier kind, while the hidden
        // attributes below count for every kind. Those are tested one by one, so their order in
        // the list does not matter.
        if (i == kind) {
            CommonProperty flat;
            flat.Hp = it->second.Hp;
            flat.Ad = it->second.Ad;
            flat.Attack = it->second.Attack;
            flat.MagicAttack = it->second.MagicAttack;
            flat.AttackDef = it->second.AttackDef;
            flat.MagicDef = it->second.MagicDef;
            sum = SumCommonProperty(sum, flat);
        }
        for (const auto& hide : soldier->hideList)
            if (hide.Lv <= level) sum = SumCommonProperty(sum, Bonus(hide.AttriType, static_cast<float>(hide.AttriNum)));
    }
    return sum;
}

// Joins all the partial totals. Only mode 1 includes the magic items and the soldiers; any other
// mode covers just the hero and its equipment.
CommonProperty HeroData::CalMainHeroProperty(const HeroDetailRe& hero, int32_t mode) const {
    const CommonProperty base = GetHeroBaseProperty(hero);
    const CommonProperty extra = GetExtraEquipProperty(hero);
    const CommonProperty suit = GetMainHeroEquipSuitAdd(hero);
    const CommonProperty refine = GetRefineEquipPropertyAdd(hero);
    const CommonProperty strengthen = GetStrengthenEquipPropertyAdd(hero);
    const CommonProperty magic = mode == 1 ? GetMagicPropertyAdd() : CommonProperty{};
    const CommonProperty soldier = mode == 1 ? GetSoldierPropertyAdd(hero) : CommonProperty{};
    // The nesting adds from the innermost pair outwards, magic with soldier first and extra last.
    // Regrouping it can change the rounding of the float fields.
    const CommonProperty total = SumCommonProperty(
        extra,
        SumCommonProperty(base,
                          SumCommonProperty(suit, SumCommonProperty(refine, SumCommonProperty(strengthen,
                                                                                              SumCommonProperty(magic, soldier))))));
    // The finished total is passed as both operands, so every part has to be summed before this
    // call; a part added later would miss the multiplication.
    return MultiplyProperty(total, total);
}

}  // namespace game
