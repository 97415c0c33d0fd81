// The hero and bag requests as the game server receives them (bytes laid out by hand) and the
// wait panel they leave; the hero receiver's replies against the hero map, the role and the open
// screens; the bag receiver's notices and replies against the bag, the red dot and the hero
// screen's tabs, the delayed steps on the test clock at time scale 0.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/AwakeningResultUIPanel.h"
#include "features/hero/HeroBreakUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HeroUpStarSuccessUIPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/GoldBuyTip.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "protocol/PveWire.h"
#include "protocol/bag/BagMsgReceiver.h"
#include "protocol/bag/BagMsgSender.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "protocol/hero/HeroMsgSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_bag_messages_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

// The client's head carries this id, and the expected heads are built from it through ClientHead.
constexpr int32_t kRoleId = 7;

// Walks all messages without stopping, so the latest one with this id wins. When none has arrived
// the result is empty, which cannot equal an expected payload because that holds at least the
// head.
Bytes Last(const peers::GamePeer& peer, int32_t id) {
    Bytes payload;
    for (const auto& r : peer.received())
        if (r.id == id) payload = r.payload;
    return payload;
}

// Runs the senders against the process-wide game socket, with a world that can show panels.
// TearDown closes the wait panel before it resets the connection, so neither is left over for the
// next test.
class HeroBagSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The received payloads are compared with plain bytes, so the socket runs with type 0.
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return kRoleId; });
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
    }
    // The wait panel is the open UI named "ReconnectingPanel"; the manager gives null when it is
    // not open.
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
};

// One sender call with what it should cause: the message id, the body after the head, and whether
// the wait panel is open once the call returns.
struct Request {
    const char* name;
    std::function<void()> send;
    int32_t id;
    Bytes body;
    bool waits;
};

// Shared by the connected and the disconnected test, so a request added here is checked both ways.
// Each id should occur once, as both tests look messages up by id.
const std::vector<Request>& Requests() {
    // A local static, so the table is built on first use. Where bytes are spelled out, the numbers
    // are high byte first: 601 is 0x0259, 38100001 is 0x02455C21 and 36000002 is 0x02255102. The
    // closeness call passes its action as the last argument, yet the byte 1 leads the body, before
    // hero 7 and two zeros: 1 + 3 * 4 = 13 bytes.
    static const std::vector<Request> requests = {
        {"hero query: a head alone", [] { HeroMsgSender::ReqQueryHero(); }, 0xA401, {}, false},
        {"closeness one-key: the action first", [] { HeroMsgSender::HeroPropUseReq(7, 0, 0, 1); }, 0xA417,
         {1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"recruit", [] { HeroMsgSender::MergeHero(30000002); }, 0xA403, Wire().i32(30000002).b, true},
        {"ten levels", [] { HeroMsgSender::UpgradeHero(7, 10); }, 0xA405, Wire().i32(7).i32(10).b, true},
        {"awakening", [] { HeroMsgSender::HeroRouse(8); }, 0xA407, Wire().i32(8).b, true},
        {"star-up", [] { HeroMsgSender::HeroStarUp(7); }, 0xA409, Wire().i32(7).b, true},
        {"use", [] { BagMsgSender::UseProp(601, 38100001, 2); }, 0xD102,
         {0, 0, 0x02, 0x59, 0x02, 0x45, 0x5C, 0x21, 0, 0, 0, 2}, true},
        {"sell a piece", [] { BagMsgSender::SellProp(501, 1, 1); }, 0xD104, {0, 0, 0x01, 0xF5, 0, 0, 0, 1, 1}, true},
        {"compose", [] { BagMsgSender::ComposeChip(36000002); }, 0xD122, {0x02, 0x25, 0x51, 0x02}, true},
    };
    return requests;
}

TEST_F(HeroBagSenderTest, EveryRequestReachesTheServerAsLaidDownAndOnlyTheHeroQueryGoesWithoutTheWaitPanel) {
    peers::GamePeer peer;
    ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                peer.WaitForClient(5s));
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        // Guards the check two lines down: a panel still open from the case before would make a
        // request that waits look right.
        ASSERT_FALSE(WaitPanelOpen());
        r.send();
        // Checked before the peer is asked for anything, so the panel has to be opened by the
        // sender call itself and not by later traffic.
        EXPECT_EQ(WaitPanelOpen(), r.waits);
        ASSERT_TRUE(peer.WaitFor(1, 5s, r.id));
        EXPECT_EQ(Last(peer, r.id), Cat({ClientHead(kRoleId, r.id), r.body}));
        // The peer does not answer in this test, so the panel has to be closed by hand before the
        // next case.
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    // The property and equipment queries fill their records and send nothing.
    const size_t before = peer.received().size();
    HeroMsgSender::QueryHeroProperty("7");
    HeroMsgSender::QueryHeroEquip("7");
    EXPECT_FALSE(WaitPanelOpen());
    // The wait is expected to run out, which costs the full 300 ms. It counts messages of any id,
    // so an unexpected request of another kind would also be caught.
    EXPECT_FALSE(peer.WaitFor(before + 1, 300ms));
}

