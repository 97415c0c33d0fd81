#pragma once
// XmlFile: the one in-memory store of the game-rule tables. The loaders (LoadDataFormXML)
// register every row through the Add... operations below, once per run while the client
// changes to the login scene; afterwards the store is only read. Nothing is ever removed.
//
// Lookups hand out the store's own rows (const pointers, nullptr when absent) and containers,
// never copies. Lists keep rows in table order; maps (TableMap) keep insertion order too.
// A repeated key follows the policy written beside each map:
//   replace        the later row replaces the earlier one;
//   error          the registration raises DuplicateKeyError and the earlier row stays;
//   first, logged  the later row is dropped and an error line names the key;
//   first          the later row is dropped silently.
//
// Sections: instance; lookups; set-whole containers; registration; containers.
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "tables/EquipRows.h"
#include "tables/HeroRows.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/TableMap.h"
#include "bridge/IAPProductInfo.h"

namespace game {

// A table kept in table order. A deque keeps row addresses stable while rows are appended.
template <class T>
using TableList = std::deque<T>;

class XmlFile {
public:
    // ---- instance ----------------------------------------------------------------------
    // The single store, created with all its containers on first use.
    static XmlFile& Instance();
    // Empties the store to its first-use state (tests, and a full reload).
    static void Reset();

    // ---- lookups -----------------------------------------------------------------------
    // The start-up text of the key. Loads the start-up texts ("AwakeText") first while they
    // are absent; the empty text when they cannot be loaded or lack the key.
    std::string GetAwakeText(std::string_view key);
    // The Text table's text of the key, or "Language Not Find".
    std::string GetText(std::string_view key) const;
    // The text with every "{@i}" replaced by args[i], for i = 0, 1, ... in turn; placeholders
    // without an argument stay; an empty argument removes its placeholder. A key the Text
    // table lacks gives "undefined text".
    std::string GetText(std::string_view key, std::span<const std::string> args) const;
    std::string GetText(std::string_view key, std::initializer_list<std::string> args) const {
        return GetText(key, std::span<const std::string>(args.begin(), args.size()));
    }
    // The game-error text of a server result code, or the code in decimal. Never empty.
    std::string GetServerErrorText(int32_t code) const;
    // The first Base row whose id equals no ("Condition105"), or nullptr.
    const BaseInfo* GetBaseInfo(std::string_view no) const;
    // The first Prop row of that number, or nullptr (logged).
    const PropInfo* GetPropInfo(int32_t no) const;
    const MagicInfo* GetMagicInfo(int32_t no) const;
    const HeroInfo* GetHeroInfo(int32_t heroNo) const;
    const UIHeroScaleXMLInfo* GetUIHeroScaleXMLInfo(int32_t no) const;
    const UINpcScaleXMLInfo* GetUINpcScaleXMLInfo(int32_t no) const;
    // The last NPC row of that number; a default row (number 0, no boss skills) when none.
    const NewNpcInfo& GetNewNpcInfo(int32_t npcNo) const;
    const EquipInfo* GetEquipInfo(int32_t no) const;
    const GoldBuyInfo* GetGoldBuyInfo(uint8_t no) const;
    // VIP levels run from 0: the number of VIP rows minus 1; 0 when there are none.
    int32_t GetMaxVipLevel() const;
    const TableList<std::string>& GetFightSceneName() const { return fightSceneName; }
    // The first Sound row whose no (or resources) equals the text, or nullptr.
    const SoundInfo* GetSoundInfoObjectByNo(std::string_view no) const;
    const SoundInfo* GetSoundInfoObjectByResources(std::string_view res) const;
    const WarriorSoundInfo* GetWarriorSoundInfo(std::string_view no) const;
    const ArmsDifferenceInfo* GetArmsDifferenceInfo(int32_t no) const;
    const BuffXMLInfo* GetBuffXMLInfo(const std::string& no) const;
    const PersistentActivityConfigData* GetPersistentActivityConfigDataByNo(int32_t no) const {
        return persistentActivityConfigDict.Find(no);
    }
    // The Exp rows of an activity type (1 to 6), lowest Level first; nullptr when none.
    const std::vector<ExpActivityXMLInfo>* GetExpActivityList(int32_t activityType) const;

    // ---- lookups of texts, scenes, heroes, battle rules, stories and defence --------------
    // Scans go through a list in table order and give the first match; keyed lookups give
    // nullptr for a missing key (no lookup raises). Rows handed out are the store's own.

    // The fixed text of the key; the empty text, logged as "无法找到FixedText,key: " + key,
    // when missing.
    std::string GetFixedText(std::string_view key) const;
    // The Text of the first random-name row whose Type equals flag exactly; empty when none.
    std::string GetRandomNameInfo(std::string_view flag) const;
    const TableList<SongInfo>& GetSongList() const { return songList; }
    // The song at position songIndex (from 0); nullptr outside the list.
    const SongInfo* GetSongInfo(int32_t songIndex) const;
    // The first scene row of that number, or nullptr.
    const SceneInfo* GetSceneInfo(int32_t sceneNo) const;
    // The NPC npcNo of the first scene row sceneNo; nullptr when the scene or the NPC is missing.
    const SceneNpcInfo* GetSceneNpcInfo(int32_t sceneNo, int32_t npcNo) const;
    // The first NPC of the scene, in the order they were entered, with that function; nullptr
    // when the scene is missing or none of its NPCs has it.
    const SceneNpcInfo* GetSceneNpcInfo(int32_t sceneNo, SceneNpcInfo::Function function) const;
    // The player's own patrol route of the first patrol row of the scene, or nullptr.
    const ScenePatrolInfo::PointInfo* GetSceneSelfPatrolPointInfo(int32_t sceneNo) const;
    // The first route of the NPC in the patrol rows of the scene, searching every row of the
    // scene in order (a row without the NPC does not end the search); nullptr when none.
    const ScenePatrolInfo::PointInfo* GetSceneNpcPatrolPointInfo(int32_t sceneNo, int32_t npcNo) const;
    // The first NPC row of that id; nullptr, logged as "npc    " + npcNo, when none. No table
    // fills these rows, so it always logs.
    const NpcInfo* GetNpcInfo(int32_t npcNo) const;
    const TableList<MapCityInfo>& GetMapCityInfoList() const { return mapCityInfoList; }
    const MapCityInfo* GetMapCityInfo(int32_t no) const;
    // The first escort cart of that type, or nullptr.
    const EscortInfo* GetEscortInfo(int32_t type) const;
    const MineInfo* GetMineInfo(int32_t no) const;

