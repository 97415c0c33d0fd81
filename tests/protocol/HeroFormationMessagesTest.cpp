// The formation, camp, chest, recruit, hero equipment, gem and skill messages: every record
// against a body laid out by hand from its field list; the requests as the game server receives
// them, with the wait panel they leave and the guards that send nothing; and the replies against
// the hero map, the bag, the role and the open screens (recorded stand-ins), the skill point
// timer on the test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/TimerManager.h"
#include "features/bag/ChestManager.h"
#include "features/bag/HeroRecruitUI.h"
#include "features/bag/NewChestUIPanel.h"
#include "features/hero/AdvancedEquipPanel.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/FormationUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/magic/GemPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/ByteReader.h"
#include "net/Client.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/ChestRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/PveWire.h"
#include "protocol/RecordBytes.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "protocol/formation/FormationUISender.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "protocol/hero/HeroMsgSender.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_formation_messages_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using recordtest::Decode;
using recordtest::Encode;
using recordtest::Make;

// The sender fixture supplies this id as the role, so it is expected in the head of the requests
// the peer receives.
constexpr int32_t kRoleId = 7;
// Scene path of the label that shows a word tip; the camp purchase test reads its text from here.
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Builds a reply the way the handlers receive it: decoded from bytes into a T, then passed on as
// the base MessageBody pointer.
template <class T>
std::shared_ptr<MessageBody> Body(const Bytes& bytes) {
    auto r = std::make_shared<T>();
    Decode(bytes, *r);
    return r;
}

// The ten free-draw fields: limit 5, used 1, the three last times, 10 minutes, 24 and 72 hours,
// the counters 3 and 4.
Wire& Draws(Wire& w) {
    // Seven single bytes and three 64-bit times, 31 bytes in all. The intervals travel as 10
    // minutes, 24 hours and 72 hours; the chest test below expects them in seconds after the
    // handler has run.
    return w.u8(5).u8(1).i64(1700000000000LL).i64(1700000100000LL).i64(1700000200000LL).u8(10).u8(24).u8(72).u8(3).u8(4);
}
// HeroEquipDetailInfo: pos, equipNo, addStar, equipId, equipLevel, equipExp.
Wire& EquipDetailInfo(Wire& w) { return w.i32(2).i32(36000002).i32(0).i64(502).i32(1).i32(0); }

// ---- records ------------------------------------------------------------------------------

TEST(HeroFormationRecords, EveryRecordReadsItsHandLaidBodyAndWritesTheSameBytes) {
    struct Case {
        // The name is compared with the record's own class name in the loop, so it has to be the
        // bare class name without a remark added.
        const char* name;
        std::function<std::shared_ptr<MessageBody>()> make;
        Bytes body;
    };
    // The order counts: the read-back after the loop takes the chest draw by its index, 12. A case
    // inserted above that one moves it.
    const std::vector<Case> cases = {
        {"QueryFightDeployReq", Make<QueryFightDeployReq>(), {0}},
        {"QueryFightDeployResp", Make<QueryFightDeployResp>(), Wire().i32(1).u8(0).i32(2).i32(11).u8(1).i32(12).u8(2).b},
        {"ModifyFightDeployReq", Make<ModifyFightDeployReq>(), Wire().u8(0).i32(1).i32(11).u8(1).b},
        {"ModifyFightDeployResp", Make<ModifyFightDeployResp>(), Wire().i32(1).i32(1).i32(12).u8(3).b},
        {"DeployChangeReq", Make<DeployChangeReq>(), {1, 2, 0, 0, 0, 7}},
        {"DeployChangeResp", Make<DeployChangeResp>(),
         Wire().i32(1).i32(7).u8(2).i32(5100).i32(8).u8(0).i32(3000).i32(1).i32(9).i32(2500).b},
        {"DeployPositionReq", Make<DeployPositionReq>(), {2, 3}},
        {"DeployPositionResp", Make<DeployPositionResp>(), Wire().i32(1).u8(2).u8(3).b},
        {"BuyDeployPosReq", Make<BuyDeployPosReq>(), {4}},
        {"BuyDeployPosResp", Make<BuyDeployPosResp>(), Wire().i32(1).str("1,1,0").u8(2).i32(-50).b},
        {"QueryChestResp", Make<QueryChestResp>(), [] {
             // Draws appends to a Wire passed by non-const reference, so the body starts in a
             // named object and the lambda returns its bytes.
             Wire w;
             w.i32(1);
             return Draws(w).b;
         }()},
        {"ChestItemReq", Make<ChestItemReq>(), {3}},
        {"ChestItemResp", Make<ChestItemResp>(), [] {
             Wire w;
             // Result 1, kind 3 and a count of 2, then two items of 4+4+1+1 bytes each. The byte 2
             // and the -280 after them are the resource kind and its change, and the free-draw
             // block closes the body.
             w.i32(1).u8(3).i32(2).i32(900).i32(38100001).u8(2).u8(1).i32(901).i32(35000002).u8(1).u8(4).u8(2).i32(-280);
             return Draws(w).b;
         }()},
        {"QueryRecruitHeroResp", Make<QueryRecruitHeroResp>(),
         Wire().i32(1).i32(2).i32(35000002).i32(30).i32(5000).i32(12).i32(35000003).i32(60).i32(9000).i32(0).b},
        {"OperateEquipReq", Make<OperateEquipReq>(), Wire().i32(7).str("1001").u8(2).u8(1).b},
        {"OperateEquipResp", Make<OperateEquipResp>(), Wire().i32(1).i32(7).i32(5200).str("501,502").str("").u8(3).u8(0).b},
        {"QueryHeroEquipResp", Make<QueryHeroEquipResp>(), [] {
             Wire w;
             // Two nested counts: one hero in the reply, then one piece for hero 7. The hero id is
             // 64 bits wide here, unlike in most bodies of this table.
             w.i32(1).str("7").i32(1).i64(7).i32(1);
             return EquipDetailInfo(w).b;
         }()},
        {"RefreshHeroEquipResp", Make<RefreshHeroEquipResp>(), [] {
             Wire w;
             w.i32(1).i64(7).i32(1);
             return EquipDetailInfo(w).b;
         }()},
        {"HeroSkillUpReq", Make<HeroSkillUpReq>(), Wire().i32(7).i32(1001).u8(1).b},
        {"HeroSkillUpResp", Make<HeroSkillUpResp>(),
         Wire().i32(1).i32(7).i32(5300).i32(1001).i32(3).u8(1).i32(-500).i32(0).i64(1700000000000LL).b},
        {"NotifyRefTechResp", Make<NotifyRefTechResp>(), Wire().i32(4).i64(1700000000000LL).i16(2).b},
        {"QueryTechResp", Make<QueryTechResp>(), Wire().i32(1).i32(4).i32(1).i64(1700000000000LL).b},
        {"BuTechResp", Make<BuTechResp>(), Wire().i32(1).b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> r = c.make();
        // Ties the table row to the type its factory makes, so a row that pairs a name with the
        // wrong record fails before its bytes are looked at.
        EXPECT_EQ(r->GetRecordClass().Name(), c.name);
        EXPECT_EQ(Decode(c.body, *r), 0u) << "the whole body is read";
        EXPECT_EQ(Encode(*r), c.body);
    }
    // A few fields read back by name, where the order is easy to get wrong.
    DeployChangeReq deploy;
    // Written as raw bytes to pin the byte order too: type 1, position 2, then the hero id as 0,
    // 0, 0, 7 with the highest byte first.
    Decode({1, 2, 0, 0, 0, 7}, deploy);
    EXPECT_EQ(deploy.getChangeType(), 1);
    EXPECT_EQ(deploy.getPosition(), 2);
    EXPECT_EQ(deploy.getHeroId(), 7);
    ChestItemResp drawn;
    // Index 12 is the ChestItemResp row, counting from zero.
    Decode(cases[12].body, drawn);
    EXPECT_EQ(drawn.getList().size(), 2u);
    EXPECT_EQ(drawn.getSourceChange(), -280);
    // 72 and 4 come near the end of the body, so a wrong width in the item list or in the three
    // times would spoil them.
    EXPECT_EQ(drawn.getRecruitHeroSpaceTime(), 72);
    EXPECT_EQ(drawn.getOneRecrutiHeroNum(), 4);
}

TEST(HeroFormationRecords, TheConfigurationMapsEachReplyIdToItsRecord) {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig& config = NetMessageConfig::getInstance();
    // Clears what an earlier test may have loaded into the singleton, so the lookups below see
    // this load alone.
    config.Reset();
    ASSERT_TRUE(config.loadConfig());
    const std::vector<std::pair<int32_t, std::string>> ids = {
        {0xA602, "QueryFightDeployResp"}, {0xA604, "ModifyFightDeployResp"}, {0xA606, "DeployChangeResp"},
        {0xA608, "BuyDeployPosResp"},     {0xD113, "QueryChestResp"},        {0xD115, "ChestItemResp"},
        {0xA422, "QueryRecruitHeroResp"}, {0xA454, "OperateEquipResp"},      {0xA412, "HeroSkillUpResp"},
        {0xA039, "NotifyRefTechResp"},
    };
    for (const auto& [id, cls] : ids) {
        SCOPED_TRACE(id);
        // Entries are keyed by decimal text, so 0xA602 is asked for as "42498".
        auto processor = config.getProcessorName(std::to_string(id));
        // Fatal, since the processor is dereferenced right after.
        ASSERT_TRUE(processor);
        EXPECT_EQ(processor->get_MessageBody(), cls);
    }
    config.Reset();
}

// ---- requests -----------------------------------------------------------------------------

Bytes Last(const peers::GamePeer& peer, int32_t id) {
    // Stays empty when no message with the id has arrived. The comparison with a full head and
    // body then fails instead of reading a missing entry.
    Bytes payload;
    // Later matches overwrite earlier ones, so the newest message with this id is returned. The
    // guard test needs that, because it sends 0xA605 a second time.
    for (const auto& r : peer.received())
        if (r.id == id) payload = r.payload;
    return payload;
}

// Prepares the client side for sending: message configuration, a plain socket, a role id and the
// formation receiver that the formation requests depend on. Tests that need a server connect to a
// peer themselves; without one the socket stays down.
class HeroPartTwoSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The received payloads are compared byte for byte with hand-written ones, so the crypto
        // type is set to 0 before anything is sent.
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return kRoleId; });
        // The formation query takes its kind from this component, and without it the two formation
        // requests send nothing, as the guards below show.
        receiver = engine::GameObject::Create("MessageReceiver")->AddComponent<FormationMsgReceiver>();
    }
    // The wait panel and the game connection are shared state, so both are put back here, even
    // after a test that stopped at a fatal check.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
    }
    // The wait panel goes by the name ReconnectingPanel, and a null lookup means it is not open.
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
    FormationMsgReceiver* receiver = nullptr;
};

