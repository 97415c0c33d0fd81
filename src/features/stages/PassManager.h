#pragma once
// PassManager: the controller of one story-stage fight (fight type 1), from the battle scene's
// set-up to the fight-end report. Init maps the scene's obstacles ("Map/Obstacle", children
// grouped by name), reads the stage row from the fight's mode text "type,chapter,stage", sets
// the fight time, builds the player's armies and loads the first wave, then plays the opening
// cut scene (or calls initEnd at once).
//
// GetPassResult, polled by the fighting state, decides the outcome and drives the waves: a
// stored outcome sticks (only the time-out stores one: lost with EndTimeType 1, else won); a
// wave still being built answers PR_NONE; a dead main or protected hero answers PR_FAILED on
// every poll; a cleared wave opens and closes its die obstacles and brings the next wave 1.3 s
// later; a cleared last wave (nextGW -1) or a dead goal NPC wins (the rest of the enemies are
// killed). Fences and breakables never hold a wave back.
//
// BattleEnd plays the closing story ("StoryPanel") when the stage has one for the outcome and
// reports when it ends (PassNetworkMessage::RequestServerFightEnd); a closing point that is not
// in the story, or no panel, reports at once. Release resets everything at the end of every
// battle scene. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageDispatcher.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

struct PassInfo;
struct PassMonsterInfo;
struct StoryInfo;
class BattleDetailRe;

class PassManager {
public:
    enum class PassResult : int32_t { PR_NONE = 0, PR_PASS = 1, PR_SUCCESS = 2, PR_FAILED = 3 };
    using InitEnd = std::function<void()>;
    static constexpr int32_t PASS_END = -1;
    static constexpr float kNextWaveDelay = 1.3f;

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
    // The closing story's end: the report goes out.
    void OnTalkFinished(std::any param);

    // The callback Init was given (the battle root's set-up continuation); none after Release.
    InitEnd initEnd;
    const PassInfo* passInfo = nullptr;  // the stage row of the fight (table store)
    const PassMonsterInfo* passMonsterInfo = nullptr;  // the current wave
    PassResult passResult = PassResult::PR_NONE;
    const StoryInfo* storyInfo = nullptr;
    std::shared_ptr<BattleDetailRe> battleDetail;  // the player's record of the stage (stars)
    bool isMonsterLoaded = true;
    bool isPreload = false;  // a cleared wave waits kNextWaveDelay for its successor
    float time = 0;          // game time at which that wait began
    bool isClearComplete = false;
    int32_t LastLoadMonsterTime = 0;
    // Running number of the monsters made in this run ("NPC_" + n ids).
    int32_t monsterCount = 0;
    // The monster wave being loaded; -1 while none.
    int32_t CurrentLoadMonsterWaveNum = -1;

    static void Reset();

private:
    void InitFightData();
    void Advance();
    void RegisterEvent();
    void RemoveEvent();
    void Report();
    // The cut scene's name, with the main hero's number appended when it ends with "_"; empty
    // for none ("" or "-1").
    static std::string CutSceneName(const std::string& name);

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> obstacleDic;
    engine::Ref<engine::GameObject> obstacle;
    std::vector<int32_t> dieApplied;  // waves whose die obstacles were applied
    bool registered = false;
};

}  // namespace game