    const TableList<PropInfo>& GetAllPropInfo() const { return propInfoList; }
    // A new list of every prop row of that type and sub-type, in table order (empty when none).
    std::vector<const PropInfo*> GetPropList(PropInfo::PropType type, PropInfo::PropSubType subType) const;
    const TableList<HeroInfo>& GetHeroInfoList() const { return heroInfoList; }
    const EquipSuitInfo* GetEquipSuitInfo(int32_t no) const;
    const EquipEffectInfo* GetEquipEffectInfo(int32_t no) const;
    // The first colour-upgrade row of that number, or nullptr.
    const HeroUpColorInfor* GetHeroUpColorEvo(int32_t no) const;
    // The first entry of that level in the rows of that number, searching every such row in
    // order; nullptr when none (a level outside 0 to 255 never matches).
    const HeroUpColorInfor::Upgrade* GetHeroUpColorEvo(int32_t no, int32_t level) const;
    // The chip item of the hero's star row; 0 when there is no row.
    int32_t GetHeroUpStarItem(int32_t no) const;
    // The first upgrade entry of that star in the hero's star row; nullptr when either is absent.
    const HeroUpStarInfo::Upgrade* GetHeroUpStarUpgradeInfo(int32_t no, int32_t star) const;
    // The hero's star row, or nullptr.
    const HeroUpStarInfo* GetHeroUpStarInfo(int32_t no) const;
    // The level table of the upgrade type, or nullptr.
    const HeroUpInfo* GetHeroUpInfo(int32_t type) const;
    // The first entry of that level in the level table of the type; nullptr when the type is
    // missing or its table has no such level.
    const HeroUpInfo::UpgradeInfo* GetHeroUpgradeInfo(int32_t type, int32_t level) const;
    // The first skill-upgrade row of that number, or nullptr.
    const SkillUpInfo* GetSkillUpInfo(int32_t indexNo) const;
    // The level's entry of that first row; nullptr when the row or the level is absent.
    const SkillUpInfo::Upgrade* GetSkillUpInfo(int32_t indexNo, int32_t level) const;
    const TableList<ChestKindInfo>& GetChestKindInfoList() const { return chestKindInfoList; }

    // The skill row; nullptr for a missing number or while the skills are not loaded.
    const CSVSkillInfo* GetCSVSkillInfo(int32_t skillNo) const;
    // The one table value a battle changes: a skill row's skillConstant, raised for the length
    // of one hit by the skill-combination rules and set back to its saved value after it.
    // False (nothing changed) when the skill has no row.
    bool SetSkillConstant(int32_t skillNo, float value);
    const StoryInfo* GetStoryInfo(int32_t storyId) const { return storyInfoDic.Find(storyId); }
    const DefencePositionInfo* GetDefencePositionInfo(int32_t no) const {
        return defencePositionInfoDic.Find(no);
    }
    // The first entry of the position row with that type, or nullptr.
    const DefencePositionInfo::DefenceInfo* GetDefenceInfo(uint8_t type,
                                                           const DefencePositionInfo& positionInfo) const;

    // ---- set-whole containers (nullptr until their loader or component sets them) -------
    template <class K, class V>
    using Whole = std::optional<TableMap<K, V>>;

