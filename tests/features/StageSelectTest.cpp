// The stage selection on the bundled tables and prefab, driven on the test clock: the
// backdrop fitted to the screen, the initial scroll, folds and slides with their end and the
// re-clamp, the automatic scroll, chapter and mode taps, new-stage marks and effects, the star
// boxes, and the entries that open the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/stages/ChapterBoxManager.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassEntryUtil.h"
#include "features/stages/PassManager.h"
#include "features/stages/PassSelectItems.h"
#include "features/stages/PassSelectPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/NewPveData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "net/records/PveFightRecords.h"
#include "city/NpcClick.h"
#include "city/SceneData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::stage_select_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the stage selection panel through real entry points and taps, then reads the result back
// from the scene tree by path and from the panel's public fields. The fixture fills the shared
// tables and player records, and a test adds its own records before it opens the panel, because
// locks, stars and the initial scroll are drawn from them. Animations advance when a test steps or
// advances the world, so each expectation belongs to a known moment. Records, tables and cached
// positions are process-wide, which is why the fixture clears them on both sides of a test.
constexpr const char* kPanel = "UI Root/Camera/PassSelectPanel/";
constexpr const char* kStrip = "UI Root/Camera/PassSelectPanel/ChapterView/ChapterParent/";
constexpr const char* kBox = "UI Root/Camera/PassSelectPanel/AnchorBottom/Box/";

// The existence of a record is what unlocks a stage, whatever its stars: a record with 0 stars
// still makes the stage open to challenge and counts towards the highest chapter.
std::shared_ptr<BattleDetailRe> Record(uint8_t type, int16_t chapter, int32_t no, uint8_t stars) {
    auto r = std::make_shared<BattleDetailRe>();
    r->setChapterType(type);
    r->setChapterNo(chapter);
    r->setBattleNo(no);
    r->setStarNum(stars);
    return r;
}

// The reserve is a comma-separated list of the star boxes already claimed: "1,2" means that boxes
// 1 and 2 are taken, and an empty string that none is.
std::shared_ptr<ChapterDetailRe> Prize(uint8_t type, int16_t chapter, const std::string& reserve) {
    auto r = std::make_shared<ChapterDetailRe>();
    r->setChapterType(type);
    r->setChapterNo(chapter);
    r->setReserve(reserve);
    return r;
}

// Members are built before the constructor body and destroyed after the destructor body, so the
// panel world already exists while the tables load and still exists while the shared state is
// cleared.
class StageSelectTest : public ::testing::Test {
protected:
    StageSelectTest() {
        testsupport::LoadBundledScreenTables();
        NewPveData::Instance().Clear();
        NewPveData::Instance().newUnlockedPass.clear();
        PassDetailPanel::passInfo = nullptr;
        AddChapters();
    }
    // These are statics and singletons that outlive the fixture. Left as they are, a cached
    // position or a chosen stage would carry over into the next test. The added chapters go with
    // the table reset.
    ~StageSelectTest() override {
        NewPveData::Instance().Clear();
        NewPveData::Instance().newUnlockedPass.clear();
        PassDetailPanel::passInfo = nullptr;
        PassManager::cacheChallengeType = 1;
        PassManager::cacheChapterNo = PassManager::cachePassNo = 0;
        XmlFile::Reset();
    }

    // Normal chapters 3 and 4 of one stage each and chapter 5 of ten stages with three boxes,
    // after the bundled chapters 1 (eight stages, no boxes) and 2 (three stages).
    static void AddChapters() {
        // The list is taken out, extended and handed back as a whole through set_ChallengeList.
        // This has to run after the bundled tables are loaded, and before a test looks a chapter
        // up.
        TableList<ChallengeInfo> challenges = XmlFile::Instance().get_ChallengeList();
        for (ChallengeInfo& type : challenges) {
            // The extra chapters go to type 1 alone, so tests on type 2 see just its bundled
            // chapters.
            if (type.No != 1) continue;
            for (int32_t c = 3; c <= 5; ++c) {
                NewChapterInfo chapter;
                chapter.No = c;
                chapter.Index = std::to_string(c);
                chapter.Name = "第" + std::to_string(c) + "章";
                chapter.city = "1";
                chapter.boxList = {"第二章一星宝箱", "第二章二星宝箱", "第二章三星宝箱"};
                const int stages = c == 5 ? 10 : 1;
                for (int k = 1; k <= stages; ++k) {
                    PassInfo pass;
                    // Follows the numbering of the bundled normal stages, ten thousand plus
                    // chapter times 100 plus position: chapter 3 gets 10301, and the tenth stage
                    // of chapter 5 gets 10510.
                    pass.No = 10000 + c * 100 + k;
                    pass.Name = "stage " + std::to_string(pass.No);
                    pass.index = std::to_string(c) + "-" + std::to_string(k);
                    chapter.passInfoList.push_back(pass);
                }
                type.newChapterInfoList.push_back(chapter);
            }
        }
        XmlFile::Instance().set_ChallengeList(std::move(challenges));
    }
    static void Own(std::initializer_list<std::shared_ptr<BattleDetailRe>> records) {
        for (const auto& r : records) NewPveData::Instance().AddBattleDetailList(r);
    }
    // Records for the first n stages of normal chapter c, each with `stars`.
    static void OwnStages(int16_t c, int n, uint8_t stars) {
        const NewChapterInfo* chapter = XmlFile::Instance().GetChapterInfo(uint8_t{1}, c);
        for (int k = 0; k < n; ++k) Own({Record(1, c, chapter->passInfoList[static_cast<size_t>(k)].No, stars)});
    }

