#include "sdk/stats/VeskoFileUtil.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceHardware.h"

namespace sdk {

bool VeskoFileUtil::writeFile(std::string_view fileName, const FileObject& object) {
    return FileUtil::writeToFile(object, fileName);
}

void VeskoFileUtil::delFile(std::string_view fileName) {
    FileUtil::deleteFile(fileName);
}

std::optional<std::vector<std::string>> VeskoFileUtil::readIniToArray(const std::string& name) {
    std::optional<std::string> text = device::BundleResources::IniText(name);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text->find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text->substr(start));
            break;
        }
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::optional<JsonValue> toJSONObject(std::string_view data, unsigned) {
    const auto doc = nlohmann::ordered_json::parse(data, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return JsonValue{doc.dump()};
}

std::optional<std::string> stringFromJson(std::string_view json) {
    const auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
    if (doc.is_discarded() || !(doc.is_object() || doc.is_array())) return std::nullopt;
    return doc.dump();
}

}  // namespace sdk
