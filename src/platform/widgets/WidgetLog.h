#pragma once
// Logging helpers of the toolkit: bad content (unknown sprites, missing fonts, malformed markup)
// is reported once per distinct message, so a label redrawn every frame does not flood the log.
#include <string>
#include <string_view>

namespace widgets {

// Logs a warning the first time this exact message is seen; later repeats are dropped.
// The memory of seen messages is bounded; past the bound messages are logged every time.
void LogOnce(std::string_view message);
// Forgets the messages seen (tests that assert a message appear start from here).
void ResetLogOnce();

// Art the bundle lacks (an image without a file, a sprite its atlas does not have), drawn as a
// placeholder: counted per `kind` ("images without a file", ...) once per distinct message, and
// logged once as LogOnce does while SetMissingArtLogged is on (the default).
void LogMissingArt(std::string_view kind, std::string_view message);
void SetMissingArtLogged(bool on);
// "art the bundle lacks, drawn as placeholders: 3 images without a file, 12 unknown sprites"
// ("" when none was met; the kinds in the order first met). ResetLogOnce forgets the counts.
std::string MissingArtSummary();

}  // namespace widgets

#include <optional>
#include <string>

namespace widgets {
// Reads a text resource by path (the engine's Resources); nullopt when absent. The one place
// where the toolkit's descriptors (fonts, atlases, texts) are read.
std::optional<std::string> LoadResourceText(std::string_view path);
}  // namespace widgets
