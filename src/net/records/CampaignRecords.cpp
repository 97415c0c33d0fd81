/*
 * Sets out the wire order of the campaign and challenge records, from single heroes and gates up
 * to the replies that carry them. Gates and hero states are described once and reused by name, so
 * a change to CampaignHeroRe or CampaignBattleRe alters both the full state and the pushed update.
 * Lists take their length from a count sent before them, while a single nested record has none.
 */
#include "net/records/CampaignRecords.h"

namespace game {

void CampaignHeroRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("deployPos", 0);
    ps.add("heroStatus", 0);
    ps.add("cutHp", 0);
}

void CampaignDeployRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroNo", 0);
    ps.add("deployPos", 0);
    ps.add("heroLevel", 0);
    ps.add("star", 0);
    ps.add("quality", 0);
    ps.add("fightValue", 0);
    // The client reads neither hp nor currHp, yet both must stay listed: they take up 8 bytes by
    // their declared types, and the next defender starts after them.
    ps.add("hp", 0);
    ps.add("currHp", 0);
}

void CampaignBattleRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("battleNo", 0);
    ps.add("isGetPrize", 0);
    ps.add("defendRoleName", 0);
    ps.add("size", 0);
    ps.addObjectArray("heros", "CampaignDeployRe", "size");
}

void QueryCampaignResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("resetNum", 0);
    ps.add("lastFightBattleNo", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "CampaignHeroRe", "count");
    // The second count comes after the first list, not beside the first count. With count 2 and
    // battleCount 1 the order is 2, two heroes, 1, one gate. Grouping the counts together would
    // make hero data be read as a count.
    ps.add("battleCount", 0);
    ps.addObjectArray("battleList", "CampaignBattleRe", "battleCount");
}

void GetCampaignPrizeReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("battleNo", 0);
}

void GetCampaignPrizeResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("battleNo", 0);
    ps.add("isGetPrize", 0);
    ps.add("prizeNum", 0);
    ps.addObjectArray("prize", "BattlePrize", "prizeNum");
}

void QueryCampaignHeroResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    // Unused by the client, but it holds its place in front of count.
    ps.add("heroIdStr", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "CampaignHeroRe", "count");
    // One gate placed inline, so no count precedes it. The gate's own size field still sets how
    // many defenders follow inside it.
    ps.addObject("battleInfo", "CampaignBattleRe");
}

void BuyCampaignResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("resetLimit", 0);
    ps.add("buyNum", 0);
}

void StartChallengeBattleReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("challengeTypeNo", 0);
    ps.add("chapterNo", 0);
    ps.add("battleId", 0);
}

void StartChallengeBattleResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void GuideReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("battleTypeNo", 0);
    ps.add("chapterNo", 0);
}

void GuideResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("battleTypeNo", 0);
    ps.add("chapterNo", 0);
    ps.add("guideId", 0);
}

void BattleRe::setSequnce(ProtocolSequence& ps) const {
    // Each list entry carries its own result, separate from the result that opens
    // QueryChallengeDetailResp.
    ps.add("result", 0);
    ps.add("battleTypeNo", 0);
    ps.add("chapterNo", 0);
    ps.add("battleId", 0);
    ps.add("starNum", 0);
    ps.add("canFightNum", 0);
    ps.add("fightTime", 0);
}

void PrizeRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("battleTypeNo", 0);
    ps.add("chapterNo", 0);
    ps.add("prizeId", 0);
}

void QueryChallengeDetailResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "BattleRe", "count");
    ps.add("prizeNum", 0);
    ps.addObjectArray("prizes", "PrizeRe", "prizeNum");
}

GAME_REGISTER_RECORD(CampaignHeroRe)
GAME_REGISTER_RECORD(CampaignDeployRe)
GAME_REGISTER_RECORD(CampaignBattleRe)
GAME_REGISTER_RECORD(QueryCampaignResp)
GAME_REGISTER_RECORD(GetCampaignPrizeReq)
GAME_REGISTER_RECORD(GetCampaignPrizeResp)
GAME_REGISTER_RECORD(QueryCampaignHeroResp)
GAME_REGISTER_RECORD(BuyCampaignResp)
GAME_REGISTER_RECORD(StartChallengeBattleReq)
GAME_REGISTER_RECORD(StartChallengeBattleResp)
GAME_REGISTER_RECORD(GuideReq)
GAME_REGISTER_RECORD(GuideResp)
GAME_REGISTER_RECORD(BattleRe)
GAME_REGISTER_RECORD(PrizeRe)
GAME_REGISTER_RECORD(QueryChallengeDetailResp)

}  // namespace game
