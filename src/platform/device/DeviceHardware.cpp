/*
 * Answers hardware questions from one in-memory record that DeviceHardware's setters change and
 * its getters read, with an empty optional meaning that the phone gives no answer. UIDevice keeps
 * its orientation in the same record and posts a notification when it changes, but takes its model
 * name from DeviceFacts. BundleResources is separate: it reads property lists and ini text through
 * engine::Resources. The record has no lock, so its users must stay on one thread.
 */
#include "platform/device/DeviceHardware.h"

#include <pugixml.hpp>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace device {

namespace {

// The member initialisers are the defaults that DeviceHardware::Reset returns to, so a new field
// needs its default here and no change to Reset.
struct Hardware {
    std::string model = "iPhone7,2";
    uint64_t memory = 1ull << 30;
    uint64_t pageSize = 16384;
    // At 16384 bytes a page, 8192 pages are 128 MiB; the four counts add up to 40960 pages, or 640
    // MiB, which stays within the 1 GiB of memory above.
    std::optional<MemoryPages> pages = MemoryPages{8192, 16384, 8192, 8192};
    std::optional<uint64_t> resident = 200ull << 20;
    // 16 GiB and 4 GiB; both need the 64-bit suffix, since neither value fits in 32 bits.
    std::optional<DiskSpace> disk = DiskSpace{16ull << 30, 4ull << 30};
    std::optional<std::vector<NetworkInterface>> interfaces =
        std::vector<NetworkInterface>{{"lo0", false, "127.0.0.1", true, ""}, {"en0", false, "192.168.1.20", true, "192.168.1.255"}};
    // Keyed by interface name but kept apart from the list above: "lo0" is listed there and has no
    // entry here, so linkLevelAddress gives nullopt for it.
    std::map<std::string, std::vector<uint8_t>> linkLevel = {{"en0", {0x02, 0x00, 0x00, 0x00, 0x00, 0x01}}};
    std::optional<std::string> carrier;
    std::optional<int> network = 5;  // Wi-Fi
    std::optional<double> battery;
    std::string advertising = "00000000-0000-0000-0000-000000000000";
    std::pair<int, int> pixels{1136, 640};
    std::string root = "/";
    UIDeviceOrientation orientation = UIDeviceOrientation::LandscapeRight;
};

Hardware& H() {
    // Built on the first call, so it is ready even when another file's static initialiser asks
    // first.
    static Hardware h;
    return h;
}

}  // namespace

std::string DeviceHardware::modelIdentifier() { return H().model; }
void DeviceHardware::set_modelIdentifier(std::string id) { H().model = std::move(id); }
uint64_t DeviceHardware::physicalMemory() { return H().memory; }
void DeviceHardware::set_physicalMemory(uint64_t bytes) { H().memory = bytes; }
uint64_t DeviceHardware::pageSize() { return H().pageSize; }
void DeviceHardware::set_pageSize(uint64_t bytes) { H().pageSize = bytes; }
std::optional<MemoryPages> DeviceHardware::memoryPages() { return H().pages; }
void DeviceHardware::set_memoryPages(std::optional<MemoryPages> pages) { H().pages = pages; }
std::optional<uint64_t> DeviceHardware::residentSize() { return H().resident; }
void DeviceHardware::set_residentSize(std::optional<uint64_t> bytes) { H().resident = bytes; }
std::optional<DiskSpace> DeviceHardware::disk() { return H().disk; }
void DeviceHardware::set_disk(std::optional<DiskSpace> disk) { H().disk = disk; }
std::optional<std::vector<NetworkInterface>> DeviceHardware::interfaces() { return H().interfaces; }
void DeviceHardware::set_interfaces(std::optional<std::vector<NetworkInterface>> list) { H().interfaces = std::move(list); }
std::optional<std::vector<uint8_t>> DeviceHardware::linkLevelAddress(const std::string& name) {
    // Uses find, not operator[], so asking about an unknown name does not add an empty entry for
    // it.
    auto it = H().linkLevel.find(name);
    if (it == H().linkLevel.end()) return std::nullopt;
    return it->second;
}
void DeviceHardware::set_linkLevelAddress(const std::string& name, std::optional<std::vector<uint8_t>> bytes) {
    // nullopt removes the entry, and removing an absent name does nothing; an empty vector is
    // still stored as an address.
    if (bytes) H().linkLevel[name] = std::move(*bytes);
    else H().linkLevel.erase(name);
}
std::optional<std::string> DeviceHardware::carrierName() { return H().carrier; }
void DeviceHardware::set_carrierName(std::optional<std::string> name) { H().carrier = std::move(name); }
std::optional<int> DeviceHardware::dataNetworkType() { return H().network; }
void DeviceHardware::set_dataNetworkType(std::optional<int> type) { H().network = type; }
std::optional<double> DeviceHardware::batteryLevel() { return H().battery; }
void DeviceHardware::set_batteryLevel(std::optional<double> level) { H().battery = level; }
std::string DeviceHardware::advertisingIdentifier() { return H().advertising; }
void DeviceHardware::set_advertisingIdentifier(std::string id) { H().advertising = std::move(id); }
std::pair<int, int> DeviceHardware::screenPixels() { return H().pixels; }
void DeviceHardware::set_screenPixels(int width, int height) { H().pixels = {width, height}; }

