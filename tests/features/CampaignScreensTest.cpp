// The campaign of gates against the game peer on the bundled tables and prefabs: the campaign
// data's line-up edits and hero copies, the map's gates and chests and its requests, the gate
// window's defenders and the start request, the campaign HP bars, the exchange shop and the
// chest prize window.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeRecount.h"
#include "core/TimerManager.h"
#include "features/pve/ActivityPrizeUIPanel.h"
#include "features/pve/CampaignFight.h"
#include "features/pve/CampaignShowPanel.h"
#include "features/pve/CampaignUIPanel.h"
#include "features/shop/CampaignShopUIPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/StoreRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "protocol/campaign/CampaignMsgReceiver.h"
#include "protocol/shop/ShopMsgReceiver.h"
#include "support/LoadTables.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"

namespace game::campaign_screens_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
// Length of what precedes the message body in a recorded payload; Bodies() cuts it off.
constexpr size_t kHead = 24;
// The label of the short floating tips, where a refused start shows its reason.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// A plain character pointer, so it has to be wrapped in std::string before a suffix can be added.
constexpr const char* kMap = "UI Root/Camera/CampaignUIPanel/RealPanel/Info/";

// The arguments are the hero's id, its slot, its status and the HP it has lost. Slot 0 means not
// placed; status 1 is living and 0 is fallen.
std::shared_ptr<CampaignHeroRe> Rec(int32_t id, uint8_t pos, uint8_t status, int32_t cut) {
    return std::make_shared<CampaignHeroRe>(id, pos, status, cut);
}

// The id names the player's own hero, while the number names its row in the hero tables. The id
// goes into both the detail and the info inside it.
std::shared_ptr<HeroDetailRe> Owned(int32_t id, int32_t no) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(id);
    info->setHeroNo(no);
    info->setHeroLevel(30);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(id);
    hero->setHeroInfo(info);
    return hero;
}

// A campaign state at gate `last` with these hero records and gates 1 to 3 (gate 1's chest taken
// when `firstTaken`).
std::shared_ptr<QueryCampaignResp> State(int32_t last, RecordList<CampaignHeroRe> heroes, bool firstTaken = false) {
    auto r = std::make_shared<QueryCampaignResp>();
    r->setResult(1);
    r->setLastFightBattleNo(last);
    // The count is read before the next line moves the list away, after which its size could no
    // longer be relied on.
    r->setCount(static_cast<int32_t>(heroes.size()));
    r->setList(std::move(heroes));
    RecordList<CampaignBattleRe> gates;
    for (int32_t no = 1; no <= 3; ++no) {
        auto g = std::make_shared<CampaignBattleRe>();
        g->setBattleNo(no);
        // The conditional binds more loosely than &&, so this gives 1 for gate 1 with firstTaken
        // set and 0 otherwise.
        g->setIsGetPrize(no == 1 && firstTaken ? 1 : 0);
        // The gate number ends the name, so the gate window's label shows whose defenders it
        // opened.
        g->setDefendRoleName("守将" + std::to_string(no));
        gates.push_back(g);
    }
    r->setBattleCount(3);
    r->setBattleList(std::move(gates));
    return r;
}

// Puts the same record objects into the reply's list and the dictionary, so a change through one
// is seen through the other. When a hero is listed twice, the dictionary keeps the later record.
void Cache(const std::shared_ptr<QueryCampaignResp>& resp) {
    CampaignData& data = CampaignData::Instance();
    data.Clear();
    data.set_camQueryResp(resp);
    for (const auto& h : resp->getList()) data.campHeroDic[h->getHeroId()] = h;
}

// A null record gives 0, so a hole in the list shows up in the comparison instead of crashing.
std::vector<int32_t> Ids(const RecordList<CampaignHeroRe>& list) {
    std::vector<int32_t> ids;
    for (const auto& r : list) ids.push_back(r ? r->getHeroId() : 0);
    return ids;
}

