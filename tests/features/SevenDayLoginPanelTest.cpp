// The stand-alone seven-day login page ("SevenDayLoginUI") over the shipped city against the game
// peer, handed its list and claims as its callers would: the cards of a week on day 3, a gift
// bag's names, a day ahead's tip, a claim's bytes, RefreshDay, a list of no days and a list
// shorter than its day count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "features/shop/SevenDayLoginUIPanel.h"
#include "model/RedDotData.h"
#include "net/records/GiftPackageRecords.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"
#include "ActivityPeerWorld.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::seven_day_login_panel_test {
namespace {

using activitytest::ActivityPeerWorld;

// Checks how the seven-day page turns a check-in list into cards, and how taps on those cards
// become tips or claims. List builds the response, InitDay lays it out, and the tests find each
// card by a name that encodes its day, number and state. Claims are read back as raw bodies from
// the peer. RefreshDay is called directly, as the peer refuses the one claim sent.
constexpr const char* kRoot = "UI Root/Camera/SevenDayLoginUI/";
const std::string kGrid = std::string(kRoot) + "SevenDayLogin/Panel/Grid";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// One day of the list. The number identifies the entry in a claim, the day places it in the week,
// and checkIn is 1 once claimed. itemNo is text because it can hold either an item number or the
// name of a gift bag.
struct Entry {
    int32_t no;
    int32_t day;
    uint8_t checkIn;
    const char* itemNo;
};

// The day count is passed apart from the entries, so a test can make the two disagree, as with
// seven days announced and three sent.
std::shared_ptr<QueryCheckIn7DayListResp> List(int32_t today, int32_t maxDay, const std::vector<Entry>& entries) {
    auto resp = std::make_shared<QueryCheckIn7DayListResp>();
    resp->setResult(1);
    resp->setToday(today);
    resp->setMaxDay(maxDay);
    RecordList<QueryCheckIn7DayListItemRe> list;
    for (const Entry& e : entries) {
        auto x = std::make_shared<QueryCheckIn7DayListItemRe>();
        x->setNo(e.no);
        x->setDay(e.day);
        x->setCheckIn(e.checkIn);
        x->setItemNo(e.itemNo);
        x->setItemNum(1);
        list.push_back(x);
    }
    // The size is read before the list is moved from; after the move it could no longer be relied
    // on.
    resp->setCheckInListItemListSize(static_cast<int32_t>(list.size()));
    resp->setCheckInListItemList(std::move(list));
    return resp;
}

// A week of single props, numbered 11 to 17, none claimed.
std::vector<Entry> Week() {
    std::vector<Entry> out;
    // Numbers are offset by 10 so that a mix-up of day and number shows: day 4 has number 14.
    for (int32_t d = 1; d <= 7; ++d) out.push_back({10 + d, d, 0, "38100001"});
    return out;
}

class SevenDayLogin : public ActivityPeerWorld {
protected:
    // The peer session has to be entered before the panel is opened; a failure there gives null,
    // which each test asserts on.
    SevenDayLoginUIPanel* Open() {
        if (!EnterWithPeer()) return nullptr;
        OpenPanel(SevenDayLoginUIPanel::kPrefabName);
        return SevenDayLoginUIPanel::Instance();
    }
    // A missing object or sprite gives a marker text, so a wrong path fails as a readable mismatch
    // rather than a null access.
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    // The cards, without the template.
    std::vector<std::string> Cards() const {
        std::vector<std::string> out;
        for (const std::string& name : Children(kGrid))
            if (name != "Day0_0") out.push_back(name);
        return out;
    }
    // A card is renamed as its state changes: entry 12 of day 2 is Day2_12 while ahead,
    // Day2_12_Can when claimable and Day2_12_Already once claimed. Look it up under the name for
    // the state expected at that point.
    std::string Card(const std::string& name) const { return kGrid + "/" + name; }
};

// With today at 3, days 1 to 3 are claimable, including the two that have passed, and days 4 to 7
// get no suffix.
TEST_F(SevenDayLogin, OnDayThreeTheFirstThreeDaysAreClaimableAndTheRestAhead) {
    SevenDayLoginUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    page->InitDay(List(3, 7, Week()));
    world.Step();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Day1_11_Can", "Day2_12_Can", "Day3_13_Can", "Day4_14", "Day5_15",
                                                 "Day6_16", "Day7_17"}));
    for (const char* card : {"Day1_11_Can", "Day3_13_Can"}) {
        EXPECT_EQ(Sprite(Card(card) + "/Already"), "lingquke") << card;
        EXPECT_TRUE(Shown(Card(card) + "/Already")) << card;
        EXPECT_EQ(Sprite(Card(card) + "/Bg"), "qiandaowei") << card;
    }
    // A day ahead shares the background of a claimable one; only the hidden stamp tells them apart
    // here.
    EXPECT_FALSE(Shown(Card("Day5_15") + "/Already"));
    EXPECT_EQ(Sprite(Card("Day5_15") + "/Bg"), "qiandaowei");
    engine::GameObject* fourth = world.FindAny(Card("Day4_14"));
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->transform()->localPosition(), engine::Vector3(360, 0, 0));
    EXPECT_EQ(fourth->transform()->localScale(), engine::Vector3(0.83f, 0.83f, 0.83f));
    EXPECT_EQ(world.LabelText(Card("Day4_14") + "/Day"), "第四天");
    EXPECT_EQ(world.LabelText(Card("Day4_14") + "/Name"), CommonUtilsDisplay::GetItemNameByNo(38100001));
    engine::GameObject* icon = world.FindAny(Card("Day4_14") + "/CommonItemShow");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(0, -90, 0));

    ASSERT_TRUE(world.Tap(Card("Day5_15") + "/Bg"));
    world.Step(2);
    // The tip is filled with today, 3, and the tapped card's entry number, 15, not its day, 5.
    const std::string aheadTip = XmlFile::Instance().GetText("LoginActive_01", {"3", "15"});
    EXPECT_EQ(world.LabelText(kTip), aheadTip);
    ASSERT_TRUE(world.Tap(Card("Day2_12_Can") + "/Bg"));
    ASSERT_TRUE(Answered(0xCC07, 1));
    // The claim's body is just the entry number, 12, as four bytes with the highest first; the
    // day, 2, is not sent.
    EXPECT_EQ(Bodies(0xCC07)[0], (std::vector<uint8_t>{/*no*/ 0, 0, 0, 12}));
    // The peer knows no such gift and refuses the claim; its answer shows the refusal's tip when the
    // client handles it, which may be frames after the peer got the claim and after the day-ahead
    // tip has faded and closed: RefreshDay's tip is checked after the refusal's own has shown.
    std::string refused = XmlFile::Instance().GetServerErrorText(0);
    // With no text for this code, the tip is expected to show the code itself.
    if (refused.empty()) refused = "0";
    ASSERT_TRUE(RunUntil([&] { return world.LabelText(kTip) == refused; }));

    // The argument is the entry number, not the day. The claim was refused, so it is this call
    // that moves the card to its claimed name and sprites.
    page->RefreshDay(12);
    world.Step(2);
    ASSERT_NE(world.FindAny(Card("Day2_12_Already")), nullptr);
    EXPECT_EQ(Sprite(Card("Day2_12_Already") + "/Already"), "lingquyi");
    EXPECT_EQ(Sprite(Card("Day2_12_Already") + "/Bg"), "qiandaoyi");
    EXPECT_EQ(Sprite(Card("Day2_12_Already") + "/Kuang"), "Color_1");
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("LoginActive_02"));
}