// One row per request: the call, the id and body the server should see, and whether the wait panel
// opens. Both the connected and the disconnected test run over the same rows.
struct Request {
    const char* name;
    std::function<void()> send;
    int32_t id;
    Bytes body;
    // True where sending leaves the wait panel open until a reply or a close call. The line-up
    // change and the camp purchase have false.
    bool waits;
};

const std::vector<Request>& Requests() {
    // Built on the first call and shared after that. The lambdas capture nothing, so keeping them
    // in a static is no lifetime problem.
    static const std::vector<Request> requests = {
        {"formation query: the receiver's kind", [] { FormationUISender::SendQueryFormationInfoRequest(); }, 0xA601, {0}, true},
        {"line-up replaced, no wait panel",
         [] {
             // The two entries become a count of 2 followed by hero id and position pairs: 11 at
             // 1, 12 at 2. The 0 before the count is the formation kind.
             FormationUISender::SendChangeFormationInfoRequest(
                 {std::make_shared<FightDeployRe>(11, 1), std::make_shared<FightDeployRe>(12, 2)});
         },
         0xA603, Wire().u8(0).i32(2).i32(11).u8(1).i32(12).u8(2).b, false},
        {"deploy: type and position before the hero", [] { FormationUISender::SendChangeHeroDeployStatusRequest(7, 1, 2); },
         0xA605, {1, 2, 0, 0, 0, 7}, true},
        {"equipment: the type before the action", [] { HeroMsgSender::OperateEquipReq("1001", 7, 1, 2); }, 0xA453,
         {0, 0, 0, 7, 0, 4, '1', '0', '0', '1', 2, 1}, true},
        {"chest draw", [] { HeroMsgSender::GetChestItem(3); }, 0xD114, {3}, true},
        {"camp position, no wait panel", [] { HeroMsgSender::BuyCamp(4); }, 0xA607, {4}, false},
        {"skill up", [] { HeroMsgSender::UpgradeSkill(7, 1001, 1); }, 0xA411, Wire().i32(7).i32(1001).u8(1).b, true},
        {"gem into seat 2", [] { HeroMsgSender::GemMosaic(7, 501, 0, 38200001, 2); }, 0xAC00,
         Wire().i32(7).i32(501).u8(0).i32(38200001).u8(2).b, true},
        {"gem compose", [] { HeroMsgSender::GemCompose(38200001, 38200005, 2); }, 0xAC02,
         Wire().i32(38200001).i32(38200005).i16(2).b, true},
        {"chest query: a head alone", [] { HeroMsgSender::QueryChest(); }, 0xD112, {}, true},
    };
    return requests;
}

