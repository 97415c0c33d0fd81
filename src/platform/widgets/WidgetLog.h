#pragma once
// Logging helpers of the toolkit: bad content (unknown sprites, missing fonts, malformed markup)
// is reported once per distinct message, so a label redrawn every frame does not flood the log.
#include <string_view>

namespace widgets {

// Logs a warning the first time this exact message is seen; later repeats are dropped.
// The memory of seen messages is bounded; past the bound messages are logged every time.
void LogOnce(std::string_view message);
// Forgets the messages seen (tests that assert a message appear start from here).
void ResetLogOnce();

}  // namespace widgets

#include <optional>
#include <string>

namespace widgets {
// Reads a text resource by path (the engine's Resources); nullopt when absent. The one place
// where the toolkit's descriptors (fonts, atlases, texts) are read.
std::optional<std::string> LoadResourceText(std::string_view path);
}  // namespace widgets
