// The main HUD as a player reads and taps it: role values, VIP badge, fight value, level-ups,
// the entries with their locks, the two menus and the tear-down.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "CityWorld.h"
#include "battle/flow/FightData.h"
#include "city/MainUIPanel.h"
#include "audio/AudioManager.h"
#include "ui/SystemBulletinPanel.h"
#include "core/TimerManager.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/ClientMessage.h"
#include "model/BagItemData.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "uibase/NetDelayMgr.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/AudioClip.h"
#include "net/records/FightDeployRecords.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "support/GoldenPicture.h"
#include "tables/ActivityRows.h"
#include "model/ActivityData.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "features/task/TaskPanel.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/task/TaskMsgReceiver.h"

namespace game::citytest::main_ui_panel_test {
namespace {

namespace fs = std::filesystem;
// The trailing slash lets a path inside the HUD be appended directly. As kHud is a plain character
// pointer, one side of each sum has to be a std::string, which is why the taps wrap their paths.
constexpr const char* kHud = "UI Root/Camera/MainUIPanel/";
// The constructor registers caps for this level: 120 for stamina and 20 for energy. A test that
// needs the caps of the bundled table has to switch to another level first.
constexpr uint8_t kVip = 20;

// The bundled resources plus a bare panel for each screen the HUD opens, in a private folder.
fs::path MakeRoot() {
    // Two random draws go into the folder name, so that test processes running side by side each
    // work in their own copy.
    std::random_device rd;
    fs::path root = fs::temp_directory_path() / ("hud_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root);
    // Each top-level entry is copied with its whole subtree. The stub panels written below
    // therefore land in the copy and leave the source resources untouched.
    for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
        fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
    // A stream opened for writing truncates, so a copied prefab with one of these names is
    // replaced by the bare one. UI/Panel has to come with the copied resources, because the stream
    // creates no folders and reports nothing when it fails. TaskPanel is not listed, since a test
    // reads the dots on its tabs.
    for (const char* name :
         {"GiftPackagesUIPanel", "ActivityUIPanel", "FirstChargeUIPanel", "BindPhoneUIPanel", "PersistentActivityUIPanel",
          "SevenDaysUIPanel", "ChatPanel", "ActivityEntryUIPanel", "NewChestUIPanel", "MailPanel",
          "HeroDetailPanel", "NewEquipBuildUIPanel", "EquipMeltingUIPanel", "MagicPanel", "SoldierUpgradePanel",
          "CoverPanel"}) {
        std::ofstream out(root / "UI/Panel" / (std::string(name) + ".prefab.json"));
        // A raw literal ends at a bracket followed by a quote, so the quotes around the name
        // belong to the two literals. For CoverPanel the file starts with {"name": "CoverPanel",
        // and holds a single UIPanel at depth 0.
        out << R"({"name": ")" << name << R"(", "components": [{"type": "UIPanel", "depth": 0}]})";
    }
    return root;
}

// The options are built by a function because the base class needs them in the initialiser list,
// before any statement of the fixture's constructor can run.
engine::testing::World::Options At(const fs::path& root) {
    engine::testing::World::Options options;
    options.resourcesRoot = root;
    return options;
}

// Fixture for every HUD test. The world belongs to one test, but the role, hero, mail, chat and
// activity data live in singletons or statics that outlast it. Whatever a test or the constructor
// changes there has to be put back in the destructor, or it leaks into the next test of the same
// process.
class MainUIPanelTest : public CityWorld {
protected:
    // root_ is static and already filled by SetUpTestSuite when the base class is constructed. An
    // ordinary member would be read here before its own construction.
    MainUIPanelTest() : CityWorld(At(root_)) {
        // The clip cache is emptied here and again in the destructor, so that clips loaded under
        // one resource folder are not carried over to a test with another.
        engine::AudioClip::ClearCache();
        EXPECT_TRUE(LoadDataFormXML::Instance().LoadSoundConfig());
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->AddComponent<AudioManager>();
        services->AddComponent<TimerManager>();
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Aria");
        info->setCoin(1234567);
        info->setMoney(99999);
        RoleData::Instance().set_RoleInfoResp(info);
        auto detail = std::make_shared<RoleDetailResp>();
        // 130 stamina lies above the cap of 120 on purpose, so the label and the bar can be
        // checked beyond their limit.
        detail->setSp(130);
        detail->setEnergy(7);
        RoleData::Instance().set_RoleDetail(detail);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(kVip);  // a level with the caps below
        VIPInfo vip;
        // Key 8 feeds the stamina cap and key 9 the energy cap. With the record above, the labels
        // end in /120 and /20.
        vip.m_VipFuncNum.Add(8, 120);
        vip.m_VipFuncNum.Add(9, 20);
        XmlFile::Instance().AddVIPInfo(kVip, vip);
        Hero()->setHeroLevel(10);
        // The previous level equals the hero's level, so a HUD that opens sees no gained level.
        // With 8 here instead of 10, each opening would play the level-up effect and add a panel
        // to the open count.
        HeroData::Instance().set_PreMainHeroLv(10);
        // The line-up holds just hero 1 at place 1, so the fight value on the HUD equals that
        // hero's own value until a test adds others.
        HeroData::Instance().set_FightHeros(
            HeroData::FightDeployList{std::make_shared<FightDeployRe>(1, uint8_t(1))});
        // Start-up gets its frame before the sound log is emptied. Tests can then count sounds
        // from zero, as the one expecting no starts at all does.
        world.Step();
        engine::AudioMixer::ClearLog();
    }
    // The quit flag is reset first, because a HUD torn down while it is set keeps its handlers and
    // its instance. The panels are then closed and a frame run before the records are taken away,
    // so no open HUD is left to draw from missing data.
    ~MainUIPanelTest() override {
        GlobalData::Instance().set_ApplicationIsQuit(false);
        ClearDots();
        world.mgr().CloseAllUI();
        world.Step();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_RoleDetail(nullptr);
        HeroData::Instance().set_FightHeros(std::nullopt);
        // A previous level of 1 is the value that plays no effect whatever the hero's level is, so
        // it is a neutral state to leave behind.
        HeroData::Instance().set_PreMainHeroLv(1);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        MailData::Instance().Clear();
        BagItemData::Instance().Clear();
        FightData::Instance().panelFromBattleFail.clear();
        ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = ChatMsgReceiver::hasNewGM = false;
        ChatMsgReceiver::mMainCityMsg.clear();
        GlobalData::Instance().ChannelName = "Vesko";
        ActivityData::get_Instance().Clear();
        engine::AudioClip::ClearCache();
    }
    // The folder is made when a test of this suite runs, not when the test program starts: every
    // process of the program (one per test, and the listing) would otherwise leave one behind.
    static void SetUpTestSuite() { root_ = MakeRoot(); }
    static void TearDownTestSuite() {
        // This overload reports failure through ec and does not throw, so a folder that cannot be
        // deleted does not fail the suite.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The pointer is borrowed from the shared record in HeroData. Use it straight away and do not
    // keep it past a change of the main hero.
    HeroInfoRe* Hero() const { return HeroData::Instance().GetMainHeroInfoRe().get(); }
    // Opens the HUD and runs one frame, so that its start has happened before the test looks. A
    // failed EXPECT does not stop the test, so callers that use the returned pointer assert first
    // that it is not null.
    MainUIPanel* OpenHud() {
        EXPECT_NE(world.mgr().OpenUI("MainUIPanel"), nullptr);
        world.Step();
        return MainUIPanel::get_Instance();
    }
    std::string Label(const std::string& path) const { return world.LabelText(kHud + path); }
    std::string Sprite(const std::string& path) const { return world.SpriteName(kHud + path); }
    // Finds inactive objects as well. That is what lets tests read activeSelf on hidden dots and
    // inside closed menus.
    engine::GameObject* Obj(const std::string& path) const { return world.FindAny(kHud + path); }
    // Active means visible through the whole parent chain, so a button in a hidden menu counts as
    // inactive even when its own flag is on. A path that does not exist gives false too, so an
    // EXPECT_FALSE on a mistyped path would pass.
    bool Active(const std::string& path) const {
        engine::GameObject* go = Obj(path);
        return go && go->activeInHierarchy();
    }
    // The name of the effect under an object ("" when none).
    std::string EffectUnder(const std::string& path) const {
        // The last child is taken, as the one added most recently. A missing object and one
        // without children both give the empty string.
        engine::GameObject* go = Obj(path);
        if (!go || go->transform()->childCount() == 0) return "";
        return go->transform()->GetChild(go->transform()->childCount() - 1)->gameObject()->name();
    }
    // Counts level-up effects still alive by their object name "Effect". The HUD has to be open,
    // because the lookup result is used without a null check.
    int Effects() const {
        int n = 0;
        for (engine::Transform* t : Obj("TopLeft/UpgradeEffect")->transform()->children())
            n += t->gameObject()->name() == "Effect" ? 1 : 0;
        return n;
    }
    bool Opened(const char* name) const { return world.mgr().GetOpenUI(name) != nullptr; }
    // Reads the button's normal sprite, the value that the blinking switches between message_up
    // and message_down.
    std::string ChatSprite() const { return Obj("Left/Message")->GetComponent<widgets::UIButton>()->normalSprite(); }
    // Tips appear in a panel of their own beside the HUD, so the path does not use kHud and the
    // panel adds one to the count of open screens.
    std::string Tip() const {
        return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent");
    }

    // Every stored red-dot state back to 0.
    static void ClearDots() {
        // The dictionary is taken by value, so the updates inside the loop do not touch the map
        // being walked.
        const auto dict = RedDotData::Instance().GetRedDotDict();
        for (const auto& entry : dict) RedDotData::Instance().UpdateRedDotData(entry.first, 0);
    }

    // Static because SetUpTestSuite fills it before a fixture object exists, and shared by all
    // tests run in the process.
    inline static fs::path root_;
};

// Drives the labels through the records and the refresh event, the way a server reply would. The
// bracketed codes such as [ffe14f] are colour marks inside the label text, so they are part of the
// expected strings.
TEST_F(MainUIPanelTest, RoleValuesShowAsThePlayerReadsThem) {
    OpenHud();
    EXPECT_EQ(Label("TopLeft/Head/LabelName"), "Aria");
    EXPECT_EQ(Label("Top/MoneyBar/Gold/LabelGold"), "1234567");
    EXPECT_EQ(Label("TopLeft/Head/LabelRoleLevel"), "[fff3db]10");
    EXPECT_EQ(Obj("TopLeft/Head/HeadSp")->GetComponent<widgets::UITexture>()->mainTexture(), "30000001_t");
    {
        // A main hero whose head picture the resources lack: the head stays empty, no stand-in.
        const int32_t known = Hero()->getHeroNo();
        // The number is changed on the shared hero record and set back inside this block. The
        // second refresh also shows that an empty head recovers once a known number returns.
        Hero()->setHeroNo(30000099);
        ClientMessage::DispatchRefreshRoleData();
        auto* head = Obj("TopLeft/Head/HeadSp")->GetComponent<widgets::UITexture>();
        EXPECT_EQ(head->mainTexture(), "");
        EXPECT_EQ(head->mainTextureObject(), nullptr);
        Hero()->setHeroNo(known);
        ClientMessage::DispatchRefreshRoleData();
        EXPECT_EQ(head->mainTexture(), "30000001_t");
    }
    EXPECT_EQ(Label("TopLeft/Head/LabelSp"), "[ffe14f]130[ffffff]/120");  // above the cap, unclamped
    // 130 of 120 would be about 1.08, yet the fill stays at 1 while the label keeps the real
    // number.
    EXPECT_EQ(Obj("TopLeft/Head/Sp/ThewSp")->GetComponent<widgets::UISprite>()->fillAmount(), 1.0f);  // the bar is full
    EXPECT_EQ(Label("TopLeft/Head/LabelEnergy"), "[ffe14f]7[ffffff]/20");

    struct Case {
        int32_t money;
        const char* shown;
    };
    // Money up to 99999 is shown in full. From 100000 on, it is shown in whole units of ten
    // thousand: 123456 is 12.3456 units and reads 12万.
    for (Case c : {Case{99999, "99999"}, Case{100000, "10万"}, Case{123456, "12万"}}) {
        RoleData::Instance().get_RoleInfoResp()->setMoney(c.money);
        ClientMessage::DispatchRefreshRoleData();
        EXPECT_EQ(Label("Top/MoneyBar/Money/LabelMoney"), c.shown) << c.money;
    }
    // Gold spent elsewhere: the role event redraws it.
    RoleData::Instance().get_RoleInfoResp()->setCoin(34);
    // Gold is not shortened the way money is: 1234567 was shown digit by digit above, so only the
    // new value matters here.
    ClientMessage::DispatchRefreshRoleData();
    EXPECT_EQ(Label("Top/MoneyBar/Gold/LabelGold"), "34");
}

// The caps of the VIP levels the worlds give a role, as the bundled VIP table sets them.
TEST_F(MainUIPanelTest, StaminaAndEnergyCapsOfTheLowVipLevelsComeFromTheBundledTable) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Both values lie below the stamina and energy caps of all three levels, so the fill is a true
    // fraction: 60 of 100 gives 0.6, 60 of 110 about 0.545 and 60 of 120 gives 0.5.
    RoleData::Instance().get_RoleDetail()->setSp(60);
    RoleData::Instance().get_RoleDetail()->setEnergy(30);
    struct Case {
        uint8_t level;
        const char* sp;
        float spFill;
        const char* energy;
    };
    for (Case c : {Case{0, "[ffe14f]60[ffffff]/100", 0.6f, "[ffe14f]30[ffffff]/50"},
                   Case{1, "[ffe14f]60[ffffff]/110", 60.0f / 110.0f, "[ffe14f]30[ffffff]/55"},
                   Case{2, "[ffe14f]60[ffffff]/120", 0.5f, "[ffe14f]30[ffffff]/60"}}) {
        // The fixture registers caps for level 20 alone, so levels 0 to 2 can only be answered by
        // the table loaded from the resources. UpdateSpAndEnergy is called directly and has to
        // read the level anew each time.
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.level);
        hud->UpdateSpAndEnergy();
        EXPECT_EQ(Label("TopLeft/Head/LabelSp"), c.sp) << int(c.level);
        EXPECT_FLOAT_EQ(Obj("TopLeft/Head/Sp/ThewSp")->GetComponent<widgets::UISprite>()->fillAmount(), c.spFill)
            << int(c.level);
        EXPECT_EQ(Label("TopLeft/Head/LabelEnergy"), c.energy) << int(c.level);
    }
}

TEST_F(MainUIPanelTest, AMissingRoleRecordLeavesTheLabelsAndIsLoggedOnce) {
    // The record is removed before the HUD opens, so both the opening and the later refresh run
    // without it. The log capture has to exist before OpenHud to catch the first message.
    RoleData::Instance().set_RoleInfoResp(nullptr);
    testsupport::LogCapture log;
    OpenHud();
    ClientMessage::DispatchRefreshRoleData();
    EXPECT_EQ(Label("TopLeft/Head/LabelName"), "");
    // The level comes from the hero record, which is still there, so it is drawn although the name
    // stays blank.
    EXPECT_EQ(Label("TopLeft/Head/LabelRoleLevel"), "[fff3db]10");
    EXPECT_EQ(log.Count("role or main hero record is missing"), 1u);
}

TEST_F(MainUIPanelTest, TheVipBadgeFollowsTheLevelBands) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    struct Case {
        uint8_t level;
        const char* frame;
        const char* effect;
    };
    // The pairs 3 and 4, and 12 and 13, sit on either side of a band's edge. 255 is the largest
    // value a uint8_t holds and still falls into the top band. The level is cast to int for the
    // messages because a stream would print a uint8_t as a character.
    for (Case c : {Case{3, "vip1", "effect_ui_vip_white"}, Case{4, "vip2", "effect_ui_vip_green"},
                   Case{12, "vip4", "effect_ui_vip_purple"}, Case{13, "vip5", "effect_ui_vip_orange"},
                   Case{255, "vip5", "effect_ui_vip_orange"}}) {
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.level);
        hud->SetVipInfo();
        // The frame runs before the children are counted, so an effect that is only marked for
        // removal would be gone by then. A count of 1 after every case shows that effects do not
        // pile up.
        world.Step();
        EXPECT_EQ(Sprite("TopLeft/Head/VIPInfo/vipSp"), c.frame) << int(c.level);
        EXPECT_EQ(Sprite("TopLeft/Head/VIPInfo/vipLv"), "vip_" + std::to_string(c.level));
        EXPECT_EQ(EffectUnder("TopLeft/Head/VIPInfo/Effect"), c.effect) << int(c.level);
        EXPECT_EQ(Obj("TopLeft/Head/VIPInfo/Effect")->transform()->childCount(), 1);  // replaced, not added
    }
    // The badge sits 158 to the right of the name.
    EXPECT_EQ(Obj("TopLeft/Head/VIPInfo")->transform()->localPosition().x,
              Obj("TopLeft/Head/LabelName")->transform()->localPosition().x + 158);
}

