/*
 * Reads prefab and scene text into plain description structs, with no game object created. Text
 * goes through ParseJson, which rejects bad syntax and excessive nesting, and then through
 * Parser::ReadNode, which checks a node and calls itself for the children. The Load methods put
 * the file lookup and reading in front of the Parse methods. Each component keeps its own copy of
 * its JSON object, so the descriptions do not depend on the parsed document.
 */
#include "platform/engine/PrefabDescription.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/detail/PropertiesImpl.h"

namespace engine {

using json = nlohmann::ordered_json;

namespace {

// Deeper trees than this are refused: recursion on hostile files must stay bounded.
constexpr int kMaxDepth = 64;

// Carries the file name and kind for messages during one parse. It holds no state about the tree,
// so ReadNode gets path and depth as arguments.
struct Parser {
    std::string file;
    std::string kind = "Prefab";  // how messages name the file

    void Error(const std::string& where, const std::string& what) {
        Debug::LogError(kind + " \"" + file + "\": " + where + ": " + what);
    }

    static std::string Short(const json& v) {
        // The replace handler keeps dump from throwing on invalid UTF-8 while an error is being
        // reported. Longer text is cut to 57 bytes plus three dots, 60 in all.
        std::string t = v.dump(-1, ' ', false, json::error_handler_t::replace);
        return t.size() > 60 ? t.substr(0, 57) + "..." : t;
    }

    // An absent key gives def without a message. Two numbers are accepted as well: [10, 20] gives
    // (10, 20, 0), with z 0 whatever def holds. One non-number rejects the whole vector, so no
    // half-read value gets out.
    Vector3 ReadVector(const json& node, const char* key, const Vector3& def, const std::string& where) {
        auto it = node.find(key);
        if (it == node.end()) return def;
        const json& v = *it;
        if (v.is_array() && (v.size() == 3 || v.size() == 2)) {
            float f[3] = {0, 0, 0};
            bool ok = true;
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) ok = false;
                else f[i] = v[i].get<float>();
            }
            if (ok) return {f[0], f[1], f[2]};
        }
        Error(where, std::string("\"") + key + "\" must be [x, y, z], found " + Short(v));
        return def;
    }

    // nullopt when the node must be dropped (not an object, nameless, too deep).
    std::optional<NodeDescription> ReadNode(const json& node, const std::string& parentPath, int depth,
                                            const std::string& where) {
        // The root has depth 0, so depth 64 is the last one read.
        if (depth > kMaxDepth) {
            Error(where, "nodes nested deeper than " + std::to_string(kMaxDepth));
            return std::nullopt;
        }
        if (!node.is_object()) {
            Error(where, "a node must be an object, found " + Short(node));
            return std::nullopt;
        }
        NodeDescription out;
        auto name = node.find("name");
        // get_ref throws on a value of another type, so the is_string test has to come first.
        if (name == node.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            Error(where, "a node needs a non-empty \"name\"");
            return std::nullopt;
        }
        out.name = name->get<std::string>();
        // The slash separates names in a path, so a name holding one would make paths ambiguous.
        if (out.name.find('/') != std::string::npos) {
            Error(where, "node name \"" + out.name + "\" contains '/'");
            return std::nullopt;
        }
        out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        // Messages above use the caller's where, as the node's own path is known only from here
        // on.
        const std::string here = "node \"" + out.path + "\"";

        if (auto a = node.find("active"); a != node.end()) {
            if (a->is_boolean()) out.active = a->get<bool>();
            else Error(here, "\"active\" must be true or false, found " + Short(*a));
        }
        if (auto l = node.find("layer"); l != node.end()) {
            // The number is read as int64_t so that large values fail the range test instead of
            // being cut to an int first: 4294967301 would otherwise turn into 5. A name is not
            // looked up here but in BuildNode.
            if (l->is_string()) out.layerName = l->get<std::string>();
            else if (l->is_number_integer() && l->get<int64_t>() >= 0 && l->get<int64_t>() < 32) out.layer = l->get<int>();
            else Error(here, "\"layer\" must be a layer name or a number 0..31, found " + Short(*l));
        }
        if (auto t = node.find("tag"); t != node.end()) {
            if (t->is_string()) out.tag = t->get<std::string>();
            else Error(here, "\"tag\" must be a text, found " + Short(*t));
        }
        out.position = ReadVector(node, "position", Vector3::zero, here);
        out.rotation = ReadVector(node, "rotation", Vector3::zero, here);
        out.scale = ReadVector(node, "scale", Vector3::one, here);

        if (auto c = node.find("components"); c != node.end()) {
            if (!c->is_array()) {
                Error(here, "\"components\" must be an array, found " + Short(*c));
            } else {
                for (size_t i = 0; i < c->size(); ++i) {
                    const json& comp = (*c)[i];
                    const std::string at = here + ", component " + std::to_string(i);
                    if (!comp.is_object()) {
                        Error(at, "a component must be an object; skipped");
                        continue;
                    }
                    auto type = comp.find("type");
                    if (type == comp.end() || !type->is_string() || type->get_ref<const std::string&>().empty()) {
                        Error(at, "a component needs a \"type\"; skipped");
                        continue;
                    }
                    ComponentDescription d;
                    d.type = type->get<std::string>();
                    // The index counts skipped entries too: after one bad entry, the next
                    // component has index 1 though it is first in out.components.
                    d.index = static_cast<int>(i);
                    auto impl = std::make_unique<Properties::Impl>();
                    // The copy lets the properties outlive doc, which is gone once ParsePrefab or
                    // ParseScene returns.
                    impl->value = comp;
                    d.properties = Properties::FromImpl(std::move(impl));
                    d.properties.SetContext("Prefab \"" + file + "\": " + at + " (" + d.type + ")");
                    out.components.push_back(std::move(d));
                }
            }
        }
        if (auto ch = node.find("children"); ch != node.end()) {
            if (!ch->is_array()) {
                Error(here, "\"children\" must be an array, found " + Short(*ch));
            } else {
                for (size_t i = 0; i < ch->size(); ++i) {
                    // The child is named by its index here because its own name has not been
                    // checked yet.
                    auto child = ReadNode((*ch)[i], out.path, depth + 1, here + ", child " + std::to_string(i));
                    if (!child) {
                        if (depth + 1 > kMaxDepth) return std::nullopt;
                        continue;
                    }
                    out.children.push_back(std::move(*child));
                }
            }
        }
        return out;
    }
};

