// The closeness and relations tabs of the hero detail screen "NewHeroDetailUIlPanel", opened
// through the panel manager from the bundled prefab on the bundled tables: the effect lines and
// the progress by closeness level, the item lines with their counts and selection, the refusals
// of a tap, a hold and one key (word tips; a held item stops at the first), a preview, the
// closeness reply redrawing the tab, and the relations lit by the line-up. What the requests
// carry on the wire is read at a game peer by the closeness road test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/NewHeroDetailUIlPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::hero_closeness_test {
namespace {

using engine::GameObject;
using engine::Transform;
using peers::hero::RosterHero;

// Seeds the game's shared model singletons and tables, opens the hero screen on them, calls its
// handlers directly and reads the widgets back. A test calls Own, and Bag where item counts
// matter, before Open, because the tab is drawn from that data while opening. Timed behaviour such
// as the hold and the rising tip is driven by stepping the test world. The singletons outlive a
// test, so the fixture resets them at both ends, and tests that loop over cases also reset the
// models and close the panels per case.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// These three texts are compared in full with the tip's label, so a change of wording on the
// screen has to be made here too.
constexpr const char* kAtMaximum = "亲密度已达最高等级";
constexpr const char* kAtLevel = "亲密度不能超过武将等级";
constexpr const char* kNotEnough = "亲密道具不足";
// In the bundled tables these give 10, 50 and 100 closeness points, as the "+10", "+50" and "+100"
// labels checked below show.
constexpr int32_t kSmall = 38400101, kMiddle = 38400102, kLarge = 38400103;

// Empties the models but leaves the tables in XmlFile loaded, so a loop can run it per case
// without reading them again.
void ResetModels() {
    HeroData::Instance().Clear();
    BagItemData::Instance().Clear();
    RoleData::Instance().set_RoleDetail(nullptr);
    RoleData::Instance().set_RoleInfoResp(nullptr);
}

// The first field is the hero's id, the second its table number, the third its level and the
// fourth its position in the line-up. The id keys the hero dictionary; the table number is what
// Open takes.
RosterHero MainHero() { return {11, 30000001, 25, 1, 1, 0, {}}; }

// The shared fixture: tables loaded and models empty at the start, with helpers that read a widget
// as a string, flag or pointer so that a missing object fails an expectation instead of crashing.
class HeroCloseness : public ::testing::Test {
protected:
    explicit HeroCloseness(bool withProps = true) {
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // The reset comes before loading so that rows added by hand in an earlier test, such as
        // the zero closeness cost, do not leak into this one.
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(), LoadDataFormXML::BattleTables(),
                          LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list)
                if (withProps || table.table != "Prop") LoadDataFormXML::Instance().Run(table);
        ResetModels();
    }
    // Panels are closed and a step is run while the models and tables still hold their data; those
    // are emptied afterwards.
    ~HeroCloseness() override {
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
        XmlFile::Reset();
    }

    // The heroes (the main hero first) with their closeness level and points.
    void Own(const std::vector<RosterHero>& heroes, int16_t closeness = 0, int32_t points = 0) {
        // Own adds to the dictionary without clearing it, so a loop calls ResetModels first. The
        // same closeness and points go to each hero in the list, the main hero included.
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const RosterHero& h : heroes) {
            auto record = peers::hero::RosterHeroRecord(h);
            record->getHeroInfo()->setIntimacyLevel(closeness);
            record->getHeroInfo()->setIntimacyValue(points);
            dic.Add(h.heroId, record);
        }
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // A count of 0 produces no bag record at all, so Bag(0) sets an empty bag. It changes the
    // model alone: an open screen shows the new counts after RefreshCloselyProp.
    void Bag(int32_t small, int32_t middle = 0) {
        std::vector<std::shared_ptr<BagItemRe>> items;
        if (small > 0) items.push_back(peers::hero::Item(612, 5, kSmall, small));
        if (middle > 0) items.push_back(peers::hero::Item(613, 5, kMiddle, middle));
        BagItemData::Instance().InitBagItemList(items);
    }

