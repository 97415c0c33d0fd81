// The awakening compose panel "AwakenComposeUIPanel" opened through the panel manager of the
// shipped first scene, on the bundled tables: the left half by slot, flag and bag; the right
// half's son layouts, shared supply, compose sequence and navigation; one-key compose planned,
// sent to a game peer and replayed on the test clock; the drop sources, their go buttons, the
// return record and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/ShopPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/ItemTablesCompose.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/NetDelayMgr.h"

namespace game::awaken_compose_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;

// Label, Active, Collider and Progress put this in front of the short paths the tests use; FindAny
// and Tap need it written out.
constexpr const char* kPanel = "UI Root/Camera/AwakenComposeUIPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Hero 35000001 (awakening type 1): quality 1 slot 1 needs 38600001 (5 x 38500001 and
// 1 x 38100001), slot 2 38100001 x5 (no recipe), slot 3 the piece 36000003 (no Prop row).
constexpr int32_t kHeroId = 13;
constexpr int32_t kHeroNo = 35000001;
// Hero 35000002 (awakening type 2): quality 1 slot 1 needs 38600002 (2 x 38600001, 1 x 38200001).
constexpr int32_t kOtherId = 12;
constexpr int32_t kOtherNo = 35000002;

// The sample recipes.
constexpr int32_t kFour = 38600020, kThree = 38600021, kTwo = 38600022, kTwice = 38600023, kFive = 38600024,
                  kOne = 38600025;
// Raw materials of the sample recipes. kRawA also serves as the material whose drop sources are
// looked at, since opening it shows the source list.
constexpr int32_t kRawA = 38100020, kRawB = 38100021, kRawC = 38100022;
// The tree: A from B and C, B from D, D from 2 x kDust, C from 2 x kSand.
constexpr int32_t kA = 38600030, kB = 38600031, kC = 38600032, kD = 38600033, kDust = 38100030,
                  kSand = 38100031;

std::string T(const char* key) {
    return XmlFile::Instance().GetText(key);
}

// The usual course of a test is Own() for the heroes, Bag() for the props, then Open() or Right()
// for the panel. That order matters, because the panel reads both models as it is filled. Tests
// that loop over cases repeat it after ResetModels(), so one case's bag or records do not leak
// into the next.
class AwakenCompose : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // The tables are read afresh for every test because some tests change them in place, for
        // example by clearing a bonus list or adding a Prop row.
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(),
                          LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        ResetModels();
    }
    void TearDown() override {
        // The windows go first, with a frame to finish closing, while the models they may still
        // read hold their data.
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
        XmlFile::Reset();
    }
    // Empties the singletons the panel reads, together with the return record that a go button
    // leaves behind.
    static void ResetModels() {
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        NewPveData::Instance().GetBattleDetailList().clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        AdvancedEquipTipData::ResetGetAwakenMaterial();
    }

    // The role: main hero (level `level`), hero 13 and hero 12 at `quality`.
    void Own(uint8_t quality = 1, int16_t level = 25) {
        // `level` goes to hero 11 alone, the other two stay at 30; the go-button test uses it to
        // fall just short of a function's opening level. `quality` goes to heroes 13 and 12 and
        // picks which materials their slots ask for.
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const peers::hero::RosterHero& h :
             {peers::hero::RosterHero{11, 30000001, level, 1, 1, 0, {}},
              peers::hero::RosterHero{kHeroId, kHeroNo, 30, 2, quality, 1, {}},
              peers::hero::RosterHero{kOtherId, kOtherNo, 30, 3, quality, 1, {}}})
            dic.Add(h.heroId, peers::hero::RosterHeroRecord(h));
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        RoleData::Instance().set_RoleDetail(detail);
        // Taken from the detail record itself, so both places RoleData offers speak of the same
        // role.
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // The prop bag: item number -> count (ids 600 and up).
    void Bag(const std::vector<std::pair<int32_t, int32_t>>& items) {
        std::vector<std::shared_ptr<BagItemRe>> list;
        int32_t id = 600;
        // Ids follow the order of the list: with three items they are 600, 601 and 602. The peer
        // scripts below rely on this when they report those entries as spent.
        for (auto [no, count] : items) list.push_back(peers::hero::Item(id++, 5, no, count));
        // A second call thus replaces the bag and does not add to it, which is how a test plays
        // the bag change of a reply.
        BagItemData::Instance().Clear();
        BagItemData::Instance().InitBagItemList(list);
    }
    AwakenComposeUIPanel* Open(int32_t heroId, int32_t type, uint8_t flag) {
        Transform* t = world.mgr().OpenUI(AwakenComposeUIPanel::kPanelName);
        auto* panel = t ? t->gameObject()->GetComponent<AwakenComposeUIPanel>() : nullptr;
        if (!panel) return nullptr;
        // The hero has to be set before Init, which looks up the material by that hero's number
        // and quality. The hero must be owned, as the lookup's result is used unchecked; Own() has
        // to come first.
        panel->SetHeroInfoRe(HeroData::Instance().GetHeroDic().GetByKey(heroId)->getHeroInfo());
        panel->Init(type, flag);
        world.Step();
        return panel;
    }
    // The panel with its right half open on `no`.
    AwakenComposeUIPanel* Right(int32_t no) {
        AwakenComposeUIPanel* panel = Open(kHeroId, 1, 0);
        if (!panel) return nullptr;
        // Opens the right half on the slot's own material, which becomes the first entry of the
        // sequence.
        panel->BackRightPanel();
        // The slot's material is already shown, so asking for it again is skipped. Any other
        // material becomes the second entry: Right(kFour) leaves the sequence 38600001, kFour.
        if (no != panel->materialNo) panel->InitRightPanel(no, false, true);
        world.Step();
        return panel;
    }
    std::string Label(const std::string& path) { return world.LabelText(std::string(kPanel) + path); }
    bool Active(const std::string& path) {
        GameObject* go = world.FindAny(std::string(kPanel) + path);
        // False for a missing object as well as for a hidden one.
        return go && go->activeInHierarchy();
    }
    bool Collider(const std::string& path) {
        GameObject* go = world.FindAny(std::string(kPanel) + path);
        auto* c = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
    // The text reads owned/needed. The slot is a digit in the layouts for three and four materials
    // and "MaterialHead" in the one for a single material.
    std::string Progress(const std::string& layout, const std::string& slot) {
        return Label("Right/SonMaterials/" + layout + "/" + slot + "/1/LabelProgress");
    }
    // Adds a stage record with the fights left. Type 1 is the normal stage and 2 the elite one.
    // Without a record of its type and numbers a stage counts as locked.
    static void Record(uint8_t type, int16_t chapter, int32_t battle, int32_t left) {
        auto r = std::make_shared<BattleDetailRe>();
        r->setChapterType(type);
        r->setChapterNo(chapter);
        r->setBattleNo(battle);
        r->setCanFightNum(left);
        NewPveData::Instance().GetBattleDetailList().push_back(r);
    }

    testing::ShippedWorld world;
    testsupport::LogCapture log;
};

