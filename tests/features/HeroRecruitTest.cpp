// The recruit screens opened through the panel manager of the shipped first scene, on the
// bundled tables: "HeroRecruitUI" filled from recruit replies (rows, names, progress and the
// recruit button), its filters, the recruit dialog against the role's silver and a game peer
// (0xA403), the handlers it leaves behind; the soul pop-up "HeroRecruitSoulUI" with its stage
// rows, locks and animated close.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "features/bag/HeroRecruitUI.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/ChestRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_recruit_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;
using Entry = std::array<int32_t, 4>;  // hero, stones needed, silver, stones held

// The three paths ending in a slash are prefixes: a child name is appended straight to them. To
// reach the node itself the slash has to be cut off first, as Shown() does for the grid.
constexpr const char* kRows = "UI Root/Camera/HeroRecruitUI/RealPanel/HeroRecruit/Scroll View/ItemGrid/";
constexpr const char* kFilters = "UI Root/Camera/HeroRecruitUI/RealPanel/TypeBtns/";
constexpr const char* kSoul = "UI Root/Camera/HeroRecruitSoulUI/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// Heroes of the tables' types: 35000021 qi (1), 35000025 qiang (2), 35000002 dao (3),
// 35000022 gong (4), 35000023 mou (5); two rows of types 0 and 6 are added by the fixture.
constexpr int32_t kTypeZero = 35000090, kTypeSix = 35000091;

// Expected wording is looked up in the loaded tables, so a check follows a change of text there.
// It depends on SetUp having run the table lists.
std::string T(const char* key) {
    return XmlFile::Instance().GetText(key);
}

// Each test gets its own world, but the tables, the role data and the battle detail list are
// process-wide singletons. SetUp therefore puts them in a known state and TearDown empties them
// again, so that nothing carries over into the next test.
class HeroRecruit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // The resource root has to be set before any list runs, and the reset comes before the
        // loads so that they start from empty tables. The two extra heroes are added after it, or
        // it would drop them.
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(),
                          LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        // Types 0 and 6 lie just outside the range 1 to 5 that has type words and filters. Race 9
        // serves the same purpose for the country: the first test expects an empty country sprite
        // for such a row.
        for (auto [no, type] : {std::pair{kTypeZero, 0}, std::pair{kTypeSix, 6}}) {
            HeroInfo row;
            row.No = no;
            row.Name = "无类" + std::to_string(type);
            row.Type = type;
            row.Race = 9;
            XmlFile::Instance().AddHeroInfo(row);
        }
        NewPveData::Instance().GetBattleDetailList().clear();
        auto info = std::make_shared<QueryRoleInfoResp>();
        // The silver is exactly the price of the first recruit entry in several tests, so a cost
        // of 5000 is just affordable unless a test sets another amount.
        info->setMoney(5000);
        RoleData::Instance().set_RoleInfoResp(info);
    }
    // The panels are closed and a frame is run while the tables and role data still exist; only
    // then are those cleared.
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        NewPveData::Instance().GetBattleDetailList().clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    // Opens the screen and hands it a reply directly, with no connection involved. The order of
    // the entries matters, since a row's name starts with its position: the third entry becomes
    // "Item03_...". Returns null if the panel or its component is not there, so callers assert on
    // the result before using row paths.
    HeroRecruitUI* Open(const std::vector<Entry>& heroes) {
        Transform* t = world.mgr().OpenUI(HeroRecruitUI::kPanelName);
        auto* screen = t ? t->gameObject()->GetComponent<HeroRecruitUI>() : nullptr;
        if (screen) screen->InitHero(peers::hero::RecruitList(heroes));
        world.Step();
        return screen;
    }
    // Lists the active rows in child order, so rows hidden by a filter are left out. A missing
    // grid also gives an empty list, which an expectation of "no rows" could not tell apart.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        if (GameObject* grid = world.FindAny(std::string(kRows).substr(0, std::string(kRows).size() - 1)))
            for (Transform* row : grid->transform()->children())
                if (row->gameObject()->activeSelf()) names.push_back(row->gameObject()->name());
        return names;
    }
    GameObject* Row(const std::string& name) { return world.FindAny(std::string(kRows) + name); }
    // Appends to the list and never replaces an entry, so records from earlier steps of the same
    // test stay in force. The soul pop-up has to be opened after the call for its rows to reflect
    // the record.
    static void Record(uint8_t type, int16_t chapter, int32_t battle, int32_t left) {
        auto r = std::make_shared<BattleDetailRe>();
        r->setChapterType(type);
        r->setChapterNo(chapter);
        r->setBattleNo(battle);
        r->setCanFightNum(left);
        NewPveData::Instance().GetBattleDetailList().push_back(r);
    }
    // The soul pop-up of a shown row.
    HeroRecruitSoulUI* Soul(const std::string& row) {
        // The pop-up is reached the way a player would, through the row's add button, so the row
        // must be shown. A failed tap returns null, as does a pop-up that did not open.
        if (!world.Tap(std::string(kRows) + row + "/AddBtn")) return nullptr;
        world.Advance(0.5f);  // the opening effect
        Transform* t = world.mgr().GetOpenUI(HeroRecruitSoulUI::kPanelName);
        return t ? t->gameObject()->GetComponent<HeroRecruitSoulUI>() : nullptr;
    }
    // Unlike Shown(), this takes the inactive children too, so an expected empty list means that
    // no stage row exists at all.
    std::vector<std::string> SoulRows() {
        std::vector<std::string> names;
        if (GameObject* grid = world.FindAny(std::string(kSoul) + "ScrollView/Grid"))
            for (Transform* row : grid->transform()->children()) names.push_back(row->gameObject()->name());
        return names;
    }

    testing::ShippedWorld world;
    testsupport::LogCapture log;
};

