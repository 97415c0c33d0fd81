// The real-time fight requests as the game and fight peers receive them (heads and bodies laid
// out by hand): head-only requests with empty bodies, the wait indicator only for the rank page,
// the own rank and the award; then the army requests of a real-time battle: the blink point,
// normal attacks of own armies only, the summon points and a missing summon row, the sprint point.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "battle/units/Troops.h"
#include "protocol/RealTimeFightFixture.h"
#include "net/records/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "tables/BattleRows.h"

namespace rtfight::pvp_msg_sender_test {
namespace {

using game::Client;
using game::PVPMsgSender;

class PvpSender : public RealTimeFight {
protected:
    void Connect(peers::GamePeer& game, peers::GamePeer& fight) {
        ASSERT_TRUE(ConnectGame(game));
        ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
        ASSERT_TRUE(fight.WaitForClient(5s));
    }
    // The body of the next message `peer` receives after `before`, with its head checked.
    static Bytes BodyAfter(peers::GamePeer& peer, size_t before, int32_t id, bool fightServer) {
        // Heartbeats (0xFFFF) may come in between: the next message of another id is the one.
        auto next = [&]() -> const peers::GamePeer::Received* {
            static thread_local std::vector<peers::GamePeer::Received> got;
            got = peer.received();
            for (size_t i = before; i < got.size(); ++i)
                if (got[i].id != 0xFFFF) return &got[i];
            return nullptr;
        };
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        const peers::GamePeer::Received* found = next();
        while (!found && std::chrono::steady_clock::now() < deadline) {
            peer.WaitFor(peer.received().size() + 1, 100ms);
            found = next();
        }
        EXPECT_NE(found, nullptr);
        if (!found) return {};
        const auto& m = *found;
        EXPECT_EQ(m.id, id);
        const Bytes head = fightServer ? FightHead(id) : pvetest::ClientHead(kRoleId, id);
        EXPECT_GE(m.payload.size(), head.size());
        EXPECT_TRUE(std::equal(head.begin(), head.end(), m.payload.begin()));
        return Bytes(m.payload.begin() + static_cast<long>(head.size()), m.payload.end());
    }
};

TEST_F(PvpSender, EveryRequestHasItsBytesAndOnlyThreeOpenTheWaitIndicator) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    Connect(game, fight);
    auto backPos = Make<game::AttackBackPosSyncReq>([](game::AttackBackPosSyncReq& r) {
        r.setObjId(1001);
        r.setAttachAct(2);
        r.setPx(1.5f);
        r.setPy(0);
        r.setPz(-2);
    });
    struct Case {
        const char* name;
        std::function<void()> send;
        int32_t id;
        bool fightServer;
        Bytes body;
        bool waits;
    } cases[] = {
        {"match", [] { PVPMsgSender::matchingPvpReq(); }, 0xC001, false, {}, false},
        {"cancel match", [] { PVPMsgSender::cancelMatchingPvpReq(); }, 0xC003, false, {}, false},
        {"standing", [] { PVPMsgSender::queryBaseInfoReq(); }, 0xC009, false, {}, false},
        {"rank page", [] { PVPMsgSender::queryRankInfoReq(20); }, 0xC011, false, {0, 0, 0, 20}, true},
        {"history", [] { PVPMsgSender::queryFightHistroyReq(); }, 0xC013, false, {}, false},
        {"award", [] { PVPMsgSender::getAwardReq(5); }, 0xC015, false, {5}, true},
        {"resume", [] { PVPMsgSender::ReconnectFightReq(); }, 0xC017, false, {}, false},
        {"own rank", [] { PVPMsgSender::locationUserRankReq(); }, 0xC019, false, {}, true},
        {"pvp", [] { PVPMsgSender::reqPVP(); }, 0xFC11, true, {}, false},
        {"no positions", [] { PVPMsgSender::TransformUpdateReq({}); }, 0xFC15, true, {0, 0, 0, 0}, false},
        {"count-down", [] { PVPMsgSender::BeginCountDownReq(); }, 0xFC33, true, {}, false},
        {"quit", [] { PVPMsgSender::QuitPvpFightReq(); }, 0xFC39, true, {}, false},
        {"re-entered", [] { PVPMsgSender::ReConnectCompleteReq(); }, 0xFC42, true, {}, false},
        {"knock-back point",
         [&] { PVPMsgSender::AttackBackPosReq(backPos); },
         0xFC44,
         true,
         {/*objId*/ 0, 0, 0x03, 0xE9, /*attachAct*/ 2, /*px 1.5*/ 0x3F, 0xC0, 0, 0, /*py*/ 0, 0, 0, 0,
          /*pz -2*/ 0xC0, 0, 0, 0},
         false},
        {"skill group", [] { PVPMsgSender::SwitchSkillGroupReq(); }, 0xFC45, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peers::GamePeer& peer = c.fightServer ? fight : game;
        const size_t before = peer.received().size();
        c.send();
        EXPECT_EQ(BodyAfter(peer, before, c.id, c.fightServer), c.body);
        EXPECT_EQ(PanelOpen("ReconnectingPanel"), c.waits);
        game::NetDelayMgr::Instance().CloseLoadingUI();
    }
    // The count-down request showed the wait tip; the quit request closed it.
    EXPECT_FALSE(PanelOpen("SystemInfoWordTipsPanel"));
    PVPMsgSender::BeginCountDownReq();
    EXPECT_TRUE(PanelOpen("SystemInfoWordTipsPanel"));
    world_.mgr().CloseUI("SystemInfoWordTipsPanel");
    game::SyncPvpData::Instance().isFightEnd = true;
    PVPMsgSender::BeginCountDownReq();
    EXPECT_FALSE(PanelOpen("SystemInfoWordTipsPanel"));
}

TEST_F(PvpSender, ArmyRequestsOfARealTimeBattle) {
    peers::GamePeer game;
    peers::GamePeer fight(FightServer());
    Connect(game, fight);
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadSummonInfo());
    // A blink skill row.
    auto skills = *game::XmlFile::Instance().get_CSVSkillDataMap();
    game::CSVSkillInfo blink = *skills.Find(31000101);
    blink.no = PVPMsgSender::kBlinkSkillNo;
    blink.targetOffset = 5;
    if (game::CSVSkillInfo* bundled = skills.Find(blink.no)) *bundled = blink;  // the bundled blink row
    else skills.Add(blink.no, blink);
    game::XmlFile::Instance().set_CSVSkillDataMap(std::move(skills));

