/*
 * Turns the battle's current state into request records and hands them to PVEMsgSender, whose
 * result both senders return unchanged. ArmyNumber decides which warriors get a line, in the stage
 * report as well as in the absolute-HP lines, so both kinds of report name an army by the same
 * number. Everything is read from the singletons at the moment of the call, and a missing battle,
 * stage row or drop manager makes the report emptier instead of stopping it. The delay checker
 * shares no state with the two requests.
 */
#include "features/stages/PassNetworkMessage.h"

#include <charconv>
#include <optional>

#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "features/stages/DropBagManager.h"
#include "features/stages/PassManager.h"
#include "model/HeroData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "model/RoleData.h"
#include "net/records/HeroRecords.h"
#include "protocol/pve/PVEMsgSender.h"
#include "tables/StageRows.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PassMessageDelayChecker);

std::optional<int64_t> PassNetworkMessage::ArmyNumber(const std::string& armyId) {
    std::string_view text = armyId;
    if (armyId.find("NPC_") != std::string::npos) text = text.substr(std::min<size_t>(4, text.size()));
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end check is what
    // turns "12a" down. A value beyond 64 bits comes back as an error code. "NPC_1203" gives 1203.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        Logger::LogError("fight-end report: army id \"" + armyId + "\" is not a number, its line is left out");
        return std::nullopt;
    }
    return value;
}

std::vector<std::shared_ptr<ArmyFightingInfo>> PassNetworkMessage::AbsoluteHpLines(const BattleWarriors* registry) {
    std::vector<std::shared_ptr<ArmyFightingInfo>> lines;
    if (!registry) return lines;
    for (const Warrior* w : registry->GetWarriorList()) {
        if (!w || w->isScryed) continue;
        const WarriorData& d = w->getWarriorData();
        const auto number = ArmyNumber(d.armyId);
        if (!number) continue;
        auto line = std::make_shared<ArmyFightingInfo>();
        line->setId(*number);
        // The side is cut to one byte, so a side of -1 would go out as 255.
        line->setSideId(static_cast<uint8_t>(static_cast<int32_t>(d.side) & 0xFF));
        line->setCurrentHp(w->get_CurrHp());  // absolute, not a ratio
        line->setCurrentMp(0);
        line->setHurtOutPut(0);
        lines.push_back(line);
    }
    return lines;
}

bool PassNetworkMessage::ReqStartFight(int32_t chapterNo, int32_t passNo, int32_t FbType, uint8_t fightType,
                                       uint8_t isFight) {
    auto line = std::make_shared<StartFightPosInfo>();
    line->setRoleId(RoleData::Instance().GetRoleId());
    const auto main = HeroData::Instance().GetMainHeroInfo();
    // Without a main hero the request still goes out, with hero id 0.
    line->setHeroId(main ? main->getHeroId() : 0);
    line->setDeployPos(1);
    RecordList<StartFightPosInfo> list;
    list.push_back(line);
    // The parameters come as chapter, stage, type, but the text puts the type first: chapter 3,
    // stage 2, type 1 becomes "1,3,2".
    const std::string text = std::to_string(FbType) + "," + std::to_string(chapterNo) + "," + std::to_string(passNo);
    return PVEMsgSender::StartPassReq(fightType, isFight, text, list);
}

bool PassNetworkMessage::RequestServerFightEnd(int64_t fightId) {
    Logger::Log(std::string("PassNetworkMessage.RequestServerFightEnd") + " " + std::to_string(fightId));
    RecordList<ArmyFightingInfo> lines;
    int32_t killTarget = -1;
    // Without a running battle the report is still sent, with no army lines and kill target -1.
    if (FightMain* root = FightMain::s_instance()) {
        for (const Warrior* w : root->getBattleWarriors().GetWarriorList()) {
            if (!w || w->isScryed) continue;
            const WarriorData& d = w->getWarriorData();
            const std::optional<int64_t> number = ArmyNumber(d.armyId);
            if (!number) continue;
            const int64_t id = *number;
            auto line = std::make_shared<ArmyFightingInfo>();
            line->setId(id);
            line->setNPCno(d.npcNo);
            line->setNPCtype(static_cast<uint8_t>(d.monsterType & 0xFF));
            line->setSideId(static_cast<uint8_t>(static_cast<int32_t>(d.side) & 0xFF));
            // The guard keeps a warrior whose hp is zero from dividing by it; its line carries 0.
            line->setCurrentHp(d.hp > 0 ? w->get_CurrHp() / d.hp : 0.0f);
            line->setCurrentMp(0);
            line->setHurtOutPut(0);
            // If several warriors carry the flag, the last one in registry order wins. One skipped
            // above cannot become the target.
            if (d.isKillNpc) killTarget = KillTargetId(id);
            lines.push_back(line);
        }
    }
    const FightData& record = FightData::Instance();
    const PassManager& controller = PassManager::Instance();
    const PassInfo* stage = controller.passInfo;
    // Picked drops by bag number, in the order the bags were first picked from.
    RecordList<DropBagInfo> bags;
    if (const DropBagManager* drops = controller.dropBagManager.get())
        for (int32_t i = 0; i < drops->pickBagInfoDic.Count(); ++i) bags.push_back(drops->pickBagInfoDic.GetByIndex(i));
    // A world-map fight has no stage: it reports no time of its own.
    int32_t fightTime = 0;
    // The fraction is cut off: a limit of 180 with 42.7 left gives 137.
    if (stage) fightTime = static_cast<int32_t>(static_cast<float>(stage->endTime) - record.get_Time());
    else if (record.typeNumber() != 7) fightTime = static_cast<int32_t>(record.get_FightUsedTime());
    return PVEMsgSender::ReqFightEnd(static_cast<int32_t>(lines.size()), lines, static_cast<int32_t>(bags.size()), bags,
                                     fightId, 1, 1, 0, "", static_cast<int16_t>(killTarget),
                                     static_cast<int16_t>(fightTime));
}

void PassMessageDelayChecker::Update() {
    if (!m_bHasSendMsg) return;
    m_fDelayTime += engine::Time::deltaTime();
    // The test is strict, so a total of exactly 10 seconds still waits.
    if (m_fDelayTime > MaxDelayTime && !m_bHasReceivedMsg) m_bHasSendMsg = false;
}

}  // namespace game