// No peer is started here. A panel opened for a request that never left would have no reply to
// close it.
TEST_F(HeroBagSenderTest, WithTheConnectionDownNoWaitPanelIsLeft) {
    // One capture for the whole loop. Its lines add up, but the ids in the table differ, so the
    // line of one request cannot stand in for that of another.
    testsupport::LogCapture log;
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        r.send();
        EXPECT_FALSE(WaitPanelOpen());
        if (r.waits) {
            // The id is logged in decimal: 0xA403 appears as "request 41987 not sent".
            EXPECT_TRUE(log.Contains("request " + std::to_string(r.id) + " not sent"));
        }
    }
}

// ---- replies ------------------------------------------------------------------------------

template <class T>
std::shared_ptr<MessageBody> Body(const Bytes& bytes) {
    // Decodes under the record's class name, not under a message number, and returns the base type
    // that the handlers take. Nothing checks for leftover bytes here, so a body of the wrong
    // length may show up as wrong field values later in the test.
    auto r = std::make_shared<T>();
    MessageCode code("GameServer");
    ByteReader in(bytes);
    code.getMessageBody(in, r->GetRecordClass().Name(), *r);
    return r;
}

// HeroInfoRe: heroId, heroNo, deployStatus, heroLevel, heroExp, intimacyLevel, intimacyValue,
// quality, heroStar, fightValue.
Wire& Info(Wire& w, int32_t heroId, int16_t deploy, int16_t level, int16_t closeness = 1, int32_t fightValue = 5000) {
    // Appends to the caller's wire and returns it, so calls can be chained. An entry is 28 bytes:
    // deploy status, level and closeness are two bytes each, quality and star one byte each, and
    // the rest four.
    return w.i32(heroId).i32(30000001).i16(deploy).i16(level).i32(0).i16(closeness).i32(10).u8(1).u8(1).i32(fightValue);
}
// HeroDetailRe without skills or pieces.
Wire& Hero(Wire& w, int32_t heroId, int16_t deploy, int16_t level) {
    // The hero id is written twice, once for the entry itself and once inside its info. The two
    // zeros at the end are the empty counts of skills and pieces.
    w.i32(heroId);
    return Info(w, heroId, deploy, level).i32(0).i32(0);
}
// The count is taken from the list, so the body stays consistent for any number of heroes. The id
// text is passed on unchanged, since the cases need texts that do not match the list.
Bytes Query(const std::string& idStr, std::vector<std::tuple<int32_t, int16_t, int16_t>> heroes) {
    Wire w;
    w.i32(1).str(idStr).i32(static_cast<int32_t>(heroes.size()));
    for (auto [id, deploy, level] : heroes) Hero(w, id, deploy, level);
    return w.b;
}
// A reply of a hero and a resource change: result, heroInfo, sourceType, sourceChange.
Bytes HeroChange(int32_t result, int32_t heroId, int16_t level, int16_t closeness = 1) {
    // Hero 7 goes out as deployed and the others as not, which matches the heroes stored by Reset,
    // so a reply does not change who the main hero is. With result 1 each such reply moves the
    // silver by -300.
    Wire w;
    w.i32(result);
    return Info(w, heroId, heroId == 7 ? 1 : 0, level, closeness, 5100).u8(1).i32(-300).b;
}

// The entry as the map would hold it before a reply. Its fight value is not set, so the 5100 of a
// HeroChange reply can be told from the stored record.
std::shared_ptr<HeroDetailRe> StoredHero(int32_t heroId, int16_t deploy, int16_t level) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(30000001);
    info->setDeployStatus(deploy);
    info->setHeroLevel(level);
    info->setIntimacyLevel(1);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(heroId);
    hero->setHeroInfo(info);
    return hero;
}

