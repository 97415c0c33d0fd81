#pragma once
// AttackMutualPVPMsgSender: the team battle's requests to the game server. So far only the
// cancelling of a team matching, which leaving or failing a real-time fight also sends.
#include <cstdint>

namespace game {

class AttackMutualPVPMsgSender {
public:
    static constexpr int32_t SERVER_MUTUAL_CANCEL_REQ = 0xC043;

    // Cancels the team's matching: 0xC043, head only.
    static void MutualCancel();
};

}  // namespace game
