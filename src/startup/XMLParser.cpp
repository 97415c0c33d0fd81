#include "startup/XMLParser.h"

#include <charconv>

namespace game {

int XMLNodeList::Push(std::shared_ptr<XMLNode> node) {
    items_.push_back(std::move(node));
    return static_cast<int>(items_.size());
}

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
    if (items_.empty()) return nullptr;
    std::shared_ptr<XMLNode> last = std::move(items_.back());
    items_.pop_back();
    return last;
}

XMLNode::~XMLNode() {
    // Children held only by this tree are detached into a work list and released one level at
    // a time, so a deeply nested document cannot overflow the stack on destruction.
    std::vector<std::shared_ptr<XMLNode>> pending;
    auto detach = [&pending](XMLNode& n) {
        for (auto& [key, value] : n.entries_) {
            auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(&value);
            if (!list || !*list || list->use_count() != 1) continue;
            for (auto& child : (*list)->items_) pending.push_back(std::move(child));
            (*list)->items_.clear();
        }
    };
    detach(*this);
    while (!pending.empty()) {
        std::shared_ptr<XMLNode> n = std::move(pending.back());
        pending.pop_back();
        if (n && n.use_count() == 1) detach(*n);
    }
}

const XMLNode::Value* XMLNode::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

namespace {

bool ParsePosition(std::string_view part, size_t& out) {
    if (part.empty()) return false;
    for (char c : part)
        if (c < '0' || c > '9') return false;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    return ec == std::errc() && ptr == part.data() + part.size();
}

}  // namespace

XMLObject XMLNode::GetObject(std::string_view path) const {
    const XMLNode* node = this;
    const XMLNodeList* list = nullptr;
    bool expectKey = true;
    size_t start = 0;
    while (true) {
        size_t stop = path.find(XMLParser::GT, start);
        std::string_view part = path.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        if (expectKey) {
            const Value* v = node->Find(std::string(part));
            if (!v) return {};
            if (auto* l = std::get_if<std::shared_ptr<XMLNodeList>>(v)) {
                if (!*l) return {};
                list = l->get();
                expectKey = false;
            } else if (auto* s = std::get_if<std::string>(v)) {
                return {XMLObject::Kind::Text, s, nullptr, nullptr};
            } else if (auto* t = std::get_if<XMLText>(v)) {
                return {XMLObject::Kind::TextBuilder, &t->text, nullptr, nullptr};
            } else {
                return {XMLObject::Kind::True, nullptr, nullptr, nullptr};
            }
        } else {
            size_t pos = 0;
            if (!ParsePosition(part, pos) || pos >= list->Count()) return {};
            node = list->At(pos);
            list = nullptr;
            expectKey = true;
        }
        if (stop == std::string_view::npos) break;
        start = stop + 1;
    }
    if (list) return {XMLObject::Kind::List, nullptr, list, nullptr};
    return {XMLObject::Kind::Node, nullptr, nullptr, node};
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    XMLObject o = GetObject(path);
    return o.kind == XMLObject::Kind::List ? o.list : nullptr;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    XMLObject o = GetObject(path);
    return o.kind == XMLObject::Kind::Node ? o.node : nullptr;
}

std::optional<std::string> XMLNode::GetValue(std::string_view path) const {
    XMLObject o = GetObject(path);
    if (o.kind == XMLObject::Kind::Text || o.kind == XMLObject::Kind::TextBuilder) return *o.text;
    return std::nullopt;
}