// Drives the campaign windows from cached data or scripted replies. A test usually fills
// CampaignData with Cache(), opens a window and taps it; Frame() then moves messages and windows
// on until the peer has the request or the window shows the reply. The player is role 7 and owns
// heroes 11 to 14.
class CampaignScreens : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        // The tables are loaded before any window opens, since names, texts and bags are read from
        // them.
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        RoleData::Instance().set_RoleInfoResp(std::make_shared<QueryRoleInfoResp>());
        auto user = std::make_shared<UserLoginResp>();
        user->setRoleId(7);
        RoleData::Instance().set_UserData(user);
        HeroData::Instance().GetHeroDic().Clear();
        // Heroes 11 to 14 are the whole roster. An id outside it, such as 99, stands for a hero
        // the player does not own.
        for (const auto& h : {Owned(11, 30000001), Owned(12, 35000001), Owned(13, 35000002), Owned(14, 30000002)})
            HeroData::Instance().GetHeroDic().Add(h->getHeroId(), h);
        CampaignData::Instance().Clear();
        // These two components handle the campaign and shop replies, so they are added before the
        // connection is made.
        engine::GameObject* receiver = engine::GameObject::Create("MessageReceiver");
        receiver->AddComponent<CampaignMsgReceiver>();
        receiver->AddComponent<ShopMsgReceiver>();
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s));
    }
    // The data classes, the tables and the connection are shared by all tests in the process, so
    // what a test left there is cleared.
    void TearDown() override {
        testing::ResetGameConnection();
        CampaignData::Instance().Clear();
        HeroData::Instance().GetHeroDic().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        AdvancedEquipTipData::set_GetEquipFromActivityPrize(false);
        XmlFile::Reset();
    }
    // Messages are dispatched before the world steps, so a window can already show in this frame
    // what a reply changed.
    void Frame() {
        Client::NetMessageDispather().OnUpdate();
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); });
    }
    // Copies the bodies of the messages with this id in order of arrival, without the 24 bytes in
    // front. It looks at everything received since the test began.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> bodies;
        for (const auto& r : peer.received())
            if (r.id == id) bodies.emplace_back(r.payload.begin() + kHead, r.payload.end());
        return bodies;
    }
    // Waits for at least this many messages, so a test that must rule out extra ones still
    // compares the number itself.
    bool Sent(int32_t id, size_t count) {
        return RunUntil([&] { return Bodies(id).size() >= count; });
    }
    // No request of that id within a few round trips.
    bool NothingSent(int32_t id) {
        // Twenty frames are the whole wait. As Bodies() covers the whole test, this fails if a
        // message of that id was sent earlier, even rightly.
        for (int i = 0; i < 20; ++i) Frame();
        return Bodies(id).empty();
    }
    // Tests call Cache() first, because the map draws its gates and chests from CampaignData.
    CampaignUIPanel* Map() { return CampaignUIPanel::OpenAndInit(false); }
    engine::GameObject* Find(const std::string& path) const { return world.FindAny(path); }
    // Looks at the whole chain of parents, so a node under a hidden parent counts as not shown. A
    // missing node does too.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // The slot node itself must exist. Its first child is the gate put into it, and an empty slot
    // gives null.
    engine::GameObject* Gate(int slot) const {
        engine::Transform* t = Find(std::string(kMap) + "AnchorCenter/Gate/" + std::to_string(slot))->transform();
        return t->childCount() ? t->GetChild(0)->gameObject() : nullptr;
    }
    // Chest slots are numbered apart from the gates: slot 2 holds gate 3's chest. The child's name
    // is the gate number, an underscore and the chest's state.
    engine::GameObject* Chest(int slot) const {
        engine::Transform* t = Find(std::string(kMap) + "AnchorCenter/Case/" + std::to_string(slot))->transform();
        return t->childCount() ? t->GetChild(0)->gameObject() : nullptr;
    }
    // An enabled collider is what makes a node tappable here; a missing node or collider counts as
    // off.
    static bool ColliderOn(engine::GameObject* go) {
        auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
        return c && c->enabled();
    }
    // Empty for a missing node or sprite, so a comparison with a sprite name fails instead of
    // crashing.
    static std::string SpriteOf(engine::GameObject* go) {
        auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
        return s ? s->spriteName() : std::string();
    }

    peers::GamePeer peer;
    testing::PanelWorld world;
};

// ---- the campaign data ------------------------------------------------------------------------