// The object that holds the digit cells is renamed to the value itself, so the value appears in
// the path. Cells 1 to 7 hold the digits from the left. A test therefore has to look under the new
// name after each change.
TEST_F(MainUIPanelTest, TheFightValueShowsItsDigitsAndKeepsTheFullValue) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Hero()->setFightValue(0);
    hud->ShowFightValue();
    EXPECT_TRUE(Active("TopLeft/Head/FightValue/0/1"));
    EXPECT_EQ(Sprite("TopLeft/Head/FightValue/0/1"), "0");
    // Zero still needs one digit, so cell 1 shows "0" and the other six are switched off.
    for (int k = 2; k <= 7; ++k) EXPECT_FALSE(Active("TopLeft/Head/FightValue/0/" + std::to_string(k))) << k;
    EXPECT_EQ(hud->GetLastFightValue(), 0);

    Hero()->setFightValue(123456789);  // more digits than the seven cells
    hud->ShowFightValue();
    std::string shown;
    // 123456789 has nine digits for seven cells, so the leading 1234567 is shown and the last two
    // digits are dropped. GetLastFightValue still returns the full number.
    for (int k = 1; k <= 7; ++k) shown += Sprite("TopLeft/Head/FightValue/123456789/" + std::to_string(k));
    EXPECT_EQ(shown, "1234567");
    EXPECT_EQ(hud->GetLastFightValue(), 123456789);
}

