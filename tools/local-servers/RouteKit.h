#pragma once
// What the request tables of the local game server share: the world's state (the role logged in,
// its stages and fights, the progress made since the start), and the small helpers a route uses.
// A feature puts its routes in routes/<Feature>Routes.cpp and adds one line to GameWorld::Routes().
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "ServerRecords.h"
#include "net/RecordClass.h"
#include "peers/EquipScripts.h"
#include "peers/RoleScripts.h"
#include "peers/SoldierScripts.h"
#include "peers/StageScripts.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/ActivityRecords.h"
#include "net/records/BagRecords.h"
#include "net/records/FightArmyRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/SceneRecords.h"
#include "net/records/StoreRecords.h"
#include "net/records/TaskRecords.h"

namespace localservers {


using game::MessageBody;
using Outgoing = peers::GamePeer::Outgoing;
using Replies = std::vector<Outgoing>;
using namespace std::chrono_literals;

// The result code of a request the world cannot answer ("操作失败" of the game-error table).
constexpr int32_t kRefused = 0;
// The first fight of the tutorial: stage 63010001 of normal chapter 0.
constexpr int32_t kFirstFightStage = 63010001;
// The fight types the server sets up: stages (and the first fight), training field, money.
constexpr int32_t kStageFight = 1, kTrainingFight = 4, kMoneyFight = 5;
// The star-condition numbers of a fight's end reply when the fight has none (every fight that is
// not a stage's): the result screens then show no star conditions.
inline constexpr const char* kNoStarConditions = "0,0,0";

// A reply of a registered record class with its `result` set to 1 and every list empty.
inline std::shared_ptr<MessageBody> Empty(const char* recordClass) {
    std::shared_ptr<MessageBody> record = game::RecordRegistry::CreateBody(recordClass);
    if (!record) return nullptr;
    if (const game::FieldAccessor* f = record->GetRecordClass().FindField("result"); f && f->type == game::WireType::Int32)
        *static_cast<int32_t*>(f->ref(*record)) = 1;
    return record;
}

inline std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

inline std::optional<long long> Number(const std::string& text) {
    try {
        size_t used = 0;
        const long long n = std::stoll(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A route whose request is read as a `Request` record.
template <class Request>
void Add(std::vector<Route>& routes, int32_t id, const char* feature, std::function<Replies(const Request&)> answer) {
    routes.push_back({id, feature, [] { return std::make_shared<Request>(); },
                      [answer = std::move(answer)](const MessageBody* r) { return answer(static_cast<const Request&>(*r)); }});
}


struct GameWorld::State {
    World world;
    Tables tables;
    int64_t startedAt = 0;
    std::vector<WorldRole> roles;
    int32_t current = 0;         // the role logged in (0: none yet)
    bool createdHere = false;    // the role logged in was created in this run: a new role
    int32_t createdHeroNo = 0;   // its main hero
    std::string guide;           // the tutorial progress of the role logged in
    std::vector<WorldStage> stages;
    std::vector<WorldChapter> chapters;
    std::string openStage;
    // The fight set up by the last start: its type and mode text.
    int32_t fightType = 0;
    std::string fightMode;
    int64_t nextFightId = 7001;
    // The forge's pieces, fight values and the role's silver, taken from the role detail at the
    // first forge request and kept for the run (routes/ForgeRoutes.cpp).
    std::optional<peers::equip::State> forge;
    // The role's bag as the run changed it (sales, uses, draws): its props and the pieces not
    // worn, taken from the role detail at the first request that reads or changes it; the role
    // detail carries it from then on.
    struct RoleBag {
        std::vector<std::shared_ptr<game::BagItemRe>> items;
        std::vector<std::shared_ptr<game::EquipDetailRe>> pieces;
    };
    std::optional<RoleBag> roleBag;
    RoleBag& Bag() {
        if (!roleBag) {
            const auto d = Detail();
            RoleBag bag;
            bag.items.assign(d->getRoleBagList().begin(), d->getRoleBagList().end());
            bag.pieces.assign(d->getBagEquipList().begin(), d->getBagEquipList().end());
            roleBag = std::move(bag);
        }
        return *roleBag;
    }
    // The soldier levels with the role's gold and what an upgrade costs, taken from the world's
    // "soldiers" and the role detail at the first upgrade and kept for the run; the silver is the
    // forge's (routes/SoldierRoutes.cpp). The role detail carries the levels from the start.
    std::optional<peers::soldier::State> soldiers;
    // Currency won outside the stores (melting's crystals, the club contribution of donations) by source type, not yet in the
    // stores' purse; the store routes move it there when they next read it.
    std::map<uint8_t, int64_t> earned;
    // The fight types a feature sets up (routes/<Feature>Routes.cpp): the start (0xAA01, after
    // fightType and fightMode are set; a refusal sets fightType back to 0) and the end report
    // (0xAA09, fightType already back to 0) by fight type.
    std::map<int32_t, std::function<Replies(const game::StartFightReq&)>> fightStarts;
    std::map<int32_t, std::function<Replies(const game::FightEndReq&, const std::string& mode)>> fightEnds;
    // The server clock's shift from the real one in milliseconds (0xFF02 and the world boss's
    // times; routes/BossRoutes.cpp sets it from "worldBoss.clock").
    int64_t clockShiftMs = 0;
    // The role's skill points and the server time (ms) up to which they were counted back, from
    // the world's "detail" at the start and kept for the run (routes/SkillRoutes.cpp); the
    // purchases of skill points made.
    std::optional<int32_t> tech;
    int64_t lastRecoverTechTime = 0;
    int32_t techBought = 0;
    // The recharge state of the run (routes/RechargeRoutes.cpp): the gold its App Store receipts
    // credited is in the role's gold from then on.
    std::shared_ptr<const peers::recharge::State> recharge;
    // The activities' state of the run (routes/ActivityRoutes.cpp, whose routes own it: it holds
    // this state): the gifts a recharge or a phone binding earns change it.
    std::weak_ptr<peers::activity::State> activity;
    int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               clockShiftMs;
    }

    const WorldRole* Find(int32_t roleId) const {
        for (const auto& role : roles)
            if (role.roleId == roleId) return &role;
        return nullptr;
    }
    const WorldRole& Current() const {
        const WorldRole* role = Find(current);
        return role ? *role : roles.front();
    }

    // The role's heroes: the world's, or a created role's main hero alone.
    std::vector<WorldHero> Heroes() const {
        if (!createdHere) return world.heroes;
        WorldHero main;
        main.heroId = static_cast<int32_t>(peers::role::kNewRoleMainHeroId);
        main.heroNo = createdHeroNo;
        main.position = 1;
        return {main};
    }

    // The role's level: its main hero's (1 without one). Every row of the role (its own rank
    // rows, its club and guild memberships, its mines) shows this one value.
    int32_t RoleLevel() const { return MainLevel(Heroes()); }
    static int32_t MainLevel(const std::vector<WorldHero>& heroes) {
        for (const WorldHero& h : heroes)
            if (h.position == 1) return h.level;
        return 1;
    }

    // The level of a role's row in the account's role list (the choice before the log-in): a
    // role of the world plays the world's heroes, one created in this run its new main hero
    // alone; either way its main hero's level, the level every screen shows once it is in.
    int32_t ListedLevel(const WorldRole& role) const {
        for (const WorldRole& r : world.roles)
            if (r.roleId == role.roleId) return MainLevel(world.heroes);
        return 1;
    }

    // A hero's record as the role detail and the hero query carry it, and the world's hero bag
    // in the role detail in place of its sample piece (routes/HeroListRoutes.cpp).
    static std::shared_ptr<game::HeroDetailRe> HeroRecord(const WorldHero& h);
    void ApplyHeroBag(game::RoleDetailResp& d) const;
    // The bought line-up positions in the role detail (routes/LineUpRoutes.cpp).
    void ApplyLineUp(game::RoleDetailResp& d) const;

    std::shared_ptr<game::RoleDetailResp> Detail() const {
        peers::role::DetailOptions o;
        if (!roles.empty()) {
            o.roleId = Current().roleId;
            o.roleName = Current().name;
        }
        o.sp = world.sp;
        o.lastRecoverSpTime = startedAt;
        o.energy = world.energy;
        o.lastRecoverEnergyTime = startedAt;
        auto d = peers::role::Detail(o);
        if (const auto& info = d->getRoleInfo()) {
            // The world's role values ("detail"); the run's changes are applied below.
            info->setCoin(world.gold);
            info->setKuafuMoney(world.kuafuMoney);
            info->setExploit(world.exploit);
            info->setCourage(world.courage);
            info->setJustice(world.justice);
            info->setPvp3Money(world.pvp3Money);
            info->setExpLeftTimes1(world.expLeftTimes[0]);
            info->setExpLeftTimes2(world.expLeftTimes[1]);
            info->setExpLeftTimes3(world.expLeftTimes[2]);
            info->setExpLeftTimes4(world.expLeftTimes[3]);
            info->setExpLeftTimes5(world.expLeftTimes[4]);
            info->setExpLeftTimes6(world.expLeftTimes[5]);
            info->setMoneyLeftTimes(world.moneyLeftTimes);
            info->setMutualFightTimes(world.mutualFightTimes);
            info->setChangeRoleNameTimes(world.changeRoleNameTimes);
        }
        if (world.realTimeMutual.present && d->getRoleInfo()) d->getRoleInfo()->setMutualFightTimes(world.realTimeMutual.fightTimes);
        game::RecordList<game::HeroDetailRe> heroes;
        for (const WorldHero& h : Heroes()) heroes.push_back(HeroRecord(h));
        d->setHeroCount(static_cast<int32_t>(heroes.size()));
        d->setHeroList(std::move(heroes));
        game::RecordList<game::BagItemRe> bag;
        if (!createdHere) {
            for (const WorldItem& i : world.bag) {
                auto item = std::make_shared<game::BagItemRe>();
                item->setItemId(i.itemId);
                item->setItemNo(i.itemNo);
                item->setItemNum(i.count);
                item->setItemType(5);
                item->setColour(1);
                bag.push_back(item);
            }
        } else {
            d->setBagEquipList({});
            d->setBagEquipCount(0);
            d->setSoldierList({});
            d->setSoldierCount(0);
        }
        d->setRoleBagCount(static_cast<int32_t>(bag.size()));
        d->setRoleBagList(std::move(bag));
        auto list = StageList();
        d->setBattleCount(static_cast<int32_t>(list.size()));
        d->setBattleList(std::move(list));
        d->setNewBattle(createdHere ? std::string() : openStage);
        game::RecordList<game::ChapterDetailRe> chapterList;
        if (!createdHere) {
            for (const WorldChapter& c : chapters) {
                auto chapter = std::make_shared<game::ChapterDetailRe>();
                chapter->setChapterType(c.type);
                chapter->setChapterNo(c.no);
                chapter->setReserve(c.boxesTaken);
                chapterList.push_back(chapter);
            }
        }
        d->setPrizeCount(static_cast<int32_t>(chapterList.size()));
        d->setChapterList(std::move(chapterList));
        if (!createdHere) ApplyHeroBag(*d);
        ApplyLineUp(*d);
        if (roleBag) {
            d->setRoleBagList(game::RecordList<game::BagItemRe>(roleBag->items.begin(), roleBag->items.end()));
            d->setRoleBagCount(static_cast<int32_t>(roleBag->items.size()));
            d->setBagEquipList(game::RecordList<game::EquipDetailRe>(roleBag->pieces.begin(), roleBag->pieces.end()));
            d->setBagEquipCount(static_cast<int32_t>(roleBag->pieces.size()));
        }
        // The role's silver (as the forge, which keeps it for the run, left it) and the pieces.
        if (const auto& info = d->getRoleInfo()) info->setMoney(createdHere ? 0 : world.silver);
        if (forge) forge->ApplyTo(*d);
        if (!createdHere && (soldiers || world.soldiers.present)) {
            peers::soldier::State levels;
            if (soldiers)
                levels = *soldiers;
            else
                for (const auto& [kind, level] : world.soldiers.levels) levels.levels[kind] = level;
            auto list = peers::soldier::SoldierList(levels);
            d->setSoldierCount(static_cast<int32_t>(list.size()));
            d->setSoldierList(std::move(list));
        }
        if (soldiers)
            if (const auto& info = d->getRoleInfo()) info->setCoin(soldiers->gold);
        if (const auto& info = d->getRoleInfo(); info && recharge && recharge->goldCredited)
            info->setCoin(static_cast<int32_t>(std::min<int64_t>(info->getCoin() + recharge->goldCredited, INT32_MAX)));
        d->setTech(tech ? *tech : world.tech);
        d->setLastRecoverTechTime(tech ? lastRecoverTechTime : startedAt - int64_t{world.techRecoveredSecondsAgo} * 1000);
        if (const auto& info = d->getRoleInfo()) info->setBuySkillPointTime(static_cast<int16_t>(std::min(techBought, 32767)));
        // The club contribution: what the club store (type 3) starts with.
        if (const auto& info = d->getRoleInfo())
            for (const WorldStore& store : world.shops.stores)
                if (store.storeType == 3) info->setClubContribution(static_cast<int32_t>(store.currencyNum));
        // The mutual attack's attempts left (section "mutualAttack").
        if (const auto& info = d->getRoleInfo(); info && world.mutualAttack.present)
            info->setAttackFightTimes(world.mutualAttack.remainTime);
        return d;
    }

    std::vector<std::shared_ptr<game::BattleDetailRe>> StageList() const {
        std::vector<std::shared_ptr<game::BattleDetailRe>> list;
        if (createdHere) return list;
        for (const WorldStage& s : stages) {
            auto r = peers::stage::Record(s.type, s.chapter, s.no, s.stars);
            r->setShowStory(s.storySeen ? 1 : 0);
            r->setCanFightNum(s.challengesLeft);
            list.push_back(r);
        }
        return list;
    }

    WorldStage* Stage(uint8_t type, int32_t chapter, int32_t no) {
        for (WorldStage& s : stages)
            if (s.type == type && s.chapter == chapter && s.no == no) return &s;
        return nullptr;
    }

    // The into-fight reply of a fight: the player's armies of `fight`, the main one the role's
    // main hero.
    std::shared_ptr<game::IntoFightResp> IntoFight(int32_t type, const std::string& mode, const WorldFight& fight) {
        const std::vector<WorldHero> heroes = Heroes();
        int32_t mainId = 0, mainNo = 0;
        for (const WorldHero& h : heroes)
            if (h.position == 1) mainId = h.heroId, mainNo = h.heroNo;
        auto reply = peers::stage::IntoFightReply(type, mode, mainId, mainNo);
        reply->setId(nextFightId++);
        game::RecordList<game::FightArmyDataInfo> armies;
        for (size_t k = 0; k < fight.armies.size(); ++k) {
            const WorldArmy& a = fight.armies[k];
            auto army = std::make_shared<game::FightArmyDataInfo>();
            // The main army is the main hero (its number as the role has it); the others take
            // the id of the role's hero of that number, else one of their own.
            int64_t id = 1000 + static_cast<int64_t>(k);
            int32_t heroNo = a.heroNo;
            if (k == 0 && mainId != 0) {
                id = mainId;
                heroNo = mainNo;
            } else {
                for (const WorldHero& h : heroes)
                    if (h.heroNo == a.heroNo && h.position != 1) id = h.heroId;
            }
            army->setId(id);
            army->setSide(0);
            army->setHeroNo(heroNo);
            // The main army stands at deploy position 1; the others fill positions 2 to 5, whose
            // vice heroes form skill group 2 (positions 2, 3) and group 3 (positions 4, 5).
            const uint8_t deploy = static_cast<uint8_t>(std::min<size_t>(k + 1, 5));
            army->setDeployStatus(deploy);
            army->setGroup(deploy == 1 ? 0 : (deploy <= 3 ? 2 : 3));
            army->setEMiliType(1);
            army->setHp(a.hp);
            army->setCurrHp(a.hp);
            army->setAttack(a.attack);
            army->setAd(a.ad);
            army->setMoveSpeed(5);
            army->setAttackRange(2);
            army->setLookRange(10);
            army->setAttackSpeed(1);
            armies.push_back(army);
        }
        auto& side = reply->getSizeList()[0];
        side->setFightArmyNum(static_cast<int32_t>(armies.size()));
        side->setArmyInfos(std::move(armies));
        return reply;
    }

    // The end of a fight on a stage the role has reached (mode "type,chapter,stage"; the stage
    // road's fights and the lane-battle stage): won, the end reply with the world's stage fight
    // (its stars met against the stage's condition numbers `starNo`, its prizes), the stage's
    // stars, challenges and story recorded, the next stage opened and the new stage list
    // (0xA517) after it; lost, or a stage the role has not reached, the reply without prizes.
    Replies StageEnd(int32_t type, const std::string& mode, bool won, const std::string& starNo);

    // What a won fight brings, appended to `prizes`: its items, then silver and experience (item
    // types 0, 1 and 2), each marked with the sweep run that won it (0 for a fought win).
    static void AddPrizes(game::RecordList<game::BattlePrize>& prizes, const WorldFight& fight, uint8_t run) {
        auto prize = [&](const std::string& no, int32_t num, uint8_t kind) {
            auto p = std::make_shared<game::BattlePrize>();
            p->setNo(no);
            p->setNum(num);
            p->setItemType(kind);
            p->setSweep(run);
            prizes.push_back(p);
        };
        for (const WorldPrize& p : fight.prizes) prize(std::to_string(p.itemNo), p.count, 0);
        if (fight.money > 0) prize("money", fight.money, 1);
        if (fight.exp > 0) prize("exp", fight.exp, 2);
    }

    // The star-condition numbers of the stage of a mode text "type,chapter,stage": its row's three
    // joined by "," (`kNoStarConditions` without a row).
    static std::string StarNumbers(const std::string& mode);

    // The end reply of a lost fight: no stars met, no prizes, the fight's star-condition numbers
    // (`StarNumbers` of a stage, `kNoStarConditions` of any other fight).
    static std::shared_ptr<game::FightEndResp> Lost(int32_t type, const std::string& starNo) {
        auto r = peers::stage::LostReply();
        r->setFightType(type);
        r->setStarNo(starNo);
        return r;
    }

    // The end reply of a won fight: the stars met and the fight's prizes.
    static std::shared_ptr<game::FightEndResp> Won(int32_t type, const WorldFight& fight, const std::string& starNo) {
        auto r = peers::stage::FightEndReply(fight.starsMet, starNo, 0);
        r->setFightType(type);
        game::RecordList<game::BattlePrize> prizes;
        AddPrizes(prizes, fight, 0);
        r->setPrizeNum(static_cast<int32_t>(prizes.size()));
        r->setPrize(std::move(prizes));
        game::RecordList<game::BattlePrize> cards;
        for (int32_t no : fight.cards) {
            auto p = std::make_shared<game::BattlePrize>();
            p->setNo(std::to_string(no));
            p->setNum(1);
            cards.push_back(p);
        }
        r->setFpPrizeNum(static_cast<int32_t>(cards.size()));
        r->setFpPrize(std::move(cards));
        return r;
    }
    // The real-time arena's fight server (null: matching never finds an opponent).
    std::shared_ptr<RealTimeFightServer> fightServer;
};

}  // namespace localservers
