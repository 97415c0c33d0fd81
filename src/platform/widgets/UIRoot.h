#pragma once
// UIRoot: the top of a UI hierarchy. It scales its transform so that the UI is laid out in a
// virtual screen `activeHeight` units tall whatever the real screen's pixel height: the event
// camera below it shows world y from -1 to 1.
//
// Prefab properties: "scalingStyle" ("Flexible", "Constrained", "ConstrainedOnMobiles"),
// "manualWidth", "manualHeight", "minimumHeight", "maximumHeight", "fitWidth", "fitHeight".
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"

namespace widgets {

class UIRoot : public engine::Behaviour {
public:
    enum class Scaling { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };

    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 1136;
    int manualHeight = 640;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;

    // The height of the virtual screen in UI units.
    int activeHeight() const;
    // UI units per screen pixel.
    float pixelSizeAdjustment() const;
    // UI units per screen pixel for the root above `go` (1 when there is none).
    static float GetPixelSizeAdjustment(const engine::GameObject* go);
    // Re-applies the scale (done every frame and when enabled).
    void UpdateScale();

    static const std::vector<UIRoot*>& list();

    void Deserialize(const engine::Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ListSlot listIndex_;
};

}  // namespace widgets
