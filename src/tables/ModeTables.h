#pragma once
// ModeTables: the part of the table store (XmlFile) that holds the battle-mode tables (arena,
// cross-server, defend, campaign, world boss) and the PVE activity tables (exp, money, play,
// instance stars, escort, mines, opposite fights): their lookups, their registrations and their
// rows. XmlFile inherits it; reach it through XmlFile::Instance(). The store-wide rules (rows
// handed out are the store's own, repeated-key policies) are in XmlFile.h. Scan lookups give the
// first row in table order that matches; keyed lookups the map's row; both nullptr when absent
// (no lookup raises).
//
// Sections: lookups; registration; containers.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tables/ActivityRows.h"
#include "tables/BattleRows.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/TableList.h"

namespace game {

class ModeTables {
public:
    // ---- lookups ------------------------------------------------------------------------
    // The Exp rows of an activity type (1 to 6), lowest Level first; nullptr when none.
    const std::vector<ExpActivityXMLInfo>* GetExpActivityList(int32_t activityType) const;
    // The first escort cart of that type, or nullptr.
    const EscortInfo* GetEscortInfo(int32_t type) const;
    const MineInfo* GetMineInfo(int32_t no) const;
    // The first row with minLv <= level <= maxLv.
    const OppositeFightInfo* GetOppositeFightInfoByLevel(int32_t level) const;
    const OppositeFightInfo* GetOppositeFightInfoByNo(int32_t no) const;
    // The first closed band holding the place, else the last open band (MaxPlace 0) starting
    // at or below it.
    const ArenaPrizeInfo* GetArenaPrizeInfo(int32_t palce) const;
    // Log "KuafuLevel.xml has not this No, No:N" when absent.
    const KuafuLevelInfo* GetKuafuLevelInfo(int32_t no) const;
    bool HasAward(int32_t no) const;
    const TableMap<int32_t, KuafuLevelInfo>& get_KuafuLevelInfoDic() const { return kuafuLevelInfoDic; }
    // Logs "rank is not in KuafuPrize.xml range, rank: N" when no band holds the rank.
    const KuafuPrizeInfo* GetKuafuPrizeInfoByRank(int32_t rank) const;
    const PlayXMLInfo* GetPlayXMLInfo(int32_t no) const { return playDic.Find(no); }
    // Logs "no difficultNo in Defend.xml, difficultNo: N" when absent.
    const DefendActivityInfo* GetDefendActivityInfo(int32_t difficultNo) const;
    // The level entry of the first row of that difficulty holding it; logged when none.
    const DefendActivityInfo::DefendNpcInfo* GetDefendActivityNpcInfo(int32_t difficultNo,
                                                                      int32_t levelNo) const;
    const CampaignXMLInfo* GetCampaign(int32_t no) const { return campaignDic.Find(no); }
    const CampaignXMLInfo::CampaignGateXMLInfo* GetCampaignGateXMLInfo(int32_t no, int32_t gate) const;
    // The gate at index; an index at or beyond the end gives the last gate; nullptr for a
    // negative index or a campaign without gates.
    const CampaignXMLInfo::CampaignGateXMLInfo* GetCampaignGateXMLInfoByIndex(int32_t no,
                                                                              int32_t index) const;
    // The first boss row, in table order, whose m_BossId equals id.
    const WorldBossInfo* GetWorldBossInfoById(int32_t id) const;
    static int32_t CompareExpActivityInfo(const ExpActivityXMLInfo& info1, const ExpActivityXMLInfo& info2);
    const ExpActivityXMLInfo* GetExpActivityInfo(int32_t lv) const;
    // The store's own list of an activity type's rows (slot type - 1, lowest Level first), not a
    // copy: every caller sees the same list, and a caller holding the store mutably that reorders
    // or edits it changes it for the next. nullptr for a type outside 1 to 6 or one without rows.
    const std::vector<ExpActivityXMLInfo>* GetExpActivityDataListByType(int32_t type) const;
    std::vector<ExpActivityXMLInfo>* GetExpActivityDataListByType(int32_t type);
    const MoneyActivityXMLInfo* GetMoneypActivityInfo(int32_t lv) const { return moneyActivityDic.Find(lv); }
    const TableMap<int32_t, MoneyActivityXMLInfo>& GetMoneyActivityInfoDict() const {
        return moneyActivityDic;
    }
    const InstanceStarInfo* GetInstanceStarInfo(int32_t No) const { return instanceStarDic.Find(No); }
    const WorldBossInfo* GetWorldBossInfo(int32_t id) const { return worldBossInfo.Find(id); }
    const TableList<WorldBossPrize>& GetWorldBossPrizeInfo() const { return worldBossPrize; }