TEST_F(CampaignScreens, LineUpEditsKeepFallenHeroesOutAndLossesWithTheRecords) {
    // Each case edits the cached data through act, then compares the heroes left in the list and
    // the slots in the dictionary's records.
    struct Case {
        const char* name;
        RecordList<CampaignHeroRe> list;
        std::function<void(CampaignData&)> act;
        std::vector<int32_t> ids;                         // the list afterwards
        std::vector<std::pair<int32_t, int32_t>> slots;  // hero -> its record's slot afterwards
    };
    // ExchangeHero gets the incoming hero, the other hero, a slot for each and a flag that lets
    // the incoming one be added. In the first case 13 joins in slot 2, while the fallen 12 gets
    // slot 0 instead of the 3 passed for it. In the second the flag is off, so 13 gets no record
    // and 12 moves to 2.
    const std::vector<Case> cases = {
        {"a fallen B leaves the list with slot 0", {Rec(11, 1, 1, 0), Rec(12, 2, 0, 300)},
         [](CampaignData& d) { CampaignFight::ExchangeHero(d, 13, 12, 2, 3, true); }, {11, 13}, {{12, 0}, {13, 2}}},
        {"a swap of two slots adds nothing", {Rec(11, 1, 1, 0), Rec(12, 2, 1, 0)},
         [](CampaignData& d) { CampaignFight::ExchangeHero(d, 13, 12, 3, 2, false); }, {11, 12}, {{12, 2}}},
        {"a hero listed twice: a swap updates both, a take-down removes the first", {Rec(12, 2, 1, 0), Rec(11, 1, 1, 0), Rec(12, 2, 1, 0)},
         [](CampaignData& d) {
             // The swap moves 12 to slot 4 and 11 to slot 1. The removal then takes out just the
             // first of 12's two entries, so the list still reads 11, 12, while the dictionary's
             // record of 12 ends with slot 0.
             CampaignFight::ExchangeHero(d, 12, 11, 4, 1, false);
             d.Remove(12);
         },
         {11, 12}, {{11, 1}, {12, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edits change records in place, so a case works on records built for it alone.
        Cache(State(1, c.list));
        CampaignData& data = CampaignData::Instance();
        c.act(data);
        EXPECT_EQ(Ids(data.get_camQueryResp()->getList()), c.ids);
        for (const auto& [id, slot] : c.slots) {
            // Checked first, because at() throws for a missing key.
            ASSERT_EQ(data.campHeroDic.count(id), 1u) << id;
            EXPECT_EQ(data.campHeroDic.at(id)->getDeployPos(), slot) << id;
        }
    }
}

TEST_F(CampaignScreens, AHeroPutBackGetsAFreshRecordWithItsOldLoss) {
    Cache(State(1, {Rec(11, 1, 1, 0), Rec(12, 2, 1, 250)}));
    CampaignData& data = CampaignData::Instance();
    // Taking a hero down removes it from the list but keeps its record in the dictionary with slot
    // 0. That record is where the loss of 250 is found when the hero comes back.
    data.Remove(12);
    EXPECT_EQ(Ids(data.get_camQueryResp()->getList()), (std::vector<int32_t>{11}));
    ASSERT_EQ(data.campHeroDic.count(12), 1u);
    EXPECT_EQ(data.campHeroDic.at(12)->getDeployPos(), 0);
    // The 0 in place of the second hero means nobody makes room: hero 12 just goes into slot 3.
    CampaignFight::ExchangeHero(data, 12, 0, 3, 0, true);
    const auto& list = data.get_camQueryResp()->getList();
    ASSERT_EQ(Ids(list), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(list[1]->getCutHp(), 250);
    EXPECT_EQ(list[1]->getDeployPos(), 3);
    EXPECT_EQ(list[1]->getHeroStatus(), 1);
    // The fresh record must also replace the old one in the dictionary, or the list and the
    // dictionary would drift apart on the next edit.
    EXPECT_EQ(data.campHeroDic.at(12), list[1]);
    // A hero the player no longer owns gets nothing.
    CampaignFight::ExchangeHero(data, 99, 0, 4, 0, true);
    EXPECT_EQ(Ids(data.get_camQueryResp()->getList()), (std::vector<int32_t>{11, 12}));
    // The records keep the order they were added in.
    std::vector<int32_t> order;
    for (const auto& [id, rec] : data.campHeroDic) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int32_t>{11, 12}));
    // The search goes by table number: 35000001 belongs to the player's hero 12, and a number with
    // no record gives null.
    EXPECT_EQ(data.GetCampaignReByHeroNo(35000001), list[1]);
    EXPECT_EQ(data.GetCampaignReByHeroNo(35000009), nullptr);
}

TEST_F(CampaignScreens, TheHeroCopiesShowAFallenHeroPlacedOnlyInSlotOne) {
    // Heroes 11 and 13 have both fallen, but 11 stands in slot 1 and keeps showing 1, while 13
    // shows 0 instead of its slot 3. Hero 14 has no record and shows 0 as well.
    Cache(State(1, {Rec(11, 1, 0, 1000), Rec(12, 2, 1, 0), Rec(13, 3, 0, 600)}));
    std::vector<std::pair<int32_t, int16_t>> shown;
    for (const auto& h : CampaignData::Instance().GetAllHeros()) shown.emplace_back(h->getHeroId(), h->getHeroInfo()->getDeployStatus());
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int16_t>>{{11, 1}, {12, 2}, {13, 0}, {14, 0}}));
    // The real heroes are untouched.
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(13)->getDeployStatus(), 0);
    // The fighters are the heroes with a record, in list order. The fallen 13 is among them and 14
    // is not.
    const auto fighters = CampaignData::Instance().GetFightHeros();
    ASSERT_EQ(fighters.size(), 3u);
    EXPECT_EQ(fighters[2]->getHeroId(), 13);
}

// ---- the map ----------------------------------------------------------------------------------

