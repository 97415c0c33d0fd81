// The gem screen and the better-equipment suggestion as the player meets them, opened through
// UIMgr on the bundled tables and prefabs: the grid filler, the compose checks and bag changes,
// the mosaic checks, removal with and without its dialog, the replies redrawing the screen, and
// the suggestion's cards, equip requests at the game peer and its replies.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "features/hero/AdvancedEquipPanel.h"
#include "features/magic/GemPanel.h"
#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "tables/LoadDataFormXML.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/PveWire.h"
#include "protocol/bag/BagMsgReceiver.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::gem_panel_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

// These prefixes end in a slash, so a test appends a path relative to the screen; a prefix without
// it would name an object that is not there.
constexpr const char* kGem = "UI Root/Camera/GemPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
// Bundled gems: life 38200001 (level 1, taken out for nothing) makes 38200005 (3 each, 500
// silver); attack 38200002 and magic defence 38200003 (level 1, 10 silver out) make 38200006 and
// 38200007. The sword 36000001 is of slot 1.
constexpr int32_t kLife1 = 38200001, kAttack1 = 38200002, kMDef1 = 38200003, kLife2 = 38200005, kAttack2 = 38200006;
// The table number of the sword, which says what kind of piece it is. kPiece below is the id of
// the one sword worn, and the requests carry that id, not this number.
constexpr int32_t kSword = 36000001;
constexpr int32_t kPiece = 501;

// The item type is 5 for whatever is built here, the non-gem 38100001 included. A test that
// expects the screen to pass over that item therefore shows that it is told from the gems by
// something other than its type.
std::shared_ptr<BagItemRe> Item(int32_t id, int32_t no, int32_t count) {
    auto r = std::make_shared<BagItemRe>();
    r->setItemId(id);
    r->setItemNo(no);
    r->setItemNum(count);
    r->setItemType(5);
    return r;
}

// Builds the worn sword with gems given as pairs of seat and gem number. Seats count from 1, and a
// seat left out stays empty: {{1, kAttack1}} is later drawn as 1_38200002, 2_0, 3_0, 4_0, 5_0.
std::shared_ptr<EquipDetailRe> Sword(std::vector<std::pair<uint8_t, int32_t>> stones) {
    auto piece = Piece(kSword, 1);
    // The id goes into both the piece and its equip info, because both records have a field for
    // it; keep the two equal when changing one.
    piece->setEquipId(kPiece);
    piece->getEquipInfo()->setEquipId(kPiece);
    piece->getEquipInfo()->setHeroId(1);
    RecordList<EquipStoneRe> list;
    for (auto [seat, no] : stones) {
        auto s = std::make_shared<EquipStoneRe>();
        s->setSeat(seat);
        s->setStoneNo(no);
        list.push_back(s);
    }
    piece->getEquipInfo()->setStoneList(std::move(list));
    return piece;
}

