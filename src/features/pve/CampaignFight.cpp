// What the campaign does with the battle, the audio and the hero screen.
#include "features/pve/CampaignFight.h"

#include <charconv>
#include <string>

#include "audio/AudioManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/pvp/AsyncPvpFight.h"
#include "model/AsyncPvpData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "protocol/pve/PVEMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

constexpr int32_t kCampaignNo = 1;  // the campaign table's one campaign

// The army id as a number; 0 when it is none.
int64_t ArmyNumber(const std::string& armyId) {
    // The whole id has to parse: "42" gives 42, while "42x", an empty id or a number too large for
    // 64 bits gives 0, because the end pointer or the error code fails the check.
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(armyId.data(), armyId.data() + armyId.size(), value);
    return ec == std::errc() && end == armyId.data() + armyId.size() ? value : 0;
}

}  // namespace

void CampaignFight::InitFightData(CampaignData& data) {
    const std::shared_ptr<QueryCampaignResp>& camQueryResp = data.get_camQueryResp();
    // A reference to the pointer inside data, so the row looked up below is stored in the campaign
    // state and not in a local.
    const CampaignXMLInfo::CampaignGateXMLInfo*& gateXMLInfo = data.gateXMLInfo;
    Logger::Log(std::string("CampaignData.InitFightData"));
    FightData::Instance().set_Time(CampaignData::kFightTime);
    const std::shared_ptr<IntoFightResp>& fight = NewPveData::Instance().GetFightDetailData();
    gateXMLInfo = camQueryResp ? XmlFile::Instance().GetCampaignGateXMLInfo(kCampaignNo, camQueryResp->getLastFightBattleNo())
                               : nullptr;
    // Both lists are replaced by empty ones before the check below, so a set-up that stops early
    // leaves no armies of an earlier fight in them.
    AsyncPvpData::blueArmyWarriorList.emplace();
    AsyncPvpData::redArmyWarriorList.emplace();
    if (!fight || !gateXMLInfo) {
        Logger::LogError(std::string("campaign set-up: ") + (!fight ? "no fight reply" : camQueryResp ? "no gate row" : "no campaign state") +
                         ", no armies built");
        return;
    }
    for (const auto& side : fight->getSizeList()) {
        if (!side) continue;
        // Side id 0 is blue and starts at SpawnPoint; any other id counts as red and starts at
        // enemyPos. Both sides share SpawnRotate.
        if (side->getSideId() != 0)
            AsyncPvpFight::InitArmyData(*side, ESide::SIDE_Red, gateXMLInfo->enemyPos,
                                        gateXMLInfo->SpawnRotate);
        else
            AsyncPvpFight::InitArmyData(*side, ESide::SIDE_Blue, gateXMLInfo->SpawnPoint,
                                        gateXMLInfo->SpawnRotate);
    }
    Logger::Log("campaign set-up: gate " + std::to_string(gateXMLInfo->Gate) + ", " +
                std::to_string(AsyncPvpData::blueArmyWarriorList->size()) + " blue and " +
                std::to_string(AsyncPvpData::redArmyWarriorList->size()) + " red armies");
}

void CampaignFight::RequestServerFightEnd() {
    Logger::Log(std::string("CampaignData.RequestServerFightEnd"));
    RecordList<ArmyFightingInfo> lines;
    // BR_None stands until a battle root supplies a result. It is sent as 1, like any result other
    // than a blue win.
    EBattleResult result = EBattleResult::BR_None;
    if (FightMain* root = FightMain::s_instance()) {
        BattleWarriors& registry = root->getBattleWarriors();
        for (Warrior* army : registry.GetWarriorList()) {
            if (!army || army->isScryed) continue;
            const WarriorData& data = army->getWarriorData();
            // The marker is searched for anywhere in the id, not just at its start.
            if (data.armyId.find("NPC_") != std::string::npos) continue;
            auto line = std::make_shared<ArmyFightingInfo>();
            line->setId(ArmyNumber(data.armyId));
            line->setSideId(static_cast<uint8_t>(data.side));
            line->setCurrentHp(army->get_CurrHp());
            line->setCurrentMp(0);
            line->setHurtOutPut(0);
            lines.push_back(std::move(line));
        }
        result = registry.getBattleResult();
    } else {
        Logger::LogError("campaign report: no battle root, reported as lost with no army");
    }
    const std::shared_ptr<IntoFightResp>& fight = NewPveData::Instance().GetFightDetailData();
    // The count is taken from the same list that is sent, so the two agree. Without a fight reply
    // the fight id goes out as 0.
    PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, fight ? fight->getId() : 0, 1, 1,
                              result == EBattleResult::BR_BlueSideWin ? 0 : 1, std::string(), -1, 0, 0, 0);
}

