// The table reader on arbitrary bytes: loading either fails cleanly or gives a document whose
// every query, getter and printed form stays inside it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tables/TbXml.h"
#include "tables/TbXmlDump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto doc = game::TbXml::TryLoad(std::span<const uint8_t>(data, size), error);
    if (!doc) return 0;
    for (const game::TbXmlNode& node : doc->nodes) {
        (void)node.GetText();
        (void)node.GetName();
        const game::TbXmlNodeTemplate& t = doc->nodeTemplates[node.templateId];
        for (const std::string& name : t.attributeNames) {
            (void)node.GetStringValue(name);
            (void)node.GetIntValue(name);
            (void)node.GetUIntValue(name);
            (void)node.GetShortValue(name);
            (void)node.GetByteValue(name);
            (void)node.GetFloatValue(name);
            (void)node.GetBooleanValue(name);
        }
        (void)node.GetIntValue("missing");
    }
    (void)doc->docNode.GetIntValue("a");
    if (!doc->nodes.empty()) {
        // Paths built from the document's own names, so that queries really descend.
        std::string path;
        for (size_t i = 0; i < doc->nodes.size() && i < 4; ++i) {
            if (i) path += "/";
            path += std::string(doc->nodes[i].GetName());
            (void)doc->docNode.GetNodes(path);
        }
    }
    (void)game::TbXmlDump(*doc);
    return 0;
}
