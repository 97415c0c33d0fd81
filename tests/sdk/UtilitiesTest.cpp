// The kit's utilities over set device facts, the documents folder and the HTTP peer.
#include <gtest/gtest.h>

#include <filesystem>

#include "peers/HttpPeer.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/KeyedArchive.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "support/World.h"

namespace utilities_test {

namespace {

using device::DeviceHardware;
using sdk::CMVeskoUtil;

// Settings and ToolConstants are shared by the whole process, so the constructor puts both back
// before each test. A value left by one test would otherwise reach the next.
class KitUtilities : public ::testing::Test {
protected:
    KitUtilities() {
        sdk::SdkSettings::Reset();
        sdk::ToolConstants::Recreate();
    }
    // As a member it is built before the constructor body runs, so the two resets above already
    // happen inside a live World.
    engine::testing::World world;
};

TEST_F(KitUtilities, VersionPairsCompareAsTheKitDoes) {
    struct Case {
        const char* current;
        const char* other;
        bool newer;
    };
    // The first differing part decides: 1.0.9 to 1.1.0 is newer because 1 beats 0 in the second
    // part, although 9 is more than 0 in the third. A different number of parts is no newer
    // version, as with 1.2 and 1.2.1. In 1.x.3 the "x" must not outrank 0, so that 3 against 4
    // decides.
    for (const Case& c : {Case{"1.0.9", "1.1.0", true}, Case{"1.2.3", "1.2.4", true}, Case{"1.2.3", "1.2.3", false},
                          Case{"1.2", "1.2", false}, Case{"1.2", "1.2.1", false}, Case{"2.0.0", "1.9.9", false},
                          Case{"1.2", "1.3", true}, Case{"1.2.3.9", "1.2.3.1", false}, Case{"1.x.3", "1.0.4", true}})
        EXPECT_EQ(CMVeskoUtil::isBigVersion(c.current, c.other), c.newer) << c.current << " -> " << c.other;
}

TEST_F(KitUtilities, MobileNumbersOfEachCarrierAndAVirtualOneAreNumbersOthersAreNot) {
    struct Case {
        const char* text;
        bool mobile;
    };
    // A number has eleven digits, or twelve when the first is a zero. 12345678901 has the right
    // length but an unassigned prefix, 1380013800 is one digit short, and 1380013800a fills the
    // last place with a letter.
    for (const Case& c : {Case{"13800138000", true},   // the first carrier
                          Case{"15612345678", true},   // the second
                          Case{"18912345678", true},   // the third
                          Case{"17012345678", true},   // a virtual carrier
                          Case{"013800138000", true},  // one leading zero
                          Case{"12345678901", false}, Case{"1380013800", false}, Case{"1380013800a", false},
                          Case{"", false}})
        EXPECT_EQ(CMVeskoUtil::isMobileNo(c.text), c.mobile) << c.text;
}

TEST_F(KitUtilities, AddressesPreferTheTunnelThenWiFiThenCellularAndIPv4) {
    using I = device::NetworkInterface;
    // The cellular entry stands first and the tunnel last, so taking the first usable address
    // would fail here. The result has to come from the order of preference.
    DeviceHardware::set_interfaces(std::vector<I>{{"pdp_ip0", false, "10.0.0.3", true, ""},
                                                  {"en0", true, "fe80::1", true, ""},
                                                  {"en0", false, "192.168.0.9", true, "192.168.0.255"},
                                                  {"utun0", true, "fd00::7", true, ""}});
    // The tunnel's only address is IPv6 and it still wins over the IPv4 address of en0: the
    // interface is weighed before the address family.
    EXPECT_EQ(CMVeskoUtil::deviceIPAdress(), "fd00::7");
    DeviceHardware::set_interfaces(std::vector<I>{{"pdp_ip0", false, "10.0.0.3", true, ""},
                                                  {"en0", true, "fe80::1", true, ""},
                                                  {"en0", false, "192.168.0.9", true, "192.168.0.255"}});
    // With the tunnel gone, en0 offers both families. Its IPv4 address is chosen although the IPv6
    // one is listed earlier.
    EXPECT_EQ(CMVeskoUtil::deviceIPAdress(), "192.168.0.9");
    EXPECT_EQ(CMVeskoUtil::deviceBroadcastAddress(), "192.168.0.255");
    // Here en0 has an address but is marked down, so the search moves on to pdp_ip0, which has no
    // broadcast address to give.
    DeviceHardware::set_interfaces(std::vector<I>{{"pdp_ip0", false, "10.0.0.3", true, ""}, {"en0", false, "1.2.3.4", false, ""}});
    EXPECT_EQ(CMVeskoUtil::deviceIPAdress(), "10.0.0.3") << "a down interface is passed over";
    EXPECT_EQ(CMVeskoUtil::deviceBroadcastAddress(), "Error");
    // No value means that the interface list itself could not be read. The address and broadcast
    // calls then answer with fixed texts, while getIPAddresses returns nothing, so callers have to
    // handle both forms.
    DeviceHardware::set_interfaces(std::nullopt);
    EXPECT_EQ(CMVeskoUtil::deviceIPAdress(), "0.0.0.0");
    EXPECT_FALSE(CMVeskoUtil::getIPAddresses());
    EXPECT_EQ(CMVeskoUtil::deviceBroadcastAddress(), "Error");
}

TEST_F(KitUtilities, ModelsCarriersAndThePhoneRecordFromSetFacts) {
    EXPECT_EQ(CMVeskoUtil::deviceString("iPad2,4"), "iPad Mini");
    EXPECT_EQ(CMVeskoUtil::deviceArchiture("iPad4,5"), "arm64");
    EXPECT_EQ(CMVeskoUtil::deviceString("iPhone8,1"), "iPhone8,1") << "an unknown model is its identifier";
    // An identifier missing from the table gets armv7 here, although its name is passed through
    // unchanged.
    EXPECT_EQ(CMVeskoUtil::deviceArchiture("iPhone8,1"), "armv7");
    struct Carrier {
        std::optional<std::string> name;
        const char* code;
    };
    // Carriers are matched by their Chinese names. A name outside the three known ones and a phone
    // without a SIM lead to the same code.
    for (const Carrier& c : {Carrier{"中国移动", "2"}, Carrier{"中国联通", "1"}, Carrier{"中国电信", "3"},
                             Carrier{"Other", ""}, Carrier{std::nullopt, ""}}) {
        DeviceHardware::set_carrierName(c.name);
        EXPECT_EQ(CMVeskoUtil::CTCarrierName(), c.code) << c.name.value_or("no SIM");
    }
    struct Network {
        std::optional<int> type;
        const char* code;
    };
    // The codes do not follow the device's numbers: 1, 2 and 3 move up by one to "2", "3" and "4",
    // while 5 becomes "1". No reading gives the same "0" as type 0.
    for (const Network& n : {Network{0, "0"}, Network{1, "2"}, Network{2, "3"}, Network{3, "4"}, Network{5, "1"},
                             Network{std::nullopt, "0"}}) {
        DeviceHardware::set_dataNetworkType(n.type);
        EXPECT_EQ(CMVeskoUtil::dataNetworkTypeFromStatusBar(), n.code);
    }
    // A hidden status bar is shown for the reading and hidden again.
    device::UIApplication::setStatusBarHidden(true);
    // The loop left the network type unset, hence "0". The check after it makes sure that the
    // reading put the bar back to hidden.
    EXPECT_EQ(CMVeskoUtil::dataNetworkTypeFromStatusBar(), "0");
    EXPECT_TRUE(device::UIApplication::statusBarHidden());
    device::UIApplication::setStatusBarHidden(false);
    device::DeviceFacts::set_systemVersion("8.1");
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    EXPECT_EQ(CMVeskoUtil::getDeviceInfo(),
              "localized model: iPad \nsystem version: 8.1 \nsystem name: iPhone OS \nmodel: iPad");
    // The idiom is put back to Phone before the phone record is read further down.
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);

