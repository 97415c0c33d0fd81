#pragma once
// game::testing::PanelWorld: the headless UI test world with the panel manager on its UI root,
// as a scene's UI root carries it ("UI Root" with UIMgr, its camera "UI Root/Camera" as the
// panels' parent). Panels open from the bundled "UI/Panel" prefabs.
#include "platform/engine/GameObject.h"
#include "support/UIWorld.h"
#include "uibase/UIMgr.h"

namespace game::testing {

class PanelWorld : public widgets::testing::UIWorld {
public:
    PanelWorld() { Build(); }
    explicit PanelWorld(Options options) : UIWorld(options) { Build(); }

    UIMgr& mgr() const { return *mgr_; }
    engine::GameObject* root() const { return root_; }
    engine::Transform* camera() const { return camera_; }

private:
    void Build() {
        root_ = CreateUIRoot();
        camera_ = FindAny("UI Root/Camera")->transform();
        // The camera is set in the scene before the manager wakes.
        root_->SetActive(false);
        mgr_ = root_->AddComponent<UIMgr>();
        mgr_->uiCamera = camera_;
        root_->SetActive(true);
    }

    engine::GameObject* root_ = nullptr;
    engine::Transform* camera_ = nullptr;
    UIMgr* mgr_ = nullptr;
};

}  // namespace game::testing
