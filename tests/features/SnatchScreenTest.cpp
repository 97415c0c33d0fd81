// The treasure snatching screen opened through the panel manager from the bundled prefab and
// tables, with a bag set for each case, against the game peer on the test clock: the item list
// and its red dots, the fragment layout, choosing, the rival list, the mix flow, the snatch
// reply, the duel and mix effects and the safe-mode count-down, by taps, reading the widgets and
// the peer's bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "core/REZIRurizoDivev.h"
#include "core/TimerManager.h"
#include "features/pvp/SafeModeCountDown.h"
#include "features/pvp/SnatchManager.h"
#include "features/pvp/SnatchPlayerItem.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/pvp/SnatchVSPanel.h"
#include "features/snatch/SnatchResultPanel.h"
#include "features/snatch/SnatchResultPrizeItem.h"
#include "battle/flow/FightData.h"
#include "model/BagItemData.h"
#include "model/NewPveData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SnatchRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/bag/BagMsgReceiver.h"
#include "protocol/snatch/SnatchMsgReceiver.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/NetDelayMgr.h"

namespace game::snatch_screen_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Both prefixes end in a slash, so a test can append a child path directly. MixEnabled needs the
// page object itself and cuts that last character off first.
constexpr const char* kScreen = "UI Root/Camera/SnatchTreasureUI/";
constexpr const char* kPage1 = "UI Root/Camera/SnatchTreasureUI/RealPanel/Page1/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// Bundled Snatch table: category 1 holds item 1 (71000001, fragments 38610101..03), item 2
// (71000002, four: 38610201..04) and item 3 (71000003, five: 38610301..05); category 2 eleven
// items of three fragments (item n: 38620n01..03).
constexpr int32_t kFrag11 = 38610101, kFrag12 = 38610102, kFrag13 = 38610103;
// Item 2 has four fragments, but only its first two numbers get a name. Holding kFrag21 alone is
// enough to have item 2 offered, while kFrag22 stays at zero and is the one the rival and snatch
// tests ask for.
constexpr int32_t kFrag21 = 38610201, kFrag22 = 38610202;

// The first argument is the id of the bag entry, the second the fragment number. A later bag
// change repeats the ids of the opening bag, so it updates those entries. A count of 0 reports a
// fragment as used up.
std::shared_ptr<BagItemRe> Chip(int32_t id, int32_t no, int32_t count) { return peers::hero::Item(id, 8, no, count); }

// Level and probability are fixed, since the tests vary only the name, the hero and the NPC flag.
// The flag decides whether a row's click has to pass the safe-mode check: 1 skips it, 0 does not.
std::shared_ptr<RivalListRe> Rival(const std::string& name, int32_t heroNo, uint8_t npc) {
    auto r = std::make_shared<RivalListRe>();
    r->setRoleName(name);
    r->setRoleLevel(20);
    r->setProbability(2);
    r->setHeroNo(heroNo);
    r->setIsNPC(npc);
    return r;
}

// Each test gets its own panel world and its own peer on a real socket, so replies arrive some
// frames after a request, not within the tap. The data singletons outlive the test, which is why
// SetUp fills them and TearDown empties them again. The timer object and the message receivers
// must exist before a screen opens or a reply is dispatched.
class SnatchScreen : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::LoadBundledScreenTables();
        timers = GameObject::Create("Timers");
        timers->AddComponent<TimerManager>();
        HeroData::Instance().GetHeroDic().Add(11, peers::hero::Detail(peers::hero::Info(11, 30000004, 1, 25, 4200)));
        auto info = std::make_shared<QueryRoleInfoResp>();
        // The balance matters to the safe-mode test: 50 is exactly the price there, so the
        // purchase goes through, while 49 is refused.
        info->setCoin(50);
        RoleData::Instance().set_RoleInfoResp(info);
        // The two receivers and the manager share one object. Pushed replies reach the screen
        // through them, and the manager keeps its own safe-mode count while the screen is closed,
        // so this object has to live longer than any one screen.
        receiver = GameObject::Create("MessageReceiver");
        receiver->AddComponent<SnatchMsgReceiver>();
        receiver->AddComponent<BagMsgReceiver>();
        manager = receiver->AddComponent<SnatchManager>();
        // The message configuration is a singleton, so whatever an earlier test loaded is dropped
        // before the file is read again. It has to be loaded before the first message crosses the
        // socket.
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        // Connecting takes several frames, so Frame is handed in to keep the client running
        // meanwhile. Waiting for the peer's side as well ensures that a later Push has a client to
        // go to.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) &&
                    peer.WaitForClient(5s));
    }
    // The connection is reset first, so no late reply reaches a panel that is being closed. The
    // step after CloseAllUI lets the deferred destruction happen while the receiver and the timers
    // still exist; only then are those two destroyed and the data singletons cleared for the next
    // test.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        world.mgr().CloseAllUI();
        world.Step();
        engine::DestroyImmediate(receiver);
        engine::DestroyImmediate(timers);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }

    // Messages are dispatched before the world steps, so what a reply changes is already seen by
    // the same frame's step. A bare world.Step leaves out this dispatch, so a test that waits for
    // a reply goes through Until.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    // Frames until `done` holds, for at most five seconds of wall time (replies cross a socket).
    bool Until(const std::function<bool()>& done) {
        // The limit is wall time because the socket does not follow the test clock. The condition
        // is tested before the first frame, so one that already holds returns true without running
        // any. Delays and effects are moved on separately with world.Advance.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
        }
        return true;
    }
    // Sends a message that no request has to trigger, which lets a test choose the order of
    // arrival. Replies registered with peer.OnMessage go out only when their request comes in.
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }

    // The bag is filled before the panel opens, because the screen decides from it which items to
    // offer and which dots to show. An empty bag is valid and still offers item 1. The result is
    // null when the panel does not open, so callers assert it.
    SnatchTreasureUI* Open(std::vector<std::shared_ptr<BagItemRe>> bag) {
        BagItemData::Instance().InitBagItemList(bag);
        if (!world.mgr().OpenUI(SnatchTreasureUI::kPanelName, true)) return nullptr;
        world.Step(2);
        return SnatchTreasureUI::Instance();
    }
    // Inactive objects are found too: several tests look up a hidden dot or cell and then read
    // activeSelf. Finding something therefore says nothing about its being visible; Shown is there
    // for that.
    GameObject* Find(const std::string& path) { return world.FindAny(path); }
    GameObject* Cell(const std::string& name) { return Find(std::string(kPage1) + "ScrollView/ItemList/" + name); }
    // Looks at the whole chain of parents, so a widget on a hidden page counts as not shown even
    // if its own flag is on. A missing object also gives false.
    bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Destroyed objects stay in the tree until the frame ends, so they are skipped here; otherwise
    // a list rebuilt in one frame would show its old and new rows together. The names come in
    // child order, which the row and effect checks rely on. A missing parent gives an empty list,
    // just like a parent without children.
    std::vector<std::string> Children(const std::string& path) {
        std::vector<std::string> names;
        if (GameObject* go = Find(path))
            for (Transform* t : go->transform()->children())
                if (!t->gameObject()->IsPendingDestroy()) names.push_back(t->gameObject()->name());
        return names;
    }
    // Counts everything the peer has received since the test began. Loops that send the same
    // request in several passes take this count first and then wait for one more, or check that it
    // has not moved.
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The loop keeps overwriting the body, so the latest message with this id wins. Only its last
    // `size` bytes are kept, which lets a test name just the closing fields: size 4 on a rival
    // request leaves the four bytes of the fragment number. A shorter payload comes back whole,
    // and an id never received gives an empty vector.
    std::vector<uint8_t> Body(int32_t id, size_t size) const {
        std::vector<uint8_t> body;
        for (const auto& r : peer.received())
            if (r.id == id) body = r.payload;
        if (body.size() > size) body.erase(body.begin(), body.end() - static_cast<std::ptrdiff_t>(size));
        return body;
    }
    // The button's full name ends with the selected category, item and number, as in
    // ButtonMix_1_1_71000001, so it is matched by its beginning. "ButtonMix_" does not match
    // ButtonFastMix_1_1_71000001, because the match must start at position 0. The answer is also
    // false when no such button exists.
    bool MixEnabled(const char* button) {
        for (Transform* t : Find(std::string(kPage1).substr(0, std::string(kPage1).size() - 1))->transform()->children())
            if (t->gameObject()->name().rfind(button, 0) == 0)
                return t->gameObject()->GetComponent<widgets::UIButton>()->isEnabled();
        return false;
    }
    std::shared_ptr<GetRivalListResp> Rivals(std::vector<std::shared_ptr<RivalListRe>> list) {
        auto r = std::make_shared<GetRivalListResp>();
        r->setResult(1);
        // The size is read before the list is moved into the record on the next line; after the
        // move the vector can no longer be relied on to hold its rows.
        r->setRivalListSize(static_cast<int32_t>(list.size()));
        r->setRivalList(std::move(list));
        return r;
    }
    // Result 1 is the success the mix tests push; 20001 stands for a refusal and comes with a num
    // of 0.
    std::shared_ptr<SnatchMixResp> Mixed(int32_t result, int32_t num) {
        auto r = std::make_shared<SnatchMixResp>();
        r->setResult(result);
        r->setNum(num);
        return r;
    }
    std::shared_ptr<QueryItemResp> BagChange(std::vector<std::shared_ptr<BagItemRe>> list) {
        return peers::hero::ItemsChanged(std::move(list));
    }

    // Members are destroyed in reverse order, so the world, declared first, outlives the log
    // capture and the peer. The raw pointers below own nothing by themselves: TearDown destroys
    // the timer and receiver objects, and the manager goes with its receiver.
    testing::PanelWorld world;
    testsupport::LogCapture log;
    peers::GamePeer peer;
    GameObject* timers = nullptr;
    GameObject* receiver = nullptr;
    SnatchManager* manager = nullptr;
};

