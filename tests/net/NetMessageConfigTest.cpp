// The message configuration read from binary XML, and the head and body objects built from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "net/ClassMapping.h"
#include "net/GameMessageHead.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/StateServerMessageHead.h"
#include "net/TestRecords.h"
#include "platform/engine/Resources.h"
#include "support/LogCapture.h"
#include "tables/TbXmlSerializer.h"

namespace net_message_config_test {

namespace {

using namespace game;

// Turns readable XML into the byte form ReadConfig1 takes. The result is unwrapped unchecked, so a
// document meant to be refused must still serialize here and fail only when it is read.
std::vector<uint8_t> Binary(std::string_view xml) {
    game::TbXmlSerializer writer;
    return writer.SerializeXmlString(xml).value();
}

// Baseline for the failing loads. GameServer has GameMessageHead here and PVPMessageHead in each
// bad document, so a partly applied one would show. StateServer leaves out length-endian, which
// the reader accepts.
const char* kHeads = R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <head class="PVPMessageHead" name="PVPServer" length-endian="0"/>
  <head class="StateServerMessageHead" name="StateServer"/>
</protocols></config>)";

// Each mapping row covers one case: a hex id, an empty id, a decimal id, an upper-case 0X prefix,
// a class no record has, a row without a class, and a head class used as a body. The document as a
// whole still loads.
const char* kFull = R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <head class="StateServerMessageHead" name="StateServer" length-endian="1"/>
  <protocol-processors>
    <processor-mapping><protocolId>0xA002</protocolId><message-body>TestRoleListResp</message-body></processor-mapping>
    <processor-mapping><protocolId></protocolId><message-body>TestRoleRe</message-body></processor-mapping>
    <processor-mapping><protocolId>40963</protocolId><message-body>testrolere</message-body></processor-mapping>
    <processor-mapping><protocolId>0XA004</protocolId><message-body>TestRoleRe</message-body></processor-mapping>
    <processor-mapping><protocolId>7</protocolId><message-body>NoSuchRecord</message-body></processor-mapping>
    <processor-mapping><protocolId>8</protocolId></processor-mapping>
    <processor-mapping><protocolId>9</protocolId><message-body>GameMessageHead</message-body></processor-mapping>
  </protocol-processors>
</protocols></config>)";

// The configuration and ClassMapping are shared by the whole process, so each test starts from an
// empty state and leaves one behind. Without both resets the results would depend on the order of
// the tests.
class NetMessageConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
    }
    void TearDown() override { SetUp(); }
    // Reset empties the instance in place, so this reference stays usable when a test resets in
    // the middle.
    NetMessageConfig& config = NetMessageConfig::getInstance();
};

// Unknown names give an empty lookup or a null object. The keys asked for are ones that other
// tests load, so state left over from them would show here.
TEST_F(NetMessageConfigTest, NothingIsConfiguredBeforeLoading) {
    EXPECT_FALSE(config.getMessageHeadConfig("GameServer"));
    EXPECT_FALSE(config.getProcessorName("40962"));
    EXPECT_EQ(ClassMapping::buildHead("GameServer"), nullptr);
    EXPECT_EQ(ClassMapping::buildBody("40962"), nullptr);
}

// Reading keeps the values as text and checks little beyond the ids; whether a class exists is
// settled only when an object is built.
TEST_F(NetMessageConfigTest, HeadsAndMappingsAreRead) {
    testsupport::LogCapture log;
    ASSERT_TRUE(config.ReadConfig1(Binary(kFull)));
    auto game = config.getMessageHeadConfig("GameServer");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->headClassName, "GameMessageHead");
    EXPECT_EQ(game->lengthEndian, "0");
    EXPECT_EQ(config.getMessageHeadConfig("StateServer")->lengthEndian, "1");
    // No head exists unless the document names it: PVPServer is in kHeads but not in kFull.
    EXPECT_FALSE(config.getMessageHeadConfig("PVPServer"));

    // A hex id is looked up by its decimal text: 0xA002 is 10 * 4096 + 2 = 40962. The mapping
    // object itself keeps the id as it was written.
    auto hex = config.getProcessorName("40962");  // written 0xA002
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->get_ProtocolId(), "0xA002");
    EXPECT_EQ(hex->get_MessageBody(), "TestRoleListResp");
    // The class name is stored with its case untouched; buildBody is what ignores case.
    EXPECT_EQ(config.getProcessorName("40963")->messageBody, "testrolere");
    EXPECT_TRUE(config.getProcessorName("0XA004"));  // an upper-case X is not a hex prefix
    // 40964 is the value of 0xA004, but the row written 0XA004 is stored under that literal text,
    // so the decimal key finds nothing.
    EXPECT_FALSE(config.getProcessorName("40964"));
    // The list holds this one error, so the unknown class of id 7, the missing class of id 8 and
    // the head class of id 9 pass silently while reading.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"protocolId is config error!"}));  // the empty id, skipped
}

