// function-config-check: checks the XML source of the message configuration before it ships.
//
//   function-config-check FILE.xml
//
// The client fails the load of "function-config" at a repeated server name or message id and
// keeps only the rows before it, so such a row must never reach a build. Refused, each as
// FILE:LINE:COLUMN: reason:
//   - no `config` document element, or no `protocols` element under it;
//   - a server name given twice among the `head` elements of one `protocols` element;
//   - within one `protocols` element's mappings: a message id written twice, or two ids with
//     the same key ("0xA002" and "40962" are both 40962, as the client keys them);
//   - a `protocol-processors` without `processor-mapping`, a mapping without `protocolId` or
//     with an empty one, an id "0x..." that is not a 32-bit hexadecimal number.
// Exit status 0 when the file passes, 1 when it does not (every fault is listed), 2 for a
// wrong call.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "net/ProtocolIdKey.h"

namespace {

struct Checker {
    std::string file;
    std::string text;
    int faults = 0;

    std::string Where(const pugi::xml_node& node) const {
        ptrdiff_t offset = node.offset_debug();
        int line = 1;
        size_t lineStart = 0;
        size_t end = offset > 0 ? static_cast<size_t>(offset) : 0;
        for (size_t i = 0; i < end && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // The parser gives an element's name; the column names its "<".
        size_t column = end - lineStart + (end > lineStart && text[end - 1] == '<' ? 0 : 1);
        return file + ":" + std::to_string(line) + ":" + std::to_string(column);
    }
    void Fault(const pugi::xml_node& node, const std::string& message) {
        std::cerr << Where(node) << ": " << message << "\n";
        ++faults;
    }

    void CheckHeads(const pugi::xml_node& group) {
        std::map<std::string, pugi::xml_node> names;
        for (const pugi::xml_node& head : group.children("head")) {
            std::string name = head.attribute("name").value();
            auto [at, added] = names.emplace(name, head);
            if (!added) Fault(head, "server " + name + " is configured twice (first at " + Where(at->second) + ")");
        }
    }

    void CheckMappings(const pugi::xml_node& group) {
        std::map<std::string, pugi::xml_node> ids;   // by the id as written
        std::map<std::string, pugi::xml_node> keys;  // by the client's key
        for (const pugi::xml_node& processors : group.children("protocol-processors")) {
            if (!processors.child("processor-mapping")) {
                Fault(processors, "protocol-processors without processor-mapping");
                continue;
            }
            for (const pugi::xml_node& mapping : processors.children("processor-mapping")) {
                pugi::xml_node idNode = mapping.child("protocolId");
                if (!idNode) {
                    Fault(mapping, "processor-mapping without protocolId");
                    continue;
                }
                std::string id = idNode.text().get();
                if (id.empty()) {
                    Fault(idNode, "empty protocolId (the client skips the mapping)");
                    continue;
                }
                std::optional<std::string> key = game::ProtocolIdKey(id);
                if (!key) {
                    Fault(idNode, "protocolId " + id + " is not a hexadecimal number");
                    continue;
                }
                if (auto [at, added] = ids.emplace(id, idNode); !added) {
                    Fault(idNode, "protocolId " + id + " is mapped twice (first at " + Where(at->second) + ")");
                    continue;
                }
                if (auto [at, added] = keys.emplace(*key, idNode); !added) {
                    Fault(idNode, "protocolId " + id + " is message " + *key + ", already mapped as " +
                                      at->second.text().get() + " at " + Where(at->second));
                }
            }
        }
    }

    void Check(const pugi::xml_document& document) {
        pugi::xml_node config = document.document_element();
        if (std::string_view(config.name()) != "config") {
            Fault(config, "the document element is not config");
            return;
        }
        if (!config.child("protocols")) {
            Fault(config, "no protocols element");
            return;
        }
        for (const pugi::xml_node& group : config.children("protocols")) {
            CheckHeads(group);
            CheckMappings(group);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-") && arg != "--help" && arg != "-h") {
            std::cerr << "function-config-check: unknown option \"" << arg << "\"\nusage: function-config-check FILE.xml\n";
            return 2;
        }
    }
    if (argc == 2 && std::string_view(argv[1]) == "-h") {
        std::cout << "usage: function-config-check FILE.xml\n";
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        (argc == 2 && std::string_view(argv[1]) == "--help" ? std::cout : std::cerr)
            << "usage: function-config-check FILE.xml\n";
        return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    Checker checker;
    checker.file = argv[1];
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::cerr << "function-config-check: " << checker.file << ": cannot read: " << std::strerror(errno) << "\n";
        return 1;
    }
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) checker.text.append(buffer, got);
    int readError = std::ferror(in) ? errno : 0;
    std::fclose(in);
    if (readError) {
        std::cerr << "function-config-check: " << checker.file << ": cannot read: " << std::strerror(readError)
                  << "\n";
        return 1;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(checker.text.data(), checker.text.size());
    if (!parsed) {
        std::cerr << "function-config-check: " << checker.file << ": not XML: " << parsed.description() << "\n";
        return 1;
    }
    checker.Check(document);
    if (checker.faults) {
        std::cerr << "function-config-check: " << checker.file << ": " << checker.faults
                  << (checker.faults == 1 ? " fault" : " faults") << "; the client would not load it whole\n";
        return 1;
    }
    return 0;
}
