#pragma once
// FightData: the one record of the current fight for the whole run: its type, both sides' army
// records, the scene's spawn points, the remaining and elapsed fight time, and the values a
// battle hands back to the city. It is never replaced: the battle scene's end resets it
// (ResetFightData keeps the type, the quick-move cool-down, the real-time end flag and game-over
// reply and the failure screen's choice). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/WarriorData.h"
#include "platform/engine/Math.h"

namespace game {

class GameOverResp;
class GameMap;
class LandMapData;

class FightData {
public:
    enum class FightType : int32_t {
        FIGHT_TYPE_NONE = 0,
        FIGHT_TYPE_1 = 1,    // stage
        FIGHT_TYPE_2 = 2,    // asynchronous arena against a stored team
        FIGHT_TYPE_3 = 3,    // no set-up and no end request
        FIGHT_TYPE_4 = 4,    // training field
        FIGHT_TYPE_5 = 5,    // money activity
        FIGHT_TYPE_6 = 6,    // campaign gate
        FIGHT_TYPE_7 = 7,    // world-map fight
        FIGHT_TYPE_8 = 8,    // arena variant, set up and ended like 2
        FIGHT_TYPE_9 = 9,    // real-time arena
        FIGHT_TYPE_10 = 10,  // defence stage
        FIGHT_TYPE_11 = 11,  // mutual attack against a matched team
        FIGHT_TYPE_12 = 12,  // defence activity
        FIGHT_TYPE_13 = 13,  // mutual-attack stage
        FIGHT_TYPE_14 = 14,  // real-time mutual attack
        FIGHT_TYPE_15 = 15,  // world boss
        FIGHT_TYPE_16 = 16,  // real-time battle (fight-server type 2)
        FIGHT_TYPE_17 = 17,  // real-time battle (fight-server type 5)
        FIGHT_TYPE_18 = 18,  // mine occupation
        FIGHT_TYPE_19 = 19,  // mine robbery
    };

    static FightData& Instance();

    int64_t get_lFightId() const { return m_lFightId; }
    void set_lFightId(int64_t v) { m_lFightId = v; }
    const std::string& get_sMapNo() const { return m_sMapNo; }
    void set_sMapNo(std::string v) { m_sMapNo = std::move(v); }
    int32_t get_nBattleId() const { return m_nBattleId; }
    void set_nBattleId(int32_t v) { m_nBattleId = v; }
    int32_t get_nBattleState() const { return m_nBattleState; }
    void set_nBattleState(int32_t v) { m_nBattleState = v; }
    bool get_bIsAutoFighting() const { return m_bIsAutoFighting; }
    void set_bIsAutoFighting(bool v) { m_bIsAutoFighting = v; }
    float get_Time() const { return Time; }
    void set_Time(float v) { Time = v; }
    float get_FightUsedTime() const { return FightUsedTime; }
    void set_FightUsedTime(float v) { FightUsedTime = v; }
    const std::shared_ptr<GameMap>& get_gameMap() const { return gameMap; }
    void set_gameMap(std::shared_ptr<GameMap> v) { gameMap = std::move(v); }
    const std::shared_ptr<LandMapData>& get_landMapData() const { return landMapData; }
    void set_landMapData(std::shared_ptr<LandMapData> v) { landMapData = std::move(v); }
    float get_QuickMoveCDTime() const { return QuickMoveCDTime; }
    void set_QuickMoveCDTime(float v) { QuickMoveCDTime = v; }
    FightType get_type() const { return type; }
    void set_type(FightType v) { type = v; }
    int32_t typeNumber() const { return static_cast<int32_t>(type); }

    void addBlueWarriorData(WarriorData data) { blueWarriorList.push_back(std::move(data)); }
    void addRedWarriorData(WarriorData data) { redWarriorList.push_back(std::move(data)); }
    const std::vector<WarriorData>& getBlueWarriorDataList() const { return blueWarriorList; }
    const std::vector<WarriorData>& getRedWarriorDataList() const { return redWarriorList; }

    // Spawn points by "<side name>-<child index>". A key met again keeps the first point and
    // logs the key; returns whether the point was stored.
    bool AddBirthPoint(const std::string& key, engine::Vector3 position);
    const std::map<std::string, engine::Vector3>& get_birthPoint() const { return birthPoint; }

    // Empties both army lists and the spawn points; fight id, auto-fighting, maps and both
    // times back to zero; the asset loader drops its cached prefabs, unused assets are unloaded
    // and a collection runs.
    void ResetFightData();

    // Everything back to the start of the run (tests).
    static void Reset();

    bool isPvpEnd = false;
    std::shared_ptr<GameOverResp> pvpGameOverData;
    std::string panelFromBattleFail;

private:
    int64_t m_lFightId = 0;
    std::string m_sMapNo;
    int32_t m_nBattleId = 0;
    int32_t m_nBattleState = 0;
    bool m_bIsAutoFighting = false;
    std::vector<WarriorData> blueWarriorList;
    std::vector<WarriorData> redWarriorList;
    std::map<std::string, engine::Vector3> birthPoint;
    float Time = 0;
    float FightUsedTime = 0;
    std::shared_ptr<GameMap> gameMap;
    std::shared_ptr<LandMapData> landMapData;
    float QuickMoveCDTime = 0;
    FightType type = FightType::FIGHT_TYPE_NONE;
};

}  // namespace game