TEST_F(HeroPartTwoSenderTest, EveryRequestReachesTheServerAsLaidDownWithItsWaitPanel) {
    peers::GamePeer peer;
    // The connection needs the world to keep stepping while it is set up, hence the callback. Both
    // halves are fatal, because without a client on the peer each wait below would run into its
    // timeout.
    ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                peer.WaitForClient(5s));
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        // The panel has to be closed before sending, or a panel left by the previous row would
        // pass for one this request opened.
        ASSERT_FALSE(WaitPanelOpen());
        r.send();
        EXPECT_EQ(WaitPanelOpen(), r.waits);
        // Waits for one message with this id, which works because the ids in the table are all
        // different.
        ASSERT_TRUE(peer.WaitFor(1, 5s, r.id));
        // The whole payload is compared, head first and then body. For the chest query the body is
        // empty, so the head must stand alone.
        EXPECT_EQ(Last(peer, r.id), Cat({ClientHead(kRoleId, r.id), r.body}));
        // No reply comes from the peer, so the test closes the panel itself before the next row.
        NetDelayMgr::Instance().CloseLoadingUI();
    }

    // The guards: a swap, a deploy while the line-up is in campaign mode, the formation requests
    // without a receiver: nothing is sent and no wait panel opens.
    const size_t before = peer.received().size();
    FormationUISender::SendSwitchHeroDeployPoistionRequest(1, 2);
    engine::GameObject* screen = engine::GameObject::Create("NewHerosUIPanel");
    auto* lineUp = screen->AddComponent<NewHerosUIPanel>();
    // With the same arguments this deploy was sent in the table above. The campaign mode of the
    // open hero list is what holds it back now.
    lineUp->SetOpType(NewHerosUIPanel::OperateType::CAMPAIGN);
    FormationUISender::SendChangeHeroDeployStatusRequest(7, 1, 2);
    EXPECT_FALSE(WaitPanelOpen());
    // Destroyed at once rather than at the end of a frame, so the two formation calls that follow
    // already find no receiver.
    engine::DestroyImmediate(receiver->gameObject());
    FormationUISender::SendQueryFormationInfoRequest();
    FormationUISender::SendChangeFormationInfoRequest({});
    EXPECT_FALSE(WaitPanelOpen());
    // A single short wait covers the four held-back calls: had one of them gone out, the count
    // would reach before + 1 within it.
    EXPECT_FALSE(peer.WaitFor(before + 1, 300ms)) << "nothing was sent";
    // In the other modes the deploy goes out.
    lineUp->SetOpType(NewHerosUIPanel::OperateType::TRAINING);
    // Arguments are hero, type, position, while the body puts type and position first: 9, 0, 3
    // becomes 0, 3, then the id 9. The receiver is already gone, so this request does not depend
    // on it.
    FormationUISender::SendChangeHeroDeployStatusRequest(9, 0, 3);
    ASSERT_TRUE(peer.WaitFor(before + 1, 5s));
    EXPECT_EQ(Last(peer, 0xA605), Cat({ClientHead(kRoleId, 0xA605), {0, 3, 0, 0, 0, 9}}));
    // This object is not tracked by the fixture, so the test removes it.
    engine::DestroyImmediate(screen);
}

// The peer is never started, so sending fails for the whole table. A wait panel opened here would
// have no reply to close it.
TEST_F(HeroPartTwoSenderTest, WithTheConnectionDownNoWaitPanelIsLeftAndTheIdIsLogged) {
    testsupport::LogCapture log;
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        r.send();
        EXPECT_FALSE(WaitPanelOpen());
        // The id is logged in decimal, so the first row, 0xA601, is found as "request 42497 not
        // sent".
        EXPECT_TRUE(log.Contains("request " + std::to_string(r.id) + " not sent"));
    }
}

// ---- replies ------------------------------------------------------------------------------

std::shared_ptr<HeroDetailRe> StoredHero(int32_t heroId, int32_t heroNo, int16_t deploy, int32_t fightValue,
                                         uint8_t quality = 1) {
    // The id is stored in the info and in the detail around it, and the map key in Reset uses the
    // same number, so a lookup by any of them agrees. Skills and equipment are left empty.
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(heroId);
    info->setHeroNo(heroNo);
    info->setDeployStatus(deploy);
    info->setHeroLevel(10);
    info->setQuality(quality);
    info->setFightValue(fightValue);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(heroId);
    hero->setHeroInfo(info);
    return hero;
}

// A piece as hero and bag both hold it. Hero id 0 marks one that is in the bag, and a worn piece
// carries the wearer's id.
std::shared_ptr<EquipDetailRe> Piece(int32_t equipId, int32_t equipNo, int32_t heroId, uint8_t type = 1) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipId(equipId);
    info->setEquipNo(equipNo);
    info->setHeroId(heroId);
    info->setEquipType(type);
    auto entry = std::make_shared<EquipDetailRe>();
    entry->setEquipId(equipId);
    entry->setEquipNum(1);
    entry->setEquipInfo(info);
    return entry;
}

