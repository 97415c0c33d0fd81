#pragma once
// SceneTransmitFm: turns a portal NPC into a trigger. When the own role enters its area, the
// city gate (CityDoor: a square of half the box collider's x size, height ignored) runs the
// gate NPC's function and the stage portal (BattlePoint: the sphere collider's radius) opens
// the stage selection "PassSelectPanel" at the furthest normal chapter, as the stage NPC does
// (the HUD's battle button walks there). It fires once per entry; the portal passed on a walk
// that ends in an NPC's function (the stage NPC opening the stage it was sent to) opens nothing
// over it. A gate is enabled only from its function-open level (function 16) and re-checked on
// every main-hero level-up.
// Prefab property: "transmitType" (0 CityDoor, 1 BattlePoint).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace game {

class SceneTransmitFm : public engine::Behaviour {
public:
    enum class TransmitFmType { CityDoor = 0, BattlePoint = 1 };

    TransmitFmType transmitType = TransmitFmType::CityDoor;
    engine::Ref<engine::Transform> self;  // the own role's object
    engine::Ref<engine::Transform> cacheTra;
    float range = 0.0f;
    bool inside = false;

    // Finds the own role's object; a gate then checks its level.
    void FindSelf();
    void JudgeEnableThis();
    void GoTransmitWorldMap(engine::GameObject* obj);
    void OpenSelectPassPanel(engine::GameObject* obj);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    // The own role walks to an NPC whose function runs when it arrives.
    bool WalkEndsAtAnNpc() const;
    bool subscribed_ = false;
};

}  // namespace game
