// One session of the social, world-map and arena caches filled from records decoded out of
// hand-laid bytes, the world map's role objects walked through their scene objects, and the
// role-cache clear of log-out leaving the red dots, the world map, the ranking tab and the
// arena's standing, shop and fight server untouched.
#include <gtest/gtest.h>

#include <string>

#include "features/worldmap/WorldMapRoleListPanel.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "model/AdvancedEquipTipData.h"
#include "model/FriendData.h"
#include "model/GuildData.h"
#include "model/MailData.h"
#include "model/RankData.h"
#include "model/RedDotData.h"
#include "model/SyncPvpData.h"
#include "model/WorldMapData.h"
#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "platform/engine/GameObject.h"
#include "protocol/PveWire.h"
#include "net/records/StoreRecords.h"
#include "net/records/SocialRecords.h"
#include "net/records/WorldMapRecords.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/XmlFile.h"

namespace game::social_session_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;

// Decodes `bytes` as a `T` under message key `key`; every byte must be used and nothing logged.
template <class T>
std::shared_ptr<T> Decode(const Bytes& bytes, std::string_view key) {
    // A static in a function template belongs to each instantiation, so every record type decoded
    // here gets its own codec, built on first use.
    static MessageCode code("GameServer");
    auto record = std::make_shared<T>();
    // Capture starts before decoding, so a complaint from the decoder is seen by the check below.
    // The checks are non-fatal: the record is returned even when one fails, and the calling test
    // runs on.
    testsupport::LogCapture log;
    ByteReader in(bytes);
    code.getMessageBody(in, key, *record);
    EXPECT_EQ(in.Remaining(), 0u) << key;
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    Bytes again;
    code.setMessageBody(again, key, *record);
    EXPECT_EQ(again, bytes) << key;  // the same fields in the same order back
    return record;
}

// The order and width of the calls are the record's wire layout, so a field may not be moved or
// resized here alone. The fixed 12000 and 1001 are read back by the test as fight value and hero
// number.
Bytes FriendBytes(int32_t roleId, const char* name, int64_t applyTime, int32_t egId) {
    return Wire().i32(roleId).str(name).i32(30).i32(12000).i32(1).i64(applyTime).i32(1001).i32(egId).i32(0).b;
}

// The attachment is the first of the two closing strings, after the read state byte. The second of
// the three strings before the time is the title, read back as "Reward".
Bytes MailBytes(int64_t mailId, uint8_t readState, const char* attachment) {
    return Wire()
        .i64(mailId).u8(2).i32(880002).str("GM").str("Reward").str("For you").i64(1700000000000LL)
        .u8(readState).str(attachment).str("")
        .b;
}

// The x and z floats lie side by side, and the 16-bit 120 further on is read back as the PVP
// protection time. Widths are mixed on purpose of the layout: reading that value as 32 bits would
// shift all that follows.
Bytes PointBytes(int32_t roleId, const char* name, float x, float z) {
    return Wire()
        .i32(roleId).str(name).i32(1002).u8(2).f32(x).f32(z).u8(1).i32(34000).i16(120).u8(3)
        .str("Lions").i32(45).str("3600101,3600202")
        .b;
}