    // Returns null when the panel does not open or lacks the component, so callers assert on the
    // result before using it. Init chooses the hero and the tab, and the step after it lets the
    // screen settle before anything is read.
    NewHeroDetailUIlPanel* Open(int32_t heroNo, const std::string& tab = "CloselyPanel") {
        Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel", true);
        auto* screen = t ? t->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr;
        if (screen) screen->Init(heroNo, tab);
        world.Step();
        return screen;
    }
    void CloseAll() {
        world.mgr().CloseAllUI();
        world.Step();
    }

    // Gives "?" when the object, the child or its label is missing, which keeps a missing label
    // distinct from an empty one. The text is returned even if the label is hidden.
    static std::string Label(GameObject* go, const char* path) {
        Transform* t = go ? go->transform()->Find(path) : nullptr;
        auto* l = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        return l ? l->text() : "?";
    }
    // Looks at the object's own active flag, not at its parents', and counts a missing object as
    // not shown.
    static bool Shown(GameObject* go, const char* path) {
        Transform* t = go ? go->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    // An effect line as read: "<LabelLv or -> | <LabelDesc>".
    static std::string Effect(NewHeroDetailUIlPanel* s, const char* k) {
        // Lines are named by the effect's index, so "2" finds the second effect. An open effect
        // hides LabelLv and reads "- | [0065C4]武力+10[-]"; an effect without a line gives "none".
        Transform* line = s->closelyObjGrid->transform()->Find(k);
        if (!line) return "none";
        GameObject* go = line->gameObject();
        return (Shown(go, "LabelLv") ? Label(go, "LabelLv") : "-") + " | " + Label(go, "LabelDesc");
    }
    // Item lines are named by the item's number, so lookup does not depend on their order in the
    // grid.
    static GameObject* ItemLine(NewHeroDetailUIlPanel* s, int32_t no) {
        Transform* t = s->closelyPropObjGrid->transform()->Find(std::to_string(no));
        return t ? t->gameObject() : nullptr;
    }
    // The item widget is the first child under the line's "Head". The tap and press handlers take
    // this object, not the line around it.
    static GameObject* Widget(NewHeroDetailUIlPanel* s, int32_t no) {
        GameObject* line = ItemLine(s, no);
        Transform* head = line ? line->transform()->Find("Head") : nullptr;
        return head && head->childCount() > 0 ? head->GetChild(0)->gameObject() : nullptr;
    }
    static bool Selected(NewHeroDetailUIlPanel* s, int32_t no) { return Shown(Widget(s, no), "Selected"); }
    // Reads the text before closing the tip panel. Closing it matters: a later read of kTip then
    // gives an empty string unless a new tip has appeared.
    std::string TakeTip() {
        const std::string tip = world.LabelText(kTip);
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.Step();
        return tip;
    }

    // Members are built before the constructor's body and destroyed after the destructor's body,
    // so the world is still there when the destructor closes the panels.
    testing::PanelWorld world;
    testsupport::LogCapture log;
};

// The same setup on tables without any items, for a closeness tab that has effects to draw but
// nothing to spend.
class HeroClosenessWithoutItems : public HeroCloseness {
protected:
    HeroClosenessWithoutItems() : HeroCloseness(false) {}
};

// Hero 35000022 (closeness type 1: Force 10 from level 1, Hp 200 from level 2; HeroCloseCost
// 100, 300, 600 for levels 1 to 3).
TEST_F(HeroCloseness, EffectLinesAndProgressByClosenessLevel) {
    // One closeness state with the two effect lines, bar value and progress text it should
    // produce.
    struct Case {
        const char* name;
        int16_t level;
        int32_t points;
        const char* first;
        const char* second;
        float slider;
        const char* progress;  // nullptr: hidden
    };
    // The need is that of the next level: at level 0 it is level 1's 100, so 40 points fill 40/100
    // = 0.4, and at level 1 it is 300. Level 3 has no next level, so the bar is full and the text
    // hidden.
    const Case cases[] = {
        {"level 0 with 40 points", 0, 40, "[474747]亲密度1级开启[-] | [474747]武力+10[-]",
         "[474747]亲密度2级开启[-] | [474747]生命+200[-]", 0.4f, "40/100"},
        {"level 1: its effect open", 1, 0, "- | [0065C4]武力+10[-]", "[474747]亲密度2级开启[-] | [474747]生命+200[-]", 0.0f,
         "0/300"},
        {"the maximum", 3, 0, "- | [0065C4]武力+10[-]", "- | [0065C4]生命+200[-]", 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}}, c.level, c.points);
        NewHeroDetailUIlPanel* s = Open(35000022);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->GetIsCloselyPanleInit());
        EXPECT_EQ(Effect(s, "1"), c.first);
        EXPECT_EQ(Effect(s, "2"), c.second);
        // The hero has two effects, so a third index must not leave a line behind.
        EXPECT_EQ(Effect(s, "3"), "none");
        EXPECT_NEAR(s->closelySlider->value(), c.slider, 0.001f);
        GameObject* progress = s->closelySlider->transform()->Find("Label")->gameObject();
        EXPECT_EQ(progress->activeSelf(), c.progress != nullptr);
        if (c.progress) {
            EXPECT_EQ(Label(s->closelySlider->gameObject(), "Label"), c.progress);
        }
        EXPECT_EQ(s->labelCloseValue->text(), std::to_string(c.level));
        // From level 1 the first effect is open, and its description is then drawn with a letter
        // spacing of 2.
        if (c.level >= 1) {
            EXPECT_EQ(s->closelyObjGrid->transform()->Find("1")->Find("LabelDesc")->gameObject()->GetComponent<widgets::UILabel>()->spacingX(), 2);
        }
        CloseAll();
    }
}

