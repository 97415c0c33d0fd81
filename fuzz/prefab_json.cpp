// Prefab and scene files, and component properties read from them, on arbitrary bytes: parsing
// must reject or accept, never crash, hang or overflow the stack.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/engine/Properties.h"

namespace {

void Walk(const engine::NodeDescription& node) {
    for (const auto& c : node.components) {
        const engine::Properties& p = c.properties;
        for (const std::string& key : p.Keys()) {
            (void)p.GetInt(key);
            (void)p.GetFloat(key);
            (void)p.GetVector3(key);
            (void)p.GetColor(key);
            (void)p.GetIntArray(key);
            (void)p.GetObjectArray(key);
            (void)p.GetGameObjectArray(key);
        }
    }
    for (const auto& child : node.children) Walk(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto prefab = engine::PrefabParser::ParsePrefab(text, "fuzz.prefab.json")) Walk(prefab->root);
    if (auto scene = engine::PrefabParser::ParseScene(text, "fuzz.scene.json"))
        for (const auto& root : scene->roots) Walk(root);
    return 0;
}
