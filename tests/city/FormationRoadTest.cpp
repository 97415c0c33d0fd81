// The log-in road's formation step in the client as shipped, against a game server on 127.0.0.1:
// after the role detail the server receives the formation query (kind 0) and answers two placed
// heroes, which the hero model holds when the join request leaves; then, in the city, a hero
// deployed at position 2 displaces another, a gold chest draw adds its silver bonus, a piece put
// on the main hero rebuilds the own model (another hero's change does not), and a skill upgrade
// to no points starts the skill point timer once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "CityWorld.h"
#include "city/MainUIPanel.h"
#include "city/SceneMain.h"
#include "core/TimerManager.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "login/CreateSelectRoleMgr.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "peers/RoleScripts.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/PveWire.h"
#include "protocol/formation/FormationUISender.h"
#include "protocol/hero/HeroMsgSender.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::formation_road_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = ServerMessage;
namespace hero = peers::hero;

struct CopiedResources {
    testing::ResourceCopy copy{"formationroad_"};
};

class FormationRoadTest : public CopiedResources, public ShippedCityWorld {
protected:
    FormationRoadTest() : CityWorld(copy.Options()) {}

    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        ASSERT_TRUE(world.booted());
        LoadingMgr::enterGame = true;
        ASSERT_TRUE(Connect());
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::CancelReSendMessage();
        Client::SetRoleIdSource(nullptr);
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        HeroData::Instance().Clear();
        HeroData::Instance().set_FightHeros(std::nullopt);
        LoadingMgr::enterGame = false;
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); }, seconds);
    }
    bool Connect() {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) &&
               peer.WaitForClient(5s);
    }
    std::vector<pvetest::Bytes> Payloads(int32_t id) const {
        std::vector<pvetest::Bytes> list;
        for (const auto& r : peer.received())
            if (r.id == id) list.push_back(r.payload);
        return list;
    }
    std::vector<std::pair<int32_t, int>> FightHeros() const {
        std::vector<std::pair<int32_t, int>> list;
        if (const auto& heroes = HeroData::Instance().get_FightHeros())
            for (const auto& e : *heroes) list.emplace_back(e->getHeroId(), e->getDeployPos());
        return list;
    }
    void Push(int32_t id, std::shared_ptr<MessageBody> record) { peer.SendRaw(peer.Frame(id, std::move(record))); }

    peers::GamePeer peer;
};

