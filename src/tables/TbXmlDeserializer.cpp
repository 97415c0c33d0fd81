/*
 * Decodes the bytes of a table file into a TbXml document in one forward pass. DeserializeXmlBytes
 * drives a bounds-checked reader through templates, nodes, strings and numbers. That order is
 * fixed: a node record does not say how many values it has, only its template does, and the pools
 * lie behind the nodes that point into them, so pool indexes are checked last. Nodes hold spans
 * into two stores reserved up front, and the checks against those reservations also keep the spans
 * valid. Texts and numbers are copied out, so the bytes may be released once the call returns.
 */
#include "tables/TbXmlDeserializer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace game {

// Every read checks the bytes left first, so a damaged file fails with the offset of the fault
// instead of reading past its end.
class TbXmlDeserializer::BinaryReader {
public:
    // Holds pointers into the bytes, not a copy, so the bytes must outlive the reader.
    explicit BinaryReader(std::span<const uint8_t> bytes)
        : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    int64_t Offset() const { return p_ - begin_; }

    // The offset is the current read position. A read that runs short reports the start of the
    // item, because the pointer moves only after the check; a value refused after reading reports
    // the position just behind it.
    [[noreturn]] void Fail(const std::string& what) const {
        throw TbXmlError("table bytes: " + what + " at offset " + std::to_string(Offset()), Offset());
    }
    // Fails unless count records of at least size bytes each fit in the bytes left.
    void NeedRecords(uint64_t count, uint64_t size, const char* what) const {
        // The product is taken in 64 bits. The largest count passed in is 2^31 - 1 and the largest
        // size is 8, so it cannot wrap and slip under the limit.
        if (count * size > Remaining()) {
            Fail(std::string(what) + " count " + std::to_string(count) + " exceeds the bytes left");
        }
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return *p_++;
    }
    uint16_t U16(const char* what) {
        Need(2, what);
        // The low byte comes first: 34 12 gives 0x1234.
        uint16_t v = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return v;
    }
    int32_t I32(const char* what) {
        Need(4, what);
        // Each byte is widened to uint32_t before its shift, since a byte of 0x80 or more shifted
        // by 24 as an int would run into the sign bit. FF FF FF FF becomes -1 in the final cast.
        uint32_t v = static_cast<uint32_t>(p_[0]) | (static_cast<uint32_t>(p_[1]) << 8) |
                     (static_cast<uint32_t>(p_[2]) << 16) | (static_cast<uint32_t>(p_[3]) << 24);
        p_ += 4;
        return static_cast<int32_t>(v);
    }
    // count little-endian u16 values appended to out.
    void U16s(size_t count, std::vector<uint16_t>& out, const char* what) {
        Need(count * 2, what);
        for (size_t i = 0; i < count; ++i, p_ += 2) out.push_back(static_cast<uint16_t>(p_[0] | (p_[1] << 8)));
    }
    void I32s(size_t count, std::vector<int32_t>& out, const char* what) {
        Need(count * 4, what);
        size_t at = out.size();
        // Grows the store within the capacity its caller has checked. A reallocation here would
        // leave the spans of earlier nodes dangling.
        out.resize(at + count);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out.data() + at, p_, count * 4);
            p_ += count * 4;
        } else {
            for (size_t i = 0; i < count; ++i) out[at + i] = I32(what);
        }
    }
    void F64s(size_t count, std::vector<double>& out, const char* what) {
        Need(count * 8, what);
        // Sets the size instead of appending, so out is expected to be empty, as the value pool of
        // a new document is.
        out.resize(count);
        for (size_t i = 0; i < count; ++i, p_ += 8) {
            uint64_t bits = 0;
            // Goes from the last byte to the first, so the first byte ends up lowest whatever the
            // byte order of the machine. 00 00 00 00 00 00 F0 3F gives 0x3FF0000000000000, which
            // is 1.0.
            for (int b = 7; b >= 0; --b) bits = (bits << 8) | p_[b];
            out[i] = std::bit_cast<double>(bits);
        }
    }
    // A length-prefixed UTF-8 text.
    std::string Text(const char* what) {
        uint32_t length = 0;
        // Seven bits per byte, lowest group first, with the high bit set while more follow. AC 02
        // gives 0x2C + (2 << 7) = 300. Five bytes cover 32 bits, so a sixth one is refused at
        // shift 35.
        for (int shift = 0;; shift += 7) {
            if (shift == 35) Fail(std::string(what) + " length is not a valid 7-bit number");
            uint8_t b = U8(what);
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the string is built, so a damaged length fails here instead of asking for
        // up to 4 GB.
        if (length > Remaining()) {
            Fail(std::string(what) + " of " + std::to_string(length) + " bytes exceeds the bytes left");
        }
        std::string s(reinterpret_cast<const char*>(p_), length);
        p_ += length;
        return s;
    }

private:
    void Need(size_t n, const char* what) const {
        if (n > Remaining()) Fail(std::string("bytes end inside ") + what);
    }

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
};

