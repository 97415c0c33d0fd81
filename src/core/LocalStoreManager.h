#pragma once
// LocalStoreManager: the log-in form's remembered values and the sound switches, kept in the
// engine's preferences; the remembered password is kept in the protected credential storage
// (device::Keychain), never in the preferences. Main thread.
//
// Preference keys: "UserName" (text), "ServerHistory" (text), "RememberUserName" and
// "RememberPassword" (0/1), "MusicOff" and "SoundOff" (0/1), "firstStart" (present once the
// application has been started before). Values are written to the store in memory; the engine
// saves it on pause and quit (PlayerPrefs::Save).
#include <string>
#include <string_view>

namespace game {

class LocalStoreManager {
public:
    static LocalStoreManager& Instance();

    const std::string defServerID = "10001";
    const std::string defUserName = "account";
    const std::string defFirstStart = "firstStart";  // the name of the first-start key

    // The remembered account name. Absent: "account" is written and returned; stored empty:
    // "account" is returned and the empty value stays.
    std::string GetUserName();
    // Writes the name; an empty name is refused (false, nothing written).
    bool SetUserName(std::string_view curUserName);
    // The remembered password, or "" when none is held.
    std::string GetPassword();
    // Replaces the remembered password; an empty one is refused (false), as is one that cannot
    // be stored (false, logged without the value).
    bool SetPassword(std::string_view curPassword);
    // The remembered password digest (the MD5 text the log-in verification sends in place of
    // a password), or "" when none is held. Kept like the password: in the credential storage,
    // never in the preferences, never logged.
    std::string GetPasswordMD5();
    // Replaces the remembered digest; an empty one is refused (false), as is one that cannot
    // be stored (false, logged without the value).
    bool SetPasswordMD5(std::string_view digest);
    // The id of the last server; absent: "10001" is written and returned.
    std::string GetServerHistory();
    // Writes the id (the empty text included); always true.
    bool SetServerHistory(std::string_view serverId);
    // Absent: 0 is written first. True when the stored value is not 0.
    bool GetRememberUserName();
    bool GetRememberPassword();
    // Write 1 or 0, but only once the key exists (after the first Get); before that nothing.
    void SetRememberUserName(bool remember);
    void SetRememberPassword(bool remember);
    // The stored switch, 0 when absent (nothing written).
    int GetMusicOff();
    int GetSoundOff();
    // 0 and 1 are written and give true; any other value writes 0 and gives false.
    bool SetMusicOff(int musicType);
    bool SetSoundOff(int curSoundType);
    // Marks the first start as past (writes 1 to "firstStart" when absent).
    void FirstStart();
    // True while "firstStart" is absent.
    bool IsFirstStart();
};

}  // namespace game
