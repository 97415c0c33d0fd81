// Property totals of the formation heroes and the simple totals of the level-up and campaign
// screens. Every sum and product is single-precision in the stated order; the build keeps
// -ffp-contract=off so no multiply-add is fused.
#include <charconv>
#include <cstdlib>
#include <set>
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "model/HeroData.h"
#include "platform/engine/Math.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "model/TotalsArithmetic.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

using totals::Cut;
using totals::Wrap;
using totals::WrapMul;

void LogMissOnce(const char* table, const std::string& key) {
    totals::LogMissOnce("Hero totals", table, key);
}


// x written with its seven-digit text and read back.
float R(float x) {
    // The trip through text drops digits a float still holds: 119.99999237, the float just below
    // 120, has the seven-digit text 120 and comes back as 120.
    const std::string text = FormatFloat(x);
    return std::strtof(text.c_str(), nullptr);
}

// The Base value "Condition200" as an integer; nothing (logged) when missing or not a number.
std::optional<int32_t> SoldierOpenLevel() {
    const BaseInfo* base = XmlFile::Instance().GetBaseInfo("Condition200");
    if (base) {
        int32_t value = 0;
        const std::string& text = base->Amount;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both tests are needed: ec catches text that does not start with a number or overflows 32
        // bits, and the end test catches leftovers, so "35" is accepted and "35a" is not.
        if (ec == std::errc() && end == text.data() + text.size()) return value;
    }
    LogMissOnce("Base", "Condition200");
    return std::nullopt;
}

}  // namespace

// ---- the sources -------------------------------------------------------------------------

CommonProperty HeroData::GetUpLevelProperty(const HeroInfoRe& h) const {
    CommonProperty sum;
    // Each level's row is added on top of the earlier ones, so a hero at level 3 gets rows 1, 2
    // and 3. A missing row leaves a gap but does not stop the later ones, and a level of 0 gives
    // zeros.
    for (int32_t i = 1; i <= h.getHeroLevel(); ++i)
        if (const auto* row = XmlFile::Instance().GetHeroUpgradeInfo(2, i)) sum = SumCommonProperty(sum, row->property);
    return sum;
}

CommonProperty HeroData::GetUpColorProperty(const HeroInfoRe& h) const {
    CommonProperty sum;
    // The rows are cumulative like the level rows, but are looked up by hero number as well, so
    // each hero has its own colour path.
    for (int32_t c = 1; c <= h.getQuality(); ++c)
        if (const auto* row = XmlFile::Instance().GetHeroUpColorEvo(h.getHeroNo(), c))
            sum = SumCommonProperty(sum, row->GetColorProperty());
    return sum;
}

CommonProperty HeroData::GetEquipActiveProperty(const HeroInfoRe& h) const {
    CommonProperty sum;
    const XmlFile& tables = XmlFile::Instance();
    // The comparison is strict because the current colour is handled separately below. At quality
    // 3 the entries of colours 1 and 2 count in full whatever is worn, and those of colour 3
    // depend on the equipment.
    for (int32_t c = 1; c < h.getQuality(); ++c)
        if (const auto* row = tables.GetHeroUpColorEvo(h.getHeroNo(), c))
            for (const auto& entry : row->ActivityPropertyList) sum = SumCommonProperty(sum, entry.GetActivityProperty());
    const auto* current = tables.GetHeroUpColorEvo(h.getHeroNo(), h.getQuality());
    // The equipment comes from the record in the hero map, found by id, and not from h. For a hero
    // outside the map only the lower colours count.
    std::shared_ptr<HeroDetailRe> detail = GetDetailHeroInfo(h.getHeroId());
    if (!current || !detail) return sum;
    for (const auto& equip : detail->getEquipList()) {
        if (!equip || !equip->getEquipInfo()) continue;
        for (const auto& entry : current->ActivityPropertyList) {
            if (entry.Type == equip->getEquipInfo()->getEquipType()) {
                sum = SumCommonProperty(sum, entry.GetActivityProperty());
                // A worn piece earns one entry at most, the first of its type.
                break;
            }
        }
    }
    return sum;
}

CommonProperty HeroData::GetCloseProperty(const HeroInfoRe& h) const {
    CommonProperty sum;
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(h.getHeroNo());
    if (!row) return sum;
    // The closeness table is keyed by the hero row's HeroCloseType, so heroes of one type share
    // the same effects. Level 0 skips the loop and gives zeros.
    for (int32_t i = 1; i <= h.getIntimacyLevel(); ++i)
        if (const auto* effect = XmlFile::Instance().GetHeroCloseEffectInfoInfo(row->HeroCloseType, i))
            sum = SumCommonProperty(sum, SetAddNum(effect->EffectType, static_cast<float>(effect->EffectNum)));
    return sum;
}

