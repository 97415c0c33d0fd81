// The melting screen and its crystal shop, opened through the panel manager from the bundled
// prefab on the bundled tables (the melting samples: 36000401 and 36000402 of quality 4, Character
// 3 and 2, and 36000501 of quality 5 with a recast price of 20; Resolve 1, Resolmoney 1; quality 4
// strengthening Exp 10, 30, 60; refine Num 2, 3, 4): yields as tables, the slots by taps, the
// requests a local peer receives and the replies it sends, and the shop page.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/TimeRecount.h"
#include "core/TimerManager.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/MeltAndRecastSucUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/StoreRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "peers/ShopScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/bag/BagMsgReceiver.h"
#include "protocol/equip/EquipMsgReceiver.h"
#include "protocol/shop/ShopMsgReceiver.h"
#include "protocol/shop/ShopMsgSender.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::equip_melting_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// These paths all end with a slash, so a child's name can be appended as it stands.
constexpr const char* kRoot = "UI Root/Camera/EquipMeltingUIPanel/RealPanel/";
constexpr const char* kLeft = "UI Root/Camera/EquipMeltingUIPanel/RealPanel/MeltingLeft/";
constexpr const char* kRight = "UI Root/Camera/EquipMeltingUIPanel/RealPanel/MeltingRight/";
// Each row object below this path is named by its store item id, so "10" appended finds the row of
// item 10.
constexpr const char* kRows = "UI Root/Camera/EquipMeltingUIPanel/RealPanel/MeltingRight/shipGridPanl/ShopUIGrid/";
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";
constexpr int32_t kSword4 = 36000401, kBlade4 = 36000402, kSword5 = 36000501;

// A state given as id and number alone is a plain piece: not strengthened, no exp, not refined.
struct PieceState {
    int32_t id, no;
    int16_t level = 0;
    int32_t exp = 0, refine = 0;
};

// Builds the record as a peer would send it, then writes the strengthening level, exp and refine
// level into it.
std::shared_ptr<EquipDetailRe> Piece(const PieceState& p) {
    auto record = peers::hero::PieceRecord({p.id, p.no, 1}, 0);
    record->getEquipInfo()->setLevel(p.level);
    record->getEquipInfo()->setExp(p.exp);
    record->getEquipInfo()->setRefineLv(p.refine);
    return record;
}

// Holds what the screen needs without a connection: tables, timers, audio and one hero. The tests
// on yields, slots, sorting and names use it directly, and the request tests build on it.
class MeltingScreen : public ::testing::Test {
protected:
    MeltingScreen() {
        testsupport::LoadBundledScreenTables();
        timers = GameObject::Create("Timers");
        timers->AddComponent<TimerManager>();
        audio = GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
        HeroData::Instance().GetHeroDic().Add(11, peers::hero::Detail(peers::hero::Info(11, 30000001, 1, 25, 4200)));
    }
    // Panels go first, while the timer and audio objects they may use still exist. The models and
    // tables are shared by the whole process, so they are emptied for the next test.
    ~MeltingScreen() override {
        world.mgr().CloseAllUI();
        world.Step();
        NetDelayMgr::Instance().CloseLoadingUI();
        engine::DestroyImmediate(timers);
        engine::DestroyImmediate(audio);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        XmlFile::Reset();
    }
    // The bag, then the screen opened by name as the item source panel opens it.
    EquipMeltingUIPanel* Open(const std::vector<PieceState>& pieces, std::vector<std::shared_ptr<BagItemRe>> items = {}) {
        RecordList<EquipDetailRe> list;
        for (const PieceState& p : pieces) list.push_back(Piece(p));
        // This replaces the earlier bag content, so a test can call Open again with other pieces.
        // It must come before OpenUI, as the screen works from the bag model.
        BagItemData::Instance().InitEquipDetailList(list);
        BagItemData::Instance().InitBagItemList(items);
        engine::Transform* t = world.mgr().OpenUI(EquipMeltingUIPanel::kPanelName);
        world.Step(2);
        // Gives null when the panel did not open or has no such component; callers assert on it
        // before use.
        return t ? t->gameObject()->GetComponent<EquipMeltingUIPanel>() : nullptr;
    }
    std::string Label(const std::string& path) const { return world.LabelText(path); }
    // Mind the label names: CanGetNumLabel holds the debris, while CanGetDebrisNumLabel holds the
    // crystals, or the refine stones in recast mode.
    std::string Debris() const { return Label(std::string(kLeft) + "CanGetNumLabel"); }
    std::string Crystals() const { return Label(std::string(kLeft) + "CanGetDebrisNumLabel"); }
    // An empty slot gives an empty sprite name, which is how the tests tell it from a filled one.
    std::string Icon(int slot) const { return world.SpriteName(std::string(kLeft) + "AddEquip/" + std::to_string(slot) + "/Icon"); }
    std::string Badge(int slot) const {
        return world.SpriteName(std::string(kLeft) + "AddEquip/" + std::to_string(slot) + "/RefSprite");
    }
    bool Tap(const std::string& path) { return world.Tap(path); }
    bool DialogOpen() const { return world.mgr().GetOpenUI("SystemInfoPanel") != nullptr; }
    std::string DialogText() const { return Label(std::string(kDialog) + "LabelContent"); }
    // Takes the text between the first and the last comma, so "0,3,36000501" gives "3". An entry
    // needs both commas for this to work.
    static std::vector<std::string> Ids(const std::vector<std::string>& entries) {
        std::vector<std::string> ids;
        for (const std::string& e : entries) ids.push_back(e.substr(e.find(',') + 1, e.rfind(',') - e.find(',') - 1));
        return ids;
    }
    // Builds the text form in which the screen keeps a chosen piece: position, id and table
    // number, as in "0,1,36000401".
    static std::string Entry(int position, int32_t id, int32_t no) {
        return std::to_string(position) + "," + std::to_string(id) + "," + std::to_string(no);
    }
    // Looks for the playing sound's object under the audio manager. It goes away when the clip
    // ends, so check soon after the action that starts it.
    bool Sounded(const char* type) const { return world.FindAny(std::string("AudioManager/UIAudio:") + type) != nullptr; }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* timers = nullptr;
    GameObject* audio = nullptr;
};