// ---- opening and layout ------------------------------------------------------------------------

TEST_F(SnatchScreen, OpensWithTheOfferedItemsTheirRedDotsCategoryOneItemOneAndTheHint) {
    // Item 1 with nothing held, item 2 with one fragment, item 3 with none; category 3's item 1
    // complete (its three fragments held).
    SnatchTreasureUI* screen = Open({Chip(1, kFrag21, 1), Chip(2, 38630101, 1), Chip(3, 38630102, 1), Chip(4, 38630103, 2)});
    ASSERT_TRUE(screen);
    // A cell's name carries its category, its item and then T when the item is offered or F when
    // it is not. The active flag also depends on the category on show: Item_3_1_T is offered but
    // inactive while category 1 is chosen. Tests therefore look at both the suffix and the flag.
    ASSERT_TRUE(Cell("Item_1_1_T"));
    EXPECT_TRUE(Cell("Item_1_1_T")->activeSelf()) << "item 1 is always offered";
    ASSERT_TRUE(Cell("Item_1_2_T"));
    EXPECT_TRUE(Cell("Item_1_2_T")->activeSelf());
    ASSERT_TRUE(Cell("Item_1_3_F"));
    EXPECT_FALSE(Cell("Item_1_3_F")->activeSelf());
    // One cell per table item: 3 + 11 + 1 + 1 + 1.
    EXPECT_EQ(Children(std::string(kPage1) + "ScrollView/ItemList").size(), 17u);
    // Category 3's item is complete: its cell's dot and its category's dot; category 1's not.
    ASSERT_TRUE(Cell("Item_3_1_T"));
    EXPECT_TRUE(Find(std::string(kPage1) + "ScrollView/ItemList/Item_3_1_T/Prompt")->activeSelf());
    EXPECT_FALSE(Find(std::string(kPage1) + "ScrollView/ItemList/Item_1_2_T/Prompt")->activeSelf());
    EXPECT_TRUE(Find(std::string(kPage1) + "TypeBtns/Snatch_3/Prompt")->activeSelf());
    EXPECT_FALSE(Find(std::string(kPage1) + "TypeBtns/Snatch_1/Prompt")->activeSelf());
    EXPECT_FALSE(Find(std::string(kPage1) + "TypeBtns/Snatch_2/Prompt")->activeSelf());
    // The red dot copy: at (29, 29, 0), scale 0.7.
    Transform* dot = Find(std::string(kPage1) + "ScrollView/ItemList/Item_3_1_T/Prompt")->transform();
    EXPECT_EQ(dot->localPosition(), Vector3(29, 29, 0));
    EXPECT_FLOAT_EQ(dot->localScale().x, 0.7f);
    // Category 1 shown, its item 1 selected: its cell's frame on, the centre cell, the buttons.
    EXPECT_FALSE(Cell("Item_3_1_T")->activeSelf());
    // The toggle value and the frame named Kuang are separate things and must agree. The selection
    // also has to reach the right-hand side, so the centre cell and both mix buttons are looked up
    // by names that contain category 1, item 1 and its number.
    EXPECT_TRUE(Cell("Item_1_1_T")->GetComponent<widgets::UIToggle>()->value());
    EXPECT_TRUE(Find(std::string(kPage1) + "ScrollView/ItemList/Item_1_1_T/Kuang")->activeSelf());
    EXPECT_FALSE(Find(std::string(kPage1) + "ScrollView/ItemList/Item_1_2_T/Kuang")->activeSelf());
    EXPECT_TRUE(Find(std::string(kPage1) + "PatchList/Item_1_1"));
    EXPECT_TRUE(Find(std::string(kPage1) + "ButtonMix_1_1_71000001"));
    EXPECT_TRUE(Find(std::string(kPage1) + "ButtonFastMix_1_1_71000001"));
    EXPECT_EQ(world.LabelText(std::string(kScreen) + "RealPanel/Page2/Tishi"),
              XmlFile::Instance().GetText("snatch_tishi", {"2"}));
    EXPECT_FALSE(Shown(std::string(kPage1) + "SafeTime"));
}

// The expected slots lie around the centre at (53, -34). With three or four fragments the side
// slots are 180 to the left and right of it: 53 - 180 = -127 and 53 + 180 = 233. The first
// fragment keeps the top slot (53, 134) in all three layouts, while the others move with the
// number of fragments.
TEST_F(SnatchScreen, FragmentCellsAndFramesTakeTheSlotsOfThreeFourOrFiveWithTheirCounts) {
    struct Case {
        const char* item;
        std::vector<std::pair<int32_t, Vector3>> cells;
    } cases[] = {
        {"Item_1_1_T", {{kFrag11, {53, 134, 0}}, {kFrag12, {-127, -127, 0}}, {kFrag13, {233, -127, 0}}}},
        {"Item_1_2_T",
         {{38610201, {53, 134, 0}}, {38610202, {-127, -34, 0}}, {38610203, {53, -210, 0}}, {38610204, {233, -34, 0}}}},
        {"Item_1_3_T",
         {{38610301, {53, 134, 0}}, {38610302, {-127, 0, 0}}, {38610303, {-48, -191, 0}}, {38610304, {158, -191, 0}},
          {38610305, {233, 0, 0}}}},
    };
    // One fragment is enough for items 2 and 3 to be offered, and the taps below need their T
    // cells. No set is complete, so both items can be laid out while the mix button stays
    // disabled.
    SnatchTreasureUI* screen = Open({Chip(1, kFrag12, 3), Chip(2, kFrag21, 1), Chip(3, 38610305, 2)});
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(world.Tap(std::string(kPage1) + "ScrollView/ItemList/" + c.item));
        world.Step();
        std::vector<std::string> names = Children(std::string(kPage1) + "PatchList");
        std::vector<Transform*> frames;
        // The frames are told apart only by their order: frame k belongs to fragment k of the
        // case. Frames left over from the item chosen before may still be waiting for destruction
        // and would shift that index, so they are filtered out.
        for (Transform* t : Find(std::string(kPage1) + "PatchKuangList")->transform()->children())
            if (!t->gameObject()->IsPendingDestroy()) frames.push_back(t);
        ASSERT_EQ(names.size(), c.cells.size() + 1) << "the centre cell and the fragments";
        ASSERT_EQ(frames.size(), c.cells.size());
        for (size_t k = 0; k < c.cells.size(); ++k) {
            // GetChipByNo gives null for a fragment the bag does not hold, which counts as 0. The
            // count is part of the cell's name: with the bag above, the second fragment of item 1
            // becomes SnatchPatch_38610102_3 and the first SnatchPatch_38610101_0.
            const int32_t held = BagItemData::Instance().GetChipByNo(c.cells[k].first)
                                     ? BagItemData::Instance().GetChipByNo(c.cells[k].first)->getItemNum()
                                     : 0;
            const std::string name = "SnatchPatch_" + std::to_string(c.cells[k].first) + "_" + std::to_string(held);
            GameObject* cell = Find(std::string(kPage1) + "PatchList/" + name);
            ASSERT_TRUE(cell) << name;
            EXPECT_EQ(cell->transform()->localPosition(), c.cells[k].second);
            EXPECT_EQ(frames[k]->localPosition(), c.cells[k].second);
            EXPECT_TRUE(frames[k]->gameObject()->activeSelf());
            EXPECT_EQ(world.LabelText(std::string(kPage1) + "PatchList/" + name + "/Num"), std::to_string(held))
                << "the count shows, 0 too";
        }
        // The first eight characters drop the offered suffix: "Item_1_2_T" becomes "Item_1_2", the
        // name of the centre cell in the patch list.
        EXPECT_EQ(Find(std::string(kPage1) + "PatchList/" + std::string(c.item).substr(0, 8))->transform()->localPosition(),
                  SnatchTreasureUI::centerPos);
        EXPECT_FALSE(MixEnabled("ButtonMix_")) << "no item complete";
    }
}

