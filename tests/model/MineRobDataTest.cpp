// The role's mine state: the own, reward and record caches (replaced in place or appended,
// rewards by mine and point, null lists), what the scene's end and the role's clear keep, and
// the pending deployment over every own mine's line-up (positions found in list order, the
// cached entries shared, the low 8 bits of a position, the line-up's hero copies).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"

namespace game::mine_rob_data_test {
namespace {

using Mine = MineRobData::Mine;

// The position is a uint8_t here as in the record setter, so a fixture can only place heroes at 0
// to 255; larger values are tried through UpdateTempDeployPos instead.
std::shared_ptr<MineHeroRe> Placed(int32_t heroId, uint8_t position) {
    auto p = std::make_shared<MineHeroRe>();
    p->setHeroId(heroId);
    p->setPosition(position);
    return p;
}

// Mine `mineId`, occupation `point`, its placed heroes {heroId, position}.
Mine MineOf(int32_t mineId, int32_t point, std::vector<std::pair<int32_t, uint8_t>> heroes = {}, int32_t mineNo = 1) {
    // The role record carries the point, and Keys reads it through getZlDetail() without a null
    // check, so a mine built without it would crash the comparisons.
    auto role = std::make_shared<MineRoleRe>();
    role->setMinePointId(point);
    auto m = std::make_shared<MineInfoRe>();
    m->setMineId(mineId);
    m->setMineNo(mineNo);
    m->setZlDetail(role);
    RecordList<MineHeroRe> list;
    for (auto [id, pos] : heroes) list.push_back(Placed(id, pos));
    // The count has to be read before the next line moves the list away. The reward replacement
    // case relies on it: a mine with one placed hero reports 1, a bare one 0.
    m->setCount(static_cast<int32_t>(list.size()));
    m->setHeros(std::move(list));
    return m;
}

// Reduces a cache to {mine id, point} pairs in list order, so one EXPECT_EQ checks contents, order
// and duplicates together. Entries are dereferenced unchecked: a null that got into a cache would
// crash here.
std::vector<std::pair<int32_t, int32_t>> Keys(const std::vector<Mine>& list) {
    std::vector<std::pair<int32_t, int32_t>> keys;
    for (const Mine& m : list) keys.emplace_back(m->getMineId(), m->getZlDetail()->getMinePointId());
    return keys;
}

// Both data classes are reached through a shared instance, so they are cleared before and after
// each test; otherwise heroes or mines from one test would show up in the next.
class MineRobDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        MineRobData::Clear();
        HeroData::Instance().Clear();
    }
    void TearDown() override {
        MineRobData::Clear();
        HeroData::Instance().Clear();
    }
    // Owns hero `id` of number `no` (deploy status 1 for the main hero).
    static void Own(int32_t id, int32_t no, int16_t deploy = 0) {
        // Each field gets a distinct non-zero value. Fight value 9999 and experience 77 matter
        // most: the line-up copies must show 0 for them, which proves nothing unless the source
        // differs from 0.
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(id);
        info->setHeroNo(no);
        info->setDeployStatus(deploy);
        info->setHeroLevel(30);
        info->setQuality(2);
        info->setIntimacyLevel(4);
        info->setHeroStar(3);
        info->setFightValue(9999);
        info->setHeroExp(77);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroId(id);
        hero->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(id, hero);
    }
    // Looks the instance up on each call, so code running after MineRobData::Clear() works on the
    // current instance and not on a reference taken earlier.
    static MineRobData& Data() { return MineRobData::Instance(); }
};

