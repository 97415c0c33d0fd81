/*
 * Loads the game's data tables in small steps, giving control back to the caller after each one.
 * LoadAll hands out a routine whose MoveNext does one piece of work per call: first the network
 * message configuration, then one entry of the static step list at a time, and last Finish.
 * RunTableStep moves the loading bar, runs the entry's loaders through LoadDataFormXML and reports
 * the ones that fail; a failed table does not stop the load. The tables end up in the shared
 * XmlFile store, and the manager's tablesRead_ flag decides whether that store is emptied before
 * they are read.
 */
#include "startup/ConfigMgr.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/BadInput.h"
#include "core/Logger.h"
#include "core/QlxGC.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Debug.h"
#include "startup/LoadingMgr.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

using L = LoadDataFormXML;

// The resource name of a loader, for the log line of a table that raised: looked up in the
// loaders' own lists; a loader listed nowhere is named by its failure message.
std::string_view TableName(LoadDataFormXML::Loader load, std::string_view fallback) {
    // Loaders are compared by pointer, group after group, and the first match gives the name, so a
    // loader listed in two groups takes the name from the earlier one.
    for (auto group : {L::FirstTables(), L::HeroStageTables(), L::BattleTables(), L::GiftTables()})
        for (const LoadDataFormXML::TableLoader& entry : group)
            if (entry.load == load) return entry.table;
    // This view points into the caller's text, which for the step list lives as long as the list
    // itself. Steps 19 and 86 have an empty message, so a loader of theirs that is listed nowhere
    // gets an empty name.
    return fallback;
}

