#include "sdk/store/AccountRecords.h"

#include <openssl/rand.h>

#include <charconv>
#include <cstdio>

#include "platform/device/KeyedArchive.h"
#include "platform/device/Keychain.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/store/MKVCPToolConstants.h"

namespace sdk {

namespace {

constexpr const char* kUserClass = "MKVCPUserInfo";
constexpr const char* kEntryClass = "MPassPortModel";

using Field = Text MKVCPUserInfo::*;
constexpr std::pair<const char*, Field> kUserFields[] = {
    {"token", &MKVCPUserInfo::token},
    {"phoneNo", &MKVCPUserInfo::phoneNo},
    {"UUID", &MKVCPUserInfo::UUID},
    {"sourceUUID", &MKVCPUserInfo::sourceUUID},
    {"aid", &MKVCPUserInfo::aid},
    {"appid", &MKVCPUserInfo::appid},
    {"identity", &MKVCPUserInfo::identity},
    {"uPhoto", &MKVCPUserInfo::uPhoto},
    {"uNickName", &MKVCPUserInfo::uNickName},
    {"passport", &MKVCPUserInfo::passport},
    {"password", &MKVCPUserInfo::password},
    {"channel", &MKVCPUserInfo::channel},
    {"appchannel", &MKVCPUserInfo::appchannel},
    {"platformid", &MKVCPUserInfo::platformid},
    {"platformversion", &MKVCPUserInfo::platformversion},
};

constexpr std::pair<const char*, Text MPassPortModel::*> kEntryFields[] = {
    {"account", &MPassPortModel::account},
    {"password", &MPassPortModel::password},
    {"fast", &MPassPortModel::fast},
};

// Entries are kept in the root under ordered keys.
std::string EntryKey(size_t index) {
    char key[32];  // "entry." and up to 20 digits
    std::snprintf(key, sizeof key, "entry.%03zu", index);
    return key;
}

}  // namespace

MKVCPUserInfo::MKVCPUserInfo(Text t, Text p, Text u, Text s, Text a, Text app, Text id, Text photo, Text nick,
                             Text pass, Text pwd, Text ch, Text appch, Text pid, Text pver)
    : token(std::move(t)), phoneNo(std::move(p)), UUID(std::move(u)), sourceUUID(std::move(s)), aid(std::move(a)),
      appid(std::move(app)), identity(std::move(id)), uPhoto(std::move(photo)), uNickName(std::move(nick)),
      passport(std::move(pass)), password(std::move(pwd)), channel(std::move(ch)), appchannel(std::move(appch)),
      platformid(std::move(pid)), platformversion(std::move(pver)) {}

const std::vector<std::string>& MKVCPUserInfo::Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& [name, field] : kUserFields) k.emplace_back(name);
        return k;
    }();
    return keys;
}

bool MKVCPUserInfo::ArchiveTo(std::string_view fileName) const {
    auto key = UserInfo::RecordKey();
    if (!key) return false;
    device::ArchivedObject o;
    o.className = kUserClass;
    for (const auto& [name, field] : kUserFields)
        if (auto cipher = CMVeskoUtil::stringEncodeToAES(this->*field, *key)) o.Encode(name, *cipher);
    device::ArchiveRoot root;
    root[kUserClass] = std::move(o);
    std::string error;
    if (!device::KeyedArchive::ArchiveRootObject(root, CMVeskoUtil::getFilePath(fileName), &error)) {
        engine::Debug::LogError("store SDK: the account record cannot be archived: " + error);
        return false;
    }
    return true;
}

std::shared_ptr<MKVCPUserInfo> MKVCPUserInfo::UnarchiveFrom(std::string_view fileName) {
    if (!CMVeskoUtil::fileISExist(fileName)) return nullptr;
    device::ArchiveRoot root;
    if (device::KeyedArchive::UnarchiveObjectWithFile(CMVeskoUtil::getFilePath(fileName), &root) !=
        device::KeyedArchive::ReadResult::Read) {
        engine::Debug::LogWarning("store SDK: the account record is no archive");
        return nullptr;
    }
    auto it = root.find(kUserClass);
    if (it == root.end() || it->second.className != kUserClass) {
        engine::Debug::LogWarning("store SDK: the account record holds no account");
        return nullptr;
    }
    auto key = UserInfo::RecordKey();
    if (!key) return nullptr;
    auto info = std::make_shared<MKVCPUserInfo>();
    for (const auto& [name, field] : kUserFields)
        if (auto cipher = it->second.Decode(name))
            (*info).*field = CMVeskoUtil::stringDecodeFromAES(*cipher, *key, "store account record");
    return info;
}