class GemPanelTest : public CityWorld {
protected:
    // The starting state the expected numbers rest on: an attack gem in seat 1, 20000 silver, and
    // four kinds of gem plus one non-gem in the bag. Seven life gems at 3 each allow two composes
    // with one left over, so changing a count here changes the expected requests and labels below.
    void SetUp() override {
        WearOnMainHero({Sword({{1, kAttack1}})});
        SetMoney(20000);
        BagItemData::Instance().InitBagItemList(
            {Item(601, kLife1, 7), Item(602, kAttack1, 2), Item(603, kMDef1, 4), Item(604, kLife2, 1), Item(605, 38100001, 5)});
    }
    // The panels are closed and given a frame before the bag is cleared, so that they do not meet
    // an emptied bag while still open. Either panel may already be gone, hence the check before
    // closing.
    void TearDown() override {
        for (const char* name : {"GemPanel", "AdvancedEquipPanel"})
            if (world.mgr().GetOpenUI(name)) world.mgr().CloseUI(name);
        world.Step();
        BagItemData::Instance().Clear();
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        NetMessageConfig::getInstance().Reset();
    }
    // Puts a new record in place of the old one instead of changing its money, so whatever else a
    // test had set in the role info is back at its default afterwards.
    static void SetMoney(int32_t silver) {
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setMoney(silver);
        RoleData::Instance().set_RoleInfoResp(info);
    }
    // Hero 0 means no preset, and the slot is then ignored. A null return follows an EXPECT, not
    // an ASSERT, since an ASSERT cannot be used in a function that returns a value; callers
    // therefore assert the result themselves.
    GemPanel* Open(int32_t heroId = 0, int32_t slot = 0) {
        engine::Transform* t = world.mgr().OpenUI("GemPanel");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        auto* panel = t->gameObject()->GetComponent<GemPanel>();
        // The preset is handed over before the first frame runs, so that the screen already has it
        // when it first draws its mosaic page.
        if (heroId != 0) panel->SetDefaultMosaicEquip(heroId, slot);
        world.Step();
        world.Step();
        return panel;
    }
    // For the tests that look at what is sent. The message configuration is loaded and the role id
    // source set before the connection is made, so the first request already goes out with the
    // right head. Tests that skip this hand their replies straight to the receivers.
    void Connect(peers::GamePeer& peer) {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The plus sign turns the lambda, which captures nothing, into a plain function pointer.
        Client::SetRoleIdSource(+[] { return kOwnId; });
        // Frames keep running while the socket connects; the second wait is for the peer's side,
        // so that no test sends before the peer has its client.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The bodies of the messages of that id the peer received, heads stripped.
    static std::vector<Bytes> Bodies(const peers::GamePeer& peer, int32_t id) {
        std::vector<Bytes> out;
        // The head is cut off by its length and its content is not compared here. A payload
        // shorter than the head is left out of the result, so it does not count in WaitFor either.
        const size_t head = ClientHead(kOwnId, id).size();
        for (const auto& r : peer.received())
            if (r.id == id && r.payload.size() >= head) out.emplace_back(r.payload.begin() + static_cast<std::ptrdiff_t>(head), r.payload.end());
        return out;
    }
    // The count is the total since the peer was created, not the number of new messages, so a
    // second request of the same id is awaited with 2. It is also a minimum: the tests compare the
    // whole list afterwards to catch a message too many.
    bool WaitFor(peers::GamePeer& peer, int32_t id, size_t count) {
        return testing::RunFramesUntil([&] { return Bodies(peer, id).size() >= count; }, [this] { world.Step(); }, 5.0f);
    }
    std::string Tip() const { return world.LabelText(kTip); }
    // A gem's cell is named after its gem number, so Cell(kCGrid, 38200001) gives the path of the
    // life gem's cell on the compose page.
    std::string Cell(const std::string& grid, int32_t no) const { return std::string(kGem) + grid + std::to_string(no); }
    static constexpr const char* kCGrid = "Compose/Right/ScrollView/Grid/";
    static constexpr const char* kMGrid = "Mosaic/Right/ScrollView/Grid/";
    // The names of the children of a grid, in child order.
    std::vector<std::string> Children(const std::string& path) const {
        std::vector<std::string> out;
        engine::GameObject* go = world.FindAny(path);
        // A path that does not exist gives an empty list, the same as a grid without children.
        if (!go) return out;
        for (int i = 0; i < go->transform()->childCount(); ++i) out.push_back(go->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    // The seats as drawn, named by seat and gem number with an underscore between; a gem number of
    // 0 marks an empty seat.
    std::vector<std::string> Seats() const { return Children(std::string(kGem) + "Mosaic/Right/CurGemGrid"); }
    // Hands a bag change straight to the receiver, so no connection is needed. The counts are new
    // totals, not differences: an entry with 1 leaves one gem, and an entry with 0 takes the gem
    // out of the bag.
    void Notice(std::vector<std::shared_ptr<BagItemRe>> entries) {
        auto notice = std::make_shared<QueryItemResp>();
        notice->setResult(1);
        notice->setList(RecordList<BagItemRe>(entries.begin(), entries.end()));
        BagMsgReceiver::OnRespBagItemChange(0xD101, nullptr, notice);
    }
    // Taps a button that should be refused and compares the tip with the text table's entry for
    // the key. The tip is closed again at the end, so that the next check cannot pass on a text
    // left from this one.
    void TapTip(const std::string& path, const char* key) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(world.Tap(std::string(kGem) + path));
        world.Step();
        EXPECT_EQ(Tip(), XmlFile::Instance().GetText(key));
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.Step();
    }
};

// ---- the grid filler ------------------------------------------------------------------------

TEST_F(GemPanelTest, TheGridFillerPadsToTheMinimumCompletesTheLastRowAndTakesSurplusFromTheEnd) {
    // The expected count follows from the filled cells rounded up to whole rows of five, but never
    // under minCount. With 21 filled that is 25, so of 9 empty cells 4 stay and 5 go; with 3
    // filled a row would end at 5, and the minimum makes it 20.
    struct Case {
        const char* what;
        int filled, empty, minCount;
        int expected;  // cells after
    };
    const Case cases[] = {
        {"23 filled, 5 per line: two empty complete the row", 23, 0, 20, 25},
        {"20 filled and surplus empty: exactly 20", 20, 5, 20, 20},
        {"3 filled: padded to the minimum", 3, 0, 20, 20},
        {"exactly the minimum: untouched", 12, 8, 20, 20},
        {"21 filled with 9 empty: 4 kept to end the row", 21, 9, 20, 25},
    };
    engine::GameObject* holder = engine::GameObject::Create("GridHolder");
    holder->transform()->SetParent(world.camera(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = engine::GameObject::Create("Grid");
        go->transform()->SetParent(holder->transform(), false);
        auto* grid = go->AddComponent<widgets::UIGrid>();
        grid->maxPerLine = 5;
        std::vector<engine::GameObject*> empties;
        for (int i = 0; i < c.filled; ++i)
            CommonItemShow::Create(go->transform(), 1, kLife1, 1, -1, false, -1, false, false, nullptr)->gameObject()->set_name(
                std::string("f").append(std::to_string(i)));
        // An empty cell is made with item number 0 and count 0, which is what IsNull reports on
        // below. The names e0, e1 and so on record the order in which the cells were added.
        for (int i = 0; i < c.empty; ++i) {
            auto* cell = CommonItemShow::Create(go->transform(), 1, 0, 0, -1, false, -1, false, false, nullptr);
            cell->gameObject()->set_name(std::string("e").append(std::to_string(i)));
            empties.push_back(cell->gameObject());
        }
        GemPanel::ReFillItemGrid(grid, c.minCount);
        // The cells are counted after a frame, when those taken out have left the grid.
        world.Step();
        EXPECT_EQ(go->transform()->childCount(), c.expected);
        int filledLeft = 0;
        // Gathers the names of the empty cells left over. Only as many as the case began with are
        // compared, since the cells added as padding have names of their own; in the last case e0
        // to e3 must remain, which shows that e4 to e8 were the ones removed.
        std::vector<std::string> emptyNames;
        for (int i = 0; i < go->transform()->childCount(); ++i) {
            auto* cell = go->transform()->GetChild(i)->gameObject()->GetComponent<CommonItemShow>();
            ASSERT_TRUE(cell);
            if (!cell->IsNull()) ++filledLeft;
            else emptyNames.push_back(cell->gameObject()->name());
        }
        EXPECT_EQ(filledLeft, c.filled) << "filled cells stay";
        // Kept empty cells are the first ones, in order.
        for (size_t i = 0; i < emptyNames.size() && i < static_cast<size_t>(c.empty); ++i)
            EXPECT_EQ(emptyNames[i], std::string("e").append(std::to_string(i)));
    }
}

// ---- compose --------------------------------------------------------------------------------

TEST_F(GemPanelTest, TheComposeChecksRefuseInOrderAndComposeAllSendsWhatTheBagAllows) {
    peers::GamePeer peer;
    Connect(peer);
    GemPanel* gems = Open();
    ASSERT_TRUE(gems);
    EXPECT_TRUE(world.IsVisible(std::string(kGem) + "Mosaic")) << "the mosaic page first";
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Bg/PageBtns/ComposeBtn"));
    EXPECT_TRUE(world.IsVisible(std::string(kGem) + "Compose"));
    EXPECT_FALSE(world.IsVisible(std::string(kGem) + "Mosaic"));
    EXPECT_TRUE(world.IsVisible(std::string(kGem) + "Bg/PageBtns/ComposeBtn/DisLabel"));
    EXPECT_EQ(Children(std::string(kGem) + "Compose/Right/ScrollView/Grid").size(), 20u) << "four gems padded to 20";

    // No gem is chosen yet, which is the first thing refused. The checks below follow in order:
    // highest level, too few gems, too little silver.
    TapTip("Compose/Left/BtnComposeAll", "compose_gem_null");
    // The highest level: its notice, and both buttons refused.
    ASSERT_TRUE(world.Tap(Cell(kCGrid, kLife2)));
    EXPECT_TRUE(world.IsVisible(std::string(kGem) + "Compose/Left/MaxTip"));
    EXPECT_FALSE(world.IsVisible(std::string(kGem) + "Compose/Left/MoneySp"));
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/CurGem/Level"), "LV.2");
    // The bag holds a single gem of this level, which would be too few as well; that the tip
    // speaks of the level shows that it is checked before the count.
    TapTip("Compose/Left/BtnComposeOnce", "compose_gem_max");
    TapTip("Compose/Left/BtnComposeAll", "compose_gem_max");
    // Two attack gems of three.
    ASSERT_TRUE(world.Tap(Cell(kCGrid, kAttack1)));
    // The red colour code in front of the 2 marks the shortage. With enough gems, as for the life
    // gem below, the number has the same colour as the rest.
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/CostNum"), "[ff0000]2[623707]/3");
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/NextGem/Attri"), "[623707]攻击宝石二级:[06b21a]100");
    // The role still has 20000 silver here, so the number of gems is the sole reason for the
    // refusal.
    TapTip("Compose/Left/BtnComposeAll", "compose_gem_not_enough");
    // Seven life gems make two, which the money must cover in full.
    ASSERT_TRUE(world.Tap(Cell(kCGrid, kLife1)));
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/CostNum"), "[623707]7/3");
    // The price shown is for one compose, though composing all would make two and cost 1000.
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/Cost"), "500");
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/CurGem/Attri"), "[623707]生命宝石一级:[ae7017]200");
    // One silver short of the 2 x 500 that composing all costs. It is refused outright and not cut
    // down to one compose, while a single compose at 500 still goes through.
    SetMoney(999);
    TapTip("Compose/Left/BtnComposeAll", "money_not_enough");
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Compose/Left/BtnComposeOnce"));
    // The peer has no answer scripted, so the wait for a reply that the request brings up is ended
    // by hand before the next tap.
    NetDelayMgr::Instance().CloseLoadingUI();
    // Exactly the price of two composes, the lowest amount that is accepted.
    SetMoney(1000);
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Compose/Left/BtnComposeAll"));
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(WaitFor(peer, 0xAC02, 2));
    // The last field is how many gems to make, not how many are used up: 1 from the single button,
    // then 2 for seven gems at 3 each.
    EXPECT_EQ(Bodies(peer, 0xAC02), (std::vector<Bytes>{Wire().i32(kLife1).i32(kLife2).i16(1).b,
                                                         Wire().i32(kLife1).i32(kLife2).i16(2).b}))
        << "nothing was sent for the refusals";
}

TEST_F(GemPanelTest, TheComposeReplyShowsTheMarkAndTheBagNoticeRedrawsTheCounts) {
    GemPanel* gems = Open();
    ASSERT_TRUE(gems);
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Bg/PageBtns/ComposeBtn"));
    ASSERT_TRUE(world.Tap(Cell(kCGrid, kLife1)));

    auto reply = std::make_shared<CompStoneResp>();
    reply->setResult(1);
    reply->setSourceType(1);
    // The silver for two composes at 500 each, matching the bag notice below.
    reply->setSourceChange(-1000);
    HeroMsgReceiver::OnRespGemCompose(0xAC03, nullptr, reply);
    // Two composes use six life gems, so 7 - 6 = 1 remains and the next level goes from 1 to 3.
    // The notice also names the gem selected at the moment, whose cost line must follow the new
    // count.
    Notice({Item(601, kLife1, 1), Item(604, kLife2, 3)});
    world.Step();
    const std::string mark = std::string(kGem) + "Compose/Success";
    EXPECT_TRUE(world.IsVisible(mark));
    EXPECT_EQ(world.LabelText(Cell(kCGrid, kLife1) + "/Num"), "1");
    EXPECT_EQ(world.LabelText(Cell(kCGrid, kLife2) + "/Num"), "3");
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/CostNum"), "[ff0000]1[623707]/3") << "the selection redrawn";
    // A second success within 0.8 s restarts the mark's time.
    world.Advance(0.6f);
    HeroMsgReceiver::OnRespGemCompose(0xAC03, nullptr, reply);
    world.Advance(0.5f);
    EXPECT_TRUE(world.IsVisible(mark)) << "1.1 s after the first, 0.5 s after the second";
    // Now 0.9 s after the second reply, so the mark's 0.8 s are over.
    world.Advance(0.4f);
    EXPECT_FALSE(world.IsVisible(mark));

    // Bag changes: a non-gem ignored, a new gem into the first empty cell, the selected gem at 0.
    const auto before = Children(std::string(kGem) + "Compose/Right/ScrollView/Grid");
    Notice({Item(605, 38100001, 9)});
    EXPECT_EQ(Children(std::string(kGem) + "Compose/Right/ScrollView/Grid"), before);
    Notice({Item(606, kAttack2, 2)});
    auto after = Children(std::string(kGem) + "Compose/Right/ScrollView/Grid");
    ASSERT_EQ(after.size(), 20u);
    // The four gems of the starting bag fill cells 0 to 3, so index 4 is the first empty one.
    EXPECT_EQ(after[4], std::to_string(kAttack2)) << "the first empty cell took it";
    Notice({Item(601, kLife1, 0)});
    after = Children(std::string(kGem) + "Compose/Right/ScrollView/Grid");
    // The life gem's cell is removed, which leaves 19, and one empty cell is added to get back to
    // 20.
    EXPECT_EQ(after.size(), 20u) << "padded again";
    EXPECT_EQ(std::count(after.begin(), after.end(), std::to_string(kLife1)), 0);
    // With its gem gone the selection falls back to 0, which stands for no gem chosen, and the
    // cost line is emptied with it.
    EXPECT_EQ(gems->stComposeGemNo, 0);
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Compose/Left/CostNum"), "");
    EXPECT_FALSE(world.IsVisible(std::string(kGem) + "Compose/Left/AttriArrow"));
    // The capture starts after the notice that removed the gem, so the line can only come from the
    // second one, which names a gem the page no longer has.
    testsupport::LogCapture log;
    Notice({Item(601, kLife1, 0)});
    EXPECT_TRUE(log.Contains("当前消耗的宝石不存在 38200001"));
}

// ---- mosaic ---------------------------------------------------------------------------------

TEST_F(GemPanelTest, TheMosaicPageOpensOnThePresetPieceAndInlaysAGemOfANewKind) {
    peers::GamePeer peer;
    Connect(peer);
    GemPanel* gems = Open(1, 1);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->stMosaicHeroId, 1);
    EXPECT_EQ(gems->stMosaicEquipIndex, 1);
    // Five seats are drawn whatever the piece holds; the attack gem is in seat 1 from the fixture.
    EXPECT_EQ(Seats(), (std::vector<std::string>{"1_38200002", "2_0", "3_0", "4_0", "5_0"}));
    EXPECT_TRUE(world.IsVisible(std::string(kGem) + "Mosaic/Equips/EquipGrid/1/Selected"));
    EXPECT_EQ(Children(std::string(kGem) + "Mosaic/Head"), (std::vector<std::string>{"1"}));

    // Two separate choices are missing here: the mosaic button wants a gem from the bag, the
    // remove button a seat with a gem in it.
    TapTip("Mosaic/Right/BtnMosaic", "mosaic_gem_null");
    TapTip("Mosaic/Right/BtnRemove", "remove_gem_null");
    // Another attack gem, of another level: refused; reselecting changes nothing.
    Notice({Item(606, kAttack2, 1)});
    ASSERT_TRUE(world.Tap(Cell(kMGrid, kAttack2)));
    ASSERT_TRUE(world.Tap(Cell(kMGrid, kAttack2)));
    EXPECT_EQ(gems->stMosaicGemNo, kAttack2);
    // The piece holds attack gem 38200002 and the chosen one is 38200006, so the refusal goes by
    // the kind of gem and not by equal numbers.
    TapTip("Mosaic/Right/BtnMosaic", "mosaic_gem_repeat");
    ASSERT_TRUE(world.Tap(Cell(kMGrid, kMDef1)));
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Mosaic/Right/GemInfo"), "[623707]法防宝石 法防宝石一级：[ae7017]30");
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Right/BtnMosaic"));
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(WaitFor(peer, 0xAC00, 1));
    // Hero, piece id, 0 for putting in, gem, seat. The seat is not chosen by the player: seat 1 is
    // taken, so the gem goes to seat 2, the first empty one.
    EXPECT_EQ(Bodies(peer, 0xAC00), (std::vector<Bytes>{Wire().i32(1).i32(kPiece).u8(0).i32(kMDef1).u8(2).b}));

    // The reply: the piece with both gems, the seats redrawn.
    auto info = Sword({{1, kAttack1}, {2, kMDef1}})->getEquipInfo();
    auto reply = std::make_shared<InlayStoneResp>();
    reply->setResult(1);
    reply->setHeroId(1);
    reply->setEquipId(kPiece);
    reply->setEquipInfo(info);
    HeroMsgReceiver::OnRespGemMosaic(0xAC01, nullptr, reply);
    EXPECT_EQ(Seats(), (std::vector<std::string>{"1_38200002", "2_38200003", "3_0", "4_0", "5_0"}));
    EXPECT_EQ(gems->stMosaicGemNo, kMDef1) << "the bag gem stays selected";
}

TEST_F(GemPanelTest, FullSeatsAreRefusedBeforeThePieceAndAPieceMissingIsRefusedAfter) {
    // Replaces the fixture's sword before the screen opens. Seat 3 holds the second level life
    // gem, so the life gem tapped below would also be a repeated kind; the tip shows that full
    // seats are checked before that.
    WearOnMainHero({Sword({{1, 38200002}, {2, 38200003}, {3, 38200005}, {4, 38200006}, {5, 38200007}})});
    GemPanel* gems = Open(1, 1);
    ASSERT_TRUE(gems);
    ASSERT_TRUE(world.Tap(Cell(kMGrid, kLife1)));
    TapTip("Mosaic/Right/BtnMosaic", "mosaic_gem_full");
    // The slot of a piece gone from the hero keeps its seats drawn; full is still checked first.
    HeroData::Instance().GetMainHeroInfo()->setEquipList({});
    TapTip("Mosaic/Right/BtnMosaic", "mosaic_gem_full");
    gems->stMosaicEquipIndex = 0;
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Equips/EquipGrid/2"));
    EXPECT_EQ(Seats(), (std::vector<std::string>{"1_0", "2_0", "3_0", "4_0", "5_0"})) << "an empty slot clears the seats";
    // The bag gem tapped earlier is still chosen and the seats are now empty, so the missing piece
    // is what remains to be refused.
    TapTip("Mosaic/Right/BtnMosaic", "mosaic_equip_null");
}

TEST_F(GemPanelTest, AGemThatCostsNothingComesOutAtOnceAndOneWithACostThroughTheDialog) {
    // The free life gem and the attack gem that costs 10 silver, with seat 2 left empty between
    // them for the first tap.
    WearOnMainHero({Sword({{1, kLife1}, {3, kAttack1}})});
    peers::GamePeer peer;
    Connect(peer);
    GemPanel* gems = Open(1, 1);
    ASSERT_TRUE(gems);
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Right/CurGemGrid/2_0"));
    EXPECT_EQ(gems->stRemoveGemIndex, 0) << "an empty seat is not chosen";
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Right/CurGemGrid/1_38200001"));
    // Holds the seat number counted from 1, so 0 is free to mean that no seat is chosen.
    EXPECT_EQ(gems->stRemoveGemIndex, 1);
    EXPECT_EQ(world.LabelText(std::string(kGem) + "Mosaic/Right/GemInfo"), "[623707]生命宝石 生命宝石一级：[ae7017]200");
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Right/BtnRemove"));
    NetDelayMgr::Instance().CloseLoadingUI();
    EXPECT_FALSE(world.mgr().GetOpenUI("SystemInfoPanel")) << "no dialog at cost 0";
    ASSERT_TRUE(WaitFor(peer, 0xAC00, 1));

    // The first removal was never answered, so the seats are still drawn as before and seat 3
    // keeps its name.
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Right/CurGemGrid/3_38200002"));
    ASSERT_TRUE(world.Tap(std::string(kGem) + "Mosaic/Right/BtnRemove"));
    world.Step();
    EXPECT_EQ(world.LabelText(std::string(kDialog) + "LabelContent"),
              XmlFile::Instance().GetText("remove_gem_ask", {"10", "攻击宝石"}));
    EXPECT_EQ(Bodies(peer, 0xAC00).size(), 1u) << "nothing before the confirmation";
    ASSERT_TRUE(world.Tap(std::string(kDialog) + "ButtonEnter"));
    NetDelayMgr::Instance().CloseLoadingUI();
    ASSERT_TRUE(WaitFor(peer, 0xAC00, 2));
    // The same message as for putting a gem in, with 1 in place of 0 as the action; the seat is
    // the one tapped, 1 and then 3.
    EXPECT_EQ(Bodies(peer, 0xAC00), (std::vector<Bytes>{Wire().i32(1).i32(kPiece).u8(1).i32(kLife1).u8(1).b,
                                                         Wire().i32(1).i32(kPiece).u8(1).i32(kAttack1).u8(3).b}));
}

// ---- the better-equipment suggestion ---------------------------------------------------------

class AdvancedEquipTest : public GemPanelTest {
protected:
    // Looks the pieces up in the bag by id, so the bag must be filled before this is called. Init
    // gets the pieces and the matching id texts in the same order, and it runs before the panel's
    // first frame.
    AdvancedEquipPanel* Offer(const std::vector<int32_t>& ids) {
        std::vector<std::shared_ptr<EquipDetailRe>> pieces;
        std::vector<std::string> texts;
        for (int32_t id : ids) {
            pieces.push_back(BagItemData::Instance().GetEquipDetailById(id));
            texts.push_back(std::to_string(id));
        }
        engine::Transform* t = world.mgr().OpenUI("AdvancedEquipPanel");
        EXPECT_TRUE(t);
        auto* offer = t ? t->gameObject()->GetComponent<AdvancedEquipPanel>() : nullptr;
        if (offer) offer->Init(pieces, texts);
        world.Step();
        return offer;
    }
    std::string CardName() const {
        return world.LabelText("UI Root/Camera/AdvancedEquipPanel/BottomRight/RealPanel/Info/ScrollView/Grid/AdvancedEquip/Info/LabelChapterName");
    }
    // Stands in for the server's answer by calling the receiver directly; the peer in these tests
    // records the requests and answers none.
    void Reply(bool ok) {
        auto r = std::make_shared<OperateEquipResp>();
        r->setResult(ok ? 1 : 0);
        r->setHeroId(1);
        r->setAction(1);
        HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, r);
        world.Step();
    }
    static constexpr const char* kEquipBtn =
        "UI Root/Camera/AdvancedEquipPanel/BottomRight/RealPanel/Info/ScrollView/Grid/AdvancedEquip/Info/BtnEquip";
};

TEST_F(AdvancedEquipTest, CardsComeFromTheEndEachTapSendsOneEquipAndTheReplyBringsTheNext) {
    auto bagPiece = [](int32_t id, int32_t no) {
        auto p = Piece(no, 1);
        p->setEquipId(id);
        p->getEquipInfo()->setEquipId(id);
        return p;
    };
    // Piece 703 comes last in the offer and so is shown first. The tables' numbers differ from
    // piece to piece, which lets the card's name tell which one is shown.
    BagItemData::Instance().InitEquipDetailList(
        {bagPiece(701, 36000001), bagPiece(702, 36000003), bagPiece(704, 36000002), bagPiece(703, 36000007)});
    peers::GamePeer peer;
    Connect(peer);
    AdvancedEquipPanel* offer = Offer({701, 702, 704, 703});
    ASSERT_TRUE(offer);
    EXPECT_EQ(world.LabelText("UI Root/Camera/AdvancedEquipPanel/BottomRight/RealPanel/Info/LabelName"),
              XmlFile::Instance().GetText("AdvancedEquip_Title"));
    std::vector<std::string> names;
    names.push_back(CardName());
    // Long enough for the slide to end; the panel must stand exactly at its shown position before
    // the button is tapped.
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(offer->transform()->localPosition().x, AdvancedEquipPanel::kShownX) << "slid in";
    ASSERT_TRUE(world.Tap(kEquipBtn));
    NetDelayMgr::Instance().CloseLoadingUI();
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(offer->transform()->localPosition().x, AdvancedEquipPanel::kHiddenX) << "slid out";
    // A refused reply does not move the panel on: it stays slid out, the cursor already on the
    // next card, and the card shown is the one sent.
    Reply(false);
    // Indexes count from 0 in the offer 701, 702, 704, 703: the card sent was at 3, and the cursor
    // went to 2 (piece 704) with the tap, not with the reply.
    EXPECT_EQ(offer->m_cursor, 2);
    EXPECT_EQ(CardName(), names[0]);
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(offer->transform()->localPosition().x, AdvancedEquipPanel::kHiddenX) << "still slid out";
    // The next card's piece has left the bag meanwhile: skipped to the one before it.
    BagItemData::Instance().InitEquipDetailList({bagPiece(701, 36000001), bagPiece(702, 36000003)});
    {
        testsupport::LogCapture log;
        // The cursor stands on 704, which the bag no longer has. That piece is logged and passed
        // over, and the card for 702 comes up in the same reply.
        Reply(true);
        EXPECT_TRUE(log.Contains("suggestion 704"));
    }
    names.push_back(CardName());
    world.Advance(0.3f);
    ASSERT_TRUE(world.Tap(kEquipBtn));
    NetDelayMgr::Instance().CloseLoadingUI();
    Reply(true);
    names.push_back(CardName());
    // The names belong to 703, 702 and 701 in that order; 704 was skipped and so has no card here.
    EXPECT_EQ(names, (std::vector<std::string>{"[452916]" + CommonUtilsDisplay::GetEquipName(36000007, -1),
                                               "[452916]" + CommonUtilsDisplay::GetEquipName(36000003, -1),
                                               "[452916]" + CommonUtilsDisplay::GetEquipName(36000001, -1)}));
    world.Advance(0.3f);
    ASSERT_TRUE(world.Tap(kEquipBtn));
    NetDelayMgr::Instance().CloseLoadingUI();
    // Checked before the reply, because the reply closes the panel and the pointer must not be
    // used after that. The sound is already switched off by the tap on the last card.
    EXPECT_FALSE(offer->closeUISound) << "the last close is silent";
    Reply(true);
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI("AdvancedEquipPanel"));
    ASSERT_TRUE(WaitFor(peer, 0xA453, 3));
    // OperateEquipReq: the main hero, the id text, type 0, action 1.
    auto req = [](const char* id) { return Wire().i32(1).str(id).u8(0).u8(1).b; };
    // The refused 703 appears once, as it was not sent again, and 704 does not appear at all.
    EXPECT_EQ(Bodies(peer, 0xA453), (std::vector<Bytes>{req("703"), req("702"), req("701")}));
}

