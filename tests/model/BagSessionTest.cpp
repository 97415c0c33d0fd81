// A bag session from the wire: records decoded from hand-written bytes fill the bag, change
// messages are applied as their receivers would, the chip red dot lights through its event,
// the count a screen compares with the bag allowance is read, and an awakening return brings
// the hero screens back. Also the fight start and end replies with their nested records.
#include <gtest/gtest.h>

#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/AdvancedEquipTipDataScreens.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RedDotData.h"
#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/GameObject.h"
#include "net/records/HeroRecords.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/TbXmlSerializer.h"
#include "tables/XmlFile.h"

namespace game::bag_session_test {
namespace {

using Bytes = std::vector<uint8_t>;

struct Wire {
    Bytes b;
    Wire& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& i16(int16_t v) {
        auto u = static_cast<uint16_t>(v);
        return u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return u8(uint8_t(u >> 24)).u8(uint8_t(u >> 16)).u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i64(int64_t v) {
        auto u = static_cast<uint64_t>(v);
        return i32(int32_t(uint32_t(u >> 32))).i32(int32_t(uint32_t(u)));
    }
    Wire& f32(uint32_t bits) { return i32(static_cast<int32_t>(bits)); }
    Wire& str(std::string_view s) {
        i16(static_cast<int16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

template <class T>
std::shared_ptr<T> Decode(const Bytes& bytes) {
    MessageCode code("GameServer");
    auto record = std::make_shared<T>();
    ByteReader in(bytes);
    code.getMessageBody(in, T::StaticRecordClass().Name(), *record);
    EXPECT_EQ(in.Remaining(), 0u) << T::StaticRecordClass().Name();
    return record;
}

// EquipDetailRe: equipId, equipNum, then the piece (equipId, heroId, equipNo, equipType, level,
// exp, fightValue, refineLv, stoneNum with no stones).
std::shared_ptr<EquipDetailRe> EquipBytes(int32_t id, int16_t num, int32_t no, uint8_t type) {
    Wire w;
    w.i32(id).i16(num);
    w.i32(id).i32(0).i32(no).u8(type).i16(1).i32(0).i32(50).i32(0).i32(0);
    return Decode<EquipDetailRe>(w.b);
}

// BagItemRe: itemId, itemType, itemNo, itemNum, colour, level.
std::shared_ptr<BagItemRe> ItemBytes(int32_t id, uint8_t type, int32_t no, int32_t num) {
    Wire w;
    w.i32(id).u8(type).i32(no).i32(num).u8(2).u8(1);
    return Decode<BagItemRe>(w.b);
}

// RoleWeaponInfoRe: weaponId, exp, level, position, weaponNo.
std::shared_ptr<RoleWeaponInfoRe> MagicBytes(int32_t id, uint8_t pos, int32_t no) {
    Wire w;
    w.i32(id).i32(30).i16(2).u8(pos).i32(no);
    return Decode<RoleWeaponInfoRe>(w.b);
}

class BagSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        TbXmlSerializer writer;
        ASSERT_TRUE(NetMessageConfig::getInstance().ReadConfig1(
            writer.SerializeXmlString(R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
</protocols></config>)")
                .value()));
        XmlFile::Reset();
        for (auto [no, quality] : {std::pair{36000001, 4}, std::pair{36000002, 6}}) {
            EquipInfo row;
            row.No = no;
            row.Type = 1;
            row.Quality = quality;
            XmlFile::Instance().AddEquipInfo(row);
        }
        MagicInfo magic;
        magic.no = 71000001;
        magic.type = 3;
        XmlFile::Instance().AddMagicInfo(magic);
        ChipComposeInfo recipe;
        recipe.No = 36000002;
        recipe.ComposeItemList.emplace();
        recipe.ComposeItemList->push_back({38500001, 10});
        XmlFile::Instance().AddChipComposeMapInfo(recipe);
        BagItemData::Instance().Clear();
        AdvancedEquipTipData::ResetForRoleChange();
    }
    void TearDown() override {
        BagItemData::Instance().Clear();
        HeroData::Instance().Clear();
        AdvancedEquipTipData::ResetForRoleChange();
        AwakenComposeUIPanel::Close();
        NewPveData::Instance().Clear();
        RedDotData::Instance().UpdateRedDotData(27, 0);
        XmlFile::Reset();
        NetMessageConfig::getInstance().Reset();
    }
    testing::PanelWorld world;
    testsupport::LogCapture log;
};

TEST_F(BagSessionTest, TheBagFollowsTheWireAndAnAwakeningReturnReopensTheHeroScreens) {
    BagItemData& bag = BagItemData::Instance();
    // The role detail reply's lists.
    bag.InitEquipDetailList({EquipBytes(1, 1, 36000001, 2), EquipBytes(2, 1, 36000002, 1)});
    bag.InitBagItemList({ItemBytes(10, 1, 38100001, 5), ItemBytes(11, 8, 38500001, 7)});
    bag.CheckCanComposedChip();
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 0);
    ASSERT_EQ(bag.GetEquipDetailList().size(), 2u);
    EXPECT_EQ(bag.GetEquipDetailList()[0]->getEquipId(), 2);  // quality 6 first
    EXPECT_EQ(bag.GetEquipDetailList()[1]->getEquipInfo()->getFightValue(), 50);

    // Change messages: a piece leaves, a new one comes, a chip change makes a recipe possible.
    bag.ChangeBagEquip(EquipBytes(1, 0, 36000001, 2));
    bag.ChangeBagEquip(EquipBytes(3, 1, 36000001, 3));
    EXPECT_EQ(bag.GetEquipNOById(3), 36000001);
    EXPECT_EQ(bag.GetEquipNOById(1), 0);
    int events = 0;
    RedDotData::OnRedDotsUpdated onDots{this, [&events] { ++events; }};
    RedDotData::Instance().OnRedDotsUpdatedEvent += onDots;
    bag.AddBagItem(ItemBytes(11, 8, 38500001, 3));
    bag.CheckCanComposedChip();
    RedDotData::Instance().OnRedDotsUpdatedEvent -= onDots;
    EXPECT_EQ(events, 1);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOTTOMLEFT_CHARACTER_SUIPIAN), 1);
    bag.ChangeBagItem(ItemBytes(12, 1, 38100002, 4));