// Calls the receivers' static handlers directly with decoded bodies, with no socket in between.
// Heroes, role, bag and red dot are singletons, so Reset brings the first three back to a known
// state before and after each test, and between the cases of the hero query.
class ReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        // The sale test depends on these tables: it tells a chip, a piece, a prop and an item
        // without a row apart by the item number alone.
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        ASSERT_TRUE(LoadDataFormXML::Instance().LoadEquipInfoConfig());
        receivers = engine::GameObject::Create("MessageReceiver");
        bag = receivers->AddComponent<BagMsgReceiver>();
        receivers->AddComponent<HeroMsgReceiver>();
        Reset();
    }
    void TearDown() override {
        Reset();
        // The time scale is global; a test that leaves it at 0.5 would stretch the delays of the
        // tests after it.
        engine::Time::set_timeScale(1.0f);
        XmlFile::Reset();
    }
    void Reset() {
        // Destroyed at once and not at the end of the frame, so a panel of the case before cannot
        // be found by the next handler call. A test that destroys a panel itself has to take it
        // out of the list, or it would be destroyed a second time here.
        for (engine::GameObject* go : opened) engine::DestroyImmediate(go);
        opened.clear();
        HeroData& heroes = HeroData::Instance();
        heroes.Clear();
        // Hero 7 is the deployed main hero; 8, 12 and 15 are in the map but not deployed. All four
        // are at level 10, the same as the remembered main hero level set below.
        for (auto [id, deploy] : {std::pair<int32_t, int16_t>{7, 1}, {8, 0}, {12, 0}, {15, 0}})
            heroes.GetHeroDic().Add(id, StoredHero(id, deploy, 10));
        heroes.set_PreMainHeroLv(10);
        auto info = std::make_shared<QueryRoleInfoResp>();
        // The starting point of the silver sums in the tests: a reply of -300 leaves 700.
        info->setMoney(1000);
        RoleData::Instance().set_RoleInfoResp(info);
        BagItemData::Instance().Clear();
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    template <class T>
    T* Open(const char* name) {
        // A bare object with one component and none of the panel's real children. The tests read
        // what the handlers recorded on the component.
        engine::GameObject* go = engine::GameObject::Create(name);
        opened.push_back(go);
        return go->AddComponent<T>();
    }
    // The tabbed hero screen with its bag and chip tabs (the chip tab shown before).
    HeroDetailPanel* OpenHeroScreen() {
        auto* screen = Open<HeroDetailPanel>("HeroDetailPanel");
        screen->herosProp = screen->gameObject()->AddComponent<HerosProp>();
        screen->herosChip = screen->gameObject()->AddComponent<HerosChip>();
        screen->herosChip->FirstInit = false;
        return screen;
    }
    // Sorted, so the expected lists can be written in ascending order whatever order the map
    // keeps.
    std::vector<int32_t> HeroIds() const {
        std::vector<int32_t> ids;
        const auto& map = HeroData::Instance().GetHeroDic();
        for (int32_t i = 0; i < map.Count(); ++i) ids.push_back(map.GetByIndex(i)->getHeroId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int32_t Silver() const { return RoleData::Instance().get_RoleInfoResp()->getMoney(); }
    // Game seconds at time scale 0.5: twice as many real seconds of frames.
    void GameSeconds(float seconds) { world.Advance(seconds / engine::Time::timeScale()); }

    testing::PanelWorld world;
    engine::GameObject* receivers = nullptr;
    BagMsgReceiver* bag = nullptr;
    // Objects made by Open, which Reset destroys. Panels opened through the UI manager are not in
    // here.
    std::vector<engine::GameObject*> opened;
};

using Handler = void (*)(int32_t, const void*, std::shared_ptr<MessageBody>);

// Two things decide the outcome: whether the id text is empty and whether the list is. An empty
// text replaces the whole map, ids without entries are removed, and ids with entries are added or
// replaced. The open screen is refreshed just when the deployed hero is among the entries.
TEST_F(ReceiverTest, TheHeroQueryReadsItsIdTextAndListAsTheCasesSay) {
    int upgrades = 0;
    ClientMessage::MainHeroUpgradeHandler counter(&upgrades, [&upgrades] { ++upgrades; });
    // The counter captures a local by reference, so it has to be removed from this static event
    // before the test ends.
    ClientMessage::add_MainHeroUpgradeEvent(counter);
    struct Case {
        const char* name;
        Bytes body;
        std::vector<int32_t> heroes;
        bool screenRefreshed;
    };
    // Each case starts from heroes 7, 8, 12 and 15. "9,7" with two entries therefore gives 7, 8,
    // 9, 12, 15: 9 is added, 7 replaced, and the others stay. The trailing comma in "12,15," must
    // not count as a further id.
    const std::vector<Case> cases = {
        {"empty text with entries: the whole list", Query("", {{7, 1, 11}, {9, 0, 5}}), {7, 9}, true},
        {"empty text, empty list: no hero left", Query("", {}), {}, false},
        {"\"12,15\" with an empty list: those two removed", Query("12,15", {}), {7, 8}, false},
        {"\"12,15,\": the same", Query("12,15,", {}), {7, 8}, false},
        {"a given text with entries: added and replaced", Query("9,7", {{9, 0, 5}, {7, 1, 12}}), {7, 8, 9, 12, 15}, true},
        {"no main hero in the list: only the notice", Query("8", {{8, 0, 20}}), {7, 8, 12, 15}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs the four stored heroes back and a new screen whose refresh count starts
        // at 0.
        Reset();
        HeroDetailPanel* screen = OpenHeroScreen();
        HeroMsgReceiver::OnQueryHeroResp(0xA402, nullptr, Body<QueryHeroResp>(c.body));
        EXPECT_EQ(HeroIds(), c.heroes);
        EXPECT_EQ(screen->heroDetailsUpdates, c.screenRefreshed ? 1 : 0);
        if (c.screenRefreshed) {
            ASSERT_TRUE(screen->shownHero);
            EXPECT_EQ(screen->shownHero->getHeroId(), 7);
        }
        // The replies raise hero 7 to 11 or 12, but the remembered level has to stay at 10.
        EXPECT_EQ(HeroData::Instance().get_PreMainHeroLv(), 10) << "left as it was";
        if (std::string(c.name).starts_with("a given text")) {
            EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(7)->getHeroLevel(), 12) << "the replaced record";
        }
    }
    EXPECT_EQ(upgrades, 0) << "the level-up event waits for the HUD";
    ClientMessage::remove_MainHeroUpgradeEvent(counter);
}

// One run through the hero replies with state carried along, so the order of the steps matters.
// The silver goes 1000, 700, 400, 100, -200, -500 as the five replies with result 1 each take 300.
TEST_F(ReceiverTest, HeroRepliesChangeTheHeroThenTheOpenScreensInTheirOrder) {
    // A failed level-up enables the detail screen's button again.
    auto* detail = Open<NewHeroDetailUIlPanel>("NewHeroDetailUIlPanel");
    // Result 5 is a failure: the body still carries level 11 and -300, and neither may be applied.
    HeroMsgReceiver::OnHeroLevelUpResp(0xA406, nullptr, Body<HeroUpgradeResp>(HeroChange(5, 7, 11)));
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"RefreshUpgradeButton(true)"}));
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(7)->getHeroLevel(), 10);
    EXPECT_EQ(Silver(), 1000);

    // With the break screen open: that screen first; the detail screen only the new record.
    detail->calls.clear();
    auto* breakScreen = Open<HeroBreakUIPanel>("HeroBreakUIPanel");
    HeroMsgReceiver::OnHeroLevelUpResp(0xA406, nullptr, Body<HeroUpgradeResp>(HeroChange(1, 7, 11)));
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(7)->getHeroLevel(), 11);
    EXPECT_EQ(Silver(), 700);
    // The whole list of recorded calls is compared, so a changed order or an extra refresh fails
    // as well.
    EXPECT_EQ(breakScreen->calls, (std::vector<std::string>{"SetHeroInfoRe()", "RefreshItemNum()", "SetEffect()"}));
    EXPECT_TRUE(breakScreen->isUpLevel);
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"SetHeroInfoRe()", "RefreshUpgradeLvBtn(true)"}));

    // Without it: the detail screen's pages, the built ones only.
    engine::DestroyImmediate(breakScreen->gameObject());
    // The test destroyed this screen itself, so its pointer has to leave the list before Reset
    // walks it. The arithmetic after the find yields the same position that was found.
    opened.erase(std::find(opened.begin(), opened.end(), breakScreen->gameObject()) - opened.begin() + opened.begin());
    detail->calls.clear();
    // Marks the skill page as built. The closeness page is not marked, and no closeness call
    // appears in the expected list.
    detail->skillPanelInit = true;
    HeroMsgReceiver::OnHeroLevelUpResp(0xA406, nullptr, Body<HeroUpgradeResp>(HeroChange(1, 7, 12)));
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"SetHeroInfoRe()", "RefreshUpgradeLvBtn(true)", "InitAwakeData()",
                                                       "ShowUpTips()", "ResetSkillPanelTips()", "InitSkillData()",
                                                       "InitCardData()"}));

    // A hero the map lacks: the silver applied, no hero changed, logged.
    {
        testsupport::LogCapture log;
        // Hero 99 is not in the map. The resource change is applied all the same, from 400 to 100,
        // while the map keeps its four heroes.
        HeroMsgReceiver::OnHeroLevelUpResp(0xA406, nullptr, Body<HeroUpgradeResp>(HeroChange(1, 99, 30)));
        EXPECT_EQ(Silver(), 100);
        EXPECT_TRUE(log.Contains("hero 99"));
        EXPECT_EQ(HeroIds(), (std::vector<int32_t>{7, 8, 12, 15}));
    }

    // Star-up: the result screen gets the record from before and the reply's.
    std::shared_ptr<HeroInfoRe> before = HeroData::Instance().GetHeroInfoRe(8);
    // The old record was fetched above because the handler puts a new one into the map. The checks
    // compare pointers: the panel must hold the very object from before and the one stored now,
    // and the two must differ.
    HeroMsgReceiver::OnHeroStarUp(0xA410, nullptr, Body<HeroStarUpResp>(HeroChange(1, 8, 10)));
    engine::Transform* star = world.mgr().GetOpenUI("HeroUpStarSuccessUIPanel");
    ASSERT_TRUE(star);
    auto* starPanel = star->gameObject()->GetComponent<HeroUpStarSuccessUIPanel>();
    EXPECT_EQ(starPanel->before, before);
    EXPECT_EQ(starPanel->after, HeroData::Instance().GetHeroInfoRe(8));
    EXPECT_NE(starPanel->after, before);
    EXPECT_EQ(starPanel->after->getFightValue(), 5100);
    EXPECT_EQ(Silver(), -200) << "the star-up's 300 silver paid";

    // Awakening: the slots emptied, the result screen handed the record from before.
    auto piece = std::make_shared<EquipDetailRe>();
    // An otherwise empty piece is enough here: the awakening has to clear the list and set the
    // count to 0, which could not be seen on a hero without equipment.
    piece->setEquipInfo(std::make_shared<EquipInfoRe>());
    HeroData::Instance().GetDetailHeroInfo(12)->setEquipList({piece});
    HeroData::Instance().GetDetailHeroInfo(12)->setEquipCount(1);
    before = HeroData::Instance().GetHeroInfoRe(12);
    HeroMsgReceiver::OnRespHeroRouse(0xA408, nullptr, Body<HeroColorUpResp>(HeroChange(1, 12, 10)));
    EXPECT_TRUE(HeroData::Instance().GetDetailHeroInfo(12)->getEquipList().empty());
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(12)->getEquipCount(), 0);
    engine::Transform* awaken = world.mgr().GetOpenUI("AwakeningResultUIPanel");
    ASSERT_TRUE(awaken);
    EXPECT_EQ(awaken->gameObject()->GetComponent<AwakeningResultUIPanel>()->before, before);
    EXPECT_EQ(Silver(), -500) << "the awakening's 300 silver paid";

    // Closeness: a rise of points only refreshes the progress; a level rise the whole tab (of
    // the hero the screen shows; a reply for another hero leaves the screen).
    detail->heroInfoRe = HeroData::Instance().GetHeroInfoRe(12);
    detail->closelyPanelInit = true;
    detail->calls.clear();
    // The lambda is called on the spot, since Info needs a named wire to append to. This body is
    // the result and the info alone, with no resource change after it.
    HeroMsgReceiver::OnHeroPropUseResp(0xA418, nullptr, Body<HeroPropUseResp>([] {
        Wire w;
        w.i32(1);
        return Info(w, 15, 0, 10, 1).b;
    }()));
    EXPECT_TRUE(detail->calls.empty()) << "hero 15 is not shown";
    // From here on the screen shows hero 15, so the same body as before now reaches it.
    detail->heroInfoRe = HeroData::Instance().GetHeroInfoRe(15);
    detail->calls.clear();
    HeroMsgReceiver::OnHeroPropUseResp(0xA418, nullptr, Body<HeroPropUseResp>([] {
        Wire w;
        w.i32(1);
        return Info(w, 15, 0, 10, 1).b;
    }()));
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"SetHeroInfoRe()", "RefreshCloseProgress()"}));
    detail->calls.clear();
    // Closeness 2 against the stored 1 is a level rise, which brings three more refreshes after
    // the two that a rise of points causes.
    HeroMsgReceiver::OnHeroPropUseResp(0xA418, nullptr, Body<HeroPropUseResp>([] {
        Wire w;
        w.i32(1);
        return Info(w, 15, 0, 10, 2).b;
    }()));
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"SetHeroInfoRe()", "RefreshCloseProgress()", "ShowUpTips()",
                                                       "InitCloselyData()", "RefreshFightValue()"}));
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(15)->getIntimacyLevel(), 2);

    // A recruit of a hero already known: the stored entry stays, the line-up is rebuilt.
    auto* lineUp = Open<NewHerosUIPanel>("NewHerosUIPanel");
    // Kept to compare pointers after the reply: the reply says level 1 while the stored hero has
    // level 10, and the stored entry must survive. The line-up screen is still handed the reply's
    // hero, at level 1.
    std::shared_ptr<HeroDetailRe> known = HeroData::Instance().GetDetailHeroInfo(8);
    HeroMsgReceiver::OnRespMergeHero(0xA404, nullptr, Body<MergeHeroResp>([] {
        Wire w;
        w.i32(1);
        return Hero(w, 8, 0, 1).b;
    }()));
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(8), known);
    EXPECT_EQ(lineUp->calls, (std::vector<std::string>{"InitHeroData(false)", "InitHeroStarStoneData()", "InitMergeHeroTipsPanel()"}));
    ASSERT_TRUE(lineUp->mergedHero);
    EXPECT_EQ(lineUp->mergedHero->getHeroLevel(), 1);

    // A body of another class is logged with its id and changes nothing.
    testsupport::LogCapture log;
    // The body decodes properly but is of a class the star-up handler does not expect. 0xA410 is
    // logged in decimal, as "message 42000".
    HeroMsgReceiver::OnHeroStarUp(0xA410, nullptr, Body<HeroPropUseResp>(Wire().i32(1).b));
    EXPECT_TRUE(log.Contains("message " + std::to_string(0xA410)));
}

