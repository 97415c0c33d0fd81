#include "tables/TbXml.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/NumberFormat.h"
#include "tables/TbXmlDeserializer.h"

namespace game {

namespace {

// Truncation toward zero with the ends of the range instead of undefined behaviour.
int32_t ToInt32(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

uint32_t ToUInt32(double d) {
    if (!(d > 0)) return 0;  // negatives and NaN
    if (d >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(d);
}

// Double to float without relying on out-of-range conversions: too large gives infinity.
float ToFloat(double d) {
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX)) {
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(d);
}

void MatchNodes(const TbXml& doc, const TbXmlNode& node, std::span<const std::string_view> segments,
                size_t depth, std::vector<const TbXmlNode*>& result) {
    if (doc.nodeTemplates[node.templateId].name != segments[depth]) return;
    if (depth + 1 == segments.size()) {
        result.push_back(&node);
        return;
    }
    for (uint16_t child : node.childrenIds) MatchNodes(doc, doc.nodes[child], segments, depth + 1, result);
}

// Cheap and good enough for attribute names: the length and three of the bytes, spread by one
// multiplication. Equal hashes are resolved by comparing the names, so a poor spread only costs
// time. Slots are taken from the high bits, which depend on every input bit.
uint32_t NameHash(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    uint32_t h = n;
    if (n != 0) {
        h ^= static_cast<uint32_t>(static_cast<uint8_t>(s[0])) << 8;
        h ^= static_cast<uint32_t>(static_cast<uint8_t>(s[n - 1])) << 16;
        h ^= static_cast<uint32_t>(static_cast<uint8_t>(s[n / 2])) << 24;
    }
    return h * 0x9E3779B1u;
}

template <typename T>
T Load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Equality of two names of n bytes with a few word compares instead of a byte loop.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t n) {
    if (n >= 8) {
        if (n > 16) return std::memcmp(a, b, n) == 0;
        return Load<uint64_t>(a) == Load<uint64_t>(b) && Load<uint64_t>(a + n - 8) == Load<uint64_t>(b + n - 8);
    }
    if (n >= 4) {
        return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + n - 4) == Load<uint32_t>(b + n - 4);
    }
    if (n == 0) return true;
    return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
}

// The lookups live here with internal linkage so that the getters inline them instead of
// calling through the shared library's symbol table.

using Slot = TbXmlNodeTemplate::LookupSlot;

bool SameName(const Slot& key, const TbXmlNodeTemplate& t, std::string_view name) {
    if (key.length != name.size()) return false;
    const char* bytes =
        name.size() <= sizeof key.bytes ? key.bytes : t.attributeNames[static_cast<size_t>(key.position)].data();
    return SameBytes(bytes, name.data(), name.size());
}

// The hashed index (built): the slot of the name, or nullptr.
const Slot* FindSlot(const TbXmlNodeTemplate& t, std::string_view name) {
    const uint32_t hash = NameHash(name);
    const size_t mask = t.attributeLookup.size() - 1;
    for (size_t slot = hash >> t.lookupShift;; slot = (slot + 1) & mask) {
        const Slot& at = t.attributeLookup[slot];
        if (at.position < 0) return nullptr;
        if (at.hash == hash && SameName(at, t, name)) return &at;
    }
}

int32_t FindIn(const TbXmlNodeTemplate& t, std::string_view name) {
    if (t.attributeLookup.empty()) {
        auto it = t.attributeNameIndexMapping.find(name);
        return it == t.attributeNameIndexMapping.end() ? -1 : it->second;
    }
    const Slot* slot = FindSlot(t, name);
    return slot ? slot->position : -1;
}

struct Found {
    int32_t position;  // -1: no such attribute
    TB_XML_ATTRIBUTE_TYPE kind;
};

// The attribute of the node's template and its kind. The synthetic root and attribute-less
// nodes hold no values, whatever their template says.
Found Locate(const TbXmlNode& node, std::string_view name) {
    if (node.attributeValues.empty()) return {-1, TB_XML_ATTRIBUTE_TYPE::STRING};
    const TbXmlNodeTemplate& t = node.tbXml->nodeTemplates[node.templateId];
    if (t.attributeLookup.empty()) {  // a template filled by hand rather than by the reader
        int32_t p = FindIn(t, name);
        return {p, p < 0 ? TB_XML_ATTRIBUTE_TYPE::STRING : t.attributeTypes[static_cast<size_t>(p)]};
    }
    // After the last attribute the next row starts again at the first.
    const size_t count = t.attributeKeys.size();
    auto after = [count](int32_t p) { return static_cast<uint32_t>(static_cast<size_t>(p) + 1 == count ? 0 : p + 1); };
    uint32_t guess = t.lookupHint.next.load(std::memory_order_relaxed);
    if (guess < count) {
        const Slot& key = t.attributeKeys[guess];
        if (key.position >= 0 && SameName(key, t, name)) {
            t.lookupHint.next.store(after(key.position), std::memory_order_relaxed);
            return {key.position, key.kind};
        }
    }
    const Slot* slot = FindSlot(t, name);
    if (!slot) return {-1, TB_XML_ATTRIBUTE_TYPE::STRING};
    t.lookupHint.next.store(after(slot->position), std::memory_order_relaxed);
    return {slot->position, slot->kind};
}

TbXmlValue ValueAt(const TbXmlNode& node, Found f) {
    const TbXml& doc = *node.tbXml;
    size_t index = static_cast<size_t>(node.attributeValues[static_cast<size_t>(f.position)]);
    if (f.kind == TB_XML_ATTRIBUTE_TYPE::DOUBLE) return doc.valuePool[index];
    return std::string_view(doc.stringPool[index]);
}

// The number of a number attribute; 0 when missing or a text.
double NumberOf(const TbXmlNode& node, std::string_view name) {
    Found f = Locate(node, name);
    if (f.position < 0 || f.kind != TB_XML_ATTRIBUTE_TYPE::DOUBLE) return 0.0;
    return node.tbXml->valuePool[static_cast<size_t>(node.attributeValues[static_cast<size_t>(f.position)])];
}

}  // namespace

