// The count-down before a battle, the sliding stage title and the rules sheet, opened through
// UIMgr on the bundled prefabs, read and tapped on the test clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/GameCountDownPanel.h"
#include "ui/GameRulesUI.h"

namespace count_down_rules_test {

namespace {

using engine::AudioMixer;
using engine::GameObject;
using engine::Vector3;
using game::GameCountDownPanel;
using game::UIMgr;

constexpr const char* kCount = "UI Root/Camera/GameCountDownPanel/";
constexpr const char* kRules = "UI Root/Camera/GameRulesUI/RealPanel/";

// The text tables are reset before and after each test so that none sees what another loaded.
// `world` is a member, so it exists before the constructor body and is still there while the
// destructor body runs.
class CountDownRulesTest : public ::testing::Test {
protected:
    CountDownRulesTest() {
        engine::Debug::set_isDebugBuild(true);
        game::XmlFile::Reset();
    }
    ~CountDownRulesTest() override { game::XmlFile::Reset(); }

    UIMgr& mgr() { return world.mgr(); }
    GameObject* Any(const std::string& path) { return world.FindAny(path); }
    // Names of the open panels in the manager's order. Entries whose object is gone are skipped,
    // so the result can be compared with an exact list.
    std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (auto& t : mgr().allOpendUIList)
            if (t) names.push_back(t->gameObject()->name());
        return names;
    }
    // Returns the panel's static instance rather than the opened object's component. The first
    // count-down test checks that both belong to the same object, which the other tests then rely
    // on.
    GameCountDownPanel* OpenCountDown() {
        if (!mgr().OpenUI("GameCountDownPanel")) return nullptr;
        return GameCountDownPanel::get_Instance();
    }

    game::testing::PanelWorld world;
};

// ---- count-down ----

TEST_F(CountDownRulesTest, CountDownShowsEachNumberPoppingFromDoubleSize) {
    EXPECT_EQ(GameCountDownPanel::get_Instance(), nullptr);
    GameCountDownPanel* panel = OpenCountDown();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject(), mgr().GetOpenUI("GameCountDownPanel")->gameObject());
    // The form chooses one of two halves of the prefab: the count-down uses "RealPanel" and
    // switches "CarbonPanel" off, the title form does the opposite. The flag then picks the number
    // or the sprite.
    panel->Init(GameCountDownPanel::kCountDownForm, false, "");
    EXPECT_FALSE(Any(std::string(kCount) + "CarbonPanel")->activeSelf());
    GameObject* number = Any(std::string(kCount) + "RealPanel/Label");
    EXPECT_TRUE(number->activeSelf());
    EXPECT_FALSE(Any(std::string(kCount) + "RealPanel/kaizhan")->activeSelf());

    // Each number starts near scale 2, is between 1.2 and 1.8 about 0.1 seconds later and has
    // settled at 1 after 0.4. The previous number ended at 1, so a scale above 1.8 after one frame
    // proves that the tween was started again. The bounds are loose because `Step` has already
    // used up some of the time.
    for (int n : {3, 2, 1}) {
        SCOPED_TRACE(n);
        panel->CountDown(n);
        EXPECT_EQ(world.LabelText(std::string(kCount) + "RealPanel/Label"), std::to_string(n));
        world.Step();
        EXPECT_GT(number->transform()->localScale().x, 1.8f);
        world.Advance(0.1f);
        const float mid = number->transform()->localScale().x;
        EXPECT_LT(mid, 1.8f);
        EXPECT_GT(mid, 1.2f);
        world.Advance(0.3f);
        EXPECT_EQ(number->transform()->localScale(), Vector3(1, 1, 1));
    }
    // Three numbers must leave a single tween component on the label; one added per number would
    // pile up and they would compete for the scale.
    EXPECT_EQ(number->GetComponents<widgets::TweenScale>().size(), 1u);  // one tween, reused
}