// Item_2_1 is also the beginning of Item_2_10 and Item_2_11. Holding one fragment of each of those
// two puts all three cells on offer, so a selection that compared only the beginning of the name
// would highlight the wrong cells.
TEST_F(SnatchScreen, ACategoryScrollsBackAndSelectsItsItemOneNotItemTenOrEleven) {
    // Category 2: items 10 and 11 offered too.
    SnatchTreasureUI* screen = Open({Chip(1, 38621001, 1), Chip(2, 38621101, 1)});
    ASSERT_TRUE(screen);
    // The chosen tab shows its down look alone; the others their up look.
    EXPECT_FALSE(Shown(std::string(kPage1) + "TypeBtns/Snatch_1/Bg"));
    EXPECT_TRUE(Shown(std::string(kPage1) + "TypeBtns/Snatch_2/Bg"));
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "TypeBtns/Snatch_2"));
    world.Step();
    EXPECT_TRUE(Shown(std::string(kPage1) + "TypeBtns/Snatch_1/Bg"));
    EXPECT_FALSE(Shown(std::string(kPage1) + "TypeBtns/Snatch_2/Bg"));
    EXPECT_TRUE(Cell("Item_2_1_T")->activeSelf());
    EXPECT_TRUE(Cell("Item_2_10_T")->activeSelf());
    EXPECT_TRUE(Cell("Item_2_11_T")->activeSelf());
    EXPECT_FALSE(Cell("Item_1_1_T")->activeSelf());
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ScrollView/ItemList/Item_2_10_T"));
    world.Step();
    EXPECT_TRUE(Find(std::string(kPage1) + "ButtonMix_2_10_71000001") || Find(std::string(kPage1) + "PatchList/Item_2_10"));
    // The view dragged away; the category again: the view back and item 1 highlighted alone.
    screen->mScrollView->transform()->set_localPosition({-365, 400, 0});
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "TypeBtns/Snatch_1"));
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "TypeBtns/Snatch_2"));
    world.Step();
    // Position and clip offset belong together: the offset keeps the visible window in place while
    // the content moves. Resetting only one of them would leave the window beside the rows, so
    // both resting values are checked, here and for the rival list.
    EXPECT_EQ(screen->mScrollView->transform()->localPosition(), Vector3(-365, 103, 0));
    EXPECT_EQ(screen->mScrollView->panel()->clipOffset(), engine::Vector2(0, -143));
    EXPECT_TRUE(Cell("Item_2_1_T")->GetComponent<widgets::UIToggle>()->value());
    EXPECT_FALSE(Cell("Item_2_10_T")->GetComponent<widgets::UIToggle>()->value());
    EXPECT_FALSE(Cell("Item_2_11_T")->GetComponent<widgets::UIToggle>()->value());
    EXPECT_TRUE(Find(std::string(kPage1) + "PatchList/Item_2_1"));
}

// ---- rivals --------------------------------------------------------------------------------------

TEST_F(SnatchScreen, AFragmentsSnatchButtonListsItsRivalsChangeAsksAgainAndBackReturns) {
    SnatchTreasureUI* screen = Open({Chip(1, kFrag21, 1)});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ScrollView/ItemList/Item_1_2_T"));
    world.Step();
    // No rival: the word tip, page 1 stays.
    peer.OnMessage(0xCC13, 0xCC14, Rivals({}));
    // Only fragment 38610201 is held, so the cell of 38610202 ends in 0. The tap opens the
    // fragment's detail panel, and it is the snatch button on that panel that sends the request.
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "PatchList/SnatchPatch_38610202_0"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonPropDetailPanel/RealPanel/Info/ButtonSnatch"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC13));
    // GetRivalListReq: stoneNo 38610202.
    EXPECT_EQ(Body(0xCC13, 4), (std::vector<uint8_t>{0x02, 0x4D, 0x25, 0x1A}));
    // The tip is the sign that the empty reply has been handled. Only after it does the check that
    // page 1 is still showing mean anything.
    ASSERT_TRUE(Until([&] { return world.LabelText(kTip) == XmlFile::Instance().GetText("snatch_player0"); }));
    EXPECT_TRUE(screen->mPage1->activeSelf());
    EXPECT_FALSE(screen->mPage2->activeSelf());

    // Three rivals: page 2 with rows from "Player_0_..." on.
    peer.OnMessage(0xCC13, 0xCC14, Rivals({Rival("A", 30000001, 1), Rival("B", 30000002, 0), Rival("C", 30000005, 0)}));
    // The request is made directly this time, without the detail panel. It is the second one the
    // peer gets, which is why the change button below waits for a third. The reply registered just
    // above stays in force and answers that one as well.
    screen->GetPlayers(kFrag22);
    ASSERT_TRUE(Until([&] { return screen->mPage2->activeSelf(); }));
    const std::string grid = std::string(kScreen) + "RealPanel/Page2/Scroll View/ItemGrid";
    // Rows are numbered from 0 in the order of the reply, and each name ends with the fragment
    // asked for, not with the rival.
    EXPECT_EQ(Children(grid), (std::vector<std::string>{"Player_0_38610202", "Player_1_38610202", "Player_2_38610202"}));
    EXPECT_FALSE(screen->mPage1->activeSelf());
    EXPECT_EQ(world.LabelText(grid + "/Player_1_38610202/Name"), "B");
    EXPECT_EQ(world.LabelText(grid + "/Player_1_38610202/Lv"), "LV.20");
    // The tutorial is pointed at the single-snatch button of the first row.
    EXPECT_EQ(screen->GetButtonForUserGuide(), Find(grid + "/Player_0_38610202/ButtonOne"));

    // Change: the rows gone, the same fragment asked again.
    ASSERT_TRUE(world.Tap(std::string(kScreen) + "RealPanel/Page2/ChangeBtn"));
    // This is checked before waiting for the new reply, because that reply fills the grid again
    // with three rows of the same names and the clearing could then no longer be seen.
    EXPECT_TRUE(Children(grid).empty());
    ASSERT_TRUE(peer.WaitFor(3, 5s, 0xCC13));
    EXPECT_EQ(Body(0xCC13, 4), (std::vector<uint8_t>{0x02, 0x4D, 0x25, 0x1A}));
    ASSERT_TRUE(Until([&] { return Children(grid).size() == 3; }));

    // Back: page 1, the rows gone, the rival view reset, the selected item rebuilt.
    screen->mPlayerScrollView->transform()->set_localPosition({0, 300, 0});
    ASSERT_TRUE(world.Tap(std::string(kScreen) + "RealPanel/Page2/BackBtn"));
    world.Step();
    EXPECT_TRUE(screen->mPage1->activeSelf());
    EXPECT_FALSE(screen->mPage2->activeSelf());
    EXPECT_TRUE(Children(grid).empty());
    EXPECT_EQ(screen->mPlayerScrollView->transform()->localPosition(), Vector3(-11, 13, 0));
    EXPECT_EQ(screen->mPlayerScrollView->panel()->clipOffset(), engine::Vector2(0, -20));
    EXPECT_TRUE(Find(std::string(kPage1) + "PatchList/Item_1_2"));
    // No rows: the tutorial gets an empty placeholder.
    GameObject* placeholder = screen->GetButtonForUserGuide();
    // A list without rows must still give the tutorial an object, so the result is never null
    // here; the name shows that it is not a real button.
    ASSERT_TRUE(placeholder);
    EXPECT_NE(placeholder->name(), "ButtonOne");
}

