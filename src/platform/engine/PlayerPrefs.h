#pragma once
// The player's preference store: int, float and text values by key, kept in the data folder
// (Application::persistentDataPath) as "PlayerPrefs.json".
//
// Changes live in memory until Save(), which runs on application pause and quit too. Saving is
// atomic (AtomicFile): a crash while saving keeps the previous file. A preferences file that
// cannot be read (truncated, corrupt, wrong shape) is renamed aside to
// "PlayerPrefs.json.corrupt-<time>" with a logged warning and the store starts empty.
// A key holds one type; Get of another type returns the default. Main thread use (serialised anyway).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to disk when it changed since the last load or save; false when the write
    // failed (logged; the values stay in memory and the old file on disk).
    static bool Save();

    // Drops what is in memory and reads the file again, as a restart would (tests).
    static void Reload();
    // The file the store reads and writes.
    static std::filesystem::path FilePath();
};

}  // namespace engine