TEST_F(HeroRecruit, RowsAreNamedByPositionHeroAndTypeAndRecruitOpensAtTheCost) {
    // Heroes 35000021 and 35000025 each appear twice, at positions 1 and 9 and at 2 and 10. The
    // position in the name is what keeps such rows apart.
    HeroRecruitUI* screen = Open({{35000021, 30, 5000, 30}, {35000025, 30, 100, 29}, {35000002, 30, 1, 0},
                                  {35000022, 30, 1, 0}, {35000023, 30, 1, 0}, {kTypeZero, 1, 1, 0},
                                  {kTypeSix, 1, 1, 0}, {99999999, 1, 1, 0}, {35000021, 1, 1, 0}, {35000025, 1, 1, 1}});
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> names = Shown();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], "Item01_35000021_qi");
    EXPECT_EQ(names[4], "Item05_35000023_mou");
    // A hero row whose type has no word still gets the separator, hence the trailing underscore. A
    // hero missing from the table ends after its number, as the next check shows.
    EXPECT_EQ(names[5], "Item06_35000090_");
    EXPECT_EQ(names[7], "Item08_99999999") << "no Hero row: no type word";
    EXPECT_EQ(names[9], "Item10_35000025_qiang");
    EXPECT_TRUE(log.Contains("hero 99999999 has no Hero row"));
    struct Case {
        const char* row;
        const char* progress;
        bool canRecruit;
    };
    // The progress text reads held/needed, the reverse of the order in Entry. With 30 of 30 stones
    // the button is enabled; with 29 of 30 it stays disabled, although 100 silver is well within
    // the 5000 held.
    const Case cases[] = {{"Item01_35000021_qi", "[C96438]30/[-][FEEDD3]30", true},
                          {"Item02_35000025_qiang", "[C96438]29/[-][FEEDD3]30", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(world.LabelText(std::string(kRows) + c.row + "/Soul"), c.progress);
        EXPECT_EQ(Row(std::string(c.row) + "/RecruitBtn")->GetComponent<widgets::UIButton>()->isEnabled(), c.canRecruit);
    }
    EXPECT_EQ(world.LabelText(std::string(kRows) + "Item01_35000021_qi/Name"), "白马银枪");
    EXPECT_EQ(Row("Item01_35000021_qi/Hero/Country")->GetComponent<widgets::UISprite>()->spriteName(), "wei");
    EXPECT_EQ(Row("Item06_35000090_/Hero/Type")->GetComponent<widgets::UISprite>()->spriteName(), "");
    EXPECT_EQ(Row("Item06_35000090_/Hero/Country")->GetComponent<widgets::UISprite>()->spriteName(), "");

    // A reply that counts more heroes than it holds: rows for those it holds, logged.
    auto reply = peers::hero::RecruitList({{35000021, 30, 1, 0}});
    // The count is overwritten after the list was built, so the reply claims 3 heroes and carries
    // 1. The same screen object takes this second reply, which also shows that InitHero can be
    // called again on an open panel.
    reply->setHeroListCount(3);
    screen->InitHero(reply);
    world.Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Item01_35000021_qi"})) << "the earlier rows are replaced";
    EXPECT_TRUE(log.Contains("counts 3 heroes but holds 1"));
}

