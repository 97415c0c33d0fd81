// The role model: resource changes reported by replies, the role id, and what a log-out keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "net/records/HeroRecords.h"

namespace game::role_data_test {
namespace {

// Checks how the role model applies a signed change to the field picked by a type number, where
// the role id comes from and what Clear keeps. The fixture puts replies and two heroes into the
// shared models and holds pointers to the same replies, so a test seeds and reads a record
// directly while UpdateSourceNum reaches it through the models. One trace collects the hook and
// the event, which shows their number and their order. TearDown detaches both and clears the
// models for the next test.
std::shared_ptr<HeroDetailRe> Hero(int32_t heroId, int16_t deployStatus, int16_t level = 10,
                                   int32_t exp = 0) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(1000 + heroId);
    info->setDeployStatus(deployStatus);
    info->setHeroLevel(level);
    info->setHeroExp(exp);
    auto detail = std::make_shared<HeroDetailRe>();
    detail->setHeroId(heroId);
    detail->setHeroInfo(info);
    return detail;
}

// A logged-in role with both replies, a main hero (id 1) and a second hero (id 2), counting
// role-data events and what the seven-day hook saw.
class RoleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        info = std::make_shared<QueryRoleInfoResp>();
        detail = std::make_shared<RoleDetailResp>();
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::FeedMessageHeads();
        HeroData::Instance().Clear();
        // The second hero goes in first, so insertion order does not give the main hero; deploy
        // status 1 marks it.
        HeroData::Instance().GetHeroDic().Add(2, Hero(2, 2, 20, 7));
        HeroData::Instance().GetHeroDic().Add(1, Hero(1, 1, 10, 5));
        ClientMessage::add_UpdateRoleDataEvent(onRoleData);
        // The hook captures this fixture, so TearDown has to replace it with nullptr before the
        // object goes away.
        RoleData::SetSevenDaysRedDotRefresh([this] { trace.push_back("seven-day"); });
    }
    void TearDown() override {
        ClientMessage::remove_UpdateRoleDataEvent(onRoleData);
        RoleData::SetSevenDaysRedDotRefresh(nullptr);
        RoleData::Instance().Clear();
        HeroData::Instance().Clear();
    }

    std::shared_ptr<QueryRoleInfoResp> info;
    std::shared_ptr<RoleDetailResp> detail;
    std::vector<std::string> trace;
    ClientMessage::UpdateRoleDataHandler onRoleData{this, [this] { trace.push_back("event"); }};
};

