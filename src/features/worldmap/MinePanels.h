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
struct MineInfo;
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

    // ---- yields (MineYields.cpp), `now` the server clock in ms ----
    // What an occupation yields from now to the mine's end: the whole periods left times the
    // amount per period; 0 for a mine past its end, a mine without its Mine row or a row whose
    // period is not positive (logged once per row).
    static int32_t CalMineReward(const SceneMineRe& mine, int64_t now);
    // The same, shown as what a robbery wins (the occupation is not read).
    static int32_t CalRobReward(const SceneMineRe& mine, const MineRoleRe* occupier, int64_t now);
    // The role's yield so far at its own mine: every period ended since it joined (as occupier,
    // or as the helper of its role id) yields the amount once for each participant who joined
    // before the period's end (strictly), the role included; a period ending exactly now counts.
    static int32_t CalMiningReward(const MineInfo& mineInfo, const MineInfoRe& mine, int32_t roleId, int64_t now);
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
