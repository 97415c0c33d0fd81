#include "tables/XmlFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "platform/engine/Debug.h"
#include "startup/GlobalData.h"
#include "tables/LoadDataFormXML.h"

namespace game {
namespace {

// Replaces every occurrence of what in text, left to right, without rescanning what was put in.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
}

template <class List, class Pred>
auto FindFirst(const List& list, Pred pred) -> const typename List::value_type* {
    for (const auto& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

}  // namespace

XmlFile& XmlFile::Instance() {
    static XmlFile instance;
    return instance;
}

void XmlFile::Reset() {
    Instance() = XmlFile();
}

void XmlFile::LogRepeatedKey(const std::string& text) {
    engine::Debug::LogError(text);
}

// ---- lookups -----------------------------------------------------------------------------

std::string XmlFile::GetAwakeText(std::string_view key) {
    if (!m_awakeText) {
        try {
            LoadDataFormXML::Instance().LoadAwakeTextConfig();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("AwakeText: ") + e.what());
        }
    }
    if (!m_awakeText) return {};
    const std::string* text = m_awakeText->Find(key);
    return text ? *text : std::string();
}

std::string XmlFile::GetText(std::string_view key) const {
    const std::string* text = m_language ? m_language->Find(key) : nullptr;
    return text ? *text : std::string("Language Not Find");
}

std::string XmlFile::GetText(std::string_view key, std::span<const std::string> args) const {
    const std::string* found = m_language ? m_language->Find(key) : nullptr;
    if (!found) return "undefined text";
    std::string text = *found;
    for (size_t i = 0; i < args.size(); ++i) ReplaceAll(text, "{@" + std::to_string(i) + "}", args[i]);
    return text;
}

std::string XmlFile::GetServerErrorText(int32_t code) const {
    const std::string* text = errorMap ? errorMap->Find(code) : nullptr;
    return text ? *text : std::to_string(code);
}

const BaseInfo* XmlFile::GetBaseInfo(std::string_view no) const {
    return FindFirst(baseInfoList, [&](const BaseInfo& r) { return r.id == no; });
}

const PropInfo* XmlFile::GetPropInfo(int32_t no) const {
    const PropInfo* row = FindFirst(propInfoList, [&](const PropInfo& r) { return r.no == no; });
    if (!row) engine::Debug::Log("无法找到道具：" + std::to_string(no));
    return row;
}

const MagicInfo* XmlFile::GetMagicInfo(int32_t no) const {
    return FindFirst(magicInfoList, [&](const MagicInfo& r) { return r.no == no; });
}

const HeroInfo* XmlFile::GetHeroInfo(int32_t heroNo) const {
    return FindFirst(heroInfoList, [&](const HeroInfo& r) { return r.No == heroNo; });
}

const UIHeroScaleXMLInfo* XmlFile::GetUIHeroScaleXMLInfo(int32_t no) const {
    return uiHeroScaleDic.Find(no);
}

const UINpcScaleXMLInfo* XmlFile::GetUINpcScaleXMLInfo(int32_t no) const {
    return uiNpcScaleDic.Find(no);
}

const NewNpcInfo& XmlFile::GetNewNpcInfo(int32_t npcNo) const {
    for (auto it = newNpcInfoList.rbegin(); it != newNpcInfoList.rend(); ++it)
        if (it->No == npcNo) return *it;
    static const NewNpcInfo kDefault;
    return kDefault;
}

const EquipInfo* XmlFile::GetEquipInfo(int32_t no) const {
    return equipInfoMap.Find(no);
}

const GoldBuyInfo* XmlFile::GetGoldBuyInfo(uint8_t no) const {
    return FindFirst(goldBuyInfoList, [&](const GoldBuyInfo& r) { return r.no == no; });
}

int32_t XmlFile::GetMaxVipLevel() const {
    return vipInfoDic.empty() ? 0 : static_cast<int32_t>(vipInfoDic.size()) - 1;
}

const SoundInfo* XmlFile::GetSoundInfoObjectByNo(std::string_view no) const {
    return FindFirst(soundInfoList, [&](const SoundInfo& r) { return r.no == no; });
}

const SoundInfo* XmlFile::GetSoundInfoObjectByResources(std::string_view res) const {
    return FindFirst(soundInfoList, [&](const SoundInfo& r) { return r.resources == res; });
}

const WarriorSoundInfo* XmlFile::GetWarriorSoundInfo(std::string_view no) const {
    return FindFirst(warriorSoundInfoList, [&](const WarriorSoundInfo& r) { return r.No == no; });
}

const ArmsDifferenceInfo* XmlFile::GetArmsDifferenceInfo(int32_t no) const {
    return FindFirst(armsDifferenceList, [&](const ArmsDifferenceInfo& r) { return r.No == no; });
}

const BuffXMLInfo* XmlFile::GetBuffXMLInfo(const std::string& no) const {
    return buffXMLInfoMap ? buffXMLInfoMap->Find(no) : nullptr;
}

const std::vector<ExpActivityXMLInfo>* XmlFile::GetExpActivityList(int32_t activityType) const {
    if (activityType < 1 || activityType > static_cast<int32_t>(expActivityListArray.size())) return nullptr;
    const auto& slot = expActivityListArray[static_cast<size_t>(activityType - 1)];
    return slot ? &*slot : nullptr;
}

// ---- registration ------------------------------------------------------------------------

void XmlFile::AddExpActivityInfo(ExpActivityXMLInfo row) {
    const int32_t t = row.ActivityType;
    if (t < 1 || t > static_cast<int32_t>(expActivityListArray.size())) return;
    auto& slot = expActivityListArray[static_cast<size_t>(t - 1)];
    if (!slot) slot.emplace();
    slot->push_back(std::move(row));
    std::sort(slot->begin(), slot->end(),
              [](const ExpActivityXMLInfo& a, const ExpActivityXMLInfo& b) { return a.Level < b.Level; });
}

void XmlFile::AddSceneInfo(SceneInfo row) {
    sceneInfoList.push_back(std::move(row));
}

void XmlFile::AddScenePatrolInfo(ScenePatrolInfo row) {
    scenePatrolInfoList.push_back(std::move(row));
}

void XmlFile::AddPropInfo(PropInfo row) {
    propInfoList.push_back(std::move(row));
}

void XmlFile::AddEquipInfo(EquipInfo row) {
    equipInfoMap.Set(row.No, std::move(row));
}

void XmlFile::AddEquipSuitInfo(EquipSuitInfo row) {
    equipSuitInfoMap.Set(row.No, std::move(row));
}

void XmlFile::AddEquipEffectInfo(EquipEffectInfo row) {
    equipEffectInfoMap.Set(row.No, std::move(row));
}

void XmlFile::AddHeroInfo(HeroInfo row) {
    heroInfoList.push_back(std::move(row));
}

void XmlFile::AddHeroUpColour(HeroUpColorInfor row) {
    heroUpColorList.push_back(std::move(row));
}

void XmlFile::AddHeroUpCostInfo(HeroUpCostInfo row) {
    heroUpCostList.push_back(std::move(row));
}

void XmlFile::AddHeroPosInfo(HeroPosInfo row) {
    heroPosInfosMap.Set(row.No, std::move(row));
}

void XmlFile::AddHeroUpStarInfo(HeroUpStarInfo row) {
    heroUpStarInfosMap.Set(row.No, std::move(row));
}

void XmlFile::AddHeroUpInfo(HeroUpInfo row) {
    heroUpInfoDic.Add(row.Type, std::move(row));
}

void XmlFile::AddSkillUpInfo(SkillUpInfo row) {
    skillUpInfoList.push_back(std::move(row));
}

void XmlFile::AddChestKindInfo(ChestKindInfo row) {
    chestKindInfoList.push_back(std::move(row));
}

void XmlFile::AddFixedText(const std::string& key, std::string content) {
    fixedTextDic.Add(key, std::move(content));
}

void XmlFile::AddRandomNameInfo(RandomNameInfo row) {
    randomNameInfoList.push_back(std::move(row));
}

void XmlFile::AddMapCityInfo(MapCityInfo row) {
    mapCityInfoList.push_back(std::move(row));
}

void XmlFile::AddTaskInfo(TaskInfo row) {
    taskInfoList.push_back(std::move(row));
}

void XmlFile::AddPropBagInfo(PropBagInfo row) {
    propBagInfoList.push_back(std::move(row));
}

void XmlFile::AddSnatchItemInfo(SnatchInfo row) {
    snatchItemInfoList.push_back(std::move(row));
}

void XmlFile::AddRecruitDepotItemInfo(RecruitDepotInfo row) {
    rdItemInfoList.push_back(std::move(row));
}

void XmlFile::AddGuildShopItemInfo(GuildShopItemInfo row) {
    gsItemInfoList.push_back(std::move(row));
}

void XmlFile::AddGuildUpgradeInfo(GuildUpgradeInfo row) {
    guInfoList.push_back(std::move(row));
}

void XmlFile::AddGuildConstructionInfo(GuildConstructionInfo row) {
    gcInfoList.push_back(std::move(row));
}

void XmlFile::AddActivityInfo(ActiveInfo row) {
    activeInfoList.push_back(std::move(row));
}

void XmlFile::AddPvpTimesBuyInfo(PvpTimesBuyInfo row) {
    pvpTimesBuyInfoList.push_back(std::move(row));
}

void XmlFile::AddPvpRankPrizeInfo(PvpRankPrizeInfo row) {
    pvpRankPrizeInfoList.push_back(std::move(row));
}

void XmlFile::AddFormationInfo(FormationInfo row) {
    formationInfoList.push_back(std::move(row));
}

void XmlFile::AddShopBuyInfo(ShopBuyInfo row) {
    shopBuyInfoList.push_back(std::move(row));
}

void XmlFile::AddSoldierInfo(SoldierInfo row) {
    soldierInfoDic.Add(row.Type, std::move(row));
}

void XmlFile::AddStoryInfo(StoryInfo row) {
    const auto key = row.id;
    if (!storyInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("重复的Id在xml中：") + std::to_string(key));
}

void XmlFile::AddDefencePositionInfo(DefencePositionInfo row) {
    const auto key = row.no;
    if (!defencePositionInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("重复的Type在xml中：") + std::to_string(key));
}

void XmlFile::AddSoundInfo(SoundInfo row) {
    soundInfoList.push_back(std::move(row));
}

void XmlFile::AddWarriorSoundInfo(WarriorSoundInfo row) {
    warriorSoundInfoList.push_back(std::move(row));
}

void XmlFile::AddBaseInfo(BaseInfo row) {
    baseInfoList.push_back(std::move(row));
}

void XmlFile::AddWorldMapRoadInfo(WorldMapRoadInfo row) {
    worldMapRoadList.push_back(std::move(row));
}

void XmlFile::AddMapCityNpcInfo(MapCityNpcInfo row) {
    mapCityNpcList.push_back(std::move(row));
}

void XmlFile::AddEscortInfo(EscortInfo row) {
    escortInfoList.push_back(std::move(row));
}

void XmlFile::AddMineInfo(MineInfo row) {
    mineInfoList.push_back(std::move(row));
}

void XmlFile::AddHeroSkillInfo(HeroSkillInfo row) {
    heroSkillDic.Add(row.No, std::move(row));
}

void XmlFile::AddEquipStrengthen(EquipStrengthenInfo row) {
    equipStrengthenDic.Add(row.Quality, std::move(row));
}

void XmlFile::AddPropAttributeInfo(PropAttributeInfo row) {
    propAttriInfoList.push_back(std::move(row));
}

void XmlFile::AddGemComposeInfo(GemComposeInfo row) {
    gemComposeInfoList.push_back(std::move(row));
}

void XmlFile::AddMagicInfo(MagicInfo row) {
    magicInfoList.push_back(std::move(row));
}

void XmlFile::AddMagicExpInfo(MagicExpInfo row) {
    magicExpInfoList.Add(row.lv, std::move(row));
}

void XmlFile::AddMagicSuitInfo(MagicSuitInfo row) {
    magicSuitInfoList.push_back(std::move(row));
}

void XmlFile::AddChallengeInfo(ChallengeInfo row) {
    challengeList.push_back(std::move(row));
}

void XmlFile::AddMonsterInfo(MonsterInfo row) {
    monsterInfoList.push_back(std::move(row));
}

void XmlFile::AddNpcInfo(NewNpcInfo row) {
    newNpcInfoList.push_back(std::move(row));
}

void XmlFile::AddPowerInfo(PowerInfo row) {
    powerInfoList.push_back(std::move(row));
}

void XmlFile::AddArmsDifferenceInfo(ArmsDifferenceInfo row) {
    armsDifferenceList.push_back(std::move(row));
}

void XmlFile::AddChallengeResetInfo(ChallengeResetInfo row) {
    challengeResetInfoList.push_back(std::move(row));
}

void XmlFile::AddOppositeFightInfo(OppositeFightInfo row) {
    oppositeFightInfoList.push_back(std::move(row));
}

void XmlFile::AddDefendActivityInfo(DefendActivityInfo row) {
    defendActivityInfoList.push_back(std::move(row));
}

void XmlFile::AddAreanPrizeInfo(ArenaPrizeInfo row) {
    areanPrizeList.push_back(std::move(row));
}

void XmlFile::AddMoraleInfo(MoraleInfo row) {
    moraleInfoList.push_back(std::move(row));
}

void XmlFile::AddKuafuLevelInfo(KuafuLevelInfo row) {
    const auto key = row.no;
    if (!kuafuLevelInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuLevel.xml has repeat No, No: ") + std::to_string(key));
}

void XmlFile::AddKuafuPrizeInfo(KuafuPrizeInfo row) {
    const auto key = row.no;
    if (!kuafuPrizeInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuPrize.xml has repeat No, No: ") + std::to_string(key));
}

void XmlFile::AddKuafuMapInfo(KuafuMapInfo row) {
    const auto key = row.fightType;
    if (!kuafuMapInfoDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("KuafuMap.xml has repeat fightType, fightType: ") + std::to_string(key));
}

void XmlFile::AddGoldBuyInfo(GoldBuyInfo row) {
    goldBuyInfoList.push_back(std::move(row));
}

void XmlFile::AddUserGuideTipsInfo(int32_t id, UserGuideTipsInfo row) {
    userGuideTipsDic.Add(id, std::move(row));
}

void XmlFile::AddLevelGiftInfo(LevelGiftInfo row) {
    const auto key = row.no;
    if (!m_LevelGiftInfoDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in LevelGift.xml");
}

void XmlFile::AddOnlinePackageInfo(OnlinePackageInfo row) {
    const auto key = row.No;
    if (!m_OnlinePackageInfoDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in TimeGift.xml");
}

void XmlFile::AddNotifyInfo(int32_t id, NotifyInfo row) {
    notifyDic.Add(id, std::move(row));
}

void XmlFile::AddAttackMutualSceneInfo(AttackMutualSceneInfo row) {
    amSceneList.push_back(std::move(row));
}

void XmlFile::AddMoneyActivityInfo(int32_t lv, MoneyActivityXMLInfo row) {
    moneyActivityDic.Add(lv, std::move(row));
}

void XmlFile::AddPlayXMLInfo(PlayXMLInfo row) {
    playDic.Add(row.No, std::move(row));
}

void XmlFile::AddCampaignXMLInfo(CampaignXMLInfo row) {
    campaignDic.Add(row.No, std::move(row));
}

void XmlFile::AddUIHeroScale(UIHeroScaleXMLInfo row) {
    uiHeroScaleDic.Add(row.No, std::move(row));
}

void XmlFile::AddUINpcScale(UINpcScaleXMLInfo row) {
    uiNpcScaleDic.Add(row.No, std::move(row));
}

void XmlFile::AddInstanceStarInfo(int32_t starNo, InstanceStarInfo row) {
    instanceStarDic.TryAdd(starNo, std::move(row));
}

void XmlFile::AddUISmallPortrait(UISmallPortraitXMLInfo row) {
    uiSmallPortraitDic.Add(row.No, std::move(row));
}

void XmlFile::AddFunctionOpenInfo(FunctionOpenInfo row) {
    functionOpenInfoList.push_back(std::move(row));
}

void XmlFile::AddRelationShipInfo(RelationShipInfo row) {
    relationShipDic.Add(row.No, std::move(row));
}

void XmlFile::AddHeroCloseInfo(HeroCloseInfo row) {
    heroCloseDic.Add(row.No, std::move(row));
}

void XmlFile::AddChipComposeMapInfo(ChipComposeInfo row) {
    const auto key = row.No;
    if (!chipComposeDicInfo.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("ChipCompose.xml has repeat no, the no is: ") + std::to_string(key));
}

void XmlFile::AddEmoticonInfo(Emoticon row) {
    emoticons.push_back(std::move(row));
}

void XmlFile::AddHeroCloseCostInfo(HeroCloseCostInfo row) {
    heroCloseCostList.push_back(std::move(row));
}

void XmlFile::AddHeroStarInfo(HeroStarInfo row) {
    heroStarDic.Add(row.No, std::move(row));
}

void XmlFile::AddPaymentConfigData(int32_t index, PaymentConfigData row) {
    paymentConfigDict.TryAdd(index, std::move(row));
}

const PaymentConfigData* XmlFile::GetPaymentConfigData(int32_t index) const {
    return paymentConfigDict.Find(index);
}

int32_t XmlFile::GetPaymentConfigCount() const {
    return static_cast<int32_t>(paymentConfigDict.size());
}

std::vector<PaymentConfigData> XmlFile::GetPaymentConfigList() const {
    std::vector<PaymentConfigData> list;
    list.reserve(paymentConfigDict.size());
    for (const auto& [index, row] : paymentConfigDict) list.push_back(row);
    return list;
}

void XmlFile::ChangePaymentConfigList(const std::vector<IAPProductInfo>& infoList) {
    for (const IAPProductInfo& info : infoList) SetPaymentConfigCount(info.get_PId(), info.get_Price());
}

void XmlFile::SetPaymentConfigCount(std::string_view pid, std::string_view price) {
    for (const auto& [index, row] : paymentConfigDict) {
        if (row.pay_ProductId != pid) continue;
        float cash = 0;
        const char* end = price.data() + price.size();
        auto [ptr, ec] = std::from_chars(price.data(), end, cash);
        if (price.empty() || ec != std::errc() || ptr != end || !std::isfinite(cash)) {
            // A store answer we cannot read must not turn a price into zero.
            engine::Debug::LogWarning("store price of " + std::string(pid) + " is no number: \"" +
                                      std::string(price) + "\"");
            return;
        }
        paymentConfigDict.Find(index)->pay_Cash = cash;
        GlobalData::get_Instance().Is_GetShopList = true;
        return;
    }
}

void XmlFile::AddWorldBossInfo(int32_t id, WorldBossInfo row) {
    worldBossInfo.Add(id, std::move(row));
}

void XmlFile::AddWorldBossPrizeInfo(WorldBossPrize row) {
    worldBossPrize.push_back(std::move(row));
}

void XmlFile::AddWeChatShareInfo(int32_t type, WeChatShareInfo row) {
    wechatShareInfo.Add(type, std::move(row));
}

void XmlFile::AddVIPInfo(int32_t vipLevel, VIPInfo row) {
    vipInfoDic.Add(vipLevel, std::move(row));
}

void XmlFile::AddVIPPower(int32_t vipLevel, VIPPower row) {
    vipPowerDic.Add(vipLevel, std::move(row));
}

void XmlFile::AddSevenDaysInfo(SevenDaysInfo row) {
    const auto key = row.No;
    if (!sevenDaysInfoDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in SevenDays.xml");
}

void XmlFile::AddLoadingTipsText(std::string text) {
    loadingTipsText.push_back(std::move(text));
}

void XmlFile::AddFightSceneName(std::string text) {
    fightSceneName.push_back(std::move(text));
}

void XmlFile::AddPersistentActivityConfigData(PersistentActivityConfigData row) {
    const auto key = row.No;
    if (!persistentActivityConfigDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in Wonder.xml");
}

void XmlFile::AddBaseHeroModelConfigData(BaseHerModel row) {
    const auto key = row.HeroNo;
    if (!baseHerModelDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in BaseHerModel.xml");
}

void XmlFile::AddAvatarConfigData(AvatarInfo row) {
    std::string key = row.EquipNo;
    if (!avatarDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + key + " in Avatar.xml");
}

void XmlFile::AddAvatarPositionConfigData(AvatarPositionInfo row) {
    std::string key = row.HeroArt;
    if (!avatarPositionDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + key + " in AvatarPosition.xml");
}

void XmlFile::AddSongInfo(SongInfo row) {
    songList.push_back(std::move(row));
}

void XmlFile::AddVipBuyList(VIPItemBuy row) {
    vipItemBuy.push_back(std::move(row));
}

void XmlFile::AddVipBuyRule(int32_t id, VIPItemBuyRule row) {
    vipItemBuyRule.Add(id, std::move(row));
}

void XmlFile::AddActivityEntryConfigData(ActivityEntry row) {
    const auto key = row.No;
    if (!activityEntryDic.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("Duplicate key ") + std::to_string(key) + " in ActivityEntry.xml");
}

void XmlFile::AddAwakenMaterialDetailInfo(AwakenMaterialDetailInfo row) {
    awakenMaterialDetailInfoDic.Add(row.No, std::move(row));
}

void XmlFile::AddDeviceResolutionXmlInfo(DeviceResolutionXmlInfo row) {
    deviceResolutionXmlInfos.push_back(std::move(row));
}

void XmlFile::AddUGCheckPointsData(UGCheckPointsData row) {
    const auto key = row.no;
    if (!m_UGCheckPointsDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("UGCheckPointsDict.No == ") + std::to_string(key) +
                       " has dumplicated no.");
}

void XmlFile::AddUGStateOperationData(UGStateOperationData row) {
    const auto key = row.no;
    if (!m_UGStateOperationDict.TryAdd(key, std::move(row)))
        LogRepeatedKey(std::string("UGStateOperationData.No == ") + std::to_string(key) +
                       " has dumplicated no.");
}
}  // namespace game
