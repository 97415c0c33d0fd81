// The dial of the role list on its sample prefab: five cards and two copies at a pitch of 70,
// the middle slot at the third card.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"
#include "ui/DialScrollView.h"

namespace dial_scroll_view_test {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using game::DialScrollView;

const std::string kDial = "UI Root/Camera/SampleDialPanel/Dial";

class DialScrollViewTest : public ::testing::Test {
protected:
    // Fatal assertions work here, unlike in a constructor, and a failure keeps the test body from
    // running on a null dial. The instance is renamed because `kDial` looks it up by its plain
    // name.
    void SetUp() override {
        GameObject* root = world.CreateUIRoot();
        GameObject* panel = engine::Prefab::Instantiate("UI/Panel/SampleDialPanel", root->transform()->Find("Camera"));
        ASSERT_NE(panel, nullptr);
        panel->set_name("SampleDialPanel");
        world.Step();
        dial = world.FindAny(kDial)->GetComponent<DialScrollView>();
        ASSERT_NE(dial, nullptr);
        dial->Init();
        // Counts the reports and notes the middle card at the moment of the call. A report sent
        // before the middle was updated would therefore show up as a wrong name.
        dial->onScrollFinished = DialScrollView::VoidDelegate::Handler(this, [this] {
            ++finished;
            middleAtFinish = dial->GetCurMiddleItem()->name();
        });
        world.Step();
    }
    Transform* Card(const std::string& name) const { return world.FindAny(kDial + "/" + name)->transform(); }
    float PanelY() const { return dial->GetScrollViewY(); }
    int Depth(const std::string& card, const char* child) const {
        return world.FindAny(kDial + "/" + card + "/" + child)->GetComponent<widgets::UIWidget>()->depth();
    }
    // Goes through `items`, which holds the real cards, and not `itemList`, which also holds the
    // copies. The copies stay at full size and would spoil the count.
    int RealCardsAtFullSize() const {
        int n = 0;
        for (auto& t : dial->items) n += t->localScale() == Vector3::one ? 1 : 0;
        return n;
    }