class SocialSessionTest : public ::testing::Test {
protected:
    // The table rows go in before any record is handled, since the mail check, the mine cache and
    // the arena data all take values from them.
    void SetUp() override {
        XmlFile::Reset();
        MineInfo mine;
        mine.no = 3;
        mine.name = "Copper";
        mine.existTime = 120;
        XmlFile::Instance().AddMineInfo(mine);
        BaseInfo rank;
        rank.id = "Condition059";
        // The amount is held as text; the arena's base data gives it back as the number 10 in
        // openRankMatchNo.
        rank.Amount = "10";
        XmlFile::Instance().AddBaseInfo(rank);
        EquipInfo armour;
        // Matches the second part of the mail's attachment, so that taking the mail has a piece of
        // equipment to offer.
        armour.No = 3600601;
        armour.Type = 6;
        armour.Character = 2;
        XmlFile::Instance().AddEquipInfo(armour);
        AdvancedEquipTipData::ResetForRoleChange();
        SyncPvpData::Reset();
        WorldMapData::Instance().ClearAll();
    }
    void TearDown() override {
        FriendData::Instance().Clear();
        MailData::Instance().Clear();
        GuildData::get_Instance().set_playerGuildData(std::make_shared<PlayerGuildData>());
        GuildData::get_Instance().get_campGuildData().Clear();
        WorldMapData::Instance().ClearAll();
        // The panel is looked up instead of remembered, and may be null: a fatal check can end the
        // test before the panel is made, or leave it behind still alive.
        if (WorldMapRoleListPanel* list = WorldMapRoleListPanel::Instance()) engine::DestroyImmediate(list->gameObject());
        SyncPvpData::Reset();
        RankData::Instance().set_OpenTagIndex(0);
        AdvancedEquipTipData::ResetForRoleChange();
        XmlFile::Reset();
    }
    // As a fixture member it exists before SetUp and outlives TearDown, so the engine objects can
    // still be destroyed there.
    engine::testing::World world;
};