std::shared_ptr<XMLNode> XMLParser::Parse(std::string_view s) const {
    auto root = std::make_shared<XMLNode>();
    (*root)["_text"] = XMLText{};
    std::shared_ptr<XMLNode> current = root;
    std::vector<std::shared_ptr<XMLNode>> parents;
    std::string nodeName, attrName, attrValue, text;
    bool inPI = false, inComment = false, inCDATA = false, inElement = false;
    bool collectingName = false, collectingAttrName = false, collectingAttrValue = false, inQuotes = false;

    const size_t n = s.size();
    auto at = [&](size_t k) { return k < n ? s[k] : '~'; };
    auto appendText = [&] {
        std::get<XMLText>((*current)["_text"]).text += text;
        text.clear();
    };
    auto popParent = [&] {
        // A closing tag with no open element leaves the root current.
        if (parents.empty()) return;
        current = std::move(parents.back());
        parents.pop_back();
    };
    auto storeAttribute = [&](bool emptyIsTrue) {
        XMLNode::Value v = std::string(attrValue);
        if (emptyIsTrue && attrValue.empty()) v = true;
        (*current)["@" + attrName] = std::move(v);
        collectingAttrName = collectingAttrValue = inQuotes = false;
    };
    auto isQuote = [](char c) { return c == QUOTE || c == QUOTE2; };

    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        const char next = at(i + 1);
        const char after = at(i + 2);
        const char prev = i == 0 ? '~' : s[i - 1];

        if (inPI) {  // 1
            if (c == QMARK && next == GT) {
                inPI = false;
                ++i;
            }
            continue;
        }
        if (!inQuotes && c == LT && next == QMARK) {  // 2
            inPI = true;
            continue;
        }
        if (inComment) {  // 3
            if (prev == DASH && c == DASH && next == GT) {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (!inQuotes && c == LT && next == EXCLAMATION) {  // 4
            if (i + 9 < n && s.substr(i, 9) == "<![CDATA[") {
                inCDATA = true;
                i += 8;
            } else {
                inComment = true;
            }
            continue;
        }
        if (inCDATA) {  // 5
            if (c == SQR && next == SQR && after == GT) {
                inCDATA = false;
                i += 2;
            } else {
                text += c;
            }
            continue;
        }
        if (inElement && collectingName) {  // 6
            if (c != SPACE && c != GT) {
                nodeName += c;
                continue;
            }
            collectingName = false;
            if (c == GT) inElement = false;
            appendText();
            if (!nodeName.empty() && nodeName[0] == SLASH) {
                popParent();
            } else {
                auto node = std::make_shared<XMLNode>();
                (*node)["_text"] = XMLText{};
                (*node)["_name"] = nodeName;
                XMLNodeList* list = nullptr;
                if (!current->Contains(nodeName)) {
                    auto fresh = std::make_shared<XMLNodeList>();
                    list = fresh.get();
                    (*current)[nodeName] = std::move(fresh);
                } else if (auto* l = std::get_if<std::shared_ptr<XMLNodeList>>(&(*current)[nodeName])) {
                    list = l->get();
                }
                // Otherwise the name's entry holds a value ("_text", "_name", an attribute):
                // the element is still read, so its content and closing tag stay in step,
                // but it is not listed under that name.
                if (list) list->Push(node);
                parents.push_back(current);
                current = std::move(node);
            }
            nodeName.clear();
            continue;
        }
        if (inElement && !inQuotes) {  // 7
            if (c == SLASH && next == GT) {
                if (collectingAttrName || collectingAttrValue) storeAttribute(true);
                popParent();
                ++i;
                inElement = false;
                continue;
            }
            if (c == GT) {
                if (collectingAttrName || collectingAttrValue) storeAttribute(false);
                inElement = false;
                continue;
            }
        }
        if (inElement) {  // 8
            if (collectingAttrName) {
                if (c == SPACE || c == EQUALS) {
                    collectingAttrName = false;
                    collectingAttrValue = true;
                } else {
                    attrName += c;
                }
            } else if (collectingAttrValue) {
                if (isQuote(c) && !inQuotes) {
                    inQuotes = true;
                } else if (inQuotes && !isQuote(c)) {
                    attrValue += c;
                } else if (inQuotes || c == SPACE) {
                    storeAttribute(false);
                }
            } else if (c != SPACE) {
                attrName.clear();
                attrValue.clear();
                attrName += c;
                collectingAttrName = true;
            }
            continue;
        }
        if (c == LT) {  // 9
            inElement = true;
            collectingName = true;
            continue;
        }
        text += c;  // 10
    }
    return root;
}

}  // namespace game
