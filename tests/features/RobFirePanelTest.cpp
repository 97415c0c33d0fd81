// The defend activity screen "RobFirePanel" opened from its bundled prefab in a panel world, with
// the game peer reading the start requests it sends: the activities against the main hero's
// level (open, or locked and greyed), the Money table of other than three rows, one start per
// opening, the close and rule buttons, the attempts left.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/pve/RobFirePanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/TrainingRecords.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "protocol/PveWire.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LoadTables.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace game::rob_fire_panel_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// Follows the defend screen from a tap to the bytes a peer receives. The fixture logs in role 7
// with one main hero and connects the client to a local peer. Each test then fills the Money rows,
// opens the panel with a hand-built response and taps its buttons. Messages are dispatched only
// while frames run, so a test waits with RunUntil for something to arrive, or with Settle before
// it claims that nothing did.
constexpr size_t kHead = 24;  // the client's game-server head before every body
constexpr const char* kPanel = "UI Root/Camera/RobFirePanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Hero, role, table and connection data live in process-wide singletons, so SetUp and TearDown
// both reset them; otherwise rows or heroes from one test would leak into the next.
class RobFireScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        // The reset comes before the load, so the fixed texts are read into an empty table and the
        // Money rows hold only what a test adds through Levels.
        XmlFile::Reset();
        ASSERT_TRUE(testsupport::LoadTables({&LoadDataFormXML::LoadFixedTextConfig}));
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the lambda into a plain function pointer. The 7 matches the role id
        // of the login record below and comes back as the roleId bytes of a start request.
        Client::SetRoleIdSource(+[] { return 7; });
        auto user = std::make_shared<UserLoginResp>();
        user->setRoleId(7);
        RoleData::Instance().set_UserData(user);
        HeroData::Instance().Clear();
        // Hero 501 is the one a start request names: its id travels as the bytes 0, 0, 1, 245,
        // since 1 * 256 + 245 = 501.
        auto main = peers::role::Hero(501, 30000001, 1);
        // Level 29 sits between the 20 and 30 used by the first test, so exactly one of its three
        // activities is open.
        main->getHeroInfo()->setHeroLevel(29);
        HeroData::Instance().GetHeroDic().Add(501, main);
        engine::GameObject::Create("MessageReceiver")->AddComponent<PVEMsgReceiver>();
        // The client needs frames to complete its connection, hence the Frame callback. Waiting
        // for the peer's side as well means a test starts with both ends joined.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        RoleData::Instance().set_UserData(nullptr);
        HeroData::Instance().Clear();
        XmlFile::Reset();
    }
    // The Money rows with these opening levels.
    static void Levels(std::vector<int32_t> levels) {
        // The level serves both as the row's key and as its Level field, so a test should pass
        // distinct values.
        for (int32_t lv : levels) {
            MoneyActivityXMLInfo row;
            row.Level = lv;
            XmlFile::Instance().AddMoneyActivityInfo(lv, row);
        }
    }
    // Gives null when the prefab does not open or lacks the component, which is why tests assert
    // on the result. It may be called again within a test: Init then fills the screen anew.
    RobFirePanel* Open(uint8_t remain = 2) {
        engine::Transform* t = world.mgr().OpenUI("RobFirePanel");
        RobFirePanel* panel = t ? t->gameObject()->GetComponent<RobFirePanel>() : nullptr;
        if (!panel) return nullptr;
        QueryDefendResp resp;
        resp.setResult(1);
        resp.setRemainTime(remain);
        panel->Init(resp);
        world.Step();
        return panel;
    }
    std::string Path(const std::string& tail) const { return kPanel + tail; }
    // Null stands for a missing object as well as for a missing component.
    template <class T>
    T* Get(const std::string& tail) const {
        engine::GameObject* go = world.Find(Path(tail));
        return go ? go->GetComponent<T>() : nullptr;
    }
    // False also covers a path that does not exist and an object under an inactive parent, so a
    // false result means most beside a true one for the same kind of path.
    bool Active(const std::string& tail) const {
        engine::GameObject* go = world.Find(Path(tail));
        return go && go->activeInHierarchy();
    }
    // Rebuilt on each call from everything the peer has received, so counts add up over a whole
    // test and do not restart when the panel is reopened. The head is cut off, leaving index 0 as
    // the first body byte.
    std::vector<Bytes> Starts() const {
        std::vector<Bytes> bodies;
        for (const auto& r : peer.received())
            if (r.id == 0xAA01) bodies.emplace_back(r.payload.begin() + kHead, r.payload.end());
        return bodies;
    }
    // Messages are dispatched before the world steps, so what a reply changes is already in place
    // for that same frame.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Gives up after five seconds, so callers assert on the result instead of hanging.
    bool RunUntil(const std::function<bool()>& done) { return testing::RunFramesUntil(done, [this] { Frame(); }, 5.0f); }
    // Steps the world a while (wall time) so that anything sent has crossed the socket.
    void Settle() {
        // The condition is never true, so this always runs for its full 0.3 seconds.
        testing::RunFramesUntil([] { return false; }, [this] { Frame(); }, 0.3f);
    }

    testing::PanelWorld world;
    peers::GamePeer peer;
};