// Calls the reply handlers directly with decoded records, without a socket. Hero map, bag, role
// and mixer log are singletons, so Reset puts the same starting state into them before a test and
// between the cases of a table.
class HeroPartTwoReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // Tables loaded by an earlier test are dropped first, so the lookups here depend on the
        // lists loaded next.
        XmlFile::Reset();
        // The handlers and the expected values both read these tables, for example the awakening
        // materials, the chest bonus and the tip texts.
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        ASSERT_TRUE(LoadDataFormXML::Instance().LoadSoundConfig());
        // Both receivers sit on one object. The formation one is kept because its kind decides
        // whether a query reply reaches the model.
        receivers = engine::GameObject::Create("MessageReceiver");
        formation = receivers->AddComponent<FormationMsgReceiver>();
        receivers->AddComponent<HeroMsgReceiver>();
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        timers = engine::GameObject::Create("TimerManager")->AddComponent<TimerManager>();
        world.Step();
        Reset();
    }
    void TearDown() override {
        // Reset clears the singletons but fills them with sample data again, so the line-up and
        // the role detail are emptied separately afterwards.
        Reset();
        HeroData::Instance().set_FightHeros(std::nullopt);
        RoleData::Instance().set_RoleDetail(nullptr);
        XmlFile::Reset();
    }
    // Heroes 7 (main, 30000001), 8 at position 2, 9 not placed; the role with 1000 silver and
    // its detail with 2 skill points.
    void Reset() {
        // Screens go first. A table loop opens a new one under the same name in each round, and
        // the old one must not be found in its place.
        for (engine::GameObject* go : opened) engine::DestroyImmediate(go);
        opened.clear();
        AwakenComposeUIPanel::Close();
        HeroData& heroes = HeroData::Instance();
        heroes.Clear();
        // These deploy states have to agree with the line-up list set below: 7 at position 1, 8 at
        // 2, and 9 with state 0 and missing from the list. The fight values differ, so a change to
        // the wrong hero is visible.
        heroes.GetHeroDic().Add(7, StoredHero(7, 30000001, 1, 5000));
        heroes.GetHeroDic().Add(8, StoredHero(8, 30000001, 2, 2000));
        heroes.GetHeroDic().Add(9, StoredHero(9, 30000001, 0, 1500));
        heroes.set_FightHeros(HeroData::FightDeployList{std::make_shared<FightDeployRe>(7, 1), std::make_shared<FightDeployRe>(8, 2)});
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setMoney(1000);
        RoleData::Instance().set_RoleInfoResp(info);
        auto detail = std::make_shared<RoleDetailResp>();
        detail->setTech(2);
        // The detail holds a role info of its own, separate from the one that carries the silver.
        // The skill point notice writes its purchase count into it.
        detail->setRoleInfo(std::make_shared<QueryRoleInfoResp>());
        RoleData::Instance().set_RoleDetail(detail);
        BagItemData::Instance().Clear();
        // Kind 0 lets a formation query write the model; a test that needs kind 3 sets it itself.
        formation->set_FormationType(0);
        NetDelayMgr::Instance().CloseLoadingUI();
        // Voices counts the clips started since this point, so starts from an earlier case do not
        // add to the next one.
        engine::AudioMixer::ClearLog();
    }
    template <class T>
    T* Open(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Recorded right away, so Reset removes the screen even when a test stops at a fatal
        // check. The test does not destroy it.
        opened.push_back(go);
        return go->AddComponent<T>();
    }
    // The two tab components are attached by hand because the screen is created bare, without its
    // prefab. The equipment tests read the refresh calls from herosProp.
    HeroDetailPanel* OpenHeroScreen() {
        auto* screen = Open<HeroDetailPanel>("HeroDetailPanel");
        screen->herosProp = screen->gameObject()->AddComponent<HerosProp>();
        screen->herosChip = screen->gameObject()->AddComponent<HerosChip>();
        return screen;
    }
    int32_t Silver() const { return RoleData::Instance().get_RoleInfoResp()->getMoney(); }
    int16_t Deploy(int32_t heroId) const { return HeroData::Instance().GetHeroInfoRe(heroId)->getDeployStatus(); }
    int32_t FightValue(int32_t heroId) const { return HeroData::Instance().GetHeroInfoRe(heroId)->getFightValue(); }
    // Keeps the stored order, so comparisons also check where an entry was inserted. The position
    // is widened to int, which lets a failed check print it as a number instead of a character.
    // The list must be set, since the optional is dereferenced.
    std::vector<std::pair<int32_t, int>> FightHeros() const {
        std::vector<std::pair<int32_t, int>> list;
        for (const auto& e : *HeroData::Instance().get_FightHeros()) list.emplace_back(e->getHeroId(), e->getDeployPos());
        return list;
    }
    // The three sample heroes share the number 30000001, so this counts a voice started for
    // whichever of them was deployed.
    int Voices() const {
        int n = 0;
        for (const auto& s : engine::AudioMixer::Starts()) n += s.clip == "hero_30000001";
        return n;
    }
    std::vector<int32_t> HeroPieces(int32_t heroId) const {
        std::vector<int32_t> ids;
        for (const auto& e : HeroData::Instance().GetDetailHeroInfo(heroId)->getEquipList()) ids.push_back(e->getEquipId());
        return ids;
    }
    // Sorted before comparing, so the tests depend on which pieces are in the bag and not on their
    // order there.
    std::vector<int32_t> BagPieces() const {
        std::vector<int32_t> ids;
        for (const auto& e : BagItemData::Instance().GetEquipDetailList()) ids.push_back(e->getEquipId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    testing::PanelWorld world;
    engine::GameObject* receivers = nullptr;
    FormationMsgReceiver* formation = nullptr;
    AudioManager* audio = nullptr;
    TimerManager* timers = nullptr;
    std::vector<engine::GameObject*> opened;
};

// Four replies run against the same starting line-up. They cover a removal, a plain placement, a
// displacement and a refusal.
TEST_F(HeroPartTwoReceiverTest, TheDeployChangeReplyAppliesBothHeroesAndRedrawsTheLineUpAsEachCaseSays) {
    // What one reply must leave behind, first in the model and the mixer, then as the exact
    // sequence of calls on the line-up screen.
    struct Case {
        const char* name;
        std::shared_ptr<MessageBody> reply;
        std::vector<std::pair<int32_t, int>> fightHeros;
        std::vector<std::pair<int32_t, int32_t>> fightValues;
        int voices;
        std::vector<std::string> calls;
        // Puts up the relation detail for hero 7 before the reply, which should then be redrawn as
        // well.
        bool detailShown;
    };
    // Reply layout: result, then hero, position and fight value for the moved hero, the same three
    // for the displaced one, and a counted list of hero and fight value pairs. In the third case 9
    // takes position 2, 8 drops to 0, and the list raises 7 to 5050.
    const std::vector<Case> cases = {
        {"position 0: taken down, out of the list, no voice",
         Body<DeployChangeResp>(Wire().i32(1).i32(8).u8(0).i32(900).i32(0).u8(0).i32(0).i32(0).b),
         {{7, 1}},
         {{8, 900}},
         0,
         {"ResetHeroTips(8)", "InitHeroStatus(0, false, false)", "InitHeroStatus(8, false, true)", "InitHeroData(true)"},
         false},
        {"nobody displaced: the entry {0, ...} matches no hero, the relation tip shows",
         Body<DeployChangeResp>(Wire().i32(1).i32(9).u8(3).i32(1600).i32(0).u8(4).i32(0).i32(0).b),
         {{7, 1}, {8, 2}, {9, 3}},
         {{9, 1600}},
         1,
         {"ResetHeroTips(9)", "InitHeroStatus(0, true, false)", "InitHeroStatus(9, true, true)", "InitHeroData(true)",
          "RefreshCampaignFetterTip(9)"},
         false},
        {"a displaced hero: both from the reply, both dots, no tip; the relation detail redrawn",
         Body<DeployChangeResp>(
             Wire().i32(1).i32(9).u8(2).i32(1600).i32(8).u8(0).i32(1900).i32(1).i32(7).i32(5050).b),
         {{7, 1}, {9, 2}},
         {{9, 1600}, {8, 1900}, {7, 5050}},
         1,
         {"ResetHeroTips(9)", "ResetHeroTips(8)", "InitHeroStatus(8, false, false)", "InitHeroStatus(9, true, true)",
          "InitHeroData(true)", "InitFetterDetailData(7)"},
         true},
        {"a failure: the line-up and list redrawn from the unchanged model",
         Body<DeployChangeResp>(Wire().i32(5).i32(9).u8(2).i32(1600).i32(8).u8(0).i32(1900).i32(0).b),
         {{7, 1}, {8, 2}},
         {{9, 1500}, {8, 2000}},
         0,
         {"InitFetterData()", "InitHeroData(true)"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case changes positions and fight values, so without this the next one would start from
        // its result.
        Reset();
        auto* lineUp = Open<NewHerosUIPanel>("NewHerosUIPanel");
        if (c.detailShown) {
            lineUp->fetterDetailPanel = engine::GameObject::Create("FetterDetailPanel")->transform();
            opened.push_back(lineUp->fetterDetailPanel->gameObject());
            // Hero 7 is also in the relation list of that case's reply, which matches the expected
            // InitFetterDetailData(7).
            lineUp->showFetterHeroId = 7;
        }
        // The handlers are static and find their receiver and screens by themselves, so the test
        // passes a null socket.
        FormationMsgReceiver::OnRespChangeDeployStatus(0xA606, nullptr, c.reply);
        EXPECT_EQ(FightHeros(), c.fightHeros);
        for (auto [heroId, value] : c.fightValues) EXPECT_EQ(FightValue(heroId), value) << "hero " << heroId;
        EXPECT_EQ(Voices(), c.voices);
        // The full list is compared, so an extra redraw or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(lineUp->calls, c.calls);
    }
}

TEST_F(HeroPartTwoReceiverTest, TheFormationQueryFillsTheModelUnlessTheKindIsThreeAndTheScreenAlways) {
    auto* screen = Open<FormationUIPanel>("FormationUIPanel");
    // The kind byte in this reply is 3 in both runs below. The outcome still differs, so it is the
    // kind stored on the receiver that decides whether the model is written.
    const Bytes reply = Wire().i32(1).u8(3).i32(2).i32(7).u8(1).i32(9).u8(2).b;
    formation->set_FormationType(3);
    FormationMsgReceiver::OnRespQueryFormation(0xA602, nullptr, Body<QueryFightDeployResp>(reply));
    // Five slots joined by commas: heroes 7 and 9 in the first two, the other three empty.
    EXPECT_EQ(screen->formationText, "7,9,,,");
    EXPECT_EQ(FightHeros(), (std::vector<std::pair<int32_t, int>>{{7, 1}, {8, 2}})) << "kind 3 keeps the model";

    formation->set_FormationType(0);
    // Opened by hand as if a request were waiting, so the check below can show that the reply
    // closes it.
    NetDelayMgr::Instance().OpenLoadingUI();
    FormationMsgReceiver::OnRespQueryFormation(0xA602, nullptr, Body<QueryFightDeployResp>(reply));
    EXPECT_EQ(FightHeros(), (std::vector<std::pair<int32_t, int>>{{7, 1}, {9, 2}}));
    EXPECT_FALSE(world.mgr().GetOpenUI("ReconnectingPanel"));

    // A failure changes nothing; the never-registered handlers do what their records say.
    FormationMsgReceiver::OnRespQueryFormation(0xA602, nullptr, Body<QueryFightDeployResp>(Wire().i32(9).u8(0).i32(0).b));
    EXPECT_EQ(screen->formationText, "7,9,,,") << "a refused query leaves the screen as it was";
    FormationMsgReceiver::OnRespOpFormation(0, nullptr, Body<ModifyFightDeployResp>(Wire().i32(1).i32(1).i32(8).u8(1).b));
    // The list in the reply replaces the stored one as a whole. Heroes 7 and 9 are gone, not
    // merged with 8.
    EXPECT_EQ(FightHeros(), (std::vector<std::pair<int32_t, int>>{{8, 1}}));
    // A switch reply stores the screen's own formation (its slots hold 7 and 9).
    FormationMsgReceiver::OnRespChangeDeployPosition(0, nullptr, Body<DeployPositionResp>(Wire().i32(1).u8(2).u8(3).b));
    EXPECT_EQ(FightHeros(), (std::vector<std::pair<int32_t, int>>{{7, 1}, {9, 2}}));
}

// The flags and the cost reach the role whether or not a screen is open. The redraw and the
// success tip need the hero list.
TEST_F(HeroPartTwoReceiverTest, ACampPurchaseStoresTheFlagsAndRedrawsTheLineUpOfTheScreensMode) {
    // The hero list closed: the flags and the silver, no word tip.
    HeroMsgReceiver::OnBuyFightDeployResp(0xA608, nullptr, Body<BuyDeployPosResp>(Wire().i32(1).str("1,0").u8(1).i32(-300).b));
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getDeployPosOpenStr(), "1,0");
    // 1000 silver from Reset with the change of -300 added.
    EXPECT_EQ(Silver(), 700);
    EXPECT_FALSE(world.mgr().GetOpenUI("SystemInfoWordTipsPanel"));

    struct Case {
        NewHerosUIPanel::OperateType mode;
        const char* redraw;
    };
    // MINE has no redraw of its own and uses the normal one, so two rows expect the same call.
    for (const Case& c : {Case{NewHerosUIPanel::OperateType::NORMAL, "InitFetterData()"},
                          Case{NewHerosUIPanel::OperateType::CAMPAIGN, "InitCampaignFetterData()"},
                          Case{NewHerosUIPanel::OperateType::TRAINING, "InitTrainingFetterData()"},
                          Case{NewHerosUIPanel::OperateType::MINE, "InitFetterData()"}}) {
        SCOPED_TRACE(c.redraw);
        Reset();
        auto* lineUp = Open<NewHerosUIPanel>("NewHerosUIPanel");
        lineUp->SetOpType(c.mode);
        HeroMsgReceiver::OnBuyFightDeployResp(0xA608, nullptr, Body<BuyDeployPosResp>(Wire().i32(1).str("1,1").u8(2).i32(-50).b));
        EXPECT_EQ(lineUp->calls, (std::vector<std::string>{c.redraw}));
        // The expected text is looked up in the table rather than written here, so rewording the
        // tip does not break the test.
        EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("NewHero_Hero_Buy_Camp_Success"));
    }
}

// ---- chests -------------------------------------------------------------------------------

Bytes Drawn(int32_t result, uint8_t kind) {
    // One item and a change of -100 in the silver resource, with result and kind left open. The
    // free-draw fields are present on a failed draw too, since the record reads them regardless of
    // the result.
    Wire w;
    w.i32(result).u8(kind).i32(1).i32(900).i32(38100001).u8(2).u8(1).u8(1).i32(-100);
    return Draws(w).b;
}

TEST_F(HeroPartTwoReceiverTest, ChestRepliesHandTheFreeDrawsInSecondsAndGoldAndHeroDrawsAddTheirSilverBonus) {
    // The two bonuses are read from the table, so the checks follow its values. The inequality
    // below is needed because equal amounts could not show which of them was added.
    const int32_t odd = std::stoi(XmlFile::Instance().GetBaseInfo("Condition428")->Amount);
    const int32_t even = std::stoi(XmlFile::Instance().GetBaseInfo("Condition429")->Amount);
    ASSERT_NE(odd, even);

    // Nothing open: only the role's resources change.
    HeroMsgReceiver::OnRespChestItem(0xD115, nullptr, Body<ChestItemResp>(Drawn(1, 3)));
    // Kind 3 earns the first bonus: 1000 less the cost of 100, plus that amount.
    EXPECT_EQ(Silver(), 1000 - 100 + odd);

    auto* screen = Open<NewChestUIPanel>("NewChestUIPanel");
    auto* clock = Open<ChestManager>("ChestManager");
    struct Case {
        uint8_t kind;
        int32_t bonus;
    };
    // Kind 1 gets no silver bonus, 3 and 7 get the first amount, 4 and 8 the second.
    for (const Case& c : {Case{1, 0}, Case{3, odd}, Case{4, even}, Case{7, odd}, Case{8, even}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The silver runs on from case to case because there is no Reset in this loop, so the
        // check compares with the value just before the draw.
        const int32_t before = Silver();
        HeroMsgReceiver::OnRespChestItem(0xD115, nullptr, Body<ChestItemResp>(Drawn(1, c.kind)));
        EXPECT_EQ(Silver(), before - 100 + c.bonus);
        EXPECT_EQ(screen->lastChestKindId, c.kind);
        ASSERT_EQ(screen->lastChestItemList.size(), 1u);
        EXPECT_EQ(screen->lastChestItemList[0]->getItemNo(), 38100001);
    }
    // One call per case. The first reply of the test came before the screen and the clock existed
    // and is not counted.
    EXPECT_EQ(screen->resetFreeTimesCalls, 5);
    EXPECT_EQ(clock->resetFreeTimesCalls, 5);
    // 24 hours times 3600 is 86400 and 72 hours is 259200, while the three last times pass through
    // unchanged in milliseconds.
    const ChestFreeTimes seconds{5, 1, 1700000000000LL, 1700000100000LL, 1700000200000LL, 600, 86400, 259200, 3, 4};
    EXPECT_EQ(screen->FreeTimes(), seconds) << "10 minutes as 600 s, 24 hours as 86400 s";
    EXPECT_EQ(clock->freeTimes, seconds);

    // The query hands the same state to both.
    Wire query;
    query.i32(1);
    HeroMsgReceiver::OnRespQueryChest(0xD113, nullptr, Body<QueryChestResp>(Draws(query).b));
    // A query goes through the init call and a draw through the reset call, so the two counters
    // tell the paths apart.
    EXPECT_EQ(screen->initFreeTimesCalls, 1);
    EXPECT_EQ(clock->initFreeTimesCalls, 1);
    EXPECT_EQ(clock->freeTimes, seconds);

    // A failed draw: nothing changes, the draw can be tried again.
    screen->canChest = false;
    // Together with canChest this sets up a draw in progress, with input locked, so the checks
    // below can see the refusal unlock it.
    screen->mCheckBox = screen->gameObject()->AddComponent<widgets::UIToggle>();
    screen->mCheckBox->set_enabled(false);
    const int32_t before = Silver();
    HeroMsgReceiver::OnRespChestItem(0xD115, nullptr, Body<ChestItemResp>(Drawn(120194, 3)));
    EXPECT_EQ(Silver(), before);
    EXPECT_TRUE(screen->canChest);
    EXPECT_TRUE(screen->mCheckBox->enabled());
    // Still 5 from the successful draws: the refused one shows no result.
    EXPECT_EQ(screen->showResultCalls, 5);
}

TEST_F(HeroPartTwoReceiverTest, TheRecruitListReachesOnlyAnOpenScreen) {
    const Bytes reply = Wire().i32(1).i32(1).i32(35000002).i32(30).i32(5000).i32(12).b;
    HeroMsgReceiver::OnRespRecruitHero(0xA422, nullptr, Body<QueryRecruitHeroResp>(reply));  // dropped
    auto* screen = Open<HeroRecruitUI>("HeroRecruitUI");
    // The earlier reply was not kept for later, so a screen opened afterwards starts without a
    // list.
    EXPECT_FALSE(screen->mRHresp);
    HeroMsgReceiver::OnRespRecruitHero(0xA422, nullptr, Body<QueryRecruitHeroResp>(reply));
    ASSERT_TRUE(screen->mRHresp);
    ASSERT_EQ(screen->mHeroList.size(), 1u);
    // 12 is the last of the entry's four numbers, so a slip in the fields before it would show
    // here.
    EXPECT_EQ(screen->mHeroList.at(0)->getRemainNum(), 12);
    // Holding the pointer lets the last check compare identity, so replacing the list with an
    // equal or an empty one would fail.
    const auto shown = screen->mRHresp;
    HeroMsgReceiver::OnRespRecruitHero(0xA422, nullptr, Body<QueryRecruitHeroResp>(Wire().i32(3).i32(0).b));
    EXPECT_EQ(screen->mRHresp, shown) << "a refusal leaves the list";
}

// ---- equipment ----------------------------------------------------------------------------

Bytes Operated(int32_t heroId, const std::string& up, const std::string& down, uint8_t action, uint8_t type = 0) {
    // The fight value is fixed at 6000, which differs from the values set in Reset. The type stays
    // 0 for ordinary equipment and is given for awakening slots.
    return Wire().i32(1).i32(heroId).i32(6000).str(up).str(down).u8(action).u8(type).b;
}

TEST_F(HeroPartTwoReceiverTest, OneKeyEquipMovesThePiecesThemselvesBetweenHeroAndBag) {
    HeroData::Instance().GetDetailHeroInfo(7)->setEquipList({Piece(501, 36000001, 7), Piece(502, 36000002, 7)});
    BagItemData::Instance().InitEquipDetailList({Piece(601, 36000001, 0), Piece(602, 36000002, 0)});
    // Kept from before the move, so later checks can tell the same record from a copy with equal
    // fields.
    const std::shared_ptr<EquipDetailRe> bagPiece = BagItemData::Instance().GetEquipDetailById(601);
    HeroDetailPanel* screen = OpenHeroScreen();

    // An empty down text: only pieces put on.
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(7, "601,602", "", 3)));
    // Pieces put on are appended in the order of the text, behind those already worn.
    EXPECT_EQ(HeroPieces(7), (std::vector<int32_t>{501, 502, 601, 602}));
    EXPECT_TRUE(BagPieces().empty());
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(7)->getEquipList()[2], bagPiece) << "the record itself moved";
    // Moving a piece also rewrites its owner: 0 in the bag, 7 on the hero, and back to 0 once it
    // is taken off below.
    EXPECT_EQ(bagPiece->getEquipInfo()->getHeroId(), 7);
    EXPECT_EQ(FightValue(7), 6000);

    // An empty up text: only pieces taken off.
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(7, "", "501,601", 3)));
    // Removal leaves the remaining pieces in their order: 501 and 601 drop out of 501, 502, 601,
    // 602.
    EXPECT_EQ(HeroPieces(7), (std::vector<int32_t>{502, 602}));
    EXPECT_EQ(BagPieces(), (std::vector<int32_t>{501, 601}));
    EXPECT_EQ(BagItemData::Instance().GetEquipDetailById(601), bagPiece);
    EXPECT_EQ(bagPiece->getEquipInfo()->getHeroId(), 0);
    // Action 3 takes the one-key refresh, which is given both texts as they came. The single-piece
    // refresh stays unused.
    EXPECT_EQ(screen->herosProp->oneKeyRefreshes,
              (std::vector<std::pair<std::string, std::string>>{{"601,602", ""}, {"", "501,601"}}));
    EXPECT_TRUE(screen->herosProp->bagRefreshes.empty());
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"InitTab(true, false, false)", "InitTab(true, false, false)"}));
    EXPECT_EQ(screen->heroDetailsUpdates, 2);

    // A piece the bag lacks is skipped with a log line; the rest is applied.
    testsupport::LogCapture log;
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(7, "777,501", "", 3)));
    EXPECT_TRUE(log.Contains("piece 777"));
    // 501 still goes on after 777 failed, and lands at the end because it had been taken off
    // before.
    EXPECT_EQ(HeroPieces(7), (std::vector<int32_t>{502, 602, 501}));
}