std::string DeviceHardware::fileSystemRoot() { return H().root; }
void DeviceHardware::set_fileSystemRoot(std::string folder) { H().root = std::move(folder); }

void DeviceHardware::Reset() {
    // Assigns over the record in place, which also puts the orientation back without posting a
    // notification.
    H() = Hardware{};
}

UIDeviceOrientation UIDevice::orientation() { return H().orientation; }

void UIDevice::setOrientation(UIDeviceOrientation o) {
    // Setting the current orientation again posts nothing. On a change the new value is stored
    // before the post, so an observer that calls orientation() already reads it.
    if (H().orientation == o) return;
    H().orientation = o;
    NotificationCenter::defaultCenter().post(kDeviceOrientationDidChange, std::string());
}

std::string UIDevice::localizedModel() {
    // Follows the idiom alone; set_modelIdentifier has no effect on this name.
    return DeviceFacts::idiom() == DeviceFacts::Idiom::Pad ? "iPad" : "iPhone";
}

std::string UIDevice::model() { return localizedModel(); }

void UIDevice::Reset() { H().orientation = UIDeviceOrientation::LandscapeRight; }

// Flattens the top-level dictionary into text values. An unsafe path or a file that does not load
// gives nullopt without a warning here, and bad XML or a missing dictionary logs one first. An
// empty dictionary gives an empty map, not nullopt.
std::optional<std::map<std::string, std::string>> BundleResources::PropertyList(const std::string& name) {
    const std::string path = name + ".plist";
    if (!engine::Resources::IsSafePath(path)) return std::nullopt;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) {
        engine::Debug::LogWarning("device: property list \"" + name + "\" does not read");
        return std::nullopt;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        engine::Debug::LogWarning("device: property list \"" + name + "\" holds no dictionary");
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // A plist pairs a key with the element right after it. pugixml's default parsing drops
        // comments and whitespace between elements, so the next sibling is the value; for a last
        // key without one it is a null node whose empty name matches no kind below.
        pugi::xml_node value = key.next_sibling();
        const std::string kind = value.name();
        // Numbers stay as written, so an integer element holding 5 gives "5". Other kinds, such as
        // arrays and nested dictionaries, are left out along with their key, and a repeated key
        // keeps its last accepted value.
        if (kind == "string" || kind == "integer" || kind == "real") out[key.text().get()] = value.text().get();
        else if (kind == "true" || kind == "false") out[key.text().get()] = kind;
    }
    return out;
}

std::optional<std::string> BundleResources::IniText(const std::string& name) {
    const std::string path = name + ".ini";
    if (!engine::Resources::IsSafePath(path)) return std::nullopt;
    // The text is returned unparsed, leaving sections and keys to the caller.
    return engine::Resources::LoadText(path);
}

}  // namespace device
