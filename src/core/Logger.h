#pragma once
// Logger: the game code's one logging entry. Lines are written only in debug builds
// (engine::Debug::isDebugBuild); in other builds every call does nothing. The three levels write
// alike: the text exactly as given, with no level mark and no time stamp.
//
// The lines belong in the device's system log; until the platform bridge exists they go to the
// engine log (engine::Debug::Log) as plain information lines.
//
// Never pass secrets (passwords, keys, tokens, validation texts): the device log is readable.
// Main thread; socket threads log through engine::Debug directly.
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

class Logger {
public:
    // Writes the text (debug builds only).
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);

    // Numbers and flags are written in their text form ("12", "0.5", "True").
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static void Log(T msg) {
        Log(std::string_view(ToText(msg)));
    }
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static void LogWarning(T msg) {
        LogWarning(std::string_view(ToText(msg)));
    }
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static void LogError(T msg) {
        LogError(std::string_view(ToText(msg)));
    }

private:
    static std::string ToText(bool value);
    static std::string ToText(float value);
    static std::string ToText(double value);
    static std::string ToText(long double value) { return ToText(static_cast<double>(value)); }
    template <class T>
    static std::string ToText(T value) {
        return std::to_string(value);
    }  // integers, chars as numbers
};

}  // namespace game
