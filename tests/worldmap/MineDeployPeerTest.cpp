// The end of a mine deployment against a game server on 127.0.0.1: the request of each action
// as laid on the wire (an occupation and a robbery start a fight with "mine,occupier", a help and
// a change send the line-up to the mine), and an empty line-up only tipping "mine_deploy_limit".
#include "model/MineRobData.h"
#include "features/worldmap/MineFight.h"
#include "net/records/MineRecords.h"
#include "peers/MineScripts.h"
#include "worldmap/MapPeer.h"

namespace game::worldmaptest::mine_deploy_peer_test {
namespace {

namespace mn = peers::mine;
using Op = MineRobData::OperateType;

class MineDeployPeerTest : public WorldMapPeerTest {
protected:
    void SetUp() override {
        WorldMapPeerTest::SetUp();
        MineRobData::Clear();
    }
    void TearDown() override {
        MineRobData::Clear();
        WorldMapPeerTest::TearDown();
    }
};

TEST_F(MineDeployPeerTest, EachActionEndsWithItsRequestAndAnEmptyLineUpOnlyTips) {
    struct Case {
        const char* name;
        Op op;
        int32_t mineId, occupier;
        int32_t request;
        Bytes body;  // after the head
    };
    // Two heroes placed: 12 at 2, then 14 at 3 (the order they were placed in).
    const Bytes lineUp = Wire().i32(2).i32(kOwnId).i32(12).u8(2).i32(kOwnId).i32(14).u8(3).b;
    const std::vector<Case> cases = {
        {"a new occupation", Op::MINE, 57, 0, 0xAA01, Cat({Wire().u8(18).u8(1).str("57,0").b, lineUp})},
        {"a robbery", Op::ROB, 57, 1001, 0xAA01, Cat({Wire().u8(19).u8(1).str("57,1001").b, lineUp})},
        {"a help", Op::MINE_HELP, 57, 1001, 0xB221, Cat({Wire().i32(1).i32(57).i32(1001).b, lineUp})},
        {"a change", Op::CHANGE, 57, kOwnId, 0xB223, Cat({Wire().i32(57).i32(kOwnId).b, lineUp})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Count(c.request);
        MineRobData& data = MineRobData::Instance();
        data.SetTempOpType(c.op);
        data.ResetDeployList(c.mineId, c.occupier);
        data.UpdateTempDeployPos(12, 2);
        data.UpdateTempDeployPos(14, 3);
        MineFight::DeployOver(data);
        ASSERT_TRUE(Sent(c.request, before + 1));
        EXPECT_EQ(Payloads(c.request).back(), Cat({ClientHead(kOwnId, c.request), c.body}));
        NetDelayMgr::Instance().CloseLoadingUI();
    }

    // Nobody placed: the tip, nothing sent.
    MineRobData& data = MineRobData::Instance();
    data.SetTempOpType(Op::MINE);
    data.ResetDeployList(58, 0);
    const size_t starts = Count(0xAA01);
    MineFight::DeployOver(data);
    world.Step(2);
    EXPECT_TRUE(world.IsVisible(kWordTip));
    EXPECT_EQ(world.LabelText(kWordTip), XmlFile::Instance().GetText("mine_deploy_limit"));
    EXPECT_NE(XmlFile::Instance().GetText("mine_deploy_limit"), "mine_deploy_limit") << "the shipped text";
    SceneMsgSender::LookMineLog();  // a marker: everything sent before it has arrived
    ASSERT_TRUE(Sent(0xB229));
    EXPECT_EQ(Count(0xAA01), starts);
}

}  // namespace
}  // namespace game::worldmaptest::mine_deploy_peer_test
