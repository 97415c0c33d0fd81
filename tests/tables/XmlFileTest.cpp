// The store: repeated-key policies, the Exp slots, the state before loading, and the lookups.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::xml_file_test {
namespace {

using StoreTest = TableFixture;

// Both rows carry No 3600001. The second add takes the place of the first, so the map keeps one
// entry with Quality 5, and nothing is reported as an engine error.
TEST_F(StoreTest, ReplacePolicyKeepsTheLaterRow) {
    EquipInfo a;
    a.No = 3600001;
    a.Quality = 1;
    EquipInfo b = a;
    b.Quality = 5;
    store().AddEquipInfo(a);
    store().AddEquipInfo(b);
    ASSERT_EQ(store().get_EquipInfoMap().size(), 1u);
    EXPECT_EQ(store().GetEquipInfo(3600001)->Quality, 5);
    EXPECT_TRUE(log_.Errors().empty());
}

// HeroUpInfo is keyed by Type, not by No: the two rows share Type 2 and differ in No, and still
// collide. Finding No 1 after the throw shows that the refused add left the stored row alone. The
// fixed texts follow the same rule with a string key.
TEST_F(StoreTest, ErrorPolicyRaisesAndKeepsTheFirstRow) {
    HeroUpInfo a;
    a.Type = 2;
    a.No = 1;
    HeroUpInfo b = a;
    b.No = 2;
    store().AddHeroUpInfo(a);
    EXPECT_THROW(store().AddHeroUpInfo(b), DuplicateKeyError);
    EXPECT_EQ(store().get_HeroUpInfoDic().Find(2)->No, 1);
    store().AddFixedText("k", "first");
    EXPECT_THROW(store().AddFixedText("k", "second"), DuplicateKeyError);
    EXPECT_EQ(*store().get_FixedTextDic().Find("k"), "first");
}

TEST_F(StoreTest, FirstLoggedPolicyKeepsTheFirstRowAndNamesTheKey) {
    struct Case {
        // Adds one key twice to its table; the first add must stay quiet and the second must
        // produce the logged line.
        std::function<void()> addTwice;
        std::string logged;
    };
    const Case cases[] = {
        {[&] {
             StoryInfo s;
             s.id = 7;
             s.name = "first";
             store().AddStoryInfo(s);
             s.name = "second";
             store().AddStoryInfo(s);
         },
         "重复的Id在xml中：7"},
        {[&] {
             AvatarInfo a;
             a.EquipNo = "3600009";
             store().AddAvatarConfigData(a);
             store().AddAvatarConfigData(a);
         },
         "Duplicate key 3600009 in Avatar.xml"},
        {[&] {
             KuafuMapInfo m;
             m.fightType = 4;
             store().AddKuafuMapInfo(m);
             store().AddKuafuMapInfo(m);
         },
         "KuafuMap.xml has repeat fightType, fightType: 4"},
        {[&] {
             UGStateOperationData d;
             d.no = 12;
             store().AddUGStateOperationData(d);
             store().AddUGStateOperationData(d);
         },
         "UGStateOperationData.No == 12 has dumplicated no."},
    };
    // The line goes through Logger: written in debug builds only, and never as an engine error.
    for (const Case& c : cases) {
        log_.Clear();
        c.addTwice();
        // Comparing the whole list, not searching it, also fails if the first add logs something
        // or if the duplicate is reported twice.
        EXPECT_EQ(log_.Lines(), std::vector<std::string>{c.logged});
        EXPECT_TRUE(log_.Errors().empty());
    }
    EXPECT_EQ(store().get_StoryInfoDic().Find(7)->name, "first");
    EXPECT_EQ(store().get_AvatarDic().size(), 1u);
    // The flag belongs to engine::Debug and not to the store, so Reset does not restore it. It is
    // set back right after the adds, or later log checks would run with debug output off.
    engine::Debug::set_isDebugBuild(false);
    log_.Clear();
    // Story 7 is still stored from the loop. Without an empty store both adds would be duplicates,
    // and the last check could not tell which row this run kept.
    XmlFile::Reset();
    cases[0].addTwice();
    engine::Debug::set_isDebugBuild(true);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(store().get_StoryInfoDic().Find(7)->name, "first");
}

// The key 3 is passed beside the row instead of being read from it. The kept row is the same as
// under the logging policy; the empty log is what tells the two policies apart.
TEST_F(StoreTest, FirstPolicyDropsSilently) {
    InstanceStarInfo a;
    a.Name = "first";
    InstanceStarInfo b;
    b.Name = "second";
    store().AddInstanceStarInfo(3, a);
    store().AddInstanceStarInfo(3, b);
    EXPECT_EQ(store().get_InstanceStarDic().Find(3)->Name, "first");
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StoreTest, MapsEnumerateInRegistrationOrder) {
    // The keys are neither ascending nor descending, so a container sorted by key would give 10,
    // 20, 30 and fail.
    for (int no : {30, 10, 20}) {
        HeroStarInfo h;
        h.No = no;
        store().AddHeroStarInfo(h);
    }
    std::vector<int32_t> order;
    for (const auto& [key, row] : store().get_HeroStarDic()) order.push_back(row.No);
    EXPECT_EQ(order, (std::vector<int32_t>{30, 10, 20}));
}

// A row of type t lands in slot t - 1: type 2 fills slot 1 and type 6 fills slot 5. The levels of
// type 2 arrive as 5, 1, 3 and must read back as 1, 3, 5. Types 0, 7 and -1 have no slot, and
// their rows are dropped without an exception.
TEST_F(StoreTest, ExpRowsGoToTheSlotOfTheirTypeSortedByLevel) {
    for (auto [type, level] :
         std::vector<std::pair<int, int>>{{2, 5}, {2, 1}, {0, 1}, {7, 1}, {-1, 1}, {2, 3}, {6, 9}}) {
        ExpActivityXMLInfo e;
        e.ActivityType = type;
        e.Level = level;
        store().AddExpActivityInfo(e);
    }
    // This lookup takes the activity type, while the array below is read by slot index, one lower.
    const auto* two = store().GetExpActivityList(2);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->size(), 3u);
    EXPECT_EQ((*two)[0].Level, 1);
    EXPECT_EQ((*two)[1].Level, 3);
    EXPECT_EQ((*two)[2].Level, 5);
    ASSERT_NE(store().get_ExpActivityListArray()[5], std::nullopt);
    EXPECT_EQ(store().get_ExpActivityListArray()[5]->size(), 1u);
    // A slot that never received a row holds no value at all, which differs from holding an empty
    // list. These checks also show that the out-of-range types did not spill into a neighbouring
    // slot.
    for (int slot : {0, 2, 3, 4})
        EXPECT_FALSE(store().get_ExpActivityListArray()[static_cast<size_t>(slot)].has_value());
}