    const TableMap<std::string, ResourceInfo>* get_ResourceInfoMap() const { return Get(resourceInfoMap); }
    void set_ResourceInfoMap(TableMap<std::string, ResourceInfo> m) { resourceInfoMap = std::move(m); }
    const TableMap<std::string, ServerIp>* get_ServerIpMap() const { return Get(serverIpMap); }
    void set_ServerIpMap(TableMap<std::string, ServerIp> m) { serverIpMap = std::move(m); }
    const TableMap<std::string, SystemNoticeInfo>* get_SystemNoticeMap() const {
        return Get(systemNoticeMap);
    }
    void set_SystemNoticeMap(TableMap<std::string, SystemNoticeInfo> m) { systemNoticeMap = std::move(m); }
    void set_AwakeText(TableMap<std::string, std::string> m) { m_awakeText = std::move(m); }
    void set_Language(TableMap<std::string, std::string> m) { m_language = std::move(m); }
    const TableMap<int32_t, std::string>* get_ErrorMap() const { return Get(errorMap); }
    void set_ErrorMap(TableMap<int32_t, std::string> m) { errorMap = std::move(m); }
    const TableMap<std::string, RoleSoldierData>* get_RoleSoldierDataMap() const {
        return Get(roleSoldierDataMap);
    }
    void set_RoleSoldierDataMap(TableMap<std::string, RoleSoldierData> m) {
        roleSoldierDataMap = std::move(m);
    }
    const TableMap<std::string, float>* get_BattleRestrain() const { return Get(battleRestrain); }
    void set_BattleRestrain(TableMap<std::string, float> m) { battleRestrain = std::move(m); }
    const TableMap<std::string, BuffXMLInfo>* get_BuffXMLInfoMap() const { return Get(buffXMLInfoMap); }
    void set_BuffXMLInfoMap(TableMap<std::string, BuffXMLInfo> m) { buffXMLInfoMap = std::move(m); }
    const TableMap<int32_t, BattalionData>* get_BattalionDataMap() const { return Get(battalionDataMap); }
    void set_BattalionDataMap(TableMap<int32_t, BattalionData> m) { battalionDataMap = std::move(m); }
    const TableMap<int32_t, CSVSkillInfo>* get_CSVSkillDataMap() const { return Get(csvSkillDataMap); }
    void set_CSVSkillDataMap(TableMap<int32_t, CSVSkillInfo> m) { csvSkillDataMap = std::move(m); }
    const TableMap<int32_t, AIXMLInfo>* get_AIXMLInfoDataMap() const { return Get(aiXMLInfoDataMap); }
    void set_AIXMLInfoDataMap(TableMap<int32_t, AIXMLInfo> m) { aiXMLInfoDataMap = std::move(m); }
    const TableMap<std::string, BattleTriggerXMLInfo>* get_BattleTriggerXMLInfoMap() const {
        return Get(battleTriggerXMLInfoMap);
    }
    void set_BattleTriggerXMLInfoMap(TableMap<std::string, BattleTriggerXMLInfo> m) {
        battleTriggerXMLInfoMap = std::move(m);
    }
    const TableMap<std::string, SummonXMLInfo>* get_SummonXMLInfoMap() const { return Get(summonXMLInfoMap); }
    void set_SummonXMLInfoMap(TableMap<std::string, SummonXMLInfo> m) { summonXMLInfoMap = std::move(m); }
    const TableMap<std::string, AddPropertyXMLInfo>* get_AddPropertyXMLInfoMap() const {
        return Get(addPropertyXMLInfoMap);
    }
    void set_AddPropertyXMLInfoMap(TableMap<std::string, AddPropertyXMLInfo> m) {
        addPropertyXMLInfoMap = std::move(m);
    }
    const TableMap<std::string, std::vector<SkillCrossWhenUseSkill>>* get_SkillCrossUseSkillInfoMap() const {
        return Get(skillCrossUseSkillInfoMap);
    }
    void set_SkillCrossUseSkillInfoMap(TableMap<std::string, std::vector<SkillCrossWhenUseSkill>> m) {
        skillCrossUseSkillInfoMap = std::move(m);
    }
    // Nothing sets these two; they stay absent.
    const TableMap<std::string, std::vector<SkillCrossWhenEnterFight>>* get_SkillCrossEnterFightInfoMap()
        const {
        return Get(skillCrossEnterFightInfoMap);
    }
    const TableMap<std::string, std::vector<SkillCrossWhenSpecialHero>>* get_SkillCrossSpecialHeroInfoMap()
        const {
        return Get(skillCrossSpecialHeroInfoMap);
    }
    const TableMap<std::string, CameraVibrateXMLInfo>* get_CameraVibrateXmlInfoMap() const {
        return Get(cameraVibrateXmlInfoMap);
    }
    void set_CameraVibrateXmlInfoMap(TableMap<std::string, CameraVibrateXMLInfo> m) {
        cameraVibrateXmlInfoMap = std::move(m);
    }
    const TableMap<std::string, AnimMoveXMLInfo>* get_AnimMoveXMLInfoMap() const {
        return Get(animMoveXMLInfoMap);
    }
    void set_AnimMoveXMLInfoMap(TableMap<std::string, AnimMoveXMLInfo> m) {
        animMoveXMLInfoMap = std::move(m);
    }
    bool HasAwakeText() const { return m_awakeText.has_value(); }
    bool HasLanguage() const { return m_language.has_value(); }

    // ---- gift, activity, interface, item, compose, stage and battle-mode lookups ----------
    // Scan lookups give the first row in table order whose key equals the argument; keyed
    // ones the map's row; both nullptr when absent. The lookups that the game leaves
    // undefined for a missing key (GetSoldierInfo, GetHeroSkillInfo ...) give nullptr too.

    // Heroes, skills, soldiers and NPCs.
    const std::vector<SkillCrossWhenEnterFight>* GetSkillCrossWhenEnterFightXmlInfo(
        std::string_view heroId) const;
    const std::vector<SkillCrossWhenSpecialHero>* GetSkillCrossWhenSpecialHeroXmlInfo(
        std::string_view heroId) const;
    const std::vector<SkillCrossWhenUseSkill>* GetSkillCrossWhenUseSkillXmlInfo(
        std::string_view heroId) const;
    const TableMap<uint8_t, SoldierInfo>& GetAllSoldierInfos() const { return soldierInfoDic; }
    const SoldierInfo* GetSoldierInfo(uint8_t type) const { return soldierInfoDic.Find(type); }
    const HeroSkillInfo* GetHeroSkillInfo(int32_t heroNo) const { return heroSkillDic.Find(heroNo); }
    // The hero's skill numbers (a new list); empty for a hero without a row.
    std::vector<int32_t> GetHeroSkillNoList(int32_t heroNo) const;
    const HeroSkillInfo::SkillInfo* getHeroSkillInfo(int32_t heroNo, int32_t skillNo) const;
    const HeroUpCostInfo* GetHeroUpCostInfo(uint8_t level) const;
    const std::vector<HeroUpCostInfo::NeedMaterial>* GetHeroUpCostMaterialList(uint8_t level,
                                                                               uint8_t awakenType) const;
    // As above with the hero's awakening type; nullptr for an unknown hero.
    const std::vector<HeroUpCostInfo::NeedMaterial>* GetHeroUpCostMaterialListByHeroNo(uint8_t level,
                                                                                       int32_t heroNo) const;
    const HeroCloseCostInfo* GetHeroCloseCostInfo(int32_t level) const;
    const HeroCloseInfo* GetHeroCloseInfo(int32_t closeType) const { return heroCloseDic.Find(closeType); }
    const HeroCloseInfo::CloseEffectInfo* GetHeroCloseEffectInfoInfo(int32_t no, int32_t level) const;
    const RelationShipInfo* GetRelationShipInfo(int32_t no) const { return relationShipDic.Find(no); }
    const HeroStarInfo* GetHeroStarInfo(int32_t heroNo) const { return heroStarDic.Find(heroNo); }
    const HeroStarInfo::StarInfo* GetHeroStarInfo(int32_t heroNo, int32_t heroStar) const;
    // Logs "The HeroNo --->N Is Not Exist!" when absent.
    const BaseHerModel* GetBaseHeroModelByHeroNo(int32_t heroNo) const;
    const AvatarInfo* GetAvatarConfigByEquipNo(std::string_view equipNo) const {
        return avatarDic.Find(equipNo);
    }
    const AvatarPositionInfo* GetAvatarPositionConfigByHeroArt(std::string_view heroArt) const {
        return avatarPositionDic.Find(heroArt);
    }
    const MonsterInfo* GetMonsterInfo(std::string_view monsterNo) const;
    static const MonsterDetailInfo* GetMonsterDetailInfoByNo(const MonsterInfo* monsterInfo, int32_t no);
    // The first NPC whose Art text is exactly the decimal text of npcModel.
    const NewNpcInfo* GetNewNpcInfoByArt(int32_t npcModel) const;
    // A copy of the NPC row with its combat values multiplied by its strength row; the
    // unscaled copy when the strength row is missing (logged by GetPowerInfo).
    NewNpcInfo GetNpcRealProperty(int32_t npcNo) const;
    // Logs "no powerNo in power.xml, powerNo: N" when absent.
    const PowerInfo* GetPowerInfo(int32_t no) const;

