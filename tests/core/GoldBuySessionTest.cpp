// Buying energy against the local game server as a player would: the shortage, the purchase
// panel, OK tapped twice before the answer, one request on the wire, and after the answer the
// next purchase on offer. A lost connection lets purchases be offered again.
#include <gtest/gtest.h>

#include <memory>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/CommonUtils.h"
#include "features/shop/AddSilverUIPanel.h"
#include "features/shop/GoldBuyReceiver.h"
#include "features/shop/GoldBuyTip.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "net/records/GoldBuyRecords.h"
#include "support/PeerLink.h"
#include "support/PanelWorld.h"
#include "tables/ItemRows.h"
#include "tables/TbXmlSerializer.h"
#include "tables/XmlFile.h"
#include "platform/widgets/UILabel.h"
#include "platform/engine/Transform.h"
#include "ui/CommonUtilsPrompts.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// OpenSSL's per-thread error queue of a network pool thread is not given back at thread end.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:ERR_clear_error\nleak:ERR_get_error\nleak:ERR_new\nleak:ERR_set_mark\n";
}
#endif
#endif

namespace game::gold_buy_session_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

class NetPump : public engine::Behaviour {
public:
    void Update() override { Client::NetMessageDispather().OnUpdate(); }
};

class GoldBuySessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        TbXmlSerializer writer;
        ASSERT_TRUE(NetMessageConfig::getInstance().ReadConfig1(writer
                                                                    .SerializeXmlString(R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <head class="PVPMessageHead" name="PVPServer" length-endian="0"/>
  <head class="StateServerMessageHead" name="StateServer" length-endian="1"/>
  <protocol-processors>
    <processor-mapping><protocolId>0xD109</protocolId><message-body>GoldBuyResp</message-body></processor-mapping>
    <processor-mapping><protocolId>0xD111</protocolId><message-body>QueryGoldBuyResp</message-body></processor-mapping>
  </protocol-processors>
</protocols></config>)")
                                                                    .value()));
        Client::GameSocket().setCryptoType(0);

        XmlFile::Reset();
        TableMap<std::string, std::string> texts;
        texts.Set("buy_SpAndEnergy", "Spend {@0} gold");
        texts.Set("buy_energy_tip2", "for {@0} energy");
        texts.Set("buy_times_tip", "purchase {@0} of {@1}");
        texts.Set("GoldBuyTip_Success", "Bought");
        texts.Set("buy_Silver", "{@0} gold for {@1} money");
        texts.Set("buy_Silver_mul", "{@0} gold for {@1} money (x{@2})");
        XmlFile::Instance().set_Language(std::move(texts));
        GoldBuyInfo energy;
        energy.no = 4;
        for (uint8_t n = 1; n <= 3; ++n) {
            GoldBuyInfo::BuyTimesInfo e;
            e.no = n;
            e.gold = static_cast<int16_t>(50 * n);
            e.gain = 60;
            energy.propertyList.push_back(e);
        }
        XmlFile::Instance().AddGoldBuyInfo(energy);
        VIPInfo vip;
        vip.m_VipFuncNum.Add(3, 3);
        XmlFile::Instance().AddVIPInfo(0, std::move(vip));

        info = std::make_shared<QueryRoleInfoResp>();
        detail = std::make_shared<RoleDetailResp>();
        detail->setEnergy(5);
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(detail);
        GoldBuyInfo::set_CanBuy(true);

        auto* receivers = engine::GameObject::Create("RoleMsgReceiver");
        receivers->AddComponent<NetPump>();
        receivers->AddComponent<GoldBuyReceiver>();
    }
    void TearDown() override {
        testing::ResetGameConnection();
        RoleData::Instance().Clear();
        GoldBuyInfo::set_CanBuy(true);
        XmlFile::Reset();
    }

    // Frames until the predicate holds or `seconds` of wall time pass: replies come from a
    // real socket.
    void Frame() {
        world.Step();
    }
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    bool Connect(peers::GamePeer& peer) {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s);
    }
    static size_t Purchases(const peers::GamePeer& peer, int32_t id = 0xD108) {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }

    testing::PanelWorld world;
    std::shared_ptr<QueryRoleInfoResp> info;
    std::shared_ptr<RoleDetailResp> detail;
};

