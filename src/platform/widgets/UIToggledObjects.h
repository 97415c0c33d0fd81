#pragma once
// UIToggledObjects: shows the `activate` objects and hides the `deactivate` ones while the
// toggle on the same object is on, and the reverse while it is off. It follows every change of
// that toggle (its onChange) and the state the toggle starts with; objects below its own object
// (the toggle's looks) follow from its Awake, the others (pages) from its Start.
//
// Prefab properties: "activate", "deactivate" (lists of object references).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace widgets {

class UIToggle;

class UIToggledObjects : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> activate;
    std::vector<engine::Ref<engine::GameObject>> deactivate;

    // Hooks the toggle of this object (added before this component) and shows its state.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;
    // A clone shows and hides its own copies of the objects, not the original's.
    void OnCloned(const engine::CloneContext& context) override;

    // Shows the objects for the toggle's present state.
    void Toggle();

private:
    void Toggle(bool ownOnly);  // ownOnly: only the objects below this one

    engine::Ref<UIToggle> toggle_;
};

}  // namespace widgets
