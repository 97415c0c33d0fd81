// Stage progress: stage and chapter records kept by identity, the lookups, the hero chapter
// opening, the drop bags of the battle in progress and what a clear keeps.
#include <gtest/gtest.h>

#include "model/NewPveData.h"

namespace game::new_pve_data_test {
namespace {

// Makes a new record on each call, so two calls with equal arguments give two different
// identities.
std::shared_ptr<BattleDetailRe> Stage(uint8_t type, int16_t chapter, int32_t no) {
    auto r = std::make_shared<BattleDetailRe>();
    r->setChapterType(type);
    r->setChapterNo(chapter);
    r->setBattleNo(no);
    return r;
}

class NewPveDataTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Clear leaves newUnlockedPass as it is, so it is emptied separately; otherwise the text set
    // by one test would reach the next.
    static void Reset() {
        pve().Clear();
        pve().newUnlockedPass.clear();
    }
    static NewPveData& pve() { return NewPveData::Instance(); }
};

TEST_F(NewPveDataTest, RecordsAreKeptByIdentityAndLookedUpByChapter) {
    EXPECT_TRUE(pve().GetCanChallengeBattleNoList().empty());
    EXPECT_FALSE(pve().isUnlockHeroFb());
    auto a = Stage(1, 3, 101);
    auto twin = Stage(1, 3, 101);  // equal, but another record
    // Adding the same pointer twice stores it once, while the equal `twin` counts as another
    // record: a, twin, 201 and 102 make 4.
    pve().AddBattleDetailList(a);
    pve().AddBattleDetailList(a);
    pve().AddBattleDetailList(twin);
    pve().AddBattleDetailList(Stage(2, 3, 201));
    pve().AddBattleDetailList(Stage(1, 4, 102));
    EXPECT_EQ(pve().GetBattleDetailList().size(), 4u);
    // Both `a` and `twin` match these three keys; the one added first is returned.
    EXPECT_EQ(pve().GetBattleDetail(1, 3, 101), a);
    EXPECT_EQ(pve().GetBattleDetail(1, 3, 999), nullptr);
    auto chapter = pve().GetBattleDetail(1, 3);
    ASSERT_EQ(chapter.size(), 2u);
    EXPECT_EQ(chapter[0], a);
    EXPECT_EQ(chapter[1], twin);
    // One number per stored record in the order added, so 101 appears twice because of `twin`.
    EXPECT_EQ(pve().GetCanChallengeBattleNoList(), (std::vector<int32_t>{101, 101, 201, 102}));
    EXPECT_TRUE(pve().isUnlockHeroFb());

    auto box = std::make_shared<ChapterDetailRe>();
    box->setChapterType(1);
    box->setChapterNo(3);
    pve().AddChapterPrize(box);
    pve().AddChapterPrize(box);
    EXPECT_EQ(pve().GetChapterPrizeList().size(), 1u);
    EXPECT_EQ(pve().GetChapterPrize(1, 3), box);
    EXPECT_EQ(pve().GetChapterPrize(2, 3), nullptr);
}

TEST_F(NewPveDataTest, HeroChaptersOpenWithTheirStage) {
    // The text is split at commas and one whole entry must equal 63020201. Empty entries and other
    // text beside it do no harm, but a longer entry such as 630202010 or 63020201x does not match.
    struct Case {
        const char* text;
        bool open;
    } cases[] = {{"63020201", true},  {"101,63020201", true}, {"", false},
                 {"101", false},      {"x,63020201", true},   {"63020201x,5", false},
                 {",,63020201,", true}, {"630202010", false}};
    for (const Case& c : cases) {
        pve().newUnlockedPass = c.text;
        EXPECT_EQ(pve().isHeroFbOpen(), c.open) << c.text;
    }
}

TEST_F(NewPveDataTest, DropBagsOnlyAmongTheCountedOnesAndClearKeepsTheUnlockedStages) {
    EXPECT_EQ(pve().GetDropBagInfo(1), nullptr);  // no start reply
    auto start = std::make_shared<IntoFightResp>();
    RecordList<DropBagInfo> bags;
    // Number 5 occurs twice so that the lookup can be seen to return the first bag, bags[0] and
    // not bags[2].
    for (int32_t no : {5, 6, 5, 7}) {
        auto bag = std::make_shared<DropBagInfo>();
        bag->setNo(no);
        bags.push_back(bag);
    }
    start->setDropList(bags);
    // A count of 3 covers the bags 5, 6 and 5; bag 7 at index 3 is in the list but not counted.
    start->setDropCount(3);
    pve().SetFightDetailData(start);
    EXPECT_EQ(pve().GetDropBagInfo(5), bags[0]);
    EXPECT_EQ(pve().GetDropBagInfo(6), bags[1]);
    EXPECT_EQ(pve().GetDropBagInfo(7), nullptr);  // beyond dropCount
    // The reply is changed after it was handed over, and the lookup sees the new count because the
    // record is shared. With 9 counted and 4 held, the search has to end with the list.
    start->setDropCount(9);                        // more than the list holds
    EXPECT_EQ(pve().GetDropBagInfo(7), bags[3]);

    pve().SetFightEndData(std::make_shared<FightEndResp>());
    pve().AddBattleDetailList(Stage(1, 1, 1));
    // The address is taken before Clear and compared after it: the list must be emptied in place,
    // so that references to it held elsewhere stay valid.
    auto* list = &pve().GetBattleDetailList();
    pve().isFightEnd = true;
    pve().newUnlockedPass = "101,102";
    pve().Clear();
    EXPECT_EQ(pve().GetFightDetailData(), nullptr);
    EXPECT_EQ(pve().GetFightEndData(), nullptr);
    EXPECT_FALSE(pve().isFightEnd);
    EXPECT_TRUE(pve().GetBattleDetailList().empty());
    EXPECT_EQ(&pve().GetBattleDetailList(), list);
    EXPECT_EQ(pve().newUnlockedPass, "101,102");
}

}  // namespace
}  // namespace game::new_pve_data_test