TEST_F(RoleDataTest, EachSourceTypeChangesItsFieldAtItsWidthAndAnnouncesOnce) {
    struct Case {
        uint8_t type;
        std::function<void()> seed;
        int32_t change;
        std::function<int64_t()> read;
        int64_t expected;
    };
    // Looks the main hero up at each use instead of holding a record from before the change.
    auto mainHero = [] { return HeroData::Instance().GetMainHeroInfoRe(); };
    // Sums wrap at the width of the field. Money is 32 bits: 2147483600 + 100 gives -2147483596.
    // The hero level is 16 bits signed: 32767 + 1 gives -32768. The byte counters stay in 0 to
    // 255: 250 + 10 gives 4, 0 - 1 gives 255 and 255 + 2 gives 1. The type 7 row has an empty seed
    // and counts on the 5 experience points from SetUp, so 5 + 40 gives 45.
    const Case cases[] = {
        {1, [&] { info->setMoney(500); }, -120, [&] { return info->getMoney(); }, 380},
        {1, [&] { info->setMoney(2147483600); }, 100, [&] { return info->getMoney(); }, -2147483596},
        {2, [&] { info->setCoin(320); }, 30, [&] { return info->getCoin(); }, 350},
        {3, [&] { detail->setSp(88); }, -6, [&] { return detail->getSp(); }, 82},
        {7, [&] {}, 40, [&] { return mainHero()->getHeroExp(); }, 45},
        {8, [&] { info->setCourage(1); }, 2, [&] { return info->getCourage(); }, 3},
        {9, [&] { info->setJustice(10); }, -10, [&] { return info->getJustice(); }, 0},
        {15, [&] { mainHero()->setHeroLevel(32767); }, 1, [&] { return mainHero()->getHeroLevel(); }, -32768},
        {28, [&] { info->setKuafuMoney(5); }, 5, [&] { return info->getKuafuMoney(); }, 10},
        {32, [&] { info->setExploit(7); }, 3, [&] { return info->getExploit(); }, 10},
        {49, [&] { info->setBuySpTime(250); }, 10, [&] { return info->getBuySpTime(); }, 4},
        {50, [&] { info->setBuyMoneyTime(1); }, 1, [&] { return info->getBuyMoneyTime(); }, 2},
        {52, [&] { info->setMoneyLeftTimes(0); }, -1, [&] { return info->getMoneyLeftTimes(); }, 255},
        {53, [&] { info->setChangeRoleNameTimes(3); }, 1, [&] { return info->getChangeRoleNameTimes(); }, 4},
        {54, [&] { info->setMaxFightValue(100); }, 900, [&] { return info->getMaxFightValue(); }, 1000},
        {65, [&] { info->setClubContribution(50); }, -20, [&] { return info->getClubContribution(); }, 30},
        {92, [&] { info->setAttackFightTimes(2); }, 1, [&] { return info->getAttackFightTimes(); }, 3},
        {93, [&] { info->setBiaoCheTimes(255); }, 2, [&] { return info->getBiaoCheTimes(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        c.seed();
        // Cleared after the seed, so only what UpdateSourceNum triggers is compared.
        trace.clear();
        RoleData::Instance().UpdateSourceNum(c.type, c.change);
        EXPECT_EQ(c.read(), c.expected);
        // Of these types only coin runs the seven-day hook, and the hook comes before the event.
        if (c.type == 2) {
            EXPECT_EQ(trace, (std::vector<std::string>{"seven-day", "event"}));
        } else {
            EXPECT_EQ(trace, std::vector<std::string>{"event"});
        }
    }
    // Types 7 and 15 touched only the main hero.
    auto other = HeroData::Instance().GetHeroInfoRe(2);
    EXPECT_EQ(other->getHeroLevel(), 20);
    EXPECT_EQ(other->getHeroExp(), 7);
}

TEST_F(RoleDataTest, TypesWithoutAFieldChangeNothingAndStillAnnounceOnce) {
    info->setMoney(500);
    info->setCoin(320);
    detail->setSp(88);
    // None of these numbers has a field, yet the event is still raised; a change of 99 would show
    // up in the values read below.
    for (uint8_t type : {4, 10, 34, 200}) {
        SCOPED_TRACE(int(type));
        trace.clear();
        RoleData::Instance().UpdateSourceNum(type, 99);
        EXPECT_EQ(trace, std::vector<std::string>{"event"});
        EXPECT_EQ(info->getMoney(), 500);
        EXPECT_EQ(info->getCoin(), 320);
        EXPECT_EQ(detail->getSp(), 88);
        EXPECT_EQ(HeroData::Instance().GetMainHeroLevel(), 10);
    }
}

TEST_F(RoleDataTest, AChangeArrivingAfterTheCachesWereClearedDoesNothing) {
    // Clear drops the models' references, but the fixture still holds the replies, so a write to a
    // dropped one would be visible. With nothing to change, no event is raised either.
    RoleData::Instance().Clear();
    HeroData::Instance().Clear();
    for (uint8_t type : {1, 2, 3, 7, 15, 49}) {
        SCOPED_TRACE(int(type));
        trace.clear();
        RoleData::Instance().UpdateSourceNum(type, 10);
        EXPECT_TRUE(trace.empty());
    }
    EXPECT_EQ(info->getMoney(), 0);  // the dropped record was not written either
}

TEST_F(RoleDataTest, RoleIdComesFromTheLoginReplyAndFeedsTheHeads) {
    RoleData::Instance().Clear();
    EXPECT_EQ(RoleData::Instance().GetRoleId(), 0);
    EXPECT_EQ(Client::CurrentRoleId(), 0);
    auto login = std::make_shared<UserLoginResp>();
    login->setRoleId(880001);
    // No feed call follows the login reply, so CurrentRoleId has to take its value from the
    // model's present state: 880001 now and 0 again after Clear.
    RoleData::Instance().set_UserData(login);
    EXPECT_EQ(RoleData::Instance().GetRoleId(), 880001);
    EXPECT_EQ(Client::CurrentRoleId(), 880001);
    RoleData::Instance().Clear();
    EXPECT_EQ(Client::CurrentRoleId(), 0);
}

TEST_F(RoleDataTest, ClearDropsTheRepliesAndFightFlagsButKeepsAccountAndCounters) {
    RoleData& role = RoleData::Instance();
    // The level reads -1 here although both replies and a level 10 main hero are present.
    EXPECT_EQ(role.get_RoleLevel(), -1);
    role.set_accoutName("player1");
    role.set_validate("token");
    role.set_UserData(std::make_shared<UserLoginResp>());
    role.RoleInfoList = std::make_shared<RoleData::RoleInfoVoList>();
    role.isFightReconnect = true;
    role.isConnectFight = true;
    // From here to the mutual fight counter the values are ones Clear keeps. TearDown uses the
    // same Clear, so they stay in the shared model after this test.
    role.set_CurrentBattleState(RoleData::BattleState::PVE);
    role.set_rank(12);
    role.set_maxRank(3);
    role.set_ExpLeftTimes4(2);
    role.set_MutualFightTimes(5);

    role.Clear();

    EXPECT_FALSE(role.get_UserData());
    EXPECT_FALSE(role.get_RoleInfoResp());
    EXPECT_FALSE(role.get_RoleDetail());
    EXPECT_FALSE(role.RoleInfoList);
    EXPECT_FALSE(role.get_RolePvpCreateBattleData());
    // A fight reconnection that never completed must not hold up the next log-in.
    EXPECT_FALSE(role.isFightReconnect);
    EXPECT_FALSE(role.isConnectFight);
    EXPECT_EQ(role.get_accoutName(), "player1");
    EXPECT_EQ(role.get_validate(), "token");
    EXPECT_EQ(role.get_CurrentBattleState(), RoleData::BattleState::PVE);
    EXPECT_EQ(role.get_rank(), 12);
    EXPECT_EQ(role.get_maxRank(), 3);
    EXPECT_EQ(role.get_ExpLeftTimes4(), 2);
    EXPECT_EQ(role.get_MutualFightTimes(), 5);
}

}  // namespace
}  // namespace game::role_data_test
