/*
 * Gathers the fixed-length cipher keys and vectors from bundled JSON, an optional data file and
 * command-line arguments, with a later source overriding an earlier one entry by entry. Each
 * source is checked in full into a list of entries before Store writes any of them, so a rejected
 * source changes nothing. Load runs the sources in order and returns settings only when Complete
 * finds every field at its length; Install then passes them to CryptoConstant.
 */
#include "net/NetSettings.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace game {
namespace {

// Ties a setting's name to its exact length and to the CryptoKeys string it fills. Lookup,
// checking, storing and the completeness test all work from this, so a new row in kFields is
// enough to have a setting accepted and required.
struct Field {
    std::string_view name;
    size_t length;
    std::string CryptoKeys::*member;
};

constexpr Field kFields[] = {
    {"DES_KEY_LEN8", CryptoConstant::DES_KEY_LEN, &CryptoKeys::DES_KEY_LEN8},
    {"DES_IV_LEN8", CryptoConstant::DES_IV_LEN, &CryptoKeys::DES_IV_LEN8},
    {"AES_KEY_LEN16", CryptoConstant::AES_KEY_LEN, &CryptoKeys::AES_KEY_LEN16},
    {"AES_IV_LEN16", CryptoConstant::AES_IV_LEN, &CryptoKeys::AES_IV_LEN16},
    {"DES3_KEY_LEN24", CryptoConstant::DES3_KEY_LEN, &CryptoKeys::DES3_KEY_LEN24},
    {"DES3_IV_LEN8", CryptoConstant::DES_IV_LEN, &CryptoKeys::DES3_IV_LEN8},
};

// The name must match exactly, including case. The pointer refers to the static table, so it can
// be kept in Entries.
const Field* FindField(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

bool Reject(std::string_view origin, const std::string& why) {
    engine::Debug::LogError("NetSettings: ignored " + std::string(origin) + ": " + why);
    return false;
}

// Checks one entry; the value itself never appears in the reason.
bool Check(std::string_view origin, std::string_view name, std::string_view value, const Field*& field) {
    field = FindField(name);
    if (!field) return Reject(origin, "unknown setting \"" + std::string(name) + "\"");
    if (value.size() != field->length)
        return Reject(origin, std::string(name) + " must be " + std::to_string(field->length) + " characters, not " +
                                  std::to_string(value.size()));
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned, they fail the second.
    for (char c : value)
        if (c < 0x20 || c > 0x7E) return Reject(origin, std::string(name) + " must be printable ASCII");
    return true;
}

using Entries = std::vector<std::pair<const Field*, std::string>>;

// Entries are written in order, so when a name is given twice the later value wins.
void Store(CryptoKeys& keys, const Entries& entries) {
    for (const auto& [field, value] : entries) keys.*(field->member) = value;
}

}  // namespace

bool NetSettings::ApplyText(std::string_view json, std::string_view origin) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested on the next line.
    const auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Reject(origin, "not a JSON object");
    const auto crypto = doc.find("crypto");
    // Text without a crypto object is valid and leaves the keys as they are.
    if (crypto == doc.end()) return true;
    if (!crypto->is_object()) return Reject(origin, "\"crypto\" is not an object");
    Entries entries;
    for (const auto& [name, value] : crypto->items()) {
        // Must come before get_ref, which throws when the value is not a string.
        if (!value.is_string()) return Reject(origin, name + " is not a text");
        const Field* field = nullptr;
        const auto& text = value.get_ref<const std::string&>();
        if (!Check(origin, name, text, field)) return false;
        entries.emplace_back(field, text);
    }
    Store(keys, entries);
    return true;
}

bool NetSettings::ApplyFile(const std::filesystem::path& path) {
    std::error_code ec;
    // An absent file is a success that changes nothing.
    if (!std::filesystem::exists(path, ec)) return true;
    std::string error;
    const auto text = engine::AtomicFile::Read(path, &error);
    if (!text) return Reject(path.string(), error);
    return ApplyText(*text, path.string());
}

bool NetSettings::ApplyArguments(std::span<const std::string> args) {
    Entries entries;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view assignment;
        if (arg == kOption) {
            if (i + 1 == args.size()) return Reject("command line", std::string(kOption) + " without NAME=VALUE");
            // Takes the following argument as the assignment and steps over it, so that the loop
            // does not examine it as an option.
            assignment = args[++i];
        } else if (arg.size() > kOption.size() && arg.substr(0, kOption.size()) == kOption &&
                   arg[kOption.size()] == '=') {
            assignment = arg.substr(kOption.size() + 1);
        } else {
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them: NAME=a=b gives the
        // value a=b.
        const size_t eq = assignment.find('=');
        if (eq == std::string_view::npos) return Reject("command line", std::string(kOption) + " without NAME=VALUE");
        const Field* field = nullptr;
        if (!Check("command line", assignment.substr(0, eq), assignment.substr(eq + 1), field)) return false;
        entries.emplace_back(field, std::string(assignment.substr(eq + 1)));
    }
    Store(keys, entries);
    return true;
}

bool NetSettings::Complete() const {
    std::string missing;
    // A field that no source has set is still empty and is reported here. The log gets names only,
    // not values.
    for (const auto& f : kFields)
        if ((keys.*(f.member)).size() != f.length) missing += (missing.empty() ? "" : ", ") + std::string(f.name);
    if (missing.empty()) return true;
    engine::Debug::LogError("NetSettings: missing " + missing);
    return false;
}

void NetSettings::Install() const { CryptoConstant::Configure(keys); }

std::optional<NetSettings> NetSettings::Load(std::string_view bundledText, const std::filesystem::path& dataFile,
                                             std::span<const std::string> args, LoadReport* report) {
    // Stands in when the caller wants no report, so the code below can write to r without testing
    // for null.
    LoadReport local;
    LoadReport& r = report ? *report : local;
    NetSettings settings;
    // A rejected bundled text ends the load, whereas a rejected file or command line only sets
    // r.rejected and leaves the earlier values in force.
    if (!settings.ApplyText(bundledText, "bundled network settings")) return std::nullopt;
    r.sources.push_back("bundled");
    std::error_code ec;
    // ApplyFile also returns true for an absent file; testing here keeps "data folder" out of the
    // sources in that case.
    if (std::filesystem::exists(dataFile, ec)) {
        if (settings.ApplyFile(dataFile)) r.sources.push_back("data folder");
        else r.rejected = true;
    }
    bool anyArgument = false;
    // Looks for either form of the option first, because ApplyArguments also succeeds when there
    // is none and would be listed as a source.
    for (const auto& arg : args)
        if (arg == kOption || arg.rfind(std::string(kOption) + "=", 0) == 0) anyArgument = true;
    if (anyArgument) {
        if (settings.ApplyArguments(args)) r.sources.push_back("command line");
        else r.rejected = true;
    }
    // Tested once at the end, since a single source may supply only some of the fields.
    if (!settings.Complete()) return std::nullopt;
    return settings;
}

}  // namespace game