// A full line-up: every place from 1 to 5 counts, the fifth as well, wherever the formation lists
// it; the companion at place 6 does not.
TEST_F(MainUIPanelTest, TheFightValueIsTheWholeLineUpsTotal) {
    Hero()->setFightValue(100000);
    HeroData::FightDeployList line{std::make_shared<FightDeployRe>(1, uint8_t(1))};
    // Each value fills its own decimal place, so the total tells which heroes were counted: 100000
    // + 20000 + 3000 + 400 + 5 = 123405. Place 6 would push it above seven million. It stands in
    // the middle of the list, so code that stops there or takes the first five entries gets a
    // wrong sum.
    const std::pair<int16_t, int32_t> others[] = {{2, 20000}, {6, 7000000}, {3, 3000}, {4, 400}, {5, 5}};
    for (auto [place, value] : others) {
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(10 + place);
        info->setHeroNo(30000002);
        info->setDeployStatus(place);
        info->setFightValue(value);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroId(10 + place);
        hero->setHeroInfo(info);
        // A hero has to be in the dictionary as well as in the line-up, since the line-up entry
        // carries just the id and the place. The ids run from 12 to 16 and so stay clear of the
        // main hero's id 1.
        HeroData::Instance().GetHeroDic().Add(10 + place, hero);
        line.push_back(std::make_shared<FightDeployRe>(10 + place, static_cast<uint8_t>(place)));
    }
    HeroData::Instance().set_FightHeros(line);

    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    std::string shown;
    // The expected total is part of the path, so any other total leaves the string empty rather
    // than partly right.
    for (int k = 1; k <= 7; ++k)
        if (Active("TopLeft/Head/FightValue/123405/" + std::to_string(k)))
            shown += Sprite("TopLeft/Head/FightValue/123405/" + std::to_string(k));
    EXPECT_EQ(shown, "123405");
    EXPECT_EQ(hud->GetLastFightValue(), 123405);
}

// The task box's highlight changes only at depth changes: the HUD's opening comes before the box
// found its parts, and the box's start leaves the highlight as the prefab has it (off).
TEST_F(MainUIPanelTest, APanelOverTheHudHidesItsEffectsUntilItCloses) {
    const std::string highlight = "Left/TaskWidget/Root/effect_UI_renwutixingkuang";
    OpenHud();
    world.Step();
    EXPECT_TRUE(Active("TopLeft/Head/VIPInfo/Effect"));
    EXPECT_FALSE(Obj(highlight)->activeSelf()) << "no depth change since the box started";
    // CoverPanel is one of the bare stubs. It has nothing to show, and its opening above the HUD
    // is the whole point, because that is what changes the HUD's depth state.
    ASSERT_NE(world.mgr().OpenUI("CoverPanel"), nullptr);
    world.Step();
    EXPECT_FALSE(Active("TopLeft/Head/VIPInfo/Effect"));
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5002/Effect"));
    EXPECT_FALSE(Obj(highlight)->activeSelf());
    world.mgr().CloseUI("CoverPanel");
    world.Step();
    EXPECT_TRUE(Active("TopLeft/Head/VIPInfo/Effect"));
    EXPECT_TRUE(Active("TopRight/ActivityRoot/Grid/Icon_5002/Effect"));
    // Closing the cover is a depth change as well. The highlight therefore ends up on, although it
    // was off before the cover opened.
    EXPECT_TRUE(Obj(highlight)->activeSelf());
}

