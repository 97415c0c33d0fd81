#include "sdk/stats/CMVeskoUtil.h"

#include <curl/curl.h>
#include <iconv.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <regex>
#include <set>
#include <system_error>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "ui/StringUtils.h"

namespace sdk {

namespace {

using json = nlohmann::json;

std::string Hex(const uint8_t* p, size_t n) {
    return NSDataEncryption::stringWithHexBytes1(Bytes(p, p + n));
}

bool ValidUtf8(const Bytes& b) {
    size_t i = 0;
    while (i < b.size()) {
        const uint8_t c = b[i];
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > b.size()) return false;
        for (int k = 1; k < len; ++k)
            if ((b[i + k] & 0xC0) != 0x80) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

// A documents file name: one plain name, never a path that leaves the folder.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string PlistXml(const PlistValue& v, int depth);

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::string PlistXml(const PlistValue& v, int depth) {
    const std::string pad(static_cast<size_t>(depth), '\t');
    if (auto* s = std::get_if<std::string>(&v.value)) return pad + "<string>" + Escape(*s) + "</string>\n";
    if (auto* d = std::get_if<double>(&v.value)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", *d);
        return pad + "<real>" + buffer + "</real>\n";
    }
    if (auto* a = std::get_if<PlistArray>(&v.value)) {
        std::string out = pad + "<array>\n";
        for (const auto& item : *a) out += PlistXml(item, depth + 1);
        return out + pad + "</array>\n";
    }
    const auto& dict = std::get<PlistDictionary>(v.value);
    std::string out = pad + "<dict>\n";
    for (const auto& [k, item] : dict) out += pad + "\t<key>" + Escape(k) + "</key>\n" + PlistXml(item, depth + 1);
    return out + pad + "</dict>\n";
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* out = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (out->size() + n > (1u << 20)) return 0;  // an echo page is a line, not a megabyte
    out->append(data, n);
    return n;
}

}  // namespace

// ---- text coding and digests ----

std::string CMVeskoUtil::md5(std::string_view text) {
    const size_t n = std::min(text.size(), text.find('\0'));
    std::string digest = game::StringUtils::MD5(text.substr(0, n));
    for (char& c : digest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return digest;
}

std::string CMVeskoUtil::enCode(std::string_view text) {
    return Hex(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string CMVeskoUtil::encode(std::string_view text) {
    if (text.empty()) return "";
    iconv_t cd = iconv_open("GB18030", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "";
    std::string in(text);
    std::string out(in.size() * 4 + 16, '\0');
    char* inp = in.data();
    size_t inLeft = in.size();
    char* outp = out.data();
    size_t outLeft = out.size();
    const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || inLeft != 0) return "";
    out.resize(out.size() - outLeft);
    return Hex(reinterpret_cast<const uint8_t*>(out.data()), out.size());
}

std::optional<Bytes> CMVeskoUtil::hexStringToNSData(std::string_view hex) {
    return NSDataEncryption::hexToBytes(hex);
}

std::optional<std::string> CMVeskoUtil::stringEncodeToAES(const std::optional<std::string>& text, std::string_view key) {
    if (!text) return std::nullopt;
    auto cipher = NSDataEncryption::veskoAES256EncryptWithKey(Bytes(text->begin(), text->end()), key);
    if (!cipher) return std::nullopt;
    return NSDataEncryption::stringWithHexBytes2(*cipher);
}

std::optional<std::string> CMVeskoUtil::stringDecodeFromAES(std::string_view hex, std::string_view key,
                                                            std::string_view recordKind) {
    std::optional<Bytes> plain;
    if (auto bytes = NSDataEncryption::hexToBytes(hex)) plain = NSDataEncryption::veskoAES256DecryptWithKey(*bytes, key);
    if (plain && ValidUtf8(*plain)) return std::string(plain->begin(), plain->end());
    // Said once per kind of record, never with the text or the key.
    static std::set<std::string, std::less<>> told;
    if (told.insert(std::string(recordKind)).second)
        engine::Debug::LogWarning("sdk: a " + std::string(recordKind) + " field does not decrypt (kept as none)");
    return std::nullopt;
}

std::string CMVeskoUtil::jsonStr(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !(doc.is_object() || doc.is_array())) return "";
    return doc.dump(2);
}

std::string CMVeskoUtil::getUniqueStrByUUID() {
    uint8_t b[16];
    if (RAND_bytes(b, sizeof b) != 1) return "";
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    const std::string h = Hex(b, sizeof b);
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

// ---- device identity and facts ----

std::optional<std::string> CMVeskoUtil::macaddress() {
    auto bytes = device::DeviceHardware::linkLevelAddress("en0");
    if (!bytes || bytes->size() != 6) {
        std::fputs("Error: if_nametoindex error/n", stdout);
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < 6; ++i) {
        if (i > 0) out += ":";
        out += Hex(&(*bytes)[i], 1);
    }
    return out;
}

std::string CMVeskoUtil::deviceID() {
    if (device::DeviceFacts::systemVersionNumber() < 7) return macaddress().value_or("");
    return device::DeviceHardware::advertisingIdentifier();
}

std::string CMVeskoUtil::deviceString() {
    return deviceString(device::DeviceHardware::modelIdentifier());
}

std::string CMVeskoUtil::deviceString(const std::string& id) {
    static const std::map<std::string, std::string> kNames = {
        {"iPhone1,1", "iPhone 1G"},        {"iPhone1,2", "iPhone 3G"},          {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},         {"iPhone3,2", "Verizon iPhone 4"},   {"iPhone3,3", "CDMA iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},        {"iPhone5,1", "iPhone 5"},           {"iPhone5,2", "iPhone 5"},
        {"iPhone5,3", "iPhone 5c"},        {"iPhone5,4", "iPhone 5c"},          {"iPhone6,1", "iPhone 5s"},
        {"iPhone6,2", "iPhone 5s"},        {"iPhone7,1", "iPhone 6 +"},         {"iPhone7,2", "iPhone 6"},
        {"iPod1,1", "iPod Touch 1G"},      {"iPod2,1", "iPod Touch 2G"},        {"iPod3,1", "iPod Touch 3G"},
        {"iPod4,1", "iPod Touch 4G"},      {"iPod5,1", "iPod Touch 5G"},        {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad 2 (WiFi)"},      {"iPad2,2", "iPad 2 (GSM)"},         {"iPad2,3", "iPad 2 (CDMA)"},
        {"iPad2,4", "iPad Mini"},          {"iPad2,7", "iPad Mini"},            {"iPad2,5", "iPad Mini (WiFi)"},
        {"iPad2,6", "iPad Mini (GSM)"},    {"iPad3,1", "iPad3 (Wifi)"},         {"iPad3,2", "iPad3 (4G)"},
        {"iPad3,3", "iPad3 (4G)"},         {"iPad3,4", "iPad4 (Wifi)"},         {"iPad3,5", "iPad4 (GSM)"},
        {"iPad3,6", "iPad4 (4G)"},         {"iPad4,1", "iPad Air (WiFi)"},      {"iPad4,2", "iPad Air (4G)"},
        {"iPad4,3", "iPad Air"},           {"iPad4,4", "iPad Mini2 (Wifi)"},    {"iPad4,5", "iPad Mini2"},
        {"iPad4,6", "iPad Mini2"},         {"iPad4,7", "iPad Mini3 (Wifi)"},    {"iPad4,8", "iPad Mini3"},
        {"iPad4,9", "iPad Mini3"},         {"iPad5,3", "iPad Air2 (Wifi)"},     {"iPad5,4", "iPad Air2"},
        {"i386", "Simulator"},             {"x86_64", "Simulator"},
    };
    auto it = kNames.find(id);
    return it == kNames.end() ? id : it->second;
}

std::string CMVeskoUtil::deviceArchiture() {
    return deviceArchiture(device::DeviceHardware::modelIdentifier());
}

std::string CMVeskoUtil::deviceArchiture(const std::string& id) {
    static const std::set<std::string> k64 = {"iPhone6,1", "iPhone6,2", "iPhone7,1", "iPhone7,2", "iPad4,1",
                                              "iPad4,2",   "iPad4,3",   "iPad4,4",   "iPad4,5",   "iPad4,6",
                                              "iPad4,7",   "iPad4,8",   "iPad4,9",   "iPad5,3",   "iPad5,4"};
    return k64.count(id) ? "arm64" : "armv7";
}

std::string CMVeskoUtil::getDeviceInfo() {
    return "localized model: " + device::UIDevice::localizedModel() +
           " \nsystem version: " + device::DeviceFacts::systemVersion() +
           " \nsystem name: " + device::UIDevice::systemName() + " \nmodel: " + device::UIDevice::model();
}

std::string CMVeskoUtil::getSystemInfo() {
    const float mb = static_cast<float>(device::DeviceHardware::physicalMemory()) * (1.0f / 1024) * (1.0f / 1024);
    return "|Apple|" + Format("%.0fM", static_cast<double>(mb)) + "||||" + deviceString() + "|";
}

std::string CMVeskoUtil::getPhonInfo() {
    const auto [w, h] = device::DeviceHardware::screenPixels();
    const ToolConstants& t = ToolConstants::getInstance();
    const std::string record = getSystemInfo() + "IOS " + device::DeviceFacts::systemVersion() + "|" +
                               (isJailbroken() ? "true" : "false") + "|" + deviceID() + "|" + CTCarrierName() + "|" +
                               dataNetworkTypeFromStatusBar() + "|" + std::to_string(w) + "*" + std::to_string(h) +
                               "|" + device::DeviceFacts::shortVersion() + "|" + t.channelID.value_or("") + "|";
    ToolConstants::Log("StatisticTool : 硬件信息 " + record);
    return record;
}

bool CMVeskoUtil::isJailbroken() {
    const std::filesystem::path root = device::DeviceHardware::fileSystemRoot();
    std::error_code ec;
    return std::filesystem::exists(root / "Applications/Cydia.app", ec) ||
           std::filesystem::exists(root / "private/var/lib/apt", ec);
}

std::string CMVeskoUtil::CTCarrierName() {
    auto name = device::DeviceHardware::carrierName();
    if (!name) return "";
    if (*name == "中国移动") return "2";
    if (*name == "中国联通") return "1";
    if (*name == "中国电信") return "3";
    return "";
}

std::string CMVeskoUtil::dataNetworkTypeFromStatusBar() {
    // The indicator is read with the status bar shown; a hidden bar is hidden again afterwards.
    const bool hidden = device::UIApplication::statusBarHidden();
    if (hidden) device::UIApplication::setStatusBarHidden(false);
    auto type = device::DeviceHardware::dataNetworkType();
    if (hidden) device::UIApplication::setStatusBarHidden(true);
    if (!type) return "0";
    switch (*type) {
        case 0: return "0";
        case 1: return "2";
        case 2: return "3";
        case 3: return "4";
        default: return "1";
    }
}

double CMVeskoUtil::batteryLevelInfo() {
    auto level = device::DeviceHardware::batteryLevel();
    if (!level || *level < 0) return -100;
    return std::clamp(*level, 0.0, 1.0) * 100;
}

int CMVeskoUtil::getDeviceOrientation() {
    using O = device::UIDeviceOrientation;
    switch (device::UIDevice::orientation()) {
        case O::Portrait: ToolConstants::Log("螢幕直立"); return 2;
        case O::PortraitUpsideDown: ToolConstants::Log("螢幕直立，上下顛倒"); return 2;
        case O::LandscapeLeft: ToolConstants::Log("螢幕向左橫置"); return 1;
        case O::LandscapeRight: ToolConstants::Log("螢幕向右橫置"); return 1;
        case O::FaceUp: ToolConstants::Log("螢幕朝上平躺"); return 1;
        case O::FaceDown: ToolConstants::Log("螢幕朝下平躺"); return 1;
        case O::Unknown: ToolConstants::Log("未知方向"); return 1;
    }
    ToolConstants::Log("無法辨識");
    return 1;
}

int CMVeskoUtil::getViewOrientation() {
    using O = device::UIInterfaceOrientation;
    switch (device::UIApplication::statusBarOrientation()) {
        case O::Portrait:
        case O::PortraitUpsideDown: return 1;
        case O::LandscapeLeft:
        case O::LandscapeRight: return 2;
    }
    return 0;
}

// ---- network addresses ----

std::optional<std::map<std::string, std::string>> CMVeskoUtil::getIPAddresses() {
    auto list = device::DeviceHardware::interfaces();
    if (!list) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const device::NetworkInterface& i : *list)
        if (i.up && !i.address.empty()) out[i.name + (i.ipv6 ? "/ipv6" : "/ipv4")] = i.address;
    if (out.empty()) return std::nullopt;
    return out;
}

std::string CMVeskoUtil::deviceIPAdress() {
    auto addresses = getIPAddresses();
    if (addresses) {
        std::string listed;
        for (const auto& [k, v] : *addresses) listed += (listed.empty() ? "" : ", ") + k + " = " + v;
        ToolConstants::Log("addresses: {" + listed + "}");
        for (const char* key : {"utun0/ipv4", "utun0/ipv6", "en0/ipv4", "en0/ipv6", "pdp_ip0/ipv4", "pdp_ip0/ipv6"})
            if (auto it = addresses->find(key); it != addresses->end()) return it->second;
    }
    return "0.0.0.0";
}

std::string CMVeskoUtil::deviceBroadcastAddress() {
    auto list = device::DeviceHardware::interfaces();
    if (!list) return "Error";
    for (const device::NetworkInterface& i : *list)
        if (i.name == "en0" && !i.ipv6 && !i.broadcast.empty()) return i.broadcast;
    return "Error";
}

std::string CMVeskoUtil::whatismyipdotcom() {
    const std::string url = SdkSettings::Get("ipEchoHost") + "/automation/n09230945.asp";
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return "no HTTP client";
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) return curl_easy_strerror(code);
    // Read as ASCII: anything else is dropped.
    std::string ascii;
    for (char c : body)
        if (static_cast<unsigned char>(c) < 0x80) ascii += c;
    return ascii;
}

// ---- memory, disk and time ----

double CMVeskoUtil::freeMemory() {
    auto pages = device::DeviceHardware::memoryPages();
    if (!pages) {
        std::fputs("Failed to get VM statistics.\n", stderr);
        return 0;
    }
    logMemoryInfo();
    return static_cast<double>(pages->freePages) * static_cast<double>(device::DeviceHardware::pageSize()) / 1048576.0;
}

double CMVeskoUtil::availableMemory() {
    auto pages = device::DeviceHardware::memoryPages();
    if (!pages) return static_cast<double>(std::numeric_limits<int64_t>::max());
    return static_cast<double>(pages->freePages) * static_cast<double>(device::DeviceHardware::pageSize()) / 1048576.0;
}

double CMVeskoUtil::usedMemory() {
    auto resident = device::DeviceHardware::residentSize();
    if (!resident) return static_cast<double>(std::numeric_limits<int64_t>::max());
    return static_cast<double>(*resident) / 1048576.0;
}

void CMVeskoUtil::logMemoryInfo() {
    if (!ToolConstants::CanLog()) return;
    auto pages = device::DeviceHardware::memoryPages().value_or(device::MemoryPages{});
    const double page = static_cast<double>(device::DeviceHardware::pageSize()) / 1048576.0;
    const double wired = pages.wiredPages * page, active = pages.activePages * page;
    const double inactive = pages.inactivePages * page, free = pages.freePages * page;
    const double resident = static_cast<double>(device::DeviceHardware::residentSize().value_or(0)) / 1048576.0;
    ToolConstants::Log("==========================================");
    ToolConstants::Log(Format("Total:%.2lfMb", wired + active + inactive + free));
    ToolConstants::Log(Format("Wired:%.2lfMb", wired));
    ToolConstants::Log(Format("Active:%.2lfMb", active));
    ToolConstants::Log(Format("Inactive:%.2lfMb", inactive));
    ToolConstants::Log(Format("Free:%.2lfMb", free));
    ToolConstants::Log(Format("Resident:%.2lfMb", resident));
    ToolConstants::Log(Format("ava:%.2lfMb", availableMemory()));
    ToolConstants::Log(Format("use:%.2lfMb", usedMemory()));
}

std::string CMVeskoUtil::getTotalDiskspace() {
    auto disk = device::DeviceHardware::disk();
    if (!disk) return "";
    return Format("%.1f", static_cast<double>(disk->totalBytes) / 1073741824.0);
}

std::string CMVeskoUtil::getFreeDiskspace() {
    auto disk = device::DeviceHardware::disk();
    if (!disk) return "";
    return Format("%.1f", static_cast<double>(disk->freeBytes) / 1048576.0);
}

long long CMVeskoUtil::getFileAttributes(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        ToolConstants::Log("getfilesize error: " + ec.message());
        return 0;
    }
    return static_cast<long long>(size / 1024);
}

namespace {
std::optional<int64_t>& FixedNow() {
    static std::optional<int64_t> now;
    return now;
}
}  // namespace

void CMVeskoUtil::SetNowForTests(std::optional<int64_t> seconds) {
    FixedNow() = seconds;
}

int64_t CMVeskoUtil::getNowSince1970() {
    if (FixedNow()) return *FixedNow();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string CMVeskoUtil::getNowFrom1970() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// ---- documents files and bundle resources ----

std::string CMVeskoUtil::getFilePath(std::string_view fileName) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / std::string(fileName)).string();
}

bool CMVeskoUtil::fileISExist(std::string_view fileName) {
    if (!SafeName(fileName)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(getFilePath(fileName), ec);
}

bool CMVeskoUtil::writeToFile(const FileObject& object, std::string_view fileName) {
    if (!SafeName(fileName)) {
        engine::Debug::LogWarning("sdk: refused to write a file outside the documents folder");
        return false;
    }
    const std::filesystem::path path = getFilePath(fileName);
    std::error_code ec;
    std::filesystem::remove(path, ec);  // the old file goes first, whatever is written
    std::string content;
    if (auto* text = std::get_if<std::string>(&object)) {
        content = *text;
    } else if (auto* a = std::get_if<PlistArray>(&object)) {
        content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + PlistXml({*a}, 0) + "</plist>\n";
    } else if (auto* d = std::get_if<PlistDictionary>(&object)) {
        content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + PlistXml({*d}, 0) + "</plist>\n";
    } else {
        return false;  // a number is no file
    }
    std::string error;
    return engine::AtomicFile::Write(path, content, &error);
}

void CMVeskoUtil::deleteFile(std::string_view fileName) {
    ToolConstants::Log("deleteFile:" + std::string(fileName));
    if (!SafeName(fileName)) return;
    std::error_code ec;
    std::filesystem::remove(getFilePath(fileName), ec);
}

std::optional<std::map<std::string, std::string>> CMVeskoUtil::getPListFile(const std::string& name) {
    return device::BundleResources::PropertyList(name);
}

std::optional<std::filesystem::path> CMVeskoUtil::loadBundle(const std::string& name) {
    const std::string relative = name + ".bundle";
    std::error_code ec;
    const std::filesystem::path folder = engine::Resources::Root() / relative;
    if (engine::Resources::IsSafePath(relative) && std::filesystem::is_directory(folder, ec)) {
        ToolConstants::Log("StatisticTool :load " + name + " bundle success!");
        return folder;
    }
    ToolConstants::Log("StatisticTool : " + name + " bundle不存在");
    return std::nullopt;
}

std::shared_ptr<device::UIImage> CMVeskoUtil::imagesNamedFromCustomBundle(const std::string& name) {
    return device::UIImage::imageNamed("VeskoTool.bundle/Contents/Resources/" + name);
}

// ---- checks and messages ----

namespace {
long long LeadingNumber(std::string_view part) {
    long long v = 0;
    size_t i = 0;
    while (i < part.size() && part[i] >= '0' && part[i] <= '9' && v < 1000000000000LL) v = v * 10 + (part[i++] - '0');
    return v;
}
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}
}  // namespace

bool CMVeskoUtil::isBigVersion(std::string_view current, std::string_view other) {
    const auto a = Split(current), b = Split(other);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (i >= a.size()) return false;
        const long long x = LeadingNumber(a[i]), y = LeadingNumber(b[i]);
        if (i == 2) return y > x;
        if (y < x) return false;
        if (y > x) return true;
    }
    return false;
}

bool CMVeskoUtil::isMobileNo(std::string_view text) {
    static const std::regex kPatterns[] = {
        std::regex("^0{0,1}(13[4-9]|147|15[0-2]|15[7-9]|178|18[23478])[0-9]{8}$"),
        std::regex("^0{0,1}(13[0-2]|15[56]|18[56]|176|145)[0-9]{8}$"),
        std::regex("^0{0,1}(133|153|180|189|181|177)[0-9]{8}$"),
        std::regex("^0{0,1}(170)[0-9]{8}$"),
    };
    static const char* kCarriers[] = {"移动", "联通", "电信", "虚拟运营商"};
    const std::string s(text);
    if (s.size() > 32) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (std::regex_match(s, kPatterns[i])) {
            ToolConstants::Log("StatisticTool : " + s + " " + kCarriers[i]);
            return true;
        }
    }
    ToolConstants::Log("StatisticTool : " + s + " 非手机号码");
    return false;
}

void CMVeskoUtil::showALert(const std::string& message) {
    auto alert = std::make_shared<device::UIAlertView>("", message, nullptr, getLanguageTxtForKey("AlertOKBtn"));
    alert->show();
}

std::string CMVeskoUtil::getLanguageTxtForKey(const std::string& key) {
    const auto& table = ToolConstants::getInstance().languageDic;
    auto it = table.find(key);
    return it == table.end() ? key : it->second;
}

// ---- FileUtil ----

std::optional<std::string> FileUtil::findFileOfpath(const std::optional<std::filesystem::path>& folder,
                                                    const std::string& fileName) {
    const std::filesystem::path root = folder ? *folder : std::filesystem::path(engine::Application::persistentDataPath());
    std::error_code ec;
    const std::string wanted = "/" + fileName;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string relative = std::filesystem::relative(it->path(), root, ec).generic_string();
        if (relative.find(wanted) != std::string::npos) return relative;
    }
    return std::nullopt;
}

}  // namespace sdk
