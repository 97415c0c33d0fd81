// The shared rules that read only the player's data and the tables: the two fight-value formulas
// and the comparison and ordering of equipment. The models use them, so they live in the model
// layer; the rules that open panels or show tips are ui/CommonUtilsRules.cpp.
#include "model/CommonUtilsEquipRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "tables/CommonProperty.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Bounds the quality filter and sizes the buckets in ClassfyEquipByQuality. Rows above it are
// dropped from the list, so a new quality tier needs a higher value here.
constexpr int kHighestQuality = 6;

// Sums of int attributes wrap as 32-bit sums do (no undefined overflow on wild table values).
int32_t Wrap(int64_t value) {
    // The caller adds in 64 bits and only the low 32 bits are kept: 2147483648 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Halves away from zero, clamped into int32 (NaN gives 0).
int32_t RoundAway(float value) {
    // NaN has to go first: it fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    float r = std::round(value);
    // As a float this limit is 2147483648, so >= catches every value too large for the cast.
    if (r >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// The hit-rate half both formulas share: the integer rates summed, then Hit and Miss added.
float HitRateHalf(const CommonProperty& p) {
    // The integer rates are added exactly before the change to float. Rates summing to 30 with Hit
    // 4 and Miss 1 give 17.5; the half survives until the caller rounds.
    float h = static_cast<float>(Wrap(int64_t(p.Crit) + p.CritAvo + p.SkillCrit + p.SkillCritAvo +
                                      p.IgnorAttackAvo + p.IgnorMagicAvo));
    h += p.Hit;
    h += p.Miss;
    return h * 0.5f;
}

// The Equip row of a piece; a piece without one is a data error, logged and left out.
const EquipInfo* RowOf(const EquipDetailRe* piece) {
    // A null piece or one without equipment info returns null silently; only an unknown equipment
    // number is logged. Callers skip the piece in either case.
    if (!piece) return nullptr;
    const auto& info = piece->getEquipInfo();
    if (!info) return nullptr;
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(info->getEquipNo());
    if (!row) Logger::LogError("No Equip row for equipment " + std::to_string(info->getEquipNo()));
    return row;
}

int32_t FightValueOf(const EquipDetailRe& piece) {
    return piece.getEquipInfo() ? piece.getEquipInfo()->getFightValue() : 0;
}

}  // namespace

int32_t CommonUtilsEquipRules::CalculateFightValue(const CommonProperty& p,
                                                   const std::vector<int32_t>* skillLvList) {
    int64_t skillSum = 0;
    if (skillLvList)
        for (int32_t lv : *skillLvList) skillSum += lv;
    // The casts come before the division, so tenths are kept: Hp 125 adds 12.5. Rounding happens
    // once, at the end: with SoldierHP 50, Attack 20, Ad 5, MagicDef 3, skill levels 3 and 5 and
    // the rest 0, the sum is 12.5 + 5 + 20 + 5 + 3 + 80 = 125.5, which gives 126.
    float s = static_cast<float>(p.Hp) / 10.0f + static_cast<float>(p.SoldierHP) / 10.0f;
    s += static_cast<float>(p.Attack);
    s += static_cast<float>(p.MagicAttack);
    s += static_cast<float>(p.Ad);
    s += static_cast<float>(p.MagicDef);
    s = s + HitRateHalf(p) + static_cast<float>(Wrap(10 * int64_t(Wrap(skillSum))));
    return RoundAway(s);
}

// Copies the row into a property set, folds in the extra attributes and applies a formula of its
// own. It counts AttackDef and takes Hp by thirtieths, where CalculateFightValue ignores AttackDef
// and takes tenths, so results of the two are not on one scale.
int32_t CommonUtilsEquipRules::CalcEquipFightValue(int32_t equipNo) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    if (!row) return 0;

    CommonProperty base;
    base.Force = row->Force;
    base.Intelligence = row->Intelligence;
    base.Troops = row->Troops;
    base.Hp = row->Hp;
    base.Ad = row->Ad;
    base.Attack = row->Attack;
    base.AttackAvo = row->AttackAvo;
    base.MagicAttack = row->MagicAttack;
    // These rates are floored one at a time, so fractions never add up across attributes: 2.6 and
    // 2.6 count as 4, not 5.
    base.MagicAvo = CommonUtils::FloorToInt(row->MagicAvo);
    base.Crit = CommonUtils::FloorToInt(row->Crit);
    base.CritAvo = CommonUtils::FloorToInt(row->CritAvo);
    base.SkillCrit = CommonUtils::FloorToInt(row->SkillCrit);
    base.SkillCritAvo = CommonUtils::FloorToInt(row->SkillCritAvo);
    base.IgnorAttackAvo = row->IgnorAttackAvo;
    base.IgnorMagicAvo = row->IgnorMagicAvo;
    base.Miss = row->Miss;
    base.Hit = row->Hit;
    base.Speed = row->Speed;
    base.CutCD = row->CutCD;
    base.HpBack = row->HpBack;
    base.CureUp = row->CureUp;
    base.AttackSpeed = row->AttackSpeed;
    base.AttackDef = row->AttackDef;
    base.MagicDef = row->MagicDef;
    base.AttackRange = row->AttackRange;
    base.Radius = row->Radius;
    base.LookRange = row->LookRange;
    base.BulletSpeed = row->BulletSpeed;

    CommonProperty extra;
    // Extras are gathered into one set and then joined to the base, so the formula reads a single
    // total, t. Each Effect is floored by itself before it is added.
    for (const auto& e : row->EquipExtraTypeList)
        extra = SumCommonProperty(
            extra, SetMainHeroProAddNum(e.ExtraType, static_cast<float>(CommonUtils::FloorToInt(e.Effect))));
    const CommonProperty t = SumCommonProperty(base, extra);

    const float a = static_cast<float>(
        Wrap(int64_t(t.Attack) + t.MagicAttack + t.Ad + t.AttackDef + t.MagicDef + t.Hp / 30));
    const int32_t e = RoundAway(a + HitRateHalf(t));
    // This tenth is floored apart from the rounding of e, so the two fractions cannot combine: a
    // sum of 25 adds 2.
    const int32_t f = CommonUtils::FloorToInt((t.CritLess + t.CritMore + t.BreakSoldierDef) / 10.0f);
    const int64_t grade = row->Character;
    // The square makes the grade weigh more at each step: Character 4 adds 160, Character 5 adds
    // 250.
    return Wrap(int64_t(f) + e + t.SoldierHP / 30 + 10 * grade * grade);
}

bool CommonUtilsEquipRules::CheckTypeExistInTypeList(int32_t type) {
    const auto& list = AdvancedEquipTipData::get_TypeList();
    return std::find(list.begin(), list.end(), std::to_string(type)) != list.end();
}

bool CommonUtilsEquipRules::CompareEquipVsHeroEquiped(int32_t equipNo) {
    const EquipInfo* newRow = XmlFile::Instance().GetEquipInfo(equipNo);
    if (!newRow) {
        Logger::LogError("No Equip row for equipment " + std::to_string(equipNo));
        return false;
    }
    // Without a main hero the slot counts as empty, so the new piece wins and its type is
    // recorded.
    std::shared_ptr<HeroDetailRe> mainHero = HeroData::Instance().GetMainHeroInfo();
    if (mainHero) {
        for (const auto& piece : mainHero->getEquipList()) {
            const EquipInfo* row = RowOf(piece.get());
            if (!row || row->Type != newRow->Type) continue;
            if (row->Character > newRow->Character) return false;
            // Character decides first, and the fight value only breaks a tie. The worn piece's
            // value comes from its record, the new one's from the table. With equal Character,
            // worn 500 against new 500 keeps the worn piece, while 501 wins; a higher Character
            // wins even with a lower value.
            if (row->Character == newRow->Character && FightValueOf(*piece) >= CalcEquipFightValue(equipNo))
                return false;
            // The first worn piece of the type settles the matter; later ones are not looked at.
            break;
        }
    }
    if (!CheckTypeExistInTypeList(newRow->Type))
        AdvancedEquipTipData::get_TypeList().push_back(std::to_string(newRow->Type));
    return true;
}

CommonUtilsEquipRules::EquipList CommonUtilsEquipRules::ClassfyEquipByQuality(const EquipList& equipList) {
    std::vector<EquipList> buckets(kHighestQuality + 1);
    for (const auto& piece : equipList) {
        const EquipInfo* row = RowOf(piece.get());
        // This also drops null pieces and pieces without info, which the sort below relies on when
        // it dereferences them. Index 0 of the buckets stays empty.
        if (!row || row->Quality < 1 || row->Quality > kHighestQuality) continue;
        buckets[static_cast<size_t>(row->Quality)].push_back(piece);
    }
    EquipList result;
    for (int quality = kHighestQuality; quality >= 1; --quality) {
        EquipList& bucket = buckets[static_cast<size_t>(quality)];
        // The stable sort keeps pieces of equal type in the order they had in equipList.
        std::stable_sort(bucket.begin(), bucket.end(),
                         [](const auto& a, const auto& b) { return SortEquipByType(*a, *b) < 0; });
        result.insert(result.end(), bucket.begin(), bucket.end());
    }
    return result;
}

int CommonUtilsEquipRules::SortEquipByType(const EquipDetailRe& a, const EquipDetailRe& b) {
    // A piece without info counts as type 0 and so sorts ahead of the others. The type is read
    // from the piece's record, not from its table row.
    const uint8_t ta = a.getEquipInfo() ? a.getEquipInfo()->getEquipType() : 0;
    const uint8_t tb = b.getEquipInfo() ? b.getEquipInfo()->getEquipType() : 0;
    return ta > tb ? 1 : ta < tb ? -1 : 0;
}

}  // namespace game
