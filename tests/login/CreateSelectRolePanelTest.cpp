// The role panel over the bundled role stage, played by taps against the game peer: a new
// account creating its role, an account logging a role in after a card change, the names drawn
// for the chosen hero, the cards and dial dead while the camera flies, and going back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "audio/AudioManager.h"
#include "core/TimerManager.h"
#include "login/CreateSelectRoleMgr.h"
#include "login/CreateSelectRolePanel.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/NetMessageConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "peers/GamePeer.h"
#include "peers/RoleScripts.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::create_select_role_panel_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using pvetest::Bytes;
using pvetest::Wire;
using State = CreateSelectRoleCamera::CameraMoveState;

constexpr int32_t kTarvik = 30000001, kKessaly = 30000004, kDovran = 30000005;
constexpr const char* kPanel = "UI Root/Camera/CreateSelectRolePanel/";
constexpr const char* kOk = "UI Root/Camera/CreateSelectRolePanel/CreateSelectRole/AnchorBottom/ButtonOk";
constexpr const char* kCards = "UI Root/Camera/CreateSelectRolePanel/CreateSelectRole/AnchorBottomRight/Grid/ScrollView/";
constexpr const char* kRandom = "UI Root/Camera/CreateSelectRolePanel/RandomName/AnchorBottom/Panel/BtnRandom";

std::shared_ptr<UserRoleRe> Role(int32_t id, int32_t heroNo, const std::string& name, int32_t level) {
    auto r = std::make_shared<UserRoleRe>();
    r->setRoleId(id);
    r->setHeroNo(heroNo);
    r->setRoleName(name);
    r->setRoleLevel(level);
    return r;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        out.push_back(text.substr(start, comma - start));
    out.push_back(text.substr(start));
    return out;
}