// ---- yields ---------------------------------------------------------------------------------

TEST_F(MeltingScreen, YieldsFollowTheRowsTheStrengthenExpAndTheRefineSteps) {
    // The expected label texts of one selection in both modes; "crystals" in recast mode means the
    // refine stones given back.
    struct Case {
        const char* name;
        std::vector<PieceState> pieces;
        const char* meltDebris;
        const char* meltCrystals;
        const char* recastDebris;
        const char* recastCrystals;
    };
    // A plain quality 4 piece gives 4 debris and 4 crystals, so three give 12 and 12.
    // Strengthening 3 with exp 50 gives 10 + 30 + 60 + 50 + 4 = 154 debris; refine 2 gives 2 + 3 =
    // 5 stones. Levels past the lists count the listed steps alone: 100 + 4 = 104 debris and 2 + 3
    // + 4 = 9 stones.
    const std::vector<Case> cases = {
        {"three plain pieces", {{1, kSword4}, {2, kSword4}, {3, kSword4}}, "12", "12", "12", "0"},
        {"strengthen 3, exp 50, refine 2", {{1, kSword4, 3, 50, 2}}, "154", "4", "154", "5"},
        {"levels beyond the lists", {{1, kSword4, 9, 0, 7}}, "104", "4", "104", "9"},
        // Such a piece never reaches the bag model (it has no quality to be ordered by).
        {"a piece without an Equip row", {{1, 99999999, 2, 7, 1}}, "0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquipMeltingUIPanel* screen = Open(c.pieces);
        ASSERT_TRUE(screen);
        std::vector<std::string> entries;
        // The entries are made by hand and not taken from the bag, so a piece that the bag does
        // not keep can still be put in a slot.
        for (size_t k = 0; k < c.pieces.size(); ++k) entries.push_back(Entry(static_cast<int>(k), c.pieces[k].id, c.pieces[k].no));
        screen->ShowAddItem(entries, false);
        EXPECT_EQ(Debris(), c.meltDebris);
        EXPECT_EQ(Crystals(), c.meltCrystals);
        ASSERT_TRUE(Tap(std::string(kLeft) + "Choose/Recasting"));
        EXPECT_EQ(Debris(), "0") << "a mode switch empties the selection";
        EXPECT_EQ(Crystals(), "0");
        EXPECT_EQ(Icon(0), "");
        // The icon beside the second total changes with the mode, because the number then counts
        // refine stones.
        EXPECT_EQ(world.SpriteName(std::string(kLeft) + "CanGetDebrisSprite"), "38402008");
        screen->ShowAddItem(entries, false);
        EXPECT_EQ(Debris(), c.recastDebris);
        EXPECT_EQ(Crystals(), c.recastCrystals);
        world.mgr().CloseUI(EquipMeltingUIPanel::kPanelName);
        world.Step();
        // The closed screen must give up its instance, so that the next case starts with a new one
        // in melting mode.
        EXPECT_EQ(EquipMeltingUIPanel::get_Instance(), nullptr);
    }
    // The unknown piece is laid out once for melting and once for recasting, yet its missing row
    // is reported a single time.
    EXPECT_EQ(log.Count("equipment 99999999 has no Equip row"), 1u) << "logged once";
}

// ---- slots by taps --------------------------------------------------------------------------

TEST_F(MeltingScreen, OneKeyFillsUpToFiveSlotsFromTheFirstThirtyPiecesAndATapEmptiesOneSlot) {
    // Three pieces: slots 0 to 2. The bag model orders them by quality (3 first); the sort by
    // Character then swaps only where a later piece is lower: 3 (2), 1 (3), 2 (2) gives 3, 2, 1.
    EquipMeltingUIPanel* screen = Open({{1, kSword4}, {2, kBlade4}, {3, kSword5}});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    EXPECT_EQ(Ids(screen->mAddItemList), (std::vector<std::string>{"3", "2", "1"}));
    for (int slot : {0, 1, 2}) EXPECT_NE(Icon(slot), "") << slot;
    for (int slot : {3, 4}) EXPECT_EQ(Icon(slot), "") << slot;
    // The frame's number is the piece's quality: slot 0 holds piece 3 of quality 5, slot 1 a piece
    // of quality 4.
    EXPECT_EQ(world.SpriteName(std::string(kLeft) + "AddEquip/0/Color"), "gridBg_5");
    EXPECT_EQ(world.SpriteName(std::string(kLeft) + "AddEquip/1/Color"), "gridBg_4");
    // The quality 5 piece gives 6 crystals and the two of quality 4 give 4 each: 6 + 4 + 4 = 14.
    EXPECT_EQ(Crystals(), "14");
    // A filled slot emptied alone: the others keep their pieces in place.
    ASSERT_TRUE(Tap(std::string(kLeft) + "AddEquip/1"));
    EXPECT_EQ(Icon(1), "");
    EXPECT_NE(Icon(0), "");
    EXPECT_NE(Icon(2), "");
    EXPECT_EQ(Ids(screen->mAddItemList), (std::vector<std::string>{"3", "1"}));
    // The full list keeps its three places while the list of chosen pieces shrinks to two. This is
    // what lets slot 2 still find piece 1 after slot 1 was emptied.
    EXPECT_EQ(screen->mAllItemList.size(), 3u);
    EXPECT_EQ(Crystals(), "10");
    // Emptying slot 2 next removes the piece it shows, not the third entry left.
    ASSERT_TRUE(Tap(std::string(kLeft) + "AddEquip/2"));
    EXPECT_EQ(Ids(screen->mAddItemList), (std::vector<std::string>{"3"}));
    // The picker's confirmation lays the selection out again from slot 0.
    screen->ShowAddItem({Entry(0, 3, kSword5), Entry(1, 2, kBlade4)}, false);
    EXPECT_EQ(Ids(screen->mAddItemList), (std::vector<std::string>{"3", "2"}));
    // A new layout leaves no gaps, so the two lists are equal again.
    EXPECT_EQ(screen->mAllItemList, screen->mAddItemList);
    EXPECT_NE(Icon(1), "");
    EXPECT_EQ(Icon(2), "");
    world.mgr().CloseUI(EquipMeltingUIPanel::kPanelName);
    world.Step();

    // Forty pieces: the candidates are the first thirty only, at most five chosen.
    std::vector<PieceState> forty;
    // All forty have quality 4, but the last ten, ids 130 to 139, have the lower Character and
    // would come first in the sort. Chosen ids below 130 therefore prove that the list is cut to
    // thirty before it is sorted.
    for (int i = 0; i < 40; ++i) forty.push_back({100 + i, i < 30 ? kSword4 : kBlade4});
    screen = Open(forty);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    ASSERT_EQ(screen->mAddItemList.size(), 5u);
    for (const std::string& id : Ids(screen->mAddItemList)) EXPECT_LT(std::stoi(id), 130) << id;
    world.mgr().CloseUI(EquipMeltingUIPanel::kPanelName);
    world.Step();

    // No pieces: nothing added, nothing said.
    screen = Open({});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    EXPECT_TRUE(screen->mAddItemList.empty());
    // In melting mode an empty bag is passed over in silence, unlike recasting, which opens a
    // dialog.
    EXPECT_FALSE(DialogOpen());
}

// The first two pieces have no strengthening, exp or refining, so there is nothing a recast could
// give back and neither may be chosen.
TEST_F(MeltingScreen, RecastingWithNothingToRecastSaysSoAndRefineBadgesStartAtFour) {
    EquipMeltingUIPanel* screen = Open({{1, kSword4}, {2, kBlade4}});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "Choose/Recasting"));
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    EXPECT_TRUE(screen->mAddItemList.empty());
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), XmlFile::Instance().GetText("EquipType_31"));
    // The first dialog must be gone, or the check after the slot tap would pass on the old one.
    world.mgr().CloseUI("SystemInfoPanel");
    world.Step();
    ASSERT_TRUE(Tap(std::string(kLeft) + "AddEquip/0"));
    EXPECT_TRUE(DialogOpen()) << "a slot tap with nothing to recast says the same";
    world.mgr().CloseAllUI();
    world.Step();

    // Now both pieces have something to give back: refine 3 with strengthening 1, and refine 4.
    // Piece 2 comes first because its Character 2 is lower than 3.
    screen = Open({{1, kSword4, 1, 0, 3}, {2, kBlade4, 0, 0, 4}});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "Choose/Recasting"));
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    ASSERT_EQ(Ids(screen->mAddItemList), (std::vector<std::string>{"2", "1"}));
    // The badge name ends with the refine level, and 4 is the lowest level tested that shows one.
    EXPECT_EQ(Badge(0), "jinglian-4");
    EXPECT_EQ(Badge(1), "") << "refine 3 shows no badge";
}

