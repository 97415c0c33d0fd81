/*
 * Holds the list of resource packages, reads it from XML and writes it back, and supplies the
 * version and path checks that reading relies on. The map pairs a vector, which keeps the rows in
 * the order they were added, with an index from key to position; each change has to keep the two
 * in step. Parse refuses the whole text at the first bad value, so a caller gets either a complete
 * list or none, and Serialize writes a form that Parse reads again.
 */
#include "startup/ResVersionList.h"

#include <charconv>
#include <limits>
#include <pugixml.hpp>

#include "startup/XMLParser.h"

namespace game {

// The first row of a key wins: a duplicate returns false and changes nothing. The size taken
// before the append is the new row's position.
bool VersionAssetMap::Add(const std::string& key, VersionAssetData data) {
    if (index_.count(key)) return false;
    index_.emplace(key, items_.size());
    items_.emplace_back(key, std::move(data));
    return true;
}

void VersionAssetMap::Set(const std::string& key, VersionAssetData data) {
    auto it = index_.find(key);
    if (it == index_.end()) {
        Add(key, std::move(data));
        return;
    }
    // An existing row is replaced where it stands, so its position and the index stay valid.
    items_[it->second].second = std::move(data);
}

// The pointer leads into the vector, so it must not be kept across a later Add, Set of a new key,
// Remove or Clear.
const VersionAssetData* VersionAssetMap::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
}

bool VersionAssetMap::Remove(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    // Rows behind the gap have moved down by one. With a, b, c at 0, 1, 2, removing b leaves c at
    // 1, and its index entry must follow from 2 to 1.
    for (auto& [k, i] : index_)
        if (i > at) --i;
    return true;
}

std::vector<std::string> VersionAssetMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (const auto& [k, v] : items_) keys.push_back(k);
    return keys;
}

void VersionAssetMap::Clear() {
    items_.clear();
    index_.clear();
}

namespace ResVersionList {

namespace {

bool ParseInt32(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and a number beyond 32
    // bits sets the error code.
    return ec == std::errc() && ptr == end;
}

// The components of a version text, or none when it is malformed.
std::optional<std::vector<int32_t>> Components(std::string_view text) {
    std::vector<int32_t> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int32_t n = 0;
        // Digits only: from_chars would also take a sign.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos || !ParseInt32(part, n)) {
            return std::nullopt;
        }
        parts.push_back(n);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Two to four components: "1.2" passes, "5" does not, and "1." has already failed above on its
    // empty last part.
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

}  // namespace

std::string GetAssetName(const std::string& id, const std::string& path) { return path + "/" + id; }

bool IsVersionText(std::string_view text) { return text.empty() || Components(text).has_value(); }

// True when the first version is at least the second. "1.10" against "1.9" is true, since 10 and 9
// are compared as numbers; "1.2" against "1.2.0" is false, since the missing third part counts as
// -1 against 0. An empty or malformed first text gives false whatever the second is; otherwise
// such a second text gives true.
bool CompareVersion(std::string_view versionStr1, std::string_view versionStr2) {
    auto first = versionStr1.empty() ? std::nullopt : Components(versionStr1);
    if (!first) return false;
    auto second = versionStr2.empty() ? std::nullopt : Components(versionStr2);
    if (!second) return true;
    for (size_t i = 0; i < 4; ++i) {
        // A missing component counts lower than any present one.
        const int64_t a = i < first->size() ? (*first)[i] : -1;
        const int64_t b = i < second->size() ? (*second)[i] : -1;
        if (a != b) return a > b;
    }
    return true;
}

bool IsSafeRelativePath(std::string_view relative, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (relative.empty()) return fail("empty");
    if (relative.front() == '/' || relative.front() == '\\') return fail("absolute");
    if (relative.size() > 1 && relative[1] == ':') return fail("a drive letter");
    // Unsigned, because a byte of a non-ASCII character could be negative as plain char and would
    // then be refused as a control character.
    for (unsigned char c : relative) {
        if (c < 0x20 || c == 0x7f) return fail("a control character");
        if (c == '\\') return fail("a backslash");
    }
    size_t start = 0;
    while (true) {
        const size_t slash = relative.find('/', start);
        std::string_view seg =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Catches "a//b" as well as a trailing slash. The ".." test below compares whole segments,
        // so a name such as "a..b" passes.
        if (seg.empty()) return fail("an empty segment");
        if (seg == "..") return fail("a \"..\" segment");
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<VersionAssetMap> Parse(std::string_view xml, std::string& version, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<VersionAssetMap> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // The path-query parser accepts anything; a damaged file must not read as a short list.
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) return fail(std::string("not well-formed XML (") + ok.description() + ")");

    auto root = XMLParser().Parse(xml);
    const XMLNode* top = root->GetNode("VersionAssets>0");
    if (!top) return fail("no \"VersionAssets\" element");
    // A missing Version reads as empty, which IsVersionText accepts.
    const std::string v = top->GetValue("@Version").value_or("");
    if (!IsVersionText(v)) return fail("malformed version \"" + v + "\"");

    VersionAssetMap map;
    if (const XMLNodeList* list = top->GetNodeList("VersionAsset")) {
        for (size_t i = 0; i < list->Count(); ++i) {
            const XMLNode& node = *list->At(i);
            VersionAssetData data;
            data.ID = node.GetValue("@ID").value_or("");
            data.Md5 = node.GetValue("@Md5").value_or("");
            data.Path = node.GetValue("@Path").value_or("");
            // A row without Size keeps the default of VersionAssetData; one that is present must
            // be a whole, non-negative 32-bit number.
            if (std::optional<std::string> size = node.GetValue("@Size")) {
                if (!ParseInt32(*size, data.Size) || data.Size < 0) {
                    return fail("entry " + std::to_string(i) + ": Size \"" + *size + "\" is no size in kilobytes");
                }
            }
            std::string why;
            // Checking the joined text covers both values at once: an empty Path gives "/x" and
            // fails as absolute, an empty ID gives "p/" and fails on its empty last segment.
            if (!IsSafeRelativePath(data.Path + "/" + data.ID, &why)) {
                return fail("entry " + std::to_string(i) + ": Path and ID \"" + data.Path + "/" + data.ID +
                            "\" leave the resource root (" + why + ")");
            }
            // The key first: the order in which call arguments are made is unspecified, and the
            // moved-from row would give "/".
            std::string key = GetAssetName(data.ID, data.Path);
            // The result is ignored, so of two rows with the same Path and ID the first one stays
            // and the list is still accepted.
            map.Add(key, std::move(data));
        }
    }
    // Written only now, so a failed Parse leaves the caller's version as it was.
    version = v;
    return map;
}

std::string Serialize(const VersionAssetMap& map, const std::string& version) {
    // Values are written as read: the path-query reader keeps entities as written, so the text
    // goes back unchanged and reads back equal.
    std::string out = "<VersionAssets Version=\"" + version + "\">\n";
    // The key is not written, because Parse builds it again from Path and ID.
    for (const auto& [key, d] : map) {
        out += "  <VersionAsset ID=\"" + d.ID + "\" Md5=\"" + d.Md5 + "\" Path=\"" + d.Path + "\" Size=\"" +
               std::to_string(d.Size) + "\" />\n";
    }
    out += "</VersionAssets>\n";
    return out;
}

}  // namespace ResVersionList

}  // namespace game