CommonProperty HeroData::GetSoldierProperty(const HeroInfoRe& h) const {
    CommonProperty set;
    const std::optional<int32_t> openLevel = SoldierOpenLevel();
    // The gate looks at the main hero's level, not at the level of h. With an Amount of "30", a
    // main hero at 29 gives zeros for every hero and one at 30 opens the bonus. A missing or
    // unreadable Amount keeps it closed.
    if (!openLevel || GetMainHeroLevel() < *openLevel) return set;
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(h.getHeroNo());
    if (!row) return set;
    const auto kind = static_cast<uint8_t>(row->Type);
    // A kind never raised has level 0, so it gets values only if the table holds a row for level
    // 0. Otherwise the miss is logged and zeros are returned.
    const int32_t level = SoldierData::Instance().GetSoldierLevel(kind);
    const SoldierInfo* soldier = XmlFile::Instance().GetSoldierInfo(kind);
    const SoldierUpgradeInfo* up = nullptr;
    if (soldier) {
        auto it = soldier->upgradeDic.find(level);
        if (it != soldier->upgradeDic.end()) up = &it->second;
    }
    if (!up) {
        LogMissOnce("Soldier", std::to_string(kind) + " level " + std::to_string(level));
        return set;
    }
    // Only these six fields come from soldiers. The rest keep the defaults of CommonProperty.
    set.Hp = up->Hp;
    set.Ad = up->Ad;
    set.Attack = up->Attack;
    set.MagicAttack = up->MagicAttack;
    set.AttackDef = up->AttackDef;
    set.MagicDef = up->MagicDef;
    return set;
}

std::map<int32_t, float> HeroData::GetRelationAddProperty(const HeroInfoRe& h) const {
    std::map<int32_t, float> bonus;
    if (h.getDeployStatus() < 2 || h.getDeployStatus() > 5) return bonus;
    const RelationShipInfo* row = XmlFile::Instance().GetRelationShipInfo(h.getHeroNo());
    if (!row) return bonus;
    for (const auto& entry : row->RelRelationInfoList) {
        // An entry without heroes would pass the loop below untested and grant its bonus to
        // everyone, so it is skipped first.
        if (entry.RelationHeroNoList.empty()) continue;
        bool counts = true;
        for (int32_t heroNo : entry.RelationHeroNoList) {
            std::shared_ptr<HeroInfoRe> other = GetHeroByHeroNo(heroNo);
            // One hero who is not owned or not deployed voids the whole entry. Companion places
            // above 5 count as deployed here, although h itself must stand at 2 to 5.
            if (!other || other->getDeployStatus() <= 0) {
                counts = false;
                break;
            }
        }
        if (!counts) continue;
        const auto key = static_cast<int32_t>(entry.RelationshipBuffType);
        // emplace leaves an existing value alone and reports it, so the bonus is then added by
        // hand. Two entries of 0.25 for one type give 0.5, which CalOtherHeroProperty turns into a
        // factor of 1.5.
        auto [it, inserted] = bonus.emplace(key, entry.RelationshipBuffAdd);
        if (!inserted) it->second = it->second + entry.RelationshipBuffAdd;
    }
    return bonus;
}

CommonAddProperty HeroData::GetHeroStarPropertyAdd(int32_t heroNo, int32_t heroStar) const {
    CommonAddProperty sum;
    if (const HeroStarInfo* stars = XmlFile::Instance().GetHeroStarInfo(heroNo))
        for (const auto& star : stars->starList)
            if (star.No <= heroStar) sum = SumCommomAddProperty(sum, star.AddProperty);
    if (const HeroInfo* row = XmlFile::Instance().GetHeroInfo(heroNo)) sum = SumCommomAddProperty(sum, row->AddProperty);
    return sum;
}

// ---- the totals of a formation hero --------------------------------------------------------