// Tables filled row by row exist from the start and are merely empty, while maps that are set in
// one piece stay null until then, so callers have to test those pointers first.
TEST_F(StoreTest, BeforeLoadingContainersAreEmptyAndSetWholeMapsAbsent) {
    EXPECT_TRUE(store().GetAllPropInfo().empty());
    EXPECT_TRUE(store().get_EquipInfoMap().empty());
    EXPECT_FALSE(store().HasLanguage());
    EXPECT_EQ(store().get_ErrorMap(), nullptr);
    EXPECT_EQ(store().get_BuffXMLInfoMap(), nullptr);
    EXPECT_EQ(store().get_SkillCrossEnterFightInfoMap(), nullptr);
    // The two forms of GetText have different fallbacks, with and without an argument list. A
    // server error without a text falls back to its number written out.
    EXPECT_EQ(store().GetText("login_1"), "Language Not Find");
    EXPECT_EQ(store().GetText("login_1", {"a"}), "undefined text");
    EXPECT_EQ(store().GetServerErrorText(10001), "10001");
    EXPECT_EQ(store().GetBaseInfo("Condition105"), nullptr);
    EXPECT_EQ(store().GetMaxVipLevel(), 0);
}

TEST_F(StoreTest, GetTextReplacesIndexedPlaceholders) {
    TableMap<std::string, std::string> texts;
    texts.Add("two", "{@0} and {@0} then {@1}");
    texts.Add("gap", "{@2}-{@0}");
    texts.Add("nested", "{@0}|{@1}");
    store().set_Language(std::move(texts));
    struct Case {
        const char* key;
        std::vector<std::string> args;
        const char* expected;
    };
    // A placeholder without an argument stays as written, surplus arguments are ignored, and an
    // empty argument erases its placeholder. In the nested case index 0 turns the text into
    // "{@1}|{@1}", and index 1 then replaces both, giving "z|z".
    const Case cases[] = {
        {"two", {"A", "B"}, "A and A then B"},
        {"two", {"A"}, "A and A then {@1}"},
        {"two", {}, "{@0} and {@0} then {@1}"},
        {"two", {"", "B"}, " and  then B"},
        {"two", {"A", "B", "C"}, "A and A then B"},
        {"gap", {"x"}, "{@2}-x"},
        // Replacement runs index by index over the text so far, as the game always did.
        {"nested", {"{@1}", "z"}, "z|z"},
        {"absent", {"A"}, "undefined text"},
    };
    for (const Case& c : cases) EXPECT_EQ(store().GetText(c.key, c.args), c.expected) << c.key;
    // Without an argument list the text comes back raw, placeholders included.
    EXPECT_EQ(store().GetText("two"), "{@0} and {@0} then {@1}");
    EXPECT_EQ(store().GetText("absent"), "Language Not Find");
}

