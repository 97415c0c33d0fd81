// The first-charge and phone-binding reward panels over the shipped city against the game peer:
// the first-charge package as icons (a hero head opening the hero detail, item cells with their
// tips, both effects drawn above the interface), the main hero's model dressed in the package's
// equipment, the effects hidden behind the loading panel and behind a covering panel, the state
// button in its three states; the phone panel's captions, its idle go button and a list stopped
// at a reward without its table row; missing packages and rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/REZIRurizoDivev.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/shop/activities/CellPhoneUIPanel.h"
#include "features/shop/activities/FirstChargeUIPanel.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"
#include "ActivityPeerWorld.h"

namespace game::first_charge_panel_test {
namespace {

using activitytest::ActivityPeerWorld;

constexpr const char* kPanel = "UI Root/Camera/FirstChargeUIPanel/RealPanel/";
constexpr const char* kPhone = "UI Root/Camera/CellPhoneUIPanel/RealPanel/";
const std::string kGrid = std::string(kPanel) + "Info/RewardGrid";
const std::string kAvatar = std::string(kPanel) + "AvatarRoot";

class FirstChargePanel : public ActivityPeerWorld {
protected:
    using ActivityPeerWorld::ActivityPeerWorld;
    FirstChargeUIPanel* Open(uint8_t firstChargeState = 0) {
        state->firstCharge = firstChargeState;
        if (!EnterWithPeer()) return nullptr;
        engine::Transform* t = OpenPanel(FirstChargeUIPanel::kPanelName);
        return t ? t->gameObject()->GetComponent<FirstChargeUIPanel>() : nullptr;
    }
    std::string Caption() const {
        engine::GameObject* go = world.FindAny(std::string(kPanel) + "BtnGo/Text");
        auto* sprite = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return sprite ? sprite->spriteName() : "<none>";
    }
    // The parts the panel shows only in front of everything else.
    std::vector<bool> EffectParts() const {
        return {Shown(std::string(kPanel) + "Info/Cube"), Shown(kGrid), Shown(kAvatar), Shown(std::string(kPanel) + "BtnGo/effect_btn"),
                Shown(std::string(kPanel) + "effect_frame")};
    }
    static std::vector<bool> All(bool v) { return std::vector<bool>(5, v); }
};

TEST_F(FirstChargePanel, ThePackageOfAHeroTwoPiecesAndAPropGivesFourIconsAndTheDressedModel) {
    FirstChargeUIPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Children(kGrid), (std::vector<std::string>{"RewardIcon_00_35000001", "RewardIcon_01_36000101",
                                                         "RewardIcon_02_36000102", "RewardIcon_03_38100001"}));
    const XmlFile& xml = XmlFile::Instance();
    EXPECT_EQ(world.LabelText(kGrid + "/RewardIcon_00_35000001/NameSprite/Label"), "[e0d0ae]" + xml.GetHeroInfo(35000001)->Name);
    EXPECT_EQ(world.LabelText(kGrid + "/RewardIcon_03_38100001/NameSprite/Label"), "[e0d0ae]" + xml.GetPropInfo(38100001)->name);
    EXPECT_EQ(world.LabelText(kGrid + "/RewardIcon_01_36000101/NameSprite/Label"), "[e0d0ae]玄铁剑");

    // The hero's icon takes the tap (its head's collider off); an item's cell takes it.
    auto collider = [&](const std::string& path) {
        engine::GameObject* go = world.FindAny(kGrid + "/" + path);
        auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
        return c ? (c->enabled() ? 1 : 0) : -1;
    };
    EXPECT_EQ(collider("RewardIcon_00_35000001"), 1);
    EXPECT_EQ(collider("RewardIcon_00_35000001/CommonHeadShow"), 0);
    for (const char* item : {"RewardIcon_01_36000101", "RewardIcon_02_36000102", "RewardIcon_03_38100001"}) {
        EXPECT_EQ(collider(item), 0) << item;
        EXPECT_EQ(collider(std::string(item) + "/CommonItemShow"), 1) << item;
    }
    // Both effects of every icon are drawn above the interface.
    for (const std::string& icon : Children(kGrid))
        for (const char* effect : {"effect_ui_libao", "effect_ui_buzhenkuang"}) {
            engine::GameObject* go = world.FindAny(kGrid + "/" + icon + "/" + effect);
            ASSERT_NE(go, nullptr) << icon << " " << effect;
            EXPECT_TRUE(go->activeSelf());
            for (engine::Transform* child : go->transform()->children()) {
                auto* queue = child->gameObject()->GetComponent<REZIRurizoDivev>();
                ASSERT_NE(queue, nullptr) << icon << " " << effect;
                EXPECT_EQ(queue->renderQueue, 9000);
            }
        }

