// The mail window against the game peer: the mail list reply fills the model, the window opens
// as the HUD's mail button opens it, and the player reads (rows, the sender line, the text, the
// attachment cells and their names), taps rows and the take button; the peer sees the read and
// take requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "features/social/mail/MailPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "platform/widgets/UIProgressBar.h"
#include "tables/ItemRows.h"
#include "ui/CommonItemShow.h"
#include "SocialWindowRig.h"
#include "support/LogCapture.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::socialtest::mail_panel_test {
namespace {

// The rig's own helpers (Find, Label, Tap, Sprite, Rows) take paths in this short form, while
// world.Drag needs kUI put in front, as the scrolling test does.
constexpr const char* kMP = "MailPanel/RealPanel/";
// These are the ids of the requests the window sends. The scripted replies use the next number:
// 0xD009 answers a read and 0xD021 a take.
constexpr int32_t kRead = 0xD008, kTake = 0xD020;
const std::string kRows = std::string(kMP) + "MailList/ScrollView/Grid";
const std::string kContent = std::string(kMP) + "MailContent/";
// Strings at namespace scope are built in the order they are written, so kContent has to stay
// above this line and kNames.
const std::string kCells = kContent + "ScrollView/Down/ItemGridPos/ItemGrid";
const std::string kNames = kContent + "ScrollView/Down/NameGrid";

// The sender "Cai" and the text "Hello." are fixed here, and tests compare the window with both,
// so changing either one breaks expectations further down.
std::shared_ptr<ReceiveMailInfo> Mail(int64_t id, const std::string& title, const std::string& attachment = "", bool read = false) {
    return social::Mail(id, "Cai", title, "Hello.", attachment, read, 0);
}

// A test scripts the peer's replies, passes its mails to Open, acts with Tap, and runs Settle so
// that requests and replies get through. It then compares the window through the readers below and
// the sent bytes through Bodies.
class MailPanelTest : public SocialWindowRig {
protected:
    // The list goes out before the window opens because rows are not rebuilt for a list that comes
    // later, as the test of mail arriving while open shows. A failed ASSERT here leaves Open but
    // not the calling test.
    void Open(std::vector<std::shared_ptr<ReceiveMailInfo>> mails) {
        Send({{0xD013, social::MailList(std::move(mails))}});
        ASSERT_NE(world.mgr().OpenUI(MailPanel::kPanelName, true, "RightToCenter"), nullptr);
        Frame();  // Start
        world.Advance(1.0f);  // the window slides in from the right
    }
    void Close() {
        world.mgr().CloseUI(MailPanel::kPanelName);
        Frame();
    }
    // Gives the sender line, or "" when the mail's content is hidden. This name hides the base
    // class's Shown(path), which is why the tests call that one as SocialWindowRig::Shown.
    std::string Shown() const { return SocialWindowRig::Shown(std::string(kMP) + "MailContent") ? Label(kContent + "Title") : ""; }
    // Reads the item numbers in the grid's child order and passes over children that are no item
    // cell. A missing grid and an empty one both give an empty list, which the case without
    // attachment expects.
    Names CellItems() const {
        Names out;
        if (engine::GameObject* grid = Find(kCells))
            for (engine::Transform* c : grid->transform()->children())
                if (auto* cell = c->gameObject()->GetComponent<CommonItemShow>()) out.push_back(std::to_string(cell->get_ItemNo()));
        return out;
    }
    Names CellNames() const {
        Names out;
        if (engine::GameObject* grid = Find(kNames))
            for (engine::Transform* c : grid->transform()->children()) out.push_back(c->gameObject()->GetComponent<widgets::UILabel>()->text());
        return out;
    }
    // The words before the name come from the text table, so the expectation follows the table and
    // not a copied wording.
    std::string Sender(const std::string& name) const { return XmlFile::Instance().GetFixedText("MailPanel_4") + name; }
};

TEST_F(MailPanelTest, TitlesAndSendersStartingWithAStarAreTextKeys) {
    struct Case {
        std::string title, sender, shownTitle, shownSender;
    };
    // The star counts at the start alone and is dropped from the key: "*mail_title_reward" looks
    // up "mail_title_reward", while "A*B" and "x*" are shown as they are.
    const Case cases[] = {
        {"*mail_title_reward", "*mail_sender_system", Text("mail_title_reward"), Text("mail_sender_system")},
        {"Welcome", "Cai", "Welcome", "Cai"},
        {"A*B", "x*", "A*B", "x*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The mail is made as already read, so showing it asks the peer for nothing.
        auto mail = social::Mail(1, c.sender, c.title, "", "", true, 0);
        Open({mail});
        // A read row shows Label1 and hides Label2. Both must carry the title, as a row changes
        // labels when its mail is read.
        EXPECT_EQ(Label(kRows + "/1/Label1/Title"), c.shownTitle);
        EXPECT_EQ(Label(kRows + "/1/Label2/Title"), c.shownTitle);
        EXPECT_EQ(Shown(), Sender(c.shownSender));
        Close();
    }
}

TEST_F(MailPanelTest, TheTextFormsFillKeysFromTheReserveAndTheHashFormTurnsTheLabelWhite) {
    const PropInfo* prop = XmlFile::Instance().GetPropInfo(38100001);
    ASSERT_NE(prop, nullptr);
    const std::string propName = CommonUtilsDisplay::TransformColorToText(prop->color) + prop->name + "[-]";
    struct Case {
        std::string content, reserve, shown;
        bool white;
    };
    // The reserve is split at commas, so "3,500" fills two places with "3" and "500" and is no
    // number. An empty reserve still fills one place with "". In the hash form 38100001 turns into
    // the coloured prop name while 5 stays a number, and plain text ignores its reserve.
    const Case cases[] = {
        {"*mail_content_arena", "3,500", Text("mail_content_arena", {"3", "500"}), false},
        {"*mail_content_arena", "", Text("mail_content_arena", {""}), false},
        {"#mail_content_prop", "38100001,5", "[452916]" + Text("mail_content_prop", {propName, "5"}) + "[-]", true},
        {"Two stones for the road.", "1,2", "Two stones for the road.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content + " / " + c.reserve);
        auto mail = social::Mail(1, "Cai", "T", c.content, "", true, 0);
        // The reserve has to be set before Open, which puts the mail into the list reply.
        mail->setReserve(c.reserve);
        Open({mail});
        EXPECT_EQ(Label(kContent + "Text"), c.shown);
        // Comparing the two truth values also checks that the other forms do not leave the label
        // white.
        EXPECT_EQ(Find(kContent + "Text")->GetComponent<widgets::UILabel>()->color() == engine::Color::white, c.white);
        Close();
    }
}

TEST_F(MailPanelTest, AttachmentsBecomeCellsWithNamesAndAMailWithoutHasNoTakeButton) {
    const int32_t equip = 36000001;
    struct Case {
        std::string attachment;
        Names items, names;
        bool take;
    };
    // Entries are split at ";" and then at ",". The empty entry between the two semicolons makes
    // no cell, and the word "money" becomes item 38900002.
    const Case cases[] = {
        {"money,100;;36000001,1", {"38900002", "36000001"}, {Text("money"), CommonUtilsDisplay::GetEquipName(equip, -1)}, true},
        {"", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        Open({Mail(1, "T", c.attachment)});
        EXPECT_EQ(CellItems(), c.items);
        EXPECT_EQ(CellNames(), c.names);
        EXPECT_EQ(SocialWindowRig::Shown(kContent + "BtnGet"), c.take);
        EXPECT_EQ(SocialWindowRig::Shown(kContent + "DownBg"), c.take);
        EXPECT_EQ(SocialWindowRig::Shown(kRows + "/1/Attachment"), c.take);
        if (!c.items.empty()) {
            engine::Transform* cell = Find(kCells)->transform()->GetChild(0);
            // A scale of 94/96, about 0.979, passes within the 0.01 allowed on the product.
            EXPECT_NEAR(cell->localScale().x * 96, 94, 0.01) << "94 x 94";
            EXPECT_EQ(Find(kCells)->transform()->GetChild(0)->Find("Num")->gameObject()->GetComponent<widgets::UILabel>()->text(), "100");
        }
        Close();
    }
}

TEST_F(MailPanelTest, AttachmentEntriesThatAreNoItemAndCountAreSkippedAndLogged) {
    testsupport::LogCapture log;
    // Five of the six entries are dropped: one without a count, "abc", the count "x", 99999999 and
    // "nokey". The last, "38100001,2", is complete and still gets its cell after the bad ones.
    Open({Mail(1, "T", "38100001;abc,2;38100001,x;99999999,1;nokey,1;38100001,2")});
    EXPECT_EQ(CellItems(), (Names{"38100001"}));
    EXPECT_TRUE(SocialWindowRig::Shown(kContent + "BtnGet"));
    EXPECT_EQ(log.Count("skipped"), 5u) << ::testing::PrintToString(log.Errors());
}

TEST_F(MailPanelTest, OnlyAnUnreadMailIsMarkedReadAndItsRowChangesWithTheReply) {
    // The reply must be scripted before Open, because the first mail is shown, and so asked for,
    // as soon as the window opens.
    peer.OnMessage(kRead, 0xD009, social::Read(1));
    Open({Mail(1, "Unread"), Mail(2, "Read", "", true)});
    // No Settle has run yet, so row 1 still has its unread picture. After the reply it has the
    // same picture as row 2, which was read from the start.
    EXPECT_EQ(Sprite(kRows + "/1/Bg"), "youjian (5)");
    EXPECT_EQ(Sprite(kRows + "/2/Bg"), "youjian (1)");
    Settle();
    EXPECT_EQ(Bodies(kRead), (std::vector<Bytes>{Wire().i64(1).b})) << "the first mail shows at once";
    EXPECT_EQ(Sprite(kRows + "/1/Bg"), "youjian (1)");
    EXPECT_TRUE(SocialWindowRig::Shown(kRows + "/1/Label1"));
    EXPECT_FALSE(SocialWindowRig::Shown(kRows + "/1/Label2"));
    // Going to mail 2 and back to mail 1 shows each of them once more after being read, and the
    // count of requests must stay at one.
    ASSERT_TRUE(Tap(kRows + "/2"));
    ASSERT_TRUE(Tap(kRows + "/1"));
    Settle();
    EXPECT_EQ(Count(kRead), 1u) << "read mails are not asked again";
    EXPECT_EQ(Shown(), Sender("Cai"));
}

TEST_F(MailPanelTest, TakingTheLastOfTenShowsTheNewLastAndScrollsToTheEnd) {
    std::vector<std::shared_ptr<ReceiveMailInfo>> mails;
    for (int i = 1; i <= 10; ++i)
        mails.push_back(Mail(i, std::string("M").append(std::to_string(i)), "38100001,1", true));
    // The scripted reply names mail 10. The later take of mail 9 is therefore checked by its
    // request alone and not by the rows.
    peer.OnMessage(kTake, 0xD021, social::AttachmentTaken(10));
    Open(mails);
    // Row 5 is dragged to where row 1 is, then row 9 to where row 5 is, which brings row 10 up for
    // the tap.
    for (const char* row : {"5", "9"}) {  // the list dragged to its end, four rows at a time
        ASSERT_TRUE(world.Drag(kUI + kRows + "/" + row, kUI + kRows + "/" + std::to_string(std::stoi(row) - 4)));
        world.Advance(1.0f);
    }
    ASSERT_TRUE(Tap(kRows + "/10"));
    ASSERT_TRUE(Tap(kContent + "BtnGet"));
    Settle();
    EXPECT_EQ(Bodies(kTake), (std::vector<Bytes>{Wire().i64(10).b}));
    EXPECT_EQ(Rows(kRows).size(), 9u);
    EXPECT_EQ(Rows(kRows).back(), "9");
    EXPECT_EQ(Label(kRows + "/9/Label1/Title"), "M9");
    EXPECT_TRUE(SocialWindowRig::Shown(kContent + "BtnGet")) << "mail 9 shows";
    ASSERT_TRUE(Tap(kContent + "BtnGet"));
    Settle();
    EXPECT_EQ(Bodies(kTake).back(), Wire().i64(9).b) << "the shown mail is the new last";
    EXPECT_FLOAT_EQ(Find(std::string(kMP) + "MailList/Scroll Bar")->GetComponent<widgets::UIProgressBar>()->value(), 1.0f);
}

TEST_F(MailPanelTest, TakingTheOnlyMailClosesTheWindowAfterTheTipAndOffersBetterEquipment) {
    peer.OnMessage(kTake, 0xD021, social::AttachmentTaken(1));
    Open({Mail(1, "Only", "38100001,1")});
    // The flag and one entry in the type list set up a waiting offer. Taking the mail must use up
    // both, so the flag ends false and the list empty.
    AdvancedEquipTipData::set_GetEquipFromMail(true);
    AdvancedEquipTipData::get_TypeList().push_back("1");
    const std::string tip = TipOf([&] {
        Tap(kContent + "BtnGet");
        Settle();
    });
    EXPECT_EQ(tip, Text("mail_receive"));
    EXPECT_FALSE(IsOpen(MailPanel::kPanelName));
    EXPECT_FALSE(AdvancedEquipTipData::get_GetEquipFromMail()) << "the offer was made";
    EXPECT_TRUE(AdvancedEquipTipData::get_TypeList().empty());
}

TEST_F(MailPanelTest, TwoQuickTapsOnTakeSendOneRequest) {
    // No take reply is scripted, so the first request is still unanswered when the second tap
    // comes. That is the state in which the second must be ignored.
    Open({Mail(1, "A", "38100001,1"), Mail(2, "B", "38100001,1")});
    ASSERT_TRUE(Tap(kContent + "BtnGet"));
    ASSERT_TRUE(Tap(kContent + "BtnGet"));
    Settle();
    EXPECT_EQ(Bodies(kTake), (std::vector<Bytes>{Wire().i64(1).b}));
}

TEST_F(MailPanelTest, MailArrivingWhileOpenDoesNotTurnTheNextShownMailIntoOneWithoutARow) {
    peer.OnMessage(kTake, 0xD021, social::AttachmentTaken(1));
    Open({Mail(1, "A", "38100001,1", true), Mail(2, "B", "38100001,1", true), Mail(3, "C", "", true)});
    // A new mail came: the model's list changes, the rows do not.
    Send({{0xD013, social::MailList({Mail(9, "New", "", true), Mail(1, "A", "38100001,1", true), Mail(2, "B", "38100001,1", true),
                                     Mail(3, "C", "", true)})}});
    EXPECT_EQ(Rows(kRows), (Names{"1", "2", "3"}));
    // After mail 1 is taken the model holds 9, 2 and 3 but the rows are 2 and 3. Picking the
    // model's first mail would show 9, which has no row. Of the three, mail 2 alone has an
    // attachment, so the visible take button tells them apart.
    ASSERT_TRUE(Tap(kContent + "BtnGet"));
    Settle();
    EXPECT_EQ(Rows(kRows), (Names{"2", "3"}));
    EXPECT_EQ(Label(kContent + "Text"), "Hello.");
    EXPECT_TRUE(SocialWindowRig::Shown(kContent + "BtnGet")) << "mail 2, the row now first, shows";
    ASSERT_TRUE(Tap(kContent + "BtnGet"));
    Settle();
    EXPECT_EQ(Bodies(kTake).back(), Wire().i64(2).b);
}

TEST_F(MailPanelTest, ARowWhoseMailTheModelLacksShowsNothing) {
    testsupport::LogCapture log;
    Open({Mail(1, "A", "38100001,1"), Mail(2, "B")});
    // Saving straight into the model removes mail 2 there while its row stays in the window, so
    // the row can still be tapped.
    MailData::Instance().SaveMailList({Mail(1, "A", "38100001,1")});
    ASSERT_TRUE(Tap(kRows + "/2"));
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(log.Contains("no longer holds")) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game::socialtest::mail_panel_test