    game::RoleData::Instance().PvpRoleId = kLocal;
    game::RoleData::Instance().isFightReconnect = true;
    game::RoleData::Instance().set_RolePvpCreateBattleData(SetUpRecord());
    ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
    game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
    Warrior* own = registry.GetWarriorById("1001");
    Warrior* rival = registry.GetWarriorById("2001");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(rival, nullptr);
    world_.Step(2);
    // Entering the fight as a re-entry tells the fight server so (0xFC42). The write completes
    // on the network pool, so on a busy machine it can reach the peer after a case below has
    // begun and be taken for that case's message: it is awaited here first.
    ASSERT_TRUE(fight.WaitFor(1, 5s, 0xFC42));
    const engine::Vector3 at = own->getTroops()->GetPos();
    const engine::Vector3 dir = own->getTroops()->GetDir().normalized();

    struct Skill {
        const char* name;
        int32_t skillNo;
        Warrior* target;
        float tx, tz;
    } skillCases[] = {
        {"skill with target", 31000101, rival, 0, 0},
        {"skill without target", 31000101, nullptr, 0, 0},
        {"blink", PVPMsgSender::kBlinkSkillNo, rival, at.x + dir.x * 5, at.z + dir.z * 5},
    };
    for (const Skill& c : skillCases) {
        SCOPED_TRACE(c.name);
        own->currentPvpSkill = std::make_shared<game::WarriorSkill>();
        const size_t before = fight.received().size();
        PVPMsgSender::ReleaseSkillReq(own, c.target, c.skillNo);
        EXPECT_EQ(own->currentPvpSkill, nullptr);
        EXPECT_EQ(BodyAfter(fight, before, 0xFC21, true),
                  Wire().i32(1001).i32(c.target ? 2001 : 0).i32(c.skillNo).f32(c.tx).f32(c.tz).b);
    }
    const engine::Vector3 landing = PVPMsgSender::getBlinkTargetPos(PVPMsgSender::kBlinkSkillNo, *own, dir);
    EXPECT_NEAR((landing - at).magnitude(), 5.0f, 1e-3f);

