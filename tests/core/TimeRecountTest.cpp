/*
 * Steps a count-down label and a pulsing sprite through frames of a quarter second and reads what
 * they show. The formatting is tried on its own first, without a scene. The other tests share a
 * fixture with one label and one TimeRecount: they set the kind, then the time in milliseconds,
 * then step and compare the text. Handlers for the end of a count are registered per kind in
 * static state, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "core/AutoFlash.h"
#include "core/TimeRecount.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace time_recount_test {

namespace {

using game::TimeRecount;
using Type = TimeRecount::TimeType;

TEST(TimeRecountText, ShowsHoursMinutesAndSecondsByKind) {
    struct Case {
        int64_t seconds;
        Type type;
        const char* text;
    };
    // SKILL_POINT adds brackets and drops the hours: 7322 s is 2 h 2 min 2 s and shows "(02:02)".
    // Negative times show as zero, but in a form that depends on the kind and can differ from its
    // usual one. Hours may grow past two digits: 360059 s is 100 h and 59 s.
    const Case cases[] = {
        {3600, Type::NONE, "01:00:00"},         {0, Type::SHOP, "00:00:00"},
        {61, Type::SKILL_POINT, "(01:01)"},     {61, Type::FIRST_SKILL_POINT, "01:01"},
        {7322, Type::SKILL_POINT, "(02:02)"},   {-1, Type::NONE, "00:00:00"},
        {-5, Type::SKILL_POINT, "00:00"},       {-5, Type::FIRST_SKILL_POINT, "00:00:00"},
        {360000 + 59, Type::MINE, "100:00:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeRecount::FormatTime(c.seconds, c.type), c.text) << c.seconds;
}

class CountDown : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("LabelTime");
        // The label sits on the same object as the TimeRecount, and nothing else links the two
        // here.
        label = go->AddComponent<widgets::UILabel>();
        recount = go->AddComponent<TimeRecount>();
    }
    void TearDown() override {
        // The handlers refer to local variables of the test that added them. If they stayed
        // registered, a later count of that kind would call into variables that no longer exist.
        for (int t = 0; t < 10; ++t) TimeRecount::OnTimeOver(static_cast<Type>(t)).Clear();
        EngineTest::TearDown();
    }
    std::string Text() const { return label->text(); }
    widgets::UILabel* label = nullptr;
    TimeRecount* recount = nullptr;
};

TEST_F(CountDown, ShowsTheRoundedTimeAtOnce) {
    // The setter takes milliseconds and rounds to whole seconds: 3599.6 s becomes 3600. The text
    // is there without a frame step.
    recount->set_timeInSecond(3599600);
    EXPECT_EQ(Text(), "01:00:00");
    recount->type = Type::SKILL_POINT;
    recount->set_timeInSecond(61000);
    EXPECT_EQ(Text(), "(01:01)");
    recount->type = Type::NONE;
    recount->set_timeInSecond(2500);  // halves go to the even second
    EXPECT_EQ(Text(), "00:00:02");
}

TEST_F(CountDown, TicksOnceMoreThanASecondHasPassedCarryingTheRest) {
    recount->set_timeInSecond(10000);
    Step(4);  // exactly 1 s: not yet
    EXPECT_EQ(Text(), "00:00:10");
    Step();  // 1.25 s
    EXPECT_EQ(Text(), "00:00:09");
    // Without the carried part these four frames would make exactly 1 s, which is not more than a
    // second, and the label would still show 9.
    Step(4);  // the carried 0.25 s plus 1 s
    EXPECT_EQ(Text(), "00:00:08");
}

TEST_F(CountDown, AnInfiniteCountStartsADayOverAtZero) {
    recount->type = Type::INFINITE;
    recount->set_timeInSecond(1000);
    Step(5);
    EXPECT_EQ(Text(), "00:00:00");
    // The tick after zero wraps to one second less than a day, 86400 - 1 = 86399 s.
    Step(4);
    EXPECT_EQ(Text(), "23:59:59");
}

TEST_F(CountDown, AShopCountAsksOncePerCountAndOtherKindsOnEveryTickAfterZero) {
    int shopQueries = 0, mineOvers = 0;
    TimeRecount::OnTimeOver(Type::SHOP) += engine::Delegate<void()>(&shopQueries, [&] { ++shopQueries; });
    TimeRecount::OnTimeOver(Type::MINE) += engine::Delegate<void()>(&mineOvers, [&] { ++mineOvers; });

    recount->type = Type::SHOP;
    recount->set_timeInSecond(1000);
    // The first tick takes five frames because a second must be exceeded; later ones take four
    // each, thanks to the carried quarter.
    Step(5 + 4 * 3);  // zero, then three more ticks
    EXPECT_EQ(shopQueries, 1);
    EXPECT_EQ(Text(), "00:00:00");
    recount->set_timeInSecond(1000);  // a new count may ask again
    Step(5);
    EXPECT_EQ(shopQueries, 2);

    recount->type = Type::MINE;
    recount->set_timeInSecond(1000);
    // Three ticks: the one that reaches zero and two after it, each of which calls the handler.
    Step(5 + 4 * 2);
    EXPECT_EQ(mineOvers, 3);
    EXPECT_EQ(shopQueries, 2);
}

TEST_F(CountDown, ItsKindComesFromThePrefab) {
    // The number 4 in the prefab stands for SKILL_POINT, and the brackets in the text at the end
    // confirm that the kind is also used.
    auto prefab = engine::PrefabParser::ParsePrefab(
        R"({ "name": "Refresh", "components": [ { "type": "UILabel" }, { "type": "TimeRecount", "timeType": 4 } ] })",
        "Refresh.prefab.json");
    ASSERT_TRUE(prefab);
    engine::GameObject* go = engine::Prefab::Build(*prefab);
    ASSERT_NE(go, nullptr);
    TimeRecount* fromPrefab = go->GetComponent<TimeRecount>();
    ASSERT_NE(fromPrefab, nullptr);
    EXPECT_EQ(fromPrefab->type, Type::SKILL_POINT);
    fromPrefab->set_timeInSecond(61000);
    EXPECT_EQ(go->GetComponent<widgets::UILabel>()->text(), "(01:01)");
}

// ---- Pulsing widgets ------------------------------------------------------------------------

TEST_F(CountDown, AutoFlashPulsesForItsTimeAndThenStaysOpaque) {
    engine::GameObject* go = engine::GameObject::Create("Glow");
    widgets::UISprite* sprite = go->AddComponent<widgets::UISprite>();
    go->AddComponent<game::AutoFlash>()->m_totalTime(1.0f);
    bool pulsed = false;
    for (int frame = 0; frame < 4; ++frame) {  // the first second
        Step();
        // The result is gathered over the whole second, since a pulse may be fully opaque in some
        // of its frames.
        pulsed = pulsed || sprite->alpha() < 1.0f;
    }
    EXPECT_TRUE(pulsed);
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        EXPECT_EQ(sprite->alpha(), 1.0f) << frame;
    }
}

}  // namespace
}  // namespace time_recount_test
