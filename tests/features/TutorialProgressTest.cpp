// Tutorial progress against a game server on 127.0.0.1 (reply bytes laid out by hand): the
// marks the reply gives and what the screens read of them, a mark stored as the whole text
// (0xA571), a failed query, the switches, the preference key.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/stages/UserGuide.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/XmlFile.h"

namespace game::tutorial_progress_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::ServerFrame;
using pvetest::Wire;

constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

class TutorialProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        guide = engine::GameObject::Create("MessageReceiver")->AddComponent<UserGuide>();
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        XmlFile::Reset();
    }
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); });
    }
    // Queries and answers with the text; true when the callback ran.
    bool Load(const std::string& rate, int32_t result = 1) {
        bool ran = false;
        guide->SendQueryUserGuideProgressReq(1234, UserGuide::QueryUserGuideCallback(&ran, [&ran] { ran = true; }));
        EXPECT_TRUE(peer.WaitFor(1, 5s, 0xA573));
        peer.SendRaw(ServerFrame(0xA574, Wire().i32(result).str(rate).b));
        if (result == 1) {
            EXPECT_TRUE(RunUntil([&] { return ran; }));
        } else {
            EXPECT_TRUE(RunUntil([&] { return !world.LabelText(kTip).empty(); }));
        }
        return ran;
    }
    // The body of every progress store the peer received, in order.
    std::vector<Bytes> Stores() const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == 0xA571) out.push_back(r.payload);
        return out;
    }
    static Bytes Text(const std::string& s) { return Wire().str(s).b; }
    static bool EndsWith(const Bytes& payload, const Bytes& tail) {
        return payload.size() >= tail.size() && Bytes(payload.end() - static_cast<long>(tail.size()), payload.end()) == tail;
    }

    peers::GamePeer peer;
    testing::PanelWorld world;
    UserGuide* guide = nullptr;
};

TEST_F(TutorialProgressTest, TheRepliedMarksDecideWhatStillHasToBeShown) {
    EXPECT_FALSE(guide->NeedShowOut(0)) << "before any reply";
    EXPECT_FALSE(guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd));
    EXPECT_TRUE(guide->CheckIfThisButtonCanEnable());

    ASSERT_TRUE(Load("1,0,1"));
    EXPECT_FALSE(guide->NeedShowOut(0));
    EXPECT_TRUE(guide->NeedShowOut(1));
    EXPECT_FALSE(guide->NeedShowOut(2));
    EXPECT_TRUE(guide->NeedShowOut(3)) << "beyond the end";
    EXPECT_FALSE(guide->CheckIfThisButtonCanEnable()) << "the main tutorial is not over";

    ASSERT_TRUE(Load(""));
    EXPECT_TRUE(guide->marks().empty()) << "the empty text is no mark at all";
    ASSERT_TRUE(Load("1,x,1"));
    EXPECT_EQ(guide->marks(), (std::vector<int32_t>{1, 0, 1})) << "a field that is not a number reads 0";

    guide->ResetUserGuide();
    EXPECT_FALSE(guide->NeedShowOut(1));
    EXPECT_TRUE(guide->CheckIfThisButtonCanEnable());
}

TEST_F(TutorialProgressTest, AMarkStoresTheWholeText) {
    ASSERT_TRUE(Load("1,1"));
    guide->MarkAndUpdateStep(5, 1);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA571));
    EXPECT_EQ(guide->Progress(), "1,1,0,0,0,1");
    guide->MarkAndUpdateStep(UserGuide::STEP::S00_SAMPLE, 0);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA571));
    const std::vector<Bytes> stores = Stores();
    ASSERT_EQ(stores.size(), 2u);
    // rate: a big-endian short length, then the text.
    EXPECT_TRUE(EndsWith(stores[0], Bytes{0x00, 0x0B, '1', ',', '1', ',', '0', ',', '0', ',', '0', ',', '1'}));
    EXPECT_TRUE(EndsWith(stores[1], Bytes{0x00, 0x0B, '0', ',', '1', ',', '0', ',', '0', ',', '0', ',', '1'}));
    EXPECT_TRUE(guide->NeedShowOut(0));

    // A failed store shows its error; the marks stay.
    peer.SendRaw(ServerFrame(0xA572, Wire().i32(5).b));
    ASSERT_TRUE(RunUntil([&] { return !world.LabelText(kTip).empty(); }));
    EXPECT_EQ(guide->Progress(), "0,1,0,0,0,1");
}

TEST_F(TutorialProgressTest, AFailedQueryShowsItsErrorAndRunsNothing) {
    EXPECT_FALSE(Load("1,1", 5));
    EXPECT_FALSE(guide->HasValidProgress());
    EXPECT_FALSE(guide->NeedShowOut(7));
}

TEST_F(TutorialProgressTest, TheSwitchesAreTestSettings) {
    engine::PlayerPrefs::SetString("LastSetverID", "7");
    UserGuide::s_SwitchesAllowed = true;

    // Skipping: every step reads as done even after the made-up reply; nothing is asked.
    guide->m_bIgnoreUserGuide = true;
    bool ran = false;
    guide->SendQueryUserGuideProgressReq(1234, UserGuide::QueryUserGuideCallback(&ran, [&ran] { ran = true; }));
    EXPECT_EQ(guide->LocalDataKey(), "[UserGuideProgress]7->1234");
    ASSERT_TRUE(RunUntil([&] { return ran; }));
    EXPECT_FALSE(guide->NeedShowOut(UserGuide::STEP::Finish_FirstFightWin));
    guide->m_bIgnoreUserGuide = false;

    // Local progress with no preference stored: everything still to show; marks go to the
    // preference, not to the server.
    engine::PlayerPrefs::DeleteKey("[UserGuideProgress]7->1234");
    guide->m_bUseLocalProgrss = true;
    ran = false;
    guide->SendQueryUserGuideProgressReq(1234, UserGuide::QueryUserGuideCallback(&ran, [&ran] { ran = true; }));
    ASSERT_TRUE(RunUntil([&] { return ran; }));
    EXPECT_TRUE(guide->marks().empty());
    EXPECT_TRUE(guide->NeedShowOut(UserGuide::STEP::Finish_FirstFightWin));
    guide->MarkAndUpdateStep(1, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("[UserGuideProgress]7->1234"), "0,1");

    // Where the switches are not allowed (a release build) they change nothing: the server is
    // asked and the preference is not read.
    UserGuide::s_SwitchesAllowed = false;
    ASSERT_TRUE(Load("1,1,1,1,1"));
    EXPECT_FALSE(guide->NeedShowOut(UserGuide::STEP::Finish_FirstFightWin));
    guide->MarkAndUpdateStep(6, 1);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA571));
    EXPECT_EQ(engine::PlayerPrefs::GetString("[UserGuideProgress]7->1234"), "0,1");
    guide->m_bUseLocalProgrss = false;
#ifdef NDEBUG
    UserGuide::s_SwitchesAllowed = false;
#else
    UserGuide::s_SwitchesAllowed = true;
#endif
}

}  // namespace
}  // namespace game::tutorial_progress_test
