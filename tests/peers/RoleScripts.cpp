/*
 * Builds the server's replies for the road into the city as filled records, and puts five of them
 * on a peer. Small builders feed larger ones: roles go into the verification reply, heroes into
 * the two kinds of role detail. Arguments carry what a test varies, and the rest is fixed in the
 * code, so tests may compare against those figures. No state is kept between calls, since each
 * call makes new records. ScriptRoad is where the builders meet the message numbers.
 */
#include "peers/RoleScripts.h"

#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/SoldierRecords.h"

namespace peers::role {

using namespace game;

std::shared_ptr<UserRoleRe> Role(int32_t roleId, const std::string& name) {
    auto r = std::make_shared<UserRoleRe>();
    r->setRoleId(roleId);
    r->setRoleName(name);
    r->setRoleLevel(10);
    r->setHeroNo(35000001);
    return r;
}

// The result does not change what is filled in: a refusal still carries the account and whatever
// roles the caller passes, so pass an empty list for a reply without roles.
std::shared_ptr<UserVerifyResp> Verify(int32_t result, std::vector<std::shared_ptr<UserRoleRe>> roles,
                                       const std::string& account) {
    auto r = std::make_shared<UserVerifyResp>();
    r->setResult(result);
    r->setAccount(account);
    // The count is read before the list is moved into the record; after the move `roles` would no
    // longer hold its entries.
    r->setCount(static_cast<int32_t>(roles.size()));
    r->setList(std::move(roles));
    return r;
}

// The account is fixed to kAccount and the queue's num to 100, so a test that logs in under
// another account can't use this reply unchanged.
std::shared_ptr<LoginQueueResp> Queue(int32_t result, int32_t index, int32_t flag) {
    auto r = std::make_shared<LoginQueueResp>();
    r->setResult(result);
    r->setAccount(kAccount);
    r->setIndex(index);
    r->setNum(100);
    r->setFlag(flag);
    return r;
}

std::shared_ptr<UserLoginResp> Login(int32_t result, int32_t roleId, uint8_t vipLevel, const std::string& name,
                                     const std::string& account) {
    auto r = std::make_shared<UserLoginResp>();
    r->setResult(result);
    r->setRoleId(roleId);
    r->setAccount(account);
    r->setRoleName(name);
    r->setGateServerId(3);
    r->setVipLevel(vipLevel);
    return r;
}

std::shared_ptr<SysTimeResp> Time(int32_t result, int64_t currTime) {
    auto r = std::make_shared<SysTimeResp>();
    r->setResult(result);
    r->setCurrTime(currTime);
    return r;
}

// The hero's id is written twice, on the outer record and on the info inside it, and the two must
// stay equal. The level is 10, the same as in Role().
std::shared_ptr<HeroDetailRe> Hero(int32_t heroId, int32_t heroNo, int16_t deploy) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(heroNo);
    info->setDeployStatus(deploy);
    info->setHeroLevel(10);
    auto h = std::make_shared<HeroDetailRe>();
    h->setHeroId(heroId);
    h->setHeroInfo(info);
    return h;
}

