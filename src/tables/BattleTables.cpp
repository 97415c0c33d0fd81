// BattleTables: the lookups and registrations of soldiers, NPCs, monsters, strength rows, morale,
// arms differences, skills, buffs and the battle rules.
#include "tables/BattleTables.h"

#include <string>

#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "tables/TableList.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {

// Answers battle lookups from tables that loaders fill in two ways: rows appended one at a time
// through the Add methods, or whole maps set in one go. List lookups scan for a match, so
// registration order decides which of several equal rows wins. Lookups in whole maps first test
// that the map is present and give nullptr until then. Scaled NPC values are worked out on request
// from two tables, leaving the stored rows unchanged. The one write to a stored row after loading
// is the skill constant.
std::string CSVSkillInfo::getExplain(int32_t skillLevel) const {
    std::string result = explain;
    // Stops at the shorter of the two lists, so an entry without a partner leaves its placeholder
    // in the text.
    for (size_t i = 0; i < explainInitial.size() && i < explainLevel.size(); ++i) {
        float initial = 0;
        float perLevel = 0;
        try {
            initial = ParseTableFloat(explainInitial[i]);
            perLevel = ParseTableFloat(explainLevel[i]);
        } catch (const TableFormatError&) {
            continue;  // a pair that is not numbers leaves its placeholder as written
        }
        // Level 1 gives the initial value itself; with initial 10 and 5 per level, level 3 gives
        // 10 + 2 * 5 = 20.
        const float value = initial + static_cast<float>(skillLevel - 1) * perLevel;
        // The closing brace is part of the search text, so "{@1}" does not match inside "{@10}".
        const std::string placeholder = "{@" + std::to_string(i) + "}";
        const std::string text = FormatFloat(value);
        // Replaces every occurrence and moves on past the inserted text, so the search does not
        // look at its own output again.
        for (size_t at = 0; (at = result.find(placeholder, at)) != std::string::npos; at += text.size())
            result.replace(at, placeholder.size(), text);
    }
    return result;
}

const NewNpcInfo& BattleTables::GetNewNpcInfo(int32_t npcNo) const {
    // Walks from the back so that a later row overrides an earlier one with the same number.
    for (auto it = newNpcInfoList.rbegin(); it != newNpcInfoList.rend(); ++it)
        if (it->No == npcNo) return *it;
    // Static because a reference to it is returned; all failed lookups share this one object.
    static const NewNpcInfo kDefault;
    return kDefault;
}

const ArmsDifferenceInfo* BattleTables::GetArmsDifferenceInfo(int32_t no) const {
    return FindFirst(armsDifferenceList, [&](const ArmsDifferenceInfo& r) { return r.No == no; });
}

const BuffXMLInfo* BattleTables::GetBuffXMLInfo(const std::string& no) const {
    return buffXMLInfoMap ? buffXMLInfoMap->Find(no) : nullptr;
}

void BattleTables::AddFormationInfo(FormationInfo row) {
    formationInfoList.push_back(std::move(row));
}

void BattleTables::AddSoldierInfo(SoldierInfo row) {
    soldierInfoDic.Add(row.Type, std::move(row));
}

void BattleTables::AddMonsterInfo(MonsterInfo row) {
    monsterInfoList.push_back(std::move(row));
}

// Repeated numbers are kept, not rejected. With two rows numbered 7, GetNewNpcInfo returns the
// second, while GetNewNpcInfoByArt returns the first whose Art matches.
void BattleTables::AddNpcInfo(NewNpcInfo row) {
    newNpcInfoList.push_back(std::move(row));
}

void BattleTables::AddPowerInfo(PowerInfo row) {
    powerInfoList.push_back(std::move(row));
}

void BattleTables::AddArmsDifferenceInfo(ArmsDifferenceInfo row) {
    armsDifferenceList.push_back(std::move(row));
}

void BattleTables::AddMoraleInfo(MoraleInfo row) {
    moraleInfoList.push_back(std::move(row));
}

