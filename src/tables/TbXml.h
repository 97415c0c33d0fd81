#pragma once
// The binary XML table document: every game-rule table and the message configuration
// "function-config" ship in this form. A document keeps the element tree, the attributes and
// the first text of each element; each distinct text and number is stored once in a pool and
// elements of one shape share a node template.
//
// Reading: fetch the resource's bytes, call TbXml::Load (or TryLoad), take docNode, ask it for
// the row elements with GetNodes("Table/Row") and read each row with the typed getters.
// The reader needs nothing but the bytes (no engine); TbXmlSerializer.h is the writer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace game {

class TbXml;

// The kind of an attribute value (one byte in the file). Every kind other than DOUBLE is read as
// STRING.
enum class TB_XML_ATTRIBUTE_TYPE : uint8_t { DOUBLE = 0, STRING = 1 };

// A table file or XML source that cannot be read or converted. line and column are 1-based and
// set only where an XML parser reported them (0 otherwise); offset is the byte position of the
// fault in the input, -1 when unknown.
class TbXmlError : public std::runtime_error {
public:
    explicit TbXmlError(const std::string& message, int64_t offset = -1, int line = 0, int column = 0)
        : std::runtime_error(message), offset(offset), line(line), column(column) {}
    int64_t offset;
    int line;
    int column;
};

// Name lookup without building a std::string for each query.
struct TbXmlNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// The shape shared by elements with the same name, attribute names and value kinds.
struct TbXmlNodeTemplate {
    uint16_t id = 0;
    std::string name;                          // the element name
    std::vector<std::string> attributeNames;   // in source order
    // Name -> position in attributeNames; a later duplicate name overwrites an earlier one.
    std::unordered_map<std::string, int32_t, TbXmlNameHash, std::equal_to<>> attributeNameIndexMapping;
    std::vector<TB_XML_ATTRIBUTE_TYPE> attributeTypes;  // one per position

    // Position of the attribute of that exact name, or -1; same answers as the map. Uses the
    // open-addressing index below when it is built (a short hash and usually one comparison:
    // loaders make one lookup per attribute per row), the map otherwise.
    int32_t FindAttribute(std::string_view attributeName) const;
    // Builds that index from attributeNames (the reader does this for every template).
    void BuildAttributeLookup();

    struct LookupSlot {
        uint32_t hash = 0;
        int32_t position = -1;  // -1: empty
        uint32_t length = 0;    // of the name
        TB_XML_ATTRIBUTE_TYPE kind = TB_XML_ATTRIBUTE_TYPE::STRING;
        char bytes[19] = {};    // the name itself when it fits, so a hit reads nothing else
    };
    std::vector<LookupSlot> attributeLookup;  // power-of-two size, at most half full
    uint8_t lookupShift = 32;                 // 32 - log2(size): a hash's top bits pick its slot
    // The same keys by position (position -1 where a later duplicate name hides the attribute).
    // Loaders read a row's attributes in the same order for every row, so the position after
    // the last one found is tried first, with one comparison and no hashing.
    std::vector<LookupSlot> attributeKeys;
    struct LookupHint {
        // Only ever a guess, checked before use; relaxed atomics keep concurrent readers sound.
        mutable std::atomic<uint32_t> next{0};
        LookupHint() = default;
        LookupHint(const LookupHint&) {}
        LookupHint& operator=(const LookupHint&) { return *this; }
    } lookupHint;
};

// An attribute value as GetValue returns it: nothing (no such attribute), a number, or a text
// (a view into the document's string pool, valid while the document lives).
using TbXmlValue = std::variant<std::monostate, double, std::string_view>;

// One element. Nodes belong to their document and are handed out as const pointers; they stay
// valid as long as the document.
class TbXmlNode {
public:
    // (Ordered for packing: a large table holds tens of thousands of nodes.)
    std::span<const uint16_t> childrenIds;     // child node ids in document order; empty for none
    std::span<const int32_t> attributeValues;  // pool indexes, one per attribute of the template
    const TbXml* tbXml = nullptr;              // the owning document
    int32_t text = -1;                         // string pool index of the element's text, or -1
    uint16_t id = 0;
    uint16_t templateId = 0;

    // Descendants matching a "/"-separated path of element names: the first segment is matched
    // against this node's children, each further segment against the children of the previous
    // match; only the elements at the last segment are returned, in document order. Empty when
    // the path is empty or nothing matches (an empty segment matches nothing).
    std::vector<const TbXmlNode*> GetNodes(std::string_view path) const;

    // The element's name (its template's name); empty for the document's synthetic root.
    std::string_view GetName() const;
    // The element's first text, or the empty text when it has none.
    std::string GetText() const;
    // The attribute's value, or monostate when the node has no attribute of that exact name.
    TbXmlValue GetValue(std::string_view name) const;

    // Typed getters. A missing attribute gives the empty text, 0 or false.
    // Text: a text as it is; a number in the general format with up to 15 significant digits
    // (7.0 -> "7", 12.50 -> "12.5", 1e15 -> "1E+15").
    std::string GetStringValue(std::string_view name) const;
    // Numbers: a text attribute gives 0. Integer getters truncate toward zero.
    double GetDoubleValue(std::string_view name) const;
    float GetFloatValue(std::string_view name) const;      // rounded to single precision
    int32_t GetIntValue(std::string_view name) const;      // clamped to the int32 range; NaN gives 0
    uint32_t GetUIntValue(std::string_view name) const;    // negative gives 0; clamped above
    int16_t GetShortValue(std::string_view name) const;    // as GetIntValue, then the low 16 bits
    uint16_t GetUShortValue(std::string_view name) const;  // as GetShortValue, read unsigned
    uint8_t GetByteValue(std::string_view name) const;     // as GetIntValue, then the low 8 bits
    // A number is true unless, in single precision, its magnitude is below 8 times the smallest
    // normal float (so 0 is false); a text is true only for exactly "true".
    bool GetBooleanValue(std::string_view name) const;
};

// A binary XML document. It owns its templates, nodes and pools; nodes point back to it, so a
// document is never copied or moved (Load hands it out in a unique_ptr).
class TbXml {
public:
    TbXml();
    TbXml(const TbXml&) = delete;
    TbXml& operator=(const TbXml&) = delete;

    // Reads a document from the bytes of a table file. Empty bytes give nullptr without an
    // error. Bytes that are not a sound document (they end early, a count claims more records
    // than the bytes hold, a template id, child id or pool index is out of range, the element
    // tree is not a tree) throw TbXmlError; no partial document is returned.
    static std::unique_ptr<TbXml> Load(std::span<const uint8_t> xmlBytes);
    // As Load, but a failure gives nullptr with the reason in error (cleared on success).
    static std::unique_ptr<TbXml> TryLoad(std::span<const uint8_t> xmlBytes, std::string& error);

    std::vector<TbXmlNodeTemplate> nodeTemplates;  // position == template id
    std::vector<TbXmlNode> nodes;                  // position == node id; node 0 is the document element
    std::vector<std::string> stringPool;           // attribute and element texts
    std::vector<double> valuePool;                 // numbers
    // Synthetic root, not in nodes: its only child is node 0 (none in a document without nodes).
    // All queries of a loader start here: docNode.GetNodes("Hero/Property").
    TbXmlNode docNode;

private:
    friend class TbXmlDeserializer;
    // Backing storage of the nodes' childrenIds and attributeValues spans.
    std::vector<uint16_t> childIdStore;
    std::vector<int32_t> valueIndexStore;
    uint16_t docChildren[1] = {0};
};

}  // namespace game
