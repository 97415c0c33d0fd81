// The hero and bag records against bodies laid out by hand from their field lists, each read and
// written back to the same bytes, and the ids the configuration maps to them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/RecordBytes.h"

namespace game::hero_bag_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;
using recordtest::Decode;
using recordtest::Encode;
using recordtest::Make;

// HeroInfoRe: heroId, heroNo, deployStatus, heroLevel, heroExp, intimacyLevel, intimacyValue,
// quality, heroStar, fightValue.
Wire& Info(Wire& w, int32_t heroId, int16_t deploy, int16_t level) {
    // The widths matter as much as the order: 4+4+2+2+4+2+4+1+1+4 makes 28 bytes, and one field
    // written at the wrong width shifts whatever follows it in a body that nests this part.
    return w.i32(heroId).i32(30000001).i16(deploy).i16(level).i32(120).i16(2).i32(35).u8(3).u8(4).i32(5000);
}

// HeroDetailRe: heroId, heroInfo, one skill, one piece.
Wire& Detail(Wire& w, int32_t heroId) {
    // The hero id appears twice, once for the detail itself and again as the first field of the
    // nested info.
    w.i32(heroId);
    Info(w, heroId, 1, 11);
    // The leading 1 is the list count, so this is one skill, 1001 at level 2. The next line opens
    // the equipment list in the same way, with a count of 1, then piece 501 and its number as 16
    // bits.
    w.i32(1).i32(1001).i32(2);
    w.i32(1).i32(501).i16(1);
    // The nested equipment info carries level 3 as its 16-bit field, which a getter check below
    // relies on. The closing zero is the count of an empty gem list.
    return w.i32(501).i32(heroId).i32(36000001).u8(1).i16(3).i32(0).i32(40).i32(0).i32(0);
}

