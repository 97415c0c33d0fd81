#pragma once
// CMVeskoUtil: the utility class the publisher's three native SDKs share (class operations
// only): digests and codings for signed requests, AES-protected strings for archived records,
// the device's identity and facts for statistics records, local addresses, memory, disk and
// time figures, documents files, a version comparison, a mobile-number check, a one-button
// alert and the kit's language table. FileUtil: the documents-folder file operations and the
// nested-file search. UserInfo: the kit's archived user record, its fields stored
// AES-encrypted under the installation's user-record key.
//
// Failures are fallback values, never errors: none, "", "0", "0.0.0.0", "Error", 0 or the
// largest integer, as each operation says. Lines are logged only while the kit's logging switch
// is on (ToolConstants::CanLog), and never a key, password, token or record field.
// Main thread (whatismyipdotcom blocks its caller until the page arrives).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/stats/Encryption.h"

namespace device {
class UIImage;
}

namespace sdk {

// What writeToFile is given: a list or dictionary (as a property list), a text, or anything
// else (a number), which writes nothing.
struct PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue>;
struct PlistValue {
    std::variant<std::string, double, PlistArray, PlistDictionary> value;
};
using FileObject = std::variant<PlistArray, PlistDictionary, std::string, double>;

class CMVeskoUtil {
public:
    // ---- text coding and digests ----
    static std::string md5(std::string_view text);      // lower-case, up to the first zero byte
    static std::string enCode(std::string_view text);   // UTF-8 bytes, upper-case hex
    static std::string encode(std::string_view text);   // GB18030 bytes, upper-case hex; "" when it cannot
    static std::optional<Bytes> hexStringToNSData(std::string_view hex);
    // None for a none text.
    static std::optional<std::string> stringEncodeToAES(const std::optional<std::string>& text, std::string_view key);
    // None when it is no encryption of UTF-8 text under the key (odd or non-hex text, a wrong
    // key, truncated cipher text); logged once per record kind.
    static std::optional<std::string> stringDecodeFromAES(std::string_view hex, std::string_view key,
                                                          std::string_view recordKind = "record");
    // Pretty JSON of a JSON text holding an object or array; "" when it is no such JSON.
    static std::string jsonStr(std::string_view json);
    static std::string getUniqueStrByUUID();

    // ---- device identity and facts ----
    static std::string deviceID();
    static std::optional<std::string> macaddress();
    static std::string deviceString();
    static std::string deviceString(const std::string& modelIdentifier);
    static std::string deviceArchiture();
    static std::string deviceArchiture(const std::string& modelIdentifier);
    static std::string getDeviceInfo();
    static std::string getSystemInfo();
    static std::string getPhonInfo();
    static bool isJailbroken();
    static std::string CTCarrierName();
    static std::string dataNetworkTypeFromStatusBar();
    static double batteryLevelInfo();
    static int getDeviceOrientation();
    static int getViewOrientation();

    // ---- network addresses ----
    static std::optional<std::map<std::string, std::string>> getIPAddresses();
    static std::string deviceIPAdress();
    static std::string deviceBroadcastAddress();
    // The IP-echo page's text (the "ipEchoHost" setting + "/automation/n09230945.asp"), else the
    // error's text.
    static std::string whatismyipdotcom();

    // ---- memory, disk and time ----
    static double freeMemory();
    static double availableMemory();
    static double usedMemory();
    static void logMemoryInfo();
    static std::string getTotalDiskspace();
    static std::string getFreeDiskspace();
    static long long getFileAttributes(const std::filesystem::path& path);
    static int64_t getNowSince1970();
    // Tests: a fixed "now" in seconds since 1970 (none: the system clock again).
    static void SetNowForTests(std::optional<int64_t> seconds);
    static std::string getNowFrom1970();

    // ---- documents files and bundle resources ----
    static std::string getFilePath(std::string_view fileName);
    static bool fileISExist(std::string_view fileName);
    static bool writeToFile(const FileObject& object, std::string_view fileName);
    static void deleteFile(std::string_view fileName);
    static std::optional<std::map<std::string, std::string>> getPListFile(const std::string& name);
    // The folder of "<name>.bundle" below the resources; none (logged) when missing.
    static std::optional<std::filesystem::path> loadBundle(const std::string& name);
    static std::shared_ptr<device::UIImage> imagesNamedFromCustomBundle(const std::string& name);

    // ---- checks and messages ----
    static bool isBigVersion(std::string_view current, std::string_view other);
    static bool isMobileNo(std::string_view text);
    static void showALert(const std::string& message);
    static std::string getLanguageTxtForKey(const std::string& key);
};

class FileUtil {
public:
    static std::string getFilePath(std::string_view fileName) { return CMVeskoUtil::getFilePath(fileName); }
    static bool fileISExist(std::string_view fileName) { return CMVeskoUtil::fileISExist(fileName); }
    static bool writeToFile(const FileObject& o, std::string_view fileName) { return CMVeskoUtil::writeToFile(o, fileName); }
    static void deleteFile(std::string_view fileName) { CMVeskoUtil::deleteFile(fileName); }
    static std::optional<std::map<std::string, std::string>> getPListFile(const std::string& name) {
        return CMVeskoUtil::getPListFile(name);
    }
    // The first path below the folder (empty: Documents), relative to it, in the walk's order,
    // that contains "/" + the name; a file lying directly in the folder is not found.
    static std::optional<std::string> findFileOfpath(const std::optional<std::filesystem::path>& folder,
                                                     const std::string& fileName);
};

// The kit's archived user record.
class UserInfo {
public:
    UserInfo() = default;
    UserInfo(std::string token, std::string phoneNo, std::string uuid, std::string suuid, std::string aid);
    std::optional<std::string> token, phoneNo, UUID, sourceUUID, aid;

    // The installation's user-record key: 16 random characters made once and kept in the
    // keychain (one item for the three SDKs' records); none when it cannot be made or kept.
    static std::optional<std::string> RecordKey();
    static constexpr const char* kRecordKeyItem = "sdk.userRecordKey";
    // Archives the record to the documents file (each field encrypted, upper-case hex); false
    // (logged without values) when it cannot.
    bool ArchiveTo(std::string_view fileName) const;
    // The record of the documents file; none when it is missing or no such archive. A field
    // that does not decrypt under the key stays none.
    static std::optional<UserInfo> UnarchiveFrom(std::string_view fileName);
};

// Links the kit's utilities in place of the bridge's defaults (game::native::CMVeskoUtil).
void LinkKitUtilities();

}  // namespace sdk
