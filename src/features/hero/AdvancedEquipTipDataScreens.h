#pragma once
// AdvancedEquipTipDataScreens: the return to the awakening compose panel that the awakening
// material errand stored, beside the hero panels; the errand itself is
// model/AdvancedEquipTipData.h. Main thread only.
namespace game {

class AdvancedEquipTipDataScreens {
public:
    // Reopens the hero screens of the stored errand (the hero list, the hero's detail, then
    // the soul screen or the awakening compose screen with its right-hand materials), then
    // ends the errand. For a hero the role does not own it opens nothing.
    static void BackToAwakenComposeUIPanel();
};

}  // namespace game