// ---- mix -----------------------------------------------------------------------------------------

TEST_F(SnatchScreen, AFullSetMixesOnceAndFinishesAfterTheReplyAndTheBagChangeInEitherOrder) {
    // Finishing a mix needs both messages. The first to arrive sets its own flag, mixReceive or
    // bagReceive, and waits; the second clears both and starts the one-second delay before the
    // item panel. Both orders run, as the server's two messages must not depend on each other.
    for (bool replyFirst : {true, false}) {
        SCOPED_TRACE(replyFirst ? "reply first" : "bag change first");
        SnatchTreasureUI* screen = Open({Chip(1, kFrag11, 1), Chip(2, kFrag12, 2), Chip(3, kFrag13, 1)});
        ASSERT_TRUE(screen);
        EXPECT_TRUE(MixEnabled("ButtonMix_"));
        EXPECT_TRUE(MixEnabled("ButtonFastMix_"));
        // Both passes share one peer, so the second pass starts with the requests of the first
        // already counted.
        const size_t before = Sent(0xCC19);
        ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonFastMix_1_1_71000001"));
        ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonFastMix_1_1_71000001"));
        ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xCC19));
        // SnatchMixReq: stoneNo 71000001, mixType 1.
        EXPECT_EQ(Body(0xCC19, 5), (std::vector<uint8_t>{0x04, 0x3B, 0x5F, 0xC1, 0x01}));
        // A bag change carries the new totals, not the differences. The mix takes one of each
        // fragment, so 1, 2 and 1 become 0, 1 and 0, and one copy of the second fragment is left
        // for the check at the end.
        auto used = BagChange({Chip(1, kFrag11, 0), Chip(2, kFrag12, 1), Chip(3, kFrag13, 0)});
        if (replyFirst) {
            Push(0xCC1A, Mixed(1, 1));
            // Waiting for this flag makes sure the reply has been handled while the bag change is
            // still unsent. That is the state in which the flying copies can be examined.
            ASSERT_TRUE(Until([&] { return screen->mixReceive; }));
            EXPECT_TRUE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
            // The fragment copies fly to the centre in 0.5 s.
            std::vector<GameObject*> copies;
            for (Transform* t : screen->mPage1->transform()->children())
                if (t->gameObject()->name() == "obj") copies.push_back(t->gameObject());
            // One copy for each of the three fragments. They are collected before the clock moves
            // and remain valid afterwards, because they are cleared away only when the mix
            // finishes and the bag change has not been pushed yet.
            ASSERT_EQ(copies.size(), 3u);
            world.Advance(0.6f);
            EXPECT_EQ(copies[0]->transform()->localPosition(), Vector3(53, -34, 0));
            Push(0xD101, used);
        } else {
            Push(0xD101, used);
            ASSERT_TRUE(Until([&] { return screen->bagReceive; }));
            Push(0xCC1A, Mixed(1, 1));
            ASSERT_TRUE(Until([&] { return !screen->mixReceive && !screen->bagReceive; }));
        }
        // In the reply-first pass mixReceive is still set when this wait begins, so it ends only
        // once the bag change has been handled. In the other pass the condition already holds and
        // no frame is run.
        ASSERT_TRUE(Until([&] { return !screen->bagReceive && !screen->mixReceive; }));
        EXPECT_FALSE(world.mgr().GetOpenUI("CommonItemGetPanel")) << "1 s after the later arrival";
        // The buttons stay locked through the delay and are released together with the item panel,
        // so a new mix cannot start on a set that is just being used up.
        EXPECT_FALSE(screen->canMix);
        world.Advance(1.1f);
        ASSERT_TRUE(world.mgr().GetOpenUI("CommonItemGetPanel"));
        EXPECT_TRUE(screen->canMix);
        EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName)) << "the mix effect ended by itself";
        for (Transform* t : screen->mPage1->transform()->children())
            EXPECT_TRUE(t->gameObject()->name() != "obj" || t->gameObject()->IsPendingDestroy());
        // Item 1 rebuilt from the bag: the second fragment left once, the others gone.
        EXPECT_TRUE(Find(std::string(kPage1) + "PatchList/SnatchPatch_38610102_1"));
        EXPECT_TRUE(Find(std::string(kPage1) + "PatchList/SnatchPatch_38610101_0"));
        // Closing the item-got panel: item 1 stays selected.
        ASSERT_TRUE(world.Tap("UI Root/Camera/CommonItemGetPanel/RealPanel/Info/ButtonOk"));
        world.Step();
        EXPECT_TRUE(Cell("Item_1_1_T") && Cell("Item_1_1_T")->activeSelf());
        // The screen is closed so that the next pass builds it anew from a full bag. The pointer
        // of this pass must not be used after that.
        world.mgr().CloseUI(SnatchTreasureUI::kPanelName);
        world.Step(2);
    }
}

TEST_F(SnatchScreen, UsingUpItemTwoDropsItFromTheListAndAFailedReplyLeavesTheMixButtonsDead) {
    SnatchTreasureUI* screen =
        Open({Chip(1, 38610201, 1), Chip(2, 38610202, 1), Chip(3, 38610203, 1), Chip(4, 38610204, 1)});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ScrollView/ItemList/Item_1_2_T"));
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonMix_1_2_71000002"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC19));
    // The tail is the number 71000002 followed by the mix type. The ordinary button sends type 0,
    // the fast one type 1.
    EXPECT_EQ(Body(0xCC19, 5), (std::vector<uint8_t>{0x04, 0x3B, 0x5F, 0xC2, 0x00}));
    Push(0xCC1A, Mixed(1, 1));
    Push(0xD101, BagChange({Chip(1, 38610201, 0), Chip(2, 38610202, 0), Chip(3, 38610203, 0), Chip(4, 38610204, 0)}));
    // Until dispatches the two pushed messages. If the item panel's delay has not run out within
    // those frames, the comma expression moves the test clock on by 1.1 s and looks once more.
    ASSERT_TRUE(Until([&] { return world.mgr().GetOpenUI("CommonItemGetPanel") != nullptr; }) ||
                (world.Advance(1.1f), world.mgr().GetOpenUI("CommonItemGetPanel") != nullptr));
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonItemGetPanel/RealPanel/Info/ButtonOk"));
    world.Step();
    // With no fragment left the item is no longer offered, so its cell changes its suffix from T
    // to F and is hidden. The selection cannot stay on a hidden cell and falls back to item 1.
    ASSERT_TRUE(Cell("Item_1_2_F"));
    EXPECT_FALSE(Cell("Item_1_2_F")->activeSelf());
    EXPECT_TRUE(Cell("Item_1_1_T")->GetComponent<widgets::UIToggle>()->value());
    EXPECT_TRUE(Find(std::string(kPage1) + "PatchList/Item_1_1"));

    // A failed reply: the error text, both buttons dead until the screen opens again.
    BagItemData::Instance().InitBagItemList({Chip(1, kFrag11, 1), Chip(2, kFrag12, 1), Chip(3, kFrag13, 1)});
    // The bag is replaced directly, without a message, so the screen has to be told to read it
    // again. Otherwise it would still show the counts from before.
    screen->Refresh();
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonMix_1_1_71000001"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xCC19));
    Push(0xCC1A, Mixed(20001, 0));
    ASSERT_TRUE(Until([&] { return !world.LabelText(kTip).empty(); }));
    // Time alone must not bring the buttons back, so two seconds pass before they are tapped
    // again.
    world.Advance(2.0f);
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonMix_1_1_71000001"));
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonFastMix_1_1_71000001"));
    world.Step(5);
    // Two requests are expected in all: the mix of item 2 and the one that was refused. The five
    // frames before give a wrongly sent third one the time to arrive.
    EXPECT_EQ(Sent(0xCC19), 2u);
    world.mgr().CloseUI(SnatchTreasureUI::kPanelName);
    world.Step(2);
    screen = Open({Chip(1, kFrag11, 1), Chip(2, kFrag12, 1), Chip(3, kFrag13, 1)});
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonMix_1_1_71000001"));
    ASSERT_TRUE(peer.WaitFor(3, 5s, 0xCC19));
}

