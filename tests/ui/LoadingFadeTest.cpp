// The loading screen and the fade cover, opened through UIMgr on their bundled prefabs.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "model/CommonData.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "uibase/FadeUIPanel.h"
#include "ui/SystemBulletinPanel.h"
#include "uibase/SystemInfoPanel.h"
#include "ui/LoadingPanel.h"

namespace loading_fade_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using game::LoadingPanel;

// Ends in a slash so that a child's name can be appended directly.
constexpr const char* kBottom = "UI Root/Camera/LoadingPanel/AnchorBottonCenter/";

// Each test gets a fresh world and reset static state, because the tables, the audio clip cache
// and the tip index are static and would otherwise carry over from one test to the next.
class LoadingFadeTest : public ::testing::Test {
protected:
    // The body runs after the world member has been built. Emptying the tables lets a test begin
    // with no tips or sounds loaded and load just what it needs; the tip index starts at 0 because
    // the picture test expects the first tip first.
    LoadingFadeTest() {
        engine::Debug::set_isDebugBuild(true);
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
        game::CommonData::mLoadingIndex = 0;
    }
    // Runs while the world still exists, since members are destroyed after the destructor body.
    ~LoadingFadeTest() override {
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
        game::CommonData::mLoadingIndex = 0;
    }
    // Returns null when the panel does not open or lacks its component, so callers assert on the
    // result before using it.
    LoadingPanel* OpenLoading() {
        engine::Transform* t = world.mgr().OpenUI("LoadingPanel");
        return t ? t->gameObject()->GetComponent<LoadingPanel>() : nullptr;
    }
    std::string Bottom(const std::string& child) { return world.LabelText(std::string(kBottom) + child); }

    game::testing::PanelWorld world;
};

TEST_F(LoadingFadeTest, OpeningTheLoadingScreenStopsTheMusicAndShowsZero) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadSoundConfig());
    GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
    game::AudioManager::get_Instance()->PlayBgMusic("Login", false);
    // Guards the check below: without music that was really playing, its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(engine::AudioMixer::IsAudible("login_bg"));

    LoadingPanel* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    world.Step();
    EXPECT_FALSE(engine::AudioMixer::IsAudible("login_bg"));
    EXPECT_EQ(Bottom("PtgLabel"), "0%");
    EXPECT_EQ(Bottom("Label"), "加载");
}