    // The magic query reply, an equip reply and a new-item notice.
    bag.InitMagicDetailList({MagicBytes(100, 1, 71000001), MagicBytes(101, 0, 71000001)});
    bag.EquipMagic(101, 1);
    bag.AddNewMagic({MagicBytes(102, 0, 71000001)});
    auto worn = bag.GetEquipedMagicDetailList();
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->getWeaponId(), 101);
    EXPECT_EQ(worn[0]->magicInfo->type, 3);

    // Two pieces and two props: full against an allowance of 4, not against 5.
    const int32_t places = bag.GetPropsNumInBag();
    EXPECT_EQ(places, 4);
    EXPECT_TRUE(places >= 4);
    EXPECT_FALSE(places >= 5);

    // The awakening errand, left from the compose screen.
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(42);
    info->setHeroNo(1003);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(42);
    hero->setHeroInfo(info);
    HeroData::Instance().GetHeroDic().Add(42, hero);
    AdvancedEquipTipData::set_OtherHeroNo(1003);
    AdvancedEquipTipData::set_IsGetRouseItem(true);
    AdvancedEquipTipData::set_FromType(2);
    AdvancedEquipTipData::set_EquipType(3);
    AdvancedEquipTipData::set_MaterialSequence("5,12,,30");
    AdvancedEquipTipDataScreens::BackToAwakenComposeUIPanel();
    std::vector<std::string> open;
    for (const auto& t : world.mgr().allOpendUIList) open.push_back(t->gameObject()->name());
    EXPECT_EQ(open, (std::vector<std::string>{"NewHerosUIPanel", "NewHeroDetailUIlPanel", "AwakenComposeUIPanel"}));
    ASSERT_NE(AwakenComposeUIPanel::Instance(), nullptr);
    EXPECT_EQ(AwakenComposeUIPanel::Instance()->GetRightPanelMaterials(), (std::vector<int32_t>{12, 30}));
    EXPECT_EQ(AwakenComposeUIPanel::Instance()->GetHeroInfoRe(), info);
    EXPECT_FALSE(AdvancedEquipTipData::get_IsGetRouseItem());
}