TEST_F(MeltingScreen, TheExchangeSortSwapsEachPositionWithEveryLaterLowerOne) {
    Open({});
    auto piece = [](int32_t id, int32_t no) { return Piece({id, no}).get()->getEquipInfo(); };
    // A, B, C with Character 3, 2, 2.
    EquipMeltingUIPanel::PieceList list{piece(1, kSword4), piece(2, kBlade4), piece(3, kSword5)};
    // Position 0 compares A with B, 3 against 2, and swaps to B, A, C; B and C are equal and stay.
    // Position 1 then swaps A with C, which gives B, C, A, or ids 2, 3, 1.
    EquipMeltingUIPanel::EquipSortByCharacter(list);
    std::vector<int32_t> ids;
    for (const auto& p : list) ids.push_back(p->getEquipId());
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(MeltingScreen, NamesAreCutToFiveUtf16UnitsNeverInsideACharacter) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The four-byte character takes two UTF-16 units. After four others it would end at unit 6, so
    // it is dropped whole and four remain; after three it ends exactly at 5 and stays, while the
    // character behind it is cut.
    for (const Case& c : {Case{"一二三四五六七", "一二三四五"}, Case{"一二三四五", "一二三四五"}, Case{"abc", "abc"},
                          Case{"一二三四\xF0\x9F\x98\x80", "一二三四"}, Case{"一二三\xF0\x9F\x98\x80五", "一二三\xF0\x9F\x98\x80"}})
        EXPECT_EQ(EquipMeltingUIPanel::CutName(c.name, 5), c.shown) << c.name;
}

