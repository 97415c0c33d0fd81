#pragma once
// DeviceHardware: what the phone's hardware and system say about themselves, for the SDKs'
// device records. Headless, every fact is set by tests or the local run; Reset (called by
// UIApplication::Reset) gives the defaults below. A fact the device cannot give is nullopt,
// and the reader takes its own fallback.
//   model identifier     the machine name ("iPhone7,2")
//   physical memory      bytes (1 GiB)
//   page size, pages     the virtual memory statistics (free, active, inactive, wired pages)
//   resident size        the application's resident memory in bytes
//   disk                 total and free bytes of the documents' file system
//   interfaces           name, family, address text, up flag, broadcast address (IPv4)
//   link-level address   the six bytes of "en0"
//   carrier              the SIM's carrier name, none without a SIM
//   data network type    the status bar's data-network indicator number, none without one
//   battery level        0..1, none when unknown
//   advertising id       the advertising identifier (UUID text)
//   screen pixels        the main screen's current mode
//   file-system root     where the device's own paths ("/Applications/...") are looked up
// UIDevice: the device's orientation, posting "UIDeviceOrientationDidChangeNotification" when
// it changes; localized model, system name.
// BundleResources: the application bundle's property lists ("<name>.plist", XML) and ".ini"
// texts, read from the resources root.
// Main thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace device {

struct NetworkInterface {
    std::string name;
    bool ipv6 = false;
    std::string address;
    bool up = true;
    std::string broadcast;  // IPv4 only; "" for none
};

struct DiskSpace {
    uint64_t totalBytes = 0, freeBytes = 0;
};

struct MemoryPages {
    uint64_t freePages = 0, activePages = 0, inactivePages = 0, wiredPages = 0;
};

class DeviceHardware {
public:
    static std::string modelIdentifier();
    static void set_modelIdentifier(std::string id);
    static uint64_t physicalMemory();
    static void set_physicalMemory(uint64_t bytes);
    static uint64_t pageSize();
    static void set_pageSize(uint64_t bytes);
    static std::optional<MemoryPages> memoryPages();
    static void set_memoryPages(std::optional<MemoryPages> pages);
    static std::optional<uint64_t> residentSize();
    static void set_residentSize(std::optional<uint64_t> bytes);
    static std::optional<DiskSpace> disk();
    static void set_disk(std::optional<DiskSpace> disk);
    // Null: the interface list cannot be read.
    static std::optional<std::vector<NetworkInterface>> interfaces();
    static void set_interfaces(std::optional<std::vector<NetworkInterface>> list);
    static std::optional<std::vector<uint8_t>> linkLevelAddress(const std::string& interfaceName);
    static void set_linkLevelAddress(const std::string& interfaceName, std::optional<std::vector<uint8_t>> bytes);
    static std::optional<std::string> carrierName();
    static void set_carrierName(std::optional<std::string> name);
    static std::optional<int> dataNetworkType();
    static void set_dataNetworkType(std::optional<int> type);
    static std::optional<double> batteryLevel();
    static void set_batteryLevel(std::optional<double> level);
    static std::string advertisingIdentifier();
    static void set_advertisingIdentifier(std::string id);
    static std::pair<int, int> screenPixels();
    static void set_screenPixels(int width, int height);
    // The folder that stands for the device's file-system root ("/" unless set: a test folder).
    static std::string fileSystemRoot();
    static void set_fileSystemRoot(std::string folder);
    static void Reset();
};

// The device's physical orientation.
enum class UIDeviceOrientation { Unknown = 0, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
inline constexpr const char* kDeviceOrientationDidChange = "UIDeviceOrientationDidChangeNotification";

class UIDevice {
public:
    static UIDeviceOrientation orientation();
    // Notified when it changes.
    static void setOrientation(UIDeviceOrientation orientation);
    static std::string localizedModel();  // "iPhone" or "iPad" by the idiom
    static std::string model();
    static std::string systemName() { return "iPhone OS"; }
    static void Reset();
};

class BundleResources {
public:
    // The top-level dictionary of "<name>.plist" (scalars as text: strings, integers, reals,
    // "true"/"false"; nested values are left out); nullopt when the file is missing or is no
    // property list (logged).
    static std::optional<std::map<std::string, std::string>> PropertyList(const std::string& name);
    // The text of "<name>.ini"; nullopt when missing.
    static std::optional<std::string> IniText(const std::string& name);
};

}  // namespace device
