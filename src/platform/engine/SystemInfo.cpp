/*
 * Holds one set of device facts behind a mutex and hands out copies of it. The set is filled from
 * the host on first use; Override replaces it whole and Reset gathers the host's values again.
 * Each getter locks for itself, so a caller that needs several values from the same moment should
 * take facts() instead of calling getters in a row.
 */
#include "platform/engine/SystemInfo.h"

#include "platform/engine/Texture.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// Fields not assigned here keep the defaults declared in Facts.
SystemInfo::Facts HostFacts() {
    SystemInfo::Facts f;
    f.deviceModel = "Headless";
    // hardware_concurrency may return 0 when the count is not known, so at least 1 is reported.
    f.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // Gives megabytes, dividing in two steps to keep the product smaller: 4194304 pages of 4096
    // bytes become 4096 * 4096 / 1024 = 16384. If sysconf fails with -1, the size stays 0.
    if (pages > 0 && pageSize > 0) f.systemMemorySize = static_cast<int>((pages / 1024) * pageSize / 1024);
    f.graphicsMemorySize = 256;
    f.graphicsDeviceName = "Headless";
    f.graphicsDeviceVendor = "Headless";
    f.graphicsDeviceVersion = "Headless";
    f.processorType = "unknown";
    struct utsname u {};
    std::string host = "localhost";
    // If uname fails, the operating system stays empty, the processor type stays "unknown" and the
    // identifier is made from "localhost".
    if (uname(&u) == 0) {
        f.operatingSystem = std::string(u.sysname) + " " + u.release;
        f.processorType = u.machine;
        host = u.nodename;
    }
    f.deviceName = host;
    // Stable for the host, not a secret: a hash of its name as 32 hex digits.
    size_t h1 = std::hash<std::string>{}(host), h2 = std::hash<std::string>{}(host + "#device");
    char buf[40];
    // Each hash is padded with zeros to 16 digits, so the length does not vary with the value. The
    // 32 digits and the end mark fit in buf.
    std::snprintf(buf, sizeof buf, "%016zx%016zx", h1, h2);
    f.deviceUniqueIdentifier = buf;
    return f;
}

struct InfoState {
    std::mutex lock;
    SystemInfo::Facts facts = HostFacts();
};

// The function-local static is built on the first call, and the language makes that safe when
// threads race to be first.
InfoState& S() {
    static InfoState s;
    return s;
}

// Takes a pointer to a member so that one function serves facts of every type. The value is copied
// out before the guard unlocks, so no caller holds a reference into the shared state.
template <class T>
T Read(T SystemInfo::Facts::*member) {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().facts.*member;
}

}  // namespace

std::string SystemInfo::deviceModel() { return Read(&Facts::deviceModel); }
std::string SystemInfo::deviceName() { return Read(&Facts::deviceName); }
std::string SystemInfo::deviceUniqueIdentifier() { return Read(&Facts::deviceUniqueIdentifier); }
std::string SystemInfo::operatingSystem() { return Read(&Facts::operatingSystem); }
std::string SystemInfo::processorType() { return Read(&Facts::processorType); }
int SystemInfo::processorCount() { return Read(&Facts::processorCount); }
int SystemInfo::systemMemorySize() { return Read(&Facts::systemMemorySize); }
int SystemInfo::graphicsMemorySize() { return Read(&Facts::graphicsMemorySize); }
std::string SystemInfo::graphicsDeviceName() { return Read(&Facts::graphicsDeviceName); }
std::string SystemInfo::graphicsDeviceVendor() { return Read(&Facts::graphicsDeviceVendor); }
int SystemInfo::graphicsDeviceID() { return Read(&Facts::graphicsDeviceID); }
int SystemInfo::graphicsDeviceVendorID() { return Read(&Facts::graphicsDeviceVendorID); }
std::string SystemInfo::graphicsDeviceVersion() { return Read(&Facts::graphicsDeviceVersion); }
int SystemInfo::graphicsShaderLevel() { return Read(&Facts::graphicsShaderLevel); }
int SystemInfo::graphicsPixelFillrate() { return Read(&Facts::graphicsPixelFillrate); }
bool SystemInfo::supportsShadows() { return Read(&Facts::supportsShadows); }
bool SystemInfo::supportsRenderTextures() { return Read(&Facts::supportsRenderTextures); }
bool SystemInfo::supportsImageEffects() { return Read(&Facts::supportsImageEffects); }
DeviceType SystemInfo::deviceType() { return Read(&Facts::deviceType); }
bool SystemInfo::supportsVibration() { return Read(&Facts::supportsVibration); }
int SystemInfo::maxTextureSize() { return Read(&Facts::maxTextureSize); }
bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
    const int bit = static_cast<int>(format);
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined. The shift binds tighter than &: for format 3 and a mask of 8, 8 >> 3 & 1 gives 1,
    // so the format is supported.
    return bit >= 0 && bit < 32 && (Read(&Facts::supportedRenderTextureFormats) >> bit & 1u) != 0;
}

SystemInfo::Facts SystemInfo::facts() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().facts;
}

void SystemInfo::Override(const Facts& f) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().facts = f;
}

// HostFacts runs before Override takes the lock, so the host is queried without blocking readers.
void SystemInfo::Reset() { Override(HostFacts()); }

}  // namespace engine