TEST_F(SevenDayLogin, AClaimedDayIsStampedAndIgnoredAndABagNamesEachOfItsItems) {
    SevenDayLoginUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // Both days have been reached, so only checkIn separates the claimed card from the claimable
    // one.
    page->InitDay(List(2, 2, {{21, 1, 1, "38100001"}, {22, 2, 0, "sevenday_bag_3"}}));
    world.Step();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Day1_21_Already", "Day2_22_Can"}));
    EXPECT_EQ(Sprite(Card("Day1_21_Already") + "/Already"), "lingquyi");
    EXPECT_EQ(Sprite(Card("Day1_21_Already") + "/Bg"), "qiandaoyi");
    std::string names;
    // The separator is a backslash followed by the letter n, two characters rather than a line
    // break, and it also follows the last name.
    for (int32_t no : {38100001, 38100002, 38300021}) names += CommonUtilsDisplay::GetItemNameByNo(no) + "\\n";
    EXPECT_EQ(world.LabelText(Card("Day2_22_Can") + "/Name"), names);

    ASSERT_TRUE(world.Tap(Card("Day1_21_Already") + "/Bg"));
    world.Step(3);
    // A tap on a claimed card must neither send a claim nor open a tip, so both are checked.
    EXPECT_TRUE(Bodies(0xCC07).empty());
    EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
}

TEST_F(SevenDayLogin, NoDaysShowOnlyTheCheckInPageWithBothDots) {
    SevenDayLoginUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // Both dots are lit before InitDay, so the page is laid out with them already set.
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::GIFTPACKAGE_SIGNIN), 1);
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::GIFTPACKAGE_LOGIN), 1);
    page->InitDay(List(3, 0, {}));
    world.Step();
    EXPECT_FALSE(Shown(std::string(kRoot) + "SevenDayLogin/Panel"));
    EXPECT_FALSE(Shown(std::string(kRoot) + "TypeBtns/5"));
    EXPECT_TRUE(Shown(std::string(kRoot) + "CheckInEveryday"));
    EXPECT_TRUE(Shown(std::string(kRoot) + "TypeBtns/6/BtnDown"));
    EXPECT_TRUE(Shown(std::string(kRoot) + "TypeBtns/6/Prompt"));
    // Button 5 is hidden as a whole, so its dot cannot be seen; activeSelf reads the dot's own
    // flag, which a hidden parent does not change.
    EXPECT_TRUE(world.FindAny(std::string(kRoot) + "TypeBtns/5/Prompt")->activeSelf());
    // The red dot data is a shared singleton, so the dots are put out again for the tests that
    // follow.
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::GIFTPACKAGE_SIGNIN), 0);
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::GIFTPACKAGE_LOGIN), 0);
}

TEST_F(SevenDayLogin, AListShorterThanItsDayCountGetsCardsForItsEntriesOnly) {
    SevenDayLoginUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // The capture starts before InitDay, so that the message logged while the cards are laid out
    // is caught.
    testsupport::LogCapture log;
    std::vector<Entry> three = Week();
    // Three entries stay while the response still announces seven days; cards must follow the
    // entries and not run past them.
    three.resize(3);
    page->InitDay(List(1, 7, three));
    world.Step();
    // Today is 1 here, so only the first card is claimable.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Day1_11_Can", "Day2_12", "Day3_13"}));
    EXPECT_TRUE(log.Contains("the list holds 3 of its 7 days"));
}

}  // namespace
}  // namespace game::seven_day_login_panel_test
