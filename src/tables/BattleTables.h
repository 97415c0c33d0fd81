#pragma once
// BattleTables: the part of the table store (XmlFile) that holds the soldier, NPC, monster,
// skill, buff, AI and battle-rule tables: their lookups, their registrations and their rows.
// XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules (rows handed
// out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups give the first
// row in table order that matches; keyed lookups the map's row; both nullptr when absent (no
// lookup raises).
//
// Sections: lookups; set-whole containers; registration; containers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/BattleRows.h"
#include "tables/TableList.h"

namespace game {

class BattleTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    // The last NPC row of that number; a default row (number 0, no boss skills) when none.
    const NewNpcInfo& GetNewNpcInfo(int32_t npcNo) const;
    const ArmsDifferenceInfo* GetArmsDifferenceInfo(int32_t no) const;
    const BuffXMLInfo* GetBuffXMLInfo(const std::string& no) const;
    // The skill row; nullptr for a missing number or while the skills are not loaded.
    const CSVSkillInfo* GetCSVSkillInfo(int32_t skillNo) const;
    // The one table value a battle changes: a skill row's skillConstant, raised for the length
    // of one hit by the skill-combination rules and set back to its saved value after it.
    // False (nothing changed) when the skill has no row.
    bool SetSkillConstant(int32_t skillNo, float value);
    const std::vector<SkillCrossWhenEnterFight>* GetSkillCrossWhenEnterFightXmlInfo(
        std::string_view heroId) const;
    const std::vector<SkillCrossWhenSpecialHero>* GetSkillCrossWhenSpecialHeroXmlInfo(
        std::string_view heroId) const;
    const std::vector<SkillCrossWhenUseSkill>* GetSkillCrossWhenUseSkillXmlInfo(
        std::string_view heroId) const;
    const TableMap<uint8_t, SoldierInfo>& GetAllSoldierInfos() const { return soldierInfoDic; }
    const SoldierInfo* GetSoldierInfo(uint8_t type) const { return soldierInfoDic.Find(type); }
    const MonsterInfo* GetMonsterInfo(std::string_view monsterNo) const;
    static const MonsterDetailInfo* GetMonsterDetailInfoByNo(const MonsterInfo* monsterInfo, int32_t no);
    // The first NPC whose Art text is exactly the decimal text of npcModel.
    const NewNpcInfo* GetNewNpcInfoByArt(int32_t npcModel) const;
    // A copy of the NPC row with its combat values multiplied by its strength row; the
    // unscaled copy when the strength row is missing (logged by GetPowerInfo).
    NewNpcInfo GetNpcRealProperty(int32_t npcNo) const;
    // Logs "no powerNo in power.xml, powerNo: N" when absent.
    const PowerInfo* GetPowerInfo(int32_t no) const;
    // The last row of that fight and arm type.
    const MoraleInfo* GetMoraleInfo(MoraleInfo::FightType fightType, int32_t type) const;

