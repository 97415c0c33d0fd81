#pragma once
// The node tree of a prefab or scene file, parsed but not yet built into objects.
//
// File forms (resources root relative):
//   <path>.prefab.json          one node
//   Scenes/<Name>.scene.json    { "name": "<Name>", "roots": [ node, ... ] }
// A node: { "name": "...", "active": true, "layer": "UI" or 5, "tag": "...",
//           "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//           "components": [ { "type": "UILabel", ...properties }, ... ],
//           "children": [ node, ... ] }
// Everything but "name" is optional. Parsing never throws: a file that is not JSON, or whose root
// is not of the right shape, gives nullopt; a bad field gives its default, a bad component or
// child is skipped; each with a logged error naming the file and the node path (and the
// component index).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Properties.h"

namespace engine {

struct ComponentDescription {
    std::string type;       // the registered component type name
    int index = 0;          // position in the node's "components" array (for messages)
    Properties properties;  // the component's whole object, "type" included
};

struct NodeDescription {
    std::string name;
    std::string path;  // from the prefab root, "Root/Child/Leaf" (for messages and references)
    bool active = true;
    std::string layerName;  // a layer given by name ("UI"); empty when given by number or absent
    int layer = 0;          // a layer given by number
    std::string tag = "Untagged";
    Vector3 position = Vector3::zero;
    Vector3 rotation = Vector3::zero;  // Euler degrees
    Vector3 scale = Vector3::one;
    std::vector<ComponentDescription> components;
    std::vector<NodeDescription> children;
};

struct PrefabDescription {
    std::string file;  // the asset path it was read from, for messages
    NodeDescription root;
};

struct SceneDescription {
    std::string file;
    std::string name;
    std::vector<NodeDescription> roots;
};

class PrefabParser {
public:
    // file names the source in messages ("UI/Panel/LoadingPanel.prefab.json").
    static std::optional<PrefabDescription> ParsePrefab(std::string_view json, std::string_view file);
    static std::optional<SceneDescription> ParseScene(std::string_view json, std::string_view file);
    // Reads <path>.prefab.json through Resources; nullopt (logged) when missing or malformed.
    static std::optional<PrefabDescription> LoadPrefab(std::string_view path);
    // Reads Scenes/<name>.scene.json through Resources.
    static std::optional<SceneDescription> LoadScene(std::string_view name);
};

}  // namespace engine
