// The bag against the change messages: equipment order and counts, item changes and won
// items, magic slots and upgrades, the chip red dot and the count of occupied places.
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "model/BagItemData.h"
#include "model/RedDotData.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::bag_item_data_test {
namespace {

// The id goes on both the detail record and the nested piece, while the count sits on the detail
// alone. The type defaults to 1, so just the ordering test has to pass it.
std::shared_ptr<EquipDetailRe> Equip(int32_t id, int32_t no, int16_t num, uint8_t type = 1) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipId(id);
    info->setEquipNo(no);
    info->setEquipType(type);
    auto e = std::make_shared<EquipDetailRe>();
    e->setEquipId(id);
    e->setEquipNum(num);
    e->setEquipInfo(info);
    return e;
}

// The type decides which lookups see the record: in these tests 1 is an ordinary prop, 8 a chip
// and 3 a hero soul. Counts of zero and below are passed on purpose.
std::shared_ptr<BagItemRe> Item(int32_t id, uint8_t type, int32_t no, int32_t num) {
    auto r = std::make_shared<BagItemRe>();
    r->setItemId(id);
    r->setItemType(type);
    r->setItemNo(no);
    r->setItemNum(num);
    return r;
}

// Position 0 means the item is not worn. The table row is deliberately not attached here, because
// the bag has to find it from the number.
std::shared_ptr<RoleWeaponInfoRe> Magic(int32_t id, int32_t no, uint8_t pos = 0) {
    auto r = std::make_shared<RoleWeaponInfoRe>();
    r->setWeaponId(id);
    r->setWeaponNo(no);
    r->setPosition(pos);
    return r;
}

// Flattens the list to ids in list order, so one comparison checks both membership and ordering.
std::vector<int32_t> Ids(const BagItemData::EquipRecordList& list) {
    std::vector<int32_t> ids;
    for (const auto& e : list) ids.push_back(e->getEquipId());
    return ids;
}

// Equip rows: 36000001 quality 3, 36000002 quality 5, 36000003 quality 1, 36000009 quality 7.
// Magic rows: 71000001 and 71000002 of type 1, 71000003 of type 2.
class BagTest : public ::testing::Test {
protected:
    // Tables and bag are singletons shared by the whole process, so both start empty here. The
    // rows must exist before a test fills a list, since quality and magic type are read from the
    // tables and not from the records.
    void SetUp() override {
        XmlFile::Reset();
        auto equipRow = [](int32_t no, int32_t quality) {
            EquipInfo row;
            row.No = no;
            row.Type = 1;
            row.Quality = quality;
            return row;
        };
        XmlFile::Instance().AddEquipInfo(equipRow(36000001, 3));
        XmlFile::Instance().AddEquipInfo(equipRow(36000002, 5));
        XmlFile::Instance().AddEquipInfo(equipRow(36000003, 1));
        // This row exists so that a missing piece can be blamed on its quality and not on an
        // unknown number.
        XmlFile::Instance().AddEquipInfo(equipRow(36000009, 7));
        auto magicRow = [](int32_t no, int32_t type) {
            MagicInfo row;
            row.no = no;
            row.type = type;
            return row;
        };
        XmlFile::Instance().AddMagicInfo(magicRow(71000001, 1));
        XmlFile::Instance().AddMagicInfo(magicRow(71000002, 1));
        XmlFile::Instance().AddMagicInfo(magicRow(71000003, 2));
        bag().Clear();
    }
    // The singletons outlive the fixture, so without this the rows and records would leak into
    // later suites.
    void TearDown() override {
        bag().Clear();
        XmlFile::Reset();
    }
    static BagItemData& bag() { return BagItemData::Instance(); }
    testsupport::LogCapture log;
};

TEST_F(BagTest, EquipmentOrderLeavesQualitiesOutsideOneToSix) {
    // Quality 5 first, then 3 (types 1 before 2), then 1; quality 7 leaves.
    bag().InitEquipDetailList({Equip(1, 36000003, 1), Equip(2, 36000001, 1, 2), Equip(3, 36000009, 1),
                               Equip(4, 36000002, 1), Equip(5, 36000001, 1, 1)});
    EXPECT_EQ(Ids(bag().GetEquipDetailList()), (std::vector<int32_t>{4, 5, 2, 1}));
    EXPECT_EQ(bag().GetEquipNOById(5), 36000001);
    // A piece dropped by the ordering is gone from the lookups too: by id the answer is 0, by
    // number it is null.
    EXPECT_EQ(bag().GetEquipNOById(3), 0);
    EXPECT_EQ(bag().GetEquipDetailByNo(36000002)->getEquipId(), 4);
    EXPECT_EQ(bag().GetEquipDetailByNo(36000009), nullptr);
}