// ---- requests and replies -------------------------------------------------------------------

class MeltingRequests : public MeltingScreen {
protected:
    // What the peer has received. The peer's handlers write it and the test reads it, both under
    // the lock.
    struct Seen {
        std::mutex lock;
        std::vector<std::pair<std::string, int32_t>> melts;  // ids, mode
        std::vector<int32_t> buys, refreshes;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> uses;
    };
    // The handlers, the message table and the receivers are all in place before the connection is
    // made, so that no request or reply finds them missing.
    void SetUp() override {
        // The clock stands still: the store's end time is the peer's reading plus 90 s, and the
        // countdown starts from the client's reading, however long the reply took under load.
        GlobalData::SetLocalClock(+[] { return int64_t{1'000'000'000}; });
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The store has type 8 and a balance of 100. The rows are sent as 11, 9, 10 on purpose, so
        // the order on the screen is not that of the reply, and row 9 carries a further value that
        // marks it as sold out.
        peer.OnRequest<QueryStoreReq>(0xA101, 0xA102, [](const QueryStoreReq&) {
            return peers::shop::Store(8, 70, 100, GlobalData::get_Instance().GetSystemTime() + 90'000,
                                      {{11, 38402008, 5, 70, 50}, {9, 38402212, 1, 70, 30, 1}, {10, 38100001, 2, 70, 30}});
        });
        // Records the request, then answers with the result and items the test has set. Only a
        // recast, type 1, names pieces to reset: for piece 1 the text is "1:x:", whose second
        // entry is not a number, and piece 1 must still be reset.
        peer.OnRequest<EquipResolveReq>(0xA459, 0xA460, [this](const EquipResolveReq& req) {
            std::lock_guard<std::mutex> hold(seen->lock);
            seen->melts.emplace_back(req.getEquipIds(), req.getResolveType());
            auto r = std::make_shared<EquipResolveResp>();
            r->setResult(meltResult.load());
            r->setResolveType(req.getResolveType());
            r->setResolveItems(meltItems);
            r->setResetEquipInfo(req.getResolveType() == 1 ? req.getEquipIds() + "x:" : "");
            return r;
        });
        // Answers a purchase with a balance change of -30, the price of row 10.
        peer.OnRequest<BuyReq>(0xA105, 0xA106, [this](const BuyReq& req) {
            std::lock_guard<std::mutex> hold(seen->lock);
            seen->buys.push_back(req.getStoreItemId());
            return peers::shop::Bought(1, req.getStoreType(), req.getStoreItemId(), 1, 70, -30);
        });
        peer.OnRequest<RefreshStoreReq>(0xA103, 0xA104, [this](const RefreshStoreReq& req) {
            std::lock_guard<std::mutex> hold(seen->lock);
            seen->refreshes.push_back(req.getStoreType());
            return peers::shop::Refreshed(1, static_cast<uint8_t>(req.getStoreType()), 2, -20);
        });
        // Notes the item's id, number and count, which shows how many black orders a refresh
        // takes.
        peer.OnRequest<PropUseReq>(0xD102, 0xD103, [this](const PropUseReq& req) {
            std::lock_guard<std::mutex> hold(seen->lock);
            seen->uses.emplace_back(req.getPropId(), req.getPropNo(), req.getPropNum());
            return peers::hero::Used(req, 1, "");
        });
        // The three receivers turn the peer's replies into calls on the screen, so without them a
        // request would go out and nothing would change.
        receivers = GameObject::Create("MessageReceiver");
        receivers->AddComponent<ShopMsgReceiver>();
        receivers->AddComponent<EquipMsgReceiver>();
        receivers->AddComponent<BagMsgReceiver>();
        // Frames are run while the connection is being made, and the test goes on when the peer
        // has seen the client as well.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The connection is ended before its receivers are destroyed, so no late reply can look for
    // them. The clock source is static and would otherwise stay frozen for later tests.
    void TearDown() override {
        testing::ResetGameConnection();
        if (receivers) engine::DestroyImmediate(receivers);
        GlobalData::SetLocalClock(nullptr);
    }
    // Replies are handed out first and the world stepped after, so what a reply changes is already
    // worked on in the same frame.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    bool Until(const std::function<bool()>& done) {
        return testing::RunFramesUntil(done, [this] { Frame(); });
    }
    // Opening the screen asks for the store, and row 10 appears only when the reply has been
    // listed; waiting for it makes sure the balance and the rows are there. The loading cover is
    // then closed so that taps can reach the buttons.
    EquipMeltingUIPanel* OpenAndList(const std::vector<PieceState>& pieces, std::vector<std::shared_ptr<BagItemRe>> items = {}) {
        EquipMeltingUIPanel* screen = Open(pieces, std::move(items));
        if (!screen || !Until([this] { return world.FindAny(std::string(kRows) + "10") != nullptr; })) return nullptr;
        NetDelayMgr::Instance().CloseLoadingUI();
        return screen;
    }
    // Takes the lock itself, so it must not be called while the test already holds it: std::mutex
    // cannot be locked twice by one thread.
    size_t Melts() {
        std::lock_guard<std::mutex> hold(seen->lock);
        return seen->melts.size();
    }

    peers::GamePeer peer;
    GameObject* receivers = nullptr;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    // A result of 1 means success; a test sets another value to get a refusal.
    std::atomic<int32_t> meltResult{1};
    // Number and count pairs parted by semicolons. The 14 differs from the 8 crystals the screen
    // shows before melting, so the test can tell which of the two is added to the balance.
    std::string meltItems = "38402002:14;38402001:14";
};

TEST_F(MeltingRequests, QualityFourIsSentAtOnceQualityFiveAskedAndTheReplyEmptiesTheSlots) {
    EquipMeltingUIPanel* screen = OpenAndList({{1, kSword4}, {2, kBlade4}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "100");
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    EXPECT_FALSE(DialogOpen());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA459));
    // The reply is handled only inside a frame, so frames must run until the result panel is open.
    ASSERT_TRUE(Until([this] { return world.mgr().GetOpenUI("MeltAndRecastSucUIPanel") != nullptr; }));
    {
        // The block frees the lock before the later call to Melts, which takes it again.
        std::lock_guard<std::mutex> hold(seen->lock);
        ASSERT_EQ(seen->melts.size(), 1u);
        // The ids go out in slot order with a colon after each one. Piece 2 leads because its
        // Character is lower, and 0 is the melting mode.
        EXPECT_EQ(seen->melts[0], (std::pair<std::string, int32_t>{"2:1:", 0}));
    }
    // The reply: the slots empty, the crystals shown before the request added, the effect restarted.
    EXPECT_EQ(Icon(0), "");
    EXPECT_EQ(Crystals(), "0");
    EXPECT_TRUE(screen->mAddItemList.empty());
    // 100 from the store plus the 8 crystals shown for the two pieces gives 108, not the 114 that
    // the reply's item text would make.
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "108");
    GameObject* effect = world.FindAny(std::string(kRoot) + "effect_UI_jiesuan_2");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(Sounded("AudioType_RongLian"));
    EXPECT_FALSE(Sounded("AudioType_ChongZhu"));
    auto* result = world.mgr().GetOpenUI("MeltAndRecastSucUIPanel")->gameObject()->GetComponent<MeltAndRecastSucUIPanel>();
    EXPECT_EQ(result->shownItems, meltItems);
    EXPECT_EQ(result->shownKind, EquipMeltingType::Melting);
    EXPECT_EQ(world.LabelText("UI Root/Camera/MeltAndRecastSucUIPanel/TitleLabel"), XmlFile::Instance().GetText("MeltSuccess"));
    // The result covers the screen until it is closed.
    world.mgr().CloseUI("MeltAndRecastSucUIPanel");
    world.Step();
    NetDelayMgr::Instance().CloseLoadingUI();

    // Quality 5 asks first; cancelling sends nothing, confirming sends.
    screen->ShowAddItem({Entry(0, 1, kSword4), Entry(1, 9, kSword5)}, false);
    // Piece 9 is not in the bag, so its quality 5 can be known only from the table number in its
    // entry. One such piece is enough for the question, even beside one of quality 4.
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), XmlFile::Instance().GetText("MeltingTipContent"));
    ASSERT_TRUE(Tap(std::string(kDialog) + "ButtonCancel"));
    // A few frames are run so that a request sent by the cancel button would have its chance to go
    // out.
    world.Step(3);
    EXPECT_EQ(Melts(), 1u);
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    ASSERT_TRUE(Tap(std::string(kDialog) + "ButtonEnter"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA459));
    std::lock_guard<std::mutex> hold(seen->lock);
    // The list is read directly here, since Melts would try to take the lock that is already held.
    EXPECT_EQ(seen->melts.back().first, "1:9:");
}

