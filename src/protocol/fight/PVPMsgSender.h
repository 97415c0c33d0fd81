#pragma once
// PVPMsgSender: the requests of real-time fights. Each operation builds its record and sends it
// with Client::SendMessage on the game server's name; ids 0xFC01..0xFC99 go to the fight server
// by that call. Nothing is kept for a resend and nothing waits for a reply. So far the
// cancelling of a matching, the resumption of a cut-off fight, the two opening requests of a
// fight, leaving it and switching the helper-skill group.
#include <cstdint>

#include "platform/engine/Math.h"

namespace game {

class Warrior;

class PVPMsgSender {
public:
    static constexpr int32_t SERVER_PVP_RELEASE_SKILL_REQ = 0xFC21;

    // The skill whose request carries the point the hero blinks to.
    static constexpr int32_t kBlinkSkill = 53100052;

    // Asks the fight server to release the army's skill at the target: 0xFC21 with both object
    // ids (0 for none) and (tx, tz) 0, or for the blink skill the point it blinks to along the
    // hero's facing; the army's pending real-time skill is cleared. A missing army sends nothing.
    static void ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo);
    // The hero's position + dir × the skill row's targetOffset (0 without a row), stopped short of
    // obstacles; the origin without a hero.
    static engine::Vector3 getBlinkTargetPos(int32_t skillNo, Warrior* warrior, engine::Vector3 dir);

    static constexpr int32_t SERVER_CANCEL_FIGHT_REQ = 0xC003;
    static constexpr int32_t SERVER_RECONNECT_FIGHT_REQ = 0xC017;

    // Cancels the player's matching on the game server: 0xC003, head only.
    static void cancelMatchingPvpReq();
    // Asks the game server to resume the real-time fight the role was in when it was cut off:
    // 0xC017, head only.
    static void ReconnectFightReq();


    static constexpr int32_t FIGHT_BEGIN_COUNT_DOWN_REQ = 0xFC33;
    static constexpr int32_t FIGHT_RECONNECT_COMPLETE_REQ = 0xFC42;
    static constexpr int32_t SERVER_QUIT_PVP_FIGHT_REQ = 0xFC39;
    static constexpr int32_t SERVER_SWITCH_SKILL_GROUP_REQ = 0xFC45;

    // This client is ready for the count-down: 0xFC33 to the fight server, head only.
    static void BeginCountDownReq();
    // The fight is rebuilt after a reconnection: 0xFC42 to the fight server, head only.
    static void ReConnectCompleteReq();
    // Leaves the real-time fight (the battle panel's quit button); head only, to the fight server.
    static void QuitPvpFightReq();
    // Asks the fight server to switch the helper-skill group; it answers with the switch event.
    static void SwitchSkillGroupReq();
};

}  // namespace game
