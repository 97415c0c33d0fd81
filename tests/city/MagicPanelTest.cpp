// The magic item screen as the player meets it, opened through UIMgr on the bundled tables and
// prefab: the spare order (the 16-bit level rule, a core item's colour quality, a cycle of
// comparisons), the unlocks of positions and types at, below and above their Base levels, the
// totals (base and growth, special attributes with and without the position's equipment, a suit
// attaching one skill over a core row's), one-key equip and unequip at the game peer, paging,
// and the screen redrawn by the equip and level-up replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "features/magic/MagicPanel.h"
#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/MagicRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UITexture.h"
#include "protocol/PveWire.h"
#include "protocol/magic/MagicMsgReceiver.h"
#include "protocol/magic/MagicMsgSender.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::magic_panel_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

constexpr const char* kPanel = "UI Root/Camera/MagicPanel/RealPanel/";
// Bundled Magic rows: type 1 (quality 2, suit 1; quality 4, suit 2), type 2 (quality 1; 3), type 3
// (special on refine), type 4 (special at 0, suit 2), core (own quality 4, colour rows of
// quality 2 to 6 attaching skill 31000901 at 1 to 5, suit 2), core without colour rows, type 6.
constexpr int32_t kTiger = 71000001, kBook = 71000002, kSealNoColour = 71000003, kMirror = 71000004, kFlag = 71000005,
                  kSeal = 71000006, kEssence = 71000007, kDragon = 71000008, kArt = 71000009;
constexpr int32_t kGuardSkill = 31000901;

std::shared_ptr<RoleWeaponInfoRe> Magic(int32_t id, int32_t no, int16_t level, uint8_t position = 0) {
    auto r = std::make_shared<RoleWeaponInfoRe>();
    r->setWeaponId(id);
    r->setWeaponNo(no);
    r->setLevel(level);
    r->setPosition(position);
    if (const MagicInfo* row = XmlFile::Instance().GetMagicInfo(no)) r->magicInfo = *row;
    return r;
}

std::string Slot(int pos, int type, const std::string& child = "") {
    return std::string(kPanel) + "Panel/Left/" + std::to_string(pos) + "/" + std::to_string(type) +
           (child.empty() ? "" : "/" + child);
}