std::shared_ptr<MKVCPUserInfo> MKVCPUserInfo::TakeOverSaved() {
    auto saved = UnarchiveFrom(kFile);
    if (!saved) return nullptr;
    MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
    if (s.userInfo && s.userInfo->appid) saved->appid = s.userInfo->appid;
    s.userInfo = saved;
    return saved;
}

bool MPassPortModel::isOneKey() const {
    if (!fast) return false;
    int v = 0;
    const char* b = fast->data();
    auto [end, ec] = std::from_chars(b, b + fast->size(), v);
    return ec == std::errc() && end != b && v == 1;
}

std::optional<std::string> SavedAccounts::RecordKey() {
    if (auto key = device::Keychain::Get(kKeyItem); key && key->size() == 13) return key;
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[13];
    if (RAND_bytes(random, sizeof random) != 1) {
        engine::Debug::LogError("store SDK: no random source for the saved-account key");
        return std::nullopt;
    }
    std::string key;
    for (unsigned char b : random) key += kAlphabet[b % (sizeof kAlphabet - 1)];
    if (!device::Keychain::Set(kKeyItem, key)) {
        engine::Debug::LogError("store SDK: the saved-account key cannot be kept");
        return std::nullopt;
    }
    return key;
}

PassportList SavedAccounts::Read() {
    PassportList list;
    if (!CMVeskoUtil::fileISExist(kFile)) return list;
    device::ArchiveRoot root;
    if (device::KeyedArchive::UnarchiveObjectWithFile(CMVeskoUtil::getFilePath(kFile), &root) !=
        device::KeyedArchive::ReadResult::Read) {
        engine::Debug::LogWarning("store SDK: the saved-account list is no archive; it reads empty");
        return list;
    }
    auto key = RecordKey();
    if (!key) return list;
    for (size_t i = 0;; ++i) {
        auto it = root.find(EntryKey(i));
        if (it == root.end()) break;
        if (it->second.className != kEntryClass) continue;
        auto entry = std::make_shared<MPassPortModel>();
        for (const auto& [name, field] : kEntryFields)
            if (auto cipher = it->second.Decode(name))
                (*entry).*field = CMVeskoUtil::stringDecodeFromAES(*cipher, *key, "saved account");
        list.push_back(std::move(entry));
    }
    return list;
}

bool SavedAccounts::Write(const PassportList& list) {
    auto key = RecordKey();
    if (!key) return false;
    device::ArchiveRoot root;
    for (size_t i = 0; i < list.size(); ++i) {
        device::ArchivedObject o;
        o.className = kEntryClass;
        for (const auto& [name, field] : kEntryFields)
            if (auto cipher = CMVeskoUtil::stringEncodeToAES((*list[i]).*field, *key)) o.Encode(name, *cipher);
        root[EntryKey(i)] = std::move(o);
    }
    std::string error;
    if (!device::KeyedArchive::ArchiveRootObject(root, CMVeskoUtil::getFilePath(kFile), &error)) {
        engine::Debug::LogError("store SDK: the saved-account list cannot be archived: " + error);
        return false;
    }
    return true;
}

void SavedAccounts::Insert(PassportList& list, std::shared_ptr<MPassPortModel> entry) {
    if (list.empty()) {
        list.push_back(std::move(entry));
        return;
    }
    bool found = false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->account != entry->account) continue;
        found = true;
        if (!list[i]->isOneKey()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.insert(list.begin(), entry);
        }
        break;
    }
    if (!found) list.insert(list.begin(), std::move(entry));
    if (list.size() > kMaxEntries) {
        const size_t drop = list[kMaxEntries]->isOneKey() ? kMaxEntries - 1 : kMaxEntries;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

void SavedAccounts::Save(const Text& marker, const Text& fast, const Text& passport, const Text& password,
                         const Text&) {
    if (!marker || !passport || !password) return;
    PassportList list = Read();
    Insert(list, std::make_shared<MPassPortModel>(passport, password, fast));
    Write(list);
}

}  // namespace sdk
