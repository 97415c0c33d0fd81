/*
 * Parses table resources, supplies the row helpers the loaders share, and fixes which loaders
 * belong to which stage. Each stage function returns a list that pairs a table name with a loader
 * method and a failure message; Run executes one such entry and turns any exception into log lines
 * and a false result. Below that, the detail helpers fetch a document, collect its row nodes and
 * add the row index to errors. ChildRows, ConditionResolve, SetProperty and SetAddProperty decode
 * parts of a single row. Row nodes are pointers into the parsed document, so the document must
 * stay alive while they are used.
 */
#include "tables/LoadDataFormXML.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "tables/TableLoading.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game {

// ---- common steps ------------------------------------------------------------------------

namespace detail {

// An absent resource and an empty one both give nullptr, so callers have one case to test before
// using the document. The byte buffer is destroyed on return, so the document must not refer to
// it.
std::unique_ptr<TbXml> LoadTableDocument(std::string_view resource) {
    std::optional<std::vector<uint8_t>> bytes = TableResources::LoadConfigXML(resource);
    // The optional is tested before it is dereferenced; swapping the two conditions would access a
    // value that may not exist.
    if (!bytes || bytes->empty()) return nullptr;
    return TbXml::Load(*bytes);
}

// The pointers returned belong to doc and become invalid with it. Finding no rows is logged here
// but is not an exception: the caller receives an empty vector and decides whether that counts as
// failure.
std::vector<const TbXmlNode*> TableRows(const TbXml& doc, std::string_view resource,
                                        std::string_view rowPath) {
    std::vector<const TbXmlNode*> rows = doc.docNode.GetNodes(rowPath);
    if (rows.empty())
        engine::Debug::LogError(std::string(resource) + ": no rows at \"" + std::string(rowPath) + "\"");
    return rows;
}

// Call this only from inside a catch block. It rethrows the current exception to learn its type,
// then throws a new one whose text starts with the row: index 3 and the message "bad value" become
// "row 3: bad value".
void RethrowWithRow(size_t rowIndex) {
    const std::string where = "row " + std::to_string(rowIndex) + ": ";
    try {
        // With no exception being handled, this statement would end the program through
        // std::terminate.
        throw;
    } catch (const DuplicateKeyError& e) {
        // This handler stands before the general one so that a repeated key keeps its own type and
        // callers can still tell it from a format error.
        throw DuplicateKeyError(where + e.what());
    } catch (const std::exception& e) {
        // Other standard exceptions become TableFormatError, so only their text survives, not
        // their type. Something not derived from std::exception matches neither handler and leaves
        // unchanged, without a row number.
        throw TableFormatError(where + e.what());
    }
}

}  // namespace detail

// Returns the matching elements below a row as pointers into its document. With required set, an
// empty result throws, so a caller that passes true may rely on at least one element; with false
// it must accept none.
std::vector<const TbXmlNode*> ChildRows(const TbXmlNode& row, std::string_view path, bool required) {
    std::vector<const TbXmlNode*> children;
    // The direct walk needs a single element name and a link back to the document. A path such as
    // "A/B", or a row without that link, goes through the GetNodes query instead.
    if (path.find('/') == std::string_view::npos && row.tbXml) {
        // One level down: walk the children directly instead of a path query.
        for (uint16_t id : row.childrenIds) {
            // A child is held as an index into the document's node array, and its element name
            // sits in a shared template, hence the second lookup through templateId. Matches keep
            // the order of childrenIds.
            const TbXmlNode& child = row.tbXml->nodes[id];
            if (row.tbXml->nodeTemplates[child.templateId].name == path) children.push_back(&child);
        }
    } else {
        children = row.GetNodes(path);
    }
    if (required && children.empty())
        throw TableFormatError("no \"" + std::string(path) + "\" elements in a row that needs them");
    return children;
}

// ---- the load order's side ----------------------------------------------------------------

LoadDataFormXML& LoadDataFormXML::Instance() {
    // Built on the first call; the language guarantees that this happens once even if several
    // threads arrive together.
    static LoadDataFormXML instance;
    return instance;
}