    DeviceHardware::set_modelIdentifier("iPhone7,2");
    // 1 << 30 bytes is 1024 times 1024 times 1024, which the record writes as 1024M.
    DeviceHardware::set_physicalMemory(1ull << 30);
    DeviceHardware::set_carrierName("中国移动");
    DeviceHardware::set_dataNetworkType(5);
    DeviceHardware::set_advertisingIdentifier("AD1D-0001");
    DeviceHardware::set_screenPixels(750, 1334);
    device::DeviceFacts::set_systemVersion("8.1");
    device::DeviceFacts::set_shortVersion("2.3.4");
    sdk::ToolConstants::getInstance().channelID = "ch7";
    const std::string record = CMVeskoUtil::getPhonInfo();
    // Values are told apart by position, so a fact that is not known keeps its empty place between
    // the bars. Of the neighbours "2" and "1", the first matches the carrier code set above and
    // the second the code for network type 5.
    EXPECT_EQ(record, "|Apple|1024M||||iPhone 6|IOS 8.1|false|AD1D-0001|2|1|750*1334|2.3.4|ch7|");
    // Fields are one more than bars, so the count starts at 1. The record has 15 bars, and with
    // the empty fields before the first and after the last that makes 16.
    size_t fields = 1;
    for (char ch : record) fields += ch == '|';
    EXPECT_EQ(fields, 16u);
    // Below version 7 the device id is en0's link-level address.
    device::DeviceFacts::set_systemVersion("6.1");
    // Each byte becomes two upper-case hex digits with its leading zero kept, so 0x0a is written
    // "0A".
    DeviceHardware::set_linkLevelAddress("en0", std::vector<uint8_t>{0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f});
    EXPECT_EQ(CMVeskoUtil::deviceID(), "0A:1B:2C:3D:4E:5F");
    DeviceHardware::set_linkLevelAddress("en0", std::nullopt);
    EXPECT_FALSE(CMVeskoUtil::macaddress());
    // Facts the device cannot give take their fallbacks.
    DeviceHardware::set_memoryPages(std::nullopt);
    DeviceHardware::set_residentSize(std::nullopt);
    DeviceHardware::set_disk(std::nullopt);
    DeviceHardware::set_batteryLevel(std::nullopt);
    // INT64_MAX has no exact double and rounds up to 2 to the 63rd. The expected value goes
    // through the same cast, so the two sides are equal.
    EXPECT_EQ(CMVeskoUtil::availableMemory(), static_cast<double>(INT64_MAX));
    EXPECT_EQ(CMVeskoUtil::usedMemory(), static_cast<double>(INT64_MAX));
    EXPECT_EQ(CMVeskoUtil::getTotalDiskspace(), "");
    // A negative number cannot be mistaken for a charge level.
    EXPECT_EQ(CMVeskoUtil::batteryLevelInfo(), -100);
    // The two readings use different units. The total of 32 << 30 bytes is shown in gigabytes as
    // 32.0, while the free 1536 << 20 bytes are shown in megabytes as 1536.0, not as 1.5.
    DeviceHardware::set_disk(device::DiskSpace{32ull << 30, 1536ull << 20});
    EXPECT_EQ(CMVeskoUtil::getTotalDiskspace(), "32.0");
    EXPECT_EQ(CMVeskoUtil::getFreeDiskspace(), "1536.0");
}

TEST_F(KitUtilities, TheJailbreakTestLooksUnderTheDevicesRoot) {
    const std::filesystem::path root = world.dataPath() / "device-root";
    std::filesystem::create_directories(root);
    // The marker paths are looked up below this folder, so the test does not depend on what the
    // machine running it has installed.
    DeviceHardware::set_fileSystemRoot(root.string());
    EXPECT_FALSE(CMVeskoUtil::isJailbroken());
    std::filesystem::create_directories(root / "private/var/lib/apt");
    EXPECT_TRUE(CMVeskoUtil::isJailbroken());
    // The first marker goes before the second is made, so each one is shown to be enough alone.
    std::filesystem::remove_all(root / "private");
    std::filesystem::create_directories(root / "Applications/Cydia.app");
    EXPECT_TRUE(CMVeskoUtil::isJailbroken());
}

// writeToFile is chosen by the kind of value: text is stored as it is, dictionaries and arrays as
// property lists, and a number is refused. The later part walks a folder tree and checks the JSON
// and UUID helpers.
TEST_F(KitUtilities, DocumentsFilesAreWrittenByKindAndFoundNestedOnly) {
    using sdk::FileUtil;
    ASSERT_TRUE(FileUtil::writeToFile(std::string("hello"), "note.txt"));
    EXPECT_EQ(engine::AtomicFile::Read(CMVeskoUtil::getFilePath("note.txt")), "hello");
    sdk::PlistDictionary dict;
    // The ampersand has to be escaped in the XML, or the written list could not be parsed again.
    dict["name"] = sdk::PlistValue{std::string("Ada & co")};
    dict["level"] = sdk::PlistValue{3.0};
    ASSERT_TRUE(FileUtil::writeToFile(dict, "d.plist"));
    const std::string plist = *engine::AtomicFile::Read(CMVeskoUtil::getFilePath("d.plist"));
    EXPECT_NE(plist.find("<key>name</key>"), std::string::npos) << plist;
    EXPECT_NE(plist.find("<string>Ada &amp; co</string>"), std::string::npos) << plist;
    ASSERT_TRUE(FileUtil::writeToFile(sdk::PlistArray{sdk::PlistValue{std::string("x")}}, "a.plist"));
    EXPECT_TRUE(CMVeskoUtil::fileISExist("note.txt"));
    // The old file is removed before the kind of value is looked at, so a refused write still
    // costs the caller the earlier content.
    EXPECT_FALSE(FileUtil::writeToFile(12.0, "note.txt")) << "a number writes nothing";
    EXPECT_FALSE(CMVeskoUtil::fileISExist("note.txt")) << "and the old file is gone all the same";
    // A name that climbs out of the documents folder is refused.
    EXPECT_FALSE(FileUtil::writeToFile(std::string("x"), "../escape.txt"));
    CMVeskoUtil::deleteFile("a.plist");
    EXPECT_FALSE(CMVeskoUtil::fileISExist("a.plist"));
    // Deleting a file that does not exist must pass quietly.
    CMVeskoUtil::deleteFile("never-there");

    const std::filesystem::path folder = world.dataPath() / "walk";
    std::filesystem::create_directories(folder / "logs/deep");
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "a.txt", "direct"));
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "logs/deep/a.txt", "nested"));
    // The result is relative to the folder searched, not a full path.
    EXPECT_EQ(FileUtil::findFileOfpath(folder, "a.txt"), "logs/deep/a.txt") << "a direct file is not found";
    EXPECT_FALSE(FileUtil::findFileOfpath(folder, "b.txt"));
    // Only the direct a.txt is left after this, and the search then finds nothing.
    std::filesystem::remove_all(folder / "logs");
    EXPECT_FALSE(FileUtil::findFileOfpath(folder, "a.txt"));

    EXPECT_EQ(CMVeskoUtil::jsonStr("{\"a\": [1, 2]}"), "{\n  \"a\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(CMVeskoUtil::jsonStr("\"a text\""), "") << "no object or array";
    EXPECT_EQ(CMVeskoUtil::jsonStr("{broken"), "");
    const std::string uuid = CMVeskoUtil::getUniqueStrByUUID();
    EXPECT_EQ(uuid.size(), 36u);
    // The groups of a UUID have 8, 4, 4, 4 and 12 characters with hyphens between. Index 14, after
    // 8 + 1 + 4 + 1, starts the third group and holds the version, 4 for a random UUID.
    EXPECT_EQ(uuid[14], '4');
    EXPECT_NE(uuid, CMVeskoUtil::getUniqueStrByUUID());
}

