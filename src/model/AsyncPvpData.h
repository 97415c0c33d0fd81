#pragma once
// AsyncPvpData: the fights the client plays out itself from teams the game server sends (the
// arena, fight type 2; the arena variant whose map the mode text picks, 8; the mutual attack
// against a stored team, 11; the mutual-attack stage, 13). It keeps the into-fight reply of the
// current fight, keeps the armies built from it in two side lists for the mode controllers and
// keeps a summary for the result screen (AsyncArmyInfo). The set-up of both sides into the open
// battle and the fight-end report of types 2 and 8 need the battle: they are AsyncPvpFight
// (features/pvp/AsyncPvpFight.h). Static, main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class IntoFightResp;
class FightSideData;
class FightArmyDataInfo;
struct WarriorData;
class Warrior;

// The current arena fight's opponent and outcome, read by the PVP result panel.
struct AsyncArmyInfo {
    std::string enemyHeroName;  // the red side's name
    int32_t enemyHeroNo = 0;    // never filled by the arena set-up; stays 0
    bool win = false;           // the blue side won (set by the report)
    int16_t herolv = 0;         // level of the red side's main hero
};

class AsyncPvpData {
public:
    static const std::shared_ptr<IntoFightResp>& get_AsyncPvpFightData() { return asyncPvpFightData; }
    static void set_AsyncPvpFightData(std::shared_ptr<IntoFightResp> value) { asyncPvpFightData = std::move(value); }
    static const std::shared_ptr<AsyncArmyInfo>& get_armyInfo() { return armyInfoData; }
    static void set_armyInfo(std::shared_ptr<AsyncArmyInfo> value) { armyInfoData = std::move(value); }

    // Sets the fight data, the army summary and both army lists to none; IsFightEnd stays.
    static void Clear();

    static inline const engine::Vector3 bluePos{-20.0f, 0.0f, 22.5f};
    static inline const engine::Vector3 redPos{20.0f, 0.0f, 22.5f};
    // The main heroes' numbers (the role heroes).
    static bool IsMainHeroNo(int32_t heroNo);

    static inline bool IsFightEnd = false;
    // The armies built for the current fight, in build order; not owned (the battle registry
    // owns them). Absent until a fight is built; not emptied when the battle closes.
    static inline std::optional<std::vector<Warrior*>> blueArmyWarriorList;
    static inline std::optional<std::vector<Warrior*>> redArmyWarriorList;

private:
    static inline std::shared_ptr<IntoFightResp> asyncPvpFightData;
    static inline std::shared_ptr<AsyncArmyInfo> armyInfoData;
};

}  // namespace game