    // ---- registration (loaders only, once per row, in table order) ----------------------
    void AddPvpTimesBuyInfo(PvpTimesBuyInfo row);
    void AddPvpRankPrizeInfo(PvpRankPrizeInfo row);
    void AddEscortInfo(EscortInfo row);
    void AddMineInfo(MineInfo row);
    void AddOppositeFightInfo(OppositeFightInfo row);
    void AddDefendActivityInfo(DefendActivityInfo row);
    void AddAreanPrizeInfo(ArenaPrizeInfo row);
    void AddKuafuLevelInfo(KuafuLevelInfo row);
    void AddKuafuPrizeInfo(KuafuPrizeInfo row);
    void AddKuafuMapInfo(KuafuMapInfo row);
    void AddAttackMutualSceneInfo(AttackMutualSceneInfo row);
    void AddMoneyActivityInfo(int32_t lv, MoneyActivityXMLInfo row);
    void AddPlayXMLInfo(PlayXMLInfo row);
    void AddCampaignXMLInfo(CampaignXMLInfo row);
    void AddInstanceStarInfo(int32_t starNo, InstanceStarInfo row);
    void AddWorldBossInfo(int32_t id, WorldBossInfo row);
    void AddWorldBossPrizeInfo(WorldBossPrize row);
    // Files an Exp row into the slot of its ActivityType (1 to 6; others are dropped) and
    // keeps that slot sorted by Level.
    void AddExpActivityInfo(ExpActivityXMLInfo row);

    // ---- containers (read-only: the whole table, for readers that walk or count it) -----
    const TableList<PvpTimesBuyInfo>& get_PvpTimesBuyInfoList() const { return pvpTimesBuyInfoList; }
    const TableList<PvpRankPrizeInfo>& get_PvpRankPrizeInfoList() const { return pvpRankPrizeInfoList; }
    const TableList<EscortInfo>& get_EscortInfoList() const { return escortInfoList; }
    const TableList<MineInfo>& get_MineInfoList() const { return mineInfoList; }
    const TableList<OppositeFightInfo>& get_OppositeFightInfoList() const { return oppositeFightInfoList; }
    const TableList<DefendActivityInfo>& get_DefendActivityInfoList() const { return defendActivityInfoList; }
    const TableList<ArenaPrizeInfo>& get_AreanPrizeList() const { return areanPrizeList; }
    const TableMap<int32_t, KuafuPrizeInfo>& get_KuafuPrizeInfoDic() const { return kuafuPrizeInfoDic; }
    const TableMap<uint8_t, KuafuMapInfo>& get_KuafuMapInfoDic() const { return kuafuMapInfoDic; }
    const TableList<AttackMutualSceneInfo>& get_AmSceneList() const { return amSceneList; }
    const TableMap<int32_t, PlayXMLInfo>& get_PlayDic() const { return playDic; }
    const TableMap<int32_t, CampaignXMLInfo>& get_CampaignDic() const { return campaignDic; }
    const TableMap<int32_t, InstanceStarInfo>& get_InstanceStarDic() const { return instanceStarDic; }
    const TableMap<int32_t, WorldBossInfo>& get_WorldBossInfoDic() const { return worldBossInfo; }
    const std::array<std::optional<std::vector<ExpActivityXMLInfo>>, 6>& get_ExpActivityListArray() const {
        return expActivityListArray;
    }

private:
    // Created empty and written only through the registrations above; read through the
    // lookups and the read-only accessors.
    TableList<PvpTimesBuyInfo> pvpTimesBuyInfoList;                 // "SportsFieldBuy"
    TableList<PvpRankPrizeInfo> pvpRankPrizeInfoList;               // "SportsFieldPrize"
    TableList<EscortInfo> escortInfoList;                           // "YaBiaoPrize"
    TableList<MineInfo> mineInfoList;                               // "Mine"
    TableList<OppositeFightInfo> oppositeFightInfoList;             // "Duigong"
    TableList<DefendActivityInfo> defendActivityInfoList;           // "Defend"
    TableList<ArenaPrizeInfo> areanPrizeList;                       // "ArenaPrize"
    TableMap<int32_t, KuafuLevelInfo> kuafuLevelInfoDic;            // "KuafuLevel"; first, logged
    TableMap<int32_t, KuafuPrizeInfo> kuafuPrizeInfoDic;            // "KuafuPrize"; first, logged
    TableMap<uint8_t, KuafuMapInfo> kuafuMapInfoDic;                // "KuaFuMap"; first, logged
    TableList<AttackMutualSceneInfo> amSceneList;                   // "AttackMutualScene"
    TableMap<int32_t, MoneyActivityXMLInfo> moneyActivityDic;       // "Money"; error
    TableMap<int32_t, PlayXMLInfo> playDic;                         // "Play"; error
    TableMap<int32_t, CampaignXMLInfo> campaignDic;                 // "Campaign"; error
    TableMap<int32_t, InstanceStarInfo> instanceStarDic;            // "InstanceStar"; first
    TableMap<int32_t, WorldBossInfo> worldBossInfo;                 // "WorldBoss"; error
    TableList<WorldBossPrize> worldBossPrize;                       // "WorldBossPrize"
    // Six slots by activity type, each absent until its first row.
    std::array<std::optional<std::vector<ExpActivityXMLInfo>>, 6> expActivityListArray;
};

}  // namespace game
