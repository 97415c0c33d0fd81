#pragma once
// SnatchVSPanel (panel "SnatchVSPanel"): the effect panel of treasure snatching. The duel (Init)
// shows the own main hero's effect on the left, the rival hero's on the right and the centre
// effect, and stays until the snatch reply closes the panel; the mix (InitMix) shows the combine
// effect and ends by itself after effectTime, removing the snatch screen's flying copies.
// Effects are UI effect prefabs under "Effect/UI/", named only from the hero code table below;
// a hero without a code has no effect on its side (logged once per number), a missing prefab
// is logged and skipped. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class SnatchVSPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SnatchVSPanel";
    static constexpr int kEffectRenderQueue = 9000;
    static constexpr int32_t kDuelSound = 200025;
    static constexpr int32_t kMixSound = 200030;
    static constexpr float kMixEffectX = 17.0f;

    static SnatchVSPanel* Instance();

    void Awake() override;
    void OnDestroy() override;

    // The duel of the two heroes; plays 200025.
    void Init(int32_t leftHeroNo, int32_t rightHeroNo);
    // The mix effect at x 17; plays 200030; EffectShowEnd after effectTime.
    void InitMix();
    // "tv", "mw", "ksl", "dv" for the four main heroes, else "".
    static std::string NoToName(int32_t heroNo);
    // The effect under "EffectParent" at (x, 0, 0), named, each direct child drawn at 9000.
    void ShowEffect(const std::string& effectName, float x);
    // Removes the snatch screen's flying copies and closes the panel.
    void EffectShowEnd();
    void Close();

    float effectTime = 1.0f;
    engine::Ref<engine::Transform> effectParent;
};

}  // namespace game
