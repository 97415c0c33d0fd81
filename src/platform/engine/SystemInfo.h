#pragma once
// Facts about the device. Headless they come from the host where it has them (processor count,
// memory, operating system) and from fixed phone-like defaults otherwise; tests override them.
#include <string>

namespace engine {

enum class RenderTextureFormat;

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

class SystemInfo {
public:
    struct Facts {
        std::string deviceModel;             // "iPhone6,2"-like model text
        std::string deviceName;              // the owner's name for the device
        std::string deviceUniqueIdentifier;  // stable per host
        std::string operatingSystem;         // "Linux 6.1.0" headless
        std::string processorType;
        int processorCount = 1;
        int systemMemorySize = 0;    // megabytes
        int graphicsMemorySize = 0;  // megabytes
        std::string graphicsDeviceName;
        std::string graphicsDeviceVendor;
        int graphicsDeviceID = 0;
        int graphicsDeviceVendorID = 0;
        std::string graphicsDeviceVersion;
        int graphicsShaderLevel = 0;      // shader model x 10 (30 for 3.0)
        int graphicsPixelFillrate = -1;   // megapixels per second; -1 when unknown
        bool supportsShadows = false;
        bool supportsRenderTextures = false;
        bool supportsImageEffects = false;
        DeviceType deviceType = DeviceType::Handheld;
        bool supportsVibration = true;
        int maxTextureSize = 4096;  // texels along a side
        // Render texture formats the device can draw into: bit n for RenderTextureFormat n.
        unsigned supportedRenderTextureFormats = ~0u;
    };

    static std::string deviceModel();
    static std::string deviceName();
    static std::string deviceUniqueIdentifier();
    static std::string operatingSystem();
    static std::string processorType();
    static int processorCount();
    static int systemMemorySize();
    static int graphicsMemorySize();
    static std::string graphicsDeviceName();
    static std::string graphicsDeviceVendor();
    static int graphicsDeviceID();
    static int graphicsDeviceVendorID();
    static std::string graphicsDeviceVersion();
    static int graphicsShaderLevel();
    static int graphicsPixelFillrate();
    static bool supportsShadows();
    static bool supportsRenderTextures();
    static bool supportsImageEffects();
    static DeviceType deviceType();
    static bool supportsVibration();
    static int maxTextureSize();
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);

    static Facts facts();                 // all of the above at once
    static void Override(const Facts& f);  // replaces every fact (tests, device stand-ins)
    static void Reset();                  // back to the host's facts
};

}  // namespace engine
