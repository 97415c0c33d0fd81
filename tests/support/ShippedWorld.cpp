/*
 * Boots the test world from the first scene and picks out the objects that tests reach for. Boot
 * gives up, with a test failure, when the scene, the panel manager or the camera is missing; it
 * stores the manager last, so booted() also vouches for the root and camera.
 */
#include "support/ShippedWorld.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "startup/InitializedMgr.h"

namespace game::testing {

ShippedWorld::ShippedWorld() : ShippedWorld(Options{}) {}

ShippedWorld::ShippedWorld(Options options) : UIWorld(std::move(options)) { Boot(); }

ShippedWorld::~ShippedWorld() = default;

void ShippedWorld::Boot() {
    if (!engine::SceneManager::LoadScene(kFirstScene)) {
        ADD_FAILURE() << "the shipped scene \"" << kFirstScene << "\" did not load from " << resourcesRoot();
        return;
    }
    // The start-up sequence stands aside; its object (with the module loader) stays, kept.
    if (engine::GameObject* startup = FindAny("InitializedMgr")) {
        if (InitializedMgr* sequence = startup->GetComponent<InitializedMgr>()) engine::DestroyImmediate(sequence);
        engine::DontDestroyOnLoad(startup);
    }
    receivers_ = FindAny("MessageReceiver");
    // Fails the test without ending the boot, so booted() can be true while receivers() is null.
    EXPECT_NE(receivers_, nullptr) << "\"" << kFirstScene << "\" has no \"MessageReceiver\"";
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) {
        ADD_FAILURE() << "\"" << kFirstScene << "\" woke no panel manager";
        return;
    }
    // The topmost ancestor of the manager, whatever its name; the camera path below is built from
    // that name.
    root_ = mgr->transform()->root()->gameObject();
    engine::GameObject* camera = FindAny(root_->name() + "/Camera");
    if (!camera) {
        ADD_FAILURE() << "the UI root of \"" << kFirstScene << "\" has no \"Camera\"";
        return;
    }
    camera_ = camera->transform();
    mgr_ = mgr;
}

}  // namespace game::testing