TEST_F(CampaignScreens, TheMapMarksGatesByTheCurrentOneAndNamesChestsByState) {
    // The vectors hold one entry per gate, so slot n is read at index n - 1. In a chest's name,
    // state 0 is not yet reached, 1 is taken and 2 is ready to be taken.
    struct Case {
        int32_t last;
        std::vector<bool> arrow, broken, clickable;
        std::string chest1, chest2;  // gate 1's chest, gate 3's
    };
    // With gate 2 current, gate 1 is broken and its chest ready, and gate 3's chest is still
    // ahead. The value -1 means the run is complete: all three gates are broken, none can be
    // tapped and both chests are ready.
    for (const Case& c : {Case{1, {true, false, false}, {false, false, false}, {true, false, false}, "1_0", "3_0"},
                          Case{2, {false, true, false}, {true, false, false}, {false, true, false}, "1_2", "3_0"},
                          Case{-1, {false, false, false}, {true, true, true}, {false, false, false}, "1_2", "3_2"}}) {
        SCOPED_TRACE(c.last);
        Cache(State(c.last, {Rec(11, 1, 1, 0)}));
        ASSERT_NE(Map(), nullptr);
        for (int slot = 1; slot <= 3; ++slot) {
            engine::GameObject* gate = Gate(slot);
            ASSERT_NE(gate, nullptr);
            EXPECT_EQ(gate->name(), std::to_string(slot));
            // The number appears twice because the slot node holds a child named after its gate.
            const std::string at = std::string(kMap) + "AnchorCenter/Gate/" + std::to_string(slot) + "/" + std::to_string(slot) + "/";
            EXPECT_EQ(Shown(at + "SpriteArrow"), c.arrow[slot - 1]) << slot;
            EXPECT_EQ(Shown(at + "Spritejipo"), c.broken[slot - 1]) << slot;
            EXPECT_EQ(ColliderOn(Find(at + "SpriteModel")), c.clickable[slot - 1]) << slot;
            EXPECT_EQ(SpriteOf(Find(at + "SpriteModel")), "gate_" + std::to_string(slot));
            auto* picture = Find(at + "SpriteModel")->GetComponent<widgets::UISprite>();
            // Gates that cannot be tapped keep their sprite name and take the picture from the
            // grey atlas instead.
            EXPECT_EQ(picture->atlasName(), c.clickable[slot - 1] ? "StoneActivityAtlas" : "StoneActivityAtlasGray");
        }
        EXPECT_EQ(Chest(1)->name(), c.chest1);
        EXPECT_EQ(Chest(2)->name(), c.chest2);
        // The map is closed between cases, so the next one is drawn from its own state and not
        // over the old gates.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(CampaignScreens, ExtraGateSlotsShowTheLastGateAndATakenChestShowsTheTakenBag) {
    Cache(State(2, {Rec(11, 1, 1, 0)}, true));
    CampaignUIPanel* map = Map();
    ASSERT_NE(map, nullptr);
    // A fourth slot is added by hand although the data has three gates. After the redraw it must
    // show the last gate's picture instead of reading past the list.
    engine::GameObject* extra = engine::GameObject::Create("4");
    extra->transform()->SetParent(Find(std::string(kMap) + "AnchorCenter/Gate")->transform(), false);
    map->InitData();
    ASSERT_NE(Gate(4), nullptr);
    EXPECT_EQ(SpriteOf(Find(std::string(kMap) + "AnchorCenter/Gate/4/4/SpriteModel")), "gate_3");
    // State 1 is a taken chest: it shows the opened bag and no longer reacts to taps.
    EXPECT_EQ(Chest(1)->name(), "1_1");
    EXPECT_EQ(SpriteOf(Chest(1)), "bag_2");
    EXPECT_FALSE(ColliderOn(Chest(1)));
    // The resets left: VIP 0's allowance of one, none used.
    EXPECT_EQ(world.LabelText(std::string(kMap) + "AnchorTL/Info/LabelNum"),
              XmlFile::Instance().GetText("campaign_num", {"1"}) + "\n" + XmlFile::Instance().GetText("campaign_vip_add_tips"));
}

TEST_F(CampaignScreens, ChestTapsTakeOrPreviewAndTheButtonsSendResetAndTheShopQuery) {
    auto prize = std::make_shared<GetCampaignPrizeResp>();
    prize->setResult(1);
    prize->setBattleNo(1);
    prize->setIsGetPrize(1);
    auto justice = std::make_shared<BattlePrize>();
    justice->setNo("justice");
    justice->setNum(130);
    prize->setPrize({justice});
    // Scripted before the tap: the peer answers the chest request 0xA857 with this prize as
    // 0xA858.
    peer.OnMessage(0xA857, 0xA858, prize);
    // With gate 2 current, one map holds both kinds of chest: gate 1's is ready to take and gate
    // 3's is still ahead.
    Cache(State(2, {Rec(11, 1, 1, 0)}));
    CampaignUIPanel* map = Map();
    ASSERT_NE(map, nullptr);
    // Gate 3's chest is ahead: a preview of its bag's justice, nothing sent... (gate 3's bag has none)
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorCenter/Case/2/3_0"));
    EXPECT_EQ(world.mgr().GetOpenUI("ActivityPrizeUIPanel"), nullptr);
    // Gate 1's chest is cleared: 0xA857 {1}, the prizes, the chest marked.
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorCenter/Case/1/1_2"));
    ASSERT_TRUE(Sent(0xA857, 1));
    EXPECT_EQ(Bodies(0xA857)[0], (Bytes{/*battleNo*/ 0, 0, 0, 1}));
    // The reply changes the chest's sprite and collider in place, without drawing the map again;
    // that is why the name checked below still ends in 2.
    ASSERT_TRUE(RunUntil([&] { return SpriteOf(Chest(1)) == "bag_2"; }));
    EXPECT_FALSE(ColliderOn(Chest(1)));
    EXPECT_EQ(Chest(1)->name(), "1_2");  // until the next redraw
    ASSERT_NE(world.mgr().GetOpenUI("ActivityPrizeUIPanel"), nullptr);
    world.mgr().CloseUI("ActivityPrizeUIPanel");
    world.Step();
    // The reset asks first; its OK sends 0xA853.
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorBR/ButtonReset"));
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), XmlFile::Instance().GetText("campaign_reset"));
    // The question alone must not reset anything. This check works because no 0xA853 was sent
    // earlier in the test.
    EXPECT_TRUE(NothingSent(0xA853));
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    ASSERT_TRUE(Sent(0xA853, 1));
    EXPECT_EQ(Bodies(0xA853)[0], Bytes{});
    // The shop: store 2.
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorBL/ButtonExchange"));
    ASSERT_TRUE(Sent(0xA101, 1));
    // The body is a single byte, the store type, which picks the campaign's shop.
    EXPECT_EQ(Bodies(0xA101)[0], (Bytes{/*storeType*/ 2}));
}

