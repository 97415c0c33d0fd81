#pragma once
// EquipBuildInfoUIPanel: the forge picker's info panel (panel "EquipBuildInfoUIPanel"): the head
// of one piece (badge, quality frame, icon, coloured name, Character, fight value digits, slot
// name) and its lines: the attributes, every strengthen and refine special attribute (locked ones
// greyed with the level they need) and, for a worn piece, its suit. The lines are laid out by the
// shared equipment list layout in a line panel made from "RealPanel/UIRight/EquipPropertyPanel"
// and shown as "RealPanel/UIRight/equipPropertyPanel". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/equip/EquipPropertyList.h"
#include "features/equip/EquipProperyCal.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class EquipInfoRe;

class EquipBuildInfoUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipBuildInfoUIPanel";
    static constexpr const char* kShownPanelName = "equipPropertyPanel";

    void Awake() override;  // Initialization()
    void Initialization();

    // Shows `equipInfoRe`, or clears the head (digits "0") and the lines for null.
    void SetRightEquipInfo(std::shared_ptr<EquipInfoRe> equipInfoRe);
    void DestoryEquipProPanel();  // the line panel now shown destroyed
    void OnClick(engine::GameObject* go);  // closes the panel

    // The text of the slot key of types 1 to 6; empty for any other.
    static std::string SetEquipType(int32_t equipType);
    // Digit k (child "k" of "FightValue", from 1) shows character k, hidden past the text.
    void SetCombatNum(const std::string& fightValue);
    // The equipment quality colour; a quality outside 1 to 6 leaves the label as it is.
    static void SetEquipNameColor(int32_t quality, widgets::UILabel* labelGradient);
    // The lines of the piece shown with the header positions recorded; none without a piece.
    std::optional<std::vector<std::string>> GetEquipPropertyList();
    // A fresh line panel with `lines` laid out; without lines only the old panel goes.
    void ShowEquipPropertyPanel(const std::optional<std::vector<std::string>>& lines);

    // ---- state -----------------------------------------------------------------------------
    std::shared_ptr<EquipInfoRe> mCurEquipInfo;
    int32_t mEquipProLabelCount = 0;  // the strengthen heading's position
    int32_t mShowRefLabel = 0;        // the refine heading's position
    int32_t mEquipSuitLabel = 0;      // the suit heading's position, the line count without one
    std::string mRightShowName;

private:
    engine::Transform* ShownPanel() const;

    engine::Ref<engine::Transform> mEquipBuildUI, mClickEquipInfo, mFightValue, mEnhancedlevel;
    engine::Ref<widgets::UISprite> mEquipQuality, mEquipColor, mEquipIcon;
    engine::Ref<widgets::UILabel> mEquipName, mEquipProperty, mEquipPosition;
    engine::Ref<engine::GameObject> mEquipPropertyPanel, mCloseButton, mUIGrid;
    EquipProperyCal mEquipProperyCal;
};

}  // namespace game
