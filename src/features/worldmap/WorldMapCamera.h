#pragma once
// WorldMapCamera: the world map's camera controller, on the scene's main camera. A press that
// does not start on a widget may drag the map (the view glides toward `idealPos`, kept inside
// `moveArea`); a release that moved less than the event camera's click threshold in total is a
// tap on the floor, which walks the own role to the nearest route point. Whenever the glide comes
// to rest, 0.5 s later (once), the roles around the floor point in the middle of the screen are
// asked for (0xAC15); FlyTimelyAndReq jumps and asks at once, FlyAndReq glides and leaves the ask
// to the rest clock.
//
// Layers: floor 9 (mask 512), the camera's standing surface 0 (mask 1), taps on layer 14
// (mask 16384) walk nothing. Scene properties: "sensitivity", "smoothSpeed", "moveArea" (the
// name of the object with the BoxCollider the camera stays in).
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game {

class WorldMapCamera : public engine::Behaviour {
public:
    static constexpr float REQ_DELAY_TIME = 0.5f;
    static constexpr int kUiMask = 256;
    static constexpr int kFloorMask = 512;
    static constexpr int kBlockMask = 16384;
    static constexpr int kSurfaceMask = 1;
    static constexpr float kRayLength = 2000.0f;

    // The camera of the loaded map, or nullptr.
    static WorldMapCamera* Instance();

    float sensitivity = 1.0f;
    float smoothSpeed = 10.0f;
    engine::Ref<engine::BoxCollider> moveArea;
    std::string moveAreaName;
    engine::Vector3 idealPos;
    engine::Vector2 lastPos;
    bool canMove = false;
    float clockTime = -1.0f;
    engine::RaycastHit hit;
    float downMoveDis = 0.0f;

    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Vector3 ConstrainToMoveArea(engine::Vector3 p) const;
    void SendScreenMiddlePos(bool reqAll);
    void FlyTimelyAndReq(engine::Vector3 worldPos);
    void FlyAndReq(engine::Vector3 worldPos);

private:
    void ClickFloor(engine::Vector2 mousePos);
    void Move(engine::Vector2 delta);
    bool FlyTarget(const engine::Vector3& worldPos);
    engine::Camera* Cam() const;
    bool started_ = false;
};

}  // namespace game
