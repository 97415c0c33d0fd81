#pragma once
// PassNetworkMessage: the two requests around a stage fight. ReqStartFight sends the stage's
// start with the main hero's deployment line and the mode text "type,chapter,stage", which the
// stage controller reads back. RequestServerFightEnd reports the fight's end: one line per
// registered army in registry order (clones, and armies whose id is no number, left out) with
// its numeric id ("NPC_" dropped), NPC number and kind, side and HP ratio; the goal NPC's number
// as the kill target (16 bits; -1 none); the bags picked in the fight under their bag numbers
// (the stage controller's drop manager); the seconds fought (the stage's limit minus the time
// left; without a stage row the seconds counted, and 0 for the world map). The outcome itself
// is not sent. Main thread only.
//
// PassMessageDelayChecker guards one request: once armed (SetHasSendMsg) it counts frame time,
// and after MaxDelayTime seconds without a reply (SetHasReceivedMsg) it disarms, so the request
// may be sent again. It never re-arms by itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class ArmyFightingInfo;
class BattleWarriors;

class PassNetworkMessage {
public:
    static bool ReqStartFight(int32_t chapterNo, int32_t passNo, int32_t FbType, uint8_t fightType, uint8_t isFight);
    static bool RequestServerFightEnd(int64_t fightId);
    // The number of an army's report line ("NPC_" dropped); none (logged) for a text that is no
    // number, whose line is left out.
    static std::optional<int64_t> ArmyNumber(const std::string& armyId);
    // The report's kill-target field for the kill target's line number (`ArmyNumber`): the field
    // is 16 bits wide, so numbers up to 32767 go out whole. The stage's and the lane battle's
    // reports take it from here.
    static int16_t KillTargetId(int64_t lineNumber) { return static_cast<int16_t>(lineNumber); }
    // The activity fights' report lines: every registered army but clones in registry order, its
    // number, side and absolute HP (the activity server reads HP, not ratios); none without a
    // registry.
    static std::vector<std::shared_ptr<ArmyFightingInfo>> AbsoluteHpLines(const BattleWarriors* registry);
};

class PassMessageDelayChecker : public engine::Behaviour {
public:
    static constexpr float MaxDelayTime = 10.0f;
    void Update() override;
    void SetHasSendMsg() { m_bHasSendMsg = true; }
    void SetHasReceivedMsg() { m_bHasReceivedMsg = true; }

    bool m_bHasSendMsg = false;      // a request is out
    bool m_bHasReceivedMsg = false;  // its reply came
    float m_fDelayTime = 0;          // seconds counted while armed
};

}  // namespace game