    // Normal attacks: own armies only, the target unless told there is none.
    own->setTargetAttackWarrior(rival);
    size_t before = fight.received().size();
    PVPMsgSender::CommonAttackReq(own, false);
    EXPECT_EQ(BodyAfter(fight, before, 0xFC31, true), Wire().i32(1001).i32(2001).b);
    before = fight.received().size();
    PVPMsgSender::CommonAttackReq(own, true);
    EXPECT_EQ(BodyAfter(fight, before, 0xFC31, true), Wire().i32(1001).i32(0).b);
    rival->setTargetAttackWarrior(own);
    PVPMsgSender::CommonAttackReq(rival, false);
    PVPMsgSender::ReleaseSkillReq(nullptr, rival, 31000101);

    // Summons: the row's two points around the hero; a missing row is logged, nothing sent.
    before = fight.received().size();
    PVPMsgSender::ReleaseSummonSkillReq(own, 31000101, "no-such-row");
    EXPECT_TRUE(log_.Contains("No summonNo in Summon.xml,NO: no-such-row"));
    PVPMsgSender::ReleaseSummonSkillReq(own, 31000101, "9001");
    const Bytes summon = BodyAfter(fight, before, 0xFC38, true);
    ASSERT_EQ(summon.size(), 12u + 2 * 8u);
    EXPECT_EQ(Bytes(summon.begin(), summon.begin() + 12), Wire().i32(1001).i32(31000101).i32(2).b);
    auto floatAt = [&](size_t at) {  // big-endian IEEE 754 single
        const uint32_t bits = uint32_t{summon[at]} << 24 | uint32_t{summon[at + 1]} << 16 |
                              uint32_t{summon[at + 2]} << 8 | uint32_t{summon[at + 3]};
        return std::bit_cast<float>(bits);
    };
    for (size_t i = 0; i < 2; ++i) {
        const float x = floatAt(12 + i * 8);
        const float z = floatAt(16 + i * 8);
        EXPECT_NEAR(std::hypot(x - at.x, z - at.z), 3.0f, 0.05f);
    }

    // The sprint ends short of the target by its radius and the own attack range, less 1.
    own->setTargetAttackWarrior(nullptr);
    PVPMsgSender::HeroQuickMoveReq(own->getTroops());
    own->setTargetAttackWarrior(rival);
    before = fight.received().size();
    PVPMsgSender::HeroQuickMoveReq(own->getTroops());
    const engine::Vector3 target = rival->getTroops()->GetPos();
    const engine::Vector3 back = (own->getTroops()->GetPos() - target).normalized();
    const float reach = rival->getWarriorData().modelRadius + own->getWarriorData().attackRange - 1.0f;
    EXPECT_EQ(BodyAfter(fight, before, 0xFC66, true),
              Wire().i32(1001).f32(target.x + back.x * reach).f32(target.z + back.z * reach).b);
    // Nothing else was sent: the other player's attack, the missing army, the missing row and
    // the sprint without target.
    EXPECT_EQ(fight.received().size(), before + 1);
}

}  // namespace
}  // namespace rtfight::pvp_msg_sender_test
