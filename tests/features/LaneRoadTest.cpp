// The lane battle of fight type 11 as the shipped client plays it against a game server on
// 127.0.0.1: the start request as the opponent screen sends it, the into-fight reply loading
// "zc_duigongGK" with both sides at their spawn points, the waves from the first check past 10 s,
// blue hits on both red towers (the red camp loses its protection) and then on the camp, the
// report 5 s into the result state and the end reply opening the success panel; and the blue
// main hero killing three red heroes within 20 s: the banners and voices in order, the morale
// lengthening the blue revive time, the kills counted in the report.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "battle/flow/BattleSceneFixture.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "features/pvp/AttackMutualKillTipsPanel.h"
#include "features/pvp/AttackMutualLane.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualMoraleManager.h"
#include "features/pvp/AttackMutualTipsManager.h"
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
#include "tables/LoadDataFormXML.h"
#include "uibase/NetDelayMgr.h"

namespace lane_road_test {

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
    // Answers the start with an into-fight reply of fight type 11 of these sides (blue's
    // second army also its added army) and the report with the end reply; connects.
    bool Serve(peers::GamePeer& peer, std::vector<peers::arena::Army> blue, std::vector<peers::arena::Army> red) {
        peer.OnRequestReplies(0xAA01, nullptr, [blue, red](const game::MessageBody*) {
            auto own = peers::arena::Side(0, "me", blue);
            if (blue.size() > 1) {
                own->setFightAddArmyNum(1);
                own->setAddArmyInfos({peers::arena::ArmyRecord(blue[1])});
            }
            return std::vector<peers::GamePeer::Outgoing>{
                {0xAA02, peers::stage::StartReply()},
                {0xAA07, peers::arena::IntoFightReply(11, "77", kFightId, {own, peers::arena::Side(2, "Fen", red)})}};
        });
        peer.OnMessage(0xAA09, 0xAA06, peers::arena::EndReply(11));
        return Connect(peer);
    }
    // Starts the fight and plays into it until the waves have started.
    bool Enter(peers::GamePeer& peer) {
        AttackMutualManager& lane = AttackMutualManager::get_Instance();
        lane.StartFight(77);
        if (!peer.WaitFor(1, 5s, 0xAA01)) return false;
        if (!Wall([&] { return FightMain::s_instance() && lane.m_oppositeFightInfo; })) return false;
        game::NetDelayMgr::Instance().CloseLoadingUI();
        return Until([] { return State() == StateID::BT_SID_FIGHTING; }, 10) && Until([&] { return lane.IsGameStart(); }, 12);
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

// The blue main hero kills the three red heroes, 6 s apart: each kill shows its banner, the
// third also the kill count and the streak, with their voices queued in that order; each red
// death raises the blue morale by its arm's Morale row (5 each), which lengthens the blue revive
// time by the Base step per ten points; the hero's kill and three-kill counts follow.
TEST_F(LaneRoad, TheBlueMainHeroKillsThreeRedHeroesWithTheBannersVoicesAndMorale) {
    game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
    ASSERT_TRUE(tables.LoadSoundConfig());
    ASSERT_TRUE(tables.LoadTextConfig());
    peers::GamePeer peer;
    // Weak armies on both sides: only the hits below kill a hero.
    ASSERT_TRUE(Serve(peer, {{501, 30000001, 1, 0, 60000, 1, 0, {}}, {502, 35000001, 2, 0, 30000, 1, 0, {}}},
                      {{9001, 30000002, 1, 0, 8000, 1, 0, {}},
                       {9002, 30000003, 2, 0, 6000, 1, 0, {}},
                       {9003, 35000002, 3, 0, 6000, 1, 0, {}}}));
    ASSERT_TRUE(Enter(peer));
    AttackMutualManager& lane = AttackMutualManager::get_Instance();
    game::AudioManager* audio = game::AudioManager::Instance();
    ASSERT_NE(audio, nullptr) << "the shipped first scene keeps the sound manager";
    Warrior* main = nullptr;
    ASSERT_TRUE(game::AsyncPvpData::blueArmyWarriorList && game::AsyncPvpData::redArmyWarriorList);
    for (Warrior* w : *game::AsyncPvpData::blueArmyWarriorList)
        if (w->getWarriorData().isMain) main = w;
    const std::vector<Warrior*> reds = *game::AsyncPvpData::redArmyWarriorList;
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(reds.size(), 3u);
    EXPECT_FLOAT_EQ(lane.SelfReviveTime, AttackMutualManager::HERO_REVIVE_TIME);

    // The banner's tips as they show and wait (kind, picture), and the kill voices in queue order.
    using Tip = std::pair<int, std::string>;
    std::vector<Tip> banners;
    std::optional<Tip> showing;  // the tip on show at the last frame
    auto readBanner = [&] {
        engine::Transform* t = world_.mgr().GetOpenUI("AttackMutualKillTipsPanel");
        auto* panel = t ? t->gameObject()->GetComponent<game::AttackMutualKillTipsPanel>() : nullptr;
        if (!panel || !panel->isShowing()) {
            showing.reset();
            return;
        }
        const Tip now{panel->shown().flag, panel->shown().content};
        if (showing != now) banners.push_back(now);
        showing = now;
    };
    auto voices = [&] {
        std::vector<std::pair<int, std::string>> queued;
        for (engine::Transform* c : audio->transform()->children()) {
            const std::string& name = c->gameObject()->name();
            if (name.rfind("UIAudio:AudioType_Kill_", 0) != 0) continue;
            const auto underscore = name.rfind('_');
            queued.emplace_back(std::stoi(name.substr(underscore + 1)), name.substr(8, underscore - 8));
        }
        std::sort(queued.begin(), queued.end());
        std::vector<std::string> out;
        for (const auto& [n, name] : queued) out.push_back(name);
        return out;
    };
    // Plays `seconds` of the fight, reading the banner each frame.
    auto play = [&](float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            world_.Step();
            readBanner();
        }
    };

    play(10.0f);  // well past the fight's first 20 s: the first kill starts a streak
    const float reviveAfter[] = {10.0f, 12.0f, 12.0f};  // morale 5, 10, 15 at 2 s per ten
    std::vector<std::string> heard;
    for (size_t k = 0; k < reds.size(); ++k) {
        SCOPED_TRACE(k);
        const float morale = game::AttackMutualMoraleManager::myselfMorale;
        Hit(reds[k], main, reds[k]->get_CurrHp() + 1);
        play(1.0f);
        EXPECT_TRUE(reds[k]->getTroops()->GetDeath());
        // The waves' soldiers may add their own kills meanwhile.
        EXPECT_GE(game::AttackMutualMoraleManager::myselfMorale - morale, 5.0f);
        EXPECT_FLOAT_EQ(lane.SelfReviveTime, reviveAfter[k]);
        if (k + 1 == reds.size()) heard = voices();  // queued, before they have played
        play(k + 1 < reds.size() ? 5.0f : 10.0f);
    }
    EXPECT_EQ(banners, (std::vector<Tip>{{1, ""}, {1, ""}, {3, "ziti_11"}, {1, ""}, {4, "ziti_24"}, {3, "ziti_13"}}));
    const std::vector<std::string> third{"AudioType_Kill_YongGuanSanJun", "AudioType_Kill_SanSha"};
    ASSERT_GE(heard.size(), third.size());
    EXPECT_TRUE(std::equal(third.begin(), third.end(), heard.end() - static_cast<long>(third.size())))
        << "the kill count's voice, then the streak's";
    EXPECT_EQ(game::AttackMutualTipsManager::myKillHeroCount, 3);
    EXPECT_EQ(game::AttackMutualTipsManager::threeKillNum, 1);
    EXPECT_EQ(main->get_KillNum(), 3);
}

}  // namespace

}  // namespace lane_road_test