// ---- opening and the left half ----------------------------------------------------------------

TEST_F(AwakenCompose, InitShowsTheSlotsMaterialByFlagAndBag) {
    struct Case {
        const char* name;
        int32_t type;
        uint8_t flag;
        std::vector<std::pair<int32_t, int32_t>> bag;
        // For a hero of quality 1, flag 0 shows the material of the current quality with a button,
        // flag 1 that of the next quality without one, and flag 2 the current one without a
        // button.
        int32_t materialNo;     // 0: Init stopped before the material
        const char* labelName;  // "" when it stopped before the name
        const char* caption;    // nullptr: the left button hidden
        bool property;          // the property line shown
    };
    const Case cases[] = {
        {"enough owned: wear", 1, 0, {{38600001, 1}}, 38600001, "觉醒精华", "NewHero_Wear_Equip", true},
        {"short, with a recipe: compose", 1, 0, {}, 38600001, "觉醒精华", "NewHero_Compose_Show", true},
        {"short, no recipe: the sources",
         2,
         0,
         {{38100001, 4}},
         38100001,
         "小经验丹",
         "NewHero_Compose_Check_From",
         true},
        {"the next quality, no button", 1, 1, {}, 38600002, "觉醒石", nullptr, true},
        {"the current quality, no button", 1, 2, {{38600001, 9}}, 38600001, "觉醒精华", nullptr, true},
        {"an equipment piece, named by its Prop row", 3, 0, {}, 36000003, "铜盔", "", true},
        {"no material of the type stops", 9, 0, {}, 0, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the models are emptied before each; otherwise the bag of
        // one case would decide the caption of the next.
        ResetModels();
        Own();
        Bag(c.bag);
        AwakenComposeUIPanel* panel = Open(kHeroId, c.type, c.flag);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->materialNo, c.materialNo);
        EXPECT_EQ(Label("Left/Material/LabelName"), c.labelName);
        EXPECT_FALSE(Active("Right")) << "the right half starts hidden";
        // Three outcomes: nullptr demands a hidden button, a text demands that caption, and an
        // empty text leaves the button unchecked.
        if (c.caption == nullptr) {
            EXPECT_FALSE(Active("Left/ButtonCompose"));
        } else if (*c.caption) {
            EXPECT_TRUE(Active("Left/ButtonCompose"));
            EXPECT_EQ(Label("Left/ButtonCompose/Label"), T(c.caption));
            // The label shows the count owned: 4 in the third case, where the slot asks for 5, and
            // 0 with an empty bag.
            EXPECT_EQ(Label("Left/Material/LabelNum"),
                      XmlFile::Instance().GetText("NewHero_Hero_Own_Prop_Num",
                                                  {std::to_string(c.bag.empty() ? 0 : c.bag[0].second)}));
        }
        // Skipped when Init stopped early, since the property line is then not filled.
        if (*c.labelName) {
            EXPECT_EQ(Active("Left/Property"), c.property);
            if (c.property) {
                EXPECT_NE(Label("Left/Property/LabelProperty").find("+"), std::string::npos)
                    << Label("Left/Property/LabelProperty");
            }
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
    // A quality whose bonus entry gives the slot nothing hides the property line.
    auto& colours = const_cast<HeroUpColorInfor&>(*XmlFile::Instance().GetHeroUpColorEvo(kHeroNo));
    // The hero has quality 1 and the panel is opened with flag 1 below, so the bonus it reads is
    // that of quality 2.
    for (auto& grade : colours.upgradesList)
        if (grade.Level == 2) grade.ActivityPropertyList.clear();
    ResetModels();
    Own();
    ASSERT_NE(Open(kHeroId, 1, 1), nullptr);
    EXPECT_EQ(Label("Left/Material/LabelName"), "觉醒石");
    EXPECT_FALSE(Active("Left/Property"));
    world.mgr().CloseAllUI();
    world.Step();

    // A piece that no Prop row names stops before its name.
    constexpr int32_t kUnlisted = 36999999;
    // Makes sure the number really has no Prop row, without which the check below would prove
    // nothing.
    ASSERT_EQ(XmlFile::Instance().GetPropInfo(kUnlisted), nullptr);
    // Pointers into the cost tables, so the numbers can be swapped and put back in place. The
    // type-3 pieces of the five levels are gathered for all awakening types, so it does not matter
    // which one the hero has.
    std::vector<HeroUpCostInfo::NeedMaterial*> renamed;
    for (uint8_t level = 1; level <= 5; ++level)
        if (const HeroUpCostInfo* cost = XmlFile::Instance().GetHeroUpCostInfo(level))
            for (auto& [awakenType, list] : const_cast<HeroUpCostInfo&>(*cost).MaterialDic)
                for (auto& m : list)
                    if (m.Type == 3) renamed.push_back(&m);
    std::vector<int32_t> was;
    // std::exchange writes the unlisted number and returns the old one, so `was` runs in step with
    // `renamed` and the two can be matched by index afterwards.
    for (auto* m : renamed) was.push_back(std::exchange(m->No, kUnlisted));
    ResetModels();
    Own();
    AwakenComposeUIPanel* unlisted = Open(kHeroId, 3, 0);
    ASSERT_NE(unlisted, nullptr);
    // The material is taken before its name is looked up, so the number is set although the label
    // stays empty.
    EXPECT_EQ(unlisted->materialNo, kUnlisted);
    EXPECT_EQ(Label("Left/Material/LabelName"), "");
    for (size_t i = 0; i < renamed.size(); ++i) renamed[i]->No = was[i];
}

// ---- the wear button against the game peer ---------------------------------------------------

class AwakenComposePeer : public AwakenCompose {
protected:
    void SetUp() override {
        // The base comes first: it loads the tables and checks the world, whose frames the
        // connecting below needs.
        AwakenCompose::SetUp();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The same role id that Own() gives to the role's detail record.
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        // The panels close while the connection still exists; it is dropped after them.
        AwakenCompose::TearDown();
        testing::ResetGameConnection();
    }
    // The whole payload of the first such message, header included, or nothing. Tests compare its
    // tail with the body they expect.
    std::vector<uint8_t> Body(int32_t id) const {
        for (const auto& r : peer.received())
            if (r.id == id) return r.payload;
        return {};
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    bool Until(const std::function<bool()>& done) {
        return testing::RunFramesUntil(done, [this] { world.Step(); });
    }
    peers::GamePeer peer;
};

TEST_F(AwakenComposePeer, EnoughOwnedWearsAndTheReplyClosesThePanel) {
    Own();
    Bag({{38600001, 2}});
    // The factory makes the empty record that the request is read into; the second function builds
    // the answer from the fields found there.
    peer.OnRequestReplies(
        0xA453, [] { return std::make_shared<OperateEquipReq>(); },
        [](const MessageBody* body) {
            // The cast holds because the factory above makes exactly this type.
            const auto& req = static_cast<const OperateEquipReq&>(*body);
            return std::vector<peers::GamePeer::Outgoing>{
                {0xA454, peers::hero::EquipOperated(req.getHeroId(), 1400, req.getEquipId(), "",
                                                    req.getAction(), req.getEquipType())}};
        });
    ASSERT_NE(Open(kHeroId, 1, 0), nullptr);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Left/ButtonCompose"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA453));
    // heroId 13, equipId "600" (the bag entry's id as text), equipType 1, action 1.
    const std::vector<uint8_t> body{/*heroId*/ 0,    0, 0, 13, /*equipId*/ 0, 3, '6', '0', '0',
                                    /*equipType*/ 1,
                                    /*action*/ 1};
    const std::vector<uint8_t> payload = Body(0xA453);
    // The length is checked first, as the next line steps back from the end by the body's size,
    // which on a shorter payload would leave the buffer. The text "600" appears in the body as a
    // two-byte length, 0 and 3, followed by its characters.
    ASSERT_GE(payload.size(), body.size());
    EXPECT_EQ(std::vector<uint8_t>(payload.end() - static_cast<long>(body.size()), payload.end()), body);
    // The panel is not closed by the tap itself but by the peer's reply, so frames run until its
    // instance is gone.
    ASSERT_TRUE(Until([] { return AwakenComposeUIPanel::Instance() == nullptr; }));
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(AwakenComposeUIPanel::kPanelName)) << "the reply closed the panel";
    const auto& worn = HeroData::Instance().GetHeroDic().GetByKey(kHeroId)->getEquipList();
    ASSERT_EQ(worn.size(), 1u);
    // Request and reply name the piece by its bag id "600"; the hero nevertheless ends up wearing
    // item number 38600001.
    EXPECT_EQ(worn[0]->getEquipInfo()->getEquipNo(), 38600001);
}

TEST_F(AwakenCompose, NotEnoughOwnedTogglesTheRightHalf) {
    Own();
    Bag({});
    AwakenComposeUIPanel* panel = Open(kHeroId, 1, 0);
    ASSERT_NE(panel, nullptr);
    // The same handler opens and closes the right half, depending on whether it is shown.
    panel->OnShowRightHandle(nullptr);
    world.Step();
    EXPECT_TRUE(Active("Right"));
    // The left half moves 245 to the left to make room, and back to the centre when the right half
    // closes.
    EXPECT_EQ(panel->leftPanel->localPosition(), (engine::Vector3{-245, 0, 0}));
    EXPECT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38600001}));
    panel->OnShowRightHandle(nullptr);
    world.Step();
    EXPECT_FALSE(Active("Right"));
    EXPECT_EQ(panel->leftPanel->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(panel->GetRightPanelMaterials().empty()) << "closing frees the sequence";
}