std::optional<CommonProperty> HeroData::CalOtherHeroProperty(const HeroInfoRe* h) const {
    // Most attributes follow one pattern: the table value F grows with level at rate G, the flat
    // sum D is added, the result is multiplied by the relation factor m, and the product is cut.
    // With F.Force 100, G.Force 0.25, level 5, D.Force 20 and a bonus of 0.5 for type 0, Hf is 100
    // + 100 * 0.25 * 4 = 200 and Force is (20 + 200) * 1.5 = 330.
    if (!h) return std::nullopt;
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(h->getHeroNo());
    if (!row) {
        LogMissOnce("Hero", std::to_string(h->getHeroNo()));
        return std::nullopt;
    }
    // The nesting fixes the order of addition: closeness and soldier first, then equipment, colour
    // and level. Float addition is not associative, so regrouping can change the result.
    const CommonProperty D = SumCommonProperty(
        GetUpLevelProperty(*h),
        SumCommonProperty(GetUpColorProperty(*h),
                          SumCommonProperty(GetEquipActiveProperty(*h),
                                            SumCommonProperty(GetCloseProperty(*h), GetSoldierProperty(*h)))));
    const std::map<int32_t, float> E = GetRelationAddProperty(*h);
    auto m = [&E](int32_t k) {
        auto it = E.find(k);
        // A type without a bonus gives a factor of 1, which leaves the attribute unchanged.
        return it == E.end() ? 1.0f : it->second + 1.0f;
    };
    const CommonAddProperty G = GetHeroStarPropertyAdd(h->getHeroNo(), h->getHeroStar());
    const CommonProperty& F = row->heroProperty;
    // Counts the levels above the first, so at level 1 the growth term is 0 and the table value
    // stands alone.
    const auto s = static_cast<float>(static_cast<int16_t>(h->getHeroLevel() - 1));
    auto growI = [s](int32_t base, float rate) {
        const auto f = static_cast<float>(base);
        return f + f * rate * s;
    };
    auto growF = [s](float f, float rate) { return f + f * rate * s; };
    auto fl = [](int32_t v) { return static_cast<float>(v); };

    // The three main attributes are cut to whole numbers before anything is derived from them, so
    // their fractions never reach Hp, Ad or the attacks.
    const int32_t Hf = Cut(growI(F.Force, G.Force));
    const int32_t Hi = Cut(growI(F.Intelligence, G.Intelligence));
    const int32_t Ht = Cut(growI(F.Troops, G.Troops));

    CommonProperty r;
    r.Force = Cut((fl(D.Force) + fl(Hf)) * m(0));
    r.Intelligence = Cut((fl(D.Intelligence) + fl(Hi)) * m(1));
    r.Troops = Cut((fl(D.Troops) + fl(Ht)) * m(2));
    // Built on Ht and not on r.Troops, so neither the flat troops in D nor the troops factor m(2)
    // raises Hp. With Ht 200 and D.Hp 500, the value before m(3) is 20500.
    r.Hp = Cut((fl(D.Hp) + 100.0f * fl(Ht)) * m(3));
    // Ad has a cut of its own before D is added, and adds 5 per point of Hf ahead of the growth
    // term. Folding this into growI would change the order of the sums.
    const int32_t adInner = Cut(fl(F.Ad) + 5.0f * fl(Hf) + fl(F.Ad) * G.Ad * s);
    r.Ad = Cut((fl(D.Ad) + fl(adInner)) * m(25));
    r.Attack = Cut((fl(D.Attack) + 5.0f * fl(Hf)) * m(4));
    // The grown part is cut before D is added and the sum is cut again. A grown 1.5 with a D of
    // 0.75 gives 1 + 0.75 and then 1, whereas a single cut of 2.25 would give 2. No relation
    // factor applies here.
    r.AttackAvo = static_cast<float>(Cut(fl(Cut(growF(F.AttackAvo, G.AttackAvo))) + D.AttackAvo));
    r.MagicAttack = Cut((fl(D.MagicAttack) + 5.0f * fl(Hi)) * m(5));
    r.MagicAvo = Wrap(Cut(growI(F.MagicAvo, G.MagicAvo)), D.MagicAvo);
    r.Crit = Cut((growI(F.Crit, G.Crit) + fl(D.Crit)) * m(6));
    r.CritAvo = Cut((growI(F.CritAvo, G.CritAvo) + fl(D.CritAvo)) * m(7));
    // The type numbers do not follow the order of the lines: SkillCritAvo takes 9 and SkillCrit
    // takes 8.
    r.SkillCritAvo = Cut((growI(F.SkillCritAvo, G.SkillCritAvo) + fl(D.SkillCritAvo)) * m(9));
    // This line and the next four pass the sum through R before the factor is applied. Without it
    // a tiny rounding error, once multiplied, could move the cut result by one.
    r.SkillCrit = Cut(R(growI(F.SkillCrit, G.SkillCrit) + fl(D.SkillCrit)) * m(8));
    r.IgnorAttackAvo = Cut(R(growI(F.IgnorAttackAvo, G.IgnorAttackAvo) + fl(D.IgnorAttackAvo)) * m(10));
    r.IgnorMagicAvo = Cut(R(growI(F.IgnorMagicAvo, G.IgnorMagicAvo) + fl(D.IgnorMagicAvo)) * m(11));
    r.AttackDef = Cut(R(growI(F.AttackDef, G.AttackDef) + fl(D.AttackDef)) * m(19));
    r.MagicDef = Cut(R(growI(F.MagicDef, G.MagicDef) + fl(D.MagicDef)) * m(20));
    // Miss and Hit are float fields but hold whole numbers, since the product is cut before it is
    // converted back.
    r.Miss = static_cast<float>(Cut((growF(F.Miss, G.Miss) + D.Miss) * m(12)));
    r.Hit = static_cast<float>(Cut((growF(F.Hit, G.Hit) + D.Hit) * m(13)));
    // From here to BreakSoldierDef the values keep their fractions and take no relation factor.
    r.Speed = growF(F.Speed, G.Speed) + D.Speed;
    r.CutCD = growF(F.CutCD, G.CutCD) + D.CutCD;
    r.HpBack = growF(F.HpBack, G.HpBack) + D.HpBack;
    r.CureUp = growF(F.CureUp, G.CureUp) + D.CureUp;
    r.AttackSpeed = growF(F.AttackSpeed, G.AttackSpeed) + D.AttackSpeed;
    r.CritMore = growF(F.CritMore, G.CritMore) + D.CritMore;
    r.CritLess = growF(F.CritLess, G.CritLess) + D.CritLess;
    r.BreakSoldierDef = growF(F.BreakSoldierDef, G.BreakSoldierDef) + D.BreakSoldierDef;
    // These last five are cut to whole numbers but, like the group above, are not scaled by
    // relations.
    r.AttackRange = Cut(growI(F.AttackRange, G.AttackRange) + fl(D.AttackRange));
    r.Radius = Cut(growI(F.Radius, G.Radius) + fl(D.Radius));
    r.LookRange = Cut(growI(F.LookRange, G.LookRange) + fl(D.LookRange));
    r.BulletSpeed = Cut(growI(F.BulletSpeed, G.BulletSpeed) + fl(D.BulletSpeed));
    r.SoldierHP = Cut(growI(F.SoldierHP, G.SoldierHp) + fl(D.SoldierHP));
    return r;
}