// Decoding must leave no byte over and encoding must give the same bytes back, so both directions
// of a record are held to one hand-written layout.
TEST(HeroBagRecords, EveryRecordReadsItsHandLaidBodyAndWritesTheSameBytes) {
    struct Case {
        const char* name;
        // A factory rather than a record, so the loop decodes into an object it has just created
        // and no state passes from one case to the next.
        std::function<std::shared_ptr<MessageBody>()> make;
        Bytes body;
    };
    const std::vector<Case> cases = {
        {"HeroEquipsInfo", Make<HeroEquipsInfo>(),
         Wire().i64(7).i32(1).i32(1).i32(36000001).i32(2).i64(501).i32(3).i32(40).b},
        {"HeroEquipDetailInfo", Make<HeroEquipDetailInfo>(), Wire().i32(2).i32(36000002).i32(0).i64(502).i32(1).i32(0).b},
        {"QueryHeroReq", Make<QueryHeroReq>(), Wire().str("12,15").b},
        {"QueryHeroEquipReq", Make<QueryHeroEquipReq>(), Wire().str("7").b},
        {"QueryHeroResp, a list", Make<QueryHeroResp>(), [] {
             // The Wire needs a name here because the helpers take a non-const reference, which a
             // temporary cannot bind to. The lambda is called on the spot and yields the finished
             // bytes.
             Wire w;
             // Result 1, an empty text for removed heroes, then a count of 2 that has to match the
             // two details appended below.
             w.i32(1).str("").i32(2);
             Detail(w, 7);
             return Detail(w, 8).b;
         }()},
        {"QueryHeroResp, heroes removed", Make<QueryHeroResp>(), Wire().i32(1).str("12,15,").i32(0).b},
        {"HeroUpgradeReq", Make<HeroUpgradeReq>(), Wire().i32(7).i32(10).b},
        {"HeroUpgradeResp", Make<HeroUpgradeResp>(), [] {
             Wire w;
             w.i32(1);
             return Info(w, 7, 1, 12).u8(1).i32(-300).b;
         }()},
        {"HeroStarUpReq", Make<HeroStarUpReq>(), Wire().i32(7).b},
        {"HeroStarUpResp", Make<HeroStarUpResp>(), [] {
             Wire w;
             w.i32(1);
             return Info(w, 7, 1, 12).u8(1).i32(-1000).b;
         }()},
        {"HeroColorUpReq", Make<HeroColorUpReq>(), Wire().i32(8).b},
        {"HeroColorUpResp", Make<HeroColorUpResp>(), [] {
             Wire w;
             w.i32(1);
             return Info(w, 8, 0, 20).u8(1).i32(-500).b;
         }()},
        {"HeroPropUseReq", Make<HeroPropUseReq>(), Wire().u8(1).i32(7).i32(0).i32(0).b},
        {"HeroPropUseResp", Make<HeroPropUseResp>(), [] {
             Wire w;
             w.i32(1);
             return Info(w, 7, 1, 12).b;
         }()},
        {"MergeHeroReq", Make<MergeHeroReq>(), Wire().i32(30000002).b},
        {"MergeHeroResp", Make<MergeHeroResp>(), [] {
             Wire w;
             w.i32(1);
             return Detail(w, 9).b;
         }()},
        {"UpdateHeroReq", Make<UpdateHeroReq>(), Wire().i64(7).i32(2).b},
        {"UpdateHeroResp", Make<UpdateHeroResp>(), Wire().i32(1).i64(7).i32(2).b},
        {"AdvanceReq", Make<AdvanceReq>(), Wire().i64(7).b},
        {"AdvanceResp", Make<AdvanceResp>(), Wire().i32(1).i32(7).b},
        {"ColorUpReq", Make<ColorUpReq>(), Wire().i64(7).b},
        {"ColorUpResp", Make<ColorUpResp>(), Wire().i32(1).i64(7).b},
        {"HeroListResp", Make<HeroListResp>(),
         Wire().i32(1).i32(1).i64(7).i32(30000001).i32(12).i32(4).i32(3).i32(5000).f32(900.5f).f32(800.25f).f32(10.0f).i32(1).b},
        {"QueryItemReq", Make<QueryItemReq>(), Wire().i32(8).b},
        {"QueryItemResp", Make<QueryItemResp>(),
         Wire().i32(1).i32(2).i32(601).u8(5).i32(38100001).i32(0).u8(1).u8(0).i32(602).u8(8).i32(38500001).i32(3).u8(2).u8(1).b},
        {"QueryEquipResp", Make<QueryEquipResp>(),
         Wire().i32(1).i32(1).i32(501).i16(0).i32(501).i32(0).i32(36000001).u8(1).i16(0).i32(0).i32(40).i32(0).i32(0).b},
        {"PropUseReq", Make<PropUseReq>(), Wire().i32(601).i32(38100001).i32(2).b},
        {"PropUseResp", Make<PropUseResp>(), Wire().i32(1).i32(601).i32(38100001).i32(3).i32(0).str("38500001,602,2").b},
        {"SellItemReq", Make<SellItemReq>(), Wire().i32(501).i32(1).u8(1).b},
        {"SellItemResp", Make<SellItemResp>(), Wire().i32(1).i32(501).i32(36000001).i32(1).u8(1).i32(300).b},
        {"ComposeChipReq", Make<ComposeChipReq>(), Wire().i32(36000002).b},
        {"ComposeChipResp", Make<ComposeChipResp>(), Wire().i32(1).i32(602).i32(38500001).i16(0).str("36000002,503,1").b},
    };
    // The trace adds the case name to a failure message, since the two checks in the loop look the
    // same for all records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> record = c.make();
        // Decode returns the number of bytes left unread. A record that misses a trailing field
        // would leave a remainder here before the byte comparison is reached.
        EXPECT_EQ(Decode(c.body, *record), 0u) << "every byte read";
        EXPECT_EQ(Encode(*record), c.body);
    }
    // A few fields read back, where the order could slip.
    HeroPropUseReq use;
    // A round trip cannot notice two neighbours of equal width swapped in both reader and writer.
    // The getters can: distinct values 1 and 7 show which field got which.
    Decode(Wire().u8(1).i32(7).i32(0).i32(0).b, use);
    EXPECT_EQ(use.getAction(), 1);
    EXPECT_EQ(use.getHeroId(), 7);
    QueryHeroResp heroes;
    Wire w;
    // This time the count is 1, matching the single detail added in the next line.
    w.i32(1).str("").i32(1);
    Decode(Detail(w, 7).b, heroes);
    ASSERT_EQ(heroes.getList().size(), 1u);
    // Level 11 sits right after deploy status 1, and both are 16 bits wide, so a swap of the two
    // would show up as 1.
    EXPECT_EQ(heroes.getList()[0]->getHeroInfo()->getHeroLevel(), 11);
    ASSERT_EQ(heroes.getList()[0]->getEquipList().size(), 1u);
    EXPECT_EQ(heroes.getList()[0]->getEquipList()[0]->getEquipInfo()->getLevel(), 3);
    ComposeChipResp composed;
    Decode(Wire().i32(1).i32(602).i32(38500001).i16(4).str("x").b, composed);
    EXPECT_EQ(composed.getItemNum(), 4);
    EXPECT_EQ(composed.getGainItem(), "x");
}

// The ids are looked up in the loaded configuration, so a record class that is renamed or left out
// there fails here.
TEST(HeroBagRecords, TheConfigurationMapsEachReplyIdToItsRecord) {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig& config = NetMessageConfig::getInstance();
    // The configuration is a singleton that outlives the test, so entries left by an earlier test
    // are dropped before loading.
    config.Reset();
    ASSERT_TRUE(config.loadConfig());
    const std::vector<std::pair<int32_t, std::string>> ids = {
        {0xA402, "QueryHeroResp"},   {0xA404, "MergeHeroResp"},  {0xA406, "HeroUpgradeResp"}, {0xA408, "HeroColorUpResp"},
        {0xA410, "HeroStarUpResp"},  {0xA418, "HeroPropUseResp"}, {0xD101, "QueryItemResp"},  {0xD103, "PropUseResp"},
        {0xD105, "SellItemResp"},    {0xD107, "QueryEquipResp"}, {0xD123, "ComposeChipResp"},
    };
    for (const auto& [id, cls] : ids) {
        SCOPED_TRACE(id);
        // The key is the id as decimal text, not hexadecimal: 0xA402 is looked up as "41986".
        auto processor = config.getProcessorName(std::to_string(id));
        // A fatal check, because the next line dereferences the processor.
        ASSERT_TRUE(processor);
        EXPECT_EQ(processor->get_MessageBody(), cls);
    }
    // Leaves the shared configuration empty for whichever test runs next.
    config.Reset();
}

}  // namespace
}  // namespace game::hero_bag_records_test
