#pragma once
// LoadDataFormXML: turns the game-rule tables (binary XML resources "ConfigureXMLBytes/<Name>")
// into rows of the store XmlFile. One loader per table, without arguments: true when the table
// was read and its rows registered, false when the resource gave no bytes or its row path
// matched no element. A malformed table (a bad number in a list, a required child list
// missing, a repeated key under the error policy, a damaged file) raises an exception out of
// its loader: the rows registered before stay. Run() is how the load order calls a loader: it
// catches that, logs it with the table's name, and lets the loading go on.
//
// Adding a loader: declare it here, write it in a loaders file with ReadTable (see
// TableLoading.h), and list it where the load order wants it.
#include <optional>
#include <span>
#include <string_view>

#include "model/CommonProperty.h"
#include "tables/ConditionInfo.h"

namespace game {

class TbXmlNode;

class LoadDataFormXML {
public:
    static LoadDataFormXML& Instance();
    static LoadDataFormXML& get_Instance() { return Instance(); }

    using Loader = bool (LoadDataFormXML::*)();
    // One entry of the load order: the table's file name (for the log), its loader and the
    // message logged when it fails.
    struct TableLoader {
        std::string_view table;
        Loader load;
        std::string_view failureMessage;
    };

    // Runs one loader. A false result logs the failure message; an exception raised by the
    // loader is logged as "<table>: <reason>" with the failure message. Never throws.
    bool Run(const TableLoader& loader);
    // The tables of texts, errors, items, props, chests, tasks, activities, shops, purchases,
    // names, sounds and tunable numbers, in load order.
    static std::span<const TableLoader> FirstTables();

    // ---- shared parsers -----------------------------------------------------------------
    // A condition text "kw-value;kw-value": "0" or empty gives nullopt. Keywords (exact case):
    // money, gold, sp, kuafumoney, exploit, rolelv, vipLv; "pre-a-b" entries are read and set
    // nothing; other keywords set nothing; a repeated keyword keeps its last value. An entry
    // with too few parts or a value that is not an integer raises TableFormatError.
    static std::optional<ConditionInfo> ConditionResolve(std::string_view text);
    // The 32 flat attributes of a row ("Force" ... "BreakSoldierDef", "SoldierHp" into
    // SoldierHP) into the set; every field is written, absent attributes as 0.
    static void SetProperty(const TbXmlNode& row, CommonProperty& property);
    // The same 32 attributes with the suffix "1" ("Force1" ...), all as floats.
    static void SetAddProperty(const TbXmlNode& row, CommonAddProperty& property);

    // ---- start-up texts and payment -------------------------------------------------------
    // Reads the plain XML resource "AwakeText" (<AwakeText><String Name= Content=/>...) into
    // XmlFile's start-up texts. False when the resource or its top element is missing; a
    // repeated Name raises DuplicateKeyError and sets nothing.
    bool LoadAwakeTextConfig();
    // Reads nothing: the payment products come from the downloaded product list. Always true.
    bool LoadPaymentConfig() { return true; }

    // ---- gift, activity, VIP, shop, guild, screen, tutorial and notice tables ----------------
    // The loaders of these tables in load order, with their failure messages.
    static std::span<const TableLoader> GiftTables();
    bool LoadLevelGiftConfig();          // "LevelGift": LevelGift/Property
    bool LoadTimeGiftConfig();           // "TimeGift": TimeGift/Property
    bool LoadSevenDaysConfig();          // "SevenDays": SevenDays/Property, Sub placed by Type 1-3
    bool LoadWonderConfig();             // "Wonder": Wonder/Property
    bool LoadVIPInfoConfig();            // "VIP": VIP/Property, Type sub-rows into m_VipFuncNum
    bool LoadVIPPowerConfig();           // "VIPPower": VIPPower/Property
    bool LoadVipItemBuyConfig();         // "Itemshop": Object/Property
    bool LoadVipItemBuyRuleConfig();     // "Itembuyrule": ItemBuyRule/Property, keyed by No
    bool LoadShareInfoConfig();          // "ShareInfo": ShareInfo/Property, keyed by Type
    bool LoadActivityEntryConfig();      // "ActivityEntry": ActivityEntry/Property with Property items
    bool LoadGuildShopConfig();          // "GuildShop": GuildShop/Item
    bool LoadGuildUpgradeConfig();       // "GuildUpgrade": GuildUpgrade/Property
    bool LoadGuildConstructionConfig();  // "GuildConstruction": GuildConstruction/Property
    bool LoadUIHeroScaleConfig();        // "UiHeroScale": UiHeroScale/Property
    bool LoadUINpcScaleConfig();         // "UiNpcScale": UiNpcScale/Property
    bool LoadUISmallPortrait();          // "UiSmallPortrait": UiSmallPortrait/Property
    bool LoadUserGuideTipsInfo();        // "UserGuideTips": UserGuideTips/Tips
    bool LoadUserGuideConfig();          // "UserGuideConfig": the first StateStart and StateEnd
    bool LoadUserGuideTrigger();         // "UserGuideTrigger": CheckPoints with EnterState/CheckItem
    bool LoadFunctionOpen();             // "FunctionOpen": FunctionOpen/Property
    bool LoadNotifyConfig();             // "Notify": Notify/Property, keyed by No
    bool LoadEmoticonConfig();           // "Emoticon": root/emoticon
    bool LoadScenePatrolConfig();        // "ScenePatrol": Scene, Property routes, NPC 0 the player's
    bool LoadLoadingTipsTextConfig();    // "LoadingTipsText": the Text of each row
    bool LoadFightSceneNameConfig();     // "FightScene": the Scene of each row
    bool LoadSongInfoConfig();           // "Song": Song/Property
    bool LoadDeviceResolutionConfig();   // "DeviceResolution": Root/Device

