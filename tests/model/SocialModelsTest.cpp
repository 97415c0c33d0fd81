// The friend, mail and guild caches: applications newest first with their red dot, keyed
// friend lists, mail attachments feeding the better-equipment offer, and the guild record's
// clear.
#include <gtest/gtest.h>

#include <utility>

#include "model/AdvancedEquipTipData.h"
#include "model/FriendData.h"
#include "model/GuildData.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "net/records/SocialRecords.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::social_models_test {
namespace {

// The defaults let a test name just the fields it checks. Status is left unset, and a role added
// this way later reads back as status 0.
std::shared_ptr<FriendDetailRe> Role(int32_t roleId, int64_t applyTime = 0, int32_t egId = 0,
                                     std::string name = {}) {
    auto r = std::make_shared<FriendDetailRe>();
    r->setRoleId(roleId);
    r->setApplyTime(applyTime);
    r->setEgId(egId);
    r->setRoleName(std::move(name));
    return r;
}

// The friend cache and the red dots are process-wide singletons, so state can pass from one test
// to the next. Clearing the friends does not lower a dot; a test therefore has to bring a dot to a
// known value itself before it checks it.
class FriendDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing comes before subscribing, so nothing the clear might raise can be counted in
        // `events`.
        friends.Clear();
        dots.OnRedDotsUpdatedEvent += onUpdated;
    }
    void TearDown() override {
        // The handler captures this fixture while the dots outlive it, so leaving it subscribed
        // would let a later update call into a destroyed object.
        dots.OnRedDotsUpdatedEvent -= onUpdated;
        friends.Clear();
    }
    uint8_t Dot(RedDotType kind) const { return dots.GetRedDotDataByType(kind); }
    // Flattens the records to (role id, apply time) pairs, so that one comparison covers
    // membership, order and times.
    std::vector<std::pair<int32_t, int64_t>> Applications() {
        std::vector<std::pair<int32_t, int64_t>> out;
        for (const auto& a : friends.GetApplyFriends()) out.emplace_back(a->getRoleId(), a->getApplyTime());
        return out;
    }

    FriendData& friends = FriendData::Instance();
    RedDotData& dots = RedDotData::Instance();
    int events = 0;
    // Kept as a member so that SetUp and TearDown pass the same handler to += and -=.
    RedDotData::OnRedDotsUpdated onUpdated{this, [this] { ++events; }};
};

TEST_F(FriendDataTest, ApplicationsAreNewestFirstAndEqualTimesKeepTheirArrivalOrder) {
    friends.AddApplyFriends(Role(1, 5));
    friends.AddApplyFriends(Role(2, 9));
    friends.AddApplyFriends(Role(3, 7));
    using V = std::vector<std::pair<int32_t, int64_t>>;
    EXPECT_EQ(Applications(), (V{{2, 9}, {3, 7}, {1, 5}}));
    // Role 4 ties with role 3 at time 7. It must land behind role 3, which came first, yet ahead
    // of role 1 at time 5; neither a plain append nor an insert before equal times would give this
    // order.
    friends.AddApplyFriends(Role(4, 7));
    EXPECT_EQ(Applications(), (V{{2, 9}, {3, 7}, {4, 7}, {1, 5}}));
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 1);
    EXPECT_EQ(events, 4);  // each addition announces the dot
}

TEST_F(FriendDataTest, ASecondApplicationOfARoleIsIgnoredWithTheDotStillOn) {
    friends.AddApplyFriends(Role(1, 5));
    // The repeat carries a later time, 50, so a replaced record would show up as a changed apply
    // time instead of the expected 5.
    auto again = Role(1, 50);
    friends.AddApplyFriends(again);
    ASSERT_EQ(friends.GetApplyFriends().size(), 1u);
    EXPECT_EQ(friends.GetApplyFriendByRoleId(1)->getApplyTime(), 5);
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 1);
    // The ignored application still announces the dot: two calls give two events although one
    // record is stored.
    EXPECT_EQ(events, 2);

    // The update is matched by role id. This record has apply time 0, and the test checks the
    // status alone, so it does not settle what happens to the other fields.
    auto status = Role(1);
    status->setStatus(1);
    friends.UpdateApplyFriendStatus(status);
    EXPECT_EQ(friends.GetApplyFriendByRoleId(1)->getStatus(), 1);
}