engine::Coroutine CampaignFight::CancelFetterTipInvoke() {
    co_await engine::WaitForSeconds(2.5f);
    // The screen is looked up after the wait, not before it, because it may have been closed or
    // reopened in those seconds.
    if (NewHerosUIPanel* screen = NewHerosUIPanel::get_Instance()) screen->CancelPressInvoke();
}

void CampaignFight::ExchangeHero(CampaignData& data, int32_t oriHeroId, int32_t targetHeroId,
                                 uint8_t oriExchangePosition, uint8_t targetExchangePosition, bool isUpHero) {
    auto recordOf = [&data](int32_t id) -> std::shared_ptr<CampaignHeroRe> {
        auto it = data.campHeroDic.find(id);
        return it == data.campHeroDic.end() ? nullptr : it->second;
    };
    const std::shared_ptr<QueryCampaignResp>& camQueryResp = data.get_camQueryResp();
    // These are owning copies: the record stays alive even if its list entry is erased below. The
    // dictionary and the list may hold different objects for one hero, so both are updated.
    const std::shared_ptr<CampaignHeroRe> a = recordOf(oriHeroId);
    const std::shared_ptr<CampaignHeroRe> b = recordOf(targetHeroId);
    uint8_t posB = targetExchangePosition;
    if (a) a->setDeployPos(oriExchangePosition);
    if (b) {
        if (b->getHeroStatus() != 0) {
            b->setDeployPos(posB);
        } else {
            b->setDeployPos(0);
            posB = 0;  // a fallen hero is never placed
        }
    }
    bool foundA = false;
    if (camQueryResp) {
        auto& list = camQueryResp->heroes();
        // The index moves on inside the body. Erasing entry 1 of three shifts entry 2 into its
        // place, so the loop must look at index 1 again; stepping there would skip a hero.
        for (size_t i = 0; i < list.size();) {
            const auto& record = list[i];
            if (!record) {
                ++i;
                continue;
            }
            if (record->getHeroId() == oriHeroId) {
                record->setDeployPos(oriExchangePosition);
                foundA = true;
            } else if (record->getHeroId() == targetHeroId) {
                record->setDeployPos(posB);
                // Position 0 comes from a fallen target or from a caller that asked for 0. Either
                // way the entry leaves the list, while the dictionary keeps its record.
                if (posB == 0) {
                    if (b) b->setDeployPos(0);
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
            ++i;
        }
    }
    // A hero found in the list has its new position already; what follows is for a hero who joins,
    // and who must be owned.
    if (foundA || !isUpHero) return;
    const std::shared_ptr<HeroDetailRe> owned = HeroData::Instance().GetDetailHeroInfo(oriHeroId);
    if (!owned) return;
    // The loss is carried over from the old dictionary record, so leaving the line-up and coming
    // back does not heal the hero.
    auto fresh = std::make_shared<CampaignHeroRe>(oriHeroId, oriExchangePosition, uint8_t{1}, a ? a->getCutHp() : 0);
    // List and dictionary share this one object, so a later change through either is seen in both.
    if (camQueryResp) camQueryResp->heroes().push_back(fresh);
    data.campHeroDic[oriHeroId] = fresh;
    const auto& info = owned->getHeroInfo();
    if (oriExchangePosition != 0 && info) {
        if (AudioManager* audio = AudioManager::get_Instance()) {
            // The running line is stopped first so that two heroes do not talk over each other.
            // The voice is chosen by hero number, not by hero id.
            audio->StopCurrentHeroSpeaking();
            audio->PlayHeroSpeakingByNo(std::to_string(info->getHeroNo()));
        }
    }
}

}  // namespace game