// ---- the simple totals -----------------------------------------------------------------------

int32_t HeroData::CalProperty(int32_t level, float base, float rate, float growth, float add, float extra) {
    // Level 1 has its own formula because level - 1 would make the product 0. With base 100, rate
    // 0.25 and growth 0.5, level 1 gives 50, level 2 gives 0.75 * 100 * 1 = 75 and level 5 gives
    // 300. add and extra join before the floor, so their fractions count.
    const float levelPart = level <= 1 ? base * growth : (rate + growth) * base * static_cast<float>(level - 1);
    return engine::Mathf::FloorToInt(levelPart + add + extra);
}

// Never returns null: without hero info or a Hero row the caller gets a default record. A miss in
// the growth, star or soldier tables is only logged, and the sum goes on with defaults for that
// part.
std::shared_ptr<HeroPropertyRe> HeroData::CalHeroBaseProperty(const HeroDetailRe& hero,
                                                              const HeroUpColorInfor::Upgrade* colour) const {
    auto r = std::make_shared<HeroPropertyRe>();
    const HeroInfoRe* info = hero.getHeroInfo().get();
    if (!info) return r;
    const XmlFile& tables = XmlFile::Instance();
    const HeroInfo* row = tables.GetHeroInfo(info->getHeroNo());
    if (!row) {
        LogMissOnce("Hero", std::to_string(info->getHeroNo()));
        return r;
    }
    const CommonProperty& p = row->heroProperty;
    const int32_t L = info->getHeroLevel();
    float g = 0;
    // Growth is read from upgrade entry 0 whatever the hero's own star is. If that entry is
    // missing, g stays 0 and every growth product at level 1 is 0.
    if (const auto* up = tables.GetHeroUpStarUpgradeInfo(info->getHeroNo(), 0))
        g = up->Growth;
    else
        LogMissOnce("HeroUpStar upgrade 0", std::to_string(info->getHeroNo()));
    HeroUpStarInfo t;
    if (const HeroUpStarInfo* star = tables.GetHeroUpStarInfo(info->getHeroNo()))
        t = *star;
    else
        LogMissOnce("HeroUpStar", std::to_string(info->getHeroNo()));
    const CommonProperty c = colour ? colour->GetColorProperty() : CommonProperty{};
    SoldierUpgradeInfo u;
    const auto kind = static_cast<uint8_t>(row->Type);
    const int32_t soldierLevel = SoldierData::Instance().GetSoldierLevel(kind);
    const SoldierInfo* soldier = tables.GetSoldierInfo(kind);
    if (soldier && soldier->upgradeDic.count(soldierLevel))
        u = soldier->upgradeDic.at(soldierLevel);
    else
        LogMissOnce("Soldier", std::to_string(kind) + " level " + std::to_string(soldierLevel));

    auto fl = [](int32_t v) { return static_cast<float>(v); };
    // CalProperty returns only what comes on top of the base, so the base is added once more. A
    // base of 100 at level 1 with g 0.5 gives 100 + 50 = 150.
    auto plain = [&](int32_t base, float rate) { return Wrap(base, CalProperty(L, fl(base), rate, g, 0, 0)); };
    r->setForce(Wrap(p.Force, CalProperty(L, fl(p.Force), t.Force, g, fl(c.Force), 0)));
    r->setWit(Wrap(p.Intelligence, CalProperty(L, fl(p.Intelligence), t.Intelligence, g, fl(c.Intelligence), 0)));
    r->setTroops(Wrap(p.Troops, CalProperty(L, fl(p.Troops), t.Troops, g, fl(c.Troops), 0)));
    // Troops, Force and Wit must be set before these three lines, which read them back from r.
    // Colour bonuses already inside them therefore carry over, unlike in CalOtherHeroProperty: 10
    // more troops mean 1000 more Hp.
    r->setHp(Wrap(Wrap(WrapMul(100, r->getTroops()), p.Hp), u.Hp));
    r->setAttack(Wrap(Wrap(p.Attack, WrapMul(5, r->getForce())), u.Attack));
    r->setMagicAttack(Wrap(Wrap(p.MagicAttack, WrapMul(5, r->getWit())), u.MagicAttack));
    r->setCrit(static_cast<float>(plain(p.Crit, t.Crit)));
    r->setCritAvo(static_cast<float>(plain(p.CritAvo, t.CritAvo)));
    r->setSkillCrit(static_cast<float>(plain(p.SkillCrit, t.SkillCrit)));
    r->setSkillCritAvo(static_cast<float>(plain(p.SkillCritAvo, t.SkillCritAvo)));
    r->setIgnorAttackAvo(plain(p.IgnorAttackAvo, t.IgnorAttackAvo));
    r->setIgnorMagicAvo(plain(p.IgnorMagicAvo, t.IgnorMagicAvo));
    r->setMiss(p.Miss + fl(CalProperty(L, p.Miss, t.Miss, g, 0, 0)));
    r->setHit(p.Hit + fl(CalProperty(L, p.Hit, t.Hit, g, 0, 0)));
    // The soldier's defence goes in as extra and so is part of the floored sum, while Hp and the
    // two attacks add their soldier values as integers.
    r->setAttackDef(Wrap(p.AttackDef, CalProperty(L, fl(p.AttackDef), t.AttackDef, g, 0, fl(u.AttackDef))));
    r->setMagicDef(Wrap(p.MagicDef, CalProperty(L, fl(p.MagicDef), t.MagicDef, g, 0, fl(u.MagicDef))));
    // From here on the Hero row's values are copied as they stand, without level, colour or
    // soldier parts.
    r->setMoveSpeed(p.Speed);
    r->setCutCD(p.CutCD);
    r->setHpBack(p.HpBack);
    r->setCureUp(p.CureUp);
    r->setAttackSpeed(p.AttackSpeed);
    r->setAttackRange(p.AttackRange);
    r->setRadius(p.Radius);
    r->setLookRange(p.LookRange);
    r->setBulletSpeed(p.BulletSpeed);
    return r;
}