    // The main hero dressed with "36000101,36000102,": the sword's body and the armour's arm.
    ASSERT_NE(panel->avatarModel(), nullptr);
    EXPECT_EQ(panel->m_heroNo, 30000001);
    EXPECT_EQ(panel->avatarModel()->name(), "3011");
    EXPECT_NE(world.FindAny(kAvatar + "/3011/Bip/RightHand/4011"), nullptr);
    EXPECT_FLOAT_EQ(panel->avatarModel()->transform()->localScale().x, 275.0f);
    EXPECT_NEAR(panel->avatarModel()->transform()->localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_NE(world.FindAny(kAvatar + "/xxoo_Stand"), nullptr) << "the stand is not part of the model";

    // The head opens the hero's detail.
    ASSERT_TRUE(world.Tap(kGrid + "/RewardIcon_00_35000001"));
    world.Step(3);
    ASSERT_NE(NewHeroDetailUIlPanel::get_Instance(), nullptr);
    EXPECT_EQ(NewHeroDetailUIlPanel::get_Instance()->heroNo(), 35000001);

    // Closed, the panel takes its model along without complaint.
    world.mgr().CloseUI(NewHeroDetailUIlPanel::kPanelName);
    world.Step(2);
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "BtnClose"));
    world.Step(3);
    EXPECT_EQ(world.mgr().GetOpenUI(FirstChargeUIPanel::kPanelName), nullptr);
    EXPECT_EQ(world.FindAny(kAvatar), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FirstChargePanel, TheButtonFollowsTheStateAndActsByIt) {
    struct Case {
        uint8_t state;
        const char* caption;
        bool enabled;
    };
    for (const Case& c : {Case{0, "znniuzi", true}, Case{1, "kelingquzi", true}, Case{2, "yilingquzi", false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        FirstChargeUIPanel* panel = nullptr;
        if (c.state == 0) {
            ASSERT_NE(panel = Open(0), nullptr);
        } else {
            // The same city: the server's next answer brings the state.
            state->firstCharge = c.state;
            world.mgr().CloseAllUI();
            world.Step();
            ActivityData::get_Instance().m_IsValidData_FirstCharge = false;
            engine::Transform* t = OpenPanel(FirstChargeUIPanel::kPanelName);
            ASSERT_NE(t, nullptr);
            panel = t->gameObject()->GetComponent<FirstChargeUIPanel>();
            ASSERT_TRUE(RunUntil([&] { return panel->m_CurrentState == c.state; }));
            NetDelayMgr::Instance().CloseLoadingUI();
            world.Step(2);
        }
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(Enabled(std::string(kPanel) + "BtnGo"), c.enabled);
        const size_t claims = Bodies(0xB103).size();
        world.Tap(std::string(kPanel) + "BtnGo");
        world.Step(3);
        if (c.state == 0) {
            EXPECT_NE(world.mgr().GetOpenUI("ShopUIPanel"), nullptr) << "the recharge window";
            EXPECT_EQ(Bodies(0xB103).size(), claims);
        } else if (c.state == 1) {
            ASSERT_TRUE(Answered(0xB103, claims + 1));
            EXPECT_EQ(Bodies(0xB103).back(), (std::vector<uint8_t>{/*type*/ 1}));
            ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
            EXPECT_EQ(panel->m_CurrentState, 2);
            EXPECT_EQ(Caption(), "yilingquzi") << "the taken caption";
            EXPECT_FALSE(Enabled(std::string(kPanel) + "BtnGo"));
        } else {
            world.Step(5);
            EXPECT_EQ(Bodies(0xB103).size(), claims) << "a disabled button sends nothing";
            EXPECT_EQ(world.mgr().GetOpenUI("ShopUIPanel"), nullptr);
        }
    }
}

TEST_F(FirstChargePanel, OpenedBehindTheLoadingPanelItShowsItsPartsAtTheFirstDepthChangeAfterIt) {
    state->firstCharge = 0;
    ASSERT_TRUE(EnterWithPeer());
    world.mgr().OpenUI("LoadingPanel", false, "");
    world.Step();
    engine::Transform* t = OpenPanel(FirstChargeUIPanel::kPanelName);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(EffectParts(), All(false));
    ASSERT_EQ(Children(kGrid).size(), 4u) << "built all the same";

    world.mgr().CloseUI("LoadingPanel");
    world.Step(2);
    EXPECT_EQ(EffectParts(), All(true));
}

TEST_F(FirstChargePanel, ACoveringPanelHidesTheEffectsAndModelAndItsClosingReplaysTheAnimation) {
    FirstChargeUIPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    world.mgr().CloseUI("NoSuchPanel");  // a depth change with the panel in front
    world.Step();
    ASSERT_EQ(EffectParts(), All(true));
    ASSERT_NE(panel->avatarModel(), nullptr);
    auto* animation = panel->avatarModel()->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying("idle"));

    OpenPanel("CommonPropDetailPanel");
    EXPECT_EQ(EffectParts(), All(false));
    animation->Stop();
    world.mgr().CloseUI("CommonPropDetailPanel");
    world.Step(2);
    EXPECT_EQ(EffectParts(), All(true));
    EXPECT_TRUE(animation->IsPlaying("idle")) << "replayed when shown again";
}

// Frames of 0.02 s.
class FirstChargeDrag : public FirstChargePanel {
protected:
    FirstChargeDrag() : FirstChargePanel(0.02f) {}
};

TEST_F(FirstChargeDrag, ThirtyPixelsInAFrameOfTwoHundredthsTurnTheModelBySixDegrees) {
    FirstChargeUIPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->avatarModel(), nullptr);
    engine::Transform* model = panel->avatarModel()->transform();
    EXPECT_EQ(model->localScale(), engine::Vector3(275, 275, 275));
    EXPECT_NEAR(model->localEulerAngles().y, 180.0f, 1e-3f);
    world.Step();
    panel->OnDragHandler(world.FindAny(kAvatar), engine::Vector2(30, 0));
    EXPECT_NEAR(model->localEulerAngles().y, 174.0f, 1e-3f);
}

TEST_F(FirstChargePanel, AMissingPackageLeavesTheRewardAreaEmptyAndBuildsNoModel) {
    state->firstCharge = 0;
    ASSERT_TRUE(EnterWithPeer());
    ActivityData::get_Instance().m_PackageNo_FirstCharge = "ConditionNone";
    engine::Transform* t = OpenPanel(FirstChargeUIPanel::kPanelName);
    ASSERT_NE(t, nullptr);
    auto* panel = t->gameObject()->GetComponent<FirstChargeUIPanel>();
    EXPECT_TRUE(Children(kGrid).empty());
    EXPECT_EQ(panel->avatarModel(), nullptr);
    EXPECT_EQ(Children(kAvatar), (std::vector<std::string>{"xxoo_Stand"}));
    EXPECT_EQ(Caption(), "znniuzi") << "the button still follows the state";
    engine::Transform* stand = world.FindAny(kAvatar + "/xxoo_Stand")->transform();
    panel->OnDragHandler(world.FindAny(kAvatar), engine::Vector2(30, 0));
    EXPECT_EQ(stand->localEulerAngles(), engine::Vector3::zero) << "without a model the drag turns nothing";
}

TEST_F(FirstChargePanel, ARewardWithoutItsTableRowKeepsItsOwnNameAndItsCell) {
    state->firstCharge = 0;
    ASSERT_TRUE(EnterWithPeer());
    XmlFile& xml = XmlFile::Instance();
    PropBagInfo bag;
    bag.No = 39999001;
    bag.TypeName = "TestBag";
    bag.ItemList = {{"38199999", 1, 1}, {"36000101", 1, 1}};
    xml.AddPropBagInfo(bag);
    BaseInfo base;
    base.id = "ConditionTest";
    base.Amount = "TestBag";
    xml.AddBaseInfo(base);
    ActivityData::get_Instance().m_PackageNo_FirstCharge = "ConditionTest";
    testsupport::LogCapture log;
    ASSERT_NE(OpenPanel(FirstChargeUIPanel::kPanelName), nullptr);
    EXPECT_EQ(Children(kGrid), (std::vector<std::string>{"RewardIcon_00_38199999", "RewardIcon_01_36000101"}));
    EXPECT_EQ(world.LabelText(kGrid + "/RewardIcon_00_38199999/NameSprite/Label"), "[e0d0ae]38199999");
    EXPECT_NE(world.FindAny(kGrid + "/RewardIcon_00_38199999/CommonItemShow"), nullptr);
    EXPECT_TRUE(log.Contains("reward 38199999 has no table row"));
    EXPECT_EQ(world.FindAny(kAvatar + "/3011") != nullptr, true) << "the sword still dresses the model";
}

// ---- the phone panel ---------------------------------------------------------------------------

class CellPhonePanel : public ActivityPeerWorld {};

TEST_F(CellPhonePanel, TheCaptionFollowsTheStateAndTheGoButtonDoesNothing) {
    ASSERT_TRUE(EnterWithPeer());
    engine::Transform* t = OpenPanel(CellPhoneUIPanel::kPanelName);
    ASSERT_NE(t, nullptr);
    auto* panel = t->gameObject()->GetComponent<CellPhoneUIPanel>();
    EXPECT_EQ(Children(std::string(kPhone) + "Info/RewardGrid"),
              (std::vector<std::string>{"CommonItemShow_00", "CommonItemShow_01", "CommonItemShow_02"}));
    const XmlFile& xml = XmlFile::Instance();
    struct Case {
        uint8_t state;
        const char* key;  // nullptr: the button hidden, the caption kept
    };
    for (const Case& c : {Case{0, "Activity_6"}, Case{1, "Activity_2"}, Case{2, "Activity_3"}, Case{7, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const std::string before = world.LabelText(std::string(kPhone) + "BtnGo/Sprite/Label");
        panel->RefreshUI(c.state);
        EXPECT_EQ(world.LabelText(std::string(kPhone) + "BtnGo/Sprite/Label"), c.key ? xml.GetFixedText(c.key) : before);
        EXPECT_EQ(Shown(std::string(kPhone) + "BtnGo"), c.key != nullptr);
    }
    panel->RefreshUI(1);
    const size_t sent = peer.received().size();
    const int opened = world.mgr().GetAllOpenedUICount();
    ASSERT_TRUE(world.Tap(std::string(kPhone) + "BtnGo"));
    world.Step(5);
    EXPECT_EQ(peer.received().size(), sent);
    EXPECT_EQ(world.mgr().GetAllOpenedUICount(), opened);
}

TEST_F(CellPhonePanel, TheServersStateOneShowsTheClaimCaption) {
    state->phoneBinding = 1;
    ASSERT_TRUE(EnterWithPeer());
    ASSERT_NE(OpenPanel(CellPhoneUIPanel::kPanelName), nullptr);
    EXPECT_EQ(world.LabelText(std::string(kPhone) + "BtnGo/Sprite/Label"), XmlFile::Instance().GetFixedText("Activity_2"));
}

TEST_F(CellPhonePanel, ARewardWithoutItsRowStopsTheListWithItsLogLine) {
    ASSERT_TRUE(EnterWithPeer());
    XmlFile& xml = XmlFile::Instance();
    PropBagInfo bag;
    bag.No = 39999002;
    bag.TypeName = "TestPhoneBag";
    bag.ItemList = {{"38100001", 1, 1}, {"38199999", 1, 1}, {"38100002", 1, 1}};
    xml.AddPropBagInfo(bag);
    BaseInfo base;
    base.id = "ConditionPhoneTest";
    base.Amount = "TestPhoneBag";
    xml.AddBaseInfo(base);
    ActivityData::get_Instance().m_PackageNo_CellPhone = "ConditionPhoneTest";
    testsupport::LogCapture log;
    ASSERT_NE(OpenPanel(CellPhoneUIPanel::kPanelName), nullptr);
    EXPECT_EQ(Children(std::string(kPhone) + "Info/RewardGrid"), (std::vector<std::string>{"CommonItemShow_00"}));
    EXPECT_TRUE(log.Contains("FirstCharge-ShowRewardItem-Error"));
}

}  // namespace
}  // namespace game::first_charge_panel_test
