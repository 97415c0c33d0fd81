#pragma once
// MineRobData: the mine state of the role: the robbery counts (made, limit, bought), the own
// occupations, the ended ones whose reward waits (by mine and point), the defence log, the
// pending deployment (operation, mine and occupier), the mine of the last mine fight, and the
// instance's life: Clear drops the instance so the next Instance() starts fresh. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class MessageBody;
class MineInfoRe;
class MineDefendLogRe;
class MineHeroRe;
class HeroDetailRe;
class HeroInfoRe;

class MineRobData {
public:
    static MineRobData& Instance();
    // Drops the instance: the next Instance() builds a fresh one.
    static void Clear();

    // The mine or rob fight's into-fight reply (kept by the fight receiver).
    const std::shared_ptr<MessageBody>& get_MineRobFightData() const { return mineRobFightData; }
    void set_MineRobFightData(std::shared_ptr<MessageBody> value) { mineRobFightData = std::move(value); }

    // Empties the own mines, reward mines, defence records and temporary deployments; the
    // counts and the last fight's mine stay.
    void ClearSceneData();

    // The mine and rob fights' set-up, per-frame state checks, time-out and end request (the
    // mine screens complete them; so far each logs its name and decides nothing).
    void InitFightData();
    bool MineFightStateCheckInUpdate();
    bool RobFightStateCheckInUpdate();
    bool IsFightTimeOut();
    void RequestServerFightEnd(bool timeOver);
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
    // The pending deployment's operation.
    enum class OperateType : int32_t { MINE = 0, MINE_HELP = 1, ROB = 2, CHANGE = 3 };

    // The lists of a whole own-mine reply (null entries passed over).
    void SaveSelfMineCacheList(const std::vector<Mine>& list);
    void SaveRewardMineList(const std::vector<Mine>& list);
    void SaveRecordCacheList(const std::vector<Log>& list);
    // The own occupation of that mine, or null.
    Mine GetSelfMineCache(int32_t mineId) const;
    void DelSelfMineCache(int32_t mineId);
    // In place of the occupation of the same mine, else appended.
    void UpdateSelfMineCache(const Mine& mine);
    // In place of the reward of the same mine and point, else appended.
    void UpdateRewardMineCache(const Mine& mine);
    void DelRewardMineCache(int32_t mineId, int32_t minePointId);
    void AddRecordCache(const Log& log);
    OperateType GetTempOpType() const { return tempOpType; }
    void SetTempOpType(OperateType type) { tempOpType = type; }
    // The deployment about to be chosen for that mine and occupier (its positions emptied).
    void ResetDeployList(int32_t mineId, int32_t roleId);

    // The pending mine line-up: one {position, heroId} per placed hero.
    std::vector<std::shared_ptr<MineHeroRe>>& GetTempDeployList() { return tempDeployList; }
    // The hero's position in the pending line-up; -1 when not placed.
    int32_t GetDeployPos(int32_t heroId) const;
    // The same by hero number; 0 when absent.
    int32_t GetTempDeployPosByHeroNo(int32_t heroNo) const;
    // Sets the hero's position in the pending line-up; position 0 takes the hero out.
    void UpdateTempDeployPos(int32_t heroId, int32_t pos);
    // A copy of the owned hero whose deploy status is its pending position (0 when not
    // placed); null when the hero is not owned.
    std::shared_ptr<HeroInfoRe> GetTempHeroInfoRe(int32_t heroId) const;
    std::shared_ptr<HeroInfoRe> GetTempHeroInfoReByHeroNo(int32_t heroNo) const;
    // Copies of the owned heroes, the main hero at 1 and every other at its mine position (-1
    // when not placed); the pending positions with getTempDeploy, else those of the mine's
    // last deployment (the same list until the mine screens keep a saved one).
    std::vector<std::shared_ptr<HeroDetailRe>> GetAllHeros(bool getTempDeploy) const;

    std::vector<Mine> selfMineList;
    std::vector<Mine> rewardMineList;
    std::vector<Log> recordList;
    OperateType tempOpType = OperateType::MINE;
    int32_t tempDeployMineId = 0;
    int32_t tempDeployRoleId = 0;
    std::map<int32_t, std::vector<std::shared_ptr<MessageBody>>> tempDeployDic;
    std::vector<std::shared_ptr<MineHeroRe>> tempDeployList;
    int32_t lastFightMineId = 0;
    bool isMonsterLoaded = true;

private:
    std::shared_ptr<MessageBody> mineRobFightData;
    int32_t robNum = 0;
    int32_t maxRobNum = 0;
    int32_t buyRobNum = 0;
};

}  // namespace game
