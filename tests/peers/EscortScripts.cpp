/*
 * Builds the escort replies and notices field by field from the caller's arguments. No state is
 * kept and nothing is derived: refresh counts, remaining tries and silver must be worked out by
 * the caller, who also keeps them consistent from one reply to the next. Some functions take the
 * result as an argument so that refusals can be scripted, while the help notices and the end of a
 * robbery fix it at 1.
 */
#include "peers/EscortScripts.h"

namespace peers::escort {

// Five uint8_t arguments follow the result, so a swapped pair compiles silently. The cart comes
// after the refresh counts here but before them in Rerolled.
std::shared_ptr<game::BiaocheQueryResp> State(int32_t result, uint8_t refreshes, uint8_t freeRefreshes, uint8_t cart,
                                              uint8_t escortsLeft, uint8_t robberiesLeft) {
    auto r = std::make_shared<game::BiaocheQueryResp>();
    r->setResult(result);
    r->setBiaocheRefNum(refreshes);
    r->setBiaocheFreeRefNum(freeRefreshes);
    r->setBiaocheType(cart);
    r->setLeftYabiaoNum(escortsLeft);
    r->setLeftJiebiaoNum(robberiesLeft);
    return r;
}

// The refresh counts are the values to report after the reroll, and the change is written with the
// sign given, so a cost is passed as negative.
std::shared_ptr<game::BiaocheRefResp> Rerolled(int32_t result, uint8_t cart, uint8_t sourceType, int32_t sourceChange,
                                               uint8_t refreshes, uint8_t freeRefreshes) {
    auto r = std::make_shared<game::BiaocheRefResp>();
    r->setResult(result);
    r->setBiaocheType(cart);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    r->setBiaocheRefNum(refreshes);
    r->setBiaocheFreeRefNum(freeRefreshes);
    return r;
}

std::shared_ptr<game::BiaocheVipBuyResp> Bought(int32_t result, uint8_t sourceType, int32_t sourceChange) {
    auto r = std::make_shared<game::BiaocheVipBuyResp>();
    r->setResult(result);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

std::shared_ptr<game::BiaocheStartResp> Started(int32_t result, uint8_t cart) {
    auto r = std::make_shared<game::BiaocheStartResp>();
    r->setResult(result);
    r->setBiaocheType(cart);
    return r;
}

// The silver is written whatever the result, so a caller scripting a refusal chooses that number
// too.
std::shared_ptr<game::BiaocheEndResp> Ended(int32_t result, const std::string& roleName, int32_t silver) {
    auto r = std::make_shared<game::BiaocheEndResp>();
    r->setResult(result);
    r->setRoleName(roleName);
    r->setSilverNum(silver);
    return r;
}

std::shared_ptr<game::BiaocheHelpNotifyResp> HelpAsked(int32_t friendRoleId, const std::string& friendName, int32_t silver) {
    auto r = std::make_shared<game::BiaocheHelpNotifyResp>();
    r->setResult(1);
    r->setFriendRoleId(friendRoleId);
    r->setFriendRoleName(friendName);
    r->setGetSilver(silver);
    return r;
}

// Carries the same friend and silver fields as HelpAsked, plus the help type that holds the
// answer.
std::shared_ptr<game::BiaocheHelpResp> HelpAnswer(int32_t friendRoleId, const std::string& friendName, uint8_t helpType,
                                                  int32_t silver) {
    auto r = std::make_shared<game::BiaocheHelpResp>();
    r->setResult(1);
    r->setFriendRoleId(friendRoleId);
    r->setFriendRoleName(friendName);
    r->setHelpType(helpType);
    r->setGetSilver(silver);
    return r;
}

std::shared_ptr<game::BiaocheHelpExecResp> HelpExecuted(int32_t result, int32_t helpRoleId) {
    auto r = std::make_shared<game::BiaocheHelpExecResp>();
    r->setResult(result);
    r->setHelpRoleId(helpRoleId);
    return r;
}

// No result is set on this notice; the part goes into the type field, as it does in RobberyEnd.
std::shared_ptr<game::BiaocheLanjieNotifyResp> Robbery(uint8_t part, const std::string& attacker,
                                                       const std::string& friendName) {
    auto r = std::make_shared<game::BiaocheLanjieNotifyResp>();
    r->setType1(part);
    r->setAttackRoleName(attacker);
    r->setFriendRoleName(friendName);
    return r;
}

// The outcome has its own field, apart from the result: a lost fight is still a reply with result
// 1.
std::shared_ptr<game::BiaocheFightEndResp> RobberyEnd(uint8_t part, uint8_t outcome, const std::string& attacker,
                                                      const std::string& friendName, int32_t silver) {
    auto r = std::make_shared<game::BiaocheFightEndResp>();
    r->setResult(1);
    r->setType1(part);
    r->setFightResult(outcome);
    r->setAttackRoleName(attacker);
    r->setFriendRoleName(friendName);
    r->setSilverNum(silver);
    return r;
}

}  // namespace peers::escort