TEST_F(CampaignScreens, TheCurrentGatesChestPreviewsItsJusticeWithTheMysteryItem) {
    Cache(State(1, {Rec(11, 1, 1, 0)}));
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorCenter/Case/1/1_0"));
    // The current gate's chest is not yet earned, so a tap opens the preview from the tables
    // without asking the server.
    EXPECT_TRUE(NothingSent(0xA857));
    ASSERT_NE(world.mgr().GetOpenUI("ActivityPrizeUIPanel"), nullptr);
    const std::string at = "UI Root/Camera/ActivityPrizeUIPanel/RealPanel/Info/";
    EXPECT_EQ(world.LabelText(at + "LabelJudice"), "150");  // the bag's most
    EXPECT_TRUE(Shown(at + "LabelShenMi"));
    // The preview has a title of its own, Pass_26; prizes really won are shown under Pass_15 in
    // the prize window test below.
    EXPECT_EQ(world.LabelText(at + "Title"), XmlFile::Instance().GetFixedText("Pass_26"));
    EXPECT_EQ(SpriteOf(Find(at + "Grid/1/Icon")), "SpecialItem_wenhao");
    // The grid is filled up to four cells even when the preview has fewer items to show.
    EXPECT_EQ(Find(at + "Grid")->transform()->childCount(), 4);
}

// ---- the gate window ----------------------------------------------------------------------------

TEST_F(CampaignScreens, TheGateWindowShowsTheDefendersAndTheirFightValueInDigits) {
    auto resp = State(1, {Rec(11, 1, 1, 0)});
    // Level, quality and star are the same for all defenders; just the hero, the slot and the
    // fight value matter to the checks.
    auto defender = [](int32_t no, uint8_t pos, int32_t value) {
        auto d = std::make_shared<CampaignDeployRe>();
        d->setHeroNo(no);
        d->setDeployPos(pos);
        d->setHeroLevel(33);
        d->setQuality(2);
        d->setStar(1);
        d->setFightValue(value);
        return d;
    };
    // The digits must read 12345, which is 12000 + 345. The defender in slot 7 is not counted;
    // with its 9 the total would be 12354 and the last two digits would differ.
    resp->gates()[0]->setHeros({defender(30000002, 1, 12000), defender(35000001, 3, 345), defender(35000002, 7, 9)});
    Cache(resp);
    ASSERT_NE(Map(), nullptr);
    // Gate 1 is the current gate, the one whose picture can be tapped.
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorCenter/Gate/1/1/SpriteModel"));
    CampaignShowPanel* window = CampaignShowPanel::instance();
    ASSERT_NE(window, nullptr);
    const std::string at = "UI Root/Camera/CampaignShowPanel/RealPanel/Info/";
    EXPECT_EQ(world.LabelText(at + "Head/LabelName"), "守将1");
    EXPECT_EQ(world.LabelText(at + "Head/LabelRoleLevel"), "33");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(SpriteOf(Find(at + "FightValue/" + std::to_string(i))), "r_" + std::to_string(i));
    // A total of five digits leaves the sixth digit's node hidden.
    EXPECT_FALSE(Shown(at + "FightValue/6"));
    for (int i = 1; i <= 4; ++i) EXPECT_NE(Find(at + "HeroGrid/" + std::to_string(i)), nullptr);
    // A shorter total hides the digits it does not use.
    resp->gates()[0]->setHeros({defender(30000002, 1, 12)});
    // The reply object is shared with CampaignData, so changing its gate and filling the window
    // again is enough. The total of 12 uses two digits and hides nodes 3 to 7, which showed digits
    // of the longer total before.
    window->InitData();
    EXPECT_EQ(SpriteOf(Find(at + "FightValue/1")), "r_1");
    EXPECT_EQ(SpriteOf(Find(at + "FightValue/2")), "r_2");
    for (int i = 3; i <= 7; ++i) EXPECT_FALSE(Shown(at + "FightValue/" + std::to_string(i))) << i;
    EXPECT_EQ(Find(at + "HeroGrid")->transform()->childCount(), 4);  // the empty heads once
}

