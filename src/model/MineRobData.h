#pragma once
// MineRobData: the mine-robbing state of the role. So far the counts, the cached lists (held
// untyped until their records are declared with the mine messages) and the instance's life:
// Clear drops the instance so the next Instance() starts fresh. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class MessageBody;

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

    int32_t GetRobNum() const { return robNum; }
    void SetRobNum(int32_t value) { robNum = value; }
    int32_t GetMaxRobNum() const { return maxRobNum; }
    void SetMaxRobNum(int32_t value) { maxRobNum = value; }
    int32_t GetBuyRobNum() const { return buyRobNum; }
    void SetBuyRobNum(int32_t value) { buyRobNum = value; }

    std::vector<std::shared_ptr<MessageBody>> selfMineList;
    std::vector<std::shared_ptr<MessageBody>> rewardMineList;
    std::vector<std::shared_ptr<MessageBody>> recordList;
    int32_t tempDeployMineId = 0;
    int32_t tempDeployRoleId = 0;
    std::map<int32_t, std::vector<std::shared_ptr<MessageBody>>> tempDeployDic;
    int32_t lastFightMineId = 0;
    bool isMonsterLoaded = true;

private:
    std::shared_ptr<MessageBody> mineRobFightData;
    int32_t robNum = 0;
    int32_t maxRobNum = 0;
    int32_t buyRobNum = 0;
};

}  // namespace game