    // The step after the request gives the panel its first frame, in which it is built and laid
    // out. Slides are still under way on return, so tests that read final positions advance the
    // clock further.
    PassSelectPanel* Open(uint8_t type, int32_t chapter, int32_t pass, bool detail = false) {
        PassEntryUtil::ShowPassPanel(type, chapter, pass, detail);
        world.Step();
        return PassSelectPanel::Instance();
    }
    // The path ends in a slash so that child names can be appended directly, as in Card(2) +
    // "Lock". Stage numbers in the next helper are positions from 1 within the chapter, not table
    // numbers.
    static std::string Card(int chapter) { return std::string(kStrip) + "chapter_" + std::to_string(chapter) + "/"; }
    static std::string Stage(int chapter, int k) { return Card(chapter) + "PassParent/pass_" + std::to_string(k) + "/"; }
    // The object must exist: unlike Shown and Atlas, this helper has no fallback for a path that
    // finds nothing.
    Vector3 Local(const std::string& path) const { return world.FindAny(path)->transform()->localPosition(); }
    float ScrollX() const { return Local(std::string(kPanel) + "ChapterView").x; }
    // A missing object counts as not shown. The object's own active flag is read, so a hidden
    // parent makes no difference to the answer.
    bool Shown(const std::string& path) const {
        GameObject* go = world.FindAny(path);
        return go && go->activeSelf();
    }
    // Gives an empty string when the object or its sprite is missing, so that a wrong path ends as
    // a failed comparison with a readable message and not as a crash.
    std::string Atlas(const std::string& path) const {
        GameObject* go = world.FindAny(path);
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->atlasName() : "";
    }
    // Calls the listener's handler directly, with no screen position involved. It suits repeated
    // touches on a chapter card, where the test is about how the panel reacts to the click.
    void Click(const std::string& path) { widgets::UIEventListener::Get(world.FindAny(path))->OnClick(); }

    testing::PanelWorld world;
};

// ---- layout ----

TEST_F(StageSelectTest, TheBackdropAndClipRegionFitTheScreenWidth) {
    // Open() is not used here because it steps at once. The right anchor has to be moved after the
    // panel is created but before the first frame, when the widths are worked out from it.
    Own({Record(1, 1, 10101, 3)});
    PassEntryUtil::ShowPassPanel(1, 1, 10101, false);
    world.FindAny(std::string(kPanel) + "AnchorRight")->transform()->set_localPosition({600.7f, 0, 0});
    world.Step();
    for (const char* bg : {"Diban/bg_1", "Diban/bg_2"})
        EXPECT_EQ(world.FindAny(std::string(kPanel) + bg)->GetComponent<widgets::UISprite>()->width(), 1200) << bg;
    // The mask, the clip region and the backdrop each get their own width from the same anchors:
    // 1125, 1120 and 1200.
    EXPECT_FLOAT_EQ(world.FindAny(std::string(kPanel) + "Mask")->transform()->localScale().x, 1125.0f);
    const auto* clip = world.FindAny(std::string(kPanel) + "ChapterView")->GetComponent<widgets::UIPanel>();
    EXPECT_EQ(clip->baseClipRegion(), engine::Vector4(0, 0, 1120, 620));
    // The strip starts 115 right of the left anchor.
    EXPECT_FLOAT_EQ(Local(kStrip).x, -568.0f + 115.0f);
}

