/*
 * Turns plain figures into world boss, rank list and sweep replies, and installs the boss fight on
 * a peer. The reply builders are stateless and pass the caller's figures on unchecked, so a test
 * can also script odd or refused results. The fight setup instead registers handlers that answer
 * later, reusing the stage scripts' replies and changing the fields that mark a boss fight.
 */
#include "peers/BossScripts.h"

#include "peers/GamePeer.h"
#include "peers/StageScripts.h"

namespace peers::boss {

// With the defaults the boss has 500000 of 5000000 HP left, a tenth. `result` is copied too, so a
// refusal still carries the other figures.
std::shared_ptr<game::QueryWorldBossResp> Query(const Standing& s) {
    auto r = std::make_shared<game::QueryWorldBossResp>();
    r->setResult(s.result);
    r->setRank(s.rank);
    r->setBestAttHp(s.bestAttHp);
    r->setTodayAttHp(s.todayAttHp);
    r->setNextTime(s.nextTime);
    r->setAllHp(s.allHp);
    r->setNowHp(s.nowHp);
    r->setBossLv(s.bossLv);
    return r;
}

std::shared_ptr<game::refreshTimeResp> Reset(int32_t result, uint8_t sourceType, int32_t change) {
    auto r = std::make_shared<game::refreshTimeResp>();
    r->setResult(result);
    r->setSourceType(sourceType);
    r->setSourceChange(change);
    return r;
}

void Fight(GamePeer& peer, int64_t heroId, int32_t heroNo, const std::string& mode) {
    // The handler captures its values by copy because it runs after this function has returned.
    peer.OnRequestReplies(
        0xAA01, [] { return std::make_shared<game::StartFightReq>(); },
        [heroId, heroNo, mode](const game::MessageBody* r) {
            const auto& req = static_cast<const game::StartFightReq&>(*r);
            // Any other fight type gets the start reply alone with result 0, and no into-fight
            // reply follows it.
            if (req.getFightType() != 15) {
                auto refused = stage::StartReply();
                refused->setResult(0);
                return std::vector<GamePeer::Outgoing>{{0xAA02, refused}};
            }
            auto into = stage::IntoFightReply(15, mode, heroId, heroNo);
            into->setId(7301);
            return std::vector<GamePeer::Outgoing>{{0xAA02, stage::StartReply()}, {0xAA07, into}};
        });
    // This record is built once, at registration, so its fight type is set before the peer
    // receives it.
    auto lost = stage::LostReply();
    lost->setFightType(15);
    peer.OnMessage(0xAA09, 0xAA06, lost);
}

// Levels cycle with the entry number: entry 1 has 39, entry 9 has 31, entry 10 has 40 and entry 11
// has 39 again. The own rank and values are independent of the entries. A `count` of 0 or less
// gives an empty list, with `count` still sent as given.
std::shared_ptr<game::RankResp> RankList(int32_t rankType, int32_t count, int32_t myRank, int64_t myParam,
                                         int64_t myPerMax) {
    game::RecordList<game::RankInfo> list;
    for (int32_t i = 1; i <= count; ++i) {
        auto e = std::make_shared<game::RankInfo>();
        e->setRoleId(100000 + i);
        e->setHeroNo(30000001);
        e->setLevel(40 - i % 10);
        e->setName("Role" + std::to_string(i));
        // The LL factor makes the product 64-bit, so a large entry number does not overflow
        // int32_t.
        e->setParam(1000LL * i);
        e->setPerMax(100LL * i);
        e->setRankNum(i);
        list.push_back(e);
    }
    auto r = std::make_shared<game::RankResp>();
    r->setResult(1);
    r->setRankType(rankType);
    r->setCount(count);
    r->setList(std::move(list));
    r->setMyRank(myRank);
    r->setMyParam(myParam);
    r->setMyPerMax(myPerMax);
    return r;
}

// Scores fall by one per entry: 499, 498 and so on, reaching 0 at entry 500 and going negative
// after it. The entries are given no rank number, so their order alone shows the place. No result
// is set on this reply.
std::shared_ptr<game::MutualQueryRankResp> MutualList(int32_t count, int32_t myRank, int32_t myValue) {
    game::RecordList<game::MutualQueryRankInfo> list;
    for (int32_t i = 1; i <= count; ++i) {
        auto e = std::make_shared<game::MutualQueryRankInfo>();
        e->setScroeValue(500 - i);
        e->setName("Foe" + std::to_string(i));
        e->setRoleId(200000 + i);
        e->setHeroNo(30000001);
        e->setLevel(30);
        list.push_back(e);
    }
    auto r = std::make_shared<game::MutualQueryRankResp>();
    r->setMyRank(myRank);
    r->setMyValue(myValue);
    r->setCount(count);
    r->setList(std::move(list));
    return r;
}

// `runs` is not derived from the prizes: two runs with prizes marked sweep 1, 1 and 2 give a prize
// count of 3 and a sweep of 2. The fights left stay at 5 whatever `runs` is.
std::shared_ptr<game::SweepResp> Sweep(uint8_t type, int32_t chapter, int32_t no, int32_t runs,
                                       const std::vector<Prize>& prizes) {
    game::RecordList<game::BattlePrize> list;
    for (const Prize& p : prizes) {
        auto prize = std::make_shared<game::BattlePrize>();
        prize->setNo(p.no);
        prize->setNum(p.num);
        prize->setItemType(p.itemType);
        prize->setSweep(p.sweep);
        list.push_back(prize);
    }
    auto r = std::make_shared<game::SweepResp>();
    r->setResult(1);
    r->setPrizeNum(static_cast<int32_t>(list.size()));
    r->setPrize(std::move(list));
    r->setChapterType(type);
    r->setChapterNo(chapter);
    r->setBattleNo(no);
    r->setCanFightNum(5);
    r->setSweep(runs);
    return r;
}

}  // namespace peers::boss