// Runs one entry and lets no exception out, so one broken table cannot stop a caller that goes
// through a whole list. The caller learns of the failure only from the returned value and the log.
bool LoadDataFormXML::Run(const TableLoader& loader) {
    bool ok = false;
    try {
        // The parentheses around the member-pointer access are required, because the call operator
        // binds more tightly than ->*.
        ok = (this->*loader.load)();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(loader.table) + ": " + e.what());
        ok = false;
    } catch (...) {
        // Catches thrown values that are not standard exceptions; they carry no what(), so only
        // the table name can be reported.
        engine::Debug::LogError(std::string(loader.table) + ": unknown error");
        ok = false;
    }
    // An exception gives two log entries, the detailed one above and then this message. A loader
    // that merely returns false gives only this one, and none here if its message is empty.
    if (!ok && !loader.failureMessage.empty()) engine::Debug::LogError(loader.failureMessage);
    return ok;
}

// Lists the tables of the first stage in array order. The array is static, so the returned span
// stays valid after the call; a local array would leave it dangling.
std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::FirstTables() {
    using L = LoadDataFormXML;
    // The first column only labels log lines in Run. The resource that is opened is named inside
    // the loader itself, so changing a label does not redirect a load.
    static const TableLoader kTables[] = {
        {"Text", &L::LoadTextConfig, "加载Text.xml 出错"},
        {"FixedText", &L::LoadFixedTextConfig, "加载FixedText.xml 出错"},
        {"game-error", &L::LoadErrorConfig, "加载game-error.xml 出错"},
        {"Prop", &L::LoadPropInfoConfig, "加载Prop.xml 出错"},
        {"PropBag", &L::LoadPropBagConfig, "加载PropBag.xml 出错"},
        {"Snatch", &L::LoadSnatchConfig, "加载Snatch.xml 出错"},
        {"RecruitDepotWare", &L::LoadChestConfig, "加载RecruitDepot.xml 出错"},
        {"Task", &L::LoadTaskConfig, "加载Task.xml 出错"},
        {"Activity", &L::LoadActiveConfig, "加载Activity.xml 出错"},
        {"RandomName", &L::LoadRandomNameConfig, "加载RandomName.xml出错"},
        {"SportsFieldBuy", &L::LoadPvpTimesBuyConfig, "加载SportsFieldBuy.xml 出错"},
        {"ShopBuy", &L::LoadShopBuyConfig, "加载ShopBuy.xml 出错"},
        {"ChestKind", &L::LoadChestKindInfoConfig, "加载ChestKind.xml 出错"},
        {"Sound", &L::LoadSoundConfig, "加载Sound.xml 出错"},
        {"Base", &L::LoadBaseInfoConfig, "加载Base.xml 出错"},
        {"PropAttribute", &L::LoadPropAttributeConfig, "加载PropAttribute.xml 出错"},
        {"GemCompose", &L::LoadGemComposeConfig, "加载GemCompose.xml 出错"},
        {"GoldBuy", &L::LoadGoldBuy, "加载GoldBuy.xml出错"},
    };
    return kTables;
}