    // Items, shops and compose recipes.
    const std::vector<PropBagInfo::Item>* GetPropBagItemList(std::string_view typeName) const;
    const std::vector<RecruitDepotInfo::Item>* GetRDItemList(int32_t No) const;
    const GuildShopItemInfo* GetGSItem(int32_t No) const;
    const GuildUpgradeInfo* GetGUItem(int32_t No) const;
    const EquipStrengthenInfo* GetEquipStrengthenInfo(int32_t quality) const {
        return equipStrengthenDic.Find(quality);
    }
    const PropAttributeInfo* GetPropAttributeInfo(int32_t no) const;
    const GemComposeInfo* GetGemComposeInfo(int32_t no) const;
    const GemComposeInfo* GetCanComposeGemInfo(int32_t materialNo) const;
    const MagicExpInfo* GetMagicExpInfo(int32_t lv) const { return magicExpInfoList.Find(lv); }
    const MagicSuitInfo* GetMagicSuitInfo(int32_t no) const;
    // The price row of the num-th purchase of gold-purchase row no.
    const GoldBuyInfo::BuyTimesInfo* GetBuyTimesInfo(uint8_t no, uint8_t num) const;
    const TableList<VIPItemBuy>& GetVipBuyList() const { return vipItemBuy; }
    const VIPItemBuyRule* GetVipBuyRule(int32_t id) const { return vipItemBuyRule.Find(id); }
    const AwakenMaterialDetailInfo* GetAwakenMaterialDetailInfo(int32_t materialNo) const {
        return awakenMaterialDetailInfoDic.Find(materialNo);
    }
    const ChipComposeInfo* GetChipComposeInfo(int32_t equipOrPropNo) const {
        return chipComposeDicInfo.Find(equipOrPropNo);
    }
    // The cost text of the num-th manual refresh of shop no; beyond the list the last price
    // repeats; the empty text for an unknown shop or an empty list.
    std::string GetRefreshCost(int32_t no, int32_t num) const;
    // The first recipe made of this one chip alone; nullptr (logged) when none.
    const ChipComposeInfo* GetChipComposeMapInfo(int32_t chipNo) const;
    // 1 when the bag holds enough of the chip for the recipe made of it alone, else 0.
    int32_t CheckIsCanComposeByChipNo(int32_t chipNo) const;
    // The materials (item number -> count) to use for needNum units of needNo, given the bag.
    // type 1 reports each step through the compose-step report (SetComposeStepReport). A recipe chain deeper
    // than kMaxComposeDepth (a cycle in the table) is logged once and treated as a component
    // that can neither be held nor composed.
    TableMap<int32_t, int32_t> GetComposeNeedItemNum(int32_t needNo, int32_t type, int32_t needNum) const;
    // 0 when the bag cannot make composeNum units of composeNo, 1 when it can from the direct
    // components, 2 when some direct component must be made first.
    int32_t CheckIsCanCompose(int32_t composeNo, int32_t composeNum, uint8_t type) const;
    static constexpr int32_t kMaxComposeDepth = 32;
    // Where the compose checks of type 1 report each step (the item and the count needed): the
    // awakening-compose screen installs it while it is open, so the store includes no screen.
    // None installed: nothing is reported. Kept across Reset.
    using ComposeStepReport = void (*)(int32_t itemNo, int32_t needNum);
    static void SetComposeStepReport(ComposeStepReport report);