TEST_F(CampaignScreens, TheStartSendsTheLivingPlacedHeroesAndAFallenLeaderEndsTheRun) {
    // A fallen hero in slot 3 is left out; one not placed too.
    Cache(State(2, {Rec(11, 1, 1, 0), Rec(13, 3, 0, 600), Rec(12, 2, 1, 100), Rec(14, 0, 1, 0)}));
    // A static call that builds the request from CampaignData, so no window has to be open.
    CampaignShowPanel::FightReq();
    ASSERT_TRUE(Sent(0xAA01, 1));
    // The gate goes out as text: two length bytes, 0 and 1, then the character 2. After the count
    // of 2 come nine bytes per hero: role id, hero id and slot. Hero 12 has lost 100 HP but is
    // alive, so it still goes.
    EXPECT_EQ(Bodies(0xAA01)[0], (Bytes{/*fightType*/ 6, /*isFight*/ 0, /*defendStr*/ 0, 1, '2', /*count*/ 0, 0, 0, 2,
                                        /*roleId*/ 0, 0, 0, 7, /*heroId*/ 0, 0, 0, 11, /*deployPos*/ 1,
                                        /*roleId*/ 0, 0, 0, 7, /*heroId*/ 0, 0, 0, 12, /*deployPos*/ 2}));
    // The leader fallen: the run is over, nothing sent.
    Cache(State(2, {Rec(12, 2, 1, 0), Rec(11, 1, 0, 1000)}));
    // Hero 12 could still fight, but a fallen hero in slot 1 is enough to refuse the start with a
    // tip.
    CampaignShowPanel::FightReq();
    EXPECT_TRUE(RunUntil([&] { return world.LabelText(kTip) == XmlFile::Instance().GetText("campaign_over"); }));
    // NothingSent() cannot be used here, since it would count the request of the first half; the
    // number must simply stay at 1.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Bodies(0xAA01).size(), 1u);
}

TEST_F(CampaignScreens, CampaignBarsAreFullWithoutARecordEmptyWhenFallenAndFullOnceTheLossReachesTheTotal) {
    // The total is worked out from the tables, so the test keeps no HP figure of its own.
    const int32_t total = HeroData::GetTotalProperty(*HeroData::Instance().GetDetailHeroInfo(11))->getHp();
    // Below 4 the quarter taken off further down would round to 0, and the first bar would look
    // untouched.
    ASSERT_GT(total, 3);
    const int32_t totalC = HeroData::GetTotalProperty(*HeroData::Instance().GetDetailHeroInfo(13))->getHp();
    Cache(State(1, {Rec(11, 1, 1, total / 4), Rec(12, 2, 0, 0), Rec(13, 3, 1, totalC + 100)}));
    // With a total of 1000, for example, the loss would be 250 and the bar 750 / 1000 = 0.75.
    EXPECT_NEAR(CampaignShowPanel::HeroHPFraction(11), static_cast<float>(total - total / 4) / total, 1e-6);
    // The fallen status alone empties the bar: this record has no loss at all.
    EXPECT_FLOAT_EQ(CampaignShowPanel::HeroHPFraction(12), 0.0f);
    EXPECT_FLOAT_EQ(CampaignShowPanel::HeroHPFraction(13), 1.0f);  // more lost than it has
    EXPECT_FLOAT_EQ(CampaignShowPanel::HeroHPFraction(14), 1.0f);  // no record
}

// ---- the exchange shop and the prize window ---------------------------------------------------