// ---- the right half -------------------------------------------------------------------------

TEST_F(AwakenCompose, SonLayoutsByTheNumberOfSonMaterials) {
    struct Case {
        int32_t no;
        const char* layout;                                      // nullptr: none drawn
        // The bag holds one kRawA and nothing else. kFour therefore shows 1/1 in its first slot
        // and 0/1 in the others, and kTwo, which needs two of it, shows 1/2.
        std::vector<std::pair<const char*, std::string>> slots;  // slot -> progress
        std::vector<const char*> hidden;
    };
    const Case cases[] = {
        {kFour, "4SonMaterials", {{"1", "1/1"}, {"2", "0/1"}, {"3", "0/1"}, {"4", "0/1"}}, {}},
        {kThree, "3SonMaterials", {{"1", "1/1"}, {"2", "0/1"}, {"3", "0/1"}}, {}},
        {kTwo, "3SonMaterials", {{"1", "1/2"}, {"3", "0/1"}}, {"2"}},
        {kOne, "1SonMaterials", {{"MaterialHead", "1/3"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        ResetModels();
        Own();
        Bag({{kRawA, 1}});
        AwakenComposeUIPanel* panel = Right(c.no);
        ASSERT_NE(panel, nullptr);
        // At most one layout may be active. Two materials borrow the layout for three and use its
        // outer slots 1 and 3, with slot 2 hidden.
        for (const char* layout : {"4SonMaterials", "3SonMaterials", "1SonMaterials"})
            EXPECT_EQ(Active(std::string("Right/SonMaterials/") + layout), std::string(layout) == c.layout)
                << layout;
        for (const auto& [slot, progress] : c.slots) EXPECT_EQ(Progress(c.layout, slot), progress) << slot;
        for (const char* slot : c.hidden)
            EXPECT_FALSE(Active(std::string("Right/SonMaterials/") + c.layout + "/" + slot));
        EXPECT_TRUE(Active("Right/ButtonCompose"));
        EXPECT_FALSE(Active("Right/MaterialFrom"));
        // The plain caption: nothing between the raw materials and the shown item could be made
        // first.
        EXPECT_EQ(Label("Right/ButtonCompose/Label"), T("NewHero_Compose"));
        world.mgr().CloseAllUI();
        world.Step();
    }
    // Five son materials: none drawn, logged.
    ResetModels();
    Own();
    Bag({});
    // Cleared so that the message found below stems from this opening.
    log.Clear();
    // The panel still opens; it merely draws no layout for a number of materials it has none for.
    ASSERT_NE(Right(kFive), nullptr);
    EXPECT_TRUE(log.Contains("has 5 son materials; none drawn"));
}

TEST_F(AwakenCompose, ASonListedTwiceSharesAShortSupplyEarlierSlotsFirst) {
    struct Case {
        // kTwice needs kRawA twice, two pieces each time, so 4 in total. With 3 owned the supply
        // is short: slot 1 takes 2 and slot 3 gets the remaining 1. With 7 it is enough, and both
        // slots show the full 7. With 0 both show 0/2.
        int32_t owned;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{3, "2/2", "1/2"}, Case{7, "7/2", "7/2"}, Case{0, "0/2", "0/2"}}) {
        SCOPED_TRACE(c.owned);
        ResetModels();
        Own();
        Bag({{kRawA, c.owned}, {kRawB, 1}});
        AwakenComposeUIPanel* panel = Right(kTwice);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Progress("3SonMaterials", "1"), c.first);
        // The other material sits in the middle slot and is counted on its own, whatever the
        // supply of kRawA.
        EXPECT_EQ(Progress("3SonMaterials", "2"), "1/1");
        EXPECT_EQ(Progress("3SonMaterials", "3"), c.second);
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(AwakenCompose, TheSequenceRecordsThePathAndJumpsBack) {
    Own();
    Bag({});
    AwakenComposeUIPanel* panel = Right(38600001);  // the slot's own material
    ASSERT_NE(panel, nullptr);
    auto* bar = panel->topScrollView->horizontalScrollBar.get();
    ASSERT_NE(bar, nullptr);
    // The slot's own material is entry 0, so after these three the newest entry has index 3 and
    // the bar is still at the start. One more entry brings it to the end.
    for (int32_t no : {kFour, kThree, kTwo}) panel->InitRightPanel(no, false, true);
    EXPECT_EQ(bar->value(), 0.0f) << "index 3";
    panel->InitRightPanel(kOne, false, true);
    EXPECT_EQ(bar->value(), 1.0f) << "index 4";
    EXPECT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38600001, kFour, kThree, kTwo, kOne}));
    EXPECT_EQ(panel->GetSelectMaterialNo(), kOne);
    // The background marks the newest entry, while the arrow stands on the entry before it,
    // pointing on to the next.
    EXPECT_TRUE(Active("Right/ScrollViewTop/Grid/4/SpriteBg"));
    EXPECT_FALSE(Active("Right/ScrollViewTop/Grid/3/SpriteBg"));
    EXPECT_TRUE(Active("Right/ScrollViewTop/Grid/3/SpriteNext"));

    // The newest entry shows the same material again; an earlier one drops what came after.
    GameObject* newest = world.FindAny(std::string(kPanel) + "Right/ScrollViewTop/Grid/4/Head/4");
    ASSERT_NE(newest, nullptr);
    panel->OnMaterialHandle(newest);
    EXPECT_EQ(panel->GetRightPanelMaterials().size(), 5u);
    // Jumping to entry 1 keeps entries 0 and 1 and drops 2 to 4, so kFour is shown again with its
    // own layout.
    panel->OnMaterialHandle(world.FindAny(std::string(kPanel) + "Right/ScrollViewTop/Grid/1/Head/1"));
    EXPECT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38600001, kFour}));
    EXPECT_EQ(panel->GetSelectMaterialNo(), kFour);
    EXPECT_FALSE(Active("Right/ScrollViewTop/Grid/2"));
    EXPECT_TRUE(Active("Right/SonMaterials/4SonMaterials"));
    // A sequence icon whose name is no index: logged, nothing else.
    newest->set_name("x");
    log.Clear();
    panel->OnMaterialHandle(newest);
    EXPECT_TRUE(log.Contains("is no entry index"));
    EXPECT_EQ(panel->GetRightPanelMaterials().size(), 2u);
}

