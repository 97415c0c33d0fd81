#pragma once
// AsyncPvpData: the fights the client plays out itself from teams the game server sends (the
// arena, fight type 2; the arena variant whose map the mode text picks, 8; the mutual attack
// against a stored team, 11; the mutual-attack stage, 13). It keeps the into-fight reply of the
// current fight, builds both sides' armies from it into the open battle (InitFightData,
// InitArmyData, InitSkill), keeps the built armies in two side lists for the mode controllers,
// keeps a summary for the result screen (AsyncArmyInfo) and sends the fight-end report of
// types 2 and 8. Static, main thread only.
//
// Clear lives here; the set-up and the report need the battle and are defined beside the
// arena screens (features/pvp/AsyncPvpFight.cpp): only the game layer calls them.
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

    // Builds the current fight from the stored reply into the open battle: 1800 s, a new
    // summary and new side lists; the red side at redPos facing (0, -90, 0), the blue one at
    // bluePos facing (0, 90, 0); type 8 hides "Map/Obstacle" "obs_008" and "obs_009" when the
    // mode text's second number is 8; type 13 adds the stage's NPC heroes to the red side.
    static void InitFightData();
    // Builds one side's armies (by deployment status) at `pos` facing `euler` (degrees), the
    // placement chosen by the fight type; every record goes to the fight's blue record list,
    // each army to the side list of `side`; then the side's helper skills (group 2 or 3). An
    // army without a hero row is left out, logged.
    static void InitArmyData(const FightSideData& sideData, ESide side, engine::Vector3 pos, engine::Vector3 euler);
    // The army's skills onto the record: AI 0 and 10001 become 40001 unless the record is the
    // player's main army. `side` is not read.
    static void InitSkill(const FightArmyDataInfo& dataInfo, WarriorData& info, ESide side);
    // The fight-end report of types 2 and 8: every army of the battle but empty slots, scryed
    // armies and table NPCs ("NPC_"); won (side 0) only when the battle registry says the blue
    // side won, else lost (side 1). Held for resending.
    static void RequestServerFightEnd();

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
