#pragma once
// MoneyActivityData: the controller of the money-activity fight (fight type 5): waves among the
// obstacles of "Map/Obstacle" that follow each other as each is cleared.
//
// InitFightData reads the row of the level in the into-fight reply's mode text, maps the
// obstacles (children grouped by name), sets the fight time, builds the player's armies and the
// first two waves at once (wave 1 and its successor, the current one), and applies the row's
// opening obstacles. A missing row or a text that is no decimal is logged: no armies, and the
// first poll reports a loss. A first wave without successor stays current, so clearing it wins.
//
// FightStateCheckInUpdate: nothing while a wave is loading; a dead main or protected hero loses;
// fences and breakables count as cleared; the current wave cleared wins when it has no successor
// (nextGW -1, or a number naming no wave, logged), else its die obstacles apply and the next wave
// loads asynchronously. IsFightTimeOut: time up loses. The report (once a fight) carries every
// army's absolute HP, winSide 0 won or 1 lost, no drops. Release forgets everything (the fight
// type back to 0) and unhooks the obstacle and wave events. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/stages/ObstacleGroups.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class IntoFightResp;
struct MoneyActivityXMLInfo;
struct PassMonsterInfo;

class MoneyActivityData {
public:
    static constexpr int32_t PASS_END = -1;

    static MoneyActivityData& Instance();

    void InitFightData();
    bool FightStateCheckInUpdate();
    bool IsFightTimeOut();
    // The result state's report call: the same as SendFightResult2Server(false).
    void RequestFightEnd();
    void SendFightResult2Server(bool isWinner);
    void Release();

    void OpenObstacle(const std::vector<std::string>& names);
    void CloseObstacle(const std::vector<std::string>& names);
    void LoadMonsters(const PassMonsterInfo* info, bool async, const MessageDispatcher::LoadMonstersCompleteHandle& handle);
    void OnLoadMonsterHandle() { isMonsterLoaded = true; }
    // The first wave of the row with that number, or null.
    static const PassMonsterInfo* GetPassMonsterInfoByNo(int32_t no);
    // The first wave of this fight's list with that number, or null.
    const PassMonsterInfo* GetPassMonsterInfo(int32_t nextGW) const;

    static const std::shared_ptr<IntoFightResp>& get_fightResp() { return fightResp; }
    static void set_fightResp(std::shared_ptr<IntoFightResp> value) { fightResp = std::move(value); }

    // Back to the start (tests).
    static void Reset();

    // The fight's outcome as the result screens read it.
    EBattleResult mFightResult = EBattleResult::BR_None;
    static inline const MoneyActivityXMLInfo* passInfo = nullptr;
    static inline bool mIsFightEnd = false;
    std::vector<PassMonsterInfo> monsterInfoList;
    const PassMonsterInfo* passMonsterInfo = nullptr;  // the current wave (in monsterInfoList)
    bool isMonsterLoaded = true;

private:
    void RegisterEvent();
    void RemoveEvent();
    // The wave has no successor: nextGW PASS_END, or a number naming no wave (logged once).
    bool IsLastWave(const PassMonsterInfo& wave);

    ObstacleGroups obstacleDic;
    bool registered = false;
    bool setUpFailed = false;
    int32_t loggedMissingNext = 0;
    static inline std::shared_ptr<IntoFightResp> fightResp;
};

}  // namespace game