TEST_F(GoldBuySessionTest, OneRequestPerPurchaseAndTheNextOfferedAfterTheAnswer) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));

    // A feature needs 10 energy; the player has 5 and buys.
    ASSERT_FALSE(CommonUtilsPrompts::CheckEgWhetherEnough(10));
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
    ASSERT_NE(GoldBuyTip::Instance(), nullptr);
    EXPECT_EQ(GoldBuyTip::Instance()->Text(1), "Spend 50 gold");
    EXPECT_EQ(GoldBuyTip::Instance()->Text(2), "for 60 energy");
    EXPECT_EQ(GoldBuyTip::Instance()->Text(3), "purchase 1 of 3");

    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD108));
    world.Step(3);
    EXPECT_EQ(Purchases(peer), 1u);
    Bytes payload = peer.received().back().payload;
    ASSERT_GE(payload.size(), 2u);
    EXPECT_EQ(Bytes(payload.end() - 2, payload.end()), (Bytes{/*buyType*/ 4, /*repeat*/ 0}));
    EXPECT_FALSE(GoldBuyInfo::CanBuy());

    // The server's answer: result 1, buy type 4, no list, an event-only source type.
    auto resp = std::make_shared<GoldBuyResp>();
    resp->setResult(1);
    resp->setBuyType(4);
    resp->setSourceType(10);
    peer.SendRaw(peer.Frame(0xD109, resp));
    ASSERT_TRUE(RunUntil([] { return GoldBuyInfo::CanBuy(); }, 5.0f));
    EXPECT_EQ(info->getBuyEnergyTime(), 1);
    EXPECT_EQ(GoldBuyTip::Instance()->Text(3), "purchase 1 of 3") << "the purchases made";
    EXPECT_EQ(GoldBuyTip::Instance()->Text(1), "Spend 100 gold") << "the next one's price";

    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xD108));
    EXPECT_EQ(Purchases(peer), 2u);
}

TEST_F(GoldBuySessionTest, AFailedAnswerAndALostConnectionBothAllowTheNextPurchase) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    CommonUtilsPrompts::OnAddEnergyHandler(0);
    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD108));
    auto failed = std::make_shared<GoldBuyResp>();
    failed->setResult(20001);
    failed->setBuyType(4);
    peer.SendRaw(peer.Frame(0xD109, failed));
    ASSERT_TRUE(RunUntil([] { return GoldBuyInfo::CanBuy(); }, 5.0f));
    EXPECT_EQ(info->getBuyEnergyTime(), 0);

    world.Tap("UI Root/Camera/GoldBuyTip/RealPanel/ButtonEnter");
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xD108));
    EXPECT_FALSE(GoldBuyInfo::CanBuy());
    peer.Drop();  // the answer will never come
    ASSERT_TRUE(RunUntil([] { return GoldBuyInfo::CanBuy(); }, 5.0f));
}