TEST_F(HeroCloseness, AnEffectWithoutAPositiveAttributeHasNoLineAndANeedOfZeroShowsTheBarFull) {
    // Hero 35000002 (type 2): a third effect of Force 0 gets no line; level 2 shows both open.
    Own({MainHero(), {12, 35000002, 10, 0, 2, 1, {}}}, 2, 5);
    NewHeroDetailUIlPanel* s = Open(35000002);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Effect(s, "1"), "- | [0065C4]智力+10[-]");
    // Twelve bytes cover "- | " (4) and the colour tag "[0065C4]" (8). Both are plain ASCII, so
    // the cut cannot split a Chinese character.
    EXPECT_EQ(Effect(s, "2").substr(0, 12), "- | [0065C4]") << "an effect at exactly the current level is open";
    EXPECT_EQ(Effect(s, "3"), "none");

    // A closeness level whose need is 0: the bar full, not an infinity or NaN.
    XmlFile::Instance().AddHeroCloseCostInfo({9, 0});
    // The level is written straight into the screen's own record, and just the progress is
    // refreshed; the effect lines stay as they were drawn.
    s->heroInfoRe->setIntimacyLevel(8);
    s->RefreshCloseProgress();
    EXPECT_FLOAT_EQ(s->closelySlider->value(), 1.0f);
    EXPECT_EQ(Label(s->closelySlider->gameObject(), "Label"), "5/0");
}

