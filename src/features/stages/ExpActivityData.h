#pragma once
// ExpActivityData: the controller of the training-field fight (fight type 4): 60 seconds against
// the monster groups of the level's row, one after another.
//
// InitFightData sets the fight time, reads the level from the into-fight reply's mode text (a
// missing row or a text that is no decimal is logged: no armies, and the first poll reports a
// loss), gives the stage controller a new drop manager for the training drops, builds the
// player's armies at the row's SpawnPoint turned by its CameraRotation, preloads every group
// and builds the first at once.
//
// FightStateCheckInUpdate (polled with IsFightTimeOut): nothing while a group is loading; the
// main hero dead reports the end; the next group comes 1.3 s after the non-boss monsters fall
// (built asynchronously); every group spawned and dead reports the win. IsFightTimeOut: while
// time is left a hero on automatic collects drops; when it is up the rest are killed and the
// collection goes on for 5 s before the report. The report (once a fight) keeps the result
// screen's outcome BR_BlueSideWin whatever happened, as the server reads the counts: reserve
// "bosses,others" of the dead monsters, absolute HP, the picked bags, winSide 0.
// Static state, main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/units/BattleEnums.h"

namespace game {

class IntoFightResp;
struct ExpActivityXMLInfo;

class ExpActivityData {
public:
    static constexpr float kFightSeconds = 60.0f;
    static constexpr float kNextGroupDelay = 1.3f;
    static constexpr float kCollectSeconds = 5.0f;

    // The training fight's into-fight reply (kept by the fight receiver), its outcome as the
    // result screens read it, and the training type being fought (1 to 6).
    static const std::shared_ptr<IntoFightResp>& get_fightResp() { return fightResp; }
    static void set_fightResp(std::shared_ptr<IntoFightResp> value) { fightResp = std::move(value); }
    static inline EBattleResult mFightResult = EBattleResult::BR_None;
    static inline int32_t m_CurTrainingType = 0;

    static void InitFightData();
    static bool FightStateCheckInUpdate();
    static bool IsFightTimeOut();
    // The result state's report call: the same as SendFightResult2Server(false).
    static void RequestFightEnd();
    // The report, once a fight.
    static void SendFightResult2Server(bool isWinner);
    // One step of automatic drop collection for a hero fighting on its own.
    static void ExcuteAutoPickBagCommand();
    static void Release();
    static void OnLoadMonsterHandle() { isMonsterLoaded = true; }

    static inline const ExpActivityXMLInfo* mInfo = nullptr;  // the row of the fight's level
    static inline int32_t mCurGWIndex = 0;                    // the current group in mInfo->npcList
    static inline bool mIsFightInEndProgress = false;          // time up: the collection window is open
    static inline bool mIsFightEnd = false;                    // the report was sent
    static inline float mTimeOutStartTime = 0;
    static inline bool isMonsterLoaded = true;
    static inline float mCurLeftTime = 0;
    static inline float time = 0;  // game time at which the current group was found cleared
    static inline bool isPrepLoad = false;

private:
    static inline std::shared_ptr<IntoFightResp> fightResp;
};

}  // namespace game