TEST_F(FriendDataTest, RemovingTheLastApplicationOrGiftTurnsItsDotOff) {
    friends.AddApplyFriends(Role(1, 5));
    friends.AddApplyFriends(Role(2, 6));
    // Role 2 is still waiting, so the dot follows what remains in the list and not the mere fact
    // of a removal.
    friends.RemoveApplyFriend(1);
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 1);
    friends.RemoveApplyFriend(7);  // none: the dot is set all the same
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 1);
    friends.RemoveApplyFriend(2);
    EXPECT_EQ(Dot(RedDotType::FRIEND_REQ), 0);
    EXPECT_TRUE(friends.GetApplyFriends().empty());

    // Gifts are keyed by the egId, here 71 and 72, and not by the role id; the removals below pass
    // those same numbers.
    friends.AddReceiveList(Role(1, 0, 71));
    friends.AddReceiveList(Role(2, 0, 72));
    // The dot is raised by hand, so its later fall to 0 can be put down to the removal of the last
    // gift.
    dots.UpdateByLocalDataAndFireNotiftyEvent(uint8_t(RedDotType::FRIEND_PRESENT_ENERGY), 1);
    friends.RemoveReceiveList(71);
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 1);
    friends.RemoveReceiveList(72);
    EXPECT_EQ(Dot(RedDotType::FRIEND_PRESENT_ENERGY), 0);
    EXPECT_EQ(friends.GetReceiveList().Count(), 0);
}

TEST_F(FriendDataTest, ListsAreKeyedAndStatusUpdatesOfUnknownRolesOnlyLog) {
    friends.AddFriendsList(Role(8, 0, 0, "old"));
    friends.AddFriendsList(Role(9, 0, 0, "other"));
    // Adding role 8 again replaces its record under the same key: the count stays 2, and index 0
    // now gives "new" with role 9 still behind it.
    friends.AddFriendsList(Role(8, 0, 0, "new"));
    EXPECT_EQ(friends.GetFriendsList().Count(), 2);
    EXPECT_EQ(friends.GetFriendByRoleId(8)->getRoleName(), "new");
    EXPECT_EQ(friends.GetFriendsList().GetByIndex(0)->getRoleName(), "new");  // keeps its place

    friends.AddBlackList(Role(5));
    // The same record goes to both updates. Role 8 is a friend but not black-listed, so the first
    // call applies status 1 while the second must leave role 5 alone and log.
    auto online = Role(8);
    online->setStatus(1);
    testsupport::LogCapture log;
    friends.UpdateFriendStatus(online);
    friends.UpdateBlackFriendStatus(online);  // 8 is no black-listed role
    EXPECT_EQ(friends.GetFriendByRoleId(8)->getStatus(), 1);
    // The text is matched exactly as the model writes it, odd wording included, so a change to the
    // message has to be made here too.
    EXPECT_TRUE(log.Contains("You Haven Not This Black Friend!"));
    EXPECT_EQ(friends.GetBalckFriendByRoleId(5)->getStatus(), 0);
    friends.UpdateFriendStatus(Role(77));
    EXPECT_TRUE(log.Contains("You Haven Not This Friend!"));

    friends.RemoveFriend(8);
    friends.RemoveBlack(5);
    EXPECT_EQ(friends.GetFriendByRoleId(8), nullptr);
    EXPECT_EQ(friends.GetBlackList().Count(), 0);

    // Role 9 is still in the friends list at this point, so the sum of 0 after the clear shows
    // that both lists were emptied.
    friends.AddBeFriendList(Role(3));
    friends.set_OpenFriendPanelTag(3);
    friends.Clear();
    EXPECT_EQ(friends.get_OpenFriendPanelTag(), 0);
    EXPECT_EQ(friends.GetFriendsList().Count() + friends.GetBeFriendList().Count(), 0);
}