class RolePanelTest : public ::testing::Test {
protected:
    RolePanelTest() {
        engine::Debug::set_isDebugBuild(true);
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
        auto& load = LoadDataFormXML::Instance();
        for (const auto& table : LoadDataFormXML::FirstTables())
            if (table.table == "Text" || table.table == "game-error") { EXPECT_TRUE(load.Run(table)); }
        EXPECT_TRUE(load.LoadSoundConfig());
        EXPECT_TRUE(load.LoadRandomNameConfig());
        NetMessageConfig::getInstance().Reset();
        EXPECT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        RoleData::Instance().set_accoutName("acc");
        RoleData::Instance().set_validate("");
        GlobalData::m_UID.clear();
        GlobalData::get_Instance().DeviceToken = "tok";
        GlobalData::get_Instance().IOSPushLCE = "lce";
        engine::Random::InitState(7);
        GameObject* audio = GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
        engine::DontDestroyOnLoad(audio);
        EXPECT_TRUE(engine::SceneManager::LoadScene("Login"));
        world.Step();
        mgr = CreateSelectRoleMgr::Instance();
    }
    ~RolePanelTest() override {
        Client::GameSocket().DisconnectNow();
        Client::GameSocket().WaitForCompletions();
        Client::GameSocket().setCryptoType(99);
        Client::NetMessageDispather().Clear();
        NetMessageConfig::getInstance().Reset();
        XmlFile::Reset();
        RoleData::Instance().set_validate("");
        GlobalData::m_UID.clear();
    }
    bool Connect(peers::GamePeer& peer) {
        auto connected = std::make_shared<std::atomic<int>>(-1);
        Client::GameSocket().SocketInit(
            "127.0.0.1", peer.port(),
            UnitySocket::OnSocketConnectHandler(this, [connected](bool ok) { connected->store(ok ? 1 : 0); }));
        return RealUntil([&] { return connected->load() != -1; }, 5.0f) && connected->load() == 1 &&
               peer.WaitForClient(5s);
    }
    bool RealUntil(const std::function<bool()>& predicate, float seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Enters the stage with these roles and waits for the panel, its entry slide and the hero.
    CreateSelectRolePanel* Enter(std::vector<std::shared_ptr<UserRoleRe>> roles) {
        mgr->SaveData(std::move(roles), "secret");
        mgr->Init();
        EXPECT_TRUE(world.RunUntil([&] { return !mgr->CameraIsMoving() && CreateSelectRolePanel::Instance(); }, 30.0f));
        world.Advance(2.0f);  // the slide ends and the hero stands
        return CreateSelectRolePanel::Instance();
    }
    std::string Input() const {
        return world.FindAny(std::string(kPanel) + "RandomName/AnchorBottom/Panel/Name")
            ->GetComponent<widgets::UIInput>()
            ->value();
    }
    std::string Plate() const { return world.SpriteName(std::string(kPanel) + "CreateSelectRole/AnchorLeft/Info/Name"); }
    size_t Count(const peers::GamePeer& peer, int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id ? 1 : 0;
        return n;
    }
    Bytes Last(const peers::GamePeer& peer, int32_t id) const {
        Bytes b;
        for (const auto& r : peer.received())
            if (r.id == id) b = r.payload;
        return b;
    }
    // The request as the server receives it: the client's head (no role yet), then the body.
    static Bytes Body(int32_t id, const Bytes& body) { return pvetest::Cat({pvetest::ClientHead(0, id), body}); }
    // Taps a card and waits for the camera to rest again.
    void TapCard(char card) {
        ASSERT_TRUE(world.Tap(std::string(kCards) + card));
        ASSERT_TRUE(world.RunUntil([&] { return !mgr->CameraIsMoving(); }, 30.0f));
        world.Advance(1.0f);
    }
    bool Male(const std::string& name) const {
        for (const std::string& s : Split(XmlFile::Instance().GetRandomNameInfo("surname")))
            for (const std::string& g : Split(XmlFile::Instance().GetRandomNameInfo("surnanming")))
                if (s + g == name) return true;
        return false;
    }
    bool Female(const std::string& name) const {
        for (const std::string& s : Split(XmlFile::Instance().GetRandomNameInfo("surname")))
            for (const std::string& g : Split(XmlFile::Instance().GetRandomNameInfo("surnvming")))
                if (s + g == name) return true;
        return false;
    }

    widgets::testing::UIWorld world;
    testsupport::LogCapture log;
    CreateSelectRoleMgr* mgr = nullptr;
};

TEST_F(RolePanelTest, ANewAccountCreatesTarvikWithTheDrawnNameOnce) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    CreateSelectRolePanel* panel = Enter({});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Plate(), "name_4");
    EXPECT_EQ(panel->GetSelectedHeroNo(), kTarvik);
    EXPECT_TRUE(Male(Input())) << Input();
    EXPECT_EQ(world.LabelText(std::string(kOk) + "/Label"), XmlFile::Instance().GetText("enter"));
    EXPECT_TRUE(world.IsVisible(std::string(kPanel) + "RandomName/AnchorBottom/Panel/Name"));
    EXPECT_EQ(world.SpriteName(std::string(kCards) + "4/Background"), "role_4_s");
    EXPECT_TRUE(world.IsVisible(std::string(kCards) + "4/NotCreate"));
    EXPECT_TRUE(world.IsVisible(std::string(kCards) + "1/NotCreateGray"));
    const std::string name = Input();
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(world.Tap(kOk));  // a second confirm before the reply does nothing
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA005));
    RealUntil([] { return false; }, 0.2f);
    EXPECT_EQ(Count(peer, 0xA005), 1u);
    // IP, account, name, sex 0, race 2, hero number, client type, token, push value.
    EXPECT_EQ(Last(peer, 0xA005), Body(0xA005, Wire().i32(0).str("acc").str(name).i32(0).i32(2).i32(kTarvik).i32(2).str("tok").str("lce").b));
    EXPECT_FALSE(mgr->cameraController->isShaking);  // confirm stops the sway
}

