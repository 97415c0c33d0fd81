#pragma once
// Scripts of the game server for the stage campaign of the sample role: its stage and chapter
// records (the whole of normal chapter 1, the first two stages of chapter 2, the second new),
// the star-box reply (0xA506) and the stage list notice (0xA517). They match the bundled
// Challenge and PropBag tables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PveFightRecords.h"

namespace peers::stage {

// A stage record of the role.
std::shared_ptr<game::BattleDetailRe> Record(uint8_t type, int16_t chapter, int32_t no, uint8_t stars);
// Chapter 1: 10101..10107 with 3, 3, 2, 3, 1, 3, 2 stars; chapter 2: 10201 with 3 stars and
// 10202 with none (just unlocked).
std::vector<std::shared_ptr<game::BattleDetailRe>> SampleStages();
inline constexpr const char* kSampleNewStage = "10202";
// Chapter 1's boxes taken: "1" (it has no boxes in the tables: the record is kept as sent).
std::vector<std::shared_ptr<game::ChapterDetailRe>> SampleChapters();

// 0xA506, result 1: the chapter's boxes now taken (`reserve`) and the box's prizes, `count`
// of 38100001.
std::shared_ptr<game::GetPrizeResp> PrizeReply(uint8_t type, int16_t chapter, const std::string& reserve, int32_t count);
// 0xA517, result 1: the complete stage list and the newly unlocked stage.
std::shared_ptr<game::RefreshBattlesResp> RefreshReply(std::vector<std::shared_ptr<game::BattleDetailRe>> list,
                                                       const std::string& newBattle);

// 0xA512, result 1: `times` sweeps of the stage done, `left` challenges left, one prize of
// 38100001 per sweep; no shop opened.
std::shared_ptr<game::SweepResp> SweepReply(uint8_t type, int32_t chapter, int32_t no, int32_t left, int32_t times);
// 0xD121, result 1: `bought` resets bought today (no resource change reported).
std::shared_ptr<game::FightNumResp> ResetReply(uint8_t bought);

// 0xAA02, result 1.
std::shared_ptr<game::StartFightResp> StartReply();
// 0xAA07, result 1: fight 7001 of `fightType` with mode text `defendStr` and one blue army, the
// main hero `heroNo` (army id `armyId`, 5000 HP).
std::shared_ptr<game::IntoFightResp> IntoFightReply(int32_t fightType, const std::string& defendStr, int64_t armyId,
                                                    int32_t heroNo);
// The tutorial's first fight, stage 63010001 of chapter 0 (mode text "1,0,63010001"): the
// start reply (0xAA02) and the into-fight reply (0xAA07) with the role's main hero alone.
inline constexpr const char* kFirstFightMode = "1,0,63010001";
std::shared_ptr<game::StartFightResp> FirstFightStartReply();
std::shared_ptr<game::IntoFightResp> FirstFightIntoFightReply(int64_t mainHeroId, int32_t heroNo);
// 0xAA06, result 1: fight type 1, stars `starStr` of the conditions `starNo`, `count` of
// 38100001 and 500 money.
std::shared_ptr<game::FightEndResp> FightEndReply(const std::string& starStr, const std::string& starNo, int32_t count);
// 0xAA06, result 1: the stage won with three stars, the prizes of FightEndReply and `exp`
// experience.
std::shared_ptr<game::FightEndResp> WonWithThreeStarsReply(int32_t exp);
// 0xAA06, result 1: the stage lost, nothing earned.
std::shared_ptr<game::FightEndResp> LostReply();
// 0xD119: the give-up granted (1) or refused (any other result).
std::shared_ptr<game::FightOutResp> GiveUpReply(int32_t result);

}  // namespace peers::stage
