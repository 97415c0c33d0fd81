#pragma once
// The mine windows as far as the mine messages reach them, opened and kept by code (no prefab
// yet) and holding what they were given: MineCheckPanel, the overview (own, ended and robbable
// mines, the mines to occupy, the log); MineDetailPanel, one own occupation (InitIsMinging; a
// missing mine shows none, logged); MineRobPanel, the occupiers of a mine to rob.
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class MineInfoRe;
class MineDefendLogRe;
class MineRoleRe;
class SceneMineRe;

class MineCheckPanel {
public:
    using Mine = std::shared_ptr<MineInfoRe>;
    using Log = std::shared_ptr<MineDefendLogRe>;
    static MineCheckPanel* Instance();
    static MineCheckPanel& Open();
    static void Close();

    void SaveMyMineData(const std::vector<Mine>& mine, const std::vector<Mine>& ended, const std::vector<Log>& logs);
    void DelMyMine(int32_t mineId);
    void UpdateMyMine(const Mine& mine);
    void AddReward(const Mine& mine);
    void AddRecordCache(const Log& log);
    void SaveCanMineData(const std::vector<std::shared_ptr<SceneMineRe>>& list);
    void SaveCanRobData(const std::vector<Mine>& list);
    void GetPrizeMyMineSuccess(int32_t mineId, int32_t minePointId);

    std::vector<Mine> myMines, rewards, canRob;
    std::vector<Log> records;
    std::vector<std::shared_ptr<SceneMineRe>> canMine;
};

// MinePanel: the pop-up of a mine the own role reached and does not occupy; so far the mine
// it was given.
class MinePanel {
public:
    static constexpr const char* kPanelName = "MinePanel";
    static inline int32_t mineId = 0;
    static void SetMineId(int32_t id) { mineId = id; }
};

class MineDetailPanel {
public:
    static constexpr const char* kPanelName = "MineDetailPanel";
    static MineDetailPanel* Instance();
    static MineDetailPanel& Open();
    static void Close();

    // Shows that own occupation; null shows no mine (logged).
    void InitIsMinging(std::shared_ptr<MineInfoRe> mine);
    void UpdateCanRobNum() { ++robNumUpdates; }
    // Closes the window when it shows that mine (robbed from the player).
    void CloseIfSelfRobbed(int32_t mineId);
    void UpdateMyMine(const std::shared_ptr<MineInfoRe>& mine);
    void CloseUI() { Close(); }

    std::shared_ptr<MineInfoRe> mine;
    int robNumUpdates = 0;
};

class MineRobPanel {
public:
    static MineRobPanel* Instance();
    static MineRobPanel& Open();
    static void Close();
    void Init(const std::vector<std::shared_ptr<MineRoleRe>>& list) { occupiers = list; }
    std::vector<std::shared_ptr<MineRoleRe>> occupiers;
};

}  // namespace game
