#pragma once
// The tutorial rig as the run's UI root carries it, built on a test world's UI root: the guide
// camera "UserGuideCamera" (inactive; its camera draws and its event camera answers only the
// layer "UserGuide", above the scene's event camera) with its panel, the backdrop, the tip
// widget "Panel/Anchor/PanelTips", the mask "Panel/Mask/Sprite" and a pointer arrow, all on
// that layer; then the engine. The game's layer names must be defined (GameLayers::Define).
#include <string>

#include "features/stages/UGWidgets.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GameLayers.h"

namespace game::tutorialtest {

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

inline UG_Main* BuildRig(engine::GameObject* root) {
    using engine::GameObject;
    constexpr int kGuideMask = 1 << GameLayers::kUserGuide;
    GameObject* guideCam = Child(root, "UserGuideCamera");
    auto* camera = guideCam->AddComponent<engine::Camera>();
    camera->depth = 10.0f;
    camera->cullingMask = kGuideMask;
    auto* events = guideCam->AddComponent<widgets::UICamera>();
    events->cameraDepth = 10.0f;
    events->eventReceiverMask = kGuideMask;
    GameObject* panel = Child(guideCam, "Panel");
    panel->AddComponent<widgets::UIPanel>()->set_depth(9000);  // above every screen
    Child(Child(panel, "PanelBG"), "Texture")->AddComponent<widgets::UISprite>();
    GameObject* tips = Child(Child(panel, "Anchor"), "PanelTips");
    Child(tips, "Hero");
    Child(Child(tips, "Tips"), "Sprite");
    tips->transform()->Find("Tips")->gameObject()->AddComponent<widgets::UISprite>();
    Child(tips, "Label")->AddComponent<widgets::UILabel>();
    tips->AddComponent<UserGuideTips>();
    tips->SetActive(false);
    GameObject* maskParent = Child(panel, "Mask");
    auto* mask = Child(maskParent, "Sprite")->AddComponent<widgets::UISprite>();
    maskParent->SetActive(false);
    UGHighlightItem::SetLayer(guideCam->transform(), GameLayers::kUserGuide);
    guideCam->SetActive(false);
    // The pointers are the bundled prefabs; without the resources a plain arrow kept across scene
    // loads, as a prefab is.
    GameObject* arrow = engine::Resources::Load("UI/UserGuide/UserGuideArrow");
    if (!arrow) {
        arrow = GameObject::Create("Arrow");
        arrow->set_layer(GameLayers::kUserGuide);
        arrow->SetActive(false);
        engine::DontDestroyOnLoad(arrow);
    }
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    UG_Main* tutorial = root->AddComponent<UG_Main>();
    tutorial->m_CameraObject = guideCam;
    tutorial->m_Camera = camera;
    tutorial->m_UICamera = events;
    tutorial->m_MaskSprite = mask;
    tutorial->HighlightArrow = arrow;
    GameObject* hand = engine::Resources::Load("UI/UserGuide/UserGuideHandWithText");
    tutorial->HighlightArrowWithText = hand ? hand : arrow;
    root->SetActive(wasActive);
    return tutorial;
}

}  // namespace game::tutorialtest
