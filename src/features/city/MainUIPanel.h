#pragma once
// MainUIPanel: the main city screen (panel "MainUIPanel"). So far: its buttons that open other
// screens, callable from code with a null pressed object.
#include "platform/engine/Behaviour.h"

namespace game {

class MainUIPanel : public engine::Behaviour {
public:
    // The main screen, or nullptr outside the city.
    static MainUIPanel* get_Instance();

    void OnHerosHandler(engine::GameObject* pressed);      // the hero list "NewHerosUIPanel"
    void OnForgingHandler(engine::GameObject* pressed);    // the forge "NewEquipBuildUIPanel"
    void OnAddSilverHandler(engine::GameObject* pressed);  // the silver purchase "AddSilverUIPanel"
    void OnMagicHandler(engine::GameObject* pressed);      // "MagicPanel"; a locked function shows its tip

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