TEST_F(RolePanelTest, TheChosenRolesLogInReplyBringsTheLoadingPanelThenTheRoleDetailAndTheJoinScene) {
    // The tables the log-in reply and the role detail read.
    for (auto [tables, name] : {std::pair{LoadDataFormXML::FirstTables(), "Base"}, {LoadDataFormXML::FirstTables(), "Prop"},
                                {LoadDataFormXML::GiftTables(), "VIP"}, {LoadDataFormXML::HeroStageTables(), "Equip"}})
        for (const auto& table : tables) {
            if (table.table == name) {
                ASSERT_TRUE(LoadDataFormXML::Instance().Run(table)) << name;
            }
        }
    peers::GamePeer peer;
    peers::role::ScriptRoad(peer, 62, 0, 1'700'000'000'000, {});
    // The role receiver on its kept object, with the timers the role's counters run on.
    GameObject* keep = GameObject::Create("MessageReceiver");
    engine::DontDestroyOnLoad(keep);
    keep->AddComponent<TimerManager>();
    keep->AddComponent<RoleMsgReceiver>();
    ASSERT_TRUE(Connect(peer));
    engine::PlayerPrefs::SetInt("CurrRoleId", 61);
    ASSERT_NE(Enter({Role(61, kTarvik, "Arn", 12), Role(62, kKessaly, "Bea", 34)}), nullptr);
    TapCard('2');
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(RealUntil([&] { return UIMgr::Instance()->GetOpenUI("LoadingPanel") != nullptr; }, 5.0f));
    EXPECT_EQ(Count(peer, 0xA007), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrRoleId"), 62);
    // Then the role detail query, and once it is answered the join-scene request (city 0, not a
    // rejoin) under the logged-in role's head.
    ASSERT_TRUE(RealUntil([&] { return Count(peer, 0xA017) == 1 && Count(peer, 0xAB04) == 1; }, 5.0f));
    EXPECT_EQ(Last(peer, 0xAB04), pvetest::Cat({pvetest::ClientHead(62, 0xAB04), Wire().i32(0).u8(0).b}));
    Client::SetRoleIdSource(nullptr);
}

TEST_F(RolePanelTest, CreatingWithTheConnectionDownLeavesConfirmUsable) {
    CreateSelectRolePanel* panel = Enter({});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kOk));
    EXPECT_FALSE(panel->hasClickOk);
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA005));
    EXPECT_TRUE(panel->hasClickOk);
}

TEST_F(RolePanelTest, TheSecondCardAfterItsFlightLogsThatRoleInOnceUntilAFailureUnblocks) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    engine::PlayerPrefs::SetInt("CurrRoleId", 61);
    CreateSelectRolePanel* panel = Enter({Role(61, kTarvik, "Arn", 12), Role(62, kKessaly, "Bea", 34)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Plate(), "name_4");
    EXPECT_EQ(world.SpriteName(std::string(kCards) + "4/Background"), "role_4_s");
    EXPECT_EQ(world.SpriteName(std::string(kCards) + "2/Background"), "role_2");
    EXPECT_EQ(world.LabelText(std::string(kOk) + "/Label"), XmlFile::Instance().GetText("login_12"));
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "RoleName/AnchorBottom/Panel/Name"), "Arn");
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "RoleName/AnchorBottom/Panel/Lv"),
              XmlFile::Instance().GetText("level", {"12"}));
    // The second card: the camera flies to stand 2; cards and dial are dead meanwhile.
    ASSERT_TRUE(world.Tap(std::string(kCards) + "2"));
    EXPECT_EQ(mgr->cameraController->moveState, State::ROLE_CHANGE_1_2);
    world.Step();
    EXPECT_FALSE(world.FindAny(std::string(kCards) + "3")->GetComponent<engine::Collider>()->enabled());
    panel->ClickToChangeRole(world.FindAny(std::string(kCards) + "3"));  // ignored while flying
    EXPECT_EQ(Plate(), "name_2");
    ASSERT_TRUE(world.RunUntil([&] { return !mgr->CameraIsMoving(); }, 30.0f));
    world.Step();
    EXPECT_TRUE(world.FindAny(std::string(kCards) + "3")->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(mgr->modelKessaly->activeSelf());
    EXPECT_FALSE(mgr->modelDovran->activeSelf() && mgr->cameraController->IsMoving());
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "RoleName/AnchorBottom/Panel/Name"), "Bea");
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA007));
    RealUntil([] { return false; }, 0.2f);
    EXPECT_EQ(Count(peer, 0xA007), 1u);
    // IP, account, MD5 of "secret", validation, client type, token, push value, role id.
    // MD5 of "secret" in upper-case hexadecimal, written out by hand.
    EXPECT_EQ(Last(peer, 0xA007), Body(0xA007, Wire()
                                                   .i32(0)
                                                   .str("acc")
                                                   .str("5EBE2294ECD0E0F08EAB7690D2A6EE69")
                                                   .str("")
                                                   .i32(2)
                                                   .str("tok")
                                                   .str("lce")
                                                   .i32(62)
                                                   .b));
    panel->SetHasNotClickOk();  // what a refusal does
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xA007));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(RolePanelTest, AChannelLogInSendsItsTokenWithoutThePassword) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    RoleData::Instance().set_validate("chan-token");
    GlobalData::m_UID = "uid-9";
    CreateSelectRolePanel* panel = Enter({Role(61, kDovran, "Arn", 12)});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kOk));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA007));
    EXPECT_EQ(Last(peer, 0xA007),
              // The digest of the empty text (written out by hand), not of the remembered password.
              Body(0xA007, Wire().i32(0).str("uid-9").str("D41D8CD98F00B204E9800998ECF8427E").str("chan-token").i32(2).str("tok").str("lce").i32(61).b));
}

