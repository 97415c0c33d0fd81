// The magic item records against bodies laid out by hand from their field lists: one body each,
// read and written back to the same bytes; the ids the configuration maps to the replies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/RecordClass.h"
#include "net/NetMessageConfig.h"
#include "net/records/MagicRecords.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/RecordBytes.h"

namespace game::magic_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;
using recordtest::Decode;
using recordtest::Encode;
using recordtest::Make;

// One record type against one body. make supplies an empty record, and check gets it through its
// base class after the body has been read into it.
struct Case {
    const char* name;
    std::function<std::shared_ptr<MessageBody>()> make;
    Bytes body;
    std::function<void(const MessageBody&)> check;
};

// Wraps a check written for one record type so that it fits Case. The cast is not verified at run
// time, so T must be the type that the same case's make creates; any other type is undefined
// behaviour. The check is captured by value, so the result may outlive the argument.
template <class T>
std::function<void(const MessageBody&)> As(std::function<void(const T&)> f) {
    return [f](const MessageBody& b) { f(static_cast<const T&>(b)); };
}

// One item in the bodies: weaponId 1021, exp 350 (0x015E), level 4, position 2, weaponNo 71000006
// (0x043B5FC6).

TEST(MagicRecords, EveryRecordReadsItsHandLaidBodyAndWritesTheSameBytes) {
    const std::vector<Case> cases = {
        {"RoleWeaponInfoRe", Make<RoleWeaponInfoRe>(), Wire().raw({0, 0, 0x03, 0xFD, 0, 0, 0x01, 0x5E, 0, 4, 2, 0x04, 0x3B, 0x5F, 0xC6}).b,
         As<RoleWeaponInfoRe>([](const RoleWeaponInfoRe& r) {
             EXPECT_EQ(r.getWeaponId(), 1021);
             EXPECT_EQ(r.getExp(), 350);
             EXPECT_EQ(r.getLevel(), 4);
             EXPECT_EQ(r.getPosition(), 2);
             EXPECT_EQ(r.getWeaponNo(), 71000006);
         })},
        {"QueryRoleWeaponInfoResp with two items", Make<QueryRoleWeaponInfoResp>(),
         [] {
             // A lambda called on the spot, since the body takes several statements to build. The
             // first item is laid down as raw bytes and the second through the typed writers. Both
             // take 15 bytes: id 4, exp 4, level 2, position 1, number 4.
             Wire w;
             w.i32(1).i32(2);
             w.raw({0, 0, 0x03, 0xFD, 0, 0, 0x01, 0x5E, 0, 4, 2, 0x04, 0x3B, 0x5F, 0xC6});
             w.i32(1022).i32(0).i16(1).u8(0).i32(71000007);
             return w.b;
         }(),
         As<QueryRoleWeaponInfoResp>([](const QueryRoleWeaponInfoResp& r) {
             EXPECT_EQ(r.getResult(), 1);
             ASSERT_EQ(r.getList().size(), 2u);
             EXPECT_EQ(r.getList()[0]->getWeaponNo(), 71000006);
             EXPECT_EQ(r.getList()[1]->getWeaponId(), 1022);
             EXPECT_EQ(r.getList()[1]->getPosition(), 0);
         })},
        {"QueryRoleWeaponInfoResp empty", Make<QueryRoleWeaponInfoResp>(), Wire().i32(1).i32(0).b,
         As<QueryRoleWeaponInfoResp>([](const QueryRoleWeaponInfoResp& r) { EXPECT_TRUE(r.getList().empty()); })},
        {"EquipWeaponReq", Make<EquipWeaponReq>(), Wire().raw({0, 0, 0x03, 0xFD, 0, 0, 0, 3}).b,
         As<EquipWeaponReq>([](const EquipWeaponReq& r) {
             EXPECT_EQ(r.getWeaponId(), 1021);
             EXPECT_EQ(r.getEquipPosition(), 3);
         })},
        {"EquipWeaponResp", Make<EquipWeaponResp>(), Wire().i32(1).i32(1021).i32(3).i32(11).i32(5400).b,
         As<EquipWeaponResp>([](const EquipWeaponResp& r) {
             EXPECT_EQ(r.getResult(), 1);
             EXPECT_EQ(r.getWeaponId(), 1021);
             EXPECT_EQ(r.getEquipPosition(), 3);
             EXPECT_EQ(r.getHeroId(), 11);
             EXPECT_EQ(r.getFightValue(), 5400);
         })},
        {"UpgradeWeaponReq", Make<UpgradeWeaponReq>(),
         Wire().raw({0, 0, 0x03, 0xFD, 0, 9, '1', '0', '2', '2', ',', '1', '0', '2', '3'}).b,
         As<UpgradeWeaponReq>([](const UpgradeWeaponReq& r) {
             // The nine characters come after the two-byte length 0, 9. The ids stay one joined
             // text in the record and are not split into numbers.
             EXPECT_EQ(r.getWeaponId(), 1021);
             EXPECT_EQ(r.getWeaponIds(), "1022,1023");
         })},
        {"UpgradeWeaponResp: result second", Make<UpgradeWeaponResp>(),
         Wire().raw({0, 0, 0x03, 0xFD, /*result*/ 0, 0, 0, 1, 0, 4, '1', '0', '2', '2', /*level*/ 0, 5, /*exp*/ 0, 0, 0, 20,
                     /*heroId*/ 0, 0, 0, 11, /*fightValue*/ 0, 0, 0x15, 0x18})
             .b,
         As<UpgradeWeaponResp>([](const UpgradeWeaponResp& r) {
             // The item id comes before the result here, unlike in EquipWeaponResp. The values
             // 1021 and 1 differ, so swapped fields would be noticed. The last four bytes, 0x1518,
             // are the fight value 5400.
             EXPECT_EQ(r.getWeaponId(), 1021);
             EXPECT_EQ(r.getResult(), 1);
             EXPECT_EQ(r.getDelWeaponIds(), "1022");
             EXPECT_EQ(r.getLevel(), 5);
             EXPECT_EQ(r.getExp(), 20);
             EXPECT_EQ(r.getHeroId(), 11);
             EXPECT_EQ(r.getFightValue(), 5400);
         })},
        {"NotifyNewWeaponResp: no result", Make<NotifyNewWeaponResp>(),
         Wire().raw({0, 0, 0, 1, 0, 0, 0x03, 0xFD, 0, 0, 0x01, 0x5E, 0, 4, 2, 0x04, 0x3B, 0x5F, 0xC6}).b,
         As<NotifyNewWeaponResp>([](const NotifyNewWeaponResp& r) {
             // The body opens with the count, directly followed by the item. If a result were read
             // first, it would swallow the count and shift every field after it.
             EXPECT_EQ(r.getCount(), 1);
             ASSERT_EQ(r.getList().size(), 1u);
             EXPECT_EQ(r.getList()[0]->getWeaponId(), 1021);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> r = c.make();
        EXPECT_EQ(Decode(c.body, *r), 0u);
        // The byte comparison below is not enough on its own: a record that swaps two fields of
        // the same width both when reading and when writing would still return the same bytes.
        // Checking the values catches that.
        c.check(*r);
        EXPECT_EQ(Encode(*r), c.body);
    }
}

TEST(MagicRecords, TheConfigurationMapsEachReplyToItsRecord) {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig& config = NetMessageConfig::getInstance();
    // The configuration is a singleton, so it is emptied first and again at the end. The lookups
    // then see what this test loaded, and later tests do not inherit it.
    config.Reset();
    ASSERT_TRUE(config.loadConfig());
    const std::vector<std::pair<int32_t, std::string>> ids = {
        {0xE304, "QueryRoleWeaponInfoResp"}, {0xE306, "EquipWeaponResp"},
        {0xE308, "UpgradeWeaponResp"},       {0xE312, "NotifyNewWeaponResp"}};
    for (const auto& [id, cls] : ids) {
        SCOPED_TRACE(id);
        // The configuration is keyed by the id as decimal text, so 0xE304 is looked up as "58116".
        auto processor = config.getProcessorName(std::to_string(id));
        ASSERT_TRUE(processor);
        EXPECT_EQ(processor->get_MessageBody(), cls);
        // The class name must also be known to the record registry, otherwise the configured name
        // would lead to no record.
        EXPECT_NE(RecordRegistry::Find(cls, RecordClass::Kind::Body), nullptr);
    }
    config.Reset();
}

}  // namespace
}  // namespace game::magic_records_test
