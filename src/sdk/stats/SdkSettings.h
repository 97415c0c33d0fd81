#pragma once
// SdkSettings: the publisher SDKs' hosts, access values and pages, as settings and never source.
// Each SDK's file is a flat JSON object of texts: the bundled resource "Config/<File>"
// (resources/Config/StatisticsKit.json, StoreSdk.json, PopupSdk.json) holds the development
// values the local servers share; a file "<File>.json" in the data folder overrides any of its
// names; "--sdk-setting NAME=VALUE" (or "--sdk-setting=NAME=VALUE") overrides last. Names are
// unique across the files. An override naming no bundled setting, a value that is no text or an
// unreadable file is refused as a whole, logged with the file or the setting's name, never a
// value. Main thread.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class SdkSettings {
public:
    static constexpr std::string_view kOption = "--sdk-setting";
    static constexpr std::string_view kFiles[] = {"StatisticsKit", "StoreSdk", "PopupSdk"};

    struct LoadReport {
        std::vector<std::string> sources;  // "bundled", "data folder", "command line"
        bool rejected = false;
    };
    // Loads the settings in force; false when an override was refused or a bundled file is bad
    // (the reason logged; a missing bundled file only leaves its SDK without settings). The
    // settings keep what loaded before a refusal.
    static bool Load(const std::filesystem::path& dataFolder, std::span<const std::string> args,
                     LoadReport* report = nullptr);
    // The setting's value ("" when there is none); the bundled files are loaded on first use
    // when Load was not called.
    static std::string Get(std::string_view name);
    static bool Has(std::string_view name);
    // Replaces one value (tests); false for a name no file has.
    static bool Set(std::string_view name, std::string value);
    // Forgets what was loaded (tests).
    static void Reset();
};

}  // namespace sdk