TEST_F(CountDownRulesTest, TheSpriteFormPopsTheSpriteAndKeepsTheNumberHidden) {
    GameCountDownPanel* panel = OpenCountDown();
    ASSERT_NE(panel, nullptr);
    panel->Init(GameCountDownPanel::kCountDownForm, true, "");
    // In the sprite form the count is not written: the label stays hidden and empty, and the
    // sprite gets the same pop from double size.
    panel->CountDown(0);
    GameObject* sprite = Any(std::string(kCount) + "RealPanel/kaizhan");
    EXPECT_TRUE(sprite->activeSelf());
    EXPECT_FALSE(Any(std::string(kCount) + "RealPanel/Label")->activeSelf());
    EXPECT_EQ(world.LabelText(std::string(kCount) + "RealPanel/Label"), "");
    world.Step();
    EXPECT_GT(sprite->transform()->localScale().x, 1.8f);
    world.Advance(0.4f);
    EXPECT_EQ(sprite->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(CountDownRulesTest, TheTitleAndItsBarSlideInFromBothSidesInOneSecond) {
    GameCountDownPanel* panel = OpenCountDown();
    ASSERT_NE(panel, nullptr);
    panel->Init(GameCountDownPanel::kTitleForm, false, "第一章 黄巾之乱");
    EXPECT_FALSE(Any(std::string(kCount) + "RealPanel")->activeSelf());
    EXPECT_EQ(world.LabelText(std::string(kCount) + "CarbonPanel/Label"), "第一章 黄巾之乱");
    EXPECT_EQ(world.LabelText(std::string(kCount) + "CarbonPanel/Label/Label_bg"), "第一章 黄巾之乱");
    GameObject* title = Any(std::string(kCount) + "CarbonPanel/Label");
    GameObject* bar = Any(std::string(kCount) + "CarbonPanel/bk/bk");
    ASSERT_EQ(title->GetComponent<widgets::UILabel>()->width(), 300);
    // The bar is half the title's width plus 150, and it equals the title here just because the
    // title is 300 wide; a title of 400 would give 350. The inner bar gets the same width.
    EXPECT_EQ(bar->GetComponent<widgets::UISprite>()->width(), 300);  // 300 / 2 + 150
    EXPECT_EQ(Any(std::string(kCount) + "CarbonPanel/bk/bk/bk")->GetComponent<widgets::UISprite>()->width(),
              300);
    // Both start off to the side, 2000 to the right for the title and 2000 to the left for the
    // bar, and are there before any frame has run.
    EXPECT_EQ(title->transform()->localPosition(), Vector3(2000, 0, 0));
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(-2000, 0, 0));

    // Partway through, both must lie strictly between start and centre. Together with the next
    // 0.85 seconds this makes 1.05, just past the one second slide, after which the positions are
    // exact and no tween is left on the title.
    world.Advance(0.2f);
    EXPECT_GT(title->transform()->localPosition().x, 0.0f);
    EXPECT_LT(title->transform()->localPosition().x, 2000.0f);
    EXPECT_LT(bar->transform()->localPosition().x, 0.0f);
    EXPECT_GT(bar->transform()->localPosition().x, -2000.0f);
    world.Advance(0.85f);
    EXPECT_EQ(title->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(kits::Tween::Count(title), 0);
}

TEST_F(CountDownRulesTest, DestroyingThePanelStopsBothSlides) {
    GameCountDownPanel* panel = OpenCountDown();
    ASSERT_NE(panel, nullptr);
    panel->Init(GameCountDownPanel::kTitleForm, false, "虎牢关");
    GameObject* title = Any(std::string(kCount) + "CarbonPanel/Label");
    GameObject* bar = Any(std::string(kCount) + "CarbonPanel/bk/bk");
    world.Advance(0.1f);
    // Each object must carry a running slide at this point, or finding none at the end would prove
    // nothing.
    ASSERT_EQ(kits::Tween::Count(title), 1);
    ASSERT_EQ(kits::Tween::Count(bar), 1);
    // The behaviour goes, its objects stay: the slides must stop where they are.
    engine::Destroy(panel);
    // A frame passes so that the panel is gone, and the positions are read after it. The second
    // that follows would be enough for both slides to finish if they were still running.
    world.Step();
    EXPECT_EQ(GameCountDownPanel::get_Instance(), nullptr);
    const Vector3 titleAt = title->transform()->localPosition();
    const Vector3 barAt = bar->transform()->localPosition();
    world.Advance(1.0f);
    EXPECT_EQ(kits::Tween::Count(title), 0);
    EXPECT_EQ(kits::Tween::Count(bar), 0);
    EXPECT_EQ(title->transform()->localPosition(), titleAt);
    EXPECT_EQ(bar->transform()->localPosition(), barAt);
    // Rules out that the slide was completed at once instead of stopped: the title has to rest
    // somewhere short of the centre.
    EXPECT_NE(titleAt, Vector3(0, 0, 0));
}

// ---- rules sheet ----

// A text of 45 lines of 40 narrow characters: 400 x 900 in the default font.
std::string TallRules() {
    std::string text;
    for (int i = 0; i < 45; ++i) {
        // The line break goes between lines, not after the last, so the text has 45 lines and not
        // 46. At 20 per line that gives the height of 900.
        if (i) text += "\n";
        text += std::string(40, 'a');
    }
    return text;
}

TEST_F(CountDownRulesTest, RulesSheetShowsItsTextSizesTheDragAreaAndClosesOnConfirm) {
    // The sound table and an audio manager are set up so that the confirm sound can really start.
    // The mixer's log is cleared afterwards, which lets the count at the end begin from zero.
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadSoundConfig());
    GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
    AudioMixer::ClearLog();

    game::GameRulesUI::ShowRules("竞技场规则", TallRules());
    EXPECT_EQ(Open(), std::vector<std::string>{"GameRulesUI"});
    world.Step();
    EXPECT_EQ(world.LabelText(std::string(kRules) + "Title"), "竞技场规则");
    EXPECT_EQ(world.LabelText(std::string(kRules) + "Scroll View/Grid/Content"), TallRules());
    auto* box = Any(std::string(kRules) + "Scroll View/Grid/Content")->GetComponent<engine::BoxCollider>();
    // The drag area follows the size of the text. The text hangs down from its origin, so the
    // centre lies half its height below: -900 / 2 = -450.
    EXPECT_EQ(box->size, Vector3(400, 900, 0));
    EXPECT_EQ(box->center, Vector3(0, -450, 0));

    // A second call refills the open sheet.
    GameObject* sheet = mgr().GetOpenUI("GameRulesUI")->gameObject();
    game::GameRulesUI::ShowRules("夺宝规则", "每日可夺宝十次。");
    world.Step();
    EXPECT_EQ(Open(), std::vector<std::string>{"GameRulesUI"});
    EXPECT_EQ(mgr().GetOpenUI("GameRulesUI")->gameObject(), sheet);
    EXPECT_EQ(world.LabelText(std::string(kRules) + "Title"), "夺宝规则");
    EXPECT_EQ(world.LabelText(std::string(kRules) + "Scroll View/Grid/Content"), "每日可夺宝十次。");
    // `box` was fetched during the first showing and is still valid because the sheet is reused.
    // One line of text shrinks the area from 900 to 20; without this the short text would keep the
    // drag area of the long one.
    EXPECT_EQ(box->size.y, 20.0f);

    ASSERT_TRUE(world.Tap(std::string(kRules) + "ButtonSure"));
    world.Step();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(AudioMixer::StartCount("ui_confirm"), 1);
}

TEST_F(CountDownRulesTest, ClosingTheRulesRestoresTheHeroScreensEffects) {
    // The hero screens are bare objects with just their component, as the rules sheet needs no
    // more of them than the effect switch. The effects are turned off by hand to make their return
    // on closing visible.
    GameObject* lineUpGo = GameObject::Create("NewHerosUIPanel");
    auto* lineUp = lineUpGo->AddComponent<game::NewHerosUIPanel>();
    lineUp->HideOrShowFetterEffect(false);
    game::GameRulesUI::ShowRules("规则", "说明");
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kRules) + "ButtonSure"));
    EXPECT_TRUE(lineUp->fetterEffectShown());

    // Over the detail screen with its relation panel up: the detail screen's effects come
    // back, the line-up's stay as they are.
    lineUp->HideOrShowFetterEffect(false);
    GameObject* detailGo = GameObject::Create("NewHeroDetailUIlPanel");
    auto* detail = detailGo->AddComponent<game::NewHeroDetailUIlPanel>();
    GameObject* closely = GameObject::Create("closelyPanel");
    // The relation panel is what directs the restore to the detail screen. Both screens have their
    // effects off before the sheet opens, so the checks at the end show which one was switched
    // back on and which was left alone.
    detail->closelyPanel = closely->transform();
    detail->ResetEffectHiddeOrShow(false);
    world.Step();
    game::GameRulesUI::ShowRules("规则", "说明");
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kRules) + "ButtonSure"));
    EXPECT_FALSE(lineUp->fetterEffectShown());
    EXPECT_TRUE(detail->effectShown());
}

}  // namespace

}  // namespace count_down_rules_test