// ---- mail

std::shared_ptr<ReceiveMailInfo> Mail(int64_t id, uint8_t readState, std::string attachment = {}) {
    auto m = std::make_shared<ReceiveMailInfo>();
    m->setMailId(id);
    // A read state of 0 counts as unread and 1 as read.
    m->setReadState(readState);
    m->setAttachment(std::move(attachment));
    return m;
}

// A mail's attachment is judged against the equipment table and the result goes to the equipment
// tip, so three pieces of shared state have to be reset around each test. The table holds the
// single row 3600601.
class MailDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        EquipInfo better;
        better.No = 3600601;
        better.Type = 6;
        better.Character = 1;
        XmlFile::Instance().AddEquipInfo(better);  // no main hero: it beats the empty slot
        AdvancedEquipTipData::ResetForRoleChange();
        mail.Clear();
    }
    void TearDown() override {
        mail.Clear();
        AdvancedEquipTipData::ResetForRoleChange();
        XmlFile::Reset();
    }
    MailData& mail = MailData::Instance();
};

// Three states are told apart: no list yet (null), a list that is present but empty, and a list
// with mail.
TEST_F(MailDataTest, TheListIsAbsentUntilTheFirstReplyAndAfterClear) {
    EXPECT_FALSE(mail.HasReqMailData());
    EXPECT_FALSE(mail.HasUnReadMail());
    EXPECT_EQ(mail.GetMailList(), nullptr);
    EXPECT_EQ(mail.GetMail(1), nullptr);
    // Marking or deleting before the first reply must be harmless and must not bring a list into
    // being.
    mail.SetMailRead(1);
    mail.DeleteMail(1);
    EXPECT_FALSE(mail.HasReqMailData());

    // An empty reply still counts as a reply, so the list now exists although it has nothing
    // unread.
    mail.SaveMailList({});
    EXPECT_TRUE(mail.HasReqMailData());
    EXPECT_FALSE(mail.HasUnReadMail());

    mail.SaveMailList({Mail(1, 1), Mail(2, 0), Mail(2, 0)});
    EXPECT_TRUE(mail.HasUnReadMail());
    mail.SetMailRead(2);  // the first mail of that id only
    // Index 1 is the first of the two mails with id 2; its twin at index 2 is still unread, which
    // keeps the unread flag on.
    EXPECT_EQ((*mail.GetMailList())[1]->getReadState(), 1);
    EXPECT_TRUE(mail.HasUnReadMail());
    mail.SetMailRead(2);  // first of id 2 already read: the second stays unread
    EXPECT_TRUE(mail.HasUnReadMail());

    mail.Clear();
    EXPECT_FALSE(mail.HasReqMailData());
    EXPECT_EQ(mail.GetMailList(), nullptr);
}

// An attachment is a run of "number,count" parts separated by semicolons. A part that is empty,
// unreadable or without a table row must not stop the scan: in the last case "x", 3600999 and an
// empty part all come before 3600601, which still sets the tip.
TEST_F(MailDataTest, TakingAnAttachmentChecksEachReadablePartAndRemovesTheMail) {
    struct Case {
        const char* attachment;
        bool better;
    } cases[] = {
        {"", false},
        {"3800101,5;", false},             // a prop
        {";;3800101,2;;", false},          // empty parts only skipped
        {"abc,1;3600601,1", true},         // a non-number part skipped, the next examined
        {"3600999,1", false},              // equipment without a row: the check fails
        {"3600601,1;", true},
        {"x;3600999,1;;3600601,1", true},
    };
    for (const Case& c : cases) {
        // Without this reset the flag set by the fourth case would make the fifth, which expects
        // false, fail.
        AdvancedEquipTipData::ResetForRoleChange();
        // Saving replaces the list left by the previous case. Mail 10 is there to show that the
        // deletion takes mail 11 and nothing else.
        mail.SaveMailList({Mail(10, 1), Mail(11, 0, c.attachment)});
        testsupport::LogCapture log;
        mail.DeleteMail(11);
        EXPECT_EQ(AdvancedEquipTipData::get_GetEquipFromMail(), c.better) << c.attachment;
        ASSERT_EQ(mail.GetMailList()->size(), 1u) << c.attachment;
        EXPECT_EQ(mail.GetMailList()->front()->getMailId(), 10);
        if (c.better) {
            EXPECT_EQ(AdvancedEquipTipData::get_TypeList(), std::vector<std::string>{"6"});
        }
    }
    mail.DeleteMail(99);  // no such mail
    EXPECT_EQ(mail.GetMailList()->size(), 1u);
}