std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::GiftTables() {
    using L = LoadDataFormXML;
    // Entries are pointers to members that take no arguments and return bool. A new table
    // therefore needs a method of that shape on LoadDataFormXML and one line here, or in another
    // stage's list, to be run.
    static const TableLoader kTables[] = {
        {"UiHeroScale", &L::LoadUIHeroScaleConfig, "加载UiHeroScale.xml 出错"},
        {"UiNpcScale", &L::LoadUINpcScaleConfig, "加载UiNpcScale.xml 出错"},
        {"UiSmallPortrait", &L::LoadUISmallPortrait, "加载UiSmallPortrait.xml 出错"},
        {"UserGuideTips", &L::LoadUserGuideTipsInfo, "加载UserGuideTips.xml 出错"},
        {"FunctionOpen", &L::LoadFunctionOpen, "加载FunctionOpen.xml 出错"},
        {"Notify", &L::LoadNotifyConfig, "加载Notify.xml 出错"},
        {"UserGuideConfig", &L::LoadUserGuideConfig, "加载UserGuideConfig.xml 出错"},
        {"UserGuideTrigger", &L::LoadUserGuideTrigger, "加载UserGuideTrigger.xml 出错"},
        {"LevelGift", &L::LoadLevelGiftConfig, "加载LevelGift.xml 出错"},
        {"Emoticon", &L::LoadEmoticonConfig, "加载Emoticon.xml 出错"},
        {"ScenePatrol", &L::LoadScenePatrolConfig, "加载ScenePatrol.xml 出错"},
        {"ShareInfo", &L::LoadShareInfoConfig, "加载ShareInfo.xml 出错"},
        {"TimeGift", &L::LoadTimeGiftConfig, "加载TimeGift.xml 出错"},
        {"SevenDays", &L::LoadSevenDaysConfig, "加载SevenDays.xml 出错"},
        {"VIP", &L::LoadVIPInfoConfig, "加载VIP.xml 出错"},
        {"VIPPower", &L::LoadVIPPowerConfig, "加载VIPPower.xml 出错"},
        {"LoadingTipsText", &L::LoadLoadingTipsTextConfig, "加载LoadingTipsText.xml 出错"},
        {"FightScene", &L::LoadFightSceneNameConfig, "加载FightScene.xml 出错"},
        {"Wonder", &L::LoadWonderConfig, "加载Wonder.xml 出错"},
        {"Song", &L::LoadSongInfoConfig, "加载Song.xml 出错"},
        {"Itemshop", &L::LoadVipItemBuyConfig, "加载Itemshop.xml 出错"},
        {"Itembuyrule", &L::LoadVipItemBuyRuleConfig, "加载Itembuyrule.xml 出错"},
        {"ActivityEntry", &L::LoadActivityEntryConfig, "加载ActivityEntry.xml 出错"},
        {"GuildShop", &L::LoadGuildShopConfig, "加载GuildShop.xml 出错"},
        {"GuildUpgrade", &L::LoadGuildUpgradeConfig, "加载GuildUpgrade.xml 出错"},
        {"GuildConstruction", &L::LoadGuildConstructionConfig, "加载GuildConstruction.xml 出错"},
        {"DeviceResolution", &L::LoadDeviceResolutionConfig, "加载DeviceResolution.xml 出错"},
    };
    return kTables;
}

std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::BattleTables() {
    using L = LoadDataFormXML;
    // ChipCompose and AwakenMaterialDetail belong to this stage although their rows live in
    // ItemTables beside the props. Until these entries have run, lookups such as
    // GetChipComposeInfo find nothing.
    static const TableLoader kTables[] = {
        {"AddAttribute", &L::LoadAddProperty, "加载AddAttribute.xml 出错"},
        {"Play", &L::LoadPlayConfig, "加载Play.xml 出错"},
        {"Exp", &L::LoadExpActivityInfo, "加载Exp.xml 出错"},
        {"Money", &L::LoadMoneyActivityInfo, "加载Money.xml 出错"},
        {"Campaign", &L::LoadCampaignConfig, "加载Campaign.xml 出错"},
        {"SkillCrossUseSkill", &L::LoadSkillCrossWhenUseSkill, "加载SkillCrossUseSkill.xml 出错"},
        {"InstanceStar", &L::LoadInstanceStarConfig, "加载InstanceStar.xml 出错"},
        {"ChallengeReset", &L::LoadChallengeResetConfig, "加载ChallengeReset.xml 出错"},
        {"CameraVibrate", &L::LoadCameraVibrateConfig, "加载CameraVibrate.xml 出错"},
        {"AttackMutualScene", &L::LoadAttackMutualConfig, "加载AttackMutualScene.xml 出错"},
        {"ChipCompose", &L::LoadChipCompose, "加载ChipCompose.xml 出错"},
        {"RelationShip", &L::LoadRelationShipConfig, "加载RelationShip.xml 出错"},
        {"HeroClose", &L::LoadHeroCloseConfig, "加载HeroClose.xml 出错"},
        {"HeroUpCost", &L::LoadHeroUpCostInfo, "加载HeroUpCost.xml 出错"},
        {"HeroCloseCost", &L::LoadHeroCloseCostInfo, "加载HeroCloseCost.xml 出错"},
        {"HeroStar", &L::LoadHeroStarInfo, "加载HeroStar.xml 出错"},
        {"YaBiaoPrize", &L::LoadEscortConfig, "加载YaBiaoPrize.xml 出错"},
        {"WorldBoss", &L::LoadWorldBossConfig, "加载WorldBoss.xml 出错"},
        {"WorldBossPrize", &L::LoadWorldBossPrizeConfig, "加载WorldBossPrize.xml 出错"},
        {"BaseHeroModel", &L::LoadBaseHeroModelConfig, "加载BaseHeroModel.xml 出错"},
        {"Avatar", &L::LoadAvatarConfig, "加载Avatar.xml 出错"},
        {"AvatarPosition", &L::LoadAvatarPositionConfig, "加载AvatarPosition.xml 出错"},
        {"WarriorSound", &L::LoadWarriorSoundConfig, "加载WarriorSound.xml 出错"},
        {"AnimMove", &L::LoadAnimMoveConfig, "加载AnimMove.xml 出错"},
        {"Mine", &L::LoadMineConfig, "加载Mine.xml 出错"},
        {"AwakenMaterialDetail", &L::LoadAwakenMaterialDetailInfo, "加载AwakenMaterialDetail.xml 出错"},
    };
    return kTables;
}