TEST_F(HeroRecruit, FiltersShowTheirTypeAndTotalShowsEveryRowBackAtTheListsStart) {
    HeroRecruitUI* screen = Open({{35000021, 1, 1, 0}, {35000025, 1, 1, 0}, {35000002, 1, 1, 0}, {35000022, 1, 1, 0},
                                  {35000023, 1, 1, 0}, {kTypeZero, 1, 1, 0}, {kTypeSix, 1, 1, 0}});
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* filter;
        std::vector<std::string> shown;
    };
    // The digit in a filter's name is not the hero type: "2_dao" shows type 3 and "3_qi" type 1.
    // Filtered rows keep their original position in the name. The total comes last, after the
    // single-type filters have hidden rows, so it has to bring them back, including types 0 and 6
    // that no other filter shows.
    const Case cases[] = {
        {"2_dao", {"Item03_35000002_dao"}},     {"3_qi", {"Item01_35000021_qi"}},
        {"4_qiang", {"Item02_35000025_qiang"}}, {"5_gong", {"Item04_35000022_gong"}},
        {"6_mou", {"Item05_35000023_mou"}},
        {"1_total",
         {"Item01_35000021_qi", "Item02_35000025_qiang", "Item03_35000002_dao", "Item04_35000022_gong",
          "Item05_35000023_mou", "Item06_35000090_", "Item07_35000091_"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // The list is scrolled away before every tap; otherwise the offset checks below could pass
        // on a position left by the previous filter.
        screen->mScrollView->set_clipOffset({0, -300});
        ASSERT_TRUE(world.Tap(std::string(kFilters) + c.filter));
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(screen->mScrollView->clipOffset(), engine::Vector2(0, -20));
        EXPECT_EQ(screen->mScrollView->transform()->localPosition(), engine::Vector3(-1, -1, 0));
    }
    // A name without a filter digit changes nothing.
    ASSERT_TRUE(world.Tap(std::string(kFilters) + "2_dao"));
    // The dao filter is tapped first so that the shown rows differ from the full list. "CloseBtn"
    // has no leading digit, and the single dao row must still be the one shown.
    screen->Choose(world.FindAny("UI Root/Camera/HeroRecruitUI/RealPanel/CloseBtn"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Item03_35000002_dao"}));
}

TEST_F(HeroRecruit, OnlyThePanelsOwnTogglesSoundAndNoneKeepsItsHandlerAfterTheClose) {
    // The foreign toggle must exist before the panel opens, or the panel would have had no chance
    // to attach a handler to it and the check would prove nothing.
    GameObject* other = engine::GameObject::Create("OtherScreenToggle");
    auto* outside = other->AddComponent<widgets::UIToggle>();
    HeroRecruitUI* screen = Open({{35000021, 1, 1, 0}});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(outside->onChange.empty()) << "another screen's toggle is left alone";
    auto* own = world.FindAny(std::string(kFilters) + "2_dao")->GetComponent<widgets::UIToggle>();
    ASSERT_NE(own, nullptr);
    // The tab's own look (its toggled objects) and the panel's sound.
    EXPECT_EQ(own->onChange.size(), 2u);
    world.mgr().CloseUI(HeroRecruitUI::kPanelName);
    world.Step();
    EXPECT_EQ(HeroRecruitUI::Instance(), nullptr);
    // Flipping the value guarantees a real change, whichever state the toggle started in.
    outside->Set(!outside->value());  // would call into the destroyed panel before
    EXPECT_TRUE(outside->onChange.empty());
    engine::Destroy(other);
    world.Step();
}

// Adds a live connection to a local peer, so that a test can check what the client actually sends.
class HeroRecruitPeer : public HeroRecruit {
protected:
    void SetUp() override {
        // The base set-up runs first because connecting steps the world through the callback,
        // which needs it booted. The wait for the peer's side runs only if the client's side
        // connected.
        HeroRecruit::SetUp();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        HeroRecruit::TearDown();
        testing::ResetGameConnection();
    }
    // Counts every matching message since the peer started, not since the last case, so
    // expectations later in a test include the earlier sends.
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    peers::GamePeer peer;
};

TEST_F(HeroRecruitPeer, TheDialogsOkMergesWhenTheSilverReachesThePrice) {
    struct Case {
        int32_t silver;
        bool sent;
    };
    // The two amounts sit on either side of the limit: 4999 is one short of the price, 5000 equals
    // it and is enough. The refused case has to come first, as its expected count of zero would
    // fail after a send.
    for (const Case c : {Case{4999, false}, Case{5000, true}}) {
        SCOPED_TRACE(c.silver);
        RoleData::Instance().get_RoleInfoResp()->setMoney(c.silver);
        ASSERT_NE(Open({{35000021, 30, 5000, 30}}), nullptr);
        ASSERT_TRUE(world.Tap(std::string(kRows) + "Item01_35000021_qi/RecruitBtn"));
        world.Step();
        EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
                  XmlFile::Instance().GetText("HeroRecruit_01", {"5000", "白马银枪"}));
        ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
        world.Step(2);
        if (c.sent) {
            ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA403));
            std::vector<uint8_t> payload;
            // The loop keeps the last matching message. Its final four bytes are the hero number,
            // high byte first: 2 * 16777216 + 22 * 65536 + 14 * 256 + 213 = 35000021.
            for (const auto& r : peer.received())
                if (r.id == 0xA403) payload = r.payload;
            ASSERT_GE(payload.size(), 4u);
            EXPECT_EQ(std::vector<uint8_t>(payload.end() - 4, payload.end()), (std::vector<uint8_t>{2, 22, 14, 213}))
                << "hero 35000021";
        } else {
            EXPECT_EQ(world.LabelText(kTip), T("HeroRecruit_02"));
            // An absent message cannot be waited for, so a short pause gives a wrongly sent one
            // time to arrive before counting.
            std::this_thread::sleep_for(100ms);
            EXPECT_EQ(Count(0xA403), 0u);
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
    // Cancel sends nothing.
    ASSERT_NE(Open({{35000021, 30, 5000, 30}}), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kRows) + "Item01_35000021_qi/RecruitBtn"));
    world.Step();
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonCancel"));
    world.Step(2);
    EXPECT_FALSE(world.mgr().GetOpenUI("SystemInfoPanel"));
    // The one message counted here is the send from the 5000 case above; a cancel that sent
    // anything would make it two.
    EXPECT_EQ(Count(0xA403), 1u);
}

