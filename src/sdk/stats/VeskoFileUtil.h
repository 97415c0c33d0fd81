#pragma once
// Small shared pieces of the statistics kit: Server (a host with its measured speed),
// VeskoFileUtil (documents-folder files and the bundle's ".ini" texts) and the JSON readers of
// data (toJSONObject: the parsed value, none for no valid JSON) and stringFromJson (compact
// text of a JSON value). Main thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/stats/CMVeskoUtil.h"

namespace sdk {

struct Server {
    std::string host;
    int speed = 0;
};

class VeskoFileUtil {
public:
    static bool writeFile(std::string_view fileName, const FileObject& object);
    // The array stored as a property list in the documents file; none when the file is missing,
    // is no property list or holds no array at its top.
    static std::optional<PlistArray> readFile(std::string_view fileName);
    static void delFile(std::string_view fileName);
    // The bundle's "<name>.ini" split at every "\n" (a "\r" before it kept, the empty text after
    // a last "\n" kept); none when the bundle has no such resource.
    static std::optional<std::vector<std::string>> readIniToArray(const std::string& name);
};

// A JSON value read from data: none when the data is no valid JSON. Held as its compact text.
struct JsonValue {
    std::string compact;
};
std::optional<JsonValue> toJSONObject(std::string_view data, unsigned options = 0);
inline std::optional<JsonValue> toJSONObjectFO(std::string_view data, unsigned options = 0) {
    return toJSONObject(data, options);
}
// The compact text of a JSON text holding an object or array; none otherwise.
std::optional<std::string> stringFromJson(std::string_view json);

}  // namespace sdk