// Each effect has its own three seconds. The first starts at 0 s and the second at 1 s. At 3.1 s
// one is left, and at 4.1 s none. A single shared timer would remove both together or restart the
// first.
TEST_F(MainUIPanelTest, EachLevelUpPlaysItsEffectAndRemovesOneAfterThreeSeconds) {
    OpenHud();
    EXPECT_EQ(Effects(), 0);  // the first check saw no gained level
    Hero()->setHeroLevel(11);
    ClientMessage::DispatchMainHeroUpgradeEvent();
    world.Step();
    EXPECT_EQ(Label("TopLeft/Head/LabelRoleLevel"), "[fff3db]11");
    EXPECT_TRUE(Opened("LvlupUIPanel"));
    EXPECT_EQ(EffectUnder("Center/LvlupEffect"), "effect_ui_shengji_ui");
    // Both sounds are counted after the first level-up and before the second, so each has to have
    // started exactly once.
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_role_levelup"), 1);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_mission_complete"), 1);
    world.Advance(1.0f);
    Hero()->setHeroLevel(12);
    ClientMessage::DispatchMainHeroUpgradeEvent();
    world.Step();
    EXPECT_EQ(Effects(), 2);
    world.Advance(2.1f);
    EXPECT_EQ(Effects(), 1);
    world.Advance(1.0f);
    EXPECT_EQ(Effects(), 0);
    // The shown level is stored as the previous one, which keeps the next HUD from playing it
    // again.
    EXPECT_EQ(HeroData::Instance().get_PreMainHeroLv(), 12);
}

TEST_F(MainUIPanelTest, AGainedLevelShowsOnceAcrossHudsAndNeverOnAFirstLevelOne) {
    struct Case {
        int16_t pre, level;
        int effects;
    };
    // From 1 to 9 nothing plays, since a previous level of 1 is treated as no gain. From 8 to 9
    // plays one effect, and 9 to 9 none. In each case the stored level ends at the hero's level.
    for (Case c : {Case{1, 9, 0}, Case{8, 9, 1}, Case{9, 9, 0}}) {
        HeroData::Instance().set_PreMainHeroLv(c.pre);
        Hero()->setHeroLevel(c.level);
        OpenHud();
        EXPECT_EQ(Effects(), c.effects) << c.pre;
        EXPECT_EQ(HeroData::Instance().get_PreMainHeroLv(), c.level);
        world.mgr().CloseUI("MainUIPanel");
        world.Step();
    }
    // A second HUD after the level was shown plays nothing.
    HeroData::Instance().set_PreMainHeroLv(8);
    OpenHud();
    world.mgr().CloseUI("MainUIPanel");
    world.Step();
    OpenHud();
    EXPECT_EQ(Effects(), 0);
}

TEST_F(MainUIPanelTest, EntriesOpenTheirScreensWalkOrAskAtTheOpenLevelAndAnswerOneBelow) {
    struct Case {
        const char* button;
        int level;       // the main hero's level when tapped
        const char* panel;  // the screen that opens; nullptr: none
        const char* tip;    // the lock text shown; nullptr: none
    };
    // Locked entries come in pairs, one at the opening level and one a level below: the entry that
    // opens at 22 is tapped at 22 and at 21. Entries without a lock are tapped at level 1, the
    // lowest a hero has here.
    const Case cases[] = {
        {"TopLeft/Head", 1, "ClickHeadInfo", nullptr},
        {"TopRight/ActivityRoot/Cimelia", 1, "GiftPackagesUIPanel", nullptr},
        {"TopRight/ActivityRoot/Activity_2", 1, "PersistentActivityUIPanel", nullptr},
        {"Left/Message", 1, "ChatPanel", nullptr},
        {"Left/Task", 1, "TaskPanel", nullptr},
        {"Left/Traing", 22, "ActivityEntryUIPanel", nullptr},
        {"Left/Traing", 21, nullptr, "主角22级开放"},
        {"Right/Chest", 1, "NewChestUIPanel", nullptr},
        {"Right/Store", 1, "ShopUIPanel", nullptr},
        {"BottomRight/BottomFunc/0", 1, "HeroDetailPanel", nullptr},
        {"BottomRight/BottomFunc/1", 1, "NewHerosUIPanel", nullptr},
        {"BottomRight/BottomFunc/3", 20, "EquipMeltingUIPanel", nullptr},
        {"BottomRight/BottomFunc/3", 19, nullptr, "主角20级开放"},
        {"BottomRight/BottomFunc/4", 15, "MagicPanel", nullptr},
        {"BottomRight/BottomFunc/4", 14, nullptr, "主角15级开放"},
        {"BottomRight/BottomFunc/5", 25, "SoldierUpgradePanel", nullptr},
        {"BottomRight/BottomFunc/5", 24, nullptr, "主角25级开放"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.level));
        Hero()->setHeroLevel(static_cast<int16_t>(c.level));
        // The previous level follows the hero's level. Otherwise the jump from 1 to 22 between
        // cases would open the level-up panel and spoil the count of open screens.
        HeroData::Instance().set_PreMainHeroLv(static_cast<int16_t>(c.level));
        OpenHud();
        const std::string lock = std::string(c.button) + "/Lock";
        // Some entries have no Lock child, so the check applies where one exists. It has to be
        // visible exactly when the tap is expected to answer with a tip.
        if (Obj(lock)) {
            EXPECT_EQ(Active(lock), c.tip != nullptr);
        }
        ASSERT_TRUE(world.Tap(kHud + std::string(c.button)));
        world.Step();
        if (c.panel) {
            EXPECT_TRUE(Opened(c.panel));
        }
        // A screen that asks the server as it opens (the melting screen's store) also shows the
        // wait indicator.
        const int waiting = Opened("ReconnectingPanel") ? 1 : 0;
        // The HUD itself counts as 1. An opened screen or the tip panel makes it 2, so a tap that
        // opens a screen and also shows a tip would give 3 and fail.
        EXPECT_EQ(world.mgr().GetAllOpenedUICount() - waiting, c.panel ? 2 : c.tip ? 2 : 1);
        if (c.tip) {
            EXPECT_EQ(Tip(), c.tip);
        }
        NetDelayMgr::Instance().CloseLoadingUI();
        world.mgr().CloseAllUI();
        world.Step(2);
    }
}

TEST_F(MainUIPanelTest, TheHeroListIsInitialisedOnlyWhenItOpened) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    hud->OnHerosHandler(nullptr);
    auto* heroes = world.mgr().GetOpenUI("NewHerosUIPanel")->gameObject()->GetComponent<NewHerosUIPanel>();
    ASSERT_NE(heroes, nullptr);
    // One tap has to give exactly one initialisation: 0 would mean a list opened without its
    // content, 2 that it was built twice.
    EXPECT_EQ(heroes->initCount(), 1);
}

