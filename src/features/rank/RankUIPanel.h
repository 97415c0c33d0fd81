#pragma once
// RankUIPanel: the rank window ("RankUIPanel") with its five tabs: level, fight value, world boss
// damage, hero count and mutual attack. So far the least the rank receiver calls: the window
// while it exists and each tab's list and own-row calls, kept as given. It asks for list 1 when
// it wakes and for a tab's list when the tab is chosen; the rows' layout comes with its own work.
#include <cstdint>
#include <memory>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace game {

class RankInfo;
class RankResp;
class MutualQueryRankInfo;
class MutualQueryRankResp;

// One list tab: the list shown and the reply of its own row.
template <class Entry, class Reply>
struct RankTab {
    RecordList<Entry> shown;
    std::shared_ptr<Reply> own;
    int lists = 0;
};

struct LevelRank : RankTab<RankInfo, RankResp> {
    void SetLevelRankData(const RecordList<RankInfo>& list) { shown = list, ++lists; }
    void SetMyLevelRankData(std::shared_ptr<RankResp> reply) { own = std::move(reply); }
};
struct FightValueRank : RankTab<RankInfo, RankResp> {
    void SetFightRankData(const RecordList<RankInfo>& list) { shown = list, ++lists; }
    void SetMyFightValueRankInfo(std::shared_ptr<RankResp> reply) { own = std::move(reply); }
};
struct BossHurtRank : RankTab<RankInfo, RankResp> {
    void SetBossHurtData(const RecordList<RankInfo>& list) { shown = list, ++lists; }
    void SetMyBossHurtRankInfo(std::shared_ptr<RankResp> reply) { own = std::move(reply); }
};
struct HerosNumRank : RankTab<RankInfo, RankResp> {
    void SetHerosNumData(const RecordList<RankInfo>& list) { shown = list, ++lists; }
    void SetMyHerosNumRankInfo(std::shared_ptr<RankResp> reply) { own = std::move(reply); }
};
struct DuiGongRank : RankTab<MutualQueryRankInfo, MutualQueryRankResp> {
    void SetDuiGongRankData(const RecordList<MutualQueryRankInfo>& list) { shown = list, ++lists; }
    void SetMyDuiGongRankData(std::shared_ptr<MutualQueryRankResp> reply) { own = std::move(reply); }
};

class RankUIPanel : public engine::Behaviour {
public:
    static RankUIPanel* get_Instance();

    // Tab 0 to 3: rank types 1 to 4, page 1; tab 4: the mutual-attack list. Others: nothing.
    void ChooseTab(int32_t tab);

    RankUIPanel() = default;
    // A clone of the window starts with empty tabs of its own.
    RankUIPanel& operator=(const RankUIPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    // Asks for the level list (type 1, page 1).
    void Awake() override;
    void OnDestroy() override;

    // Each tab, null when missing.
    std::unique_ptr<LevelRank> levelRank = std::make_unique<LevelRank>();
    std::unique_ptr<FightValueRank> fightValueRank = std::make_unique<FightValueRank>();
    std::unique_ptr<BossHurtRank> bossHurtRank = std::make_unique<BossHurtRank>();
    std::unique_ptr<HerosNumRank> herosNumRank = std::make_unique<HerosNumRank>();
    std::unique_ptr<DuiGongRank> duigongRank = std::make_unique<DuiGongRank>();
};

}  // namespace game
