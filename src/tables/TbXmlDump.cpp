#include "tables/TbXmlDump.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/NumberFormat.h"

namespace game {

namespace {

void AppendEscaped(std::string& out, std::string_view s, bool attribute) {
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            // Parsers fold line ends and, in attributes, white space: keep them as references.
            case '\r': out += "&#13;"; break;
            case '\n': out += attribute ? "&#10;" : "\n"; break;
            case '\t': out += attribute ? "&#9;" : "\t"; break;
            default: out.push_back(c);
        }
    }
}

std::string NumberText(double v) {
    std::string text = FormatDouble(v);
    double back = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), back);
    if (res.ec != std::errc() || back != v) text = FormatGeneral(v, 17);
    return text;
}

bool BlankText(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void AppendText(std::string& out, std::string_view text) {
    // A blank text would be dropped as white space when read again; CDATA keeps it.
    if (BlankText(text) && text.find("]]>") == std::string_view::npos) {
        out += "<![CDATA[";
        out += text;
        out += "]]>";
    } else {
        AppendEscaped(out, text, false);
    }
}

// Indentation stops growing past a few levels: a deeply nested file must not print quadratically.
size_t Indent(size_t depth) { return std::min<size_t>(depth, 16) * 2; }

}  // namespace

std::string TbXmlDump(const TbXml& tbXml) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // Iterative walk: a damaged-but-loaded document is still a tree (the reader checks that),
    // and deep nesting must not exhaust the stack.
    struct Step {
        uint16_t node;
        size_t depth;
        bool close;
    };
    std::vector<Step> stack;
    for (auto it = tbXml.docNode.childrenIds.rbegin(); it != tbXml.docNode.childrenIds.rend(); ++it) {
        stack.push_back({*it, 0, false});
    }
    bool glued = false;  // the next start tag follows an element's text directly
    while (!stack.empty()) {
        Step step = stack.back();
        stack.pop_back();
        const TbXmlNode& node = tbXml.nodes[step.node];
        const TbXmlNodeTemplate& t = tbXml.nodeTemplates[node.templateId];
        if (step.close) {
            out.append(Indent(step.depth), ' ');
            out += "</" + t.name + ">\n";
            continue;
        }
        if (!glued) out.append(Indent(step.depth), ' ');
        glued = false;
        out += "<" + t.name;
        for (size_t p = 0; p < node.attributeValues.size(); ++p) {
            out += " " + t.attributeNames[p] + "=\"";
            size_t index = static_cast<size_t>(node.attributeValues[p]);
            if (t.attributeTypes[p] == TB_XML_ATTRIBUTE_TYPE::DOUBLE) {
                out += NumberText(tbXml.valuePool[index]);
            } else {
                AppendEscaped(out, tbXml.stringPool[index], true);
            }
            out += "\"";
        }
        bool hasText = node.text >= 0;
        if (!hasText && node.childrenIds.empty()) {
            out += " />\n";
            continue;
        }
        out += ">";
        if (hasText) AppendText(out, tbXml.stringPool[static_cast<size_t>(node.text)]);
        if (node.childrenIds.empty()) {
            out += "</" + t.name + ">\n";
            continue;
        }
        // White space between the text and the first child would become part of the text.
        if (hasText) {
            glued = true;
        } else {
            out += "\n";
        }
        stack.push_back({step.node, step.depth, true});
        for (auto it = node.childrenIds.rbegin(); it != node.childrenIds.rend(); ++it) {
            stack.push_back({*it, step.depth + 1, false});
        }
    }
    return out;
}

}  // namespace game