// An entry is the id, a type byte, the item number, the count and two fixed bytes. The type
// decides where the entry is filed: 5 goes to the bag and 8 to the chip list.
Bytes ItemNotice(std::vector<std::tuple<int32_t, uint8_t, int32_t, int32_t>> items) {
    Wire w;
    w.i32(1).i32(static_cast<int32_t>(items.size()));
    for (auto [id, type, no, num] : items) w.i32(id).u8(type).i32(no).i32(num).u8(1).u8(0);
    return w.b;
}

TEST_F(ReceiverTest, TheItemNoticeFilesTheEntriesAndTheLastChipPutsTheRedDotOut) {
    BagMsgReceiver::OnRespBagItemChange(0xD101, nullptr,
                                        Body<QueryItemResp>(ItemNotice({{601, 5, 38100001, 5}, {602, 8, 38500001, 3}})));
    BagItemData& items = BagItemData::Instance();
    ASSERT_TRUE(items.GetBagItem(601));
    ASSERT_TRUE(items.GetChipListItem(602));
    // Lit by hand, so that the 0 checked below can be traced to the handler.
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 1);
    auto* detail = Open<NewHeroDetailUIlPanel>("NewHeroDetailUIlPanel");
    detail->closelyPanelInit = true;
    // The same chip with a count of 0. It is the last one in the list, so its removal also puts
    // the red dot out, while the bag entry 601 is not touched.
    BagMsgReceiver::OnRespBagItemChange(0xD101, nullptr, Body<QueryItemResp>(ItemNotice({{602, 8, 38500001, 0}})));
    EXPECT_FALSE(items.GetChipListItem(602)) << "count 0: the entry is gone";
    EXPECT_TRUE(items.GetBagItem(601));
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 0);
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"RefreshCloselyProp(38500001)", "InitAwakeMateral()"}));
}

