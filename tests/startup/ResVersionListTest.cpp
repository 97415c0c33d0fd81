// Resource version lists: reading, writing back, keys, bad lists and the version comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/GlobalData.h"
#include "startup/ResVersionList.h"
#include "startup/ResourcesUpdater.h"

namespace game::res_version_list_test {
namespace {

using ResVersionList::CompareVersion;

// Checks the text form of a resource version list in both directions, along with the small rules
// around it. Parse turns XML into a VersionAssetMap keyed by path and ID and hands the version
// back through its second argument; Serialize writes such a map out so that Parse reads it back
// equal. The map keeps insertion order, which the written text follows. The last test replaces the
// clock in GlobalData and has to put it back.
TEST(ResVersionList, CompareVersionIsAtLeastAsNew) {
    struct Case {
        const char* first;
        const char* second;
        // True when first is at least as new as second. Parts compare as numbers, so 1.10 beats
        // 1.9. When the shared parts are equal the longer version wins: 1.0 fails against 1.0.0,
        // while 1.0.0 passes against 1.0. An empty first fails even against an empty second.
        bool expected;
    } cases[] = {
        {"1.2", "1.2", true},     {"1.10", "1.9", true},  {"1.9", "1.10", false}, {"1.0", "1.0.0", false},
        {"1.0.0", "1.0", true},   {"", "1.0", false},     {"", "", false},        {"1.0", "", true},
        {"2.0", "1.9.9.9", true}, {"1.2.3.4", "1.2.3.5", false}, {"1.2.3", "1.2.3.0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersion(c.first, c.second), c.expected) << c.first << " vs " << c.second;
    }
}

TEST(ResVersionList, ReadsEntriesInDocumentOrderWithTheirFields) {
    // Starts with a value so that the check below proves Parse overwrote it.
    std::string version = "old";
    auto map = ResVersionList::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<VersionAssets Version="1.2.3">
  <VersionAsset ID="Basic" Md5="ab12" Path="ConfigureXMLBytes" Size="310"/>
  <VersionAsset ID="UIFont" Md5="cd34" Path="Font" />
  <VersionAsset ID="Basic" Md5="later" Path="ConfigureXMLBytes" Size="1"/>
  <VersionAsset ID="a" Md5="1" Path="bc" Size="1"/>
  <VersionAsset ID="ca" Md5="2" Path="b" Size="2"/>
</VersionAssets>)",
                                     version);
    ASSERT_TRUE(map);
    EXPECT_EQ(version, "1.2.3");
    std::vector<std::string> keys = map->Keys();
    // Five entries give four keys: the second ConfigureXMLBytes/Basic is dropped, and the first
    // keeps its place and its fields.
    EXPECT_EQ(keys, (std::vector<std::string>{"ConfigureXMLBytes/Basic", "Font/UIFont", "bc/a", "b/ca"}));
    EXPECT_EQ(*map->Find("ConfigureXMLBytes/Basic"), (VersionAssetData{"Basic", "ConfigureXMLBytes", "ab12", 310}));
    EXPECT_EQ(map->Find("Font/UIFont")->Size, 0);  // absent size
    EXPECT_EQ(map->Find("b/ca")->Md5, "2");        // "bc"+"a" and "b"+"ca" stay two packages
}

TEST(ResVersionList, AListWithoutEntriesIsEmptyAndAnAbsentVersionIsNone) {
    std::string version = "x";
    auto map = ResVersionList::Parse("<VersionAssets></VersionAssets>", version);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->empty());
    // The earlier "x" is cleared, so a caller can't mistake an old version for the one in the
    // list.
    EXPECT_EQ(version, "");
}

TEST(ResVersionList, BadListsFailWithTheirFault) {
    struct Case {
        const char* xml;
        // A piece of the error text that must appear. For versions, one part, five parts, a
        // letter, a sign and a number too large are all refused. For Size, 2147483648 is one more
        // than a 32-bit int holds, and even a leading space fails.
        const char* fault;
    } cases[] = {
        {"<VersionAssets Version=\"1.0\"><VersionAsset ID=\"a\"", "not well-formed"},
        {"", "not well-formed"},
        {"<Other Version=\"1.0\"/>", "no \"VersionAssets\""},
        {"<VersionAssets Version=\"1\"></VersionAssets>", "malformed version"},
        {"<VersionAssets Version=\"1.2.3.4.5\"></VersionAssets>", "malformed version"},
        {"<VersionAssets Version=\"1.a\"></VersionAssets>", "malformed version"},
        {"<VersionAssets Version=\"1.-2\"></VersionAssets>", "malformed version"},
        {"<VersionAssets Version=\"1.99999999999\"></VersionAssets>", "malformed version"},
        {"<VersionAssets Version=\"1.0\"><VersionAsset ID=\"a\" Path=\"p\" Size=\"x\"/></VersionAssets>", "Size"},
        {"<VersionAssets Version=\"1.0\"><VersionAsset ID=\"a\" Path=\"p\" Size=\"2147483648\"/></VersionAssets>",
         "Size"},
        {"<VersionAssets Version=\"1.0\"><VersionAsset ID=\"a\" Path=\"p\" Size=\"-1\"/></VersionAssets>", "Size"},
        {"<VersionAssets Version=\"1.0\"><VersionAsset ID=\"a\" Path=\"p\" Size=\" 1\"/></VersionAssets>", "Size"},
    };
    for (const Case& c : cases) {
        std::string version = "kept", error;
        EXPECT_FALSE(ResVersionList::Parse(c.xml, version, &error)) << c.xml;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.xml << ": " << error;
        // A failed parse leaves the caller's version as it was.
        EXPECT_EQ(version, "kept");
    }
}

