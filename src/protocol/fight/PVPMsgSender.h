#pragma once
// PVPMsgSender: the requests of real-time fights. Each operation builds its record and sends it
// with Client::SendMessage on the game server's name; ids 0xFC01..0xFC99 go to the fight server
// by that call. Nothing is kept for a resend and nothing waits for a reply; a request whose
// connection is down is simply not sent. Only the rank page, the own rank and the award
// requests open the network wait indicator (their replies close it). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class NetworkTransformChangeInfo;
class AttackBackPosSyncReq;
class Troops;
class Warrior;

class PVPMsgSender {
public:
    static constexpr int32_t SERVER_SUBMIT_FIGHT_REQ = 0xC001;
    static constexpr int32_t SERVER_CANCEL_FIGHT_REQ = 0xC003;
    static constexpr int32_t SERVER_QUERY_SYNCPVP_INFO_REQ = 0xC009;
    static constexpr int32_t SERVER_QUERY_SYNCPVP_RANK_INFO_REQ = 0xC011;
    static constexpr int32_t SERVER_FIGHT_HISTORY_REQ = 0xC013;
    static constexpr int32_t SERVER_GET_SYNC_PVP_AWARD_REQ = 0xC015;
    static constexpr int32_t SERVER_RECONNECT_FIGHT_REQ = 0xC017;
    static constexpr int32_t SERVER_LOCATION_USER_RANK_REQ = 0xC019;
    static constexpr int32_t SERVER_PVP_REQ = 0xFC11;
    static constexpr int32_t SERVER_TRANSFORM_CHANGE_REQ = 0xFC15;
    static constexpr int32_t SERVER_PVP_RELEASE_SKILL_REQ = 0xFC21;
    static constexpr int32_t SERVER_COMMON_ATTACK_REQ = 0xFC31;
    static constexpr int32_t FIGHT_BEGIN_COUNT_DOWN_REQ = 0xFC33;
    static constexpr int32_t SERVER_SUMMON_REQ = 0xFC38;
    static constexpr int32_t SERVER_QUIT_PVP_FIGHT_REQ = 0xFC39;
    static constexpr int32_t FIGHT_RECONNECT_COMPLETE_REQ = 0xFC42;
    static constexpr int32_t SERVER_ATTACK_BACK_POS_REQ = 0xFC44;
    static constexpr int32_t SERVER_SWITCH_SKILL_GROUP_REQ = 0xFC45;
    static constexpr int32_t SERVER_HERO_SPRINT_REQ = 0xFC66;
    // The one skill whose request carries a target point (a blink).
    static constexpr int32_t kBlinkSkillNo = 53100052;

    // ---- game server: matching and the arena standing -------------------------------------
    static void matchingPvpReq();        // 0xC001, head only
    static void cancelMatchingPvpReq();  // 0xC003, head only
    static void queryBaseInfoReq();      // 0xC009, head only
    // 0xC011 {startIndex}, behind the wait indicator.
    static void queryRankInfoReq(int32_t startIndex);
    static void locationUserRankReq();   // 0xC019, head only, behind the wait indicator
    static void queryFightHistroyReq();  // 0xC013, head only
    // 0xC015 {stage}, behind the wait indicator.
    static void getAwardReq(uint8_t militaryRank);
    // Asks the game server to resume the real-time fight the role was in when it was cut off:
    // 0xC017, head only.
    static void ReconnectFightReq();

    // ---- fight server ------------------------------------------------------------------------
    static void reqPVP();  // 0xFC11, head only
    // This client is ready for the count-down: shows the "waiting for the other player" tip
    // unless the fight is over, then 0xFC33, head only.
    static void BeginCountDownReq();
    // The fight is rebuilt after a reconnection: 0xFC42, head only.
    static void ReConnectCompleteReq();
    // Leaves the real-time fight: closes the floating tip, then 0xFC39, head only.
    static void QuitPvpFightReq();
    // Asks for the switch of the helper-skill group: 0xFC45, head only.
    static void SwitchSkillGroupReq();
    // 0xFC21: the army's pending real-time skill is cleared; ids (0 for a missing record or
    // target), the skill and, for the blink skill only, the x and z of its landing point.
    static void ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo);
    // 0xFC31 for the player's own armies only: the army and its current target (0 when told
    // there is none or it has none).
    static void CommonAttackReq(Warrior* warrior, bool isTargetAttackWarriorNull);
    // 0xFC38: the summon points of the Summon row; a missing row is logged and sends nothing.
    static void ReleaseSummonSkillReq(Warrior* warrior, int32_t skillNo, const std::string& summonNo);
    // 0xFC66: the point short of the army's current target where the sprint ends; no target,
    // nothing sent.
    static void HeroQuickMoveReq(Troops* troops);
    // 0xFC44 with the given record.
    static void AttackBackPosReq(std::shared_ptr<AttackBackPosSyncReq> req);
    // 0xFC15: {infoCount = the list's length, the list}; an empty list still sends.
    static void TransformUpdateReq(std::vector<std::shared_ptr<NetworkTransformChangeInfo>> transformUpdateList);

    // The blink's landing point: the hero's position plus dir times the skill row's
    // targetOffset, moved to the nearest walkable point. No hero: the zero point; no skill
    // row: the hero's position (logged).
    static engine::Vector3 getBlinkTargetPos(int32_t skillNo, const Warrior& warrior, engine::Vector3 dir);
};

}  // namespace game