class MagicPanelTest : public CityWorld {
protected:
    void SetUp() override {
        HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(25);
        BagItemData::Instance().InitMagicDetailList({});
    }
    void TearDown() override {
        if (UIMgr::Instance() && world.mgr().GetOpenUI("MagicPanel")) world.mgr().CloseUI("MagicPanel");
        world.Step();
        BagItemData::Instance().Clear();
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        NetMessageConfig::getInstance().Reset();
    }
    MagicPanel* Open(const BagItemData::MagicRecordList& items) {
        BagItemData::Instance().InitMagicDetailList(items);
        EXPECT_TRUE(world.mgr().OpenUI("MagicPanel"));
        world.Step();
        world.Step();
        return MagicPanel::Instance();
    }
    void Connect(peers::GamePeer& peer) {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return kOwnId; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The equip requests the peer received: (weaponId, position) each.
    static std::vector<std::pair<int32_t, int32_t>> Equips(const peers::GamePeer& peer) {
        std::vector<std::pair<int32_t, int32_t>> out;
        const Bytes head = ClientHead(kOwnId, 0xE305);
        for (const auto& r : peer.received()) {
            if (r.id != 0xE305) continue;
            EXPECT_EQ(r.payload.size(), head.size() + 8);
            if (r.payload.size() != head.size() + 8) continue;
            auto at = [&](size_t i) {
                const uint8_t* p = r.payload.data() + head.size() + i;
                return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
            };
            out.emplace_back(at(0), at(4));
        }
        return out;
    }
    // Taps one-key equip (or unequip), then an unequip of item 1 as a marker, and returns the
    // equip requests before the marker.
    std::vector<std::pair<int32_t, int32_t>> TapAndCollect(peers::GamePeer& peer, const char* button) {
        const size_t before = Equips(peer).size();
        EXPECT_TRUE(world.Tap(std::string(kPanel) + "Panel/Right/" + button));
        NetDelayMgr::Instance().CloseLoadingUI();
        MagicMsgSender::EquipMagic(1, 0);
        EXPECT_TRUE(testing::RunFramesUntil(
            [&] {
                auto all = Equips(peer);
                return !all.empty() && all.back() == std::pair{1, 0} && all.size() > before;
            },
            [this] { world.Step(); }, 5.0f));
        auto all = Equips(peer);
        all.pop_back();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
};

// ---- the spare order -------------------------------------------------------------------------

TEST_F(MagicPanelTest, TheSpareOrderTakesElevenLevelsAboveFirstAndOtherwiseTheDisplayQuality) {
    struct Case {
        const char* name;
        int32_t no1;
        int16_t lv1;
        int32_t no2;
        int16_t lv2;
        int expected;
    };
    const Case cases[] = {
        {"11 levels above, lower quality: first", kBook, 12, kDragon, 1, -1},
        {"11 levels below: the qualities decide", kDragon, 1, kBook, 12, -1},
        {"11 levels below, lower quality: after", kBook, 1, kDragon, 12, 1},
        {"10 levels above: the qualities decide", kBook, 11, kDragon, 1, 1},
        {"10 levels below: the qualities decide", kDragon, 1, kBook, 11, -1},
        {"equal qualities", kMirror, 3, kFlag, 5, 0},
        {"a 16-bit wrap is no level lead", kBook, -32768, kDragon, 32767, 1},
        {"a core item's quality is its colour row's: level 5 gives 6", kSeal, 5, kDragon, 5, -1},
        {"level 1 gives 2", kSeal, 1, kTiger, 1, 0},
        {"level 1 gives 2 against 4", kSeal, 1, kDragon, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MagicPanel::SortWhenEquip(*Magic(1, c.no1, c.lv1), *Magic(2, c.no2, c.lv2)), c.expected);
    }
}

TEST_F(MagicPanelTest, ACoreItemWithoutAColourRowForItsLevelKeepsItsOwnQualityAndIsLogged) {
    testsupport::LogCapture log;
    // Own quality 4 against the essence's 2 at level 0 and 6 (five colour rows), and without any row.
    EXPECT_EQ(MagicPanel::DisplayQuality(*Magic(1, kSeal, 0)), 4);
    EXPECT_EQ(MagicPanel::DisplayQuality(*Magic(1, kSeal, 6)), 4);
    EXPECT_EQ(MagicPanel::DisplayQuality(*Magic(1, kSealNoColour, 1)), 3);
    EXPECT_TRUE(log.Contains("has no colour row for level 0"));
    EXPECT_TRUE(log.Contains("has no colour row for level 6"));
}

TEST_F(MagicPanelTest, ItemsWhoseComparisonsFormACycleSortToAPermutationOfTheList) {
    // a before b (11 levels above), b before c (quality 3 over 2), c before a (quality 2 over 1).
    auto a = Magic(1, kBook, 20), b = Magic(2, kArt, 9), c = Magic(3, kEssence, 9);
    ASSERT_LT(MagicPanel::SortWhenEquip(*a, *b), 0);
    ASSERT_LT(MagicPanel::SortWhenEquip(*b, *c), 0);
    ASSERT_LT(MagicPanel::SortWhenEquip(*c, *a), 0);
    std::mt19937 random(151);
    const int32_t numbers[] = {kTiger, kBook, kMirror, kFlag, kSeal, kEssence, kDragon, kArt};
    for (int round = 0; round < 20; ++round) {
        MagicPanel::MagicList list = {a, b, c};
        for (int32_t id = 4; id < 60; ++id)
            list.push_back(Magic(id, numbers[random() % 8], static_cast<int16_t>(random() % 40)));
        std::shuffle(list.begin(), list.end(), random);
        MagicPanel::MagicList sorted = list;
        MagicPanel::SortSpares(sorted);
        auto byId = [](const auto& x, const auto& y) { return x->getWeaponId() < y->getWeaponId(); };
        std::sort(list.begin(), list.end(), byId);
        std::sort(sorted.begin(), sorted.end(), byId);
        EXPECT_EQ(sorted, list);
    }
    // Consistently ranked items do come out in order.
    MagicPanel::MagicList ranked = {Magic(1, kBook, 1), Magic(2, kDragon, 1), Magic(3, kArt, 1)};
    MagicPanel::SortSpares(ranked);
    EXPECT_EQ(ranked[0]->getWeaponId(), 2);
    EXPECT_EQ(ranked[1]->getWeaponId(), 3);
    EXPECT_EQ(ranked[2]->getWeaponId(), 1);
}

TEST_F(MagicPanelTest, TheClassificationPutsWornItemsInTheirSlotsAndLeavesOutItemsWithoutARow) {
    testsupport::LogCapture log;
    MagicPanel* panel = Open({Magic(1, kTiger, 3, 1), Magic(2, kBook, 1), Magic(3, kArt, 2), Magic(4, kEssence, 1),
                              Magic(5, 71999999, 1), Magic(6, kSeal, 2, 4)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->equipedMagics[0][0]->getWeaponId(), 1);
    EXPECT_EQ(panel->equipedMagics[3][4]->getWeaponId(), 6);
    ASSERT_EQ(panel->unEquipedMagicDic.size(), 6u);
    ASSERT_EQ(panel->unEquipedMagicDic[2].size(), 2u);
    EXPECT_EQ(panel->unEquipedMagicDic[2][0]->getWeaponId(), 3);  // quality 3 before 1
    EXPECT_EQ(panel->unEquipedMagicDic[6].size(), 1u);
    EXPECT_TRUE(log.Contains("item 5 has no Magic row 71999999, left out"));
}

// ---- unlocks -----------------------------------------------------------------------------------

TEST_F(MagicPanelTest, PositionsAndTypesOpenAtTheirBaseLevelsAndAClosedSlotCannotBeTapped) {
    struct Case {
        int16_t level;
        int pos, type;
        bool open;
        const char* notOpen;  // the position's closed text, nullptr when open
    };
    // Position 1 at 15 (Condition190), 2 at 18, 6 at 30; type 1 at 15 (Condition158), 3 at 18, 5 at 22.
    const Case cases[] = {
        {14, 1, 1, false, "主角15级开放"}, {15, 1, 1, true, nullptr},  {16, 1, 1, true, nullptr},
        {17, 1, 3, false, nullptr},        {18, 1, 3, true, nullptr},  {19, 1, 3, true, nullptr},
        {17, 2, 1, false, "主角18级开放"}, {18, 2, 1, true, nullptr},  {21, 1, 5, false, nullptr},
        {22, 1, 5, true, nullptr},         {25, 6, 1, false, "主角30级开放"}, {30, 6, 5, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.pos) + "/" + std::to_string(c.type));
        HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(c.level);
        MagicPanel* panel = Open({});
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->IsSlotOpen(c.pos, c.type), c.open);
        EXPECT_EQ(world.FindAny(Slot(c.pos, c.type, "Lock"))->activeSelf(), !c.open);
        EXPECT_EQ(world.FindAny(Slot(c.pos, c.type, "Add"))->activeSelf(), c.open);
        const std::string notOpen = std::string(kPanel) + "Panel/Left/" + std::to_string(c.pos) + "/NotOpen";
        EXPECT_EQ(world.FindAny(notOpen)->activeSelf(), c.notOpen != nullptr);
        if (c.notOpen) {
            EXPECT_EQ(world.LabelText(notOpen), c.notOpen);
        }
        if (c.pos == 1) {
            world.Tap(Slot(1, c.type));
            EXPECT_EQ(world.FindAny(std::string(kPanel) + "EqPanel")->activeSelf(), c.open) << "the item page";
        }
        world.mgr().CloseUI("MagicPanel");
        world.Step();
    }
}

// ---- slots and totals --------------------------------------------------------------------------

TEST_F(MagicPanelTest, TheFirstPositionShowsItsSlotsRedMarksAndTotals) {
    MagicPanel* panel = Open({Magic(1, kTiger, 3, 1), Magic(2, kSeal, 2, 1), Magic(3, kArt, 1), Magic(4, kEssence, 1)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetCurPos(), 1);
    EXPECT_EQ(world.LabelText(Slot(1, 1, "Name")), "虎符");
    EXPECT_EQ(world.LabelText(Slot(1, 1, "Lv")), "Lv3");
    EXPECT_EQ(world.SpriteName(Slot(1, 1, "GridBg")), "sbBg_3");
    EXPECT_EQ(world.SpriteName(Slot(1, 1, "Icon")), "71000001");
    EXPECT_TRUE(world.IsVisible(Slot(1, 5, "StarGrid/2")));
    EXPECT_FALSE(world.FindAny(Slot(1, 5, "StarGrid/3"))->activeSelf());
    EXPECT_FALSE(world.FindAny(Slot(1, 5, "Lv"))) << "the core slot has stars, no level label";
    // Empty slots: the caption back, the red mark where a spare of the type waits (type 2).
    EXPECT_EQ(world.LabelText(Slot(1, 3, "Name")), "铜镜");
    EXPECT_TRUE(world.FindAny(Slot(1, 2, "Tips"))->activeSelf());
    EXPECT_FALSE(world.FindAny(Slot(1, 3, "Tips"))->activeSelf());
    // Tiger at 3: attack 30 + 2 x 5; seal: hp 300, attack 20, colour 2 attaches the guard at 2.
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Panel/Right/AttriLabel"),
              "生命: 300\n物攻: 60\n" + MagicPanel::GetSkillDesStr(kGuardSkill, 2));
    EXPECT_EQ(MagicPanel::GetSkillDesStr(kGuardSkill, 2).rfind("守护Lv2: ", 0), 0u);
    // The core slot's effect, once.
    EXPECT_EQ(world.FindAny(Slot(1, 5, "Bg"))->transform()->childCount(), 1);
    EXPECT_EQ(world.FindAny(Slot(1, 5, "Bg"))->transform()->GetChild(0)->gameObject()->name().rfind(
                  "effect_UI_shengbingkuang", 0),
              0u);
}

TEST_F(MagicPanelTest, TotalsAddBaseAndGrowthSpecialsInEffectSuitsAndSkillsOnce) {
    // Equip row 36000001 is of type 1: worn by the main hero at strengthen 4, refine 1.
    const EquipInfo* equipRow = XmlFile::Instance().GetEquipInfo(36000001);
    ASSERT_NE(equipRow, nullptr);
    const int piecePos = equipRow->Type;
    auto piece = Piece(36000001, static_cast<uint8_t>(piecePos));
    piece->getEquipInfo()->setLevel(4);
    piece->getEquipInfo()->setRefineLv(1);
    const std::string guard3 = MagicPanel::GetSkillDesStr(kGuardSkill, 3);
    struct Case {
        const char* name;
        bool wearing;
        int pos;
        std::vector<std::pair<int32_t, int16_t>> slots;  // number, level
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"base at level 1", false, piecePos, {{kMirror, 1}}, "生命: 200"},
        {"base plus growth at level 5", false, piecePos, {{kMirror, 5}}, "生命: 360"},
        {"a refine special without equipment of the type", false, piecePos, {{kMirror, 1}}, "生命: 200"},
        {"with the piece refined to 1: 0.5", true, piecePos, {{kMirror, 1}}, "生命: 200\n抗暴: 0.5"},
        {"the piece on another position counts not", true, piecePos + 1, {{kMirror, 1}}, "生命: 200"},
        {"a special at 0 counts without equipment: 12", false, piecePos, {{kFlag, 1}}, "闪避: 12\n物防: 20\n法防: 16"},
        {"each defence grows by its own step", false, piecePos, {{kFlag, 3}}, "闪避: 12\n物防: 28\n法防: 22"},
        {"a strengthen special of 10 against strengthen 4", true, piecePos, {{kTiger, 1}}, "物攻: 30"},
        {"a suit of three over a core row", false, piecePos, {{kDragon, 1}, {kFlag, 1}, {kSeal, 1}},
         "生命: 300\n物攻: 120\n闪避: 12\n物防: 20\n法防: 16\n" + guard3},
        {"a suit of two", false, piecePos, {{kDragon, 1}, {kFlag, 1}},
         "物攻: 50\n闪避: 12\n物防: 20\n法防: 16\n" + MagicPanel::GetSkillDesStr(kGuardSkill, 2)},
        {"nothing", false, piecePos, {}, ""},
    };
    MagicPanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WearOnMainHero(c.wearing ? RecordList<EquipDetailRe>{piece} : RecordList<EquipDetailRe>{});
        HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(25);
        MagicPanel::PositionSlots slots{};
        int32_t id = 1;
        for (auto [no, level] : c.slots) {
            auto item = Magic(id++, no, level, static_cast<uint8_t>(c.pos));
            slots[static_cast<size_t>(item->magicInfo->type - 1)] = item;
        }
        EXPECT_EQ(panel->GetTotalAttriStr(c.pos, slots), c.expected);
    }
}

