// The training formations kept on the device: the key per server, role and type, the default
// text, the edits (slot 1 always the main hero), texts of another shape ignored, read back after
// the preferences are reloaded from their file, the hero copies' training slots; and the
// training screen's start with one line per filled slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/stages/ExpActivityData.h"
#include "features/stages/TrainingPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "support/PanelWorld.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "protocol/PveWire.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "net/records/PveFightRecords.h"
#include "support/PeerLink.h"
#include <chrono>

namespace game::training_formation_test {
namespace {

// The id is set on both the hero and its inner info record, as both carry one. The deployment
// given here is the roster's, which the training slots must not change.
std::shared_ptr<HeroDetailRe> Hero(int32_t id, int32_t no, int16_t deploy) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(id);
    info->setHeroNo(no);
    info->setDeployStatus(deploy);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(id);
    hero->setHeroInfo(info);
    return hero;
}

// Gives each test the same roster, server 7 and role 1234, on which every stored key depends.
// ExpActivityData and HeroData are singletons, so they are emptied both before and after.
class TrainingFormationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ExpActivityData::Reset();
        HeroData::Instance().GetHeroDic().Clear();
        // Hero 11 is the one kept in slot 1. 77 is deployed in the roster and 78 isn't, the
        // reverse of how the first test leaves them in training, so mixing up the two deployments
        // would show.
        for (const auto& h : {Hero(11, 30000001, 1), Hero(77, 35000001, 2), Hero(78, 35000002, 0)})
            HeroData::Instance().GetHeroDic().Add(h->getHeroId(), h);
        // The server part of the key is read from this preference, under exactly this spelling.
        engine::PlayerPrefs::SetString("LastSetverID", "7");
        auto user = std::make_shared<UserLoginResp>();
        user->setRoleId(1234);
        RoleData::Instance().set_UserData(user);
    }
    void TearDown() override {
        RoleData::Instance().set_UserData(nullptr);
        HeroData::Instance().GetHeroDic().Clear();
        ExpActivityData::Reset();
    }
    static std::string Stored(int type) {
        return engine::PlayerPrefs::GetString("[TrainingCacheData]-7->1234->" + std::to_string(type), "<none>");
    }
    // As a member it is constructed before SetUp runs, so the preferences written there already go
    // to its folder.
    testing::PanelWorld world;  // a fresh data folder for the preferences
};

TEST_F(TrainingFormationTest, TheFormationIsKeptPerServerRoleAndTypeWithTheMainHeroInSlotOne) {
    ExpActivityData& data = ExpActivityData::Instance();
    // A text has 13 slots and so 12 commas. "11,,77" holds two of them and reaches slot 3; these
    // ten stand for the empty slots 4 to 13.
    const std::string ten(10, ',');
    EXPECT_EQ(data.GetLocalDataKeyByType(2), "[TrainingCacheData]-7->1234->2");
    EXPECT_EQ(data.ReadFormationByType(2), "11" + std::string(12, ','));  // the default
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::string stored;  // the type's text afterwards
    } cases[] = {
        {"up 3", [&] { data.UpdateFormationWithUpOperation(3, 77, 2); }, "11,,77" + ten},
        {"down 1 keeps the main hero", [&] { data.UpdateFormationWithDownOperation(1, 2); }, "11,,77" + ten},
        {"switch 1 and 3 refills slot 1", [&] { data.UpdateFormationWithSwitchOperation(1, 3, 2); }, "11,,11" + ten},
        {"up 2", [&] { data.UpdateFormationWithUpOperation(2, 78, 2); }, "11,78,11" + ten},
        {"down 3", [&] { data.UpdateFormationWithDownOperation(3, 2); }, "11,78," + ten},
        {"index 0", [&] { data.UpdateFormationWithUpOperation(0, 77, 2); }, "11,78," + ten},
        {"index 14", [&] { data.UpdateFormationWithDownOperation(14, 2); }, "11,78," + ten},
        {"switch out of range", [&] { data.UpdateFormationWithSwitchOperation(2, 14, 2); }, "11,78," + ten},
    };
    // The cases build on each other, so their order matters. Switching 1 and 3 moves 11 to slot 3
    // and 77 to slot 1, where the main hero is put back: 77 drops out and 11 stands in both.
    // Indexes 0 and 14 lie just outside 1 to 13 and leave the text as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        EXPECT_EQ(Stored(2), c.stored);
    }
    EXPECT_EQ(Stored(3), "<none>") << "another type is untouched";

    // The current type (-1) loads the list: one entry per slot, null for the empty ones.
    data.set_m_CurTrainingType(2);
    const auto& list = data.GetCurFormationDataList();
    ASSERT_EQ(list.size(), 13u);
    // The list counts from 0 and the slots from 1, so list[1] is slot 2, where 78 was placed.
    ASSERT_NE(list[1], nullptr);
    EXPECT_EQ(list[1]->getHeroId(), 78);
    EXPECT_EQ(list[1]->getDeployPos(), 2);
    EXPECT_EQ(list[1]->getHeroStatus(), 1);
    EXPECT_EQ(list[2], nullptr);
    // The answer is the slot number, with 0 for a hero who isn't in the formation.
    EXPECT_EQ(data.GetHeroDeployStatusById(78), 2);
    EXPECT_EQ(data.GetHeroDeployStatusById(77), 0);
    // The copies carry the training slots; the roster keeps its own deployment.
    ASSERT_NE(data.GetHeroInfoReByHeroId(78), nullptr);
    EXPECT_EQ(data.GetHeroInfoReByHeroId(78)->getDeployStatus(), 2);
    EXPECT_EQ(data.GetHeroInfoReByHeroId(77)->getDeployStatus(), 0);
    EXPECT_EQ(data.GetHeroInfoReByHeroNo(30000001)->getDeployStatus(), 1);
    // Roster entry 2 is hero 78: still undeployed here, although its training copy says slot 2.
    // Were the copies shared with the roster, training edits would change the real deployment.
    EXPECT_EQ(HeroData::Instance().GetHeroDic().GetByIndex(2)->getHeroInfo()->getDeployStatus(), 0);
    EXPECT_EQ(HeroData::Instance().GetHeroDic().GetByIndex(1)->getHeroInfo()->getDeployStatus(), 2);
    ASSERT_NE(data.GetCampaignHeroReInFormationByNo(35000002), nullptr);
    EXPECT_EQ(data.GetCampaignHeroReInFormationByNo(35000002)->getDeployPos(), 2);

    // Read back from the preferences' file.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // Reloading and the reset below drop what is held in memory, so the text can only come from
    // the saved file.
    engine::PlayerPrefs::Reload();
    ExpActivityData::Reset();
    EXPECT_EQ(ExpActivityData::Instance().ReadFormationByType(2), "11,78," + ten);
}

