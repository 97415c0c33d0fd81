#pragma once
// PassEntryUtil: opening the stage selection at a stage. So far the two entries the city's
// stage NPC uses; the selection screen itself is asked of the panel manager by name.
#include <cstdint>

namespace game {

class PassEntryUtil {
public:
    static constexpr const char* kPanelName = "PassSelectPanel";
    // Opens "PassSelectPanel" at challenge type, chapter and stage (with the stage's details
    // when asked); logs the stage it was asked for.
    static void ShowPassPanel(uint8_t challengeType, int32_t chapterNo, int32_t passNo, bool isOpenPassDetail);
    // Opens "PassSelectPanel" at the highest unlocked stage.
    static void ShowPassPanelInMaxPass();
};

}  // namespace game