TEST_F(MainUIPanelTest, MailAndForgeAnswerAnEmptyListAndOpenOtherwise) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // A list that has not arrived and a list that is empty are different states. The first gives
    // no reaction at all, the second the tip that there is no mail.
    hud->OnMailHandler(nullptr);  // no list has come: nothing
    world.Step();
    EXPECT_EQ(world.mgr().GetAllOpenedUICount(), 1);
    MailData::Instance().SaveMailList({});
    hud->OnMailHandler(nullptr);
    world.Step();
    EXPECT_EQ(Tip(), "暂无邮件");
    EXPECT_FALSE(Opened("MailPanel"));
    MailData::Instance().SaveMailList({std::make_shared<ReceiveMailInfo>()});
    hud->OnMailHandler(nullptr);
    EXPECT_TRUE(Opened("MailPanel"));
    world.mgr().CloseAllUI();
    world.Step(2);

    // The earlier pointer belongs to a HUD that has been closed, so it has to be fetched again
    // before the next handler call.
    hud = OpenHud();
    hud->OnForgingHandler(nullptr);
    world.Step();
    EXPECT_EQ(Tip(), "没有可强化的装备");
    EXPECT_FALSE(Opened("NewEquipBuildUIPanel"));

    // Worn pieces first, then the bag's, each part by character from the highest; an empty
    // slot is left out.
    WearOnMainHero({Piece(36000001, 1), Piece(0, 3), Piece(36000004, 2)});
    Hero()->setHeroLevel(10);
    BagItemData::Instance().InitEquipDetailList({Piece(36000003, 3), Piece(36000005, 2)});
    std::vector<int32_t> order;
    for (const auto& info : hud->GetEquipList()) order.push_back(info->getEquipNo());
    // Both worn pieces come before both bag pieces, and the worn entry with number 0 adds nothing,
    // so five pieces given yield four numbers.
    EXPECT_EQ(order, (std::vector<int32_t>{36000004, 36000001, 36000005, 36000003}));
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::ROLE_EQUIP_QIANGHUA), 1);
    hud->OnForgingHandler(nullptr);
    EXPECT_TRUE(Opened("NewEquipBuildUIPanel"));
    // Opening the forge also clears the strengthening dot, which was set to 1 just before the tap.
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::ROLE_EQUIP_QIANGHUA), 0);
}

TEST_F(MainUIPanelTest, TheMenusToggleWithTheirTweensSoundsAndArrowsOnTheClock) {
    OpenHud();
    EXPECT_FALSE(Active("Right/FunctionPanel"));
    ASSERT_TRUE(world.Tap(kHud + std::string("Right/Function")));
    // The collider is switched off for the length of the change, and that is what makes the button
    // ignore taps in between.
    EXPECT_FALSE(Obj("Right/Function")->GetComponent<engine::BoxCollider>()->enabled());
    // The sound names run against the visible effect: showing a menu plays ui_toolbar_close and
    // hiding it plays ui_toolbar_open. The same holds for the bottom bar below.
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_close"), 1);
    EXPECT_TRUE(Obj("Right/FunctionPanel/5")->GetComponent<widgets::TweenPosition>()->enabled());
    // A second tap while it changes is not taken.
    ASSERT_TRUE(world.Tap(kHud + std::string("Right/Function")));
    // Tap reports true here as well, so the proof that the tap was ignored is the sound count,
    // which stays at 1.
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_close"), 1);
    // The panel switches within this 0.15 s and not at the tap itself. Only afterwards are the
    // panel shown, the arrow hidden and the collider back on.
    world.Advance(0.15f);
    EXPECT_TRUE(Active("Right/FunctionPanel"));
    EXPECT_FALSE(Active("Right/Function/Arrow"));
    EXPECT_TRUE(Obj("Right/Function")->GetComponent<engine::BoxCollider>()->enabled());
    world.Advance(0.2f);
    ASSERT_TRUE(world.Tap(kHud + std::string("Right/Function")));
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_open"), 1);
    world.Advance(0.15f);
    EXPECT_FALSE(Active("Right/FunctionPanel"));
    EXPECT_TRUE(Active("Right/Function/Arrow"));

    // The bottom bar uses the same two sounds, so the log has to be emptied for its counts to
    // start at zero.
    engine::AudioMixer::ClearLog();
    ASSERT_TRUE(world.Tap(kHud + std::string("BottomRight/ShrinkBtn")));
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_open"), 1);
    EXPECT_TRUE(Active("BottomRight/BottomFunc"));
    world.Advance(0.15f);
    EXPECT_FALSE(Active("BottomRight/BottomFunc"));
    // The bottom bar turns its arrow by 180 degrees when it is hidden, whereas the function menu
    // switches its arrow off while it is open.
    EXPECT_FLOAT_EQ(Obj("BottomRight/ShrinkBtn/Arrow")->transform()->eulerAngles().y, 180.0f);
    world.Advance(0.2f);
    ASSERT_TRUE(world.Tap(kHud + std::string("BottomRight/ShrinkBtn")));
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_close"), 1);
    world.Advance(0.15f);
    EXPECT_TRUE(Active("BottomRight/BottomFunc"));
    EXPECT_FLOAT_EQ(Obj("BottomRight/ShrinkBtn/Arrow")->transform()->eulerAngles().y, 0.0f);
}

TEST_F(MainUIPanelTest, TheTutorialSettingsHideAtOnceOrAfterTheDelay) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Function panel hidden at once, without sound, even when already hidden.
    hud->set_SetShowFuncMenu(true);
    // The setters take the reverse of what the getters return: set_SetShowFuncMenu(true) hides the
    // panel, after which the getter gives false. Mixing the two up would open a menu that a
    // tutorial step wants closed.
    EXPECT_FALSE(hud->get_SetShowFuncMenu());
    EXPECT_FALSE(Active("Right/FunctionPanel"));
    EXPECT_EQ(engine::AudioMixer::Starts().size(), 0u);
    // Function panel shown after the delay with its sound.
    hud->set_SetShowFuncMenu(false);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_close"), 1);
    world.Advance(0.15f);
    EXPECT_TRUE(hud->get_SetShowFuncMenu());
    // Bottom bar hidden after the delay with its sound.
    engine::AudioMixer::ClearLog();
    // The two menus mirror each other. Hiding the function panel and showing the bottom bar happen
    // at once and silently. Showing the function panel and hiding the bottom bar wait for the
    // delay and play a sound.
    hud->set_SetShowBottomMenu(true);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_toolbar_open"), 1);
    world.Advance(0.15f);
    EXPECT_FALSE(hud->get_SetShowBottomMenu());
    // Bottom bar shown at once without sound; showing with sound is back afterwards.
    engine::AudioMixer::ClearLog();
    hud->set_SetShowBottomMenu(false);
    EXPECT_TRUE(hud->get_SetShowBottomMenu());
    EXPECT_TRUE(Active("BottomRight/BottomFunc"));
    EXPECT_EQ(engine::AudioMixer::Starts().size(), 0u);
    EXPECT_TRUE(hud->m_setSB);
}