TEST_F(KitUtilities, TheIpEchoPageIsFetchedOrItsErrorTold) {
    peers::HttpPeer http;
    http.SetReply("/automation/n09230945.asp", {200, "203.0.113.7", "text/plain"});
    ASSERT_TRUE(sdk::SdkSettings::Set("ipEchoHost", http.Url("")));
    EXPECT_EQ(CMVeskoUtil::whatismyipdotcom(), "203.0.113.7");
    // With nothing listening on port 1 the connection is refused at once. The error text comes
    // back through the same string as the page would, so a caller cannot tell them apart by type.
    ASSERT_TRUE(sdk::SdkSettings::Set("ipEchoHost", "http://127.0.0.1:1"));
    EXPECT_EQ(CMVeskoUtil::whatismyipdotcom(), "Couldn't connect to server");
}

TEST_F(KitUtilities, LanguageTextsAndTheOneButtonAlert) {
    // A key without an entry in the language dictionary is its own text, and the alert's button
    // below shows the same fallback.
    EXPECT_EQ(CMVeskoUtil::getLanguageTxtForKey("AlertOKBtn"), "AlertOKBtn");
    CMVeskoUtil::showALert("Saved");
    auto shown = device::UIAlertView::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->buttonTitleAtIndex(0), "AlertOKBtn");
    // Closing the alert keeps it from staying on screen after the test.
    shown[0]->dismissWithClickedButtonIndex(0, false);
    sdk::ToolConstants::getInstance().languageDic["AlertOKBtn"] = "好";
    EXPECT_EQ(CMVeskoUtil::getLanguageTxtForKey("AlertOKBtn"), "好");
}

}  // namespace

}  // namespace utilities_test