// The money purchase screen as the player meets it: it asks for the day's figures when it opens,
// shows them, lists each purchase's result newest first and then asks again. Replies of other
// buy types leave it as it is, and a money purchase changes no stamina or energy.
TEST_F(GoldBuySessionTest, TheMoneyScreenShowsTheFiguresAndListsEachPurchaseNewestFirst) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    ASSERT_NE(world.mgr().OpenUI("AddSilverUIPanel", true), nullptr);
    ASSERT_NE(AddSilverUIPanel::Instance(), nullptr);
    world.Step();  // the screen starts
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD110));
    EXPECT_EQ(peer.received().back().payload.back(), 1);  // buy type 1: money
    const std::string labels = "UI Root/Camera/AddSilverUIPanel/RealPanel/Info/";

    auto figures = [](uint8_t type, uint8_t made, uint8_t most) {
        auto r = std::make_shared<QueryGoldBuyResp>();
        r->setResult(1);
        r->setBuyType(type);
        r->setBuyNum(made);
        r->setMaxBuyNum(most);
        r->setCostGold(10 * (made + 1));
        r->setGain(20000);
        return r;
    };
    peer.SendRaw(peer.Frame(0xD111, figures(1, 2, 5)));
    ASSERT_TRUE(RunUntil([&] { return AddSilverUIPanel::Instance()->get_resp() != nullptr; }, 5.0f));
    EXPECT_EQ(world.LabelText(labels + "LabelNum"), "[452916]2/5");
    EXPECT_EQ(world.LabelText(labels + "GoldNum"), "30");
    EXPECT_EQ(world.LabelText(labels + "MoneyNum"), "20000");
    const auto shown = AddSilverUIPanel::Instance()->get_resp();
    peer.SendRaw(peer.Frame(0xD111, figures(2, 4, 5)));  // stamina figures: not this screen's
    peer.SendRaw(peer.Frame(0xD111, figures(1, 5, 5)));  // today's purchases used up: the count in red
    ASSERT_TRUE(RunUntil([&] { return AddSilverUIPanel::Instance()->get_resp() != shown; }, 5.0f));
    EXPECT_EQ(AddSilverUIPanel::Instance()->get_resp()->getBuyType(), 1);
    EXPECT_EQ(world.LabelText(labels + "LabelNum"), "[ca1616]5[-][452916]/5");

    // A batch of two, the second multiplied.
    auto bought = std::make_shared<GoldBuyResp>();
    bought->setResult(1);
    bought->setBuyType(1);
    bought->setCount(2);
    RecordList<GoldBuyRe> entries;
    for (float mul : {1.0f, 2.5f}) {
        auto e = std::make_shared<GoldBuyRe>();
        e->setCostGold(30);
        e->setGain(20001);
        e->setMul(mul);
        entries.push_back(e);
    }
    bought->setList(entries);
    bought->setSourceType(4);  // only stamina and energy purchases apply their source change
    bought->setSourceChange(60);
    peer.SendRaw(peer.Frame(0xD109, bought));
    ASSERT_TRUE(RunUntil([&] { return AddSilverUIPanel::Instance()->resultLines().size() == 2; }, 5.0f));
    // The words make room for their icons.
    const std::string icon(8, ' ');
    const std::string newestLine = "30 " + icon + " for 50002.5 " + icon + " (x2.5)";
    EXPECT_EQ(AddSilverUIPanel::Instance()->resultLines(),
              (std::vector<std::string>{newestLine, "30 " + icon + " for 20001 " + icon}));
    EXPECT_EQ(detail->getEnergy(), 5);
    // On the screen: the result area shown, one line each in the grid, the newest at its origin.
    const std::string area = "UI Root/Camera/AddSilverUIPanel/RealPanel/UseInfo";
    ASSERT_NE(world.Find(area + "/Bk"), nullptr);
    engine::GameObject* grid = world.Find(area + "/UseInfoArea/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform()->childCount(), 2);
    const engine::Transform* older = grid->transform()->GetChild(0);
    const engine::Transform* newest = grid->transform()->GetChild(1);
    EXPECT_EQ(newest->localPosition().y, 0.0f);
    EXPECT_EQ(older->localPosition().y, -30.0f);
    EXPECT_EQ(newest->Find("Label")->gameObject()->GetComponent<widgets::UILabel>()->text(), newestLine);
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xD110));  // the new figures asked for

    // A failed purchase shows its error and adds no line.
    auto failed = std::make_shared<GoldBuyResp>();
    failed->setResult(20001);
    failed->setBuyType(1);
    peer.SendRaw(peer.Frame(0xD109, failed));
    peer.SendRaw(peer.Frame(0xD111, figures(1, 3, 5)));  // read after the failure
    ASSERT_TRUE(RunUntil([&] { return AddSilverUIPanel::Instance()->get_resp()->getBuyNum() == 3; }, 5.0f));
    EXPECT_EQ(AddSilverUIPanel::Instance()->resultLines().size(), 2u);
    world.mgr().CloseUI("AddSilverUIPanel");
    world.Step();
    EXPECT_EQ(AddSilverUIPanel::Instance(), nullptr);
}

}  // namespace
}  // namespace game::gold_buy_session_test
