/*
 * Turns plain test values into the reply records of a real-time fight. The public functions keep
 * nothing between calls and return a new record each time; sending it is left to the caller.
 * Private helpers convert Player, Item, Npc and Prize into their wire records, and the same
 * helpers serve both the opening set-up and the later pushes, so an item or NPC army looks the
 * same whichever way it arrives. Lists travel with a separate count field that has to agree with
 * them.
 */
#include "peers/RealTimeFightScripts.h"

#include <utility>

namespace peers::realtime {

// The server and ticket are filled in whatever the result is, so a failing reply carries them too.
std::shared_ptr<game::FightReadyResp> Ready(int32_t result, const std::string& server, const std::string& uuid,
                                            uint8_t fightType) {
    auto r = std::make_shared<game::FightReadyResp>();
    r->setResult(result);
    r->setFightType(fightType);
    r->setServer(server);
    r->setUuid(uuid);
    return r;
}

// For the fight to be consistent, tempRoleId should be the fightRoleId this player has in SetUp
// and in GameOver's list.
std::shared_ptr<game::LoginFightServerResp> LoggedIn(int32_t result, int32_t tempRoleId) {
    auto r = std::make_shared<game::LoginFightServerResp>();
    r->setResult(result);
    r->setTempRoleId(tempRoleId);
    return r;
}

namespace {

// Only the ids, level, hit points and position come from the player; the other figures are fixed,
// so two players with equal level and hp differ in nothing but hero number, id and place.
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
    // Maximum and current hit points are the same value, so a player's army starts at full
    // strength.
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

// Makes one role per player, in the order given, each holding a single army. The battle type is
// written as passed, and TeamSetUp relies on that to reuse this function.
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
        // A literal 1, matching the one push above; adding armies means changing this count as
        // well.
        role->setWarriorDataCount(1);
        role->setWarriorDataList(std::move(armies));
        roles.push_back(std::move(role));
    }
    // The count must be read before the list is moved from, since a moved-from list need not keep
    // its size.
    r->setRoleInfoCount(static_cast<int32_t>(roles.size()));
    r->setRoleInfoList(std::move(roles));
    return r;
}

namespace {

std::shared_ptr<game::SceneItemVo> ItemVo(const Item& i) {
    auto vo = std::make_shared<game::SceneItemVo>();
    vo->setObjId(i.objId);
    vo->setItemType(i.itemType);
    vo->setItemNo(i.itemNo);
    vo->setEffectNo(i.effectNo);
    vo->setPx(i.x);
    vo->setPy(i.y);
    vo->setPz(i.z);
    return vo;
}

// Unlike a player's army, current hit points are given separately, so an NPC army can enter
// already damaged. Both default to 0 in Npc, so the caller has to set both.
std::shared_ptr<game::SceneNpcVo> NpcVo(const Npc& n) {
    auto vo = std::make_shared<game::SceneNpcVo>();
    vo->setObjId(n.objId);
    vo->setSide(n.side);
    vo->setNpcNo(n.npcNo);
    vo->setSx(n.x);
    vo->setSz(n.z);
    vo->setRy(n.ry);
    vo->setHp(n.hp);
    vo->setCurrentHp(n.currentHp);
    return vo;
}

// An empty vector gives an empty list, which goes with a count of 0 in the callers.
game::RecordList<game::SceneItemVo> ItemList(const std::vector<Item>& items) {
    game::RecordList<game::SceneItemVo> list;
    for (const Item& i : items) list.push_back(ItemVo(i));
    return list;
}

game::RecordList<game::SceneNpcVo> NpcList(const std::vector<Npc>& npcs) {
    game::RecordList<game::SceneNpcVo> list;
    for (const Npc& n : npcs) list.push_back(NpcVo(n));
    return list;
}

// Used for both the card prizes and the ordinary prizes of TeamPrizes.
game::RecordList<game::BattlePrize> PrizeList(const std::vector<Prize>& prizes) {
    game::RecordList<game::BattlePrize> list;
    for (const Prize& p : prizes) {
        auto b = std::make_shared<game::BattlePrize>();
        b->setNo(p.no);
        b->setNum(p.num);
        b->setItemType(p.itemType);
        list.push_back(std::move(b));
    }
    return list;
}

}  // namespace

