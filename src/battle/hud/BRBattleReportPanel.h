#pragma once
// BRBattleReportPanel (panel "BRBattleReportPanel"): the battle report after the victory
// screen: the main hero's result picture, role name, level, the army's kills and damage and
// "+" the experience gained; one row "Hero_" + list index per deployed secondary hero that
// fought (dead armies count). Its labels slide in; the first tap (or the end of the slides)
// clears `showAnim`; from then on a tap opens "BRLevelUpPanel" when the experience reaches the
// next level, else closes the report, asks for the heroes again and leaves the fight.
//
// BackCity (static) leaves a finished fight by its type: back to the world map, to the card
// prizes ("SnatchResultPanel") or into the city (0xAB04 with false, 0). Main thread only.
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
class UITexture;
}  // namespace widgets

namespace game {

class Warrior;

class BRBattleReportPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "BRBattleReportPanel";

    static BRBattleReportPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnNextBRPanel(engine::GameObject* tapped);
    void HideAllButRoleTex();
    engine::Coroutine ShowAnim();
    Warrior* GetWarrior(int32_t armyId) const;

    static void BackCity();
    // The main hero's battle-result picture ("UI/Texture/BattleResult/<no>" with its "_mtrl"
    // material, else the hero picture masked by its "_a" texture at 512 x 512).
    static void SetMainHeroTexture(widgets::UITexture* tex);
    // The experience of the stored fight result (its first type-2 prize), or 0.
    static int32_t GainedExp();

    bool showAnim = true;

private:
    void FindChildObjs();
    void InitRole();
    void InitHeros();

    engine::Ref<engine::Transform> heroParentBg;
    engine::Ref<widgets::UITexture> roleTex;
    engine::Ref<widgets::UILabel> nameLabel;
    engine::Ref<widgets::UILabel> lvLabel;
    engine::Ref<widgets::UILabel> killLabel;
    engine::Ref<widgets::UILabel> hurtLabel;
    engine::Ref<widgets::UILabel> expLabel;
    engine::Ref<widgets::UIGrid> heroParent;
    engine::Ref<engine::GameObject> heroPrefab;
    static engine::Ref<BRBattleReportPanel> _instance;
};

}  // namespace game