    // Stages and battle modes.
    const std::vector<NewChapterInfo>* GetChallengeInfoByType(ChallengeInfo::ChallengeType type) const;
    // The chapters of a challenge type (a new list); the common challenge leaves out chapter 0.
    std::vector<const NewChapterInfo*> GetMainChapterInfo(ChallengeInfo::ChallengeType type) const;
    const NewChapterInfo* GetChapterInfo(uint8_t type, int32_t chapterNo) const;
    const ChallengeInfo* GetChallengeInfo(int32_t passNo) const;
    const NewChapterInfo* GetChapterInfo(int32_t passNo) const;
    const PassInfo* GetPassInfo(int32_t passNo) const;
    const PassInfo* GetPassInfo(uint8_t type, int32_t chapterNo, int32_t passNo) const;
    // The first row with minLv <= level <= maxLv.
    const OppositeFightInfo* GetOppositeFightInfoByLevel(int32_t level) const;
    const OppositeFightInfo* GetOppositeFightInfoByNo(int32_t no) const;
    // The last row of that fight and arm type.
    const MoraleInfo* GetMoraleInfo(MoraleInfo::FightType fightType, int32_t type) const;
    const ChallengeResetInfo* GetChallengeResetInfo(uint8_t no) const;
    // The first closed band holding the place, else the last open band (MaxPlace 0) starting
    // at or below it.
    const ArenaPrizeInfo* GetArenaPrizeInfo(int32_t palce) const;
    // Log "KuafuLevel.xml has not this No, No:N" when absent.
    const KuafuLevelInfo* GetKuafuLevelInfo(int32_t no) const;
    bool HasAward(int32_t no) const;
    const TableMap<int32_t, KuafuLevelInfo>& get_KuafuLevelInfoDic() const { return kuafuLevelInfoDic; }
    // Logs "rank is not in KuafuPrize.xml range, rank: N" when no band holds the rank.
    const KuafuPrizeInfo* GetKuafuPrizeInfoByRank(int32_t rank) const;
    const WorldMapRoadInfo* GetWorldMapRoadInfo(int32_t no) const;
    const MapCityNpcInfo* GetMapCityNpcInfo(int32_t no) const;
    const TableList<MapCityNpcInfo>& GetMapCityNpcList() const { return mapCityNpcList; }
    const PlayXMLInfo* GetPlayXMLInfo(int32_t no) const { return playDic.Find(no); }
    // Logs "no difficultNo in Defend.xml, difficultNo: N" when absent.
    const DefendActivityInfo* GetDefendActivityInfo(int32_t difficultNo) const;
    // The level entry of the first row of that difficulty holding it; logged when none.
    const DefendActivityInfo::DefendNpcInfo* GetDefendActivityNpcInfo(int32_t difficultNo,
                                                                      int32_t levelNo) const;
    const CampaignXMLInfo* GetCampaign(int32_t no) const { return campaignDic.Find(no); }
    const CampaignXMLInfo::CampaignGateXMLInfo* GetCampaignGateXMLInfo(int32_t no, int32_t gate) const;
    // The gate at index; an index at or beyond the end gives the last gate; nullptr for a
    // negative index or a campaign without gates.
    const CampaignXMLInfo::CampaignGateXMLInfo* GetCampaignGateXMLInfoByIndex(int32_t no,
                                                                              int32_t index) const;
    // The first boss row, in table order, whose m_BossId equals id.
    const WorldBossInfo* GetWorldBossInfoById(int32_t id) const;
    static int32_t CompareExpActivityInfo(const ExpActivityXMLInfo& info1, const ExpActivityXMLInfo& info2);
    const ExpActivityXMLInfo* GetExpActivityInfo(int32_t lv) const;
    // The store's own list of an activity type's rows (slot type - 1, lowest Level first), not a
    // copy: every caller sees the same list, and a caller holding the store mutably that reorders
    // or edits it changes it for the next. nullptr for a type outside 1 to 6 or one without rows.
    const std::vector<ExpActivityXMLInfo>* GetExpActivityDataListByType(int32_t type) const;
    std::vector<ExpActivityXMLInfo>* GetExpActivityDataListByType(int32_t type);
    const MoneyActivityXMLInfo* GetMoneypActivityInfo(int32_t lv) const { return moneyActivityDic.Find(lv); }
    const TableMap<int32_t, MoneyActivityXMLInfo>& GetMoneyActivityInfoDict() const {
        return moneyActivityDic;
    }
    const InstanceStarInfo* GetInstanceStarInfo(int32_t No) const { return instanceStarDic.Find(No); }
    const WorldBossInfo* GetWorldBossInfo(int32_t id) const { return worldBossInfo.Find(id); }
    const TableList<WorldBossPrize>& GetWorldBossPrizeInfo() const { return worldBossPrize; }