// Stage 6 of chapter 1 still fits, so the view stays at 0, while stage 7 needs one stage width
// more and moves it to -128. The unknown stage 99999 leaves the view where the chapter alone puts
// it.
TEST_F(StageSelectTest, TheInitialScrollBringsTheChapterThenTheStageIntoView) {
    OwnStages(1, 7, 3);
    OwnStages(2, 3, 1);
    Own({Record(1, 3, 10301, 0)});
    struct Case {
        int32_t chapter, pass;
        float x;
    };
    for (const Case& c : {Case{1, 10101, 0}, Case{1, 10106, 0}, Case{1, 10107, -128}, Case{2, 10201, 151},
                          Case{3, 10301, 0}, Case{1, 99999, 0}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "/" + std::to_string(c.pass));
        ASSERT_NE(Open(1, c.chapter, c.pass), nullptr);
        EXPECT_FLOAT_EQ(ScrollX(), c.x);
        EXPECT_EQ(PassSelectPanel::Instance()->curOpenChapterNo, c.chapter);
        // Closing the panel and stepping once makes the next case start from a newly opened panel,
        // not from the scroll position of this one.
        world.mgr().CloseUI("PassSelectPanel");
        world.Step();
    }
}

// Chapter cards stand 151 apart and stages 128 apart. With the three stages of chapter 2 open,
// card 3 moves from 302 to 302 + 384 = 686, while cards 1 and 2 keep their places.
TEST_F(StageSelectTest, AFoldOutSlidesTheStagesAndPushesLaterChaptersAsideIn02Seconds) {
    OwnStages(1, 7, 3);
    OwnStages(2, 2, 2);
    PassSelectPanel* panel = Open(1, 2, 10201);
    ASSERT_NE(panel, nullptr);
    // At 0.1 s the slide is about half done, so stage 3 has not reached 395.5. A further 0.15 s
    // takes the clock past the 0.2 s the slide lasts.
    world.Advance(0.1f);
    EXPECT_LT(Local(Stage(2, 3)).x, 3 * 128 + 11.5f);  // still sliding
    world.Advance(0.15f);
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(Local(Stage(2, k)).x, k * 128 + 11.5f) << k;
    for (int b = 3; b <= 5; ++b) EXPECT_FLOAT_EQ(Local(Card(b)).x, (b - 1) * 151.0f + 3 * 128.0f) << b;
    EXPECT_FLOAT_EQ(Local(Card(1)).x, 0.0f);
    EXPECT_FLOAT_EQ(Local(Card(2)).x, 151.0f);
    // The last slide's end asked for a re-clamp; it is done on the third frame.
    EXPECT_EQ(panel->correctPosCount, -1);
    // Calling the end-of-slide handler by hand restarts the frame count. It reads 2 after two
    // frames, and on the third the clamp runs and the counter returns to its idle value of -1.
    panel->ChapterPassOver();
    world.Step(2);
    EXPECT_EQ(panel->correctPosCount, 2);
    world.Step();
    EXPECT_EQ(panel->correctPosCount, -1);
}

TEST_F(StageSelectTest, TheAutomaticScrollEndsOnItsTargetAndThenFoldsTheRowOut) {
    OwnStages(1, 7, 3);
    OwnStages(2, 3, 3);
    // Chapters 1 to 4 all have records, so each chapter that a case asks for is unlocked.
    Own({Record(1, 3, 10301, 1), Record(1, 4, 10401, 1)});
    struct Case {
        int32_t chapter;
        float endX;  // the view's x once the scroll ended, from 0
    };
    for (const Case& c : {Case{1, 0}, Case{2, -15}, Case{4, -166}}) {
        SCOPED_TRACE(c.chapter);
        PassSelectPanel* panel = Open(1, 3, 10301);
        ASSERT_NE(panel, nullptr);
        world.Advance(0.5f);
        // The view is put back to 0 after the opening animation has ended, so the end positions
        // below don't depend on where opening chapter 3 had scrolled it.
        panel->transform()->Find("ChapterView")->set_localPosition(Vector3::zero);  // from p = 0
        panel->SetChapter(c.chapter);
        // For chapter 1 the target equals the start, so there is nothing to scroll and the row
        // opens within the call. For the others no chapter counts as open until the scroll ends.
        EXPECT_EQ(panel->curOpenChapterNo, c.chapter == 1 ? 1 : 0) << "chapter 1 opens at once";
        world.Advance(0.1f);
        if (c.chapter != 1) {
            EXPECT_EQ(panel->curOpenChapterNo, 0) << "still scrolling";
        }
        world.Advance(0.2f);
        EXPECT_FLOAT_EQ(ScrollX(), c.endX);
        EXPECT_EQ(panel->curOpenChapterNo, c.chapter);
        // A zero direction marks the scroll as finished. Were it left set, the view would not be
        // at rest on its target.
        EXPECT_EQ(panel->scrollMoveDir, Vector3::zero);
        world.mgr().CloseUI("PassSelectPanel");
        world.Step();
    }
}

