// Hero combination rules around one hit: apply, change, restore exactly.
#include "battle/units/SkillCross.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Skill.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

using FloatField = float WarriorData::*;

// Property numbers of the rules and the record field each one changes.
constexpr std::array<std::pair<std::string_view, FloatField>, 17> kProperties{{
    {"1", &WarriorData::hp},
    {"2", &WarriorData::attack},
    {"3", &WarriorData::magicAttack},
    {"4", &WarriorData::crit},
    {"5", &WarriorData::critAvo},
    {"6", &WarriorData::skillCrit},
    {"7", &WarriorData::skillCritAvo},
    {"8", &WarriorData::ignorAttackAvo},
    {"9", &WarriorData::ignorMagicAvo},
    {"10", &WarriorData::miss},
    {"11", &WarriorData::hit},
    {"12", &WarriorData::speed},
    {"13", &WarriorData::cutCD},
    {"14", &WarriorData::hpBack},
    {"15", &WarriorData::cureUp},
    {"16", &WarriorData::defend},
    {"17", &WarriorData::magicDef},
}};

// Every float field that the rules or the re-applied buffs can change.
constexpr std::array<FloatField, 19> kSavedFields{
    &WarriorData::hp,         &WarriorData::attack,         &WarriorData::magicAttack,
    &WarriorData::crit,       &WarriorData::critAvo,        &WarriorData::skillCrit,
    &WarriorData::skillCritAvo, &WarriorData::ignorAttackAvo, &WarriorData::ignorMagicAvo,
    &WarriorData::miss,       &WarriorData::hit,            &WarriorData::speed,
    &WarriorData::cutCD,      &WarriorData::hpBack,         &WarriorData::cureUp,
    &WarriorData::defend,     &WarriorData::magicDef,       &WarriorData::immunityDamage,
    &WarriorData::ad,
};

// Reads a table text as a whole number. std::stoi skips leading blanks and stops at the first
// character that does not belong to the number, so "12a" gives 12. An empty text, one without a
// number or one beyond the int range throws, and the catch turns that into 0.
int32_t ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

// Snapshot of one army. fields runs parallel to kSavedFields, so one index names the same property
// in both; a property added to the rules must also join kSavedFields, or the undo would leave it
// changed. reduceDamage stands apart because it is an integer. buffValues follows the order of
// currBuffList.
struct SkillCross::SavedArmy {
    Warrior* warrior = nullptr;
    std::array<float, kSavedFields.size()> fields{};
    int32_t reduceDamage = 0;
    std::vector<float> buffValues;
};

SkillCross& SkillCross::get_Instance() {
    static SkillCross instance;
    return instance;
}

// Keeps at most one snapshot per army and per skill number: a target with two matching buffs makes
// two entries for one army, and only the first call stores it. A null army or skill is passed
// over, so either half works without the other.
void SkillCross::Save(Warrior* w, const Skill* skill) {
    bool known = false;
    for (const SavedArmy& s : m_saved) known = known || s.warrior == w;
    if (!known && w) {
        SavedArmy& s = m_saved.emplace_back();
        s.warrior = w;
        const WarriorData& d = w->getWarriorData();
        for (size_t i = 0; i < kSavedFields.size(); ++i) s.fields[i] = d.*kSavedFields[i];
        s.reduceDamage = d.reduceDamage;
        for (const BuffInfo& b : w->currBuffList) s.buffValues.push_back(b.value);
    }
    if (skill && skill->skillInfo) {
        for (const SavedSkill& s : m_savedSkills)
            if (s.skillNo == skill->skillInfo->no) return;
        m_savedSkills.push_back({skill->skillInfo->no, skill->skillInfo->skillConstant});
    }
}

// Builds one list entry for each pair of matching row and buff, takes the snapshots, then applies
// the list. No property changes while the target's buffs are being read.
void SkillCross::SkillCrossUseSkill(Warrior* self, Skill* skill, Warrior* target, bool isSkill) {
    if (!self || !target || target->currBuffList.empty()) return;
    const auto* rows = XmlFile::Instance().GetSkillCrossWhenUseSkillXmlInfo(self->getWarriorData().heroNo);
    if (!rows || rows->empty()) return;
    std::string key = isSkill && skill && skill->skillInfo ? std::to_string(skill->skillInfo->no) : "-1";
    // Marks where this call's entries begin, so the saving loop below visits just those.
    size_t first = m_AddList.size();
    for (const SkillCrossWhenUseSkill& row : *rows) {
        if (row.m_strSkillId != key) continue;
        float level = static_cast<float>(GetSkillLevel(ToInt(row.m_strSpecialLevelSkillId)));
        for (const BuffInfo& buff : target->currBuffList) {
            if (!buff.buffXMLInfo) continue;
            bool listed = false;
            for (int32_t kind : row.m_iBuffType) listed = listed || kind == buff.buffXMLInfo->type;
            if (!listed) continue;
            SkillCrossAdd add;
            add.propertyNo = row.propertyNo;
            // Level 1 gives changeValue itself. With changeValue 10 and eachLevelValue 2, level 3
            // gives 10 + 2 * 2 = 14.
            add.propertyValue = row.changeValue + (level - 1.0f) * row.eachLevelValue;
            switch (row.m_enumSkillCrossType) {
                case SkillCrossType::SkillCrossType_DecProperty:
                    add.warrior = target;
                    add.isAdd = false;
                    break;
                case SkillCrossType::SkillCrossType_AddProperty:
                case SkillCrossType::SkillCrossType_AddSkillDamage:
                    add.warrior = self;
                    add.isAdd = true;
                    if (isSkill && skill) {
                        add.skill = skill;
                        add.skillConstantsDamage = row.skillContantsDamage + (level - 1.0f) * row.eachLevelDamage;
                    }
                    break;
                // The continue belongs to the loop over the buffs, not to the switch, so an entry
                // of an unknown kind is dropped before the push_back.
                default:
                    Logger::LogError("当前技能交叉类型不支持");
                    continue;
            }
            m_AddList.push_back(std::move(add));
        }
    }
    // The snapshots must be complete before the first change, since the undo writes them back as
    // the original values.
    for (size_t i = first; i < m_AddList.size(); ++i) Save(m_AddList[i].warrior, m_AddList[i].skill);
    ChangePropertysAndBuffer();
}

