#pragma once
// The hooks through which the panel framework consults screens above it. The game's rules make
// the panel manager and the wait panel defer to the running tutorial and to the fight-value show,
// which live in the game layer; those install the hooks when their library loads, and an unset
// hook acts as if the screen were absent. Main thread only.
//
//   TutorialCameraShowing        dialogs asked to come to the front of the tutorial take its
//                                depth and layer while the tutorial's camera shows
//                                (features/stages/UG_Main.cpp: UG_Main::IsCameraShowing).
//   TutorialCameraObjectShowing  the wait panel joins the tutorial's layer while the tutorial's
//                                camera object shows (UG_Main::IsCameraObjectShowing).
//   PanelOpening                 a panel opening hides the fight-value show's rise effect
//                                (ui/FightValueChangePanel.cpp: HideUpEffect).
//   PanelClosing                 CloseUI / CloseAllUI pass each closing panel's root just before
//                                it is destroyed, its tree still whole: the hero list takes back
//                                the cells it keeps across openings
//                                (features/hero/NewHerosUIPanel.cpp: KeepCells).
//   DialogShowing                the dialog passes true when it is filled and false when it
//                                closes: the hero line-up hides its relation effects under a
//                                dialog and shows them again unless the hero detail screen is
//                                open (features/hero/NewHerosUIPanel.cpp).
namespace engine {
class GameObject;
}

namespace game {

struct PanelHooks {
    using Query = bool (*)();
    using Notice = void (*)();
    static Query TutorialCameraShowing;
    static Query TutorialCameraObjectShowing;
    static Notice PanelOpening;
    using Closing = void (*)(engine::GameObject* panel);
    static Closing PanelClosing;
    using Showing = void (*)(bool showing);
    static Showing DialogShowing;
};

}  // namespace game