// ---- taps ----

TEST_F(StageSelectTest, ATypeWithoutRecordsShowsEveryChapterLockedAndNothingOpen) {
    OwnStages(1, 2, 3);
    PassSelectPanel* panel = Open(1, 1, 10102);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "AnchorBottomLeft/EliteFbButton_2"));
    world.Step();
    EXPECT_EQ(panel->mCurSelectChallengeType, 2);
    EXPECT_EQ(panel->maxChapterNo, 0);
    EXPECT_EQ(PassEntryUtil::FindMaxChapterNo(2), 0);
    // Without a record of type 2 the highest chapter is 0, so even chapter 1 is locked and drawn
    // from the grey atlases.
    for (int b : {1, 2}) {
        EXPECT_TRUE(Shown(Card(b) + "Lock")) << b;
        EXPECT_EQ(Atlas(Card(b) + "BkTex"), "PassSelectAtlasGray") << b;
        EXPECT_EQ(Atlas(Card(b) + "City"), "PassCityAtlasGray") << b;
    }
    EXPECT_EQ(panel->curOpenChapterNo, 0);
    EXPECT_FLOAT_EQ(ScrollX(), 0.0f);
    EXPECT_TRUE(Shown(std::string(kPanel) + "Diban/bg_2"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "Diban/bg_1"));
}

// An open chapter number of 0 means that every row is folded in. The number changes at the click
// itself, while the stages stay visible until the 0.2 s fold has ended and then get hidden.
TEST_F(StageSelectTest, TouchingTheOpenChapterFoldsItInAndAgainOutAndQuickTouchesAreIgnored) {
    OwnStages(1, 3, 3);
    PassSelectPanel* panel = Open(1, 1, 10103);
    ASSERT_NE(panel, nullptr);
    world.Advance(0.3f);
    ASSERT_EQ(panel->curOpenChapterNo, 1);
    Click(Card(1));
    EXPECT_EQ(panel->curOpenChapterNo, 0);
    EXPECT_FALSE(world.FindAny(Card(1))->GetComponent<ChapterMonoItem>()->IsOpen);
    Click(Card(1));  // within the 0.2 s fold: ignored
    EXPECT_EQ(panel->curOpenChapterNo, 0);
    world.Advance(0.25f);
    EXPECT_FALSE(Shown(Stage(1, 1)));  // folded in and hidden
    EXPECT_FLOAT_EQ(Local(Card(2)).x, 151.0f);
    Click(Card(1));
    EXPECT_EQ(panel->curOpenChapterNo, 1);
    EXPECT_TRUE(Shown(Stage(1, 1)));
    world.Advance(0.25f);
    // Once chapter 1 is open again, card 2 is pushed from 151 by nine stage widths of 128, to
    // 1303.
    EXPECT_FLOAT_EQ(Local(Card(2)).x, 151.0f + 9 * 128.0f);  // chapter 1's nine stages
}

TEST_F(StageSelectTest, TheModeButtonsRebuildOnlyForTheOtherTypeAtItsHighestChapter) {
    OwnStages(1, 2, 3);
    // Type 2 gets records in chapters 1 and 2, so that opening at the highest chapter can be told
    // apart from opening at the first.
    Own({Record(2, 1, 20101, 2), Record(2, 2, 63020201, 1)});
    PassSelectPanel* panel = Open(1, 1, 10101);
    ASSERT_NE(panel, nullptr);
    world.Advance(0.3f);
    // The card object itself is kept for comparison: a rebuild would create new cards, so finding
    // the same pointer afterwards shows that the tap left the strip alone.
    GameObject* before = world.FindAny(Card(1));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "AnchorBottomLeft/CommonFbButton_1"));
    world.Step();
    EXPECT_EQ(world.FindAny(Card(1)), before) << "the same type rebuilds nothing";
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "AnchorBottomLeft/EliteFbButton_2"));
    world.Advance(0.3f);
    EXPECT_EQ(panel->mCurSelectChallengeType, 2);
    EXPECT_EQ(panel->curOpenChapterNo, 2);
    EXPECT_EQ(world.LabelText(Stage(2, 1) + "Name"), "精英突围");
    EXPECT_EQ(world.SpriteName(std::string(kPanel) + "AnchorBottomLeft/EliteFbButton_2/Background"), "yingxiong01");
    // Comes to 151, the same offset that normal chapter 2 gets in the initial scroll test.
    EXPECT_FLOAT_EQ(ScrollX(), 453 - 302.0f);
}

