// The forge's requests as the game server receives them (bytes laid out by hand), the wait
// panel they open and close again when the connection is down, and the receiver's handling of
// each reply (hand-laid bodies) against the role and hero models and the open screens.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/MainUIPanel.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/MeltAndRecastSucUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/equip/EquipMsgReceiver.h"
#include "protocol/equip/EquipMsgSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/SystemInfoPanel.h"

namespace game::equip_messages_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

// Checks the forge's traffic in both directions. The sender tests run one shared table of requests
// twice, once against a connected peer and once with no connection, and look at the bytes, the
// wait panel and the log. The receiver tests need no socket: they decode a hand-laid body into a
// record, pass it straight to a handler and then read the role model, the hero model and the open
// screens. Those models are singletons, so each table row rebuilds them with SetUp and drops them
// with TearDown.
constexpr int32_t kRoleId = 7;

// Each match overwrites the one before, so the newest payload wins, head included. With no match
// the result is empty, and a comparison with an expected request fails.
Bytes Last(const peers::GamePeer& peer, int32_t id) {
    Bytes payload;
    for (const auto& r : peer.received())
        if (r.id == id) payload = r.payload;
    return payload;
}

// The fixture holds no peer. A test that wants a connection creates its own, and one that does not
// is left with the connection down. TearDown closes the wait panel as well, because its manager is
// a singleton and would carry an open panel into the next test.
class EquipSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return kRoleId; });
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
};

// One row: the call to make, the id it must go out under and the body expected after the head.
struct Request {
    const char* name;
    std::function<void()> send;
    int32_t id;
    Bytes body;
};

// Both sender tests use this table, so a new request added here is checked with the connection up
// and down. Several rows spell out raw bytes so that byte order does not rest on the Wire helpers:
// 1001 is 0, 0, 0x03, 0xE9, high byte first, and a text has a two-byte count before it. Refine
// takes hero 7 and piece 1001 as arguments but sends the piece first.
const std::vector<Request>& Requests() {
    static const std::vector<Request> requests = {
        {"strengthen eating two pieces", [] { EquipMsgSender::EquipUp(7, 1001, "12:15:", 0); }, 0xA455,
         Wire().i32(7).i32(1001).str("12:15:").i32(0).b},
        {"strengthen with debris", [] { EquipMsgSender::EquipUp(7, 1001, "", 40); }, 0xA455,
         Wire().raw({0, 0, 0, 7, 0, 0, 0x03, 0xE9, /*empty text*/ 0, 0, 0, 0, 0, 40}).b},
        {"refine: the piece first", [] { EquipMsgSender::RefiningEquip(7, 1001); }, 0xA461,
         Wire().raw({0, 0, 0x03, 0xE9, 0, 0, 0, 7}).b},
        {"melt two pieces", [] { EquipMsgSender::MeltingEquip("3:4:", 1); }, 0xA459,
         Wire().raw({0, 4, '3', ':', '4', ':', 0, 0, 0, 1}).b},
        {"one-key strengthen", [] { EquipMsgSender::EquipOneKeyStrength(7, 1001); }, 0xA463,
         Wire().i32(7).i32(1001).b},
        {"merge", [] { EquipMsgSender::MergeEquip(7, 1001); }, 0xA457, Wire().i32(7).i32(1001).b},
    };
    return requests;
}

TEST_F(EquipSenderTest, EveryRequestReachesTheServerAsLaidDownBehindTheWaitPanel) {
    peers::GamePeer peer;
    ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                peer.WaitForClient(5s));
    std::map<int32_t, size_t> sent;
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        // The panel must be down beforehand, or finding it open after the send would prove
        // nothing.
        ASSERT_FALSE(WaitPanelOpen());
        r.send();
        EXPECT_TRUE(WaitPanelOpen());
        // Two rows share 0xA455. The second one waits for a total of two, so that Last returns its
        // own request and not the first row's.
        ASSERT_TRUE(peer.WaitFor(++sent[r.id], 5s, r.id));
        EXPECT_EQ(Last(peer, r.id), Cat({ClientHead(kRoleId, r.id), r.body}));
        // The panel is closed by hand here so that the next row starts without it.
        NetDelayMgr::Instance().CloseLoadingUI();
    }
}