// An existing id is handled by its count, where 0 removes and anything else replaces, while a new
// id is accepted only with a positive count. Each case starts from a freshly filled bag, so the
// cases do not depend on their order.
TEST_F(BagTest, EquipmentChangesByCountOnKnownAndNewIds) {
    struct Case {
        int32_t id;
        int16_t num;
        std::vector<int32_t> ids;  // the list afterwards
        bool logged;
    } cases[] = {
        {2, 0, {1}, false},          // known, 0: removed
        {2, 1, {1, 2}, false},       // known: replaced in place, not reordered
        {2, -3, {1, 2}, false},      // known, negative: replaced too
        {9, 0, {1, 2}, true},        // new, 0: logged, nothing changes
        {9, -3, {1, 2}, true},       // new, negative: the same
        {9, 1, {9, 1, 2}, false},    // new: the list is reordered (quality 5 first)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "id " << c.id << " num " << c.num);
        // Deliberately out of order (1 is quality 3, 2 quality 1) to show in-place changes.
        bag().InitEquipDetailList({Equip(1, 36000001, 1), Equip(2, 36000003, 1)});
        // Holds the address of the list itself, to prove that a change edits the same list object
        // and that a reference taken earlier still shows current data.
        const auto* listObject = &bag().GetEquipDetailList();
        // Id 9 gets the quality 5 row, so reordering must put it ahead of 1 and 2. Id 2 keeps the
        // quality 1 row it already had.
        auto changed = Equip(c.id, c.id == 9 ? 36000002 : 36000003, c.num);
        // Without this, the error logged by an earlier case would still be found in a later one.
        log.Clear();
        bag().ChangeBagEquip(changed);
        EXPECT_EQ(Ids(bag().GetEquipDetailList()), c.ids);
        EXPECT_EQ(&bag().GetEquipDetailList(), listObject);
        EXPECT_EQ(log.Contains("The Equip Data Is Error, The Equip Id Is --->9"), c.logged);
        if (c.num != 0 && !c.logged) {
            // Compares pointers: the bag stores the very record it was handed, for a replacement
            // as well as for a new piece.
            EXPECT_EQ(bag().GetEquipDetailById(c.id), changed);
        }
    }
}

// Adding to an empty list skips the quality filter, so a piece outside the range can stay until
// the next new id orders the whole list and drops it.
TEST_F(BagTest, FirstEquipmentIsAppendedLaterOnesReorderTheList) {
    bag().ChangeBagEquip(Equip(3, 36000009, 1));  // quality 7, but the first is not ordered
    EXPECT_EQ(Ids(bag().GetEquipDetailList()), (std::vector<int32_t>{3}));
    bag().ChangeBagEquip(Equip(1, 36000003, 1));  // reordering drops quality 7
    EXPECT_EQ(Ids(bag().GetEquipDetailList()), (std::vector<int32_t>{1}));
    bag().ChangeBagEquip(Equip(2, 36000002, 1));
    EXPECT_EQ(Ids(bag().GetEquipDetailList()), (std::vector<int32_t>{2, 1}));
}

// The two entry points read the number differently. ChangeBagItem takes it as the new count, so 0
// removes a known id holding 5, while AddBagItem adds it to the stored count.
TEST_F(BagTest, ItemChangesAndWonItemsByList) {
    bag().InitBagItemList({Item(1, 1, 38100001, 5), Item(2, 8, 38500001, 4), Item(3, 3, 35000001, 2)});
    bag().ChangeBagItem(Item(4, 1, 38100002, 0));  // new id with count 0 is kept
    // Stops the test here if the record is missing, as the next line dereferences it.
    ASSERT_NE(bag().GetBagItem(4), nullptr);
    EXPECT_EQ(bag().GetBagItem(4)->getItemNum(), 0);
    bag().ChangeBagItem(Item(1, 1, 38100001, 0));  // known id, count 0: gone
    EXPECT_EQ(bag().GetBagItem(1), nullptr);
    // Chips and hero souls never show in the prop lookups.
    EXPECT_EQ(bag().GetBagItemByNo(38500001), nullptr);
    EXPECT_EQ(bag().GetBagItemNum(35000001), 0);

    struct Case {
        int32_t id;
        uint8_t type;
        int32_t num;
        int32_t expected;
    } cases[] = {
        {2, 8, 6, 10},   // chip 4 + 6
        {3, 3, -2, 0},   // soul 2 - 2: the record stays at 0
        {3, 3, -5, -5},  // and may go below
        {7, 1, 3, 3},    // new id: appended
    };
    // The bag is not refilled between cases, so they build on each other: the soul goes 2, 0, then
    // -5. Their order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const BagItemRe* before = c.type == 8 ? bag().GetChipListItem(c.id) : nullptr;
        // The number is passed as 0 in each case. A known id keeps its stored number, which is why
        // the soul is still found under 35000001 afterwards.
        bag().AddBagItem(Item(c.id, c.type, 0, c.num));
        const BagItemRe* after = c.type == 8   ? bag().GetChipListItem(c.id)
                                 : c.type == 3 ? bag().GetHeroSoulItemByNo(35000001)
                                               : bag().GetBagItem(c.id);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->getItemNum(), c.expected);
        if (before) {
            EXPECT_EQ(before, after) << "the stored record keeps its identity";
        }
    }
    // Still one soul: reaching 0 did not remove the record, and the second change did not append
    // another.
    EXPECT_EQ(bag().GetHeroSoulList()->size(), 1u);
    EXPECT_EQ(bag().GetBagItemNum(0), 3);  // the appended record, number 0
}

