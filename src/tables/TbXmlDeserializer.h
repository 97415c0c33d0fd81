#pragma once
// Reads the bytes of a binary XML table file into a TbXml document in one forward pass.
//
// File layout (all little-endian, no header): template count (u16) and the templates, node
// count (u16) and the nodes, string count (i32) and the texts, value count (i32) and the
// numbers (binary64). Template: id u16, name, attribute count u16, the names, one kind byte
// each. Node: id u16, template id u16, child count u16, the child ids (u16), one i32 pool index
// per attribute of its template, a text flag byte (1: an i32 string pool index follows).
// A text is its UTF-8 byte length as a 7-bit variable-length integer, then the bytes.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tables/TbXml.h"

namespace game {

class TbXmlDeserializer {
public:
    // The document read from the bytes, or nullptr for empty bytes; throws TbXmlError for bytes
    // that are not a sound document (see TbXml::Load).
    std::unique_ptr<TbXml> DeserializeXmlBytes(std::span<const uint8_t> xmlBytes);

    class BinaryReader;  // bounds-checked little-endian reader over the bytes

private:
    // Each appends one record (or the pool) to the document; index is the record's position.
    void DeserializeNodeTemplate(BinaryReader& binaryReader, int index, TbXml& tbXml);
    void DeserializeNode(BinaryReader& binaryReader, int index, TbXml& tbXml);
    void DeserializeStringPool(BinaryReader& binaryReader, TbXml& tbXml);
    void DeserializeValuePool(BinaryReader& binaryReader, TbXml& tbXml);
    // Checks every pool index against the pools once they are read.
    void CheckPoolIndexes(const TbXml& tbXml);

    size_t valueCapacity = 0;        // reserved size of the document's value index store
    std::vector<uint8_t> hasParent;  // per node: already some node's child
};

}  // namespace game