TEST_F(FormationRoadTest, TheFormationReplyFillsTheLineUpBeforeTheCityAndTheHeroRepliesChangeItThere) {
    constexpr int64_t kNow = 1'700'000'000'000;
    peers::role::ScriptRoad(peer, kOwnId, 0, kNow, {});
    // The role detail: the main hero 11 (30000001) and hero 12, the bag's piece 501 a sword
    // that changes the look (36000101), 1000 silver and 2 skill points.
    peers::role::DetailOptions options;
    auto detail = peers::role::Detail(options);
    detail->getHeroList()[0]->getHeroInfo()->setHeroNo(30000001);
    detail->getHeroList()[0]->getHeroInfo()->setFightValue(4200);
    detail->getHeroList()[1]->getHeroInfo()->setFightValue(1300);
    detail->getBagEquipList()[0]->getEquipInfo()->setEquipNo(36000101);
    detail->getRoleInfo()->setMoney(1000);
    detail->setTech(2);
    peer.OnMessage(0xA017, 0xA018, detail);
    peer.OnMessage(SM::SERVER_QUERY_HEROFORMATION_REQ, SM::SERVER_QUERY_HEROFORMATION_RESP, hero::Formation({{11, 1}, {12, 2}}));
    auto join = std::make_shared<RoleJoinSceneResp>();
    join->setRoleId(kOwnId);
    join->setSceneNo(1001);
    join->setRolePointList({Role(kOwnId, "Ann", 30000001, {2, 0, 3})});
    join->setRoleNum(1);
    peer.OnMessage(SM::SERVER_JOIN_SCENE_REQ, SM::SERVER_JOIN_SCENE_RESP, join);

    engine::GameObject::Create("CreateSelectRoleMgr")->AddComponent<CreateSelectRoleMgr>();
    ASSERT_NE(UIMgr::Instance()->OpenUI("LoginUIPanel"), nullptr);
    world.Step();
    if (!Client::GameSocket().get_IsConnected()) {
        ASSERT_TRUE(Connect());
    }
    ASSERT_TRUE(RoleMsgSender::ReqUserVerify(peers::role::kAccount, "pw", "", "v"));
    ASSERT_TRUE(RunUntil([&] { return GlobalData::m_LoginType.load() == LoginType::LoginTwo; }));
    ASSERT_TRUE(RoleMsgSender::ReqRoleLogin(peers::role::kAccount, "pw", kOwnId, "v"));

    // The formation query after the role detail, kind 0; its reply is in the model when the join
    // request leaves.
    ASSERT_TRUE(RunUntil([&] { return !Payloads(SM::SERVER_JOIN_SCENE_REQ).empty(); }, 20.0f));
    ASSERT_EQ(Payloads(SM::SERVER_QUERY_HEROFORMATION_REQ).size(), 1u);
    EXPECT_EQ(Payloads(SM::SERVER_QUERY_HEROFORMATION_REQ)[0], Cat({ClientHead(kOwnId, 0xA601), {0}}));
    EXPECT_EQ(FightHeros(), (std::vector<std::pair<int32_t, int>>{{11, 1}, {12, 2}}));
    ASSERT_TRUE(RunUntil([] { return MainUIPanel::get_Instance() && !UIMgr::Instance()->GetOpenUI("LoadingPanel"); }, 30.0f));
    ASSERT_NE(SceneMain::Instance(), nullptr);

    // A third hero comes with a hero notice; deployed at position 2 it displaces hero 12, both
    // taking their positions and fight values from the reply, its voice played once.
    Push(SM::SERVER_QUERY_HERO_RESP, hero::Heroes({hero::Detail(hero::Info(13, 30000001, 0, 5, 1200))}, "13"));
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().isExistHero(13); }));
    peer.OnMessage(SM::SERVER_OP_SINGLEHEROFOMATION_REQ, SM::SERVER_OP_SINGLEHEROFOMATION_RESP,
                   hero::DeployChanged(13, 2, 1800, 12, 0, 900));
    engine::AudioMixer::ClearLog();
    FormationUISender::SendChangeHeroDeployStatusRequest(13, 1, 2);
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(13)->getDeployStatus() == 2; }));
    EXPECT_EQ(Payloads(SM::SERVER_OP_SINGLEHEROFOMATION_REQ).at(0), Cat({ClientHead(kOwnId, 0xA605), {1, 2, 0, 0, 0, 13}}));
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(12)->getDeployStatus(), 0);
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(13)->getFightValue(), 1800);
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(12)->getFightValue(), 900);
    EXPECT_EQ(FightHeros(), (std::vector<std::pair<int32_t, int>>{{11, 1}, {13, 2}}));
    int voices = 0;
    for (const auto& s : engine::AudioMixer::Starts()) voices += s.clip == "hero_30000001";
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(HeroData::Instance().GetAllFightHeroFightValue(), 4200 + 1800);

    // A gold chest draw: the cost in gold and the Base "Condition428" silver on top.
    const int32_t bonus = std::stoi(XmlFile::Instance().GetBaseInfo("Condition428")->Amount);
    const int32_t silver = RoleData::Instance().get_RoleInfoResp()->getMoney();
    peer.OnMessage(SM::SERVER_CHEST_REQ, SM::SERVER_CHEST_RESP, hero::ChestDrawn(3, {{38100001, 2, 1}}, 2, -280));
    HeroMsgSender::GetChestItem(3);
    ASSERT_TRUE(RunUntil([&] { return RoleData::Instance().get_RoleInfoResp()->getMoney() != silver; }));
    EXPECT_EQ(RoleData::Instance().get_RoleInfoResp()->getMoney(), silver + bonus);
    EXPECT_EQ(Payloads(SM::SERVER_CHEST_REQ).at(0), Cat({ClientHead(kOwnId, 0xD114), {3}}));

    // The sword put on the main hero: the own model in the city is rebuilt with it.
    engine::GameObject* self = world.FindAny("self_31");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(ModelName(self), "3001");
    peer.OnMessage(SM::SERVER_OPERATE_EQUIP_REQ, SM::SERVER_OPERATE_EQUIP_RESP, hero::EquipOperated(11, 4500, "501", "", 1));
    HeroMsgSender::OperateEquipReq("501", 11, 1, 0);
    ASSERT_TRUE(RunUntil([&] { return ModelName(self) == "3011"; }));
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(11)->getEquipList().size(), 1u);
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(11)->getFightValue(), 4500);
    // Another hero's equipment reply leaves the own model as it is (the same object).
    engine::Ref<engine::GameObject> model = self->transform()->Find("Model")->GetChild(0)->gameObject();
    Push(SM::SERVER_OPERATE_EQUIP_RESP, hero::EquipOperated(13, 1850, "", "", 1));
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(13)->getFightValue() == 1850; }));
    world.Step();
    ASSERT_TRUE(model);
    EXPECT_EQ(self->transform()->Find("Model")->GetChild(0)->gameObject(), model.get());

    // With the detail screen open and its skill panel hidden, an upgrade to no points starts the
    // five-second skill point timer, once: the role receiver's of that name had stopped (the
    // points were back), and a second reply adds none.
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    ASSERT_TRUE(timers);
    timers->Destroy(RoleMsgReceiver::kSkillPointTimer, true);
    world.Step();
    ASSERT_FALSE(timers->IsRunning(RoleMsgReceiver::kSkillPointTimer));
    ASSERT_NE(UIMgr::Instance()->OpenUI("NewHeroDetailUIlPanel"), nullptr);
    ASSERT_NE(NewHeroDetailUIlPanel::get_Instance(), nullptr);
    peer.OnMessage(SM::SERVER_HELO_SKILL_UP_REQ, SM::SERVER_HELO_SKILL_UP_RESP, hero::SkillUp(11, 4600, 53100001, 2, 0, kNow));
    HeroMsgSender::UpgradeSkill(11, 53100001, 0);
    ASSERT_TRUE(RunUntil([] { return RoleData::Instance().get_RoleDetail()->getTech() == 0; }));
    world.Step();
    EXPECT_TRUE(timers->IsRunning(RoleMsgReceiver::kSkillPointTimer));
    EXPECT_EQ(Payloads(SM::SERVER_HELO_SKILL_UP_REQ).at(0), Cat({ClientHead(kOwnId, 0xA411), Wire().i32(11).i32(53100001).u8(0).b}));
    peer.OnMessage(SM::SERVER_HELO_SKILL_UP_REQ, SM::SERVER_HELO_SKILL_UP_RESP, hero::SkillUp(11, 4700, 53100001, 3, 0, kNow));
    HeroMsgSender::UpgradeSkill(11, 53100001, 0);
    auto level = [] { return HeroData::Instance().GetDetailHeroInfo(11)->getSkillList().at(0)->getSkillLevel(); };
    ASSERT_TRUE(RunUntil([&] { return level() == 3; }));
    EXPECT_TRUE(timers->IsRunning(RoleMsgReceiver::kSkillPointTimer));
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(11)->getSkillList().size(), 1u);
}

}  // namespace
}  // namespace game::citytest::formation_road_test
