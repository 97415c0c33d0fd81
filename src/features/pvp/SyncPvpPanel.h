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
#include "net/records/FightServerRecords.h"

namespace game {

// The ranking page of the arena screen.
class SyncPvpRank {
public:
    void SetRanksData(std::vector<std::shared_ptr<SyncPvpRankData>> rankList) { ranks = std::move(rankList); }
    std::vector<std::shared_ptr<SyncPvpRankData>> ranks;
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

    void Awake() override;
    void OnDestroy() override;

    SyncPvpRank rank;
    AsyncPvpShop shop{5};
    std::string m_moneyLabel;  // the store tab's currency label text
    std::vector<std::shared_ptr<RoleInfoVo>> versus;  // the participants of the versus screen
    std::shared_ptr<SyncPvpBaseData> shownBase;
    std::vector<std::shared_ptr<SyncPvpFightRecordData>> shownRecords;
    int awardIconChecks = 0;
};

}  // namespace game
