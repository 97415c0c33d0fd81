// The bundled sample tutorial walked by taps on the HUD prefab, with the progress loaded from a
// game server on 127.0.0.1 holding five finished steps: the tip (a tap inside 0.3 s does
// nothing), the battle button lifted onto "UserGuide" with its pointer, its tap marking step 5
// (0xA571 with six marks), and nothing of the tutorial left on screen afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "features/stages/UGWidgets.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "support/GameLayerNames.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::tutorial_sample_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using pvetest::Bytes;
using pvetest::ServerFrame;
using pvetest::Wire;

// The new object is returned, so calls nest: Child(Child(panel, "Anchor"), "PanelTips") builds two
// levels and yields the deeper one. Keeping the middle object takes a variable or a later Find by
// name.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class TutorialSampleTest : public ::testing::Test {
protected:
    // The order matters: tables and layer names first, then the connection, then the rig. A failed
    // ASSERT here ends SetUp and the test body does not run.
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        LoadDataFormXML& loader = LoadDataFormXML::Instance();
        ASSERT_TRUE(loader.LoadUserGuideTipsInfo() && loader.LoadUserGuideConfig() && loader.LoadUserGuideTrigger());
        game::GameLayers::Define();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 7; });
        guide = GameObject::Create("MessageReceiver")->AddComponent<UserGuide>();
        // Connecting needs frames to run, so Frame is handed in and called while waiting. It uses
        // only the dispatcher and `world`, both usable before the rig exists.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
                    peer.WaitForClient(5s));

        // The rig under the UI root: guide camera, tip widget, mask, arrow.
        GameObject* root = world.root();
        guideCam = Child(root, "UserGuideCamera");
        GameObject* panel = Child(guideCam, "Panel");
        panel->AddComponent<widgets::UIPanel>()->set_depth(9000);  // above every screen
        Child(Child(panel, "PanelBG"), "Texture")->AddComponent<widgets::UISprite>();
        GameObject* tips = Child(Child(panel, "Anchor"), "PanelTips");
        Child(tips, "Hero");
        Child(Child(tips, "Tips"), "Sprite");
        // The nested call above returned "Sprite", so "Tips" has to be found again by name to get
        // its own sprite.
        tips->transform()->Find("Tips")->gameObject()->AddComponent<widgets::UISprite>();
        Child(tips, "Label")->AddComponent<widgets::UILabel>();
        tips->AddComponent<UserGuideTips>();
        tips->SetActive(false);
        GameObject* maskParent = Child(panel, "Mask");
        auto* mask = Child(maskParent, "Sprite")->AddComponent<widgets::UISprite>();
        // The sprite's parent is switched off, not the sprite itself; the test reads the mask's
        // state from "Panel/Mask".
        maskParent->SetActive(false);
        guideCam->SetActive(false);
        GameObject* arrow = GameObject::Create("Arrow");
        arrow->SetActive(false);
        // The root is off while UG_Main is added and its fields are filled, so the component is
        // first active with camera, mask and arrow already in place.
        root->SetActive(false);
        tutorial = root->AddComponent<UG_Main>();
        tutorial->m_CameraObject = guideCam;
        tutorial->m_MaskSprite = mask;
        tutorial->HighlightArrow = arrow;
        root->SetActive(true);
    }
    // The connection, the tables and the layer names outlive the fixture, so each is put back for
    // the next test.
    void TearDown() override {
        testing::ResetGameConnection();
        XmlFile::Reset();
        testsupport::ClearGameLayerNames();
    }
    // Messages are dispatched before the world steps, so what a reply changes is already seen by
    // the same frame's step.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); });
    }

    peers::GamePeer peer;
    testing::PanelWorld world;
    UserGuide* guide = nullptr;
    UG_Main* tutorial = nullptr;
    GameObject* guideCam = nullptr;
};

