#pragma once
// TrainingMsgSender: the queries that open the defence activity screen and the mutual-attack
// matching screen. Both open the wait indicator first. Static, main thread.
#include <cstdint>

namespace game {

class TrainingMsgSender {
public:
    // The defence entry query: 0xE005, head only.
    static void DefendReq();
    // The mutual-attack match: 0xE001 {attType}, the kind chosen on the choice screen.
    static void AttackMutualReq(int32_t attType);
};

}  // namespace game
