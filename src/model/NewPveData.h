#pragma once
// NewPveData: the player's progress through the story stages (one record per visible stage,
// one per chapter with boxes, the stages just unlocked) and the two replies of the battle in
// progress (its start and its end), parked for the battle scene and the result screens that
// are created later. The records are the decoded message records, kept by reference; the two
// lists are never replaced. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PveFightRecords.h"

namespace game {

class NewPveData {
public:
    static constexpr int32_t CHAPTER_TYPE_MAIN = 1;      // story chapters
    static constexpr int32_t CHAPTER_TYPE_HARD = 2;      // hard (hero) chapters
    static constexpr int32_t CHAPTER_TYPE_ACTIVITY = 3;  // activity chapters
    // The stage whose unlocking opens the hero chapters.
    static constexpr int32_t kHeroFbOpenPass = 63020201;

    using BattleRecord = std::shared_ptr<BattleDetailRe>;
    using ChapterRecord = std::shared_ptr<ChapterDetailRe>;

    static NewPveData& Instance();

    // Set when the player leaves a battle's report or failure screen for the city.
    bool isFightEnd = false;
    // Stages unlocked by the latest progress: decimal stage numbers joined by ",".
    std::string newUnlockedPass;

    // Appends the record unless that very record is already held (equal records are kept).
    void AddBattleDetailList(const BattleRecord& battleDetail);
    std::vector<BattleRecord>& GetBattleDetailList() { return battleDetailList; }
    // A new list of the records of that chapter type and number, in list order.
    std::vector<BattleRecord> GetBattleDetail(int32_t chapterType, int32_t chapterNo) const;
    // The first record of that chapter with that stage number; nullptr when none.
    BattleRecord GetBattleDetail(int32_t chapterType, int32_t chapterNo, int32_t passNo) const;
    // The stage numbers of every record, in list order.
    std::vector<int32_t> GetCanChallengeBattleNoList() const;
    // Some record is of a hard chapter.
    bool isUnlockHeroFb() const;
    // newUnlockedPass holds 63020201 (parts that are not numbers are skipped).
    bool isHeroFbOpen() const;

    void SetFightDetailData(std::shared_ptr<IntoFightResp> data) { fightDetailData = std::move(data); }
    const std::shared_ptr<IntoFightResp>& GetFightDetailData() const { return fightDetailData; }
    void SetFightEndData(std::shared_ptr<FightEndResp> data) { fightEndData = std::move(data); }
    const std::shared_ptr<FightEndResp>& GetFightEndData() const { return fightEndData; }
    // The first of the start reply's first dropCount bags whose no is npcNo; nullptr when none
    // or without a start reply.
    std::shared_ptr<DropBagInfo> GetDropBagInfo(int32_t npcNo) const;

    // Appends the chapter record unless that very record is already held.
    void AddChapterPrize(const ChapterRecord& chapterDetail);
    // The first chapter record of that type and number; nullptr when none.
    ChapterRecord GetChapterPrize(int32_t chapterType, int32_t chapterNo) const;
    std::vector<ChapterRecord>& GetChapterPrizeList() { return chapterDetailList; }

    // isFightEnd off, both lists emptied, both battle replies dropped; newUnlockedPass stays
    // until the next role detail reply.
    void Clear();

private:
    NewPveData() = default;

    std::vector<BattleRecord> battleDetailList;
    std::shared_ptr<IntoFightResp> fightDetailData;
    std::shared_ptr<FightEndResp> fightEndData;
    std::vector<ChapterRecord> chapterDetailList;
};

}  // namespace game
