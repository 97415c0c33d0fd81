// The settings screen opened from its bundled prefab: the switches store their preferences,
// the sub-panels open and close on their timers, and the graphics sub-panel stores the preset
// it closes with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/render/GraphicsInfoApply.h"
#include "battle/render/GraphicsQualityManager.h"
#include "core/LocalStoreManager.h"
#include "core/TimerManager.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "net/records/RoleRecords.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "ui/EncashPanel.h"
#include "ui/GraphicsPanel.h"
#include "ui/SettingsPanel.h"

namespace settings_panel_test {

namespace {

using engine::PlayerPrefs;

// These prefixes end in a slash, so a test appends a child's name directly. The graphics sub-panel
// has a RealPanel of its own inside the outer one.
constexpr const char* kRoot = "UI Root/Camera/SettingsPanel/RealPanel/";
constexpr const char* kBtns = "UI Root/Camera/SettingsPanel/RealPanel/RoleDetail/Buttons/";
constexpr const char* kGfx = "UI Root/Camera/SettingsPanel/RealPanel/GraphicsInfo/RealPanel/Buttons/";

// Opens the real prefab through the panel manager, then works it by taps on object paths and
// checks labels, sprites and stored preferences. Timers advance only when a test advances the
// world, so the state halfway through an animation can be checked too.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() {
        game::XmlFile::Reset();
        game::CommonData::Instance().Reset();
        // Both flags are global and are set to false again in the destructor. With wxOpen off, the
        // share button FunctionBtn_7 stays hidden.
        game::GlobalData::wxOpen = false;
        game::GlobalData::exchangeOpen = true;
        // Each text contains its own key, so a label that reads "text SettingsPanel_6" shows which
        // key the screen looked up, whatever the bundled wording is.
        for (int i = 5; i <= 42; ++i) {
            const std::string key = "SettingsPanel_" + std::to_string(i);
            game::XmlFile::Instance().AddFixedText(key, "text " + key);
        }
        // Sub-panels are hidden by timers, so something has to run them before a panel is opened.
        engine::GameObject::Create("Timers")->AddComponent<game::TimerManager>();
    }
    ~SettingsPanelTest() override {
        game::XmlFile::Reset();
        game::CommonData::Instance().Reset();
        game::GlobalData::wxOpen = false;
        game::GlobalData::exchangeOpen = false;
    }

    // Null when the manager opens nothing, so callers assert on the result. The extra frame lets
    // the new panel run once before it is looked at.
    game::SettingsPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI("SettingsPanel");
        if (!t) return nullptr;
        world.Step();
        return t->gameObject()->GetComponent<game::SettingsPanel>();
    }
    // A path that finds nothing counts as inactive, and so does an object below an inactive
    // parent. A false result therefore does not tell a hidden object from an absent one.
    bool Active(const std::string& path) {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }

    game::testing::PanelWorld world;
};

TEST_F(SettingsPanelTest, OpensWithNoSubPanelAndSwitchesStorePreferences) {
    ASSERT_NE(Open(), nullptr);
    for (const char* sub : {"AccountInfo", "GraphicsInfo", "Encash"})
        EXPECT_FALSE(Active(std::string(kRoot) + sub)) << sub;

    // Music: stored on by default; switching off stores 0, on again stores 1.
    EXPECT_EQ(world.SpriteName(std::string(kBtns) + "FunctionBtn_1/Mark"), "xitong_27");
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_1"));
    // The fallback of -1 is neither of the stored values, so a preference that was never written
    // cannot pass for "off".
    EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 0);
    EXPECT_EQ(world.SpriteName(std::string(kBtns) + "FunctionBtn_1/Mark"), "xitong_21");
    EXPECT_EQ(world.LabelText(std::string(kBtns) + "FunctionBtn_1/Label"), "text SettingsPanel_6");
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_1"));
    EXPECT_EQ(PlayerPrefs::GetInt("Music", -1), 1);

    // Joystick lock: locked with no preference; a tap unlocks and stores it.
    EXPECT_TRUE(Active(std::string(kBtns) + "FunctionBtn_3/Sprite_lock"));
    // Exactly one of the two lock sprites shows at a time, and the label goes with it: text 37
    // while locked, 38 once unlocked.
    EXPECT_FALSE(Active(std::string(kBtns) + "FunctionBtn_3/Sprite_unlock"));
    EXPECT_EQ(world.LabelText(std::string(kBtns) + "FunctionBtn_3/Label"), "text SettingsPanel_37");
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_3"));
    EXPECT_EQ(PlayerPrefs::GetInt("LockJoystick", -1), 0);
    EXPECT_TRUE(Active(std::string(kBtns) + "FunctionBtn_3/Sprite_unlock"));
    EXPECT_EQ(world.LabelText(std::string(kBtns) + "FunctionBtn_3/Label"), "text SettingsPanel_38");

    // Sound effects: exactly 0, then exactly 1.
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_2"));
    // The volume is compared exactly, so a switch that left a small remainder would fail. The tap
    // after it must bring back the full 1.
    EXPECT_EQ(game::CommonData::Instance().get_m_fSoundVolume(), 0.0f);
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_2"));
    EXPECT_EQ(game::CommonData::Instance().get_m_fSoundVolume(), 1.0f);

    // No account remembered on this device: neither a name nor a password mask.
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_5"));
    ASSERT_TRUE(Active(std::string(kRoot) + "AccountInfo"));
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "AccountInfo/RealPanel/Account/Label"), "");
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "AccountInfo/RealPanel/Pwd/Label"), "");
}