// Heads are replaced group by group, not merged: the second protocols element drops GameServer
// from the first. A group without heads leaves the head map alone.
TEST_F(NetMessageConfigTest, ALaterHeadGroupReplacesTheHeadMap) {
    ASSERT_TRUE(config.ReadConfig1(Binary(R"(<config>
      <protocols><head class="GameMessageHead" name="GameServer" length-endian="0"/></protocols>
      <protocols><head class="PVPMessageHead" name="PVPServer" length-endian="1"/></protocols>
    </config>)")));
    EXPECT_FALSE(config.getMessageHeadConfig("GameServer"));
    EXPECT_EQ(config.getMessageHeadConfig("PVPServer")->lengthEndian, "1");
    // A document with mappings only keeps the heads read before.
    ASSERT_TRUE(config.ReadConfig1(Binary(R"(<config><protocols><protocol-processors>
      <processor-mapping><protocolId>5</protocolId><message-body>TestRoleRe</message-body></processor-mapping>
    </protocol-processors></protocols></config>)")));
    EXPECT_TRUE(config.getMessageHeadConfig("PVPServer"));
    EXPECT_TRUE(config.getProcessorName("5"));
}

// With a configuration already loaded, a failing document must be dropped whole, including the
// valid parts that come before its fault.
TEST_F(NetMessageConfigTest, UnreadableDocumentsChangeNothing) {
    ASSERT_TRUE(config.ReadConfig1(Binary(kHeads)));
    // In order: a wrong root, a head outside protocols, a head name used twice, an empty
    // protocol-processors, a mapping without protocolId, an id that is not hex, and one id mapped
    // twice, since 0x10 is 16. A missing protocolId fails the load, while the empty one in kFull
    // is only skipped.
    const char* bad[] = {
        R"(<settings><protocols><head class="PVPMessageHead" name="GameServer"/></protocols></settings>)",
        R"(<config><head class="PVPMessageHead" name="GameServer"/></config>)",
        R"(<config><protocols><head class="PVPMessageHead" name="GameServer"/><head class="X" name="GameServer"/></protocols></config>)",
        R"(<config><protocols><head class="PVPMessageHead" name="GameServer"/><protocol-processors/></protocols></config>)",
        R"(<config><protocols><head class="PVPMessageHead" name="GameServer"/><protocol-processors>
             <processor-mapping><message-body>TestRoleRe</message-body></processor-mapping></protocol-processors></protocols></config>)",
        R"(<config><protocols><head class="PVPMessageHead" name="GameServer"/><protocol-processors>
             <processor-mapping><protocolId>0xZZ</protocolId><message-body>TestRoleRe</message-body></processor-mapping></protocol-processors></protocols></config>)",
        R"(<config><protocols><head class="PVPMessageHead" name="GameServer"/><protocol-processors>
             <processor-mapping><protocolId>0x10</protocolId><message-body>A</message-body></processor-mapping>
             <processor-mapping><protocolId>16</protocolId><message-body>B</message-body></processor-mapping></protocol-processors></protocols></config>)",
    };
    for (const char* xml : bad) {
        SCOPED_TRACE(xml);
        testsupport::LogCapture log;
        EXPECT_FALSE(config.ReadConfig1(Binary(xml)));
        // One failing document logs one error, so the log shows a single cause.
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(config.getMessageHeadConfig("GameServer")->headClassName, "GameMessageHead");
        // Only the last document maps 16. Its first row is valid by itself, so this checks that
        // the row is not kept once the second one fails.
        EXPECT_FALSE(config.getProcessorName("16"));
    }
    testsupport::LogCapture log;
    // Neither arbitrary bytes nor an empty buffer may crash the reader or touch the heads loaded
    // above.
    std::vector<uint8_t> garbage{0xFF, 0xFF, 0x01};
    EXPECT_FALSE(config.ReadConfig1(garbage));
    EXPECT_FALSE(config.ReadConfig1({}));
    EXPECT_EQ(config.getMessageHeadConfig("GameServer")->headClassName, "GameMessageHead");
}

// The third mapping repeats the first id (written in decimal): the load fails at that row.
const char* kRepeatedThirdRow = R"(<config><protocols>
  <head class="GameMessageHead" name="GameServer" length-endian="0"/>
  <protocol-processors>
    <processor-mapping><protocolId>0xA002</protocolId><message-body>TestRoleListResp</message-body></processor-mapping>
    <processor-mapping><protocolId>40963</protocolId><message-body>TestRoleRe</message-body></processor-mapping>
    <processor-mapping><protocolId>40962</protocolId><message-body>TestRoleRe</message-body></processor-mapping>
    <processor-mapping><protocolId>40964</protocolId><message-body>TestRoleRe</message-body></processor-mapping>
  </protocol-processors>
</protocols></config>)";