TEST_F(StageSelectTest, CardsShowNamesLocksStarsAndNewMarks) {
    OwnStages(1, 2, 2);
    // The entry "x" is not a stage number. It must be passed over without losing the valid 10102
    // after it.
    NewPveData::Instance().newUnlockedPass = "x,10102";
    Open(1, 1, 10102);
    world.Advance(0.3f);
    EXPECT_EQ(world.LabelText(Card(1) + "Title/Label"), "1");
    EXPECT_EQ(world.LabelText(Card(2) + "Detail/Label1"), "第二章");
    EXPECT_EQ(world.LabelText(Card(2) + "Detail/Label2"), "黄巾之乱");
    EXPECT_EQ(world.LabelText(Card(2) + "CityName"), "南城");
    EXPECT_FALSE(Shown(Card(1) + "Lock"));
    EXPECT_TRUE(Shown(Card(2) + "Lock"));
    EXPECT_EQ(world.LabelText(Stage(1, 1) + "Name"), "初战");
    // With two stars earned, the second star has the filled picture pass_25 and the third the
    // empty one, pass_24.
    EXPECT_EQ(world.SpriteName(Stage(1, 1) + "Stars/Star_2"), "pass_25");
    EXPECT_EQ(world.SpriteName(Stage(1, 1) + "Stars/Star_3"), "pass_24");
    EXPECT_TRUE(Shown(Stage(1, 2) + "Sprite_Xin"));
    EXPECT_TRUE(Shown(Stage(1, 2) + "NewEffect"));
    EXPECT_FALSE(Shown(Stage(1, 1) + "Sprite_Xin"));
    // Stage 3 has no record, so it shows a lock in place of its stars and uses the grey atlas.
    EXPECT_TRUE(Shown(Stage(1, 3) + "OneLock"));
    EXPECT_FALSE(Shown(Stage(1, 3) + "Stars"));
    EXPECT_EQ(Atlas(Stage(1, 3) + "BkTex"), "PassClipAtlasGray");
    EXPECT_EQ(Atlas(Stage(1, 1) + "BkTex"), "PassClipAtlas");
}

TEST_F(StageSelectTest, ANewStageWhileOpenChangesOnlyItsCardAndChapter) {
    OwnStages(1, 2, 2);
    NewPveData::Instance().newUnlockedPass = "10102";
    PassSelectPanel* panel = Open(1, 1, 10102);
    world.Advance(0.3f);
    // 10102 is already marked and the trailing comma leaves an empty last entry. Neither adds an
    // effect, so the list ends with two: stage 2 from the opening and stage 3 from this call. No
    // record for 10103 is added, so the card is unlocked by the text alone.
    panel->Refresh("10102,10103,");
    EXPECT_TRUE(Shown(Stage(1, 3) + "Sprite_Xin"));
    EXPECT_TRUE(Shown(Stage(1, 3) + "NewEffect"));
    EXPECT_FALSE(Shown(Stage(1, 3) + "OneLock"));
    EXPECT_EQ(Atlas(Stage(1, 3) + "BkTex"), "PassClipAtlas");
    EXPECT_FALSE(Shown(Stage(1, 3) + "Stars")) << "stars come with the next rebuild";
    EXPECT_FALSE(Shown(Stage(1, 4) + "Sprite_Xin"));
    EXPECT_EQ(panel->currentOpenNewEffectList.size(), 2u);
}

TEST_F(StageSelectTest, NewEffectsHideDuringTheTutorialAndUnderAnotherPanel) {
    OwnStages(1, 2, 2);
    NewPveData::Instance().newUnlockedPass = "10102";
    {
        GameObject* host = GameObject::Create("UserGuide");
        host->AddComponent<UserGuide>()->SetProgress(4, {0, 1, 2, 3, 4});  // the main tutorial under way
        host->AddComponent<UG_Main>();
        // Checks the precondition first: the guide must really report a tutorial under way, or the
        // hidden effect below would prove nothing.
        ASSERT_TRUE(UserGuide::get_Instance()->NeedShowOut(44));
        Open(1, 1, 10102);
        world.Advance(0.3f);
        // The tutorial suppresses the animated effect but not the plain new mark on the card.
        EXPECT_TRUE(Shown(Stage(1, 2) + "Sprite_Xin"));
        EXPECT_FALSE(Shown(Stage(1, 2) + "NewEffect"));
        world.mgr().CloseUI("PassSelectPanel");
        // The guide is destroyed at once, after the panel is closed, so that the second half runs
        // with no tutorial and another panel is the one reason left for hiding the effect.
        engine::DestroyImmediate(host);
        world.Step();
    }
    Open(1, 1, 10102);
    world.Advance(0.3f);
    ASSERT_TRUE(Shown(Stage(1, 2) + "NewEffect"));
    world.mgr().OpenUI("PackageGainPanel");
    world.Step();
    EXPECT_FALSE(Shown(Stage(1, 2) + "NewEffect"));
    world.mgr().CloseUI("PackageGainPanel");
    world.Step();
    EXPECT_TRUE(Shown(Stage(1, 2) + "NewEffect"));
}