// Level 29 reaches 20 but not 30 or 40.
TEST_F(RobFireScreen, AMainHeroOfLevel29OpensTheFirstOfLevels20To40AndLocksTheOthers) {
    Levels({20, 30, 40});
    RobFirePanel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_Levels, (std::vector<int32_t>{20, 30, 40}));
    // The label reads "opens at level 20"; it shows the row's level whether or not the hero has
    // reached it.
    EXPECT_EQ(world.LabelText(Path("RealPanel/Items/Item1/Level")), "20级开启");
    EXPECT_EQ(world.LabelText(Path("RealPanel/Items/Item3/Level")), "40级开启");
    EXPECT_EQ(world.LabelText(Path("RealPanel/Count")), "2");
    EXPECT_EQ(world.LabelText(Path("RealPanel/VipTipsLabel")), XmlFile::Instance().GetFixedText("RobFireUI_9"));
    // Activity 1: open, style 1 (outline (2, 51, 101)), its own atlases, the icon opaque.
    EXPECT_FALSE(Active("RealPanel/Items/Item1/Disable"));
    auto* title1 = Get<widgets::UILabel>("RealPanel/Items/Item1/Title");
    ASSERT_NE(title1, nullptr);
    EXPECT_TRUE(title1->applyGradient);
    EXPECT_EQ(title1->effectColor, engine::Color(2 / 255.0f, 51 / 255.0f, 101 / 255.0f, 1));
    EXPECT_EQ(Get<widgets::UISprite>("RealPanel/Items/Item1/Normal/Bg")->atlas()->name(), "RobFireAtlas");
    EXPECT_FLOAT_EQ(Get<widgets::UISprite>("RealPanel/Items/Item1/Normal/Icon")->alpha(), 1.0f);
    EXPECT_TRUE(Get<widgets::UIButton>("RealPanel/Items/Item1/Btn1")->isEnabled());
    // Activities 2 and 3: locked, style 4, grey atlases, the icon at half alpha, no button.
    for (const char* item : {"RealPanel/Items/Item2/", "RealPanel/Items/Item3/"}) {
        SCOPED_TRACE(item);
        const std::string at = item;
        EXPECT_TRUE(Active(at + "Disable"));
        auto* title = Get<widgets::UILabel>(at + "Title");
        EXPECT_EQ(title->gradientBottom, engine::Color(148 / 255.0f, 148 / 255.0f, 148 / 255.0f, 1));
        EXPECT_EQ(title->effectColor, engine::Color(62 / 255.0f, 62 / 255.0f, 62 / 255.0f, 1));
        EXPECT_EQ(Get<widgets::UISprite>(at + "Normal/Frame")->atlas()->name(), "RobFireAtlasGray");
        EXPECT_EQ(Get<widgets::UISprite>(at + "Normal/Icon")->atlas()->name(), "RobFireIconAtlasGray");
        EXPECT_FLOAT_EQ(Get<widgets::UISprite>(at + "Normal/Icon")->alpha(), 0.5f);
        EXPECT_FALSE(Get<widgets::UIButton>(at + "Btn1")->isEnabled());
    }
    // The tap goes to the disabled button itself, so the check covers behaviour as well as the
    // grey look.
    world.Tap(Path("RealPanel/Items/Item2/Btn1"));
    Settle();
    EXPECT_TRUE(Starts().empty()) << "a locked activity starts nothing";
    EXPECT_FALSE(panel->m_IsEnteringFight);
    // A role update replaces the attempts left.
    panel->LeftTimesUpdated(1);
    EXPECT_EQ(world.LabelText(Path("RealPanel/Count")), "1");
}