TEST_F(LoadingFadeTest, ProgressShowsWholePercentsAndMovesTheBarAndThumbs) {
    LoadingPanel* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    // The expected positions below derive from these two widths, so a change to the prefab fails
    // here first.
    ASSERT_EQ(loading->fgSprite->width(), 600);
    ASSERT_EQ(loading->thumb2->width(), 40);

    loading->updateProgress(0.5f);
    EXPECT_EQ(Bottom("PtgLabel"), "50%");
    // Half of the 600 wide bar is 300. The first thumb is measured from the bar's centre, 300 -
    // 300 = 0, and the second sits its own width behind the fill, 300 - 40 = 260.
    EXPECT_EQ(loading->clipPanel->clipOffset(), Vector2(300, 0));
    EXPECT_FLOAT_EQ(loading->thumb->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(loading->thumb2->transform()->localPosition().x, 260.0f);

    // The percentage is cut, not rounded: 99.9 shows as 99%, so 100% appears at full progress and
    // not before.
    loading->updateProgress(0.999f);
    EXPECT_EQ(Bottom("PtgLabel"), "99%");
    // Progress above 1 is clamped for both the label and the bar: the clip stops at 600 and the
    // first thumb at 600 - 300 = 300.
    loading->updateProgress(1.5f);
    EXPECT_EQ(Bottom("PtgLabel"), "100%");
    EXPECT_EQ(loading->clipPanel->clipOffset(), Vector2(600, 0));
    EXPECT_FLOAT_EQ(loading->thumb->localPosition().x, 300.0f);

    // Before the fill passes the second thumb's width, the thumb stays where it is.
    loading->updateProgress(0.05f);
    // The fill is 0.05 * 600 = 30, less than the thumb's 40, so the thumb keeps its place from the
    // full bar, 600 - 40 = 560.
    EXPECT_FLOAT_EQ(loading->thumb2->transform()->localPosition().x, 560.0f);

    loading->UpdateLoadingDesc("Reading tables");
    EXPECT_EQ(Bottom("Desc"), "Reading tables");
    loading->OpenOnlyPanel();
    EXPECT_FALSE(world.IsVisible("UI Root/Camera/LoadingPanel/AnchorBottonCenter"));
    EXPECT_EQ(Bottom("PtgLabel"), "");
}

// The panel is closed and reopened for each load, so the turn has to be kept outside it, in
// CommonData::mLoadingIndex. With three tips, four loads show 0, 1, 2 and then wrap to 0.
TEST_F(LoadingFadeTest, PictureTipsShowInTurnAcrossLoads) {
    std::vector<int> shown;
    for (int load = 0; load < 4; ++load) {
        LoadingPanel* loading = OpenLoading();
        ASSERT_NE(loading, nullptr);
        // A third picture, and children whose names are not "<a>_<b>", which are no picture tips.
        for (const char* name : {"Tip_3", "Tip_x_y"}) {
            GameObject* extra = GameObject::Create(name);
            // Switched off so that a tip found active later was activated by ShowLoadingTips.
            extra->SetActive(false);
            extra->transform()->SetParent(loading->m_LoadingTips.get(), false);
        }
        loading->Awake();  // finds its children again
        // The prefab's two tips plus Tip_3; Tip_x_y is left out because its name has too many
        // parts.
        ASSERT_EQ(loading->m_TipsList.size(), 3u);
        loading->ShowLoadingTips(game::LoadingTipsType_Pic);
        for (size_t i = 0; i < loading->m_TipsList.size(); ++i)
            if (loading->m_TipsList[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        EXPECT_EQ(loading->bgTex->mainTexture(), "loading_bg");
        world.mgr().CloseUI("LoadingPanel");
        world.Step();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(LoadingFadeTest, APanelWithoutPictureTipsStillShowsItsBackground) {
    LoadingPanel* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    // Destroyed at once rather than at the end of the frame, so that the Awake below no longer
    // finds them.
    for (auto& tip : loading->m_TipsList) engine::DestroyImmediate(tip.get());
    loading->Awake();
    ASSERT_TRUE(loading->m_TipsList.empty());
    // The anchor starts off and the index starts at 5, out of range for an empty list, so the
    // checks below can pass only if ShowLoadingTips turns the anchor on and sets the index back to
    // 0.
    loading->anchorParent->SetActive(false);
    game::CommonData::mLoadingIndex = 5;
    loading->ShowLoadingTips(game::LoadingTipsType_Pic);
    EXPECT_EQ(loading->bgTex->mainTexture(), "loading_bg");
    EXPECT_TRUE(loading->anchorParent->activeSelf());
    EXPECT_EQ(game::CommonData::mLoadingIndex, 0);
}

TEST_F(LoadingFadeTest, TextTipsArePickedByTheSeededGenerator) {
    LoadingPanel* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    // Sets a background other than the one text tips use, so that an unchanged picture can be told
    // from a replaced one.
    loading->UseLoginBg();
    loading->ShowLoadingTips(game::LoadingTipsType_Text);  // no tips loaded: nothing changes
    EXPECT_FALSE(loading->m_LoadingTextTips->activeSelf());
    EXPECT_EQ(loading->bgTex->mainTexture(), "LoginBg");

    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadLoadingTipsTextConfig());
    const auto& tips = game::XmlFile::Instance().GetLoadingTipsText();
    ASSERT_EQ(tips.size(), 2u);
    for (int seed : {1, 2, 3, 4}) {
        engine::Random::InitState(seed);
        // Draws the index the panel should draw. The upper bound is exclusive, so the result is 0
        // or 1, matching the two tips.
        int expected = engine::Random::Range(0, 2);
        // Seeding again replays the same sequence for the panel. This holds as long as the panel's
        // first draw after the call is the one that picks the tip; another draw before it would
        // shift the result.
        engine::Random::InitState(seed);
        loading->ShowLoadingTips(game::LoadingTipsType_Text);
        EXPECT_EQ(world.LabelText(std::string(kBottom) + "LoadingTips/Tips/Label"), tips[static_cast<size_t>(expected)]);
    }
    EXPECT_TRUE(loading->m_LoadingTextTips->activeSelf());
    EXPECT_EQ(loading->bgTex->mainTexture(), "LoadingBg");
}

// Each background is the bundled picture of its folder (a name alone would draw as a stand-in box).
TEST_F(LoadingFadeTest, EachBackgroundIsThePictureOfItsFolder) {
    // The text case needs loaded tips, since without them ShowLoadingTips leaves the background
    // alone.
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadLoadingTipsTextConfig());
    struct Case {
        const char* what;
        void (*show)(LoadingPanel&);
        const char* picture;
        int width, height;
    };
    const Case cases[] = {
        {"log-in background", [](LoadingPanel& p) { p.UseLoginBg(); }, "LoginBg", 1136, 640},
        {"picture tips", [](LoadingPanel& p) { p.ShowLoadingTips(game::LoadingTipsType_Pic); }, "loading_bg", 1136, 640},
        {"text tips", [](LoadingPanel& p) { p.ShowLoadingTips(game::LoadingTipsType_Text); }, "LoadingBg", 1136, 640},
    };
    for (const Case& c : cases) {
        LoadingPanel* loading = OpenLoading();
        ASSERT_NE(loading, nullptr) << c.what;
        c.show(*loading);
        const auto& picture = loading->bgTex->mainTextureObject();
        ASSERT_NE(picture, nullptr) << c.what;
        EXPECT_EQ(loading->bgTex->mainTexture(), c.picture) << c.what;
        EXPECT_EQ(picture->width(), c.width) << c.what;
        EXPECT_EQ(picture->height(), c.height) << c.what;
        world.mgr().CloseUI("LoadingPanel");
        world.Step(20);
    }
}

TEST_F(LoadingFadeTest, TheBarFillsAndThePanelClosesAFifthOfASecondAfterClose) {
    LoadingPanel* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    // Counting in whole steps and dividing makes the last value exactly 1. Adding 0.1f repeatedly
    // could end just below it, and the cut percentage would then read 99%.
    for (int step = 0; step <= 10; ++step) {
        loading->updateProgress(static_cast<float>(step) / 10.0f);
        world.Step();
    }
    EXPECT_EQ(Bottom("PtgLabel"), "100%");
    loading->Close();
    // Close does not remove the panel at once: it is still open after 0.25 s and gone by 0.35 s.
    world.Advance(0.25f);
    EXPECT_NE(world.mgr().GetOpenUI("LoadingPanel"), nullptr);
    world.Advance(0.1f);
    EXPECT_EQ(world.mgr().GetOpenUI("LoadingPanel"), nullptr);
}

TEST_F(LoadingFadeTest, AFadeRunsItsHandlerOnceAtFullCoverAndEndsClosed) {
    int calls = 0;
    int seen = 0;
    // The handler captures the counters by reference, so they must outlive the fade.
    game::FadeUIPanel::PromptHandler open(this, [&](std::any p) {
        ++calls;
        // The cast throws unless the fade hands on the very type given to StartFade, here the int
        // 5.
        seen = std::any_cast<int>(p);
        world.mgr().OpenUI("TestPanelA");
    });
    game::FadeUIPanel::StartFade(open, 5, 0.5f, 0.5f);
    auto* cover = world.FindAny("UI Root/Camera/FadeUIPanel/FadeTex")->GetComponent<widgets::UIWidget>();
    ASSERT_NE(cover, nullptr);
    // Halfway through the 0.5 s fade in: the cover is partly visible and the handler has not run.
    world.Advance(0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(cover->alpha(), 0.0f);
    // At 0.55 s the cover has just passed its full point, where the handler runs.
    world.Advance(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 5);
    // The cover came back in front of the panel the handler opened.
    ASSERT_EQ(world.mgr().allOpendUIList.size(), 2u);
    EXPECT_EQ(world.mgr().allOpendUIList.back()->gameObject()->name(), "FadeUIPanel");
    // At 1.15 s both halves, 0.5 s each, are over. The count is checked again to show that fading
    // out does not call the handler a second time.
    world.Advance(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.mgr().GetOpenUI("FadeUIPanel"), nullptr);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/TestPanelA"));
}

}  // namespace

namespace {

TEST_F(LoadingFadeTest, APlayerMeetsEveryKindOfMessageInOneSession) {
    game::UIMgr& mgr = world.mgr();
    std::vector<std::string> answers;
    auto answer = [&](const char* what) {
        // The text pointer is copied because the outer lambda's parameter is gone once it returns,
        // while the answers list is shared by reference and outlives the handlers.
        return game::UIMgr::PromptHandler(&answers, [&answers, what](std::any) { answers.push_back(what); });
    };
    const std::string info = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

    // The first handler answers the enter button and the last one the cancel button, so cancelling
    // this dialog records "keep" and confirming the next records "spend".
    mgr.ShowDialog("Spend 50 gold?", answer("spend"), {}, true, answer("keep"));
    world.Step();
    game::SystemInfoPanel::get_Instance()->SetCostType("item_cell", engine::Vector3(100, 0, 0));
    EXPECT_TRUE(world.IsVisible(info + "LabelContent/CostType"));
    EXPECT_EQ(world.LabelText(info + "LabelContent"), "Spend 50 gold?");
    ASSERT_TRUE(world.Tap(info + "ButtonCancel"));
    mgr.ShowDialog("Spend 80 gold?", answer("spend"), {}, true, answer("keep"));
    world.Step();
    ASSERT_TRUE(world.Tap(info + "ButtonEnter"));
    EXPECT_EQ(answers, (std::vector<std::string>{"keep", "spend"}));

    mgr.ShowWordTips("Purchase complete");
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "Purchase complete");

    game::SystemBulletinPanel::Show("The gates open at noon");
    world.Step();
    game::SystemBulletinPanel* bar = game::SystemBulletinPanel::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->moveLabelList.size(), 1u);
    // Kept so that the same line can be measured again after it has moved.
    engine::GameObject* line = bar->moveLabelList[0]->gameObject();
    EXPECT_EQ(line->GetComponent<widgets::UILabel>()->text(), "The gates open at noon");
    world.Advance(4);  // the line has moved into the bar's window
    EXPECT_LT(line->transform()->localPosition().x, 400.0f);
    EXPECT_GT(line->transform()->localPosition().x, -400.0f);

    // This handler ignores its argument, so an empty value can be passed; one that casts it would
    // throw.
    game::FadeUIPanel::StartFade(game::FadeUIPanel::PromptHandler(&answers, [&](std::any) { mgr.OpenUI("TestPanelB"); }),
                                 {}, 0.5f, 0.5f);
    // Long enough for both 0.5 s halves of the fade.
    world.Advance(1.2f);
    EXPECT_EQ(mgr.GetOpenUI("FadeUIPanel"), nullptr);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/TestPanelB"));

    LoadingPanel* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    for (int step = 0; step <= 4; ++step) {
        loading->updateProgress(static_cast<float>(step) / 4.0f);
        world.Step();
    }
    EXPECT_EQ(world.LabelText(std::string(kBottom) + "PtgLabel"), "100%");
    loading->Close();
    // Past the 0.35 s by which a closed loading screen is gone.
    world.Advance(0.4f);
    EXPECT_EQ(mgr.GetOpenUI("LoadingPanel"), nullptr);
}

}  // namespace

}  // namespace loading_fade_test