// The load order, built on the first call and shared from then on. MoveNext picks an entry by its
// position, not by the number it opens with, so entry n has to stay at index n - 1. The second
// column holds the progress reports, the third the loaders with their failure messages. Reports
// are not step numbers: step 21 sends 21 and 22, so step 22 sends 23; steps 68 and 69 both send
// 70; step 103 sends none. They do not fall from one entry to the next, otherwise the fraction
// given to the loading panel would drop.
const std::vector<ConfigMgr::Step>& Steps() {
    static const std::vector<ConfigMgr::Step> kSteps = {
        {1, {1}, {{&L::LoadTextConfig, "加载Text.xml 出错"}}, false, false},
        {2, {2}, {{&L::LoadFixedTextConfig, "加载FixedText.xml 出错"}}, false, false},
        {3, {3}, {{&L::LoadErrorConfig, "加载game-error.xml 出错"}}, false, false},
        {4, {4}, {{&L::LoadPropInfoConfig, "加载Prop.xml 出错"}}, false, false},
        {5, {5}, {{&L::LoadPropBagConfig, "加载PropBag.xml 出错"}}, false, false},
        {6, {6}, {{&L::LoadSnatchConfig, "加载Snatch.xml 出错"}}, false, false},
        {7, {7}, {{&L::LoadChestConfig, "加载RecruitDepot.xml 出错"}}, false, false},
        {8, {8}, {{&L::LoadTaskConfig, "加载Task.xml 出错"}}, false, false},
        {9, {9}, {{&L::LoadActiveConfig, "加载Activity.xml 出错"}}, false, false},
        {10, {10}, {{&L::LoadEquipInfoConfig, "加载Equip.xml 出错"}}, false, false},
        {11, {11}, {{&L::LoadEquipSuitInfoConfig, "加载EquipSuit.xml 出错"}}, false, false},
        {12, {12}, {{&L::LoadEquipEffectInfoConfig, "加载EquipEffect.xml 出错"}}, false, false},
        {13, {13}, {{&L::LoadHeroUpStarInfoConfig, "加载HeroUpStar.xml 出错"}}, false, false},
        {14, {14}, {{&L::LoadHeroPosInfoConfig, "加载HeroPosition.xml 出错"}}, false, false},
        {15, {15}, {{&L::LoadBattleDataConfig, "加载BattleData.xml出错"}}, false, false},
        {16, {16}, {{&L::LoadBattleRestrainConfig, "加载BattleRestrain.xml 出错"}}, false, false},
        {17, {17}, {{&L::LoadBuffConfig, "加载Buff.xml出错"}}, false, false},
        {18, {18}, {{&L::LoadSceneNpcConfig, "加载SceneCityNPC.xml出错"}}, false, false},
        {19, {19}, {{&L::LoadFightSceneMapConfig, ""}}, false, false},
        {20, {20}, {{&L::LoadBattalionDataConfig, "加载Battalion.xml出错"}}, false, false},
        {21, {21, 22}, {{&L::LoadRandomNameConfig, "加载RandomName.xml出错"}}, false, false},
        {22, {23}, {{&L::LoadMapCityConfig, "加载MapCity.xml出错"}}, false, false},
        {23, {24}, {{&L::LoadHeroInfo, "加载Hero.xml出错"}}, false, false},
        {24, {25}, {{&L::LoadCSVSkillInfo, "加载CSVSkill.xml出错"}}, false, false},
        {25, {26}, {{&L::LoadAIInfo, "加载AI.xml出错"}}, false, false},
        {26, {27}, {{&L::LoadPvpTimesBuyConfig, "加载SportsFieldBuy.xml 出错"}}, false, false},
        {27, {28}, {{&L::LoadPvpRankPrizeConfig, "加载SportsFieldPrize.xml 出错"}}, false, false},
        {28, {29}, {{&L::LoadShopBuyConfig, "加载ShopBuy.xml 出错"}}, false, false},
        {29, {30}, {{&L::LoadFormationConfig, "加载Formation.xml 出错"}}, false, false},
        {30, {31}, {{&L::LoadSoldierConfig, "加载Soldier.xml 出错"}}, false, false},
        {31, {32}, {{&L::LoadStoryConfig, "加载Story.xml 出错"}}, false, false},
        {32, {33}, {{&L::LoadDefenceConfig, "加载Defence.xml 出错"}}, false, false},
        {33, {34}, {{&L::LoadDefendConfig, "加载Defend.xml 出错"}}, false, false},
        {34, {35}, {{&L::LoadChestKindInfoConfig, "加载ChestKind.xml 出错"}}, false, false},
        {35, {37}, {{&L::LoadHeroUpColorInfo, "加载HeroUpColor.xml 出错"}}, false, false},
        {36, {38}, {{&L::LoadHeroUpInfoConfig, "HeroUp.xml 出错"}}, false, false},
        {37, {39}, {{&L::LoadSoundConfig, "加载Sound.xml 出错"}}, false, false},
        {38, {40}, {{&L::LoadBaseInfoConfig, "加载Base.xml 出错"}}, false, false},
        {39, {41}, {{&L::LoadWorldMapRoadInfoConfig, "加载Road.xml 出错"}}, false, false},
        {40, {42}, {{&L::LoadMapCityNpcInfoConfig, "加载MapCityNPC.xml 出错"}}, false, false},
        {41, {43}, {{&L::LoadSkillUpConfig, "加载SkillUp.xml 出错"}}, false, false},
        {42, {44}, {{&L::LoadMoraleInfo, "加载Morale.xml 出错"}}, false, false},
        {43, {45}, {{&L::LoadPropAttributeConfig, "加载PropAttribute.xml 出错"}}, false, false},
        {44, {46}, {{&L::LoadGemComposeConfig, "加载GemCompose.xml 出错"}}, false, false},
        {45, {47}, {{&L::LoadMagicConfig, "加载Magic.xml 出错"}}, false, false},
        {46, {48}, {{&L::LoadMagicExpConfig, "加载MagicExp.xml 出错"}}, false, false},
        {47, {49}, {{&L::LoadMagicSuitConfig, "加载MagicSuit.xml 出错"}}, false, false},
        {48, {50}, {{&L::LoadHeroSkillInfo, "加载HeroSkill.xml 出错"}}, false, false},
        {49, {51}, {{&L::LoadEquipStrengthen, "加载EquipStrengthen.xml 出错"}}, true, false},
        {50, {52}, {{&L::LoadPassChallenge, "加载Challenge.xml 出错"}}, false, false},
        {51, {53}, {{&L::LoadDuigongConfig, "加载Duigong.xml 出错"}}, false, false},
        {52, {54}, {{&L::LoadMonsterInfo, "加载GW.xml 出错"}}, false, false},
        {53, {55}, {{&L::LoadNewNpcInfo, "加载NPC.xml 出错"}}, false, false},
        {54, {56}, {{&L::LoadBattleTriggerInfo, "加载BattleTrigger.xml 出错"}}, false, false},
        {55, {57}, {{&L::LoadSummonInfo, "加载Summon.xml 出错"}}, false, false},
        {56, {58}, {{&L::LoadNpcPower, "加载Power.xml出错"}}, false, true},
        {57, {59}, {{&L::LoadArmsDifference, "加载ArmsDifference.xml出错"}}, false, true},
        {58, {60}, {{&L::LoadArenaPrize, "加载ArenaPrize.xml出错"}}, false, true},
        {59, {61}, {{&L::LoadKuafuLevelConfig, "加载KuafuLevel.xml出错"}}, false, true},
        {60, {62}, {{&L::LoadKuafuPrizeConfig, "加载KuafuPrize.xml出错"}}, false, true},
        {61, {63}, {{&L::LoadKuafuMapConfig, "加载KuafuMap.xml出错"}}, false, true},
        {62, {64}, {{&L::LoadGoldBuy, "加载GoldBuy.xml出错"}}, false, true},
        {63, {65}, {{&L::LoadAddProperty, "加载AddProperty.xml 出错"}}, false, false},
        {64, {66}, {{&L::LoadPlayConfig, "加载Play.xml 出错"}}, false, false},
        {65, {67}, {{&L::LoadExpActivityInfo, "加载Exp.xml 出错"}}, false, false},
        {66, {68}, {{&L::LoadMoneyActivityInfo, "加载MOney.xml 出错"}}, false, false},
        {67, {69}, {{&L::LoadCampaignConfig, "加载Campaign.xml 出错"}}, false, false},
        {68, {70}, {{&L::LoadUIHeroScaleConfig, "加载UiHeroScale.xml 出错"}}, false, false},
        {69, {70}, {{&L::LoadUINpcScaleConfig, "加载UiNpcScale.xml 出错"}}, false, false},
        {70, {71}, {{&L::LoadSkillCrossWhenUseSkill, "加载SSkillCrossWhenUseSkill.xml出错"}}, false, false},
        {71, {72}, {{&L::LoadInstanceStarConfig, "加载InstanceStar.xml出错"}}, false, false},
        {72, {73}, {{&L::LoadUISmallPortrait, "加载UiSmallPortrait.xml出错"}}, false, false},
        {73, {74}, {{&L::LoadUserGuideTipsInfo, "加载UserGuideTips.xml 出错"}}, false, false},
        {74, {75}, {{&L::LoadFunctionOpen, "加载FunctionOpen.xml 出错"}}, false, false},
        {75, {76}, {{&L::LoadNotifyConfig, "加载Notify.xml出错"}}, false, false},
        {76, {77}, {{&L::LoadChallengeResetConfig, "加载ChallengeReset.xml出错"}}, false, false},
        {77, {78}, {{&L::LoadCameraVibrateConfig, "加载CameraVibrate.xml出错"}}, false, false},
        {78, {79}, {{&L::LoadUserGuideConfig, "加载UserGuideConfig.xml出错"}}, false, false},
        {79, {80}, {{&L::LoadUserGuideTrigger, "加载UserGuideTrigger.xml出错"}}, false, false},
        {80, {81}, {{&L::LoadLevelGiftConfig, "加载LevelGift.xml出错"}}, false, false},
        {81, {82, 83}, {{&L::LoadAttackMutualConfig, "加载AttackMutualScene.xml出错"}, {&L::LoadChipCompose, "加载ChipCompose.xml出错"}}, false, false},
        {82, {84}, {{&L::LoadRelationShipConfig, "加载RelationShip.xml出错"}}, false, false},
        {83, {85}, {{&L::LoadHeroCloseConfig, "加载HeroClose.xml出错"}}, false, false},
        {84, {86, 87, 88, 89}, {{&L::LoadEmoticonConfig, "加载Emoticon.xml出错"}, {&L::LoadHeroUpCostInfo, "加载HeroUpCost.xml出错"}, {&L::LoadHeroCloseCostInfo, "加载HeroCloseCost.xml出错"}, {&L::LoadScenePatrolConfig, "加载ScenePatrol.xml出错"}}, false, false},
        {85, {90}, {{&L::LoadHeroStarInfo, "加载HeroStar.xml出错"}}, false, false},
        {86, {91}, {{&L::LoadPaymentConfig, ""}}, false, false},
        {87, {92}, {{&L::LoadEscortConfig, "加载YaBiaoPrize.xml出错"}, {&L::LoadShareInfoConfig, "加载ShareInfo.xml出错"}}, false, false},
        {88, {92}, {{&L::LoadWorldBossConfig, "加载WorldBoss.xml出错"}}, false, false},
        {89, {93}, {{&L::LoadTimeGiftConfig, "加载TimeGift.xml出错"}}, false, false},
        {90, {94}, {{&L::LoadSevenDaysConfig, "加载SevenDays.xml出错"}}, false, false},
        {91, {95}, {{&L::LoadVIPInfoConfig, "加载VIP.xml出错"}}, false, false},
        {92, {96}, {{&L::LoadVIPPowerConfig, "加载VIPPower.xml 出错"}}, false, false},
        {93, {96}, {{&L::LoadWorldBossPrizeConfig, "加载WorldBossPrize.xml出错"}}, false, false},
        {94, {97}, {{&L::LoadLoadingTipsTextConfig, "加载LoadingTipsText.xml出错"}}, false, false},
        {95, {98}, {{&L::LoadFightSceneNameConfig, "加载FightScene.xml出错"}}, false, false},
        {96, {99}, {{&L::LoadWonderConfig, "加载Wonder.xml出错"}}, false, false},
        {97, {100}, {{&L::LoadBaseHeroModelConfig, "加载BaseHeroModel.xml出错"}}, false, false},
        {98, {101}, {{&L::LoadAvatarConfig, "加载Avatar.xml出错"}}, false, false},
        {99, {102}, {{&L::LoadAvatarPositionConfig, "加载AvatarPosition.xml出错"}}, false, false},
        {100, {103}, {{&L::LoadWarriorSoundConfig, "加载WarriorSound.xml 出错"}}, false, false},
        {101, {104}, {{&L::LoadSongInfoConfig, "加载Song.xml 出错"}}, false, false},
        {102, {105}, {{&L::LoadVipItemBuyConfig, "加载VipItemBuy.xml 出错"}}, false, false},
        {103, {}, {{&L::LoadVipItemBuyRuleConfig, "加载Itembuyrule.xml 出错"}}, false, false},
        {104, {106}, {{&L::LoadAnimMoveConfig, "加载AnimMove.xml 出错"}}, false, false},
        {105, {107}, {{&L::LoadMineConfig, "加载Mine.xml 出错"}}, false, false},
        {106, {108}, {{&L::LoadActivityEntryConfig, "加载ActivityEntry.xml 出错"}}, false, false},
        {107, {109}, {{&L::LoadGuildShopConfig, "加载GuildShop.xml 出错"}}, false, false},
        {108, {110}, {{&L::LoadGuildUpgradeConfig, "加载GuildUpgrade.xml 出错"}}, false, false},
        {109, {111}, {{&L::LoadGuildConstructionConfig, "加载GuildConstruction.xml 出错"}}, false, false},
        {110, {112}, {{&L::LoadAwakenMaterialDetailInfo, "加载AwakenMaterialDetail.xml 出错"}}, false, false},
        {111, {113}, {{&L::LoadDeviceResolutionConfig, "加载DeviceResolution.xml 出错"}}, false, false},
    };
    return kSteps;
}

}  // namespace

