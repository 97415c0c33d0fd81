#pragma once
// SyncPvpPanel: the real-time arena screen and its rank tab (SyncPvpRank).
#include <memory>
#include <string>
#include <vector>

#include "features/pvp/AsyncPvpUIPanel.h"
#include "model/SyncPvpData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "net/records/FightServerRecords.h"

namespace game {

namespace rankpage {
struct Pane;
}

// The real-time arena's rank tab: one page of the ranking on the panel's "Content/Rank", rows
// reused by position and named by place, the top three places as sprites, the arena money of
// each place, the military rank, the page buttons (pages from 0), the player's own row centred
// on request and a look at another player. A plain class the panel owns. Main thread only.
class SyncPvpRank {
public:
    explicit SyncPvpRank(engine::Transform* tran = nullptr);
    ~SyncPvpRank();
    SyncPvpRank(const SyncPvpRank&) = delete;
    SyncPvpRank& operator=(const SyncPvpRank&) = delete;

    void SetRanksData(std::vector<std::shared_ptr<SyncPvpRankData>> list);
    void SetMyRankShow() { isMyRankShow = true; }
    // (first row's place - 1) / numInPage; 0 without rows, a page size of 0 or a first row not
    // named by a place (logged).
    int32_t GetCurPage() const;
    void ShowLastPage(engine::GameObject* go = nullptr);  // 0xC011 for GetCurPage() - 1
    void ShowNextPage(engine::GameObject* go = nullptr);  // 0xC011 for GetCurPage() + 1
    void OnBtnClickHandler(engine::GameObject* go);
    void OnHeadClickHandler(engine::GameObject* go);
    // The first shown entry of that place: its player's details (0xAB07, arena id 0).
    void QueryOtherInfo(int32_t place);
    // The minNum of the first item of the place's KuafuPrize bag; 0 without band, bag or item.
    static int32_t GetKuafuMoneyNum(int32_t rankNum);
    static int CompareList(const SyncPvpRankData& a, const SyncPvpRankData& b);

    int32_t numInPage = 0;
    bool isMyRankShow = false;
    std::vector<std::shared_ptr<SyncPvpRankData>> rankList;

private:
    std::unique_ptr<rankpage::Pane> pane_;
    engine::Ref<engine::GameObject> noRankLabel_;
};

// The real-time arena screen (prefab "SyncPvpPanel"): military rank, points, wins, losses and
// place, the deployed heroes, the promotion rule (the points bar, or the marks of a running
// series), the recent fights, and three tabs ("Tag/tag1" to "tag3": base page, rank list,
// store of type 5). From it the player matches (Base "Condition060" energy, then 0xC001), opens
// the rank awards, and sees the VS page that leads into "zc_jingjichang" 3.0 s later.
// Paths are under "RealPanel". Main thread only.
class SyncPvpPanel : public engine::Behaviour {
public:
    static constexpr uint8_t kShopType = 5;
    static constexpr float kVsSeconds = 3.0f;

    // The screen while it exists, else null.
    static SyncPvpPanel* Instance();

    // New rank and store controllers, the shop tab when asked for (else the congratulation when
    // the cached rank passed the last one shown), then 0xC009 and 0xA101 {5}.
    void InitData();
    // A tab's click (go: the tab, or null to read the toggles as they are).
    void OnToggleChangeHandler(engine::GameObject* go);
    void InitContentPanel(uint8_t tab);
    // The base page from the standing.
    void InitBasePanel(std::shared_ptr<SyncPvpBaseData> baseData);
    void InitRulePanel(const SyncPvpBaseData& data);
    // The series marks: bit j of record is game j (1 a win); see the notes in the source.
    void chargeWinOrLose(uint8_t record, const SyncPvpBaseData& data);
    // "Role/AwardCue" shown while a rank award is ready.
    void chargeIsShowAwardIcon();
    void InitRecordPanel(const std::vector<std::shared_ptr<SyncPvpFightRecordData>>& recordDataList);
    void setNoRecordPanelActive(bool active);
    // The store tab given a store reply of type 5, and its currency label.
    void InitShopPanel(std::shared_ptr<QueryStoreResp> reply);
    void SetMoneyLabel(const std::string& text);
    void ShowCongratulatePanel();
    // Shows the versus page of the participants, then enters the fight 3.0 s later.
    void ShowVSPanel(const std::vector<std::shared_ptr<RoleInfoVo>>& roleInfoVoList);
    // Sets the PVP battle state and loads the arena battle scene "zc_jingjichang".
    void EnterToFight();

    void OnMatchingHandler(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);
    void OnShowAwardHandler(engine::GameObject* go);
    // The own-rank button: the next page is centred on the player's row, asked for with 0xC019.
    void OnLocationMyRankHandler(engine::GameObject* go = nullptr);
    void OnCongratulatePanelClose(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // On "RealPanel/Content/Rank" and "RealPanel/Content/Mall", remade by InitData.
    std::unique_ptr<SyncPvpRank> rank = std::make_unique<SyncPvpRank>();
    AsyncPvpShop shop{kShopType};
    std::string m_moneyLabel;  // the store tab's currency label text, as shown
    std::vector<std::shared_ptr<RoleInfoVo>> versus;  // the participants of the versus screen
    std::shared_ptr<SyncPvpBaseData> m_syncPvpBaseData;
    int currentToggleNum = 0;

private:
    engine::Transform* Real(const char* path) const;
    void Hook(const char* path, void (SyncPvpPanel::*handler)(engine::GameObject*));
    bool started_ = false;
    engine::Ref<engine::Transform> militaryIcon_, fromIcon_, toIcon_;
};

}  // namespace game