// The refresh type follows from which of the two texts are filled: 4 for a swap, 3 for putting on,
// 2 for taking off.
TEST_F(HeroPartTwoReceiverTest, OnePieceUpAndDownHandsTheBagTabItsThreeArgumentSets) {
    HeroData::Instance().GetDetailHeroInfo(7)->setEquipList({Piece(501, 36000001, 7)});
    BagItemData::Instance().InitEquipDetailList({Piece(601, 36000002, 0), Piece(602, 36000003, 0)});
    HeroDetailPanel* screen = OpenHeroScreen();
    auto* detail = Open<NewHeroDetailUIlPanel>("NewHeroDetailUIlPanel");
    auto* offer = Open<AdvancedEquipPanel>("AdvancedEquipPanel");
    // Opened in advance so that the first reply has a compose screen to close.
    AwakenComposeUIPanel::Open();

    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(7, "601", "501", 1)));  // both
    EXPECT_FALSE(AwakenComposeUIPanel::Instance()) << "the compose screen closed";
    // The replies build on each other. After the swap the hero wears 601; this one adds 602, and
    // the next takes 601 off, leaving 602 on the hero with 501 and 601 in the bag.
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(7, "602", "", 1)));  // up only
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(7, "", "601", 2)));  // down only
    EXPECT_EQ(HeroPieces(7), (std::vector<int32_t>{602}));
    EXPECT_EQ(BagPieces(), (std::vector<int32_t>{501, 601}));
    const auto& r = screen->herosProp->bagRefreshes;
    ASSERT_EQ(r.size(), 3u);
    // Flattens the numeric arguments into a list, so one comparison covers them and a failure
    // prints the whole set.
    auto set = [](const HerosProp::BagRefresh& b) {
        return std::vector<int32_t>{b.type, b.useId, b.useNo, b.useNum, b.extraUseId, b.gainId};
    };
    // A swap passes the new piece 601 as used and the old one 501 as gained.
    EXPECT_EQ(set(r[0]), (std::vector<int32_t>{4, 601, 36000002, 1, 0, 501}));
    EXPECT_EQ(set(r[1]), (std::vector<int32_t>{3, 602, 36000003, 0, 0, 0}));
    // With nothing put on, the piece taken off fills the used fields, so 601 appears here although
    // it went back to the bag.
    EXPECT_EQ(set(r[2]), (std::vector<int32_t>{2, 601, 36000002, 1, 0, 0}));
    EXPECT_EQ(r[0].gainItem, "");
    EXPECT_EQ(offer->m_cursor, -1) << "an offer without pieces only closes";
    EXPECT_EQ(std::count(detail->calls.begin(), detail->calls.end(), "SetAwakenButton()"), 3);
    // The first reply's calls in order. The hero info is set before the awakening parts are drawn
    // from it.
    EXPECT_EQ(std::vector<std::string>(detail->calls.begin(), detail->calls.begin() + 5),
              (std::vector<std::string>{"SetHeroInfoRe()", "InitAwakeMateral()", "InitAwakeData()", "SetAwakenButton()",
                                        "RefreshFightValue()"}));
}