TEST_F(MagicPanelTest, BadRowsAddNoSkillNoLineAndAreLogged) {
    testsupport::LogCapture log;
    MagicPanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    MagicPanel::PositionSlots slots{};
    slots[0] = Magic(1, kTiger, 3);  // a colour list of one row at level 3; skill 20011 has no row
    slots[4] = Magic(2, kSeal, 0);   // level 0
    EXPECT_EQ(panel->GetTotalAttriStr(1, slots), "生命: 300\n物攻: 60");
    slots[0] = Magic(1, kTiger, 1);  // the row of level 1 attaches 20011, which has no CSVSkill row
    EXPECT_EQ(panel->GetTotalAttriStr(1, slots), "生命: 300\n物攻: 50");
    EXPECT_TRUE(log.Contains("has no colour row for level 0"));
    EXPECT_TRUE(log.Contains("skill 20011 has no CSVSkill row"));
}

// ---- paging ------------------------------------------------------------------------------------

TEST_F(MagicPanelTest, PagingWrapsFromOneToSixAndBackAndMovesThePositionPicture) {
    MagicPanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* button;
        int pos, width, height;
    } steps[] = {{"BtnLast", 6, 251, 322}, {"BtnNext", 1, 259, 374}, {"BtnNext", 2, 435, 405}, {"BtnLast", 1, 259, 374}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + std::to_string(s.pos));
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "Panel/" + s.button));
        EXPECT_EQ(panel->GetCurPos(), s.pos);
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(world.FindAny(std::string(kPanel) + "Panel/Left/" + std::to_string(p))->activeSelf(), p == s.pos);
        widgets::UITexture* bg = panel->dfBg.get();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->width(), s.width);
        EXPECT_EQ(bg->height(), s.height);
        EXPECT_EQ(bg->transform()->parent()->gameObject()->name(), "TexPos");
        EXPECT_EQ(bg->transform()->parent()->parent()->gameObject()->name(), std::to_string(s.pos));
        EXPECT_EQ(world.FindAny(Slot(s.pos, 5, "Bg"))->transform()->childCount(), 1) << "the core effect, once";
    }
    // Paging again adds no second effect.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Panel/BtnNext"));
    EXPECT_EQ(world.FindAny(Slot(2, 5, "Bg"))->transform()->childCount(), 1);
}

