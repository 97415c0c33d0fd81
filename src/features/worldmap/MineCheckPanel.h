#pragma once
// MineCheckPanel ("MineCheckPanel"): the mine overview in four tabs, opened by name from the world
// map HUD and from the city's activity entry.
// - own mines: the points the player mines ("kaicai") or helps to hold ("xiezhu"), then the
//   finished points whose output waits ("wancheng", a collect button sending 0xB211);
// - mines free to occupy (0xB207, zero-yield mines left out), mines to rob (0xB209), and the
//   defence records (0xB229 at each showing while their red point is on).
// On the map it starts from MineRobData's caches; in the city it asks for the own mines (0xB201).
// The shown tab's times refresh every second: a finished point becomes a reward row at the
// bottom, an expired free or robbable mine leaves. The lists are the window's own copies (only
// SaveMyMineData writes the own-mine cache). Rows are named by their data's key; a row whose entry
// is no longer listed (its tab was not rebuilt after SaveMyMineData) is skipped by the refresh and
// ignores taps, logged. The record grid keeps at most kMaxRecordRows rows, the oldest leaving
// first, so that row names ("(999 - rows) - time") always carry their time.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UIGrid;
}  // namespace widgets

namespace game {

class MineInfoRe;
class MineDefendLogRe;
class SceneMineRe;

class MineCheckPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MineCheckPanel";
    static constexpr int kMaxRecordRows = 999;
    using Mine = std::shared_ptr<MineInfoRe>;
    using Log = std::shared_ptr<MineDefendLogRe>;
    using MapMine = std::shared_ptr<SceneMineRe>;

    // The open window, or null.
    static MineCheckPanel* Instance();

    // ---- called by the scene receiver on accepted replies and pushes ----
    // 0xB202: the three lists replaced (the own mines also into MineRobData's cache); the tab
    // shown (own mines or records) rebuilt; the robberies left redrawn.
    void SaveMyMineData(const std::vector<Mine>& list, const std::vector<Mine>& endList,
                        const std::vector<Log>& defendList);
    // 0xB208 / 0xB210: the refresh button usable again; the tab rebuilt.
    void SaveCanMineData(const std::vector<MapMine>& list);
    void SaveCanRobData(const std::vector<Mine>& list);
    // 0xB212: the reward entry and its row removed.
    void GetPrizeMyMineSuccess(int32_t mineId, int32_t minePointId);
    // 0xB218: the first own entry of that mine and the first row of that mine removed.
    void DelMyMine(int32_t mineId);
    // 0xB218 / 0xB224: the first own entry of that mine replaced (none: nothing).
    void UpdateMyMine(const Mine& entry);
    // 0xB218: a finished point appended with its row at the end.
    void AddReward(const Mine& entry);
    // 0xB218: a record appended; its row only once the record tab was built.
    void AddRecordCache(const Log& record);

    // ---- engine ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Every second: the first shown of the own, free and robbable tabs.
    void UpdateTime();

    // ---- clicks ----
    void ChangeType(engine::GameObject* go);
    void OpenRulePanel(engine::GameObject* go);
    void CloseRulePanel(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);
    void RefreshCanMine(engine::GameObject* go);
    void RefreshRobMine(engine::GameObject* go);
    void CheckMyMine(engine::GameObject* go);
    void GetPrizeMyMine(engine::GameObject* go);
    void GoMine(engine::GameObject* go);
    void GoRobMine(engine::GameObject* go);
    void RefreshRedPoint();

    // ---- texts ----
    // A remaining time "hh:mm:ss" (hours not wrapped); "00:00:00" for any negative time.
    static std::string TimeText(int64_t ms);
    static void RefreshTimeLabel(widgets::UILabel* label, int64_t ms);
    // "mine_justnow" while now - time <= 19 ms (a time ahead of the clock included), else how
    // long ago.
    static std::string RecordTimeText(int64_t time, int64_t now);
    static void SetRecordTime(int64_t time, widgets::UILabel* label);

    // ---- the window's lists; empty optionals until known ----
    std::optional<std::vector<Mine>> selfMineList, rewardMineList;
    std::optional<std::vector<Log>> recordList;
    std::optional<std::vector<MapMine>> canMineList;
    std::optional<std::vector<Mine>> canRobList;
    bool hasInitSelf = false, hasInitRecord = false, hasReqMine = false, hasReqRob = false;

private:
    enum Tab { MY_MINE, CAN_MINE, ROB, RECORD, TAB_COUNT };
    struct TabWidgets {
        engine::Ref<engine::GameObject> panel, grid, item, refresh;
        engine::Ref<widgets::UILabel> tip;
    };

    void FindChildObjs();
    void AddClickEvents();
    engine::GameObject* Child(const std::string& path) const;
    bool Shown(Tab tab) const;
    void ShowTab(Tab tab);
    void ShowMyMinePanel();
    void ShowCanMinePanel();
    void ShowRobPanel();
    void ShowRecordPanel();
    void InitMyMinePanel();
    void CreateRewardItem(const Mine& entry);
    void InitCanMinePanel();
    void InitRobPanel();
    void InitRecordPanel();
    void CreateRecordItem(const Log& record);
    void UpdateMyMineTime();
    void UpdateCanMineTime();
    void UpdateCanRobTime();
    void UpdateRecordTime();
    void SetRobNum();
    void SetRefreshUsable(Tab tab, bool usable);

    // A row made from the tab's template under its grid, shown.
    engine::GameObject* NewRow(Tab tab);
    // An own-mine row filled from the entry: mining, or a reward row.
    engine::GameObject* MakeMineRow(const Mine& entry, bool reward);
    void MakeRewardRow(engine::GameObject* row);
    void ClearGrid(Tab tab);
    void RemoveRow(Tab tab, engine::GameObject* row);
    void RepositionGrid(Tab tab, bool alsoNextUpdate);
    void SetTip(Tab tab, const char* emptyKey);
    // The entry named by a clicked row; null, logged, when the row's entry is no longer listed.
    Mine OwnEntryOf(engine::GameObject* button, const char* what) const;
    // Position of a clicked free or robbable row; 0, logged, when not a listed one.
    int32_t PositionOf(engine::GameObject* button, Tab tab) const;
    void GoToPosition(int32_t position);
    // Logs once per row that its entry is no longer listed.
    void NoteUnlisted(engine::GameObject* row);

    engine::Ref<engine::GameObject> rulePanel;
    engine::Ref<engine::GameObject> btnTypes[TAB_COUNT];
    engine::Ref<widgets::UILabel> canRobNum;
    TabWidgets tabs[TAB_COUNT];
    std::set<int> unlisted;  // rows already logged as no longer listed
    bool found = false;
};

}  // namespace game