// NPC rows with a repeated No are all kept in the list, while the lookup by No answers with the
// later one.
TEST_F(StoreTest, LookupsOfRowsAndMisses) {
    NewNpcInfo a;
    a.No = 5;
    a.Name = "early";
    NewNpcInfo b = a;
    b.Name = "late";
    b.bossSkillInfoList.push_back({1, 2, 3, 4});
    store().AddNpcInfo(a);
    store().AddNpcInfo(b);
    EXPECT_EQ(store().GetNewNpcInfo(5).Name, "late");
    // A miss yields a default row by reference, not null, so callers recognise it by No being 0.
    // GetPropInfo below does return null, and logs the missing number.
    const NewNpcInfo& none = store().GetNewNpcInfo(6);
    EXPECT_EQ(none.No, 0);
    EXPECT_TRUE(none.bossSkillInfoList.empty());
    EXPECT_EQ(store().get_NewNpcInfoList().size(), 2u);

    EXPECT_EQ(store().GetPropInfo(1), nullptr);
    EXPECT_TRUE(log_.Contains("无法找到道具：1"));

    // Sixteen rows are added but the answer is 15: the result is the highest level, not the count.
    for (int level = 0; level <= 15; ++level) store().AddVIPInfo(level, VIPInfo{});
    EXPECT_EQ(store().GetMaxVipLevel(), 15);
}

TEST_F(StoreTest, AwakeTextsLoadOnceOnFirstUse) {
    WriteResource("AwakeText.xml", R"(<AwakeText><String Name="Ok" Content="好"/><Other Name="x"/>
        <String Name="Retry" Content="重试"/></AwakeText>)");
    EXPECT_EQ(store().GetAwakeText("Ok"), "好");
    // With the file gone, the second lookup can only be answered from the texts kept by the first.
    std::filesystem::remove(root_ / "AwakeText.xml");
    EXPECT_EQ(store().GetAwakeText("Retry"), "重试");  // not read again
    // The name x is in the file, but on an element other than String, so it counts as absent and
    // gives an empty text.
    EXPECT_EQ(store().GetAwakeText("x"), "");
}

TEST_F(StoreTest, AwakeTextsWithARepeatedNameSetNothing) {
    WriteResource("AwakeText.xml",
                  R"(<AwakeText><String Name="Ok" Content="a"/><String Name="Ok" Content="b"/></AwakeText>)");
    // Called directly, the loader lets the exception out; the lookup below turns the same fault
    // into an empty text and a log line.
    EXPECT_THROW(LoadDataFormXML::Instance().LoadAwakeTextConfig(), DuplicateKeyError);
    EXPECT_FALSE(store().HasAwakeText());
    EXPECT_EQ(store().GetAwakeText("Ok"), "");  // caught and logged, never raised to the screen
    EXPECT_TRUE(log_.Contains("AwakeText"));
}

// No file is written here. A missing file makes the loader return false, unlike a repeated name,
// which throws.
TEST_F(StoreTest, AwakeTextsMissingGiveEmptyTexts) {
    EXPECT_FALSE(LoadDataFormXML::Instance().LoadAwakeTextConfig());
    EXPECT_EQ(store().GetAwakeText("Ok"), "");
}

// The row added beforehand is still the only one afterwards, so the loader reports success without
// clearing or adding anything.
TEST_F(StoreTest, PaymentLoaderReadsNothing) {
    PaymentConfigData p;
    p.No = 1;
    store().AddPaymentConfigData(0, p);
    EXPECT_TRUE(LoadDataFormXML::Instance().LoadPaymentConfig());
    EXPECT_EQ(store().GetPaymentConfigCount(), 1);
}

}  // namespace
}  // namespace game::testing::xml_file_test

