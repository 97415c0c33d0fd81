/*
 * Builds the server's replies and pushes for friends, guilds and mail. Entry builders make one
 * friend, member, log line or mail, and reply builders wrap lists of them with a result and a
 * count taken from the list, so the two agree. Lists are taken by value and moved into the record,
 * which lets callers hand over temporaries or keep their own copy. Ids, results and actions are
 * passed through unchecked, and no state is kept, so keeping a sequence of replies consistent is
 * up to the caller.
 */
#include "peers/SocialScripts.h"

namespace peers::social {

using namespace game;

namespace {

// Fills the part shared by the friend replies that carry a list. R can't be deduced from the
// arguments, so callers name it, and it must offer setResult, setCount and setList. The count is
// read before the move empties the list.
template <class R>
std::shared_ptr<R> WithList(int32_t result, Friends list) {
    auto r = std::make_shared<R>();
    r->setResult(result);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

}  // namespace

std::shared_ptr<FriendDetailRe> Friend(int32_t roleId, const std::string& name, bool online, int32_t level) {
    auto r = std::make_shared<FriendDetailRe>();
    r->setRoleId(roleId);
    r->setRoleName(name);
    r->setLevel(level);
    // The fight value follows from the level, so friends of different levels differ in it too:
    // level 10 gives 1100 and level 25 gives 1250.
    r->setFightValue(1000 + level * 10);
    r->setStatus(online ? 1 : 0);
    r->setHeroNo(30000001);
    return r;
}

// A gift is a friend entry with a gift id added. The online state and level are Friend()'s
// defaults. Taken() carries the same pair of ids, so a test can match a gift with the reply to its
// collection.
std::shared_ptr<FriendDetailRe> Gift(int32_t egId, int32_t roleId, const std::string& name) {
    auto r = Friend(roleId, name);
    r->setEgId(egId);
    return r;
}

// The reply holds two lists with separate counts. WithList covers the friends; the black list is
// counted and moved here, in that order for the same reason.
std::shared_ptr<GetFriendListResp> FriendList(Friends friends, Friends black, int32_t result) {
    auto r = WithList<GetFriendListResp>(result, std::move(friends));
    r->setBlackListCount(static_cast<int32_t>(black.size()));
    r->setBlackList(std::move(black));
    return r;
}

std::shared_ptr<GetAddRequestResp> Applications(Friends list, int32_t result) {
    return WithList<GetAddRequestResp>(result, std::move(list));
}

std::shared_ptr<SearchRoleInfoResp> Found(Friends list, int32_t result) {
    return WithList<SearchRoleInfoResp>(result, std::move(list));
}

std::shared_ptr<BeFriendResp> Candidates(Friends list, int32_t action, int32_t result) {
    auto r = WithList<BeFriendResp>(result, std::move(list));
    r->setAction(action);
    return r;
}

// `times` is sent as given and is not tied to the number of gifts in the list.
std::shared_ptr<GetPresentEnergyListResp> Gifts(Friends list, int32_t times, int32_t result) {
    auto r = WithList<GetPresentEnergyListResp>(result, std::move(list));
    r->setTimes(times);
    return r;
}

// `pushType` says what the push is about. It does not alter how the list is filled, so the caller
// has to pass entries that fit the type.
std::shared_ptr<FriendDetailResp> Push(int32_t pushType, Friends list, int32_t result) {
    auto r = WithList<FriendDetailResp>(result, std::move(list));
    r->setPushType(pushType);
    return r;
}

std::shared_ptr<AddOrDelFriendResp> AddedOrDeleted(int32_t flag, int32_t roleId, int32_t result) {
    auto r = std::make_shared<AddOrDelFriendResp>();
    r->setResult(result);
    r->setFlag(flag);
    r->setRoleId(roleId);
    return r;
}

std::shared_ptr<DisposeResp> Disposed(int32_t action, int32_t roleId, int32_t result) {
    auto r = std::make_shared<DisposeResp>();
    r->setResult(result);
    r->setAction(action);
    r->setRoleId(roleId);
    return r;
}

std::shared_ptr<PresentEnergyResp> Given(int32_t roleId, int32_t result) {
    auto r = std::make_shared<PresentEnergyResp>();
    r->setResult(result);
    r->setRoleId(roleId);
    return r;
}

std::shared_ptr<ReceiveEgResp> Taken(int32_t egId, int32_t roleId, int32_t result) {
    auto r = std::make_shared<ReceiveEgResp>();
    r->setResult(result);
    r->setEgId(egId);
    r->setRoleId(roleId);
    return r;
}

// The result sits on the guild record itself, because the record is used both inside GuildState()
// and as a reply of its own in GuildChanged(). Icon, type and minimum value start at 1; a test
// that needs others sets them on the returned record.
std::shared_ptr<GuildRe> Guild(int64_t guildId, const std::string& name, int32_t race, int32_t memberNum, int32_t result) {
    auto g = std::make_shared<GuildRe>();
    g->setResult(result);
    g->setGuildId(guildId);
    g->setGuildName(name);
    g->setGuildIcon(1);
    g->setGuildType(1);
    g->setMinValue(1);
    g->setRace(race);
    g->setMemberNum(memberNum);
    return g;
}

// Role level 10 and visit limit 3 are fixed; a test varies the member level.
std::shared_ptr<GuildMemberRe> Member(int64_t roleId, const std::string& name, int32_t memberLv) {
    auto m = std::make_shared<GuildMemberRe>();
    m->setRoleId(roleId);
    m->setRoleName(name);
    m->setRoleLevel(10);
    m->setMemberLv(memberLv);
    m->setVisitlimit(3);
    return m;
}

// The count here is the length of `members`, while the guild record carries its own member number
// from Guild(). Neither is derived from the other, so pass matching values where a test compares
// them.
std::shared_ptr<QueryGuildResp> GuildState(std::shared_ptr<GuildRe> guild, Members members) {
    auto r = std::make_shared<QueryGuildResp>();
    r->setResult(1);
    r->setGuildInfo(std::move(guild));
    r->setCount(static_cast<int32_t>(members.size()));
    r->setList(std::move(members));
    return r;
}

// Having no guild is result 0 with a blank guild record, not a null one, so code that reads the
// guild info still finds an object. The member list and its count are left as the record creates
// them.
std::shared_ptr<QueryGuildResp> NoGuild() {
    auto r = std::make_shared<QueryGuildResp>();
    r->setResult(0);
    r->setGuildInfo(std::make_shared<GuildRe>());
    return r;
}

// `idStr` and the list are independent: the text is passed on unparsed, and the count covers the
// list alone.
std::shared_ptr<GuildMemberResp> MemberChange(const std::string& idStr, Members list, int32_t result) {
    auto r = std::make_shared<GuildMemberResp>();
    r->setResult(result);
    r->setIdStr(idStr);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

// This overload names the acting role by id and name. The other one takes a name as its third
// argument and adds the name of the role acted upon.
std::shared_ptr<GuildLogRe> LogLine(int64_t guildId, int32_t action, int64_t opRoleId, const std::string& opRoleName,
                                    int64_t time) {
    auto l = std::make_shared<GuildLogRe>();
    l->setGuildId(guildId);
    l->setAction(action);
    l->setOpRoleId(opRoleId);
    l->setOpRoleName(opRoleName);
    l->setTime(time);
    return l;
}

std::shared_ptr<QueryGuildLogResp> Log(std::vector<std::shared_ptr<GuildLogRe>> list, int32_t result) {
    auto r = std::make_shared<QueryGuildLogResp>();
    r->setResult(result);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

// `param` is the search text repeated in the reply; the list is not filtered by it, so the caller
// supplies the guilds that should match.
std::shared_ptr<SearchGuildResp> SearchResult(const std::string& param, std::vector<std::shared_ptr<GuildRe>> list,
                                              int32_t result) {
    auto r = std::make_shared<SearchGuildResp>();
    r->setResult(result);
    r->setParam(param);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

std::shared_ptr<QueryGuildApplyResp> GuildApplications(std::vector<std::shared_ptr<GuildApplyRe>> list, int32_t result) {
    auto r = std::make_shared<QueryGuildApplyResp>();
    r->setResult(result);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

std::shared_ptr<GuildApplyRe> Application(int64_t guildId, int64_t roleId, const std::string& name, int32_t level,
                                          int32_t sex) {
    auto a = std::make_shared<GuildApplyRe>();
    a->setGuildId(guildId);
    a->setRoleId(roleId);
    a->setRoleName(name);
    a->setRoleLevel(level);
    a->setRoleSex(sex);
    return a;
}

std::shared_ptr<GuildLogRe> LogLine(int64_t guildId, int32_t action, const std::string& opRoleName,
                                    const std::string& roleNamebyOp, int64_t time) {
    // The 0 stands in for the acting role's id. As an integer it converts more directly to int64_t
    // than to a string, so this picks the overload above and does not call itself.
    auto l = LogLine(guildId, action, 0, opRoleName, time);
    l->setRoleNamebyOp(roleNamebyOp);
    return l;
}

std::shared_ptr<ManageGuildApplyResp> ApplicationAnswered(int32_t result) {
    auto r = std::make_shared<ManageGuildApplyResp>();
    r->setResult(result);
    return r;
}

// Makes a new record with the given result, leaving the result on the guild passed in as it was.
// `guild` must not be null. Fields are copied one by one, so a guild field that is not named here
// keeps its initial value in the reply; a test that relies on another field has to have it added.
std::shared_ptr<GuildRe> GuildChanged(std::shared_ptr<GuildRe> guild, int32_t result) {
    auto r = Guild(guild->getGuildId(), guild->getGuildName(), guild->getRace(), guild->getMemberNum(), result);
    r->setGuildNotice(guild->getGuildNotice());
    // Guild() has just set icon, type and minimum value to 1, so these copies must come after it.
    // A guild with icon 4 would otherwise be answered with icon 1.
    r->setGuildIcon(guild->getGuildIcon());
    r->setGuildType(guild->getGuildType());
    r->setMinValue(guild->getMinValue());
    r->setHyPoint(guild->getHyPoint());
    return r;
}

std::shared_ptr<VisitGuildPrizeResp> VisitReward(int32_t result) {
    auto r = std::make_shared<VisitGuildPrizeResp>();
    r->setResult(result);
    return r;
}

// The attachment is passed on as text without parsing, so the caller writes it in the form the
// client reads. The read flag becomes 1 or 0.
std::shared_ptr<ReceiveMailInfo> Mail(int64_t mailId, const std::string& from, const std::string& title,
                                      const std::string& content, const std::string& attachment, bool read, int64_t sendTime) {
    auto m = std::make_shared<ReceiveMailInfo>();
    m->setMailId(mailId);
    m->setSendRoleName(from);
    m->setMailTitle(title);
    m->setMailContent(content);
    m->setAttachment(attachment);
    m->setReadState(read ? 1 : 0);
    m->setSendTime(sendTime);
    return m;
}

std::shared_ptr<ListResp> MailList(std::vector<std::shared_ptr<ReceiveMailInfo>> mails, int32_t result) {
    auto r = std::make_shared<ListResp>();
    r->setResult(result);
    // Both counts get the same size, and both are read before the move. No other mail list is
    // filled, so the received mails make up the whole count.
    r->setReceiveCount(static_cast<int32_t>(mails.size()));
    r->setCount(static_cast<int32_t>(mails.size()));
    r->setReceiveInfoList(std::move(mails));
    return r;
}

// This reply and AttachmentTaken() name the mail by id alone. Neither changes a record made by
// Mail(), so a later list that should show the mail as read must be built with `read` true.
std::shared_ptr<ReadMailResp> Read(int64_t mailId, int32_t result) {
    auto r = std::make_shared<ReadMailResp>();
    r->setResult(result);
    r->setMailId(mailId);
    return r;
}

std::shared_ptr<GetAttachmentResp> AttachmentTaken(int64_t mailId, int32_t result) {
    auto r = std::make_shared<GetAttachmentResp>();
    r->setResult(result);
    r->setMailId(mailId);
    return r;
}

// The reminder carries result 1 and nothing about the mail itself; the mail's content travels in
// MailList().
std::shared_ptr<MailRemindResp> NewMail() {
    auto r = std::make_shared<MailRemindResp>();
    r->setResult(1);
    return r;
}

}  // namespace peers::social