std::unique_ptr<TbXml> TbXmlDeserializer::DeserializeXmlBytes(std::span<const uint8_t> xmlBytes) {
    if (xmlBytes.empty()) return nullptr;
    auto tbXml = std::make_unique<TbXml>();
    BinaryReader reader(xmlBytes);

    // Smallest records: a template is id, empty name and count (5 bytes); a node is id,
    // template, child count and flag (7 bytes). Counts that cannot fit fail before allocating.
    uint16_t templateCount = reader.U16("template count");
    reader.NeedRecords(templateCount, 5, "template");
    tbXml->nodeTemplates.reserve(templateCount);
    for (int i = 0; i < templateCount; ++i) DeserializeNodeTemplate(reader, i, *tbXml);

    uint16_t nodeCount = reader.U16("node count");
    reader.NeedRecords(nodeCount, 7, "node");
    tbXml->nodes.reserve(nodeCount);
    // Both stores are reserved at a bound no sound file exceeds, so they never move and the
    // nodes' spans into them stay valid. In a tree every node but the first is a child exactly
    // once. Each value index takes 4 bytes of the file and no node has more values than the
    // widest template.
    tbXml->childIdStore.reserve(nodeCount);
    size_t widest = 0;
    for (const TbXmlNodeTemplate& t : tbXml->nodeTemplates) widest = std::max(widest, t.attributeNames.size());
    // With a widest template of 10 attributes, 100 nodes and 2000 bytes left, the bound is
    // min(1000, 500) = 500 indexes. The second term keeps a small file with large counts from
    // reserving far more than it can fill.
    valueCapacity = std::min<size_t>(widest * nodeCount, reader.Remaining() / 4);
    tbXml->valueIndexStore.reserve(valueCapacity);
    // Sized to the node count, which DeserializeNode also uses as the limit for child ids.
    // Assigning resets the marks of an earlier document read by the same object.
    hasParent.assign(nodeCount, 0);
    for (int i = 0; i < nodeCount; ++i) DeserializeNode(reader, i, *tbXml);

    DeserializeStringPool(reader, *tbXml);
    DeserializeValuePool(reader, *tbXml);

    CheckPoolIndexes(*tbXml);

    // The span points at the document's own one-element array, which holds id 0. The document sits
    // on the heap and is not movable, so this address and the nodes' back pointers stay good after
    // the unique_ptr is returned.
    tbXml->docNode.childrenIds = {tbXml->docChildren, nodeCount > 0 ? 1u : 0u};
    tbXml->docNode.text = -1;
    tbXml->docNode.templateId = 0;
    tbXml->docNode.tbXml = tbXml.get();
    return tbXml;
}

