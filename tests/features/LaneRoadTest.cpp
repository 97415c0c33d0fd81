// The lane battle of fight type 11 as the shipped client plays it against a game server on
// 127.0.0.1: the start request as the opponent screen sends it, the into-fight reply loading
// "zc_duigongGK" with both sides at their spawn points, the waves from the first check past 10 s,
// blue hits on both red towers (the red camp loses its protection) and then on the camp, the
// report 5 s into the result state and the end reply opening the success panel.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pvp/AttackMutualLane.h"
#include "features/pvp/AttackMutualManager.h"
#include "model/AsyncPvpData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/PveFightRecords.h"
#include "peers/ArenaScripts.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "peers/StageScripts.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using game::AttackMutualManager;

constexpr int32_t kRoleId = 7;
constexpr int64_t kFightId = 9000000011LL;

template <class Req>
std::shared_ptr<Req> LastRequest(const peers::GamePeer& peer, uint16_t id, const char* key) {
    Bytes payload;
    for (const auto& r : peer.received())
        if (r.id == id) payload = r.payload;
    if (payload.size() < 24) return nullptr;
    Bytes rest(payload.begin() + 24, payload.end());
    auto req = std::make_shared<Req>();
    game::MessageCode code("GameServer");
    game::ByteReader in(rest);
    code.getMessageBody(in, key, *req);
    return req;
}

class LaneRoad : public ShippedBattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        LoadFightTables();
        game::NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        auto user = std::make_shared<game::UserLoginResp>();
        user->setRoleId(kRoleId);
        game::RoleData::Instance().set_UserData(user);
        game::HeroData::Instance().Clear();
        auto main = peers::role::Hero(501, 30000001, 1);
        main->getHeroInfo()->setHeroLevel(25);  // the lane row of levels 20 to 39
        game::HeroData::Instance().GetHeroDic().Add(501, main);
        ASSERT_TRUE(world_.booted());
        engine::Application::set_isPlaying(true);
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        game::AsyncPvpData::Clear();
        game::RoleData::Instance().set_UserData(nullptr);
        game::HeroData::Instance().Clear();
        engine::Application::set_isPlaying(false);
        BattleScene::TearDown();
    }
    bool Connect(peers::GamePeer& peer) {
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    bool Wall(const std::function<bool()>& done) {
        return game::testing::RunFramesUntil(done, [this] { world_.Step(); }, 10.0f);
    }
    static void Hit(Warrior* target, Warrior* attacker, float loss) {
        game::DefendInfo d;
        d.attackWarrior = attacker;
        d.lossHp = loss;
        d.time = engine::Time::time();
        target->defendList.push_back(d);
    }
};

TEST_F(LaneRoad, AMatchedFightRunsFromTheStartRequestToTheSuccessPanel) {
    peers::GamePeer peer;
    peer.OnRequestReplies(0xAA01, nullptr, [](const game::MessageBody*) {
        std::vector<peers::arena::Army> blue{{501, 30000001, 1, 0, 60000, 3000, 400, {10001}},
                                             {502, 35000001, 2, 0, 30000, 1500, 200, {}}};
        std::vector<peers::arena::Army> red{{9001, 30000002, 1, 0, 8000, 300, 40, {10001}},
                                            {9002, 30000003, 2, 0, 6000, 200, 20, {}}};
        return std::vector<peers::GamePeer::Outgoing>{
            {0xAA02, peers::stage::StartReply()},
            {0xAA07, peers::arena::IntoFightReply(11, "77", kFightId,
                                                  {peers::arena::Side(0, "me", blue), peers::arena::Side(2, "Fen", red)})}};
    });
    peer.OnMessage(0xAA09, 0xAA06, peers::arena::EndReply(11));
    ASSERT_TRUE(Connect(peer));

    AttackMutualManager& lane = AttackMutualManager::get_Instance();
    lane.StartFight(77);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));
    auto start = LastRequest<game::StartFightReq>(peer, 0xAA01, "43521");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getFightType(), 11);
    EXPECT_EQ(start->getIsFight(), 1);
    EXPECT_EQ(start->getDefendStr(), "77");
    ASSERT_EQ(start->getChgPosInfos().size(), 1u);
    EXPECT_EQ(start->getChgPosInfos()[0]->getRoleId(), kRoleId);
    EXPECT_EQ(start->getChgPosInfos()[0]->getHeroId(), 501);
    EXPECT_EQ(start->getChgPosInfos()[0]->getDeployPos(), 1);

    ASSERT_TRUE(Wall([&] { return FightMain::s_instance() && lane.m_oppositeFightInfo; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "zc_duigongGK");
    EXPECT_EQ(lane.m_oppositeFightInfo->no, 1);
    ASSERT_EQ(lane.m_listAttackHeroWarriors.size(), 4u);
    for (Warrior* w : lane.m_listAttackHeroWarriors)
        EXPECT_EQ(w->getWarriorData().spawnPosition, w->getWarriorData().side == game::ESide::SIDE_Blue
                                                         ? AttackMutualManager::MY_HERO_SPAWNPOSITION
                                                         : AttackMutualManager::ENEMY_HERO_SPAWNPOSITION);
    game::NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_FIGHTING; }, 10));
    const float setUp = lane.m_fPerInitSoldierTime;
    ASSERT_TRUE(Until([&] { return lane.IsGameStart(); }, 12));
    EXPECT_GT(engine::Time::time() - setUp, 10.0f);

    Warrior* blue = lane.m_listAttackHeroWarriors.back();  // a blue hero
    ASSERT_EQ(blue->getWarriorData().side, game::ESide::SIDE_Blue);
    Warrior* camp = game::AttackMutualBuildingManager::getCampWarriorBySide(game::ESide::SIDE_Red);
    ASSERT_NE(camp, nullptr);
    for (Warrior* tower : lane.buildingManager->enemyTowerList) Hit(tower, blue, tower->get_CurrHp() + 1);
    ASSERT_TRUE(Until([&] { return lane.buildingManager->isEnemyCampCanAttack; }, 2));
    EXPECT_FALSE(camp->isIgnoreTargetWarrior);
    Hit(camp, blue, camp->get_CurrHp() + 1);
    ASSERT_TRUE(Until([] { return State() == StateID::BT_SID_RESULT; }, 2));
    EXPECT_EQ(lane.battleResult, game::EBattleResult::BR_BlueSideWin);
    // The report goes out 5 s into the result state.
    world_.Advance(4.5f);
    EXPECT_EQ(LastRequest<game::FightEndReq>(peer, 0xAA09, "43529"), nullptr);
    world_.Advance(1.0f);
    ASSERT_TRUE(Wall([&] { return LastRequest<game::FightEndReq>(peer, 0xAA09, "43529") != nullptr; }));
    auto report = LastRequest<game::FightEndReq>(peer, 0xAA09, "43529");
    EXPECT_EQ(report->getFightId(), kFightId);
    EXPECT_EQ(report->getWinSide(), 0);
    EXPECT_EQ(report->getThreeKill(), 0);
    EXPECT_EQ(report->getKillNum(), 0);
    EXPECT_EQ(report->getFightArmyNum(), static_cast<int32_t>(report->getArmyFightingInfos().size()));
    ASSERT_TRUE(Wall([this] { return PanelOpen("BRSuccessPanel"); }));
}

}  // namespace