TEST_F(HeroRecruit, TheSoulPopUpListsTheStonesStagesWithTheirLocks) {
    // The order fixes the row names used below: 35000022 is Item01, 35000021 is Item02 and the
    // type 0 hero is Item04.
    ASSERT_NE(Open({{35000022, 30, 1, 12}, {35000021, 30, 1, 7}, {35000023, 30, 1, 0}, {kTypeZero, 1, 1, 0}}), nullptr);
    // A first description entry alone, though a stage follows it.
    ASSERT_NE(Soul("Item01_35000022_gong"), nullptr);
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "LabelName"), "长弓射手碎片");
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "LabelProgress"), "[F17447]12/[-][86675C]30");
    EXPECT_TRUE(world.FindAny(std::string(kSoul) + "LabelDrop")->activeSelf());
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "LabelDrop"), "招募活动中获得");
    EXPECT_TRUE(SoulRows().empty());
    EXPECT_NE(world.FindAny(std::string(kSoul) + "Info/Hero"), nullptr) << "the copied hero block";
    world.mgr().CloseUI(HeroRecruitSoulUI::kPanelName);
    world.Step();

    // Chapter 9 has no row: skipped; the elite stage is locked without an elite record.
    Record(1, 1, 10101, 4);
    ASSERT_NE(Soul("Item02_35000021_qi"), nullptr);
    // A stage row is named by challenge type, chapter and battle, so the record (1, 1, 10101)
    // matches "1-1-10101". The locked elite stage carries a prefix in front of the same three
    // parts.
    EXPECT_EQ(SoulRows(), (std::vector<std::string>{"1-1-10101", "Wei-2-1-20101"}));
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "ScrollView/Grid/1-1-10101/Info/LabelChapterName"), "初战");
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "ScrollView/Grid/1-1-10101/Info/LabelChapter"), "1");
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "ScrollView/Grid/Wei-2-1-20101/Info/LabelProgress"),
              "[37302A]" + XmlFile::Instance().GetFixedText("HeroRecruitSoulUI_1"));
    // Tapping a locked stage gives the tip and leaves the recruit screen open.
    ASSERT_TRUE(world.Tap(std::string(kSoul) + "ScrollView/Grid/Wei-2-1-20101"));
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), T("soul_pass"));
    EXPECT_TRUE(world.mgr().GetOpenUI(HeroRecruitUI::kPanelName));
    world.mgr().CloseUI(HeroRecruitSoulUI::kPanelName);
    world.Step();

    // An elite record: the row carries its challenge type, so its walk names the elite stage.
    Record(2, 1, 20101, 2);
    ASSERT_NE(Soul("Item02_35000021_qi"), nullptr);
    EXPECT_EQ(SoulRows(), (std::vector<std::string>{"1-1-10101", "2-1-20101"}));
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "ScrollView/Grid/2-1-20101/Info/LabelProgress"),
              "[37302A]([-][366C07]2[-][37302A]/3)");
    world.mgr().CloseUI(HeroRecruitSoulUI::kPanelName);
    world.Step();

    // A hero without a HeroUpStar row: the hero block only.
    ASSERT_NE(Soul("Item04_35000090_"), nullptr);
    EXPECT_TRUE(SoulRows().empty());
    EXPECT_EQ(world.LabelText(std::string(kSoul) + "LabelProgress"), "");
}

TEST_F(HeroRecruit, TheBackButtonShrinksThePopUpAndClosesItAfterAFifthOfASecond) {
    ASSERT_NE(Open({{35000021, 30, 1, 7}}), nullptr);
    HeroRecruitSoulUI* soul = Soul("Item01_35000021_qi");
    ASSERT_NE(soul, nullptr);
    ASSERT_TRUE(world.Tap(std::string(kSoul) + "BtnBack"));
    // Two steps bracket the closing time of 0.2 seconds: at 0.1 the pop-up is still open but
    // already smaller than full size, at 0.3 it is gone while the recruit screen beneath stays.
    world.Advance(0.1f);
    EXPECT_TRUE(world.mgr().GetOpenUI(HeroRecruitSoulUI::kPanelName));
    EXPECT_LT(world.FindAny(std::string(kSoul).substr(0, std::string(kSoul).size() - 1))->transform()->localScale().x, 1.0f);
    world.Advance(0.2f);
    EXPECT_FALSE(world.mgr().GetOpenUI(HeroRecruitSoulUI::kPanelName));
    EXPECT_TRUE(world.mgr().GetOpenUI(HeroRecruitUI::kPanelName));
}

}  // namespace
}  // namespace game::hero_recruit_test