TEST_F(EquipSenderTest, WithTheConnectionDownTheWaitPanelClosesAgainAndTheIdIsLogged) {
    testsupport::LogCapture log;
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        r.send();
        // No step of the world comes between the send and this check, so the panel must already be
        // gone when the send returns.
        EXPECT_FALSE(WaitPanelOpen());
        // This sender logs the id in decimal, 42069 for 0xA455, where the club sender logs it in
        // hex.
        EXPECT_TRUE(log.Contains("request " + std::to_string(r.id) + " not sent"));
    }
}

// ---- the replies ----------------------------------------------------------------------------

template <class T>
std::shared_ptr<MessageBody> Body(const Bytes& bytes) {
    auto r = std::make_shared<T>();
    MessageCode code("GameServer");
    ByteReader in(bytes);
    // The record's own class name selects the layout to decode by, so the type given to Body must
    // match the bytes laid out for it.
    code.getMessageBody(in, r->GetRecordClass().Name(), *r);
    return r;
}

// Strengthen reply: result, heroId, fightValue, equipId, equipLevel, equipFightValue,
// sourceType, sourceChange, exp.
Bytes UpBody(int32_t result, int32_t heroId, int32_t equipId) {
    // The values differ from those SetUp lays down (hero 5000, piece level 5 and fight value 350),
    // so an applied reply can be told from an ignored one. The change of -200 is there for failure
    // results too, which lets the failure rows show that it is not taken from the silver.
    return Wire().i32(result).i32(heroId).i32(5200).i32(equipId).i16(6).i32(360).u8(1).i32(-200).i32(15).b;
}

// SetUp lays down one role with 1000 silver and one deployed hero, 7, wearing piece 1001. The
// tests call SetUp and TearDown themselves for each row, on top of the calls the framework makes,
// so both must stand being run more than once.
class EquipReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setMoney(1000);
        RoleData::Instance().set_RoleInfoResp(info);
        // Before the first row SetUp has already run once with no TearDown after it, so hero 7
        // would still be in the dictionary when it is added again below.
        HeroData::Instance().Clear();
        auto hero = std::make_shared<HeroInfoRe>();
        hero->setHeroId(7);
        hero->setHeroNo(30000001);
        hero->setDeployStatus(1);
        hero->setFightValue(5000);
        auto piece = std::make_shared<EquipInfoRe>();
        piece->setEquipId(1001);
        piece->setHeroId(7);
        piece->setEquipNo(36000001);
        piece->setLevel(5);
        piece->setExp(2);
        piece->setFightValue(350);
        // The piece is reached through the hero: detail, then equip list, then this entry, then
        // its info. Piece() follows the same path.
        auto entry = std::make_shared<EquipDetailRe>();
        entry->setEquipId(1001);
        entry->setEquipNum(1);
        entry->setEquipInfo(piece);
        auto detail = std::make_shared<HeroDetailRe>();
        detail->setHeroId(7);
        detail->setHeroInfo(hero);
        detail->setEquipList({entry});
        HeroData::Instance().GetHeroDic().Add(7, detail);
    }
    void TearDown() override {
        // The list keeps its pointers after this loop. Whoever calls TearDown by hand must clear
        // it afterwards, or the framework's own TearDown would destroy the same objects a second
        // time.
        for (engine::GameObject* go : opened) engine::DestroyImmediate(go);
        HeroData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    // Builds the screen directly as a game object with the panel's name and its component, without
    // asking the UI manager to open it. The object is noted for TearDown, so the returned pointer
    // is good only until then.
    template <class T>
    T* Open() {
        engine::GameObject* go = engine::GameObject::Create(T::kPanelName);
        opened.push_back(go);
        return go->AddComponent<T>();
    }
    // Usable only between SetUp and TearDown, since TearDown sets the role info to null.
    int32_t Silver() const { return RoleData::Instance().get_RoleInfoResp()->getMoney(); }
    // Looks the piece up afresh at each call and dereferences the result unchecked, so hero 7 and
    // piece 1001 must be in the model.
    const EquipInfoRe& Piece() const {
        return *HeroData::Instance().getEquipDetailReById(1001, 7)->getEquipInfo();
    }
    int32_t HeroFightValue() const { return HeroData::Instance().GetHeroInfoRe(7)->getFightValue(); }
    // Steps the world once before looking, so a dialog that needs a frame to come up is counted.
    // It stays up after the check; the row loop destroys it.
    bool OfferShown() {
        world.Step();
        return SystemInfoPanel::get_Instance() != nullptr;
    }

    testing::PanelWorld world;
    std::vector<engine::GameObject*> opened;
};