    // ---- set-whole containers (nullptr until their loader or component sets them) -------
    const TableMap<std::string, RoleSoldierData>* get_RoleSoldierDataMap() const {
        return WholeOrNull(roleSoldierDataMap);
    }
    void set_RoleSoldierDataMap(TableMap<std::string, RoleSoldierData> m) {
        roleSoldierDataMap = std::move(m);
    }
    const TableMap<std::string, float>* get_BattleRestrain() const { return WholeOrNull(battleRestrain); }
    void set_BattleRestrain(TableMap<std::string, float> m) { battleRestrain = std::move(m); }
    const TableMap<std::string, BuffXMLInfo>* get_BuffXMLInfoMap() const { return WholeOrNull(buffXMLInfoMap); }
    void set_BuffXMLInfoMap(TableMap<std::string, BuffXMLInfo> m) { buffXMLInfoMap = std::move(m); }
    const TableMap<int32_t, BattalionData>* get_BattalionDataMap() const { return WholeOrNull(battalionDataMap); }
    void set_BattalionDataMap(TableMap<int32_t, BattalionData> m) { battalionDataMap = std::move(m); }
    const TableMap<int32_t, CSVSkillInfo>* get_CSVSkillDataMap() const { return WholeOrNull(csvSkillDataMap); }
    void set_CSVSkillDataMap(TableMap<int32_t, CSVSkillInfo> m) { csvSkillDataMap = std::move(m); }
    const TableMap<int32_t, AIXMLInfo>* get_AIXMLInfoDataMap() const { return WholeOrNull(aiXMLInfoDataMap); }
    void set_AIXMLInfoDataMap(TableMap<int32_t, AIXMLInfo> m) { aiXMLInfoDataMap = std::move(m); }
    const TableMap<std::string, BattleTriggerXMLInfo>* get_BattleTriggerXMLInfoMap() const {
        return WholeOrNull(battleTriggerXMLInfoMap);
    }
    void set_BattleTriggerXMLInfoMap(TableMap<std::string, BattleTriggerXMLInfo> m) {
        battleTriggerXMLInfoMap = std::move(m);
    }
    const TableMap<std::string, std::vector<SkillCrossWhenUseSkill>>* get_SkillCrossUseSkillInfoMap() const {
        return WholeOrNull(skillCrossUseSkillInfoMap);
    }
    void set_SkillCrossUseSkillInfoMap(TableMap<std::string, std::vector<SkillCrossWhenUseSkill>> m) {
        skillCrossUseSkillInfoMap = std::move(m);
    }
    // Nothing sets these two; they stay absent.
    const TableMap<std::string, std::vector<SkillCrossWhenEnterFight>>* get_SkillCrossEnterFightInfoMap()
        const {
        return WholeOrNull(skillCrossEnterFightInfoMap);
    }
    const TableMap<std::string, std::vector<SkillCrossWhenSpecialHero>>* get_SkillCrossSpecialHeroInfoMap()
        const {
        return WholeOrNull(skillCrossSpecialHeroInfoMap);
    }
    const TableMap<std::string, CameraVibrateXMLInfo>* get_CameraVibrateXmlInfoMap() const {
        return WholeOrNull(cameraVibrateXmlInfoMap);
    }
    void set_CameraVibrateXmlInfoMap(TableMap<std::string, CameraVibrateXMLInfo> m) {
        cameraVibrateXmlInfoMap = std::move(m);
    }
    const TableMap<std::string, AnimMoveXMLInfo>* get_AnimMoveXMLInfoMap() const {
        return WholeOrNull(animMoveXMLInfoMap);
    }
    void set_AnimMoveXMLInfoMap(TableMap<std::string, AnimMoveXMLInfo> m) {
        animMoveXMLInfoMap = std::move(m);
    }

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddFormationInfo(FormationInfo row);
    void AddSoldierInfo(SoldierInfo row);
    void AddMonsterInfo(MonsterInfo row);
    void AddNpcInfo(NewNpcInfo row);
    void AddPowerInfo(PowerInfo row);
    void AddArmsDifferenceInfo(ArmsDifferenceInfo row);
    void AddMoraleInfo(MoraleInfo row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableList<FormationInfo>& get_FormationInfoList() const { return formationInfoList; }
    const TableList<MonsterInfo>& get_MonsterInfoList() const { return monsterInfoList; }
    const TableList<NewNpcInfo>& get_NewNpcInfoList() const { return newNpcInfoList; }
    const TableList<PowerInfo>& get_PowerInfoList() const { return powerInfoList; }
    const TableList<ArmsDifferenceInfo>& get_ArmsDifferenceList() const { return armsDifferenceList; }
    const TableList<MoraleInfo>& get_MoraleInfoList() const { return moraleInfoList; }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableList<FormationInfo> formationInfoList;                     // "Formation"
    TableMap<uint8_t, SoldierInfo> soldierInfoDic;                  // "Soldier"; error
    TableList<MonsterInfo> monsterInfoList;                         // "GW"
    TableList<NewNpcInfo> newNpcInfoList;                           // "NPC"
    TableList<PowerInfo> powerInfoList;                             // "Power"
    TableList<ArmsDifferenceInfo> armsDifferenceList;               // "ArmsDifference"
    TableList<MoraleInfo> moraleInfoList;                           // "Morale"
    WholeTableMap<std::string, RoleSoldierData> roleSoldierDataMap;
    WholeTableMap<std::string, float> battleRestrain;
    WholeTableMap<std::string, BuffXMLInfo> buffXMLInfoMap;
    WholeTableMap<int32_t, BattalionData> battalionDataMap;
    WholeTableMap<int32_t, CSVSkillInfo> csvSkillDataMap;
    WholeTableMap<int32_t, AIXMLInfo> aiXMLInfoDataMap;
    WholeTableMap<std::string, BattleTriggerXMLInfo> battleTriggerXMLInfoMap;
    WholeTableMap<std::string, std::vector<SkillCrossWhenUseSkill>> skillCrossUseSkillInfoMap;
    WholeTableMap<std::string, std::vector<SkillCrossWhenEnterFight>> skillCrossEnterFightInfoMap;
    WholeTableMap<std::string, std::vector<SkillCrossWhenSpecialHero>> skillCrossSpecialHeroInfoMap;
    WholeTableMap<std::string, CameraVibrateXMLInfo> cameraVibrateXmlInfoMap;
    WholeTableMap<std::string, AnimMoveXMLInfo> animMoveXMLInfoMap;
};

}  // namespace game
