/*
 * Parses the whole buffer into a pugixml tree first, then walks the tree and replays it as
 * delegate events. This is why a malformed document gives its error without any element event
 * before it. The tree lives only during parse, and the delegate gets strings copied from it.
 */
#include "platform/device/XMLParser.h"

#include <pugixml.hpp>

namespace device {

namespace {

// Goes depth first, so an element's start, its content and its end nest as in the document. Nodes
// other than elements and text are passed over.
void Walk(const pugi::xml_node& node, NSXMLParserDelegate& d, int depth) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_element: {
                std::vector<std::pair<std::string, std::string>> attributes;
                for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
                    attributes.emplace_back(a.name(), a.value());
                d.didStartElement(child.name(), attributes);
                // Bounds the recursion and so the stack. The root element is at depth 0; an
                // element at depth 256 still gets its start and end, but its content is not
                // reported.
                if (depth < 256) Walk(child, d, depth + 1);
                d.didEndElement(child.name());
                break;
            }
            case pugi::node_pcdata:
            case pugi::node_cdata: d.foundCharacters(child.value()); break;
            default: break;
        }
    }
}

}  // namespace

bool NSXMLParser::parse() {
    pugi::xml_document doc;
    // The extra flag keeps whitespace-only text when it is the only child of its element: "<a>
    // </a>" reports one space, while the indentation between elements is dropped.
    const pugi::xml_parse_result result =
        doc.load_buffer(data_.data(), data_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        if (delegate)
            delegate->parseErrorOccurred(std::string(result.description()) + " at offset " +
                                         std::to_string(result.offset));
        return false;
    }
    // Without a delegate, parse still tells whether the document is well formed.
    if (!delegate) return true;
    delegate->parserDidStartDocument();
    Walk(doc, *delegate, 0);
    delegate->parserDidEndDocument();
    return true;
}

}  // namespace device
