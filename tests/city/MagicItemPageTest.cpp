// The magic item screen's item page, level-up and upgrade pages and the detail pop-up as the
// player meets them, opened through UIMgr on the bundled tables and prefabs: the suit marks and
// texts, the special lines, the spare list's scrolling and selection, the core limit, the
// level-up limit, preview, auto-select and unchoosing, the upgrade count and request, the pop-up's
// views and placement, and the road from a slot to an equip and a level-up at the game peer.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "battle/hud/BRSuccessPanel.h"
#include "features/magic/MagicDetailShow.h"
#include "features/magic/MagicPanel.h"
#include "model/BagItemData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/MagicRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/widgets/HiddenText.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/PveWire.h"
#include "protocol/magic/MagicMsgReceiver.h"
#include "protocol/magic/MagicMsgSender.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "ui/CommonItemShow.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::citytest::magic_item_page_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::ClientHead;

// Scene paths are matched as text. kRoot and kPop end in a slash so that a child path can be
// appended, while kTip is the full path of one label and takes nothing after it.
constexpr const char* kRoot = "UI Root/Camera/MagicPanel/RealPanel/";
constexpr const char* kPop = "UI Root/Camera/MagicDetailShow/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// Bundled Magic rows (colour, quality): tiger type 1 (3, 2; suit 1 with the book), book type 2
// (2, 1), mirror type 3 (special on refine 1), flag type 4 (special at 0), seal the core (5;
// colour steps of quality 2 to 6, consuming 1, 1, 2, 2, 3 at hero levels 15 to 35), essence the
// experience item (500), dragon type 1 (4, 4), art type 2 (3, 3).
constexpr int32_t kTiger = 71000001, kBook = 71000002, kMirror = 71000004, kFlag = 71000005, kSeal = 71000006,
                  kEssence = 71000007, kDragon = 71000008, kArt = 71000009;

// Builds a bag record by hand. Position 0 means a spare item and 1 or more the position it is worn
// at. The table row is copied in where there is one; a number without a row, such as 71999999,
// leaves magicInfo unset, which the empty view of the pop-up relies on. For a core item the level
// is its step.
std::shared_ptr<RoleWeaponInfoRe> Magic(int32_t id, int32_t no, int16_t level, uint8_t position = 0, int32_t exp = 0) {
    auto r = std::make_shared<RoleWeaponInfoRe>();
    r->setWeaponId(id);
    r->setWeaponNo(no);
    r->setLevel(level);
    r->setPosition(position);
    r->setExp(exp);
    if (const MagicInfo* row = XmlFile::Instance().GetMagicInfo(no)) r->magicInfo = *row;
    return r;
}

std::string P(const std::string& path) { return std::string(kRoot) + path; }
// The first number is the position, the second the item type of the slot, so SlotPath(1, 5) is the
// core slot of position 1.
std::string SlotPath(int pos, int type) { return P("Panel/Left/" + std::to_string(pos) + "/" + std::to_string(type)); }
// Cells are named by item id, so a cell is found by the id given to Magic() and not by its place
// in the grid: SpareCell(1, 20) ends in CheckPanel/1/ScrollView/Grid/20. After a reply moves
// items, the same path finds the item wherever it now stands.
std::string SpareCell(int type, int32_t id) {
    return P("CheckPanel/" + std::to_string(type) + "/ScrollView/Grid/" + std::to_string(id));
}
// The material grid mixes the item types, so unlike SpareCell its path holds no type.
std::string MatCell(int32_t id) { return P("UpPanel/ScrollView/Grid/" + std::to_string(id)); }