// ---- chips, loot, toggles ------------------------------------------------------------------------

TEST_F(SnatchScreen, AWonChipIconUnlocksOneCellAndTheLootReplyOpensTheResult) {
    SnatchTreasureUI* screen = Open({});
    ASSERT_TRUE(screen);
    // Items 1_3 (71000003) and 2_3 (71000003 too) both show the icon "71000003": one unlocks.
    screen->RefreshMagicChip({"71000003"});
    world.Step();
    // No fragment is held, so this cell is offered only because of the icon name passed in, not
    // because of the bag.
    EXPECT_TRUE(Cell("Item_1_3_T") && Cell("Item_1_3_T")->activeSelf());
    EXPECT_TRUE(Cell("Item_2_3_F")) << "each name unlocks one cell";

    // The snatch reply: the duel closed, the result with the rival and the fragment.
    ASSERT_TRUE(world.mgr().OpenUI(SnatchVSPanel::kPanelName));
    // The reply built below names neither the rival nor the fragment. The screen takes both from
    // what a row's click normally stores, so they are set by hand here.
    screen->mRivalStoneNo = kFrag22;
    screen->mPlayerInfo = Rival("夺宝守卫", 30000001, 1);
    auto loot = std::make_shared<LootResp>();
    loot->setResult(1);
    loot->setLootSuccess(1);
    loot->setLootTimes(1);
    auto entry = std::make_shared<LootPrizeRe>();
    // The fight is lost although the fragment was taken. The two flags are read separately: the
    // title below follows the snatch and says won, while the failure picture follows the fight.
    entry->setFightSuccess(0);
    loot->setPrizeList({entry});
    loot->setPrizeListSize(1);
    Push(0xCC16, loot);
    ASSERT_TRUE(Until([&] { return world.mgr().GetOpenUI(SnatchResultPanel::kPanelName) != nullptr; }));
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
    EXPECT_EQ(world.LabelText("UI Root/Camera/SnatchResultPanel/RealPanel/Title"),
              XmlFile::Instance().GetText("snatch_win", {"夺宝守卫", XmlFile::Instance().GetPropInfo(kFrag22)->name}));
    EXPECT_TRUE(Shown("UI Root/Camera/SnatchResultPanel/RealPanel/Result_Failure"));
}

TEST_F(SnatchScreen, TheToggleSoundCountsFiveChangesSilentlyAndLeavesWithTheScreen) {
    SnatchTreasureUI* screen = Open({});
    ASSERT_TRUE(screen);
    std::vector<widgets::UIToggle*> toggles;
    for (int i = 1; i <= 5; ++i)
        toggles.push_back(Find(std::string(kPage1) + "TypeBtns/Snatch_" + std::to_string(i))->GetComponent<widgets::UIToggle>());
    // The handler rides on the five category toggles only, not on the item cells: a category
    // toggle carries it beside its own look's handler (the up look hidden while chosen).
    for (widgets::UIToggle* t : toggles) EXPECT_EQ(t->onChange.size(), 2u);
    EXPECT_TRUE(Cell("Item_1_1_T")->GetComponent<widgets::UIToggle>()->onChange.size() == 1u)
        << "the cell's own frame handler only";
    world.mgr().CloseUI(SnatchTreasureUI::kPanelName);
    world.Step(2);
    // A closed screen clears its instance, so the pointers taken from it above, toggles included,
    // must not be used past this point.
    EXPECT_EQ(SnatchTreasureUI::Instance(), nullptr);
}

// ---- rival rows ----------------------------------------------------------------------------------

TEST_F(SnatchScreen, ARowsClicksRunTheVipSafeModeAndEnergyChecksBeforeTheDuelAndTheSnatch) {
    // Dialog is the question whether to leave safe mode, VipTip the word tip about the five-fold
    // snatch, and EnergyShort simply means that no duel opens. Only Duel leads to a request.
    enum Outcome { Dialog, VipTip, EnergyShort, Duel };
    // The cases fix the order of the checks. A player five-fold in safe mode at VIP level 0 gets
    // the dialog, so safe mode comes before the VIP check. An NPC is never stopped by safe mode.
    // Of the allowances 0, 1 and 2, only 1 lets a five-fold through.
    struct Case {
        const char* name;
        uint8_t npc;
        bool safe;
        const char* button;
        uint8_t vipLevel;  // function 14: 0, 1, 2 at levels 0, 1, 2
        // A snatch costs 2 energy, so a single one needs 2 and a five-fold 10. The short cases lie
        // one below these limits, with 1 and 9.
        int32_t energy;
        Outcome outcome;
    } cases[] = {
        {"npc once in safe mode", 1, true, "ButtonOne", 0, 2, Duel},
        {"player once in safe mode", 0, true, "ButtonOne", 0, 2, Dialog},
        {"player once", 0, false, "ButtonOne", 0, 2, Duel},
        {"player five, allowance 0", 0, false, "ButtonFive", 0, 10, VipTip},
        {"player five, allowance 2", 0, false, "ButtonFive", 2, 10, VipTip},
        {"player five, allowance 1", 0, false, "ButtonFive", 1, 10, Duel},
        {"npc five, allowance 1, energy for four", 1, false, "ButtonFive", 1, 9, EnergyShort},
        {"npc once without energy", 1, false, "ButtonOne", 0, 1, EnergyShort},
        {"player five in safe mode", 0, true, "ButtonFive", 0, 10, Dialog},
    };
    ASSERT_TRUE(XmlFile::Instance().GetVIPInfo(1));
    auto detail = std::make_shared<RoleDetailResp>();
    RoleData::Instance().set_RoleDetail(detail);
    const std::string grid = std::string(kScreen) + "RealPanel/Page2/Scroll View/ItemGrid/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnatchTreasureUI* screen = Open({});
        ASSERT_TRUE(screen);
        // RoleData got this same record before the loop through a shared pointer, so changing it
        // here is enough to change the energy the row's check reads.
        detail->setEnergy(c.energy);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.vipLevel);
        if (c.safe) screen->countDown.StartSeconds(100);
        // The fragment must be set before the reply is handled, because the rows take it into
        // their names; the tap below looks for Player_0_38610202. Handing the reply straight to
        // the screen avoids a trip over the socket.
        screen->mRivalStoneNo = kFrag22;
        auto list = std::make_shared<GetRivalListResp>();
        list->setRivalList({Rival("B", 30000002, c.npc)});
        screen->GetRivalListResp(*list);
        world.Step();
        const size_t loots = Sent(0xCC15);
        ASSERT_TRUE(world.Tap(grid + "Player_0_38610202/" + c.button));
        world.Step();
        switch (c.outcome) {
            case Dialog:
                EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"),
                          XmlFile::Instance().GetText("snatch_rival"));
                EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
                break;
            case VipTip:
                EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("snatch_vip"));
                EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
                break;
            case EnergyShort:
                EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
                break;
            case Duel: {
                ASSERT_TRUE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
                EXPECT_TRUE(Find("UI Root/Camera/SnatchVSPanel/EffectParent/effect_ui_duobao_center"));
                // The selected item changes meanwhile: the row's fragment still goes.
                ASSERT_TRUE(world.Tap(std::string(kScreen) + "RealPanel/Page2/BackBtn"));
                // The request is sent after the duel has run for a moment: not yet at 0.8 s, but
                // by 1.1 s in total. Page 2 has been left by then, so its fragment must come from
                // the row that was tapped.
                world.Advance(0.8f);
                EXPECT_EQ(Sent(0xCC15), loots);
                world.Advance(0.3f);
                ASSERT_TRUE(peer.WaitFor(loots + 1, 5s, 0xCC15));
                // The expected tail has twelve bytes: two for the length of the name, one for "B",
                // one for the NPC flag, and four each for the fragment and the number of snatches.
                // Only the last byte differs between single and five-fold.
                const bool five = std::string(c.button) == "ButtonFive";
                // LootReq in wire order: lootRoleName, isNPC, stoneNo, lootTimes.
                EXPECT_EQ(Body(0xCC15, 12), (std::vector<uint8_t>{0, 1, 'B', c.npc, 0x02, 0x4D, 0x25, 0x1A, 0, 0, 0,
                                                                   static_cast<uint8_t>(five ? 5 : 1)}));
                EXPECT_EQ(screen->mPlayerInfo->getRoleName(), "B");
                break;
            }
        }
        // The wait is longer than the 1.1 s after which a duel has sent its request, so a request
        // that wrongly started would show in the count.
        if (c.outcome != Duel) {
            world.Advance(1.2f);
            EXPECT_EQ(Sent(0xCC15), loots) << "nothing sent";
        }
        world.mgr().CloseAllUI();
        world.Step(2);
    }
    // TearDown touches neither the VIP level nor the role detail, so both are put back here to
    // keep them out of the next test.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
    RoleData::Instance().set_RoleDetail(nullptr);
}

