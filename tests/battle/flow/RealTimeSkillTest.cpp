// The AI's skill choice in a real-time fight, against a fight server on localhost.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BuffFixture.h"
#include "battle/flow/SkillService.h"
#include "battle/units/Troops.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "net/records/FightServerRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "platform/engine/Transform.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"

namespace bufftest::real_time_skill_test {
namespace {

using namespace std::chrono_literals;
using engine::Vector3;
using game::CSVSkillInfo;
using game::SkillService;

// Runs the client against a peer in the same process. SetUp connects first, enters the battle,
// waits for the client's countdown request and then starts the fight itself; the tests afterwards
// compare the bytes the peer received. Armies come from the test, not from the server's message.
class RealTimeSkills : public Buffs {
protected:
    void SetUp() override {
        Buffs::SetUp();
        Leave();
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        // This id is written into the head of each release request, where the tests expect it as
        // 0, 0, 0, 7. The plus sign turns the lambda into a plain function pointer.
        game::Client::SetRoleIdSource(+[] { return 7; });
        // An empty message, so that entering the battle adds no armies of its own to those the
        // tests place.
        game::RoleData::Instance().set_RolePvpCreateBattleData(std::make_shared<game::CreateBattleDataResp>());
        peers::GamePeer::Options o;
        o.serverName = "PVPServer";
        fight_ = std::make_unique<peers::GamePeer>(o);
        ASSERT_TRUE(Connect());
        // Entered after the connection stands, because the countdown request awaited below is sent
        // in the course of entering and the first frame.
        root_ = Enter(battletest::BattleState::PVP, 9);
        ASSERT_NE(root_, nullptr);
        world_.Step();
        ASSERT_TRUE(fight_->WaitFor(1, 5s, game::PVPMsgSender::FIGHT_BEGIN_COUNT_DOWN_REQ));
        // The peer just records, so the test raises the event that would follow the server's
        // answer and waits until the battle is really in its fighting state.
        MessageDispatcher::Instance().FireCountDownTimeStart(1);
        ASSERT_TRUE(Until([] { return State() == game::StateID::BT_SID_FIGHTING; }, 3.0f));
        game::RoleData::Instance().PvpRoleId = 7;  // after the set-up, which takes the server's
        skill_.no = 601;
        // With a needed target and a distance of 5, an army 3 away may release and one 7 away may
        // not.
        skill_.needObject = 1;
        skill_.distance = 5;
    }
    void TearDown() override {
        // The connection is closed and its pending completions are finished before the peer goes
        // and the dispatcher is cleared, so no late network callback meets objects that are
        // already gone.
        game::Client::PVPFightSocket().DisconnectNow();
        game::Client::PVPFightSocket().WaitForCompletions();
        fight_.reset();
        game::Client::SetRoleIdSource(nullptr);
        game::Client::NetMessageDispather().Clear();
        game::NetMessageConfig::getInstance().Reset();
        game::RoleData::Instance().set_RolePvpCreateBattleData(nullptr);
        game::RoleData::Instance().PvpRoleId = 0;
        Buffs::TearDown();
    }
    // The fight connection to the peer; no frames run while it connects.
    bool Connect() {
        // Both ends are checked: the client's socket is connected, and the peer has taken the
        // client in. Otherwise a request could go out before the peer is ready to record it.
        return game::testing::ConnectToPeer(game::Client::PVPFightSocket(), fight_->port(), [] {}) &&
               fight_->WaitForClient(5s);
    }
    // A red army of player `userId` with skill 601 (needs a target, within 5) chosen always,
    // aimed by its own search; its own slow tick left to the test.
    Warrior* Army(int32_t userId, Vector3 pos) {
        Warrior* w = At(ESide::SIDE_Red, pos);
        w->getWarriorData().userId = userId;
        w->getWarriorData().lookRange = 10;  // its search sees the target from both points
        // The skills the army was created with are removed, so 601 is the one possible choice.
        w->getWarriorData().warriorSkillList->clear();
        w->time = 1e9f;
        auto skill = std::make_shared<game::WarriorSkill>();
        skill->skillNo = 601;
        skill->csvSkillInfo = &skill_;
        skill->aiInfo = std::make_shared<game::AIInfo>();
        skill->aiInfo->aiXMLInfo = game::XmlFile::Instance().get_AIXMLInfoDataMap()->Find(6102);
        w->getWarriorData().warriorSkillList->push_back(skill);
        // Far enough in the past that the pause between two choices cannot hold the army back. It
        // also serves as a marker: an army that still shows -10 has made no choice.
        w->aiSkillReleaseTime = -10;
        return w;
    }
    // Counts release requests alone, since the peer has also recorded the countdown request from
    // SetUp.
    size_t Requests() const {
        size_t n = 0;
        for (const auto& r : fight_->received())
            if (r.id == game::PVPMsgSender::SERVER_PVP_RELEASE_SKILL_REQ) ++n;
        return n;
    }

