/*
 * Checks how a resource name without an extension is turned into a file under the root, and which
 * names are refused. The root is static state, so the fixture points it at a new temporary folder
 * before each test. Files are then written there and loaded back by name.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/engine/Resources.h"
#include "support/LogCapture.h"

namespace resources_test {

namespace {

using engine::Resources;

struct ResourcesTest : ::testing::Test {
    void SetUp() override { Resources::SetRoot(root.path()); }
    servicestest::TempFolder outer;
    servicestest::TempFolder root;
};
// Gives a missing file a visible text, so it cannot be confused with an empty one.
std::string Text(const std::optional<std::vector<uint8_t>>& b) { return b ? std::string(b->begin(), b->end()) : "<none>"; }

// Files are added from the last choice to the first, so every write must displace the previous
// answer. A result remembered from an earlier lookup would fail the next check.
TEST_F(ResourcesTest, LooksUpBytesThenTxtThenXmlThenJsonThenTheExactName) {
    root.Write("ConfigureXMLBytes/Hero", "exact");
    EXPECT_EQ(Text(Resources::LoadBytes("ConfigureXMLBytes/Hero")), "exact");
    root.Write("ConfigureXMLBytes/Hero.json", "json");
    EXPECT_EQ(Text(Resources::LoadBytes("ConfigureXMLBytes/Hero")), "json");
    root.Write("ConfigureXMLBytes/Hero.xml", "xml");
    EXPECT_EQ(Text(Resources::LoadBytes("ConfigureXMLBytes/Hero")), "xml");
    root.Write("ConfigureXMLBytes/Hero.txt", "txt");
    EXPECT_EQ(Text(Resources::LoadBytes("ConfigureXMLBytes/Hero")), "txt");
    // The length is passed because the data holds a zero byte, at which a plain literal would end.
    root.Write("ConfigureXMLBytes/Hero.bytes", std::string("\x01\x00\x02", 3));
    EXPECT_EQ(Text(Resources::LoadBytes("ConfigureXMLBytes/Hero")), std::string("\x01\x00\x02", 3));
    EXPECT_EQ(Resources::Find("ConfigureXMLBytes/Hero"), root.path() / "ConfigureXMLBytes/Hero.bytes");
    root.Write("Notice.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(Resources::LoadText("Notice"), "hello");  // byte-order mark dropped
    root.Write("Empty.txt", "");
    EXPECT_EQ(Resources::LoadText("Empty"), "");
}

TEST_F(ResourcesTest, MissingOrUnsafePathsGiveNothingAndALoggedError) {
    root.Write("secret.txt", "secret");
    outer.Write("outside.txt", "secret");
    // Both folders share a parent, so this path leads to a file that really exists outside the
    // root. Its refusal is therefore not just a missing file.
    const std::string climb = "../" + outer.path().filename().string() + "/outside";
    std::filesystem::create_directories(root.path() / "Folder");
    // "a/../secret" would end inside the root and is refused all the same, and a folder does not
    // count as a resource.
    const std::string paths[] = {"Missing/Thing", climb, "/etc/passwd", "", "a/../secret", "Folder", (root.path() / "secret").string()};
    for (const std::string& p : paths) {
        SCOPED_TRACE(p);
        testsupport::LogCapture log;
        EXPECT_FALSE(Resources::LoadBytes(p).has_value());
        EXPECT_FALSE(Resources::LoadText(p).has_value());
        // One error from each of the two loads.
        ASSERT_EQ(log.Errors().size(), 2u);
        EXPECT_NE(log.Errors()[0].find(std::string("\"") + p + "\""), std::string::npos) << log.Errors()[0];
    }
}

}  // namespace
}  // namespace resources_test