TEST_F(SettingsPanelTest, ShareHiddenByConfigurationAndAccountSubPanelShownAndHiddenByTimer) {
    // The name comes from the preferences and the password from the local store, so the two are
    // remembered separately. Both are written before the panel opens.
    PlayerPrefs::SetString("Account", "player01");
    ASSERT_TRUE(game::LocalStoreManager::Instance().SetPassword("secret01"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Active(std::string(kBtns) + "FunctionBtn_7"));
    EXPECT_EQ(world.LabelText(std::string(kBtns) + "FunctionBtn_6/Label"), "text SettingsPanel_41");

    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_5"));
    ASSERT_TRUE(Active(std::string(kRoot) + "AccountInfo"));
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "AccountInfo/RealPanel/Account/Label"), "player01");
    // The label shows a constant mask, so neither the password nor its length appears on the
    // screen.
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "AccountInfo/RealPanel/Pwd/Label"),
              game::AccountInfoPanel::kPasswordMask);
    // Lets the opening animation finish before the tap that closes the panel.
    world.Advance(0.3f);
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "AccountInfo/Texture"));
    EXPECT_TRUE(Active(std::string(kRoot) + "AccountInfo"));  // still shrinking
    // Closing takes two stages: the tap starts the shrinking, and the object turns inactive only
    // once its timer has run out.
    world.Advance(0.3f);
    EXPECT_FALSE(Active(std::string(kRoot) + "AccountInfo"));
}

// An account remembered without a password in the credential store (the store refused it, or
// it was forgotten) shows the name and no mask: the mask stands for a remembered password.
TEST_F(SettingsPanelTest, AccountWithoutRememberedPasswordShowsNoMask) {
    // Only the name is stored here; that SetPassword is not called is the one difference in setup
    // from the test above.
    PlayerPrefs::SetString("Account", "player01");
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_5"));
    ASSERT_TRUE(Active(std::string(kRoot) + "AccountInfo"));
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "AccountInfo/RealPanel/Account/Label"), "player01");
    EXPECT_EQ(world.LabelText(std::string(kRoot) + "AccountInfo/RealPanel/Pwd/Label"), "");
}

TEST_F(SettingsPanelTest, GraphicsMediumPresetKeepsResolutionAndIsStoredAtClose) {
    // Preset 3 with its resolution changed to Low. The panel still shows High as selected, so the
    // resolution does not count when the settings are matched to a preset.
    game::GraphicsInfo stored(3);
    stored.resolutionLevel = game::GraphicsQualityManager::ResolutionLevel::Low;
    game::GraphicsInfoApply::SaveAndApply(stored);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_4"));
    ASSERT_TRUE(Active(std::string(kRoot) + "GraphicsInfo"));
    world.Advance(0.3f);
    // Each preset has a plain button and a selected one with an S at the end, and the selected one
    // replaces the plain one.
    EXPECT_TRUE(Active(std::string(kGfx) + "10/HighS"));
    EXPECT_FALSE(Active(std::string(kGfx) + "10/High"));

    ASSERT_TRUE(world.Tap(std::string(kGfx) + "10/Medium"));
    EXPECT_TRUE(Active(std::string(kGfx) + "10/MediumS"));
    EXPECT_TRUE(Active(std::string(kGfx) + "10/High"));

    // Leaving the preset shows all three buttons; coming back selects it again.
    ASSERT_TRUE(world.Tap(std::string(kGfx) + "Grid/Line2/3/BtnOff"));
    for (const char* b : {"Low", "Medium", "High"}) EXPECT_TRUE(Active(std::string(kGfx) + "10/" + b)) << b;
    ASSERT_TRUE(world.Tap(std::string(kGfx) + "Grid/Line2/3/BtnOn"));
    EXPECT_TRUE(Active(std::string(kGfx) + "10/MediumS"));

    ASSERT_TRUE(world.Tap("UI Root/Camera/SettingsPanel/RealPanel/GraphicsInfo/RealPanel/BtnClose"));
    // The expected string is built the same way as the stored one: preset 2 with the Low
    // resolution chosen before the panel was opened, which picking Medium must not overwrite.
    game::GraphicsInfo medium(2);
    medium.resolutionLevel = game::GraphicsQualityManager::ResolutionLevel::Low;
    // Checked before time advances: the tap on close stores the settings at once, while the
    // sub-panel is hidden only when its timer ends.
    EXPECT_EQ(PlayerPrefs::GetString("GraphicsInfo"), medium.ToString());
    world.Advance(0.3f);
    EXPECT_FALSE(Active(std::string(kRoot) + "GraphicsInfo"));
}