void TbXmlDeserializer::DeserializeNodeTemplate(BinaryReader& binaryReader, int /*index*/, TbXml& tbXml) {
    TbXmlNodeTemplate& t = tbXml.nodeTemplates.emplace_back();
    t.id = binaryReader.U16("template id");
    t.name = binaryReader.Text("template name");
    uint16_t attributeCount = binaryReader.U16("attribute count");
    // An element without attributes has no names or kind bytes in the file, and its lookup tables
    // stay empty.
    if (attributeCount == 0) return;
    // Each attribute needs at least an empty name and a kind byte.
    binaryReader.NeedRecords(attributeCount, 2, "attribute");
    t.attributeNames.reserve(attributeCount);
    t.attributeNameIndexMapping.reserve(attributeCount);
    for (int32_t p = 0; p < attributeCount; ++p) {
        t.attributeNames.push_back(binaryReader.Text("attribute name"));
        // With the names "a", "b", "a", the key "a" ends at position 2. All three names stay in
        // attributeNames, because each position still has its own kind and value index.
        t.attributeNameIndexMapping.insert_or_assign(t.attributeNames.back(), p);
    }
    t.attributeTypes.reserve(attributeCount);
    for (int p = 0; p < attributeCount; ++p) {
        uint8_t kind = binaryReader.U8("attribute kind");
        t.attributeTypes.push_back(kind == 0 ? TB_XML_ATTRIBUTE_TYPE::DOUBLE : TB_XML_ATTRIBUTE_TYPE::STRING);
    }
    t.BuildAttributeLookup();
}

void TbXmlDeserializer::DeserializeNode(BinaryReader& binaryReader, int index, TbXml& tbXml) {
    TbXmlNode& node = tbXml.nodes.emplace_back();
    node.text = -1;
    node.id = binaryReader.U16("node id");
    node.templateId = binaryReader.U16("node template id");
    uint16_t childCount = binaryReader.U16("child count");
    // Must come before the template is used: its attribute count below decides how many bytes
    // belong to this node, and CheckPoolIndexes later indexes by this id without a test.
    if (node.templateId >= tbXml.nodeTemplates.size()) {
        binaryReader.Fail("node " + std::to_string(index) + " has template id " +
                          std::to_string(node.templateId) + " of " +
                          std::to_string(tbXml.nodeTemplates.size()) + " templates");
    }
    if (childCount != 0) {
        binaryReader.NeedRecords(childCount, 2, "child");
        std::vector<uint16_t>& store = tbXml.childIdStore;
        // hasParent.size() is the node count and thus the reserved size of the store. Passing it
        // would move the store and break the spans handed to earlier nodes.
        if (store.size() + childCount > hasParent.size()) {
            binaryReader.Fail("node " + std::to_string(index) + " has more children than the document has nodes");
        }
        size_t first = store.size();
        binaryReader.U16s(childCount, store, "child ids");
        // Children come after their parent and have one parent each: the element tree stays a
        // tree, so queries and walks over a damaged file always end.
        for (size_t c = first; c < store.size(); ++c) {
            uint16_t child = store[c];
            // Since child <= index is refused, node 0 can be nobody's child and no chain of
            // children can lead back to an ancestor. If node 2 lists 5 and node 3 lists 5 again,
            // the mark set by node 2 makes node 3 fail.
            if (child >= hasParent.size() || child <= index || hasParent[child]) {
                binaryReader.Fail("node " + std::to_string(index) + " has child id " + std::to_string(child) +
                                  (child >= hasParent.size() ? " out of range" : " that is not a new later node"));
            }
            hasParent[child] = 1;
        }
        node.childrenIds = {store.data() + first, childCount};
    }
    size_t attributeCount = tbXml.nodeTemplates[node.templateId].attributeNames.size();
    if (attributeCount != 0) {
        std::vector<int32_t>& store = tbXml.valueIndexStore;
        // A sound file stays within valueCapacity, so exceeding it means the bytes cannot hold all
        // the values. The test comes before the append so that the store does not reallocate.
        if (store.size() + attributeCount > valueCapacity) binaryReader.Fail("bytes end inside attribute values");
        size_t first = store.size();
        binaryReader.I32s(attributeCount, store, "attribute values");
        node.attributeValues = {store.data() + first, attributeCount};
    }
    // The index follows only when the flag is 1. For any other flag no further bytes are read and
    // the text stays -1.
    if (binaryReader.U8("text flag") == 1) node.text = binaryReader.I32("text index");
    node.tbXml = &tbXml;
}

