#pragma once
// SyncPvpPanel: the real-time arena screen. So far the least its fight receiver needs: the
// instance while the screen exists, the versus screen's hand-over into the fight, and the
// pages it is given (standing, records, ranking), kept as given. Its layout, buttons and
// requests come with the arena screens.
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

class SyncPvpPanel : public engine::Behaviour {
public:
    // The screen while it exists, else null.
    static SyncPvpPanel* Instance();

    // Shows the versus screen of the participants, then enters the fight (EnterToFight).
    void ShowVSPanel(const std::vector<std::shared_ptr<RoleInfoVo>>& roleInfoVoList);
    // Sets the PVP battle state and loads the arena battle scene "zc_jingjichang".
    void EnterToFight();
    void InitBasePanel(std::shared_ptr<SyncPvpBaseData> baseData) { shownBase = std::move(baseData); }
    void InitRecordPanel(const std::vector<std::shared_ptr<SyncPvpFightRecordData>>& recordDataList) {
        shownRecords = recordDataList;
    }
    // Shows or hides the award icon by the standing's award flags.
    void chargeIsShowAwardIcon() { ++awardIconChecks; }

    // The store tab given a store reply of type 5 (the receiver sets the currency label).
    void InitShopPanel(std::shared_ptr<QueryStoreResp> reply) { shop.SetShopData(std::move(reply)); }

    // The own-rank button: the next page is centred on the player's row, asked for with 0xC019.
    void OnLocationMyRankHandler(engine::GameObject* go = nullptr);

    void Awake() override;
    void OnDestroy() override;

    // On "RealPanel/Content/Rank", made when the panel wakes.
    std::unique_ptr<SyncPvpRank> rank = std::make_unique<SyncPvpRank>();
    AsyncPvpShop shop{5};
    std::string m_moneyLabel;  // the store tab's currency label text
    std::vector<std::shared_ptr<RoleInfoVo>> versus;  // the participants of the versus screen
    std::shared_ptr<SyncPvpBaseData> shownBase;
    std::vector<std::shared_ptr<SyncPvpFightRecordData>> shownRecords;
    int awardIconChecks = 0;
};

}  // namespace game