// Made on first use and kept until the program ends, which lets tablesRead_ carry over from one
// load to the next.
ConfigMgr& ConfigMgr::Instance() {
    static ConfigMgr s_instance;
    return s_instance;
}

// Reads no table by itself: the work happens in the MoveNext calls on the returned routine, which
// the caller owns. Another load needs another routine, because a finished one stays finished and
// its Reset throws.
std::unique_ptr<ConfigMgr::LoadAllRoutine> ConfigMgr::LoadAll() {
    return std::make_unique<LoadAllRoutine>(*this);
}

// The span refers to the static list, so it stays valid after the call and copies no entry.
std::span<const ConfigMgr::Step> ConfigMgr::TableSteps() {
    return Steps();
}

// Turns a report number into a share of kProgressTotal. The cast comes before the division, so the
// fraction is kept even where both are whole numbers.
void ConfigMgr::UpdateLoadrogress(int32_t curLoadingNum) {
    // The manager forgets a destroyed panel and then does nothing (see LoadingMgr).
    LoadingMgr::Instance()->UpdateLoadingInfosProgress(static_cast<float>(curLoadingNum) / kProgressTotal);
}

// Runs one entry of the step list: the heap collection if asked for, the progress reports, then
// the loaders in their order. The result is that of the last loader alone. In step 87, a
// LoadEscortConfig that fails followed by a LoadShareInfoConfig that succeeds gives true; the
// first failure shows only in the log. An entry without loaders would give false.
bool ConfigMgr::RunTableStep(const Step& step) {
    if (step.collectFirst) QlxGC::GcHeap();
    // Equal counts tie each report to the loader it precedes: step 81 sends 82, runs its first
    // loader, sends 83 and runs the second. With unequal counts the reports all go out before the
    // first loader: step 21 sends 21 and 22 and then runs its one loader, step 87 sends 92 and
    // runs two, step 103 sends nothing.
    const bool paired = step.reports.size() == step.loaders.size();
    if (!paired)
        for (int32_t report : step.reports) UpdateLoadrogress(report);
    bool ok = false;
    for (size_t i = 0; i < step.loaders.size(); ++i) {
        const StepLoader& loader = step.loaders[i];
        // The index is good only for paired entries; in step 87 the second loader has no report of
        // its own. The report goes out before the read, so it marks a table as begun, not as done.
        if (paired) UpdateLoadrogress(step.reports[i]);
        // Run catches and logs a loader that raises; the step's own message follows.
        const LoadDataFormXML::TableLoader entry{TableName(loader.load, loader.failureMessage), loader.load, {}};
        ok = LoadDataFormXML::Instance().Run(entry);
        // An empty message, as in steps 19 and 86, means the step adds no line of its own. The
        // loop goes on after a failure, so the entry's later loaders still run.
        if (!ok && !loader.failureMessage.empty()) {
            if (step.engineLog)
                engine::Debug::LogError(loader.failureMessage);
            else
                ReportBadInput(loader.failureMessage);
        }
    }
    return ok;
}