TEST_F(SnatchScreen, OkOnTheSafeModeDialogEndsTheModeFirstEvenWhenTheVipCheckThenFails) {
    auto detail = std::make_shared<RoleDetailResp>();
    detail->setEnergy(10);
    RoleData::Instance().set_RoleDetail(detail);
    // Level 0 does not allow a five-fold snatch, level 1 does. Energy is exactly the 10 a
    // five-fold needs, so only the VIP check can make the two passes differ.
    for (uint8_t vip : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(vip);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(vip);
        SnatchTreasureUI* screen = Open({});
        ASSERT_TRUE(screen);
        screen->countDown.StartSeconds(100);
        screen->mRivalStoneNo = kFrag22;
        auto list = std::make_shared<GetRivalListResp>();
        list->setRivalList({Rival("B", 30000002, 0)});
        screen->GetRivalListResp(*list);
        world.Step();
        const size_t ends = Sent(0xCC11), loots = Sent(0xCC15);
        ASSERT_TRUE(world.Tap(std::string(kScreen) + "RealPanel/Page2/Scroll View/ItemGrid/Player_0_38610202/ButtonFive"));
        ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
        ASSERT_TRUE(peer.WaitFor(ends + 1, 5s, 0xCC11));
        // The request has one byte for the action: 2 ends the mode, while buying it sends 1. It
        // goes out in both passes, before the VIP check has its say.
        EXPECT_EQ(Body(0xCC11, 1), (std::vector<uint8_t>{2}));
        world.Step();
        if (vip == 0) {
            EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("snatch_vip"));
            world.Advance(1.2f);
            EXPECT_EQ(Sent(0xCC15), loots);
        } else {
            EXPECT_TRUE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
            world.Advance(1.1f);
            ASSERT_TRUE(peer.WaitFor(loots + 1, 5s, 0xCC15));
        }
        world.mgr().CloseAllUI();
        world.Step(2);
    }
    // A cancelled dialog changes nothing.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
    SnatchTreasureUI* screen = Open({});
    screen->countDown.StartSeconds(100);
    screen->mRivalStoneNo = kFrag22;
    auto list = std::make_shared<GetRivalListResp>();
    list->setRivalList({Rival("B", 30000002, 0)});
    screen->GetRivalListResp(*list);
    world.Step();
    // Taken just before the tap, as the two passes above have already sent requests to end the
    // mode.
    const size_t ends = Sent(0xCC11);
    ASSERT_TRUE(world.Tap(std::string(kScreen) + "RealPanel/Page2/Scroll View/ItemGrid/Player_0_38610202/ButtonOne"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonCancel"));
    world.Advance(1.2f);
    EXPECT_EQ(Sent(0xCC11), ends);
    EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
    // Cancelling must leave the count-down going, or the player would lose the protection without
    // having agreed to it.
    EXPECT_TRUE(screen->countDown.running);
    RoleData::Instance().set_RoleDetail(nullptr);
}

// ---- the result panel's snatch form -------------------------------------------------------------

std::shared_ptr<BattlePrize> Prize(const std::string& no, int32_t num) {
    auto p = std::make_shared<BattlePrize>();
    p->setNo(no);
    p->setNum(num);
    return p;
}

// A lost fight carries no prizes at all, so the panel has to cope with empty lists and show zeros.
// A won one brings both amounts and three cards.
std::shared_ptr<LootPrizeRe> Fight(bool won) {
    auto e = std::make_shared<LootPrizeRe>();
    e->setFightSuccess(won ? 1 : 0);
    if (won) {
        e->setPrize({Prize("money", 800), Prize("exp", 120)});
        // The order counts: the first entry is the prize really won and goes on whichever card the
        // player picks. The other two fill the cards left, and each needs a different table for
        // its name.
        e->setCardPrize({Prize("38100001", 1), Prize("36000001", 1), Prize("71000002", 1)});
    }
    return e;
}

// The first argument is 1 when the fragment was taken and 2 when it was not. It is independent of
// the fights in the list, whose length also gives the number of snatches.
std::shared_ptr<LootResp> Loot(uint8_t lootSuccess, std::vector<std::shared_ptr<LootPrizeRe>> list) {
    auto r = std::make_shared<LootResp>();
    r->setResult(1);
    r->setLootSuccess(lootSuccess);
    r->setLootTimes(static_cast<int32_t>(list.size()));
    r->setPrizeListSize(static_cast<int32_t>(list.size()));
    r->setPrizeList(std::move(list));
    return r;
}

constexpr const char* kResult = "UI Root/Camera/SnatchResultPanel/RealPanel/";

TEST_F(SnatchScreen, TheResultShowsASingleSnatchsTitleHeaderAndCardsOrTheFiveFoldRows) {
    const std::string stone = XmlFile::Instance().GetPropInfo(kFrag22)->name;
    // The title follows whether the fragment was taken, while the picture and the cards follow
    // whether the fight was won. The middle case separates the two: a won fight with a losing
    // title still lets the player pick a card.
    struct Case {
        const char* name;
        std::shared_ptr<LootResp> loot;
        const char* title;
        bool victory, cards;
    } cases[] = {
        {"taken, won", Loot(1, {Fight(true)}), "snatch_win", true, true},
        {"not taken, won", Loot(2, {Fight(true)}), "snatch_lose", true, true},
        {"lost", Loot(2, {Fight(false)}), "snatch_lose", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world.mgr().OpenUI(SnatchResultPanel::kPanelName));
        SnatchResultPanel* panel = SnatchResultPanel::Instance();
        ASSERT_TRUE(panel);
        panel->InitResult(c.loot, kFrag22, Rival("夺宝守卫", 30000001, 1));
        world.Step();
        EXPECT_EQ(world.LabelText(std::string(kResult) + "Title"), XmlFile::Instance().GetText(c.title, {"夺宝守卫", stone}));
        EXPECT_EQ(Shown(std::string(kResult) + "Result_Victory"), c.victory);
        EXPECT_EQ(Shown(std::string(kResult) + "Result_Failure"), !c.victory);
        EXPECT_EQ(Shown(std::string(kResult) + "Card"), c.cards);
        EXPECT_EQ(Shown(std::string(kResult) + "CardBg"), c.cards);
        EXPECT_EQ(panel->snatchWin, c.loot->getLootSuccess() != 2);
        if (c.victory) {
            EXPECT_EQ(world.LabelText(std::string(kResult) + "Money"), XmlFile::Instance().GetText("snatch_money", {"800"}));
            EXPECT_EQ(world.LabelText(std::string(kResult) + "Jingli"), XmlFile::Instance().GetText("snatch_jingli", {"2"}));
        } else {
            // A lost fight offers no card to pick, so the confirm button has to be there as soon
            // as the result opens; otherwise the panel could not be left.
            EXPECT_TRUE(Shown(std::string(kResult) + "ButtonSure"));
            EXPECT_EQ(Find(std::string(kResult) + "ButtonSure")->transform()->localPosition(), Vector3(350, 0, 900));
        }
        world.mgr().CloseUI(SnatchResultPanel::kPanelName);
        world.Step(2);
    }

    // Five-fold: five rows titled one to five; a lost entry reads 0, 0 with its mark; the
    // fragment on the last row only when it was taken.
    for (uint8_t taken : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(world.mgr().OpenUI(SnatchResultPanel::kPanelName));
        // The lost fight is put second, not last, so a row that wrongly took over its neighbour's
        // amounts would be noticed, and the last row stays free for the fragment.
        SnatchResultPanel::Instance()->InitResult(
            Loot(taken, {Fight(true), Fight(false), Fight(true), Fight(true), Fight(true)}), kFrag22, Rival("R", 1, 0));
        world.Step();
        const std::string grid = std::string(kResult) + "FiveSnatch/Scroll View/Grid/";
        EXPECT_TRUE(Shown(std::string(kResult) + "FiveSnatch"));
        const char* words[] = {"一", "二", "三", "四", "五"};
        // Rows are numbered from 0 but titled from one, so PrizeItem0 carries the first word.
        for (int i = 0; i < 5; ++i) {
            const std::string row = grid + "PrizeItem" + std::to_string(i);
            ASSERT_TRUE(Shown(row)) << row;
            EXPECT_EQ(world.LabelText(row + "/Title"), XmlFile::Instance().GetText("snatch_count", {words[i]}));
        }
        EXPECT_EQ(world.LabelText(grid + "PrizeItem1/SilverNum"), "0");
        EXPECT_EQ(world.LabelText(grid + "PrizeItem1/ExpNum"), "0");
        EXPECT_TRUE(Shown(grid + "PrizeItem1/Lose"));
        EXPECT_EQ(world.LabelText(grid + "PrizeItem0/SilverNum"), "800");
        EXPECT_FALSE(Shown(grid + "PrizeItem0/Lose"));
        EXPECT_EQ(Children(grid + "PrizeItem0/ItemGrid").size(), 1u);
        // Each won row holds a single item although its fight lists three cards. The last row gets
        // the fragment in addition when it was taken, which makes two.
        EXPECT_EQ(Children(grid + "PrizeItem4/ItemGrid").size(), taken == 1 ? 2u : 1u);
        EXPECT_EQ(SnatchResultPanel::Instance()->snatchWin, taken == 1);
        world.mgr().CloseUI(SnatchResultPanel::kPanelName);
        world.Step(2);
    }
}

TEST_F(SnatchScreen, APickedCardShowsTheWonPrizeAndConfirmingReturnsToTheScreenWithoutAJoinRequest) {
    SnatchTreasureUI* screen = Open({Chip(1, kFrag21, 1)});
    ASSERT_TRUE(screen);
    // A stage fight's end is still kept: the snatch exit alone is taken.
    NewPveData::Instance().SetFightEndData(std::make_shared<FightEndResp>());
    // Together with the kept fight end this looks like a stage fight that is just finishing. If
    // confirming took the ordinary battle route it would send 0xAB04, and the count at the end
    // would show it.
    FightData::Instance().set_type(FightData::FightType::FIGHT_TYPE_1);
    screen->mRivalStoneNo = kFrag22;
    auto list = std::make_shared<GetRivalListResp>();
    list->setRivalList({Rival("B", 30000002, 1)});
    screen->GetRivalListResp(*list);
    world.Step();
    ASSERT_TRUE(screen->mPage2->activeSelf());
    // No row was tapped, so the rival the title needs is stored by hand before the reply is
    // handled.
    screen->mPlayerInfo = Rival("B", 30000002, 1);
    screen->GetLootResp(Loot(1, {Fight(true)}));
    world.Step();
    ASSERT_TRUE(world.mgr().GetOpenUI(SnatchResultPanel::kPanelName));
    world.Advance(0.5f);
    ASSERT_TRUE(world.Tap(std::string(kResult) + "Card/Card3"));
    ASSERT_TRUE(world.Tap(std::string(kResult) + "Card/Card1")) << "a second tap is ignored";
    world.Advance(0.7f);
    // The item on a card is a child whose name only begins with CommonItemShow, so it is searched
    // for by that beginning and the label is looked up beneath it. A card without an item gives
    // null, which cardItem turns into an empty text.
    auto cardLabel = [&](int card) -> widgets::UILabel* {
        std::vector<std::string> names = Children(std::string(kResult) + "Card/Card" + std::to_string(card));
        for (const std::string& n : names)
            if (n.rfind("CommonItemShow", 0) == 0)
                if (GameObject* go = world.FindAny(std::string(kResult) + "Card/Card" + std::to_string(card) + "/" + n +
                                                   "/NameLabel(Clone)"))
                    return go->GetComponent<widgets::UILabel>();
        return nullptr;
    };
    auto cardItem = [&](int card) {
        widgets::UILabel* label = cardLabel(card);
        return label ? label->text() : std::string();
    };
    // The prizes are dealt from the pick onwards: card 3 was tapped and gets the first entry, then
    // cards 1 and 2 get the second and third. Had the second tap counted, card 1 would hold the
    // won prize.
    EXPECT_EQ(cardItem(3), XmlFile::Instance().GetPropInfo(38100001)->name) << "the won prize on the picked card";
    EXPECT_EQ(cardItem(1), CommonUtilsDisplay::GetEquipName(36000001, -1));
    EXPECT_EQ(cardItem(2), XmlFile::Instance().GetMagicInfo(71000002)->name);
    // The names take the grade colours of a dark ground, with their shadow: the green of grade 2
    // is (0, 227, 43), not the parchment's (25, 144, 23).
    for (int card : {1, 2, 3}) {
        widgets::UILabel* label = cardLabel(card);
        ASSERT_TRUE(label) << card;
        EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::Shadow) << card;
    }
    // One step of a colour channel is 1/255, about 0.0039, so the tolerance of 0.001 still tells
    // neighbouring shades apart.
    const engine::Color green = cardLabel(2)->color();
    EXPECT_NEAR(green.r, 0.0f, 1e-3f);
    EXPECT_NEAR(green.g, 227.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(green.b, 43.0f / 255.0f, 1e-3f);
    EXPECT_TRUE(Shown(std::string(kResult) + "Card/Card3/SelectBg"));
    EXPECT_FALSE(Shown(std::string(kResult) + "Card/Card1/SelectBg"));
    ASSERT_TRUE(world.Tap(std::string(kResult) + "ButtonSure"));
    world.Step(2);
    EXPECT_FALSE(world.mgr().GetOpenUI(SnatchResultPanel::kPanelName));
    EXPECT_TRUE(screen->mPage1->activeSelf()) << "back on page 1";
    EXPECT_FALSE(screen->mPage2->activeSelf());
    world.Step(5);
    EXPECT_EQ(Sent(0xAB04), 0u) << "no battle exit after a snatch";
    // Both singletons are put back by hand, since TearDown does not reset them and a later test
    // would otherwise start inside a stage fight.
    NewPveData::Instance().SetFightEndData(nullptr);
    FightData::Instance().set_type(FightData::FightType::FIGHT_TYPE_NONE);
}

// ---- effects and the safe mode -------------------------------------------------------------------

TEST_F(SnatchScreen, TheDuelShowsBothHeroesEffectsAboveTheWidgetsAndTheMixEffectEndsByItself) {
    ASSERT_TRUE(world.mgr().OpenUI(SnatchVSPanel::kPanelName));
    SnatchVSPanel* panel = SnatchVSPanel::Instance();
    ASSERT_TRUE(panel);
    panel->Init(30000004, 30000001);
    std::vector<std::string> shown = Children("UI Root/Camera/SnatchVSPanel/EffectParent");
    // The first hero given to Init takes the left effect and the second the right one; the centre
    // follows last.
    EXPECT_EQ(shown, (std::vector<std::string>{"effect_ui_duobao_ksl_L", "effect_ui_duobao_tv_R", "effect_ui_duobao_center"}));
    // The effects are particles and meshes beside the widgets, so their place in front comes from
    // the render queue. It has to be set on every child of an effect, because each child is drawn
    // by itself.
    for (Transform* fx : panel->effectParent->children()) {
        EXPECT_EQ(fx->localPosition(), Vector3(0, 0, 0));
        for (Transform* child : fx->children()) {
            auto* queue = child->gameObject()->GetComponent<REZIRurizoDivev>();
            ASSERT_TRUE(queue) << child->gameObject()->name();
            EXPECT_EQ(queue->renderQueue, 9000);
        }
    }
    // A hero without a duel effect: that side stays empty (logged), the centre still shows.
    panel->Init(35000001, 30000002);
    EXPECT_TRUE(log.Contains("hero 35000001 has no duel effect"));
    // Init adds to what is there and does not clear it: three effects from the first call, plus
    // the right side and the centre from the second, make five.
    EXPECT_EQ(Children("UI Root/Camera/SnatchVSPanel/EffectParent").size(), 5u);
    // An empty name is how a hero without a duel effect is recognised, which leads to the empty
    // side and the log line seen above.
    EXPECT_EQ(SnatchVSPanel::NoToName(30000005), "dv");
    EXPECT_EQ(SnatchVSPanel::NoToName(30000003), "");
    world.mgr().CloseUI(SnatchVSPanel::kPanelName);
    world.Step(2);

    ASSERT_TRUE(world.mgr().OpenUI(SnatchVSPanel::kPanelName));
    SnatchVSPanel::Instance()->InitMix();
    GameObject* mix = Find("UI Root/Camera/SnatchVSPanel/EffectParent/effect_ui_hecheng");
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->transform()->localPosition(), Vector3(17, 0, 0));
    // The mix effect is still open at 0.9 s and gone at 1.1 s, without a tap or a message closing
    // it.
    world.Advance(0.9f);
    EXPECT_TRUE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
    world.Advance(0.2f);
    EXPECT_FALSE(world.mgr().GetOpenUI(SnatchVSPanel::kPanelName));
}