// Drives the real panel through taps and reads the result back from the scene. The bag, the hero
// data, the game socket and the loading UI are shared by the whole process, so SetUp and TearDown
// have to bring them back to a known state around each test.
class MagicItemPageTest : public CityWorld {
protected:
    void SetUp() override {
        // Hero 1 is the main hero, whose level caps levelling and gates the core steps. 25 is just
        // what the seal asks for to go from step 3 to 4; tests of a limit set their own level
        // afterwards.
        HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(25);
        BagItemData::Instance().InitMagicDetailList({});
    }
    void TearDown() override {
        // Panels are closed first and a frame is run, so that their destruction is done before the
        // bag they show is cleared. The UIMgr check covers a world that has none.
        for (const char* panel : {"MagicDetailShow", "MagicPanel", "SystemInfoWordTipsPanel", "BRSuccessPanel"})
            if (UIMgr::Instance() && world.mgr().GetOpenUI(panel)) world.mgr().CloseUI(panel);
        world.Step();
        BagItemData::Instance().Clear();
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        NetMessageConfig::getInstance().Reset();
    }
    // Opens the screen on a bag of exactly these items. It returns a value, so a failure inside is
    // only an EXPECT, and the caller has to check the pointer with ASSERT_NE before using it.
    MagicPanel* Open(const BagItemData::MagicRecordList& items, int32_t defaultUp = 0) {
        BagItemData::Instance().InitMagicDetailList(items);
        EXPECT_TRUE(world.mgr().OpenUI("MagicPanel"));
        // The default item is handed over after the panel exists but before its first frame. With
        // it the screen opens on a working page instead of the slots: the level-up page for a
        // tiger, the upgrade page for a seal. 0 stands for no default.
        if (defaultUp != 0 && MagicPanel::Instance()) MagicPanel::Instance()->SetDefaultUpMagic(defaultUp);
        world.Step();
        world.Step();
        return MagicPanel::Instance();
    }
    // Must run before the first tap that sends something. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void Connect(peers::GamePeer& peer) {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // Bodies are compared byte by byte at the peer, so the socket is set to crypto type 0
        // before connecting.
        Client::GameSocket().setCryptoType(0);
        // The head of a request carries the role id, and Bodies() measures the head for kOwnId, so
        // the client has to send under the same id. The plus turns the lambda into a plain
        // function pointer.
        Client::SetRoleIdSource(+[] { return kOwnId; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Reads four bytes, highest first: 00 00 03 F2 gives 3 * 256 + 242 = 1010. The shifts are done
    // unsigned so that a top byte of 0x80 or more does not overflow a signed int.
    static int32_t Int(const uint8_t* p) {
        return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
    }
    // The requests of one id at the peer, each as its body after the head.
    static std::vector<Bytes> Bodies(const peers::GamePeer& peer, uint16_t id) {
        std::vector<Bytes> out;
        // The head length is taken from a head built for the same id rather than written as a
        // number, so it follows the wire format. A payload shorter than that is left out, which
        // keeps the iterator range below valid.
        const size_t head = ClientHead(kOwnId, id).size();
        for (const auto& r : peer.received())
            if (r.id == id && r.payload.size() >= head) out.emplace_back(r.payload.begin() + static_cast<std::ptrdiff_t>(head), r.payload.end());
        return out;
    }
    // Sends a marker unequip of item 1 and waits for it, so that everything before it has arrived.
    void Settle(peers::GamePeer& peer) {
        // The replies in this file are handed to the receivers directly and not sent by the peer,
        // so the loading UI is closed by hand before the marker and again after it.
        NetDelayMgr::Instance().CloseLoadingUI();
        // A marker that an earlier Settle sent must not count for this one.
        auto markers = [&] {
            size_t n = 0;
            // A marker is an equip body of 8 bytes whose item id is 1. The bags built in this file
            // use ids from 10 up, so no real request can be taken for one; keep id 1 free when
            // adding items.
            for (const Bytes& b : Bodies(peer, 0xE305)) n += b.size() == 8 && Int(b.data()) == 1;
            return n;
        };
        // The count has to be read before sending. The socket keeps order, so once the count has
        // grown, whatever was sent earlier is at the peer too. That is what lets a test state that
        // something was not sent without waiting for a fixed time.
        const size_t before = markers();
        MagicMsgSender::EquipMagic(1, 0);
        ASSERT_TRUE(testing::RunFramesUntil([&] { return markers() > before; }, [this] { world.Step(); }, 5.0f));
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    // Pairs of item id and position, where position 0 takes the item off. The markers of Settle()
    // are filtered out by their id 1, so the expected lists hold just what the taps sent.
    std::vector<std::pair<int32_t, int32_t>> Equips(const peers::GamePeer& peer) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const Bytes& b : Bodies(peer, 0xE305))
            if (b.size() == 8 && Int(b.data()) != 1) out.emplace_back(Int(b.data()), Int(b.data() + 4));
        return out;
    }
    // The level-up requests: (item id, the ids text) each.
    std::vector<std::pair<int32_t, std::string>> Ups(const peers::GamePeer& peer) {
        std::vector<std::pair<int32_t, std::string>> out;
        for (const Bytes& b : Bodies(peer, 0xE307)) {
            if (b.size() < 6) continue;
            // After the 4-byte item id come two bytes of text length, high byte first, then the
            // text. For item 12 with "31,33" the length is 5 and the body 11 bytes. A body whose
            // size does not fit its own length is skipped and so shows up as a missing entry.
            const size_t n = (size_t(b[4]) << 8) | b[5];
            if (b.size() != 6 + n) continue;
            out.emplace_back(Int(b.data()), std::string(b.begin() + 6, b.end()));
        }
        return out;
    }
    // False covers three situations: no object at that path, the object switched off, and a parent
    // switched off. A page that is closed therefore makes everything below it read as false.
    bool Active(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // Looks at the collider alone: a button made unclickable stays visible but has its collider
    // disabled. A path without an object or collider also reads as false.
    bool Clickable(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
        return c && c->enabled();
    }
    std::string Tip() const { return world.LabelText(kTip); }
    // Closing the tip between cases keeps the text of one case from being read as the answer of
    // the next; a case without a tip then reads an empty string.
    void CloseTip() {
        if (world.mgr().GetOpenUI("SystemInfoWordTipsPanel")) world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.Step();
    }
    // The texts of a grid's lines, in order.
    std::vector<std::string> Lines(const std::string& grid) const {
        std::vector<std::string> out;
        engine::GameObject* go = world.FindAny(grid);
        if (!go) return out;
        // Only direct children are read, and those without a label on themselves are skipped, so
        // the result can be shorter than the number of children.
        for (int i = 0; i < go->transform()->childCount(); ++i)
            if (auto* l = go->transform()->GetChild(i)->gameObject()->GetComponent<widgets::UILabel>()) out.push_back(l->text());
        return out;
    }
    // Two different marks: the spare list has one selected cell, marked by Selected, while on the
    // level-up page several materials can be chosen at once, each marked by MSelected.
    bool Selected(const std::string& cell) const { return Active(cell + "/Selected"); }
    bool Chosen(int32_t id) const { return Active(MatCell(id) + "/MSelected"); }
    // A missing bar gives -1, which lies outside the 0 to 1 of a progress bar and so cannot pass
    // as a value.
    float Bar() const {
        engine::GameObject* go = world.FindAny(P("EqPanel/ExpBar"));
        auto* bar = go ? go->GetComponent<widgets::UIProgressBar>() : nullptr;
        return bar ? bar->value() : -1.0f;
    }
    // The answer to a level-up and to a core upgrade alike. Level and experience are the new state
    // of the item, not an increase, and gone lists the consumed ids separated by commas, in the
    // form the request uses.
    static std::shared_ptr<UpgradeWeaponResp> UpReply(int32_t id, int16_t level, int32_t exp, const std::string& gone) {
        auto up = std::make_shared<UpgradeWeaponResp>();
        up->setResult(1);
        up->setWeaponId(id);
        up->setDelWeaponIds(gone);
        up->setLevel(level);
        up->setExp(exp);
        up->setHeroId(1);
        up->setFightValue(1000);
        return up;
    }
    // Position 0 answers an unequip and puts the item back among the spares; any other position
    // says where it is now worn.
    static std::shared_ptr<EquipWeaponResp> EquipReply(int32_t id, int32_t pos) {
        auto r = std::make_shared<EquipWeaponResp>();
        r->setResult(1);
        r->setWeaponId(id);
        r->setEquipPosition(pos);
        r->setHeroId(1);
        r->setFightValue(900);
        return r;
    }
};

// ---- the item page -----------------------------------------------------------------------------

TEST_F(MagicItemPageTest, SuitMembersInPlaceShowTheirNamesAndLinkMarksOnlyFromTwo) {
    const std::string tiger = P("EqPanel/Normal/SuitGrid/SuitItem(Clone)");
    // A null firstSuitLine picks the branch for the dragon, whose suit has three members; the
    // other cases expect the two of the tiger's suit.
    struct Case {
        const char* what;
        BagItemData::MagicRecordList items;
        bool tigerHere, bookHere, marks;
        const char* firstSuitLine;
    };
    // The shown item counts as in place even while it is a spare. Tiger alone makes 1, below the 2
    // the line asks for, so the line is grey (4e4e4e) and no link mark shows. With the book worn
    // at position 1 the count is 1 + 1 = 2, the line turns blue (0065c4) and both members are
    // linked.
    const Case cases[] = {
        {"nothing in place: the shown dragon is of another suit", {Magic(20, kDragon, 1), Magic(21, kTiger, 1)},
         false, false, false, nullptr},
        {"the shown spare tiger alone", {Magic(20, kTiger, 1)}, true, false, false, "[4e4e4e]2件激活：法攻: 30[-]"},
        {"the shown spare tiger and the book worn at position 1", {Magic(20, kTiger, 1), Magic(11, kBook, 1, 1)}, true,
         true, true, "[0065c4]2件激活：法攻: 30[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MagicPanel* panel = Open(c.items);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(world.Tap(SlotPath(1, 1)));
        EXPECT_TRUE(Active(P("EqPanel"))) << "the item page";
        EXPECT_FALSE(Active(P("Panel")));
        EXPECT_FALSE(Clickable(P("EqPanel/BtnEquip"))) << "an empty slot";
        // In each case the item of id 20 comes first in the list, so the name of items[0] is the
        // one expected after this tap. The tap also gives the equip button something to act on,
        // which is why it becomes clickable.
        ASSERT_TRUE(world.Tap(SpareCell(1, 20)));
        EXPECT_EQ(world.LabelText(P("EqPanel/Name")), c.items[0]->magicInfo->name);
        EXPECT_TRUE(Clickable(P("EqPanel/BtnEquip")));
        if (!c.firstSuitLine) {
            // Suit 2 (flag, seal, dragon): only the dragon itself is in place, so no link mark.
            engine::GameObject* grid = world.FindAny(P("EqPanel/Normal/SuitGrid"));
            ASSERT_EQ(grid->transform()->childCount(), 3);
            for (int k = 0; k < 3; ++k)
                EXPECT_FALSE(grid->transform()->GetChild(k)->Find("SpriteFetter")->gameObject()->activeSelf());
        } else {
            engine::GameObject* grid = world.FindAny(P("EqPanel/Normal/SuitGrid"));
            ASSERT_EQ(grid->transform()->childCount(), 2);
            // The members stand in a fixed order, the tiger first and the book second, whichever
            // of them is in place. Name and GrayName are two labels of one member, of which one is
            // switched on.
            engine::Transform* t = grid->transform()->GetChild(0);
            engine::Transform* b = grid->transform()->GetChild(1);
            EXPECT_EQ(t->Find("Name")->gameObject()->activeSelf(), c.tigerHere);
            EXPECT_EQ(t->Find("GrayName")->gameObject()->activeSelf(), !c.tigerHere);
            EXPECT_EQ(b->Find("Name")->gameObject()->activeSelf(), c.bookHere);
            EXPECT_EQ(b->Find("SpriteFetter")->gameObject()->activeSelf(), c.marks);
            EXPECT_EQ(t->Find("SpriteFetter")->gameObject()->activeSelf(), c.marks);
            EXPECT_EQ(world.LabelText(P("EqPanel/Normal/SuitName/Label")), "兵符套");
            const std::vector<std::string> suit = Lines(P("EqPanel/Normal/SuitAttriGrid"));
            ASSERT_FALSE(suit.empty());
            // Only the first line is compared, since the second activation line of this suit
            // carries no attribute.
            EXPECT_EQ(suit[0], c.firstSuitLine);
        }
        // The next case fills the bag anew and opens a fresh panel; the frame lets the old one go
        // first, so that paths do not find its cells.
        world.mgr().CloseUI("MagicPanel");
        world.Step();
    }
}

TEST_F(MagicItemPageTest, TheSuitCountHoldsTheShownItemOnceAndTheSpecialLinesShowTheirState) {
    // A tiger worn at position 1 and a spare tiger of the same number: either shown counts one.
    MagicPanel* panel = Open({Magic(10, kTiger, 1, 1), Magic(20, kTiger, 1), Magic(30, kMirror, 1), Magic(31, kFlag, 1)});
    ASSERT_NE(panel, nullptr);
    // Item 10 is worn and 20 is a spare of the same number. Counting both would reach 2 and turn
    // the line blue; the grey line shows that the two count as one member.
    for (int32_t id : {10, 20}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(panel->GetSuitAttriStr(1, *BagItemData::Instance().GetMagicById(id)),
                  "[4e4e4e]2件激活：法攻: 30[-]\n[4e4e4e]2件激活：");
    }
    // The tiger's own page: its base line and its special line, grey without equipment at position 1.
    ASSERT_TRUE(world.Tap(SlotPath(1, 1)));
    // The base line is in effect at once, hence blue. The special line needs the equipment of that
    // position strengthened to 10, which this hero has not got, hence grey.
    EXPECT_EQ(Lines(P("EqPanel/Normal/BaseAttriGrid")),
              (std::vector<std::string>{"[0065c4]物攻: 30[-]", "[4e4e4e]物攻:1.5（部位装备强化到10级生效）[-]"}));
    EXPECT_TRUE(Active(P("EqPanel/CurItem/Equiped")));
    EXPECT_EQ(world.LabelText(P("EqPanel/BtnEquip/Label")), "卸下");
    EXPECT_EQ(world.LabelText(P("EqPanel/Lv")), "[42240b]1");
    // The flag's special attribute at 0 is in effect anywhere: ": " after the name.
    EXPECT_EQ(panel->GetSingleAttriStr(1, *BagItemData::Instance().GetMagicById(31)),
              "[0065c4]物防: 20[-]\n[0065c4]法防: 16[-]\n[0065c4]闪避: 12（部位装备强化到0级生效）[-]");
    // The mirror asks for equipment refined to 1 at the position, so its special line stays grey
    // here, while the flag's need of 0 is met without any equipment.
    EXPECT_EQ(panel->GetSingleAttriStr(1, *BagItemData::Instance().GetMagicById(30)),
              "[0065c4]生命: 200[-]\n[4e4e4e]抗暴:0.5（部位装备精炼到1级生效）[-]");
}

TEST_F(MagicItemPageTest, ASpareListScrollsOnlyAboveTwentyItems) {
    // The two counts sit on either side of the limit. 20 items fill the 20 cells exactly and the
    // view stays fixed; with 21 the grid grows to 24 cells, three of them empty, and scrolling is
    // switched on.
    for (int count : {20, 21}) {
        SCOPED_TRACE(count);
        BagItemData::MagicRecordList items;
        for (int i = 0; i < count; ++i) items.push_back(Magic(100 + i, kTiger, 1));
        ASSERT_NE(Open(items), nullptr);
        ASSERT_TRUE(world.Tap(SlotPath(1, 1)));
        engine::GameObject* view = world.FindAny(P("CheckPanel/1/ScrollView"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetComponent<widgets::UIScrollView>()->enabled(), count > 20);
        EXPECT_EQ(world.FindAny(P("CheckPanel/1/ScrollView/Grid"))->transform()->childCount(), count > 20 ? 24 : 20);
        EXPECT_TRUE(Active(P("CheckPanel/1")));
        EXPECT_FALSE(Active(P("CheckPanel/2")));
        world.mgr().CloseUI("MagicPanel");
        world.Step();
    }
}

TEST_F(MagicItemPageTest, EquipAndUnequipFromThePageAndTheCoreLimit) {
    peers::GamePeer peer;
    Connect(peer);
    // The seal worn as core at position 2, a spare copy of it and the worn tiger at position 1.
    MagicPanel* panel = Open({Magic(10, kTiger, 1, 1), Magic(20, kTiger, 1), Magic(12, kSeal, 2, 2), Magic(23, kSeal, 1)});
    ASSERT_NE(panel, nullptr);
    // The core slot of position 1 is empty, but a core is already worn at position 2. The equip
    // button can still be tapped; the limit is applied on the tap, with a tip and no request.
    ASSERT_TRUE(world.Tap(SlotPath(1, 5)));
    EXPECT_TRUE(Active(P("EqPanel/Core")));
    EXPECT_FALSE(Active(P("EqPanel/Normal")));
    ASSERT_TRUE(world.Tap(SpareCell(5, 23)));
    ASSERT_TRUE(world.Tap(P("EqPanel/BtnEquip")));
    world.Step();
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("magic_core_equip_limit"));
    CloseTip();
    // The worn tiger: unequipped, then the reply returns it to the spare list, where it is selected.
    ASSERT_TRUE(world.Tap(P("BtnClose")));
    EXPECT_TRUE(Active(P("Panel")));
    ASSERT_TRUE(world.Tap(SlotPath(1, 1)));
    ASSERT_TRUE(world.Tap(P("EqPanel/BtnEquip")));
    Settle(peer);
    EXPECT_EQ(Equips(peer), (std::vector<std::pair<int32_t, int32_t>>{{10, 0}})) << "nothing for the seal";
    // The reply is given straight to the receiver, so its effect on the page can be read on the
    // next line without running frames.
    MagicMsgReceiver::OnRespMagicEquip(0xE306, nullptr, EquipReply(10, 0));
    EXPECT_FALSE(Active(P("EqPanel/CurItem/Equiped")));
    EXPECT_EQ(world.LabelText(P("EqPanel/BtnEquip/Label")), "装备");
    EXPECT_TRUE(Selected(SpareCell(1, 10)));
    EXPECT_FALSE(Selected(SpareCell(1, 20)));
    // Picking the other spare unselects it; equipping that one sends the shown position.
    ASSERT_TRUE(world.Tap(SpareCell(1, 20)));
    EXPECT_FALSE(Selected(SpareCell(1, 10)));
    EXPECT_TRUE(Selected(SpareCell(1, 20)));
    ASSERT_TRUE(world.Tap(P("EqPanel/BtnEquip")));
    Settle(peer);
    EXPECT_EQ(Equips(peer), (std::vector<std::pair<int32_t, int32_t>>{{10, 0}, {20, 1}}));
    // A cell name the bag lacks is ignored.
    testsupport::LogCapture log;
    // The tap takes the item id from the name of the cell. Renaming a live cell to 99 produces an
    // id the bag does not hold; the page must keep showing item 20, the other tiger.
    world.FindAny(SpareCell(1, 10))->set_name("99");
    ASSERT_TRUE(world.Tap(SpareCell(1, 99)));
    EXPECT_EQ(world.LabelText(P("EqPanel/Name")), "虎符");
    EXPECT_TRUE(log.Contains("names no spare item"));
}

// ---- the level-up page -------------------------------------------------------------------------

TEST_F(MagicItemPageTest, TheLevelUpLimitAllowsOnePointShortOfTheLevelAboveTheHero) {
    // A tiger at level 3 with the hero at 3: up to 1000 - 1 more. An essence is worth
    // 500 + its experience + 100 (level 1's requirement).
    struct Case {
        const char* what;
        int32_t essenceExp;
        bool chosen;
    };
    // 500 + 399 + 100 = 999 still leaves the tiger at level 3, while 500 + 400 + 100 = 1000 would
    // lift it to level 4, above the hero. The refusal is all or nothing: the sum stays 0, the
    // button stays disabled and the tip appears.
    const Case cases[] = {{"worth 999: one point short", 399, true}, {"worth 1000: the next level", 400, false}};
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MagicPanel* panel = Open({Magic(10, kTiger, 3, 1), Magic(40, kEssence, 1, 0, c.essenceExp)}, 10);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Active(P("UpPanel"))) << "opened on the level-up page";
        EXPECT_EQ(panel->selectedMagicMaxExp, 999);
        ASSERT_TRUE(world.Tap(MatCell(40)));
        world.Step();
        EXPECT_EQ(Chosen(40), c.chosen);
        EXPECT_EQ(panel->selectedUpMagicExp, c.chosen ? 999 : 0);
        EXPECT_EQ(Clickable(P("UpPanel/BtnUp")), c.chosen);
        EXPECT_EQ(Tip(), c.chosen ? "" : XmlFile::Instance().GetText("magic_up_max"));
        CloseTip();
        world.mgr().CloseUI("MagicPanel");
        world.Step();
    }
}

TEST_F(MagicItemPageTest, ThePreviewCountsTheLevelsGainedAndTheRemainder) {
    // The label and the bar count differently. The label keeps the whole sum against the need of
    // the present level, as in 1180/300. The bar shows what is left after the gained levels
    // against the need of the level reached: 1180 - 300 - 600 = 280 of 1000, with +2 beside the
    // level.
    struct Case {
        const char* what;
        int32_t essenceExp;  // worth 600 more
        const char* label;
        const char* level;
        float bar;
        bool curShown;
    };
    const Case cases[] = {
        {"within level 2", 0, "600/300", "[42240b]1[-][147607]+1", 300.0f / 600.0f, false},
        {"several levels: 1180 is 300 + 600 + 280", 580, "1180/300", "[42240b]1[-][147607]+2", 280.0f / 1000.0f, false},
        {"exactly on a boundary: 900 is 300 + 600", 300, "900/300", "[42240b]1[-][147607]+2", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MagicPanel* panel = Open({Magic(10, kTiger, 1, 1), Magic(40, kEssence, 1, 0, c.essenceExp)}, 10);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), "0/300");
        ASSERT_TRUE(world.Tap(MatCell(40)));
        EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), c.label);
        EXPECT_EQ(world.LabelText(P("EqPanel/Lv")), c.level);
        EXPECT_NEAR(Bar(), c.bar, 1e-4);
        EXPECT_EQ(Active(P("EqPanel/ExpBar/CurPb")), c.curShown);
        world.mgr().CloseUI("MagicPanel");
        world.Step();
    }
    // A bar label that is no "a/b" is left as it is.
    MagicPanel* panel = Open({Magic(10, kTiger, 1, 1)}, 10);
    ASSERT_NE(panel, nullptr);
    // ChangeEqExpBarPgs works from the text the label holds, so that text is input as well as
    // output. A text without a slash gives it no numbers; it must log that and leave the label
    // alone.
    world.FindAny(P("EqPanel/ExpBar/Label"))->GetComponent<widgets::UILabel>()->set_text("full");
    testsupport::LogCapture log;
    panel->ChangeEqExpBarPgs(100);
    EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), "full");
    EXPECT_TRUE(log.Contains("no \"a/b\""));
}