TEST_F(MeltingRequests, ARecastOfPriceTwentyAsksWithThePriceAndResetsThePiecesWithoutCrystals) {
    // Both pieces are strengthened and refined, so both can be recast; they differ in price, 0 for
    // the first and 20 for the second.
    EquipMeltingUIPanel* screen = OpenAndList({{1, kBlade4, 2, 5, 1}, {2, kSword5, 1, 0, 2}});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "Choose/Recasting"));
    // The page sound is checked at once: its object goes when the clip ends, which the frames run
    // while the peer answers may pass.
    EXPECT_TRUE(Sounded("AudioType_ChangePage")) << "the switch to recasting";
    // Price 0: sent at once.
    screen->ShowAddItem({Entry(0, 1, kBlade4)}, false);
    EXPECT_EQ(Label(std::string(kLeft) + "CostGold/Gold"), "0");
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    EXPECT_FALSE(DialogOpen());
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA459));
    ASSERT_TRUE(Until([this] { return world.mgr().GetOpenUI("MeltAndRecastSucUIPanel") != nullptr; }));
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "100") << "a recast's total is refine stones, not crystals";
    auto piece = BagItemData::Instance().GetEquipDetailById(1);
    ASSERT_TRUE(piece);
    // Piece 1 had strengthening 2, exp 5 and refine 1. All three must be 0 in the bag's own
    // record, not merely on the screen.
    EXPECT_EQ(piece->getEquipInfo()->getLevel(), 0);
    EXPECT_EQ(piece->getEquipInfo()->getExp(), 0);
    EXPECT_EQ(piece->getEquipInfo()->getRefineLv(), 0);
    EXPECT_TRUE(Sounded("AudioType_ChongZhu"));
    auto* ring = world.FindAny(std::string(kRoot) + "effect_UI_jiesuan_recasting/Ring");
    ASSERT_TRUE(ring);
    // Checks the ring inside the effect, which is active in the hierarchy only if the effect above
    // it is switched on too.
    EXPECT_TRUE(ring->activeInHierarchy());
    world.mgr().CloseUI("MeltAndRecastSucUIPanel");
    world.Step();
    NetDelayMgr::Instance().CloseLoadingUI();
    // Price 20: asked with the price in place of every "X".
    screen->ShowAddItem({Entry(0, 2, kSword5)}, false);
    EXPECT_EQ(Label(std::string(kLeft) + "CostGold/Gold"), "20");
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    ASSERT_TRUE(DialogOpen());
    std::string expected = XmlFile::Instance().GetText("RecastCostTipContent");
    // Replaces the first "X", so the expected text is right for a sentence with one. The sentence
    // must contain an "X": without it, replace would throw std::out_of_range.
    expected.replace(expected.find('X'), 1, "20");
    EXPECT_EQ(DialogText(), expected);
    // The question alone sends nothing: the count still stands at the one request of the free
    // recast.
    EXPECT_EQ(Melts(), 1u);
}

