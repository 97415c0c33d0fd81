#include "peers/RealTimeFightScripts.h"

#include <utility>

namespace peers::realtime {

std::shared_ptr<game::FightReadyResp> Ready(int32_t result, const std::string& server, const std::string& uuid) {
    auto r = std::make_shared<game::FightReadyResp>();
    r->setResult(result);
    r->setFightType(1);
    r->setServer(server);
    r->setUuid(uuid);
    return r;
}

std::shared_ptr<game::LoginFightServerResp> LoggedIn(int32_t result, int32_t tempRoleId) {
    auto r = std::make_shared<game::LoginFightServerResp>();
    r->setResult(result);
    r->setTempRoleId(tempRoleId);
    return r;
}

namespace {

std::shared_ptr<game::WarriorDataVo> Army(const Player& p) {
    auto a = std::make_shared<game::WarriorDataVo>();
    a->setObjId(p.objId);
    a->setIsMain(1);
    a->setHeroNo(p.heroNo);
    a->setDeployStatus(1);
    a->setHeroLevel(p.level);
    a->setHeroStar(1);
    a->setHeroQuality(1);
    a->setEmilitLevel(1);
    a->setSoldierHP(800);
    a->setSoldierCurHP(800);
    a->setAd(90);
    a->setAttack(120);
    a->setDefend(60);
    a->setSpeed(3.5f);
    a->setHp(p.hp);
    a->setCurrentHp(p.hp);
    a->setSx(p.x);
    a->setSz(p.z);
    a->setRy(p.ry);
    a->setAttackRange(3);
    a->setLookRange(9);
    a->setAttackSpeed(1.2f);
    a->setBulletSpeed(20);
    a->setRotateSpeed(180);
    return a;
}

}  // namespace

std::shared_ptr<game::CreateBattleDataResp> SetUp(uint8_t battleType, int32_t gameTime,
                                                  const std::vector<Player>& players) {
    auto r = std::make_shared<game::CreateBattleDataResp>();
    r->setBattleType(battleType);
    r->setGameTime(gameTime);
    game::RecordList<game::RoleInfoVo> roles;
    for (const Player& p : players) {
        auto role = std::make_shared<game::RoleInfoVo>();
        role->setFightRoleId(p.fightRoleId);
        role->setNickName(p.name);
        role->setStage(p.militaryRank);
        role->setSide(p.side);
        game::RecordList<game::WarriorDataVo> armies;
        armies.push_back(Army(p));
        role->setWarriorDataCount(1);
        role->setWarriorDataList(std::move(armies));
        roles.push_back(std::move(role));
    }
    r->setRoleInfoCount(static_cast<int32_t>(roles.size()));
    r->setRoleInfoList(std::move(roles));
    return r;
}

std::shared_ptr<game::BeginCountDownResp> CountDown(uint8_t seconds, int32_t gameTime) {
    auto r = std::make_shared<game::BeginCountDownResp>();
    r->setCountDownTime(seconds);
    r->setGameTiem(gameTime);
    return r;
}

std::shared_ptr<game::NetworkObjectTransformChangeResp> Moved(int32_t objId, int64_t timeStamp, float x, float z,
                                                              float ry) {
    auto vo = std::make_shared<game::NetworkTransformChangeVo>();
    vo->setObjId(objId);
    vo->setTimeStamp(timeStamp);
    vo->setX(x);
    vo->setZ(z);
    vo->setRy(ry);
    auto r = std::make_shared<game::NetworkObjectTransformChangeResp>();
    game::RecordList<game::NetworkTransformChangeVo> list;
    list.push_back(std::move(vo));
    r->setCount(1);
    r->setTransformList(std::move(list));
    return r;
}

namespace {

std::shared_ptr<game::ShowActResp> Act(uint8_t type, int32_t objId, int32_t target, int32_t actNo) {
    auto r = std::make_shared<game::ShowActResp>();
    r->setActType(type);
    r->setObjId(objId);
    r->setTargetObjId(target);
    r->setActNo(actNo);
    r->setPowerMark(1);
    return r;
}

}  // namespace

std::shared_ptr<game::ShowActResp> Skill(int32_t objId, int32_t target, int32_t skillNo) {
    return Act(2, objId, target, skillNo);
}

std::shared_ptr<game::ShowActResp> Attack(int32_t objId, int32_t target) {
    return Act(1, objId, target, 1);
}

std::shared_ptr<game::GameOverResp> GameOver(const std::vector<int32_t>& fightRoleIds, int32_t winner, int32_t point) {
    auto r = std::make_shared<game::GameOverResp>();
    r->setResult(1);
    game::RecordList<game::GameOverInfo> infos;
    for (int32_t id : fightRoleIds) {
        auto info = std::make_shared<game::GameOverInfo>();
        info->setTemRoleId(id);
        info->setWinner(id == winner ? 1 : 0);
        info->setPoint(point);
        infos.push_back(std::move(info));
    }
    r->setCount(static_cast<int32_t>(infos.size()));
    r->setGameOverInfos(std::move(infos));
    return r;
}

std::shared_ptr<game::EndFightResp> Standing(int32_t point, uint8_t militaryRank, bool won, const Player& rival,
                                            const std::vector<std::string>& cards) {
    auto r = std::make_shared<game::EndFightResp>();
    r->setCompetitionValue(point);
    r->setCompetitionStage(militaryRank);
    r->setIsWin(won ? 1 : 0);
    r->setTargetRank(rival.militaryRank);
    r->setTargetLevel(rival.level);
    r->setTargetRoleName(rival.name);
    game::RecordList<game::BattlePrize> prizes;
    for (const std::string& no : cards) {
        auto p = std::make_shared<game::BattlePrize>();
        p->setNo(no);
        p->setNum(1);
        prizes.push_back(std::move(p));
    }
    r->setFpPrizeNum(static_cast<int32_t>(prizes.size()));
    r->setFpPrize(std::move(prizes));
    return r;
}

}  // namespace peers::realtime
