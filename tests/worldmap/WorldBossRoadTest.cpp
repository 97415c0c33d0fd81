// The world boss road against the game peer, on the shipped client and the test clock: an
// activity's walk to the boss's city brings the role onto the map, where the boss screen opens
// with the peer's figures; the rank button shows the boss tab's rows; the challenge goes out,
// the into-fight reply "npc,500000,3" loads the boss scene with the boss wounded, the time runs
// out and the peer receives one end report carrying the boss's HP left, whose reply opens the
// result panel.
#include <bit>
#include <filesystem>

#include "MapPeer.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Warrior.h"
#include "city/SceneData.h"
#include "features/pve/WorldBossManager.h"
#include "features/pve/WorldBossUIPanel.h"
#include "features/rank/RankUIPanel.h"
#include "peers/BossScripts.h"
#include "peers/StageScripts.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UITexture.h"

namespace game::worldmaptest::world_boss_road_test {
namespace {

constexpr const char* kScreen = "UI Root/Camera/WorldBossUIPanel/RealPanel/Info/";

class WorldBossRoad : public WorldMapPeerTest {
protected:
    void TearDown() override {
        SceneData::Instance().worldMapTaskNpcCityNo = 0;
        WorldBossManager::Reset();
        FightData::Reset();
        WorldMapPeerTest::TearDown();
    }

    // The boss tile led the walk to NPC 9; the map's entry reply brings the role onto the map and
    // the server shows the boss NPC. The role walks to it; its arrival opens the screen, whose
    // state request the peer answers with the boss at 500000 of 5000000 HP.
    WorldBossUIPanel* OpenAtTheBossCity() {
        peers::boss::Standing s;
        s.rank = 3;
        s.bestAttHp = 20000;
        s.todayAttHp = 8000;
        s.nextTime = GlobalData::get_Instance().GetSystemTime() - 1000;
        peer.OnMessage(0xD124, 0xD125, peers::boss::Query(s));
        SceneData::Instance().worldMapTaskNpcCityNo = 9;
        peer.SendRaw(Cat({peer.Frame(0xAC05, wm::Enter({wm::Role(kOwnId, "Me", 30000001, 120, 80)})),
                          peer.Frame(0xAC0C, wm::NpcsIn("9"))}));
        EXPECT_TRUE(RunUntil([] { return WorldMapMain::Instance() != nullptr; }));
        EXPECT_EQ(WorldBossUIPanel::get_Instance(), nullptr) << "not before the role is there";
        if (!RunUntil([] { return WorldBossUIPanel::get_Instance() != nullptr; })) return nullptr;
        WorldBossUIPanel* screen = WorldBossUIPanel::get_Instance();
        EXPECT_TRUE(Sent(0xD124));
        if (!RunUntil([&] { return screen->m_BossMaxHp == 5000000; })) return nullptr;
        world.Step();
        return screen;
    }
};

// On the map the boss stands on the map's own NPC model camera, which is switched off until a
// screen shows a model: the reply switches it on with the boss under "Card-X" and its picture in
// the model frame, and closing the screen switches it off.
TEST_F(WorldBossRoad, TheBossModelShowsOnTheMapsNpcModelCameraUntilTheScreenCloses) {
    WorldBossUIPanel* screen = OpenAtTheBossCity();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* camera = WorldMapMain::Instance()->GetNpcModelCameraObj();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->activeSelf());
    engine::Transform* card = camera->transform()->Find("Card-X");
    ASSERT_NE(card, nullptr);
    int models = 0;
    for (int i = 0; i < card->childCount(); ++i)
        if (card->GetChild(i)->gameObject()->name().find("OOXX") == std::string::npos) ++models;
    EXPECT_EQ(models, 1) << world.Dump("NpcModelCamera");
    engine::GameObject* frame = world.FindAny(std::string(kScreen) + "BossModel/BossModel");
    ASSERT_NE(frame, nullptr);
    const auto* texture = frame->GetComponent<widgets::UITexture>();
    ASSERT_NE(texture, nullptr);
    const auto* lens = camera->GetComponent<engine::Camera>();
    ASSERT_NE(lens, nullptr);
    ASSERT_NE(lens->targetTexture(), nullptr);
    EXPECT_EQ(texture->mainTextureObject().get(), static_cast<engine::Texture*>(lens->targetTexture().get()));

