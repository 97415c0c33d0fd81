/*
 * Builds club and chat replies from plain arguments, with no state kept between calls. The small
 * records (members, applications, events, listed clubs) are made first and handed over in vectors
 * to the replies that carry lists, which derive their counts from those vectors. Result codes,
 * costs and times are written as the caller gives them, with no check that they agree, so a test
 * can script a refusal as easily as a success.
 */
#include "peers/ClubScripts.h"

namespace peers::club {

using namespace game;

// The hero number, level 10 and login status 1 are fixed; a test that needs another value sets it
// on the returned record before putting it in a list.
std::shared_ptr<ClubRoleInfoRe> Member(int32_t roleId, const std::string& name, int32_t flag) {
    auto m = std::make_shared<ClubRoleInfoRe>();
    m->setRoleId(roleId);
    m->setHeroNo(30000001);
    m->setRoleName(name);
    m->setLevel(10);
    m->setFlag(flag);
    m->setLoginStatus(1);
    return m;
}

std::shared_ptr<ClubRequestInfoRe> Application(int32_t roleId, const std::string& name) {
    auto a = std::make_shared<ClubRequestInfoRe>();
    a->setRoleId(roleId);
    a->setRoleName(name);
    a->setHeroNo(30000001);
    a->setLevel(10);
    return a;
}

std::shared_ptr<ClubEveInfoRe> Event(int32_t id, int32_t roleId, const std::string& name, int32_t eve, int64_t time) {
    auto e = std::make_shared<ClubEveInfoRe>();
    e->setId(id);
    e->setRoleId(roleId);
    e->setRoleName(name);
    e->setEve(eve);
    e->setTime(time);
    return e;
}

// The member limit is the same 20 that Info writes, so a club looks alike in the search list and
// in its own window. Level and image are 1 in both as well.
std::shared_ptr<ClubInfoRe> Listed(int32_t clubId, const std::string& name, int32_t memberNum) {
    auto c = std::make_shared<ClubInfoRe>();
    c->setClubId(clubId);
    c->setClubName(name);
    c->setLevel(1);
    c->setImageId(1);
    c->setMemberNum(memberNum);
    c->setMemberNumLimit(20);
    return c;
}

// The three lists are independent, and the two defaulted ones give a count of 0. Passing a named
// vector copies its pointers, not the records, so the caller's vector stays filled while both
// refer to the same members.
std::shared_ptr<GetClubInfoResp> Info(int32_t clubId, const std::string& name, std::vector<std::shared_ptr<ClubRoleInfoRe>> members,
                                      std::vector<std::shared_ptr<ClubEveInfoRe>> events,
                                      std::vector<std::shared_ptr<ClubRequestInfoRe>> requests) {
    auto r = std::make_shared<GetClubInfoResp>();
    r->setResult(1);
    r->setClubId(clubId);
    r->setClubName(name);
    r->setImageId(1);
    r->setLevel(1);
    // The member number and the list count come from the same vector: three members give 3 in
    // both. Both are read before the move below, because a moved-from vector no longer has a size
    // to rely on.
    r->setMemberNum(static_cast<int32_t>(members.size()));
    r->setMemberNumLimit(20);
    r->setCount(static_cast<int32_t>(members.size()));
    r->setList(std::move(members));
    r->setEveListCount(static_cast<int32_t>(events.size()));
    r->setEveList(std::move(events));
    r->setRequestCount(static_cast<int32_t>(requests.size()));
    r->setRequestList(std::move(requests));
    return r;
}

// Sets the result alone; the club's id, name and lists stay as a new record has them.
std::shared_ptr<GetClubInfoResp> NoClub() {
    auto r = std::make_shared<GetClubInfoResp>();
    r->setResult(0);
    return r;
}

// The change is written with the sign it comes with, so a cost has to be passed as a negative
// number: -500 for a price of 500.
std::shared_ptr<CreateClubResp> Created(int32_t id, uint8_t sourceType, int32_t change, int32_t result, int64_t time) {
    auto r = std::make_shared<CreateClubResp>();
    r->setResult(result);
    r->setId(id);
    r->setSourceType(sourceType);
    r->setSourceChange(change);
    r->setTime(time);
    return r;
}

// Action, flag and club id are three neighbouring int32_t arguments, so a swapped pair still
// compiles; the order here is action, flag, club.
std::shared_ptr<JoinClubResp> Joined(int32_t action, int32_t flag, int32_t clubId, int32_t result, int64_t time) {
    auto r = std::make_shared<JoinClubResp>();
    r->setResult(result);
    r->setAction(action);
    r->setFlag(flag);
    r->setTime(time);
    r->setClubId(clubId);
    return r;
}

std::shared_ptr<OperationClubResp> Operated(int32_t clubId, int32_t roleId, int32_t action, int32_t result) {
    auto r = std::make_shared<OperationClubResp>();
    r->setResult(result);
    r->setClubId(clubId);
    r->setRoleId(roleId);
    r->setAction(action);
    return r;
}

// The count is taken before the list is moved away. An empty list is a valid reply with count 0
// and, unless told otherwise, result 1.
std::shared_ptr<SearchClubResp> Clubs(std::vector<std::shared_ptr<ClubInfoRe>> list, int32_t result) {
    auto r = std::make_shared<SearchClubResp>();
    r->setResult(result);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

std::shared_ptr<ClubEveInfoMsgResp> Events(std::vector<std::shared_ptr<ClubEveInfoRe>> list, int32_t result) {
    auto r = std::make_shared<ClubEveInfoMsgResp>();
    r->setResult(result);
    r->setEveListCount(static_cast<int32_t>(list.size()));
    r->setEveList(std::move(list));
    return r;
}

std::shared_ptr<ClubRoleMemberInfoMsgResp> Members(std::vector<std::shared_ptr<ClubRoleInfoRe>> list, int32_t result) {
    auto r = std::make_shared<ClubRoleMemberInfoMsgResp>();
    r->setResult(result);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

// Echoes the request's settings whatever the result is, so a refusal carries the values that were
// asked for too. Nothing is stored: a later Info does not show them.
std::shared_ptr<UpdateClubInfoResp> Saved(const UpdateClubInfoReq& req, int32_t result) {
    auto r = std::make_shared<UpdateClubInfoResp>();
    r->setResult(result);
    r->setClubId(req.getClubId());
    r->setDeclaration(req.getDeclaration());
    r->setDescription(req.getDescription());
    r->setImageId(req.getImageId());
    r->setFlag(req.getFlag());
    r->setLevelLimit(req.getLevelLimit());
    return r;
}

// The same record serves both directions, since the result tells adding from removing; the list is
// filled alike in either case.
std::shared_ptr<ClubJoinRequestInfoMsgResp> Requests(std::vector<std::shared_ptr<ClubRequestInfoRe>> list, int32_t result) {
    auto r = std::make_shared<ClubJoinRequestInfoMsgResp>();
    r->setResult(result);
    r->setRequestCount(static_cast<int32_t>(list.size()));
    r->setRequestList(std::move(list));
    return r;
}

std::shared_ptr<ClubAppointResp> Appointed(int32_t clubRoleId, int32_t flag, int32_t result) {
    auto r = std::make_shared<ClubAppointResp>();
    r->setResult(result);
    r->setClubRoleId(clubRoleId);
    r->setFlag(flag);
    return r;
}

// The build kind and the contribution are separate from the cost: the source type and change
// describe what was paid, the contribution what is reported for it. None is computed from another.
std::shared_ptr<ClubBuildResp> Donated(int32_t build, uint8_t sourceType, int32_t change, int32_t contribution, int32_t result) {
    auto r = std::make_shared<ClubBuildResp>();
    r->setResult(result);
    r->setBuild(build);
    r->setSourceType(sourceType);
    r->setSourceChange(change);
    r->setClubContribution(contribution);
    return r;
}

std::shared_ptr<ClubUpgradeResp> Upgraded(int32_t result) {
    auto r = std::make_shared<ClubUpgradeResp>();
    r->setResult(result);
    return r;
}

// Result 1 and the portrait are fixed. Tag and VIP level are not set here, unlike in the chat
// window's own line script, which takes them as arguments.
std::shared_ptr<ChatResp> Line(int32_t channel, int64_t roleId, const std::string& name, const std::string& content) {
    auto r = std::make_shared<ChatResp>();
    r->setResult(1);
    r->setMsgType(channel);
    r->setSendRoleId(roleId);
    r->setSendRoleName(name);
    r->setSendMainHeroNo(30000001);
    r->setMsgContent(content);
    return r;
}

// The receiver is written even when left out, as id 0 and an empty name.
std::shared_ptr<PersonalChatResp> Private(int64_t roleId, const std::string& name, const std::string& content, int64_t toId,
                                          const std::string& toName) {
    auto r = std::make_shared<PersonalChatResp>();
    r->setResult(1);
    r->setRoleId(roleId);
    r->setRoleName(name);
    r->setSendMainHeroNo(30000001);
    r->setMsgContent(content);
    r->setRecRoleId(toId);
    r->setRecRoleName(toName);
    return r;
}

}  // namespace peers::club
