/*
 * Funnels the three log levels into one gated write, and gives bad-input reports a route that also
 * works outside debug builds.
 */
#include "core/Logger.h"

#include "core/BadInput.h"

#include "core/NumberFormat.h"
#include "platform/engine/Debug.h"

namespace game {
namespace {

void Write(std::string_view msg) {
    if (!engine::Debug::isDebugBuild()) return;
    // Stands in for the device's system log: the text unchanged, whatever the level.
    engine::Debug::Log(msg);
}

}  // namespace

void Logger::Log(std::string_view msg) {
    Write(msg);
}
void Logger::LogWarning(std::string_view msg) {
    Write(msg);
}
void Logger::LogError(std::string_view msg) {
    Write(msg);
}

// Logger drops its lines outside debug builds, so there the report goes straight to the engine's
// error log.
void ReportBadInput(std::string_view what) {
    if (engine::Debug::isDebugBuild())
        Logger::LogError(what);
    else
        engine::Debug::LogError(what);
}

std::string Logger::ToText(bool value) {
    return value ? "True" : "False";
}
// Kept apart from double: 0.1f gives "0.1" with 7 digits, but widened to 15 it would show
// "0.100000001490116".
std::string Logger::ToText(float value) {
    return FormatFloat(value);
}
std::string Logger::ToText(double value) {
    return FormatDouble(value);
}

}  // namespace game
