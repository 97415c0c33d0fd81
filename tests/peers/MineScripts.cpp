/*
 * Builds the mine replies and pushes as filled records and keeps no state between calls. MapMine,
 * Held and Log make the single records; OnMap, Own, HelpReply and Deployed wrap mines in a reply
 * with result 1, and WithLogs adds defence records to a reply such as one from Own. Lists come in
 * by value and are moved into the reply, their count being read first. Prize differs, as its count
 * comes from the caller.
 */
#include "peers/MineScripts.h"

namespace peers::mine {

std::shared_ptr<game::SceneMineRe> MapMine(int32_t mineId, int32_t position, int32_t mineNo, int64_t createTime,
                                           int32_t occupiers) {
    auto r = std::make_shared<game::SceneMineRe>();
    r->setMineId(mineId);
    r->setPosition(position);
    r->setMineNo(mineNo);
    r->setCreateTime(createTime);
    r->setZlNum(occupiers);
    return r;
}

// Makes two nested records: the role's occupation with its point, name and end time, and around it
// the mine with the heroes. `start` serves as the creation time of both. Hero level, hero number
// and fight value are fixed, so a test that depends on them has to set them on the result.
std::shared_ptr<game::MineInfoRe> Held(int32_t mineId, int32_t pointId, int32_t mineNo, int32_t roleId,
                                       const std::string& name, int64_t start, int64_t end,
                                       const std::vector<int32_t>& heroIds) {
    auto role = std::make_shared<game::MineRoleRe>();
    role->setMinePointId(pointId);
    role->setRoleId(roleId);
    role->setRoleName(name);
    role->setHeroLevel(10);
    role->setHeroNo(30000001);
    role->setFightValue(10000);
    role->setCreateTime(start);
    role->setEndTime(end);
    role->setCount(0);
    auto r = std::make_shared<game::MineInfoRe>();
    r->setMineId(mineId);
    // The mine's id doubles as its position; a caller that needs another one sets it afterwards.
    r->setPosition(mineId);
    r->setMineNo(mineNo);
    r->setCreateTime(start);
    game::RecordList<game::MineHeroRe> heroes;
    for (size_t i = 0; i < heroIds.size(); ++i) {
        auto h = std::make_shared<game::MineHeroRe>();
        // Slots count from 1: heroIds {7, 9} puts 7 at position 1 and 9 at position 2. The cast
        // holds up to 255 heroes.
        h->setPosition(static_cast<uint8_t>(i + 1));
        h->setHeroId(heroIds[i]);
        heroes.push_back(h);
    }
    // The size has to be read before the next line moves the list away.
    r->setCount(static_cast<int32_t>(heroes.size()));
    r->setHeros(std::move(heroes));
    r->setZlDetail(role);
    return r;
}

std::shared_ptr<game::QueryMineResp> Own(int32_t made, int32_t limit, int32_t bought, const std::string& gone,
                                         Mines held, Mines ended) {
    auto r = std::make_shared<game::QueryMineResp>();
    r->setResult(1);
    r->setMineNum(made);
    r->setMineLimit(limit);
    r->setBuyMine(bought);
    r->setIdStr(gone);
    // The two lists have separate counters: setCount goes with the held mines, setSize with the
    // ended ones.
    r->setCount(static_cast<int32_t>(held.size()));
    r->setList(std::move(held));
    r->setSize(static_cast<int32_t>(ended.size()));
    r->setEndlist(std::move(ended));
    // WithLogs overwrites this number when it puts the records in.
    r->setDefendCount(0);
    return r;
}

// A test sets just the entry fields it cares about; the defaults of LogEntry fill the rest.
std::shared_ptr<game::MineDefendLogRe> Log(const LogEntry& e) {
    auto r = std::make_shared<game::MineDefendLogRe>();
    r->setPosition(e.position);
    r->setMineNo(e.mineNo);
    r->setRoleName(e.roleName);
    r->setRoleHeroNo(e.roleHeroNo);
    r->setRoleLevel(e.roleLevel);
    r->setHelpRoleId(e.helpRoleId);
    r->setAttackRoleName(e.attackName);
    r->setAttackRoleHeroNo(e.attackHeroNo);
    r->setAttackRoleLevel(e.attackLevel);
    r->setGetNum(e.getNum);
    r->setFightResult(e.fightResult);
    r->setTime(e.time);
    return r;
}

// Changes the reply in place and returns the same pointer, so it can wrap a call to Own directly.
// `resp` must not be null, and records set earlier are replaced.
std::shared_ptr<game::QueryMineResp> WithLogs(std::shared_ptr<game::QueryMineResp> resp,
                                              std::vector<std::shared_ptr<game::MineDefendLogRe>> logs) {
    resp->setDefendCount(static_cast<int32_t>(logs.size()));
    resp->setDefendList(std::move(logs));
    return resp;
}

std::shared_ptr<game::PopRedPointResp> RedDots(bool rewards, bool records) {
    auto r = std::make_shared<game::PopRedPointResp>();
    r->setResult(1);
    // Each kind is the bit of its own number: rewards give 1 << 23 = 8388608, records 1 << 24 =
    // 16777216, both together 25165824 and neither 0. The parentheses are needed because | binds
    // tighter than ?:.
    r->setRedPoint((rewards ? 1 << 23 : 0) | (records ? 1 << 24 : 0));
    return r;
}

std::shared_ptr<game::QuerySceneMineResp> OnMap(std::vector<std::shared_ptr<game::SceneMineRe>> mines) {
    auto r = std::make_shared<game::QuerySceneMineResp>();
    r->setResult(1);
    r->setIdStr("");
    r->setCount(static_cast<int32_t>(mines.size()));
    r->setList(std::move(mines));
    return r;
}

std::shared_ptr<game::MineGetPrizeResp> Prize(int32_t mineId, int32_t pointId, int32_t count,
                                              const std::vector<std::pair<std::string, int32_t>>& prizes) {
    auto r = std::make_shared<game::MineGetPrizeResp>();
    r->setResult(1);
    r->setMineId(mineId);
    r->setMinePointId(pointId);
    // Not derived from `prizes`, so a test can announce 5 and list 2.
    r->setCount(count);
    game::RecordList<game::BattlePrize> list;
    for (const auto& [no, num] : prizes) {
        auto p = std::make_shared<game::BattlePrize>();
        p->setNo(no);
        p->setNum(num);
        list.push_back(p);
    }
    r->setList(std::move(list));
    return r;
}

// `own` fills the list and its count, while `mine` travels in its own field and is not counted.
std::shared_ptr<game::MineHelpResp> HelpReply(int32_t action, Mines own, std::shared_ptr<game::MineInfoRe> mine) {
    auto r = std::make_shared<game::MineHelpResp>();
    r->setResult(1);
    r->setAction(action);
    r->setCount(static_cast<int32_t>(own.size()));
    r->setList(std::move(own));
    r->setMineInfo(std::move(mine));
    return r;
}

std::shared_ptr<game::MineDeployResp> Deployed(std::shared_ptr<game::MineInfoRe> mine) {
    auto r = std::make_shared<game::MineDeployResp>();
    r->setResult(1);
    r->setMineInfo(std::move(mine));
    return r;
}

std::shared_ptr<game::InviteMineHelpResp> Invited(int32_t mineId, int32_t helpId) {
    auto r = std::make_shared<game::InviteMineHelpResp>();
    r->setResult(1);
    r->setMineId(mineId);
    r->setHelpId(helpId);
    return r;
}

std::shared_ptr<game::BuyMineNumResp> RobberiesBought(int32_t made, int32_t limit, int32_t bought, uint8_t sourceType,
                                                      int32_t sourceChange) {
    auto r = std::make_shared<game::BuyMineNumResp>();
    r->setResult(1);
    r->setMineNum(made);
    r->setMineLimit(limit);
    r->setBuyMine(bought);
    r->setSourceType(sourceType);
    r->setSourceChange(sourceChange);
    return r;
}

}  // namespace peers::mine