TEST_F(MainUIPanelTest, BackToSpecifyPanelNeedsLevelFiveAndTheEntrysLockAndAlwaysClears) {
    struct Case {
        const char* name;
        int level;
        const char* panel;
        const char* tip;
    };
    // Level 4 is below the general limit of 5, so not even the tip appears. At 5 the entry's own
    // lock answers, and at 15 the panel opens. HeroDetailPanel has no lock and opens at 5. A name
    // that matches no entry is dropped silently at level 30.
    for (Case c : {Case{"MagicPanel", 4, nullptr, nullptr}, Case{"MagicPanel", 5, nullptr, "主角15级开放"},
                   Case{"MagicPanel", 15, "MagicPanel", nullptr}, Case{"HeroDetailPanel", 5, "HeroDetailPanel", nullptr},
                   Case{"Nowhere", 30, nullptr, nullptr}}) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.level));
        Hero()->setHeroLevel(static_cast<int16_t>(c.level));
        HeroData::Instance().set_PreMainHeroLv(static_cast<int16_t>(c.level));
        MainUIPanel* hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        FightData::Instance().panelFromBattleFail = c.name;
        hud->BackToSpecifyPanel();
        world.Step();
        // The stored name has to be empty after every case, also when nothing opened. A name left
        // behind would send the player to that screen on a later return to the city.
        EXPECT_EQ(FightData::Instance().panelFromBattleFail, "");
        if (c.panel) {
            EXPECT_TRUE(Opened(c.panel));
        }
        if (c.tip) {
            EXPECT_EQ(Tip(), c.tip);
        }
        EXPECT_EQ(world.mgr().GetAllOpenedUICount(), c.panel || c.tip ? 2 : 1);
        world.mgr().CloseAllUI();
        world.Step(2);
    }
}

TEST_F(MainUIPanelTest, TheStartAsksTheTutorialOnlyWhileItHasStepsToShow) {
    struct Case {
        std::set<int32_t> done;
        bool functionGuide;
        bool asked;
    };
    // An empty set of finished steps is enough for the question. With step 44 finished, the
    // function guide flag decides: set it asks, not set it does not.
    for (const Case& c : {Case{{}, false, true}, Case{{44}, true, true}, Case{{44}, false, false}}) {
        auto* tutorial = engine::GameObject::Create("UserGuide");
        UG_Main* guide = tutorial->AddComponent<UG_Main>();
        UserGuide* user = tutorial->AddComponent<UserGuide>();
        // Progress and flag are put in place before the HUD opens, because the HUD asks the
        // tutorial during its start.
        user->SetProgress(45, c.done);
        user->needCheckFunctionGuide = c.functionGuide;
        OpenHud();
        world.Step();
        // The comparison is itself a truth value checked against c.asked. Asked means that the
        // list of checked triggers holds the single entry 6, so a second question in the same
        // start would fail too.
        EXPECT_EQ(guide->checkedTriggers() == std::vector<int32_t>{6}, c.asked) << c.functionGuide;
        world.mgr().CloseAllUI();
        // The tutorial object is removed at once, so that the next case does not find two of them.
        engine::DestroyImmediate(tutorial);
        world.Step(2);
    }
}

TEST_F(MainUIPanelTest, ATearDownUnbindsItsButtonsButNotDuringQuit) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // The tear-down walks over its buttons and has to cope with one whose object no longer exists.
    engine::DestroyImmediate(Obj("Right/Store"));  // a button already gone is skipped
    SystemBulletinPanel::Show("The gates open at noon");
    ASSERT_NE(SystemBulletinPanel::Instance(), nullptr);
    world.Step();
    world.mgr().CloseUI("MainUIPanel");
    world.Step();
    EXPECT_EQ(MainUIPanel::get_Instance(), nullptr);
    EXPECT_EQ(SystemBulletinPanel::Instance(), nullptr);  // the bulletin bar went with the HUD
    // One more frame passes before the search. The bulletin's instance is already cleared by then,
    // while its object may still be waiting for removal.
    world.Step();
    EXPECT_EQ(world.FindAny("UI Root/Camera/SystemBulletinPanel"), nullptr);

    // During the application's quit the tear-down removes nothing: the buttons keep their
    // handlers and the instance stays.
    hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    auto* listener = Obj("Right/Chest")->GetComponent<widgets::UIEventListener>();
    GlobalData::Instance().set_ApplicationIsQuit(true);
    // OnDestroy is called as a plain method, so the HUD object and the listener stay alive and can
    // be inspected afterwards. With the flag cleared, the second call does the work that the first
    // one skipped.
    hud->OnDestroy();
    EXPECT_TRUE(static_cast<bool>(listener->onClick));
    EXPECT_EQ(MainUIPanel::get_Instance(), hud);
    GlobalData::Instance().set_ApplicationIsQuit(false);
    hud->OnDestroy();
    EXPECT_FALSE(static_cast<bool>(listener->onClick));
}

TEST_F(MainUIPanelTest, RedDotsLightTheirButtonsAndTheRootsOfHiddenMenus) {
    struct Case {
        std::vector<std::pair<RedDotType, uint8_t>> states;
        bool barShown;
        const char* button;
        bool dot;
        bool rootDot;  // the shrink button's combined dot
    };
    // The states of a group are combined with OR, and only a result of 1 lights the dot: 0 and 1
    // give 1, 1 and 2 give 3, and a lone 2 stays dark. The shrink button repeats the dot only
    // while the bar is hidden, as the first two cases show with equal states.
    const Case cases[] = {
        {{{RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN, 0}, {RedDotType::ROLE_SKILL_LEVELUP, 1}}, true,
         "BottomRight/BottomFunc/0", true, false},
        {{{RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN, 0}, {RedDotType::ROLE_SKILL_LEVELUP, 1}}, false,
         "BottomRight/BottomFunc/0", true, true},
        {{{RedDotType::HERO_ICON, 2}}, false, "BottomRight/BottomFunc/1", false, false},  // only 1 lights
        {{{RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN, 1}, {RedDotType::ROLE_SKILL_LEVELUP, 2}}, false,
         "BottomRight/BottomFunc/0", false, false},  // the group's states OR to 3
        {{{RedDotType::BOX_FREE, 1}}, true, "Right/Chest", true, false},
        {{{RedDotType::LEFT_TASK_2, 1}}, true, "Left/Task", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.barShown ? " bar shown" : " bar hidden"));
        // The states live in a singleton, so without this a dot from one case would enter the OR
        // of the next.
        ClearDots();
        MainUIPanel* hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        if (!c.barShown) {
            hud->OnShrinkHandler(nullptr);
            // The bar is hidden after a short delay. Without waiting it out, the states would
            // arrive while the bar still counts as shown.
            world.Advance(0.15f);
        }
        std::vector<std::vector<uint8_t>> pushed;
        for (const auto& [type, state] : c.states) pushed.push_back({static_cast<uint8_t>(type), state});
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(pushed);
        // activeSelf is needed here. In the hidden bar the button's parents are off, so Active
        // would give false even for a lit dot.
        EXPECT_EQ(Obj(std::string(c.button) + "/Prompt")->activeSelf(), c.dot);
        EXPECT_EQ(Obj("BottomRight/ShrinkBtn/Prompt")->activeSelf(), c.rootDot);
        world.mgr().CloseAllUI();
        world.Step(2);
    }
    ClearDots();
}

