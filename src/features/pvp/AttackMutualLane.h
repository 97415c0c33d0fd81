#pragma once
// The three helpers of the lane battle (fight types 11 and 13), made by AttackMutualManager's
// set-up from the fight's lane row and driven by its checks (at most every 0.3 s):
// - AttackMutualSoldierManager sends the soldier waves: the row's wave group, one army per check
//   at least 0.5 s apart; the check after the last army ends the wave.
// - AttackMutualBuildingManager builds the towers and camps at once; a camp stays untargeted and
//   immune to hurt while its side still has a living tower (a side without towers never loses
//   the protection). Each camp's buff holds its own copy of the immune-hurt row, so the copy's
//   duration (the rest of the fight) never reaches the shared Buff table.
// - AttackMutualBuffManager places buff items on the free buff points and gives an item to the
//   player's selected army when its hero stands within 2 units of it on the ground plane. The
//   defence fights use it as well.
// Main thread only; armies are not owned (they live as long as the battle scene).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/flow/WarriorData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "tables/StageRows.h"

namespace engine {
class GameObject;
}

namespace game {

class Warrior;

// The lane battle's element kinds (AttackMutualType, declared with the scene table): soldier
// waves, towers and camps are the lane row's point types 1, 2 and 3.
inline constexpr AttackMutualType AttackMutualType_Unknow{0};
inline constexpr AttackMutualType AttackMutualType_Soldier{1};
inline constexpr AttackMutualType AttackMutualType_Tower{2};
inline constexpr AttackMutualType AttackMutualType_Camp{3};
inline constexpr AttackMutualType AttackMutualType_Well{4};
inline constexpr AttackMutualType AttackMutualType_Hero{5};
inline constexpr AttackMutualType AttackMutualType_Buff{6};

// Builds one army of a lane group (named "NPC_" and a running number), registers it with the
// fight and loads it into the open battle; none without a battle root or without an NPC row of
// its number (FightDef::BattleNpcRowKnown).
Warrior* LoadLaneArmy(const MonsterDetailInfo& entry);

class AttackMutualSoldierManager {
public:
    static constexpr float FIRST_FRESH_TIME = 10.0f;  // seconds from the set-up to the first wave
    static constexpr float SPAWN_SPACE_TIME = 0.5f;   // at least this long between two armies

    explicit AttackMutualSoldierManager(const OppositeFightInfo& info);
    void Update();
    void LoadSoldiers() { isLoad = true; }
    float InitSoldierSpaceTime() const { return initSoldierSpaceTime; }
    const std::vector<Warrior*>& SoldierWarriorList() const { return soldierWarriorList; }
    std::vector<Warrior*> GetSoldierWarriorListBySide(ESide side) const;

    float time = 0;
    bool isLoad = false;
    std::vector<MonsterDetailInfo> monsterDetailInfoList;
    std::vector<Warrior*> soldierWarriorList;  // never filled; kept for its readers
    size_t index = 0;

private:
    float initSoldierSpaceTime = 0;
};

class AttackMutualBuildingManager {
public:
    static constexpr const char* kImmuneHurtBuff = "4002001";

    explicit AttackMutualBuildingManager(const OppositeFightInfo& info);
    void LoadBuilding(AttackMutualType type, const OppositeFightInfo::FightPointInfo* pointInfo);
    void addImmuneHurtBuff(Warrior* warrior);
    void CheckImmuneHurtBuff();
    static Warrior* getCampWarriorBySide(ESide side);

    std::map<const Warrior*, BuffInfo> ImmuneHurtBuffInfoDic;
    std::vector<Warrior*> selfTowerList;
    std::vector<Warrior*> enemyTowerList;
    bool isSelfCampCanAttack = false;
    bool isEnemyCampCanAttack = false;

private:
    // Lifts the side's protection once its last tower has fallen; true once lifted (or logged).
    bool Unprotect(ESide side, const std::vector<Warrior*>& towers, bool& canAttack);
    // The camps' copies of the immune-hurt row, each kept as long as its buff.
    std::vector<std::unique_ptr<BuffXMLInfo>> rowCopies;
};

struct BuffPoint {
    int32_t index = 0;
    int32_t buffNo = 0;
    engine::Vector3 buffLocation;
    engine::Ref<engine::GameObject> buffEffect;
};

class AttackMutualBuffManager {
public:
    static constexpr float EAT_BUFF_DISTANCE = 2.0f;

    // buffOrder: the buffs in the row's listing order (the map's keys, by number, when empty).
    AttackMutualBuffManager(std::vector<engine::Vector3> buffPointList,
                            std::unordered_map<int32_t, int32_t> buffEffectDic, std::vector<int32_t> buffOrder = {});
    ~AttackMutualBuffManager();
    AttackMutualBuffManager(const AttackMutualBuffManager&) = delete;
    AttackMutualBuffManager& operator=(const AttackMutualBuffManager&) = delete;

    void LoadBuff();
    void checkBuff();

    std::vector<engine::Vector3> buffPointList;
    std::unordered_map<int32_t, int32_t> buffEffectDic;
    std::vector<int32_t> buffNoList;
    std::map<int32_t, BuffPoint> buffDic;
};

}  // namespace game
