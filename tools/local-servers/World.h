#pragma once
// The small world local-servers plays, read from a JSON file (resources/LocalWorld/world.json).
// Its layout, one section per feature with the requests each answers, is docs/local-world.md.
// Every field is required unless that document calls it optional; Parse names the file and the
// path of the field that is missing or malformed ("roles[1].heroNo"), and Check the path of a
// number the bundled tables lack.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <map>
#include <utility>
#include <vector>

#include "peers/ActivityScripts.h"
#include "peers/ChestScripts.h"
#include "peers/MagicScripts.h"
#include "peers/RechargeScripts.h"
#include "peers/StoreScripts.h"

namespace localservers {

struct WorldRole {
    int32_t roleId = 0;
    std::string name;
    int32_t heroNo = 0;
};

struct CityRole {
    WorldRole role;
    float x = 0, z = 0;
};

// A piece of equipment: worn in slot `type` (1 to 6) by a hero, or lying in the bag.
struct WorldPiece {
    int32_t equipId = 0;
    int32_t equipNo = 0;
    uint8_t type = 0;
    // Optional for a bag piece: its strengthening level and experience and its refine level.
    int16_t level = 0;
    int32_t exp = 0;
    int32_t refineLv = 0;
    // Optional: its fight value as the server reports it with the piece (absent: 0).
    int32_t fightValue = 0;
    // Optional: the gems seated in it, seats 1 to 5, at most one gem per seat.
    struct Stone {
        uint8_t seat = 0;
        int32_t stoneNo = 0;
    };
    std::vector<Stone> stones;
};

// Melting and recasting (section "melting", optional): what a piece of an equipment number
// gives when melted (crystals, in the currency of the crystal store, type 8, and debris) and when
// recast (debris and refine stones); numbers the section lacks give nothing.
struct WorldMeltYield {
    int32_t equipNo = 0;
    int32_t crystals = 0;
    int32_t debris = 0;
    int32_t recastDebris = 0;
    int32_t recastStones = 0;
};
struct WorldMelting {
    std::vector<WorldMeltYield> yields;
};

// A hero the recruit NPC offers (section "recruit"): its number, the soul stones it needs and
// its silver price; the stones held are counted in the run's bag.
struct WorldRecruit {
    int32_t heroNo = 0;
    int32_t costNum = 0;
    int32_t costSilver = 0;
};

// A hero the role owns; `position` 1 is the main hero, 0 not placed. Quality, stars and the
// worn pieces are optional (quality 1, no stars, nothing worn).
struct WorldHero {
    int32_t heroId = 0;
    int32_t heroNo = 0;
    int16_t level = 1;
    int16_t position = 0;
    uint8_t quality = 1;
    uint8_t stars = 0;
    std::vector<WorldPiece> worn;
    int32_t fightValue = 0;
    // Closeness level and points towards the next, raised by closeness items during the run.
    int16_t intimacyLevel = 0;
    int32_t intimacyValue = 0;
};

// Section "lineUp" (optional): the role's bought line-up positions, "1" bought and "0" not, one
// flag per purchasable relation slot (position 12, then 13), as the role detail carries them.
struct WorldLineUp {
    std::string boughtPositions = "0,0";
};

// Section "heroBag" (optional): the bag the hero screens read, carried by the role detail in
// place of its sample piece: equipment pieces, props, hero stones and chips.
struct WorldHeroBag {
    bool present = false;
    std::vector<WorldPiece> equipment;
    struct Entry {
        int32_t itemId = 0;
        int32_t itemNo = 0;
        int32_t count = 0;
    };
    std::vector<Entry> props, stones, chips;
};

struct WorldItem {
    int32_t itemId = 0;
    int32_t itemNo = 0;
    int32_t count = 0;
};

// A stage the role has reached: its record in the role detail and the stage list notices.
struct WorldStage {
    uint8_t type = 1;  // 1 normal, 2 elite
    int16_t chapter = 0;
    int32_t no = 0;
    uint8_t stars = 0;
    bool storySeen = false;
    int32_t challengesLeft = 5;
};

struct WorldChapter {
    uint8_t type = 1;
    int16_t no = 0;
    std::string boxesTaken;  // the chapter record's reserve: the boxes taken, joined by ","
};

// One army of the player's side in a fight the server sets up.
struct WorldArmy {
    int32_t heroNo = 0;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t ad = 0;  // physical attack bonus
};

struct WorldPrize {
    int32_t itemNo = 0;
    int32_t count = 0;
};

// What the server sets up for a fight and gives for a win.
struct WorldFight {
    std::vector<WorldArmy> armies;  // the player's; the first is the main hero's
    std::string starsMet;           // star conditions met on a win ("1,2,3")
    std::vector<WorldPrize> prizes;
    int32_t money = 0;
    int32_t exp = 0;
    // Optional: the card prizes of a won fight (item numbers, the first the one won), picked from
    // face-down cards after the report.
    std::vector<int32_t> cards;
};

// An arena-type fight the server sets up (types 2, 8, 11, 13; section "arena"): the mode text it
// answers ("" any), the opponent's name and both sides' armies (the blue side's first is the
// role's main hero), and whether a reported blue win is answered as won.
// An opponent the arena offers: its entry and its leader at position 1 (fightValue the sum shown).
struct WorldArenaRival {
    int32_t arenaId = 0;
    int32_t roleId = 0;
    std::string name;
    int32_t place = 0;
    int32_t heroNo = 0;
    int32_t level = 0;
    int32_t fightValue = 0;
};

struct WorldArenaFight {
    int32_t fightType = 0;
    std::string mode;
    std::string enemyName;
    std::vector<WorldArmy> blue;
    std::vector<WorldArmy> red;
};

// ---- rankings (section "rankings", optional: both lists empty) ----
// One row of the arena ranking (`place` from 1) or of the real-time ranking (`place` is its
// rankNum). `self`: the row of the role logged in, whose id and name it takes.
struct WorldRankRow {
    int32_t place = 0;
    int32_t roleId = 0;
    std::string name;
    bool self = false;
    int32_t heroNo = 0;   // the leader (arena) or the player's hero (real time)
    int32_t level = 0;
    int32_t arenaId = 0;       // arena rows
    uint8_t militaryRank = 0;  // real-time rows
};

struct WorldRankings {
    std::vector<WorldRankRow> arena;
    std::vector<WorldRankRow> realTime;
};

// ---- tower defence (section "defence", optional) ----
// The defence fights the server sets up: the stage defence (fight type 10) of one stage row of
// battle type 7, and the defend activity (fight type 12), whose start names the activity ("1" to
// "3") and whose into-fight reply names the difficulty and level ("2,3"); the attempts left that
// the defend query (0xE005) reports; the player's armies of both and the prizes of a win.
struct WorldDefenceActivity {
    std::string activity;  // the start's mode text
    std::string reply;     // the into-fight reply's mode text "difficulty,level"
};
struct WorldDefence {
    bool present = false;
    uint8_t remainTime = 0;
    uint8_t stageType = 0;
    int32_t stageChapter = 0;
    int32_t stageNo = 0;
    std::vector<WorldDefenceActivity> activities;
    WorldFight fight;
};

// ---- mutual attack against stored teams (section "mutualAttack", optional) ----
// The attempts left (the role information's attackFightTimes and the opponent reply's
// remainTime) and the opponent the server matches for each difficulty (0xE001 {attType}).
struct WorldMutualHero {
    int32_t heroNo = 0;
    int32_t level = 1;
    int32_t fightValue = 0;
    int32_t quality = 0;
    int32_t star = 0;
};
struct WorldMutualOpponent {
    int32_t difficulty = 0;  // 1, 2 or 3
    int32_t roleId = 0;
    std::string name;
    int32_t level = 0;
    int32_t fightValue = 0;
    std::vector<WorldMutualHero> heroes;  // in deploy order (slot 1 first); may be empty
};
struct WorldMutualAttack {
    bool present = false;
    uint8_t remainTime = 0;
    std::vector<WorldMutualOpponent> opponents;
};

// ---- real-time mutual attack (section "realTimeMutualAttack", optional) ----
// The real-time attacks the role has taken (the role information's mutualFightTimes) and the
// players who join a team the role opens, each pushed (0xC046) that many milliseconds after the
// opening reply, in list order.
struct WorldTeamJoiner {
    int32_t roleId = 0;
    std::string name;
    int32_t heroId = 0;  // main hero number
    int32_t level = 1;
    std::string tempHeroId;  // "" or "heroNo:colour,..."
    int32_t fightValue = 0;
    int32_t afterMs = 0;
};
// The battle a team matching is handed over to (optional): `matchSeconds` after the team's
// matching the game server names the fight server; there the set-up of battle type 3 brings
// the role and its joiners (blue, armies 1001 to 1003) against the rivals (red, 2001 on), the
// NPC group `npcGwNo`, the NPC armies and the items already on the field; from the count-down
// request on the acts come at their times and, `seconds` after it, the end and the prizes.
struct WorldSceneItem {
    int32_t objId = 0;
    uint8_t itemType = 0;  // 0 a buff item, the only kind shown
    int32_t itemNo = 0;
    std::string effectNo;  // its model (letters, digits and "_")
    float x = 0, y = 0, z = 0;
};
struct WorldSceneNpc {
    int32_t objId = 0;
    uint8_t side = 2;  // 0 blue, 1 red, 2 neither
    int32_t npcNo = 0;
    float x = 0, z = 0, ry = 0;
    int32_t hp = 1;
};
struct WorldTeamRival {
    std::string name;
    int32_t heroNo = 0;
    int32_t level = 1;
};
// One act of the battle, `at` seconds after the count-down request: "move" army objId to
// (x, z), "items" (0xFC51), "destroy" item objId (0xFC53), "npcs" (0xFC63).
struct WorldTeamAct {
    float at = 0;
    std::string kind;
    int32_t objId = 0;
    float x = 0, z = 0;
    std::vector<WorldSceneItem> items;
    std::vector<WorldSceneNpc> npcs;
};
struct WorldTeamPrize {
    std::string no;  // "money", "exp" or an item number
    int32_t num = 1;
    uint8_t itemType = 0;
};
struct WorldTeamBattle {
    bool present = false;
    float matchSeconds = 1;
    int32_t gameTime = 300;
    float seconds = 20;
    bool won = false;
    std::string npcGwNo;
    std::vector<WorldTeamRival> rivals;  // one to three
    std::vector<WorldSceneItem> items;
    std::vector<WorldSceneNpc> npcs;
    std::vector<WorldTeamAct> acts;
    std::vector<WorldTeamPrize> cards;   // the result's card prizes
    std::vector<WorldTeamPrize> prizes;  // the result's prizes
};
struct WorldRealTimeMutual {
    bool present = false;
    uint8_t fightTimes = 0;
    std::vector<WorldTeamJoiner> joiners;  // at most two
    WorldTeamBattle battle;
};

struct WorldMail {
    int64_t mailId = 0;
    std::string from;
    std::string title;
    std::string content;
    std::string attachment;  // "itemNo,count;..." or empty
    bool read = false;
};

// ---- shops: the stores, the gold purchases and the rank lists ----
struct WorldStoreItem {
    int32_t id = 0;  // the slot's id, sent back by a purchase
    int32_t itemNo = 0;
    int32_t itemNum = 0;  // units offered
    uint8_t costType = 0;  // the price's source type
    int32_t costNum = 0;
    int32_t position = 0;  // optional: the club store's "GuildShop" row
};

struct WorldStore {
    uint8_t storeType = 0;
    uint8_t currencyType = 0;    // the source type the store is priced in
    int32_t refreshIn = 0;       // seconds from a query to the next automatic refresh (0: none)
    int32_t refreshCost = 0;     // gold a paid refresh costs
    // Optional "refreshPrices" ([{"price": n}]): the gold of paid refresh 1, 2, ... (the last one
    // for every later refresh) in place of refreshCost.
    std::vector<int32_t> refreshPrices;
    int32_t leaveIn = 0;  // optional: seconds from a query until a temporary shop leaves (0: it stays)
    int64_t currencyNum = 0;     // the role's amount of the currency at the start (money and gold: the role detail's)
    std::vector<WorldStoreItem> items;
};

// A gold purchase: its price, what it gives and how many a day.
struct WorldGoldBuy {
    int32_t price = 0;
    int32_t gain = 0;
    int32_t allowance = 0;
};

struct WorldRankEntry {
    int32_t roleId = 0;
    std::string name;
    int32_t heroNo = 0;
    int32_t level = 0;
    int64_t param = 0;   // the ranked value (the mutual-attack list's score)
    int64_t perMax = 0;  // the best single world boss damage
};

struct WorldRank {
    int32_t rankType = 0;  // 1 level, 2 fight value, 3 world boss damage, 4 hero count
    std::vector<WorldRankEntry> entries;
    int32_t myRank = 0;
    int64_t myParam = 0;
    int64_t myPerMax = 0;
};

struct WorldShops {
    std::vector<WorldStore> stores;
    WorldGoldBuy money;   // buy type 1
    int32_t moneyBatch = 0;  // purchases of one batch
    // Optional "moneyMuls" ([{"mul": x}]): the critical multiplier of money purchase 1, 2, ... of
    // the day, in turn (none: every purchase plain).
    std::vector<float> moneyMuls;
    int32_t openShopPrice = 0;  // gold the opening of a purchasable shop costs
    WorldGoldBuy stamina;  // buy type 2
    WorldGoldBuy energy;   // buy type 4
    WorldGoldBuy skillPoints;  // buy type 3 (optional "skillPoints": none allowed)
    std::vector<WorldRank> ranks;
    std::vector<WorldRankEntry> mutualRank;
    int32_t mutualMyRank = 0;
    int32_t mutualMyValue = 0;
};

// The forge: what a strengthen and a refine step cost (the silver paid is the role's).
struct WorldForge {
    int32_t strengthenSilver = 0;
    int32_t refineSilver = 0;
};

// The hero awakening (section "awaken", optional): how much a hero's fight value rises when it
// awakens to the next quality.
struct WorldAwaken {
    int32_t fightValueGain = 0;
};

// The magic items (section "magic"): the role's items as the first query gives them, and what a
// level-up makes of an item at each level (a level without an entry gains one level).
struct WorldMagic {
    std::vector<peers::magic::Item> items;
    std::vector<peers::magic::LevelUp> levelUps;
};

// Section "soldiers" (optional: absent, the role detail's sample levels and every upgrade
// refused): the soldier levels by kind, what one upgrade attempt costs and whether the next one
// succeeds; each field required.
struct WorldSoldiers {
    bool present = false;
    std::vector<std::pair<uint8_t, int32_t>> levels;  // kind (1 to 5, each once) -> level
    int32_t upgradeSilver = 0;
    int32_t itemNo = 0;  // the item an attempt takes, `items` of them
    int32_t items = 0;
    bool nextSucceeds = true;
};

// Section "heroDetail" (optional: both 0): what the main hero's screen's requests change: the
// silver one skill level costs and the fight value a piece put on or a skill level adds.
struct WorldHeroDetail {
    int32_t skillSilver = 0;
    int32_t fightValueStep = 0;
    // The bag's room (pieces and items together; 0: no limit): a piece taken off into a bag
    // that holds this many is refused.
    int32_t bagSize = 0;
    // The silver one piece sells for, by item or equipment number (absent: 0), and the gain
    // text a use of an item number replies with (absent: "").
    std::map<int32_t, int32_t> sellPrices;
    std::map<int32_t, std::string> useGains;
};

// Gems: the silver a gem taken out of a seat costs, and a composed gem.
struct WorldGems {
    int32_t removeCost = 0;
    int32_t composeCost = 0;
};

// The chests (section "chest"): the free-draw state at the start, the last free draws given in
// seconds from the start (negative: before it), and what each kind gives and costs.
struct WorldChest {
    peers::chest::Clocks clocks;  // the last-draw times are filled in at the start
    int64_t lastSilverSeconds = 0, lastGoldSeconds = 0, lastHeroSeconds = 0;
    std::vector<peers::chest::Draw> draws;
};

// A player standing on the world map: status as the map shows it (0 free, 1 in a fight, 2 and 3
// protected, 4 to 6 escorting), protection seconds left.
struct MapPlayer {
    WorldRole role;
    int32_t level = 1;
    float x = 0, z = 0;
    uint8_t status = 0;
    int16_t protection = 0;
    uint8_t cart = 0;  // the escort cart kind while escorting (status 4 to 6), else 0
};

// The world map: the own point and protection, the players standing on it, the map NPCs in view
// (MapCityNPC numbers) and how far the view reaches from a point (in each ground direction).
struct WorldMapState {
    float x = 0, z = 0;
    int16_t protection = 0;
    float view = 0;
    std::vector<MapPlayer> players;
    std::vector<int32_t> npcs;
};

// The escort: escorts and robberies left today, the cart offered (grade 1 to 5), the free
// re-rolls left and re-rolls made, the gold a paid re-roll costs per re-roll made and the best
// cart's price, the silver an escort's end pays, and the seconds the route takes (an end asked
// earlier after the start is refused: the server times the route itself).
struct WorldEscort {
    uint8_t escortsLeft = 0, robberiesLeft = 0, cart = 1, freeRefreshes = 0, refreshes = 0;
    int32_t refreshPrice = 0, bestCartPrice = 0, silver = 0;
    float routeSeconds = 0;
};

// What a look at another player on the world map shows (section "roleChecks", optional): the
// silver an escorting player's cart carries and the robberies it may still suffer; the players
// themselves are those of "worldMap".
struct WorldRoleChecks {
    int32_t cartSilver = 0;
    uint8_t cartRobberiesLeft = 0;
};

// The mines: the robbery counts (made, limit, bought) and the price of one more, the mines on the
// map (Mine table rows), the own occupations (at a map mine, its point, the minutes left: 0 or
// less is ended, its reward waiting) and the reward an ended one gives.
struct MapMineSpot {
    int32_t mineId = 0, position = 0, mineNo = 0, occupiers = 0;
};
struct OwnMine {
    int32_t mineId = 0, pointId = 0;
    int32_t minutesLeft = 0;
    int64_t startMs = 0;  // when it was taken in the run (a won occupation); 0: an hour before the run
};
// A side defending a robbed occupation: its role's name and armies (the first its main hero).
struct WorldMineSide {
    std::string name;
    std::vector<WorldArmy> armies;
};
// The mine fights the server sets up ("mines.fights", optional: every mine fight refused): the
// occupation's guard group (a GW row) and the role's side in both fights (its first army the
// main hero's), and the robbery's defending sides, one after another; how long a won occupation
// lasts.
struct WorldMineFights {
    std::string guards;
    std::vector<WorldArmy> blue;
    std::vector<WorldMineSide> defenders;
    int32_t minutes = 60;
};
// Another role's occupation of a map mine: who holds it, since how many minutes before the run
// started and for how many minutes after.
struct OtherOccupation {
    int32_t mineId = 0, roleId = 0;
    std::string name;
    int32_t heroNo = 0, level = 1, fightValue = 0;
    int32_t minutesAgo = 0, minutesLeft = 60;
};
// A defence record of the role's mines: the mine kind and place, the result (1 repelled, 2
// robbed, 3 ended without attacker), the attacker, the output taken, how many minutes before the
// run started; helpRoleId not 0: a point the role helped to hold.
struct WorldMineRecord {
    int32_t mineNo = 0, position = 0, fightResult = 1, helpRoleId = 0;
    std::string attackName;
    int32_t attackHeroNo = 0, attackLevel = 1, getNum = 0, minutesAgo = 0;
};
struct WorldMines {
    int32_t made = 0, limit = 0, bought = 0, buyPrice = 0;
    std::vector<MapMineSpot> onMap;
    std::vector<OwnMine> own;
    std::vector<OtherOccupation> others;
    std::vector<WorldMineRecord> records;
    std::vector<WorldPrize> reward;
    std::optional<WorldMineFights> fights;
};

// Friends, legion guild and mail: one role of the friend lists.
struct WorldFriend {
    int32_t roleId = 0;
    std::string name;
    int32_t level = 1;
    int32_t heroNo = 0;
    bool online = false;
};

// An energy gift not yet taken, keyed by `egId`, from a role.
struct WorldGift {
    int32_t egId = 0;
    int32_t roleId = 0;
    std::string name;
};

struct WorldGuildMember {
    int64_t roleId = 0;
    std::string name;
    int32_t level = 1;
    int32_t post = 2;  // 0 leader, 1 elder, 2 member
};

struct WorldGuildLog {
    int32_t action = 0;  // 261 created, 262 joined, ...
    int64_t roleId = 0;
    std::string name;
    int64_t time = 0;
};

struct WorldGuild {
    int64_t guildId = 0;
    std::string name;
    std::string notice;
    int32_t icon = 1;
    int32_t type = 1;      // 1 open, 2 on consent, 3 closed
    int32_t minLevel = 1;  // role level needed to join
    int32_t race = 0;      // the kingdom
    std::vector<WorldGuildMember> members;
    std::vector<WorldGuildLog> log;
};

struct WorldSocial {
    std::vector<WorldFriend> friends, applicants, candidates, blackList;
    std::vector<WorldGift> gifts;
    int32_t giftsTakenToday = 0;
};

// The legion guild ("legion"): an application to the role's guild.
struct WorldGuildApply {
    int64_t roleId = 0;
    std::string name;
    int32_t level = 1;
    int32_t sex = 0;
};

struct WorldLegion {
    std::vector<WorldGuild> guilds;
    int64_t guild = 0;  // the role's guild, one of `guilds` (0: none)
    std::vector<WorldGuildApply> applications;  // to the role's guild, or to the one it founds
    std::vector<WorldGuildMember> recruits;     // join a guild the role founds, as ordinary members
    int32_t visitLimit = 3;                     // visits a day
};

// The club and chat: one member, application or event of a club.
struct WorldClubMember {
    int32_t roleId = 0;
    std::string name;
    int32_t level = 1;
    int32_t heroNo = 0;
    int32_t post = 0;  // 1 president, 2 vice president, 3 officer, 0 member
    int32_t contribution = 0;
    bool online = false;
};

struct WorldClubEvent {
    int32_t roleId = 0;
    std::string name;
    int32_t eve = 0;  // the event kind
    int64_t time = 0;
};

struct WorldClub {
    int32_t clubId = 0;
    std::string name, declaration, description;
    int32_t level = 1;
    int32_t imageId = 1;
    int32_t approve = 0;  // applications need approval
    int32_t levelLimit = 1;
    int32_t build = 0;    // construction points
    std::vector<WorldClubMember> members;
    std::vector<WorldClubMember> applications;
    std::vector<WorldClubEvent> events;
};

// A club level: its member limit and the construction points the upgrade to it costs.
struct WorldClubLevel {
    int32_t level = 1;
    int32_t memberLimit = 0;
    int32_t buildNeeded = 0;
};

// A donation kind (the request's flag is its index): the points it brings, its cost in one role
// resource (a source type of the role model) and the contribution it gives.
struct WorldDonation {
    int32_t build = 0;
    uint8_t sourceType = 0;
    int32_t cost = 0;
    int32_t contribution = 0;
};

struct WorldChatLine {
    int32_t channel = 1;  // 1 world, 2 guild, 3 bulletin, 4 system, 5 private, 6 team
    int32_t roleId = 0;
    std::string name;
    std::string content;
};

// The chat window (section "chat", optional): the city's other roles' lines sent after each world
// line the role sends, and the customer service's options ("a;b" texts) and its agent's lines.
struct WorldChat {
    std::vector<WorldChatLine> others;
    std::string problems, impressions;
    std::string agent, greeting, answer;
};

// The passport service of the phone binding (section "passport", optional): the SMS code it
// accepts, the session it issues and the number already bound ("" none).
struct WorldPassport {
    std::string code = "246810";
    std::string session = "AB";
    std::string mobile;
};

struct WorldClubs {
    std::vector<WorldClub> clubs;
    int32_t member = 0;  // the role's club, one of `clubs` (0: none)
    std::vector<WorldClubLevel> levels;
    std::vector<WorldDonation> donations;
    uint8_t createSourceType = 0;
    int32_t createCost = 0;
    std::vector<WorldChatLine> chat;  // pushed after the city's join, in order
};

// The world boss (section "worldBoss", optional): the server's clock of day ("hh:mm" in the
// server's time, UTC+8; empty: the real clock), the boss (NPC number, HP left and full, growth
// count, level), the own standing (rank, best and today's damage), the seconds to the next
// challenge (negative: allowed now) and after each challenge, and the reset's gold price.
struct WorldBoss {
    std::string clock;
    int32_t npc = 40000010;
    int32_t hp = 500000, allHp = 5000000, growth = 3, level = 30;
    int32_t rank = 0;
    int64_t bestHurt = 0, todayHurt = 0;
    int32_t nextChallengeIn = -1, cooldown = 60, resetPrice = 20;
};

// ---- the real-time arena: the role's standing, its rank awards and its fights ----
// One scripted act of the rival, `at` seconds after the opening count-down was asked for:
// "move" to (x, z), "skill" `skillNo` or "attack" at the player's army.
struct WorldRealTimeAct {
    float at = 0;
    std::string kind;
    float x = 0, z = 0;
    int32_t skillNo = 0;
};
// One real-time fight: the opponent found `matchSeconds` after the matching request, the
// rival's name, hero, level and military rank, the fight's clock, when it ends (`seconds` after
// the count-down was asked for) and how (the player won or not, the points moved), the card
// prizes of a win (item numbers, "money" or "exp"), and the rival's acts.
struct WorldRealTimeFight {
    float matchSeconds = 1;
    std::string rivalName;
    int32_t rivalHeroNo = 0;
    int32_t rivalLevel = 1;
    uint8_t rivalRank = 1;
    int32_t gameTime = 180;
    float seconds = 20;
    bool won = false;
    int32_t point = 0;
    std::vector<std::string> cards;
    std::vector<WorldRealTimeAct> acts;
};
struct WorldRealTimeArena {
    bool present = false;
    uint8_t militaryRank = 1;  // a KuafuLevel row
    int32_t point = 0;
    int32_t win = 0;
    int32_t lose = 0;
    int32_t rankNum = 0;
    std::vector<uint8_t> awards;  // ranks whose award is ready
    uint8_t stageAward = 0;       // ranks above it are still ahead
    // The matches in turn (the list starts over after its last); none: no opponent is found.
    std::vector<WorldRealTimeFight> fights;
};

// Section "snatch" (optional: no rivals, no safe mode, every snatch lost): the rivals every
// fragment's list offers, the safe mode left at the start and what a purchase gives and costs,
// and how each snatch ends (the fragment taken or not, the fight won or not, its prizes).
struct WorldSnatchRival {
    std::string roleName;
    int32_t roleLevel = 1;
    uint8_t probability = 1;
    int32_t heroNo = 0;
    uint8_t isNPC = 0;
};
struct WorldSnatch {
    std::vector<WorldSnatchRival> rivals;
    std::vector<int32_t> noRivalFor;  // fragments whose list is empty
    int64_t safeSeconds = 0;          // safe mode left at the start
    int64_t boughtSeconds = 0;        // a purchase's safe mode
    int32_t price = 0;                // a purchase's gold
    uint8_t lootSuccess = 2;          // 1 the fragment taken, 2 not
    uint8_t fightSuccess = 0;         // 1 each fight won
    int32_t money = 0, exp = 0;       // each won fight's prizes
    std::vector<int32_t> cards;       // each won fight's three card prizes, the first the one won
};

// The campaign of gates (section "campaign", optional: no gates): the resets used, the gate to
// fight next (-1 all cleared), the own heroes' campaign records, the gates in order with their
// defenders and chest prizes, and the gate fight's armies (the blue side's HP per placed hero,
// in line-up order; the red side the defenders').
struct WorldCampaignHero {
    int32_t heroId = 0;
    uint8_t deployPos = 0;
    uint8_t heroStatus = 1;
    int32_t cutHp = 0;
};
struct WorldCampaignDefender {
    int32_t heroNo = 0;
    uint8_t deployPos = 1;
    int32_t level = 1, star = 1, quality = 1, fightValue = 0;
};
struct WorldCampaignGate {
    int32_t battleNo = 0;
    std::string defendRoleName;
    bool prizeTaken = false;
    std::vector<WorldCampaignDefender> defenders;
    std::vector<std::pair<std::string, int32_t>> prizes;  // (item number or "justice", amount)
};
struct WorldCampaign {
    int32_t resetNum = 0;
    int32_t lastGate = -1;
    std::vector<WorldCampaignHero> heroes;
    std::vector<WorldCampaignGate> gates;
    std::vector<WorldArmy> blue, red;
};

// The store SDK's services (section "store", optional): the access values the client's SDK
// settings hold, the app key and id it initialises with, its accounts and the sessions live at
// the start (a saved session of an earlier run).
struct WorldStoreSdk {
    bool present = false;
    peers::StoreScripts::Options options;
    std::vector<std::pair<std::string, std::string>> sessions;  // identity, user id
    std::vector<std::pair<std::string, long long>> coins;          // user id, store coins ("coins" of an account)
    // The top-up service (section "store.topUp", optional): card lists, captcha images, orders.
    bool topUpPresent = false;
    peers::TopUpScripts::Options topUp;
};

struct World {
    std::string account;
    int32_t serverId = 0;
    std::string serverName;
    std::vector<WorldRole> roles;  // may be empty: a new account, which creates its role
    uint8_t vipLevel = 0;
    int32_t sp = 0;
    int32_t energy = 0;
    // The role's silver at the start ("detail.silver"): the role detail's money, which the forge,
    // the gems, the level-up, the soldiers, the chests and the stores start from.
    int32_t silver = 0;
    // The role's gold ("detail.gold", optional: 500): the role detail's coin, which the stores,
    // the soldiers, the chests and the snatches start from.
    int32_t gold = 500;
    // The role's other currencies ("detail.kuafuMoney", "exploit", "courage", "justice",
    // "pvp3Money", optional: 0) and daily counters ("detail.expLeftTimes" [6 numbers],
    // "moneyLeftTimes", "mutualFightTimes", "changeRoleNameTimes", optional: the sample role's).
    int32_t kuafuMoney = 0, exploit = 0, courage = 0, justice = 0, pvp3Money = 0;
    std::array<uint8_t, 6> expLeftTimes{1, 2, 3, 4, 5, 6};
    uint8_t moneyLeftTimes = 7;
    uint8_t mutualFightTimes = 8;
    uint8_t changeRoleNameTimes = 0;
    // The role's skill points ("detail.tech", optional: 0) and how long before the server's
    // start they were last counted back ("detail.techRecoveredSecondsAgo", optional: 0).
    int32_t tech = 0;
    int32_t techRecoveredSecondsAgo = 0;
    std::string guide;
    int32_t sceneNo = 0;
    float cityX = 0, cityZ = 0;
    std::vector<CityRole> cityRoles;
    // The role's belongings and progress (role detail, stage road, city queries).
    std::vector<WorldHero> heroes;
    std::vector<WorldItem> bag;
    WorldHeroBag heroBag;
    WorldLineUp lineUp;
    std::vector<WorldStage> stages;
    std::vector<WorldChapter> chapters;
    std::string openStage;  // the newly opened stage the selection points at
    WorldFight stageFight;
    WorldFight firstFight;
    WorldFight activityFight;  // training-field and money fights
    // Section "arena" (optional): the arena-type fights by fight type.
    std::vector<WorldArenaFight> arenaFights;
    // "arena.rivals" the opponents of the arena data, "arena.matches" those a refresh offers.
    std::vector<WorldArenaRival> arenaRivals;
    std::vector<WorldArenaRival> arenaMatches;
    // Section "rankings" (optional): both arenas' ranking rows, a page of ten at a time.
    WorldRankings rankings;
    // Section "realTimeArena" (optional): the real-time arena's standing and awards.
    WorldRealTimeArena realTimeArena;
    std::vector<WorldMail> mails;
    // The role's tasks, the activities and the gifts with their claim states (the tasks' `kept`
    // is not in the file: the server sets it from the Task table's type).
    peers::activity::State activity;
    // The recharge state, the VIP gifts and purchases, the sale boxes and the share rewards.
    peers::recharge::State recharge;
    WorldSocial social;
    WorldLegion legion;
    WorldClubs club;
    WorldChat chat;
    WorldPassport passport;
    WorldShops shops;
    WorldForge forge;
    // Section "gems".
    WorldGems gems;
    // The world map (section "worldMap").
    WorldMapState worldMap;
    // The escort (section "escort").
    WorldEscort escort;
    // The looks at other players on the world map (section "roleChecks").
    WorldRoleChecks roleChecks;
    // The mines (section "mines").
    WorldMines mines;
    // The tower defence fights (section "defence").
    WorldDefence defence;
    // The mutual attack's attempts and opponents (section "mutualAttack").
    WorldMutualAttack mutualAttack;
    // The real-time mutual attack's count and team joiners (section "realTimeMutualAttack").
    WorldRealTimeMutual realTimeMutual;
    // The world boss (section "worldBoss").
    WorldBoss worldBoss;
    // The campaign of gates (section "campaign").
    WorldCampaign campaign;
    // The magic items (section "magic").
    WorldMagic magic;
    // The soldier levels and upgrades (section "soldiers").
    WorldSoldiers soldiers;
    // The hero awakening (section "awaken").
    WorldAwaken awaken;
    // The main hero's screen (section "heroDetail").
    WorldHeroDetail heroDetail;
    // The chests (section "chest").
    WorldChest chest;
    // Melting and recasting (section "melting").
    WorldMelting melting;
    // The recruit NPC's list, in order (section "recruit").
    std::vector<WorldRecruit> recruit;
    // Treasure snatching (section "snatch").
    WorldSnatch snatch;
    // The store SDK's services (section "store").
    WorldStoreSdk store;