std::shared_ptr<RoleDetailResp> Detail(const DetailOptions& o) {
    // The role info is a reply record of its own with its own result, so it is set to 1 here as
    // well as on the detail that encloses it.
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setResult(1);
    info->setRoleId(o.roleId);
    info->setRoleName(o.roleName);
    info->setCoin(500);
    info->setRoleCompetitionState(o.state);
    // The eight daily counters hold different values, 1 to 8, so a counter read from the wrong
    // field shows up as a wrong number.
    info->setExpLeftTimes1(1);
    info->setExpLeftTimes2(2);
    info->setExpLeftTimes3(3);
    info->setExpLeftTimes4(4);
    info->setExpLeftTimes5(5);
    info->setExpLeftTimes6(6);
    info->setMoneyLeftTimes(7);
    info->setMutualFightTimes(8);

    auto d = std::make_shared<RoleDetailResp>();
    d->setResult(1);
    d->setRoleInfo(info);
    // Counts in this method are written by hand beside their lists, so adding a third hero means
    // changing the 2 below as well.
    d->setHeroList({Hero(11, 35000001, 1), Hero(12, 35000002, 0)});
    d->setHeroCount(2);

    auto piece = std::make_shared<EquipInfoRe>();
    piece->setEquipId(501);
    piece->setEquipNo(36000001);
    piece->setEquipType(1);
    auto equip = std::make_shared<EquipDetailRe>();
    // The equipment id repeats the 501 of the piece inside; change both together.
    equip->setEquipId(501);
    equip->setEquipNum(1);
    equip->setEquipInfo(piece);
    d->setBagEquipList({equip});
    d->setBagEquipCount(1);

    // Without items, neither the bag list nor its count is touched, and both keep the record's
    // initial values.
    if (o.withItems) {
        auto item = std::make_shared<BagItemRe>();
        item->setItemId(601);
        item->setItemType(5);
        item->setItemNo(38100001);
        item->setItemNum(5);
        item->setColour(1);
        d->setRoleBagList({item});
        d->setRoleBagCount(1);
    }

    auto stage = std::make_shared<BattleDetailRe>();
    stage->setChapterType(1);
    stage->setChapterNo(1);
    stage->setBattleNo(10101);
    stage->setStarNum(3);
    stage->setCanFightNum(5);
    d->setBattleList({stage});
    d->setBattleCount(1);
    // The new stage is text, unlike the numeric stage number above: 10101 is recorded with 3 stars
    // and "10102" is the one after it.
    d->setNewBattle("10102");
    auto chapter = std::make_shared<ChapterDetailRe>();
    chapter->setChapterType(1);
    chapter->setChapterNo(1);
    chapter->setReserve("1");
    d->setChapterList({chapter});
    d->setPrizeCount(1);

    d->setSp(o.sp);
    d->setLastRecoverSpTime(o.lastRecoverSpTime);
    d->setEnergy(o.energy);
    d->setLastRecoverEnergyTime(o.lastRecoverEnergyTime);

    auto infantry = std::make_shared<QuerySoldierInfoRe>();
    infantry->setSoldierType(1);
    infantry->setLevel(3);
    auto second = std::make_shared<QuerySoldierInfoRe>();
    second->setSoldierType(2);
    second->setLevel(1);
    d->setSoldierList({infantry, second});
    d->setSoldierCount(2);
    d->setAccountId(9001);
    d->setServerId(7);
    return d;
}

// The stage, chapter, bag and soldier setters that Detail() calls are left out here, so those
// fields keep their initial values. Stamina and energy are not set either.
std::shared_ptr<RoleDetailResp> NewRoleDetail(int32_t roleId) {
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setResult(1);
    info->setRoleId(roleId);
    info->setRoleName("Ann");
    auto d = std::make_shared<RoleDetailResp>();
    d->setResult(1);
    d->setRoleInfo(info);
    // The hero id constant is 64 bits wide while Hero() takes 32, hence the cast; the value 11
    // fits.
    d->setHeroList({Hero(static_cast<int32_t>(kNewRoleMainHeroId), kNewRoleMainHeroNo, 1)});
    d->setHeroCount(1);
    d->setNewBattle("");
    d->setAccountId(9001);
    d->setServerId(7);
    return d;
}

std::shared_ptr<QueryGuideInfoResp> Guide(int32_t result, const std::string& rate) {
    auto r = std::make_shared<QueryGuideInfoResp>();
    r->setResult(result);
    r->setRate(rate);
    return r;
}

std::shared_ptr<NotifyRefSpResp> SpPush(int32_t sp, int64_t lastRefSpTime, uint8_t refFlag) {
    auto r = std::make_shared<NotifyRefSpResp>();
    r->setSp(sp);
    r->setLastRefSpTime(lastRefSpTime);
    r->setRefFlag(refFlag);
    return r;
}

std::shared_ptr<NotifyRefEgResp> EgPush(int32_t energy, int64_t lastRefEgTime, uint8_t refFlag) {
    auto r = std::make_shared<NotifyRefEgResp>();
    r->setEnergy(energy);
    r->setLastRefEgTime(lastRefEgTime);
    r->setRefFlag(refFlag);
    return r;
}

// The replies are built here, when the road is scripted, so the server time stays the one passed
// in. `roleId` reaches the log-in reply alone; the detail uses its own. For role 32, set
// `detail.roleId` to 32 too, as it otherwise stays at 31.
void ScriptRoad(GamePeer& peer, int32_t roleId, uint8_t vipLevel, int64_t serverTime,
                const DetailOptions& detail, const std::string& guideRate) {
    peer.OnMessage(0xA001, 0xA002, Verify(1, {Role(31, "Ann"), Role(32, "Bo")}));
    // The log-in reply's number is one below its request's; in the other four pairs the reply is
    // the request plus one.
    peer.OnMessage(0xA007, 0xA006, Login(1, roleId, vipLevel));
    peer.OnMessage(0xFF02, 0xFF03, Time(1, serverTime));
    peer.OnMessage(0xA017, 0xA018, Detail(detail));
    peer.OnMessage(0xA573, 0xA574, Guide(1, guideRate));
}

}  // namespace peers::role