TEST_F(HeroCloseness, ItemLinesShowTheirPointsAndCountsAndTheSelectionFollowsTaps) {
    Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}});
    // The bag holds one kind of item, yet the three kinds get lines: those it lacks show "0".
    Bag(3);
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    for (auto [no, add, count] : {std::tuple{kSmall, "+10", "3"}, std::tuple{kMiddle, "+50", "0"}, std::tuple{kLarge, "+100", "0"}}) {
        SCOPED_TRACE(no);
        GameObject* line = ItemLine(s, no);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(Label(line, "LabelAddNum"), add);
        EXPECT_EQ(Label(line, "LabelPropNum"), count);
        GameObject* widget = Widget(s, no);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->name(), std::to_string(no));
        auto* drag = widget->GetComponent<widgets::UIDragScrollView>();
        ASSERT_NE(drag, nullptr) << "dragging an item scrolls the list";
        EXPECT_EQ(drag->scrollView.get(), s->closelyPropObjGrid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>());
        // The comparison above would also hold if both sides were null, so this check proves that
        // a scroll view was really found.
        EXPECT_NE(drag->scrollView.get(), nullptr);
    }
    // The screen remembers the selected line, while the visible "Selected" mark sits on the widget
    // inside it; both are checked.
    EXPECT_EQ(s->selectedCloselyPropObj.get(), ItemLine(s, kSmall)) << "the first line drawn";
    EXPECT_TRUE(Selected(s, kSmall));
    EXPECT_FALSE(Selected(s, kMiddle));

    // A tap on an item the bag lacks: the selection moves, the word tip, and the tip's place.
    s->OnClickCloselyPropHandle(Widget(s, kMiddle));
    world.Step();
    EXPECT_EQ(TakeTip(), kNotEnough);
    EXPECT_TRUE(Selected(s, kMiddle));
    EXPECT_FALSE(Selected(s, kSmall));
    // The tap also sets where the level-up tip will start, even though the use itself was refused.
    EXPECT_EQ(s->tipsLabelPosition, engine::Vector3(160, -156, 0));

    // A bag change redraws one count; an item without a line changes nothing.
    Bag(3, 4);
    // Bag alone leaves the label at its old count; this call brings it to 4. The number 99 has no
    // line and must be ignored without a crash.
    s->RefreshCloselyProp(kMiddle);
    s->RefreshCloselyProp(99);
    EXPECT_EQ(Label(ItemLine(s, kMiddle), "LabelPropNum"), "4");
    Bag(0);
    s->RefreshCloselyProp(kSmall);
    EXPECT_EQ(Label(ItemLine(s, kSmall), "LabelPropNum"), "0") << "none in the bag";

    // A redraw keeps the selected item.
    s->InitCloselyData();
    EXPECT_TRUE(Selected(s, kMiddle));
    EXPECT_FALSE(Selected(s, kSmall));
}

// Each refusal is a word tip for a tap, a hold (after its first second, then no more) and one key.
TEST_F(HeroCloseness, TapHoldAndOneKeyRefuseAtTheMaximumAtTheHerosLevelAndWithoutItems) {
    // One reason for refusal, with the tip that a tap, a hold and one key must each show.
    struct Case {
        const char* name;
        int16_t heroLevel;
        int16_t closeness;
        int32_t inBag;
        const char* tip;
    };
    // Each case leaves a single reason to refuse. The first has items and a hero level of 22, well
    // above closeness 3; the second has items and closeness 2, below the maximum of 3; the third
    // has room to rise but an empty bag.
    const Case cases[] = {
        {"the maximum", 22, 3, 5, kAtMaximum},
        {"closeness at the hero's level", 2, 2, 5, kAtLevel},
        {"none in the bag", 22, 0, 0, kNotEnough},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        Own({MainHero(), {15, 35000022, c.heroLevel, 0, 2, 1, {}}}, c.closeness);
        Bag(c.inBag);
        NewHeroDetailUIlPanel* s = Open(35000022);
        ASSERT_NE(s, nullptr);
        GameObject* widget = Widget(s, kSmall);
        ASSERT_NE(widget, nullptr);

        s->OnClickCloselyPropHandle(widget);
        world.Step();
        EXPECT_EQ(TakeTip(), c.tip) << "tap";

        // A press starts the delayed, repeating use. After 0.8 s it is still pending; a further
        // 0.4 s makes 1.2 s, past the first second, so one attempt has been made and refused.
        s->OnPressCloselyPropHandle(widget, true);
        world.Advance(0.8f);
        EXPECT_EQ(world.LabelText(kTip), "") << "nothing in the first second";
        EXPECT_TRUE(s->IsInvoking(&NewHeroDetailUIlPanel::SendHeroPropUseReq));
        world.Advance(0.4f);
        EXPECT_EQ(TakeTip(), c.tip) << "hold";
        EXPECT_FALSE(s->IsInvoking(&NewHeroDetailUIlPanel::SendHeroPropUseReq)) << "the first refusal stops the hold";
        // TakeTip has closed the first tip, so any repeat in this half second would show up as new
        // text.
        world.Advance(0.5f);
        EXPECT_EQ(world.LabelText(kTip), "") << "shown once";
        s->OnPressCloselyPropHandle(widget, false);

        // The hold has been stopped and released by now, so the tip that follows can come from the
        // one key alone.
        s->OnOnekeyHandle(nullptr);
        world.Step();
        EXPECT_EQ(TakeTip(), c.tip) << "one key";
        CloseAll();
    }
}

