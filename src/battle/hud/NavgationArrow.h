#pragma once
// NavgationArrow: the ground arrow of the battle panel ("arrows/navigation"). On request it lies
// flat one unit above the player's hero and five units out from it, pointing at a monster or a
// check point, and follows the hero every frame until hidden. The arrow is a copy of the
// child "Sprite" placed at the scene root, made on first use. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class Warrior;

class NavgationArrow : public engine::Behaviour {
public:
    enum class NavType { Monster = 0, CheckPoint = 1 };

    void StartShowNavArrow(Warrior* monster);
    void StartShowNavArrow(const engine::Vector3& targetPos);
    void HideNavArrow();
    bool ShowArrow() const { return m_bShowArrow; }
    engine::Transform* arrow() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* GetNavSprite();
    void OnHideNavArrow() { HideNavArrow(); }

    engine::Ref<engine::Transform> m_tranNav;
    Warrior* m_warPlayer = nullptr;
    Warrior* m_warMonster = nullptr;
    engine::Vector3 m_checkPointPos;
    bool m_bShowArrow = false;
    NavType mNavType = NavType::Monster;
    engine::Vector3 monsterWorldPoint, lookAtPos, lookDirection;
    int radiusFromPlayer = 5;
};

}  // namespace game
