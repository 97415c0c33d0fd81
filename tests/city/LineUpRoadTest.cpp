// The hero screen's line-up against a game server on 127.0.0.1, in the client as shipped: from the
// city's heroes button a listed hero is dragged onto the second camp slot (one 0xA605 with those
// bytes at the peer), the reply redraws the slot, the list's mark and the relation counts; the
// hero is moved to a relation slot and taken out again, the first purchasable slot is bought
// through its dialog (0xA607, the success tip), and a campaign line-up is edited without a request.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeroRoadWorld.h"
#include "city/MainUIPanel.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHerosUIPanel.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/CampaignRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "protocol/role/RoleMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/LoadingMgr.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::line_up_road_test {
namespace {

using namespace std::chrono_literals;
using SM = ServerMessage;
using Bytes = std::vector<uint8_t>;

constexpr const char* kInfo = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
constexpr size_t kHead = 24;  // the client head before each body

std::string List(int item) { return std::string(kInfo) + "HeroPanel/ScrollView/Grid/Item" + std::to_string(item); }
std::string Camp(int slot) { return std::string(kInfo) + "FetterPanel/Camp/" + std::to_string(slot); }
std::string Relation(int slot) { return std::string(kInfo) + "FetterPanel/GridFetter/" + std::to_string(slot) + "/Head"; }

class LineUpRoadTest : public HeroRoadWorld {
protected:
    LineUpRoadTest() : HeroRoadWorld("lineuproad_") {}

    void ChangeDetail(RoleDetailResp& detail) override { detail.setDeployPosOpenStr("0,0"); }
    std::vector<Bytes> Bodies(int32_t id) {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id && r.payload.size() >= kHead) out.emplace_back(r.payload.begin() + kHead, r.payload.end());
        return out;
    }
    int32_t SlotHero(const std::string& holder) {
        engine::GameObject* go = world.FindAny(holder);
        if (!go || go->transform()->childCount() == 0) return -1;
        auto* head = go->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
        return head ? head->heroId : -1;
    }
    int Listed(int32_t heroId) {
        const auto& list = NewHerosUIPanel::Instance()->allHeroList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->heroId == heroId) return static_cast<int>(i);
        return -1;
    }
    std::string Jiban(int n) { return XmlFile::Instance().GetText("NewHero_JiBan_Num", {std::to_string(n)}); }

};

