#pragma once
// StrUtil: digests for resource paths and passwords, point lists from text, filling the
// parameter marks of server texts, and the launcher's command-line hand-over.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class StrUtil {
public:
    // MD5 applied twice (to the UTF-8 bytes of `name`, then to that digest's 16 bytes), each
    // byte of the result in upper-case hexadecimal without a leading zero: 16 to 32 digits.
    static std::string GetMd5PathStr(std::string_view name);
    // The same text as StringUtils::MD5.
    static std::string getMa5PassStr(std::string_view str);
    // nullopt for an empty text; otherwise the points of the numbers of `moveList` split at
    // "," taken three at a time (x, y, z), a last incomplete group ignored. Throws FormatError
    // when a number does not parse.
    static std::optional<std::vector<engine::Vector3>> strToVector3(std::string_view moveList);
    // Fills the parameter marks of `format` (GlobalConfig::RegExp_ReParamMark, "{@<n>:...}")
    // in order with `param`, ignoring the numbers inside the marks; a mark left without a
    // parameter becomes "{@Error:param not enough}". `format` unchanged when param is empty.
    static std::string FormatStringNoIndex(std::string_view format, std::span<const std::string> param);
    // Reads the launcher's hand-over: the arguments joined with ";" must hold a match of
    // GlobalConfig::RexExp_Validate ("VeskoBoxBegin.+VeskoBoxEnd") that splits at ";" into at
    // least five fields, the second the number 3. Then the third field goes to the log-in
    // panel's mAccountValidate, the fourth to its mValidate, and the result is true. Otherwise
    // (also without a log-in panel) false and the panel is unchanged. The values are never
    // logged.
    static bool ReciveCommandLine(std::span<const std::string> args);

    // The first match of RegExp_ReParamMark at or after `from`: {start, length}, or nullopt.
    struct Match {
        size_t start = 0;
        size_t length = 0;
    };
    static std::optional<Match> FindParamMark(std::string_view text, size_t from);
    // The first match of RexExp_Validate (leftmost, greedy, "." not crossing a line feed).
    static std::optional<Match> FindValidate(std::string_view text);
};

}  // namespace game
