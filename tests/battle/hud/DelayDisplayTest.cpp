// The delay warning of a real-time battle on the battle panel: the fight clock's average round
// trip read once a second of game time, its levels at their edges.
#include "../flow/BattleSceneFixture.h"
#include "battle/hud/NetworkAveragePingPanel.h"
#include "net/NetworkTimeManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace delay_display_test {

namespace {

using namespace battletest;

constexpr const char* kPing = "UI Root/Camera/FightPanel/AnchorBottomLeft/PingPanel/";

class DelayDisplayTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadFixedTextConfig());
        receiver = engine::GameObject::Create("MessageReceiver");
        engine::DontDestroyOnLoad(receiver);
        clock = receiver->AddComponent<game::NetworkTimeManager>();
    }
    void TearDown() override {
        engine::Destroy(receiver);
        BattleScene::TearDown();
    }
    // The clock's mean round trip becomes exactly `ms`.
    void Average(double ms) {
        clock->Init();
        clock->Stop();
        clock->CalculateAveragePing(ms);
    }
    engine::GameObject* receiver = nullptr;
    game::NetworkTimeManager* clock = nullptr;
};

TEST_F(DelayDisplayTest, TheWarningFollowsTheAverageDelayReadOnceASecond) {
    Average(250);
    ASSERT_NE(Enter(BattleState::PVP, 14), nullptr);
    world_.Step();
    auto* panel = world_.FindAny(std::string(kPing))->GetComponent<game::NetworkAveragePingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(world_.IsVisible(std::string(kPing) + "Ping"));  // read on the first frame
    const int first = panel->readings();
    world_.Step(10);
    EXPECT_EQ(panel->readings(), first);  // not again within the second
    struct Case {
        double ms;
        bool shown;
        const char* icon1;
        const char* icon2;
        const char* text;
    } cases[] = {
        {200, false, nullptr, nullptr, nullptr},
        {200.5, true, "wangluo(1)", "wangluo(1)", "网络不稳定"},     // "Network_Tips_1"
        {300, true, "wangluo(1)", "wangluo(1)", "网络不稳定"},       // "Network_Tips_1"
        {300.5, true, "wangluo(3)", "wangluo(2)", "网络延迟过高"},  // "Network_Tips_2"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        Average(c.ms);
        int before = panel->readings();
        world_.Advance(1.1f);
        EXPECT_EQ(panel->readings(), before + 1);
        EXPECT_EQ(world_.IsVisible(std::string(kPing) + "Ping"), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(world_.SpriteName(std::string(kPing) + "Ping/PingIcon/icon_1"), c.icon1);
        EXPECT_EQ(world_.SpriteName(std::string(kPing) + "Ping/PingIcon/icon_2"), c.icon2);
        EXPECT_EQ(world_.LabelText(std::string(kPing) + "Ping/PingIcon/Label"), c.text);
    }
}

}  // namespace

}  // namespace delay_display_test