std::shared_ptr<QueryStoreResp> Store(int64_t currency, int64_t refreshTime, std::vector<std::array<int32_t, 4>> goods) {
    // Builds a reply for store 2 from rows of goods id, item number, units offered and units
    // already bought. Every item costs 50 in currency 9.
    auto r = std::make_shared<QueryStoreResp>();
    r->setResult(1);
    r->setStoreType(2);
    r->setCurrencyType(9);
    r->setCurrencyNum(currency);
    r->setRefreshTime(refreshTime);
    RecordList<StoreItemRe> list;
    for (const auto& [id, no, num, bought] : goods) {
        auto g = std::make_shared<StoreItemRe>();
        g->setId(id);
        g->setItemNo(no);
        g->setItemNum(num);
        g->setBuyNum(bought);
        g->setCostType(9);
        g->setCostNum(50);
        list.push_back(g);
    }
    // Read before the list is moved into the reply on the next line.
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

TEST_F(CampaignScreens, TheShopCutsNamesWidensTheirBackgroundsAndDisablesSoldOutGoods) {
    engine::Transform* opened = world.mgr().OpenUI("CampaignShopUIPanel");
    ASSERT_NE(opened, nullptr);
    auto* shop = opened->gameObject()->GetComponent<CampaignShopUIPanel>();
    // Both tests that open the shop directly run this before InitData, so the window's parts are
    // found before they are filled.
    shop->InitCommponent();
    // A function and not one shared reply, so each fill gets records of its own.
    const auto reply = [] { return Store(200, 0, {{201, 38100001, 2, 0}, {202, 38100090, 3, 3}, {203, 99999999, 1, 0}}); };
    const std::string at = "UI Root/Camera/CampaignShopUIPanel/RealPanel/Info/";
    std::vector<int> widths;
    // The same goods are filled in twice, to see that a name background is not widened again on
    // the second fill.
    for (int fill = 0; fill < 2; ++fill) {
        SCOPED_TRACE(fill);
        shop->InitData(reply());
        EXPECT_EQ(world.LabelText(at + "LabelCurrCoin"), "200");
        const std::string a = at + "ScrollViewExchange/GridExchange/201/", b = at + "ScrollViewExchange/GridExchange/202/";
        EXPECT_EQ(world.LabelText(a + "LabelName"), "小经验丹");
        EXPECT_EQ(world.LabelText(b + "LabelName"), "攻城大经验");
        // All 3 units of 202 are bought, so 0 are left and its exchange button is off; 201 still
        // has 2.
        EXPECT_EQ(world.LabelText(b + "LabelCanExchange"), XmlFile::Instance().GetText("Campaign_01", {"0"}));
        EXPECT_TRUE(ColliderOn(Find(a + "ButtonExchange")));
        EXPECT_FALSE(ColliderOn(Find(b + "ButtonExchange")));
        const int wa = Find(a + "NameBg")->GetComponent<widgets::UISprite>()->width();
        const int wb = Find(b + "NameBg")->GetComponent<widgets::UISprite>()->width();
        // The names have four and five characters, and the one character more makes the background
        // 15 wider.
        EXPECT_EQ(wb, wa + 15);
        widths.push_back(wb);
        // Goods without a prop row are left out.
        EXPECT_EQ(Find(at + "ScrollViewExchange/GridExchange/203"), nullptr);
    }
    EXPECT_EQ(widths[0], widths[1]);
    // The limit of five counts characters, not bytes; cutting by bytes could split a Chinese
    // character, which takes several in UTF-8. A shorter name comes back unchanged.
    EXPECT_EQ(CampaignShopUIPanel::CutName("一二三四五六七"), "一二三四五");
    EXPECT_EQ(CampaignShopUIPanel::CutName("ab"), "ab");
}

TEST_F(CampaignScreens, APurchaseChangesTheCurrencyTheUnitsLeftAndShowsTheGainedItem) {
    auto bought = std::make_shared<BuyResp>();
    bought->setResult(1);
    bought->setStoreType(2);
    bought->setStoreItemId(201);
    bought->setBuyNum(2);
    bought->setSourceType(9);
    // Two units at 50 each. Taken from the 300 in the store reply below, this leaves the 200 the
    // currency label must show.
    bought->setSourceChange(-100);
    peer.OnMessage(0xA105, 0xA106, bought);
    peer.OnMessage(0xA101, 0xA102, Store(300, 0, {{201, 38100001, 2, 0}}));
    Cache(State(1, {Rec(11, 1, 1, 0)}));
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kMap) + "AnchorBL/ButtonExchange"));
    const std::string at = "UI Root/Camera/CampaignShopUIPanel/RealPanel/Info/";
    // The goods appear once the store reply has been handled, so the button cannot be tapped
    // before this.
    ASSERT_TRUE(RunUntil([&] { return Find(at + "ScrollViewExchange/GridExchange/201") != nullptr; }));
    ASSERT_TRUE(world.Tap(at + "ScrollViewExchange/GridExchange/201/ButtonExchange"));
    ASSERT_TRUE(Sent(0xA105, 1));
    // The request names the store and the goods but no amount; the reply says how many units were
    // bought.
    EXPECT_EQ(Bodies(0xA105)[0], (Bytes{/*storeType*/ 2, /*storeItemId*/ 0, 0, 0, 201}));
    // This window shows that the purchase reply was handled, so the labels can be read after it.
    // Of 2 units offered 2 are now bought, which leaves 0 and turns the button off.
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("CommonItemGetPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(at + "LabelCurrCoin"), "200");
    EXPECT_EQ(world.LabelText(at + "ScrollViewExchange/GridExchange/201/LabelCanExchange"),
              XmlFile::Instance().GetText("Campaign_01", {"0"}));
    EXPECT_FALSE(ColliderOn(Find(at + "ScrollViewExchange/GridExchange/201/ButtonExchange")));
}