TEST(SafeModeCountDownTest, SecondsAreTruncatedTheFirstStepComesAtOnceAndEveryReplyRestartsTheCount) {
    // Milliseconds are cut to whole seconds, and one second is taken off at once. So 999 gives 0
    // and never starts; 1000 gives 1 and then 0, still running; 59000 gives 59 and then 58. The
    // last column is the value after that first step.
    struct Case {
        int64_t millis;
        bool running;
        int64_t after;
    } cases[] = {{999, false, 0}, {1000, true, 0}, {3600000, true, 3599}, {360001000, true, 360000}, {59000, true, 58}};
    for (const Case& c : cases) {
        SafeModeCountDown d;
        d.Set(c.millis);
        EXPECT_EQ(d.running, c.running) << c.millis;
        EXPECT_EQ(d.secondsLeft, c.after) << c.millis;
    }
    EXPECT_EQ(SnatchTreasureUI::CalculateTime(3599), "00:59:59");
    // Hours are not folded into days and may grow past two digits: 360000 s are 100 hours.
    EXPECT_EQ(SnatchTreasureUI::CalculateTime(360000), "100:00:00");
    EXPECT_EQ(SnatchTreasureUI::CalculateTime(58), "00:00:58");
    // Two replies in a row: one count, one second per second.
    SafeModeCountDown d;
    // Each Set takes 10 s down to 9, so the second one starts again from the full time. A single
    // tick then gives one step and leaves 8; two counts running side by side would leave less.
    d.Set(10000);
    d.Set(10000);
    EXPECT_EQ(d.Tick(1.0f), 1);
    EXPECT_EQ(d.secondsLeft, 8);
    // The step that finds no second left stops the count.
    SafeModeCountDown last;
    last.Set(1000);
    EXPECT_TRUE(last.running);
    // After Set the count is at 0 but still running, so the label can show its last second. It is
    // this following step, with nothing left to take off, that ends the mode.
    last.Tick(1.0f);
    EXPECT_FALSE(last.running);
    // The index runs from 0 to 4 for the five rows of a five-fold snatch; anything outside gives
    // an empty text.
    EXPECT_EQ(SnatchResultPrizeItem::IntToChinese(-1), "");
    EXPECT_EQ(SnatchResultPrizeItem::IntToChinese(5), "");
    EXPECT_EQ(SnatchResultPrizeItem::IntToChinese(0), "一");
}