std::optional<json> ParseJson(std::string_view text, const std::string& file, const std::string& kind) {
    // Values nested deeper than this are refused before anything walks them recursively.
    constexpr int kMaxJsonDepth = 256;
    // Once set, the flag makes the callback refuse everything that follows. It is tested after the
    // parse because discarding values is no error for the parser: doc would just lack them.
    bool tooDeep = false;
    json::parser_callback_t limit = [&](int depth, json::parse_event_t, json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    json doc;
    try {
        doc = json::parse(text, limit);
    } catch (const json::exception& e) {
        Debug::LogError(kind + " \"" + file + "\": malformed JSON: " + e.what());
        return std::nullopt;
    }
    if (tooDeep) {
        Debug::LogError(kind + " \"" + file + "\": values nested deeper than " + std::to_string(kMaxJsonDepth));
        return std::nullopt;
    }
    return doc;
}

}  // namespace

std::optional<PrefabDescription> PrefabParser::ParsePrefab(std::string_view text, std::string_view file) {
    Parser p{std::string(file)};
    auto doc = ParseJson(text, p.file, p.kind);
    if (!doc) return std::nullopt;
    // The empty parent path makes the root's path its bare name, and its children get
    // "Root/Child". Unlike a bad child, a bad root leaves nothing to return.
    auto root = p.ReadNode(*doc, "", 0, "root");
    if (!root) return std::nullopt;
    return PrefabDescription{p.file, std::move(*root)};
}

std::optional<SceneDescription> PrefabParser::ParseScene(std::string_view text, std::string_view file) {
    Parser p{std::string(file), "Scene"};
    auto doc = ParseJson(text, p.file, p.kind);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        p.Error("root", "a scene must be an object { \"name\": ..., \"roots\": [...] }");
        return std::nullopt;
    }
    SceneDescription scene;
    scene.file = p.file;
    if (auto n = doc->find("name"); n != doc->end() && n->is_string()) scene.name = n->get<std::string>();
    auto roots = doc->find("roots");
    if (roots == doc->end()) return scene;  // an empty scene
    if (!roots->is_array()) {
        p.Error("root", "\"roots\" must be an array");
        return std::nullopt;
    }
    for (size_t i = 0; i < roots->size(); ++i) {
        // A root that cannot be read is left out and the others are kept, so a scene may end up
        // with fewer roots than its file lists.
        auto node = p.ReadNode((*roots)[i], "", 0, "root " + std::to_string(i));
        if (node) scene.roots.push_back(std::move(*node));
    }
    return scene;
}

std::optional<PrefabDescription> PrefabParser::LoadPrefab(std::string_view path) {
    // file is the resource-relative name used in messages and kept in the description; found is
    // the location actually read.
    const std::string file = std::string(path) + ".prefab.json";
    auto found = Resources::FindWithExtension(path, ".prefab.json");
    if (!found) {
        Debug::LogError("Prefab \"" + file + "\": no such prefab under " + Resources::Root().string());
        return std::nullopt;
    }
    auto text = AtomicFile::Read(*found);
    if (!text) {
        Debug::LogError("Prefab \"" + file + "\": cannot read " + found->string());
        return std::nullopt;
    }
    return ParsePrefab(*text, file);
}

std::optional<SceneDescription> PrefabParser::LoadScene(std::string_view name) {
    // The name "Main" leads to Scenes/Main.scene.json.
    const std::string path = "Scenes/" + std::string(name);
    const std::string file = path + ".scene.json";
    auto found = Resources::FindWithExtension(path, ".scene.json");
    if (!found) {
        Debug::LogError("Scene \"" + file + "\": no such scene under " + Resources::Root().string());
        return std::nullopt;
    }
    auto text = AtomicFile::Read(*found);
    if (!text) {
        Debug::LogError("Scene \"" + file + "\": cannot read " + found->string());
        return std::nullopt;
    }
    return ParseScene(*text, file);
}

}  // namespace engine
