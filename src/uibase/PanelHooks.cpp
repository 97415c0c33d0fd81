#include "uibase/PanelHooks.h"

namespace game {

PanelHooks::Query PanelHooks::TutorialCameraShowing = nullptr;
PanelHooks::Query PanelHooks::TutorialCameraObjectShowing = nullptr;
PanelHooks::Notice PanelHooks::PanelOpening = nullptr;

}  // namespace game