TEST_F(RolePanelTest, NamesFollowTheChosenHerosListAndTheButtonNeverRepeats) {
    CreateSelectRolePanel* panel = Enter({});
    ASSERT_NE(panel, nullptr);
    const std::string first = Input();
    TapCard('1');  // Tarvik to Morwen: both male, the name stays
    EXPECT_EQ(Plate(), "name_1");
    EXPECT_EQ(Input(), first);
    TapCard('2');  // Kessaly draws from the female list
    EXPECT_TRUE(Female(Input())) << Input();
    TapCard('3');  // back to a male hero: drawn anew
    EXPECT_TRUE(Male(Input())) << Input();
    for (int i = 0; i < 20; ++i) {
        const std::string before = Input();
        ASSERT_TRUE(world.Tap(kRandom));
        EXPECT_NE(Input(), before);
        EXPECT_TRUE(Male(Input()));
    }
    // Lists that allow only the name in the input: the draw stops and keeps it.
    panel->mSurName = {"赵"};
    panel->mNanName = {"云"};
    panel->RandomName(world.FindAny(kRandom));
    ASSERT_TRUE(world.Tap(kRandom));
    EXPECT_EQ(Input(), "赵云");
}

// A role whose hero no card shows is drawn on the first free card (without a model), logged once
// with the number; tapping that card chooses it.
TEST_F(RolePanelTest, ARoleWithoutACardIsDrawnOnAFreeCardWithALogLine) {
    engine::PlayerPrefs::SetInt("CurrRoleId", 2);
    CreateSelectRolePanel* panel = Enter({Role(1, 123, "Odd", 1), Role(2, kKessaly, "Bea", 3)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Count("role 1 has hero number 123, which has no Hero row; drawn on card 1 without a model"), 1u);
    EXPECT_EQ(Plate(), "name_2");
    EXPECT_EQ(world.SpriteName(std::string(kCards) + "2/Background"), "role_2_s");
    EXPECT_FALSE(world.IsVisible(std::string(kCards) + "1/NotCreateGray")) << "card 1 shows the role";
    for (char card : {'3', '4'}) EXPECT_TRUE(world.IsVisible(std::string(kCards) + card + "/NotCreateGray")) << card;
    ASSERT_NE(panel->GetRoleReByRoleItem(panel->roleItem1), nullptr);
    EXPECT_EQ(panel->GetRoleReByRoleItem(panel->roleItem1)->getRoleId(), 1);
}

TEST_F(RolePanelTest, OnTheAppStoreChannelThePanelPreparesTheProductsUntilTheShopListIsIn) {
    auto& native = native::NativeSide::Instance();
    native.Reset();
    VeskoPluginsUtils::Reset();
    GlobalData& global = GlobalData::get_Instance();
    struct Restore {  // also when an assertion ends the test early
        GlobalData& g;
        std::string channel;
        ~Restore() {
            g.ChannelName = channel;
            g.Is_GetShopList = false;
            VeskoPluginsUtils::Reset();
            native::NativeSide::Instance().Reset();
        }
    } restore{global, global.ChannelName};
    global.ChannelName = "appstore";
    global.Is_GetShopList = false;
    for (int32_t i = 1; i <= 2; ++i) {
        PaymentConfigData row;
        row.No = i;
        row.pay_ProductId = "pid." + std::to_string(i);
        XmlFile::Instance().AddPaymentConfigData(i, row);
    }
    ASSERT_NE(Enter({}), nullptr);
    ASSERT_EQ(native.CallsOf("U3D_getProductsInfo").size(), 1u);
    EXPECT_EQ(native.CallsOf("U3D_getProductsInfo")[0].args.at(0).text, "pid.1;pid.2");
    // Once the shop list is in, a new panel leaves the products alone.
    global.Is_GetShopList = true;
    UIMgr::Instance()->CloseUI("CreateSelectRolePanel");
    world.Step();
    UIMgr::Instance()->OpenUI("CreateSelectRolePanel");
    EXPECT_EQ(native.CallsOf("U3D_getProductsInfo").size(), 1u);
}

TEST_F(RolePanelTest, BackClosesThePanelAndReturnsTheCameraButNotDuringAFlight) {
    CreateSelectRolePanel* panel = Enter({Role(1, kTarvik, "Arn", 3), Role(2, kDovran, "Cy", 4)});
    ASSERT_NE(panel, nullptr);
    const std::string back = std::string(kPanel) + "CreateSelectRole/AnchorTopLeft/BtnBack";
    ASSERT_TRUE(world.Tap(std::string(kCards) + "3"));
    ASSERT_TRUE(mgr->CameraIsMoving());
    panel->Close();
    EXPECT_NE(UIMgr::Instance()->GetOpenUI("CreateSelectRolePanel"), nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return !mgr->CameraIsMoving(); }, 30.0f));
    world.Step();
    ASSERT_TRUE(world.Tap(back));
    world.Step();
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("CreateSelectRolePanel"), nullptr);
    EXPECT_FALSE(mgr->cameraController->GetCamera()->enabled());
    EXPECT_EQ(mgr->cameraController->GetCamera()->transform()->position(),
              mgr->cameraController->createRolePath.front()->position());
}