TEST_F(MeltingRequests, AnEmptyItemTextChangesNothingAndAFailedReplyKeepsTheSelection) {
    EquipMeltingUIPanel* screen = OpenAndList({{1, kSword4}, {2, kBlade4}});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tap(std::string(kLeft) + "AKeyAddButton"));
    meltResult = 120011;
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA459));
    // The refusal may be told by a passing tip or by the dialog, and either one shows that the
    // reply has been handled.
    ASSERT_TRUE(Until([this] { return world.mgr().GetOpenUI("SystemInfoWordTipsPanel") != nullptr || DialogOpen(); }));
    EXPECT_EQ(screen->mAddItemList.size(), 2u) << "kept for a second try";
    // The two chosen pieces still count 4 + 4 crystals.
    EXPECT_EQ(Crystals(), "8");
    // The loading cover of the first try is taken away so that the second tap reaches the button.
    NetDelayMgr::Instance().CloseLoadingUI();
    meltResult = 1;
    // The second reply reports success but names no items, and the screen must then leave the
    // selection and the balance alone.
    meltItems = "";
    ASSERT_TRUE(Tap(std::string(kLeft) + "MeltingButton"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA459));
    world.Step(5);
    // The condition is never true, so frames run for the full 0.3 s. Something that must not
    // happen can only be checked after the reply has had time to arrive.
    testing::RunFramesUntil([] { return false; }, [this] { Frame(); }, 0.3f);
    EXPECT_EQ(world.mgr().GetOpenUI("MeltAndRecastSucUIPanel"), nullptr);
    EXPECT_EQ(screen->mAddItemList.size(), 2u);
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "100");
}