TEST_F(MagicItemPageTest, AutoSelectStopsAtColourFourAndUnchoosingTakesTheFullWorth) {
    // Materials in order: the essences, the dragon (colour 4), the art of level 12, which would fit.
    MagicPanel* panel = Open({Magic(10, kTiger, 1, 1), Magic(40, kEssence, 1), Magic(41, kEssence, 2, 0, 50),
                              Magic(50, kDragon, 1), Magic(51, kArt, 12)},
                             10);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* grid = world.FindAny(P("UpPanel/ScrollView/Grid"));
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) order.push_back(grid->transform()->GetChild(i)->gameObject()->name());
    // The dragon of level 1 stands before the art of level 12 although its quality is higher (4
    // against 3), so a lower quality alone does not bring an item forward. The order matters to
    // the auto-select, which stops at the dragon and never reaches the art.
    EXPECT_EQ(order, (std::vector<std::string>{"40", "41", "50", "51"}));
    // Four items still give a grid of 20, the rest being empty cells, so a child count says
    // nothing about the number of materials.
    EXPECT_EQ(grid->transform()->childCount(), 20);
    ASSERT_TRUE(world.Tap(P("UpPanel/BtnAuto")));
    EXPECT_TRUE(Chosen(40));
    EXPECT_TRUE(Chosen(41));
    EXPECT_FALSE(Chosen(50));
    EXPECT_FALSE(Chosen(51));
    EXPECT_EQ(panel->selectedUpMagicExp, 1000) << "the table experience, 500 each";
    EXPECT_TRUE(Clickable(P("UpPanel/BtnUp")));
    // Unchoosing the levelled essence takes its full worth: 500 + 50 + 100 + 300.
    ASSERT_TRUE(world.Tap(MatCell(41)));
    EXPECT_EQ(panel->selectedUpMagicExp, 50);
    EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), "50/300");
    // The other one is worth 600 against the 50 left: the choice stops at 0, logged.
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Tap(MatCell(40)));
    EXPECT_EQ(panel->selectedUpMagicExp, 0);
    EXPECT_TRUE(log.Contains("stopped at 0"));
    EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), "0/300");
    EXPECT_FALSE(Clickable(P("UpPanel/BtnUp")));
    // Nothing to choose: the dragon first.
    world.mgr().CloseUI("MagicPanel");
    world.Step();
    ASSERT_NE(Open({Magic(10, kTiger, 1, 1), Magic(50, kDragon, 1)}, 10), nullptr);
    // The walk stops at its first item, so nothing gets chosen and the player is told so by a tip.
    ASSERT_TRUE(world.Tap(P("UpPanel/BtnAuto")));
    world.Step();
    EXPECT_EQ(Tip(), XmlFile::Instance().GetText("magic_up_not"));
}