    // Activities, interface and sounds.
    const TaskInfo* GetTaskInfo(int32_t no) const;
    const SoundInfo* GetSoundInfoObject(std::string_view res) const {
        return GetSoundInfoObjectByResources(res);
    }
    // The sound's isLoop; 0 for a resource the table lacks.
    int32_t GetSoundLoopFlag(std::string_view res) const;
    const UserGuideTipsInfo* GetUserGuideTipsInfo(int32_t id) const { return userGuideTipsDic.Find(id); }
    const UISmallPortraitXMLInfo* GetUISmallPortrait(int32_t no) const { return uiSmallPortraitDic.Find(no); }
    // The role level of the first row of function no whose condition is "rolelv-<level>";
    // 0 when none has a level condition.
    int32_t GetFunctionOpenLv(uint8_t no) const;
    const TableMap<int32_t, NotifyInfo>& GetNotifyInfoDic() const { return notifyDic; }
    const TableMap<int32_t, UGStateOperationData>& GetUGStateOperationDataDict() const {
        return m_UGStateOperationDict;
    }
    const TableMap<int32_t, UGCheckPointsData>& GetUGCheckPointsDataDict() const {
        return m_UGCheckPointsDict;
    }
    const LevelGiftInfo* GetLevelGiftInfoByNo(int32_t no) const { return m_LevelGiftInfoDict.Find(no); }
    const OnlinePackageInfo* GetOnlinePackageInfoByNo(int32_t no) const {
        return m_OnlinePackageInfoDict.Find(no);
    }
    int32_t GetNumEmoticons() const { return static_cast<int32_t>(emoticons.size()); }
    // nullptr for a negative index or one at or beyond GetNumEmoticons().
    const Emoticon* GetEmoticon(int32_t index) const;
    const WeChatShareInfo* GetWeChatShareInfo(int32_t type) const { return wechatShareInfo.Find(type); }
    const VIPInfo* GetVIPInfo(int32_t vipLevel) const { return vipInfoDic.Find(vipLevel); }
    const VIPPower* GetVIPPower(int32_t vipLevel) const { return vipPowerDic.Find(vipLevel); }
    const SevenDaysInfo* GetSevenDaysInfoByNo(int32_t day) const { return sevenDaysInfoDict.Find(day); }
    const TableList<std::string>& GetLoadingTipsText() const { return loadingTipsText; }
    const ActivityEntry* GetActivityEntryConfigByNo(int32_t no) const { return activityEntryDic.Find(no); }
    // The last item numbered no of the entry type.
    const ActivityEntry::ItemInfo* GetActivityEntryConfigItem(int32_t type, int32_t no) const;
    const DeviceResolutionXmlInfo* GetDeviceResolutionXmlInfo(std::string_view deviceName) const;

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddSceneInfo(SceneInfo row);
    void AddScenePatrolInfo(ScenePatrolInfo row);
    void AddPropInfo(PropInfo row);
    void AddEquipInfo(EquipInfo row);
    void AddEquipSuitInfo(EquipSuitInfo row);
    void AddEquipEffectInfo(EquipEffectInfo row);
    void AddHeroInfo(HeroInfo row);
    void AddHeroUpColour(HeroUpColorInfor row);
    void AddHeroUpCostInfo(HeroUpCostInfo row);
    void AddHeroPosInfo(HeroPosInfo row);
    void AddHeroUpStarInfo(HeroUpStarInfo row);
    void AddHeroUpInfo(HeroUpInfo row);
    void AddSkillUpInfo(SkillUpInfo row);
    void AddChestKindInfo(ChestKindInfo row);
    void AddFixedText(const std::string& key, std::string content);
    void AddRandomNameInfo(RandomNameInfo row);
    void AddMapCityInfo(MapCityInfo row);
    void AddTaskInfo(TaskInfo row);
    void AddPropBagInfo(PropBagInfo row);
    void AddSnatchItemInfo(SnatchInfo row);
    void AddRecruitDepotItemInfo(RecruitDepotInfo row);
    void AddGuildShopItemInfo(GuildShopItemInfo row);
    void AddGuildUpgradeInfo(GuildUpgradeInfo row);
    void AddGuildConstructionInfo(GuildConstructionInfo row);
    void AddActivityInfo(ActiveInfo row);
    void AddPvpTimesBuyInfo(PvpTimesBuyInfo row);
    void AddPvpRankPrizeInfo(PvpRankPrizeInfo row);
    void AddFormationInfo(FormationInfo row);
    void AddShopBuyInfo(ShopBuyInfo row);
    void AddSoldierInfo(SoldierInfo row);
    void AddStoryInfo(StoryInfo row);
    void AddDefencePositionInfo(DefencePositionInfo row);
    void AddSoundInfo(SoundInfo row);
    void AddWarriorSoundInfo(WarriorSoundInfo row);
    void AddBaseInfo(BaseInfo row);
    void AddWorldMapRoadInfo(WorldMapRoadInfo row);
    void AddMapCityNpcInfo(MapCityNpcInfo row);
    void AddEscortInfo(EscortInfo row);
    void AddMineInfo(MineInfo row);
    void AddHeroSkillInfo(HeroSkillInfo row);
    void AddEquipStrengthen(EquipStrengthenInfo row);
    void AddPropAttributeInfo(PropAttributeInfo row);
    void AddGemComposeInfo(GemComposeInfo row);
    void AddMagicInfo(MagicInfo row);
    void AddMagicExpInfo(MagicExpInfo row);
    void AddMagicSuitInfo(MagicSuitInfo row);
    void AddChallengeInfo(ChallengeInfo row);
    void AddMonsterInfo(MonsterInfo row);
    void AddNpcInfo(NewNpcInfo row);
    void AddPowerInfo(PowerInfo row);
    void AddArmsDifferenceInfo(ArmsDifferenceInfo row);
    void AddChallengeResetInfo(ChallengeResetInfo row);
    void AddOppositeFightInfo(OppositeFightInfo row);
    void AddDefendActivityInfo(DefendActivityInfo row);
    void AddAreanPrizeInfo(ArenaPrizeInfo row);
    void AddMoraleInfo(MoraleInfo row);
    void AddKuafuLevelInfo(KuafuLevelInfo row);
    void AddKuafuPrizeInfo(KuafuPrizeInfo row);
    void AddKuafuMapInfo(KuafuMapInfo row);
    void AddGoldBuyInfo(GoldBuyInfo row);
    void AddUserGuideTipsInfo(int32_t id, UserGuideTipsInfo row);
    void AddLevelGiftInfo(LevelGiftInfo row);
    void AddOnlinePackageInfo(OnlinePackageInfo row);
    void AddNotifyInfo(int32_t id, NotifyInfo row);
    void AddAttackMutualSceneInfo(AttackMutualSceneInfo row);
    void AddMoneyActivityInfo(int32_t lv, MoneyActivityXMLInfo row);
    void AddPlayXMLInfo(PlayXMLInfo row);
    void AddCampaignXMLInfo(CampaignXMLInfo row);
    void AddUIHeroScale(UIHeroScaleXMLInfo row);
    void AddUINpcScale(UINpcScaleXMLInfo row);
    void AddInstanceStarInfo(int32_t starNo, InstanceStarInfo row);
    void AddUISmallPortrait(UISmallPortraitXMLInfo row);
    void AddFunctionOpenInfo(FunctionOpenInfo row);
    void AddRelationShipInfo(RelationShipInfo row);
    void AddHeroCloseInfo(HeroCloseInfo row);
    void AddChipComposeMapInfo(ChipComposeInfo row);
    void AddEmoticonInfo(Emoticon row);
    void AddHeroCloseCostInfo(HeroCloseCostInfo row);
    void AddHeroStarInfo(HeroStarInfo row);
    void AddPaymentConfigData(int32_t index, PaymentConfigData row);
    // The payment products, the one part of the store that changes while the client runs.
    const PaymentConfigData* GetPaymentConfigData(int32_t index) const;  // nullptr when absent
    int32_t GetPaymentConfigCount() const;
    std::vector<PaymentConfigData> GetPaymentConfigList() const;  // in the map's order
    // Applies the App Store's answer: each product's store price, in list order.
    void ChangePaymentConfigList(const std::vector<IAPProductInfo>& infoList);
    // The first product (map order) carrying pid gets the price and marks the shop list as
    // priced; a price text that is no finite decimal number changes nothing and is logged.
    void SetPaymentConfigCount(std::string_view pid, std::string_view price);
    void AddWorldBossInfo(int32_t id, WorldBossInfo row);
    void AddWorldBossPrizeInfo(WorldBossPrize row);
    void AddWeChatShareInfo(int32_t type, WeChatShareInfo row);
    void AddVIPInfo(int32_t vipLevel, VIPInfo row);
    void AddVIPPower(int32_t vipLevel, VIPPower row);
    void AddSevenDaysInfo(SevenDaysInfo row);
    void AddLoadingTipsText(std::string text);
    void AddFightSceneName(std::string text);
    void AddPersistentActivityConfigData(PersistentActivityConfigData row);
    void AddBaseHeroModelConfigData(BaseHerModel row);
    void AddAvatarConfigData(AvatarInfo row);
    void AddAvatarPositionConfigData(AvatarPositionInfo row);
    void AddSongInfo(SongInfo row);
    void AddVipBuyList(VIPItemBuy row);
    void AddVipBuyRule(int32_t id, VIPItemBuyRule row);
    void AddActivityEntryConfigData(ActivityEntry row);
    void AddAwakenMaterialDetailInfo(AwakenMaterialDetailInfo row);
    void AddDeviceResolutionXmlInfo(DeviceResolutionXmlInfo row);
    void AddUGCheckPointsData(UGCheckPointsData row);
    void AddUGStateOperationData(UGStateOperationData row);
    // Files an Exp row into the slot of its ActivityType (1 to 6; others are dropped) and
    // keeps that slot sorted by Level.
    void AddExpActivityInfo(ExpActivityXMLInfo row);

