#pragma once
// XMLParser: turns an XML text into a tree of keyed nodes in one pass over the characters,
// with no document model and no validation; values are then read with short path queries
// such as "ProductInfo>0>Property". It accepts a practical subset of XML and its handling of
// everything else is fixed (for instance "<a/>" is an element named "a/" that is never
// closed, and entities stay as written), because the files it reads are written for exactly
// that behaviour. It reads network text, so every look-ahead and every query position is
// bounds-checked: no input crashes it, and a bad query position gives none.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace game {

class XMLNode;

// The child elements of one name, in document order.
class XMLNodeList {
public:
    int Push(std::shared_ptr<XMLNode> node);  // appends; returns the new count
    std::shared_ptr<XMLNode> Pop();           // removes and returns the last node (null when empty)
    size_t Count() const { return items_.size(); }
    const XMLNode* At(size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }

private:
    friend class XMLNode;
    std::vector<std::shared_ptr<XMLNode>> items_;
};

// The character data of an element (its "_text" entry), collected as the parse goes.
struct XMLText {
    std::string text;
};

// What a path query finds. Pointers stay valid while the parsed tree lives.
struct XMLObject {
    enum class Kind { None, Text, TextBuilder, True, List, Node };
    Kind kind = Kind::None;
    const std::string* text = nullptr;  // Text and TextBuilder
    const XMLNodeList* list = nullptr;  // List
    const XMLNode* node = nullptr;      // Node
};

// One element: "_name", "_text", "@" + attribute name, and a list per child element name.
class XMLNode {
public:
    using Value = std::variant<std::string, XMLText, bool, std::shared_ptr<XMLNodeList>>;

    XMLNode() = default;
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;
    ~XMLNode();  // releases deep trees without deep recursion

    XMLObject GetObject(std::string_view path) const;
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const XMLNode* GetNode(std::string_view path) const;
    // A text result as it is, the collected text of a text builder, none otherwise.
    std::optional<std::string> GetValue(std::string_view path) const;

    const Value* Find(const std::string& key) const;
    Value& operator[](const std::string& key) { return entries_[key]; }
    bool Contains(const std::string& key) const { return entries_.count(key) != 0; }

private:
    std::unordered_map<std::string, Value> entries_;
};

class XMLParser {
public:
    static constexpr char LT = '<';
    static constexpr char GT = '>';
    static constexpr char SPACE = ' ';
    static constexpr char QUOTE = '"';
    static constexpr char QUOTE2 = '\'';
    static constexpr char SLASH = '/';
    static constexpr char QMARK = '?';
    static constexpr char EQUALS = '=';
    static constexpr char EXCLAMATION = '!';
    static constexpr char DASH = '-';
    static constexpr char SQR = ']';

    // The root node of the text (it has no "_name").
    std::shared_ptr<XMLNode> Parse(std::string_view content) const;
};

}  // namespace game