std::shared_ptr<HeroPropertyRe> HeroData::GetStoneProperty(const EquipInfoRe& equip) const {
    auto r = std::make_shared<HeroPropertyRe>();
    const XmlFile& tables = XmlFile::Instance();
    for (const auto& stone : equip.getStoneList()) {
        if (!stone) continue;
        const PropInfo* prop = tables.GetPropInfo(stone->getStoneNo());
        // A gem is resolved in two steps: its number finds the prop row, whose useParam finds the
        // attribute row. If either is missing, the gem is skipped without a log entry.
        const PropAttributeInfo* attr = prop ? tables.GetPropAttributeInfo(prop->useParam) : nullptr;
        if (!attr) continue;
        const int32_t num = attr->num;
        switch (static_cast<int32_t>(attr->type)) {
            // The setters overwrite, so of two gems of the same type in one piece the later one
            // stands: 50 followed by 80 shows 80. Adding up happens only between pieces, in
            // CalHeroAllEquipProperty.
            case 1: r->setHp(num); break;
            case 2: r->setAttack(num); break;
            case 3: r->setMagicAttack(num); break;
            case 4: r->setCrit(static_cast<float>(num)); break;
            case 5: r->setCritAvo(static_cast<float>(num)); break;
            case 6: r->setSkillCrit(static_cast<float>(num)); break;
            case 7: r->setSkillCritAvo(static_cast<float>(num)); break;
            case 12: r->setAttackDef(num); break;
            case 13: r->setMagicDef(num); break;
            default: break;  // penetrations, dodge and hit are not shown here
        }
    }
    return r;
}