// What the player reads on the panel stands apart: no text's rectangle meets another's or a
// picture drawn over it (the description lines, the role's name and level, the confirm button's
// text and its icons, the name input and its dice).
void ExpectTextsStandApart(const CreateSelectRolePanel* panel) {
    ASSERT_NE(panel, nullptr);
    // Drawn later: a deeper panel, or the same panel at the same or a greater depth.
    auto order = [](const widgets::UIWidget* w) {
        return std::make_pair(w->panel() ? w->panel()->depth() : 0, w->depth());
    };
    std::vector<widgets::UIWidget*> shown;
    for (widgets::UIWidget* w : panel->gameObject()->GetComponentsInChildren<widgets::UIWidget>())
        if (w->isVisible() && w->finalAlpha() > 0.0f) shown.push_back(w);
    size_t texts = 0;
    for (widgets::UIWidget* w : shown) {
        auto* label = dynamic_cast<widgets::UILabel*>(w);
        if (label == nullptr || label->text().empty()) continue;
        ++texts;
        const engine::Rect r = label->screenRect();
        for (widgets::UIWidget* other : shown) {
            if (other == w || !other->screenRect().Overlaps(r)) continue;
            auto* otherLabel = dynamic_cast<widgets::UILabel*>(other);
            const bool otherText = otherLabel != nullptr && !otherLabel->text().empty();
            if (otherText || (otherLabel == nullptr && order(other) >= order(w)))
                ADD_FAILURE() << label->gameObject()->name() << " \"" << label->text() << "\" meets "
                              << other->gameObject()->name();
        }
    }
    EXPECT_GE(texts, 4u);  // the three description lines and the button's text at least
}

TEST_F(RolePanelTest, TheTextsOfARoleStandApart) {
    ExpectTextsStandApart(Enter({Role(31, kKessaly, "Annabelle", 10)}));
}

TEST_F(RolePanelTest, TheTextsOfANewAccountStandApart) { ExpectTextsStandApart(Enter({})); }

}  // namespace
}  // namespace game::create_select_role_panel_test