TEST_F(CampaignScreens, TheRefreshCountDownAtZeroAsksForStoreTwo) {
    engine::Transform* opened = world.mgr().OpenUI("CampaignShopUIPanel");
    ASSERT_NE(opened, nullptr);
    auto* shop = opened->gameObject()->GetComponent<CampaignShopUIPanel>();
    shop->InitCommponent();
    shop->InitData(Store(10, 0, {{201, 38100001, 1, 0}}));  // refresh time now or past: the count is over
    auto* count = Find("UI Root/Camera/CampaignShopUIPanel/RealPanel/Info/LabelRemainTime")->GetComponent<TimeRecount>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->type, TimeRecount::TimeType::SHOP);
    count->set_timeInSecond(1000);
    // This test never taps the map's exchange button and fills the window directly, so the query
    // has to come from the count on the label while Sent() runs frames.
    ASSERT_TRUE(Sent(0xA101, 1));
    EXPECT_EQ(Bodies(0xA101)[0], (Bytes{/*storeType*/ 2}));
}

// Justice goes to a label of its own and takes no cell. The grid has at least four cells and grows
// when there are more prizes.
TEST_F(CampaignScreens, ThePrizeWindowShowsJusticeApartAndGrowsPastFourCells) {
    struct Case {
        std::vector<std::pair<std::string, int32_t>> prizes;
        bool justiceShown;
        int cells;
    };
    // The second case lists seven prizes. Without justice six remain, and 38100001, listed twice,
    // gets two cells instead of one with the sum.
    for (const Case& c : {Case{{{"justice", 80}}, true, 4},
                          Case{{{"38100001", 1}, {"38100002", 2}, {"justice", 5}, {"38200001", 3}, {"38200002", 1}, {"38200003", 1}, {"38100001", 4}}, true, 6}}) {
        SCOPED_TRACE(c.cells);
        engine::Transform* opened = world.mgr().OpenUI("ActivityPrizeUIPanel");
        ASSERT_NE(opened, nullptr);
        RecordList<BattlePrize> prizes;
        for (const auto& [no, num] : c.prizes) {
            auto p = std::make_shared<BattlePrize>();
            p->setNo(no);
            p->setNum(num);
            prizes.push_back(p);
        }
        opened->gameObject()->GetComponent<ActivityPrizeUIPanel>()->InitData(prizes);
        const std::string at = "UI Root/Camera/ActivityPrizeUIPanel/RealPanel/Info/";
        EXPECT_EQ(Shown(at + "LabelJudice"), c.justiceShown);
        // The mystery label belongs to the preview of a chest and stays hidden for prizes already
        // won.
        EXPECT_FALSE(Shown(at + "LabelShenMi"));
        EXPECT_EQ(Find(at + "Grid")->transform()->childCount(), c.cells);
        // Cells are named from 1 upwards, so the last name equals the number of cells.
        EXPECT_NE(Find(at + "Grid/" + std::to_string(c.cells)), nullptr);
        EXPECT_EQ(world.LabelText(at + "Title"), XmlFile::Instance().GetFixedText("Pass_15"));
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(CampaignScreens, ClosingThePrizeWindowShrinksItThenClosesAndClearsTheBetterEquipmentFlag) {
    // The fixture creates no TimerManager, so this test adds one for the closing, which happens
    // after a delay.
    engine::GameObject::Create("TimerManager")->AddComponent<TimerManager>();
    engine::Transform* opened = world.mgr().OpenUI("ActivityPrizeUIPanel");
    ASSERT_NE(opened, nullptr);
    opened->gameObject()->GetComponent<ActivityPrizeUIPanel>()->InitData({});
    // Set after the window is filled, so that the closing has a flag to clear.
    AdvancedEquipTipData::set_GetEquipFromActivityPrize(true);
    ASSERT_TRUE(world.Tap("UI Root/Camera/ActivityPrizeUIPanel/Texture"));
    EXPECT_NE(world.mgr().GetOpenUI("ActivityPrizeUIPanel"), nullptr);  // shrinking for 0.2 s
    // Runs frames until the shrinking is over. The flag and the list of types are read after that,
    // as the closing is what clears them.
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("ActivityPrizeUIPanel") == nullptr; }));
    EXPECT_FALSE(AdvancedEquipTipData::get_GetEquipFromActivityPrize());
    EXPECT_TRUE(AdvancedEquipTipData::get_TypeList().empty());
}

}  // namespace
}  // namespace game::campaign_screens_test