using Handler = void (*)(int32_t, const void*, std::shared_ptr<MessageBody>);

TEST_F(EquipReceiverTest, EachReplyChangesTheModelsAndTheOpenScreensInItsOrder) {
    // A screen the row did not ask for stays null, so a check may only touch the screens its own
    // flags open.
    struct Screens {
        NewEquipBuildUIPanel* forge = nullptr;
        HeroDetailPanel* hero = nullptr;
        EquipMeltingUIPanel* melting = nullptr;
    };
    struct Case {
        const char* name;
        bool forge, heroScreen, melting;
        Handler handler;
        int32_t id;
        // A function rather than a finished record, so that each body is decoded while its own row
        // runs.
        std::function<std::shared_ptr<MessageBody>()> body;
        std::function<void(const Screens&)> check;
    };
    const std::vector<Case> cases = {
        {"strengthen of a worn piece", true, true, false, &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(1, 7, 1001)); },
         [this](const Screens& s) {
             // A failed ASSERT leaves only this lambda. The loop goes on to its cleanup, so the
             // next row still starts fresh.
             ASSERT_TRUE(s.forge->lastStrengthened);
             EXPECT_EQ(s.forge->lastStrengthened->equipId, 1001);
             EXPECT_EQ(s.forge->lastStrengthened->equipFightValue, 360);
             EXPECT_EQ(s.forge->lastStrengthened->equipLevel, 6);
             EXPECT_EQ(s.forge->lastStrengthened->exp, 15);
             EXPECT_FALSE(s.forge->lastStrengthened->oneKey);
             // The reply's source change is added to the silver, 1000 - 200 = 800, while the fight
             // value below is a new total that replaces the old one.
             EXPECT_EQ(Silver(), 800);
             EXPECT_EQ(HeroFightValue(), 5200);
             EXPECT_EQ(Piece().getLevel(), 6);
             EXPECT_EQ(Piece().getFightValue(), 360);
             EXPECT_EQ(Piece().getExp(), 2) << "the experience is the forge's";
             EXPECT_EQ(s.hero->heroDetailsUpdates, 1);
             EXPECT_FALSE(s.hero->lastUpdateDelayed);
         }},
        {"strengthen of a bag piece", true, true, false, &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(1, 0, 2001)); },
         [this](const Screens& s) {
             // Hero id 0 marks a piece nobody wears. The forge is still told and the silver still
             // charged, but hero 7, the worn piece and the hero screen stay as they were, even
             // though the reply carries a fight value of 5200.
             ASSERT_TRUE(s.forge->lastStrengthened);
             EXPECT_EQ(s.forge->lastStrengthened->equipId, 2001);
             EXPECT_EQ(Silver(), 800);
             EXPECT_EQ(HeroFightValue(), 5000);
             EXPECT_EQ(Piece().getLevel(), 5);
             EXPECT_EQ(s.hero->heroDetailsUpdates, 0);
         }},
        {"strengthen naming a hero the model lacks keeps the silver", false, false, false,
         &EquipMsgReceiver::OnEquipUpResp, 0xA456, [] { return Body<EquipUpResp>(UpBody(1, 9, 1001)); },
         [this](const Screens&) {
             // The silver change stands although hero 9 cannot be found. Piece 1001 is worn by
             // hero 7, and it must not be changed through the wrong hero id.
             EXPECT_EQ(Silver(), 800);
             EXPECT_EQ(Piece().getLevel(), 5);
         }},
        {"strengthen short of silver, forge open", true, false, false, &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(120011, 7, 1001)); },
         [this](const Screens& s) {
             EXPECT_TRUE(OfferShown()) << "the forge showed 1500, the role has 1000";
             EXPECT_FALSE(s.forge->lastStrengthened);
             // A refused strengthen charges nothing: the -200 in the body is left alone.
             EXPECT_EQ(Silver(), 1000);
         }},
        {"strengthen short of silver, forge closed", false, false, false, &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(120011, 7, 1001)); },
         [this](const Screens&) {
             // The same result code as the row before, but with no forge open it brings up no
             // offer.
             EXPECT_FALSE(OfferShown());
             EXPECT_EQ(Silver(), 1000);
         }},
        {"another failure changes nothing", true, false, false, &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(5, 7, 1001)); },
         [this](const Screens& s) {
             // Result 5 is neither success nor the code for too little silver, so the forge, the
             // silver and the piece all stay untouched.
             EXPECT_FALSE(s.forge->lastStrengthened);
             EXPECT_EQ(Silver(), 1000);
             EXPECT_EQ(Piece().getLevel(), 5);
         }},
        {"one-key strengthen", true, false, false, &EquipMsgReceiver::OnEquipOneKeyStrResp, 0xA464,
         [] {
             // In order: result, hero, hero fight value, piece, level as two bytes, piece fight
             // value, experience, items left over, source type and source change.
             return Body<EquipOneKeyStrengthResp>(
                 Wire().i32(1).i32(7).i32(5300).i32(1001).i16(9).i32(400).i32(3).i32(12).u8(1).i32(-900).b);
         },
         [this](const Screens& s) {
             ASSERT_TRUE(s.forge->lastStrengthened);
             // Both kinds of strengthen land in the same field of the forge; this flag tells them
             // apart.
             EXPECT_TRUE(s.forge->lastStrengthened->oneKey);
             EXPECT_EQ(s.forge->lastStrengthened->equipLevel, 9);
             // 1000 - 900 = 100.
             EXPECT_EQ(Silver(), 100);
             EXPECT_EQ(HeroFightValue(), 5300);
         }},
        {"one-key short of silver offers silver whatever the silver", true, false, false,
         &EquipMsgReceiver::OnEquipOneKeyStrResp, 0xA464,
         [] { return Body<EquipOneKeyStrengthResp>(Wire().i32(126221).i32(7).i32(0).i32(1001).i16(0).i32(0).i32(0).i32(0).u8(0).i32(0).b); },
         [this](const Screens&) {
             EXPECT_TRUE(OfferShown()) << "the forge showed no cost at all";
         }},
        {"refine", true, false, false, &EquipMsgReceiver::OnEquipRefineResp, 0xA462,
         [] { return Body<EquipRefineResp>(Wire().i32(1).i32(4).i32(7).i32(1001).i32(380).i32(5250).u8(1).i32(-500).b); },
         [this](const Screens& s) {
             ASSERT_TRUE(s.forge->lastRefined);
             // The refine level comes second in this body, ahead of the hero id, unlike in the
             // strengthen replies.
             EXPECT_EQ(s.forge->lastRefined->refineLevel, 4);
             EXPECT_EQ(s.forge->lastRefined->equipFightValue, 380);
             EXPECT_EQ(Silver(), 500);
             EXPECT_EQ(HeroFightValue(), 5250);
         }},
        {"refine short of silver", true, false, false, &EquipMsgReceiver::OnEquipRefineResp, 0xA462,
         [] { return Body<EquipRefineResp>(Wire().i32(120011).i32(0).i32(7).i32(1001).i32(0).i32(0).u8(0).i32(0).b); },
         [this](const Screens& s) {
             // Refine treats this code as strengthen does: the forge asks for 1500 and the role
             // has 1000.
             EXPECT_TRUE(OfferShown());
             EXPECT_FALSE(s.forge->lastRefined);
         }},
        {"a merge, which no screen sends", false, true, false, &EquipMsgReceiver::OnMergeEquipResp, 0xA458,
         [] { return Body<MergeEquipResp>(Wire().i32(1).i32(7).i32(5400).i32(1001).i32(36000002).i32(420).u8(1).i32(-50).b); },
         [this](const Screens& s) {
             // The merge turns the worn piece into another kind in place: its number goes from
             // 36000001 to 36000002 while its id stays 1001.
             EXPECT_EQ(Piece().getEquipNo(), 36000002);
             EXPECT_EQ(Piece().getFightValue(), 420);
             EXPECT_EQ(HeroFightValue(), 5400);
             // 1000 - 50 = 950, the same adding of a signed change as for a strengthen.
             EXPECT_EQ(Silver(), 950);
             EXPECT_EQ(s.hero->heroDetailsUpdates, 1);
         }},
        {"melting with no yields", false, false, true, &EquipMsgReceiver::OnEquipMeltingResp, 0xA460,
         [] { return Body<EquipResolveResp>(Wire().i32(1).i32(0).i32(0).u8(1).i32(0).i32(0).str("").str("").b); },
         [this](const Screens& s) {
             EXPECT_TRUE(s.melting->mAddItemList.empty());
             // With an empty item text there is nothing to show, so the result panel must not open
             // even though the reply is a success.
             EXPECT_FALSE(world.mgr().GetOpenUI("MeltAndRecastSucUIPanel"));
         }},
        {"a melt", false, false, true, &EquipMsgReceiver::OnEquipMeltingResp, 0xA460,
         [] { return Body<EquipResolveResp>(Wire().i32(1).i32(0).i32(1).u8(1).i32(300).i32(300).str("38402001,5").str("").b); },
         [this](const Screens& s) {
             // The second number of the body gives the kind: 0 here for melting, 1 in the recast
             // row below.
             EXPECT_EQ(s.melting->equipMeltingType, EquipMeltingType::Melting);
             engine::Transform* shown = world.mgr().GetOpenUI("MeltAndRecastSucUIPanel");
             ASSERT_TRUE(shown);
             auto* result = shown->gameObject()->GetComponent<MeltAndRecastSucUIPanel>();
             EXPECT_EQ(result->shownItems, "38402001,5");
             EXPECT_EQ(result->shownKind, EquipMeltingType::Melting);
             EXPECT_EQ(Silver(), 1000) << "the melting reply changes no resource here";
             // The handler opened this panel through the UI manager, so it is not in the list
             // TearDown destroys. Left open, it would be found by a later row.
             world.mgr().CloseUI("MeltAndRecastSucUIPanel");
         }},
        {"a recast", false, false, true, &EquipMsgReceiver::OnEquipMeltingResp, 0xA460,
         [] { return Body<EquipResolveResp>(Wire().i32(1).i32(1).i32(1).u8(1).i32(0).i32(0).str("38402001,2").str("1001,36000003").b); },
         [this](const Screens& s) {
             engine::Transform* shown = world.mgr().GetOpenUI("MeltAndRecastSucUIPanel");
             ASSERT_TRUE(shown);
             EXPECT_EQ(shown->gameObject()->GetComponent<MeltAndRecastSucUIPanel>()->shownItems, "38402001,2");
             EXPECT_EQ(s.melting->mCurSpar, 0) << "a recast adds no crystals";
             EXPECT_EQ(shown->gameObject()->GetComponent<MeltAndRecastSucUIPanel>()->shownKind, EquipMeltingType::Recasting);
             world.mgr().CloseUI("MeltAndRecastSucUIPanel");
         }},
        {"a body of another class", true, false, false, &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipRefineResp>(Wire().i32(1).i32(4).i32(7).i32(1001).i32(380).i32(5250).u8(1).i32(-500).b); },
         [this](const Screens& s) {
             // A refine record handed to the strengthen handler must be turned away before
             // anything is read from it. Neither forge result is set and its change of -500 is not
             // applied.
             EXPECT_FALSE(s.forge->lastStrengthened);
             EXPECT_FALSE(s.forge->lastRefined);
             EXPECT_EQ(Silver(), 1000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding the models here gives every row 1000 silver and a level 5 piece, so rows do
        // not depend on their order.
        SetUp();
        Screens s;
        if (c.forge) {
            s.forge = Open<NewEquipBuildUIPanel>();
            // More than the role's 1000, so a reply that reports too little silver has a real
            // shortfall to offer for.
            s.forge->mStrOrRefNeedSilver = 1500;
        }
        if (c.heroScreen) s.hero = Open<HeroDetailPanel>();
        if (c.melting) s.melting = Open<EquipMeltingUIPanel>();
        // No request was sent, so the panel is opened by hand to give the handler something to
        // close.
        NetDelayMgr::Instance().OpenLoadingUI();
        testsupport::LogCapture log;
        c.handler(c.id, nullptr, c.body());
        EXPECT_FALSE(world.mgr().GetOpenUI("ReconnectingPanel")) << "the wait panel closes first";
        c.check(s);
        // This check and the one below pick their row by its name, so renaming a row silently
        // drops its log check.
        if (std::string(c.name) == "a body of another class") {
            EXPECT_TRUE(log.Contains("message " + std::to_string(0xA456))) << "logged with the id";
        }
        if (std::string(c.name).find("lacks") != std::string::npos) {
            EXPECT_TRUE(log.Contains("hero 9")) << "logged with the hero";
        }
        // The dialog is found through a static instance and would outlive its row. The row with
        // the forge closed follows directly on one that shows an offer, and it expects none.
        if (SystemInfoPanel* dialog = SystemInfoPanel::get_Instance()) engine::DestroyImmediate(dialog->gameObject());
        TearDown();
        // Must follow TearDown, which needs the list to destroy the screens, and must come before
        // the framework's TearDown runs over it again.
        opened.clear();
        world.Step();
    }
}