std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::HeroStageTables() {
    using L = LoadDataFormXML;
    // Equip, Magic and their companion tables load here, while Prop is in FirstTables, so between
    // the two stages a prop can be found when an equipment row cannot. The FightSceneMap entry has
    // an empty message, which makes Run skip its closing log line.
    static const TableLoader kTables[] = {
        {"Equip", &L::LoadEquipInfoConfig, "加载Equip.xml 出错"},
        {"EquipSuit", &L::LoadEquipSuitInfoConfig, "加载EquipSuit.xml 出错"},
        {"EquipEffect", &L::LoadEquipEffectInfoConfig, "加载EquipEffect.xml 出错"},
        {"HeroUpStar", &L::LoadHeroUpStarInfoConfig, "加载HeroUpStar.xml 出错"},
        {"HeroPosition", &L::LoadHeroPosInfoConfig, "加载HeroPosition.xml 出错"},
        {"RoleSoldier", &L::LoadBattleDataConfig, "加载BattleData.xml出错"},
        {"BattleRestrain", &L::LoadBattleRestrainConfig, "加载BattleRestrain.xml 出错"},
        {"Buff", &L::LoadBuffConfig, "加载Buff.xml出错"},
        {"SceneCityNPC", &L::LoadSceneNpcConfig, "加载SceneCityNPC.xml出错"},
        {"FightSceneMap", &L::LoadFightSceneMapConfig, ""},
        {"Battalion", &L::LoadBattalionDataConfig, "加载Battalion.xml出错"},
        {"MapCity", &L::LoadMapCityConfig, "加载MapCity.xml出错"},
        {"Hero", &L::LoadHeroInfo, "加载Hero.xml出错"},
        {"CSVSkill", &L::LoadCSVSkillInfo, "加载CSVSkill.xml出错"},
        {"AI", &L::LoadAIInfo, "加载AI.xml出错"},
        {"SportsFieldPrize", &L::LoadPvpRankPrizeConfig, "加载SportsFieldPrize.xml 出错"},
        {"Formation", &L::LoadFormationConfig, "加载Formation.xml 出错"},
        {"Soldier", &L::LoadSoldierConfig, "加载Soldier.xml 出错"},
        {"Story", &L::LoadStoryConfig, "加载Story.xml 出错"},
        {"Defence", &L::LoadDefenceConfig, "加载Defence.xml 出错"},
        {"Defend", &L::LoadDefendConfig, "加载Defend.xml 出错"},
        {"HeroUpColour", &L::LoadHeroUpColorInfo, "加载HeroUpColor.xml 出错"},
        {"HeroUp", &L::LoadHeroUpInfoConfig, "HeroUp.xml 出错"},
        {"Road", &L::LoadWorldMapRoadInfoConfig, "加载Road.xml 出错"},
        {"MapCityNPC", &L::LoadMapCityNpcInfoConfig, "加载MapCityNPC.xml 出错"},
        {"SkillUp", &L::LoadSkillUpConfig, "加载SkillUp.xml 出错"},
        {"Morale", &L::LoadMoraleInfo, "加载Morale.xml 出错"},
        {"Magic", &L::LoadMagicConfig, "加载Magic.xml 出错"},
        {"MagicExp", &L::LoadMagicExpConfig, "加载MagicExp.xml 出错"},
        {"MagicSuit", &L::LoadMagicSuitConfig, "加载MagicSuit.xml 出错"},
        {"HeroSkill", &L::LoadHeroSkillInfo, "加载HeroSkill.xml 出错"},
        {"EquipStrengthen", &L::LoadEquipStrengthen, "加载EquipStrengthen.xml 出错"},
        {"Challenge", &L::LoadPassChallenge, "加载Challenge.xml 出错"},
        {"Duigong", &L::LoadDuigongConfig, "加载Duigong.xml 出错"},
        {"GW", &L::LoadMonsterInfo, "加载GW.xml 出错"},
        {"NPC", &L::LoadNewNpcInfo, "加载NPC.xml 出错"},
        {"BattleTrigger", &L::LoadBattleTriggerInfo, "加载BattleTrigger.xml 出错"},
        {"Summon", &L::LoadSummonInfo, "加载Summon.xml 出错"},
        {"Power", &L::LoadNpcPower, "加载Power.xml出错"},
        {"ArmsDifference", &L::LoadArmsDifference, "加载ArmsDifference.xml出错"},
        {"ArenaPrize", &L::LoadArenaPrize, "加载ArenaPrize.xml出错"},
        {"KuafuLevel", &L::LoadKuafuLevelConfig, "加载KuafuLevel.xml出错"},
        {"KuafuPrize", &L::LoadKuafuPrizeConfig, "加载KuafuPrize.xml出错"},
        {"KuaFuMap", &L::LoadKuafuMapConfig, "加载KuafuMap.xml出错"},
    };
    return kTables;
}