TEST_F(HeroPartTwoReceiverTest, AwakeningSlotsTakeAPieceOrAChipByTheFirstMaterialOfTheType) {
    // Hero 9 (awakening level 1, awaken type 1): type 1 is the chip 38600001 (count 1), type 3
    // the piece 36000001; type 9 matches no material.
    const auto* materials = XmlFile::Instance().GetHeroUpCostMaterialListByHeroNo(1, 30000001);
    // The expected numbers below come from rows of this table, so the test stops here if they are
    // not loaded.
    ASSERT_TRUE(materials);
    BagItemData::Instance().InitEquipDetailList({Piece(601, 36000001, 0)});
    HeroDetailPanel* screen = OpenHeroScreen();

    // Piece id 701 is not in the bag. For a chip slot the handler makes a new entry from the
    // material row instead of moving one.
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(9, "701", "", 1, 1)));
    ASSERT_EQ(HeroPieces(9), (std::vector<int32_t>{701}));
    const auto& chip = HeroData::Instance().GetDetailHeroInfo(9)->getEquipList()[0];
    EXPECT_EQ(chip->getEquipNum(), 1);
    EXPECT_EQ(chip->getEquipInfo()->getEquipNo(), 38600001);
    // The slot type from the reply is stored in the entry, next to the wearing hero's id.
    EXPECT_EQ(chip->getEquipInfo()->getEquipType(), 1);
    EXPECT_EQ(chip->getEquipInfo()->getHeroId(), 9);
    EXPECT_EQ(BagPieces(), (std::vector<int32_t>{601})) << "a chip leaves the bag alone";
    ASSERT_EQ(screen->herosProp->bagRefreshes.size(), 1u);
    EXPECT_EQ(screen->herosProp->bagRefreshes[0].useNo, 38600001) << "nothing taken off: the chip's number";

    // Type 3 resolves to a real piece, so this time 601 leaves the bag. Its own type was 1 and is
    // overwritten with the slot type, as checked below.
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(9, "601", "", 1, 3)));
    EXPECT_EQ(HeroPieces(9), (std::vector<int32_t>{701, 601}));
    EXPECT_TRUE(BagPieces().empty());
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(9)->getEquipList()[1]->getEquipInfo()->getEquipType(), 3);

    testsupport::LogCapture log;
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(9, "702", "", 1, 9)));
    // A type without a material row adds nothing and is logged.
    EXPECT_EQ(HeroPieces(9), (std::vector<int32_t>{701, 601})) << "no material of type 9";
    EXPECT_TRUE(log.Contains("type 9"));
    EXPECT_EQ(FightValue(9), 6000);

    // An unknown hero changes no hero and logs.
    HeroMsgReceiver::OnOperateEquipResp(0xA454, nullptr, Body<OperateEquipResp>(Operated(99, "601", "", 1)));
    EXPECT_TRUE(log.Contains("hero 99"));
}