const CSVSkillInfo* BattleTables::GetCSVSkillInfo(int32_t skillNo) const {
    // The skills come whole from their component; before that there is nothing to find.
    return csvSkillDataMap ? csvSkillDataMap->Find(skillNo) : nullptr;
}

// Changes the row inside the map, so a later GetCSVSkillInfo sees the new value. The old value is
// not returned: a caller that wants to restore it must read it before this call.
bool BattleTables::SetSkillConstant(int32_t skillNo, float value) {
    CSVSkillInfo* row = csvSkillDataMap ? csvSkillDataMap->Find(skillNo) : nullptr;
    if (!row) return false;
    row->skillConstant = value;
    return true;
}

const std::vector<SkillCrossWhenEnterFight>* BattleTables::GetSkillCrossWhenEnterFightXmlInfo(
    std::string_view heroId) const {
    // Stays nullptr for every hero as long as the map is unset, the same answer as for a hero
    // without a row.
    return skillCrossEnterFightInfoMap ? skillCrossEnterFightInfoMap->Find(heroId) : nullptr;
}

const std::vector<SkillCrossWhenSpecialHero>* BattleTables::GetSkillCrossWhenSpecialHeroXmlInfo(
    std::string_view heroId) const {
    return skillCrossSpecialHeroInfoMap ? skillCrossSpecialHeroInfoMap->Find(heroId) : nullptr;
}

const std::vector<SkillCrossWhenUseSkill>* BattleTables::GetSkillCrossWhenUseSkillXmlInfo(
    std::string_view heroId) const {
    return skillCrossUseSkillInfoMap ? skillCrossUseSkillInfoMap->Find(heroId) : nullptr;
}

const MonsterInfo* BattleTables::GetMonsterInfo(std::string_view monsterNo) const {
    return FindFirst(monsterInfoList, [&](const MonsterInfo& r) { return r.No == monsterNo; });
}

const MonsterDetailInfo* BattleTables::GetMonsterDetailInfoByNo(const MonsterInfo* monsterInfo, int32_t no) {
    // Accepting null lets the result of GetMonsterInfo be passed straight in.
    if (!monsterInfo) return nullptr;
    // Matches the row's own index field, not its position in the list.
    return FindFirst(monsterInfo->detailInfoList, [&](const MonsterDetailInfo& d) { return d.index == no; });
}

const NewNpcInfo* BattleTables::GetNewNpcInfoByArt(int32_t npcModel) const {
    const std::string art = std::to_string(npcModel);
    // Compares text, not numbers: an Art of "007" is not found by model 7.
    return FindFirst(newNpcInfoList, [&](const NewNpcInfo& r) { return r.Art == art; });
}

NewNpcInfo BattleTables::GetNpcRealProperty(int32_t npcNo) const {
    // An unknown npcNo yields the default row here, and that row's PowerNo is then looked up like
    // any other.
    const NewNpcInfo& base = GetNewNpcInfo(npcNo);
    NewNpcInfo copy = base.DeepClone();
    const PowerInfo* power = GetPowerInfo(base.PowerNo);
    if (!power) return copy;
    auto f = [](int32_t v) { return static_cast<float>(v); };
    // Each product reads from base and writes to copy, so no factor is applied twice; a base Hp of
    // 2 with a strength Hp of 300 gives 600. Fields not assigned below keep their cloned values.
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

const PowerInfo* BattleTables::GetPowerInfo(int32_t no) const {
    const PowerInfo* row = FindFirst(powerInfoList, [&](const PowerInfo& r) { return r.No == no; });
    if (!row) Logger::LogError("no powerNo in power.xml, powerNo: " + std::to_string(no));
    return row;
}

const MoraleInfo* BattleTables::GetMoraleInfo(MoraleInfo::FightType fightType, int32_t type) const {
    // Both fight and type must match; taking the last match lets a later row override an earlier
    // one for the same pair.
    return FindLast(moraleInfoList,
                    [&](const MoraleInfo& r) { return r.fight == fightType && r.type == type; });
}

}  // namespace game