TEST_F(StageSelectTest, ATouchedStageAsksForTheDetailPanelWithThatStage) {
    OwnStages(1, 2, 2);
    Open(1, 1, 10102);
    world.Advance(0.3f);
    ASSERT_TRUE(world.Tap(Stage(1, 2)));
    world.Step();
    ASSERT_NE(PassDetailPanel::passInfo, nullptr);
    EXPECT_EQ(PassDetailPanel::passInfo->No, 10102);
    EXPECT_EQ(PassDetailPanel::chapterNo, 1);
    EXPECT_NE(world.mgr().GetOpenUI("PassDetailPanel"), nullptr);
    // A locked stage opens it too.
    world.mgr().CloseUI("PassDetailPanel");
    world.Step();
    // No step is needed before reading the stage: the tap handler stores it at once, and the frame
    // in the first half is for the detail panel to open.
    ASSERT_TRUE(world.Tap(Stage(1, 3)));
    EXPECT_EQ(PassDetailPanel::passInfo->No, 10103);
}

TEST_F(StageSelectTest, BadCardsAndChaptersAreLoggedAndIgnored) {
    OwnStages(1, 2, 2);
    testsupport::LogCapture log;
    PassSelectPanel* panel = Open(1, 1, 10102);
    world.Advance(0.3f);
    GameObject* card = world.FindAny(Card(2));
    // Without the "_2" suffix the card's name gives no chapter number. The click must then leave
    // disableChapterBtn false, or later touches on chapters would be blocked.
    card->set_name("chapter");
    panel->OnClickChapterButton(card);
    EXPECT_FALSE(panel->disableChapterBtn);
    // Type 1 ends at chapter 5 here, so 9 is unknown: it is logged, and chapter 1 stays open.
    panel->SetChapter(9);
    EXPECT_TRUE(log.Contains("chapter no is wrong, no: 9"));
    EXPECT_EQ(panel->curOpenChapterNo, 1);
}

// ---- star boxes ----