// ---- shared parsers -----------------------------------------------------------------------

std::optional<ConditionInfo> LoadDataFormXML::ConditionResolve(std::string_view text) {
    // Empty text and "0" both mean that no condition is set, reported as an empty optional.
    // Otherwise entries are separated by ';' and each is a keyword and value joined by '-':
    // "rolelv-30;gold-100" sets ConditionRoleLv to 30 and ConditionGold to 100.
    if (text.empty() || text == "0") return std::nullopt;
    ConditionInfo info;
    for (std::string_view entry : SplitText(text, ';')) {
        std::vector<std::string_view> parts = SplitText(entry, '-');
        // Relies on SplitText giving at least one part for every entry.
        const std::string_view keyword = parts[0];
        // A "pre" entry must carry two numbers, as in "pre-1-20". Both go through the number
        // parser but the results are dropped, so the entry is checked without leaving a trace in
        // info.
        if (keyword == "pre") {
            if (parts.size() < 3)
                throw TableFormatError("condition entry \"" + std::string(entry) + "\" lacks a part");
            ParseTableInt(parts[1]);
            ParseTableInt(parts[2]);
            continue;
        }
        // Guards the access to parts[1] below. Parts after the value are ignored, so "gold-100-7"
        // still counts as 100.
        if (parts.size() < 2)
            throw TableFormatError("condition entry \"" + std::string(entry) + "\" has no value");
        const int32_t value = ParseTableInt(parts[1]);
        // Keywords are compared exactly, including case: "vipLv" matches and "viplv" does not. An
        // unknown keyword has its value parsed but stores nothing. When a keyword repeats, the
        // last one wins, so "gold-10;gold-20" leaves 20.
        if (keyword == "money")
            info.ConditionMoney = value;
        else if (keyword == "gold")
            info.ConditionGold = value;
        else if (keyword == "sp")
            info.ConditionSp = value;
        else if (keyword == "kuafumoney")
            info.ConditionKuafuMoney = value;
        else if (keyword == "exploit")
            info.ConditionExploit = value;
        else if (keyword == "rolelv")
            info.ConditionRoleLv = value;
        else if (keyword == "vipLv")
            info.ConditionVipLv = value;
    }
    // Reaching this point always gives a filled optional, even if no field was set. Text holding
    // only "pre" entries thus differs from empty text, which gives no ConditionInfo at all.
    return info;
}

