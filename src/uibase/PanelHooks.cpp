/*
 * Defines the hook slots, all null until installed, so callers must test a slot before calling
 * through it.
 */
#include "uibase/PanelHooks.h"

namespace game {

PanelHooks::Query PanelHooks::TutorialCameraShowing = nullptr;
PanelHooks::Query PanelHooks::TutorialCameraObjectShowing = nullptr;
PanelHooks::Notice PanelHooks::PanelOpening = nullptr;
PanelHooks::Closing PanelHooks::PanelClosing = nullptr;
PanelHooks::Showing PanelHooks::DialogShowing = nullptr;

}  // namespace game
