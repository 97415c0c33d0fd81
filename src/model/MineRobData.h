#pragma once
// MineRobData: the mine state of the role: the robbery counts (made, limit, bought), the own
// occupations, the ended ones whose reward waits (by mine and point), the defence log, the
// pending deployment (operation, mine, occupier, and the line-up of every own mine and of the
// mine acted on), the mine of the last won mine fight, and the instance's life: Clear drops the
// instance so the next Instance() starts fresh. Main thread only.
//
// It keeps the state of the mine fights (type 18 occupies a mine against its guards, type 19
// robs an occupation, its defenders' sides entering one after another); their controller, with
// DeployOver (it sends the requests and shows the tip), is MineFight (features/worldmap/
// MineFight.h).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class MessageBody;
class MineInfoRe;
class MineDefendLogRe;
class MineHeroRe;
class HeroDetailRe;
class HeroInfoRe;
class IntoFightResp;
struct WarriorData;

class MineRobData {
public:
    MineRobData();
    ~MineRobData();

    static MineRobData& Instance();
    // Drops the instance: the next Instance() builds a fresh one.
    static void Clear();

    // The mine or rob fight's into-fight reply (kept by the fight receiver).
    const std::shared_ptr<IntoFightResp>& get_MineRobFightData() const { return mineRobFightData; }
    void set_MineRobFightData(std::shared_ptr<IntoFightResp> value) { mineRobFightData = std::move(value); }

    // Empties the own mines, reward mines, defence records and temporary deployments; the
    // counts and the last fight's mine stay.
    void ClearSceneData();

    // Sets isMonsterLoaded (nothing calls it; kept for the fight's contract).
    void OnLoadMonsterHandle() { isMonsterLoaded = true; }

    // Remembers the mine of a won mine fight (the world map reopens its detail).
    void SaveLastFightMineId() { lastFightMineId = tempDeployMineId; }

    // The robberies made today (QueryMineResp.mineNum; the screens show limit - made as left).
    int32_t GetRobNum() const { return robNum; }
    void SetRobNum(int32_t value) { robNum = value; }
    int32_t GetMaxRobNum() const { return maxRobNum; }
    void SetMaxRobNum(int32_t value) { maxRobNum = value; }
    int32_t GetBuyRobNum() const { return buyRobNum; }
    void SetBuyRobNum(int32_t value) { buyRobNum = value; }

    using Mine = std::shared_ptr<MineInfoRe>;
    using Log = std::shared_ptr<MineDefendLogRe>;
    using Placed = std::shared_ptr<MineHeroRe>;
    using PlacedList = std::vector<Placed>;
    // The pending deployment's operation.
    enum class OperateType : int32_t { MINE = 0, MINE_HELP = 1, ROB = 2, CHANGE = 3 };

    // The lists of a whole own-mine reply (null entries passed over).
    void SaveSelfMineCacheList(const std::vector<Mine>& list);
    void SaveRewardMineList(const std::vector<Mine>& list);
    void SaveRecordCacheList(const std::vector<Log>& list);
    const std::vector<Mine>& GetSelfMineCacheList() const { return selfMineList; }
    const std::vector<Mine>& GetRewardCacheList() const { return rewardMineList; }
    const std::vector<Log>& GetRecordCacheList() const { return recordList; }
    // The own occupation of that mine, or null.
    Mine GetSelfMineCache(int32_t mineId) const;
    void DelSelfMineCache(int32_t mineId);
    // In place of the occupation of the same mine, else appended.
    void UpdateSelfMineCache(const Mine& mine);
    // In place of the reward of the same mine and point, else appended.
    void UpdateRewardMineCache(const Mine& mine);
    Mine GetRewardMineCache(int32_t mineId, int32_t minePointId) const;
    void DelRewardMineCache(int32_t mineId, int32_t minePointId);
    void AddRecordCache(const Log& log);
    OperateType GetTempOpType() const { return tempOpType; }
    void SetTempOpType(OperateType type) { tempOpType = type; }
    // Starts the deployment for that mine and occupier (0 for a new occupation): every own
    // mine's placed heroes, the cached entries themselves, by mine in cache order.
    void ResetDeployList(int32_t mineId, int32_t roleId);

    // The pending mine line-up (that of tempDeployMineId, made empty on first ask).
    PlacedList& GetTempDeployList();
    // The hero's position at any own mine or in the pending line-up (the lists in the order
    // they were made); 0 when placed nowhere.
    int32_t GetDeployPos(int32_t heroId) const;
    // The hero's position in the pending line-up; 0 when absent.
    int32_t GetTempDeployPos(int32_t heroId) const;
    // The same by hero number; 0 when the role has no such hero.
    int32_t GetTempDeployPosByHeroNo(int32_t heroNo) const;
    // Sets the hero's position in the pending line-up (its low 8 bits); 0 takes the hero out;
    // hero 0 changes nothing.
    void UpdateTempDeployPos(int32_t heroId, int32_t pos);
    // A new record of the owned hero (number, quality, level, closeness, id, stars) whose
    // deploy status is 1 for the main hero, else its pending position; null when not owned.
    std::shared_ptr<HeroInfoRe> GetTempHeroInfoRe(int32_t heroId) const;
    std::shared_ptr<HeroInfoRe> GetTempHeroInfoReByHeroNo(int32_t heroNo) const;
    // Such copies of every owned hero, the main hero at 1 and every other at its pending
    // position (getTempDeploy) or its position anywhere (GetDeployPos). The heroes stay as
    // they are.
    std::vector<std::shared_ptr<HeroDetailRe>> GetAllHeros(bool getTempDeploy) const;

    std::vector<Mine> selfMineList;
    std::vector<Mine> rewardMineList;
    std::vector<Log> recordList;
    int32_t tempDeployMineId = 0;
    int32_t tempDeployRoleId = 0;
    // Mine id -> its line-up, in the order the lists were made.
    std::vector<std::pair<int32_t, PlacedList>> tempDeployDic;
    OperateType tempOpType = OperateType::MINE;
    int32_t lastFightMineId = 0;

    // ---- fight state ----
    int32_t enemyIndex = -1;       // the defending side on the field (type 19), -1 before
    bool isMonsterLoaded = true;   // false while a side enters army by army
    bool isPrepLoad = false;       // the next side is due, its wait runs since `time`
    float time = 0.0f;             // the game clock when that wait started
    engine::Vector3 bluePos{-141.3f, -12.0f, -108.0f};
    engine::Vector3 redPos{-171.3f, -12.0f, -123.7f};
    engine::Vector3 blueRot{0.0f, -116.12f, 0.0f};
    engine::Vector3 redRot{0.0f, 66.1f, 0.0f};
    bool mIsFightEnd = false;
    // Counts the fights set up: a staggered placement of another fight is dropped.
    uint32_t fightGeneration = 0;

    // One army waiting to enter the field.
    struct LoadWarriorInfo {
        std::shared_ptr<WarriorData> warriorData;
        bool isEnd = false;
        uint32_t fightGeneration = 0;
    };

private:
    const PlacedList* ListOf(int32_t mineId) const;
    PlacedList* ListOf(int32_t mineId);
    std::shared_ptr<IntoFightResp> mineRobFightData;
    int32_t robNum = 0;
    int32_t maxRobNum = 0;
    int32_t buyRobNum = 0;
};

}  // namespace game
