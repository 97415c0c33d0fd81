#pragma once
// PassManager: the controller of one story-stage fight (fight type 1), from the battle scene's
// set-up to the fight-end report. Init maps the scene's obstacles ("Map/Obstacle", children
// grouped by name), reads the stage row from the fight's mode text "type,chapter,stage", keeps
// a per-fight copy of the stage's waves (the run-time flag ObsHasOpened lives on it; the table
// rows stay read-only), sets the fight time, builds the player's armies, loads the first wave and
// plays the opening cut scene (the main hero's number appended to a name ending in "_"), or calls
// initEnd at once unless the tutorial's step 44 is still to show. A mode text or stage row the
// set-up cannot read is logged and the fight answers PR_FAILED, so it ends instead of never
// starting.
//
// GetPassResult, polled by the fighting state, decides the outcome and drives the waves:
//  1. a stored outcome sticks (only the time-out stores one: lost with endTimeType 1, else won);
//  2. a wave still being built answers PR_NONE;
//  3-6. a dead main or protected hero answers PR_FAILED on every poll;
//  7. a dead kill target (stages with killNpc) kills the rest and wins, once the collection
//     window allows; fences and breakables never hold a wave back;
//  8. the last wave cleared (nextGW PASS_END, or naming no wave) wins once the window allows;
//  9. a cleared wave applies its die obstacles once, lets the hero on its own collect the bags,
//     then raises the boss warning (with its sound) or waits kNextWaveDelay, or sends the hero
//     to the wave's check point and shows the arrow;
// 10. the delay, the wave's time trigger (`time` seconds after it began loading; a boss wave
//     silently warns first) and the check point (the hero within the radius) bring the next wave.
// The collection window opens at the first poll that sees a victory: while the hero fights on
// its own and bags lie in the auto-pick list it walks to them, for at most kCollectSeconds.
//
// BattleEnd plays the closing story ("StoryPanel") when the stage has one for the outcome and
// reports when it ends (PassNetworkMessage::RequestServerFightEnd); a closing point that is not
// in the story, or no panel, reports at once. Release resets everything at the end of every
// battle scene. Times are game time. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/MessageDispatcher.h"
#include "features/stages/ObstacleGroups.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

struct PassInfo;
struct PassMonsterInfo;
struct StoryInfo;
class BattleDetailRe;
class DropBagManager;

class PassManager {
public:
    enum class PassResult : int32_t { PR_NONE = 0, PR_PASS = 1, PR_SUCCESS = 2, PR_FAILED = 3 };
    using InitEnd = std::function<void()>;
    static constexpr int32_t PASS_END = -1;
    static constexpr float kNextWaveDelay = 1.3f;
    static constexpr float kCollectSeconds = 4.0f;  // the drop collection window

    static PassManager& Instance();

    void Init(InitEnd initEnd);
    PassResult GetPassResult();
    // The closing story, then the end request.
    void BattleEnd();
    // Kills every standing enemy but fences and breakables.
    void BattleEndClear();
    static void Release();

    // The first wave of the stage with that number, or null.
    const PassMonsterInfo* GetPassMonsterInfo(int32_t no) const;
    const PassMonsterInfo* get_CurrentPassMonsterInfo() const { return passMonsterInfo; }
    const StoryInfo* getStoryInfo() const { return storyInfo; }
    void HideAllObstacle();
    void ShowAllObstacle();

    // Event handlers (registered while a stage runs).
    void OpenObstacle(const std::vector<std::string>& names);
    void CloseObstacle(const std::vector<std::string>& names);
    void LoadMonsters(const PassMonsterInfo* info, bool async,
                      const MessageDispatcher::LoadMonstersCompleteHandle& handle);
    void OnLoadMonsterHandle() { isMonsterLoaded = true; }
    void OnLoadMonsterCutSceneEnd(const std::any& param);
    // The HUD's warning is over: the boss wave loads.
    void PassManager_m_kBossWarningEnd(const PassMonsterInfo* info);
    // The closing story's end: the report goes out.
    void OnTalkFinished(std::any param);

    // The callback Init was given (the battle root's set-up continuation); none after Release.
    InitEnd initEnd;
    const PassInfo* passInfo = nullptr;  // the stage row of the fight (table store)
    std::vector<PassMonsterInfo> monsterInfoList;  // this fight's copy of the stage's waves
    const PassMonsterInfo* passMonsterInfo = nullptr;  // the current wave (in monsterInfoList)
    PassResult passResult = PassResult::PR_NONE;
    const StoryInfo* storyInfo = nullptr;
    std::shared_ptr<BattleDetailRe> battleDetail;  // the player's record of the stage (stars)
    bool isMonsterLoaded = true;
    bool isPreload = false;  // a cleared wave waits kNextWaveDelay for its successor
    float time = 0;          // game time at which that wait began
    bool isClearComplete = false;
    bool isWarningShowing = false;  // a boss warning is on screen; the next wave waits for its end
    bool isTimeOutEnd = false;      // the collection window has run out
    float curTime = 0;              // game time at which the collection window opened; 0 none
    // The fight's drop bags and picked drops (a new one per set-up; none after Release).
    std::shared_ptr<DropBagManager> dropBagManager;
    int32_t LastLoadMonsterTime = 0;
    // Running number of the monsters made in this run ("NPC_" + n ids).
    int32_t monsterCount = 0;
    // The monster wave being loaded; -1 while none.
    int32_t CurrentLoadMonsterWaveNum = -1;

    static void Reset();

    // The stage last played, stored by the stage detail panel when it starts a fight (its
    // challenge type, chapter and 1-based position in the chapter, 0 when not found): the stage
    // selection reopens there back in the city. Kept across fights.
    static inline uint8_t cacheChallengeType = 1;
    static inline int32_t cacheChapterNo = 0;
    static inline int32_t cachePassNo = 0;

private:
    void InitFightData();
    void Advance();
    // The wave has no successor: nextGW PASS_END, or a number naming no wave (logged once).
    bool IsLastWave(const PassMonsterInfo& wave);
    // Opens the collection window at its first call; closes it kCollectSeconds later.
    void CheckCollectWindow();
    // The set-up cannot go on: logged, and the fight answers PR_FAILED.
    void FailSetUp(const std::string& why);
    void RegisterEvent();
    void RemoveEvent();
    void Report();
    // The cut scene's name, with the main hero's number appended when it ends with "_"; empty
    // for none ("" or "-1").
    static std::string CutSceneName(const std::string& name);

    ObstacleGroups obstacleDic;
    engine::Ref<engine::GameObject> obstacle;
    int32_t loggedMissingNext = 0;  // the wave whose missing successor was logged
    bool registered = false;
};

}  // namespace game
