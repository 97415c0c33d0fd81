/*
 * Turns a deployment kind into a fight-side query for the game server and does not wait for an
 * answer. The report operations have empty bodies, so calling them changes nothing.
 */
#include "protocol/training/FightMsgSender.h"

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/FightArmyRecords.h"

namespace game {

void FightMsgSender::FightSideInfoQuery(DeployType deployType, const std::shared_ptr<MessageBody>&) {
    // Leaves before a record is built. Only this kind is held back: NEWPVP_DEFEND, for example, is
    // still sent.
    if (deployType == DeployType::NEWPVP_ATTACK) return;
    auto req = std::make_shared<QueryFightSideReq>();
    // The sign is kept, so PVP_ATTACK goes out as -5.
    req->setDeployType(static_cast<int32_t>(deployType));
    Client::SendMessage(ServerMessage::SERVER_FIGHT_SIDE_INFO_REQ, req, Client::ServerName::GameServer);
}

// The parameters are unnamed because none is read, here and in the empty operations below.
void FightMsgSender::EnsureFormat(DeployType, int32_t, const std::vector<int64_t>&, const std::vector<int64_t>&,
                                  const std::vector<int32_t>&, const std::vector<int32_t>&) {}
void FightMsgSender::FightEnd() {}
void FightMsgSender::AttackVerify(int32_t, int64_t, ESide, int64_t, ESide, float, float, int32_t,
                                  const std::vector<int64_t>&) {}
void FightMsgSender::DebugFightInfo(int32_t, const WarriorData*, const WarriorData*, const std::vector<float>&, float) {}
void FightMsgSender::DebugSkillFightInfo(int32_t, const WarriorData*, const WarriorData*, int32_t, int32_t,
                                         const std::vector<float>&, float) {}
void FightMsgSender::ShowNextWave() {}
void FightMsgSender::ShowNextRound(int32_t) {}

}  // namespace game
