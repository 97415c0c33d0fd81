#pragma once
// Scripts of the game server for the escort: the state (0xAC26), a re-roll (0xAC1B), the best
// cart bought (0xAC2E), the start (0xAC24), the end (0xAC21), the help notices and answers
// (0xAC2A, 0xAC1D, 0xAC1F), the robbery notice and outcome (0xAC27, 0xAC2B) and another player's
// cart (0xAC29). Shared by the tests and the local game server.
#include <cstdint>
#include <memory>
#include <string>

#include "net/records/EscortRecords.h"

namespace peers::escort {

// Re-rolls made, free re-rolls left, the cart offered, escorts and robberies left.
std::shared_ptr<game::BiaocheQueryResp> State(int32_t result, uint8_t refreshes, uint8_t freeRefreshes, uint8_t cart,
                                              uint8_t escortsLeft, uint8_t robberiesLeft);
std::shared_ptr<game::BiaocheRefResp> Rerolled(int32_t result, uint8_t cart, uint8_t sourceType, int32_t sourceChange,
                                               uint8_t refreshes, uint8_t freeRefreshes);
std::shared_ptr<game::BiaocheVipBuyResp> Bought(int32_t result, uint8_t sourceType, int32_t sourceChange);
std::shared_ptr<game::BiaocheStartResp> Started(int32_t result, uint8_t cart);
std::shared_ptr<game::BiaocheEndResp> Ended(int32_t result, const std::string& roleName, int32_t silver);
std::shared_ptr<game::BiaocheHelpNotifyResp> HelpAsked(int32_t friendRoleId, const std::string& friendName, int32_t silver);
std::shared_ptr<game::BiaocheHelpResp> HelpAnswer(int32_t friendRoleId, const std::string& friendName, uint8_t helpType,
                                                  int32_t silver);
std::shared_ptr<game::BiaocheHelpExecResp> HelpExecuted(int32_t result, int32_t helpRoleId);
std::shared_ptr<game::BiaocheLanjieNotifyResp> Robbery(uint8_t part, const std::string& attacker,
                                                       const std::string& friendName);
std::shared_ptr<game::BiaocheFightEndResp> RobberyEnd(uint8_t part, uint8_t outcome, const std::string& attacker,
                                                      const std::string& friendName, int32_t silver);

}  // namespace peers::escort
