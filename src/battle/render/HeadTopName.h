#pragma once
// HeadTopName: the name over a role's or NPC's head, written into its text meshes (the name
// text and its copies, e.g. an outline). Prefab property "labels": the text mesh objects.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/MeshFilter.h"

namespace game {

class HeadTopName : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TextMesh>> labels;

    // Writes the text into every present label; without labels nothing happens.
    void SetLabel(const std::string& str);
    // Colours the first label only (the copies keep theirs).
    void SetColor(const engine::Color& color);
    // The text of the first label ("" without labels).
    std::string text() const;

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
};

}  // namespace game