TEST_F(BagTest, MagicSlotsByType) {
    // Null means that no reply has arrived yet, which differs from an empty list.
    EXPECT_EQ(bag().GetMagicDetailList(), nullptr);
    bag().AddNewMagic({Magic(9, 71000001)});  // before the first query reply: not kept
    EXPECT_EQ(bag().GetMagicDetailList(), nullptr);
    bag().EquipMagic(9, 2);
    EXPECT_EQ(bag().GetMagicById(9), nullptr);

    // 1 (type 1) and 3 (type 2) in slot 2, 4 (type 1) in slot 5, 2 (type 1) spare.
    bag().InitMagicDetailList({Magic(1, 71000001, 2), Magic(2, 71000002), Magic(3, 71000003, 2),
                               Magic(4, 71000002, 5)});
    // The helper left this pointer unset, so filling the list is what attached the table row.
    ASSERT_TRUE(bag().GetMagicById(1)->magicInfo);
    EXPECT_EQ(bag().GetMagicById(3)->magicInfo->type, 2);
    // Reads slots in list order, so the four entries belong to ids 1, 2, 3 and 4 throughout.
    auto positions = [] {
        std::vector<int> p;
        for (const auto& m : *bag().GetMagicDetailList()) p.push_back(m->getPosition());
        return p;
    };
    // An item is displaced only if both slot and type match. Id 1 goes from 2 to 0 and id 2 from 0
    // to 2, while id 4 shares the type but stays in slot 5.
    bag().EquipMagic(2, 2);  // moves 1 (same type) out; 3 (other type) stays
    EXPECT_EQ(positions(), (std::vector<int>{0, 2, 2, 5}));
    bag().EquipMagic(4, 0);  // takes 4 off only
    EXPECT_EQ(positions(), (std::vector<int>{0, 2, 2, 0}));
    bag().EquipMagic(77, 2);  // unknown id: nothing
    EXPECT_EQ(positions(), (std::vector<int>{0, 2, 2, 0}));
    // Worn items are those with a position other than 0, returned in list order: ids 2 and 3.
    auto worn = bag().GetEquipedMagicDetailList();
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0]->getWeaponId(), 2);
    EXPECT_EQ(worn[1]->getWeaponId(), 3);

    // The same id is appended twice, so the size goes from 4 to 6. Added items get their table row
    // as well.
    bag().AddNewMagic({Magic(5, 71000003), Magic(5, 71000003)});  // no id check
    EXPECT_EQ(bag().GetMagicDetailList()->size(), 6u);
    EXPECT_EQ(bag().GetMagicDetailList()->back()->magicInfo->type, 2);
}

// Five items less materials 2 and 3 leave three. The unknown id 99 is skipped, and only item 4
// takes the new level and experience.
TEST_F(BagTest, UpgradeRemovesMaterialsAndExaminesTheItemThatMovesUp) {
    bag().InitMagicDetailList({Magic(1, 71000001), Magic(2, 71000001), Magic(3, 71000001), Magic(4, 71000001),
                               Magic(5, 71000001)});
    // 2 and 3 are adjacent: after removing 2, 3 moves up and is removed too.
    bag().UpMaigcSuccess(4, 7, 120, {2, 3, 99});
    const auto& list = *bag().GetMagicDetailList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getWeaponId(), 1);
    EXPECT_EQ(list[1]->getWeaponId(), 4);
    EXPECT_EQ(list[1]->getLevel(), 7);
    EXPECT_EQ(list[1]->getExp(), 120);
    EXPECT_EQ(list[2]->getWeaponId(), 5);
    // The helper sets no level, so 0 shows that the neighbour of the upgraded item was left alone.
    EXPECT_EQ(list[2]->getLevel(), 0);
}