std::shared_ptr<game::CreateBattleDataResp> TeamSetUp(int32_t gameTime, const std::string& npcGwNo,
                                                      const std::vector<Player>& players,
                                                      const std::vector<Npc>& npcs, const std::vector<Item>& items) {
    // Starts from the ordinary set-up with battle type 3, then adds the field's own lists.
    auto r = SetUp(3, gameTime, players);
    r->setNpcGwNo(npcGwNo);
    // The NPC armies are counted in the soldier count and the items in the buff count; each pair
    // of count and list must come from the same vector.
    r->setSoldierCount(static_cast<int32_t>(npcs.size()));
    r->setNpcList(NpcList(npcs));
    r->setBuffCount(static_cast<int32_t>(items.size()));
    r->setBuffList(ItemList(items));
    return r;
}

std::shared_ptr<game::RefreshSceneItemResp> ItemsAppear(const std::vector<Item>& items) {
    auto r = std::make_shared<game::RefreshSceneItemResp>();
    r->setItemCount(static_cast<int32_t>(items.size()));
    r->setVoList(ItemList(items));
    return r;
}

// Carries nothing but the id, so it has to be the objId the item was announced with in TeamSetUp
// or ItemsAppear.
std::shared_ptr<game::DestroySceneItemResp> ItemGone(int32_t objId) {
    auto r = std::make_shared<game::DestroySceneItemResp>();
    r->setObjId(objId);
    return r;
}

std::shared_ptr<game::RefreshSceneNpcResp> NpcsAppear(const std::vector<Npc>& npcs) {
    auto r = std::make_shared<game::RefreshSceneNpcResp>();
    r->setNpcCount(static_cast<int32_t>(npcs.size()));
    r->setNpcList(NpcList(npcs));
    return r;
}

std::shared_ptr<game::GameFinishResp> Finished(uint8_t side) {
    auto r = std::make_shared<game::GameFinishResp>();
    r->setSide(side);
    return r;
}

std::shared_ptr<game::MutualPrizeResp> TeamPrizes(bool won, const std::vector<Prize>& cards,
                                                  const std::vector<Prize>& prizes) {
    auto r = std::make_shared<game::MutualPrizeResp>();
    // A win is 2 here, not the 1 that Standing writes for its own win flag.
    r->setFightResult(won ? 2 : 0);
    r->setFpPrizeNum(static_cast<int32_t>(cards.size()));
    r->setFpPrize(PrizeList(cards));
    r->setCount(static_cast<int32_t>(prizes.size()));
    r->setList(PrizeList(prizes));
    return r;
}

std::shared_ptr<game::BeginCountDownResp> CountDown(uint8_t seconds, int32_t gameTime) {
    auto r = std::make_shared<game::BeginCountDownResp>();
    r->setCountDownTime(seconds);
    r->setGameTiem(gameTime);
    return r;
}

// Wraps a single change in a list message. The time stamp belongs to the change, not to the
// message, and no height is set.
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

// Common form of skills and attacks: the act type tells how actNo is to be read. Skill(7, 9, 301)
// gives type 2 with actNo 301, while Attack(7, 9) gives type 1 with actNo 1.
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

// Every entry gets the same unsigned-looking point, and the winner flag alone separates gain from
// loss. For ids 11 and 12, winner 12 and point 20, the entries are (11, 0, 20) and (12, 1, 20). A
// winner missing from the list leaves all entries at 0.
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

// Written from one player's side: the points, rank and win flag are that player's, while rank,
// level and name of the target come from the rival.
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
        // Cards are given by number alone, so the amount is fixed at one and no item type is set,
        // unlike in PrizeList.
        p->setNum(1);
        prizes.push_back(std::move(p));
    }
    r->setFpPrizeNum(static_cast<int32_t>(prizes.size()));
    r->setFpPrize(std::move(prizes));
    return r;
}

}  // namespace peers::realtime
