#pragma once
// BRLevelUpPanel (panel "BRLevelUpPanel"): the main hero's level-up after a won fight, opened by
// the battle report over its own hero picture. It counts the levels the experience buys (each
// further level only when the rest covers its whole Exp; the table's last level ends the count)
// and the stamina they restore, shows the new level as digit sprites and six tip lines. The
// animations never clear `showAnim`: after them the first tap clears it and the second closes
// both panels, asks for the heroes again and leaves the fight. Main thread only.
#include <array>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class BRLevelUpPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "BRLevelUpPanel";

    static BRLevelUpPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNextBRPanel(engine::GameObject* tapped);
    engine::Coroutine ShowAnim();

    bool showAnim = true;
    int32_t levels = 0;       // levels gained (0: no row above the hero's level)
    int32_t stamina = 0;      // stamina the levels restore
    int32_t newLevel = 0;

private:
    void FindChildObjs();
    void Init();

    engine::Ref<widgets::UITexture> roleTex;
    engine::Ref<engine::Transform> light;
    engine::Ref<widgets::UILabel> nameLabel;
    engine::Ref<widgets::UISprite> nameBg;
    engine::Ref<widgets::UIGrid> lvGrid;
    engine::Ref<engine::Transform> lvBg;
    engine::Ref<engine::Transform> lvEffect;
    std::array<engine::Ref<widgets::UILabel>, 6> tipLabels;
    std::array<engine::Ref<engine::Transform>, 6> tipEffects;
    static engine::Ref<BRLevelUpPanel> _instance;
};

}  // namespace game