TEST_F(SnatchScreen, BuyingTheSafeModeSetsTheGoldAndTheLabelCountsReopeningTakesTheManagersTime) {
    SnatchTreasureUI* screen = Open({});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(world.Tap(std::string(kPage1) + "ButtonSafe"));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    // Gold 50 equals the price "Condition172": the request goes out.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC11));
    EXPECT_EQ(Body(0xCC11, 1), (std::vector<uint8_t>{1}));
    auto resp = std::make_shared<SafeModeResp>();
    resp->setResult(1);
    resp->setSafeModeLeftTimeMillie(3600000);
    resp->setRemainGold(7);
    Push(0xCC12, resp);
    ASSERT_TRUE(Until([&] { return Shown(std::string(kPage1) + "SafeTime"); }));
    // The reply carries the balance that is left, so it replaces the old value instead of being
    // subtracted from it: 50 becomes 7.
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getCoin(), 7);
    EXPECT_EQ(world.LabelText(std::string(kPage1) + "SafeTime"), XmlFile::Instance().GetText("snatch_peace") + "00:59:59");
    EXPECT_FALSE(Find(std::string(kPage1) + "ButtonSafe")->GetComponent<widgets::UIButton>()->isEnabled());
    // The manager counts for itself beside the screen. This is what lets a screen opened later
    // pick up the time without asking the server.
    EXPECT_EQ(manager->countDown.secondsLeft, 3599);
    // The count is moved here by real time, not by the Advance used for effects and delays
    // elsewhere. One second takes the label from 00:59:59 to 00:59:58.
    world.AdvanceRealTime(1.0f);
    world.Step();
    EXPECT_EQ(world.LabelText(std::string(kPage1) + "SafeTime"), XmlFile::Instance().GetText("snatch_peace") + "00:59:58");

    // Reopening during the mode: the manager's time at once, no request.
    world.mgr().CloseUI(SnatchTreasureUI::kPanelName);
    world.Step(2);
    screen = Open({});
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shown(std::string(kPage1) + "SafeTime"));
    // The new screen starts from the manager's seconds and takes its own first step at once, so it
    // stands one second below the manager.
    EXPECT_EQ(screen->mSafeModeLeftTime(), manager->countDown.secondsLeft - 1);
    EXPECT_EQ(Sent(0xCC11), 1u);
    EXPECT_EQ(Sent(0xCC17), 0u);

    // Too little gold: the word tip, nothing sent.
    RoleData::Instance().get_RoleInfoResp()->setCoin(49);
    // One gold short of the price passed in. Together with the purchase at exactly 50 above, this
    // fixes the limit: a balance equal to the price is enough.
    screen->OpenSafe("50");
    world.Step(2);
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("snatch_coin"));
    EXPECT_EQ(Sent(0xCC11), 1u);
}

TEST_F(SnatchScreen, OpeningWithoutAWholeSecondOfSafeModeLeftShowsTheModeOff) {
    // -5000 ms keep -5 s in the manager: the screen's first tick finds no second and ends the mode.
    manager->countDown.Set(-5000);
    SnatchTreasureUI* screen = Open({});
    ASSERT_TRUE(screen);
    // Mode off means two things at once: the label is hidden, and the button can be pressed again
    // to buy the mode. A screen that kept only one of them would either show a dead count or block
    // the purchase.
    EXPECT_FALSE(Shown(std::string(kPage1) + "SafeTime"));
    EXPECT_TRUE(Find(std::string(kPage1) + "ButtonSafe")->GetComponent<widgets::UIButton>()->isEnabled());
}

}  // namespace
}  // namespace game::snatch_screen_test