    ASSERT_TRUE(world.Tap(std::string(kScreen) + "Window/BtnClose"));
    world.Step(2);
    EXPECT_EQ(WorldBossUIPanel::get_Instance(), nullptr);
    EXPECT_FALSE(camera->activeSelf());
}

TEST_F(WorldBossRoad, TheBossScreenOnTheMapChallengesAndTheTimeUpReportsTheBossesHp) {
    peer.OnMessage(0xD130, 0xD131, peers::boss::RankList(3, 3, 2, 8000, 5000));
    peers::boss::Fight(peer, 1, 30000001);
    WorldBossUIPanel* screen = OpenAtTheBossCity();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* self = world.FindAny("self_31");
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(WorldMapMain::WorldMapPointEqual(self->transform()->position(), WorldMapMain::Instance()->GetPointPos(301)))
        << "at the boss NPC's route point";
    ASSERT_TRUE(Sent(0xAC06));
    EXPECT_EQ(screen->m_CurBossModelId, 40000010);
    EXPECT_EQ(screen->m_CurBossNo, 9);
    EXPECT_EQ(world.LabelText(std::string(kScreen) + "Rank/RankInfoLabel/RankNumberLabel"), "3");
    EXPECT_EQ(world.LabelText(std::string(kScreen) + "BossModel/BossHPLabel"), "500000/5000000");
    const std::string dump = world.Dump("UI Root/Camera/WorldBossUIPanel");
    EXPECT_NE(dump.find("世界首领 Lv.30"), std::string::npos) << dump;
    const std::filesystem::path shot = world.dataPath() / "world-boss-road-screen.png";
    EXPECT_TRUE(world.Screenshot(shot));
    std::filesystem::remove(shot);

    // The rank button: the boss tab's rows.
    ASSERT_TRUE(world.Tap(std::string(kScreen) + "ShowRankButton"));
    ASSERT_TRUE(Sent(0xD130));
    ASSERT_TRUE(RunUntil([] { return RankUIPanel::get_Instance() && RankUIPanel::get_Instance()->bossHurtRank->lists == 1; }));
    EXPECT_EQ(world.FindAny("UI Root/Camera/RankUIPanel/RealPanel/Info/Boss/Info/ScrollView/GridParent/Grid")
                  ->transform()->childCount(), 3);
    world.mgr().CloseUI("RankUIPanel");
    world.Step(2);

    // The challenge: the boss scene with the boss wounded.
    ASSERT_TRUE(world.Tap(std::string(kScreen) + "ChallengeButton/Button"));
    ASSERT_TRUE(Sent(0xAA01));
    ASSERT_TRUE(RunUntil([] { return FightMain::s_instance() && !FightMain::s_instance()->getBattleWarriors().getRedWarriorList().empty(); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Battle_WorldBoss");
    EXPECT_EQ(WorldBossUIPanel::get_Instance(), nullptr) << "the battle's start closed the screen";
    const Warrior* boss = FightMain::s_instance()->getBattleWarriors().getRedWarriorList()[0];
    EXPECT_FLOAT_EQ(boss->get_CurrHp(), 500000.0f);
    EXPECT_FLOAT_EQ(boss->getWarriorData().hp, 5000000.0f * 1.3f);

    // The time runs out on the test clock: one report, 5 s into the result state.
    FightData::Instance().set_Time(2.0f);
    ASSERT_TRUE(RunUntil([&] { return Count(0xAA09) == 1; }, 40.0f));
    const Bytes report = Payloads(0xAA09)[0];
    // The boss's line: its NPC number as id and as NPCno, side 1, its HP left.
    Wire line;
    line.i64(40000010).str("40000010").u8(0).u8(1);
    const auto at = std::search(report.begin(), report.end(), line.b.begin(), line.b.end());
    ASSERT_NE(at, report.end());
    const auto hpAt = at + static_cast<std::ptrdiff_t>(line.b.size());
    ASSERT_GE(report.end() - hpAt, 4);
    const uint32_t bits = uint32_t(hpAt[0]) << 24 | uint32_t(hpAt[1]) << 16 | uint32_t(hpAt[2]) << 8 | uint32_t(hpAt[3]);
    const float hpLeft = std::bit_cast<float>(bits);
    EXPECT_FLOAT_EQ(hpLeft, boss->get_CurrHp()) << "the boss's HP left";
    EXPECT_GT(hpLeft, 0.0f);
    EXPECT_LE(hpLeft, 500000.0f);
    ASSERT_TRUE(RunUntil([this] { return world.mgr().GetOpenUI("BRFailurePanel") != nullptr; }));
    world.Step(10);
    EXPECT_EQ(Count(0xAA09), 1u) << "one report per fight";
}

}  // namespace
}  // namespace game::worldmaptest::world_boss_road_test
