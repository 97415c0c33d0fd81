/*
 * Reads and writes a few named values, sending the password and its digest to the keychain and the
 * rest to the preferences. No value is cached here, so each getter sees what the store holds at
 * that moment. Some getters also write: a missing user name, server id or remember flag is stored
 * with its default on first read, and the remember setters depend on that.
 */
#include "core/LocalStoreManager.h"

#include "platform/device/Keychain.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr std::string_view kUserName = "UserName";
constexpr std::string_view kServerHistory = "ServerHistory";
constexpr std::string_view kRememberUserName = "RememberUserName";
constexpr std::string_view kRememberPassword = "RememberPassword";
constexpr std::string_view kMusicOff = "MusicOff";
constexpr std::string_view kSoundOff = "SoundOff";
// The credential item of the remembered password.
constexpr std::string_view kPasswordItem = "LoginPassword";
// The credential item of the remembered password digest.
constexpr std::string_view kPasswordMD5Item = "LoginPasswordMD5";

// Writing the 0 is what creates the key, and only then does SetFlagIfPresent take effect.
bool GetFlagWritingDefault(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
    return PlayerPrefs::GetInt(key, 0) != 0;
}

// On a fresh store, setting true before the first read is dropped, and the read that follows gives
// false.
void SetFlagIfPresent(std::string_view key, bool on) {
    if (PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, on ? 1 : 0);
}

// A value such as 7 is not merely refused: it overwrites a stored 1 with 0, and the false result
// is the only sign of it.
bool SetSwitch(std::string_view key, int value) {
    const bool valid = value == 0 || value == 1;
    PlayerPrefs::SetInt(key, valid ? value : 0);
    return valid;
}

}  // namespace

LocalStoreManager& LocalStoreManager::Instance() {
    static LocalStoreManager _instance;
    return _instance;
}

std::string LocalStoreManager::GetUserName() {
    if (!PlayerPrefs::HasKey(kUserName)) {
        PlayerPrefs::SetString(kUserName, defUserName);
        return defUserName;
    }
    std::string name = PlayerPrefs::GetString(kUserName);
    return name.empty() ? defUserName : name;
}

bool LocalStoreManager::SetUserName(std::string_view curUserName) {
    if (curUserName.empty()) return false;
    PlayerPrefs::SetString(kUserName, curUserName);
    return true;
}

std::string LocalStoreManager::GetPassword() {
    // A missing item and an empty text look the same to the caller; SetPassword refuses empty
    // text, so it never stores one that could be mistaken for "none held".
    return device::Keychain::Get(kPasswordItem).value_or(std::string());
}

bool LocalStoreManager::SetPassword(std::string_view curPassword) {
    if (curPassword.empty()) return false;
    return device::Keychain::Set(kPasswordItem, curPassword);
}

std::string LocalStoreManager::GetPasswordMD5() {
    return device::Keychain::Get(kPasswordMD5Item).value_or(std::string());
}

bool LocalStoreManager::SetPasswordMD5(std::string_view digest) {
    if (digest.empty()) return false;
    return device::Keychain::Set(kPasswordMD5Item, digest);
}

std::string LocalStoreManager::GetServerHistory() {
    if (!PlayerPrefs::HasKey(kServerHistory)) {
        PlayerPrefs::SetString(kServerHistory, defServerID);
        return defServerID;
    }
    // Unlike the user name, a stored empty id is returned as it is, without falling back to the
    // default.
    return PlayerPrefs::GetString(kServerHistory);
}

bool LocalStoreManager::SetServerHistory(std::string_view serverId) {
    PlayerPrefs::SetString(kServerHistory, serverId);
    return true;
}

bool LocalStoreManager::GetRememberUserName() {
    return GetFlagWritingDefault(kRememberUserName);
}
bool LocalStoreManager::GetRememberPassword() {
    return GetFlagWritingDefault(kRememberPassword);
}
void LocalStoreManager::SetRememberUserName(bool remember) {
    SetFlagIfPresent(kRememberUserName, remember);
}
void LocalStoreManager::SetRememberPassword(bool remember) {
    SetFlagIfPresent(kRememberPassword, remember);
}

int LocalStoreManager::GetMusicOff() {
    // Returns the stored integer itself, not narrowed to 0 or 1 as the remember flags are.
    return PlayerPrefs::GetInt(kMusicOff, 0);
}
int LocalStoreManager::GetSoundOff() {
    return PlayerPrefs::GetInt(kSoundOff, 0);
}
bool LocalStoreManager::SetMusicOff(int musicType) {
    return SetSwitch(kMusicOff, musicType);
}
bool LocalStoreManager::SetSoundOff(int curSoundType) {
    return SetSwitch(kSoundOff, curSoundType);
}

void LocalStoreManager::FirstStart() {
    // Only the key's presence counts; the 1 is not read back here. Ask IsFirstStart before calling
    // this, since afterwards it gives false.
    if (!PlayerPrefs::HasKey(defFirstStart)) PlayerPrefs::SetInt(defFirstStart, 1);
}

bool LocalStoreManager::IsFirstStart() {
    return !PlayerPrefs::HasKey(defFirstStart);
}

}  // namespace game