TEST_F(MagicItemPageTest, TheMaterialsAreExperienceItemsFirstThenTheLowerQualities) {
    // The result is that of a comparison: -1 puts the first item ahead, 1 the second, 0 leaves
    // them equal. Experience items go before others whichever side they are on, and two of them
    // are equal even at levels 1 and 9.
    const struct {
        int32_t no1;
        int16_t lv1;
        int32_t no2;
        int16_t lv2;
        int expected;
    } cases[] = {
        {kEssence, 1, kBook, 1, -1}, {kBook, 1, kEssence, 1, 1},  {kBook, 1, kDragon, 1, -1},
        {kDragon, 1, kBook, 1, 1},   {kTiger, 12, kBook, 1, 1},   {kEssence, 1, kEssence, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MagicPanel::SortWhenUp(*Magic(1, c.no1, c.lv1), *Magic(2, c.no2, c.lv2)), c.expected)
            << c.no1 << " Lv" << c.lv1 << " against " << c.no2 << " Lv" << c.lv2;
    EXPECT_EQ(MagicPanel::GetTotalExp(nullptr), 0);
    // The worth of an item is its table experience (100 for the tiger), what it has gained within
    // its level (40) and the needs of the levels up to its own (100, 300 and 600 for level 3),
    // 1140 in all. A null record is worth 0.
    EXPECT_EQ(MagicPanel::GetTotalExp(Magic(1, kTiger, 3, 0, 40).get()), 100 + 40 + 100 + 300 + 600);
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(2);
    EXPECT_EQ(MagicPanel::CalcMagicMaxExp(*Magic(1, kTiger, 4)), -1) << "above the hero: nothing can be chosen";
}

// ---- the upgrade page --------------------------------------------------------------------------

TEST_F(MagicItemPageTest, TheUpgradeCountsLevelOneCopiesAndSendsTheFirstInSpareOrder) {
    peers::GamePeer peer;
    Connect(peer);
    // The seal at step 3 needs 2 copies: three level-1 copies and one of level 2.
    MagicPanel* panel = Open({Magic(12, kSeal, 3, 1), Magic(31, kSeal, 1), Magic(32, kSeal, 2), Magic(33, kSeal, 1),
                              Magic(34, kSeal, 1)},
                             12);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(P("UgPanel")));
    EXPECT_FALSE(Active(P("CheckPanel")));
    // The count is 3: 31, 33 and 34. Item 32 is the same seal but at level 2, so it is neither
    // counted nor offered for consumption.
    EXPECT_EQ(world.LabelText(P("UgPanel/NumLabel")), "[42240b]传国玉玺[-] [a23c00]3[472717]/2");
    EXPECT_TRUE(Clickable(P("UgPanel/BtnUpgrade")));
    ASSERT_TRUE(world.Tap(P("UgPanel/BtnUpgrade")));
    Settle(peer);
    // Two copies are needed and three are there, so the first two in spare order go. An upgrade
    // uses the same request as a level-up, with the copies in place of the materials.
    EXPECT_EQ(Ups(peer), (std::vector<std::pair<int32_t, std::string>>{{12, "31,33"}}));
    // The reply: step 4 shown, the upgrade page again with the one copy left.
    MagicMsgReceiver::OnRespMagicUp(0xE308, nullptr, UpReply(12, 4, 0, "31,33"));
    // The upgrade page is drawn anew from the reply. 31 and 33 are gone and 32 does not count,
    // which leaves 34 alone: 1 against the 2 the next step needs.
    EXPECT_EQ(world.LabelText(P("EqPanel/Core/CurColor")), "4");
    EXPECT_EQ(world.LabelText(P("UgPanel/NumLabel")), "[42240b]传国玉玺[-] [a23c00]1[472717]/2");
    EXPECT_FALSE(Clickable(P("UgPanel/BtnUpgrade"))) << "too few copies";
    EXPECT_TRUE(Active(P("UgPanel/Effect")));
    ASSERT_TRUE(world.Tap(P("UgPanel/BtnClose")));
    EXPECT_FALSE(Active(P("UgPanel")));
    EXPECT_TRUE(Active(P("CheckPanel/5")));
    world.mgr().CloseUI("MagicPanel");
    world.Step();
    // The last step: no upgrade whatever the copies.
    ASSERT_NE(Open({Magic(12, kSeal, 5, 1), Magic(31, kSeal, 1), Magic(33, kSeal, 1), Magic(34, kSeal, 1)}, 12), nullptr);
    // Three copies would be enough, so the disabled buttons on both pages come from the last step
    // and not from a lack of copies.
    EXPECT_FALSE(Clickable(P("UgPanel/BtnUpgrade")));
    EXPECT_FALSE(Clickable(P("EqPanel/BtnUpgrade")));
    EXPECT_EQ(world.LabelText(P("EqPanel/Core/NextColor")), "");
    world.mgr().CloseUI("MagicPanel");
    world.Step();
    // Below the hero level of the step: the tip, nothing sent.
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(20);
    ASSERT_NE(Open({Magic(12, kSeal, 3, 1), Magic(31, kSeal, 1), Magic(33, kSeal, 1)}, 12), nullptr);
    ASSERT_TRUE(world.Tap(P("UgPanel/BtnUpgrade")));
    world.Step();
    EXPECT_EQ(Tip(), "升到4阶需要主角25级");
    Settle(peer);
    // The peer keeps its requests for the whole test, so the one counted here is the upgrade from
    // the beginning. The Settle() before it proves that the refused tap added none.
    EXPECT_EQ(Ups(peer).size(), 1u);
}

