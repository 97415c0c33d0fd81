/*
 * Fills complete reply records for the stage campaign from a few arguments and fixed sample
 * values, and stores nothing between calls. The larger replies build on the smaller ones: the
 * sample stages on Record, the first fight on StartReply and IntoFightReply, and the won and lost
 * endings on what FightEndReply returns. A reply that carries a list also holds the list's length
 * in a field of its own, so the two have to be changed together.
 */
#include "peers/StageScripts.h"

namespace peers::stage {

std::shared_ptr<game::BattleDetailRe> Record(uint8_t type, int16_t chapter, int32_t no, uint8_t stars) {
    auto r = std::make_shared<game::BattleDetailRe>();
    r->setChapterType(type);
    r->setChapterNo(chapter);
    r->setBattleNo(no);
    r->setStarNum(stars);
    r->setCanFightNum(5);
    return r;
}

std::vector<std::shared_ptr<game::BattleDetailRe>> SampleStages() {
    std::vector<std::shared_ptr<game::BattleDetailRe>> list;
    const uint8_t stars[] = {3, 3, 2, 3, 1, 3, 2};
    // Here k runs from 0 to 6, which gives 10101 to 10107; the bound 7 is written apart from the
    // array and has to follow its length.
    for (int k = 0; k < 7; ++k) list.push_back(Record(1, 1, 10101 + k, stars[k]));
    list.push_back(Record(1, 2, 10201, 3));
    list.push_back(Record(1, 2, 10202, 0));
    return list;
}

std::vector<std::shared_ptr<game::ChapterDetailRe>> SampleChapters() {
    auto chapter = std::make_shared<game::ChapterDetailRe>();
    chapter->setChapterType(1);
    chapter->setChapterNo(1);
    chapter->setReserve("1");
    return {chapter};
}

std::shared_ptr<game::GetPrizeResp> PrizeReply(uint8_t type, int16_t chapter, const std::string& reserve, int32_t count) {
    auto prize = std::make_shared<game::BattlePrize>();
    prize->setNo("38100001");
    prize->setNum(count);
    auto detail = std::make_shared<game::ChapterDetailRe>();
    detail->setChapterType(type);
    detail->setChapterNo(chapter);
    detail->setReserve(reserve);
    auto r = std::make_shared<game::GetPrizeResp>();
    r->setResult(1);
    // The number of entries in the list, which is one whatever `count` is; `count` is the amount
    // inside that entry.
    r->setNum(1);
    r->setList({prize});
    r->setChapterDetailRe(detail);
    return r;
}

std::shared_ptr<game::RefreshBattlesResp> RefreshReply(std::vector<std::shared_ptr<game::BattleDetailRe>> list,
                                                       const std::string& newBattle) {
    auto r = std::make_shared<game::RefreshBattlesResp>();
    r->setResult(1);
    // The size is read before the next line moves the list away; in the other order it would be
    // taken from a moved-from vector.
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    r->setNewBattle(newBattle);
    return r;
}

std::shared_ptr<game::SweepResp> SweepReply(uint8_t type, int32_t chapter, int32_t no, int32_t left, int32_t times) {
    game::RecordList<game::BattlePrize> prizes;
    // Sweeps are numbered from 1, so three sweeps give prizes marked 1, 2 and 3. The mark is cut
    // to eight bits and stays distinct up to 255 sweeps.
    for (int32_t k = 1; k <= times; ++k) {
        auto prize = std::make_shared<game::BattlePrize>();
        prize->setNo("38100001");
        prize->setNum(1);
        prize->setSweep(static_cast<uint8_t>(k));
        prizes.push_back(prize);
    }
    auto r = std::make_shared<game::SweepResp>();
    r->setResult(1);
    r->setPrizeNum(times);
    r->setPrize(std::move(prizes));
    r->setChapterType(type);
    r->setChapterNo(chapter);
    r->setBattleNo(no);
    r->setCanFightNum(left);
    r->setSweep(times);
    return r;
}

std::shared_ptr<game::FightNumResp> ResetReply(uint8_t bought) {
    auto r = std::make_shared<game::FightNumResp>();
    r->setResult(1);
    r->setGoldNum(bought);
    return r;
}

std::shared_ptr<game::StartFightResp> StartReply() {
    auto r = std::make_shared<game::StartFightResp>();
    r->setResult(1);
    return r;
}

std::shared_ptr<game::IntoFightResp> IntoFightReply(int32_t fightType, const std::string& defendStr, int64_t armyId,
                                                    int32_t heroNo) {
    auto army = std::make_shared<game::FightArmyDataInfo>();
    army->setId(armyId);
    army->setSide(0);
    army->setHeroNo(heroNo);
    army->setDeployStatus(1);
    army->setEMiliType(1);
    army->setHp(5000);
    // Equal to the full value above, so the army enters the fight unhurt.
    army->setCurrHp(5000);
    army->setAttack(100);
    auto side = std::make_shared<game::FightSideData>();
    side->setFightArmyNum(1);
    side->setArmyInfos({army});
    auto r = std::make_shared<game::IntoFightResp>();
    r->setResult(1);
    r->setId(7001);
    r->setFightType(fightType);
    r->setDefendStr(defendStr);
    r->setSizeNum(1);
    r->setSizeList({side});
    return r;
}

std::shared_ptr<game::StartFightResp> FirstFightStartReply() { return StartReply(); }

std::shared_ptr<game::IntoFightResp> FirstFightIntoFightReply(int64_t mainHeroId, int32_t heroNo) {
    return IntoFightReply(1, kFirstFightMode, mainHeroId, heroNo);
}

std::shared_ptr<game::FightEndResp> FightEndReply(const std::string& starStr, const std::string& starNo, int32_t count) {
    auto item = std::make_shared<game::BattlePrize>();
    item->setNo("38100001");
    item->setNum(count);
    item->setItemType(0);  // a table item by its number
    auto money = std::make_shared<game::BattlePrize>();
    money->setNo("money");
    money->setNum(500);
    money->setItemType(1);  // silver, a special item
    auto r = std::make_shared<game::FightEndResp>();
    r->setResult(1);
    r->setFightType(1);
    r->setStarStr(starStr);
    r->setStarNo(starNo);
    // Counts the item and the money, also when `count` is 0; a caller that changes the list sets
    // this again.
    r->setPrizeNum(2);
    r->setPrize({item, money});
    return r;
}

std::shared_ptr<game::FightEndResp> WonWithThreeStarsReply(int32_t exp) {
    auto r = FightEndReply("1,2,3", "1,2,3", 1);
    auto gained = std::make_shared<game::BattlePrize>();
    gained->setNo("exp");
    gained->setNum(exp);
    gained->setItemType(2);
    // The list is taken out, extended and set again because the count has to rise with it:
    // FightEndReply gives two prizes, so the number becomes 3. It is read before the list is
    // moved.
    auto prizes = r->getPrize();
    prizes.push_back(gained);
    r->setPrizeNum(static_cast<int32_t>(prizes.size()));
    r->setPrize(std::move(prizes));
    return r;
}

std::shared_ptr<game::FightEndResp> LostReply() {
    // No star is earned although the three conditions are still named; the two prizes that
    // FightEndReply adds are then dropped, count and list together.
    auto r = FightEndReply("", "1,2,3", 0);
    r->setPrizeNum(0);
    r->setPrize({});
    return r;
}

std::shared_ptr<game::FightOutResp> GiveUpReply(int32_t result) {
    auto r = std::make_shared<game::FightOutResp>();
    r->setResult(result);
    return r;
}

}  // namespace peers::stage