TEST_F(HeroPartTwoReceiverTest, GemRepliesReplaceThePieceRecordAndReachTheGemScreen) {
    HeroData::Instance().GetDetailHeroInfo(7)->setEquipList({Piece(501, 36000001, 7)});
    auto* gems = Open<GemPanel>("GemPanel");
    // The screen shows slot 1 of hero 7: a reply for that piece selects the slot again.
    gems->stMosaicHeroId = 7;
    // The slot index is the equipment type of the table row, which is how a reply for piece 501 is
    // matched to the slot on screen.
    gems->stMosaicEquipIndex = XmlFile::Instance().GetEquipInfo(36000001)->Type;
    // InlayStoneResp: result, heroId, equipId, fightValue, equipInfo (one gem in seat 2), cost.
    auto reply = [](int32_t equipId) {
        // The same equipment id appears in the reply and in the nested info. After the info's
        // level and three zero numbers comes a gem count of 1, with the seat byte 2 and the gem
        // number.
        return Wire().i32(1).i32(7).i32(equipId).i32(5600)
            .i32(equipId).i32(7).i32(36000001).u8(1).i16(0).i32(0).i32(0).i32(0).i32(1).u8(2).i32(38200001)
            .u8(1).i32(-100).b;
    };
    HeroMsgReceiver::OnRespGemMosaic(0xAC01, nullptr, Body<InlayStoneResp>(reply(501)));
    EXPECT_EQ(gems->stMosaicEquipIndex, 0) << "the slot reselected (this bare screen has no slot objects)";
    const auto& piece = HeroData::Instance().GetDetailHeroInfo(7)->getEquipList()[0]->getEquipInfo();
    // The piece started without gems, so one entry shows that the info from the reply took the
    // place of the old record.
    ASSERT_EQ(piece->getStoneList().size(), 1u);
    EXPECT_EQ(piece->getStoneList()[0]->getStoneNo(), 38200001);
    EXPECT_EQ(FightValue(7), 5600);
    EXPECT_EQ(Silver(), 900);

    // A piece not in the list: the fight value and the screen still.
    HeroMsgReceiver::OnRespGemMosaic(0xAC01, nullptr, Body<InlayStoneResp>(reply(999)));
    // The unknown piece 999 is not added to the hero. The silver is still charged, which the next
    // total depends on.
    EXPECT_EQ(HeroPieces(7), (std::vector<int32_t>{501}));

    HeroMsgReceiver::OnRespGemCompose(0xAC03, nullptr, Body<CompStoneResp>(Wire().i32(1).u8(1).i32(-400).b));
    // 1000 less 100 for each of the two gem replies leaves 800, and the compose cost of 400 takes
    // it to 400.
    EXPECT_EQ(Silver(), 400);
    // The same body with result 0: the cost in a refused reply is not applied.
    HeroMsgReceiver::OnRespGemCompose(0xAC03, nullptr, Body<CompStoneResp>(Wire().i32(0).u8(1).i32(-400).b));
    EXPECT_EQ(Silver(), 400);
}

