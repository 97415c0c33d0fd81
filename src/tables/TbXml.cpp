#include "tables/TbXml.h"

#include <cfloat>
#include <cmath>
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

}  // namespace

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

size_t TbXml::MemoryUsage() const {
    size_t bytes = nodeTemplates.capacity() * sizeof(TbXmlNodeTemplate) + nodes.capacity() * sizeof(TbXmlNode) +
                   stringPool.capacity() * sizeof(std::string) + valuePool.capacity() * sizeof(double) +
                   childIdStore.capacity() * sizeof(uint16_t) + valueIndexStore.capacity() * sizeof(int32_t);
    auto text = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
    for (const TbXmlNodeTemplate& t : nodeTemplates) {
        bytes += text(t.name) + t.attributeNames.capacity() * sizeof(std::string) + t.attributeTypes.capacity();
        for (const std::string& n : t.attributeNames) bytes += text(n);
        // One heap node per entry (key, value, next pointer and cached hash) plus the buckets.
        bytes += t.attributeNameIndexMapping.size() * (sizeof(std::string) + 3 * sizeof(void*)) +
                 t.attributeNameIndexMapping.bucket_count() * sizeof(void*);
    }
    for (const std::string& s : stringPool) bytes += text(s);
    return bytes;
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

int32_t TbXmlNode::FindAttribute(std::string_view name) const {
    // The synthetic root and attribute-less nodes hold no values, whatever their template says.
    if (attributeValues.empty()) return -1;
    const auto& mapping = tbXml->nodeTemplates[templateId].attributeNameIndexMapping;
    auto it = mapping.find(name);
    return it == mapping.end() ? -1 : it->second;
}

TbXmlValue TbXmlNode::GetValue(std::string_view name) const {
    int32_t p = FindAttribute(name);
    if (p < 0) return {};
    size_t index = static_cast<size_t>(attributeValues[static_cast<size_t>(p)]);
    if (tbXml->nodeTemplates[templateId].attributeTypes[static_cast<size_t>(p)] == TB_XML_ATTRIBUTE_TYPE::DOUBLE) {
        return tbXml->valuePool[index];
    }
    return std::string_view(tbXml->stringPool[index]);
}

std::string TbXmlNode::GetStringValue(std::string_view name) const {
    TbXmlValue v = GetValue(name);
    if (auto* s = std::get_if<std::string_view>(&v)) return std::string(*s);
    if (auto* d = std::get_if<double>(&v)) return FormatDouble(*d);
    return {};
}

double TbXmlNode::GetDoubleValue(std::string_view name) const {
    TbXmlValue v = GetValue(name);
    auto* d = std::get_if<double>(&v);
    return d ? *d : 0.0;
}

float TbXmlNode::GetFloatValue(std::string_view name) const { return ToFloat(GetDoubleValue(name)); }

int32_t TbXmlNode::GetIntValue(std::string_view name) const { return ToInt32(GetDoubleValue(name)); }

uint32_t TbXmlNode::GetUIntValue(std::string_view name) const { return ToUInt32(GetDoubleValue(name)); }

int16_t TbXmlNode::GetShortValue(std::string_view name) const {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(ToInt32(GetDoubleValue(name))) & 0xFFFFu));
}

uint16_t TbXmlNode::GetUShortValue(std::string_view name) const { return static_cast<uint16_t>(GetShortValue(name)); }

uint8_t TbXmlNode::GetByteValue(std::string_view name) const {
    return static_cast<uint8_t>(static_cast<uint32_t>(ToInt32(GetDoubleValue(name))) & 0xFFu);
}

bool TbXmlNode::GetBooleanValue(std::string_view name) const {
    TbXmlValue v = GetValue(name);
    if (auto* s = std::get_if<std::string_view>(&v)) return *s == "true";
    if (auto* d = std::get_if<double>(&v)) {
        float f = ToFloat(*d);
        return !(std::fabs(f) < 8.0f * FLT_MIN);
    }
    return false;
}

}  // namespace game
