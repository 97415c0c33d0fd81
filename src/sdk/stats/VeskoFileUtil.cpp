#include "sdk/stats/VeskoFileUtil.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

#include "platform/device/DeviceHardware.h"

namespace sdk {

bool VeskoFileUtil::writeFile(std::string_view fileName, const FileObject& object) {
    return FileUtil::writeToFile(object, fileName);
}

namespace {
PlistValue ValueOf(const pugi::xml_node& node) {
    const std::string kind = node.name();
    if (kind == "array") {
        PlistArray items;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) items.push_back(ValueOf(child));
        return PlistValue{std::move(items)};
    }
    if (kind == "dict") {
        PlistDictionary dict;
        for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key"))
            if (pugi::xml_node value = key.next_sibling(); value && std::string(value.name()) != "key")
                dict[key.text().get()] = ValueOf(value);
        return PlistValue{std::move(dict)};
    }
    if (kind == "integer" || kind == "real") return PlistValue{std::strtod(node.text().get(), nullptr)};
    if (kind == "true" || kind == "false") return PlistValue{kind};
    return PlistValue{std::string(node.text().get())};
}
}  // namespace

std::optional<PlistArray> VeskoFileUtil::readFile(std::string_view fileName) {
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName.find('\\') != std::string_view::npos ||
        fileName == "." || fileName == "..")
        return std::nullopt;
    std::error_code ec;
    const std::filesystem::path path = FileUtil::getFilePath(fileName);
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return std::nullopt;
    pugi::xml_node top = doc.child("plist").first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top || std::string(top.name()) != "array") return std::nullopt;
    return std::get<PlistArray>(ValueOf(top).value);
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
