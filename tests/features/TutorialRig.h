#pragma once
// The tutorial rig as the run's UI root carries it, built on a test world's UI root: the guide
// camera "UserGuideCamera" (inactive) with its panel, the backdrop, the tip widget
// "Panel/Anchor/PanelTips", the mask "Panel/Mask/Sprite" and a pointer arrow; then the engine.
#include <string>

#include "features/stages/UGWidgets.h"
#include "features/stages/UG_Main.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"

namespace game::tutorialtest {

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

inline UG_Main* BuildRig(engine::GameObject* root) {
    using engine::GameObject;
    GameObject* guideCam = Child(root, "UserGuideCamera");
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
    guideCam->SetActive(false);
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->SetActive(false);
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    UG_Main* tutorial = root->AddComponent<UG_Main>();
    tutorial->m_CameraObject = guideCam;
    tutorial->m_MaskSprite = mask;
    tutorial->HighlightArrow = arrow;
    // The hand with its bubble is the bundled prefab (the arrow when the resources lack it).
    GameObject* hand = engine::Resources::Load("UI/UserGuide/UserGuideHandWithText");
    tutorial->HighlightArrowWithText = hand ? hand : arrow;
    root->SetActive(wasActive);
    return tutorial;
}

}  // namespace game::tutorialtest