// ---- guild

TEST(GuildDataTest, ClearDropsGuildMembersAndLogAndResetsTheJoinedFlag) {
    auto guild = std::make_shared<PlayerGuildData>();
    // A new object starts with a guild record and an empty member list, neither of them null;
    // after Clear both are null, so callers have to cope with both forms.
    EXPECT_NE(guild->get_guildRe(), nullptr);
    ASSERT_NE(guild->get_guildMemeberList(), nullptr);
    EXPECT_TRUE(guild->get_guildMemeberList()->empty());

    auto member = [](int64_t id) {
        auto m = std::make_shared<GuildMemberRe>();
        m->setRoleId(id);
        return m;
    };
    guild->set_hasJoinGuild(true);
    // The first id does not fit in 32 bits: 5,000,000,001 less 4,294,967,296 is 705,032,705. A
    // lookup that narrowed the id would wrongly find this member under the smaller number.
    guild->set_guildMemeberList({member(5'000'000'001LL), member(7)});
    guild->set_guildLogList({std::make_shared<GuildLogRe>()});
    EXPECT_EQ(guild->getGuildMemberRe(5'000'000'001LL)->getRoleId(), 5'000'000'001LL);
    EXPECT_EQ(guild->getGuildMemberRe(705'032'705), nullptr);  // the low 32 bits of the first id
    EXPECT_EQ(guild->getGuildMemberRe(9), nullptr);

    // The singleton shares the object with `guild`, so what is cleared through the singleton can
    // be checked through the local pointer.
    GuildData::get_Instance().set_playerGuildData(guild);
    GuildData::get_Instance().get_playerGuildData().Clear();
    EXPECT_FALSE(guild->get_hasJoinGuild());
    EXPECT_EQ(guild->get_guildRe(), nullptr);
    EXPECT_EQ(guild->get_guildMemeberList(), nullptr);
    EXPECT_EQ(guild->get_guildLogList(), nullptr);
    // The member list is null by now, so the lookup has to answer null without walking it.
    EXPECT_EQ(guild->getGuildMemberRe(7), nullptr);
    // Leaves a new object in the singleton, because the cleared one with its null members would
    // otherwise be met by later tests.
    GuildData::get_Instance().set_playerGuildData(std::make_shared<PlayerGuildData>());
}

TEST(GuildDataTest, TheSearchGivesTheGuildNamesInOrder) {
    CampGuildData& camp = GuildData::get_Instance().get_campGuildData();
    std::vector<std::shared_ptr<GuildRe>> found;
    // The repeated, unsorted names show that the list is neither sorted nor stripped of
    // duplicates.
    for (const char* name : {"Zeta", "Alpha", "Zeta"}) {
        found.push_back(std::make_shared<GuildRe>());
        found.back()->setGuildName(name);
    }
    camp.set_GuildList(found);
    EXPECT_EQ(camp.getCampGuildNameList(), (std::vector<std::string>{"Zeta", "Alpha", "Zeta"}));
    camp.Clear();
    EXPECT_TRUE(camp.getCampGuildNameList().empty());
}

}  // namespace
}  // namespace game::social_models_test
