#pragma once
// RankUIPanel (panel "RankUIPanel"): the rank screen with five tabs, each a server ranking:
// level (type 1), fight value (2), world boss damage (3), number of heroes (4) and mutual attack
// (its own request). A tab asks for its list the first time it is shown in an opening; later
// visits show the rows it built. The screen opens on the level tab, or on the boss tab when
// RankData's OpenTagIndex is set (the world boss screen), which it then sets back to 0.
//
// The rank receiver hands each reply to its tab while the screen is open: first the list (rows
// reused in place, the rest destroyed; an empty list keeps the rows, the boss and mutual tabs
// show their tip), then the whole reply for the own row ("RankUIPanel_UnRanking" when unranked
// by the tab's rule). A row is named "<rank>-<roleId>"; its picture or check button asks for that
// player (0xAB07). The list scrolls only with more than three rows. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIScrollView;
}

namespace game {

class RankInfo;
class RankResp;
class MutualQueryRankInfo;
class MutualQueryRankResp;

// What the five tabs share: the content root's parts, the rows and the own row.
class RankTabBase {
public:
    RankTabBase(engine::Transform* tran, const char* tipPath);
    virtual ~RankTabBase() = default;

    void OnBtnClickHandler(engine::GameObject* go);   // a row's "ButtonCheck"
    void OnHeadClickHandler(engine::GameObject* go);  // a row's "Head/Icon"

    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::Transform> itemClone;
    engine::Ref<engine::Transform> gridTran;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> tip;  // the boss and mutual tabs' empty-list tip
    engine::Ref<engine::Transform> m_myRank;
    int lists = 0;  // lists shown so far

protected:
    struct Row {
        int32_t roleId = 0;
        int32_t heroNo = 0;
        int32_t level = 0;
        std::string name;
        std::string rank;  // the row's name's number and its rank label
    };
    // The common list steps for `count` entries; row(i) describes entry i (0-based), columns(row
    // object, i) writes the tab's own columns.
    void ShowList(size_t count, const std::function<Row(size_t)>& row,
                  const std::function<void(engine::Transform*, size_t)>& columns);
    // The own row's common part with the rank text ("" unranked).
    void ShowOwn(const std::string& rank);
    static Row RankRow(const RankInfo& e);
    // Asks for the role whose id follows the "-" of the row's name.
    static void CheckRole(engine::GameObject* row);
};

class LevelRank : public RankTabBase {
public:
    explicit LevelRank(engine::Transform* tran) : RankTabBase(tran, nullptr) {}
    void SetLevelRankData(const RecordList<RankInfo>& list);
    void SetMyLevelRankData(std::shared_ptr<RankResp> resp);
    RecordList<RankInfo> rankList;
    std::shared_ptr<RankResp> own;  // the last reply of the own row
};
class FightValueRank : public RankTabBase {
public:
    explicit FightValueRank(engine::Transform* tran) : RankTabBase(tran, nullptr) {}
    void SetFightRankData(const RecordList<RankInfo>& list);
    void SetMyFightValueRankInfo(std::shared_ptr<RankResp> resp);
    // The children "1", "2", ... of num show the digits of value from the left; the rest hidden.
    static void ShowDigits(engine::Transform* num, int64_t value);
    RecordList<RankInfo> rankList;
    std::shared_ptr<RankResp> own;  // the last reply of the own row
};
class BossHurtRank : public RankTabBase {
public:
    explicit BossHurtRank(engine::Transform* tran) : RankTabBase(tran, "Info/BossTip") {}
    void SetBossHurtData(const RecordList<RankInfo>& list);
    void SetMyBossHurtRankInfo(std::shared_ptr<RankResp> resp);
    RecordList<RankInfo> rankList;
    std::shared_ptr<RankResp> own;  // the last reply of the own row
};
class HerosNumRank : public RankTabBase {
public:
    explicit HerosNumRank(engine::Transform* tran) : RankTabBase(tran, nullptr) {}
    void SetHerosNumData(const RecordList<RankInfo>& list);
    void SetMyHerosNumRankInfo(std::shared_ptr<RankResp> resp);
    RecordList<RankInfo> rankList;
    std::shared_ptr<RankResp> own;  // the last reply of the own row
};
class DuiGongRank : public RankTabBase {
public:
    explicit DuiGongRank(engine::Transform* tran) : RankTabBase(tran, "Info/DiGongTip") {}
    void SetDuiGongRankData(const RecordList<MutualQueryRankInfo>& list);
    void SetMyDuiGongRankData(std::shared_ptr<MutualQueryRankResp> resp);
    RecordList<MutualQueryRankInfo> rankList;
    std::shared_ptr<MutualQueryRankResp> own;  // the last reply of the own row
};

class RankUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "RankUIPanel";
    static constexpr int kTabs = 5;

    static RankUIPanel* get_Instance();

    void Awake() override;
    void OnDestroy() override;

    void OnTabHandler(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);
    // Shows the selection of the tab buttons and the last selected tab.
    void InitTab(const std::vector<bool>& flag);
    // Shows tab `index` (0 to 4) and asks for its list the first time; others hide every tab.
    void InitFunctionPanel(int index);

    RankUIPanel() = default;
    // A clone of the window starts with no tabs of its own.
    RankUIPanel& operator=(const RankUIPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    std::unique_ptr<LevelRank> levelRank;
    std::unique_ptr<FightValueRank> fightValueRank;
    std::unique_ptr<BossHurtRank> bossHurtRank;
    std::unique_ptr<HerosNumRank> herosNumRank;
    std::unique_ptr<DuiGongRank> duigongRank;
    std::vector<engine::Ref<engine::GameObject>> tabEventList;
    engine::Ref<engine::GameObject> m_btnClose;
    bool m_initLv = true, m_initFV = true, m_initBH = true, m_initHN = true, m_initDG = true;

private:
    RankTabBase* Tab(int index) const;
};

}  // namespace game
