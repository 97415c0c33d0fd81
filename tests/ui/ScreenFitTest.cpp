// Self-configuring components (fixed-text labels, effect sounds, fitted backgrounds) and the
// panel manager's open and close sounds, run through UIMgr on the bundled prefabs and rows.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "model/CommonData.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UILabel.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "uibase/ScreenFit.h"

namespace screen_fit_test {

namespace {

using engine::AudioMixer;
using engine::GameObject;
using engine::Vector3;
using game::ScreenAutoManager;

// The tables, clips, screen size and fit manager are shared by the whole process. The constructor
// therefore empties them before it loads the rows, and the destructor empties them again. The
// world and the log capture are members, so both exist before the constructor's body runs.
class ScreenFitTest : public ::testing::Test {
protected:
    ScreenFitTest() {
        engine::Debug::set_isDebugBuild(true);
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
        ScreenAutoManager::Reset();
        auto& load = game::LoadDataFormXML::Instance();
        EXPECT_TRUE(load.LoadSoundConfig());
        EXPECT_TRUE(load.LoadFixedTextConfig());
        EXPECT_TRUE(load.LoadTextConfig());
        // Cleared last, so the starts a test counts are its own.
        AudioMixer::ClearLog();
    }
    ~ScreenFitTest() override {
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
        ScreenAutoManager::Reset();
        // The tests change the resolution, so the 1136 by 640 they start from is put back.
        engine::Screen::SetResolution(1136, 640);
    }
    game::testing::PanelWorld world;
    testsupport::LogCapture log;
};

TEST_F(ScreenFitTest, FixedTextLabelsReadTheirKeyUnlessToldNotTo) {
    GameObject* go = GameObject::Create("Caption");
    // Inactive while it is put together, so the label's text, the key and the flag are all in
    // place before activation wakes the components.
    go->SetActive(false);
    auto* label = go->AddComponent<widgets::UILabel>();
    label->set_text("typed by the player");
    auto* fixed = go->AddComponent<game::FixedTextShow>();
    fixed->fixedTextKey = "GameName";
    fixed->DonotAwake();
    go->SetActive(true);
    EXPECT_EQ(label->text(), "typed by the player");
    // The opt-out holds for an explicit Reset too, not just for activation.
    fixed->Reset();
    EXPECT_EQ(label->text(), "typed by the player");

    // With the flag on, the same Reset replaces the typed text by the row for GameName.
    fixed->doAwake = true;
    fixed->Reset();
    EXPECT_EQ(label->text(), "三国传奇");

    // An empty key is reported in the log under the object's name, and the label keeps the text it
    // had.
    fixed->fixedTextKey.clear();
    fixed->Reset();
    EXPECT_TRUE(log.Contains("请设置 Caption  的fixedTextKey"));
    EXPECT_EQ(label->text(), "三国传奇");
}

// A "(Clone)" suffix does not stop the row from being found, while a name that begins with the
// bracket matches none and is reported in the log.
TEST_F(ScreenFitTest, EffectSoundsAreChosenByTheObjectsName) {
    struct Case {
        const char* name;
        const char* clip;  // nullptr: no row, nothing plays
        bool loop;
    };
    for (const Case& c : {Case{"effect_fire(Clone)", "fire_loop", true}, Case{"effect_smoke", "smoke", false},
                          Case{"(effect_fire)", nullptr, false}}) {
        // Per case, so that a start count of 1 means this object's own sound.
        AudioMixer::ClearLog();
        GameObject* go = GameObject::Create(c.name);
        // The source and the effect component are both added before activation, which is when the
        // clip is chosen and started.
        go->SetActive(false);
        auto* source = go->AddComponent<engine::AudioSource>();
        go->AddComponent<game::AudioEffectSource>();
        go->SetActive(true);
        if (c.clip) {
            ASSERT_NE(source->clip(), nullptr) << c.name;
            EXPECT_EQ(source->clip()->name(), c.clip);
            EXPECT_EQ(source->loop(), c.loop) << c.name;  // flag 2 does not loop
            EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Custom);
            EXPECT_EQ(AudioMixer::StartCount(c.clip), 1);
        } else {
            EXPECT_EQ(source->clip(), nullptr);
            EXPECT_TRUE(log.Contains(std::string("请配置 ") + c.name + "  的soundName"));
        }
        // Removes the object before the next case, so a looping clip does not play on into it.
        engine::DestroyImmediate(go);
    }
}

TEST_F(ScreenFitTest, BackgroundScaleFollowsTheAspect) {
    struct Case {
        int w, h;
        float scale;
    };
    // The expected scales equal the screen's aspect divided by 1136 / 640 = 1.775, held at 1 at
    // most. 1024 by 768 and 2048 by 1536 both give 1.333 / 1.775 = 0.751; 2436 by 1125 would give
    // more than 1 and stays at 1.
    for (const Case& c : {Case{1136, 640, 1.0f}, Case{2048, 1536, 0.751f}, Case{2436, 1125, 1.0f}, Case{1024, 768, 0.751f}}) {
        // Without this the scale cached in the case before would be returned for the new
        // resolution.
        ScreenAutoManager::Reset();
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_NEAR(ScreenAutoManager::Instance().GetScale(), c.scale, 0.0005f) << c.w << "x" << c.h;
        GameObject* bg = GameObject::Create("Bg");
        ScreenAutoManager::Instance().AutoFitWidthBG(bg);
        EXPECT_NEAR(bg->transform()->localScale().x, c.scale, 0.0005f);
        EXPECT_NEAR(bg->transform()->localScale().z, c.scale, 0.0005f);
    }
    // The scale is cached; the fit is computed each time.
    ScreenAutoManager::Reset();
    engine::Screen::SetResolution(1136, 640);
    ScreenAutoManager& fit = ScreenAutoManager::Instance();
    EXPECT_FLOAT_EQ(fit.GetScale(), 1.0f);
    // The manager's own fields are changed and not Screen, so the 0.751 below shows that the fit
    // works from sw and sh.
    fit.sw = 1024;
    fit.sh = 768;
    EXPECT_FLOAT_EQ(fit.ScaleSize(), 1.0f);
    GameObject* bg = GameObject::Create("Bg");
    fit.AutoFitWidthBG(bg);
    EXPECT_NEAR(bg->transform()->localScale().x, 0.751f, 0.0005f);
}

TEST_F(ScreenFitTest, APanelOpenedOnAFourByThreeScreenHasItsActiveBackgroundsScaled) {
    // Set before the panel opens, because opening it is what runs the fit.
    engine::Screen::SetResolution(1024, 768);
    engine::Transform* panel = world.mgr().OpenUI("TestFitPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->Find("Bg")->localScale().x, 0.751f, 0.0005f);
    EXPECT_EQ(panel->Find("HiddenBg")->localScale(), Vector3::one);  // inactive: left alone
    // Just the backgrounds are scaled; the panel, and with it the layout of its other children,
    // keeps its size.
    EXPECT_EQ(panel->localScale(), Vector3::one);
    EXPECT_EQ(panel->Find("Title")->gameObject()->GetComponent<widgets::UILabel>()->text(), "三国传奇");
}

TEST_F(ScreenFitTest, ASoundingPanelPlaysItsOpenAndCloseSoundsOnce) {
    GameObject* audio = GameObject::Create("AudioManager");
    audio->AddComponent<game::AudioManager>();
    // Music runs underneath from the start, so the test can show that panel sounds neither stop it
    // nor start it twice.
    audio->GetComponent<game::AudioManager>()->PlayBgMusic("Login", false);
    world.Step();
    game::UIMgr& mgr = world.mgr();
    // A panel sounds when its name is entered here; TestPanelB is left out and stays silent on
    // opening and closing.
    mgr.m_NeedOpenUISoundDict["TestPanelA"] = true;

    ASSERT_NE(mgr.OpenUI("TestPanelA"), nullptr);
    EXPECT_EQ(AudioMixer::StartCount("ui_open"), 1);
    ASSERT_NE(mgr.OpenUI("TestPanelB"), nullptr);  // not a sounding panel
    EXPECT_EQ(AudioMixer::StartCount("ui_open"), 1);
    ASSERT_NE(mgr.OpenUI("TestPanelA"), nullptr);  // re-fronted: no sound
    EXPECT_EQ(AudioMixer::StartCount("ui_open"), 1);
    mgr.CloseUI("TestPanelB");
    EXPECT_EQ(AudioMixer::StartCount("ui_close"), 0);
    mgr.CloseUI("TestPanelA");
    EXPECT_EQ(AudioMixer::StartCount("ui_close"), 1);
    world.Advance(1);
    EXPECT_TRUE(AudioMixer::IsAudible("login_bg"));
    EXPECT_EQ(AudioMixer::AudibleClip("login_bg").size(), 1u);
    EXPECT_TRUE(AudioMixer::AudibleClip("login_bg")[0].loop);

    // The player lowers the sound volume: the next panel is silent, the music goes on.
    game::CommonData::Instance().set_m_fSoundVolume(0.9f);
    // At 0.9 the panel is already silent, not just at 0. The mixer's log is not cleared in
    // between, so counts that stay at 1 mean no new start.
    ASSERT_NE(mgr.OpenUI("TestPanelA"), nullptr);
    mgr.CloseUI("TestPanelA");
    world.Step();
    EXPECT_EQ(AudioMixer::StartCount("ui_open"), 1);
    EXPECT_EQ(AudioMixer::StartCount("ui_close"), 1);
    EXPECT_TRUE(AudioMixer::IsAudible("login_bg"));
}

}  // namespace

}  // namespace screen_fit_test
