/*
 * Converts XML text into the binary table form that TbXmlDeserializer reads. SerializeXmlString
 * parses the text with pugixml, refuses what the format cannot hold, walks the elements in
 * document order into nodes, templates and pools, and then lets Serialize write these lists.
 * Template, node and pool numbers are given out in order of first use, so the same text gives the
 * same bytes. DoubleTryParse decides whether an attribute is a number, both for choosing the
 * template and for choosing the pool, and the two answers must agree. The lists are members that
 * are reset at the start of a conversion, so one object handles one conversion at a time.
 */
#include "tables/TbXmlSerializer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <pugixml.hpp>
#include <unordered_set>

namespace game {

namespace {

constexpr size_t kMaxIds = 65535;  // counts and ids are 16-bit

void WriteU8(std::vector<uint8_t>& out, uint8_t v) {
    out.push_back(v);
}

// The cast keeps the low 8 bits, so 0x1234 is written as 34 12, independent of the machine's byte
// order.
void WriteU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void WriteI32(std::vector<uint8_t>& out, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Writes the bit pattern and not a decimal form, so the reader gets back exactly the same double.
void WriteF64(std::vector<uint8_t>& out, double v) {
    uint64_t u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void WriteText(std::vector<uint8_t>& out, std::string_view s) {
    uint32_t length = static_cast<uint32_t>(s.size());
    // Inverse of BinaryReader::Text: low seven bits first, high bit set while more follow. For 300
    // the first byte is 0xAC and the rest, 300 >> 7 = 2, is written as 02. Lengths up to 127 take
    // one byte.
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), s.begin(), s.end());
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// CDATA counts as text like plain character data. That matters for blank text: the parser's
// default options drop white space between tags but keep it inside CDATA, which TbXmlDump uses for
// such texts.
bool IsText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// 1-based line and column (in bytes) of a byte offset of the text.
void LineAndColumn(std::string_view text, size_t offset, int& line, int& column) {
    line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    column = static_cast<int>(offset - lineStart) + 1;
}

// Returns the error instead of throwing it, so that the throw stays visible at the call. The
// offset in it counts from 0, line and column from 1.
TbXmlError ErrorAt(std::string_view text, size_t offset, const std::string& message) {
    int line = 0;
    int column = 0;
    LineAndColumn(text, offset, line, column);
    return TbXmlError(message, static_cast<int64_t>(offset), line, column);
}

// Offset of an element's "<" in the source (the parser reports its name's offset).
size_t ElementOffset(std::string_view text, const pugi::xml_node& element) {
    // Zero or a negative result, which pugixml gives when it has no offset, falls back to the
    // start of the text. This also keeps text[offset - 1] below in range. In "<a><b/>" the name b
    // is at 4 and the result is 3.
    ptrdiff_t at = element.offset_debug();
    if (at <= 0) return 0;
    size_t offset = static_cast<size_t>(at);
    return offset <= text.size() && text[offset - 1] == '<' ? offset - 1 : offset;
}

// Offset of the index-th attribute name in an element's start tag, found by walking the tag;
// the element's own offset when the tag cannot be walked.
size_t AttributeOffset(std::string_view text, const pugi::xml_node& element, size_t index) {
    size_t elementAt = ElementOffset(text, element);
    // Starts just behind the element name. In <a x="1" y="2"> the search for index 1 starts at 2,
    // finds x at 3, jumps from its opening quote at 5 to behind the closing one at 7, and returns
    // 9 for y.
    size_t i = elementAt + 1 + std::string_view(element.name()).size();
    size_t seen = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || text[i] == '>' || text[i] == '/') break;
        if (seen == index) return i;
        ++seen;
        while (i < text.size() && text[i] != '=' && !IsSpace(text[i])) ++i;
        while (i < text.size() && (IsSpace(text[i]) || text[i] == '=')) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) break;
        // Looks for the same kind of quote that opened the value, so a ">", a "/" or the other
        // quote inside the value does not end the walk early.
        size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) break;
        i = close + 1;
    }
    return elementAt;
}