TEST_F(SocialSessionTest, DecodedRepliesFillTheModelsAndLogOutClearsOnlyTheRoleCaches) {
    // Friends: three applications, a friend, a gift.
    FriendData& friends = FriendData::Instance();
    // The times arrive as 5, 9 and 7, so newest first the names read Bo, Cy, Ann.
    friends.AddApplyFriends(Decode<FriendDetailRe>(FriendBytes(501, "Ann", 5, 0), "47878-A"));
    friends.AddApplyFriends(Decode<FriendDetailRe>(FriendBytes(502, "Bo", 9, 0), "47878-A"));
    friends.AddApplyFriends(Decode<FriendDetailRe>(FriendBytes(503, "Cy", 7, 0), "47878-A"));
    auto friendRe = Decode<FriendDetailRe>(FriendBytes(600, "Dee", 0, 0), "47874-F");
    friends.AddFriendsList(friendRe);
    // The gift is from the same role as the friend above, but is stored under its egId 4242, not
    // under 600. It also decodes the same record type under another message key, which must accept
    // the same layout.
    friends.AddReceiveList(Decode<FriendDetailRe>(FriendBytes(600, "Dee", 0, 4242), "47872-G"));
    ASSERT_EQ(friends.GetApplyFriends().size(), 3u);
    EXPECT_EQ(friends.GetApplyFriends()[0]->getRoleName(), "Bo");
    EXPECT_EQ(friends.GetApplyFriends()[2]->getRoleName(), "Ann");
    EXPECT_EQ(friends.GetFriendByRoleId(600)->getFightValue(), 12000);
    EXPECT_EQ(friends.GetReceiveList().GetByKey(4242)->getHeroNo(), 1001);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::FRIEND_REQ), 1);

    // Mail: a read one and an unread one carrying better equipment, taken.
    MailData& mail = MailData::Instance();
    // The mail ids are larger than 32 bits can hold, so they would not survive a narrowed field or
    // lookup.
    mail.SaveMailList({Decode<ReceiveMailInfo>(MailBytes(9000000001LL, 1, ""), "53267-M"),
                       Decode<ReceiveMailInfo>(MailBytes(9000000002LL, 0, "3800101,5;3600601,1;"), "53267-M")});
    EXPECT_TRUE(mail.HasUnReadMail());
    EXPECT_EQ(mail.GetMail(9000000002LL)->getMailTitle(), "Reward");
    // The deletion first goes through the attachment: 3800101 gives no offer, then 3600601 sets
    // the tip. This was the one unread mail, so the unread flag falls with it.
    mail.DeleteMail(9000000002LL);
    EXPECT_TRUE(AdvancedEquipTipData::get_GetEquipFromMail());
    EXPECT_FALSE(mail.HasUnReadMail());

    // Guild: the guild, two members, one log line.
    auto guildRe = Decode<GuildRe>(
        Wire().i32(1).i64(7700000001LL).str("Lions").str("Hold the pass").i32(3).i32(2).i32(20).i32(880).i32(1).i32(2).b,
        "42838");
    EXPECT_EQ(guildRe->getGuildName(), "Lions");
    // The 20 is the seventh field on the wire. Reading it by name catches what the round trip in
    // Decode cannot: two neighbouring fields of equal width swapped in both directions.
    EXPECT_EQ(guildRe->getMinValue(), 20);
    PlayerGuildData::Members members;
    // The two members differ in id and in the value read back as member level, 0 and 2, so the
    // lookup below proves that it found the second one and not just the first in the list.
    for (int64_t id : {5000000001LL, 5000000002LL})
        members.push_back(Decode<GuildMemberRe>(Wire()
                                                    .i64(id).str("M").i32(1).i32(40).i32(id == 5000000001LL ? 0 : 2)
                                                    .i32(10).i32(1).i32(3).i32(200).i32(0).i64(1700000000000LL)
                                                    .i32(5).i32(6)
                                                    .b,
                                                "42836-L"));
    auto guild = std::make_shared<PlayerGuildData>();
    guild->set_hasJoinGuild(true);
    guild->set_guildRe(guildRe);
    guild->set_guildMemeberList(members);
    guild->set_guildLogList({Decode<GuildLogRe>(
        Wire().i64(7700000001LL).i32(262).i64(5000000002LL).str("M").i64(0).str("").i32(0).i64(1700000000000LL).b,
        "42848-L")});
    GuildData::get_Instance().set_playerGuildData(guild);
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().getGuildMemberRe(5000000002LL)->getMemberLv(), 2);
    EXPECT_EQ(guild->get_guildLogList()->front()->getAction(), 262);
    // The player's guild and the camp list now hold the same record, so log-out has to clear both
    // places before the guild is gone from view.
    GuildData::get_Instance().get_campGuildData().set_GuildList({guildRe});

    // World map: two roles with scene objects, a mine; one role leaves.
    WorldMapData& map = WorldMapData::Instance();
    engine::GameObject* listObj = engine::GameObject::Create(WorldMapRoleListPanel::kPanelName);
    WorldMapRoleListPanel& panel = *listObj->AddComponent<WorldMapRoleListPanel>();
    // Gives the panel a step before any role is added, so it is in place when the role changes
    // below come in.
    world.Step();
    WorldMapDataScreens::AddRoleCache(map, Decode<MapRolePointRe>(PointBytes(700, "Eve", 10.5f, -4.25f), "44040"));
    WorldMapDataScreens::AddRoleCache(map, Decode<MapRolePointRe>(PointBytes(701, "Fay", 1.0f, 2.0f), "44040"));
    // A Ref turns false once its object is destroyed, so the test can ask about the object later
    // without touching a dead pointer.
    engine::Ref<engine::GameObject> eve(engine::GameObject::Create("Eve"));
    engine::Ref<engine::GameObject> fay(engine::GameObject::Create("Fay"));
    map.AddRoleObj(700, eve);
    map.AddRoleObj(701, fay);
    EXPECT_EQ(map.GetRoleCache(700)->getProtectPVPTime(), 120);
    // Exact comparison is fine here because -4.25, like the other coordinates used, has an exact
    // float form.
    EXPECT_EQ(map.GetRoleCache(700)->getPointZ(), -4.25f);
    // Moves role 700 from x 10.5 to x 20 with status 2. The new x is what must still be found
    // after log-out.
    WorldMapDataScreens::UpdateRoleCache(map, 700, 20.0f, 30.0f, 2, 1);
    WorldMapDataScreens::RemoveRoleObj(map, 701);
    // The destroyed object is checked after a step, so a removal that takes effect at the end of a
    // frame has been carried out.
    world.Step();
    EXPECT_FALSE(fay);
    EXPECT_TRUE(eve);
    ASSERT_EQ(panel.GetRoleDataList().size(), 1u) << "the one left, free: status 2";
    EXPECT_EQ(panel.GetRoleDataList()[0]->getRoleId(), 700);
    // One record is reached in three ways: 81 finds it by id, 12 by position, and 3 is the table
    // number that leads to the row with existTime 120.
    map.SaveMineCacheList({Decode<SceneMineRe>(Wire().i32(81).i32(12).i32(3).i64(1700000000000LL).i32(2).b, "45572-L")});
    EXPECT_EQ(map.GetMineCacheByPos(12)->mineInfo->existTime, 120);

    // Arena: the shop reply with two slots, the standing, one record; the ranking tab.
    auto shop = Decode<QueryStoreResp>(Wire()
                                           .i32(1).u8(6).u8(32).i64(1234567890123LL).i64(0).i32(2).i32(2)
                                           .i32(1).i32(880001).i32(3800101).i32(5).i32(1).u8(32).i32(300).i32(1)
                                           .i32(2).i32(880001).i32(3600601).i32(1).i32(0).u8(2).i32(80).i32(2)
                                           .i64(1700000600000LL)
                                           .b,
                                       "41218");
    ASSERT_EQ(shop->getList().size(), 2u);
    EXPECT_EQ(shop->getList()[1]->getItemNo(), 3600601);
    // The leave time follows the slots on the wire, so a right value here means that both slots
    // were read at their full length.
    EXPECT_EQ(shop->getLeaveTime(), 1700000600000LL);
    SyncPvpData& pvp = SyncPvpData::Instance();
    pvp.syncPvpShopData = shop;
    // The standing is given a rank of 17, a value that can be recognised after the clear.
    pvp.baseData = std::make_shared<SyncPvpBaseData>();
    pvp.baseData->rankNum = 17;
    EXPECT_EQ(pvp.baseData->openRankMatchNo, 10);
    pvp.recordDataList.push_back(std::make_shared<SyncPvpFightRecordData>());
    pvp.lastLoginIp = "127.0.0.1";
    // A tab other than 0, so that an unwanted reset would be noticed; TearDown puts it back to 0.
    RankData::Instance().set_OpenTagIndex(2);

    // Log-out: the role-cache clear of these models.
    friends.Clear();
    mail.Clear();
    GuildData::get_Instance().get_playerGuildData().Clear();
    GuildData::get_Instance().get_campGuildData().Clear();
    pvp.Clear();

    EXPECT_EQ(friends.GetApplyFriends().size() + friends.GetFriendsList().Count(), 0u);
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::FRIEND_REQ), 1);  // red dots untouched
    EXPECT_FALSE(mail.HasReqMailData());
    EXPECT_EQ(mail.GetMailList(), nullptr);
    EXPECT_FALSE(GuildData::get_Instance().get_playerGuildData().get_hasJoinGuild());
    EXPECT_EQ(GuildData::get_Instance().get_playerGuildData().get_guildRe(), nullptr);
    EXPECT_TRUE(GuildData::get_Instance().get_campGuildData().getCampGuildNameList().empty());
    EXPECT_EQ(map.GetRoleCache(700)->getPointX(), 20.0f);  // world map untouched
    EXPECT_EQ(map.GetRoleObj(700), eve.get());
    EXPECT_NE(map.GetMineCache(81), nullptr);
    EXPECT_EQ(RankData::Instance().get_OpenTagIndex(), 2);
    // The arena's Clear is partial: the fight records go, while the standing, the shop reply and
    // the server address stay. The fixture therefore uses Reset, not Clear, between tests.
    EXPECT_TRUE(pvp.recordDataList.empty());
    ASSERT_NE(pvp.baseData, nullptr);
    EXPECT_EQ(pvp.baseData->rankNum, 17);
    // Compares pointers, so the very same shop reply must still be held, not an equal copy.
    EXPECT_EQ(pvp.syncPvpShopData, shop);
    EXPECT_EQ(pvp.lastLoginIp, "127.0.0.1");

    // The world map's own clear, when its scene goes.
    map.ClearAll();
    // Clearing the map destroys the scene objects handed to it as well as the cached data, which
    // shows once the world has stepped.
    world.Step();
    EXPECT_FALSE(eve);
}

}  // namespace
}  // namespace game::social_session_test