TEST_F(MainUIPanelTest, MailStateFollowsUnreadMailOnTheMailButtonAndItsRoot) {
    auto mail = std::make_shared<ReceiveMailInfo>();
    mail->setReadState(0);
    // The list is stored before the HUD opens, so the dot has to come from the HUD's own check
    // during its opening.
    MailData::Instance().SaveMailList({mail});
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::MAIL_UNREAD), 1);
    EXPECT_TRUE(Obj("Right/FunctionPanel/2/Prompt")->activeSelf());
    EXPECT_TRUE(Obj("Right/Function/Prompt")->activeSelf());  // the function panel is hidden
    // The test's pointer and the stored list share one mail record, so marking it read here
    // changes what ShowMailState finds.
    mail->setReadState(1);  // read, then the mail screen closed
    hud->ShowMailState();
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::MAIL_UNREAD), 0);
    EXPECT_FALSE(Obj("Right/FunctionPanel/2/Prompt")->activeSelf());
    EXPECT_FALSE(Obj("Right/Function/Prompt")->activeSelf());
    ClearDots();
}


// ---- chat button, preview line and activity icons --------------------------------------------


TEST_F(MainUIPanelTest, TheChatButtonBlinksWhileUnreadLinesWaitAndShowsItsPointForPrivateOnes) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(ChatSprite(), "message_down");
    ChatMsgReceiver::hasNew = true;
    hud->ShowChat();
    EXPECT_EQ(ChatSprite(), "message_up");  // the first flip at once
    EXPECT_FALSE(Obj("Left/Message/Point")->activeSelf());
    // The sprite flips every 0.7 s. The extra 0.05 s puts each later check just behind a flip: at
    // 0.75 s the one due at 0.7 s, at 1.45 s the one due at 1.4 s.
    world.Advance(0.75f);
    EXPECT_EQ(ChatSprite(), "message_down");
    world.Advance(0.7f);
    EXPECT_EQ(ChatSprite(), "message_up");
    hud->ShowChat();  // a second call does not start a second blinking
    world.Advance(0.7f);
    EXPECT_EQ(ChatSprite(), "message_down");

    // Each of the two flags is tried alone, the other being off, so either one has to be enough
    // for the point.
    for (bool* flag : {&ChatMsgReceiver::hasNewP, &ChatMsgReceiver::hasNewGM}) {
        *flag = true;
        hud->ShowChat();
        EXPECT_TRUE(Obj("Left/Message/Point")->activeSelf());
        *flag = false;
    }
    ChatMsgReceiver::hasNew = false;
    hud->ShowChat();
    EXPECT_EQ(ChatSprite(), "message_down");
    EXPECT_FALSE(Obj("Left/Message/Point")->activeSelf());
    world.Advance(1.5f);
    EXPECT_EQ(ChatSprite(), "message_down");  // stopped

    ChatMsgReceiver::hasNew = ChatMsgReceiver::hasNewP = true;
    hud->ShowChat();
    // Both flags are still set when this is called, so CloseChatRemind has to stop the blinking
    // and hide the point whatever they say.
    hud->CloseChatRemind();  // the chat window closed
    EXPECT_EQ(ChatSprite(), "message_down");
    EXPECT_FALSE(Obj("Left/Message/Point")->activeSelf());
    world.Advance(1.5f);
    EXPECT_EQ(ChatSprite(), "message_down");
}

TEST_F(MainUIPanelTest, ThePreviewLineShowsTheLatestLineAndHidesItselfLeavingOtherTimersAlone) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(Obj("Left/Message/Window")->activeSelf());  // no line yet
    hud->ShowChatMsg(1, 7);  // nothing to show
    EXPECT_FALSE(Obj("Left/Message/Window")->activeSelf());

    // Blinking and a level-up effect are started first, so two other timers are running when the
    // preview line sets and later restarts its own.
    ChatMsgReceiver::hasNew = true;
    hud->ShowChat();
    hud->PlayUpgradeEffect("effect_ui_shengjichenggong");
    ASSERT_EQ(Effects(), 1);
    ChatMsgReceiver::mMainCityMsg = "[3bd3dd][Team][-] Ann: go";
    // Both arguments become part of the window's object name, here Window_6_1234, and the tap
    // handler later reads them back from there. The old path stops matching once a line has been
    // shown.
    hud->ShowChatMsg(6, 1234);
    engine::GameObject* line = world.FindAny(std::string(kHud) + "Left/Message/Window_6_1234");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->activeSelf());
    auto* label = Obj("Left/Message/Window_6_1234/Label")->GetComponent<widgets::UILabel>();
    EXPECT_EQ(label->text(), "[3bd3dd][Team][-] Ann: go");
    // The background follows the text: the printed width, cut to a whole number, plus a fixed 92.
    EXPECT_EQ(Obj("Left/Message/Window_6_1234/Bg")->GetComponent<widgets::UISprite>()->width(),
              static_cast<int>(label->printedSize().x) + 92);

    world.Advance(3.05f);
    EXPECT_EQ(Effects(), 0) << "the level-up effect is still removed after 3 s";
    ChatMsgReceiver::mMainCityMsg = "second";
    hud->ShowChatMsg(5, 0);  // 3 s into the first line's 5 s
    // The same window is reused under a new name, so the pointer taken for the first line stays
    // usable.
    EXPECT_EQ(line->name(), "Window_5_0");
    // On the test's clock the first line starts at 0 s and the second at 3.05 s. At 6.05 s the
    // first line's five seconds are over, yet the window is still up, because hiding has moved to
    // 8.05 s. The last check comes at 8.15 s.
    world.Advance(3.0f);
    EXPECT_TRUE(line->activeSelf()) << "the newer line restarts the hide time";
    EXPECT_NE(ChatSprite(), "") << "the blinking goes on";
    const std::string before = ChatSprite();
    world.Advance(0.7f);
    EXPECT_NE(ChatSprite(), before);
    world.Advance(1.4f);
    EXPECT_FALSE(line->activeSelf());  // 5 s after the second line
}

TEST_F(MainUIPanelTest, ATapOnALineWithoutLinkDoesNothing) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    testsupport::LogCapture log;
    // Until a line is shown, the window has its plain name without the two numbers, so the handler
    // finds no link in it and logs that.
    hud->OnAreaClickHandler(Obj("Left/Message/Window"));  // before any line
    EXPECT_EQ(log.Count("carries no link"), 1u);
    ChatMsgReceiver::mMainCityMsg = "x";
    // The value passes through ShowChatMsg and into the name unchanged. It is the tap that rejects
    // it, since 99999999999 does not fit into 32 bits.
    hud->ShowChatMsg(6, 99999999999);  // beyond 32 bits
    hud->OnAreaClickHandler(Obj("Left/Message/Window_6_99999999999"));
    EXPECT_EQ(log.Count("names no 32-bit role"), 1u);
}

