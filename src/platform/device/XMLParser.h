#pragma once
// NSXMLParser: an event-driven reader of an XML document (over pugixml): the delegate hears
// the document start, each element's start (with its attributes in order) and end, the
// characters between, and the document end; a document that does not parse gives only the
// error (its description and offset), no element events.
// Main thread (any thread for a parser of its own).
#include <string>
#include <utility>
#include <vector>

namespace device {

class NSXMLParserDelegate {
public:
    virtual ~NSXMLParserDelegate() = default;
    virtual void parserDidStartDocument() {}
    virtual void didStartElement(const std::string& /*name*/,
                                 const std::vector<std::pair<std::string, std::string>>& /*attributes*/) {}
    virtual void foundCharacters(const std::string& /*text*/) {}
    virtual void didEndElement(const std::string& /*name*/) {}
    virtual void parserDidEndDocument() {}
    virtual void parseErrorOccurred(const std::string& /*error*/) {}
};

class NSXMLParser {
public:
    explicit NSXMLParser(std::string data) : data_(std::move(data)) {}
    NSXMLParserDelegate* delegate = nullptr;
    // False (after the error event) when the document does not parse.
    bool parse();

private:
    std::string data_;
};

}  // namespace device