TEST_F(AdvancedEquipTest, AnEmptyListLeavesThePanelUntouchedAndTheBackButtonSounds) {
    engine::AudioClip::ClearCache();
    // The sound table is loaded before the audio manager is created, and both are needed for the
    // click that the end of this test counts.
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadSoundConfig());
    engine::GameObject::Create("Services")->AddComponent<AudioManager>();
    AdvancedEquipPanel* offer = Offer({});
    ASSERT_TRUE(offer);
    // With an empty list Init does not even set the title, the cursor stays at -1, and the closing
    // sound stays on.
    EXPECT_EQ(world.LabelText("UI Root/Camera/AdvancedEquipPanel/BottomRight/RealPanel/Info/LabelName"), "");
    EXPECT_FALSE(world.FindAny("UI Root/Camera/AdvancedEquipPanel/BottomRight/RealPanel/Info/ScrollView/Grid/AdvancedEquip"));
    EXPECT_EQ(offer->m_cursor, -1);
    EXPECT_TRUE(offer->closeUISound);
    world.mgr().CloseUI("AdvancedEquipPanel");
    world.Step();

    // The piece must be in the bag before the second offer, which finds it there by its id.
    auto p = Piece(36000001, 1);
    p->setEquipId(701);
    p->getEquipInfo()->setEquipId(701);
    BagItemData::Instance().InitEquipDetailList({p});
    offer = Offer({701});
    ASSERT_TRUE(offer);
    // The first panel was closed and given a frame, so the instance must now be the new one.
    EXPECT_EQ(AdvancedEquipPanel::get_Instance(), offer);
    world.Advance(0.3f);  // slid into view
    // Emptied just before the tap, so that sounds from opening the panels are not counted.
    engine::AudioMixer::ClearLog();
    ASSERT_TRUE(world.Tap("UI Root/Camera/AdvancedEquipPanel/BottomRight/RealPanel/Info/BtnBack"));
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI("AdvancedEquipPanel"));
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_confirm"), 1) << "the click sound of the back button";
}

}  // namespace
}  // namespace game::citytest::gem_panel_test
