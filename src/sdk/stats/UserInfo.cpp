#include <openssl/rand.h>

#include "bridge/native/VeskoUtil.h"
#include "platform/device/KeyedArchive.h"
#include "platform/device/Keychain.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

constexpr const char* kClass = "UserInfo";
constexpr const char* kRootKey = "UserInfo";
constexpr std::pair<const char*, std::optional<std::string> UserInfo::*> kFields[] = {
    {"token", &UserInfo::token},           {"phoneNo", &UserInfo::phoneNo}, {"UUID", &UserInfo::UUID},
    {"sourceUUID", &UserInfo::sourceUUID}, {"aid", &UserInfo::aid},
};

// The kit's utilities in place of the bridge's defaults: the same digests and AES texts, the
// device's addresses by the kit's order.
class KitVeskoUtil : public game::native::CMVeskoUtil {
public:
    std::string md5(std::string_view text) override { return sdk::CMVeskoUtil::md5(text); }
    std::string deviceIPAdress() override { return sdk::CMVeskoUtil::deviceIPAdress(); }
    std::string getFilePath(std::string_view name) override { return sdk::CMVeskoUtil::getFilePath(name); }
    bool fileISExist(std::string_view name) override { return sdk::CMVeskoUtil::fileISExist(name); }
    std::string stringEncodeToAES(std::string_view text, std::string_view key) override {
        return sdk::CMVeskoUtil::stringEncodeToAES(std::string(text), key).value_or("");
    }
    std::optional<std::string> stringDecodeFromAES(std::string_view hex, std::string_view key) override {
        return sdk::CMVeskoUtil::stringDecodeFromAES(hex, key, "purchase record");
    }
};

}  // namespace

void LinkKitUtilities() {
    game::native::CMVeskoUtil::Link(std::make_shared<KitVeskoUtil>());
}

UserInfo::UserInfo(std::string t, std::string p, std::string u, std::string s, std::string a)
    : token(std::move(t)), phoneNo(std::move(p)), UUID(std::move(u)), sourceUUID(std::move(s)), aid(std::move(a)) {}

std::optional<std::string> UserInfo::RecordKey() {
    if (auto key = device::Keychain::Get(kRecordKeyItem); key && key->size() == 16) return key;
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[16];
    if (RAND_bytes(random, sizeof random) != 1) {
        engine::Debug::LogError("sdk: no random source for the user-record key");
        return std::nullopt;
    }
    std::string key;
    for (unsigned char b : random) key += kAlphabet[b % (sizeof kAlphabet - 1)];
    if (!device::Keychain::Set(kRecordKeyItem, key)) {
        engine::Debug::LogError("sdk: the user-record key cannot be kept");
        return std::nullopt;
    }
    return key;
}

bool UserInfo::ArchiveTo(std::string_view fileName) const {
    auto key = RecordKey();
    if (!key) return false;
    device::ArchivedObject o;
    o.className = kClass;
    for (const auto& [name, field] : kFields) {
        auto cipher = CMVeskoUtil::stringEncodeToAES(this->*field, *key);
        if (cipher) o.Encode(name, *cipher);
    }
    device::ArchiveRoot root;
    root[kRootKey] = std::move(o);
    std::string error;
    if (!device::KeyedArchive::ArchiveRootObject(root, CMVeskoUtil::getFilePath(fileName), &error)) {
        engine::Debug::LogError("sdk: the user record cannot be archived: " + error);
        return false;
    }
    return true;
}

std::optional<UserInfo> UserInfo::UnarchiveFrom(std::string_view fileName) {
    device::ArchiveRoot root;
    if (device::KeyedArchive::UnarchiveObjectWithFile(CMVeskoUtil::getFilePath(fileName), &root) !=
        device::KeyedArchive::ReadResult::Read)
        return std::nullopt;
    auto it = root.find(kRootKey);
    if (it == root.end() || it->second.className != kClass) return std::nullopt;
    auto key = RecordKey();
    if (!key) return std::nullopt;
    UserInfo info;
    for (const auto& [name, field] : kFields) {
        if (auto cipher = it->second.Decode(name)) info.*field = CMVeskoUtil::stringDecodeFromAES(*cipher, *key, "user record");
    }
    return info;
}

}  // namespace sdk
