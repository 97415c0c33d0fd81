#pragma once
// The client's network settings: the keys and initialisation vectors of encryption types 1, 3
// and 4, shared with the servers. They are configuration, never source: the bundled resource
// "Config/NetSettings" (resources/Config/NetSettings.json) holds the defaults, a file of the
// same form in the data folder overrides any of them, and so does the command line.
//
// File form (every name optional in an override; other top-level sections are ignored):
//   { "crypto": { "DES_KEY_LEN8": "8 chars", "DES_IV_LEN8": "8 chars",
//                 "AES_KEY_LEN16": "16 chars", "AES_IV_LEN16": "16 chars",
//                 "DES3_KEY_LEN24": "24 chars", "DES3_IV_LEN8": "8 chars" } }
// Command line: "--net-setting NAME=VALUE" or "--net-setting=NAME=VALUE", NAME as above.
// Values must be printable ASCII of exactly the cipher's length. A source with any bad entry is
// rejected as a whole, with a logged reason that names the setting but never its value.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/CryptoConstant.h"

namespace game {

class NetSettings {
public:
    static constexpr std::string_view kResourcePath = "Config/NetSettings";  // for engine::Resources
    static constexpr std::string_view kDataFileName = "NetSettings.json";    // in the data folder
    static constexpr std::string_view kOption = "--net-setting";

    CryptoKeys keys;

    // Applies the settings a JSON text names; false (nothing applied) on a malformed text or
    // value. `origin` names the source in log lines.
    bool ApplyText(std::string_view json, std::string_view origin);
    // Applies the file when it exists (an absent file is no override and gives true).
    bool ApplyFile(const std::filesystem::path& path);
    // Applies every "--net-setting" option; other arguments are left alone.
    bool ApplyArguments(std::span<const std::string> args);
    // True when all six settings are present; otherwise logs the missing names.
    bool Complete() const;
    // Makes these the keys the ciphers use.
    void Install() const;

    // What Load used: the names of the sources applied ("bundled", "data folder", "command
    // line"; never a value) and whether an override was rejected.
    struct LoadReport {
        std::vector<std::string> sources;
        bool rejected = false;
    };

    // The bundled text, then the data folder's file, then the command line. nullopt (logged)
    // when the bundled text is unusable or a setting is left missing; a rejected override is
    // logged and skipped (and marked in *report when given).
    static std::optional<NetSettings> Load(std::string_view bundledText, const std::filesystem::path& dataFile,
                                           std::span<const std::string> args, LoadReport* report = nullptr);
};

}  // namespace game