// An attribute name given twice in one element is malformed XML; the parser lets it through,
// and the reader would keep only the later value.
void CheckAttributes(std::string_view text, const pugi::xml_node& element) {
    constexpr size_t kScan = 16;  // beyond this many attributes a set replaces the scan
    std::unordered_set<std::string_view> many;
    size_t index = 0;
    for (const pugi::xml_attribute& a : element.attributes()) {
        std::string_view name = a.name();
        bool repeated = false;
        // The first 16 attributes are compared with those before them, at most 0 + 1 + ... + 15 =
        // 120 comparisons and no allocation. This is the path for elements of ordinary width.
        if (index < kScan) {
            for (pugi::xml_attribute b = element.first_attribute(); b != a; b = b.next_attribute())
                repeated = repeated || name == b.name();
        } else {
            // Runs once, at index 16, and puts the 16 earlier names into the set, which is not
            // empty from then on. Those names are known to differ, because a repeat would already
            // have thrown. The views point into the parsed document, which outlives this check.
            if (many.empty()) {
                for (pugi::xml_attribute b = element.first_attribute(); b != a; b = b.next_attribute())
                    many.insert(b.name());
            }
            repeated = !many.insert(name).second;
        }
        if (repeated) {
            throw ErrorAt(text, AttributeOffset(text, element, index),
                          "duplicate attribute \"" + std::string(name) + "\" in <" + element.name() + ">");
        }
        ++index;
    }
}

}  // namespace