TEST_F(AwakenCompose, TheBackButtonIsHiddenWithOneEntry) {
    Own();
    Bag({});
    // The slot's material has no recipe, so the right half shows where it drops in place of a
    // layout and a compose button.
    AwakenComposeUIPanel* panel = Open(kHeroId, 2, 0);  // 38100001: no recipe
    ASSERT_NE(panel, nullptr);
    panel->BackRightPanel();
    world.Step();
    EXPECT_TRUE(Active("Right/MaterialFrom"));
    EXPECT_FALSE(Active("Right/SonMaterials"));
    EXPECT_FALSE(Active("Right/ButtonCompose"));
    EXPECT_FALSE(Active("Right/MaterialFrom/ButtonBack"));
    // With a second entry there is something to go back to, so the button appears. Pressing it
    // drops the newest entry and returns to 38100001.
    panel->InitRightPanel(kRawA, false, true);
    EXPECT_TRUE(Active("Right/MaterialFrom/ButtonBack"));
    panel->OnMaterialBackHandle(nullptr);
    EXPECT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38100001}));
}

// ---- the compose plan and its run -------------------------------------------------------------

TEST_F(AwakenCompose, TheTreeIsPlannedInPreOrderAndReplayedDeepestFirst) {
    Own();
    // Exactly enough: D takes both kDust, C takes both kSand, and B and A are then made from what
    // the steps before produced.
    Bag({{kDust, 2}, {kSand, 2}});
    AwakenComposeUIPanel* panel = Right(kA);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label("Right/ButtonCompose/Label"), T("NewHero_OneKey_Compose"));
    // The result 2 stands for a compose that must first make some of its materials, in line with
    // the one-key caption above.
    ASSERT_EQ(ItemTablesCompose::CheckIsCanCompose(XmlFile::Instance(), kA, 1, 1), 2);
    std::vector<int32_t> plan = panel->composeProcessNoList;
    // A comes first, then B with D below it, then C. Read backwards this is C, D, B, A, which puts
    // every material before the one that needs it.
    EXPECT_EQ(plan, (std::vector<int32_t>{kA, kB, kD, kC}));

    // The success reply: the planned materials join the sequence behind A; one step every 0.6 s.
    panel->ComposePocess();
    EXPECT_TRUE(panel->isProcess);
    // Both buttons are off during the run, as a second request or a closing of the right half
    // would cut into it.
    EXPECT_FALSE(Collider("Right/ButtonCompose"));
    EXPECT_FALSE(Collider("Left/ButtonCompose"));
    EXPECT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38600001, kA, kB, kD, kC}));
    std::vector<std::string> shown;
    const std::string names[] = {"觉醒砂石", "觉醒尘石", "觉醒灵石", "觉醒神石"};
    for (int step = 0; step < 4; ++step) {
        // The extra 0.05 s puts the samples just behind the ticks: at 0.65, 1.25, 1.85 and 2.45 s
        // for ticks at 0.6, 1.2, 1.8 and 2.4 s. No sample lands on a tick, where rounding could
        // decide.
        world.Advance(step == 0 ? 0.65f : 0.6f);
        shown.push_back(Label("Right/LabelName"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>(std::begin(names), std::end(names)))) << "C, D, B, then A";
    EXPECT_TRUE(panel->isProcess) << "A's step is not the end";
    // 3.05 s in total, just past the fifth tick, which shows no material but clears the plan and
    // gives the buttons back.
    world.Advance(0.6f);
    EXPECT_FALSE(panel->isProcess) << "the first tick after A ends the run";
    EXPECT_TRUE(panel->composeProcessNoList.empty());
    EXPECT_TRUE(Collider("Right/ButtonCompose"));
}