// On a first load there is nothing older to fall back on, so the rows before the fault stay in use
// although ReadConfig1 returns false. The next test shows the opposite rule for a reload.
TEST_F(NetMessageConfigTest, FirstLoadKeepsTheRowsBeforeAFaultyRow) {
    testsupport::LogCapture log;
    EXPECT_FALSE(config.ReadConfig1(Binary(kRepeatedThirdRow)));
    ASSERT_EQ(log.Errors().size(), 1u);
    // Rows and groups are counted from 1 in the message, and the id is given in decimal. Row 3
    // collides with row 1 because 0xA002 and 40962 are the same key.
    EXPECT_NE(log.Errors()[0].find("<processor-mapping> 3 of <protocols> 1: protocolId 40962 is mapped twice"),
              std::string::npos)
        << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("the rows before it stay configured (1 heads, 2 mappings)"), std::string::npos);

    // The two rows before it decode; the faulty row and the rows after it are not configured.
    EXPECT_EQ(config.getMessageHeadConfig("GameServer")->headClassName, "GameMessageHead");
    EXPECT_TRUE(RecordCast<codectest::TestRoleListResp>(ClassMapping::buildBody("40962")));
    EXPECT_TRUE(RecordCast<codectest::TestRoleRe>(ClassMapping::buildBody("40963")));
    // The row for 40964 has no fault of its own; it is absent because reading stops at the faulty
    // row before it.
    EXPECT_FALSE(config.getProcessorName("40964"));
    ASSERT_TRUE(ClassMapping::buildHead("GameServer"));
}