TEST_F(TrainingFormationTest, TextsOfAnotherShapeAreIgnoredAndNoRoleDataMeansNoKey) {
    ExpActivityData& data = ExpActivityData::Instance();
    // Eleven commas make 12 slots, one short of the 13 required.
    const std::string twelve = "11" + std::string(11, ',');
    engine::PlayerPrefs::SetString("[TrainingCacheData]-7->1234->4", twelve);
    EXPECT_TRUE(data.GetTrainingFormationByType(4).empty());
    data.UpdateFormationWithUpOperation(2, 77, 4);
    EXPECT_EQ(Stored(4), twelve) << "never written in another shape";
    // Writing checks the shape as well: two slots are refused and the stored text stays.
    data.WriteFormationByType(4, "1,2");
    EXPECT_EQ(Stored(4), twelve);
    // A slot that is no number is empty.
    engine::PlayerPrefs::SetString("[TrainingCacheData]-7->1234->5", "11,x" + std::string(11, ','));
    const auto list = data.GetTrainingFormationByType(5);
    // The bad slot is emptied without rejecting the whole text, because the number of slots is
    // right.
    ASSERT_EQ(list.size(), 13u);
    EXPECT_NE(list[0], nullptr);
    EXPECT_EQ(list[1], nullptr);

    RoleData::Instance().set_UserData(nullptr);
    // Without user data there is no role id for the key. An empty key makes reads return an empty
    // text and edits do nothing, so no formation is stored under a wrong role.
    EXPECT_EQ(data.GetLocalDataKeyByType(2), "");
    EXPECT_EQ(data.ReadFormationByType(2), "");
    data.UpdateFormationWithUpOperation(3, 77, 2);
    EXPECT_EQ(Stored(2), "<none>");
    EXPECT_TRUE(data.GetTrainingFormationByType(2).empty());
    EXPECT_TRUE(data.GetCurFormationDataList().empty());
}

// The training screen's start at the game server: fight type 4, isFight 1, the level as text and
// one line per filled slot; a refused start clears the screen's entering flag.
TEST_F(TrainingFormationTest, TheTrainingScreenStartsWithTheFormationsLinesAndARefusalClearsItsFlag) {
    using namespace std::chrono_literals;
    using pvetest::Cat;
    using pvetest::ClientHead;
    using pvetest::Wire;
    NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
    Client::GameSocket().setCryptoType(0);
    Client::SetRoleIdSource(+[] { return 1234; });
    peers::GamePeer peer;
    ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                peer.WaitForClient(5s));
    // Registers the receivers for the fight messages; the refusal can only reach the screen if
    // this has been done before it is dispatched.
    PVEMsgReceiver::InitNetMessage();
    ExpActivityData& data = ExpActivityData::Instance();
    // With the main hero in slot 1 this makes two filled slots, 1 and 4, and hence two lines in
    // the request.
    data.UpdateFormationWithUpOperation(4, 77, 1);
    data.set_m_CurTrainingType(1);
    data.set_m_CurTrainingLevel(10010);
    auto* panel = engine::GameObject::Create("TrainingPanel")->AddComponent<TrainingPanel>();
    ASSERT_EQ(TrainingPanel::Instance(), panel);
    auto refused = std::make_shared<StartFightResp>();
    refused->setResult(20015);
    // Prepared before the start is sent, so that the peer can answer it at once.
    peer.OnMessage(0xAA01, 0xAA02, refused);
    data.GoTrainingField();
    // Checked before any further frame or dispatch runs, while the reply can't have cleared the
    // flag yet.
    EXPECT_TRUE(panel->m_IsEnteringFight);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));
    std::vector<uint8_t> payload;
    for (const auto& r : peer.received())
        if (r.id == 0xAA01) payload = r.payload;
    // After the level comes the number of lines, 2, then role id, hero id and slot for each: 11 in
    // slot 1 and 77 in slot 4. Empty slots are left out, so the slot has to be sent along.
    EXPECT_EQ(payload, Cat({ClientHead(1234, 0xAA01), Wire().u8(4).u8(1).str("10010").i32(2)
                                                          .i32(1234).i32(11).u8(1)
                                                          .i32(1234).i32(77).u8(4).b}));
    ASSERT_TRUE(testing::RunFramesUntil(
        [&] {
            // The dispatcher is run by hand before each look at the flag, so that the received
            // refusal gets to its handler.
            Client::NetMessageDispather().OnUpdate();
            return !panel->m_IsEnteringFight;
        },
        [this] { world.Step(); }));
    // Done here because the peer is local to this test and the fixture's TearDown doesn't touch
    // the connection.
    testing::ResetGameConnection();
}

}  // namespace
}  // namespace game::training_formation_test