// ---- the shop page --------------------------------------------------------------------------

TEST_F(MeltingRequests, TheStoreReplyListsTheRowsByIdAsTextWithTheCountdown) {
    EquipMeltingUIPanel* screen = OpenAndList({});
    ASSERT_TRUE(screen);
    // Rows 9, 10, 11 in the grid's text order 10, 11, 9 (top down).
    auto y = [this](const char* id) { return world.FindAny(std::string(kRows) + id)->transform()->localPosition().y; };
    // The ids are compared as text, where "10" comes before "11" and "11" before "9". A higher y
    // is nearer the top.
    EXPECT_GT(y("10"), y("11"));
    EXPECT_GT(y("11"), y("9"));
    // Row 9 sold out: its button off; the others on.
    auto enabled = [this](const char* id) {
        return world.FindAny(std::string(kRows) + id + "/ExchangeButton")->GetComponent<widgets::UIButton>()->isEnabled();
    };
    EXPECT_FALSE(enabled("9"));
    EXPECT_TRUE(enabled("10"));
    EXPECT_EQ(Label(std::string(kRows) + "10/SparLabel"), "30");
    // The reply ends 90,000 ms after the frozen clock, which is one minute and thirty seconds.
    EXPECT_EQ(Label(std::string(kRight) + "TimeLabel"), "00:01:30");
    // Two whole seconds pass in 2.1 s. The clock stands still, so the countdown must run on the
    // world's time.
    world.Advance(2.1f);
    EXPECT_EQ(Label(std::string(kRight) + "TimeLabel"), "00:01:28");
    // A second reply replaces the list and the countdown.
    ShopMsgSender::QueryStore(8);
    // The first store request was sent when the screen opened, so the one made here is the second.
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA101));
    // The label stood at 00:01:28, so its return to 00:01:30 shows that the second reply has been
    // applied.
    ASSERT_TRUE(Until([this] { return Label(std::string(kRight) + "TimeLabel") == "00:01:30"; }));
    world.Step(2);
    int lists = 0;
    // Counts the lists under the right side, whose path is taken without its closing slash. A
    // refill that kept the old list would give 2.
    for (engine::Transform* child : world.FindAny(std::string(kRight).substr(0, std::string(kRight).size() - 1))->transform()->children())
        lists += child->gameObject()->name() == "shipGridPanl" ? 1 : 0;
    EXPECT_EQ(lists, 1);
    // A second countdown left on the label would compete with the first for its text, so exactly
    // one may remain.
    EXPECT_EQ(world.FindAny(std::string(kRight) + "TimeLabel")->GetComponents<TimeRecount>().size(), 1u);
    NetDelayMgr::Instance().CloseLoadingUI();
    // An exchange of a row of 30 at 100: 70 and the gained item.
    ASSERT_TRUE(Tap(std::string(kRows) + "10/ExchangeButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA105));
    ASSERT_TRUE(Until([this] { return world.mgr().GetOpenUI("CommonItemGetPanel") != nullptr; }));
    // 100 less the price of 30 leaves 70.
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "70");
    EXPECT_FALSE(enabled("10"));
    {
        std::lock_guard<std::mutex> hold(seen->lock);
        EXPECT_EQ(seen->buys, (std::vector<int32_t>{10}));
    }
    world.mgr().CloseUI("CommonItemGetPanel");
    NetDelayMgr::Instance().CloseLoadingUI();
    // A buy reply for a row no longer listed only disables the pressed button.
    GameObject* button = world.FindAny(std::string(kRows) + "11/ExchangeButton");
    ASSERT_TRUE(button);
    // Pressing makes the screen remember this button. The remembered row is then cleared and the
    // success handler called directly, as if the row had left the list before the reply came.
    screen->OnExchangeButton(button);
    screen->mStoreItemRe = nullptr;
    screen->ExchangeSuc();
    EXPECT_FALSE(enabled("11"));
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "70");
    EXPECT_EQ(world.mgr().GetOpenUI("CommonItemGetPanel"), nullptr);
    NetDelayMgr::Instance().CloseLoadingUI();
    // A balance beyond 32 bits is shown in full and kept saturated; a reply with no rows leaves
    // an empty list and the countdown.
    screen->SetShopInfo(5'000'000'000LL, GlobalData::get_Instance().GetSystemTime() + 3'600'000, {});
    world.Step(2);
    EXPECT_EQ(Label(std::string(kRight) + "CrystalLabel"), "5000000000");
    // 5,000,000,000 is above the 32-bit limit of 2,147,483,647, so the field holds that limit
    // while the label keeps the full number.
    EXPECT_EQ(screen->mCurSpar, INT32_MAX);
    EXPECT_TRUE(screen->mStoreItemDictionary.empty());
    EXPECT_EQ(world.FindAny(std::string(kRows) + "10"), nullptr);
    // The new end is 3,600,000 ms ahead, exactly one hour, and is shown although no rows came with
    // it.
    EXPECT_EQ(Label(std::string(kRight) + "TimeLabel"), "01:00:00");
}