TEST_F(MineRobDataTest, TheCachesReplaceInPlaceOrAppendAndTheScenesEndKeepsTheCounts) {
    using Keyed = std::vector<std::pair<int32_t, int32_t>>;
    // `act` runs on freshly seeded caches; `own` and `rewards` are the keys expected afterwards in
    // cache order, `records` the expected number of records.
    struct Case {
        const char* name;
        std::function<void(MineRobData&)> act;
        Keyed own, rewards;
        size_t records;
    };
    // Held outside the table so that the case can compare pointers: the cache must return this
    // very record. Its point is 9 while the seeded mine 6 has point 1, which shows that own mines
    // are matched by mine id alone.
    const Mine replacement = MineOf(6, 9);
    const std::vector<Case> cases = {
        {"a new own mine goes to the end", [](MineRobData& d) { d.UpdateSelfMineCache(MineOf(8, 1)); },
         {{5, 1}, {6, 1}, {7, 1}, {8, 1}}, {{5, 1}}, 1},
        {"a known own mine is replaced in its place",
         [&](MineRobData& d) {
             d.UpdateSelfMineCache(replacement);
             EXPECT_EQ(d.GetSelfMineCache(6), replacement);
         },
         {{5, 1}, {6, 9}, {7, 1}}, {{5, 1}}, 1},
        {"an own mine removed, an absent one changes nothing",
         [](MineRobData& d) {
             d.DelSelfMineCache(6);
             d.DelSelfMineCache(99);
             EXPECT_EQ(d.GetSelfMineCache(6), nullptr);
         },
         {{5, 1}, {7, 1}}, {{5, 1}}, 1},
        {"a reward of another point of the same mine is a second one",
         [](MineRobData& d) { d.UpdateRewardMineCache(MineOf(5, 2)); }, {{5, 1}, {6, 1}, {7, 1}}, {{5, 1}, {5, 2}}, 1},
        {"a reward of the same mine and point is replaced; removal by both",
         [](MineRobData& d) {
             // The first call appends {5, 2}, the second finds the seeded {5, 1} and replaces it.
             // The seeded mine has count 0, so count 1 identifies the new record. Removing {5, 2}
             // then leaves {5, 1}, and removing the absent {7, 1} changes nothing.
             d.UpdateRewardMineCache(MineOf(5, 2));
             d.UpdateRewardMineCache(MineOf(5, 1, {{11, 2}}));
             EXPECT_EQ(d.GetRewardMineCache(5, 1)->getCount(), 1);
             d.DelRewardMineCache(5, 2);
             d.DelRewardMineCache(7, 1);
             EXPECT_EQ(d.GetRewardMineCache(5, 2), nullptr);
         },
         {{5, 1}, {6, 1}, {7, 1}}, {{5, 1}}, 1},
        {"null lists and entries leave the caches empty",
         [](MineRobData& d) {
             // Saving a list replaces the whole cache, so the three seeded own mines disappear
             // here; a null entry is dropped and not stored.
             d.SaveSelfMineCacheList({});
             d.SaveRewardMineList({nullptr});
             d.SaveRecordCacheList({});
             d.AddRecordCache(nullptr);
         },
         {}, {}, 0},
        {"a record appended", [](MineRobData& d) { d.AddRecordCache(std::make_shared<MineDefendLogRe>()); },
         {{5, 1}, {6, 1}, {7, 1}}, {{5, 1}}, 2},
        {"the scene's end empties the caches and the deployments, keeps the counts and the last mine",
         [](MineRobData& d) {
             // The counts and the last mine checked below are the ones seeded in the loop: 2
             // robberies, a maximum of 5, 1 bought and mine 57.
             d.ResetDeployList(5, 0);
             d.ClearSceneData();
             EXPECT_TRUE(d.tempDeployDic.empty());
             EXPECT_EQ(d.GetRobNum(), 2);
             EXPECT_EQ(d.GetMaxRobNum(), 5);
             EXPECT_EQ(d.GetBuyRobNum(), 1);
             EXPECT_EQ(d.GetMaxRobNum() - d.GetRobNum(), 3) << "the robberies left";
             EXPECT_EQ(d.lastFightMineId, 57);
         },
         {}, {}, 0},
        {"Clear starts a fresh instance",
         [](MineRobData&) {
             // The values are read through a new Instance() call because the reference passed in
             // dates from before Clear.
             MineRobData::Clear();
             MineRobData& fresh = MineRobData::Instance();
             EXPECT_EQ(fresh.GetRobNum(), 0);
             EXPECT_EQ(fresh.lastFightMineId, 0);
             EXPECT_TRUE(fresh.isMonsterLoaded);
             EXPECT_EQ(fresh.enemyIndex, -1);
             EXPECT_EQ(fresh.bluePos, engine::Vector3(-141.3f, -12.0f, -108.0f));
             EXPECT_EQ(fresh.redRot, engine::Vector3(0.0f, 66.1f, 0.0f));
         },
         {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MineRobData::Clear();
        MineRobData& d = Data();
        d.SetRobNum(2);
        d.SetMaxRobNum(5);
        d.SetBuyRobNum(1);
        d.lastFightMineId = 57;
        // The null between mines 5 and 6 has to be skipped while the order stays, which is why the
        // untouched cases expect {5, 1}, {6, 1}, {7, 1}.
        d.SaveSelfMineCacheList({MineOf(5, 1), nullptr, MineOf(6, 1), MineOf(7, 1)});
        d.SaveRewardMineList({MineOf(5, 1)});
        d.SaveRecordCacheList({std::make_shared<MineDefendLogRe>()});
        c.act(d);
        // Fetched again because the last case clears the data inside `act`, after `d` was taken.
        MineRobData& now = Data();
        EXPECT_EQ(Keys(now.GetSelfMineCacheList()), c.own);
        EXPECT_EQ(Keys(now.GetRewardCacheList()), c.rewards);
        EXPECT_EQ(now.GetRecordCacheList().size(), c.records);
    }
}

TEST_F(MineRobDataTest, PositionsAreFoundAcrossTheOwnMinesAndThePendingLineUpIsThatOfTheMineActedOn) {
    Own(11, 35000001);
    Own(12, 35000002);
    Own(13, 35000003);
    // Hero 11 placed at two own mines (3 at mine 5, 4 at mine 6), hero 12 at mine 6.
    Data().SaveSelfMineCacheList({MineOf(5, 1, {{11, 3}}), MineOf(6, 1, {{11, 4}, {12, 2}})});
    // Mine 57 is not among the cached own mines 5 and 6, so there is no line-up to start from.
    Data().ResetDeployList(57, 0);
    MineRobData& d = Data();
    EXPECT_EQ(d.tempDeployMineId, 57);
    EXPECT_EQ(d.tempDeployRoleId, 0);
    EXPECT_TRUE(d.GetTempDeployList().empty()) << "a new occupation starts empty";
    EXPECT_EQ(d.GetDeployPos(11), 3) << "the mine first in the cache";
    EXPECT_EQ(d.GetDeployPos(12), 2) << "placed at another own mine";
    // This lookup reads the pending line-up only: hero 12 stands at position 2 of mine 6, yet the
    // answer is 0, which means not placed.
    EXPECT_EQ(d.GetTempDeployPos(12), 0);
    EXPECT_EQ(d.GetDeployPos(13), 0) << "placed nowhere";
    EXPECT_EQ(d.GetTempDeployPosByHeroNo(35000002), 0);

    struct Step {
        const char* name;
        int32_t heroId, pos;
        std::vector<std::pair<int32_t, int>> lineUp;  // {heroId, position} after the step
    };
    // The steps build on each other, so each expected line-up is the result of all steps up to it
    // and reordering them breaks the table. 300 is 256 + 44, hence 44. A moved hero keeps its
    // place in the list, and position 0 removes the entry.
    const std::vector<Step> steps = {
        {"hero 0 changes nothing", 0, 3, {}},
        {"taking down an absent hero changes nothing", 13, 0, {}},
        {"a hero placed", 13, 2, {{13, 2}}},
        {"position 300 is kept as its low 8 bits", 12, 300, {{13, 2}, {12, 44}}},
        {"a placed hero moved", 13, 5, {{13, 5}, {12, 44}}},
        {"a placed hero taken down", 13, 0, {{12, 44}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        d.UpdateTempDeployPos(s.heroId, s.pos);
        std::vector<std::pair<int32_t, int>> got;
        for (const auto& p : d.GetTempDeployList()) got.emplace_back(p->getHeroId(), p->getPosition());
        EXPECT_EQ(got, s.lineUp);
    }
    EXPECT_EQ(d.GetTempDeployPos(12), 44);
    EXPECT_EQ(d.GetTempDeployPosByHeroNo(35000002), 44);
    EXPECT_EQ(d.GetTempDeployPosByHeroNo(39999999), 0) << "no such hero owned";
    // Hero 12 now has two positions, 2 at mine 6 and 44 pending. The own mines are searched first,
    // so 2 wins.
    EXPECT_EQ(d.GetDeployPos(12), 2) << "the own mine's line-up comes before the pending one";
    EXPECT_EQ(d.GetDeployPos(13), 0);
}

TEST_F(MineRobDataTest, ChangingAnOwnMinesLineUpEditsTheCachedEntries) {
    Own(11, 35000001);
    const Mine held = MineOf(6, 1, {{11, 4}});
    Data().SaveSelfMineCacheList({MineOf(5, 1), held});
    // With CHANGE set beforehand, resetting to own mine 6 takes over that mine's line-up, here its
    // one placed hero.
    Data().SetTempOpType(MineRobData::OperateType::CHANGE);
    Data().ResetDeployList(6, 31);
    ASSERT_EQ(Data().GetTempDeployList().size(), 1u);
    EXPECT_EQ(Data().GetTempDeployList()[0], held->getHeros()[0]) << "the cached entry itself";
    // The pending line-up shares its entries with the cache, so this call also moves the hero in
    // `held`, from 4 to 2. The cache therefore no longer has the old position to go back to.
    Data().UpdateTempDeployPos(11, 2);
    EXPECT_EQ(held->getHeros()[0]->getPosition(), 2);
    EXPECT_EQ(Data().GetTempDeployPos(11), 2);
    // A new deployment starts over from the cache.
    Data().ResetDeployList(5, 0);
    EXPECT_TRUE(Data().GetTempDeployList().empty());
    // The position is 2 and not the original 4: the edit went into mine 6's cached entry and
    // outlives the pending line-up.
    EXPECT_EQ(Data().GetDeployPos(11), 2);
}

TEST_F(MineRobDataTest, TheLineUpsHeroCopiesCarryTheMineAndLeaveTheHeroesAlone) {
    Own(10, 30000001, 1);  // the main hero
    Own(11, 35000001);
    Own(12, 35000002);
    Own(13, 35000003);
    // The main hero is placed at position 2 here on purpose: its copies must still show deploy
    // status 1.
    Data().SaveSelfMineCacheList({MineOf(5, 1, {{11, 3}, {10, 2}})});
    Data().ResetDeployList(57, 0);
    Data().UpdateTempDeployPos(12, 4);

    struct Want {
        int32_t heroId;
        int16_t all, pending;  // deploy status of GetAllHeros(false) / (true)
    };
    // Hero 11 stands only at own mine 5, so its 3 becomes 0 when just pending positions count.
    // Hero 12 is only pending, and the wide lookup falls back to that, giving 4 both times. Hero
    // 13 is placed nowhere.
    const Want wants[] = {{10, 1, 1}, {11, 3, 0}, {12, 4, 4}, {13, 0, 0}};
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending positions" : "positions anywhere");
        const auto list = Data().GetAllHeros(pending);
        ASSERT_EQ(list.size(), 4u);
        // Compared by index, so the copies must come in the order in which the heroes were added.
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& copy = list[i];
            const Want& w = wants[i];
            EXPECT_EQ(copy->getHeroId(), w.heroId);
            const auto& info = copy->getHeroInfo();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->getDeployStatus(), pending ? w.pending : w.all);
            EXPECT_EQ(info->getHeroLevel(), 30);
            EXPECT_EQ(info->getQuality(), 2);
            EXPECT_EQ(info->getIntimacyLevel(), 4);
            EXPECT_EQ(info->getHeroStar(), 3);
            EXPECT_EQ(info->getFightValue(), 0) << "not copied";
            EXPECT_EQ(info->getHeroExp(), 0) << "not copied";
            // The copy's deploy status is overwritten with a mine position, so sharing the record
            // would change the hero itself.
            EXPECT_NE(info, HeroData::Instance().GetHeroInfoRe(w.heroId)) << "a new record";
        }
    }
    for (int32_t id : {10, 11, 12, 13})
        EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(id)->getDeployStatus(), id == 10 ? 1 : 0) << "hero data untouched";

    // The single lookups use pending positions, like GetAllHeros(true): 4 for hero 12, 0 for hero
    // 11. An id or number that is not owned gives null.
    const auto one = Data().GetTempHeroInfoRe(12);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getDeployStatus(), 4);
    EXPECT_EQ(Data().GetTempHeroInfoRe(11)->getDeployStatus(), 0) << "placed at another mine only";
    EXPECT_EQ(Data().GetTempHeroInfoReByHeroNo(30000001)->getDeployStatus(), 1);
    EXPECT_EQ(Data().GetTempHeroInfoReByHeroNo(39999999), nullptr);
    EXPECT_EQ(Data().GetTempHeroInfoRe(99), nullptr);
}

}  // namespace
}  // namespace game::mine_rob_data_test