// ---- one-key equip and unequip -----------------------------------------------------------------

TEST_F(MagicPanelTest, OneKeyEquipSendsOnePerOpenTypeWithABetterSpare) {
    peers::GamePeer peer;
    Connect(peer);
    // Position 1: tiger (quality 2) in type 1, book (quality 1) in type 2, the seal as core of
    // position 2. Spares: another tiger (equal), the art (better than the book), the mirror,
    // nothing of type 4, two seals (one of the number worn as core elsewhere) and the colourless seal.
    MagicPanel* panel = Open({Magic(10, kTiger, 3, 1), Magic(11, kBook, 1, 1), Magic(12, kSeal, 2, 2),
                              Magic(20, kTiger, 3), Magic(21, kArt, 1), Magic(22, kMirror, 1), Magic(23, kSeal, 5),
                              Magic(24, kSealNoColour, 1), Magic(25, kEssence, 1)});
    ASSERT_NE(panel, nullptr);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{21, 1}, {22, 1}, {24, 1}};
    EXPECT_EQ(TapAndCollect(peer, "BtnEquip"), expected);
    // Unequip: every worn item of the shown position, with position 0.
    const std::vector<std::pair<int32_t, int32_t>> off = {{10, 0}, {11, 0}};
    EXPECT_EQ(TapAndCollect(peer, "BtnUnEquip"), off);
}