TEST_F(MagicItemPageTest, TheEffectRestartsItsKitAnimationsAndRewindsParticlesOfChildrenWithout) {
    // Two branches are built by hand: one has an animation deep inside on an inactive object and
    // particles on top, the other has particles alone. ShowEffect has to treat them differently.
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->SetActive(false);
    engine::GameObject* animated = engine::GameObject::Create("Animated");
    animated->transform()->SetParent(effect->transform(), false);
    engine::GameObject* inner = engine::GameObject::Create("Inner");
    inner->transform()->SetParent(animated->transform(), false);
    inner->SetActive(false);
    auto* animation = inner->AddComponent<kits::NcEffectAniBehaviour>();
    auto* skipped = animated->AddComponent<engine::ParticleSystem>();  // beside an animation: left alone
    engine::GameObject* sparks = engine::GameObject::Create("Sparks");
    sparks->transform()->SetParent(effect->transform(), false);
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->Play();
    effect->SetActive(true);
    for (int i = 0; i < 10; ++i) world.Step();
    // The effect is switched off again so that ShowEffect has to activate it. The check below
    // makes sure the particles have really run, since rewinding from 0 would prove nothing.
    effect->SetActive(false);
    ASSERT_GT(particles->time(), 0.0f);
    const float skippedTime = skipped->time();
    MagicPanel::ShowEffect(effect);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(animation->resetCount(), 1) << "inactive ones included";
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    EXPECT_EQ(skipped->time(), skippedTime) << "not rewound";
    // A missing effect object must be accepted without a crash.
    MagicPanel::ShowEffect(nullptr);
    // This tree belongs to no panel, so TearDown would not remove it.
    engine::DestroyImmediate(effect);
}