    // ---- texts, items, props, chests, tasks, shops, sounds, tunable numbers ---------------
    bool LoadTextConfig();           // "Text": Text/String Name -> Content, set whole as Language
    bool LoadFixedTextConfig();      // "FixedText": Text/String into fixedTextDic
    bool LoadErrorConfig();          // "game-error": error/item code -> value, set whole as ErrorMap
    bool LoadRandomNameConfig();     // "RandomName": Name/Property
    bool LoadSoundConfig();          // "Sound": Sound/Property
    bool LoadBaseInfoConfig();       // "Base": Base/Property, the tunable numbers
    bool LoadPropInfoConfig();       // "Prop": Prop/Property with optional Way children
    bool LoadPropBagConfig();        // "PropBag": PropBag/Property with required Item children
    bool LoadSnatchConfig();         // "Snatch": Snatch/Property, Item and Patch children
    bool LoadChestConfig();          // "RecruitDepotWare": RecruitDepot/Property with Item
    bool LoadChestKindInfoConfig();  // "ChestKind": ChestKind/Property
    bool LoadPropAttributeConfig();  // "PropAttribute": PropAttribute/Property
    bool LoadGemComposeConfig();     // "GemCompose": GemCompose/Property
    bool LoadTaskConfig();           // "Task": Task/Property
    bool LoadActiveConfig();         // "Activity": Activity/Property
    bool LoadShopBuyConfig();        // "ShopBuy": ShopBuy/Property with required Refresh
    bool LoadGoldBuy();              // "GoldBuy": GoldBuy/Property with required Property
    bool LoadPvpTimesBuyConfig();    // "SportsFieldBuy": SportsFieldBuy/Property

    // ---- battle, hero, appearance and PVE mode tables --------------------------------------
    // These loaders in load order, with their failure messages.
    static std::span<const TableLoader> BattleTables();
    bool LoadAddProperty();               // "AddAttribute": map set whole after the last row
    bool LoadSkillCrossWhenUseSkill();    // "SkillCrossUseSkill": Hero rows of Item, map set first
    bool LoadCameraVibrateConfig();       // "CameraVibrate": map set before the rows are read
    bool LoadAnimMoveConfig();            // "AnimMove": keyed no#anim, map set after the last row
    bool LoadAttackMutualConfig();        // "AttackMutualScene": rows at Notify/Property
    bool LoadWarriorSoundConfig();        // "WarriorSound": 24 trimmed texts
    bool LoadRelationShipConfig();        // "RelationShip": Relation sub-rows
    bool LoadHeroCloseConfig();           // "HeroClose": Level sub-rows
    bool LoadHeroCloseCostInfo();         // "HeroCloseCost"
    bool LoadHeroUpCostInfo();            // "HeroUpCost": Hero sub-rows by awakening type
    bool LoadHeroStarInfo();              // "HeroStar": rows without Star are left out
    bool LoadChipCompose();               // "ChipCompose": Item list made with its first entry
    bool LoadAwakenMaterialDetailInfo();  // "AwakenMaterialDetail": Compose and Hero lists
    bool LoadBaseHeroModelConfig();       // "BaseHeroModel"
    bool LoadAvatarConfig();              // "Avatar": Item sub-rows
    bool LoadAvatarPositionConfig();      // "AvatarPosition"
    bool LoadPlayConfig();                // "Play": Battle gates with Points/Point
    bool LoadExpActivityInfo();           // "Exp": filed by Lv / 10000
    bool LoadMoneyActivityInfo();         // "Money": keyed by Lv
    bool LoadCampaignConfig();            // "Campaign": Battle gates, last point as enemyPos
    bool LoadInstanceStarConfig();        // "InstanceStar"
    bool LoadChallengeResetConfig();      // "ChallengeReset": rows at GoldBuy/Property
    bool LoadWorldBossConfig();           // "WorldBoss": keyed by MapCityNpcNo
    bool LoadWorldBossPrizeConfig();      // "WorldBossPrize"
    bool LoadEscortConfig();              // "YaBiaoPrize"
    bool LoadMineConfig();                // "Mine"