// The delayed use must be cancelled by a release and started afresh by a second press, or an item
// would be used after the finger has left it.
TEST_F(HeroCloseness, AReleaseOrANewPressEndsTheRepetition) {
    Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}});
    // With an empty bag each attempt is refused with a tip, so the tip's presence or absence tells
    // whether a use was attempted.
    Bag(0);
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    GameObject* widget = Widget(s, kSmall);
    s->OnPressCloselyPropHandle(widget, true);
    world.Advance(0.5f);
    s->OnPressCloselyPropHandle(widget, false);
    EXPECT_FALSE(s->IsInvoking(&NewHeroDetailUIlPanel::SendHeroPropUseReq));
    // This makes 1.5 s since the press, enough for the first use to have run had the release not
    // cancelled it.
    world.Advance(1.0f);
    EXPECT_EQ(world.LabelText(kTip), "") << "released before the first use";

    // A second press restarts the first second.
    s->OnPressCloselyPropHandle(widget, true);
    world.Advance(0.7f);
    // There is no release in between: the new press has to replace the pending use itself. It also
    // moves the selection at once, before any use.
    s->OnPressCloselyPropHandle(Widget(s, kMiddle), true);
    EXPECT_EQ(s->selectedCloselyPropObj.get(), ItemLine(s, kMiddle));
    world.Advance(0.7f);
    EXPECT_EQ(world.LabelText(kTip), "") << "1.4 s after the first press, 0.7 s after the second";
    // Now 1.2 s have passed since the second press, so its own first second is over and the use is
    // attempted.
    world.Advance(0.5f);
    EXPECT_EQ(TakeTip(), kNotEnough);
}

TEST_F(HeroCloseness, APreviewShowsTheItemsWithoutHandlersAndTheOneKeyButtonOff) {
    // Hero 35000022 is not among the owned heroes, which makes the screen a preview.
    Own({MainHero()});
    Bag(3);
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    // A preview still has a hero record, but with id 0, so code on this screen can tell it from an
    // owned hero without a null check.
    ASSERT_EQ(s->heroInfoRe->getHeroId(), 0);
    GameObject* widget = Widget(s, kSmall);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(Label(ItemLine(s, kSmall), "LabelPropNum"), "3");
    auto* listener = widget->GetComponent<widgets::UIEventListener>();
    // The listener component is present even in a preview; it is the empty callbacks that keep
    // taps and holds from doing anything.
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(listener->onPress) << "no press listener";
    EXPECT_FALSE(listener->onClick) << "no click handler";
    // With its collider off, the button receives no clicks.
    EXPECT_FALSE(s->onekeyBtn->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(s->labelCloseValue->text(), "0");
}

TEST_F(HeroClosenessWithoutItems, OneKeyDoesNothingWhenTheTablesHaveNoClosenessItems) {
    Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}});
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    // Item lines come from the "Prop" table, so without it the grid stays empty and there is no
    // item to select.
    EXPECT_EQ(s->closelyPropObjGrid->transform()->childCount(), 0);
    EXPECT_EQ(Effect(s, "1"), "[474747]亲密度1级开启[-] | [474747]武力+10[-]") << "the effects are drawn all the same";
    // With no item lines, one key returns quietly, without even the tip for a lack of items.
    s->OnOnekeyHandle(nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), "");
}