// ---- the road: a slot, a spare equipped, a level-up, and the pop-up back to the page -----------

TEST_F(MagicItemPageTest, ASlotASpareEquippedALevelUpAndThePopUpLeadingBackToTheLevelUpPage) {
    peers::GamePeer peer;
    Connect(peer);
    MagicPanel* panel = Open({Magic(1000, kDragon, 1, 1), Magic(1010, kTiger, 1), Magic(1021, kEssence, 1),
                              Magic(1022, kBook, 1)});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(SlotPath(1, 1)));
    ASSERT_TRUE(world.Tap(SpareCell(1, 1010)));
    ASSERT_TRUE(world.Tap(P("EqPanel/BtnEquip")));
    Settle(peer);
    EXPECT_EQ(Equips(peer), (std::vector<std::pair<int32_t, int32_t>>{{1010, 1}}));
    MagicMsgReceiver::OnRespMagicEquip(0xE306, nullptr, EquipReply(1010, 1));
    EXPECT_TRUE(Active(P("EqPanel/CurItem/Equiped")));
    EXPECT_TRUE(Active(SpareCell(1, 1000))) << "the dragon back among the spares";
    ASSERT_TRUE(world.Tap(P("EqPanel/BtnUp")));
    EXPECT_TRUE(Active(P("UpPanel")));
    EXPECT_FALSE(Active(P("CheckPanel")));
    ASSERT_TRUE(world.Tap(P("UpPanel/BtnAuto")));
    EXPECT_TRUE(Chosen(1021));
    EXPECT_TRUE(Chosen(1022));
    EXPECT_FALSE(Chosen(1000)) << "the dragon of colour 4 stops the walk";
    ASSERT_TRUE(world.Tap(P("UpPanel/BtnUp")));
    Settle(peer);
    EXPECT_EQ(Ups(peer), (std::vector<std::pair<int32_t, std::string>>{{1010, "1021,1022"}}));
    // The scripted reply sets level 2 with 280 in it, and level 2 needs 600, so the bar must read
    // 280/600 and the choice must start from 0 again.
    MagicMsgReceiver::OnRespMagicUp(0xE308, nullptr, UpReply(1010, 2, 280, "1021,1022"));
    EXPECT_EQ(world.LabelText(P("EqPanel/Lv")), "[42240b]2");
    EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), "280/600");
    EXPECT_EQ(panel->selectedUpMagicExp, 0);
    EXPECT_FALSE(Chosen(1000));
    // With the essence and the book consumed, the dragon moves up to the first cell, and the cell
    // after it goes back to the name of an empty one.
    EXPECT_EQ(world.FindAny(P("UpPanel/ScrollView/Grid"))->transform()->GetChild(0)->gameObject()->name(), "1000");
    EXPECT_EQ(world.FindAny(P("UpPanel/ScrollView/Grid"))->transform()->GetChild(1)->gameObject()->name(),
              "CommonItemShow");
    EXPECT_TRUE(Active(P("UpPanel/Effect")));
    world.mgr().CloseUI("MagicPanel");
    world.Step();

    // A magic item cell elsewhere opens the pop-up, for an item of the table without its buttons.
    engine::GameObject* holder = world.FindAny("UI Root/Camera");
    // The cell is made from a table number and not from a bag record, so the pop-up has no item of
    // the player's to level up and hides its button.
    CommonItemShow* cell = CommonItemShow::Create(holder->transform(), 1, kTiger, 1, -1, true, -1, false, false, nullptr);
    ASSERT_NE(cell, nullptr);
    cell->gameObject()->set_name("MagicCell");
    ASSERT_TRUE(world.Tap("UI Root/Camera/MagicCell"));
    world.Step();
    ASSERT_NE(world.mgr().GetOpenUI("MagicDetailShow"), nullptr);
    EXPECT_EQ(world.LabelText(std::string(kPop) + "RealPanel/Name"), "虎符");
    EXPECT_FALSE(Active(std::string(kPop) + "RealPanel/BtnUp"));
    // One of the player's own: the level-up button opens the screen on its level-up page.
    MagicDetailShow* pop = world.mgr().GetOpenUI("MagicDetailShow")->gameObject()->GetComponent<MagicDetailShow>();
    ASSERT_NE(pop, nullptr);
    pop->SetMagicItemInfo(BagItemData::Instance().GetMagicById(1010), 1, true);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "RealPanel/BtnUp"));
    world.Step();
    world.Step();
    ASSERT_NE(MagicPanel::Instance(), nullptr);
    EXPECT_EQ(MagicPanel::Instance()->selectedMagic->getWeaponId(), 1010);
    EXPECT_TRUE(Active(P("UpPanel")));
    // The panel was closed in between, so this progress comes from the bag: the reply has to have
    // updated the stored record and not just the labels.
    EXPECT_EQ(world.LabelText(P("EqPanel/ExpBar/Label")), "280/600");
    // The cell hangs directly under the camera and not in a panel closed by TearDown, so it is
    // removed here.
    engine::Destroy(cell->gameObject());
}