TEST_F(SettingsPanelTest, GraphicsSliderBetweenStopsChangesNothing) {
    ASSERT_NE(Open(), nullptr);
    // Opened through the panel's own method, as this test is about the slider and not about the
    // button.
    game::SettingsPanel::Instance()->ShowGraphicsPanel();
    world.Step();
    auto* gfx = world.FindAny(std::string(kRoot) + "GraphicsInfo")->GetComponent<game::GraphicsPanel>();
    ASSERT_NE(gfx, nullptr);
    ASSERT_TRUE(gfx->roleLevelSlider);
    EXPECT_EQ(gfx->graphicsInfo.roleLevel, game::GraphicsQualityManager::RoleAmountLimit::High);
    // With no steps the slider keeps 0.3 as it is given instead of moving to the nearest stop, so
    // the panel really receives a value between stops.
    gfx->roleLevelSlider->numberOfSteps = 0;
    gfx->roleLevelSlider->set_value(0.3f);
    // The level keeps its last value, High, until the slider reaches a stop.
    EXPECT_EQ(gfx->graphicsInfo.roleLevel, game::GraphicsQualityManager::RoleAmountLimit::High);
    // 0.5 is the stop for Medium. The change shows that the panel does listen to the slider, so
    // the unchanged level before it was a choice and not a missing link.
    gfx->roleLevelSlider->set_value(0.5f);
    EXPECT_EQ(gfx->graphicsInfo.roleLevel, game::GraphicsQualityManager::RoleAmountLimit::Medium);
}

}  // namespace

namespace {

// The tip and the dialog are panels of their own beside SettingsPanel, so they can be checked
// after the redeem sub-panel has closed.
constexpr const char* kEnc = "UI Root/Camera/SettingsPanel/RealPanel/Encash/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/";
constexpr const char* kInfo = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

TEST_F(SettingsPanelTest, RedeemCodeEmptyRefusedAndReplyResetsEntryAfterClose) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kBtns) + "FunctionBtn_8"));
    ASSERT_TRUE(Active(std::string(kEnc) + "RealPanel"));
    world.Advance(0.3f);
    // The component sits on Encash itself, above the RealPanel that is hidden on closing, so this
    // pointer can still be used once the sub-panel is out of sight.
    auto* encash = world.FindAny("UI Root/Camera/SettingsPanel/RealPanel/Encash")->GetComponent<game::EncashPanel>();
    ASSERT_NE(encash, nullptr);
    ASSERT_TRUE(encash->m_Input && encash->m_fadeTexture);

    // An empty code: the refusal text, the sprite stays low, no waiting dialog.
    ASSERT_TRUE(world.Tap(std::string(kEnc) + "RealPanel/BtnOk"));
    EXPECT_EQ(world.LabelText(std::string(kTip) + "LabelContent"), "text SettingsPanel_42");
    // The sprite's depth tells whether a request is waiting: lowered at rest, raised from the
    // moment a code is sent until its reply.
    EXPECT_EQ(encash->m_fadeTexture->depth(), game::EncashPanel::kFadeLowered);
    EXPECT_FALSE(Active("UI Root/Camera/SystemInfoPanel"));

    // A code with a space inside is accepted and goes on to the waiting state.
    encash->m_Input->set_value("Gift 2026");
    ASSERT_TRUE(world.Tap(std::string(kEnc) + "RealPanel/BtnOk"));
    EXPECT_EQ(encash->m_fadeTexture->depth(), game::EncashPanel::kFadeRaised);
    // The waiting dialog: its text and a single "关闭" button.
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "LabelContent"), "兑换码校验中，请稍等！");
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "ButtonEnter/Label"), "关闭");
    EXPECT_FALSE(Active(std::string(kInfo) + "ButtonCancel"));

    // Closed while waiting (the waiting dialog covers the screen, so through the handler): the
    // reply still resets it.
    encash->OnCloseBtnClick(nullptr);
    // Lets the closing timer run out, so the reply below meets a sub-panel that is already hidden.
    world.Advance(0.3f);
    EXPECT_FALSE(Active(std::string(kEnc) + "RealPanel"));
    auto resp = std::make_shared<game::ActiveCodeResp>();
    // Result 1 leads to the success dialog.
    resp->setResult(1);
    // The reply is handed straight to the receiver, so this test needs no connection. It must
    // lower the sprite and empty the entry although the sub-panel is hidden; otherwise the next
    // opening would start in the waiting state.
    game::RoleMsgReceiver::receiveExchangeCodeResp(game::RoleMsgReceiver::SERVER_EXCHANGE_CODE_RESP, nullptr, resp);
    EXPECT_EQ(encash->m_fadeTexture->depth(), game::EncashPanel::kFadeLowered);
    EXPECT_EQ(encash->m_Input->value(), "");
    // The waiting dialog gave way to the success dialog.
    world.Step();
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "LabelContent"), "兑换成功，物品请查收邮件！");
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "ButtonEnter/Label"), "关闭");
}

}  // namespace

}  // namespace settings_panel_test