    std::unique_ptr<peers::GamePeer> fight_;
    CSVSkillInfo skill_;
};

TEST_F(RealTimeSkills, TheOwnArmyAsksTheFightServerWithinRangeAndWalksBeyondIt) {
    Warrior* target = At(ESide::SIDE_Blue, Vector3(16, 0, 12));
    // Army ids are decimal strings in the client but travel as 32-bit numbers, so an id here must
    // be numeric: "3003" is expected as 0x0BBB.
    target->getWarriorData().armyId = "3003";
    Warrior* near = Army(7, Vector3(16, 0, 15));
    near->getWarriorData().armyId = "2002";
    near->setTargetAttackWarrior(target);
    SkillService::releaseAISkill(near);
    ASSERT_TRUE(fight_->WaitFor(1, 5s, game::PVPMsgSender::SERVER_PVP_RELEASE_SKILL_REQ));
    // The whole packet, integers with the high byte first. The last eight bytes stay zero because
    // a skill aimed at a target sends no point.
    std::vector<uint8_t> want = {0, 0, 0xFC, 0x21, 0, 0, 0, 7,  // head: id, role id
                                 0, 0, 0x07, 0xD2,              // objId 2002
                                 0, 0, 0x0B, 0xBB,              // targetId 3003
                                 0, 0, 0x02, 0x59,              // skillNo 601
                                 0, 0, 0, 0, 0, 0, 0, 0};       // tx, tz
    for (const auto& r : fight_->received())
        if (r.id == game::PVPMsgSender::SERVER_PVP_RELEASE_SKILL_REQ) {
            EXPECT_EQ(r.payload, want);
        }
    EXPECT_EQ(near->currentSkill, nullptr);  // the server releases it

    // Beyond the distance: a walk toward the target, no request.
    Warrior* far = Army(7, Vector3(16, 0, 19));
    far->setTargetAttackWarrior(target);
    const Vector3 start = far->getTroops()->GetPos();
    SkillService::releaseAISkill(far);
    world_.Advance(0.3f);
    EXPECT_LT(Vector3::Distance(far->getTroops()->GetPos(), target->getTroops()->GetPos()),
              Vector3::Distance(start, target->getTroops()->GetPos()));

    // Another player's army chooses nothing on this client.
    Warrior* other = Army(8, Vector3(15, 0, 13));
    other->setTargetAttackWarrior(target);
    SkillService::releaseAISkill(other);
    world_.Step();
    // A request that must not come cannot be waited for, so a wrong one gets a moment to arrive
    // before the count.
    std::this_thread::sleep_for(50ms);
    // The single request is the near army's, which also shows that the far one sent none while
    // walking.
    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(other->aiSkillReleaseTime, -10);
}

TEST_F(RealTimeSkills, TheBlinkSkillSendsThePointAheadOfTheHero) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadCSVSkillInfo());
    Warrior* army = Army(7, Vector3(16, 0, 15));
    army->getWarriorData().armyId = "2002";
    army->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));  // facing +z
    // Called directly, without the AI's choice. No target is given, so the request carries zero as
    // target id and a point instead.
    game::PVPMsgSender::ReleaseSkillReq(army, nullptr, game::PVPMsgSender::kBlinkSkillNo);
    ASSERT_TRUE(fight_->WaitFor(1, 5s, game::PVPMsgSender::SERVER_PVP_RELEASE_SKILL_REQ));
    // Facing +z leaves x at 16 and moves z from 15 to 19. As big-endian floats these are
    // 0x41800000 and 0x41980000.
    std::vector<uint8_t> want = {0, 0, 0xFC, 0x21, 0, 0, 0, 7,  // head: id, role id
                                 0, 0, 0x07, 0xD2,              // objId 2002
                                 0, 0, 0, 0,                    // no target
                                 0x03, 0x2A, 0x3E, 0x14,        // skillNo 53100052
                                 0x41, 0x80, 0, 0,              // tx 16.0
                                 0x41, 0x98, 0, 0};             // tz 15 + 4 ahead
    for (const auto& r : fight_->received())
        if (r.id == game::PVPMsgSender::SERVER_PVP_RELEASE_SKILL_REQ) {
            EXPECT_EQ(r.payload, want);
        }
}

}  // namespace
}  // namespace bufftest::real_time_skill_test