TEST_F(RobFireScreen, TwoQuickTapsSendOneStartAndARefusalLeavesTheScreenInert) {
    Levels({20, 30, 40});
    // Level 50 passes all three thresholds, so when activity 2 later sends nothing, a level lock
    // cannot be the reason.
    HeroData::Instance().GetHeroInfoRe(501)->setHeroLevel(50);
    RobFirePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    world.Tap(Path("RealPanel/Items/Item1/Btn1"));
    world.Tap(Path("RealPanel/Items/Item1/Btn1"));
    // Waits for the first request, then settles, so that a second one would have had time to
    // arrive before the count is taken.
    ASSERT_TRUE(RunUntil([&] { return !Starts().empty(); }));
    Settle();
    ASSERT_EQ(Starts().size(), 1u);
    // StartFightReq: fightType 12, isFight 1, defendStr "1", one line {roleId 7, heroId 501, deployPos 1}.
    EXPECT_EQ(Starts()[0], (Bytes{/*fightType*/ 12, /*isFight*/ 1, /*defendStr*/ 0, 1, '1', /*size*/ 0, 0, 0, 1,
                                  /*roleId*/ 0, 0, 0, 7, /*heroId*/ 0, 0, 1, 245, /*deployPos*/ 1}));
    // The server refuses (0xAA02 StartFightResp, result 20010): its tip shows, and activity 2
    // sends nothing until the next opening.
    peer.SendRaw(pvetest::ServerFrame(0xAA02, pvetest::Wire().i32(20010).b));
    ASSERT_TRUE(RunUntil([&] { return !world.LabelText(kTip).empty(); }));
    // Activity 2 is tapped rather than 1 to show that the block covers the whole screen, not just
    // the button already used.
    world.Tap(Path("RealPanel/Items/Item2/Btn1"));
    Settle();
    EXPECT_EQ(Starts().size(), 1u);
    // Opened again (filled anew), the screen starts again.
    Open();
    world.Tap(Path("RealPanel/Items/Item2/Btn1"));
    // Two in all: the start sent before the refusal and the one sent after reopening.
    ASSERT_TRUE(RunUntil([&] { return Starts().size() == 2; }));
    // Index 4 is the defendStr character: one byte each for fightType and isFight, then two for
    // the string's length, come before it.
    EXPECT_EQ(Starts()[1][4], '2');
}

TEST_F(RobFireScreen, TwoMoneyRowsShowTheDialogAndLeaveOnlyCloseAndRules) {
    Levels({20, 70});
    RobFirePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The levels stay empty instead of holding the two rows that were found.
    EXPECT_TRUE(panel->m_Levels.empty());
    // The text says that the number of activities in Money.xml is not 3 and asks the reader to
    // contact the planners.
    EXPECT_EQ(world.LabelText(kTip), "Money.xml 中活动数量不等於3 请联系策划");
    EXPECT_EQ(world.LabelText(Path("RealPanel/Count")), "") << "nothing else is filled";
    EXPECT_EQ(world.LabelText(Path("RealPanel/Items/Item1/Level")), "");
    world.Tap(Path("RealPanel/Items/Item1/Btn1"));
    Settle();
    EXPECT_TRUE(Starts().empty());
    // Checked before the tap too, so that the change to shown is known to come from the button.
    EXPECT_FALSE(Active("RealPanel/Rule"));
    world.Tap(Path("RealPanel/ButtonQue"));
    EXPECT_TRUE(Active("RealPanel/Rule"));
    world.Tap(Path("RealPanel/Rule/ButtonSure"));
    EXPECT_FALSE(Active("RealPanel/Rule"));
    world.Tap(Path("RealPanel/CloseBtn"));
    // One more frame runs after the tap before both the manager and the panel's own instance are
    // expected to have let go of it.
    world.Step();
    EXPECT_EQ(world.mgr().GetOpenUI("RobFirePanel"), nullptr);
    EXPECT_EQ(RobFirePanel::Instance(), nullptr);
}

}  // namespace
}  // namespace game::rob_fire_panel_test
