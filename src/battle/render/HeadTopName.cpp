/*
 * Keeps a set of text meshes showing one string: writing goes to each present mesh, while colour
 * and read-back use the front entry alone, which makes the order of the prefab's list matter.
 */
#include "battle/render/HeadTopName.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeadTopName);

void HeadTopName::SetLabel(const std::string& str) {
    for (const auto& label : labels)
        if (label) label->text = str;
}

void HeadTopName::SetColor(const engine::Color& color) {
    if (!labels.empty() && labels.front()) labels.front()->color = color;
}

std::string HeadTopName::text() const {
    return !labels.empty() && labels.front() ? labels.front()->text : std::string();
}

void HeadTopName::Deserialize(const engine::Properties& properties) {
    labels.clear();
    // Absent objects take no slot, so the next present one can become the front entry.
    for (engine::GameObject* go : properties.GetGameObjectArray("labels"))
        if (go) labels.emplace_back(go->GetComponent<engine::TextMesh>());
}

// Maps each reference through the clone context, so a copy writes to its own meshes and not to its
// source's.
void HeadTopName::OnCloned(const engine::CloneContext& context) {
    for (auto& label : labels) label = context.Map(label);
}

}  // namespace game