// A use reply: result, propId, itemNo, itemNum, extraPropId, gainItem.
Bytes UseBody(const std::string& gain) {
    // The values come back in the checks: 601 as useId and 3 as useNum.
    return Wire().i32(1).i32(601).i32(38100001).i32(3).i32(0).str(gain).b;
}

TEST_F(ReceiverTest, AUseRefreshesTheTabs0Point2GameSecondsLaterWithTheChipGroupsApart) {
    // At 0.5 the two clocks differ: 0.15 game seconds are 0.3 real ones. A delay of 0.2 measured
    // in real time would therefore have fired already at the first check.
    engine::Time::set_timeScale(0.5f);
    HeroDetailPanel* screen = OpenHeroScreen();
    // Any value other than -1 will do; the handler has to put it back to -1 at once, before the
    // delayed refresh.
    BagItemData::Instance().set_OperateType(3);
    BagMsgReceiver::OnRespUseProp(0xD103, nullptr, Body<PropUseResp>(UseBody("")));
    EXPECT_EQ(BagItemData::Instance().get_OperateType(), -1);
    GameSeconds(0.15f);
    EXPECT_TRUE(screen->herosProp->bagRefreshes.empty()) << "not before 0.2 s of game time";
    // Brings the game time to 0.25 s, just past the delay of 0.2 s.
    GameSeconds(0.1f);
    ASSERT_EQ(screen->herosProp->bagRefreshes.size(), 1u);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].type, 0);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].useId, 601);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].useNum, 3);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].gainItem, "");
    EXPECT_TRUE(screen->herosChip->chipRefreshes.empty()) << "nothing gained: the chip tab is left";

    // A flat list of groups of three: item number, id and count. The chip tab gets the first and
    // third groups, and the bag tab gets the text unchanged.
    const std::string gain = "38500001,602,2,38100001,601,1,38700001,603,1";
    BagMsgReceiver::OnRespUseProp(0xD103, nullptr, Body<PropUseResp>(UseBody(gain)));
    GameSeconds(0.25f);
    ASSERT_EQ(screen->herosChip->chipRefreshes.size(), 1u);
    EXPECT_EQ(screen->herosChip->chipRefreshes[0].type, 2);
    EXPECT_EQ(screen->herosChip->chipRefreshes[0].gainItem, "38500001,602,2,38700001,603,1");
    // The list still holds the refresh of the first reply, so the new one is at index 1.
    ASSERT_EQ(screen->herosProp->bagRefreshes.size(), 2u);
    EXPECT_EQ(screen->herosProp->bagRefreshes[1].gainItem, gain);

    // The hero screen closed: only the stamina and energy pop-up.
    engine::DestroyImmediate(screen->gameObject());
    // Its one entry was destroyed on the line above; leaving the pointer would make Reset destroy
    // it again.
    opened.clear();
    // Opened through the UI manager and not through Open, because the check below looks for a
    // label inside the real panel.
    ASSERT_NE(world.mgr().OpenUI("GoldBuyTip"), nullptr);
    ASSERT_NE(GoldBuyTip::Instance(), nullptr);
    BagMsgReceiver::OnRespUseProp(0xD103, nullptr, Body<PropUseResp>(UseBody(gain)));
    GameSeconds(0.25f);
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/GoldBuyTip/RealPanel/TipsPanel/LabelTips")) << "the use's success text";
}