TEST(ResVersionList, EntriesThatLeaveTheRootFailTheList) {
    // Not only climbing paths fail. Empty segments ("a//b", "a/", ""), backslashes, drive letters
    // and a tab are refused too, each with the same message.
    const char* paths[] = {"..", "../x", "/etc", "\\etc", "a/../../b", "C:\\x", "C:", "a//b", "", "a\\b", "a\tb", "a/"};
    for (const char* path : paths) {
        std::string version, error;
        const std::string xml =
            std::string("<VersionAssets Version=\"1.0\"><VersionAsset ID=\"x\" Md5=\"m\" Path=\"") + path +
            "\" Size=\"1\"/></VersionAssets>";
        EXPECT_FALSE(ResVersionList::Parse(xml, version, &error)) << path;
        EXPECT_NE(error.find("leave the resource root"), std::string::npos) << path << ": " << error;
    }
    std::string version;
    // The ID is part of the key as well, so ".." there is refused even when the path is fine.
    EXPECT_FALSE(ResVersionList::Parse(
        "<VersionAssets Version=\"1.0\"><VersionAsset ID=\"..\" Path=\"a\"/></VersionAssets>", version));
    // A space inside a folder name is allowed.
    EXPECT_TRUE(ResVersionList::Parse(
        "<VersionAssets Version=\"1.0\"><VersionAsset ID=\"Basic\" Path=\"UI/Panel Atlas\"/></VersionAssets>",
        version));
}

TEST(ResVersionList, WrittenTextReadsBackEqualWithoutADeclaration) {
    VersionAssetMap map;
    map.Add("Font/UIFont", {"UIFont", "Font", "C4846184A9BD90F5133C46B36B906FDB", 1});
    // 2147483647 is the largest Size that Parse accepts, so this entry tests the upper limit on
    // the way back.
    map.Add("UI/Panel Atlas/Main", {"Main", "UI/Panel Atlas", "0123456789abcdef0123456789ABCDEF", 2147483647});
    const std::string text = ResVersionList::Serialize(map, "1.4");
    EXPECT_EQ(text,
              "<VersionAssets Version=\"1.4\">\n"
              "  <VersionAsset ID=\"UIFont\" Md5=\"C4846184A9BD90F5133C46B36B906FDB\" Path=\"Font\" Size=\"1\" />\n"
              "  <VersionAsset ID=\"Main\" Md5=\"0123456789abcdef0123456789ABCDEF\" Path=\"UI/Panel Atlas\" "
              "Size=\"2147483647\" />\n"
              "</VersionAssets>\n");
    std::string version;
    auto back = ResVersionList::Parse(text, version);
    ASSERT_TRUE(back);
    EXPECT_EQ(version, "1.4");
    // Keys are compared as lists, so the order must survive the round trip, not just the entries.
    EXPECT_EQ(back->Keys(), map.Keys());
    for (const auto& [key, entry] : map) EXPECT_EQ(*back->Find(key), entry);
}

TEST(ResVersionList, SetReplacesInPlaceAndRemoveKeepsTheOrder) {
    VersionAssetMap map;
    map.Add("p/a", {"a", "p", "1", 1});
    map.Add("p/b", {"b", "p", "2", 2});
    map.Add("p/c", {"c", "p", "3", 3});
    // Add refuses a key that is already there and leaves its entry alone; Set is the call that
    // replaces.
    EXPECT_FALSE(map.Add("p/a", {"a", "p", "again", 9}));
    map.Set("p/a", {"a", "p", "new", 4});
    EXPECT_TRUE(map.Remove("p/b"));
    EXPECT_FALSE(map.Remove("p/b"));
    map.Set("p/d", {"d", "p", "4", 4});
    // The replaced p/a stays first, and p/d, new to the map, goes to the end.
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"p/a", "p/c", "p/d"}));
    EXPECT_EQ(map.Find("p/a")->Md5, "new");
    // An entry behind the removed one must still be found under its own key with its own data.
    EXPECT_EQ(map.Find("p/c")->Md5, "3");
    EXPECT_EQ(map.Find("p/b"), nullptr);
}

TEST(ResVersionList, TheRequestSuffixFollowsTheFiveMinuteSlotOfTheDeviceClock) {
    // Static, so that the lambda can read it without a capture and each case can move the time.
    static int64_t now = 0;
    GlobalData::SetLocalClock([] { return now; });
    struct Case {
        int hour, minute, second;
        const char* expected;
    } cases[] = {{10, 37, 0, "7"}, {10, 35, 0, "7"}, {10, 39, 59, "7"}, {10, 59, 59, "11"}, {11, 0, 0, "0"},
                 {0, 4, 0, "0"}};
    for (const Case& c : cases) {
        // Milliseconds for the given time on day 20000. Starting from int64_t keeps the product
        // from overflowing an int. The expected suffix is the minute divided by 5, rounded down:
        // 37 gives 7, 59 gives 11, 4 gives 0.
        now = ((int64_t{20000} * 24 + c.hour) * 60 + c.minute) * 60000 + c.second * 1000;
        EXPECT_EQ(ResourcesUpdater::getHttpReqPlus(), c.expected) << c.hour << ":" << c.minute << ":" << c.second;
    }
    // Removes the test clock, which would otherwise stay at the last case's time for later tests.
    GlobalData::SetLocalClock(nullptr);
}

}  // namespace
}  // namespace game::res_version_list_test