// Places are counted per record, not per unit: 40 pieces and 25 props make 65, whatever their
// counts of 3 and 9. The 10 chips and 3 souls take no place.
TEST_F(BagTest, OccupiedPlacesCountEquipmentAndPropsOnly) {
    BagItemData::EquipRecordList equips;
    for (int32_t i = 1; i <= 40; ++i) equips.push_back(Equip(i, 36000001, 3));
    bag().InitEquipDetailList(equips);
    std::vector<BagItemData::Record> items;
    // One running id spans the three item families, so no two records share an id.
    int32_t id = 1;
    for (int i = 0; i < 25; ++i) items.push_back(Item(id++, 1, 38100001, 9));
    for (int i = 0; i < 10; ++i) items.push_back(Item(id++, 8, 38500001, 9));
    for (int i = 0; i < 3; ++i) items.push_back(Item(id++, 3, 35000001, 9));
    bag().InitBagItemList(items);
    EXPECT_EQ(bag().GetPropsNumInBag(), 65);
    EXPECT_TRUE(log.Contains("当前背包 装备+道具 数量---------->65"));
    bag().Clear();
    EXPECT_EQ(bag().GetPropsNumInBag(), 0);
}

// After clearing, the magic, prop, chip and soul lists are absent and read as null, whereas the
// equipment list is returned by reference and so is merely empty.
TEST_F(BagTest, ClearDropsEveryList) {
    bag().InitEquipDetailList({Equip(1, 36000001, 1)});
    bag().InitBagItemList({Item(1, 1, 38100001, 1)});
    bag().InitMagicDetailList({Magic(1, 71000001)});
    EXPECT_EQ(bag().get_OperateType(), 0);
    bag().Clear();
    EXPECT_EQ(bag().GetMagicDetailList(), nullptr);
    EXPECT_EQ(bag().GetBagItemList(), nullptr);
    EXPECT_EQ(bag().GetChipList(), nullptr);
    EXPECT_EQ(bag().GetHeroSoulList(), nullptr);
    EXPECT_TRUE(bag().GetEquipDetailList().empty());
    // The worn list can be asked for even while the magic list is absent, and comes back empty.
    EXPECT_TRUE(bag().GetEquipedMagicDetailList().empty());
    bag().UpMaigcSuccess(1, 2, 3, {1});  // nothing while absent
    EXPECT_EQ(bag().GetMagicDetailList(), nullptr);
}

// The single recipe needs 10 of chip 38500001, so 10 lights the dot and 9 puts it out again.
TEST_F(BagTest, ChipRedDotFollowsComposableEquipmentChips) {
    ChipComposeInfo recipe;
    recipe.No = 36000001;
    // The ingredient list starts out absent and has to be created before it is dereferenced on the
    // next line.
    recipe.ComposeItemList.emplace();
    recipe.ComposeItemList->push_back({38500001, 10});
    XmlFile::Instance().AddChipComposeMapInfo(recipe);
    int fired = 0;
    RedDotData::OnRedDotsUpdated handler{this, [&fired] { ++fired; }};
    RedDotData::Instance().OnRedDotsUpdatedEvent += handler;
    auto dot = [] { return RedDotData::Instance().GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN); };
    struct Case {
        int32_t no;
        int32_t num;
        uint8_t lit;
    } cases[] = {{38500001, 10, 1}, {38500001, 9, 0}, {38700001, 10, 0} /* not an equipment chip */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        bag().InitBagItemList({Item(1, 8, c.no, c.num)});
        // Sampled after the bag is filled, so only events raised by the check itself are counted.
        const int before = fired;
        bag().CheckCanComposedChip();
        EXPECT_EQ(dot(), c.lit);
        // The event comes with each check, even when the value does not change, as from the second
        // case to the third, where it stays 0.
        EXPECT_EQ(fired, before + 1);
    }
    // The handler refers to a local counter while the event belongs to a singleton, so it must be
    // detached before the test returns.
    RedDotData::Instance().OnRedDotsUpdatedEvent -= handler;
    // TearDown does not touch the red dot model, so the test puts its value back itself.
    RedDotData::Instance().UpdateRedDotData(27, 0);
}

}  // namespace
}  // namespace game::bag_item_data_test
