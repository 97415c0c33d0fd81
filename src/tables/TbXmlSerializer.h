#pragma once
// Converts XML text into the binary table form that TbXml reads (see TbXmlDeserializer.h for
// the layout). Used offline by the table converter (tools/tbxml), never by the running client.
//
// Elements are numbered depth-first, a parent before its children, so node 0 is the document
// element. Elements with the same name, attribute names and value kinds, in the same order,
// share one template. Every distinct text and number is stored once, in the order the document
// meets them (an element's attributes, then its children in order, where a child element's
// subtree comes before a text that follows it). An element keeps its first text or CDATA child
// as its text; comments, declarations and processing instructions are
// dropped. An attribute value is a number when it passes DoubleTryParse, otherwise a text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/TbXml.h"

namespace pugi {
class xml_node;
}

namespace game {

class TbXmlSerializer {
public:
    // The file bytes of the XML text; nullopt for empty text. Malformed XML throws TbXmlError
    // with the parser's line and column; so does what the file could not hold without loss
    // (text or a second element outside the document element, an attribute given twice in one
    // element) and a document beyond the format's limits (more than 65,535 elements or
    // templates, or more than 65,535 child elements of one element).
    std::optional<std::vector<uint8_t>> SerializeXmlString(std::string_view xmlString);

    // The number test. Fails (value 0) for empty text and for text containing "," or "$";
    // otherwise succeeds when the whole text, white space around it allowed, is a finite decimal
    // number: optional sign, digits with an optional point and fraction, optional exponent
    // ("12", "-0.5", " 1e3 ", ".5"). Words such as "Infinity" or "NaN", hexadecimal and numbers
    // beyond the double range stay texts.
    static bool DoubleTryParse(std::string_view input, double& value);

    // Index of the first equal entry of the pool, appended when absent.
    int32_t MatchStringIndex(std::string_view str);
    int32_t MatchValueIndex(double value);
    // The template with that id, or nullptr.
    const TbXmlNodeTemplate* GetNodeTemplate(uint16_t templateId) const;
    // Appends the file layout of the lists below to binaryWriter.
    void Serialize(std::vector<uint8_t>& binaryWriter) const;

    // One element as written.
    struct Node {
        uint16_t id = 0;
        std::vector<uint16_t> childrenIds;
        uint16_t templateId = 0;
        std::vector<int32_t> attributeValues;
        int32_t text = -1;
    };

    // The document being converted (reset by each SerializeXmlString). The templates'
    // attributeNameIndexMapping stays empty: only the reader fills it.
    std::vector<TbXmlNodeTemplate> nodeTemplates;
    std::vector<Node> nodes;
    std::vector<std::string> stringPool;
    std::vector<double> valuePool;
    uint16_t nodeIdInc = 0;
    uint16_t nodeTemplateIdInc = 0;

private:
    // Adds one element (template, node, attribute values, text) under parentNode and returns
    // its node's position; its child elements are added by the caller.
    size_t ProcessXmlNode(Node& parentNode, const pugi::xml_node& xmlNode);
    // The first matching template in creation order, created when none matches.
    uint16_t GetNodeTemplate(const pugi::xml_node& xmlNode);
    static bool XmlNodeMatchTemplate(const pugi::xml_node& xmlNode, const TbXmlNodeTemplate& nodeTemplate);

    void SerializeNodeTemplate(std::vector<uint8_t>& binaryWriter,
                               const TbXmlNodeTemplate& nodeTemplate) const;
    void SerializeNode(std::vector<uint8_t>& binaryWriter, const Node& node) const;
    void SerializeStirngPool(std::vector<uint8_t>& binaryWriter) const;
    void SerializeValuePool(std::vector<uint8_t>& binaryWriter) const;

    // Lookups that give the same answers as a search of the lists, in constant time.
    std::unordered_map<std::string, int32_t, TbXmlNameHash, std::equal_to<>> stringIndex;
    std::unordered_map<double, int32_t> valueIndex;
    std::unordered_map<std::string, std::vector<uint16_t>, TbXmlNameHash, std::equal_to<>> templatesByName;
};

}  // namespace game