// Once something is loaded, a failing document changes nothing. The two documents share the ids
// 40962 and 40963, so the checks use values that differ between them.
TEST_F(NetMessageConfigTest, AFailingReloadKeepsThePreviousConfiguration) {
    ASSERT_TRUE(config.ReadConfig1(Binary(kFull)));
    testsupport::LogCapture log;
    EXPECT_FALSE(config.ReadConfig1(Binary(kRepeatedThirdRow)));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("<processor-mapping> 3 of <protocols> 1"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("the configuration read before stays unchanged"), std::string::npos);
    EXPECT_EQ(config.getMessageHeadConfig("StateServer")->lengthEndian, "1");  // only in kFull
    EXPECT_EQ(config.getProcessorName("40963")->messageBody, "testrolere");     // kFull's class
    EXPECT_TRUE(config.getProcessorName("7"));

    // The same document on a fresh start keeps its first rows, and then counts as loaded.
    config.Reset();
    EXPECT_FALSE(config.ReadConfig1(Binary(kRepeatedThirdRow)));
    // The spelling tells the source: kFull has testrolere, the faulty document TestRoleRe.
    EXPECT_EQ(config.getProcessorName("40963")->messageBody, "TestRoleRe");
    // The partial load above already counts as a configuration, so this failure is treated as a
    // reload and even its first row for id 5 is discarded.
    EXPECT_FALSE(config.ReadConfig1(Binary(R"(<config><protocols><protocol-processors>
      <processor-mapping><protocolId>5</protocolId><message-body>A</message-body></processor-mapping>
      <processor-mapping><protocolId>5</protocolId><message-body>B</message-body></processor-mapping>
    </protocol-processors></protocols></config>)")));
    EXPECT_FALSE(config.getProcessorName("5"));
    EXPECT_TRUE(config.getProcessorName("40963"));
}

// loadConfig is false only without bytes; bytes that fail still count as the load, and the log
// tells the two apart.
TEST_F(NetMessageConfigTest, LoadConfigTellsNoBytesFromBytesThatDoNotRead) {
    // mkdtemp overwrites the trailing X characters in place, so the name needs a writable buffer
    // and the root may be taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "function-config-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "ConfigureXMLBytes");
    // The resource root is shared by the process. It points at a folder that is still empty, which
    // gives the case without bytes, and must be set back before the folder is removed.
    engine::Resources::SetRoot(root);
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(config.loadConfig());
        EXPECT_TRUE(log.Contains("function-config: no bytes in the resource ConfigureXMLBytes/function-config"));
    }
    {
        std::vector<uint8_t> bytes = Binary(kRepeatedThirdRow);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before loadConfig opens it.
        std::ofstream(root / "ConfigureXMLBytes" / "function-config.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        testsupport::LogCapture log;
        // True means that bytes were found, not that they were read without error. As this is a
        // first load, the rows before the fault are configured, hence the lookup of 40963 below.
        EXPECT_TRUE(config.loadConfig());
        EXPECT_TRUE(log.Contains("is mapped twice"));
        EXPECT_TRUE(log.Contains("has bytes that did not read as a configuration"));
        EXPECT_TRUE(config.getProcessorName("40963"));
    }
    // Later tests read the bundled resources, so the root goes back to them.
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    std::filesystem::remove_all(root);
}

TEST_F(NetMessageConfigTest, BodiesAreFreshObjectsOfTheConfiguredClass) {
    ASSERT_TRUE(config.ReadConfig1(Binary(kFull)));
    auto first = ClassMapping::buildBody("40962");
    auto second = ClassMapping::buildBody("40962");
    auto typed = RecordCast<codectest::TestRoleListResp>(first);
    ASSERT_TRUE(typed);
    ASSERT_TRUE(RecordCast<codectest::TestRoleListResp>(second));
    // Both objects are still held here, so different pointers prove two objects and not one
    // address used again.
    EXPECT_NE(first, second);
    // Changing one body must not reach the next one: a newly built body still reads 0, so no
    // filled-in instance is shared.
    typed->setResult(5);
    EXPECT_EQ(RecordCast<codectest::TestRoleListResp>(ClassMapping::buildBody("40962"))->getResult(), 0);
    EXPECT_TRUE(RecordCast<codectest::TestRoleRe>(ClassMapping::buildBody("40963")));  // name ignoring case
    EXPECT_EQ(ClassMapping::buildBody("8"), nullptr);  // mapping without class
    EXPECT_EQ(ClassMapping::buildBody("12345"), nullptr);
}

// A class name that cannot be resolved is reported when the object is built: the caller gets null
// and the log names the id or server together with the class.
TEST_F(NetMessageConfigTest, NamesOutsideTheRegistryBuildNothingAndAreLogged) {
    ASSERT_TRUE(config.ReadConfig1(Binary(kFull)));
    testsupport::LogCapture log;
    EXPECT_EQ(ClassMapping::buildBody("7"), nullptr);
    // The second call logs again, so a failed lookup is not remembered; the check below expects
    // two equal entries.
    EXPECT_EQ(ClassMapping::buildBody("7"), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>(
                                2, "MessageBody init error , ProtocolId：7,Exception:no record class named NoSuchRecord"));
    log.Clear();
    EXPECT_EQ(ClassMapping::buildBody("9"), nullptr);  // a head class is no record
    EXPECT_TRUE(log.Contains("MessageBody init error , ProtocolId：9,Exception:"));

    // The mirror case of id 9: a record class given as a head. The document reads without
    // complaint, and only buildHead refuses the name.
    ASSERT_TRUE(config.ReadConfig1(Binary(R"(<config><protocols>
      <head class="TestRoleRe" name="GameServer"/></protocols></config>)")));
    ClassMapping::Reset();
    log.Clear();
    EXPECT_EQ(ClassMapping::buildHead("GameServer"), nullptr);
    EXPECT_TRUE(log.Contains("MessageHead init error , serverName：GameServer,Exception:no head class named TestRoleRe"));
}

// Ties the shipped configuration to the classes in the program: a renamed or unregistered head or
// record fails here.
TEST_F(NetMessageConfigTest, TheBundledConfigurationNamesTheThreeHeads) {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    ASSERT_TRUE(config.loadConfig());
    struct Case {
        const char* server;
        const char* head;
        const char* endian;
    };
    // StateServer is the one server whose length-endian is 1, so the value has to be read for each
    // head.
    for (Case c : {Case{"GameServer", "GameMessageHead", "0"}, Case{"PVPServer", "PVPMessageHead", "0"},
                   Case{"StateServer", "StateServerMessageHead", "1"}}) {
        auto head = config.getMessageHeadConfig(c.server);
        ASSERT_TRUE(head) << c.server;
        EXPECT_EQ(head->headClassName, c.head);
        EXPECT_EQ(head->lengthEndian, c.endian);
        auto built = ClassMapping::buildHead(c.server);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->GetRecordClass().Name(), c.head);
    }
    // Heads are built anew on each call, like bodies.
    EXPECT_NE(ClassMapping::buildHead("GameServer"), ClassMapping::buildHead("GameServer"));
    // Every id the bundled configuration maps must build its record.
    for (const auto& e : ServerMessage::Entries()) {
        // Ids without a mapping are skipped, since not every message needs one. to_string gives
        // the decimal key under which hex ids are stored too.
        if (config.getProcessorName(std::to_string(e.value))) {
            EXPECT_TRUE(ClassMapping::buildBody(std::to_string(e.value))) << e.name;
        }
    }
}

}  // namespace
}  // namespace net_message_config_test
