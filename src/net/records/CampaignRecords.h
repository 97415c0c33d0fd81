#pragma once
// Campaign records: the whole campaign state (0xA852 and 0xA854), a gate's chest (0xA857 /
// 0xA858), the changed hero states and one gate's new state the server pushes (0xA860), and
// the state of one own hero in a mode formation (shared with the training-field fights).
// Fields in wire order; 0xA851 and 0xA853 are heads without a body. `BuyCampaignResp` and the
// challenge records have no message id and no user.
#include <cstdint>
#include <memory>
#include <string>

#include "net/MessageBody.h"
#include "net/records/PveFightRecords.h"

namespace game {

// One own hero in a mode formation: the HP it has lost and whether it can still fight.
class CampaignHeroRe final : public MessageBody {
    GAME_RECORD(CampaignHeroRe)
    GAME_FIELD(int32_t, heroId, HeroId)          // the owned hero's id
    GAME_FIELD(uint8_t, deployPos, DeployPos)    // slot counted from 1; 0 not placed
    GAME_FIELD(uint8_t, heroStatus, HeroStatus)  // 1 able to fight, 0 fallen
    GAME_FIELD(int32_t, cutHp, CutHp)            // HP lost so far, carried from gate to gate
public:
    CampaignHeroRe() = default;
    CampaignHeroRe(int32_t heroId_, uint8_t deployPos_, uint8_t heroStatus_, int32_t cutHp_)
        : heroId(heroId_), deployPos(deployPos_), heroStatus(heroStatus_), cutHp(cutHp_) {}
    void setSequnce(ProtocolSequence& ps) const override;
};

// One defending hero of a gate.
class CampaignDeployRe final : public MessageBody {
    GAME_RECORD(CampaignDeployRe)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(uint8_t, deployPos, DeployPos)
    GAME_FIELD(int32_t, heroLevel, HeroLevel)
    GAME_FIELD(int32_t, star, Star)
    GAME_FIELD(int32_t, quality, Quality)
    GAME_FIELD(int32_t, fightValue, FightValue)
    GAME_FIELD(int32_t, hp, Hp)          // not read
    GAME_FIELD(int32_t, currHp, CurrHp)  // not read
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One gate: its number (campaign gate table row), whether its chest is taken, its defenders.
class CampaignBattleRe final : public MessageBody {
    GAME_RECORD(CampaignBattleRe)
    GAME_FIELD(int32_t, battleNo, BattleNo)
    GAME_FIELD(uint8_t, isGetPrize, IsGetPrize)  // 1 the chest has been taken
    GAME_FIELD(std::string, defendRoleName, DefendRoleName)
    GAME_FIELD(int32_t, size, Size)
    GAME_FIELD(RecordList<CampaignDeployRe>, heros, Heros)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA852 and 0xA854: the whole campaign state.
class QueryCampaignResp final : public MessageBody {
    GAME_RECORD(QueryCampaignResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, resetNum, ResetNum)                    // resets used
    GAME_FIELD(int32_t, lastFightBattleNo, LastFightBattleNo)  // the gate the player stands at
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<CampaignHeroRe>, list, List)
    GAME_FIELD(int32_t, battleCount, BattleCount)
    GAME_FIELD(RecordList<CampaignBattleRe>, battleList, BattleList)
public:
    void setSequnce(ProtocolSequence& ps) const override;
    // The lists, changed in place by the patches of 0xA858 and 0xA860.
    RecordList<CampaignHeroRe>& heroes() { return list; }
    RecordList<CampaignBattleRe>& gates() { return battleList; }
};

// 0xA857, client -> game server: take the chest of that gate.
class GetCampaignPrizeReq final : public MessageBody {
    GAME_RECORD(GetCampaignPrizeReq)
    GAME_FIELD(int32_t, battleNo, BattleNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA858: the chest's new state and its prizes.
class GetCampaignPrizeResp final : public MessageBody {
    GAME_RECORD(GetCampaignPrizeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, battleNo, BattleNo)
    GAME_FIELD(uint8_t, isGetPrize, IsGetPrize)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<BattlePrize>, prize, Prize)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA860, pushed by the server: changed hero states and one gate's new state (inline).
class QueryCampaignHeroResp final : public MessageBody {
    GAME_RECORD(QueryCampaignHeroResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, heroIdStr, HeroIdStr)  // not used
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<CampaignHeroRe>, list, List)
    GAME_FIELD(std::shared_ptr<CampaignBattleRe>, battleInfo, BattleInfo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- Kept for the wire contract: no message id, nothing sends or reads them ----

class BuyCampaignResp final : public MessageBody {
    GAME_RECORD(BuyCampaignResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, resetLimit, ResetLimit)
    GAME_FIELD(int32_t, buyNum, BuyNum)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class StartChallengeBattleReq final : public MessageBody {
    GAME_RECORD(StartChallengeBattleReq)
    GAME_FIELD(int32_t, challengeTypeNo, ChallengeTypeNo)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleId, BattleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class StartChallengeBattleResp final : public MessageBody {
    GAME_RECORD(StartChallengeBattleResp)
    GAME_FIELD(int32_t, result, Result)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class GuideReq final : public MessageBody {
    GAME_RECORD(GuideReq)
    GAME_FIELD(int32_t, battleTypeNo, BattleTypeNo)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class GuideResp final : public MessageBody {
    GAME_RECORD(GuideResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, battleTypeNo, BattleTypeNo)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, guideId, GuideId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class BattleRe final : public MessageBody {
    GAME_RECORD(BattleRe)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, battleTypeNo, BattleTypeNo)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, battleId, BattleId)
    GAME_FIELD(int32_t, starNum, StarNum)
    GAME_FIELD(int32_t, canFightNum, CanFightNum)
    GAME_FIELD(int64_t, fightTime, FightTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class PrizeRe final : public MessageBody {
    GAME_RECORD(PrizeRe)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, battleTypeNo, BattleTypeNo)
    GAME_FIELD(int32_t, chapterNo, ChapterNo)
    GAME_FIELD(int32_t, prizeId, PrizeId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class QueryChallengeDetailResp final : public MessageBody {
    GAME_RECORD(QueryChallengeDetailResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, count, Count)
    GAME_FIELD(RecordList<BattleRe>, list, List)
    GAME_FIELD(int32_t, prizeNum, PrizeNum)
    GAME_FIELD(RecordList<PrizeRe>, prizes, Prizes)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