// ---- the detail pop-up -------------------------------------------------------------------------

class MagicDetailShowTest : public MagicItemPageTest {
protected:
    // The type selects the view and inBag decides on buttons and placement; the record need not be
    // in the bag. ASSERT cannot be used in a function that returns a value, hence the explicit
    // null return.
    MagicDetailShow* Pop(std::shared_ptr<RoleWeaponInfoRe> re, int32_t type, bool inBag) {
        engine::Transform* t = world.mgr().OpenUI("MagicDetailShow");
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        auto* pop = t->gameObject()->GetComponent<MagicDetailShow>();
        pop->SetMagicItemInfo(std::move(re), type, inBag);
        world.Step();
        return pop;
    }
    std::string Q(const std::string& path) const { return std::string(kPop) + "RealPanel/" + path; }
    // The frame lets the closed pop-up be destroyed before another is opened under the same paths.
    void Close() {
        world.mgr().CloseUI("MagicDetailShow");
        world.Step();
    }
};

TEST_F(MagicDetailShowTest, TheThreeViewsByType) {
    // A normal item in the bag: attributes and suit as single labels, the level-up button.
    MagicDetailShow* pop = Pop(Magic(10, kTiger, 2), 1, true);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(world.LabelText(Q("Name")), "虎符");
    EXPECT_EQ(world.LabelText(Q("Quality")), "2");
    EXPECT_EQ(world.LabelText(Q("Lv")), "2");
    // The tiger's base is 30 at level 1 and 35 at level 2. The pop-up writes name and value in
    // colours of its own, while the special line looks the same as on the item page.
    EXPECT_EQ(world.LabelText(Q("Normal/BaseAttri")),
              "[642f00]物攻:[-] [a84522]35[-]\n[4e4e4e]物攻:1.5（部位装备强化到10级生效）[-]");
    EXPECT_EQ(world.LabelText(Q("Bottom/SuitAttri")), "[4e4e4e]2件激活：法攻: 30[-]\n[4e4e4e]2件激活：");
    EXPECT_EQ(world.LabelText(Q("Bottom/SuitNameObj/SuitName")), "兵符套");
    EXPECT_EQ(world.FindAny(Q("Bottom/SuitGrid"))->transform()->childCount(), 2);
    EXPECT_TRUE(Active(Q("BtnUp")));
    EXPECT_FALSE(Active(Q("BtnUpgrade")));
    EXPECT_FALSE(Active(Q("Core")));
    // An item of the bag puts the pop-up off centre at (-250, -30); one from elsewhere is centred,
    // as the experience item below shows.
    EXPECT_EQ(pop->transform()->localPosition().x, -250.0f);
    EXPECT_EQ(pop->transform()->localPosition().y, -30.0f);
    Close();
    // A core item at step 2 and at step 5 (no next step, the button unclickable).
    Pop(Magic(12, kSeal, 2), 5, true);
    EXPECT_TRUE(Active(Q("Core")));
    EXPECT_FALSE(Active(Q("Normal")));
    EXPECT_EQ(world.LabelText(Q("Core/CurColor")), "2");
    EXPECT_EQ(world.LabelText(Q("Core/NextColor")), "3");
    EXPECT_TRUE(Active(Q("BtnUpgrade")));
    EXPECT_TRUE(Clickable(Q("BtnUpgrade")));
    Close();
    Pop(Magic(12, kSeal, 5), 5, true);
    EXPECT_EQ(world.LabelText(Q("Core/CurColor")), "5");
    EXPECT_EQ(world.LabelText(Q("Core/NextColor")), "");
    EXPECT_EQ(world.LabelText(Q("Core/NextAttri")), "");
    EXPECT_FALSE(Clickable(Q("BtnUpgrade")));
    Close();
    // An experience item, from a cell outside the bag: its material line, no suit, no buttons, centred.
    pop = Pop(Magic(0, kEssence, 1), 6, false);
    EXPECT_EQ(world.LabelText(Q("Normal/BaseAttri")), "[642f00]提供经验:[-] [a84522]500[-]");
    EXPECT_EQ(world.LabelText(Q("Bottom/SuitAttri")), "");
    EXPECT_FALSE(Active(Q("Bottom")));
    EXPECT_FALSE(Active(Q("BtnUp")));
    EXPECT_FALSE(Active(Q("BtnUpgrade")));
    EXPECT_EQ(pop->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(pop->transform()->localPosition().y, 0.0f);
    Close();
    // A record without its Magic row: the empty view.
    testsupport::LogCapture log;
    // The log capture has to exist before the pop-up is filled, because the message is written
    // while it is being dressed.
    Pop(Magic(0, 71999999, 1), 1, false);
    EXPECT_EQ(world.LabelText(Q("Name")), "");
    EXPECT_EQ(world.LabelText(Q("Normal/BaseAttri")), "");
    EXPECT_FALSE(Active(Q("TypeSp")));
    EXPECT_TRUE(log.Contains("has no Magic row"));
}

TEST_F(MagicDetailShowTest, ATypeWithoutAViewLeavesThePanesAndButtonsAsTheyWere) {
    // Only 1 to 6 have a view: another type is not dressed as an experience item.
    Pop(Magic(40, kEssence, 1), 7, true);
    // The name is written whatever the type. The attribute text stays empty, and the panes and
    // both buttons keep the state the prefab gives them.
    EXPECT_EQ(world.LabelText(Q("Name")), "宝物精华");
    EXPECT_EQ(world.LabelText(Q("Normal/BaseAttri")), "");
    EXPECT_TRUE(Active(Q("Bottom")));
    EXPECT_TRUE(Active(Q("BtnUp")));
    EXPECT_TRUE(Active(Q("BtnUpgrade")));
}

TEST_F(MagicDetailShowTest, SuitMembersShowTheirPlainNamesAndKeepTheGreyOnesHidden) {
    // No member is marked as in place: each shows its plain name; the grey copy, written too,
    // is kept hidden on purpose (not text left waiting in a hidden label).
    Pop(Magic(10, kTiger, 2), 1, false);
    engine::GameObject* grid = world.FindAny(Q("Bottom/SuitGrid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform()->childCount(), 2);
    std::vector<std::string> names;
    for (int k = 0; k < grid->transform()->childCount(); ++k) {
        engine::Transform* member = grid->transform()->GetChild(k);
        engine::Transform* name = member->Find("Name");
        engine::Transform* grey = member->Find("GrayName");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(grey, nullptr);
        EXPECT_TRUE(name->gameObject()->activeInHierarchy());
        EXPECT_FALSE(grey->gameObject()->activeSelf());
        const auto* greyLabel = grey->gameObject()->GetComponent<widgets::UILabel>();
        ASSERT_NE(greyLabel, nullptr);
        EXPECT_EQ(greyLabel->text(), name->gameObject()->GetComponent<widgets::UILabel>()->text());
        // A hidden label that holds text would normally look like text the player never gets to
        // see. The grey copy has to be marked as hidden on purpose, or this check reports it.
        EXPECT_FALSE(widgets::TextWaitsUnshown(*greyLabel)) << "member " << k;
        names.push_back(name->gameObject()->GetComponent<widgets::UILabel>()->text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"虎符", "兵书"}));
}

TEST_F(MagicDetailShowTest, APopUpOpenedWhileTheLastOneIsClosingWiresItself) {
    MagicDetailShow* first = Pop(Magic(0, kTiger, 1), 1, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MagicDetailShow::get_Instance(), first);
    // Closed and reopened within one frame, before the first one's destruction has run.
    world.mgr().CloseUI("MagicDetailShow");
    // Closing only schedules the destruction, so both pop-ups exist at this point. The shared
    // instance pointer has to move to the second one while the first is still alive.
    engine::Transform* t = world.mgr().OpenUI("MagicDetailShow");
    ASSERT_NE(t, nullptr);
    auto* second = t->gameObject()->GetComponent<MagicDetailShow>();
    ASSERT_NE(second, first);
    second->SetMagicItemInfo(Magic(0, kBook, 1), 2, false);
    EXPECT_EQ(MagicDetailShow::get_Instance(), second);
    // No frame has run since the second one was opened, so its labels must be found by the time
    // SetMagicItemInfo fills them and cannot wait for a first update.
    ASSERT_NE(second->eqNameLabel.get(), nullptr);
    EXPECT_EQ(second->eqNameLabel->text(), "兵书");
    // This frame destroys the first pop-up, which may clear the instance pointer only if it still
    // points to itself.
    world.Step();
    EXPECT_EQ(MagicDetailShow::get_Instance(), second) << "the first one's destruction leaves it";
}

TEST_F(MagicDetailShowTest, OverTheVictoryPanelTheMaskWidensAndThePropDetailCloses) {
    ASSERT_TRUE(world.mgr().OpenUI("BRSuccessPanel"));
    ASSERT_TRUE(world.mgr().OpenUI("CommonPropDetailPanel"));
    world.Step();
    ASSERT_NE(BRSuccessPanel::Instance(), nullptr);
    Pop(Magic(0, kTiger, 1), 1, false);
    world.Step();
    engine::GameObject* mask = world.FindAny(std::string(kPop) + "EarlyZ_Mask");
    ASSERT_NE(mask, nullptr);
    // Over the victory panel the mask is 456 wide and shifted by 8. The second half of the test
    // opens the pop-up without that panel and expects the plain scale of 1, so the widening is
    // tied to the panel and does not stick.
    EXPECT_EQ(mask->transform()->localScale().x, 456.0f);
    EXPECT_EQ(mask->transform()->localPosition().x, 8.0f);
    EXPECT_EQ(world.mgr().GetOpenUI("CommonPropDetailPanel"), nullptr);
    Close();
    world.mgr().CloseUI("BRSuccessPanel");
    world.Step();
    Pop(Magic(0, kTiger, 1), 1, false);
    world.Step();
    EXPECT_EQ(world.FindAny(std::string(kPop) + "EarlyZ_Mask")->transform()->localScale().x, 1.0f);
}

TEST_F(MagicDetailShowTest, TheLevelUpButtonWaitsForFunctionElevensLevel) {
    // The button leads to the magic screen, which looks its item up in the bag, so the record has
    // to be there and not only in the pop-up.
    BagItemData::Instance().InitMagicDetailList({Magic(10, kTiger, 1)});
    const int32_t need = XmlFile::Instance().GetFunctionOpenLv(11);
    // Ties the test to the table: the levels 14 and 15 and the 15 in the tip hold only while
    // function 11 opens at 15.
    ASSERT_EQ(need, 15);
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(14);
    Pop(BagItemData::Instance().GetMagicById(10), 1, true);
    ASSERT_TRUE(world.Tap(Q("BtnUp")));
    world.Step();
    EXPECT_EQ(Tip(), "主角15级开放");
    EXPECT_EQ(world.mgr().GetOpenUI("MagicPanel"), nullptr);
    CloseTip();
    HeroData::Instance().GetHeroInfoRe(1)->setHeroLevel(15);
    // The same pop-up is still open and is tapped again. The level is therefore read at the tap
    // and not when the pop-up was filled.
    ASSERT_TRUE(world.Tap(Q("BtnUp")));
    world.Step();
    world.Step();
    ASSERT_NE(MagicPanel::Instance(), nullptr);
    EXPECT_TRUE(Active(P("UpPanel")));
    EXPECT_EQ(MagicPanel::Instance()->selectedMagic->getWeaponId(), 10);
}

}  // namespace
}  // namespace game::citytest::magic_item_page_test