// The closeness reply: a rise of points redraws the progress; a level rise the effect lines and
// the tip at (160, -156, 0); a reply for another hero leaves the screen as it is.
TEST_F(HeroCloseness, TheReplyRedrawsTheProgressAndALevelRiseTheLinesWithTheTip) {
    // Two owned heroes are needed: the screen shows hero 15, and hero 16 serves for the reply that
    // must not touch it.
    Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}, {16, 35000023, 18, 0, 2, 0, {}}}, 0, 40);
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    // Builds a reply holding the hero's whole new state, not a difference. The 1300 is the fight
    // value that the screen's label must show later.
    auto reply = [](int32_t heroId, int32_t heroNo, int16_t level, int32_t points) {
        auto info = peers::hero::Info(heroId, heroNo, 0, 22, 1300);
        info->setIntimacyLevel(level);
        info->setIntimacyValue(points);
        return peers::hero::Closeness(info);
    };
    // The receiver is called directly with a ready reply, so the model update and redraw run
    // without a connection. Points go from 40 to 90 within level 0, so the tip stays hidden.
    HeroMsgReceiver::OnHeroPropUseResp(0xA418, nullptr, reply(15, 35000022, 0, 90));
    world.Step();
    EXPECT_EQ(Label(s->closelySlider->gameObject(), "Label"), "90/100");
    EXPECT_FALSE(s->tipsLabel->gameObject()->activeSelf());

    // No tap or hold comes before this reply, so the test sets the tip's starting place that those
    // would have set.
    s->tipsLabelPosition = s->onPressCloselyPropTipsPosition;
    // Level 0 becomes 1, so the need changes from 100 to 300 and the 10 points read "10/300".
    HeroMsgReceiver::OnHeroPropUseResp(0xA418, nullptr, reply(15, 35000022, 1, 10));
    world.Step();
    EXPECT_EQ(Label(s->closelySlider->gameObject(), "Label"), "10/300");
    EXPECT_EQ(s->labelCloseValue->text(), "1");
    EXPECT_EQ(Effect(s, "1"), "- | [0065C4]武力+10[-]") << "the newly opened effect";
    EXPECT_TRUE(s->tipsLabel->gameObject()->activeSelf());
    // The tip climbs over time; after 0.3 s it has gone from y -156 to -156 + 20 = -136.
    world.Advance(0.3f);
    EXPECT_EQ(s->tipsLabel->transform()->localPosition(), engine::Vector3(160, -136, 0)) << "from (160, -156, 0) up 20";
    EXPECT_EQ(s->fightValueLabel->text(), "1300");

    // Clears the record of calls made for hero 15, so the counts below belong to the next reply
    // alone.
    s->calls.clear();
    HeroMsgReceiver::OnHeroPropUseResp(0xA418, nullptr, reply(16, 35000023, 2, 0));
    world.Step();
    for (const char* call : {"SetHeroInfoRe()", "RefreshCloseProgress()", "InitCloselyData()", "ShowUpTips()"}) {
        EXPECT_EQ(std::count(s->calls.begin(), s->calls.end(), call), 0) << "another hero's reply: " << call;
    }
    EXPECT_EQ(s->heroInfoRe->getHeroId(), 15);
    // The model is updated for any owned hero; the check on which hero is shown affects just the
    // redraw.
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(16)->getIntimacyLevel(), 2) << "the cache still takes it";
}

// ---- the relations tab ------------------------------------------------------------------------