TEST_F(MainUIPanelTest, ActivityIconsFollowTheModelAtSetUpAndThreeSecondsLater) {
    ActivityData& activity = ActivityData::get_Instance();
    GlobalData::Instance().ChannelName = "appstore";
    ActivityDataUpdates::Update_CellPhone(activity, 2);  // the phone gift taken: the channel still shows the icon
    ActivityDataUpdates::Update_FirstCharge(activity, 0);
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Active("TopRight/ActivityRoot/Grid/Icon_5001"));
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5003"));  // no seven days left
    EXPECT_TRUE(Active("TopRight/ActivityRoot/Grid/Icon_5002"));
    EXPECT_EQ(EffectUnder("TopRight/ActivityRoot/Grid/Icon_5002/Effect"), "effect_ui_shouchonglibaotexiao");
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5004"));
    activity.m_HasOneTimeLimitActivity = true;  // a late reply
    // The icons are set once at opening and again at 3 s. The checks at 2.9 s and 3.1 s enclose
    // that moment, so a refresh that comes too early fails as well.
    world.Advance(2.9f);
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5004"));
    world.Advance(0.2f);
    EXPECT_TRUE(Active("TopRight/ActivityRoot/Grid/Icon_5004"));

    // The index does not follow the order of the icon numbers: 3 is Icon_5002 and 1 is Icon_5003.
    hud->SetActivityIconVisible(3, false);
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5002"));
    hud->SetActivityIconVisible(1, true);
    EXPECT_TRUE(Active("TopRight/ActivityRoot/Grid/Icon_5003"));
    hud->SetActivityIconVisible(9, false);  // no such icon: nothing changes
    EXPECT_TRUE(Active("TopRight/ActivityRoot/Grid/Icon_5003"));
    world.mgr().CloseAllUI();
    world.Step(2);

    GlobalData::Instance().ChannelName = "Vesko";
    ActivityDataUpdates::Update_FirstCharge(activity, 2);
    ASSERT_NE(OpenHud(), nullptr);
    // The phone gift still counts as taken, and this channel does not force the icon as the
    // earlier one did, so it stays hidden.
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5001"));
    EXPECT_FALSE(Active("TopRight/ActivityRoot/Grid/Icon_5002"));
}


TEST_F(MainUIPanelTest, TaskDotsReachTheOpenTaskScreenAndAHeldBackTaskEffectPlaysOnce) {
    MainUIPanel* hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // The task window's two tab dots.
    ASSERT_NE(world.mgr().OpenUI("TaskPanel"), nullptr);
    world.Step();
    engine::Transform* tasks = world.mgr().GetOpenUI("TaskPanel");
    ASSERT_NE(tasks, nullptr);
    // Reads the dot's own flag below a tab of the task window, which is outside the HUD and so
    // cannot go through Obj.
    auto dot = [&](const char* tab) {
        return tasks->Find(std::string("RealPanel/TypeBtns/") + tab + "/Prompt")->gameObject()->activeSelf();
    };
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::LEFT_TASK_1), 1);
    EXPECT_TRUE(dot("Main"));
    EXPECT_FALSE(dot("EveryDay"));
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::LEFT_TASK_3), 1);
    EXPECT_TRUE(dot("EveryDay"));
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::LEFT_TASK_1), 2);
    EXPECT_FALSE(dot("Main"));  // only 1 lights
    // At this point the first state is 2 and the third is 1, which combine to 3. The window's tabs
    // each look at a single state, while the HUD button looks at the combination.
    EXPECT_FALSE(Obj("Left/Task/Prompt")->activeSelf()) << "the HUD's button: the three OR to 3";
    world.mgr().CloseUI("TaskPanel");
    world.Step();
    ClearDots();

    // A task-complete effect held back for the HUD.
    engine::GameObject* receivers = engine::GameObject::Create("TaskReceiver");
    receivers->AddComponent<TaskMsgReceiver>();
    hud->ShowTaskComplete();  // nothing held back
    EXPECT_EQ(world.FindAny("UI Root/Camera/Effect"), nullptr);
    // A static flag carries the request from the task messages to the HUD. ShowTaskComplete has to
    // clear it, or the effect would play again at the next call.
    TaskMsgReceiver::ifNeedPlayEffect = true;
    hud->ShowTaskComplete();
    EXPECT_FALSE(TaskMsgReceiver::ifNeedPlayEffect);
    ASSERT_NE(world.FindAny("UI Root/Camera/Effect"), nullptr);
    // The effect hangs directly under the camera and not under the HUD, and it too is gone after
    // about three seconds.
    world.Advance(3.1f);
    EXPECT_EQ(world.FindAny("UI Root/Camera/Effect"), nullptr);
    engine::Destroy(receivers);
}

// Every button of the HUD looks like no other in its picture (its box, its name, its marks),
// with the function menu open as well: a player tells them apart without tapping.
TEST_F(MainUIPanelTest, EveryButtonLooksLikeNoOtherInThePicture) {
    OpenHud();
    world.Step(100);
    struct Shot {
        std::string name;
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };
    // The key is the object and not its name, since two buttons may share a name. A button already
    // stored is skipped on the second pass, so it keeps its first picture.
    std::map<const engine::GameObject*, Shot> shots;  // each button as first seen
    auto take = [&] {
        // An ASSERT inside the lambda leaves just the lambda, and the test goes on. A failed pass
        // would then show up again as too few pictures in the count below.
        auto picture = world.Render();
        ASSERT_TRUE(picture);
        engine::GameObject* root = world.FindAny("UI Root/Camera/MainUIPanel");
        ASSERT_NE(root, nullptr);
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>()) {
            auto* sprite = box->gameObject()->GetComponent<widgets::UISprite>();
            if (sprite == nullptr || !sprite->isVisible() || shots.count(box->gameObject())) continue;
            const engine::Rect r = sprite->screenRect();
            Shot shot{box->gameObject()->name(), static_cast<int>(std::lround(r.width)),
                      static_cast<int>(std::lround(r.height)), {}};
            const int x0 = static_cast<int>(std::lround(r.x));
            // Screen rectangles count upwards from the bottom, picture rows downwards from the
            // top. In a picture 640 high, a button at y 20 with height 60 starts at row 640 - 80 =
            // 560.
            const int y0 = picture->height() - static_cast<int>(std::lround(r.y + r.height));  // rows from the top
            // Points outside the picture are stored as 0 instead of being skipped, so the pixel
            // list keeps width times height entries for a button that is partly off screen.
            for (int y = y0; y < y0 + shot.height; ++y)
                for (int x = x0; x < x0 + shot.width; ++x)
                    shot.pixels.push_back(x >= 0 && y >= 0 && x < picture->width() && y < picture->height()
                                              ? picture->At(x, y)
                                              : 0u);
            shots.emplace(box->gameObject(), std::move(shot));
        }
    };
    take();
    ASSERT_TRUE(world.Tap(std::string(kHud) + "Right/Function"));
    world.Step(100);
    ASSERT_TRUE(Active("Right/FunctionPanel/7"));
    take();
    // Without a minimum, the comparison below would pass just as well when no button had been
    // collected.
    EXPECT_GE(shots.size(), 25u);
    // Each pair is compared once. Buttons of different size already look different, so their
    // pixels are not compared.
    for (auto a = shots.begin(); a != shots.end(); ++a)
        for (auto b = std::next(a); b != shots.end(); ++b)
            if (a->second.width == b->second.width && a->second.height == b->second.height) {
                EXPECT_NE(a->second.pixels, b->second.pixels)
                    << a->second.name << " and " << b->second.name << " look the same";
            }
}

// The city HUD as the picture of a run shows it: the role's head, name and bars, the money bar,
// the buttons of each corner.
TEST_F(MainUIPanelTest, TheHudMatchesItsPicture) {
    OpenHud();
    world.Step(100);  // every opening tween over
    auto picture = world.Render();
    ASSERT_TRUE(picture);
    // The picture contains the fixture's own values, such as the name, the gold and the level.
    // Changing them in the constructor changes the rendering and calls for a new stored picture.
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "city/golden/MainUIPanel.png"));
}

}  // namespace
}  // namespace game::citytest::main_ui_panel_test