std::shared_ptr<HeroPropertyRe> HeroData::CalHeroAllEquipProperty(const HeroDetailRe& hero) const {
    auto sum = std::make_shared<HeroPropertyRe>();
    for (const auto& equip : hero.getEquipList())
        if (equip && equip->getEquipInfo()) sum = PropertySum(*sum, *GetStoneProperty(*equip->getEquipInfo()));
    return sum;
}

std::shared_ptr<HeroPropertyRe> HeroData::GetTotalProperty(const HeroDetailRe& hero) {
    const HeroData& data = Instance();
    const HeroInfoRe* info = hero.getHeroInfo().get();
    const HeroUpColorInfor::Upgrade* colour =
        info ? XmlFile::Instance().GetHeroUpColorEvo(info->getHeroNo(), info->getQuality()) : nullptr;
    return PropertySum(*data.CalHeroBaseProperty(hero, colour), *data.CalHeroAllEquipProperty(hero));
}

std::shared_ptr<HeroPropertyRe> HeroData::GetEquipBasePropertyRe(int32_t equipNo, int32_t level) const {
    (void)equipNo;
    (void)level;
    return std::make_shared<HeroPropertyRe>();
}

std::shared_ptr<HeroPropertyRe> HeroData::PropertySum(const HeroPropertyRe& a, const HeroPropertyRe& b) {
    auto r = std::make_shared<HeroPropertyRe>();
// Name is pasted into the setter and both getters, so it must match the record's accessors
// exactly. Integers go through Wrap to keep overflow defined, and floats are added directly.
#define GAME_SUM_INT(Name) r->set##Name(Wrap(a.get##Name(), b.get##Name()));
#define GAME_SUM_FLOAT(Name) r->set##Name(a.get##Name() + b.get##Name());
    // A field counts in the totals only if it is listed here. One added to the record but not to
    // this list would keep its default in every sum, and so be lost from GetTotalProperty.
    GAME_SUM_INT(Force) GAME_SUM_INT(Wit) GAME_SUM_INT(Troops) GAME_SUM_INT(Hp) GAME_SUM_INT(Ad)
    GAME_SUM_INT(Attack) GAME_SUM_INT(MagicAttack)
    GAME_SUM_FLOAT(Crit) GAME_SUM_FLOAT(CritAvo) GAME_SUM_FLOAT(SkillCrit) GAME_SUM_FLOAT(SkillCritAvo)
    GAME_SUM_INT(IgnorAttackAvo) GAME_SUM_INT(IgnorMagicAvo)
    GAME_SUM_FLOAT(Miss) GAME_SUM_FLOAT(Hit) GAME_SUM_FLOAT(MoveSpeed) GAME_SUM_FLOAT(CutCD)
    GAME_SUM_FLOAT(HpBack) GAME_SUM_FLOAT(CureUp) GAME_SUM_FLOAT(AttackSpeed)
    GAME_SUM_INT(AttackDef) GAME_SUM_INT(MagicDef) GAME_SUM_INT(AttackRange) GAME_SUM_INT(Radius)
    GAME_SUM_INT(LookRange) GAME_SUM_INT(BulletSpeed)
#undef GAME_SUM_INT
#undef GAME_SUM_FLOAT
    return r;
}

}  // namespace game
