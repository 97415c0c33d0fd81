#pragma once
// ActivityPanel: a plain four-tab window ("ActivityPanel"): the tab buttons Toggle0 to Toggle3
// under `buttonToggleGrid` show the pages Panel0 to Panel3 under `panelParent`, one at a time,
// each tab's "CheckBackground" marking the selected one. The close button, the tab parent and
// the page parent are set in the prefab ("buttonClose", "buttonToggleGrid", "panelParent").
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
}

namespace game {

class ActivityPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ActivityPanel";
    static constexpr int kTabs = 4;

    void Deserialize(const engine::Properties& properties) override;
    void OnCloned(const engine::CloneContext& context) override;
    void Start() override;

    // A tab "Toggle<d>": the seventh character is the tab's index; the selected tab again, or
    // a name without that digit, changes nothing.
    void OnBottomButtonHandler(engine::GameObject* tab);
    void Close(engine::GameObject* go);
    void changeButtonState() {}

    int32_t selectedTab() const { return toggleIndex; }

private:
    engine::Ref<widgets::UIEventListener> buttonClose;
    engine::Ref<engine::Transform> buttonToggleGrid;
    engine::Ref<engine::Transform> panelParent;
    std::vector<engine::Ref<engine::GameObject>> btnList;
    std::vector<engine::Ref<engine::GameObject>> panelList;
    int32_t toggleIndex = 0;
};

}  // namespace game