TEST_F(LineUpRoadTest, AHeroDraggedOntoTheSecondCampSlotIsSentRedrawnMovedTakenOutAndASlotBought) {
    NewHerosUIPanel* screen = OpenFromHud();
    ASSERT_NE(screen, nullptr);
    // 35000001 stands at 2 and its partner 35000002 at 6: the first camp slot counts one relation.
    EXPECT_EQ(world.LabelText(Camp(1) + "/Content/LabelFetter"), Jiban(1));
    ASSERT_EQ(Listed(14), 2) << "35000021, not placed, is the third listed";

    peer.OnMessage(SM::SERVER_OP_SINGLEHEROFOMATION_REQ, SM::SERVER_OP_SINGLEHEROFOMATION_RESP,
                   peers::hero::DeployChanged(14, 3, 1500));
    ASSERT_TRUE(world.Drag(List(2) + "/HeroHead", Camp(2)));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::SERVER_OP_SINGLEHEROFOMATION_REQ));
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus() == 3; }));
    world.Step(3);
    ASSERT_EQ(Bodies(0xA605).size(), 1u);
    EXPECT_EQ(Bodies(0xA605)[0], (Bytes{1, 3, 0, 0, 0, 14}));
    EXPECT_NE(world.FindAny(Camp(2) + "/Content/Head/35000021"), nullptr) << world.Dump(Camp(2));
    EXPECT_EQ(world.LabelText(Camp(2) + "/Content/LabelFetter"), Jiban(1)) << "35000021 with the main hero";
    EXPECT_EQ(world.LabelText(Camp(1) + "/Content/LabelFetter"), Jiban(1));
    // The list: the placed hero moves up with its camp mark.
    const int at = Listed(14);
    ASSERT_GE(at, 0);
    EXPECT_EQ(world.SpriteName(List(at) + "/SpriteDeploy"), "shangzhen_1");
    EXPECT_TRUE(world.IsVisible(List(at) + "/SpriteDeploy"));
    auto picture = world.Render();
    ASSERT_TRUE(picture);

    // Moved to relation slot 6 (position 7), then dropped over nothing: taken out.
    peer.OnMessage(SM::SERVER_OP_SINGLEHEROFOMATION_REQ, SM::SERVER_OP_SINGLEHEROFOMATION_RESP,
                   peers::hero::DeployChanged(14, 7, 1500));
    ASSERT_TRUE(world.Drag(Camp(2), Relation(6)));
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus() == 7; }));
    world.Step(3);
    EXPECT_EQ(Bodies(0xA605).back(), (Bytes{1, 7, 0, 0, 0, 14}));
    EXPECT_EQ(SlotHero(Relation(6)), 14);
    EXPECT_EQ(SlotHero(Camp(2) + "/Content/Head"), 0);
    peer.OnMessage(SM::SERVER_OP_SINGLEHEROFOMATION_REQ, SM::SERVER_OP_SINGLEHEROFOMATION_RESP,
                   peers::hero::DeployChanged(14, 0, 1500));
    ASSERT_TRUE(world.Drag(Relation(6), engine::Vector2(0, -2000)));
    ASSERT_TRUE(RunUntil([] { return HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus() == 0; }));
    world.Step(3);
    EXPECT_EQ(Bodies(0xA605).back(), (Bytes{0, 7, 0, 0, 0, 14}));
    EXPECT_EQ(SlotHero(Relation(6)), 0);

    // A refusal: the slot is drawn again as the server left it (the reply may land within the
    // drag's own frames, so the picture shown meanwhile is read in the line-up's own test).
    peer.OnMessage(SM::SERVER_OP_SINGLEHEROFOMATION_REQ, SM::SERVER_OP_SINGLEHEROFOMATION_RESP,
                   peers::hero::DeployChanged(14, 3, 0, 0, 0, 0, 5));
    const size_t sent = Bodies(0xA605).size();
    ASSERT_TRUE(world.Drag(List(Listed(14)) + "/HeroHead", Camp(2)));
    ASSERT_TRUE(peer.WaitFor(sent + 1, 5s, SM::SERVER_OP_SINGLEHEROFOMATION_REQ));
    world.Step(5);
    ASSERT_TRUE(RunUntil([&] { return SlotHero(Camp(2) + "/Content/Head") == 0; }));
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus(), 0);

    // The first purchasable slot (relation slot 11, position 12) through its dialog.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(1);
    peer.OnMessage(SM::BUY_FIGHT_DEPLOY_REQ, SM::BUY_FIGHT_DEPLOY_RESP, peers::hero::CampBought("1,0", 2, -100));
    world.Step(30);
    ASSERT_TRUE(world.Tap(Relation(11)));
    const std::string ok = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter";
    ASSERT_TRUE(RunUntil([&] { return world.IsVisible(ok); })) << world.Dump();
    ASSERT_TRUE(world.Tap(ok));
    ASSERT_TRUE(peer.WaitFor(1, 5s, SM::BUY_FIGHT_DEPLOY_REQ));
    ASSERT_TRUE(RunUntil([] { return RoleData::Instance().get_RoleDetail()->getDeployPosOpenStr() == "1,0"; }));
    world.Step(3);
    EXPECT_EQ(Bodies(0xA607), (std::vector<Bytes>{{12}}));
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetText("NewHero_Hero_Buy_Camp_Success"));
    EXPECT_FALSE(world.IsVisible(std::string(kInfo) + "FetterPanel/GridFetter/11/BuyLabel"));
    EXPECT_TRUE(screen->CampPositionIsOpen(6, 2));
}

TEST_F(LineUpRoadTest, ACampaignLineUpIsEditedOnTheClientAndSendsNothing) {
    engine::Transform* t = UIMgr::Instance()->OpenUI("NewHerosUIPanel");
    ASSERT_NE(t, nullptr);
    auto* screen = t->gameObject()->GetComponent<NewHerosUIPanel>();
    screen->SetOpType(NewHerosUIPanel::OperateType::CAMPAIGN);
    screen->Init();
    world.Advance(1.0f);
    const size_t before = peer.received().size();
    const int at = Listed(14);
    ASSERT_GE(at, 0);
    ASSERT_LE(at, 3);
    ASSERT_TRUE(world.Drag(List(at) + "/HeroHead", Camp(2)));
    world.Step(10);
    const auto& dic = CampaignData::Instance().campHeroDic;
    ASSERT_EQ(dic.count(14), 1u);
    EXPECT_EQ(dic.at(14)->getDeployPos(), 3);
    EXPECT_EQ(SlotHero(Camp(2) + "/Content/Head"), 14);
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(14)->getDeployStatus(), 0) << "the standing formation is untouched";
    EXPECT_FALSE(peer.WaitFor(before + 1, 300ms)) << "nothing was sent";
}

}  // namespace
}  // namespace game::citytest::line_up_road_test