TEST_F(AwakenCompose, APlainComposeRunsOnItsTimes) {
    Own();
    Bag({{kRawA, 3}});
    AwakenComposeUIPanel* panel = Right(kOne);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ItemTablesCompose::CheckIsCanCompose(XmlFile::Instance(), kOne, 1, 1), 0);
    // With the raw material at hand the plan is the item itself, so the run takes the timed
    // animation and not the step-by-step replay.
    EXPECT_EQ(panel->composeProcessNoList, (std::vector<int32_t>{kOne}));
    const std::string sprite = "Right/SonMaterials/1SonMaterials/MaterialHead/1/Sprite";
    // The change comes before the run starts, so from here on the bag has no kRawA left. The 3/3
    // seen below can thus come only from the run holding back the real count.
    Bag({{kOne, 1}});  // the reply's bag change: the material spent, one made
    panel->ComposePocess();
    // The advances add up to the times in the notes: 0.55, 0.65, 0.95, 1.25 and 1.5 s. Each lies a
    // little before or after an event of the run.
    world.Advance(0.55f);
    EXPECT_FALSE(Active(sprite));
    world.Advance(0.1f);  // 0.65 s
    EXPECT_TRUE(Active(sprite)) << "the flight starts at 0.6 s";
    EXPECT_EQ(Progress("1SonMaterials", "MaterialHead"), "3/3") << "full counts during the run";
    world.Advance(0.3f);  // 0.95 s
    // The flying icon is hidden again by the time the effect is on.
    EXPECT_FALSE(Active(sprite));
    EXPECT_TRUE(Active("Right/Material/Effect/effect_ui_kuangtexiao")) << "the effect at 0.9 s";
    EXPECT_FALSE(Collider("Right/ButtonCompose"));
    world.Advance(0.3f);  // 1.25 s
    EXPECT_TRUE(Collider("Right/ButtonCompose")) << "the buttons are back at 1.2 s";
    EXPECT_FALSE(panel->isProcess);
    // The run is over and the buttons work, yet the counts stay full for another moment; they
    // change at a time of their own.
    EXPECT_EQ(Progress("1SonMaterials", "MaterialHead"), "3/3");
    world.Advance(0.25f);  // 1.5 s
    EXPECT_EQ(Progress("1SonMaterials", "MaterialHead"), "0/3") << "the real counts at 1.45 s";
    EXPECT_FALSE(Active("Right/Material/Effect/effect_ui_kuangtexiao"));
}

TEST_F(AwakenCompose, TooLittleForTheChainTipsAndSendsNothing) {
    Own();
    // One kDust where D needs two, and no kSand at all, so neither branch of the tree can be made.
    Bag({{kDust, 1}});
    AwakenComposeUIPanel* panel = Right(kA);
    ASSERT_NE(panel, nullptr);
    panel->OnComposeItemHandle(nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), T("NewHero_Hero_Material_Not_Enough"));
    // The failed check must leave no half-built plan behind, or the next run would replay it.
    EXPECT_TRUE(panel->composeProcessNoList.empty());
    EXPECT_TRUE(Collider("Right/ButtonCompose"));
}

TEST_F(AwakenComposePeer, ComposeSendsOneRequestAndTheReplyPlaysTheRun) {
    Own();
    Bag({{kDust, 2}, {kSand, 2}});
    peer.OnRequestReplies(
        0xD122, [] { return std::make_shared<ComposeChipReq>(); },
        [](const MessageBody* body) {
            const auto& req = static_cast<const ComposeChipReq&>(*body);
            // Ids 600 and 601 are the entries Bag() made from kDust and kSand, in that order. A
            // count of 0 reports them as used up, and 700 is the newly made item.
            auto bag = peers::hero::ItemsChanged({peers::hero::Item(600, 5, kDust, 0),
                                                  peers::hero::Item(601, 5, kSand, 0),
                                                  peers::hero::Item(700, 5, req.getItemNo(), 1)});
            auto made = std::make_shared<ComposeChipResp>();
            made->setResult(1);
            made->setItemNo(req.getItemNo());
            made->setItemId(700);
            // The bag change goes out before the compose reply that starts the run, so the real
            // counts are in place when the run comes to show them.
            return std::vector<peers::GamePeer::Outgoing>{{0xD101, bag}, {0xD123, made}};
        });
    AwakenComposeUIPanel* panel = Right(kA);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Right/ButtonCompose"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD122));
    // The plan is ready before the reply arrives and is kept until then, as the reply names just
    // the finished item.
    EXPECT_EQ(panel->composeProcessNoList, (std::vector<int32_t>{kA, kB, kD, kC}));
    ASSERT_TRUE(Until([panel] { return panel->isProcess; }));
    // Four steps and the closing tick take 5 x 0.6 = 3.0 s, so this goes past the end.
    world.Advance(3.5f);
    EXPECT_EQ(Count(0xD122), 1u) << "one request for the shown material";
    // The item number as four bytes, high byte first. The materials in between are not sent; the
    // peer works from the number of the shown item.
    const std::vector<uint8_t> body{0x02, 0x4C, 0xFD, 0x5E};  // 38600030
    const std::vector<uint8_t> payload = Body(0xD122);
    ASSERT_GE(payload.size(), body.size());
    EXPECT_EQ(std::vector<uint8_t>(payload.end() - 4, payload.end()), body);
    EXPECT_FALSE(panel->isProcess);
    EXPECT_EQ(Label("Right/LabelName"), "觉醒神石");
    // B was made and used within the compose and is not in the peer's bag change, so A's first
    // material counts 0 again.
    EXPECT_EQ(Progress("3SonMaterials", "1"), "0/1") << "A's real counts";
    NetDelayMgr::Instance().CloseLoadingUI();
}

