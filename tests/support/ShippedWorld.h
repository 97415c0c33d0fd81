#pragma once
// game::testing::ShippedWorld: the headless UI test world booted as the client boots. It loads
// the shipped first scene "Initialization" from the world's resources, so the scene's kept
// objects serve the test for its whole life, across every scene it loads: the UI root with the
// panel manager and the tutorial ("UI Root", its camera "UI Root/Camera"), "AudioManager",
// "GraphicsQualityManager", "NotifyManager", "MessageReceiver" (every receiver, the tutorial
// state, the fight clock, the connection supervisor) and "TimerManager". The start-up sequence
// (InitializedMgr) stands aside, as a road test plays the start-up's last step itself; its
// object stays with the module loader, as the start-up leaves it once the SDKs are ready.
//
// Road tests (log-in, city, stage road, fights, result screens, tutorial) use this world and
// never attach a receiver, timer manager, connection supervisor or joystick: what the test
// needs and the shipped scenes lack is missing from the product too.
//
//   game::testing::ShippedWorld world;
//   ASSERT_TRUE(world.booted());
//   world.mgr().OpenUI("MainUIPanel");
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/UIWorld.h"
#include "uibase/UIMgr.h"

namespace game::testing {

class ShippedWorld : public widgets::testing::UIWorld {
public:
    static constexpr std::string_view kFirstScene = "Initialization";

    ShippedWorld();
    explicit ShippedWorld(Options options);
    ~ShippedWorld() override;

    // Whether the first scene loaded with its UI root and panel manager (a test failure says
    // what is missing otherwise).
    bool booted() const { return mgr_ != nullptr; }
    UIMgr& mgr() const { return *mgr_; }
    engine::GameObject* root() const { return root_; }          // "UI Root"
    engine::Transform* camera() const { return camera_; }       // "UI Root/Camera": the panels' parent
    engine::GameObject* receivers() const { return receivers_; }  // "MessageReceiver"

private:
    void Boot();

    UIMgr* mgr_ = nullptr;
    engine::GameObject* root_ = nullptr;
    engine::Transform* camera_ = nullptr;
    engine::GameObject* receivers_ = nullptr;
};

}  // namespace game::testing