TEST_F(TutorialSampleTest, TheSampleTutorialIsWalkedByTaps) {
    bool loaded = false;
    guide->SendQueryUserGuideProgressReq(1234, UserGuide::QueryUserGuideCallback(&loaded, [&loaded] { loaded = true; }));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA573));
    // Five marks of 1 finish steps 0 to 4. Step 5 lies beyond the end of the text and so still has
    // to be shown.
    peer.SendRaw(ServerFrame(0xA574, Wire().i32(1).str("1,1,1,1,1").b));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));

    ASSERT_NE(world.mgr().OpenUI("MainUIPanel"), nullptr);
    const std::string battle = "UI Root/Camera/MainUIPanel/Left/Battle";
    GameObject* button = world.FindAny(battle);
    ASSERT_NE(button, nullptr);
    // The HUD's battle button as a player touches it.
    if (!button->GetComponent<engine::BoxCollider>()) button->AddComponent<engine::BoxCollider>()->size = {120, 120, 1};
    if (!button->GetComponent<widgets::UISprite>()) button->AddComponent<widgets::UISprite>()->set_width(120);

    // The main screen's trigger.
    tutorial->CheckAfterEnterMainUIPanel();
    EXPECT_EQ(tutorial->curState, 100);
    const char* kTips = "UI Root/UserGuideCamera/Panel/Anchor/PanelTips";
    ASSERT_TRUE(world.FindAny(kTips)->activeInHierarchy());
    EXPECT_TRUE(world.FindAny("UI Root/UserGuideCamera/Panel/Mask")->activeInHierarchy());
    // This tap follows the opening with no real time added, so the state must stay at 100. Adding
    // 0.3 s lets the same tap through to 101.
    ASSERT_TRUE(world.Tap(kTips));
    EXPECT_EQ(tutorial->curState, 100) << "a tap inside 0.3 s does nothing";
    world.AdvanceRealTime(0.3f);
    ASSERT_TRUE(world.Tap(kTips));
    EXPECT_EQ(tutorial->curState, 101);
    EXPECT_EQ(button->layer(), GameLayers::kUserGuide) << "lifted onto \"UserGuide\"";
    auto* pointer = button->GetComponent<UGNotifyClickItem>();
    ASSERT_NE(pointer, nullptr);
    // The reference is taken while the pointer component still exists. After the component is gone
    // it reads as false once the arrow is destroyed, which is checked below.
    engine::Ref<GameObject> arrow = pointer->arrow;
    world.Advance(0.25f);
    EXPECT_TRUE(arrow && arrow->activeInHierarchy());

    ASSERT_TRUE(world.Tap(battle));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA571));
    Bytes store;
    // The loop keeps the last store received. Only its tail is compared, because the rate text is
    // the end of the body.
    for (const auto& r : peer.received())
        if (r.id == 0xA571) store = r.payload;
    // The length 0x000B is 11: six digits and five commas.
    const Bytes six{0x00, 0x0B, '1', ',', '1', ',', '1', ',', '1', ',', '1', ',', '1'};
    // Without this check a shorter body would put the start of the compared range before begin().
    ASSERT_GE(store.size(), six.size());
    EXPECT_EQ(Bytes(store.end() - static_cast<long>(six.size()), store.end()), six);
    // One frame lets the removals finish before the arrow, the pointer component and the layer are
    // checked.
    world.Step();
    EXPECT_FALSE(arrow);
    EXPECT_EQ(button->GetComponent<UGNotifyClickItem>(), nullptr);
    EXPECT_EQ(button->layer(), 0);
    EXPECT_FALSE(tutorial->IsInHighlightMode());
    EXPECT_FALSE(guideCam->activeSelf());
    EXPECT_FALSE(world.FindAny("UI Root/UserGuideCamera/Panel/Mask")->activeSelf());
    EXPECT_FALSE(guide->NeedShowOut(UserGuide::STEP::S04_FirstEquip));

    // The main screen entered again: step 5 is done, nothing starts.
    EXPECT_FALSE(tutorial->CheckTriggerByNo(6));
}

}  // namespace
}  // namespace game::tutorial_sample_test
