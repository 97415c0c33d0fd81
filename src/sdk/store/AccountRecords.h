#pragma once
// The store SDK's two records in the documents folder, keyed archives whose every text field is
// stored AES-encrypted as upper-case hex (the in-memory objects hold the plain texts):
// - "info.vesko": the store account of the current player, one MKVCPUserInfo (15 fields), under
//   the installation's user-record key (the one the statistics kit's record uses);
// - "datalist.txt": the saved accounts, MPassPortModel entries newest first, at most 10, under
//   the installation's passport-record key (13 random characters in device::Keychain).
// A field that does not decrypt reads as none. A list file that is no such archive reads as an
// empty list (logged) and is replaced at the next save. Values are never logged. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

using Text = std::optional<std::string>;

class MKVCPUserInfo {
public:
    MKVCPUserInfo() = default;
    // All fifteen fields, in the record's order.
    MKVCPUserInfo(Text token, Text phoneNo, Text uuid, Text suuid, Text aid, Text appid, Text identity, Text uPhoto,
                  Text uNickName, Text passport, Text password, Text channel, Text appchannel, Text platformid,
                  Text platformversion);
    Text token, phoneNo, UUID, sourceUUID, aid, appid, identity, uPhoto, uNickName, passport, password, channel,
        appchannel, platformid, platformversion;

    static constexpr const char* kFile = "info.vesko";
    // The archive keys in the order written.
    static const std::vector<std::string>& Keys();
    // Archives the record to the documents file; false (logged without values) when it cannot.
    bool ArchiveTo(std::string_view fileName = kFile) const;
    // The record of the documents file; null when it is missing or no such archive.
    static std::shared_ptr<MKVCPUserInfo> UnarchiveFrom(std::string_view fileName = kFile);
    // The saved record takes over the live one (MKVCPToolConstants::userInfo), carrying the live
    // app id when the live record has one; null (nothing replaced) when there is no saved record.
    static std::shared_ptr<MKVCPUserInfo> TakeOverSaved();
};

class MPassPortModel {
public:
    MPassPortModel() = default;
    MPassPortModel(Text passport, Text password, Text fast)
        : account(std::move(passport)), password(std::move(password)), fast(std::move(fast)) {}
    Text account, password, fast;
    // "1": made by one-key registration (compared as an integer).
    bool isOneKey() const;
    static bool checkNil(const Text& text) { return !text || text->empty(); }
};

using PassportList = std::vector<std::shared_ptr<MPassPortModel>>;

class SavedAccounts {
public:
    static constexpr const char* kFile = "datalist.txt";
    static constexpr size_t kMaxEntries = 10;
    static constexpr const char* kKeyItem = "sdk.passportRecordKey";
    // The installation's passport-record key (13 random characters, made once); none when it
    // cannot be made or kept.
    static std::optional<std::string> RecordKey();
    // The list of the file; empty when it is missing or no such archive (the latter logged).
    static PassportList Read();
    static bool Write(const PassportList& list);
    // Saves an account at the front by the list's rule (nothing without a marker, account name
    // or password; the game id is not used).
    static void Save(const Text& marker, const Text& fast, const Text& passport, const Text& password,
                     const Text& gameId);
    // The rule itself on a list in memory.
    static void Insert(PassportList& list, std::shared_ptr<MPassPortModel> entry);
};

}  // namespace sdk