bool TbXmlSerializer::DoubleTryParse(std::string_view input, double& value) {
    value = 0;
    if (input.empty() || input.find_first_of(",$") != std::string_view::npos) return false;
    while (!input.empty() && IsSpace(input.front())) input.remove_prefix(1);
    while (!input.empty() && IsSpace(input.back())) input.remove_suffix(1);
    bool negative = false;
    if (!input.empty() && (input.front() == '+' || input.front() == '-')) {
        // The sign is taken off by hand because std::from_chars does not accept a leading plus.
        negative = input.front() == '-';
        input.remove_prefix(1);
    }
    // Only digits or a point may start the number: this keeps out "inf", "nan" and a second sign.
    if (input.empty() || !(input.front() == '.' || (input.front() >= '0' && input.front() <= '9')))
        return false;
    double parsed = 0;
    auto [end, ec] =
        std::from_chars(input.data(), input.data() + input.size(), parsed, std::chars_format::general);
    // The whole input must be used up: "0x10" stops at the x and stays a text. A number out of
    // double's range, such as 1e999, sets an error code and stays a text too.
    if (ec != std::errc() || end != input.data() + input.size()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

// Attribute values and element texts share this pool, so a text used in both places is stored
// once. A new text goes to the end, which makes its index the old size of the pool.
int32_t TbXmlSerializer::MatchStringIndex(std::string_view str) {
    auto it = stringIndex.find(str);
    if (it != stringIndex.end()) return it->second;
    if (stringPool.size() >= static_cast<size_t>(INT32_MAX)) throw TbXmlError("too many distinct texts");
    int32_t index = static_cast<int32_t>(stringPool.size());
    stringPool.emplace_back(str);
    stringIndex.emplace(stringPool.back(), index);
    return index;
}

int32_t TbXmlSerializer::MatchValueIndex(double value) {
    auto it = valueIndex.find(value);
    if (it != valueIndex.end()) return it->second;
    if (valuePool.size() >= static_cast<size_t>(INT32_MAX)) throw TbXmlError("too many distinct numbers");
    int32_t index = static_cast<int32_t>(valuePool.size());
    valuePool.push_back(value);
    valueIndex.emplace(value, index);
    return index;
}

// Gives nullptr when no template has this id. The pointer refers to the serializer's own entry, so
// it must not be kept across another SerializeXmlString, which clears the list.
const TbXmlNodeTemplate* TbXmlSerializer::GetNodeTemplate(uint16_t templateId) const {
    for (const TbXmlNodeTemplate& t : nodeTemplates) {
        if (t.id == templateId) return &t;
    }
    return nullptr;
}

// Names are compared in order, so <a x="1" y="2"> and <a y="2" x="1"> need two templates. Kinds
// count as well: x="1" and x="abc" differ, because one index points into the number pool and the
// other into the string pool.
bool TbXmlSerializer::XmlNodeMatchTemplate(const pugi::xml_node& xmlNode,
                                           const TbXmlNodeTemplate& nodeTemplate) {
    if (nodeTemplate.name != xmlNode.name()) return false;
    size_t p = 0;
    for (const pugi::xml_attribute& a : xmlNode.attributes()) {
        if (p >= nodeTemplate.attributeNames.size() || nodeTemplate.attributeNames[p] != a.name())
            return false;
        double unused;
        auto kind =
            DoubleTryParse(a.value(), unused) ? TB_XML_ATTRIBUTE_TYPE::DOUBLE : TB_XML_ATTRIBUTE_TYPE::STRING;
        if (nodeTemplate.attributeTypes[p] != kind) return false;
        ++p;
    }
    // Refuses an element that has only the first part of the template's attributes: x alone
    // against x, y ends with p = 1, not 2.
    return p == nodeTemplate.attributeNames.size();
}

uint16_t TbXmlSerializer::GetNodeTemplate(const pugi::xml_node& xmlNode) {
    auto found = templatesByName.find(std::string_view(xmlNode.name()));
    if (found == templatesByName.end())
        found = templatesByName.emplace(xmlNode.name(), std::vector<uint16_t>()).first;
    std::vector<uint16_t>& sameName = found->second;
    // Only templates of the same element name are tried. Ids equal positions in nodeTemplates,
    // since both grow by one together, so the id can be used as an index here.
    for (uint16_t id : sameName) {
        if (XmlNodeMatchTemplate(xmlNode, nodeTemplates[id])) return id;
    }
    if (nodeTemplates.size() >= kMaxIds) {
        throw TbXmlError("more than 65535 element shapes (name, attribute names and kinds)");
    }
    TbXmlNodeTemplate& t = nodeTemplates.emplace_back();
    t.id = nodeTemplateIdInc++;
    t.name = xmlNode.name();
    for (const pugi::xml_attribute& a : xmlNode.attributes()) {
        double unused;
        t.attributeTypes.push_back(DoubleTryParse(a.value(), unused) ? TB_XML_ATTRIBUTE_TYPE::DOUBLE
                                                                     : TB_XML_ATTRIBUTE_TYPE::STRING);
        t.attributeNames.emplace_back(a.name());
    }
    sameName.push_back(t.id);
    return t.id;
}

size_t TbXmlSerializer::ProcessXmlNode(Node& parentNode, const pugi::xml_node& xmlNode) {
    uint16_t templateId = GetNodeTemplate(xmlNode);
    // Stops the 65536th element. The count still fits 16 bits, and nodeIdInc cannot wrap and give
    // an id twice.
    if (nodes.size() >= kMaxIds) throw TbXmlError("more than 65535 elements");
    if (parentNode.childrenIds.size() >= kMaxIds) {
        throw TbXmlError(std::string("more than 65535 child elements in one element, under <") +
                         xmlNode.parent().name() + ">");
    }
    // Fill the node before it goes into the list: parentNode may be an element of that list.
    Node node;
    node.id = nodeIdInc++;
    node.templateId = templateId;
    // Must happen before nodes.push_back, which may move the list and leave parentNode dangling.
    // Parents are processed first, so a child's id is larger than its parent's, as the reader
    // demands: for a(b(c), d) the ids are 0, 1, 2, 3 and a lists 1 and 3.
    parentNode.childrenIds.push_back(node.id);
    for (const pugi::xml_attribute& a : xmlNode.attributes()) {
        double number;
        // The index alone does not tell which pool it belongs to; the kind stored in the template
        // does. The parse here therefore has to give the same answer as the one that chose the
        // template.
        node.attributeValues.push_back(DoubleTryParse(a.value(), number) ? MatchValueIndex(number)
                                                                         : MatchStringIndex(a.value()));
    }
    nodes.push_back(std::move(node));
    return nodes.size() - 1;
}

std::optional<std::vector<uint8_t>> TbXmlSerializer::SerializeXmlString(std::string_view xmlString) {
    // Empty input gives no bytes and no error. Input that holds only comments does reach the "no
    // document element" error below.
    if (xmlString.empty()) return std::nullopt;
    // Also removes what a previous call left behind when it threw halfway. The two counters have
    // to restart together with the lists, because ids double as positions.
    nodeTemplates.clear();
    nodes.clear();
    stringPool.clear();
    valuePool.clear();
    stringIndex.clear();
    valueIndex.clear();
    templatesByName.clear();
    nodeIdInc = 0;
    nodeTemplateIdInc = 0;

    pugi::xml_document document;
    // Parsed as a fragment so that text and elements outside the document element stay in the
    // tree and can be refused below (the plain mode drops such text without a word).
    pugi::xml_parse_result parsed = document.load_buffer(xmlString.data(), xmlString.size(),
                                                         pugi::parse_default | pugi::parse_fragment);
    if (!parsed) {
        int line = 0;
        int column = 0;
        LineAndColumn(xmlString, static_cast<size_t>(parsed.offset), line, column);
        throw TbXmlError(std::string(parsed.description()), parsed.offset, line, column);
    }

    // The file holds one tree under node 0; a second top-level element would be written but
    // never reached by a reader, so it is refused rather than lost.
    pugi::xml_node documentElement;
    for (const pugi::xml_node& child : document.children()) {
        if (IsText(child)) {
            ptrdiff_t at = child.offset_debug();
            size_t offset = at > 0 ? static_cast<size_t>(at) : 0;
            while (offset < xmlString.size() && IsSpace(xmlString[offset])) ++offset;
            throw ErrorAt(xmlString, offset,
                          documentElement ? "content after the document element: text"
                                          : "text before the document element");
        }
        if (child.type() != pugi::node_element) continue;
        if (!documentElement) {
            documentElement = child;
            continue;
        }
        throw ErrorAt(xmlString, ElementOffset(xmlString, child),
                      std::string("content after the document element: <") + child.name() + ">");
    }
    // Reported at the end of the input, where the parser ran out of content.
    if (!documentElement) throw ErrorAt(xmlString, xmlString.size(), "no document element");

    // Depth-first in document order, a parent before its children, without recursion so that
    // deeply nested input cannot exhaust the stack. Texts are walked with the elements, so that
    // a text enters the string pool where the document has it (after the texts of the child
    // elements before it). Positions, not references, because nodes grows meanwhile.
    Node root;
    struct Pending {
        size_t parent;  // position in nodes, or npos for the synthetic root
        pugi::xml_node child;
    };
    // No real position can have this value, since nodes holds at most 65535 entries.
    constexpr size_t kRoot = static_cast<size_t>(-1);
    std::vector<Pending> stack;
    auto pushChildren = [&stack](size_t parent, const pugi::xml_node& of) {
        size_t at = stack.size();
        for (const pugi::xml_node& child : of.children()) {
            if (child.type() == pugi::node_element || IsText(child)) stack.push_back({parent, child});
        }
        // Reverses only the children just added, so that the first one is on top. Children b,
        // text, c lie on the stack as c, text, b; b is taken first, and its whole subtree is
        // finished before the text is looked at.
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(at), stack.end());
    };
    if (documentElement) stack.push_back({kRoot, documentElement});
    while (!stack.empty()) {
        // Copied, because pushChildren adds to the stack later in this round and may move its
        // storage.
        Pending next = stack.back();
        stack.pop_back();
        // The parent of a text is a real node, as only the document element is pushed with kRoot.
        // A dropped later text does not enter the string pool either, so no unused entry is
        // written.
        if (IsText(next.child)) {
            // An element keeps its first text; later ones are dropped.
            if (nodes[next.parent].text < 0) nodes[next.parent].text = MatchStringIndex(next.child.value());
            continue;
        }
        // Comes before ProcessXmlNode, so templates and pools see elements with distinct attribute
        // names only.
        CheckAttributes(xmlString, next.child);
        size_t at = ProcessXmlNode(next.parent == kRoot ? root : nodes[next.parent], next.child);
        pushChildren(at, next.child);
    }

    std::vector<uint8_t> bytes;
    Serialize(bytes);
    return bytes;
}

// The order of the sections is the file layout and has to match DeserializeXmlBytes. It runs after
// the walk because each count stands in front of its records. The casts to 16 bits lose nothing,
// as both lists are limited to kMaxIds while they are built. The bytes are appended to what
// binaryWriter already holds.
void TbXmlSerializer::Serialize(std::vector<uint8_t>& binaryWriter) const {
    WriteU16(binaryWriter, static_cast<uint16_t>(nodeTemplates.size()));
    for (const TbXmlNodeTemplate& t : nodeTemplates) SerializeNodeTemplate(binaryWriter, t);
    WriteU16(binaryWriter, static_cast<uint16_t>(nodes.size()));
    for (const Node& n : nodes) SerializeNode(binaryWriter, n);
    SerializeStirngPool(binaryWriter);
    SerializeValuePool(binaryWriter);
}

void TbXmlSerializer::SerializeNodeTemplate(std::vector<uint8_t>& binaryWriter,
                                            const TbXmlNodeTemplate& nodeTemplate) const {
    WriteU16(binaryWriter, nodeTemplate.id);
    WriteText(binaryWriter, nodeTemplate.name);
    WriteU16(binaryWriter, static_cast<uint16_t>(nodeTemplate.attributeNames.size()));
    // First all names, then all kinds, not in pairs; the reader fills its two lists in the same
    // way.
    for (const std::string& name : nodeTemplate.attributeNames) WriteText(binaryWriter, name);
    for (TB_XML_ATTRIBUTE_TYPE kind : nodeTemplate.attributeTypes)
        WriteU8(binaryWriter, static_cast<uint8_t>(kind));
}

void TbXmlSerializer::SerializeNode(std::vector<uint8_t>& binaryWriter, const Node& node) const {
    WriteU16(binaryWriter, node.id);
    WriteU16(binaryWriter, node.templateId);
    WriteU16(binaryWriter, static_cast<uint16_t>(node.childrenIds.size()));
    for (uint16_t child : node.childrenIds) WriteU16(binaryWriter, child);
    // No count is written before the values: the reader takes it from the template, which is why
    // templates come first in the file. The smallest node, without children, attributes or text,
    // takes 2 + 2 + 2 + 1 = 7 bytes.
    for (int32_t v : node.attributeValues) WriteI32(binaryWriter, v);
    if (node.text < 0) {
        WriteU8(binaryWriter, 0);
    } else {
        WriteU8(binaryWriter, 1);
        WriteI32(binaryWriter, node.text);
    }
}

void TbXmlSerializer::SerializeStirngPool(std::vector<uint8_t>& binaryWriter) const {
    // The size fits an int32_t because MatchStringIndex refuses to grow the pool past INT32_MAX.
    // Entries are written in index order, since their position is the only link from the nodes.
    WriteI32(binaryWriter, static_cast<int32_t>(stringPool.size()));
    for (const std::string& s : stringPool) WriteText(binaryWriter, s);
}

void TbXmlSerializer::SerializeValuePool(std::vector<uint8_t>& binaryWriter) const {
    // MatchValueIndex keeps this count within an int32_t in the same way. Each number takes 8
    // bytes, the record size the reader checks the count against.
    WriteI32(binaryWriter, static_cast<int32_t>(valuePool.size()));
    for (double v : valuePool) WriteF64(binaryWriter, v);
}

}  // namespace game