// ---- skills -------------------------------------------------------------------------------

Bytes SkillUp(int32_t heroId, int32_t skillNo, int32_t level, int32_t tech) {
    // The last two values are the points left and the time of the last recovery. Fight value 5400
    // and cost 200 are the same for all replies built here.
    return Wire().i32(1).i32(heroId).i32(5400).i32(skillNo).i32(level).u8(1).i32(-200).i32(tech).i64(1700000000000LL).b;
}

TEST_F(HeroPartTwoReceiverTest, ASkillUpToNoPointsStartsTheFiveSecondTimerOnceAndOnlyWithTheSkillPanelHidden) {
    auto* detail = Open<NewHeroDetailUIlPanel>("NewHeroDetailUIlPanel");
    // A new object starts out active, so the skill panel counts as shown until the test hides it.
    detail->skillPanel = engine::GameObject::Create("SkillPanel")->transform();
    opened.push_back(detail->skillPanel->gameObject());
    Open<NewHerosUIPanel>("NewHerosUIPanel");
    // The role receiver uses the same timer name, which is how the two avoid running side by side.
    const char* timer = RoleMsgReceiver::kSkillPointTimer;

    // The skill panel shown: no timer.
    HeroMsgReceiver::OnRespUpgradeSkill(0xA412, nullptr, Body<HeroSkillUpResp>(SkillUp(7, 1001, 2, 0)));
    // Steps the world before looking, so a timer added by the reply would have had its chance to
    // start.
    world.Step();
    EXPECT_FALSE(timers->IsRunning(timer));
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getTech(), 0);
    EXPECT_EQ(RoleData::Instance().get_RoleDetail()->getLastRecoverTechTime(), 1700000000000LL);
    EXPECT_EQ(Silver(), 800);
    EXPECT_EQ(FightValue(7), 5400);
    // A new skill is appended with the reply's level; a known one takes it.
    const auto& skills = HeroData::Instance().GetDetailHeroInfo(7)->getSkillList();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->getSkillNo(), 1001);
    EXPECT_EQ(skills[0]->getSkillLevel(), 2);
    // With the panel shown the reply redraws the skills and the tips in place of starting the
    // timer.
    EXPECT_EQ(std::vector<std::string>(detail->calls.begin(), detail->calls.end()),
              (std::vector<std::string>{"InitSkillData()", "ShowSkillUpTips()", "ResetSkillPanelTips()"}));

    // Hidden: one timer, ticking every five seconds on the test clock; a second reply adds none.
    detail->skillPanel->gameObject()->SetActive(false);
    HeroMsgReceiver::OnRespUpgradeSkill(0xA412, nullptr, Body<HeroSkillUpResp>(SkillUp(7, 1001, 3, 0)));
    world.Step();
    ASSERT_TRUE(timers->IsRunning(timer));
    // Skill 1001 is known by now, so its level changes from 2 to 3 and no second entry is added.
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(7)->getSkillList()[0]->getSkillLevel(), 3);
    // Slightly more than one period of five seconds, so a single tick falls inside the step.
    world.Advance(5.1f);
    EXPECT_TRUE(timers->IsRunning(timer)) << "a tick at 0 points keeps the timer";
    HeroMsgReceiver::OnRespUpgradeSkill(0xA412, nullptr, Body<HeroSkillUpResp>(SkillUp(7, 1002, 1, 0)));
    world.Step();
    EXPECT_TRUE(timers->IsRunning(timer));
    // Skill 1002 is new to the hero and becomes the second entry.
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(7)->getSkillList().size(), 2u);
    // Points back: the next tick ends the timer.
    RoleData::Instance().get_RoleDetail()->setTech(1);
    // The tick reads the points from the role, finds 1 and ends the timer. Setting the points does
    // not stop it before then.
    world.Advance(5.1f);
    world.Step();
    EXPECT_FALSE(timers->IsRunning(timer));
    RoleData::Instance().get_RoleDetail()->setTech(0);

    // While the role receiver's timer of that name runs, none is added.
    timers->Destroy(timer, true);
    // Gives the removal a step to finish before a timer of the same name is added again.
    world.Step();
    int roleTicks = 0;
    // Stands in for the role receiver's timer, with a counter that shows whether this very timer
    // is still the one ticking.
    timers->AddTimerRepeat(timer, 5.0f, TimerManager::TimerManagerHandler(&roleTicks, [&roleTicks] { ++roleTicks; }));
    world.Step();
    HeroMsgReceiver::OnRespUpgradeSkill(0xA412, nullptr, Body<HeroSkillUpResp>(SkillUp(7, 1002, 2, 0)));
    world.Advance(5.1f);
    // Had the reply put its own timer in place of this one, the counter would still be 0.
    EXPECT_EQ(roleTicks, 1) << "the running timer was kept";
    // The handler refers to the local counter, so the timer has to go before the test returns.
    timers->Destroy(timer, true);
}

TEST_F(HeroPartTwoReceiverTest, TheSkillPointNoticeUpdatesTheRoleAndABuiltSkillTabOnly) {
    auto* detail = Open<NewHeroDetailUIlPanel>("NewHeroDetailUIlPanel");
    HeroMsgReceiver::OnRefreshSkillPoint(0xA039, nullptr, Body<NotifyRefTechResp>(Wire().i32(6).i64(1700000005000LL).i16(2).b));
    // Bound to the stored detail, so the checks further down read the values after the later
    // replies.
    const auto& role = RoleData::Instance().get_RoleDetail();
    EXPECT_EQ(role->getTech(), 6);
    EXPECT_EQ(role->getLastRecoverTechTime(), 1700000005000LL);
    // The purchase count goes into the role info inside the detail, which is why Reset gives the
    // detail one.
    EXPECT_EQ(role->getRoleInfo()->getBuySkillPointTime(), 2);
    EXPECT_TRUE(detail->calls.empty()) << "the skill tab is not built";
    // Marks the skill tab as built, which is the condition for the redraw; the panel object itself
    // is not needed here.
    detail->skillPanelInit = true;
    HeroMsgReceiver::OnRefreshSkillPoint(0xA039, nullptr, Body<NotifyRefTechResp>(Wire().i32(5).i64(0).i16(3).b));
    // One call in total: the first notice left no trace on the screen.
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"InitSkillData()"}));

    // An upgrade for a hero the map lacks: the role's points and silver, no hero, a log line.
    testsupport::LogCapture log;
    HeroMsgReceiver::OnRespUpgradeSkill(0xA412, nullptr, Body<HeroSkillUpResp>(SkillUp(99, 1001, 2, 4)));
    // The points are applied before the hero is looked up or regardless of it, so the role stays
    // current even when hero 99 is unknown.
    EXPECT_EQ(role->getTech(), 4);
    EXPECT_TRUE(log.Contains("hero 99"));
}

}  // namespace
}  // namespace game::hero_formation_messages_test