TEST_F(MeltingRequests, TheRefreshChoiceFollowsTheBlackOrdersAndPaysByOrderOrByGold) {
    // No black order: gold chosen, the label counts 0; the refresh is a gold one.
    EquipMeltingUIPanel* screen = OpenAndList({});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Label(std::string(kRight) + "BlackOrderLabel"), XmlFile::Instance().GetText("MeltingBlackOrder", {"0"}));
    EXPECT_EQ(screen->mEquipMeltingChoose, EquipMeltingChoose::Gold);
    // Toggle2 stands for gold and Toggle1 for the black order; the toggle has to agree with the
    // stored choice.
    EXPECT_TRUE(world.FindAny(std::string(kRight) + "Choose/Toggle2")->GetComponent<widgets::UIToggle>()->value());
    ASSERT_TRUE(Tap(std::string(kRight) + "RefreshButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA103));
    // The screen is closed so that the next opening makes its choice anew from the changed bag.
    world.mgr().CloseAllUI();
    world.Step(2);
    NetDelayMgr::Instance().CloseLoadingUI();
    // Two black orders: the order chosen; a refresh uses one of them.
    screen = OpenAndList({}, {peers::hero::Item(612, 5, 38402212, 2)});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Label(std::string(kRight) + "BlackOrderLabel"), XmlFile::Instance().GetText("MeltingBlackOrder", {"2"}));
    EXPECT_EQ(screen->mEquipMeltingChoose, EquipMeltingChoose::BlackOrder);
    EXPECT_TRUE(world.FindAny(std::string(kRight) + "Choose/Toggle1")->GetComponent<widgets::UIToggle>()->value());
    ASSERT_TRUE(Tap(std::string(kRight) + "RefreshButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD102));
    {
        std::lock_guard<std::mutex> hold(seen->lock);
        // One order is used out of the stack of two, named by its bag id 612 and its table number.
        EXPECT_EQ(seen->uses, (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{612, 38402212, 1}}));
        // The one entry comes from the gold refresh before. Paying by order goes through the use
        // of the item and has added no refresh request here.
        EXPECT_EQ(seen->refreshes, (std::vector<int32_t>{8}));
    }
    // The bag changed: the count shown again.
    BagItemData::Instance().ChangeBagItem(peers::hero::Item(612, 5, 38402212, 1));
    // Counts the orders in the bag again; the change from 2 to 1 was made in the bag model alone.
    screen->ReSetBlackNum();
    EXPECT_EQ(Label(std::string(kRight) + "BlackOrderLabel"), XmlFile::Instance().GetText("MeltingBlackOrder", {"1"}));
    // The gold checkbox chooses gold.
    ASSERT_TRUE(Tap(std::string(kRight) + "Choose/Toggle2"));
    // An order is still left, so the player's own tap outranks the choice made at opening.
    EXPECT_EQ(screen->mEquipMeltingChoose, EquipMeltingChoose::Gold);
}

}  // namespace
}  // namespace game::equip_melting_test