// A strengthen or merge whose piece is not on a known hero (a bag piece, or a hero the model
// lacks) still checks the fight value: over the city HUD the overlay opens for the deployed
// total the HUD does not show yet.
TEST_F(EquipReceiverTest, APieceOnNoKnownHeroStillChecksTheFightValue) {
    struct Case {
        const char* name;
        Handler handler;
        int32_t id;
        std::function<std::shared_ptr<MessageBody>()> body;
    };
    // The rows cover hero id 0, then an unknown hero for each of the two handlers.
    const std::vector<Case> cases = {
        {"strengthen of a bag piece", &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(1, 0, 2001)); }},
        {"strengthen naming a hero the model lacks", &EquipMsgReceiver::OnEquipUpResp, 0xA456,
         [] { return Body<EquipUpResp>(UpBody(1, 9, 1001)); }},
        {"merge naming a hero the model lacks", &EquipMsgReceiver::OnMergeEquipResp, 0xA458,
         [] { return Body<MergeEquipResp>(Wire().i32(1).i32(9).i32(5400).i32(1001).i32(36000002).i32(420).u8(1).i32(-50).b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Hero 7 is put in the deploy list so that there is a deployed total, his 5000, to compare
        // with what the HUD shows.
        HeroData::Instance().set_FightHeros(
            HeroData::FightDeployList{std::make_shared<FightDeployRe>(7, uint8_t(1))});
        opened.push_back(engine::GameObject::Create("MainUIPanel"));
        opened.back()->AddComponent<MainUIPanel>();  // shows no fight value yet
        c.handler(c.id, nullptr, c.body());
        EXPECT_TRUE(world.mgr().GetOpenUI("FightValueChangePanel")) << "the deployed 5000 against the HUD's 0";
        EXPECT_EQ(Piece().getLevel(), 5);
        // The overlay compares totals only. The 5200 or 5400 in the reply belongs to a hero that
        // was not found and must not end up on hero 7.
        EXPECT_EQ(HeroFightValue(), 5000);
        // Opened through the UI manager and so not in the opened list; if it stayed up, the next
        // row would pass without its handler doing anything.
        world.mgr().CloseUI("FightValueChangePanel");
        HeroData::Instance().set_FightHeros(std::nullopt);
        TearDown();
        opened.clear();
        world.Step();
    }
}

}  // namespace
}  // namespace game::equip_messages_test
