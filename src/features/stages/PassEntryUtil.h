#pragma once
// PassEntryUtil: the ways into the stage campaign. Opens the stage selection at a stage, at
// the player's furthest normal chapter or at the chapter last played (the stage PassManager
// caches when a fight starts), and answers whether a stage is open to the player (it has a
// stage record). Progress is read from NewPveData.
//
// The panel brings a stage into view by its stage number: the entries that know a position
// (the number of records of a chapter, the position last played) hand it the stage number at
// that position of the chapter's stage list, so the furthest or last-played stage is the one
// shown (a count or a position handed over as it is matches no stage number, and the strip
// would keep a stale scroll, from the other challenge type after a mode switch). Main thread only.
#include <cstdint>

namespace game {

class Warrior;

class PassEntryUtil {
public:
    static constexpr const char* kPanelName = "PassSelectPanel";

    // Some stage record has this chapter and stage number (the chapter type is not compared).
    static bool PassCanChallenge(int32_t chapterNo, int32_t passNo);
    // The highest chapter number among the records of that chapter type; 0 when none.
    static int32_t FindMaxChapterNo(int32_t type);
    // The number of the player's records in that chapter.
    static int32_t FindMaxPassNo(int32_t type, int32_t chapterNo);
    // The stage number at 1-based `position` of the chapter's stage list; 0 when out of range
    // or without a chapter row.
    static int32_t PassNoAt(uint8_t type, int32_t chapterNo, int32_t position);

    // Opens "PassSelectPanel" at challenge type, chapter and stage number (with the stage's
    // details when asked).
    static void ShowPassPanel(uint8_t challengeType, int32_t chapterNo, int32_t passNo, bool isOpenPassDetail);
    // Opens it at the furthest normal chapter with its furthest stage in view.
    static void ShowPassPanelInMaxPass();
    // Opens it at the chapter and stage last played.
    static void ShowPassPanelInCurrentChapter();

    // In a running battle with a selected army: the living red army whose spawn position is
    // nearest to the selected army's hero (the first of equal distances); null otherwise.
    static Warrior* GetNearestMonster();
};

}  // namespace game
