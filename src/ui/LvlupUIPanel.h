#pragma once
// LvlupUIPanel: the main hero's level-up notice (panel "LvlupUIPanel"), opened by the city HUD
// with the new level. The level shows as digit sprites in a grid of cells; the info lines add
// the stamina the level-up restores (label "0") and "1" to the lines from "2" on. A tap on the
// background closes it; after the tutorial has ended, the tutorial is told.
//
// Children: "RealPanel/Info/Title/Grid" (UIGrid of UISprite cells, child order),
// "RealPanel/Info/LvlupInfo/Grid" (UILabel children "0", "1", "2" ...), "RealPanel/Background"
// (the close area).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class LvlupUIPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mLevelGrid;
    engine::Ref<engine::GameObject> mLvlupInfo;
    engine::Ref<widgets::UIEventListener> mClose;
    std::vector<engine::Ref<widgets::UILabel>> mLabels;  // by name "0", "1" ...; empty where missing
    std::vector<engine::Ref<widgets::UISprite>> mLvlSprites;

    // Shows the level. Nothing changes for a level of 1 or less, without cells, or when the
    // level has as many digits as there are cells or more. A level without an upgrade row
    // shows its digits only. Each call starts from the prefab texts of the info lines.
    void Init(int32_t lvl);
    // The close area's click: closes the panel, then the tutorial hook once the guide ended.
    void Close(engine::GameObject* go);

    void Awake() override;

private:
    std::vector<std::string> prefabTexts_;  // the info lines as the prefab shows them
};

}  // namespace game