    // ---- containers (created empty; written only through the registrations above) -------
    TableList<SceneInfo> sceneInfoList;                             // "SceneCityNPC"
    TableList<ScenePatrolInfo> scenePatrolInfoList;                 // "ScenePatrol"
    TableList<PropInfo> propInfoList;                               // "Prop"
    TableMap<int32_t, EquipInfo> equipInfoMap;                      // "Equip"; replace
    TableMap<int32_t, EquipSuitInfo> equipSuitInfoMap;              // "EquipSuit"; replace
    TableMap<int32_t, EquipEffectInfo> equipEffectInfoMap;          // "EquipEffect"; replace
    TableList<HeroInfo> heroInfoList;                               // "Hero"
    TableList<HeroUpColorInfor> heroUpColorList;                    // "HeroUpColour"
    TableList<HeroUpCostInfo> heroUpCostList;                       // "HeroUpCost"
    TableList<NpcInfo> npcInfoList;                                 // no table registers into it
    TableMap<int32_t, HeroPosInfo> heroPosInfosMap;                 // "HeroPosition"; replace
    TableMap<int32_t, HeroUpStarInfo> heroUpStarInfosMap;           // "HeroUpStar"; replace
    TableMap<int32_t, HeroUpInfo> heroUpInfoDic;                    // "HeroUp"; error
    TableList<SkillUpInfo> skillUpInfoList;                         // "SkillUp"
    TableList<ChestKindInfo> chestKindInfoList;                     // "ChestKind"
    TableMap<std::string, std::string> fixedTextDic;                // "FixedText"; error
    TableList<RandomNameInfo> randomNameInfoList;                   // "RandomName"
    TableList<MapCityInfo> mapCityInfoList;                         // "MapCity"
    TableList<TaskInfo> taskInfoList;                               // "Task"
    TableList<PropBagInfo> propBagInfoList;                         // "PropBag"
    TableList<SnatchInfo> snatchItemInfoList;                       // "Snatch"
    TableList<RecruitDepotInfo> rdItemInfoList;                     // "RecruitDepotWare"
    TableList<GuildShopItemInfo> gsItemInfoList;                    // "GuildShop"
    TableList<GuildUpgradeInfo> guInfoList;                         // "GuildUpgrade"
    TableList<GuildConstructionInfo> gcInfoList;                    // "GuildConstruction"
    TableList<ActiveInfo> activeInfoList;                           // "Activity"
    TableList<PvpTimesBuyInfo> pvpTimesBuyInfoList;                 // "SportsFieldBuy"
    TableList<PvpRankPrizeInfo> pvpRankPrizeInfoList;               // "SportsFieldPrize"
    TableList<FormationInfo> formationInfoList;                     // "Formation"
    TableList<ShopBuyInfo> shopBuyInfoList;                         // "ShopBuy"
    TableMap<uint8_t, SoldierInfo> soldierInfoDic;                  // "Soldier"; error
    TableMap<int32_t, StoryInfo> storyInfoDic;                      // "Story"; first, logged
    TableMap<int32_t, DefencePositionInfo> defencePositionInfoDic;  // "Defence"; first, logged
    TableList<SoundInfo> soundInfoList;                             // "Sound"
    TableList<WarriorSoundInfo> warriorSoundInfoList;               // "WarriorSound"
    TableList<BaseInfo> baseInfoList;                               // "Base"
    TableList<WorldMapRoadInfo> worldMapRoadList;                   // "Road"
    TableList<MapCityNpcInfo> mapCityNpcList;                       // "MapCityNPC"
    TableList<EscortInfo> escortInfoList;                           // "YaBiaoPrize"
    TableList<MineInfo> mineInfoList;                               // "Mine"
    TableMap<int32_t, HeroSkillInfo> heroSkillDic;                  // "HeroSkill"; error
    TableMap<int32_t, EquipStrengthenInfo> equipStrengthenDic;      // "EquipStrengthen"; error
    TableList<PropAttributeInfo> propAttriInfoList;                 // "PropAttribute"
    TableList<GemComposeInfo> gemComposeInfoList;                   // "GemCompose"
    TableList<MagicInfo> magicInfoList;                             // "Magic"
    TableMap<int32_t, MagicExpInfo> magicExpInfoList;               // "MagicExp"; error
    TableList<MagicSuitInfo> magicSuitInfoList;                     // "MagicSuit"
    TableList<ChallengeInfo> challengeList;                         // "Challenge"
    TableList<MonsterInfo> monsterInfoList;                         // "GW"
    TableList<NewNpcInfo> newNpcInfoList;                           // "NPC"
    TableList<PowerInfo> powerInfoList;                             // "Power"
    TableList<ArmsDifferenceInfo> armsDifferenceList;               // "ArmsDifference"
    TableList<ChallengeResetInfo> challengeResetInfoList;           // "ChallengeReset"
    TableList<OppositeFightInfo> oppositeFightInfoList;             // "Duigong"
    TableList<DefendActivityInfo> defendActivityInfoList;           // "Defend"
    TableList<ArenaPrizeInfo> areanPrizeList;                       // "ArenaPrize"
    TableList<MoraleInfo> moraleInfoList;                           // "Morale"
    TableMap<int32_t, KuafuLevelInfo> kuafuLevelInfoDic;            // "KuafuLevel"; first, logged
    TableMap<int32_t, KuafuPrizeInfo> kuafuPrizeInfoDic;            // "KuafuPrize"; first, logged
    TableMap<uint8_t, KuafuMapInfo> kuafuMapInfoDic;                // "KuaFuMap"; first, logged
    TableList<GoldBuyInfo> goldBuyInfoList;                         // "GoldBuy"
    TableMap<int32_t, UserGuideTipsInfo> userGuideTipsDic;          // "UserGuideTips"; error
    TableMap<int32_t, LevelGiftInfo> m_LevelGiftInfoDict;           // "LevelGift"; first, logged
    TableMap<int32_t, OnlinePackageInfo> m_OnlinePackageInfoDict;   // "TimeGift"; first, logged
    TableMap<int32_t, NotifyInfo> notifyDic;                        // "Notify"; error
    TableList<AttackMutualSceneInfo> amSceneList;                   // "AttackMutualScene"
    TableMap<int32_t, MoneyActivityXMLInfo> moneyActivityDic;       // "Money"; error
    TableMap<int32_t, PlayXMLInfo> playDic;                         // "Play"; error
    TableMap<int32_t, CampaignXMLInfo> campaignDic;                 // "Campaign"; error
    TableMap<int32_t, UIHeroScaleXMLInfo> uiHeroScaleDic;           // "UiHeroScale"; error
    TableMap<int32_t, UINpcScaleXMLInfo> uiNpcScaleDic;             // "UiNpcScale"; error
    TableMap<int32_t, InstanceStarInfo> instanceStarDic;            // "InstanceStar"; first
    TableMap<int32_t, UISmallPortraitXMLInfo> uiSmallPortraitDic;   // "UiSmallPortrait"; error
    TableList<FunctionOpenInfo> functionOpenInfoList;               // "FunctionOpen"
    TableMap<int32_t, RelationShipInfo> relationShipDic;            // "RelationShip"; error
    TableMap<int32_t, HeroCloseInfo> heroCloseDic;                  // "HeroClose"; error
    TableMap<int32_t, ChipComposeInfo> chipComposeDicInfo;          // "ChipCompose"; first, logged
    TableList<Emoticon> emoticons;                                  // "Emoticon"
    TableList<HeroCloseCostInfo> heroCloseCostList;                 // "HeroCloseCost"
    TableMap<int32_t, HeroStarInfo> heroStarDic;                    // "HeroStar"; error
    TableMap<int32_t, PaymentConfigData> paymentConfigDict;         // the downloaded product list; first
    TableMap<int32_t, WorldBossInfo> worldBossInfo;                 // "WorldBoss"; error
    TableList<WorldBossPrize> worldBossPrize;                       // "WorldBossPrize"
    TableMap<int32_t, WeChatShareInfo> wechatShareInfo;             // "ShareInfo"; error
    TableMap<int32_t, VIPInfo> vipInfoDic;                          // "VIP"; error
    TableMap<int32_t, VIPPower> vipPowerDic;                        // "VIPPower"; error
    TableMap<int32_t, SevenDaysInfo> sevenDaysInfoDict;             // "SevenDays"; first, logged
    TableList<std::string> loadingTipsText;                         // "LoadingTipsText"
    TableList<std::string> fightSceneName;                          // "FightScene"
    TableMap<int32_t, PersistentActivityConfigData> persistentActivityConfigDict;  // "Wonder"; first, logged
    TableMap<int32_t, BaseHerModel> baseHerModelDic;              // "BaseHeroModel"; first, logged
    TableMap<std::string, AvatarInfo> avatarDic;                  // "Avatar"; first, logged
    TableMap<std::string, AvatarPositionInfo> avatarPositionDic;  // "AvatarPosition"; first, logged
    TableList<SongInfo> songList;                                 // "Song"
    TableList<VIPItemBuy> vipItemBuy;                             // "Itemshop"
    TableMap<int32_t, VIPItemBuyRule> vipItemBuyRule;             // "Itembuyrule"; error
    TableMap<int32_t, ActivityEntry> activityEntryDic;            // "ActivityEntry"; first, logged
    TableMap<int32_t, AwakenMaterialDetailInfo> awakenMaterialDetailInfoDic;  // "AwakenMaterialDetail"; error
    TableList<DeviceResolutionXmlInfo> deviceResolutionXmlInfos;              // "DeviceResolution"
    TableMap<int32_t, UGCheckPointsData> m_UGCheckPointsDict;        // "UserGuideTrigger"; first, logged
    TableMap<int32_t, UGStateOperationData> m_UGStateOperationDict;  // "UserGuideConfig"; first, logged
    // Six slots by activity type, each absent until its first row.
    std::array<std::optional<std::vector<ExpActivityXMLInfo>>, 6> expActivityListArray;

private:
    template <class M>
    static const typename M::value_type* Get(const M& m) {
        return m ? &*m : nullptr;
    }
    static void LogRepeatedKey(const std::string& text);