// Called by MoveNext once the last table step is behind it. The final report goes out before the
// full collection, so the bar does not wait for it. InitFuncLimitDic comes last, when the table
// steps have all run, and is left out when there is no UIMgr.
void ConfigMgr::Finish() {
    UpdateLoadrogress(kFinalReport);
    QlxGC::GcAll();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->InitFuncLimitDic();
}

namespace {

// Empties every table the loaders fill, keeping the containers set whole from downloads (resource
// information, server addresses, notices): a second load reads the tables into an empty store
// instead of meeting every key again.
void EmptyTheTables() {
    XmlFile& store = XmlFile::Instance();
    // Copies the container itself, not the pointer, because the Reset below clears what the store
    // holds. A null pointer, meaning nothing was downloaded yet, gives an empty optional.
    auto keep = [](const auto* whole) { return whole ? std::optional(*whole) : std::nullopt; };
    auto resources = keep(store.get_ResourceInfoMap());
    auto servers = keep(store.get_ServerIpMap());
    auto notices = keep(store.get_SystemNoticeMap());
    XmlFile::Reset();
    // Only a container that was there before is put back. One that was absent is not set at all,
    // instead of being set as an empty one. The copies are moved, as they are not needed again
    // here.
    if (resources) store.set_ResourceInfoMap(std::move(*resources));
    if (servers) store.set_ServerIpMap(std::move(*servers));
    if (notices) store.set_SystemNoticeMap(std::move(*notices));
}

}  // namespace