    // The files the world was read from, the file itself first, then its bases in turn, each
    // with what it states (JSON text), for naming the file a field of a later check comes from.
    std::vector<std::pair<std::string, std::string>> files;
    // The file of `files` a reason's field ("field \"PATH\" ...") comes from: the first that
    // leads furthest along PATH ("" when the world was not read from files).
    std::string FileOf(const std::string& reason) const;
    // A world file larger than this is refused (no world comes near it; a device never ends).
    static constexpr size_t kMaxWorldBytes = size_t{16} << 20;

    // The world of a JSON text; nullopt with `error` ("<origin>: field \"roles[1].heroNo\" ...",
    // "<origin>: line 3, column 7: syntax error ...", or a key no section reads, with the nearest
    // known one). A "base" names the world file (beside `origin`) this one builds on: the text is
    // merged over it, objects key by key, a list or a plain value replacing, null removing the key.
    static std::optional<World> Parse(const std::string& text, const std::string& origin, std::string* error);
    static std::optional<World> Load(const std::filesystem::path& file, std::string* error);
    // The file's world as one JSON text, its bases merged in (not checked further).
    static std::optional<std::string> Resolved(const std::filesystem::path& file, std::string* error);
};

// The bundled tables a world's numbers must be rows of.
struct Tables {
    std::function<bool(int32_t)> hero;
    std::function<bool(int32_t)> item;
    std::function<bool(uint8_t type, int32_t chapter, int32_t no)> stage;
    std::function<bool(int32_t)> task;
    std::function<bool(int32_t)> mapNpc;  // MapCityNPC rows (unset: not checked)
    std::function<bool(int32_t)> mine;    // Mine rows (unset: not checked)
    std::function<int32_t(int32_t)> taskType;  // the Task row's Type (0 without a row)
    std::function<int32_t(int32_t)> magicType;  // the Magic row's type (0 without a row; unset: not checked)
    std::function<bool(int32_t)> equip;        // Equip rows (unset: not checked)
    std::function<bool(int32_t)> quality;      // HeroUpCost levels (unset: not checked)
    // The Wonder row's type and goal ({0, 0} without a row; unset: not read).
    std::function<std::pair<int32_t, int32_t>(int32_t)> wonder;
    uint8_t planVipLevel = 0;  // Base "Condition300": the VIP level the investment plan needs
};

// The first number of the world that no table row has: "field \"heroes[0].heroNo\" names hero
// 123, which the bundled tables lack"; nullopt when every number is a row.
std::optional<std::string> Check(const World& world, const Tables& tables);

// The stage after `no` in the tables (the next of its chapter, else the first of the next
// chapter), as {chapter, no}; nullopt after the last.
std::optional<std::pair<int16_t, int32_t>> NextStage(uint8_t type, int16_t chapter, int32_t no, const Tables& tables);

}  // namespace localservers