TEST_F(MagicPanelTest, OneKeyEquipFollowsTheNormalRuleWithFewerOpenTypesAndSendsNothingWithoutSpares) {
    peers::GamePeer peer;
    Connect(peer);
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(20);  // types 1 to 4 open
    MagicPanel* panel = Open({Magic(10, kDragon, 1, 1), Magic(20, kTiger, 3), Magic(21, kSeal, 5)});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(TapAndCollect(peer, "BtnEquip").empty()) << "an equal or worse spare, a closed core slot";
    world.mgr().CloseUI("MagicPanel");
    world.Step();
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(25);
    Open({});
    EXPECT_TRUE(TapAndCollect(peer, "BtnEquip").empty()) << "no spares";
    EXPECT_TRUE(TapAndCollect(peer, "BtnUnEquip").empty()) << "nothing worn";
}

// ---- the replies -------------------------------------------------------------------------------

TEST_F(MagicPanelTest, EquipRepliesRedrawTheSlotsAndTotalsAndANewItemWaitsForTheNextReclassification) {
    MagicPanel* panel = Open({Magic(10, kTiger, 3, 1), Magic(20, kDragon, 1), Magic(30, kMirror, 1, 1)});
    ASSERT_NE(panel, nullptr);
    const std::string totals = std::string(kPanel) + "Panel/Right/AttriLabel";
    EXPECT_EQ(world.LabelText(totals), "生命: 200\n物攻: 40");
    auto reply = [](int32_t weaponId, int32_t pos) {
        auto r = std::make_shared<EquipWeaponResp>();
        r->setResult(1);
        r->setWeaponId(weaponId);
        r->setEquipPosition(pos);
        r->setHeroId(1);
        r->setFightValue(900);
        return r;
    };
    // The dragon into position 1 sends the tiger back to the spares.
    MagicMsgReceiver::OnRespMagicEquip(0xE306, nullptr, reply(20, 1));
    EXPECT_EQ(world.LabelText(Slot(1, 1, "Name")), "龙符");
    EXPECT_EQ(world.LabelText(totals), "生命: 200\n物攻: 50");
    EXPECT_EQ(BagItemData::Instance().GetMagicById(10)->getPosition(), 0);
    EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(1)->getFightValue(), 900);
    // A new item while the screen is open: in the model, not on the screen.
    auto notice = std::make_shared<NotifyNewWeaponResp>();
    notice->setCount(1);
    notice->setList({Magic(40, kFlag, 1)});
    MagicMsgReceiver::OnRespMagicGet(0xE312, nullptr, notice);
    EXPECT_NE(BagItemData::Instance().GetMagicById(40), nullptr);
    EXPECT_FALSE(world.FindAny(Slot(1, 4, "Tips"))->activeSelf());
    // The unequip of the mirror hands position 1 to the screen: its slot and totals redrawn, and
    // the reclassification now shows the new flag's red mark too.
    MagicMsgReceiver::OnRespMagicEquip(0xE306, nullptr, reply(30, 0));
    EXPECT_FALSE(world.FindAny(Slot(1, 3, "Icon"))->activeSelf());
    EXPECT_EQ(world.LabelText(Slot(1, 3, "Name")), "铜镜");
    EXPECT_EQ(world.LabelText(totals), "物攻: 50");
    EXPECT_TRUE(world.FindAny(Slot(1, 3, "Tips"))->activeSelf());
    // A level-up of the dragon eating the tiger: "10," parses as 10.
    auto up = std::make_shared<UpgradeWeaponResp>();
    up->setResult(1);
    up->setWeaponId(20);
    up->setDelWeaponIds("10,");
    up->setLevel(3);
    up->setExp(5);
    up->setHeroId(1);
    up->setFightValue(950);
    MagicMsgReceiver::OnRespMagicUp(0xE308, nullptr, up);
    EXPECT_EQ(BagItemData::Instance().GetMagicById(10), nullptr);
    EXPECT_EQ(world.LabelText(Slot(1, 1, "Lv")), "Lv3");
    EXPECT_EQ(world.LabelText(totals), "物攻: 66");
}

}  // namespace
}  // namespace game::citytest::magic_panel_test
