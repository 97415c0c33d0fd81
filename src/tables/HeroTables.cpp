// HeroTables: the lookups and registrations of heroes, their growth (colour, star, level, skill
// upgrades), closeness, relations, models, avatars and interface scales.
#include "tables/HeroTables.h"

#include <string>

#include "core/Logger.h"
#include "tables/TableList.h"
#include "tables/XmlFile.h"

namespace game {

// A linear scan, so its cost grows with the number of heroes. The list does not enforce unique
// numbers; when two rows share one, the later row can be reached only by walking GetHeroInfoList.
const HeroInfo* HeroTables::GetHeroInfo(int32_t heroNo) const {
    return FindFirst(heroInfoList, [&](const HeroInfo& r) { return r.No == heroNo; });
}

const UIHeroScaleXMLInfo* HeroTables::GetUIHeroScaleXMLInfo(int32_t no) const {
    return uiHeroScaleDic.Find(no);
}

const UINpcScaleXMLInfo* HeroTables::GetUINpcScaleXMLInfo(int32_t no) const {
    return uiNpcScaleDic.Find(no);
}

// The row is taken by value and moved on, so a loader that passes std::move(row) pays for no copy.
// The other registrations follow the same scheme.
void HeroTables::AddHeroInfo(HeroInfo row) {
    heroInfoList.push_back(std::move(row));
}

void HeroTables::AddHeroUpColour(HeroUpColorInfor row) {
    heroUpColorList.push_back(std::move(row));
}

void HeroTables::AddHeroUpCostInfo(HeroUpCostInfo row) {
    heroUpCostList.push_back(std::move(row));
}

void HeroTables::AddHeroPosInfo(HeroPosInfo row) {
    // The key is read and the row moved in one call. That works because No is a number, which a
    // move leaves readable; text keys are copied out first, as in AddAvatarConfigData. Set lets
    // the last row of a number win.
    heroPosInfosMap.Set(row.No, std::move(row));
}

void HeroTables::AddHeroUpStarInfo(HeroUpStarInfo row) {
    heroUpStarInfosMap.Set(row.No, std::move(row));
}

void HeroTables::AddHeroUpInfo(HeroUpInfo row) {
    // Keyed by Type, which is what GetHeroUpInfo and GetHeroUpgradeInfo are asked for. The row's
    // No plays no part in the lookup.
    heroUpInfoDic.Add(row.Type, std::move(row));
}

void HeroTables::AddSkillUpInfo(SkillUpInfo row) {
    skillUpInfoList.push_back(std::move(row));
}

void HeroTables::AddHeroSkillInfo(HeroSkillInfo row) {
    // Add makes a second row for the same hero an error. Skills of one hero must therefore all
    // stand in one row; they are not merged from several.
    heroSkillDic.Add(row.No, std::move(row));
}

void HeroTables::AddUIHeroScale(UIHeroScaleXMLInfo row) {
    uiHeroScaleDic.Add(row.No, std::move(row));
}

void HeroTables::AddUINpcScale(UINpcScaleXMLInfo row) {
    uiNpcScaleDic.Add(row.No, std::move(row));
}

void HeroTables::AddUISmallPortrait(UISmallPortraitXMLInfo row) {
    uiSmallPortraitDic.Add(row.No, std::move(row));
}

void HeroTables::AddRelationShipInfo(RelationShipInfo row) {
    relationShipDic.Add(row.No, std::move(row));
}

void HeroTables::AddHeroCloseInfo(HeroCloseInfo row) {
    // The No of this table is what GetHeroCloseInfo receives as closeType, so it numbers closeness
    // types and not heroes.
    heroCloseDic.Add(row.No, std::move(row));
}

void HeroTables::AddHeroCloseCostInfo(HeroCloseCostInfo row) {
    heroCloseCostList.push_back(std::move(row));
}

void HeroTables::AddHeroStarInfo(HeroStarInfo row) {
    heroStarDic.Add(row.No, std::move(row));
}

void HeroTables::AddBaseHeroModelConfigData(BaseHerModel row) {
    // Copied before the move because the message still needs it. TryAdd keeps the first row for a
    // hero, and the repeat is logged without stopping the load.
    const auto key = row.HeroNo;
    if (!baseHerModelDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in BaseHerModel.xml");
}

void HeroTables::AddAvatarConfigData(AvatarInfo row) {
    // A real copy of the text, passed to TryAdd without std::move, so that it is still whole for
    // the message after the row has been moved.
    std::string key = row.EquipNo;
    if (!avatarDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + key + " in Avatar.xml");
}

void HeroTables::AddAvatarPositionConfigData(AvatarPositionInfo row) {
    std::string key = row.HeroArt;
    if (!avatarPositionDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + key + " in AvatarPosition.xml");
}

const HeroUpColorInfor* HeroTables::GetHeroUpColorEvo(int32_t no) const {
    return FindFirst(heroUpColorList, [&](const HeroUpColorInfor& r) { return r.No == no; });
}

const HeroUpColorInfor::Upgrade* HeroTables::GetHeroUpColorEvo(int32_t no, int32_t level) const {
    // Levels are bytes: a level outside their range is in no row.
    if (level < 0 || level > 255) return nullptr;
    // The search goes on past a row of the right number that lacks the level. With two rows of No
    // 5, one holding levels 1 and 2 and the other level 3, asking for (5, 3) finds the entry in
    // the second row, although GetHeroUpColorEvo(5) returns the first.
    for (const HeroUpColorInfor& row : heroUpColorList) {
        if (row.No != no) continue;
        for (const HeroUpColorInfor::Upgrade& up : row.upgradesList)
            if (up.Level == level) return &up;
    }
    return nullptr;
}

int32_t HeroTables::GetHeroUpStarItem(int32_t no) const {
    const HeroUpStarInfo* row = heroUpStarInfosMap.Find(no);
    // A result of 0 can also be an ItemNo of 0 in an existing row. Callers that must tell the two
    // apart should use GetHeroUpStarInfo.
    return row ? row->ItemNo : 0;
}

const HeroUpStarInfo::Upgrade* HeroTables::GetHeroUpStarUpgradeInfo(int32_t no, int32_t star) const {
    const HeroUpStarInfo* row = heroUpStarInfosMap.Find(no);
    if (!row) return nullptr;
    // Scans by the stored Level, not by position, so star 3 need not be the third entry and gaps
    // give nullptr.
    return FindFirst(row->upgradesList, [&](const HeroUpStarInfo::Upgrade& u) { return u.Level == star; });
}

const HeroUpStarInfo* HeroTables::GetHeroUpStarInfo(int32_t no) const {
    return heroUpStarInfosMap.Find(no);
}

const HeroUpInfo* HeroTables::GetHeroUpInfo(int32_t type) const {
    return heroUpInfoDic.Find(type);
}

const HeroUpInfo::UpgradeInfo* HeroTables::GetHeroUpgradeInfo(int32_t type, int32_t level) const {
    const HeroUpInfo* row = heroUpInfoDic.Find(type);
    if (!row) return nullptr;
    return FindFirst(row->UpgradeList, [&](const HeroUpInfo::UpgradeInfo& u) { return u.Level == level; });
}

const SkillUpInfo* HeroTables::GetSkillUpInfo(int32_t indexNo) const {
    return FindFirst(skillUpInfoList, [&](const SkillUpInfo& r) { return r.no == indexNo; });
}

const SkillUpInfo::Upgrade* HeroTables::GetSkillUpInfo(int32_t indexNo, int32_t level) const {
    // Looks only at the first row of that number, unlike the colour lookup: a level that stands
    // only in a later row with the same number is not found.
    const SkillUpInfo* row = GetSkillUpInfo(indexNo);
    if (!row) return nullptr;
    auto it = row->upgradeDic.find(level);
    // Gives the address of the value inside the row's map, so the entry is shared with the store
    // and not copied.
    return it == row->upgradeDic.end() ? nullptr : &it->second;
}

std::vector<int32_t> HeroTables::GetHeroSkillNoList(int32_t heroNo) const {
    std::vector<int32_t> list;
    // The numbers come in the iteration order of skillMap. The Order field of the skills is not
    // consulted, so callers that need that order must sort for themselves.
    if (const HeroSkillInfo* row = heroSkillDic.Find(heroNo))
        for (const auto& [no, skill] : row->skillMap) list.push_back(skill.SkillNo);
    return list;
}

// Differs from GetHeroSkillInfo only in its small first letter and its second argument: that one
// gives the hero's whole row, this one a single skill of it.
const HeroSkillInfo::SkillInfo* HeroTables::getHeroSkillInfo(int32_t heroNo, int32_t skillNo) const {
    const HeroSkillInfo* row = heroSkillDic.Find(heroNo);
    if (!row) return nullptr;
    return row->skillMap.Find(skillNo);
}

// The level is a byte, so a wider argument is cut on the call: 256 arrives as 0 and would look up
// level 0. Callers should check the range first.
const HeroUpCostInfo* HeroTables::GetHeroUpCostInfo(uint8_t level) const {
    return FindFirst(heroUpCostList, [&](const HeroUpCostInfo& r) { return r.Level == level; });
}

const std::vector<HeroUpCostInfo::NeedMaterial>* HeroTables::GetHeroUpCostMaterialList(
    uint8_t level, uint8_t awakenType) const {
    const HeroUpCostInfo* row = GetHeroUpCostInfo(level);
    return row ? row->GetMaterialList(awakenType) : nullptr;
}

const std::vector<HeroUpCostInfo::NeedMaterial>* HeroTables::GetHeroUpCostMaterialListByHeroNo(
    uint8_t level, int32_t heroNo) const {
    // Goes from the hero to its HeroAwakenType and from there, with the level, to the material
    // list. A nullptr can thus mean an unknown hero or a level without a cost row, and the caller
    // cannot tell which.
    const HeroInfo* hero = GetHeroInfo(heroNo);
    return hero ? GetHeroUpCostMaterialList(level, hero->HeroAwakenType) : nullptr;
}

const HeroCloseCostInfo* HeroTables::GetHeroCloseCostInfo(int32_t level) const {
    return FindFirst(heroCloseCostList, [&](const HeroCloseCostInfo& r) { return r.Level == level; });
}

const HeroCloseInfo::CloseEffectInfo* HeroTables::GetHeroCloseEffectInfoInfo(int32_t no, int32_t level) const {
    const HeroCloseInfo* row = heroCloseDic.Find(no);
    if (!row) return nullptr;
    return FindFirst(row->CloseEffectList,
                     [&](const HeroCloseInfo::CloseEffectInfo& e) { return e.Level == level; });
}

const HeroStarInfo::StarInfo* HeroTables::GetHeroStarInfo(int32_t heroNo, int32_t heroStar) const {
    const HeroStarInfo* row = heroStarDic.Find(heroNo);
    if (!row) return nullptr;
    return FindFirst(row->starList, [&](const HeroStarInfo::StarInfo& s) { return s.No == heroStar; });
}

const BaseHerModel* HeroTables::GetBaseHeroModelByHeroNo(int32_t heroNo) const {
    const BaseHerModel* row = baseHerModelDic.Find(heroNo);
    // Logs on each failed call, unlike the other lookups here, which return nullptr silently.
    // Using it merely to test whether a hero has a model would fill the log.
    if (!row) Logger::LogError("The HeroNo --->" + std::to_string(heroNo) + " Is Not Exist!");
    return row;
}

}  // namespace game