    widgets::testing::UIWorld world;
    testsupport::LogCapture log;
    DialScrollView* dial = nullptr;
    int finished = 0;
    std::string middleAtFinish;
};

TEST_F(DialScrollViewTest, CardsBendAroundTheMiddleSlot) {
    // The bend is not symmetric: a card 70 above the middle moves 57 to the side and one 70 below
    // just 6. Size is, with 0.9 for both neighbours.
    EXPECT_EQ(dial->GetCurMiddleItem(), Card("Card2"));
    EXPECT_FLOAT_EQ(Card("Card1")->localPosition().x, 57.0f);  // 70 above
    EXPECT_FLOAT_EQ(Card("Card3")->localPosition().x, 6.0f);   // 70 below
    EXPECT_FLOAT_EQ(Card("Card2")->localPosition().x, 0.0f);
    EXPECT_EQ(Card("Card2")->localScale(), Vector3::one);
    EXPECT_EQ(Card("Card1")->localScale(), Vector3(0.9f, 0.9f, 0.9f));
    EXPECT_EQ(Card("CardBefore")->localScale(), Vector3::one);  // copies are not scaled
}

class DialSnapTest : public DialScrollViewTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

// 100 goes to 70; 105 is 1.5 pitches and rounds away from zero to 140; -105 to -140.
TEST_P(DialSnapTest, AReleaseSnapsToTheNearestPitch) {
    const auto [release, snap] = GetParam();
    // Moves the content without a finger and so without momentum, then ends the drag by hand.
    // `OnDragFinished` merely starts the snap; the frames that follow carry it out.
    dial->scrollView->MoveRelative(Vector3(0, release, 0));
    world.Step();
    dial->OnDragFinished();
    EXPECT_TRUE(dial->autoScroll);
    world.Advance(0.5f);  // clipSpeed 5: 0.2 s
    EXPECT_FALSE(dial->autoScroll);
    EXPECT_EQ(PanelY(), snap);
    // Panel and clip region move against each other by the same amount, which keeps the visible
    // window in place. The middle card's own position must cancel the panel's: after a snap to 70
    // it sits at -70.
    EXPECT_EQ(dial->uiPanel->clipOffset().y, -snap);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(RealCardsAtFullSize(), 1);
    Transform* middle = dial->GetCurMiddleItem();
    EXPECT_EQ(middle->localScale(), Vector3::one);
    EXPECT_NEAR(middle->localPosition().y + PanelY(), 0.0f, 0.001f);
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Releases, DialSnapTest,
                         ::testing::Values(std::make_pair(100.0f, 70.0f), std::make_pair(105.0f, 140.0f),
                                           std::make_pair(-105.0f, -140.0f)));

TEST_F(DialScrollViewTest, AReleaseWithMomentumDoesNotSnap) {
    dial->scrollView->MoveRelative(Vector3(0, 100, 0));
    // A release that still has momentum is left to the scroll view. When the momentum is zero, the
    // same call starts the snap. A third call must keep the offset already chosen, as computing it
    // anew would redirect the running snap.
    dial->scrollView->set_currentMomentum(Vector3(0, 0.03f, 0));
    dial->OnDragFinished();
    EXPECT_FALSE(dial->autoScroll);
    dial->scrollView->set_currentMomentum(Vector3::zero);
    dial->OnDragFinished();
    EXPECT_TRUE(dial->autoScroll);
    const float offset = dial->offset;
    dial->OnDragFinished();  // a snap is running: nothing
    EXPECT_EQ(dial->offset, offset);
}

TEST_F(DialScrollViewTest, ThreePitchesInOneFrameWrapThreeTimes) {
    // 200 is 2.86 pitches and counts as three, so three cards wrap in a single update. Each moves
    // up by the five real cards, 5 * 70 = 350: "Card4" from -140 to 210, "Card3" from -70 to 280
    // and "Card2" from 0 to 350. The upper copy then goes one pitch above the highest real card,
    // to 420.
    dial->scrollView->MoveRelative(Vector3(0, -200, 0));
    world.Step();
    // The three lowest real cards went over the top, one pitch above the other.
    EXPECT_FLOAT_EQ(Card("Card4")->localPosition().y, 210.0f);
    EXPECT_FLOAT_EQ(Card("Card3")->localPosition().y, 280.0f);
    EXPECT_FLOAT_EQ(Card("Card2")->localPosition().y, 350.0f);
    EXPECT_FLOAT_EQ(Card("CardBefore")->localPosition().y, 420.0f);
    EXPECT_EQ(dial->lastScrollY, -200.0f);
    EXPECT_EQ(dial->itemList.front(), Card("CardBefore"));
}

TEST_F(DialScrollViewTest, DepthsAfterASnapPutTheMiddleOnTop) {
    // 60 is nearer to 70 than to 0, so this release moves the dial on by one card.
    dial->scrollView->MoveRelative(Vector3(0, 60, 0));
    world.Step();
    dial->OnDragFinished();
    world.Advance(0.5f);
    ASSERT_EQ(finished, 1);
    // Sorted top to bottom; 7 cards, middle at 3, "Background" at base depth 1.
    const int want[] = {21, 26, 31, 41, 16, 11, 6};
    // Added to the base depth of 1 are 20, 25, 30, then 40 for the middle, then 15, 10 and 5. The
    // steps keep overlapping cards from sharing a depth, and the middle stands above all others.
    for (size_t i = 0; i < dial->itemList.size(); ++i)
        EXPECT_EQ(Depth(dial->itemList[i]->name(), "Background"), want[i]) << dial->itemList[i]->name();
    // The same 40 is added to the name sprite's own base of 2, so the parts of a card keep their
    // order among themselves.
    EXPECT_EQ(Depth(dial->GetCurMiddleItem()->name(), "NameSp"), 2 + 40);
}

TEST_F(DialScrollViewTest, ClipToMiddleAtOnceAndAnimated) {
    Transform* card4 = Card("Card4");  // two pitches below the middle
    // Without animation the move is complete when the call returns: position, scale and
    // wrap-around, at two pitches or 140. The finish callback belongs to the animated move and
    // must stay silent, also in the frames after.
    dial->ClipItemToMiddle(card4, false);
    EXPECT_EQ(dial->GetCurMiddleItem(), card4);
    EXPECT_EQ(card4->localScale(), Vector3::one);
    EXPECT_EQ(RealCardsAtFullSize(), 1);
    EXPECT_EQ(dial->lastScrollY, 140.0f);  // the wrap-around ran
    EXPECT_EQ(finished, 0);
    world.Step(3);
    EXPECT_EQ(finished, 0);

    // A tap on a card animates it into the middle, as the role list does.
    Transform* card3 = Card("Card3");
    widgets::UIEventListener::Get(card3->gameObject())->onClick +=
        widgets::UIEventListener::VoidDelegate::Handler(this, [&](GameObject* go) { dial->ClipItemToMiddle(go->transform(), true); });
    ASSERT_TRUE(world.Tap(kDial + "/Card3"));
    world.Advance(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(middleAtFinish, "Card3");
    EXPECT_EQ(dial->GetCurMiddleItem(), card3);
    EXPECT_EQ(card3->localScale(), Vector3::one);
}

TEST_F(DialScrollViewTest, AFingerDragEndsWithTheMiddleCardReportedOnce) {
    Vector2 from;
    ASSERT_TRUE(world.CenterOf(kDial + "/Card2", from));
    world.PointerDown(from);
    // The finger covers 150 in six moves of 25 and then rests for 30 more, which lets the momentum
    // die down so that the release snaps.
    for (int i = 1; i <= 6; ++i) world.PointerMove(from + Vector2(0, 150.0f * i / 6));
    for (int i = 0; i < 30; ++i) world.PointerMove(from + Vector2(0, 150));  // holds still
    world.PointerUp(from + Vector2(0, 150));
    world.Advance(1.0f);
    EXPECT_EQ(finished, 1);
    // The resting place is checked as a whole number of pitches rather than as a fixed position,
    // since how much of the finger's path reaches the panel is up to the scroll view.
    EXPECT_EQ(std::fmod(PanelY(), 70.0f), 0.0f);
    EXPECT_EQ(middleAtFinish, dial->GetCurMiddleItem()->name());
    EXPECT_EQ(RealCardsAtFullSize(), 1);
    // Another second without input must not bring a second report.
    world.Advance(1.0f);
    EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

TEST_F(DialScrollViewTest, AnIncompleteDialIsReportedAndStaysIdle) {
    // Index 9 lies outside the list of seven cards. `Init` then logs an error and leaves the list
    // empty, which keeps the updates idle. With index 3 a second `Init` recovers fully: the upper
    // copy is at 0, so 3 is "Card2".
    dial->selectItemIndex = 9;
    dial->Init();
    EXPECT_TRUE(log.Contains("needs its cards"));
    EXPECT_TRUE(dial->itemList.empty());
    world.Step(2);  // Update does nothing
    dial->selectItemIndex = 3;
    dial->Init();
    EXPECT_EQ(dial->GetCurMiddleItem(), Card("Card2"));
}

}  // namespace

}  // namespace dial_scroll_view_test