    Whole<std::string, ResourceInfo> resourceInfoMap;
    Whole<std::string, ServerIp> serverIpMap;
    Whole<std::string, SystemNoticeInfo> systemNoticeMap;
    Whole<std::string, std::string> m_awakeText;
    Whole<std::string, std::string> m_language;
    Whole<int32_t, std::string> errorMap;
    Whole<std::string, RoleSoldierData> roleSoldierDataMap;
    Whole<std::string, float> battleRestrain;
    Whole<std::string, BuffXMLInfo> buffXMLInfoMap;
    Whole<int32_t, BattalionData> battalionDataMap;
    Whole<int32_t, CSVSkillInfo> csvSkillDataMap;
    Whole<int32_t, AIXMLInfo> aiXMLInfoDataMap;
    Whole<std::string, BattleTriggerXMLInfo> battleTriggerXMLInfoMap;
    Whole<std::string, SummonXMLInfo> summonXMLInfoMap;
    Whole<std::string, AddPropertyXMLInfo> addPropertyXMLInfoMap;
    Whole<std::string, std::vector<SkillCrossWhenUseSkill>> skillCrossUseSkillInfoMap;
    Whole<std::string, std::vector<SkillCrossWhenEnterFight>> skillCrossEnterFightInfoMap;
    Whole<std::string, std::vector<SkillCrossWhenSpecialHero>> skillCrossSpecialHeroInfoMap;
    Whole<std::string, CameraVibrateXMLInfo> cameraVibrateXmlInfoMap;
    Whole<std::string, AnimMoveXMLInfo> animMoveXMLInfoMap;
};

}  // namespace game