// The money and the refresh are separate steps: the silver is there when the handler returns, and
// the tab follows after the delay.
TEST_F(ReceiverTest, ASaleIsCreditedAndRefreshesTheTabOfWhatWasSold0Point3GameSecondsLater) {
    engine::Time::set_timeScale(0.5f);
    HeroDetailPanel* screen = OpenHeroScreen();
    struct Case {
        const char* name;
        int32_t itemNo;
        bool chipTab, bagTab;
    };
    // The item number alone picks the tab. The last one is missing from the table, so the sale is
    // still credited but neither tab is refreshed.
    const Case cases[] = {
        {"a chip", 38500001, true, false},
        {"a piece", 36000001, false, true},
        {"a prop", 38100001, false, true},
        {"an item without Prop row", 38199999, false, false},
    };
    // There is no Reset between the cases, so the total runs on: 1150, 1300, 1450 and 1600.
    int32_t silver = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is shared by all cases, so its recorded refreshes have to be emptied for the
        // counts of 0 and 1 below.
        screen->herosProp->bagRefreshes.clear();
        screen->herosChip->chipRefreshes.clear();
        BagMsgReceiver::OnRespSellProp(0xD105, nullptr,
                                       Body<SellItemResp>(Wire().i32(1).i32(700).i32(c.itemNo).i32(2).u8(1).i32(150).b));
        EXPECT_EQ(Silver(), silver += 150) << "credited at once";
        // First 0.25 s, when nothing may have happened, then 0.1 s more, which makes 0.35 s and
        // passes the delay of 0.3 s.
        GameSeconds(0.25f);
        EXPECT_TRUE(screen->herosProp->bagRefreshes.empty() && screen->herosChip->chipRefreshes.empty());
        GameSeconds(0.1f);
        EXPECT_EQ(screen->herosChip->chipRefreshes.size(), c.chipTab ? 1u : 0u);
        EXPECT_EQ(screen->herosProp->bagRefreshes.size(), c.bagTab ? 1u : 0u);
        if (c.chipTab) {
            EXPECT_EQ(screen->herosChip->chipRefreshes[0].type, 1);
        }
        if (c.bagTab) {
            EXPECT_EQ(screen->herosProp->bagRefreshes[0].type, 1);
            EXPECT_EQ(screen->herosProp->bagRefreshes[0].useNum, 2);
        }
    }
}