namespace game::testing::xml_file_test {
namespace {

// A short key's characters may change address when its entry is copied or moved, while a long
// key's heap buffer can be handed over. Both lengths are tested because lookups must not depend on
// where the old map kept its keys.
TEST(TableMapTest, KeysStayFindableAfterCopyAndMove) {
    TableMap<std::string, int> m;
    m.Add("a", 1);  // short keys live inside the entry itself
    m.Add(std::string(40, 'k'), 2);
    m.Set("a", 3);
    TableMap<std::string, int> copy = m;
    TableMap<std::string, int> moved = std::move(m);
    for (const auto* map : {&copy, &moved}) {
        ASSERT_NE(map->Find("a"), nullptr);
        EXPECT_EQ(*map->Find("a"), 3);
        EXPECT_EQ(*map->Find(std::string(40, 'k')), 2);
        EXPECT_EQ(map->begin()->first, "a");  // replacing keeps the first place
    }
    // Add throws and TryAdd returns false on a present key; neither changes the value 3 or the
    // size.
    EXPECT_THROW(copy.Add("a", 9), DuplicateKeyError);
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_FALSE(copy.TryAdd("a", 9));
    EXPECT_EQ(*copy.Find("a"), 3);
}

TEST(RowOperations, BagItemsArmySoundsAndKuafuPoints) {
    struct Case {
        const char* name;
        int32_t no;
    };
    // Known names map to fixed numbers, with case respected, and other names must be numeric as a
    // whole: "12a" gives -1, not 12.
    for (const Case& c : {Case{"gold", 38900003}, Case{"clubContribution", 38900010}, Case{"1001", 1001},
                          Case{"Gold", -1}, Case{"", -1}, Case{"12a", -1}}) {
        PropBagInfo::Item item;
        item.ItemName = c.name;
        EXPECT_EQ(item.GetPropNo(), c.no) << c.name;
    }

    testsupport::LogCapture log;
    // This test has no fixture, so it empties the shared store itself, here and again after the
    // sound checks.
    XmlFile::Reset();
    NewNpcInfo npc;
    npc.No = 9;
    npc.ArmNo = 4;
    EXPECT_EQ(npc.GetSoundConfig(), "");
    EXPECT_TRUE(log.Contains("Can not find ArmsDifferenceInfo with ArmNo:4 ,Npc No:9"));
    ArmsDifferenceInfo arm;
    arm.No = 4;
    arm.Sound = "101";
    XmlFile::Instance().AddArmsDifferenceInfo(arm);
    // The same npc object now finds its sound, so the arm row is looked up on each call and the
    // earlier miss is not remembered.
    EXPECT_EQ(npc.GetSoundConfig(), "101");
    XmlFile::Reset();

    // Points are numbered 1 to 5. The numbers just outside, 0 and 6, give zero values and a log
    // line instead of failing.
    KuafuMapInfoProperty p;
    p.spawPosition5 = engine::Vector3(1, 2, 3);
    p.angle1 = 90;
    EXPECT_EQ(p.GetPostionByPoint(5).z, 3);
    EXPECT_EQ(p.GetAngleByPoint(1), 90);
    EXPECT_EQ(p.GetPostionByPoint(0).x, 0);
    EXPECT_EQ(p.GetAngleByPoint(6), 0);
    EXPECT_TRUE(log.Contains("GetPosition pointIndex is wrong, pointIndex: 0"));
    EXPECT_TRUE(log.Contains("GetAngle pointIndex is wrong, pointIndex: 6"));

    ServerIp::ServerIpCompare compare;
    auto server = [](int32_t recommendedFlag, int32_t isNew, int32_t order) {
        ServerIp s;
        s.recommended = recommendedFlag;
        s.isNew = isNew;
        s.onlineOrder = order;
        return s;
    };
    ServerIp recommended = server(1, 0, 5);
    ServerIp fresh = server(0, 1, 1);
    ServerIp plain = server(0, 0, 0);
    // A result of -1 puts the first server ahead. The flags outweigh onlineOrder: recommended wins
    // with 5 against 1, and plain loses despite its 0. Only between servers with equal flags does
    // the lower order decide.
    EXPECT_EQ(compare.Compare(recommended, fresh), -1);
    EXPECT_EQ(compare.Compare(plain, fresh), 1);
    EXPECT_EQ(compare.Compare(server(1, 0, 1), recommended), -1);
    EXPECT_EQ(compare.Compare(fresh, server(0, 1, 2)), -1);
}

}  // namespace
}  // namespace game::testing::xml_file_test
