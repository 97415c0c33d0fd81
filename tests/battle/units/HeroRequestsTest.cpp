// The hero's real-time requests against a local fight peer on 127.0.0.1: the normal attack
// (0xFC31) at most every 0.2 s, the skill release (0xFC21), the dash (0xFC66) with its sprint
// point and the knock report (0xFC44), by hand-laid bytes.
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "battle/units/HeroFightFixture.h"
#include "battle/units/HeroFightRequests.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "tables/BattleRows.h"

namespace hero_requests_test {

namespace {

using namespace herotest;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// Four bytes, highest first: 0xFC31 becomes 00 00 FC 31. The shifts work on the unsigned copy, so
// a negative value keeps its bit pattern and no sign bits are dragged in.
Bytes Int(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u)};
}
// The float's bits are copied unchanged and then laid out like an integer, so 4.0f gives 40 80 00
// 00. memcpy is the defined way to read them; a pointer cast would break the aliasing rules.
Bytes Float(float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    return Int(v);
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// The fight server's head: the message id, then the role id 7.
Bytes Head(int32_t id) {
    // Eight bytes, so a message's own fields begin at offset 8. The 7 has to equal what the role
    // id source set in SetUp returns, or every byte comparison here fails.
    return Cat({Int(id), Int(7)});
}

class HeroRequests : public HeroFight {
protected:
    void SetUp() override {
        HeroFight::SetUp();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::PVPFightSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        game::Client::SetRoleIdSource(+[] { return 7; });
        // Own() gives its armies this same number as userId, which is what makes them the player's
        // own.
        game::RoleData::Instance().PvpRoleId = 42;
        peers::GamePeer::Options o;
        o.serverName = "PVPServer";
        // The peer has to exist before Connect(), which reads the port from it.
        peer_ = std::make_unique<peers::GamePeer>(o);
        ASSERT_TRUE(Connect());
        // the battle root took its kind from the role data at its start: a real-time fight now
        FightMain::s_instance()->getBattleWarriors().SetBattleState(BattleState::PVP);
    }
    // The socket is closed and its pending completions are awaited while the peer still exists.
    // The role id source, dispatcher, message config and role data are shared by the whole
    // process, so they are put back here for the tests that follow.
    void TearDown() override {
        game::Client::PVPFightSocket().DisconnectNow();
        game::Client::PVPFightSocket().WaitForCompletions();
        peer_.reset();
        game::Client::SetRoleIdSource(nullptr);
        game::Client::NetMessageDispather().Clear();
        game::NetMessageConfig::getInstance().Reset();
        game::RoleData::Instance().PvpRoleId = 0;
        HeroFight::TearDown();
    }
    bool Connect() {
        // -1 means no answer yet, 0 refused, 1 connected. The handler holds its own share of the
        // flag, so an answer arriving after the deadline still writes to live memory.
        auto connected = std::make_shared<std::atomic<int>>(-1);
        game::Client::PVPFightSocket().SocketInit(
            "127.0.0.1", peer_->port(),
            game::UnitySocket::OnSocketConnectHandler(this, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (connected->load() == -1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // Both ends must agree: the client's handler reported success, and the peer has seen the
        // client too. After a failed connect the second wait is skipped.
        return connected->load() == 1 && peer_->WaitForClient(5s);
    }
    // Keeps the order of arrival, so index 0 is the oldest message with that id. Messages with
    // other ids are passed over.
    std::vector<Bytes> Payloads(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer_->received())
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    WarriorData Own(const std::string& line, Vector3 at) {
        WarriorData d = Data(line, at);
        d.userId = 42;
        return d;
    }
    std::unique_ptr<peers::GamePeer> peer_;
};

TEST_F(HeroRequests, TheNormalAttackIsAskedWithBothIdsAndNotAgainWithinTwoTenths) {
    Warrior* blue = Load(Own("blue 1001 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 2002 2 0 20001 -", Vector3(4, 0, 7.2f)));
    blue->setTargetAttackWarrior(red);
    Troops* hero = blue->getTroops();
    // Puts the last request more than 0.2 s into the past, so the first call may send at once.
    hero->lastSendAttackTime = -1;
    blue->isAttack = true;
    hero->isCommonAttackCanReleaseInPvp();
    // Asking uses up the attack wish. A call that comes too early leaves it set, as the check
    // after the next 0.1 s shows.
    EXPECT_FALSE(blue->isAttack);
    blue->isAttack = true;
    world_.Advance(0.1f);
    hero->isCommonAttackCanReleaseInPvp();  // within 0.2 s: nothing
    EXPECT_TRUE(blue->isAttack);
    // 0.1 + 0.15 = 0.25 s since the first request, past the 0.2 s limit.
    world_.Advance(0.15f);
    hero->isCommonAttackCanReleaseInPvp();
    ASSERT_TRUE(peer_->WaitFor(2, 5s, 0xFC31));
    auto sent = Payloads(0xFC31);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Cat({Head(0xFC31), Int(1001), Int(2002)}));
}

TEST_F(HeroRequests, ASkillNeedingATargetIsAskedOnceInReach) {
    // The skill keeps only a pointer to this row, so the row has to outlive it.
    game::CSVSkillInfo row;
    row.no = 51000001;
    row.needObject = 1;
    // The target stands 3.2 m away, within this distance of 5.
    row.distance = 5;
    Warrior* blue = Load(Own("blue 1001 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 2002 2 0 20001 -", Vector3(4, 0, 7.2f)));
    blue->setTargetAttackWarrior(red);
    auto skill = std::make_shared<game::WarriorSkill>();
    skill->skillNo = row.no;
    skill->csvSkillInfo = &row;
    blue->currentPvpSkill = skill;
    EXPECT_TRUE(blue->getTroops()->isSkillCanReleaseInPvp());
    // The request clears the pending skill, so the second call finds nothing to ask for and
    // returns false.
    EXPECT_EQ(blue->currentPvpSkill, nullptr);
    EXPECT_FALSE(blue->getTroops()->isSkillCanReleaseInPvp());
    ASSERT_TRUE(peer_->WaitFor(1, 5s, 0xFC21));
    auto sent = Payloads(0xFC21);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Cat({Head(0xFC21), Int(1001), Int(2002), Int(51000001), Float(0), Float(0)}));
}

TEST_F(HeroRequests, TheDashCarriesItsSprintPointAndAKnockBackIsReportedTwiceAKnockDownOnce) {
    WarriorData d = Own("blue 1001 2 0 20001 -", Vector3(4, 0, 4));
    Warrior* blue = Load(d);
    // created in a real-time battle, an own army is listed among the player's armies at once
    FightMain::s_instance()->getBattleWarriors().SelfWarriorList.push_back(blue);
    WarriorData t = Data("red 2002 2 0 20001 -", Vector3(4, 0, 12));
    t.modelRadius = 0.5f;
    Warrior* red = Load(t);
    blue->setTargetAttackWarrior(red);
    game::HeroFightRequests::HeroQuickMoveReq(blue->getTroops());
    ASSERT_TRUE(peer_->WaitFor(1, 5s, 0xFC66));
    // 0.5 + 3.5 - 1 = 3 m from the target toward the hero
    EXPECT_EQ(Payloads(0xFC66)[0], Cat({Head(0xFC66), Int(1001), Float(4), Float(9)}));

    // the knocks come through the hit checks, also while the real-time opening waits
    Troops* hero = blue->getTroops();
    // The landing point is set before the flag that starts the knock, so the state finds it on
    // entry.
    hero->attackBackTargetPos = hero->GetPos() + Vector3(-1, 0, 0);
    hero->SetKick(true);
    world_.Advance(0.6f);
    hero->attackDownTargetPos = hero->GetPos() + Vector3(0, 0, -1);
    hero->isAttackDown = true;
    world_.Advance(2.0f);
    ASSERT_TRUE(peer_->WaitFor(3, 5s, 0xFC44));
    // Gives a surplus fourth report time to arrive before the count is taken.
    world_.Advance(0.2f);
    auto sent = Payloads(0xFC44);
    ASSERT_EQ(sent.size(), 3u);
    // Head 8, army id 4, one byte for the kind of knock, then 12 more bytes. The kind is therefore
    // at index 8 + 4 = 12.
    ASSERT_EQ(sent[0].size(), 8u + 4 + 1 + 12);
    EXPECT_EQ(sent[0][12], 2);  // knock-back, slide end
    EXPECT_EQ(sent[1][12], 2);  // knock-back, state end
    EXPECT_EQ(sent[2][12], 1);  // knock-down
    EXPECT_EQ(Bytes(sent[0].begin() + 8, sent[0].begin() + 12), Int(1001));
}

}  // namespace

}  // namespace hero_requests_test