    // ---- hero, skill, stage, mode, map, army, NPC, equipment and magic item tables ---------
    // These loaders in their relative load order, with their failure messages.
    static std::span<const TableLoader> HeroStageTables();
    // Heroes and skills.
    bool LoadHeroInfo();              // "Hero": Hero/Property, with the row's attribute sets
    bool LoadHeroUpStarInfoConfig();  // "HeroUpStar": required Upgrade steps; keyed by No, replace
    bool LoadHeroPosInfoConfig();     // "HeroPosition": keyed by No, replace
    bool LoadHeroUpColorInfo();       // "HeroUpColour": Upgrade steps with optional NeedMateral
    bool LoadHeroUpInfoConfig();      // "HeroUp": rows at Hero/Property, keyed by Type (error)
    bool LoadHeroSkillInfo();         // "HeroSkill": rows at Hero/Property, Skill map by number
    bool LoadSkillUpConfig();         // "SkillUp": Upgrade map by level
    bool LoadCSVSkillInfo();          // "CSVSkill": own map, a repeat logged and dropped, set last
    bool LoadBuffConfig();            // "Buff": map set once fetched, a repeat dropped silently
    bool LoadAIInfo();                // "AI": own map, a repeat logged and dropped, set last
    bool LoadBattleTriggerInfo();     // "BattleTrigger": own map by text No (error), set last
    bool LoadSummonInfo();            // "Summon": own map by text No (error), set last
    // Stages, story, PVE modes, prizes, cross-server mode, city and world map.
    bool LoadPassChallenge();           // "Challenge": Build/Property, Chapter, Battle, Points/Point
    bool LoadStoryConfig();             // "Story": Story/StoryInfo, Points with Conversation
    bool LoadDefenceConfig();           // "Defence": Challenge/Defence, Property with Point
    bool LoadDefendConfig();            // "Defend": Npc with Point
    bool LoadDuigongConfig();           // "Duigong": rows at Exp/Property, with Point
    bool LoadPvpRankPrizeConfig();      // "SportsFieldPrize": Arena/Property, MaxPlace 0 = open
    bool LoadArenaPrize();              // "ArenaPrize"
    bool LoadKuafuLevelConfig();        // "KuafuLevel"
    bool LoadKuafuPrizeConfig();        // "KuafuPrize": rows at ArenaPrize/Property
    bool LoadKuafuMapConfig();          // "KuaFuMap": KuafuMap/Map with Property sides
    bool LoadSceneNpcConfig();          // "SceneCityNPC": NPC children keyed by No (error)
    bool LoadMapCityConfig();           // "MapCity"
    bool LoadMapCityNpcInfoConfig();    // "MapCityNPC"
    bool LoadWorldMapRoadInfoConfig();  // "Road"
    bool LoadFightSceneMapConfig();     // reads nothing; always true
    // Soldiers, armies, formations, NPCs and monster groups.
    bool LoadSoldierConfig();         // "Soldier": keyed by Type (error), Upgrade and Hide required
    bool LoadBattleDataConfig();      // "RoleSoldier": own map by the text of No, set last
    bool LoadBattleRestrainConfig();  // "BattleRestrain": "Attack-Defense" -> factor, set once fetched
    bool LoadBattalionDataConfig();   // "Battalion": Property of each CavalryBattalion, set last
    bool LoadArmsDifference();        // "ArmsDifference": rows at ArmDifference/Property
    bool LoadMoraleInfo();            // "Morale"
    bool LoadFormationConfig();       // "Formation": GreatCity/Property, the last Array wins
    bool LoadNewNpcInfo();            // "NPC": optional Skill children
    bool LoadNpcPower();              // "Power"
    bool LoadMonsterInfo();           // "GW": required NPC children
    // Equipment and magic items.
    bool LoadEquipInfoConfig();        // "Equip": keyed by No, replace; materials when composed
    bool LoadEquipSuitInfoConfig();    // "EquipSuit": keyed by No, replace
    bool LoadEquipEffectInfoConfig();  // "EquipEffect": keyed by No, replace
    bool LoadEquipStrengthen();        // "EquipStrengthen": keyed by Quality (error)
    bool LoadMagicConfig();            // "Magic": first LV and Update, Special, Refine
    bool LoadMagicExpConfig();         // "MagicExp": keyed by Lv (error)
    bool LoadMagicSuitConfig();        // "MagicSuit": type 101 bonuses attach a skill

private:
    LoadDataFormXML() = default;
};

}  // namespace game
