#pragma once
// AutoPathPanel: the auto-walk hint, a prompt whose last three characters (dots) grow from one
// to three and drop to none, one step every 0.5 s. One hint per host is made from the UI
// prefab "AutoPathPanel" under the city HUD (MainUIPanel) or the world-map HUD (WorldMapPanel)
// and then only shown and hidden. The hints are weak: a hint destroyed with its host counts as
// absent, and the next Show makes a new one.
//
// Children: "Anchor/Label" (UILabel, the prompt). Lengths count UTF-16 units.
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
}

namespace game {

class AutoPathPanel : public engine::Behaviour {
public:
    static constexpr float kDotSeconds = 0.5f;

    static inline engine::Ref<engine::GameObject> scenePanel;     // the city's hint
    static inline engine::Ref<engine::GameObject> worldmapPanel;  // the world map's hint

    engine::Ref<widgets::UILabel> contentLabel;
    std::string content;  // the prompt's full text
    float time = 0.0f;

    // Shows the hint of the city (true) or of the world map, making it on first use. Without
    // the host HUD: an error line and no hint.
    static void Show(bool mainCity);
    // Hides both hints where they exist.
    static void UnShow();
    // Makes a hint under parent, at the parent panel's depth; nullptr (logged) when the prefab
    // is missing.
    static engine::Transform* CreateUI(engine::Transform* parent);

    void Start() override;
    void Update() override;
};

}  // namespace game