void TbXmlDeserializer::DeserializeStringPool(BinaryReader& binaryReader, TbXml& tbXml) {
    int32_t count = binaryReader.I32("string count");
    // Tested while still signed, since the cast below would turn -1 into 2^64 - 1 and the message
    // would show that number.
    if (count < 0) binaryReader.Fail("negative string count " + std::to_string(count));
    binaryReader.NeedRecords(static_cast<uint64_t>(count), 1, "string");
    tbXml.stringPool.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) tbXml.stringPool.push_back(binaryReader.Text("string"));
}

void TbXmlDeserializer::DeserializeValuePool(BinaryReader& binaryReader, TbXml& tbXml) {
    int32_t count = binaryReader.I32("value count");
    if (count < 0) binaryReader.Fail("negative value count " + std::to_string(count));
    binaryReader.NeedRecords(static_cast<uint64_t>(count), 8, "value");
    binaryReader.F64s(static_cast<size_t>(count), tbXml.valuePool, "values");
}

// These errors carry no byte offset, because the reader is already past the nodes by the time the
// pool sizes are known. The message names the node by position instead.
void TbXmlDeserializer::CheckPoolIndexes(const TbXml& tbXml) {
    const size_t strings = tbXml.stringPool.size();
    const size_t values = tbXml.valuePool.size();
    // Per template and position, the size of the pool its indexes point into; a negative index
    // compares as a huge unsigned one and fails the same test.
    std::vector<std::vector<uint32_t>> bounds(tbXml.nodeTemplates.size());
    // Computed once per template, so the loop over nodes needs one comparison per value. With 40
    // numbers and 200 strings, a template of kinds DOUBLE, STRING gets the bounds 40, 200; an
    // index of -1 compares as 4294967295 and fails both.
    for (size_t t = 0; t < bounds.size(); ++t) {
        for (TB_XML_ATTRIBUTE_TYPE kind : tbXml.nodeTemplates[t].attributeTypes) {
            bounds[t].push_back(static_cast<uint32_t>(kind == TB_XML_ATTRIBUTE_TYPE::DOUBLE ? values : strings));
        }
    }
    for (size_t i = 0; i < tbXml.nodes.size(); ++i) {
        const TbXmlNode& node = tbXml.nodes[i];
        const uint32_t* bound = bounds[node.templateId].data();
        for (size_t p = 0; p < node.attributeValues.size(); ++p) {
            if (static_cast<uint32_t>(node.attributeValues[p]) >= bound[p]) {
                const TbXmlNodeTemplate& t = tbXml.nodeTemplates[node.templateId];
                bool number = t.attributeTypes[p] == TB_XML_ATTRIBUTE_TYPE::DOUBLE;
                throw TbXmlError("table bytes: node " + std::to_string(i) + " attribute \"" + t.attributeNames[p] +
                                 "\" has " + (number ? "value" : "string") + " index " +
                                 std::to_string(node.attributeValues[p]) + " of " + std::to_string(bound[p]));
            }
        }
        // Unlike an attribute index, -1 is legal here and means no text, so the lower bound is
        // tested separately.
        if (node.text < -1 || (node.text >= 0 && static_cast<size_t>(node.text) >= strings)) {
            throw TbXmlError("table bytes: node " + std::to_string(i) + " has text index " + std::to_string(node.text) +
                             " of " + std::to_string(strings));
        }
    }
}

}  // namespace game
