#pragma once
// The escort's records: the state and re-roll of the cart offered, its purchase, the start
// and end of an escort, the help asked of a friend with its notice and answer, another
// player's cart and the robbery notices.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xAC26: the escort state: re-rolls made (the price of the next paid one rests on it), free
// re-rolls left, the cart offered, escorts and robberies left.
class BiaocheQueryResp final : public MessageBody {
    GAME_RECORD(BiaocheQueryResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, biaocheRefNum, BiaocheRefNum)
    GAME_FIELD(uint8_t, biaocheFreeRefNum, BiaocheFreeRefNum)
    GAME_FIELD(uint8_t, biaocheType, BiaocheType)
    GAME_FIELD(uint8_t, leftYabiaoNum, LeftYabiaoNum)
    GAME_FIELD(uint8_t, leftJiebiaoNum, LeftJiebiaoNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC1B: the cart after a re-roll, its price (sourceChange added to resource sourceType) and the
// re-roll counters.
class BiaocheRefResp final : public MessageBody {
    GAME_RECORD(BiaocheRefResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, biaocheType, BiaocheType)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
    GAME_FIELD(uint8_t, biaocheRefNum, BiaocheRefNum)
    GAME_FIELD(uint8_t, biaocheFreeRefNum, BiaocheFreeRefNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC2E: the best cart (grade 5) bought at that price.
class BiaocheVipBuyResp final : public MessageBody {
    GAME_RECORD(BiaocheVipBuyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, sourceType, SourceType)
    GAME_FIELD(int32_t, sourceChange, SourceChange)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC24: the escort started with a cart of that grade.
class BiaocheStartResp final : public MessageBody {
    GAME_RECORD(BiaocheStartResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, biaocheType, BiaocheType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Sent by no screen: the end is asked with the head-only 0xAC20.
class BiaocheEndReq final : public MessageBody {
    GAME_RECORD(BiaocheEndReq)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC21: the silver the escort earned (roleName is not read).
class BiaocheEndResp final : public MessageBody {
    GAME_RECORD(BiaocheEndResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, silverNum, SilverNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC1C: ask a friend to escort along.
class BiaocheHelpReq final : public MessageBody {
    GAME_RECORD(BiaocheHelpReq)
    GAME_FIELD(int32_t, helpRoleId, HelpRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC2A: to the friend asked: who asks and the silver offered.
class BiaocheHelpNotifyResp final : public MessageBody {
    GAME_RECORD(BiaocheHelpNotifyResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, friendRoleId, FriendRoleId)
    GAME_FIELD(std::string, friendRoleName, FriendRoleName)
    GAME_FIELD(int32_t, getSilver, GetSilver)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC1E: the answer to the player who asked; helpType 1 agrees, 2 refuses.
class BiaocheHelpExecReq final : public MessageBody {
    GAME_RECORD(BiaocheHelpExecReq)
    GAME_FIELD(int32_t, beHelpRoleId, BeHelpRoleId)
    GAME_FIELD(uint8_t, helpType, HelpType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC1F: helpRoleId not 0: the own role now escorts for a friend.
class BiaocheHelpExecResp final : public MessageBody {
    GAME_RECORD(BiaocheHelpExecResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, helpRoleId, HelpRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC1D: to the player who asked: the friend's answer (helpType 1 agreed).
class BiaocheHelpResp final : public MessageBody {
    GAME_RECORD(BiaocheHelpResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, friendRoleId, FriendRoleId)
    GAME_FIELD(std::string, friendRoleName, FriendRoleName)
    GAME_FIELD(uint8_t, helpType, HelpType)
    GAME_FIELD(int32_t, getSilver, GetSilver)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC28: inspect another player's cart.
class BiaocheQueryOtherReq final : public MessageBody {
    GAME_RECORD(BiaocheQueryOtherReq)
    GAME_FIELD(int32_t, otherRoleId, OtherRoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC29: another player's cart: its owner, grade, robberies left, silver and the escorting friend
// (helpRoleId 0: none).
class BiaocheQueryOtherResp final : public MessageBody {
    GAME_RECORD(BiaocheQueryOtherResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, otherRoleId, OtherRoleId)
    GAME_FIELD(std::string, otherRoleName, OtherRoleName)
    GAME_FIELD(int32_t, otherRoleFightValue, OtherRoleFightValue)
    GAME_FIELD(uint8_t, otherRoleBiaocheType, OtherRoleBiaocheType)
    GAME_FIELD(uint8_t, otherRoleLeftJiebiaoNum, OtherRoleLeftJiebiaoNum)
    GAME_FIELD(int16_t, otherHeroLv, OtherHeroLv)
    GAME_FIELD(int32_t, otherRoleHeroNo, OtherRoleHeroNo)
    GAME_FIELD(int32_t, getSilver, GetSilver)
    GAME_FIELD(int32_t, helpRoleId, HelpRoleId)
    GAME_FIELD(std::string, helpRoleName, HelpRoleName)
    GAME_FIELD(int32_t, helpRoleFightValue, HelpRoleFightValue)
    GAME_FIELD(int16_t, helpRoleLv, HelpRoleLv)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC27: a robbery of a cart started; type1 the receiving player's part (1 own cart, 2 a friend's
// cart helped, 3 the robber).
class BiaocheLanjieNotifyResp final : public MessageBody {
    GAME_RECORD(BiaocheLanjieNotifyResp)
    GAME_FIELD(uint8_t, type1, Type1)
    GAME_FIELD(std::string, attackRoleName, AttackRoleName)
    GAME_FIELD(std::string, friendRoleName, FriendRoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xAC2B: a robbery ended: the part as in the notice, the outcome 1 or 2, the silver of the
// outcome.
class BiaocheFightEndResp final : public MessageBody {
    GAME_RECORD(BiaocheFightEndResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(uint8_t, type1, Type1)
    GAME_FIELD(uint8_t, fightResult, FightResult)
    GAME_FIELD(std::string, attackRoleName, AttackRoleName)
    GAME_FIELD(std::string, friendRoleName, FriendRoleName)
    GAME_FIELD(int32_t, silverNum, SilverNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