TEST_F(BagSessionTest, FightRepliesDecodeWithTheirArmiesDropsAndPrizes) {
    Wire w;
    w.i32(1).i64(123456789).str("m").i32(1).str("10101").i32(1);
    // One side: sideId, sideRoleId, sideName, four ratios (1.0f), one army, no bonus lines.
    w.i32(0).i64(880001).str("me").f32(0x3F800000).f32(0x3F800000).f32(0x3F800000).f32(0x3F800000).i32(1);
    // The army in wire order: id .. soldierHp, breakSoldierDef, reduceDamage, immunityDamage,
    // then soldierLevel, the skills and equipNoStr.
    w.i64(9).u8(0).u8(1).i32(1001).u8(1).u8(2).i16(30).u8(3).u8(4).i32(5).i32(0).i32(0).i32(0);
    w.i32(5000).i32(4000).i32(300).f32(0).i32(200).f32(0);           // hp, currHp, attack, avo, magic
    w.f32(0x3E800000).f32(0).f32(0).f32(0).i32(0).i32(0);              // crit 0.25 ...
    w.f32(0).f32(0).f32(0x40000000).f32(0).f32(0).f32(0).f32(0);       // miss, hit, moveSpeed 2 ...
    w.i32(40).i32(41).i32(3).i32(0).i32(0).f32(0).i32(0);              // attackDef .. bulletSpeed
    w.i32(7).i32(0).i32(0).i32(777).f32(0).i32(0).f32(0);              // ad .. immunityDamage
    w.i16(12).i32(1);                                                  // soldierLevel, skillNum
    w.i32(1).i64(9).i32(5001).i16(2).i32(3).u8(1);                     // the skill
    w.str("36000001");                                                 // equipNoStr
    w.i32(0);                                                          // fightAddArmyNum
    w.i32(1).i32(5).i32(1).str("36000001").i32(2).u8(1);               // one bag with one item
    auto start = Decode<IntoFightResp>(w.b);
    ASSERT_EQ(start->getSizeList().size(), 1u);
    const auto& side = *start->getSizeList()[0];
    EXPECT_EQ(side.getSideName(), "me");
    EXPECT_EQ(side.getQiKeDao(), 1.0f);
    ASSERT_EQ(side.getArmyInfos().size(), 1u);
    const auto& army = *side.getArmyInfos()[0];
    EXPECT_EQ(army.getHeroNo(), 1001);
    EXPECT_EQ(army.getCurrHp(), 4000);
    EXPECT_EQ(army.getCrit(), 0.25f);
    EXPECT_EQ(army.getMoveSpeed(), 2.0f);
    EXPECT_EQ(army.getMagicDef(), 41);
    EXPECT_EQ(army.getAd(), 7);
    EXPECT_EQ(army.getSoldierHp(), 777);
    EXPECT_EQ(army.getSoldierLevel(), 12);
    ASSERT_EQ(army.getHeroSkills().size(), 1u);
    EXPECT_EQ(army.getHeroSkills()[0]->getSkillNo(), 5001);
    EXPECT_EQ(army.getEquipNoStr(), "36000001");
    NewPveData::Instance().SetFightDetailData(start);
    auto bagOf5 = NewPveData::Instance().GetDropBagInfo(5);
    ASSERT_NE(bagOf5, nullptr);
    ASSERT_EQ(bagOf5->getDrop().size(), 1u);
    EXPECT_EQ(bagOf5->getDrop()[0]->getItemNo(), "36000001");
    EXPECT_EQ(bagOf5->getDrop()[0]->getItemNum(), 2);

    Wire e;
    e.i32(1).i32(1).str("").str("1,1,0").str("0,0,0").i32(1).str("money").i32(100).u8(0).u8(2).i32(0).i32(1);
    auto end = Decode<FightEndResp>(e.b);
    EXPECT_EQ(end->getStarStr(), "1,1,0");
    ASSERT_EQ(end->getPrize().size(), 1u);
    EXPECT_EQ(end->getPrize()[0]->getNo(), "money");
    EXPECT_EQ(end->getPrize()[0]->getSweep(), 2);
    EXPECT_TRUE(end->getFpPrize().empty());
    EXPECT_EQ(end->getRefreshShop(), 1);
}

}  // namespace
}  // namespace game::bag_session_test