void SkillCross::ChangePropertysAndBuffer() {
    for (const SkillCrossAdd& add : m_AddList) {
        Warrior* w = add.warrior;
        if (!w) continue;
        // The buff amounts come off first so that the rule acts on the bare property; addBuffValue
        // below then works from the changed base. An army with several entries goes through the
        // whole cycle once per entry.
        for (BuffInfo& b : w->currBuffList) BuffService::removeBuffValue(w, b);
        ChangePropertyByString(w, add.propertyNo, add.isAdd ? add.propertyValue : -add.propertyValue);
        if (add.skill && add.skill->skillInfo) {
            const CSVSkillInfo& row = *add.skill->skillInfo;
            float delta = add.isAdd ? add.skillConstantsDamage : -add.skillConstantsDamage;
            XmlFile::Instance().SetSkillConstant(row.no, row.skillConstant + delta);
        }
        for (BuffInfo& b : w->currBuffList) BuffService::addBuffValue(w, w, b);
    }
}

void SkillCross::ClearSkillCrossEffect(Warrior* /*self*/) {
    // Save runs only for entries of the list, so an empty list means there is nothing to restore.
    if (m_AddList.empty()) return;
    // Back to the values saved before the first change: exact, whatever the float error of
    // the changes and of the buffs computed on the changed base.
    for (const SavedArmy& s : m_saved) {
        // The snapshot holds a plain pointer, so the undo has to run while the armies of the hit
        // still exist.
        WarriorData& d = s.warrior->getWarriorData();
        for (size_t i = 0; i < kSavedFields.size(); ++i) d.*kSavedFields[i] = s.fields[i];
        d.reduceDamage = s.reduceDamage;
        // Amounts are matched by position; the double bound keeps the index inside both lists if
        // the number of buffs has changed since the snapshot.
        for (size_t i = 0; i < s.buffValues.size() && i < s.warrior->currBuffList.size(); ++i)
            s.warrior->currBuffList[i].value = s.buffValues[i];
    }
    for (const SavedSkill& s : m_savedSkills) XmlFile::Instance().SetSkillConstant(s.skillNo, s.skillConstant);
    m_saved.clear();
    m_savedSkills.clear();
    m_AddList.clear();
}

void SkillCross::ChangePropertyByString(Warrior* target, const std::string& propertyNo, float value) {
    if (propertyNo.empty()) {
        Logger::LogError("propertyNo is null or empty");
        return;
    }
    if (value == 0) {
        Logger::LogError("value is equals zero");
        return;
    }
    // Numbers are compared as text, so "01" does not match "1". A known number with a null target
    // returns without a change and without a log line.
    for (const auto& [no, field] : kProperties) {
        if (no == propertyNo) {
            if (target) target->getWarriorData().*field += value;
            return;
        }
    }
    Logger::LogError("当前属性不支持");
}

// Scans the armies in list order, skipping null ones and those without a skill list. The result is
// also 0 when no fight is running.
int32_t SkillCross::GetSkillLevel(int32_t skillId) {
    FightMain* main = FightMain::s_instance();
    if (!main) return 0;
    for (Warrior* w : main->getBattleWarriors().getBlueWarriorList()) {
        if (!w || !w->getWarriorData().warriorSkillList) continue;
        for (const auto& skill : *w->getWarriorData().warriorSkillList)
            if (skill && skill->skillNo == skillId) return skill->skillLevel;
    }
    return 0;
}

void SkillCross::SkillCrossWhenEnterFight(Warrior* w) {
    if (w) (void)XmlFile::Instance().GetSkillCrossWhenEnterFightXmlInfo(w->getWarriorData().heroNo);
}

void SkillCross::SkillCrossWhenSpecialHero(Warrior* self, Warrior* /*target*/) {
    if (self) (void)XmlFile::Instance().GetSkillCrossWhenSpecialHeroXmlInfo(self->getWarriorData().heroNo);
}

}  // namespace game