TEST_F(StageSelectTest, BoxesFollowTheStarsOfTheOpenChapter) {
    struct Case {
        int stages;
        uint8_t stars;  // on each of the first `stages` of chapter 5
        int extra;      // stars taken back from the last stage
        const char* reserve;
        const char* getNum;
        const char* needNum;
        bool effects[3];
        const char* sprites[3];
    };
    const Case cases[] = {
        {9, 3, 2, "", "25/30", "5", {true, true, false}, {"guanka_37", "guanka_43", "guanka_40"}},
        {9, 3, 2, "1,x", "25/30", "5", {false, true, false}, {"guanka_31", "guanka_43", "guanka_40"}},
        {10, 3, 0, "2", "30/30", "0", {true, false, true}, {"guanka_37", "guanka_33", "guanka_40"}},
        {3, 1, 0, "", "3/30", "7", {false, false, false}, {"guanka_37", "guanka_43", "guanka_40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.getNum) + " " + c.reserve);
        // Clearing drops both the stage records and the claimed boxes of the previous case, whose
        // stars would otherwise be added to this one.
        NewPveData::Instance().Clear();
        OwnStages(5, c.stages, c.stars);
        auto& list = NewPveData::Instance().GetBattleDetailList();
        // The last record in the list belongs to the last stage just added. It is changed in place
        // before the panel opens, so the first drawing already shows the lower total.
        list.back()->setStarNum(static_cast<uint8_t>(list.back()->getStarNum() - c.extra));
        NewPveData::Instance().AddChapterPrize(Prize(1, 5, c.reserve));
        PassSelectPanel* panel = Open(1, 5, 10501);
        // Leaves time for the row to fold out and the box strip to slide in. The strip rests at y
        // = -30 when shown and at -200 when hidden.
        world.Advance(0.6f);
        EXPECT_FLOAT_EQ(Local(kBox).y, -30.0f);
        EXPECT_EQ(world.LabelText(std::string(kBox) + "Desc/GetNum"), c.getNum);
        EXPECT_EQ(world.LabelText(std::string(kBox) + "Desc/NeedNum"), c.needNum);
        for (int k = 1; k <= 3; ++k) {
            const std::string b = std::string(kBox) + "BoxList/" + std::to_string(k) + "/";
            EXPECT_EQ(world.LabelText(b + "Label"), std::to_string(10 * k)) << k;
            EXPECT_EQ(world.SpriteName(b + "box"), c.sprites[k - 1]) << k;
            EXPECT_EQ(Shown(b + "effect_ui_baoxiang"), c.effects[k - 1]) << k;
            EXPECT_FALSE(Shown(b + "arrowTips")) << "no pointer after chapter 2";
        }
        // The chapter card's prompt sums up the boxes: it shows when at least one of them is
        // waiting to be claimed.
        EXPECT_EQ(Shown(Card(5) + "Prompt"), c.effects[0] || c.effects[1] || c.effects[2]);
        (void)panel;
        world.mgr().CloseUI("PassSelectPanel");
        world.Step();
    }
}

TEST_F(StageSelectTest, PointersOnlyInTheFirstTwoChaptersAndNoBoxesWithAnEmptyEntry) {
    OwnStages(1, 7, 3);
    // Three stages with three stars each give 9 of 9, which reaches the third box of chapter 2.
    OwnStages(2, 3, 3);
    Open(1, 2, 10203);
    world.Advance(0.6f);
    EXPECT_TRUE(Shown(std::string(kBox) + "BoxList/3/arrowTips"));
    EXPECT_TRUE(Shown(std::string(kBox) + "BoxList/3/effect_ui_baoxiang"));
    EXPECT_TRUE(Shown(Card(2) + "Prompt"));
    // Chapter 1 has an empty box entry: the strip slides away, no prompt.
    PassSelectPanel::Instance()->SetChapter(1);
    world.Advance(0.6f);
    EXPECT_FLOAT_EQ(Local(kBox).y, -200.0f);
    EXPECT_FALSE(Shown(Card(1) + "Prompt"));
    EXPECT_FALSE(PassSelectPanel::Instance()->mChapterBoxManager.mBoxShow);
}

TEST_F(StageSelectTest, ABoxBelowItsThresholdPreviewsItsContents) {
    OwnStages(2, 1, 3);  // 3 of 9 stars: box 1 reached, box 2 not
    Open(1, 2, 10201);
    world.Advance(0.6f);
    // Box 2 has not been reached, so the tap opens the reward panel as a preview, with a button
    // that says the goal is not met, and claims nothing.
    ASSERT_TRUE(world.Tap(std::string(kBox) + "BoxList/2"));
    world.Step();
    ASSERT_NE(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), "宝箱奖励");
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/BtnConfirm/Label"), "未达成");
}

TEST_F(StageSelectTest, TheClaimReplyStoresTheBoxesRedrawsThemAndShowsThePrizes) {
    OwnStages(2, 3, 1);  // 3 of 9 stars: box 1 due
    Open(1, 2, 10203);
    world.Advance(0.6f);
    ASSERT_TRUE(Shown(Card(2) + "Prompt"));
    auto reply = std::make_shared<GetPrizeResp>();
    reply->setResult(1);
    auto prize = std::make_shared<BattlePrize>();
    prize->setNo("38100001");
    prize->setNum(2);
    // The same prize object stands in the list twice, so the reply carries two entries for one
    // item.
    reply->setList({prize, prize});
    reply->setNum(1);
    // The reply brings the chapter's new list of claimed boxes. Storing it is what turns off the
    // box effect and the card's prompt, although the star count stays at 3.
    reply->setChapterDetailRe(Prize(1, 2, "1"));
    PVEMsgReceiver::OnGetPassPrize(0xA506, nullptr, reply);
    world.Step();
    EXPECT_EQ(NewPveData::Instance().GetChapterPrize(1, 2)->getReserve(), "1");
    EXPECT_FALSE(Shown(Card(2) + "Prompt"));
    EXPECT_EQ(world.SpriteName(std::string(kBox) + "BoxList/1/box"), "guanka_31");
    EXPECT_FALSE(Shown(std::string(kBox) + "BoxList/1/effect_ui_baoxiang"));
    EXPECT_EQ(world.LabelText("UI Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title"), "恭喜获得");
    // A second reply for the same chapter changes only the reserve of the held record.
    reply->setChapterDetailRe(Prize(1, 2, "1,2"));
    PVEMsgReceiver::OnGetPassPrize(0xA506, nullptr, reply);
    // A size of 1 shows that the second reply updated the held record and did not add another for
    // the same type and chapter.
    EXPECT_EQ(NewPveData::Instance().GetChapterPrizeList().size(), 1u);
    EXPECT_EQ(NewPveData::Instance().GetChapterPrize(1, 2)->getReserve(), "1,2");
}

// ---- entries ----

TEST_F(StageSelectTest, EntriesReadTheProgressWhateverTheChapterType) {
    Own({Record(1, 1, 10101, 3), Record(1, 1, 10102, 1), Record(2, 2, 63020201, 0)});
    EXPECT_EQ(PassEntryUtil::FindMaxChapterNo(1), 1);
    EXPECT_EQ(PassEntryUtil::FindMaxChapterNo(2), 2);
    // Type 3 has no records, which gives 0 and not an error.
    EXPECT_EQ(PassEntryUtil::FindMaxChapterNo(3), 0);
    // The result is a position within the chapter: 10102 is the second stage, so 2.
    EXPECT_EQ(PassEntryUtil::FindMaxPassNo(1, 1), 2);
    EXPECT_TRUE(PassEntryUtil::PassCanChallenge(2, 63020201));
    EXPECT_TRUE(PassEntryUtil::PassCanChallenge(1, 10102));
    // A stage number counts only together with its own type: 10102 has a record under type 1 but
    // not under type 2.
    EXPECT_FALSE(PassEntryUtil::PassCanChallenge(2, 10102));
    EXPECT_FALSE(PassEntryUtil::PassCanChallenge(1, 10103));
}

TEST_F(StageSelectTest, TheStageNpcsTextsOpenTheChapterWithTheStagesDetails) {
    OwnStages(5, 4, 1);
    SceneData::Instance().SaveCurSceneNo(1001);  // the city of the stage NPC
    // The text holds type, chapter and stage, joined by underscores. With the type left out it
    // means type 1, so both forms must lead to stage 10504 of chapter 5.
    for (const char* text : {"1_5_10504", "5_10504"}) {
        SCOPED_TRACE(text);
        // Reset in each round, so that the second text can't pass on the stage stored by the
        // first.
        PassDetailPanel::passInfo = nullptr;
        NpcClick::OpenNpcFunction(10005, std::string(text));
        world.Step();
        ASSERT_NE(PassSelectPanel::Instance(), nullptr);
        EXPECT_EQ(PassSelectPanel::Instance()->curOpenChapterNo, 5);
        ASSERT_NE(PassDetailPanel::passInfo, nullptr);
        EXPECT_EQ(PassDetailPanel::passInfo->No, 10504);
        world.mgr().CloseAllUI();
        world.Step();
    }
    // The fixture does not reset the current scene, so this test clears it itself.
    SceneData::Clear();
}

TEST_F(StageSelectTest, TheFurthestAndLastPlayedEntriesScrollTheStageIntoView) {
    OwnStages(1, 7, 3);
    PassEntryUtil::ShowPassPanelInMaxPass();
    world.Step();
    ASSERT_NE(PassSelectPanel::Instance(), nullptr);
    // Counts the position in the chapter. Seven stages have records, so the furthest is the
    // seventh, 10107, with the same -128 scroll as when it is opened by number.
    EXPECT_EQ(PassSelectPanel::Instance()->curPassNo, 7);
    EXPECT_FLOAT_EQ(ScrollX(), -128.0f);
    world.mgr().CloseAllUI();
    world.Step();
    PassManager::cacheChallengeType = 1;
    PassManager::cacheChapterNo = 1;
    // The cache holds the position in the chapter as well, so stage 10107 is stored as 7.
    PassManager::cachePassNo = 7;
    PassEntryUtil::ShowPassPanelInCurrentChapter();
    world.Step();
    EXPECT_EQ(PassSelectPanel::Instance()->curOpenChapterNo, 1);
    EXPECT_FLOAT_EQ(ScrollX(), -128.0f);
    // A position beyond the chapter leaves the view at the chapter.
    world.mgr().CloseAllUI();
    world.Step();
    PassManager::cachePassNo = 10;  // chapter 1 holds nine
    PassEntryUtil::ShowPassPanelInCurrentChapter();
    world.Step();
    EXPECT_FLOAT_EQ(ScrollX(), 0.0f);
}

}  // namespace
}  // namespace game::stage_select_test
