// The store's lookups for heroes, NPCs, items, shops, compose recipes, stages, battle modes,
// activities and the interface.
#include <algorithm>
#include <charconv>
#include <limits>

#include "core/CommonUtils.h"
#include "core/NumberFormat.h"
#include "model/BagItemData.h"
#include "platform/engine/Debug.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

// Scans in table order and stops at the first match, so of duplicate rows the earliest wins. The
// result points into the list itself: it becomes invalid once that list is reloaded or grows. Null
// means no row matched.
template <class List, class Pred>
auto FindFirst(const List& list, Pred pred) -> const typename List::value_type* {
    for (const auto& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

// Reads to the end on purpose: among duplicate rows the latest one wins, so a row further down the
// table overrides an earlier one. Swapping this for FindFirst would change which duplicate is
// used.
template <class List, class Pred>
auto FindLast(const List& list, Pred pred) -> const typename List::value_type* {
    const typename List::value_type* found = nullptr;
    for (const auto& row : list)
        if (pred(row)) found = &row;
    return found;
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative count.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// True only if the whole text is one number in range. "30" gives 30; "30a" stops early and fails,
// and so do an empty text, a leading space and a leading plus. On failure value may already be
// overwritten ("30a" leaves 30 in it), so callers must test the result first.
bool ParseDecimal(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// How many of an item the bag holds: awakening chips among the chips, other props among the
// props. Equipment, magic items and heroes are not compose materials; they count as none.
int32_t HeldCount(int32_t itemNo) {
    const BagItemData& bag = BagItemData::Instance();
    const BagItemRe* record = nullptr;
    if (CommonUtils::IsAwakeningChip(itemNo))
        record = bag.GetChipByNo(itemNo);
    else if (CommonUtils::IsProp(itemNo))
        record = bag.GetBagItemByNo(itemNo);
    // No record in the bag counts as zero, the same as an item of neither kind, so callers need no
    // null test.
    return record ? record->getItemNum() : 0;
}

// Kept outside the store, so a Reset does not drop the screen's callback.
XmlFile::ComposeStepReport& ComposeStepReporter() {
    // One callback for the whole process, shared by all stores, and null until
    // SetComposeStepReport sets it. Need tests it before calling.
    static XmlFile::ComposeStepReport report = nullptr;
    return report;
}

// Adds in 64 bits and clamps afterwards, so a sum of two large counts cannot overflow. A material
// reached through several branches of a recipe ends up as one entry with the total.
void AddCount(TableMap<int32_t, int32_t>& map, int32_t key, int64_t count) {
    if (int32_t* at = map.Find(key))
        *at = ClampToInt32(static_cast<int64_t>(*at) + count);
    else
        map.Add(key, ClampToInt32(count));
}

// One compose check: the recursion over recipes with its depth guard. A recipe chain deeper
// than any real one can only be a cycle in the table; it is reported once per check.
struct ComposeWalk {
    // Held by reference, so a walk must not outlive its store. The callers below keep it as a
    // local for one call.
    const XmlFile& store;
    // The value 1 sends the steps to the callback; other values walk silently and give the same
    // result.
    int32_t type;
    // Once set it stays set for the whole walk: it holds back a second log line and makes
    // CanCompose answer 0.
    bool cycled = false;

    // Returns what making needNum of needNo consumes, using held intermediates before breaking
    // down the rest. Example: item 10 takes 2 of 20 and 1 of 30, item 20 takes 3 of 40, and the
    // bag holds a single 20. One 10 needs two 20: one is held, one is lacking and becomes three
    // 40. The result is 40:3, 20:1, 30:1. Base materials are listed in full whether held or not;
    // comparing them with the bag is left to CanCompose.
    TableMap<int32_t, int32_t> Need(int32_t needNo, int32_t needNum, int32_t depth) {
        // Reported before the recipe is looked up, so the requested item comes first and its
        // lacking ingredients follow depth first, with the lacking amount as their count.
        // Ingredients the bag fully covers are not reported, as they are not descended into.
        if (type == 1)
            if (XmlFile::ComposeStepReport report = ComposeStepReporter()) report(needNo, needNum);
        TableMap<int32_t, int32_t> result;
        const ChipComposeInfo* recipe = store.GetChipComposeInfo(needNo);
        // Tested only when there is a recipe, so a base material found at the depth limit is still
        // returned normally.
        if (recipe && depth >= XmlFile::kMaxComposeDepth) {
            if (!cycled)
                engine::Debug::LogError("ChipCompose.xml recipes go round in a cycle, the no is:" +
                                        std::to_string(needNo));
            cycled = true;
            recipe = nullptr;  // from here on: neither held nor composable
        }
        // A material without a recipe stands for itself as the single entry. The loop below
        // recognises a base material by exactly this shape, so it must not change on its own.
        if (!recipe) {
            result.Add(needNo, needNum);
            return result;
        }
        // For the item asked for, this empty map is what CanCompose turns into the answer 0.
        if (!recipe->ComposeItemList || recipe->ComposeItemList->empty()) return result;
        for (const ChipComposeInfo::ComposeItemInfo& item : *recipe->ComposeItemList) {
            // Widened before multiplying, since a count per unit times a large order can exceed 32
            // bits.
            const int64_t need = static_cast<int64_t>(item.ChipCount) * needNum;
            // Capped at the need, so a surplus does not count: with 5 held and 3 needed, have is 3
            // and lack is 0. The bag is read afresh for each ingredient and nothing is reserved,
            // so two branches may both count the same held units; CanCompose compares the merged
            // total with the bag afterwards.
            const int64_t have = std::min<int64_t>(HeldCount(item.ChipNo), need);
            const int64_t lack = need - have;
            // Fully covered by the bag: the full need is entered and the item's own recipe is not
            // opened.
            if (lack == 0) {
                AddCount(result, item.ChipNo, need);
                continue;
            }
            // Only the lacking units are broken down further; the held ones are added below.
            TableMap<int32_t, int32_t> sub = Need(item.ChipNo, ClampToInt32(lack), depth + 1);
            // With 2 held and 3 lacking, the recursion returns the item itself with 3, and the
            // entry becomes 5.
            if (sub.size() == 1 && sub.begin()->first == item.ChipNo) {
                // A base material: the full need is consumed, held and lacking alike.
                AddCount(result, item.ChipNo, have + sub.begin()->second);
                continue;
            }
            // An intermediate: the materials for the lacking units, and the held units of the
            // intermediate itself.
            for (const auto& [no, count] : sub) AddCount(result, no, count);
            // Skipped at zero, so an intermediate of which none is held gets no entry here.
            // CanCompose reads such a gap as "has to be composed first" and answers 2.
            if (have > 0) AddCount(result, item.ChipNo, have);
        }
        return result;
    }

    // Answers 0 if the item cannot be made, 1 if its direct ingredients all appear among the
    // materials to consume, and 2 if at least one does not and must first be made from its own
    // materials. In the example at Need, with enough of 30 and 40, holding one 20 gives 1 and
    // holding none gives 2.
    int32_t CanCompose(int32_t composeNo, int32_t composeNum, int32_t depth) {
        // This recursion needs its own limit beside the one in Need, because it starts a new Need
        // walk for every shortfall it follows. Both count on from the same depth.
        if (depth >= XmlFile::kMaxComposeDepth) return 0;
        TableMap<int32_t, int32_t> need = Need(composeNo, composeNum, depth);
        // Must come before the counts are used: after a cycle the map was cut off at the depth
        // limit and its numbers mean nothing.
        if (cycled || need.empty()) return 0;
        for (const auto& [key, count] : need) {
            // Need lists totals, held units included, so the bag is subtracted here for the first
            // time for base materials.
            const int64_t shortBy = static_cast<int64_t>(count) - HeldCount(key);
            // A shortfall of an awakening chip ends the check at once. A prop may still be made up
            // through its own recipe, if it has one.
            if (!CommonUtils::IsAwakeningChip(key) && shortBy >= 1) {
                if (!store.GetChipComposeInfo(key)) return 0;
                // Only 0 matters here; 1 and 2 both mean the missing units can be made.
                if (CanCompose(key, ClampToInt32(shortBy), depth + 1) == 0) return 0;
            } else if (shortBy > 0) {
                return 0;
            }
        }
        const ChipComposeInfo* recipe = store.GetChipComposeInfo(composeNo);
        // An item without a recipe gets here when the bag already holds enough of it, since Need
        // then returned the item itself; that counts as 1.
        if (!recipe || !recipe->ComposeItemList || recipe->ComposeItemList->empty()) return 1;
        for (const auto& item : *recipe->ComposeItemList)
            if (!need.ContainsKey(item.ChipNo)) return 2;
        // Every direct ingredient has an entry, so none of them has to be made entirely from
        // scratch.
        return 1;
    }
};

// The list is tested for presence and size before front() is read; callers rely on this when they
// read front() themselves after a true result.
bool IsSingleChipRecipe(const ChipComposeInfo& recipe, int32_t chipNo) {
    return recipe.ComposeItemList && recipe.ComposeItemList->size() == 1 &&
           recipe.ComposeItemList->front().ChipNo == chipNo;
}

}  // namespace

// ---- skills ---------------------------------------------------------------------------------

std::string CSVSkillInfo::getExplain(int32_t skillLevel) const {
    // Works on a copy, so the template keeps its placeholders for other levels. Example: with the
    // initial text "10" and the per-level text "2.5", level 3 puts 10 + 2 * 2.5 = 15 in place of
    // {@0}. Level 1 gives the initial value.
    std::string result = explain;
    // The two lists are paired by index and the shorter one ends the loop; placeholders beyond it
    // stay in the text.
    for (size_t i = 0; i < explainInitial.size() && i < explainLevel.size(); ++i) {
        float initial = 0;
        float perLevel = 0;
        try {
            initial = ParseTableFloat(explainInitial[i]);
            perLevel = ParseTableFloat(explainLevel[i]);
        } catch (const TableFormatError&) {
            continue;  // a pair that is not numbers leaves its placeholder as written
        }
        const float value = initial + static_cast<float>(skillLevel - 1) * perLevel;
        const std::string placeholder = "{@" + std::to_string(i) + "}";
        const std::string text = FormatFloat(value);
        // Replaces all occurrences, and goes on behind the inserted number so that it is not
        // searched again.
        for (size_t at = 0; (at = result.find(placeholder, at)) != std::string::npos; at += text.size())
            result.replace(at, placeholder.size(), text);
    }
    return result;
}

// ---- heroes, skills, soldiers and NPCs ------------------------------------------------------

const std::vector<SkillCrossWhenEnterFight>* XmlFile::GetSkillCrossWhenEnterFightXmlInfo(
    std::string_view heroId) const {
    // Null has two meanings here, which the caller cannot tell apart: the table is not present, or
    // it has no row for this hero. The two lookups below behave the same way.
    return skillCrossEnterFightInfoMap ? skillCrossEnterFightInfoMap->Find(heroId) : nullptr;
}

const std::vector<SkillCrossWhenSpecialHero>* XmlFile::GetSkillCrossWhenSpecialHeroXmlInfo(
    std::string_view heroId) const {
    return skillCrossSpecialHeroInfoMap ? skillCrossSpecialHeroInfoMap->Find(heroId) : nullptr;
}

const std::vector<SkillCrossWhenUseSkill>* XmlFile::GetSkillCrossWhenUseSkillXmlInfo(
    std::string_view heroId) const {
    return skillCrossUseSkillInfoMap ? skillCrossUseSkillInfoMap->Find(heroId) : nullptr;
}

// An unknown hero gives an empty list, the same as a hero without skills. The numbers are copied
// from the skill rows, not from the map's keys.
std::vector<int32_t> XmlFile::GetHeroSkillNoList(int32_t heroNo) const {
    std::vector<int32_t> list;
    if (const HeroSkillInfo* row = heroSkillDic.Find(heroNo))
        for (const auto& [no, skill] : row->skillMap) list.push_back(skill.SkillNo);
    return list;
}

const HeroSkillInfo::SkillInfo* XmlFile::getHeroSkillInfo(int32_t heroNo, int32_t skillNo) const {
    const HeroSkillInfo* row = heroSkillDic.Find(heroNo);
    if (!row) return nullptr;
    auto it = row->skillMap.find(skillNo);
    return it == row->skillMap.end() ? nullptr : &it->second;
}

const HeroUpCostInfo* XmlFile::GetHeroUpCostInfo(uint8_t level) const {
    return FindFirst(heroUpCostList, [&](const HeroUpCostInfo& r) { return r.Level == level; });
}

const std::vector<HeroUpCostInfo::NeedMaterial>* XmlFile::GetHeroUpCostMaterialList(
    uint8_t level, uint8_t awakenType) const {
    const HeroUpCostInfo* row = GetHeroUpCostInfo(level);
    return row ? row->GetMaterialList(awakenType) : nullptr;
}

// Takes the awaken type from the hero's own row, so an unknown hero gives null just as a level
// without a cost row does.
const std::vector<HeroUpCostInfo::NeedMaterial>* XmlFile::GetHeroUpCostMaterialListByHeroNo(
    uint8_t level, int32_t heroNo) const {
    const HeroInfo* hero = GetHeroInfo(heroNo);
    return hero ? GetHeroUpCostMaterialList(level, hero->HeroAwakenType) : nullptr;
}

const HeroCloseCostInfo* XmlFile::GetHeroCloseCostInfo(int32_t level) const {
    return FindFirst(heroCloseCostList, [&](const HeroCloseCostInfo& r) { return r.Level == level; });
}

const HeroCloseInfo::CloseEffectInfo* XmlFile::GetHeroCloseEffectInfoInfo(int32_t no, int32_t level) const {
    const HeroCloseInfo* row = heroCloseDic.Find(no);
    if (!row) return nullptr;
    return FindFirst(row->CloseEffectList,
                     [&](const HeroCloseInfo::CloseEffectInfo& e) { return e.Level == level; });
}

const HeroStarInfo::StarInfo* XmlFile::GetHeroStarInfo(int32_t heroNo, int32_t heroStar) const {
    const HeroStarInfo* row = heroStarDic.Find(heroNo);
    if (!row) return nullptr;
    return FindFirst(row->starList, [&](const HeroStarInfo::StarInfo& s) { return s.No == heroStar; });
}

const BaseHerModel* XmlFile::GetBaseHeroModelByHeroNo(int32_t heroNo) const {
    const BaseHerModel* row = baseHerModelDic.Find(heroNo);
    // Most lookups here are silent on a miss; this one logs it, but still returns null, so the
    // caller must test the result.
    if (!row) engine::Debug::LogError("The HeroNo --->" + std::to_string(heroNo) + " Is Not Exist!");
    return row;
}

const MonsterInfo* XmlFile::GetMonsterInfo(std::string_view monsterNo) const {
    return FindFirst(monsterInfoList, [&](const MonsterInfo& r) { return r.No == monsterNo; });
}

// Accepts null, so the result of GetMonsterInfo can be passed straight in.
const MonsterDetailInfo* XmlFile::GetMonsterDetailInfoByNo(const MonsterInfo* monsterInfo, int32_t no) {
    if (!monsterInfo) return nullptr;
    return FindFirst(monsterInfo->detailInfoList, [&](const MonsterDetailInfo& d) { return d.index == no; });
}

const NewNpcInfo* XmlFile::GetNewNpcInfoByArt(int32_t npcModel) const {
    // Art is stored as text, so the match is on the exact decimal spelling: 7 does not find a row
    // written "007".
    const std::string art = std::to_string(npcModel);
    return FindFirst(newNpcInfoList, [&](const NewNpcInfo& r) { return r.Art == art; });
}

// Returned by value because the scaled numbers belong to one caller; the table row must keep its
// base values, or a second call would scale them again. Each factor comes from the power row named
// by PowerNo: a base Hp of 100 with a factor of 3 gives 300.
NewNpcInfo XmlFile::GetNpcRealProperty(int32_t npcNo) const {
    const NewNpcInfo& base = GetNewNpcInfo(npcNo);
    NewNpcInfo copy = base.DeepClone();
    const PowerInfo* power = GetPowerInfo(base.PowerNo);
    // Without a power row the NPC keeps its base values; GetPowerInfo has already logged the miss.
    if (!power) return copy;
    // Turns the whole-number factors into float. SoldierHp and BreakSoldierDef are multiplied
    // without it. A new scaled property needs its own line below, or it keeps its base value.
    auto f = [](int32_t v) { return static_cast<float>(v); };
    copy.Hp = base.Hp * f(power->Hp);
    copy.SoldierHp = base.SoldierHp * power->SoldierHp;
    copy.Ad = base.Ad * f(power->Ad);
    copy.Attack = base.Attack * f(power->Attack);
    copy.MagicAttack = base.MagicAttack * f(power->MagicAttack);
    copy.Crit = base.Crit * f(power->Crit);
    copy.CritAvo = base.CritAvo * f(power->CritAvo);
    copy.SkillCrit = base.SkillCrit * f(power->SkillCrit);
    copy.SkillCritAvo = base.SkillCritAvo * f(power->SkillCritAvo);
    copy.IgnoreAttackAvo = base.IgnoreAttackAvo * f(power->IgnoreAttackAvo);
    copy.IgnoreMagicAvo = base.IgnoreMagicAvo * f(power->IgnoreMagicAvo);
    copy.Miss = base.Miss * f(power->Miss);
    copy.Hit = base.Hit * f(power->Hit);
    copy.CutCD = base.CutCD * f(power->CutCD);
    copy.HpBack = base.HpBack * f(power->HpBack);
    copy.CureUp = base.CureUp * f(power->CureUp);
    copy.AttackDef = base.AttackDef * f(power->AttackDef);
    copy.MagicDef = base.MagicDef * f(power->MagicDef);
    copy.BreakSoldierDef = base.BreakSoldierDef * power->BreakSoldierDef;
    return copy;
}

const PowerInfo* XmlFile::GetPowerInfo(int32_t no) const {
    const PowerInfo* row = FindFirst(powerInfoList, [&](const PowerInfo& r) { return r.No == no; });
    if (!row) engine::Debug::LogError("no powerNo in power.xml, powerNo: " + std::to_string(no));
    return row;
}

// ---- items, shops and compose recipes -------------------------------------------------------

const std::vector<PropBagInfo::Item>* XmlFile::GetPropBagItemList(std::string_view typeName) const {
    const PropBagInfo* row =
        FindFirst(propBagInfoList, [&](const PropBagInfo& r) { return r.TypeName == typeName; });
    return row ? &row->ItemList : nullptr;
}

const std::vector<RecruitDepotInfo::Item>* XmlFile::GetRDItemList(int32_t No) const {
    const RecruitDepotInfo* row =
        FindFirst(rdItemInfoList, [&](const RecruitDepotInfo& r) { return r.No == No; });
    return row ? &row->ItemList : nullptr;
}

const GuildShopItemInfo* XmlFile::GetGSItem(int32_t No) const {
    return FindFirst(gsItemInfoList, [&](const GuildShopItemInfo& r) { return r.No == No; });
}

const GuildUpgradeInfo* XmlFile::GetGUItem(int32_t No) const {
    return FindFirst(guInfoList, [&](const GuildUpgradeInfo& r) { return r.No == No; });
}

const PropAttributeInfo* XmlFile::GetPropAttributeInfo(int32_t no) const {
    return FindFirst(propAttriInfoList, [&](const PropAttributeInfo& r) { return r.no == no; });
}

const GemComposeInfo* XmlFile::GetGemComposeInfo(int32_t no) const {
    return FindFirst(gemComposeInfoList, [&](const GemComposeInfo& r) { return r.no == no; });
}

// Searches the other way round from GetGemComposeInfo: from the material to a recipe that uses it.
// If several do, the first in the table is returned.
const GemComposeInfo* XmlFile::GetCanComposeGemInfo(int32_t materialNo) const {
    return FindFirst(gemComposeInfoList, [&](const GemComposeInfo& r) { return r.materialNo == materialNo; });
}

const MagicSuitInfo* XmlFile::GetMagicSuitInfo(int32_t no) const {
    return FindFirst(magicSuitInfoList, [&](const MagicSuitInfo& r) { return r.no == no; });
}

const GoldBuyInfo::BuyTimesInfo* XmlFile::GetBuyTimesInfo(uint8_t no, uint8_t num) const {
    const GoldBuyInfo* row = GetGoldBuyInfo(no);
    if (!row) return nullptr;
    // num is matched against the number written in the entry, not used as a position in the list.
    return FindFirst(row->propertyList, [&](const GoldBuyInfo::BuyTimesInfo& t) { return t.no == num; });
}

// Returns an empty text if the shop is unknown or no refresh entry has the number asked for.
std::string XmlFile::GetRefreshCost(int32_t no, int32_t num) const {
    std::string result;
    for (const ShopBuyInfo& shop : shopBuyInfoList) {
        if (shop.No != no) continue;
        // Beyond the list the last price repeats.
        const int32_t count = static_cast<int32_t>(shop.RefreshList.size());
        // With 3 entries, the 7th refresh costs as much as the 3rd. This uses the size of the list
        // as an entry number, so it relies on the entries being numbered from 1 without gaps.
        if (!shop.RefreshList.empty() && num > count) num = count;
        for (const ShopBuyInfo::Refresh& refresh : shop.RefreshList) {
            if (refresh.No == num) {
                result = refresh.Condition;
                // Leaves only the inner loop. The search over shops goes on, so a later row with
                // the same No and a matching entry replaces the result.
                break;
            }
        }
    }
    return result;
}

// Finds the recipe whose sole ingredient is this chip; recipes that use it along with other items
// do not count. A miss is logged and gives null.
const ChipComposeInfo* XmlFile::GetChipComposeMapInfo(int32_t chipNo) const {
    for (const auto& [no, recipe] : chipComposeDicInfo)
        if (IsSingleChipRecipe(recipe, chipNo)) return &recipe;
    engine::Debug::LogError("ChipCompose.xml has not this no, the no is:" + std::to_string(chipNo));
    return nullptr;
}

void XmlFile::SetComposeStepReport(ComposeStepReport report) {
    // Applies to all stores from the next step on; null switches the reporting off.
    ComposeStepReporter() = report;
}

// Answers 1 if the held chips alone cover some single-chip recipe, else 0. If a recipe takes 10 of
// the chip, 9 held give 0 and 10 give 1. Unlike CheckIsCanCompose, it neither follows nested
// recipes nor logs anything.
int32_t XmlFile::CheckIsCanComposeByChipNo(int32_t chipNo) const {
    const BagItemRe* held = BagItemData::Instance().GetChipByNo(chipNo);
    if (!held || held->getItemNum() < 1) return 0;
    for (const auto& [no, recipe] : chipComposeDicInfo)
        if (IsSingleChipRecipe(recipe, chipNo) &&
            held->getItemNum() >= recipe.ComposeItemList->front().ChipCount)
            return 1;
    return 0;
}

TableMap<int32_t, int32_t> XmlFile::GetComposeNeedItemNum(int32_t needNo, int32_t type,
                                                          int32_t needNum) const {
    // Mind the order of the parameters: type comes before the number here, but after it in
    // CheckIsCanCompose. All are integers, so swapped arguments still compile.
    ComposeWalk walk{*this, type};
    return walk.Need(needNo, needNum, 0);
}

int32_t XmlFile::CheckIsCanCompose(int32_t composeNo, int32_t composeNum, uint8_t type) const {
    // A new walk for each call, so a cycle found in one check does not affect the next. With type
    // 1 the nested checks report their steps too.
    ComposeWalk walk{*this, type};
    return walk.CanCompose(composeNo, composeNum, 0);
}

// ---- stages and battle modes ----------------------------------------------------------------

const std::vector<NewChapterInfo>* XmlFile::GetChallengeInfoByType(ChallengeInfo::ChallengeType type) const {
    const auto no = static_cast<uint8_t>(type);
    const ChallengeInfo* row = FindFirst(challengeList, [&](const ChallengeInfo& r) { return r.No == no; });
    return row ? &row->newChapterInfoList : nullptr;
}

// The list is the caller's own, but its pointers lead into the store and become invalid when the
// challenge table is reloaded.
std::vector<const NewChapterInfo*> XmlFile::GetMainChapterInfo(ChallengeInfo::ChallengeType type) const {
    std::vector<const NewChapterInfo*> list;
    const std::vector<NewChapterInfo>* chapters = GetChallengeInfoByType(type);
    if (!chapters) return list;
    for (const NewChapterInfo& chapter : *chapters) {
        // Chapter 0 is left out for Common_Challenge alone; other types keep it.
        if (type == ChallengeInfo::ChallengeType::Common_Challenge && chapter.No == 0) continue;
        list.push_back(&chapter);
    }
    return list;
}

// A type without a challenge row gives null, the same as an unknown chapter.
const NewChapterInfo* XmlFile::GetChapterInfo(uint8_t type, int32_t chapterNo) const {
    const std::vector<NewChapterInfo>* chapters =
        GetChallengeInfoByType(static_cast<ChallengeInfo::ChallengeType>(type));
    if (!chapters) return nullptr;
    return FindFirst(*chapters, [&](const NewChapterInfo& c) { return c.No == chapterNo; });
}

const PassInfo* XmlFile::GetPassInfo(uint8_t type, int32_t chapterNo, int32_t passNo) const {
    const NewChapterInfo* chapter = GetChapterInfo(type, chapterNo);
    if (!chapter) return nullptr;
    return FindFirst(chapter->passInfoList, [&](const PassInfo& p) { return p.No == passNo; });
}

// Finds the challenge that owns a stage by walking all chapters. If a stage number occurs twice,
// the first in table order wins, and the two lookups below choose the same one.
const ChallengeInfo* XmlFile::GetChallengeInfo(int32_t passNo) const {
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &challenge;
    return nullptr;
}

// Takes a stage number, not a chapter number, although the overload with a type takes a chapter
// number. Passing a chapter number here compiles and finds the chapter of an unrelated stage, or
// none.
const NewChapterInfo* XmlFile::GetChapterInfo(int32_t passNo) const {
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &chapter;
    return nullptr;
}

const PassInfo* XmlFile::GetPassInfo(int32_t passNo) const {
    for (const ChallengeInfo& challenge : challengeList)
        for (const NewChapterInfo& chapter : challenge.newChapterInfoList)
            for (const PassInfo& pass : chapter.passInfoList)
                if (pass.No == passNo) return &pass;
    return nullptr;
}

const OppositeFightInfo* XmlFile::GetOppositeFightInfoByLevel(int32_t level) const {
    // Both ends belong to the band, and where bands overlap the first one is returned.
    return FindFirst(oppositeFightInfoList,
                     [&](const OppositeFightInfo& r) { return r.minLv <= level && level <= r.maxLv; });
}

const OppositeFightInfo* XmlFile::GetOppositeFightInfoByNo(int32_t no) const {
    return FindFirst(oppositeFightInfoList, [&](const OppositeFightInfo& r) { return r.no == no; });
}

const MoraleInfo* XmlFile::GetMoraleInfo(MoraleInfo::FightType fightType, int32_t type) const {
    // A later row for the same pair overrides an earlier one.
    return FindLast(moraleInfoList,
                    [&](const MoraleInfo& r) { return r.fight == fightType && r.type == type; });
}

const ChallengeResetInfo* XmlFile::GetChallengeResetInfo(uint8_t no) const {
    return FindFirst(challengeResetInfoList, [&](const ChallengeResetInfo& r) { return r.no == no; });
}

// Bands run from MinPlace to MaxPlace, both included, and a MaxPlace of 0 leaves the band open at
// the end. With the bands 1-1, 2-10 and 11-0, place 5 gets 2-10 and place 500 gets 11-0.
const ArenaPrizeInfo* XmlFile::GetArenaPrizeInfo(int32_t palce) const {
    const ArenaPrizeInfo* openBand = nullptr;
    for (const ArenaPrizeInfo& band : areanPrizeList) {
        if (band.MinPlace > palce) continue;
        if (band.MaxPlace >= 1 && band.MaxPlace >= palce) return &band;
        // Only remembered, not returned: a closed band further down that contains the place takes
        // precedence.
        if (band.MaxPlace == 0) openBand = &band;
    }
    return openBand;
}

const KuafuLevelInfo* XmlFile::GetKuafuLevelInfo(int32_t no) const {
    const KuafuLevelInfo* row = kuafuLevelInfoDic.Find(no);
    if (!row) engine::Debug::LogError("KuafuLevel.xml has not this No, No:" + std::to_string(no));
    return row;
}

bool XmlFile::HasAward(int32_t no) const {
    // A missing row is logged by the lookup and counts as no award.
    const KuafuLevelInfo* row = GetKuafuLevelInfo(no);
    return row &&
           (row->moneyAward != 0 || row->goldAward != 0 || row->propAwardNo1 != 0 || row->propAwardNo2 != 0);
}

const KuafuPrizeInfo* XmlFile::GetKuafuPrizeInfoByRank(int32_t rank) const {
    // Scans the bands by range; the map's key plays no part. A rank outside them all is logged and
    // gives null.
    for (const auto& [no, band] : kuafuPrizeInfoDic)
        if (band.minPlace <= rank && rank <= band.maxPlace) return &band;
    engine::Debug::LogError("rank is not in KuafuPrize.xml range, rank: " + std::to_string(rank));
    return nullptr;
}

const WorldMapRoadInfo* XmlFile::GetWorldMapRoadInfo(int32_t no) const {
    return FindFirst(worldMapRoadList, [&](const WorldMapRoadInfo& r) { return r.no == no; });
}

const MapCityNpcInfo* XmlFile::GetMapCityNpcInfo(int32_t no) const {
    return FindFirst(mapCityNpcList, [&](const MapCityNpcInfo& r) { return r.no == no; });
}

const DefendActivityInfo* XmlFile::GetDefendActivityInfo(int32_t difficultNo) const {
    const DefendActivityInfo* row =
        FindFirst(defendActivityInfoList, [&](const DefendActivityInfo& r) { return r.no == difficultNo; });
    if (!row)
        engine::Debug::LogError("no difficultNo in Defend.xml, difficultNo: " + std::to_string(difficultNo));
    return row;
}

const DefendActivityInfo::DefendNpcInfo* XmlFile::GetDefendActivityNpcInfo(int32_t difficultNo,
                                                                           int32_t levelNo) const {
    for (const DefendActivityInfo& row : defendActivityInfoList) {
        // Rows of the same difficulty are tried in turn until one has the level, whereas
        // GetDefendActivityInfo settles for the first row.
        if (row.no != difficultNo) continue;
        if (const auto* npc =
                FindFirst(row.defendNpcInfoList,
                          [&](const DefendActivityInfo::DefendNpcInfo& n) { return n.no == levelNo; }))
            return npc;
    }
    engine::Debug::LogError("no difficultNo and levelNo in Defend.xml, difficultNo: " +
                            std::to_string(difficultNo) + ",levelNo: " + std::to_string(levelNo));
    return nullptr;
}

const CampaignXMLInfo::CampaignGateXMLInfo* XmlFile::GetCampaignGateXMLInfo(int32_t no, int32_t gate) const {
    const CampaignXMLInfo* campaign = GetCampaign(no);
    if (!campaign) return nullptr;
    return FindFirst(campaign->gateList,
                     [&](const CampaignXMLInfo::CampaignGateXMLInfo& g) { return g.Gate == gate; });
}

// Takes a position from 0, not a gate number as GetCampaignGateXMLInfo does.
const CampaignXMLInfo::CampaignGateXMLInfo* XmlFile::GetCampaignGateXMLInfoByIndex(int32_t no,
                                                                                   int32_t index) const {
    const CampaignXMLInfo* campaign = GetCampaign(no);
    // Both tests must come before the next line: on an empty list size() - 1 would wrap to a huge
    // number, and so would a negative index when cast.
    if (!campaign || campaign->gateList.empty() || index < 0) return nullptr;
    // Past the end the last gate repeats: with 5 gates, index 9 gives position 4.
    const size_t at = std::min(static_cast<size_t>(index), campaign->gateList.size() - 1);
    return &campaign->gateList[at];
}

const WorldBossInfo* XmlFile::GetWorldBossInfoById(int32_t id) const {
    // Compares the boss id inside the row, which is not the map's key, hence the scan.
    for (const auto& [key, boss] : worldBossInfo)
        if (boss.m_BossId == id) return &boss;
    return nullptr;
}

// Only the level counts, so two rows of equal level compare as equal whatever else differs.
int32_t XmlFile::CompareExpActivityInfo(const ExpActivityXMLInfo& info1, const ExpActivityXMLInfo& info2) {
    // Compared, not subtracted: a difference of far-apart levels would overflow.
    return info1.Level < info2.Level ? -1 : (info1.Level > info2.Level ? 1 : 0);
}

// Looks through the lists of all types in order and returns the first row of this level, so the
// caller does not learn which type it came from. Slots without a list are skipped.
const ExpActivityXMLInfo* XmlFile::GetExpActivityInfo(int32_t lv) const {
    for (const auto& slot : expActivityListArray) {
        if (!slot) continue;
        if (const ExpActivityXMLInfo* row =
                FindFirst(*slot, [&](const ExpActivityXMLInfo& r) { return r.Level == lv; }))
            return row;
    }
    return nullptr;
}

const std::vector<ExpActivityXMLInfo>* XmlFile::GetExpActivityDataListByType(int32_t type) const {
    return GetExpActivityList(type);
}

// Gives write access to the stored list, so changes made through it are seen by later lookups.
std::vector<ExpActivityXMLInfo>* XmlFile::GetExpActivityDataListByType(int32_t type) {
    // Types count from 1 and slots from 0: type 1 is slot 0. The range test must come before the
    // subtraction is used as an index.
    if (type < 1 || type > static_cast<int32_t>(expActivityListArray.size())) return nullptr;
    std::optional<std::vector<ExpActivityXMLInfo>>& slot = expActivityListArray[static_cast<size_t>(type - 1)];
    return slot ? &*slot : nullptr;
}

// ---- activities, interface and sounds -------------------------------------------------------

const TaskInfo* XmlFile::GetTaskInfo(int32_t no) const {
    return FindFirst(taskInfoList, [&](const TaskInfo& r) { return r.No == no; });
}

int32_t XmlFile::GetSoundLoopFlag(std::string_view res) const {
    const SoundInfo* row = GetSoundInfoObjectByResources(res);
    // An unknown sound gives 0, the same as a row whose flag is 0.
    return row ? row->isLoop : 0;
}

// Example: the condition "rolelv-30" splits into "rolelv" and "30" and gives 30. Rows of this
// number with another kind of condition, or without a usable level, are passed over and the search
// goes on.
int32_t XmlFile::GetFunctionOpenLv(uint8_t no) const {
    for (const FunctionOpenInfo& row : functionOpenInfoList) {
        if (row.no != no) continue;
        std::vector<std::string_view> parts = SplitText(row.condition, '-');
        if (parts[0] != "rolelv") continue;
        // "rolelv" without a usable level is not a level condition.
        int32_t level = 0;
        if (parts.size() >= 2 && ParseDecimal(parts[1], level)) return level;
    }
    // Zero stands for no level condition and for an unknown number alike.
    return 0;
}

const Emoticon* XmlFile::GetEmoticon(int32_t index) const {
    // The negative test protects the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= GetNumEmoticons()) return nullptr;
    return &emoticons[static_cast<size_t>(index)];
}

const ActivityEntry::ItemInfo* XmlFile::GetActivityEntryConfigItem(int32_t type, int32_t no) const {
    const ActivityEntry* entry = activityEntryDic.Find(type);
    if (!entry) return nullptr;
    // Of items with the same number the last one counts, so a later entry overrides an earlier
    // one.
    return FindLast(entry->itemList, [&](const ActivityEntry::ItemInfo& i) { return i.No == no; });
}

const DeviceResolutionXmlInfo* XmlFile::GetDeviceResolutionXmlInfo(std::string_view deviceName) const {
    // The name must match exactly, including upper and lower case.
    return FindFirst(deviceResolutionXmlInfos,
                     [&](const DeviceResolutionXmlInfo& r) { return r.name == deviceName; });
}

}  // namespace game