// From the slot of hero 12 (quality 1: 38600002 = 2 x 38600001 + 38200001) with what the missing
// 38600001 is made of in the bag: the right half, one compose, the reply's bag change and run end
// on the real counts and a wear caption; the left button wears it and the reply closes the panel.
TEST_F(AwakenComposePeer, TheSlotsPieceIsComposedFromTheBagThenWorn) {
    Own();
    // Two pieces of 38600001 take 2 x 5 of 38500001 and 2 x 1 of 38100001, so together with the
    // single 38200001 the bag holds exactly what one 38600002 costs.
    Bag({{38500001, 10}, {38100001, 2}, {38200001, 1}});
    peer.OnRequestReplies(
        0xD122, [] { return std::make_shared<ComposeChipReq>(); },
        [](const MessageBody* body) {
            const auto& req = static_cast<const ComposeChipReq&>(*body);
            // The three entries of Bag() are used up and the finished piece comes in under id 700,
            // the id that the wear request further down must carry.
            auto bag = peers::hero::ItemsChanged(
                {peers::hero::Item(600, 5, 38500001, 0), peers::hero::Item(601, 5, 38100001, 0),
                 peers::hero::Item(602, 5, 38200001, 0), peers::hero::Item(700, 5, req.getItemNo(), 1)});
            auto made = std::make_shared<ComposeChipResp>();
            made->setResult(1);
            made->setItemNo(req.getItemNo());
            made->setItemId(700);
            return std::vector<peers::GamePeer::Outgoing>{{0xD101, bag}, {0xD123, made}};
        });
    peer.OnRequestReplies(
        0xA453, [] { return std::make_shared<OperateEquipReq>(); },
        [](const MessageBody* body) {
            const auto& req = static_cast<const OperateEquipReq&>(*body);
            return std::vector<peers::GamePeer::Outgoing>{
                {0xA454, peers::hero::EquipOperated(req.getHeroId(), 1400, req.getEquipId(), "", 1,
                                                    req.getEquipType())}};
        });
    // Hero 12 has awakening type 2, so the same slot asks for a different material than hero 13's.
    AwakenComposeUIPanel* panel = Open(kOtherId, 1, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label("Left/ButtonCompose/Label"), T("NewHero_Compose_Show"));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Left/ButtonCompose"));
    EXPECT_TRUE(Active("Right"));
    // None of the two 38600001 is owned yet, while the 38200001 is there. As the missing pieces
    // can be made from the bag, the button offers the one-key compose.
    EXPECT_EQ(Progress("3SonMaterials", "1"), "0/2");
    EXPECT_EQ(Progress("3SonMaterials", "3"), "1/1");
    EXPECT_EQ(Label("Right/ButtonCompose/Label"), T("NewHero_OneKey_Compose"));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Right/ButtonCompose"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD122));
    ASSERT_TRUE(Until([panel] { return panel->isProcess; }));
    // Long enough for the replay to finish and for the left half to pick up the new bag.
    world.Advance(2.5f);
    EXPECT_EQ(Count(0xD122), 1u);
    EXPECT_FALSE(panel->isProcess);
    EXPECT_EQ(Label("Left/Material/LabelNum"),
              XmlFile::Instance().GetText("NewHero_Hero_Own_Prop_Num", {"1"}));
    // The same button has changed its job: with the piece owned it now wears it and no longer
    // opens or closes the right half.
    EXPECT_EQ(Label("Left/ButtonCompose/Label"), T("NewHero_Wear_Equip"));
    EXPECT_EQ(Progress("3SonMaterials", "1"), "0/2") << "A's real counts";
    EXPECT_EQ(Progress("3SonMaterials", "3"), "0/1");
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Left/ButtonCompose"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA453));
    // The id "700" shows that the piece just composed is worn, not one of the entries the bag
    // began with.
    const std::vector<uint8_t> body{
        /*heroId*/ 0, 0, 0, 12, /*equipId*/ 0, 3, '7', '0', '0', /*equipType*/ 1, /*action*/ 1};
    const std::vector<uint8_t> payload = Body(0xA453);
    ASSERT_GE(payload.size(), body.size());
    EXPECT_EQ(std::vector<uint8_t>(payload.end() - static_cast<long>(body.size()), payload.end()), body);
    ASSERT_TRUE(Until([] { return AwakenComposeUIPanel::Instance() == nullptr; }));
    const auto& worn = HeroData::Instance().GetHeroDic().GetByKey(kOtherId)->getEquipList();
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->getEquipInfo()->getEquipNo(), 38600002);
    NetDelayMgr::Instance().CloseLoadingUI();
}

TEST_F(AwakenComposePeer, ARefusedComposeShowsTheErrorAndGivesTheButtonBack) {
    Own();
    Bag({{kRawA, 3}});
    // Carries a result other than 1 and no item, and no bag change is sent with it.
    auto refused = std::make_shared<ComposeChipResp>();
    refused->setResult(5);
    peer.OnMessage(0xD122, 0xD123, refused);
    AwakenComposeUIPanel* panel = Right(kOne);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Right/ButtonCompose"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD122));
    // The collider coming back is the sign that the reply has been handled; without it a refused
    // compose would leave the panel stuck.
    ASSERT_TRUE(Until([this] { return Collider("Right/ButtonCompose"); }));
    EXPECT_TRUE(panel->composeProcessNoList.empty());
    EXPECT_FALSE(panel->isProcess);
    EXPECT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38600001, kOne}))
        << "the sequence stays";
    // Nothing was spent, so the three kRawA are still counted.
    EXPECT_EQ(Progress("1SonMaterials", "MaterialHead"), "3/3");
}

// ---- the drop sources -------------------------------------------------------------------------