namespace {

// Ties one attribute name to its place in two structs. Exactly one of intField and floatField is
// set and the other is null, which also selects the getter; addField is always set and always a
// float.
struct PropertyAttribute {
    std::string_view name;
    int32_t CommonProperty::*intField;
    float CommonProperty::*floatField;
    float CommonAddProperty::*addField;
};

// Both SetProperty and SetAddProperty walk this table, so one new line covers the base value and
// the added value together. A line with both base pointers null would make SetProperty go through
// a null member pointer.
constexpr PropertyAttribute kPropertyAttributes[] = {
    {"Force", &CommonProperty::Force, nullptr, &CommonAddProperty::Force},
    {"Intelligence", &CommonProperty::Intelligence, nullptr, &CommonAddProperty::Intelligence},
    {"Troops", &CommonProperty::Troops, nullptr, &CommonAddProperty::Troops},
    {"Hp", &CommonProperty::Hp, nullptr, &CommonAddProperty::Hp},
    {"Ad", &CommonProperty::Ad, nullptr, &CommonAddProperty::Ad},
    {"Attack", &CommonProperty::Attack, nullptr, &CommonAddProperty::Attack},
    {"AttackAvo", nullptr, &CommonProperty::AttackAvo, &CommonAddProperty::AttackAvo},
    {"MagicAttack", &CommonProperty::MagicAttack, nullptr, &CommonAddProperty::MagicAttack},
    {"MagicAvo", &CommonProperty::MagicAvo, nullptr, &CommonAddProperty::MagicAvo},
    {"Crit", &CommonProperty::Crit, nullptr, &CommonAddProperty::Crit},
    {"CritAvo", &CommonProperty::CritAvo, nullptr, &CommonAddProperty::CritAvo},
    {"SkillCrit", &CommonProperty::SkillCrit, nullptr, &CommonAddProperty::SkillCrit},
    {"SkillCritAvo", &CommonProperty::SkillCritAvo, nullptr, &CommonAddProperty::SkillCritAvo},
    {"IgnorAttackAvo", &CommonProperty::IgnorAttackAvo, nullptr, &CommonAddProperty::IgnorAttackAvo},
    {"IgnorMagicAvo", &CommonProperty::IgnorMagicAvo, nullptr, &CommonAddProperty::IgnorMagicAvo},
    {"Miss", nullptr, &CommonProperty::Miss, &CommonAddProperty::Miss},
    {"Hit", nullptr, &CommonProperty::Hit, &CommonAddProperty::Hit},
    {"Speed", nullptr, &CommonProperty::Speed, &CommonAddProperty::Speed},
    {"CutCD", nullptr, &CommonProperty::CutCD, &CommonAddProperty::CutCD},
    {"HpBack", nullptr, &CommonProperty::HpBack, &CommonAddProperty::HpBack},
    {"CureUp", nullptr, &CommonProperty::CureUp, &CommonAddProperty::CureUp},
    {"AttackSpeed", nullptr, &CommonProperty::AttackSpeed, &CommonAddProperty::AttackSpeed},
    {"AttackDef", &CommonProperty::AttackDef, nullptr, &CommonAddProperty::AttackDef},
    {"MagicDef", &CommonProperty::MagicDef, nullptr, &CommonAddProperty::MagicDef},
    {"AttackRange", &CommonProperty::AttackRange, nullptr, &CommonAddProperty::AttackRange},
    {"Radius", &CommonProperty::Radius, nullptr, &CommonAddProperty::Radius},
    {"LookRange", &CommonProperty::LookRange, nullptr, &CommonAddProperty::LookRange},
    {"BulletSpeed", &CommonProperty::BulletSpeed, nullptr, &CommonAddProperty::BulletSpeed},
    {"CritMore", nullptr, &CommonProperty::CritMore, &CommonAddProperty::CritMore},
    {"CritLess", nullptr, &CommonProperty::CritLess, &CommonAddProperty::CritLess},
    {"SoldierHp", &CommonProperty::SoldierHP, nullptr, &CommonAddProperty::SoldierHp},
    {"BreakSoldierDef", nullptr, &CommonProperty::BreakSoldierDef, &CommonAddProperty::BreakSoldierDef},
};

}  // namespace

// Assigns every field listed in kPropertyAttributes, so values set on the property beforehand are
// overwritten, whether or not the caller meant them to stay.
void LoadDataFormXML::SetProperty(const TbXmlNode& row, CommonProperty& property) {
    for (const PropertyAttribute& a : kPropertyAttributes) {
        if (a.intField)
            property.*(a.intField) = row.GetIntValue(a.name);
        else
            property.*(a.floatField) = row.GetFloatValue(a.name);
    }
}

void LoadDataFormXML::SetAddProperty(const TbXmlNode& row, CommonAddProperty& property) {
    // One string is reused for all the names, so its buffer can serve again instead of being
    // allocated for each attribute.
    std::string name;
    for (const PropertyAttribute& a : kPropertyAttributes) {
        // assign discards the previous name before the suffix is added: "Force" becomes "Force1",
        // then "Intelligence1". Appending without it would run the names together.
        name.assign(a.name);
        name += '1';
        // Added values are read as floats even where the base field is an int, so a fraction in
        // "Hp1" is kept while "Hp" itself is read as a whole number.
        property.*(a.addField) = row.GetFloatValue(name);
    }
}

}  // namespace game
