// A role's session as the models see it: the login reply, the role detail and a formation come
// as bytes, fill the models, currencies are spent and earned, the next request carries the role
// id, and a log-out keeps the account name and the red dots.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/RedPointRecords.h"
#include "support/World.h"
#include "tables/TbXmlSerializer.h"

namespace game::role_session_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

struct Wire {
    Bytes b;
    Wire& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& i16(int16_t v) {
        auto u = static_cast<uint16_t>(v);
        return u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return u8(uint8_t(u >> 24)).u8(uint8_t(u >> 16)).u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i64(int64_t v) {
        auto u = static_cast<uint64_t>(v);
        return i32(int32_t(uint32_t(u >> 32))).i32(int32_t(uint32_t(u)));
    }
    Wire& str(std::string_view s) {
        i16(static_cast<int16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

template <class T>
std::shared_ptr<T> Decode(const Bytes& bytes, std::string_view id) {
    MessageCode code("GameServer");
    auto record = std::make_shared<T>();
    ByteReader in(bytes);
    code.getMessageBody(in, id, *record);
    EXPECT_EQ(in.Remaining(), 0u) << id;
    return record;
}

void HeroBytes(Wire& w, int32_t heroId, int32_t heroNo, int16_t deploy, int16_t level, int32_t fightValue) {
    w.i32(heroId);
    w.i32(heroId).i32(heroNo).i16(deploy).i16(level).i32(100).i16(1).i32(0).u8(1).u8(2).i32(fightValue);
    w.i32(0).i32(0);  // no skills, no equipment
}

Bytes LoginReplyBytes() {
    Wire w;
    w.i32(1)             // result
        .i32(880001)     // roleId
        .str("player1")  // account
        .str("Hero")     // roleName
        .u8(2)           // roleRace
        .i16(3)          // gateServerId
        .u8(0)           // punishStatus
        .i64(0)          // punishTime
        .i16(0)          // guildId
        .u8(4);          // vipLevel
    return w.b;
}

Bytes RoleDetailBytes() {
    Wire w;
    w.i32(1);  // result
    // roleInfo: result, roleId (long), name, race, maxFightValue, fightValueLv, money, coin,
    // kuafuMoney, exploit, courage, justice
    w.i32(1).i64(880001).str("Hero").i32(2).i32(3000).i32(1).i32(500).i32(320).i32(0).i32(0).i32(0).i32(0);
    // buySpTime, buyMoneyTime, buyEnergyTime, competition state, six training counters,
    // moneyLeftTimes, mutualFightTimes, attackFightTimes, biaoCheTimes, changeRoleNameTimes
    w.u8(250);
    for (int i = 0; i < 14; ++i) w.u8(0);
    w.i32(0).i32(0).i16(0);  // clubContribution, pvp3Money, buySkillPointTime
    w.i32(3);                // heroCount
    HeroBytes(w, 11, 1001, 1, 30, 1000);
    HeroBytes(w, 12, 1002, 2, 20, 400);
    HeroBytes(w, 13, 1003, 0, 10, 999);
    w.i32(0).i32(0).i32(0);                         // bag equipment, bag items, stages
    w.str("");                                      // newBattle
    w.i32(0);                                       // prizeCount
    w.u8(0).i32(60).i64(0).i32(20).i64(0).str("");  // guideNo, sp, times, energy, funcs
    w.i32(0);                                       // soldierCount
    w.str("1,2").i32(0).i64(0).i32(0).i32(0).i32(0).str("").str("").str("");
    return w.b;
}

class RoleSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        TbXmlSerializer writer;
        ASSERT_TRUE(NetMessageConfig::getInstance().ReadConfig1(writer
                                                                    .SerializeXmlString(R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <head class="PVPMessageHead" name="PVPServer" length-endian="0"/>
  <head class="StateServerMessageHead" name="StateServer" length-endian="1"/>
</protocols></config>)")
                                                                    .value()));
        Client::GameSocket().setCryptoType(0);
        RoleData::FeedMessageHeads();
        RoleData::Instance().Clear();
        HeroData::Instance().Clear();
    }
    void TearDown() override {
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        NetMessageConfig::getInstance().Reset();
        RoleData::Instance().Clear();
        HeroData::Instance().Clear();
        HeroData::Instance().set_FightHeros(std::nullopt);
    }
    engine::testing::World world;
};

TEST_F(RoleSessionTest, RepliesFillTheModelsAndTheNextRequestCarriesTheRoleId) {
    RoleData& role = RoleData::Instance();
    HeroData& heroes = HeroData::Instance();
    role.set_accoutName("player1");

    // The login reply, the role detail and the role's red points arrive.
    role.set_UserData(Decode<UserLoginResp>(LoginReplyBytes(), "40966"));
    auto detail = Decode<RoleDetailResp>(RoleDetailBytes(), "40984");
    role.set_RoleDetail(detail);
    role.set_RoleInfoResp(detail->getRoleInfo());
    for (const auto& hero : detail->getHeroList()) heroes.GetHeroDic().Add(hero->getHeroId(), hero);
    Wire redPoint;
    redPoint.i32(1).i32((1 << 2) | (1 << 12));
    RedDotData::Instance().UpdateRedDotData(Decode<PopRedPointResp>(redPoint.b, "40962").get());

    // A formation change names hero 13 at position 3.
    Wire deploy;
    deploy.i32(13).u8(3);
    HeroData::FightDeployList change{Decode<FightDeployRe>(deploy.b, "FightDeployRe")};
    heroes.SetHeroPosition(change);
    EXPECT_TRUE(change.empty());

    // Spend money, earn coin, buy stamina once more (the byte counter wraps).
    role.UpdateSourceNum(1, -120);
    role.UpdateSourceNum(2, 80);
    role.UpdateSourceNum(49, 10);
    role.UpdateSourceNum(3, 30);

    EXPECT_EQ(role.GetRoleId(), 880001);
    EXPECT_EQ(role.get_RoleInfoResp()->getMoney(), 380);
    EXPECT_EQ(role.get_RoleInfoResp()->getCoin(), 400);
    EXPECT_EQ(role.get_RoleInfoResp()->getBuySpTime(), 4);
    EXPECT_EQ(role.get_RoleDetail()->getSp(), 90);
    EXPECT_EQ(heroes.GetMainHeroNo(), 1001);
    EXPECT_EQ(heroes.GetMainHeroLevel(), 30);
    EXPECT_EQ(heroes.GetAllFightHeroFightValue(), 1000 + 400 + 999);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::HERO_ICON), 1);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOX_FREE), 1);

    // The next request's head names the role.
    peers::GamePeer peer;
    std::atomic<int> connected{-1};
    Client::GameSocket().SocketInit(
        "127.0.0.1", peer.port(),
        UnitySocket::OnSocketConnectHandler(this, [&](bool ok) { connected = ok; }));
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (connected == -1 && std::chrono::steady_clock::now() < deadline) {
        world.Step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(connected, 1);
    ASSERT_TRUE(peer.WaitForClient(5s));
    auto logout = std::make_shared<UserLogoutReq>();
    logout->setRoleId(role.GetRoleId());
    ASSERT_TRUE(Client::SendMessage(0xA015, logout, Client::ServerName::GameServer));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA015));
    Bytes wire;
    for (const auto& r : peer.received())
        if (r.id == 0xA015) wire = r.wire;
    ASSERT_GE(wire.size(), 12u);
    EXPECT_EQ(Bytes(wire.begin() + 8, wire.begin() + 12), (Bytes{0x00, 0x0D, 0x6D, 0x81}));  // 880001

    // Log-out.
    role.Clear();
    heroes.Clear();
    EXPECT_EQ(role.get_accoutName(), "player1");
    EXPECT_EQ(role.GetRoleId(), 0);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::HERO_ICON), 1);
}

}  // namespace
}  // namespace game::role_session_test