TEST_F(AwakenCompose, SourcesListTheirRowsByKind) {
    struct Case {
        const char* name;
        // Chapter type, chapter, battle and fights left, in the order Record() takes them.
        std::vector<std::tuple<uint8_t, int16_t, int32_t, int32_t>> records;
        const char* elite;  // the elite row's chapter text
        bool eliteOpen;
    };
    const std::string elite = "[452916]1" + T("HeroSoulPanel_Elite");
    // The text for a locked stage. The bracketed codes are label colours, each ended by [-], so
    // they are part of the text compared here.
    const std::string locked = "[692c00]([-][ca3601]" + T("HeroSoulPanel_UnOpen") + "[-][692c00])";
    const Case cases[] = {
        {"1 of 3 left",
         {{1, 1, 10101, 5}, {2, 1, 20101, 1}},
         "[-][692c00]([-][ca3601]1[-][692c00] / 3)",
         true},
        {"no elite record", {{1, 1, 10101, 5}}, nullptr, false},
        // Only the normal stage of the elite row's numbers is open: the elite row stays locked.
        {"a normal record of the same numbers", {{1, 1, 20101, 5}, {1, 1, 10101, 5}}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        Own();
        Bag({});
        for (auto [type, chapter, battle, left] : c.records) Record(type, chapter, battle, left);
        AwakenComposeUIPanel* panel = Right(kRawA);
        ASSERT_NE(panel, nullptr);
        // A row is named kind_type_chapter_battle: 1_2_1_20101 is the elite stage 20101 of chapter
        // 1. Kinds without a stage have zeros, as in 9_0_0_0.
        const std::string grid = "Right/MaterialFrom/ScrollView/Grid/";
        EXPECT_FALSE(Active("Right/MaterialFrom/LabelNoWay"));
        EXPECT_EQ(Label(grid + "1_1_1_10101/Info/LabelChapter"), "[452916]1");
        EXPECT_EQ(Label(grid + "1_1_1_10101/Info/LabelChapterName"), "[452916]初战");
        // Without an elite record the row must carry the locked text, even if a normal record has
        // the same chapter and battle. This holds only if the type is compared along with the
        // numbers.
        EXPECT_EQ(Label(grid + "1_2_1_20101/Info/LabelChapter"), elite + (c.elite ? c.elite : locked));
        EXPECT_EQ(Collider(grid + "1_2_1_20101/Info/ButtonGo"), c.eliteOpen);
        EXPECT_TRUE(Collider(grid + "1_1_1_10101/Info/ButtonGo"));
        // These kinds have no stage, so their text goes into one content label and the chapter
        // label stays hidden.
        for (int kind = 2; kind <= 10; ++kind) {
            const std::string row = grid + std::to_string(kind) + "_0_0_0/Info/";
            EXPECT_EQ(Label(row + "LabelContent"), "[452916]来源" + std::to_string(kind) + "[-]") << kind;
            EXPECT_FALSE(Active(row + "LabelChapter")) << kind;
            EXPECT_EQ(Label(row + "TipSp/Modi/Label"), T(("HeroSoulPanel_" + std::to_string(kind)).c_str()));
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
    // A text-only entry in the middle: its text in the no-way label, later entries not listed.
    ResetModels();
    Own();
    Bag({});
    AwakenComposeUIPanel* panel = Right(38200001);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active("Right/MaterialFrom/LabelNoWay"));
    EXPECT_EQ(Label("Right/MaterialFrom/LabelNoWay"), "活动中获得");
    EXPECT_TRUE(Active("Right/MaterialFrom/ScrollView/Grid/2_0_0_0"));
    // One child shows two things: the listing stops at the text entry, and no rows of the previous
    // material are left over.
    EXPECT_EQ(
        world.FindAny(std::string(kPanel) + "Right/MaterialFrom/ScrollView/Grid")->transform()->childCount(),
        1);
    // No Prop row.
    panel->InitRightPanel(38100099, false, true);
    EXPECT_EQ(Label("Right/MaterialFrom/LabelNoWay"), T("NewHero_Origin_Error_01"));
    // A Prop row without a source list, shown after a material whose list ended in a text.
    PropInfo bare;
    // Only number and name are set, so the row exists but its source list is empty. It goes away
    // with the tables in TearDown.
    bare.no = 38100098;
    bare.name = "bare";
    XmlFile::Instance().AddPropInfo(bare);
    // Shown again first so that the label holds this material's text. The next opening then proves
    // that the text is replaced and not left standing.
    panel->InitRightPanel(38200001, false, true);
    ASSERT_EQ(Label("Right/MaterialFrom/LabelNoWay"), "活动中获得");
    panel->InitRightPanel(38100098, false, true);
    EXPECT_TRUE(Active("Right/MaterialFrom/LabelNoWay"));
    EXPECT_EQ(Label("Right/MaterialFrom/LabelNoWay"), T("NewHero_Origin_Error_01"));
}

TEST_F(AwakenCompose, GoButtonsCheckTheLevelAndTheGuildAndLeaveTheReturnRecord) {
    struct Case {
        int kind;
        int16_t level;
        // 0 means no guild. Kind 5 needs both a guild and level 22: level 25 without a guild gives
        // the guild tip, level 21 with guild 7 gives the level tip.
        int16_t guild;
        const char* tip;  // nullptr: sent away
        // The level named in the tip, one the role does not reach in that row: 17 against 22, or
        // 19 against 20. 0 marks a tip without a number.
        int32_t tipLevel;
    };
    const Case cases[] = {
        {3, 17, 0, "FunctionOpen_Prompt", 22},  // function 2
        {5, 25, 0, "HeroSoulPanel_NoGuild", 0},
        {5, 21, 7, "FunctionOpen_Prompt", 22},  // function 18
        {5, 25, 7, nullptr, 0},
        {6, 11, 0, "FunctionOpen_Prompt", 12},  // function 9
        {6, 25, 0, nullptr, 0},
        {7, 19, 0, "FunctionOpen_Prompt", 20},  // function 10
        {7, 25, 0, nullptr, 0},
        {8, 25, 0, "FunctionOpen_Prompt", 30},  // function 21
        {9, 1, 0, nullptr, 0},
        {10, 25, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetModels();
        // The shop type is static and would carry over from case to case; from 0, the 6 expected
        // for kind 10 must have been set by its own button.
        ShopPanel::SetShopType(0);
        Own(1, c.level);
        auto user = std::make_shared<UserLoginResp>();
        user->setGuildId(c.guild);
        RoleData::Instance().set_UserData(user);
        Bag({});
        // The hero list and the hero's detail lie open below the panel, as they would in play, so
        // that their closing can be checked too.
        world.mgr().OpenUI("NewHerosUIPanel");
        if (Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel"))
            t->gameObject()->GetComponent<NewHeroDetailUIlPanel>()->Init(kHeroNo, "");
        world.Step();
        AwakenComposeUIPanel* panel = Right(kRawA);
        ASSERT_NE(panel, nullptr);
        const std::string go = std::string(kPanel) + "Right/MaterialFrom/ScrollView/Grid/" +
                               std::to_string(c.kind) + "_0_0_0/Info/ButtonGo";
        ASSERT_NE(world.FindAny(go), nullptr);
        // The handler gets the button itself and finds the row, and with it the kind, from the
        // objects above it.
        panel->OnGotoFBHandler(world.FindAny(go));
        world.Step(3);
        if (c.tip) {
            EXPECT_EQ(
                world.LabelText(kTip),
                c.tipLevel ? XmlFile::Instance().GetText(c.tip, {std::to_string(c.tipLevel)}) : T(c.tip));
            // A refused go must leave no return record, or a later return would reopen a panel the
            // player had not left.
            EXPECT_FALSE(AdvancedEquipTipData::get_IsGetRouseItem()) << "no record";
            EXPECT_TRUE(world.mgr().GetOpenUI(AwakenComposeUIPanel::kPanelName));
        } else {
            // The record has to hold what is needed to rebuild the panel: the hero, the slot's
            // type and the materials passed through.
            EXPECT_TRUE(AdvancedEquipTipData::get_IsGetRouseItem());
            EXPECT_EQ(AdvancedEquipTipData::get_FromType(), 2);
            EXPECT_EQ(AdvancedEquipTipData::get_OtherHeroNo(), kHeroNo);
            EXPECT_EQ(AdvancedEquipTipData::get_EquipType(), 1);
            // The sequence is optional, so a missing one turns into "?" and fails the comparison
            // with a readable message.
            EXPECT_EQ(AdvancedEquipTipData::get_MaterialSequence().value_or("?"), "38600001,38100020");
            EXPECT_FALSE(world.mgr().GetOpenUI(AwakenComposeUIPanel::kPanelName));
            EXPECT_FALSE(world.mgr().GetOpenUI("NewHeroDetailUIlPanel"));
            EXPECT_FALSE(world.mgr().GetOpenUI("NewHerosUIPanel"));
        }
        if (c.kind == 7 && !c.tip) {
            EXPECT_TRUE(world.mgr().GetOpenUI("EquipMeltingUIPanel"));
        }
        if (c.kind == 9) {
            engine::Transform* shop = world.mgr().GetOpenUI("ShopUIPanel");
            ASSERT_TRUE(shop);
            // One more frame before looking for the tab's content, whose parts are not yet counted
            // on when the window opens.
            world.Step();
            engine::GameObject* welfare = world.FindAny("UI Root/Camera/ShopUIPanel/RealPanel/Common/2_Fuli");
            EXPECT_TRUE(welfare && welfare->activeInHierarchy()) << "opened on the welfare tab";
        }
        if (c.kind == 10) {
            EXPECT_EQ(ShopPanel::GetShopType(), 6) << "the exploit shop";
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
    EXPECT_EQ(ShopPaymentData::Instance().get_OpenGuildUIPanelTabIndex(), 2);
    EXPECT_EQ(ShopPaymentData::Instance().get_OpenShopUIPanelTabIndex(), 0) << "taken by the shop window";
}

TEST_F(AwakenCompose, AStageGoNeedsTheStageNpcAndBadRowsAreLogged) {
    Own();
    Bag({});
    // Opens the normal stage alone. The elite row of the same chapter stays locked and serves as
    // the refused case.
    Record(1, 1, 10101, 5);
    AwakenComposeUIPanel* panel = Right(kRawA);
    ASSERT_NE(panel, nullptr);
    const std::string grid = std::string(kPanel) + "Right/MaterialFrom/ScrollView/Grid/";
    // The elite stage is locked: the word tip only.
    panel->OnGotoFBHandler(world.FindAny(grid + "1_2_1_20101/Info/ButtonGo"));
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), T("soul_pass"));
    // No city here: the missing NPC is logged and nothing else happens.
    log.Clear();
    panel->OnGotoFBHandler(world.FindAny(grid + "1_1_1_10101/Info/ButtonGo"));
    world.Step(2);
    // The way to a stage leads through an NPC. When none is found the attempt has to end before
    // anything is closed or recorded, so the player is not left without a panel.
    EXPECT_TRUE(log.Contains("has no NPC of function 6"));
    EXPECT_FALSE(AdvancedEquipTipData::get_IsGetRouseItem());
    EXPECT_TRUE(world.mgr().GetOpenUI(AwakenComposeUIPanel::kPanelName));
    // A row whose name is not four numbers.
    GameObject* button = world.FindAny(grid + "2_0_0_0/Info/ButtonGo");
    // Two steps up from the button, past Info, is the row whose name the handler splits. "2_x_0"
    // has three parts, and one of them is no number.
    button->transform()->parent()->parent()->gameObject()->set_name("2_x_0");
    log.Clear();
    panel->OnGotoFBHandler(button);
    EXPECT_TRUE(log.Contains("is no source"));
    EXPECT_FALSE(AdvancedEquipTipData::get_IsGetRouseItem());
}

TEST_F(AwakenCompose, CloseAssociatedUIClosesTheHeroScreensInOrderThenThePanel) {
    Own();
    Bag({});
    // Opened in the reverse of the closing order checked below, with the compose panel on top of
    // them.
    for (const char* name : {"NewHeroDetailUIlPanel", "NewHerosUIPanel", "HeroSoulPanel"})
        world.mgr().OpenUI(name);
    AwakenComposeUIPanel* panel = Right(kRawA);
    ASSERT_NE(panel, nullptr);
    // Clears what the openings logged, so the lines collected below come from the closing.
    log.Clear();
    panel->CloseAssociatedUI();
    world.Step();
    std::vector<std::string> closes;
    for (const std::string& line : log.Lines())
        if (auto at = line.find("AwakenComposeUIPanel: closes "); at != std::string::npos)
            closes.push_back(line.substr(at + 29));
    // The panel comes last because it is the one running the sequence; closed earlier, it would be
    // gone before the others.
    EXPECT_EQ(closes, (std::vector<std::string>{"HeroSoulPanel", "NewHerosUIPanel", "NewHeroDetailUIlPanel",
                                                "itself"}));
    EXPECT_EQ(AwakenComposeUIPanel::Instance(), nullptr);
    for (const char* name :
         {"NewHeroDetailUIlPanel", "NewHerosUIPanel", "HeroSoulPanel", "AwakenComposeUIPanel"})
        EXPECT_FALSE(world.mgr().GetOpenUI(name)) << name;
}

TEST_F(AwakenCompose, TheReturnRecordHoldsThePathLeftAndComingBackRebuildsIt) {
    Own();
    Bag({});
    world.mgr().OpenUI("NewHerosUIPanel");
    if (Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel"))
        t->gameObject()->GetComponent<NewHeroDetailUIlPanel>()->Init(kHeroNo, "");
    AwakenComposeUIPanel* panel = Right(kFour);
    ASSERT_NE(panel, nullptr);
    // With kFour already at index 1, these three calls fill the indices 2, 3 and 4.
    panel->InitRightPanel(kRawA, false, true);
    panel->InitRightPanel(kThree, false, true);
    panel->InitRightPanel(kRawC, false, true);
    // Two steps back: the path left is the slot's material, kFour and kRawA.
    panel->OnMaterialHandle(world.FindAny(std::string(kPanel) + "Right/ScrollViewTop/Grid/2/Head/2"));
    ASSERT_EQ(panel->GetRightPanelMaterials(), (std::vector<int32_t>{38600001, kFour, kRawA}));
    // Kind 9 is used because it asks for neither a level nor a guild, so the go succeeds with the
    // plain role of Own().
    panel->OnGotoFBHandler(
        world.FindAny(std::string(kPanel) + "Right/MaterialFrom/ScrollView/Grid/9_0_0_0/Info/ButtonGo"));
    world.Step(2);
    ASSERT_TRUE(AdvancedEquipTipData::get_IsGetRouseItem());
    EXPECT_EQ(AdvancedEquipTipData::get_MaterialSequence().value_or("?"), "38600001,38600020,38100020");
    EXPECT_FALSE(world.mgr().GetOpenUI("NewHeroDetailUIlPanel"));
    // Closes the window the go button opened as well, so whatever is open after the return was
    // opened from the record.
    world.mgr().CloseAllUI();
    world.Step();
    // Reopens the two hero screens first and then the panel, replaying the recorded numbers until
    // the sequence is the one that was left.
    AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    world.Step();
    EXPECT_TRUE(world.mgr().GetOpenUI("NewHerosUIPanel"));
    EXPECT_TRUE(world.mgr().GetOpenUI("NewHeroDetailUIlPanel"));
    AwakenComposeUIPanel* back = AwakenComposeUIPanel::Instance();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRightPanelMaterials(), (std::vector<int32_t>{38600001, kFour, kRawA}));
    EXPECT_TRUE(Active("Right"));
    // The path ends in a raw material, so its sources have to be listed and not a layout.
    EXPECT_TRUE(Active("Right/MaterialFrom/ScrollView/Grid/1_1_1_10101")) << "the last material's sources";
    EXPECT_FALSE(AdvancedEquipTipData::get_IsGetRouseItem()) << "the record is cleared";
}

}  // namespace
}  // namespace game::awaken_compose_test