// Does one piece of work per call. With 111 entries and a start at state 0, the first call reads
// the network configuration, the next 111 read the tables, and call 113 runs Finish and returns
// false; later calls return false at once. True means only that more calls are due: how the work
// went is in success_, which each step overwrites, so in the end it holds the result of the last
// table step.
bool ConfigMgr::LoadAllRoutine::MoveNext() {
    if (state_ < 0) return false;
    const int32_t step = state_;
    if (step == 0) {
        // A failure here is reported and the table steps follow all the same.
        success_ = NetMessageConfig::getInstance().loadConfig();
        if (!success_) ReportBadInput(kFunctionConfigFailure);
    } else if (step <= static_cast<int32_t>(Steps().size())) {
        // Before the first table only: a load that follows an earlier one empties the store, while
        // the first load has nothing to clear. The flag is set before the table is read, so a load
        // given up halfway counts too and the next one starts from an empty store.
        if (step == 1) {
            if (owner_.tablesRead_) EmptyTheTables();
            owner_.tablesRead_ = true;
        }
        // State 0 belongs to the network configuration, so the tables are shifted by one: state 1
        // is index 0 and state 111 is index 110.
        success_ = owner_.RunTableStep(Steps()[static_cast<size_t>(step - 1)]);
    } else {
        // Set before Finish runs, so that even if Finish raises, the next call returns false and
        // does not run it a second time.
        state_ = -1;
        owner_.Finish();
        return false;
    }
    // Reached only when the work above returned. A step that raises leaves the state as it was,
    // and the next call runs that same step again.
    state_ = step + 1;
    return true;
}

// A load cannot be rewound; a caller who wants the tables read again takes a new routine from
// LoadAll, whose first table step empties the store.
void ConfigMgr::LoadAllRoutine::Reset() {
    throw std::logic_error("the table load cannot start over");
}

}  // namespace game