int32_t TbXmlNodeTemplate::FindAttribute(std::string_view attributeName) const { return FindIn(*this, attributeName); }

void TbXmlNodeTemplate::BuildAttributeLookup() {
    attributeLookup.clear();
    attributeKeys.clear();
    if (attributeNames.empty()) return;
    size_t size = 4;
    while (size < attributeNames.size() * 2) size *= 2;  // at most half full: probes stay short and end
    attributeLookup.assign(size, LookupSlot{});
    lookupShift = static_cast<uint8_t>(32 - std::countr_zero(size));
    const size_t mask = size - 1;
    for (size_t p = 0; p < attributeNames.size(); ++p) {
        const uint32_t hash = NameHash(attributeNames[p]);
        for (size_t slot = hash >> lookupShift;; slot = (slot + 1) & mask) {
            LookupSlot& at = attributeLookup[slot];
            // A later duplicate name takes the slot of the earlier one, as in the map.
            if (at.position < 0 || attributeNames[static_cast<size_t>(at.position)] == attributeNames[p]) {
                const std::string& name = attributeNames[p];
                at = {hash, static_cast<int32_t>(p), static_cast<uint32_t>(name.size()), attributeTypes[p], {}};
                if (name.size() <= sizeof at.bytes) std::memcpy(at.bytes, name.data(), name.size());
                break;
            }
        }
    }
    attributeKeys.resize(attributeNames.size());
    for (size_t p = 0; p < attributeNames.size(); ++p) {
        const std::string& name = attributeNames[p];
        LookupSlot& key = attributeKeys[p];
        key = {NameHash(name), FindIn(*this, name) == static_cast<int32_t>(p) ? static_cast<int32_t>(p) : -1,
               static_cast<uint32_t>(name.size()), attributeTypes[p], {}};
        if (name.size() <= sizeof key.bytes) std::memcpy(key.bytes, name.data(), name.size());
    }
}

TbXml::TbXml() { docNode.tbXml = this; }

std::unique_ptr<TbXml> TbXml::Load(std::span<const uint8_t> xmlBytes) {
    return TbXmlDeserializer().DeserializeXmlBytes(xmlBytes);
}

std::unique_ptr<TbXml> TbXml::TryLoad(std::span<const uint8_t> xmlBytes, std::string& error) {
    error.clear();
    try {
        return Load(xmlBytes);
    } catch (const TbXmlError& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        error = "table bytes: out of memory";
    }
    return nullptr;
}

std::vector<const TbXmlNode*> TbXmlNode::GetNodes(std::string_view path) const {
    std::vector<const TbXmlNode*> result;
    if (path.empty() || !tbXml) return result;
    std::vector<std::string_view> segments;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    for (uint16_t child : childrenIds) MatchNodes(*tbXml, tbXml->nodes[child], segments, 0, result);
    return result;
}

std::string_view TbXmlNode::GetName() const {
    if (!tbXml || this == &tbXml->docNode || templateId >= tbXml->nodeTemplates.size()) return {};
    return tbXml->nodeTemplates[templateId].name;
}

std::string TbXmlNode::GetText() const {
    if (text < 0 || !tbXml) return {};
    return tbXml->stringPool[static_cast<size_t>(text)];
}

TbXmlValue TbXmlNode::GetValue(std::string_view name) const {
    Found f = Locate(*this, name);
    return f.position < 0 ? TbXmlValue{} : ValueAt(*this, f);
}

std::string TbXmlNode::GetStringValue(std::string_view name) const {
    Found f = Locate(*this, name);
    if (f.position < 0) return {};
    TbXmlValue v = ValueAt(*this, f);
    if (auto* s = std::get_if<std::string_view>(&v)) return std::string(*s);
    return FormatDouble(std::get<double>(v));
}

double TbXmlNode::GetDoubleValue(std::string_view name) const { return NumberOf(*this, name); }

float TbXmlNode::GetFloatValue(std::string_view name) const { return ToFloat(NumberOf(*this, name)); }

int32_t TbXmlNode::GetIntValue(std::string_view name) const { return ToInt32(NumberOf(*this, name)); }

uint32_t TbXmlNode::GetUIntValue(std::string_view name) const { return ToUInt32(NumberOf(*this, name)); }

int16_t TbXmlNode::GetShortValue(std::string_view name) const {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(ToInt32(NumberOf(*this, name))) & 0xFFFFu));
}

uint16_t TbXmlNode::GetUShortValue(std::string_view name) const {
    return static_cast<uint16_t>(static_cast<uint32_t>(ToInt32(NumberOf(*this, name))) & 0xFFFFu);
}

uint8_t TbXmlNode::GetByteValue(std::string_view name) const {
    return static_cast<uint8_t>(static_cast<uint32_t>(ToInt32(NumberOf(*this, name))) & 0xFFu);
}

bool TbXmlNode::GetBooleanValue(std::string_view name) const {
    Found f = Locate(*this, name);
    if (f.position < 0) return false;
    TbXmlValue v = ValueAt(*this, f);
    if (auto* s = std::get_if<std::string_view>(&v)) return *s == "true";
    return !(std::fabs(ToFloat(std::get<double>(v))) < 8.0f * FLT_MIN);
}

}  // namespace game