// The time scale stays at 1 here, so the 0.3 s advanced after a reply is both real and game time.
TEST_F(ReceiverTest, AComposeMarksBetterEquipmentAndAFailureResetsTheAwakeningCompose) {
    HeroDetailPanel* screen = OpenHeroScreen();
    // Starts as visible, so that a handler which never touches the mask would leave true behind.
    screen->herosChip->maskVisible = true;
    // A static flag that outlives a test, so it is put into a known state before the reply.
    AdvancedEquipTipData::set_GetEquipFromChipCompose(false);
    // Equipment the main hero (wearing nothing) does not have.
    BagMsgReceiver::OnRespComposeChip(0xD123, nullptr,
                                      Body<ComposeChipResp>(Wire().i32(1).i32(602).i32(38500001).i16(0).str("36000002,503,1").b));
    world.Advance(0.3f);
    EXPECT_TRUE(AdvancedEquipTipData::get_GetEquipFromChipCompose());
    ASSERT_EQ(screen->herosChip->chipRefreshes.size(), 1u);
    EXPECT_EQ(screen->herosChip->chipRefreshes[0].type, 0);
    // The chip tab's mask is hidden, then follows the screen's place once the gain panel opened.
    EXPECT_TRUE(world.mgr().GetOpenUI("PackageGainPanel")) << "the composed piece is shown as a gain";
    // Compared with what the manager reports and not with a fixed value, because it depends on
    // whether the gain panel now lies in front of the hero screen.
    EXPECT_EQ(screen->herosChip->maskVisible, world.mgr().IsUIInFront("HeroDetailPanel"));
    ASSERT_EQ(screen->herosProp->bagRefreshes.size(), 1u);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].type, 5);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].gainItem, "36000002,503,1");

    // A prop leaves the flag alone.
    AdvancedEquipTipData::set_GetEquipFromChipCompose(false);
    // The same reply with a prop, 38100001, as the gain in place of a piece of equipment, so the
    // flag has to stay false.
    BagMsgReceiver::OnRespComposeChip(0xD123, nullptr,
                                      Body<ComposeChipResp>(Wire().i32(1).i32(604).i32(38700001).i16(0).str("38100001,601,1").b));
    world.Advance(0.3f);
    EXPECT_FALSE(AdvancedEquipTipData::get_GetEquipFromChipCompose());

    // A failure with the awakening compose screen open.
    AwakenComposeUIPanel& compose = AwakenComposeUIPanel::Open();
    // Leaves one entry in the compose list, so that the empty list checked after the failed reply
    // is the handler's doing.
    compose.AddComposePorecessNo(38700001, 2);
    BagMsgReceiver::OnRespComposeChip(0xD123, nullptr,
                                      Body<ComposeChipResp>(Wire().i32(5).i32(0).i32(0).i16(0).str("").b));
    EXPECT_TRUE(compose.composeButtonEnabled);
    EXPECT_TRUE(compose.GetComposeProcessList().empty());
    EXPECT_EQ(compose.composeProgressed, 0);
    // The screen is reached through a static Open and is not in the fixture's list, so the test
    // has to close it itself.
    AwakenComposeUIPanel::Close();
}

TEST_F(ReceiverTest, ADelayedStepWhoseReceiverWentDoesNotRun) {
    HeroDetailPanel* screen = OpenHeroScreen();
    BagMsgReceiver::OnRespUseProp(0xD103, nullptr, Body<PropUseResp>(UseBody("")));
    // Destroyed while the refresh of the use reply is still waiting for its 0.2 s.
    engine::DestroyImmediate(receivers);
    // Well past the delay, so a step that had survived its receiver would have refreshed the bag
    // tab by now.
    world.Advance(0.5f);
    EXPECT_TRUE(screen->herosProp->bagRefreshes.empty());
    EXPECT_EQ(BagMsgReceiver::Instance(), nullptr);
}

}  // namespace
}  // namespace game::hero_bag_messages_test