// Hero 35000001: "桃园结义" with 35000002, "五虎上将" with 35000002 and 35000003.
TEST_F(HeroCloseness, RelationsLightOnlyForAHeroInTheCampWithAllItsPartners) {
    // One line-up, given as positions, and which of the hero's two relations it should light.
    struct Case {
        const char* name;
        int16_t own;
        int16_t partner2;  // position of 35000002
        int16_t partner3;  // of 35000003, -1 not owned
        bool first, second;
    };
    // Position 0 is outside the line-up and 7 is a relation slot. A partner at 7 still counts, as
    // the second case shows, but the hero itself at 7 lights nothing, as the third shows. In the
    // first case 35000003 is not owned, so the relation that needs both partners stays dark.
    const Case cases[] = {
        {"camp, one partner standing", 2, 3, -1, true, false},
        {"camp, both partners standing", 2, 3, 7, true, true},
        {"the hero in a relation slot", 7, 3, 4, false, false},
        {"the hero outside the line-up", 0, 3, 4, false, false},
        {"a partner not standing", 2, 0, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        std::vector<RosterHero> heroes{MainHero(), {13, 35000001, 40, c.own, 3, 2, {}}, {12, 35000002, 10, c.partner2, 2, 1, {}}};
        // A partner marked -1 is left out of the roster entirely, which differs from owning it at
        // position 0.
        if (c.partner3 >= 0) heroes.push_back({14, 35000003, 10, c.partner3, 2, 0, {}});
        Own(heroes);
        NewHeroDetailUIlPanel* s = Open(35000001, "FetterPanel");
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->GetIsFetterPanleInit());
        Transform* grid = s->fetterObjGrid->transform();
        ASSERT_EQ(grid->childCount(), 2);
        GameObject* one = grid->Find("1")->gameObject();
        GameObject* two = grid->Find("2")->gameObject();
        EXPECT_EQ(Label(one, "LabelTitle"), std::string(c.first ? "[009088]" : "[474747]") + "桃园结义[-]");
        // The first 8 bytes are the colour tag, so the check does not depend on the description's
        // wording.
        EXPECT_EQ(Label(one, "LabelDesc").substr(0, 8), c.first ? "[452916]" : "[474747]");
        EXPECT_EQ(Label(two, "LabelTitle"), std::string(c.second ? "[009088]" : "[474747]") + "五虎上将[-]");
        EXPECT_EQ(one->transform()->localPosition(), engine::Vector3(0, 0, 0));
        // The height is read from the drawn label because it depends on the text. The second line
        // starts 10 below the first's description: a height of 40 would put it at y -50.
        const float height = static_cast<float>(one->transform()->Find("LabelDesc")->gameObject()->GetComponent<widgets::UILabel>()->height());
        EXPECT_EQ(two->transform()->localPosition(), engine::Vector3(0, -(height + 10), 0)) << "a running y";
        CloseAll();
    }
}

TEST_F(HeroCloseness, ARelationWithoutPartnersIsSkippedAndKeepsItsIndex) {
    // The last field of a relation is its list of partners: empty for the first, hero 35000001 for
    // the second. The row must be in the tables before the screen opens.
    RelationShipInfo row;
    row.No = 30000003;  // a Hero row without a bundled RelationShip row
    row.RelRelationInfoList.push_back({1, "无伴", "无人同行", {}, 0.1f, {}});
    row.RelRelationInfoList.push_back({2, "同袍", "与红脸将军同时上阵", {}, 0.1f, {35000001}});
    XmlFile::Instance().AddRelationShipInfo(row);
    // The hero stands at 2 and its partner at 3, so the remaining relation is drawn lit.
    Own({MainHero(), {16, 30000003, 18, 2, 2, 0, {}}, {13, 35000001, 40, 3, 3, 2, {}}});
    NewHeroDetailUIlPanel* s = Open(30000003, "FetterPanel");
    ASSERT_NE(s, nullptr);
    Transform* grid = s->fetterObjGrid->transform();
    ASSERT_EQ(grid->childCount(), 1);
    GameObject* line = grid->GetChild(0)->gameObject();
    EXPECT_EQ(line->name(), "2") << "the second relation keeps its index";
    EXPECT_EQ(Label(line, "LabelTitle"), "[009088]同袍[-]");
    // The skipped relation takes up no room either: the second one starts at the top.
    EXPECT_EQ(line->transform()->localPosition(), engine::Vector3(0, 0, 0));

    // A hero without a relation row: every line hidden, nothing drawn.
    s->ResetPanelFlag();
    s->Init(30000004, "FetterPanel");
    world.Step();
    // The old line object still exists and is merely inactive, which is why the pointer taken
    // earlier can be read here.
    EXPECT_FALSE(line->activeSelf());
}

}  // namespace
}  // namespace game::hero_closeness_test
