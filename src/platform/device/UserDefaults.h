#pragma once
// NSUserDefaults: the phone's user defaults, apart from the engine's PlayerPrefs. Values are
// texts, numbers, dates (seconds since 1970), lists and dictionaries of values. Each change is
// saved at once, atomically, to "<data folder>/Library/Preferences/UserDefaults.json"; the
// file is read when the data folder is first used (a changed data folder is read anew). A
// file that does not read is set aside as "UserDefaults.json.corrupt" and logged, and the
// defaults start empty. Values are never logged.
// Main thread.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace device {

struct DefaultsValue {
    enum class Kind { Text, Number, Date, List, Dictionary };
    Kind kind = Kind::Text;
    std::string text;
    double number = 0;  // Number, Date
    std::vector<DefaultsValue> list;
    std::map<std::string, DefaultsValue> dictionary;

    static DefaultsValue Text(std::string t);
    static DefaultsValue Number(double n);
    static DefaultsValue Date(double secondsSince1970);
    static DefaultsValue List(std::vector<DefaultsValue> l);
    static DefaultsValue Dictionary(std::map<std::string, DefaultsValue> d);
    friend bool operator==(const DefaultsValue&, const DefaultsValue&) = default;
};

class NSUserDefaults {
public:
    static NSUserDefaults& standardUserDefaults();

    void setObject(const std::string& key, DefaultsValue value);
    std::optional<DefaultsValue> objectForKey(const std::string& key);
    void setString(const std::string& key, std::string value) { setObject(key, DefaultsValue::Text(std::move(value))); }
    // "" / 0 / false when the key holds none (or another kind).
    std::string stringForKey(const std::string& key);
    void setDouble(const std::string& key, double value) { setObject(key, DefaultsValue::Number(value)); }
    double doubleForKey(const std::string& key);
    void setInteger(const std::string& key, long long value) { setDouble(key, static_cast<double>(value)); }
    long long integerForKey(const std::string& key);
    void setBool(const std::string& key, bool value) { setDouble(key, value ? 1 : 0); }
    bool boolForKey(const std::string& key) { return doubleForKey(key) != 0; }
    void removeObjectForKey(const std::string& key);
    // Saved already; true when the last save succeeded.
    bool synchronize();
    std::vector<std::string> keys();

    // Forgets what was read (tests: the next use reads the data folder's file again).
    void Forget();

private:
    void Load();
    bool Save();
    std::string folder_;  // the data folder read
    bool loaded_ = false;
    bool lastSaveOk_ = true;
    std::map<std::string, DefaultsValue> values_;
};

}  // namespace device
