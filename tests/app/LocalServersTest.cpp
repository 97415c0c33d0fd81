// local-servers as a process: its world file checked before anything listens, its addresses
// file, and a game connection dropped in the middle of a frame.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LocalServersProcess.h"
#include "platform/device/FormRequest.h"
#include "net/BaseMessageHandle.h"
#include "protocol/PveWire.h"

namespace local_servers_test {

namespace {

namespace fs = std::filesystem;

fs::path World() {
    return fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld" / "world.json";
}

// The servers of one test, living 60 s at most.
struct Servers : apptest::LocalServersProcess {
    explicit Servers(std::vector<std::string> args) : LocalServersProcess("60", std::move(args)) {}
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalServers : public ::testing::Test {
protected:
    LocalServers() {
        root = fs::temp_directory_path() /
               ("local-servers-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root);
    }
    ~LocalServers() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The world file under root is refused, printed or played: the servers end 2 and say what.
    void ExpectRefused(const std::string& file, const std::string& says) const {
        SCOPED_TRACE(file);
        for (const char* mode : {"--print-world", "--lifetime"}) {
            std::vector<std::string> args{"--world", (root / file).string(), mode};
            if (std::string(mode) == "--lifetime") args.push_back("5");
            Servers servers(args);
            EXPECT_EQ(servers.Wait(), 2) << mode << "\n" << servers.output();
            EXPECT_NE(servers.output().find(says), std::string::npos) << mode << "\n" << servers.output();
        }
    }
    fs::path root;
};

TEST_F(LocalServers, AWorldFileWithABadFieldStopsThemBeforeAnythingListens) {
    const nlohmann::json good = nlohmann::json::parse(ReadFile(World()));
    struct Case {
        std::function<void(nlohmann::json&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {[](nlohmann::json& w) { w["roles"][1].erase("heroNo"); }, "field \"roles[1].heroNo\" is missing"},
        {[](nlohmann::json& w) { w["detail"]["sp"] = "sixty"; }, "field \"detail.sp\" must be a whole number"},
        {[](nlohmann::json& w) { w["roles"][1]["roleId"] = 31; }, "field \"roles[1].roleId\" repeats roles[0]"},
        {[](nlohmann::json& w) { w["city"].erase("at"); }, "field \"city.at\" is missing"},
        {[](nlohmann::json& w) { w["city"]["roles"][2]["x"] = nullptr; }, "field \"city.roles[2].x\" must be a number"},
        {[](nlohmann::json& w) { w.erase("guide"); }, "field \"guide\" is missing"},
        {[](nlohmann::json& w) { w["heroes"][0]["level"] = "ten"; }, "field \"heroes[0].level\" must be a whole number"},
        {[](nlohmann::json& w) { w["stages"]["reached"][0].erase("storySeen"); },
         "field \"stages.reached[0].storySeen\" is missing"},
        {[](nlohmann::json& w) { w["fights"]["stage"]["armies"] = nlohmann::json::array(); },
         "field \"fights.stage.armies\" must list at least one army"},
        {[](nlohmann::json& w) { w["heroes"][1]["position"] = 1, w["heroes"][0]["position"] = 0; }, ""},
        {[](nlohmann::json& w) { w["forge"].erase("refineSilver"); }, "field \"forge.refineSilver\" is missing"},
        // A real-time fight's rival, times and acts.
        {[](nlohmann::json& w) { w["realTimeArena"]["fights"] = {{{"rivalName", "Rex"}}}; },
         "field \"realTimeArena.fights[0].matchSeconds\" is missing"},
        {[](nlohmann::json& w) {
             w["realTimeArena"]["fights"] = {{{"matchSeconds", 1}, {"rivalName", "Rex"}, {"rivalHeroNo", 30000003},
                                              {"rivalLevel", 20}, {"rivalRank", 2}, {"gameTime", 60}, {"seconds", 0},
                                              {"won", true}, {"point", 5}}};
         },
         "field \"realTimeArena.fights[0].seconds\" and matchSeconds must be a time ahead"},
        {[](nlohmann::json& w) {
             w["realTimeArena"]["fights"] = {{{"matchSeconds", 1}, {"rivalName", "Rex"}, {"rivalHeroNo", 30000003},
                                              {"rivalLevel", 20}, {"rivalRank", 2}, {"gameTime", 60}, {"seconds", 5},
                                              {"won", true}, {"point", 5}, {"acts", {{{"at", 1}, {"kind", "dance"}}}}}};
         },
         "field \"realTimeArena.fights[0].acts[0].kind\" must be \"move\", \"skill\" or \"attack\""},
        {[](nlohmann::json& w) {
             w["realTimeArena"]["fights"] = {{{"matchSeconds", 1}, {"rivalName", "Rex"}, {"rivalHeroNo", 12},
                                              {"rivalLevel", 20}, {"rivalRank", 2}, {"gameTime", 60}, {"seconds", 5},
                                              {"won", true}, {"point", 5}}};
         },
         "field \"realTimeArena.fights[0].rivalHeroNo\" names hero 12, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["defence"].erase("remainTime"); }, "field \"defence.remainTime\" is missing"},
        {[](nlohmann::json& w) { w["defence"]["activities"][1].erase("reply"); },
         "field \"defence.activities[1].reply\" is missing"},
        {[](nlohmann::json& w) { w["defence"]["stage"]["no"] = 10199; },
         "field \"defence.stage.no\" names stage 10199 of chapter 1, which the bundled tables lack (its rows: ConfigureXML/Challenge.xml)"},
        {[](nlohmann::json& w) { w["forge"]["strengthenSilver"] = -1; }, "field \"forge.strengthenSilver\" must not be negative"},
        {[](nlohmann::json& w) { w["detail"].erase("silver"); }, "field \"detail.silver\" is missing"},
        {[](nlohmann::json& w) { w["detail"]["silver"] = -1; }, "field \"detail.silver\" must not be negative"},
        // The role's other values, each optional.
        {[](nlohmann::json& w) { w["detail"]["gold"] = -50; }, "field \"detail.gold\" must not be negative"},
        {[](nlohmann::json& w) { w["detail"]["justice"] = -1; }, "field \"detail.justice\" must not be negative"},
        {[](nlohmann::json& w) { w["detail"]["expLeftTimes"] = {1, 2}; },
         "field \"detail.expLeftTimes\" must list 6 numbers"},
        {[](nlohmann::json& w) { w["detail"]["expLeftTimes"] = {1, 2, 3, 4, 5, 256}; },
         "field \"detail.expLeftTimes[5]\" must be a whole number from 0 to 255"},
        {[](nlohmann::json& w) { w["detail"]["moneyLeftTimes"] = 300; }, "field \"detail.moneyLeftTimes\" is out of range (0 to 255)"},
        {[](nlohmann::json& w) {
             w["detail"]["gold"] = 0;
             w["detail"]["expLeftTimes"] = {0, 0, 0, 0, 0, 0};
             w["detail"]["kuafuMoney"] = 9;
         },
         ""},
        // Exactly one main hero; the fights field the line-up.
        {[](nlohmann::json& w) { w["heroes"][3]["position"] = 1; },
         "field \"heroes[3].position\" makes a second main hero (heroes[0] is at position 1; exactly one is)"},
        {[](nlohmann::json& w) { w["heroes"][2]["position"] = 0; },
         "field \"fights.stage.armies[1].heroNo\" fields hero 35000001, whom the line-up lacks"},
        {[](nlohmann::json& w) {
             w["fights"]["activity"]["armies"].push_back({{"heroNo", 35000002}, {"hp", 5}, {"attack", 1}, {"ad", 1}});
         },
         "field \"fights.activity.armies[1].heroNo\" fields hero 35000002, whom the line-up lacks"},
        // A mail gives; its amounts are whole numbers above 0.
        {[](nlohmann::json& w) { w["mails"][0]["attachment"] = "gold,-50"; },
         "field \"mails[0].attachment\" gives \"gold,-50\": the amount must be a whole number from 1 to 2147483647"},
        {[](nlohmann::json& w) { w["mails"][0]["attachment"] = "38100001,2;money,x"; },
         "field \"mails[0].attachment\" gives \"money,x\": the amount must be"},
        {[](nlohmann::json& w) { w["forge"]["silver"] = 5000; }, "field \"forge.silver\": the role's silver is \"detail.silver\""},
        {[](nlohmann::json& w) { w["gems"].erase("composeCost"); }, "field \"gems.composeCost\" is missing"},
        {[](nlohmann::json& w) { w["gems"]["removeCost"] = -5; }, "field \"gems.removeCost\" must not be negative"},
        {[](nlohmann::json& w) { w["heroDetail"] = {{"skillSilver", -1}}; }, "field \"heroDetail.skillSilver\" must not be negative"},
        {[](nlohmann::json& w) { w["heroDetail"] = {{"fightValueStep", "5"}}; },
         "field \"heroDetail.fightValueStep\" must be a whole number"},
        {[](nlohmann::json& w) { w.erase("gems"); }, "field \"gems\" is missing"},
        {[](nlohmann::json& w) { w["heroes"][1]["fightValue"] = "high"; }, "field \"heroes[1].fightValue\" must be a whole number"},
        {[](nlohmann::json& w) { w["heroes"][3].erase("fightValue"); }, "field \"heroes[3].fightValue\" is missing"},
        {[](nlohmann::json& w) { w["heroes"][0]["fightValue"] = -1; }, "field \"heroes[0].fightValue\" must not be negative"},
        {[](nlohmann::json& w) { w["awaken"]["fightValueGain"] = "more"; }, "field \"awaken.fightValueGain\" must be a whole number"},
        {[](nlohmann::json& w) { w["awaken"] = 5; }, "field \"awaken\" must be an object"},
        {[](nlohmann::json& w) { w["chat"]["others"][0]["channel"] = 3; }, "field \"chat.others[0].channel\" must be 1, 2 or 6"},
        {[](nlohmann::json& w) { w["chat"]["service"]["problems"] = "A#B"; },
         "field \"chat.service.problems\" the options hold no \"#\""},
        // Numbers the bundled tables lack.
        {[](nlohmann::json& w) { w["roles"][0]["heroNo"] = 39999999; },
         "field \"roles[0].heroNo\" names hero 39999999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["heroes"][1]["heroNo"] = 35999999; },
         "field \"heroes[1].heroNo\" names hero 35999999, which the bundled tables lack (its rows: ConfigureXML/Hero.xml)"},
        {[](nlohmann::json& w) { w["bag"][0]["itemNo"] = 38199999; },
         "field \"bag[0].itemNo\" names item 38199999, which the bundled tables lack (its rows: ConfigureXML/Prop.xml)"},
        {[](nlohmann::json& w) { w["stages"]["reached"][0]["no"] = 10199; },
         "field \"stages.reached[0].no\" names stage 10199, which the bundled tables lack (its rows: ConfigureXML/Challenge.xml)"},
        {[](nlohmann::json& w) { w["stages"]["open"] = "10102"; },
         "field \"stages.open\" names stage \"10102\", which stages.reached lacks"},
        {[](nlohmann::json& w) { w["fights"]["stage"]["armies"][1]["heroNo"] = 1; },
         "field \"fights.stage.armies[1].heroNo\" names hero 1, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["fights"]["firstFight"]["prizes"] = {{{"itemNo", 5}, {"count", 1}}}; },
         "field \"fights.firstFight.prizes[0].itemNo\" names item 5, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["tasks"][0]["no"] = 999; }, "field \"tasks[0].no\" names task 999, which the bundled tables lack (its rows: ConfigureXML/Task.xml)"},
        {[](nlohmann::json& w) { w["shops"]["stores"][0]["items"][1].erase("costNum"); },
         "field \"shops.stores[0].items[1].costNum\" is missing"},
        {[](nlohmann::json& w) { w["shops"]["money"].erase("allowance"); }, "field \"shops.money.allowance\" is missing"},
        {[](nlohmann::json& w) { w["shops"]["stamina"]["price"] = -50; }, "field \"shops.stamina.price\" must not be negative"},
        {[](nlohmann::json& w) { w["shops"]["ranks"][1]["entries"][0]["name"] = 3; },
         "field \"shops.ranks[1].entries[0].name\" must be a text"},
        {[](nlohmann::json& w) { w["shops"]["stores"][1]["storeType"] = 4; }, "field \"shops.stores[1].storeType\" repeats stores[0]"},
        {[](nlohmann::json& w) { w["shops"]["mutualRank"].erase("myValue"); }, "field \"shops.mutualRank.myValue\" is missing"},
        {[](nlohmann::json& w) { w["shops"]["stores"][0]["items"][0]["itemNo"] = 5; },
         "field \"shops.stores[0].items[0].itemNo\" names item 5, which the bundled tables lack"},
        // The recruit list.
        {[](nlohmann::json& w) { w["recruit"] = {{{"heroNo", 35000021}, {"costNum", 0}, {"costSilver", 1}}}; },
         "field \"recruit[0].costNum\" must be at least 1"},
        {[](nlohmann::json& w) {
             w["recruit"] = {{{"heroNo", 35000021}, {"costNum", 1}, {"costSilver", 1}},
                             {{"heroNo", 35000021}, {"costNum", 2}, {"costSilver", 1}}};
         },
         "field \"recruit[1].heroNo\" repeats recruit[0]"},
        {[](nlohmann::json& w) { w["recruit"] = {{{"heroNo", 35999999}, {"costNum", 1}, {"costSilver", 1}}}; },
         "field \"recruit[0].heroNo\" names hero 35999999, which the bundled tables lack"},
        // The arena-type fights.
        {[](nlohmann::json& w) { w["arena"]["fights"][0]["red"] = nlohmann::json::array(); },
         "field \"arena.fights[0].red\" must list at least one army"},
        {[](nlohmann::json& w) { w["arena"]["fights"][1]["fightType"] = 3; },
         "field \"arena.fights[1].fightType\" must be 2, 8, 11 or 13"},
        {[](nlohmann::json& w) { w["arena"]["fights"][0]["blue"][0].erase("hp"); },
         "field \"arena.fights[0].blue[0].hp\" is missing"},
        {[](nlohmann::json& w) { w["arena"]["fights"][1]["red"][1]["heroNo"] = 1; },
         "field \"arena.fights[1].red[1].heroNo\" names hero 1, which the bundled tables lack"},
        {[](nlohmann::json& w) { w.erase("arena"); }, ""},
        // The tasks, activities and gifts.
        {[](nlohmann::json& w) { w["tasks"][1].erase("isEffect"); }, "field \"tasks[1].isEffect\" is missing"},
        {[](nlohmann::json& w) { w["tasks"][0]["status"] = 4; }, "field \"tasks[0].status\" must be 1, 2 or 3"},
        {[](nlohmann::json& w) { w["activities"]["sevenDays"]["rewards"][2]["state"] = 3; },
         "field \"activities.sevenDays.rewards[2].state\" must be 0, 1 or 2"},
        {[](nlohmann::json& w) { w["activities"]["timeLimited"][0]["rewards"][0].erase("target"); },
         "field \"activities.timeLimited[0].rewards[0].target\" is missing"},
        {[](nlohmann::json& w) { w["activities"].erase("standing"); }, "field \"activities.standing\" is missing"},
        {[](nlohmann::json& w) { w["activities"]["standing"]["rows"][4]["no"] = 999; },
         "field \"activities.standing.rows[4].no\" names Wonder row 999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["gifts"]["signIn"]["days"][1]["signed"] = 0; },
         "field \"gifts.signIn.days[1].signed\" must be true or false"},
        {[](nlohmann::json& w) { w["gifts"]["online"].erase("seconds"); }, "field \"gifts.online.seconds\" is missing"},
        {[](nlohmann::json& w) { w.erase("gifts"); }, "field \"gifts\" is missing"},
        // Recharge and sharing.
        {[](nlohmann::json& w) { w["recharge"]["products"][1] = "two"; }, "field \"recharge.products[1]\" must be a whole number"},
        {[](nlohmann::json& w) { w["recharge"]["order"].erase("sign"); }, "field \"recharge.order.sign\" is missing"},
        {[](nlohmann::json& w) { w["recharge"]["saleBoxes"][0].erase("left"); }, "field \"recharge.saleBoxes[0].left\" is missing"},
        {[](nlohmann::json& w) { w["sharing"]["daily"] = 5; }, "field \"sharing.daily\" must be 0, 1 or 2"},
        {[](nlohmann::json& w) { w["mails"][0]["attachment"] = "38100001"; },
         "field \"mails[0].attachment\" names item \"38100001\", which the bundled tables lack"},
        // The world map.
        {[](nlohmann::json& w) { w.erase("worldMap"); }, "field \"worldMap\" is missing"},
        {[](nlohmann::json& w) { w["worldMap"]["players"][0].erase("protection"); },
         "field \"worldMap.players[0].protection\" is missing"},
        {[](nlohmann::json& w) { w["worldMap"]["players"][1]["status"] = 7; },
         "field \"worldMap.players[1].status\" must be 0 to 6"},
        {[](nlohmann::json& w) { w["worldMap"]["players"][1]["cart"] = 6; },
         "field \"worldMap.players[1].cart\" must be 1 to 5"},
        {[](nlohmann::json& w) { w["worldMap"]["at"].erase("z"); }, "field \"worldMap.at.z\" is missing"},
        {[](nlohmann::json& w) { w["worldMap"]["players"][0]["heroNo"] = 1; },
         "field \"worldMap.players[0].heroNo\" names hero 1, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["worldMap"]["npcs"] = {999}; },
         "field \"worldMap.npcs[0]\" names map NPC 999, which the bundled tables lack"},
        // The escort.
        {[](nlohmann::json& w) { w["escort"].erase("silver"); }, "field \"escort.silver\" is missing"},
        {[](nlohmann::json& w) { w["escort"]["cart"] = 6; }, "field \"escort.cart\" must be 1 to 5"},
        // The world boss (an optional section).
        {[](nlohmann::json& w) { w["worldBoss"] = {{"clock", "25:00"}}; }, "field \"worldBoss.npc\" is missing"},
        {[](nlohmann::json& w) {
             w["worldBoss"] = {{"clock", "25:00"}, {"npc", 40000010}, {"hp", 1}, {"allHp", 1}, {"growth", 0},
                               {"level", 1}, {"rank", 0}, {"bestHurt", 0}, {"todayHurt", 0},
                               {"nextChallengeIn", -1}, {"cooldown", 0}, {"resetPrice", 0}};
         },
         "field \"worldBoss.clock\" must be \"hh:mm\" (00:00 to 23:59) or empty"},
        // The mines.
        {[](nlohmann::json& w) { w["mines"]["own"][0].erase("pointId"); }, "field \"mines.own[0].pointId\" is missing"},
        {[](nlohmann::json& w) { w["mines"]["own"][0]["mineId"] = 99; },
         "field \"mines.own[0].mineId\" names no mine of mines.onMap"},
        {[](nlohmann::json& w) { w["mines"]["others"][0]["mineId"] = 99; },
         "field \"mines.others[0].mineId\" names no mine of mines.onMap"},
        {[](nlohmann::json& w) { w["mines"]["onMap"][1]["mineNo"] = 99; },
         "field \"mines.onMap[1].mineNo\" names mine 99, which the bundled tables lack"},
        // The gems seated in a worn piece.
        {[](nlohmann::json& w) { w["heroes"][2]["worn"][0]["stones"] = {{{"seat", 6}, {"stoneNo", 38200001}}}; },
         "field \"heroes[2].worn[0].stones[0].seat\" must be a seat from 1 to 5"},
        {[](nlohmann::json& w) {
             w["heroes"][2]["worn"][0]["stones"] = {{{"seat", 1}, {"stoneNo", 38200001}}, {{"seat", 1}, {"stoneNo", 38200002}}};
         },
         "field \"heroes[2].worn[0].stones\" repeats seat 1"},
        // The magic items.
        {[](nlohmann::json& w) { w["magic"]["items"][0].erase("experience"); }, "field \"magic.items[0].experience\" is missing"},
        {[](nlohmann::json& w) { w["magic"]["items"][1]["number"] = 71999999; },
         "field \"magic.items[1].number\" names magic item 71999999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["magic"]["items"][2]["position"] = 7; }, "field \"magic.items[2].position\" must be 0 to 6"},
        {[](nlohmann::json& w) { w["magic"]["items"][3]["id"] = 901; }, "field \"magic.items[3].id\" repeats magic.items[0]"},
        {[](nlohmann::json& w) { w["magic"]["levelUps"][0].erase("toLevel"); }, "field \"magic.levelUps[0].toLevel\" is missing"},
        // The soldiers.
        {[](nlohmann::json& w) { w["soldiers"].erase("nextSucceeds"); }, "field \"soldiers.nextSucceeds\" is missing"},
        {[](nlohmann::json& w) { w["soldiers"]["levels"][1].erase("level"); }, "field \"soldiers.levels[1].level\" is missing"},
        {[](nlohmann::json& w) { w["soldiers"]["levels"][0]["kind"] = 6; }, "field \"soldiers.levels[0].kind\" must be 1 to 5"},
        {[](nlohmann::json& w) { w["soldiers"]["levels"][2]["kind"] = 1; }, "field \"soldiers.levels[2].kind\" repeats soldiers.levels[0]"},
        {[](nlohmann::json& w) { w["soldiers"]["upgradeSilver"] = -1; }, "field \"soldiers.upgradeSilver\" must not be negative"},
        {[](nlohmann::json& w) { w["soldiers"]["itemNo"] = 38999999; },
         "field \"soldiers.itemNo\" names item 38999999, which the bundled tables lack"},
        // The chests.
        {[](nlohmann::json& w) { w["chest"].erase("goldHours"); }, "field \"chest.goldHours\" is missing"},
        {[](nlohmann::json& w) { w["chest"]["used"] = 6; }, "field \"chest.used\" must not exceed \"chest.limit\""},
        {[](nlohmann::json& w) { w["chest"]["draws"][1]["kind"] = 5; }, "field \"chest.draws[1].kind\" must be 1, 2, 3, 4, 7 or 8"},
        {[](nlohmann::json& w) { w["chest"]["draws"][2]["kind"] = 1; }, "field \"chest.draws[2].kind\" repeats chest.draws[0]"},
        {[](nlohmann::json& w) { w["chest"]["draws"][0]["items"][0]["itemNo"] = 38999999; },
         "field \"chest.draws[0].items[0].itemNo\" names item 38999999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["chest"]["draws"][0]["items"][0].erase("itemType"); },
         "field \"chest.draws[0].items[0].itemType\" is missing"},
        // Stones of a hero are drawn as their Prop row's cell and revealed as the hero: both rows.
        {[](nlohmann::json& w) { w["chest"]["draws"][5]["items"][6]["itemNo"] = 38000021; },
         "field \"chest.draws[5].items[6].itemNo\" names item 38000021, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["chest"]["draws"][2]["items"][0]["itemType"] = 4; },
         "field \"chest.draws[2].items[0].itemNo\" names stones 38500001, revealed as hero 35500001, which the bundled tables lack"},
        // Card prizes, prizes given as text and the heroes of opponents.
        {[](nlohmann::json& w) { w["fights"]["stage"]["cards"] = {5}; },
         "field \"fights.stage.cards[0]\" names item 5, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["snatch"]["cards"][1] = 36999999; },
         "field \"snatch.cards[1]\" names item 36999999, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["cards"][0]["no"] = "money"; },
         "field \"realTimeMutualAttack.battle.cards[0].no\" names item \"money\", which the bundled tables lack (a card shows an item number)"},
        {[](nlohmann::json& w) { w["campaign"]["gates"][0]["prizes"][1]["no"] = "38199999"; },
         "field \"campaign.gates[0].prizes[1].no\" names item \"38199999\", which the bundled tables lack"},
        {[](nlohmann::json& w) { w["mutualAttack"]["opponents"][1]["heroes"][2]["heroNo"] = 2; },
         "field \"mutualAttack.opponents[1].heroes[2].heroNo\" names hero 2, which the bundled tables lack"},
        // The role's own rank rows: one place and rank with its standing, its level its own.
        {[](nlohmann::json& w) { w["rankings"]["realTime"][11]["place"] = 14; },
         "field \"rankings.realTime[11].place\" puts the role at 14, but realTimeArena.rankNum at 12"},
        {[](nlohmann::json& w) { w["rankings"]["realTime"][11]["militaryRank"] = 1; },
         "field \"rankings.realTime[11].militaryRank\" gives the role rank 1, but realTimeArena.militaryRank rank 3"},
        {[](nlohmann::json& w) { w["rankings"]["arena"][12]["level"] = 30; },
         "field \"rankings.arena[12].level\" is not one the world knows"},
        // Friends, legion guild and mail.
        {[](nlohmann::json& w) { w.erase("social"); }, "field \"social\" is missing"},
        {[](nlohmann::json& w) { w["social"]["gifts"][0].erase("egId"); }, "field \"social.gifts[0].egId\" is missing"},
        {[](nlohmann::json& w) { w["social"]["friends"][1]["online"] = 1; },
         "field \"social.friends[1].online\" must be true or false"},
        {[](nlohmann::json& w) { w["social"]["candidates"][0]["heroNo"] = 2; },
         "field \"social.candidates[0].heroNo\" names hero 2, which the bundled tables lack"},
        // The legion guild.
        {[](nlohmann::json& w) { w.erase("legion"); }, "field \"legion\" is missing"},
        {[](nlohmann::json& w) { w["legion"]["guilds"][0]["members"][1].erase("post"); },
         "field \"legion.guilds[0].members[1].post\" is missing"},
        {[](nlohmann::json& w) { w["legion"]["guilds"][1]["type"] = 4; }, "field \"legion.guilds[1].type\" must be 1, 2 or 3"},
        {[](nlohmann::json& w) { w["legion"]["guild"] = 77; }, "field \"legion.guild\" names guild 77, which legion.guilds lacks"},
        {[](nlohmann::json& w) { w["legion"]["applications"][0].erase("sex"); },
         "field \"legion.applications[0].sex\" is missing"},
        {[](nlohmann::json& w) { w["legion"]["visitLimit"] = -1; }, "field \"legion.visitLimit\" must not be negative"},
        // The club and chat.
        {[](nlohmann::json& w) { w.erase("club"); }, "field \"club\" is missing"},
        {[](nlohmann::json& w) { w["club"]["clubs"][0]["members"][0].erase("contribution"); },
         "field \"club.clubs[0].members[0].contribution\" is missing"},
        {[](nlohmann::json& w) { w["club"]["member"] = 99; }, "field \"club.member\" names club 99, which club.clubs lacks"},
        {[](nlohmann::json& w) { w["club"]["levels"] = nlohmann::json::array(); }, "field \"club.levels\" must list at least one level"},
        {[](nlohmann::json& w) { w["club"]["chat"][0]["channel"] = 9; }, "field \"club.chat[0].channel\" must be 1 to 6"},
        {[](nlohmann::json& w) { w["club"]["create"].erase("cost"); }, "field \"club.create.cost\" is missing"},
        // The real-time mutual attack's team.
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["joiners"][0]["heroId"] = 2; },
         "field \"realTimeMutualAttack.joiners[0].heroId\" names hero 2, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["joiners"][1]["afterMs"] = -1; },
         "field \"realTimeMutualAttack.joiners[1].afterMs\" must not be negative"},
        {[](nlohmann::json& w) {
             auto& joiners = w["realTimeMutualAttack"]["joiners"];
             joiners.push_back(joiners[0]);
         },
         "field \"realTimeMutualAttack.joiners\" holds at most two players (a team has three places)"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"].erase("fightTimes"); },
         "field \"realTimeMutualAttack.fightTimes\" is missing"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["rivals"][2]["heroNo"] = 2; },
         "field \"realTimeMutualAttack.battle.rivals[2].heroNo\" names hero 2, which the bundled tables lack"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["rivals"] = nlohmann::json::array(); },
         "field \"realTimeMutualAttack.battle.rivals\" must list one to three players"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["seconds"] = 0; },
         "field \"realTimeMutualAttack.battle.seconds\" and gameTime must be above 0, matchSeconds not negative"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["npcs"][0]["side"] = 3; },
         "field \"realTimeMutualAttack.battle.npcs[0].side\" must be 0 (blue), 1 (red) or 2 (neither)"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["acts"][0]["items"][0]["objId"] = 0; },
         "field \"realTimeMutualAttack.battle.acts[0].items[0].objId\" must be above 0"},
        {[](nlohmann::json& w) { w["realTimeMutualAttack"]["battle"]["acts"][1]["kind"] = "fly"; },
         "field \"realTimeMutualAttack.battle.acts[1].kind\" must be \"move\", \"destroy\", \"items\" or \"npcs\""},
        // Keys no section reads, named with the nearest known one of the same object.
        {[](nlohmann::json& w) { w["social"]["frends"] = w["social"]["friends"]; },
         "field \"social.frends\" is not one the world knows (did you mean \"friends\"?)"},
        {[](nlohmann::json& w) { w["recharg"] = w["recharge"]; },
         "field \"recharg\" is not one the world knows (did you mean \"recharge\"?)"},
        {[](nlohmann::json& w) { w["heroes"][2]["worn"][1]["levle"] = 3; },
         "field \"heroes[2].worn[1].levle\" is not one the world knows (did you mean \"level\"?)"},
        {[](nlohmann::json& w) { w["shops"]["stores"][0]["refreshin"] = 60; },
         "field \"shops.stores[0].refreshin\" is not one the world knows (did you mean \"refreshIn\"?)"},
        // An optional section's field the section reads only when present is still known.
        {[](nlohmann::json& w) { w["heroDetail"] = {{"bagSize", 5}}; }, ""},
        {[](nlohmann::json& w) { w["base"] = 5; }, "field \"base\" must name the world file this one builds on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        nlohmann::json world = good;
        c.spoil(world);
        const fs::path file = root / "world.json";
        std::ofstream(file) << world.dump();
        fs::remove(root / "addresses.json");
        Servers servers({"--world", file.string(), "--addresses", (root / "addresses.json").string()});
        if (!*c.says) {  // a good world: it starts
            EXPECT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
                << servers.output();
            continue;
        }
        EXPECT_EQ(servers.Wait(), 2) << servers.output();
        EXPECT_NE(servers.output().find(file.string() + ": " + c.says), std::string::npos) << servers.output();
        EXPECT_FALSE(fs::exists(root / "addresses.json")) << "nothing listened";
    }
}

// A JSON syntax error is named with its line and column (where the reading stopped).
TEST_F(LocalServers, AWorldFileThatIsNoJsonIsRefusedWithTheLineAndColumn) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{ not json", ": line 1, column 4: syntax error while parsing object key"},
        {"{\n  \"account\": \"acc\"\n  \"guide\": \"\"\n}", ": line 3, column 9: syntax error while parsing object"},
        {"{\n  \"bag\": [1, 2,]\n}", ": line 2, column 16: syntax error while parsing value"},
        {"{\n  \"guide\": \"\"\n", ": line 3, column 1: syntax error while parsing object - unexpected end of input"},
        {"[1, 2]", ": not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path file = root / "world.json";
        std::ofstream(file) << c.text;
        Servers servers({"--world", file.string()});
        EXPECT_EQ(servers.Wait(), 2);
        EXPECT_NE(servers.output().find(file.string() + c.says), std::string::npos) << servers.output();
    }
}

// Every bundled world resolves (its bases merged in) and loads: the servers start on it. A world
// with hero rows only the servers know (NAME.Hero.xml beside it) gets as far as the table check.
TEST_F(LocalServers, EveryBundledWorldResolvesAndLoads) {
    const fs::path folder = World().parent_path();
    std::vector<fs::path> worlds;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") worlds.push_back(entry.path());
    std::sort(worlds.begin(), worlds.end());
    ASSERT_FALSE(worlds.empty());
    for (const fs::path& world : worlds) {
        SCOPED_TRACE(world.filename().string());
        fs::path heroRows = world;
        heroRows.replace_extension(".Hero.xml");
        Servers printed({"--world", world.string(), "--print-world"});
        Servers servers({"--world", world.string(), "--addresses", (root / "addresses.json").string()});
        if (fs::exists(heroRows)) {
            // Printed or played, the world is checked against the bundled tables alike.
            for (Servers* run : {&printed, &servers}) {
                EXPECT_EQ(run->Wait(), 2);
                EXPECT_NE(run->output().find("which the bundled tables lack"), std::string::npos) << run->output();
                EXPECT_EQ(run->output().find("is not one the world knows"), std::string::npos) << run->output();
            }
            continue;
        }
        EXPECT_EQ(printed.Wait(), 0) << printed.output();
        const auto resolved = nlohmann::json::parse(printed.output(), nullptr, false);
        ASSERT_TRUE(resolved.is_object()) << printed.output();
        EXPECT_FALSE(resolved.contains("base"));
        EXPECT_TRUE(resolved.contains("account") && resolved.contains("shops")) << "a whole world";
        EXPECT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
            << servers.output();
    }
}

// A world file names the world it builds on ("base", beside it) and gives what differs: objects
// merge key by key, a list or a plain value replaces, null removes the key; bases chain.
TEST_F(LocalServers, AWorldBuildsOnTheWorldItNamesAndStatesOnlyWhatDiffers) {
    fs::create_directories(root / "more");
    // A chain on the bundled world (checked as a start checks it, then printed).
    std::ofstream(root / "grand.json") << R"({"base": ")" + World().string() +
                                              R"(", "detail": {"sp": 1, "energy": 7}, "bag": [{"itemId": 1, "itemNo": 38100001, "count": 1}, {"itemId": 2, "itemNo": 38100001, "count": 2}]})";
    std::ofstream(root / "parent.json") << R"({"base": "grand.json", "detail": {"sp": 2, "tech": null}})";
    std::ofstream(root / "more" / "child.json")
        << R"({"base": "../parent.json", "bag": [{"itemId": 3, "itemNo": 38100001, "count": 3}], "arena": null})";
    {
        Servers printed({"--world", (root / "more" / "child.json").string(), "--print-world"});
        EXPECT_EQ(printed.Wait(), 0) << printed.output();
        const auto child = nlohmann::json::parse(printed.output(), nullptr, false);
        const auto bundled = nlohmann::json::parse(ReadFile(World()));
        EXPECT_EQ(child["detail"]["sp"], 2);          // the nearest file's value
        EXPECT_EQ(child["detail"]["energy"], 7);      // a base's, merged key by key
        EXPECT_EQ(child["detail"]["silver"], bundled["detail"]["silver"]);
        EXPECT_FALSE(child["detail"].contains("tech"));  // removed by null
        EXPECT_EQ(child["bag"], nlohmann::json::parse(R"([{"itemId": 3, "itemNo": 38100001, "count": 3}])"));  // replaced
        EXPECT_FALSE(child.contains("arena"));
        EXPECT_EQ(child["heroes"], bundled["heroes"]);
    }
    // A real world built on the bundled one (an absolute base is taken as it is): the silver
    // changed, an optional section removed.
    std::ofstream(root / "rich.json") << R"({"base": ")" + World().string() + R"(", "detail": {"silver": 123456}, "arena": null})";
    {
        Servers printed({"--world", (root / "rich.json").string(), "--print-world"});
        EXPECT_EQ(printed.Wait(), 0) << printed.output();
        const auto rich = nlohmann::json::parse(printed.output(), nullptr, false);
        const auto bundled = nlohmann::json::parse(ReadFile(World()));
        EXPECT_EQ(rich["detail"]["silver"], 123456);
        EXPECT_EQ(rich["detail"]["sp"], bundled["detail"]["sp"]);
        EXPECT_FALSE(rich.contains("arena"));
        EXPECT_EQ(rich["heroes"], bundled["heroes"]);
    }
    {
        Servers servers({"--world", (root / "rich.json").string(), "--addresses", (root / "addresses.json").string()});
        EXPECT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
            << servers.output();
    }
    // Bases that cannot be followed.
    std::ofstream(root / "loop-a.json") << R"({"base": "loop-b.json"})";
    std::ofstream(root / "loop-b.json") << R"({"base": "loop-a.json"})";
    std::ofstream(root / "broken.json") << "{\n  \"a\": 1,\n}";
    std::ofstream(root / "on-broken.json") << R"({"base": "broken.json"})";
    std::ofstream(root / "on-nothing.json") << R"({"base": "nothing.json"})";
    std::ofstream(root / "on-list.json") << R"({"base": ["world.json"]})";
    const struct {
        const char* file;
        std::string says;
    } refused[] = {
        {"loop-a.json", (root / "loop-b.json").string() + ": field \"base\" names " + (root / "loop-a.json").string() +
                            ", which builds on this world again"},
        {"on-broken.json", (root / "broken.json").string() + ": line 3, column 1: syntax error"},
        {"on-nothing.json", (root / "on-nothing.json").string() + ": field \"base\" names " + (root / "nothing.json").string() +
                                ", which cannot be read"},
        {"on-list.json", (root / "on-list.json").string() + ": field \"base\" must name the world file this one builds on"},
    };
    for (const auto& c : refused) ExpectRefused(c.file, c.says);
}

// What a world file states is checked the same whether it is printed or played: an error names
// the file it lies in (a base's or the file's own); a file past the size bound is refused; a list
// is added to with "KEY+".
TEST_F(LocalServers, PrintingAWorldChecksItAsAStartDoesAndNamesTheFileOfEachError) {
    const std::string bundled = World().string();
    auto write = [&](const char* name, const std::string& text) { std::ofstream(root / name) << text; };
    write("base-unknown.json", R"({"base": ")" + bundled + R"(", "detial": {"gold": 5}})");
    write("on-base-unknown.json", R"({"base": "base-unknown.json", "detail": {"gold": 7}})");
    write("base-hero.json", R"({"base": ")" + bundled + R"(", "roles+": [{"roleId": 77, "name": "Zed", "heroNo": 39999999}]})");
    write("on-base-hero.json", R"({"base": "base-hero.json", "detail": {"gold": 7}})");
    write("gold.json", R"({"base": ")" + bundled + R"(", "detail": {"gold": -3}})");
    write("endless.json", R"({"base": "/dev/zero"})");
    write("append-scalar.json", R"({"base": ")" + bundled + R"(", "bag+": 5})");
    write("append-twice.json", R"({"base": ")" + bundled + R"(", "bag": [], "bag+": []})");
    write("append-object.json", R"({"base": ")" + bundled + R"(", "detail+": [1]})");
    {
        std::ofstream big(root / "big.json");
        big << R"({"account": ")" << std::string((size_t{16} << 20) + 1, 'a') << R"("})";
    }
    const struct {
        const char* file;
        std::string says;
    } refused[] = {
        {"on-base-unknown.json", (root / "base-unknown.json").string() + ": field \"detial\" is not one the world knows"},
        {"on-base-hero.json",
         (root / "base-hero.json").string() + ": field \"roles[2].heroNo\" names hero 39999999, which the bundled tables lack"},
        {"gold.json", (root / "gold.json").string() + ": field \"detail.gold\" must not be negative"},
        {"endless.json", (root / "endless.json").string() + ": field \"base\" names /dev/zero, which is larger than 16 MB"},
        {"big.json", (root / "big.json").string() + ": is larger than 16 MB, more than any world needs"},
        {"append-scalar.json", (root / "append-scalar.json").string() + ": field \"bag+\" must be a list (the elements added)"},
        {"append-twice.json", (root / "append-twice.json").string() + ": field \"bag+\" adds to \"bag\", which this file replaces too"},
        {"append-object.json", (root / "append-object.json").string() + ": field \"detail+\" adds to \"detail\", which is no list beneath"},
    };
    for (const auto& c : refused) ExpectRefused(c.file, c.says);
    // "KEY+" adds to the base's list, at any depth; the rest of the list is the base's.
    write("more-heroes.json", R"({"base": ")" + bundled + R"(", "heroes+": [{"heroId": 90, "heroNo": 35000022, "level": 5, "position": 0, "fightValue": 125}],)" +
                                  R"( "social": {"friends+": [{"roleId": 91, "name": "Ivy", "level": 3, "heroNo": 35000001, "online": true}]}})");
    Servers printed({"--world", (root / "more-heroes.json").string(), "--print-world"});
    ASSERT_EQ(printed.Wait(), 0) << printed.output();
    const auto world = nlohmann::json::parse(printed.output(), nullptr, false);
    const auto base = nlohmann::json::parse(ReadFile(World()));
    ASSERT_EQ(world["heroes"].size(), base["heroes"].size() + 1) << printed.output();
    EXPECT_EQ(world["heroes"][0], base["heroes"][0]);
    EXPECT_EQ(world["heroes"].back()["heroId"], 90);
    ASSERT_EQ(world["social"]["friends"].size(), base["social"]["friends"].size() + 1);
    EXPECT_EQ(world["social"]["friends"].back()["name"], "Ivy");
    EXPECT_EQ(world["social"]["applicants"], base["social"]["applicants"]);
}

// The game server's port from the addresses file of servers that have started.
int GamePort(Servers& servers, const fs::path& addressesFile) {
    if (!servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
        return -1;
    const auto addresses = nlohmann::json::parse(ReadFile(addressesFile), nullptr, false);
    const std::string game = addresses.is_object() ? addresses.value("game", "") : "";
    return game.rfind("127.0.0.1:", 0) == 0 ? std::stoi(game.substr(10)) : -1;
}

int ConnectTo(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A frame as the client sends it without encryption: length, head, body.
pvetest::Bytes ClientFrame(int32_t id, const pvetest::Bytes& body = {}) {
    const pvetest::Bytes payload = pvetest::Cat({pvetest::ClientHead(0, id), body});
    return pvetest::Cat({game::BaseMessageHandle::getSendInt(static_cast<int32_t>(payload.size()), "0"), payload});
}

// The payload of the next reply (head and body), empty when none comes within 5 s.
pvetest::Bytes ReadReply(int fd) {
    auto readAll = [fd](uint8_t* to, size_t n) {
        for (size_t got = 0; got < n;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1) return false;
            const ssize_t r = ::read(fd, to + got, n - got);
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    };
    uint8_t length[4];
    if (!readAll(length, 4)) return {};
    const uint32_t n = uint32_t(length[0]) << 24 | uint32_t(length[1]) << 16 | uint32_t(length[2]) << 8 | length[3];
    pvetest::Bytes payload(n);
    if (n > (1u << 20) || !readAll(payload.data(), n)) return {};
    return payload;
}

// Big-endian readers over a reply's body (after the 24-byte head).
struct Body {
    const pvetest::Bytes& b;
    size_t at = 24;
    int32_t i32() {
        int32_t v = 0;
        for (int k = 0; k < 4 && at < b.size(); ++k) v = static_cast<int32_t>(static_cast<uint32_t>(v) << 8 | b[at++]);
        return v;
    }
    int16_t i16() {
        uint16_t v = 0;
        for (int k = 0; k < 2 && at < b.size(); ++k) v = static_cast<uint16_t>(v << 8 | b[at++]);
        return static_cast<int16_t>(v);
    }
    uint8_t u8() { return at < b.size() ? b[at++] : 0; }
    float f32() {
        const uint32_t v = static_cast<uint32_t>(i32());
        float f = 0;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    std::string str() {
        if (at + 2 > b.size()) return {};
        const size_t n = size_t(b[at]) << 8 | b[at + 1];
        at += 2;
        std::string s(b.begin() + static_cast<long>(std::min(at, b.size())), b.begin() + static_cast<long>(std::min(at + n, b.size())));
        at += n;
        return s;
    }
};

// A hero summary (HeroInfoRe) on the wire: heroId, heroNo, deployStatus and heroLevel (shorts),
// heroExp, intimacyLevel (short), intimacyValue, quality, heroStar, fightValue.
struct HeroSummary {
    int32_t heroId, heroNo;
    int16_t deploy, level;
    uint8_t quality, stars;
    int32_t fightValue;
};
HeroSummary ReadHeroSummary(Body& b) {
    HeroSummary h{};
    h.heroId = b.i32();
    h.heroNo = b.i32();
    h.deploy = b.i16();
    h.level = b.i16();
    b.i32();
    b.i16();
    b.i32();
    h.quality = b.u8();
    h.stars = b.u8();
    h.fightValue = b.i32();
    return h;
}

// A role created is logged in under a new id with the name and main hero asked for, and the
// next verification lists it beside the world's roles; a log-in of a role the account does not
// have fails.
TEST_F(LocalServers, ARoleCreatedIsLoggedInAndListedAfterwards) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);

    // 0xA005: IP, account, name, sex, race, main hero, client type, push token, package.
    const pvetest::Bytes create = ClientFrame(
        0xA005, pvetest::Wire().i32(0).str("acc").str("Zed").i32(1).i32(0).i32(30000003).i32(2).str("").str("").b);
    ASSERT_EQ(::write(fd, create.data(), create.size()), static_cast<ssize_t>(create.size()));
    const pvetest::Bytes created = ReadReply(fd);
    ASSERT_GE(created.size(), 24u);
    Body login{created};
    EXPECT_EQ(login.i32(), 1);   // result
    EXPECT_EQ(login.i32(), 33);  // the next id after 31 and 32
    EXPECT_EQ(login.str(), "acc");
    EXPECT_EQ(login.str(), "Zed");

    const pvetest::Bytes verify = ClientFrame(0xA001, pvetest::Wire().str("acc").b);
    ASSERT_EQ(::write(fd, verify.data(), verify.size()), static_cast<ssize_t>(verify.size()));
    const pvetest::Bytes listed = ReadReply(fd);
    Body roles{listed};
    EXPECT_EQ(roles.i32(), 1);
    EXPECT_EQ(roles.str(), "acc");
    EXPECT_EQ(roles.i32(), 3);
    // Each row: id, name, race, level, main hero, status, status time. The world's roles show the world's
    // main hero's level (25), the new one its new main hero's (1).
    for (auto [id, name, level] : {std::tuple{31, "Ann", 25}, std::tuple{32, "Bo", 25}, std::tuple{33, "Zed", 1}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(roles.i32(), id);
        EXPECT_EQ(roles.str(), name);
        roles.i32();
        EXPECT_EQ(roles.i32(), level);
        roles.at += 4 + 4 + 8;
    }

    // 0xA007 of role 99: IP, account, password digest, validation, client type, token, package, role.
    const pvetest::Bytes other =
        ClientFrame(0xA007, pvetest::Wire().i32(0).str("acc").str("").str("").i32(2).str("").str("").i32(99).b);
    ASSERT_EQ(::write(fd, other.data(), other.size()), static_cast<ssize_t>(other.size()));
    const pvetest::Bytes refused = ReadReply(fd);
    Body no{refused};
    EXPECT_NE(no.i32(), 1);
    ::close(fd);
}

// A client that drops its connection in the middle of a frame leaves the game server ready for
// the next one, which is answered.
TEST_F(LocalServers, AConnectionDroppedMidFrameLeavesTheGameServerForTheNext) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--addresses", addressesFile.string()});
    ASSERT_TRUE(servers.ReadUntil([](const std::string& out) { return out.find("local-servers: config ") != std::string::npos; }))
        << servers.output();
    const auto addresses = nlohmann::json::parse(ReadFile(addressesFile), nullptr, false);
    ASSERT_TRUE(addresses.is_object()) << ReadFile(addressesFile);
    EXPECT_EQ(addresses.value("config", "").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(addresses.value("state", "").rfind("127.0.0.1:", 0), 0u);
    const std::string game = addresses.value("game", "");
    ASSERT_EQ(game.rfind("127.0.0.1:", 0), 0u);
    const int port = std::stoi(game.substr(10));

    const pvetest::Bytes head = pvetest::ClientHead(0, 0xFF02);  // the server-time query, head only
    pvetest::Bytes frame = game::BaseMessageHandle::getSendInt(static_cast<int32_t>(head.size()), "0");
    frame.insert(frame.end(), head.begin(), head.end());

    int first = ConnectTo(port);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::write(first, frame.data(), 10), 10);  // the length and part of the head
    ::close(first);

    int second = ConnectTo(port);
    ASSERT_GE(second, 0);
    ASSERT_EQ(::write(second, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    EXPECT_TRUE(servers.ReadUntil([](const std::string& out) {
        return out.find("game server got message 0xFF02") != std::string::npos;
    })) << servers.output();
    // And it answers: a reply frame comes back on the new connection.
    pollfd p{second, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 5000), 1);
    uint8_t length[4];
    EXPECT_EQ(::read(second, length, 4), 4);
    ::close(second);
}

// The reply's message id (the head's sixth field).
int32_t IdOf(const pvetest::Bytes& reply) {
    return reply.size() < 24 ? -1 : Body{reply, 20}.i32();
}

// Connected to the game server of fresh servers on the bundled world.
struct GameLink {
    explicit GameLink(const fs::path& root, std::vector<std::string> more = {})
        : addresses(root / "addresses.json"), servers(Args(addresses, std::move(more))) {
        const int port = GamePort(servers, addresses);
        fd = port > 0 ? ConnectTo(port) : -1;
    }
    ~GameLink() {
        if (fd >= 0) ::close(fd);
    }
    bool Send(int32_t id, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    }
    static std::vector<std::string> Args(const fs::path& addresses, std::vector<std::string> more) {
        more.insert(more.begin(), {"--addresses", addresses.string()});
        return more;
    }
    fs::path addresses;
    Servers servers;
    int fd = -1;
};

// Each query the main city sends on entering is answered with its reply, result 1.
TEST_F(LocalServers, EveryFirstQueryOfTheCityIsAnswered) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
    };
    const Case cases[] = {
        {0xD112, {}, 0xD113}, {0xE303, {}, 0xE304}, {0xD012, pvetest::Wire().i32(0).i32(0).b, 0xD013},
        {0xA551, pvetest::Wire().str("").b, 0xA552}, {0xCC01, {}, 0xCC02}, {0xCC05, {}, 0xCC06},
        {0xCC31, {}, 0xCC32}, {0xB105, {}, 0xB106}, {0xB101, pvetest::Wire().u8(2).b, 0xB102},
        {0xB117, {}, 0xB118}, {0xB121, {}, 0xB122}, {0xB125, {}, 0xB126},
        {0xA581, {}, 0xA582}, {0xCC17, {}, 0xCC18}, {0xA401, {}, 0xA402},
        {0xB127, pvetest::Wire().i32(1).b, 0xB128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body body{reply};
        EXPECT_EQ(body.i32(), 1) << "result";
        if (c.request == 0xB101) {
            EXPECT_EQ(reply.at(28), 2) << "the type asked";
        }
        if (c.request == 0xA551) {  // noStr "", the world's ten tasks, the first 1001
            EXPECT_EQ(body.str(), "");
            EXPECT_EQ(body.i32(), 10);
            EXPECT_EQ(body.i32(), 1001);
        }
        if (c.request == 0xD012) {  // receiveCount, count, then the mail: id 1, type, sender 0, "Cai"
            EXPECT_EQ(body.i32(), 1);
            EXPECT_EQ(body.i32(), 1);
            body.at += 8 + 1 + 4;
            EXPECT_EQ(body.str(), "Cai");
            EXPECT_EQ(body.str(), "Welcome");
        }
    }
}

// The investment plan is sold once and only from the VIP level of Base "Condition300" (2); the
// purchase makes the plan rows (Wonder 11 to 13, levels 10, 20, 30) up to the main hero's level
// (25) claimable, and a recharge row's claim is kept for the run.
TEST_F(LocalServers, TheInvestmentPlanIsSoldOnceFromItsVipLevelAndOpensTheRowsUpToTheMainHerosLevel) {
    struct Standing {
        uint8_t plan = 0;
        std::map<int32_t, uint8_t> rows;
    };
    auto query = [](GameLink& link) {
        Standing out;
        EXPECT_TRUE(link.Send(0xB121));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xB122);
        Body body{reply};
        EXPECT_EQ(body.i32(), 1);
        out.plan = body.u8();
        body.i32();  // the spent total
        for (int32_t n = body.i32(); n > 0; --n) {
            const int32_t no = body.i32();
            out.rows[no] = body.u8();
        }
        return out;
    };
    auto result = [](GameLink& link, int32_t id, int32_t replyId, const pvetest::Bytes& body = {}) {
        EXPECT_TRUE(link.Send(id, body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), replyId);
        return Body{reply}.i32();
    };
    for (uint8_t vip : {1, 2}) {
        SCOPED_TRACE(static_cast<int>(vip));
        nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
        world["login"]["vipLevel"] = vip;
        world["activities"]["standing"]["rows"][0]["state"] = 1;
        const fs::path file = root / ("world-vip" + std::to_string(vip) + ".json");
        std::ofstream(file) << world.dump();
        GameLink link(root, {"--world", file.string()});
        ASSERT_GE(link.fd, 0) << link.servers.output();
        EXPECT_EQ(query(link).plan, 1) << "offered";
        if (vip < 2) {
            EXPECT_EQ(result(link, 0xB131, 0xB132), 0) << "below the plan's VIP level";
            const Standing after = query(link);
            EXPECT_EQ(after.plan, 1);
            EXPECT_EQ(after.rows.at(11), 0);
            continue;
        }
        EXPECT_EQ(result(link, 0xB131, 0xB132), 1);
        EXPECT_EQ(result(link, 0xB131, 0xB132), 0) << "once";
        const Standing after = query(link);
        EXPECT_EQ(after.plan, 2);
        EXPECT_EQ(after.rows, (std::map<int32_t, uint8_t>{{1, 1}, {2, 1}, {3, 0}, {11, 1}, {12, 1}, {13, 0}}));
        EXPECT_EQ(result(link, 0xB123, 0xB124, pvetest::Wire().i32(12).b), 1);
        EXPECT_EQ(result(link, 0xB123, 0xB124, pvetest::Wire().i32(13).b), 0) << "not earned";
        EXPECT_EQ(result(link, 0xB123, 0xB124, pvetest::Wire().i32(1).b), 1);
        EXPECT_EQ(query(link).rows, (std::map<int32_t, uint8_t>{{1, 2}, {2, 1}, {3, 0}, {11, 1}, {12, 2}, {13, 0}}));
    }
}

// Friends and mail answered from a world file, and changed for the run: the friend list (0xBB01)
// with its black list, a gift taken once, the mail list (0xD012) and an attachment taken, which
// removes its mail from the next list.
TEST_F(LocalServers, TheLegionGuildIsAnsweredFromTheWorldFileAndKeptForTheRun) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", World().string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    // The first field of the reply to one request (its result), checking the reply's id.
    auto result = [&](int32_t id, int32_t replyId, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        const pvetest::Bytes reply = ReadReply(fd);
        EXPECT_EQ(IdOf(reply), replyId);
        return Body{reply}.i32();
    };
    EXPECT_EQ(result(0xA753, 0xA754), 0) << "no guild at the start";
    EXPECT_EQ(result(0xA765, 0xA766, pvetest::Wire().str("Iron Oath").i32(2).b), 0) << "a name taken";
    EXPECT_EQ(result(0xA765, 0xA766, pvetest::Wire().str("Oak Hall").i32(2).b), 1);
    EXPECT_EQ(result(0xA753, 0xA754), 1) << "kept for the run";
    // Two applications: one agreed, then gone.
    {
        const pvetest::Bytes frame = ClientFrame(0xA769, {});
        ASSERT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        const pvetest::Bytes reply = ReadReply(fd);
        ASSERT_EQ(IdOf(reply), 0xA770);
        Body b{reply};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.i32(), 2);
    }
    EXPECT_EQ(result(0xA771, 0xA772, pvetest::Wire().i32(1).i64(46).b), 1);
    {  // the new member pushed to the guild's screens: result, the ids, one member (46)
        const pvetest::Bytes pushed = ReadReply(fd);
        ASSERT_EQ(IdOf(pushed), 0xA758);
        Body b{pushed};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.str(), "46");
        EXPECT_EQ(b.i32(), 1);
    }
    EXPECT_EQ(result(0xA771, 0xA772, pvetest::Wire().i32(1).i64(46).b), 0) << "answered already";
    // Visits: another member, three a day; never oneself.
    EXPECT_EQ(result(0xA779, 0xA780, pvetest::Wire().i64(31).i32(1).b), 0);
    for (int32_t expected : {1, 1, 1, 0}) EXPECT_EQ(result(0xA779, 0xA780, pvetest::Wire().i64(42).i32(3).b), expected);
    // Settings within their bounds only.
    EXPECT_EQ(result(0xA777, 0xA778, pvetest::Wire().i32(3).i32(4).i32(0).b), 0);
    EXPECT_EQ(result(0xA777, 0xA778, pvetest::Wire().i32(3).i32(2).i32(100).b), 1);
    // Dismissed by its leader: no guild again.
    EXPECT_EQ(result(0xA767, 0xA768), 0);
    EXPECT_EQ(result(0xA753, 0xA754), 0);
}

TEST_F(LocalServers, FriendsAndMailAreAnsweredFromTheWorldFileAndKeptForTheRun) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["social"]["friends"] = {{{"roleId", 55}, {"name", "Zoe"}, {"level", 33}, {"heroNo", 30000001}, {"online", true}}};
    world["mails"][0]["mailId"] = 12;
    const fs::path file = root / "social.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [&](int32_t id, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };

    ASSERT_TRUE(send(0xBB01));
    const pvetest::Bytes list = ReadReply(fd);
    ASSERT_EQ(IdOf(list), 0xBB02);
    Body friends{list};
    EXPECT_EQ(friends.i32(), 1);
    EXPECT_EQ(friends.i32(), 1);   // one friend
    EXPECT_EQ(friends.i32(), 55);  // roleId, roleName, level
    EXPECT_EQ(friends.str(), "Zoe");
    EXPECT_EQ(friends.i32(), 33);
    friends.at += 4 + 4 + 8 + 4 + 4 + 4;  // fightValue, status, applyTime, heroNo, egId, canGive
    EXPECT_EQ(friends.i32(), 1);  // the black list: Gus
    EXPECT_EQ(friends.i32(), 44);
    EXPECT_EQ(friends.str(), "Gus");

    for (int32_t expected : {1, 0}) {  // gift 501, then again: taken already
        ASSERT_TRUE(send(0xBB19, pvetest::Wire().i32(501).b));
        const pvetest::Bytes taken = ReadReply(fd);
        ASSERT_EQ(IdOf(taken), 0xBB20);
        EXPECT_EQ(Body{taken}.i32(), expected);
    }

    // A look at the friend, who is not on the world map: result, id and name lead the reply; a
    // role none of the sections knows is refused.
    ASSERT_TRUE(send(0xAB07, pvetest::Wire().i32(55).i32(0).b));
    const pvetest::Bytes look = ReadReply(fd);
    ASSERT_EQ(IdOf(look), 0xAB08);
    const pvetest::Bytes lookHead = pvetest::Wire().i32(1).i32(55).str("Zoe").b;
    ASSERT_GE(look.size(), 24 + lookHead.size());
    EXPECT_EQ(pvetest::Bytes(look.begin() + 24, look.begin() + 24 + static_cast<std::ptrdiff_t>(lookHead.size())), lookHead);
    ASSERT_TRUE(send(0xAB07, pvetest::Wire().i32(99).i32(0).b));
    const pvetest::Bytes stranger = ReadReply(fd);
    ASSERT_EQ(IdOf(stranger), 0xAB08);
    EXPECT_NE(Body{stranger}.i32(), 1);

    auto mails = [&] {
        EXPECT_TRUE(send(0xD012, pvetest::Wire().i32(0).i32(0).b));
        const pvetest::Bytes reply = ReadReply(fd);
        EXPECT_EQ(IdOf(reply), 0xD013);
        Body b{reply};
        EXPECT_EQ(b.i32(), 1);
        b.i32();
        const int32_t count = b.i32();
        if (count > 0) {
            const int64_t id = static_cast<int64_t>(static_cast<uint32_t>(b.i32())) << 32 | static_cast<uint32_t>(b.i32());
            EXPECT_EQ(id, 12);
        }
        return count;
    };
    EXPECT_EQ(mails(), 1);
    ASSERT_TRUE(send(0xD020, pvetest::Wire().i64(12).b));
    const pvetest::Bytes taken = ReadReply(fd);
    ASSERT_EQ(IdOf(taken), 0xD021);
    Body attachment{taken};
    EXPECT_EQ(attachment.i32(), 1);
    EXPECT_EQ(attachment.i32(), 0);
    EXPECT_EQ(attachment.i32(), 12);
    EXPECT_EQ(mails(), 0) << "the mail went with its attachment";
    ::close(fd);
}

// The club from a world file: the role's club (0xBB27) with its members, a donation that raises
// its points for the next query; and a channel line the client sends (0xD001) coming back as
// 0xD002 from the role.
TEST_F(LocalServers, TheClubIsAnsweredFromTheWorldFileAndAChannelLineComesBack) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["club"]["clubs"][0]["name"] = "Pine Lodge";
    world["club"]["clubs"][0]["build"] = 5;
    world["club"]["member"] = 7;  // the role in the first club
    const fs::path file = root / "club.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [&](int32_t id, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };
    // result, clubId, clubName, imageId, declaration, description, memberNum, memberNumLimit,
    // flag, build, levelLimit, approve, level, count, then the first member's id.
    auto club = [&](int32_t expectedBuild) {
        EXPECT_TRUE(send(0xBB27));
        const pvetest::Bytes reply = ReadReply(fd);
        EXPECT_EQ(IdOf(reply), 0xBB28);
        Body b{reply};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.i32(), 7);
        EXPECT_EQ(b.str(), "Pine Lodge");
        b.i32();
        b.str();
        b.str();
        EXPECT_EQ(b.i32(), 2);   // members
        EXPECT_EQ(b.i32(), 20);  // the level's limit
        b.i32();
        EXPECT_EQ(b.i32(), expectedBuild);
        b.i32();
        b.i32();
        b.i32();
        EXPECT_EQ(b.i32(), 2);
        EXPECT_EQ(b.i32(), 40);
    };
    club(5);
    ASSERT_TRUE(send(0xBB45, pvetest::Wire().i32(1).b));  // the second donation: 50 points for 20 of resource 2
    const pvetest::Bytes donated = ReadReply(fd);
    ASSERT_EQ(IdOf(donated), 0xBB46);
    Body d{donated};
    EXPECT_EQ(d.i32(), 1);
    EXPECT_EQ(d.i32(), 50);
    club(55);
    // The donation's contribution is spendable in the club store (type 3, priced in resource 65).
    ASSERT_TRUE(send(0xA101, {/*storeType*/ 3}));
    const pvetest::Bytes store = ReadReply(fd);
    ASSERT_EQ(IdOf(store), 0xA102);
    Body balance{store};
    balance.at = 30;
    const int64_t contribution = int64_t{balance.i32()} << 32 | static_cast<uint32_t>(balance.i32());
    EXPECT_EQ(contribution, 160) << "100 and the donation's 60";

    // 0xD001: channel 1, no addressee, the line.
    ASSERT_TRUE(send(0xD001, pvetest::Wire().i32(1).i64(0).str("").str("hello all").b));
    const pvetest::Bytes echo = ReadReply(fd);
    ASSERT_EQ(IdOf(echo), 0xD002);
    Body line{echo};
    EXPECT_EQ(line.i32(), 1);
    EXPECT_EQ(line.i32(), 1);  // channel
    line.at += 8;              // the sender's id
    EXPECT_EQ(line.str(), "Ann");
    line.at += 1 + 4 + 8;  // race, main hero, addressee id
    EXPECT_EQ(line.str(), "");
    EXPECT_EQ(line.str(), "hello all");
    ::close(fd);
}

// The chat window at the game server: a world line comes back from the role and the city's other
// roles' lines follow it (a guild line only comes back); the customer service sends its options
// on the connect request, greets on a problem and answers a line; a rating gets nothing.
TEST_F(LocalServers, TheChatWindowsLinesAndTheCustomerServiceAreAnsweredFromTheWorldFile) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    // The sender and the content of a channel line.
    auto line = [](const pvetest::Bytes& reply) {
        Body b{reply};
        b.i32();
        b.i32();
        const int64_t high = b.i32(), low = static_cast<uint32_t>(b.i32());
        const std::string name = b.str();
        b.at += 1 + 4 + 8;
        b.str();
        return std::to_string((high << 32) | low) + " " + name + ": " + b.str();
    };
    ASSERT_TRUE(link.Send(0xD001, pvetest::Wire().i32(1).i64(0).str("").str("hi $03$").b));
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) {
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), 0xD002);
        lines.push_back(line(reply));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"31 Ann: hi $03$", "42 Eri: Welcome to the city! $01$",
                                               "43 Fay: Anyone up for the mines?"}));
    ASSERT_TRUE(link.Send(0xD001, pvetest::Wire().i32(2).i64(0).str("").str("guild").b));
    const pvetest::Bytes guild = ReadReply(link.fd);
    EXPECT_EQ(line(guild), "31 Ann: guild");

    // flag, agent id, agent name, content.
    auto service = [&](uint8_t flag, const std::string& text) {
        EXPECT_TRUE(link.Send(0xFF1E, pvetest::Cat({{flag}, pvetest::Wire().str(text).str(text).b})));
    };
    auto answer = [&] {
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xFF1F);
        Body b{reply};
        const int32_t flag = b.i32();
        b.i32();
        const std::string agent = b.str();
        return std::to_string(flag) + " " + agent + ": " + b.str();
    };
    service(0, "");
    EXPECT_EQ(answer(), "1 Agent Lin: Top-up missing;Account;Bug report;Other#Very good;Good;Poor");
    service(1, "Account");
    EXPECT_EQ(answer(), "4 Agent Lin: Hello, this is customer service. How can I help?");
    service(2, "I cannot log in");
    EXPECT_EQ(answer(), "2 Agent Lin: Thank you, we are looking into it.");
    service(3, "Good");
    service(0, "");
    EXPECT_EQ(answer(), "1 Agent Lin: Top-up missing;Account;Bug report;Other#Very good;Good;Poor") << "the rating got nothing";
}

// The stage road at the game server: a reached stage starts (the start reply, then the fight set
// up); a stage the role has not reached, or a fight type the world does not play, is refused with
// a result code; the won report gives the stars and prizes, the stage list with the next stage
// follows, and the role detail afterwards has them.
TEST_F(LocalServers, AStageStartsIsReportedWonAndOpensTheNextStage) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto start = [&](uint8_t type, const std::string& mode) {
        return link.Send(0xAA01, pvetest::Wire().u8(type).u8(1).str(mode).i32(1).i32(31).i32(11).u8(1).b);
    };
    for (auto [type, mode] : {std::pair<uint8_t, const char*>{1, "1,1,10102"}, {1, "1,1,10199"}, {1, "stage"}, {9, "1"}}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(start(type, mode));
        const pvetest::Bytes refused = ReadReply(link.fd);
        ASSERT_EQ(IdOf(refused), 0xAA02);
        EXPECT_EQ(Body{refused}.i32(), 0) << "the game-error table's \"operation failed\"";
    }
    ASSERT_TRUE(start(1, "1,1,10101"));
    const pvetest::Bytes started = ReadReply(link.fd);
    ASSERT_EQ(IdOf(started), 0xAA02);
    EXPECT_EQ(Body{started}.i32(), 1);
    const pvetest::Bytes into = ReadReply(link.fd);
    ASSERT_EQ(IdOf(into), 0xAA07);
    Body fight{into};
    EXPECT_EQ(fight.i32(), 1);
    fight.at += 8;  // the fight id
    EXPECT_EQ(fight.str(), "");  // map type
    EXPECT_EQ(fight.i32(), 1);  // fight type
    EXPECT_EQ(fight.str(), "1,1,10101");
    EXPECT_EQ(fight.i32(), 1);  // one side

    // The report: no army lines, fight 7001, server 1, rt 1, the blue side won.
    ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7001).i32(1).u8(1).u8(0).str("").i16(-1).i32(0).i32(0).i16(40).i32(0).b));
    const pvetest::Bytes end = ReadReply(link.fd);
    ASSERT_EQ(IdOf(end), 0xAA06);
    Body won{end};
    EXPECT_EQ(won.i32(), 1);
    EXPECT_EQ(won.i32(), 1);  // fight type
    EXPECT_EQ(won.str(), "");  // param
    EXPECT_EQ(won.str(), "1,2,3");  // stars met
    EXPECT_EQ(won.str(), "1,2,3");
    EXPECT_EQ(won.i32(), 3);  // the item, money, experience
    EXPECT_EQ(won.str(), "38100001");
    EXPECT_EQ(won.i32(), 2);
    const pvetest::Bytes list = ReadReply(link.fd);
    ASSERT_EQ(IdOf(list), 0xA517);
    Body stages{list};
    EXPECT_EQ(stages.i32(), 1);
    EXPECT_EQ(stages.i32(), 2);  // 10101 and 10102
    const std::string tail(list.end() - 7, list.end());
    EXPECT_EQ(tail.substr(2), "10102") << "the next stage is the new one";

    // The next stage can now be started; a second report without a fight is refused.
    ASSERT_TRUE(start(1, "1,1,10102"));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
    EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xAA07);
    ASSERT_TRUE(link.Send(0xD118));
    EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xD119);
    ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7002).i32(1).u8(1).u8(1).str("").i16(-1).i32(0).i32(0).i16(40).i32(0).b));
    const pvetest::Bytes none = ReadReply(link.fd);
    ASSERT_EQ(IdOf(none), 0xAA06);
    EXPECT_EQ(Body{none}.i32(), 0);
    ::close(link.fd);
    link.fd = -1;
    // The request list names every request with its answers, and none unanswered.
    link.servers.ReadUntil([](const std::string& out) { return out.find("game server got message 0xAA09, answered 0xAA06\n") != std::string::npos; });
    EXPECT_NE(link.servers.output().find("game server got message 0xAA01, answered 0xAA02, 0xAA07\n"), std::string::npos)
        << link.servers.output();
    EXPECT_NE(link.servers.output().find("answered 0xAA06, 0xA517\n"), std::string::npos) << link.servers.output();
}

// A sweep of a three-star stage brings, for each run, what a won fight on it brings (the bundled
// stage fight: 2 of 38100001, 500 silver, 120 experience), each prize marked with its run.
TEST_F(LocalServers, EachSweepRunBringsTheStageFightsItemsSilverAndExperience) {
    GameLink link(root, {"--world", (World().parent_path() / "world-boss.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    // SweepReq: chapter type 1, chapter 1, stage 10101, 5 times.
    ASSERT_TRUE(link.Send(0xA511, pvetest::Wire().u8(1).i32(1).i32(10101).u8(5).b));
    const pvetest::Bytes reply = ReadReply(link.fd);
    ASSERT_EQ(IdOf(reply), 0xA512);
    Body sweep{reply};
    EXPECT_EQ(sweep.i32(), 1);
    ASSERT_EQ(sweep.i32(), 15);
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE(run);
        const std::tuple<const char*, int32_t, uint8_t> want[] = {{"38100001", 2, 0}, {"money", 500, 1}, {"exp", 120, 2}};
        for (auto [no, num, kind] : want) {
            EXPECT_EQ(sweep.str(), no);
            EXPECT_EQ(sweep.i32(), num);
            EXPECT_EQ(sweep.u8(), kind);
            EXPECT_EQ(sweep.u8(), run);
        }
    }
    EXPECT_EQ(sweep.u8(), 1);
    EXPECT_EQ(sweep.i32(), 1);
    EXPECT_EQ(sweep.i32(), 10101);
    EXPECT_EQ(sweep.i32(), 5) << "ten challenges, five left";
    EXPECT_EQ(sweep.i32(), 5);
}

// A stage report says winSide 0 whatever happened: the server judges it from the own army lines
// (the main hero's army 11 and army 12 of the bundled world; enemies left standing decide
// nothing). A win gives the stars and the stage list follows; a loss gives no stars.
TEST_F(LocalServers, AStageReportIsJudgedFromTheOwnArmyLines) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Line {
        int64_t id;
        uint8_t side;
        float hp;
    };
    struct Case {
        const char* name;
        uint8_t winSide;
        std::vector<Line> lines;
        bool won;
    };
    const Case cases[] = {
        {"both own armies standing, an enemy too", 0, {{11, 0, 0.5f}, {12, 0, 1.0f}, {0, 1, 1.0f}}, true},
        {"the main army fallen, the other standing", 0, {{11, 0, 0.0f}, {12, 0, 0.9f}, {0, 1, 0.0f}}, false},
        {"every own army fallen", 0, {{12, 0, 0.0f}, {0, 1, 1.0f}}, false},
        {"the main army standing, the other fallen", 0, {{11, 0, 0.2f}, {12, 0, 0.0f}}, true},
        {"the report says lost", 1, {{11, 0, 1.0f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(link.Send(0xAA01, pvetest::Wire().u8(1).u8(1).str("1,1,10101").i32(1).i32(31).i32(11).u8(1).b));
        ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xAA02);
        ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xAA07);
        pvetest::Wire report;
        report.i32(static_cast<int32_t>(c.lines.size()));
        for (const Line& l : c.lines) report.i64(l.id).str("").u8(l.side == 0 ? 0 : 1).u8(l.side).f32(l.hp).f32(0).f32(0);
        report.i64(7001).i32(1).u8(1).u8(c.winSide).str("").i16(-1).i32(0).i32(0).i16(40).i32(0);
        ASSERT_TRUE(link.Send(0xAA09, report.b));
        const pvetest::Bytes end = ReadReply(link.fd);
        ASSERT_EQ(IdOf(end), 0xAA06);
        Body reply{end};
        EXPECT_EQ(reply.i32(), 1);
        EXPECT_EQ(reply.i32(), 1);  // fight type
        EXPECT_EQ(reply.str(), "");  // param
        EXPECT_EQ(reply.str(), c.won ? "1,2,3" : "");  // stars met
        if (c.won) {
            EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xA517);
        }
    }
}

// The forge at the game server, on a world with 300 silver, strengthens at 200 and refine steps
// at 150: the bag's piece 501 goes one level up for 200, and the refine after it is refused for
// want of silver (100 left), as are a second strengthen and a one-key strengthen: the state is
// kept for the run.
// The chests of the world: the gold clock has run out, so the first gold single draw is free and
// restarts the clock; the second costs its 100 gold of the role's 500; the ten draw's 900 are
// then short and refused with 3; the query gives the clock as the draw left it.
TEST_F(LocalServers, ChestDrawsAreFreeOnARunOutClockChargedOtherwiseAndRefusedWhenShort) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", World().string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto draw = [fd](uint8_t kind) {
        const pvetest::Bytes frame = ClientFrame(0xD114, {kind});
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        return ReadReply(fd);
    };
    struct Reply {
        int32_t result;
        uint8_t kind;
        int32_t count, firstItemNo;
        uint8_t sourceType;
        int32_t change;
        int64_t lastGold;
    };
    auto read = [](const pvetest::Bytes& b) {
        Body r{b};
        Reply out{};
        out.result = r.i32();
        out.kind = b.at(r.at++);
        out.count = r.i32();
        for (int32_t i = 0; i < out.count; ++i) {
            r.i32();
            const int32_t no = r.i32();
            if (i == 0) out.firstItemNo = no;
            r.at += 2;
        }
        out.sourceType = b.at(r.at++);
        out.change = r.i32();
        r.at += 2 + 8;  // limit, used, last silver
        out.lastGold = int64_t{r.i32()} << 32 | static_cast<uint32_t>(r.i32());
        return out;
    };
    const pvetest::Bytes free = draw(3);
    ASSERT_EQ(IdOf(free), 0xD115);
    const Reply f = read(free);
    EXPECT_EQ(f.result, 1);
    EXPECT_EQ(f.kind, 3);
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(f.firstItemNo, 38500001);
    EXPECT_EQ(f.sourceType, 2);
    EXPECT_EQ(f.change, 0) << "free";
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(f.lastGold), static_cast<double>(now), 60'000.0) << "the clock restarted";

    const Reply paid = read(draw(3));
    EXPECT_EQ(paid.result, 1);
    EXPECT_EQ(paid.change, -100);
    EXPECT_EQ(paid.lastGold, f.lastGold);
    const Reply shortOfGold = read(draw(4));
    EXPECT_EQ(shortOfGold.result, 3);
    EXPECT_EQ(shortOfGold.count, 0);
    EXPECT_EQ(read(draw(5)).result, 0) << "no such kind in the world";

    const pvetest::Bytes frame = ClientFrame(0xD112, {});
    ASSERT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    const pvetest::Bytes query = ReadReply(fd);
    ASSERT_EQ(IdOf(query), 0xD113);
    Body q{query};
    EXPECT_EQ(q.i32(), 1);
    EXPECT_EQ(query.at(q.at), 5);
    EXPECT_EQ(query.at(q.at + 1), 2);
    q.at += 2 + 8;
    EXPECT_EQ(int64_t{q.i32()} << 32 | static_cast<uint32_t>(q.i32()), f.lastGold);
    ::close(fd);
    servers.ReadUntil([](const std::string& out) { return out.find("message 0xD112, answered 0xD113") != std::string::npos; });
    EXPECT_NE(servers.output().find("game server got message 0xD114, answered 0xD115\n"), std::string::npos) << servers.output();
}

// A draw's props and pieces join the role's bag for the run: the drawn stones can be sold, and
// the role detail carries them.
TEST_F(LocalServers, ADrawsItemsJoinTheRolesBagForTheRun) {
    GameLink link(root, {"--world", World().string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    // SellItemReq: id 4103 (the gold chest's free draw: 5 of 38500001), amount 5, flag 5.
    const pvetest::Bytes sale = pvetest::Wire().i32(4103).i32(5).u8(5).b;
    ASSERT_TRUE(link.Send(0xD104, sale));
    const pvetest::Bytes before = ReadReply(link.fd);
    ASSERT_EQ(IdOf(before), 0xD105);
    EXPECT_EQ(Body{before}.i32(), 0) << "not held before the draw";
    ASSERT_TRUE(link.Send(0xD114, {3}));
    const pvetest::Bytes drawn = ReadReply(link.fd);
    ASSERT_EQ(IdOf(drawn), 0xD115);
    ASSERT_EQ(Body{drawn}.i32(), 1);
    ASSERT_TRUE(link.Send(0xD104, sale));
    const pvetest::Bytes changed = ReadReply(link.fd);
    EXPECT_EQ(IdOf(changed), 0xD101) << "the stones left the bag";
    const pvetest::Bytes sold = ReadReply(link.fd);
    ASSERT_EQ(IdOf(sold), 0xD105);
    EXPECT_EQ(Body{sold}.i32(), 1);
    // A second draw; the role detail then holds its stones.
    ASSERT_TRUE(link.Send(0xD114, {3}));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xD115);
    ASSERT_TRUE(link.Send(0xA017));
    const pvetest::Bytes detail = ReadReply(link.fd);
    ASSERT_EQ(IdOf(detail), 0xA018);
    const pvetest::Bytes stones = pvetest::Wire().i32(4103).u8(5).i32(38500001).i32(5).b;
    EXPECT_NE(std::search(detail.begin(), detail.end(), stones.begin(), stones.end()), detail.end());
}

// The magic items of the world: an equip places the item and sends the one of its type at that
// position back to the spares, a level-up takes the materials and the world's level, and the
// query gives what they left, for the rest of the run.
TEST_F(LocalServers, MagicItemsAreEquippedAndLevelledFromTheWorldAndKeptForTheRun) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["magic"] = nlohmann::json::parse(R"({"items": [
        {"id": 901, "number": 71000001, "level": 3, "experience": 40, "position": 1},
        {"id": 902, "number": 71000002, "level": 1, "experience": 0, "position": 1},
        {"id": 903, "number": 71000008, "level": 1, "experience": 0, "position": 0},
        {"id": 908, "number": 71000007, "level": 1, "experience": 0, "position": 0},
        {"id": 909, "number": 71000007, "level": 1, "experience": 0, "position": 0}],
      "levelUps": [{"level": 1, "toLevel": 3, "toExperience": 15}]})");
    const fs::path file = root / "world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };
    // 0xE305: item 903 (type 1) into position 1.
    ASSERT_TRUE(send(0xE305, {0, 0, 0x03, 0x87, 0, 0, 0, 1}));
    const pvetest::Bytes equip = ReadReply(fd);
    ASSERT_EQ(IdOf(equip), 0xE306);
    Body e{equip};
    EXPECT_EQ(e.i32(), 1);
    EXPECT_EQ(e.i32(), 903);
    EXPECT_EQ(e.i32(), 1);
    EXPECT_EQ(e.i32(), 11) << "the main hero";
    // 0xE307: item 903 eating 908 and 909.
    ASSERT_TRUE(send(0xE307, {0, 0, 0x03, 0x87, 0, 7, '9', '0', '8', ',', '9', '0', '9'}));
    const pvetest::Bytes up = ReadReply(fd);
    ASSERT_EQ(IdOf(up), 0xE308);
    Body u{up};
    EXPECT_EQ(u.i32(), 903);
    EXPECT_EQ(u.i32(), 1);
    EXPECT_EQ(u.str(), "908,909");
    ASSERT_GE(up.size(), u.at + 6);
    EXPECT_EQ((up[u.at] << 8) | up[u.at + 1], 3) << "the world's level-up from 1";
    u.at += 2;
    EXPECT_EQ(u.i32(), 15);
    // An unknown item is refused.
    ASSERT_TRUE(send(0xE305, {0, 0, 0x03, 0xE7, 0, 0, 0, 1}));
    const pvetest::Bytes refused = ReadReply(fd);
    ASSERT_EQ(IdOf(refused), 0xE306);
    EXPECT_EQ(Body{refused}.i32(), 0);
    // 0xE303: the tiger back in the spares, the book still at 1, the dragon at 1 and level 3.
    ASSERT_TRUE(send(0xE303, {}));
    const pvetest::Bytes query = ReadReply(fd);
    ASSERT_EQ(IdOf(query), 0xE304);
    Body q{query};
    EXPECT_EQ(q.i32(), 1);
    ASSERT_EQ(q.i32(), 3);
    const pvetest::Bytes items(query.begin() + static_cast<long>(q.at), query.end());
    EXPECT_EQ(items, (pvetest::Bytes{0, 0, 0x03, 0x85, 0, 0, 0, 40, 0, 3, 0, 0x04, 0x3B, 0x5F, 0xC1,  //
                                     0, 0, 0x03, 0x86, 0, 0, 0, 0, 0, 1, 1, 0x04, 0x3B, 0x5F, 0xC2,   //
                                     0, 0, 0x03, 0x87, 0, 0, 0, 15, 0, 3, 1, 0x04, 0x3B, 0x5F, 0xC8}));
    ::close(fd);
    servers.ReadUntil([](const std::string& out) { return out.find("message 0xE303, answered 0xE304") != std::string::npos; });
    EXPECT_NE(servers.output().find("game server got message 0xE305, answered 0xE306\n"), std::string::npos) << servers.output();
}

// The soldier upgrade of the world: the infantry one level up for the world's silver and items
// and the gold offered, the bag notice first; the role detail then carries the new level; a
// failing world keeps the level and still takes the costs; an unknown kind is refused.
TEST_F(LocalServers, TheSoldierUpgradeRaisesAKindForItsCostsAndKeepsItForTheRun) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    const fs::path file = root / "world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };
    // 0xA413 UpgradeSoldierReq: soldierType 1, coin 50.
    ASSERT_TRUE(send(0xA413, {/*soldierType*/ 1, /*coin*/ 0, 0, 0, 50}));
    const pvetest::Bytes notice = ReadReply(fd);
    ASSERT_EQ(IdOf(notice), 0xD101);
    Body n{notice};
    EXPECT_EQ(n.i32(), 1);
    EXPECT_EQ(n.i32(), 1) << "one bag entry";
    const pvetest::Bytes reply = ReadReply(fd);
    ASSERT_EQ(IdOf(reply), 0xA414);
    // result 1, soldierType 1, level 4, sourceType 1 (silver), soruceNum -800, costCoin 50.
    EXPECT_EQ(pvetest::Bytes(reply.begin() + 24, reply.end()),
              (pvetest::Bytes{0, 0, 0, 1, 1, 0, 0, 0, 4, 1, 0xFF, 0xFF, 0xFC, 0xE0, 0, 0, 0, 50}));
    // An unknown kind: refused, nothing sent before.
    ASSERT_TRUE(send(0xA413, {9, 0, 0, 0, 0}));
    const pvetest::Bytes refused = ReadReply(fd);
    ASSERT_EQ(IdOf(refused), 0xA414);
    EXPECT_EQ(Body{refused}.i32(), 0);
    ::close(fd);
    servers.ReadUntil([](const std::string& out) { return out.find("message 0xA413, answered 0xA414") != std::string::npos; });
    EXPECT_NE(servers.output().find("game server got message 0xA413, answered 0xD101, 0xA414\n"), std::string::npos)
        << servers.output();
}

TEST_F(LocalServers, TheForgeStrengthensAndRefinesTheWorldsPiecesForItsSilver) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["detail"]["silver"] = 300;
    world["forge"] = {{"strengthenSilver", 200}, {"refineSilver", 150}};
    const fs::path file = root / "world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + std::min<size_t>(24, reply.size()), reply.end()); };

    // 0xA455: hero 0 (a bag piece), piece 501, no pieces eaten, one debris.
    ASSERT_TRUE(send(0xA455, {0, 0, 0, 0, 0, 0, 0x01, 0xF5, 0, 0, 0, 0, 0, 1}));
    const pvetest::Bytes up = ReadReply(fd);
    ASSERT_EQ(IdOf(up), 0xA456);
    // result 1, hero 0, hero fight value 0, piece 501, level 1, piece fight value 10, silver -200, exp 0.
    EXPECT_EQ(body(up), (pvetest::Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xF5, 0, 1, 0, 0, 0, 10,
                                        1, 0xFF, 0xFF, 0xFF, 0x38, 0, 0, 0, 0}));

    // 0xA461: piece 501 first, then hero 0.
    ASSERT_TRUE(send(0xA461, {0, 0, 0x01, 0xF5, 0, 0, 0, 0}));
    const pvetest::Bytes refine = ReadReply(fd);
    ASSERT_EQ(IdOf(refine), 0xA462);
    EXPECT_EQ(Body{refine}.i32(), 120011) << "100 silver left, a step costs 150";

    ASSERT_TRUE(send(0xA455, {0, 0, 0, 0, 0, 0, 0x01, 0xF5, 0, 0, 0, 0, 0, 1}));
    const pvetest::Bytes again = ReadReply(fd);
    ASSERT_EQ(IdOf(again), 0xA456);
    EXPECT_EQ(Body{again}.i32(), 120011);
    ASSERT_TRUE(send(0xA463, {0, 0, 0, 0, 0, 0, 0x01, 0xF5}));
    const pvetest::Bytes oneKey = ReadReply(fd);
    ASSERT_EQ(IdOf(oneKey), 0xA464);
    EXPECT_EQ(Body{oneKey}.i32(), 126221);
    ::close(fd);
    servers.ReadUntil([](const std::string& out) { return out.find("message 0xA463, answered 0xA464") != std::string::npos; });
    EXPECT_NE(servers.output().find("game server got message 0xA455, answered 0xA456\n"), std::string::npos) << servers.output();
    EXPECT_NE(servers.output().find("game server got message 0xA461, answered 0xA462\n"), std::string::npos) << servers.output();
}

// The hero query (a head alone, as the result screens send it) is answered with the world's
// heroes as they stand: result 1, the whole list ("" for its ids), the main hero first.
TEST_F(LocalServers, TheHeroQueryIsAnsweredWithTheWorldsHeroes) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA401));
    const pvetest::Bytes reply = ReadReply(link.fd);
    ASSERT_EQ(IdOf(reply), 0xA402);
    Body heroes{reply};
    EXPECT_EQ(heroes.i32(), 1);
    EXPECT_EQ(heroes.str(), "");
    EXPECT_EQ(heroes.i32(), 8);
    // HeroDetailRe: heroId, then HeroInfoRe: heroId, heroNo, deployStatus (short), heroLevel (short).
    EXPECT_EQ(heroes.i32(), 11);
    EXPECT_EQ(heroes.i32(), 11);
    EXPECT_EQ(heroes.i32(), 30000001);
    EXPECT_EQ(heroes.i32(), 0x00010019) << "deploy status 1, level 25";
}

// The awakening at the game server: hero 13 (level 40, quality 3, six pieces; quality 4 needs
// level 40) rises to quality 4 with its fight value up by the world's 350; asked again it wears
// nothing and is refused, as is hero 12 (level 10, below quality 3's limit of 30).
TEST_F(LocalServers, TheAwakeningRaisesAHeroAtItsLimitOnceAndRefusesTheOthers) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t heroId;
        int32_t result;
    };
    for (const Case c : {Case{13, 1}, Case{13, 0}, Case{12, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.heroId);
        ASSERT_TRUE(link.Send(0xA407, pvetest::Wire().i32(c.heroId).b));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), 0xA408);
        Body body{reply};
        EXPECT_EQ(body.i32(), c.result);
        if (c.result != 1) continue;
        const HeroSummary hero = ReadHeroSummary(body);
        EXPECT_EQ(hero.heroId, 13);
        EXPECT_EQ(hero.heroNo, 35000001);
        EXPECT_EQ(hero.deploy, 2);
        EXPECT_EQ(hero.level, 40);
        EXPECT_EQ(hero.quality, 4) << "the next quality";
        EXPECT_EQ(hero.stars, 2) << "stars kept";
        EXPECT_EQ(hero.fightValue, 1300 + 350);
    }
}

// The level-up and star-up at the game server, from the world's hero 15 (35000022, level 22,
// one star), its 25 stones, two break items 38300021 and 5000 silver: a star for 20 stones and
// 2000 silver (the stones' change first); no third star; a level for 2300; the break level 24
// for the two items (their change first); level 25's 2500 is more than the 700 left.
TEST_F(LocalServers, TheLevelUpAndStarUpAreAnsweredFromTheWorldsBagAndSilver) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        std::vector<int32_t> replies;
        int32_t result;
        int32_t levelWord;  // deploy status and level of the hero record (0: not read)
        int32_t itemLeft;   // the bag change's count (-1: none)
    };
    const Case cases[] = {
        {0xA409, {0xD101, 0xA410}, 1, 0x00000016, 5},
        {0xA409, {0xA410}, 0, 0, -1},
        {0xA405, {0xA406}, 1, 0x00000017, -1},
        {0xA405, {0xD101, 0xA406}, 1, 0x00000018, 0},
        {0xA405, {0xA406}, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.request) + " then " + std::to_string(c.levelWord));
        pvetest::Wire body;
        body.i32(15);
        if (c.request == 0xA405) body.i32(1);
        ASSERT_TRUE(link.Send(c.request, body.b));
        for (int32_t id : c.replies) {
            const pvetest::Bytes reply = ReadReply(link.fd);
            ASSERT_EQ(IdOf(reply), id);
            Body b{reply};
            if (id == 0xD101) {
                // result, count, then BagItemRe: itemId, itemType, itemNo, itemNum.
                EXPECT_EQ(b.i32(), 1);
                EXPECT_EQ(b.i32(), 1);
                b.i32();
                b.u8();
                b.i32();
                EXPECT_EQ(b.i32(), c.itemLeft);
                continue;
            }
            EXPECT_EQ(b.i32(), c.result);
            if (c.result != 1) continue;
            EXPECT_EQ(b.i32(), 15);
            EXPECT_EQ(b.i32(), 35000022);
            EXPECT_EQ(b.i32(), c.levelWord);
        }
    }
}

// The closeness items at the game server, from the world's hero 15 (35000022, level 22, closeness
// 0) and the bag's ten 38400101 (+10) and two 38400102 (+50): one 38400102 (the bag change first,
// 50 points); two more are refused (one left), as is a prop that is no closeness item and an
// unknown hero; one key uses the last 38400102 and all ten 38400101 (level 1 at 100, then 100 of
// the next 300), both bag changes first; a second one key has nothing left.
TEST_F(LocalServers, TheClosenessItemsAreAnsweredFromTheWorldsBag) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Left {
        int32_t itemNo, count;
    };
    struct Case {
        const char* name;
        uint8_t action;
        int32_t heroId, itemNo, itemNum;
        std::vector<Left> changed;  // the bag change's entries (none: refused)
        int16_t level;
        int32_t points;
    };
    const Case cases[] = {
        {"one of 38400102", 0, 15, 38400102, 1, {{38400102, 1}}, 0, 50},
        {"two of the one left", 0, 15, 38400102, 2, {}, 0, 0},
        {"no closeness item", 0, 15, 38300021, 1, {}, 0, 0},
        {"an unknown hero", 0, 99, 38400101, 1, {}, 0, 0},
        {"one key", 1, 15, 0, 0, {{38400101, 0}, {38400102, 0}}, 1, 100},
        {"one key with none left", 1, 15, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // HeroPropUseReq: action byte, heroId, itemNo, itemNum.
        ASSERT_TRUE(link.Send(0xA417, pvetest::Wire().u8(c.action).i32(c.heroId).i32(c.itemNo).i32(c.itemNum).b));
        if (!c.changed.empty()) {
            const pvetest::Bytes change = ReadReply(link.fd);
            ASSERT_EQ(IdOf(change), 0xD101);
            Body b{change};
            EXPECT_EQ(b.i32(), 1);
            ASSERT_EQ(b.i32(), static_cast<int32_t>(c.changed.size()));
            std::vector<std::pair<int32_t, int32_t>> left;
            for (size_t k = 0; k < c.changed.size(); ++k) {
                b.i32();
                EXPECT_EQ(b.u8(), 5);
                const int32_t no = b.i32();
                left.emplace_back(no, b.i32());
                b.u8();  // colour
                b.u8();  // level
            }
            std::sort(left.begin(), left.end());
            for (size_t k = 0; k < c.changed.size(); ++k)
                EXPECT_EQ(left[k], std::make_pair(c.changed[k].itemNo, c.changed[k].count));
        }
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), 0xA418);
        Body b{reply};
        if (c.changed.empty()) {
            EXPECT_EQ(b.i32(), 0) << "refused";
            continue;
        }
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.i32(), 15);
        EXPECT_EQ(b.i32(), 35000022);
        EXPECT_EQ(b.i32(), 0x00000016) << "not placed, level 22";
        b.i32();
        EXPECT_EQ(b.i16(), c.level);
        EXPECT_EQ(b.i32(), c.points);
    }
}

// What the hero screens spend comes out of the one bag the role detail and the sales read: a
// closeness item used (613, one of two 38400102) and the star-up's 20 stones (621, 25 of
// 38500022) leave the entries the client sees, and a sale of more than is left is refused.
TEST_F(LocalServers, ItemsSpentOnAHeroLeaveTheBagTheClientSees) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA417, pvetest::Wire().u8(0).i32(15).i32(38400102).i32(1).b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xD101);
    ASSERT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
    ASSERT_TRUE(link.Send(0xA409, pvetest::Wire().i32(15).b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xD101);
    ASSERT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
    ASSERT_TRUE(link.Send(0xA017));
    const pvetest::Bytes detail = ReadReply(link.fd);
    ASSERT_EQ(IdOf(detail), 0xA018);
    // BagItemRe: itemId, itemType, itemNo, itemNum.
    for (const pvetest::Bytes& left : {pvetest::Wire().i32(613).u8(5).i32(38400102).i32(1).b,
                                       pvetest::Wire().i32(621).u8(3).i32(38500022).i32(5).b})
        EXPECT_NE(std::search(detail.begin(), detail.end(), left.begin(), left.end()), detail.end());
    // SellItemReq: itemId, amount, flag.
    ASSERT_TRUE(link.Send(0xD104, pvetest::Wire().i32(613).i32(2).u8(5).b));
    const pvetest::Bytes refused = ReadReply(link.fd);
    ASSERT_EQ(IdOf(refused), 0xD105);
    EXPECT_EQ(Body{refused}.i32(), 0) << "one is left";
    ASSERT_TRUE(link.Send(0xD104, pvetest::Wire().i32(613).i32(1).u8(5).b));
    EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xD101);
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
}

// The formation query is answered with the world's placed heroes at their positions.
TEST_F(LocalServers, TheFormationQueryIsAnsweredWithTheWorldsPlacedHeroes) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA601, {0}));
    const pvetest::Bytes reply = ReadReply(link.fd);
    ASSERT_EQ(IdOf(reply), 0xA602);
    // result 1, deploy type 0, the three placed heroes: 11 at 1, 13 at 2, 14 at 6 (a relation).
    EXPECT_EQ(pvetest::Bytes(reply.begin() + 24, reply.end()),
              pvetest::Wire().i32(1).u8(0).i32(3).i32(11).u8(1).i32(13).u8(2).i32(14).u8(6).b);
    // The formation panel's placing of 12 at position 4 (0xA605) is in the next answer.
    ASSERT_TRUE(link.Send(0xA605, pvetest::Wire().u8(1).u8(4).i32(12).b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA606);
    ASSERT_TRUE(link.Send(0xA601, {0}));
    const pvetest::Bytes again = ReadReply(link.fd);
    ASSERT_EQ(IdOf(again), 0xA602);
    EXPECT_EQ(pvetest::Bytes(again.begin() + 24, again.end()),
              pvetest::Wire().i32(1).u8(0).i32(4).i32(11).u8(1).i32(12).u8(4).i32(13).u8(2).i32(14).u8(6).b);
}

// The gems at the game server, on a world with 300 silver, four gems 38200001 in the bag (id
// 602), removals at 100 and composes at 200: a gem set into seat 2 of the bag's piece 501 comes
// back as the whole piece with its bag notice (three left); the same seat again is refused; the
// gem taken out costs 100 (four again); three of them make one 38200002 for 200, and a second
// compose with one left is refused.
TEST_F(LocalServers, GemsAreSetTakenOutAndComposedFromTheWorldsPiecesAndBag) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["detail"]["silver"] = 300;
    world["gems"] = {{"removeCost", 100}, {"composeCost", 200}};
    world["bag"].push_back({{"itemId", 602}, {"itemNo", 38200001}, {"count", 4}});
    world["heroes"][2]["worn"][0]["stones"] = {{{"seat", 1}, {"stoneNo", 38200002}}};
    const fs::path file = root / "world.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + std::min<size_t>(24, reply.size()), reply.end()); };
    // QueryItemResp of one gem: result 1, count 1, itemId, itemType 5, itemNo, itemNum, colour 1, 0.
    auto notice = [](int32_t itemId, int32_t itemNo, int32_t count) {
        return pvetest::Wire().i32(1).i32(1).i32(itemId).u8(5).i32(itemNo).i32(count).u8(1).u8(0).b;
    };
    const pvetest::Bytes seat2 = pvetest::Wire().i32(0).i32(501).u8(0).i32(38200001).u8(2).b;

    ASSERT_TRUE(link.Send(0xAC00, seat2));
    const pvetest::Bytes set = ReadReply(link.fd);
    ASSERT_EQ(IdOf(set), 0xAC01);
    // result 1, hero 0, piece 501, fight value 0; the piece: 501, hero 0, 36000001, type 1, level
    // 0, exp 0, fight value 0, refine 0, one gem {seat 2, 38200001}; silver, change 0.
    EXPECT_EQ(body(set), pvetest::Wire().i32(1).i32(0).i32(501).i32(0)
                             .i32(501).i32(0).i32(36000001).u8(1).i16(0).i32(0).i32(0).i32(0).i32(1).u8(2).i32(38200001)
                             .u8(1).i32(0).b);
    const pvetest::Bytes left = ReadReply(link.fd);
    ASSERT_EQ(IdOf(left), 0xD101);
    EXPECT_EQ(body(left), notice(602, 38200001, 3));

    ASSERT_TRUE(link.Send(0xAC00, seat2));
    const pvetest::Bytes taken = ReadReply(link.fd);
    ASSERT_EQ(IdOf(taken), 0xAC01);
    EXPECT_EQ(Body{taken}.i32(), 0) << "seat 2 is taken";

    ASSERT_TRUE(link.Send(0xAC00, pvetest::Wire().i32(0).i32(501).u8(1).i32(0).u8(2).b));
    const pvetest::Bytes out = ReadReply(link.fd);
    ASSERT_EQ(IdOf(out), 0xAC01);
    const pvetest::Bytes outBody = body(out);
    EXPECT_EQ(Body{out}.i32(), 1);
    EXPECT_EQ(pvetest::Bytes(outBody.end() - 5, outBody.end()), pvetest::Wire().u8(1).i32(-100).b) << "the removal's cost";
    EXPECT_EQ(body(ReadReply(link.fd)), notice(602, 38200001, 4));

    ASSERT_TRUE(link.Send(0xAC02, pvetest::Wire().i32(38200001).i32(38200002).i16(1).b));
    const pvetest::Bytes composed = ReadReply(link.fd);
    ASSERT_EQ(IdOf(composed), 0xAC03);
    EXPECT_EQ(body(composed), pvetest::Wire().i32(1).u8(1).i32(-200).b);
    const pvetest::Bytes gems = ReadReply(link.fd);
    ASSERT_EQ(IdOf(gems), 0xD101);
    // The material (one left) and the new gem under the next free id.
    EXPECT_EQ(body(gems), pvetest::Wire().i32(1).i32(2)
                              .i32(602).u8(5).i32(38200001).i32(1).u8(1).u8(0)
                              .i32(9001).u8(5).i32(38200002).i32(1).u8(1).u8(0).b);

    ASSERT_TRUE(link.Send(0xAC02, pvetest::Wire().i32(38200001).i32(38200002).i16(1).b));
    const pvetest::Bytes refused = ReadReply(link.fd);
    ASSERT_EQ(IdOf(refused), 0xAC03);
    EXPECT_EQ(Body{refused}.i32(), 0) << "one gem left, three needed";

    // Hero 13's worn piece 801 holds a gem in seat 1 (the world's stones): that seat is refused,
    // seat 2 takes the last gem from the run's bag.
    ASSERT_TRUE(link.Send(0xAC00, pvetest::Wire().i32(13).i32(801).u8(0).i32(38200001).u8(1).b));
    const pvetest::Bytes seated = ReadReply(link.fd);
    ASSERT_EQ(IdOf(seated), 0xAC01);
    EXPECT_EQ(Body{seated}.i32(), 0) << "seat 1 is taken";
    ASSERT_TRUE(link.Send(0xAC00, pvetest::Wire().i32(13).i32(801).u8(0).i32(38200001).u8(2).b));
    const pvetest::Bytes second = ReadReply(link.fd);
    ASSERT_EQ(IdOf(second), 0xAC01);
    EXPECT_EQ(Body{second}.i32(), 1);
    EXPECT_EQ(body(ReadReply(link.fd)), notice(602, 38200001, 0));
}

// Melting and recasting on the melting world's bag pieces: the bag change before each reply,
// refusals that change nothing, the crystals of a melt in the crystal store's balance, and a
// crystal store exchange landing in the bag.
TEST_F(LocalServers, MeltingAndRecastingChangeTheBagBeforeTheirReplyAndFeedTheCrystalStore) {
    GameLink link(root, {"--world", (fs::path(CLIENT_SOURCE_DIR) / "resources/LocalWorld/melting.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto resolved = [](const std::string& items, const std::string& reset, int32_t type) {
        // result 1, resolveType, returnItemNum, sourceType, sourceChange, equipMoney, the texts.
        return pvetest::Wire().i32(1).i32(type).i32(0).u8(0).i32(0).i32(0).str(items).str(reset).b;
    };
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + std::min<size_t>(24, reply.size()), reply.end()); };
    auto refusedWith = [&](const std::string& ids, int32_t type) {
        EXPECT_TRUE(link.Send(0xA459, pvetest::Wire().str(ids).i32(type).b));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xA460) << ids;
        EXPECT_EQ(Body{reply}.i32(), 0) << ids;
    };

    ASSERT_TRUE(link.Send(0xA459, pvetest::Wire().str("9001:9003:").i32(0).b));
    const pvetest::Bytes gone = ReadReply(link.fd);
    ASSERT_EQ(IdOf(gone), 0xD107) << "the bag change comes first";
    const pvetest::Bytes melted = ReadReply(link.fd);
    ASSERT_EQ(IdOf(melted), 0xA460);
    EXPECT_EQ(body(melted), resolved("38402002:10;38402001:10", "", 0));
    for (const auto& [ids, type] : {std::pair{"9001:", 0}, std::pair{"9002:9002:", 0}, std::pair{"x:", 0},
                                    std::pair{"", 0}, std::pair{"9002:", 7}})
        refusedWith(ids, type);

    ASSERT_TRUE(link.Send(0xA459, pvetest::Wire().str("9002:").i32(1).b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xD107);
    const pvetest::Bytes recast = ReadReply(link.fd);
    ASSERT_EQ(IdOf(recast), 0xA460);
    // The debris: the world's 4, the piece's 5 experience and the 10 + 30 its two strengthen levels took.
    EXPECT_EQ(body(recast), resolved("38402001:49;38402008:2", "9002:", 1));
    refusedWith("9002:", 1);  // nothing left to take back

    ASSERT_TRUE(link.Send(0xA101, {/*storeType*/ 8}));
    const pvetest::Bytes store = ReadReply(link.fd);
    ASSERT_EQ(IdOf(store), 0xA102);
    Body balance{store};
    balance.at = 30;
    const int64_t crystals = int64_t{balance.i32()} << 32 | static_cast<uint32_t>(balance.i32());
    EXPECT_EQ(crystals, 110) << "100 and the melt's 10";

    ASSERT_TRUE(link.Send(0xA105, pvetest::Wire().u8(8).i32(10).b));
    const pvetest::Bytes gained = ReadReply(link.fd);
    ASSERT_EQ(IdOf(gained), 0xD101);
    // result 1, one entry: id, item type 5, 38100001, count 2, colour, level.
    EXPECT_EQ(body(gained), pvetest::Wire().i32(1).i32(1).i32(880000 + 38100001 % 100000).u8(5).i32(38100001).i32(2).u8(1).u8(0).b);
    const pvetest::Bytes bought = ReadReply(link.fd);
    ASSERT_EQ(IdOf(bought), 0xA106);
    EXPECT_EQ(Body{bought}.i32(), 1);
}

// The main hero's screen: one-key equip moves the bag's sword onto the main hero and its worn
// sword into the bag, once; skill levels count up from 1 for the world's silver.
TEST_F(LocalServers, EquipmentAndSkillLevelsOfTheMainHerosScreenAreKeptForTheRun) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["heroes"][0]["worn"] = {{{"equipId", 701}, {"equipNo", 36000001}, {"type", 1}}};
    world["heroBag"]["equipment"] = {{{"equipId", 501}, {"equipNo", 36000101}, {"type", 1}}};
    world["heroDetail"] = {{"skillSilver", 100}, {"fightValueStep", 50}};
    world["detail"]["tech"] = 5;
    const fs::path file = root / "world.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + std::min<size_t>(24, reply.size()), reply.end()); };
    // OperateEquipReq: heroId, equipId text, equipType, action.
    const pvetest::Bytes oneKey = pvetest::Wire().i32(11).str("501").u8(0).u8(3).b;
    ASSERT_TRUE(link.Send(0xA453, oneKey));
    const pvetest::Bytes worn = ReadReply(link.fd);
    ASSERT_EQ(IdOf(worn), 0xA454);
    // result 1, hero 11, fight value 4200 + 50, up "501", down "701", action 3, type 0.
    EXPECT_EQ(body(worn), pvetest::Wire().i32(1).i32(11).i32(4250).str("501").str("701").u8(3).u8(0).b);
    ASSERT_TRUE(link.Send(0xA453, oneKey));
    const pvetest::Bytes again = ReadReply(link.fd);
    ASSERT_EQ(IdOf(again), 0xA454);
    EXPECT_EQ(Body{again}.i32(), 0) << "the sword is worn already";
    ASSERT_TRUE(link.Send(0xA453, pvetest::Wire().i32(11).str("x,0").u8(0).u8(3).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "ids that are not pieces move nothing";

    // HeroSkillUpReq: heroId, skillNo, upType.
    for (int32_t level : {1, 2}) {
        ASSERT_TRUE(link.Send(0xA411, pvetest::Wire().i32(11).i32(31000201).u8(0).b));
        const pvetest::Bytes up = ReadReply(link.fd);
        ASSERT_EQ(IdOf(up), 0xA412);
        Body b{up};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.i32(), 11);
        EXPECT_EQ(b.i32(), 4250 + 50 * level);
        EXPECT_EQ(b.i32(), 31000201);
        EXPECT_EQ(b.i32(), level);
    }
    ASSERT_TRUE(link.Send(0xA411, pvetest::Wire().i32(99).i32(31000201).u8(0).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "a hero the role lacks";
}

// One piece on and off the main hero (0xA453 actions 1 and 2): a take-off into a bag that holds
// the world's room is refused, one into a bag with room moves the piece back and lowers the
// hero's fight value by what the piece added.
TEST_F(LocalServers, APieceTakenOffNeedsRoomInTheBag) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["heroes"][0]["worn"] = {{{"equipId", 701}, {"equipNo", 36000001}, {"type", 1}}};
    world["bag"] = nlohmann::json::array();
    world["heroBag"] = {{"equipment", {{{"equipId", 501}, {"equipNo", 36000101}, {"type", 1}},
                                       {{"equipId", 502}, {"equipNo", 36000003}, {"type", 3}}}},
                         {"props", nlohmann::json::array()},
                         {"stones", nlohmann::json::array()},
                         {"chips", nlohmann::json::array()}};
    world["heroDetail"] = {{"fightValueStep", 50}, {"bagSize", 2}};
    const fs::path file = root / "world.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + std::min<size_t>(24, reply.size()), reply.end()); };
    auto operate = [&](const char* id, uint8_t action) {
        EXPECT_TRUE(link.Send(0xA453, pvetest::Wire().i32(11).str(id).u8(0).u8(action).b));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xA454);
        return body(reply);
    };
    EXPECT_EQ(Body{operate("701", 2)}.i32(), 0) << "two pieces in a bag of room 2";
    EXPECT_EQ(operate("502", 1), pvetest::Wire().i32(1).i32(11).i32(4250).str("502").str("").u8(1).u8(0).b);
    EXPECT_EQ(operate("502", 2), pvetest::Wire().i32(1).i32(11).i32(4200).str("").str("502").u8(2).u8(0).b)
        << "the piece taken off takes its fight value with it";
    EXPECT_EQ(Body{operate("701", 2)}.i32(), 0) << "the bag is full again";
    EXPECT_EQ(Body{operate("999", 1)}.i32(), 0) << "a piece the bag lacks";
}

// The skill points of the world: one, spent by a skill level of the placed hero (0xA412 with 0
// left), then refused; a gold purchase of type 3 adds the world's gain (0xD109, then the 0xA039
// notice). The stones: hero 30000003 merged from two entries (0xD101 with both spent, 0xA404 with
// its fight value), once; a hero never offered (Initial 1) is refused.
TEST_F(LocalServers, SkillPointsAreSpentAndBoughtAndStonesMergeIntoAHeroOnce) {
    GameLink link(root, {"--world", World().string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA411, pvetest::Wire().i32(13).i32(31000101).u8(0).b));
    const pvetest::Bytes up = ReadReply(link.fd);
    ASSERT_EQ(IdOf(up), 0xA412);
    Body b{up};
    EXPECT_EQ(b.i32(), 1);
    EXPECT_EQ(b.i32(), 13);
    b.i32();
    EXPECT_EQ(b.i32(), 31000101);
    EXPECT_EQ(b.i32(), 1) << "level 1";
    b.u8();
    b.i32();
    EXPECT_EQ(b.i32(), 0) << "no point left";
    ASSERT_TRUE(link.Send(0xA411, pvetest::Wire().i32(13).i32(31000101).u8(1).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "no points";

    ASSERT_TRUE(link.Send(0xD108, pvetest::Wire().u8(3).u8(0).b));
    const pvetest::Bytes bought = ReadReply(link.fd);
    ASSERT_EQ(IdOf(bought), 0xD109);
    EXPECT_EQ(Body{bought}.i32(), 1);
    const pvetest::Bytes notice = ReadReply(link.fd);
    ASSERT_EQ(IdOf(notice), 0xA039);
    EXPECT_EQ(Body{notice}.i32(), 10) << "the world's gain";

    ASSERT_TRUE(link.Send(0xA403, pvetest::Wire().i32(30000003).b));
    const pvetest::Bytes spent = ReadReply(link.fd);
    ASSERT_EQ(IdOf(spent), 0xD101);
    const pvetest::Bytes merged = ReadReply(link.fd);
    ASSERT_EQ(IdOf(merged), 0xA404);
    Body body{merged};
    EXPECT_EQ(body.i32(), 1);
    const int32_t heroId = body.i32();
    const HeroSummary hero = ReadHeroSummary(body);
    EXPECT_EQ(hero.heroId, heroId);
    EXPECT_EQ(hero.heroNo, 30000003);
    EXPECT_EQ(hero.deploy, 0);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.quality, 3) << "the row's colour";
    EXPECT_EQ(hero.stars, 1) << "the row's star";
    EXPECT_EQ(hero.fightValue, 25 + 200 + 50) << "a new hero's fight value: level, quality and stars";
    ASSERT_TRUE(link.Send(0xA403, pvetest::Wire().i32(30000003).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "owned now, the stones spent";
    ASSERT_TRUE(link.Send(0xA403, pvetest::Wire().i32(30000002).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "never offered";
}

// The recruit world: five heroes offered; the bag holds 30 stones of 35000021, 12 of 35000022
// and 29 of 35000023. The list comes in the world's order with the stones held counted in the bag.
TEST_F(LocalServers, TheRecruitListIsAnsweredInTheWorldsOrderWithTheStonesOfTheBag) {
    GameLink link(root, {"--world", (fs::path(CLIENT_SOURCE_DIR) / "resources/LocalWorld/recruit.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA421, {}));
    const pvetest::Bytes reply = ReadReply(link.fd);
    ASSERT_EQ(IdOf(reply), 0xA422);
    Body b{reply};
    EXPECT_EQ(b.i32(), 1);
    ASSERT_EQ(b.i32(), 5);
    const std::array<std::array<int32_t, 4>, 5> expected = {{{35000021, 30, 5000, 30},
                                                              {35000002, 30, 4000, 0},
                                                              {35000022, 30, 3000, 12},
                                                              {35000023, 30, 6000, 29},
                                                              {35000025, 30, 2000, 0}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e[0]);
        EXPECT_EQ(b.i32(), e[0]);
        EXPECT_EQ(b.i32(), e[1]);
        EXPECT_EQ(b.i32(), e[2]);
        EXPECT_EQ(b.i32(), e[3]);
    }
}

// The compose world: hero 12 (35000002, quality 1) needs 38600002 (2 x 38600001 and 1 x
// 38200001; 38600001 of 5 x 38500001 and 1 x 38100001) in slot 1; the bag holds 10 x 38500001,
// 2 (and the world's bag 5) x 38100001 and 1 x 38200001. One compose spends the tree (the
// missing 38600001 made on the way), the bag change before the reply; a second one is short.
// Wearing takes the made piece.
TEST_F(LocalServers, AwakeningMaterialsAreComposedFromTheBagAndWornKeptForTheRun) {
    const fs::path world = fs::path(CLIENT_SOURCE_DIR) / "resources" / "LocalWorld" / "compose.json";
    GameLink link(root, {"--world", world.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Entry {
        int32_t id, no, num;
        bool operator==(const Entry&) const = default;
    };
    auto entries = [](const pvetest::Bytes& reply) {
        Body b{reply};
        std::vector<Entry> list;
        EXPECT_EQ(b.i32(), 1);
        const int32_t n = b.i32();
        for (int32_t k = 0; k < n && k < 16; ++k) {
            Entry e{};
            e.id = b.i32();
            b.u8();
            e.no = b.i32();
            e.num = b.i32();
            b.u8();
            b.u8();
            list.push_back(e);
        }
        return list;
    };
    // ComposeChipReq: itemNo.
    ASSERT_TRUE(link.Send(0xD122, pvetest::Wire().i32(38600002).b));
    const pvetest::Bytes change = ReadReply(link.fd);
    ASSERT_EQ(IdOf(change), 0xD101) << "the bag change comes first";
    // 38100001 is taken from the first entry holding it (601, 5 of the world's "bag").
    EXPECT_EQ(entries(change), (std::vector<Entry>{{601, 38100001, 3}, {641, 38500001, 0}, {643, 38200001, 0},
                                                   {9001, 38600002, 1}}));
    const pvetest::Bytes made = ReadReply(link.fd);
    ASSERT_EQ(IdOf(made), 0xD123);
    Body m{made};
    EXPECT_EQ(m.i32(), 1);
    EXPECT_EQ(m.i32(), 9001);
    EXPECT_EQ(m.i32(), 38600002);
    EXPECT_EQ(m.i16(), 0);
    EXPECT_EQ(m.str(), "38600002,9001,1");
    ASSERT_TRUE(link.Send(0xD122, pvetest::Wire().i32(38600002).b));
    const pvetest::Bytes short_ = ReadReply(link.fd);
    ASSERT_EQ(IdOf(short_), 0xD123);
    EXPECT_EQ(Body{short_}.i32(), 0) << "the bag is spent";
    ASSERT_TRUE(link.Send(0xD122, pvetest::Wire().i32(38500001).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "no recipe";

    // OperateEquipReq: heroId, equipId text, equipType, action. Slot 2 needs another material.
    ASSERT_TRUE(link.Send(0xA453, pvetest::Wire().i32(12).str("9001").u8(2).u8(1).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "not slot 2's material";
    ASSERT_TRUE(link.Send(0xA453, pvetest::Wire().i32(12).str("9001").u8(1).u8(1).b));
    const pvetest::Bytes spent = ReadReply(link.fd);
    ASSERT_EQ(IdOf(spent), 0xD101);
    EXPECT_EQ(entries(spent), (std::vector<Entry>{{9001, 38600002, 0}}));
    const pvetest::Bytes worn = ReadReply(link.fd);
    ASSERT_EQ(IdOf(worn), 0xA454);
    Body w{worn};
    EXPECT_EQ(w.i32(), 1);
    EXPECT_EQ(w.i32(), 12);
    w.i32();
    EXPECT_EQ(w.str(), "9001");
    ASSERT_TRUE(link.Send(0xA453, pvetest::Wire().i32(12).str("9001").u8(1).u8(1).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "worn already: the bag has none";
}

// The arena fight: started with both sides, its end answered as an arena end; a type the world
// has no fight of is refused.
TEST_F(LocalServers, AnArenaFightStartsWithBothSidesAndItsEndIsAnswered) {
    // The mutual-attack stage's world: the same fights, chapter 1 reached up to stage 10108.
    GameLink link(root, {"--world", (World().parent_path() / "mutual-stage.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto start = [&](uint8_t type, const std::string& mode) {
        return link.Send(0xAA01, pvetest::Wire().u8(type).u8(0).str(mode).i32(0).b);
    };
    ASSERT_TRUE(start(8, "1,8"));
    const pvetest::Bytes refused = ReadReply(link.fd);
    ASSERT_EQ(IdOf(refused), 0xAA02);
    EXPECT_EQ(Body{refused}.i32(), 0);
    ASSERT_TRUE(start(2, "1001"));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
    const pvetest::Bytes into = ReadReply(link.fd);
    ASSERT_EQ(IdOf(into), 0xAA07);
    Body fight{into};
    EXPECT_EQ(fight.i32(), 1);
    fight.at += 8;  // the fight id
    EXPECT_EQ(fight.str(), "");
    EXPECT_EQ(fight.i32(), 2);  // fight type
    EXPECT_EQ(fight.str(), "1001");
    EXPECT_EQ(fight.i32(), 2);  // both sides
    EXPECT_EQ(fight.i32(), 0);  // the blue side first
    ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7001).i32(1).u8(1).u8(0).str("").i16(-1).i32(0).i32(0).i16(0).i32(0).b));
    const pvetest::Bytes end = ReadReply(link.fd);
    ASSERT_EQ(IdOf(end), 0xAA06);
    Body ended{end};
    EXPECT_EQ(ended.i32(), 1);
    EXPECT_EQ(ended.i32(), 2);  // fight type
    // The mutual-attack stage (13) only for a stage the role has reached: 10201 is not, 10108 is.
    ASSERT_TRUE(start(13, "1,2,10201"));
    const pvetest::Bytes unreached = ReadReply(link.fd);
    ASSERT_EQ(IdOf(unreached), 0xAA02);
    EXPECT_EQ(Body{unreached}.i32(), 0);
    ASSERT_TRUE(start(13, "1,1,10108"));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 1);
    const pvetest::Bytes stage = ReadReply(link.fd);
    ASSERT_EQ(IdOf(stage), 0xAA07);
    Body lanes{stage};
    EXPECT_EQ(lanes.i32(), 1);
    lanes.at += 8;
    EXPECT_EQ(lanes.str(), "");
    EXPECT_EQ(lanes.i32(), 13);
    EXPECT_EQ(lanes.str(), "1,1,10108");
    ::close(link.fd);
    link.fd = -1;
    link.servers.ReadUntil([](const std::string& out) { return out.find("fight type 13, mode \"1,1,10108\"\n") != std::string::npos; });
    EXPECT_NE(link.servers.output().find("game server got message 0xAA09, answered 0xAA06\n"), std::string::npos)
        << link.servers.output();
    EXPECT_NE(link.servers.output().find("game server got message 0xAA01, answered 0xAA02, 0xAA07\n"), std::string::npos)
        << link.servers.output();
    EXPECT_NE(link.servers.output().find("local-servers: 0xAA01 fight type 13, mode \"1,1,10108\"\n"), std::string::npos)
        << link.servers.output();
}

// The arena data (its place from the role's own ranking row, the world's rivals), a refresh and a
// reset; both rankings of the world's "rankings" section, ten rows a page: the arena's pages from
// 1 in the file's order (one row out of order), the role's own row with its name; the real-time
// pages from 0, and the page of the role's own row.
// The real-time arena's standing from the world file, its award taken once, and a matching with
// its cancel (a cancel without a matching refused).
TEST_F(LocalServers, TheRealTimeArenaStandingAwardsAndMatchingAreAnswered) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xC009, {}));
    const pvetest::Bytes standing = ReadReply(link.fd);
    ASSERT_EQ(IdOf(standing), 0xC010);
    Body info{standing};
    EXPECT_EQ(info.i32(), 1);
    EXPECT_EQ(info.i32(), 4);    // wins
    EXPECT_EQ(info.i32(), 2);    // losses
    EXPECT_EQ(info.i32(), 300);  // points
    EXPECT_EQ(info.u8(), 3);     // military rank
    info.at += 3;                // the series counts and state
    EXPECT_EQ(info.i32(), 12);   // place
    EXPECT_EQ(info.str(), "3");  // the award ready
    EXPECT_EQ(info.u8(), 3);     // stageAward
    for (int32_t result : {1, 0}) {
        SCOPED_TRACE(result);
        ASSERT_TRUE(link.Send(0xC015, {/*stage*/ 3}));
        const pvetest::Bytes taken = ReadReply(link.fd);
        ASSERT_EQ(IdOf(taken), 0xC016);
        Body award{taken};
        EXPECT_EQ(award.i32(), result);
        EXPECT_EQ(award.u8(), 3);
    }
    for (auto [id, reply, result] : {std::tuple{0xC003, 0xC004, 0}, {0xC001, 0xC002, 1}, {0xC003, 0xC004, 1}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(link.Send(id, {}));
        const pvetest::Bytes r = ReadReply(link.fd);
        ASSERT_EQ(IdOf(r), reply);
        EXPECT_EQ(Body{r}.i32(), result);
    }
}

// The real-time mutual attack's team and matching in the order a player meets them: nothing
// to cancel or remove before a team, matching alone, a team opened and filled by the world's
// two joiners, matched as a team of three, a member removed, and the team closed.
TEST_F(LocalServers, TheTeamBattlesTeamAndMatchingFollowTheWorldsJoiners) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    const pvetest::Bytes none;
    auto member = [](int32_t id) { return pvetest::Wire().i32(id).b; };
    auto matchType = [](int32_t type) { return pvetest::Wire().i32(type).b; };
    struct Step {
        const char* name;
        int32_t id;
        pvetest::Bytes body;
        int32_t reply;
        int32_t result;
    };
    auto play = [&](std::initializer_list<Step> steps) {
        for (const Step& st : steps) {
            SCOPED_TRACE(st.name);
            ASSERT_TRUE(link.Send(st.id, st.body));
            const pvetest::Bytes r = ReadReply(link.fd);
            ASSERT_EQ(IdOf(r), st.reply);
            EXPECT_EQ(Body{r}.i32(), st.result);
        }
    };
    play({{"cancel with nothing matching", 0xC043, none, 0xC044, 0},
          {"team matching without a team", 0xC041, matchType(2), 0xC042, 0},
          {"remove without a team", 0xC039, member(731), 0xC040, 0},
          {"close without a team", 0xC035, none, 0xC036, 0},
          {"matching alone", 0xC041, matchType(1), 0xC042, 1},
          {"matching twice", 0xC041, matchType(1), 0xC042, 0},
          {"its cancel", 0xC043, none, 0xC044, 1}});
    // Opened: the reply, then each joiner of the world in its order.
    ASSERT_TRUE(link.Send(0xC033, none));
    const pvetest::Bytes opened = ReadReply(link.fd);
    ASSERT_EQ(IdOf(opened), 0xC034);
    EXPECT_EQ(Body{opened}.i32(), 1);
    for (auto [roleId, name] : {std::pair{731, "Pei"}, {732, "Qin"}}) {
        SCOPED_TRACE(name);
        const pvetest::Bytes joined = ReadReply(link.fd);
        ASSERT_EQ(IdOf(joined), 0xC046);
        Body b{joined};
        EXPECT_EQ(b.i32(), roleId);
        EXPECT_EQ(b.str(), name);
    }
    play({{"a second team", 0xC033, none, 0xC034, 0},
          {"alone while in a team", 0xC041, matchType(1), 0xC042, 0},
          {"the team of three", 0xC041, matchType(2), 0xC042, 1},
          {"no removal while matching", 0xC039, member(731), 0xC040, 0},
          {"its cancel", 0xC043, none, 0xC044, 1},
          {"a joiner removed", 0xC039, member(731), 0xC040, 1},
          {"someone not in the team", 0xC039, member(731), 0xC040, 0},
          {"a team of two", 0xC041, matchType(2), 0xC042, 0},
          {"closed", 0xC035, none, 0xC036, 1}});
}

// The fight server's address from the addresses file (0 when it has none).
int FightPort(const fs::path& addressesFile) {
    const auto addresses = nlohmann::json::parse(ReadFile(addressesFile), nullptr, false);
    const std::string fight = addresses.is_object() ? addresses.value("fight", "") : "";
    return fight.rfind("127.0.0.1:", 0) == 0 ? std::stoi(fight.substr(10)) : 0;
}

// A frame to the fight server: length, the fight head (id, role id), body.
pvetest::Bytes FightFrame(int32_t id, int32_t roleId, const pvetest::Bytes& body = {}) {
    const pvetest::Bytes payload = pvetest::Cat({pvetest::Wire().i32(id).i32(roleId).b, body});
    return pvetest::Cat({game::BaseMessageHandle::getSendInt(static_cast<int32_t>(payload.size()), "0"), payload});
}

// The id of a fight server's reply (its head's first field) and a reader of its body.
int32_t FightIdOf(const pvetest::Bytes& reply) {
    return reply.size() < 8 ? -1 : Body{reply, 0}.i32();
}

// Nothing more comes on the connection within `ms`.
bool Quiet(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 0;
}

// A real-time fight against the fight server: the matching's fight-ready reply names the fight
// server and a ticket; only that ticket logs in, once, and brings the set-up of the role against
// the world's rival; the count-down request starts the rival's acts in the world's order and
// the game over, after which the game server pushes the standing; the next standing query counts
// the fight. A matching cancelled in time finds nothing; one cancelled after its match is made
// is refused.
TEST_F(LocalServers, ARealTimeFightIsMatchedLoggedInPlayedAndEnded) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["realTimeArena"]["fights"] = nlohmann::json::parse(R"([
        { "matchSeconds": 0.3, "rivalName": "Rex", "rivalHeroNo": 30000003, "rivalLevel": 28, "rivalRank": 4,
          "gameTime": 90, "seconds": 1.2, "won": true, "point": 25, "cards": [ "38100001", "38900002", "38900005" ],
          "acts": [ { "at": 0.6, "kind": "skill", "skillNo": 31000101 }, { "at": 0.2, "kind": "move", "x": 12, "z": 9 },
                    { "at": 0.8, "kind": "attack" } ] },
        { "matchSeconds": 5, "rivalName": "Sol", "rivalHeroNo": 30000003, "rivalLevel": 20, "rivalRank": 2,
          "gameTime": 60, "seconds": 1, "won": false, "point": 10 } ])");
    std::ofstream(root / "fights.json") << world.dump();
    GameLink link(root, {"--world", (root / "fights.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    const int fightPort = FightPort(link.addresses);
    ASSERT_GT(fightPort, 0) << ReadFile(link.addresses);

    ASSERT_TRUE(link.Send(0xC001));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC002);
    const pvetest::Bytes ready = ReadReply(link.fd);
    ASSERT_EQ(IdOf(ready), 0xC006);
    Body r{ready};
    EXPECT_EQ(r.i32(), 1);
    r.u8();  // fightType
    EXPECT_EQ(r.str(), "127.0.0.1:" + std::to_string(fightPort));
    const std::string ticket = r.str();
    ASSERT_FALSE(ticket.empty());

    const int fight = ConnectTo(fightPort);
    ASSERT_GE(fight, 0);
    auto login = [&](int32_t roleId, const std::string& uuid) {
        const pvetest::Bytes frame = FightFrame(0xFC01, roleId, pvetest::Wire().i32(roleId).str(uuid).u8(0).b);
        EXPECT_EQ(::write(fight, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        const pvetest::Bytes reply = ReadReply(fight);
        EXPECT_EQ(FightIdOf(reply), 0xFC02);
        Body b{reply, 8};
        return std::pair{b.i32(), b.i32()};
    };
    // Another ticket, or the right one of another role, is refused.
    EXPECT_EQ(login(31, ticket + "x").first, 0);
    EXPECT_EQ(login(32, ticket).first, 0);
    EXPECT_EQ(login(31, ticket), (std::pair{1, 1}));
    const pvetest::Bytes setUp = ReadReply(fight);
    ASSERT_EQ(FightIdOf(setUp), 0xFC12);
    Body u{setUp, 8};
    EXPECT_EQ(u.u8(), 1);    // the real-time arena
    EXPECT_EQ(u.i32(), 90);  // gameTime
    u.i32();                 // morale
    EXPECT_EQ(u.str(), "");
    EXPECT_EQ(u.i32(), 2);
    struct Side {
        int32_t id;
        const char* name;
        uint8_t rank, side;
        int32_t army, heroNo, level;
    };
    for (const Side& e : {Side{1, "Ann", 3, 0, 1001, 30000001, 25}, Side{2, "Rex", 4, 1, 2001, 30000003, 28}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(u.i32(), e.id);
        EXPECT_EQ(u.str(), e.name);
        EXPECT_EQ(u.u8(), e.rank);
        u.i32();  // integral
        EXPECT_EQ(u.u8(), e.side);
        u.u8();  // skillUsedGroup
        EXPECT_EQ(u.i32(), 1);
        EXPECT_EQ(u.i32(), e.army);
        EXPECT_EQ(u.u8(), 1);  // main
        u.u8();
        EXPECT_EQ(u.i32(), e.heroNo);
        u.at += 2;
        EXPECT_EQ(u.i32(), e.level);
        u.at += 4 * 19;              // star to rotateSpeed
        EXPECT_EQ(u.i32(), 0);       // no skills
        EXPECT_EQ(u.str(), "");      // no equipment
    }
    EXPECT_EQ(u.at + 12, setUp.size()) << "no buildings, scene NPCs or items";
    // The ticket is spent.
    EXPECT_EQ(login(31, ticket).first, 0);

    const pvetest::Bytes ask = FightFrame(0xFC33, 31);
    ASSERT_EQ(::write(fight, ask.data(), ask.size()), static_cast<ssize_t>(ask.size()));
    const pvetest::Bytes countDown = ReadReply(fight);
    ASSERT_EQ(FightIdOf(countDown), 0xFC34);
    Body c{countDown, 8};
    EXPECT_EQ(c.u8(), 3);
    EXPECT_EQ(c.i32(), 90);
    // The rival's acts by their times, then the game over.
    const pvetest::Bytes moved = ReadReply(fight);
    ASSERT_EQ(FightIdOf(moved), 0xFC16);
    Body m{moved, 8};
    EXPECT_EQ(m.i32(), 1);
    EXPECT_EQ(m.i32(), 2001);
    for (auto [kind, actNo] : {std::pair{2, 31000101}, {1, 1}}) {
        SCOPED_TRACE(kind);
        const pvetest::Bytes act = ReadReply(fight);
        ASSERT_EQ(FightIdOf(act), 0xFC48);
        Body a{act, 8};
        EXPECT_EQ(a.u8(), kind);
        EXPECT_EQ(a.i32(), 2001);
        EXPECT_EQ(a.i32(), 1001);
        EXPECT_EQ(a.i32(), actNo);
    }
    const pvetest::Bytes over = ReadReply(fight);
    ASSERT_EQ(FightIdOf(over), 0xFC30);
    Body o{over, 8};
    EXPECT_EQ(o.i32(), 1);
    EXPECT_EQ(o.i32(), 2);
    for (auto [id, winner] : {std::pair{1, 1}, {2, 0}}) {
        EXPECT_EQ(o.i32(), id);
        EXPECT_EQ(o.u8(), winner);
        EXPECT_EQ(o.i32(), 25);
        o.i32();
    }
    const pvetest::Bytes end = ReadReply(link.fd);
    ASSERT_EQ(IdOf(end), 0xC008);
    Body e{end};
    EXPECT_EQ(e.i32(), 325);
    EXPECT_EQ(e.u8(), 3);
    e.at += 3;
    EXPECT_EQ(e.u8(), 1);  // won
    EXPECT_EQ(e.u8(), 4);
    EXPECT_EQ(e.i32(), 28);
    EXPECT_EQ(e.str(), "Rex");
    EXPECT_EQ(e.i32(), 3);
    for (const char* card : {"38100001", "38900002", "38900005"}) {
        EXPECT_EQ(e.str(), card);
        e.at += 6;  // num, item type, sweep
    }
    ::close(fight);

    ASSERT_TRUE(link.Send(0xC009));
    const pvetest::Bytes standing = ReadReply(link.fd);
    ASSERT_EQ(IdOf(standing), 0xC010);
    Body s{standing};
    EXPECT_EQ(s.i32(), 1);
    EXPECT_EQ(s.i32(), 5);    // wins
    EXPECT_EQ(s.i32(), 2);    // losses
    EXPECT_EQ(s.i32(), 325);  // points

    // Cancelled in time (the second fight's match would come 5 s later): no match comes.
    for (auto [id, reply] : {std::pair{0xC001, 0xC002}, {0xC003, 0xC004}}) {
        ASSERT_TRUE(link.Send(id));
        const pvetest::Bytes got = ReadReply(link.fd);
        ASSERT_EQ(IdOf(got), reply);
        EXPECT_EQ(Body{got}.i32(), 1);
    }
    EXPECT_TRUE(Quiet(link.fd, 1000));
    // Cancelled after the match (the list started over: the first fight again) is made: refused.
    ASSERT_TRUE(link.Send(0xC001));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC002);
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC006);
    ASSERT_TRUE(link.Send(0xC003));
    const pvetest::Bytes late = ReadReply(link.fd);
    ASSERT_EQ(IdOf(late), 0xC004);
    EXPECT_EQ(Body{late}.i32(), 0);
    EXPECT_TRUE(link.servers.ReadUntil([](const std::string& out) {
        return out.find("fight server got message 0xFC33, answered 0xFC34\n") != std::string::npos &&
               out.find("fight server pushed 0xFC30\n") != std::string::npos &&
               out.find("game server pushed 0xC008\n") != std::string::npos;
    })) << link.servers.output();
}

// The team's matching handed over to the fight server: the fight-ready reply (fight type 3)
// names it and a ticket; the log-in brings the set-up of battle type 3 (the role and its two
// joiners blue, the world's rivals red, the NPC group, the NPC army and both items); the
// count-down request starts the acts in the world's order: an item appears, an NPC army comes,
// a teammate walks; a pick-up of an item on the field is answered with its destroy, once, and
// one of an item not on the field is not; the item the world takes away goes; then the end on
// the fight server, the prizes and the count of fights on the game server. The team has gone
// to its battle: a new one opens.
TEST_F(LocalServers, ATeamMatchingIsHandedOverToTheFightServerAndItsBattlePlayed) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    nlohmann::json& battle = world["realTimeMutualAttack"]["battle"];
    battle["matchSeconds"] = 0.3;
    battle["seconds"] = 1.5;
    battle["acts"] = nlohmann::json::parse(R"([
        { "at": 0.3, "kind": "move", "objId": 1002, "x": 6, "z": -137 },
        { "at": 0.1, "kind": "items", "items": [
          { "objId": 8003, "itemType": 0, "itemNo": 61002, "effectNo": "effect_buff_jiaxue", "x": -3, "y": 0, "z": -135 } ] },
        { "at": 0.2, "kind": "npcs", "npcs": [
          { "objId": 7002, "side": 2, "npcNo": 40000051, "x": -4, "z": -129, "ry": 180, "hp": 1200 } ] },
        { "at": 0.9, "kind": "destroy", "objId": 8003 } ])");
    std::ofstream(root / "team.json") << world.dump();
    GameLink link(root, {"--world", (root / "team.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    const int fightPort = FightPort(link.addresses);
    ASSERT_GT(fightPort, 0) << ReadFile(link.addresses);

    ASSERT_TRUE(link.Send(0xC033));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC034);
    for (int joiner = 0; joiner < 2; ++joiner) ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC046);
    ASSERT_TRUE(link.Send(0xC041, pvetest::Wire().i32(2).b));
    const pvetest::Bytes matching = ReadReply(link.fd);
    ASSERT_EQ(IdOf(matching), 0xC042);
    EXPECT_EQ(Body{matching}.i32(), 1);
    const pvetest::Bytes ready = ReadReply(link.fd);
    ASSERT_EQ(IdOf(ready), 0xC006);
    Body r{ready};
    EXPECT_EQ(r.i32(), 1);
    EXPECT_EQ(r.u8(), 3);
    EXPECT_EQ(r.str(), "127.0.0.1:" + std::to_string(fightPort));
    const std::string ticket = r.str();
    ASSERT_FALSE(ticket.empty());
    // The match is made: it can no longer be cancelled.
    ASSERT_TRUE(link.Send(0xC043));
    const pvetest::Bytes late = ReadReply(link.fd);
    ASSERT_EQ(IdOf(late), 0xC044);
    EXPECT_EQ(Body{late}.i32(), 0);

    const int fight = ConnectTo(fightPort);
    ASSERT_GE(fight, 0);
    auto send = [fight](int32_t id, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes frame = FightFrame(id, 31, body);
        ASSERT_EQ(::write(fight, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    };
    send(0xFC01, pvetest::Wire().i32(31).str(ticket).u8(0).b);
    const pvetest::Bytes loggedIn = ReadReply(fight);
    ASSERT_EQ(FightIdOf(loggedIn), 0xFC02);
    Body l{loggedIn, 8};
    EXPECT_EQ(l.i32(), 1);
    EXPECT_EQ(l.i32(), 1);
    const pvetest::Bytes setUp = ReadReply(fight);
    ASSERT_EQ(FightIdOf(setUp), 0xFC12);
    Body u{setUp, 8};
    EXPECT_EQ(u.u8(), 3);     // the team battle
    EXPECT_EQ(u.i32(), 300);  // gameTime
    u.i32();                  // morale
    EXPECT_EQ(u.str(), "50000051");
    EXPECT_EQ(u.i32(), 6);
    struct Player {
        int32_t id;
        const char* name;
        uint8_t side;
        int32_t army, heroNo, level;
        float x, z;
    };
    for (const Player& p : {Player{1, "Ann", 0, 1001, 30000001, 25, 1.7f, -141.41f},
                            Player{2, "Pei", 0, 1002, 30000002, 26, 3.7f, -141.41f},
                            Player{3, "Qin", 0, 1003, 30000004, 31, -0.3f, -141.41f},
                            Player{4, "Rex", 1, 2001, 30000003, 28, 1.7f, 145.81f},
                            Player{5, "Sol", 1, 2002, 35000001, 27, 3.7f, 145.81f},
                            Player{6, "Tam", 1, 2003, 30000002, 26, -0.3f, 145.81f}}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(u.i32(), p.id);
        EXPECT_EQ(u.str(), p.name);
        u.u8();   // military rank
        u.i32();  // integral
        EXPECT_EQ(u.u8(), p.side);
        u.u8();  // skillUsedGroup
        EXPECT_EQ(u.i32(), 1);
        EXPECT_EQ(u.i32(), p.army);
        EXPECT_EQ(u.u8(), 1);  // main
        u.u8();
        EXPECT_EQ(u.i32(), p.heroNo);
        u.at += 2;
        EXPECT_EQ(u.i32(), p.level);
        u.at += 4 * 11;  // star to currentHp
        EXPECT_FLOAT_EQ(u.f32(), p.x);
        EXPECT_FLOAT_EQ(u.f32(), p.z);
        u.at += 4 * 6;  // ry to rotateSpeed
        EXPECT_EQ(u.i32(), 0);   // no skills
        EXPECT_EQ(u.str(), "");  // no equipment
    }
    EXPECT_EQ(u.i32(), 0);  // no buildings
    EXPECT_EQ(u.i32(), 1);  // the NPC army
    EXPECT_EQ(u.i32(), 7001);
    EXPECT_EQ(u.u8(), 2);
    EXPECT_EQ(u.i32(), 40000002);
    EXPECT_FLOAT_EQ(u.f32(), 7);
    EXPECT_FLOAT_EQ(u.f32(), -128);
    EXPECT_FLOAT_EQ(u.f32(), 180);
    EXPECT_EQ(u.i32(), 2000);
    EXPECT_EQ(u.i32(), 2000);
    EXPECT_EQ(u.i32(), 2);  // the items
    for (auto [id, x, z] : {std::tuple{8001, 1.7f, -136.0f}, {8002, 6.0f, -137.0f}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(u.i32(), id);
        EXPECT_EQ(u.u8(), 0);
        EXPECT_EQ(u.i32(), 61001);
        EXPECT_EQ(u.str(), "effect_buff_jiaxue");
        EXPECT_FLOAT_EQ(u.f32(), x);
        EXPECT_FLOAT_EQ(u.f32(), 0);
        EXPECT_FLOAT_EQ(u.f32(), z);
    }
    EXPECT_EQ(u.at, setUp.size());

    send(0xFC33);
    const pvetest::Bytes countDown = ReadReply(fight);
    ASSERT_EQ(FightIdOf(countDown), 0xFC34);
    Body c{countDown, 8};
    EXPECT_EQ(c.u8(), 3);
    EXPECT_EQ(c.i32(), 300);
    const pvetest::Bytes appeared = ReadReply(fight);
    ASSERT_EQ(FightIdOf(appeared), 0xFC51);
    Body a{appeared, 8};
    EXPECT_EQ(a.i32(), 1);
    EXPECT_EQ(a.i32(), 8003);
    const pvetest::Bytes npcs = ReadReply(fight);
    ASSERT_EQ(FightIdOf(npcs), 0xFC63);
    Body n{npcs, 8};
    EXPECT_EQ(n.i32(), 1);
    EXPECT_EQ(n.i32(), 7002);
    const pvetest::Bytes walked = ReadReply(fight);
    ASSERT_EQ(FightIdOf(walked), 0xFC16);
    Body w{walked, 8};
    EXPECT_EQ(w.i32(), 1);
    EXPECT_EQ(w.i32(), 1002);
    // The teammate on item 8002: the pick-up is answered with its destroy; asked again, or for
    // an item never laid, nothing comes.
    for (int32_t item : {8002, 8002, 8999}) send(0xFC52, pvetest::Wire().i32(1002).i32(item).b);
    for (int32_t gone : {8002, 8003}) {
        SCOPED_TRACE(gone);
        const pvetest::Bytes destroyed = ReadReply(fight);
        ASSERT_EQ(FightIdOf(destroyed), 0xFC53);
        EXPECT_EQ((Body{destroyed, 8}.i32()), gone);
    }
    EXPECT_EQ(FightIdOf(ReadReply(fight)), 0xFC65);
    const pvetest::Bytes prizes = ReadReply(link.fd);
    ASSERT_EQ(IdOf(prizes), 0xC056);
    Body p{prizes};
    EXPECT_EQ(p.u8(), 2);  // won
    EXPECT_EQ(p.i32(), 3);  // the card prizes
    for (const char* card : {"38100001", "36000001", "71000002"}) {
        SCOPED_TRACE(card);
        EXPECT_EQ(p.str(), card);
        EXPECT_EQ(p.i32(), 1);
        EXPECT_EQ(p.u8(), 0);
        p.u8();  // sweep
    }
    EXPECT_EQ(p.i32(), 2);  // the prizes
    EXPECT_EQ(p.str(), "38100001");
    EXPECT_EQ(p.i32(), 3);
    EXPECT_EQ(p.u8(), 0);
    p.u8();
    EXPECT_EQ(p.str(), "exp");
    EXPECT_EQ(p.i32(), 80);
    EXPECT_EQ(p.u8(), 2);
    p.u8();
    EXPECT_EQ(p.at, prizes.size());
    const pvetest::Bytes count = ReadReply(link.fd);
    ASSERT_EQ(IdOf(count), 0xC058);
    EXPECT_EQ(Body{count}.i32(), 3);  // the world's two and this one
    ::close(fight);

    ASSERT_TRUE(link.Send(0xC033));
    const pvetest::Bytes again = ReadReply(link.fd);
    ASSERT_EQ(IdOf(again), 0xC034);
    EXPECT_EQ(Body{again}.i32(), 1);
    EXPECT_TRUE(link.servers.ReadUntil([](const std::string& out) {
        return out.find("fight server got message 0xFC52, answered 0xFC53\n") != std::string::npos &&
               out.find("fight server pushed 0xFC65\n") != std::string::npos &&
               out.find("game server pushed 0xC056\n") != std::string::npos;
    })) << link.servers.output();
}

TEST_F(LocalServers, BothRankingsArePagedFromTheWorldFileWithTheRolesOwnRow) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA701, {}));
    const pvetest::Bytes card = ReadReply(link.fd);
    ASSERT_EQ(IdOf(card), 0xA702);
    Body arena{card};
    EXPECT_EQ(arena.i32(), 1);
    arena.i32();                 // roleId
    EXPECT_EQ(arena.i32(), 13);  // maxPlace
    EXPECT_EQ(arena.i32(), 13);  // place
    arena.at += 8;               // resetTime
    EXPECT_EQ(arena.i32(), 3) << "the world's three rivals";
    EXPECT_EQ(arena.i32(), 610);  // the first one's arenaId
    // A refresh offers the world's matches; a reset answers its gold.
    ASSERT_TRUE(link.Send(0xA705, {}));
    const pvetest::Bytes match = ReadReply(link.fd);
    ASSERT_EQ(IdOf(match), 0xA706);
    Body offered{match};
    EXPECT_EQ(offered.i32(), 1);
    EXPECT_EQ(offered.i32(), 2);
    EXPECT_EQ(offered.i32(), 608);
    ASSERT_TRUE(link.Send(0xA707, {}));
    const pvetest::Bytes reset = ReadReply(link.fd);
    ASSERT_EQ(IdOf(reset), 0xA708);
    Body paid{reset};
    EXPECT_EQ(paid.i32(), 1);
    paid.at += 8;  // resetTime
    EXPECT_EQ(paid.u8(), 2);     // gold
    EXPECT_EQ(paid.i32(), -20);  // Base "Condition244"

    // An arena row: arenaId, roleId, roleName, maxPlace, place, size, its heroes.
    struct ArenaRow {
        int32_t arenaId, roleId;
        std::string name;
        int32_t place, heroNo, level;
    };
    auto arenaPage = [&](int16_t page) {
        std::vector<ArenaRow> rows;
        EXPECT_TRUE(link.Send(0xA703, pvetest::Wire().i16(page).b));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xA704);
        Body b{reply};
        EXPECT_EQ(b.i32(), 1);
        const int32_t count = b.i32();
        for (int32_t i = 0; i < count; ++i) {
            ArenaRow r{};
            r.arenaId = b.i32();
            r.roleId = b.i32();
            r.name = b.str();
            b.i32();  // maxPlace
            r.place = b.i32();
            EXPECT_EQ(b.i32(), 1);  // one hero: the leader
            r.heroNo = b.i32();
            EXPECT_EQ(b.u8(), 1);  // at position 1
            r.level = b.i32();
            b.at += 16;  // closeness, star, quality, fight value
            rows.push_back(r);
        }
        return rows;
    };
    const std::vector<ArenaRow> first = arenaPage(1);
    ASSERT_EQ(first.size(), 10u);
    std::vector<int32_t> places;
    for (const ArenaRow& r : first) places.push_back(r.place);
    EXPECT_EQ(places, (std::vector<int32_t>{1, 2, 4, 3, 5, 6, 7, 8, 9, 10})) << "the file's order";
    EXPECT_EQ(first[0].name, "Ayla");
    EXPECT_EQ(first[0].arenaId, 601);
    const std::vector<ArenaRow> second = arenaPage(2);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[2].place, 13);
    EXPECT_EQ(second[2].name, "Ann") << "the role's own row";
    EXPECT_EQ(second[2].roleId, 31);
    EXPECT_EQ(second[2].heroNo, 30000001);
    EXPECT_EQ(second[2].level, 25) << "the role's level: its main hero's";
    EXPECT_TRUE(arenaPage(3).empty());
    EXPECT_TRUE(arenaPage(0).empty()) << "below page 1";

    // A real-time row: rankNum, militaryRank, name, level, roleId, heroId.
    auto realPage = [&](int32_t id, const pvetest::Bytes& body) {
        std::vector<std::pair<int32_t, std::string>> rows;
        EXPECT_TRUE(link.Send(id, body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xC012);
        Body b{reply};
        const int32_t count = b.i32();
        for (int32_t i = 0; i < count; ++i) {
            const int32_t place = b.i32();
            b.u8();
            std::string name = b.str();
            b.at += 12;
            rows.emplace_back(place, std::move(name));
        }
        return rows;
    };
    EXPECT_EQ(realPage(0xC011, pvetest::Wire().i32(0).b).size(), 10u);
    const auto own = realPage(0xC011, pvetest::Wire().i32(1).b);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1], (std::pair<int32_t, std::string>{12, "Ann"}));
    EXPECT_EQ(realPage(0xC019, {}), own) << "the page of the role's own row";
    ::close(link.fd);
    link.fd = -1;
    link.servers.ReadUntil([](const std::string& out) { return out.find("got message 0xC019") != std::string::npos; });
    EXPECT_NE(link.servers.output().find("game server got message 0xA703, answered 0xA704\n"), std::string::npos)
        << link.servers.output();
}

// The tower defence fights of the world's "defence" section: the defend query's attempts, an
// activity started by its number and set up by the reply's "difficulty,level", its end answered
// with one attempt fewer, the stage defence of the world's stage only.
TEST_F(LocalServers, TheMutualAttackOpponentOfEachDifficultyComesFromTheWorldFile) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t difficulty;
        int32_t result;
        int32_t roleId;
        const char* name;
        std::vector<int32_t> heroes;  // heroNo in deploy order
    } cases[] = {{1, 1, 720, "Mo", {30000003, 35000002, 35000001}},
                 {2, 1, 721, "Nan", {30000004, 35000021, 35000022, 35000023, 35000001}},
                 {3, 1, 722, "Ode", {}},
                 {4, 0, 0, "", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        ASSERT_TRUE(link.Send(0xE001, pvetest::Wire().i32(c.difficulty).b));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), 0xE002);
        Body b{reply};
        EXPECT_EQ(b.i32(), c.result);
        if (c.result != 1) continue;
        EXPECT_EQ(b.u8(), 5) << "the attempts left";
        EXPECT_EQ(b.i32(), c.roleId);
        EXPECT_EQ(b.str(), c.name);
        b.i32();  // level
        b.i32();  // fight value
        ASSERT_EQ(b.i32(), static_cast<int32_t>(c.heroes.size()));
        for (size_t k = 0; k < c.heroes.size(); ++k) {
            EXPECT_EQ(b.i32(), c.heroes[k]) << k;
            EXPECT_EQ(b.u8(), k + 1) << "deploy position";
            b.at += 5 * 4;  // level, closeness, star, quality, fight value
        }
    }
}

// The lane battles' end replies, byte for byte (result, fight type, param, stars met, star-condition
// numbers, prizes {no, num, itemType, sweep}, second prizes, shop flag). Against a matched
// opponent (type 11, mode: its role id): a win gives the prize bag of the lane row for the main
// hero's level (25: row 1) at the opponent's difficulty, a loss nothing; each fight spends an
// attempt. The lane-battle stage (type 13) ends as a stage: its stars against the stage row's
// conditions, the world's stage prizes, and the stage recorded in the new stage list (3 stars,
// one challenge fewer, the story seen, the next stage opened).
TEST_F(LocalServers, TheLaneBattleEndsGiveTheirPrizesAndRecordTheStage) {
    using pvetest::Wire;
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + std::min<size_t>(24, reply.size()), reply.end()); };
    auto report = [](uint8_t winSide) {
        return Wire().i32(0).i64(7001).i32(1).u8(1).u8(winSide).str("").i16(-1).i32(0).i32(0).i16(60).i32(0).b;
    };
    {
        GameLink link(root);
        ASSERT_GE(link.fd, 0) << link.servers.output();
        struct Case {
            const char* opponent;
            uint8_t winSide;
            pvetest::Bytes prizes;  // prizeNum and the list
        } cases[] = {
            {"720", 0, Wire().i32(2).str("35000001").i32(1).u8(0).u8(0).str("38100001").i32(2).u8(0).u8(0).b},
            {"722", 0, Wire().i32(2).str("money").i32(5000).u8(1).u8(0).str("38100001").i32(6).u8(0).u8(0).b},
            {"722", 1, Wire().i32(0).b},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.opponent) + (c.winSide == 0 ? " won" : " lost"));
            ASSERT_TRUE(link.Send(0xAA01, Wire().u8(11).u8(1).str(c.opponent).i32(0).b));
            ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xAA02);
            ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xAA07);
            ASSERT_TRUE(link.Send(0xAA09, report(c.winSide)));
            const pvetest::Bytes end = ReadReply(link.fd);
            ASSERT_EQ(IdOf(end), 0xAA06);
            pvetest::Bytes expected = Wire().i32(1).i32(11).str("").str("").str("0,0,0").b;
            expected.insert(expected.end(), c.prizes.begin(), c.prizes.end());
            const pvetest::Bytes tail = Wire().i32(0).i32(0).b;  // no second prizes, no shop notice
            expected.insert(expected.end(), tail.begin(), tail.end());
            EXPECT_EQ(body(end), expected);
        }
        ASSERT_TRUE(link.Send(0xE001, Wire().i32(1).b));
        const pvetest::Bytes opponent = ReadReply(link.fd);
        ASSERT_EQ(IdOf(opponent), 0xE002);
        Body b{opponent};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.u8(), 2) << "three of the five attempts spent";
    }
    GameLink link(root, {"--world", (World().parent_path() / "mutual-stage.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto fight = [&](uint8_t winSide) {
        EXPECT_TRUE(link.Send(0xAA01, Wire().u8(13).u8(1).str("1,1,10108").i32(0).b));
        EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xAA02);
        EXPECT_EQ(IdOf(ReadReply(link.fd)), 0xAA07);
        EXPECT_TRUE(link.Send(0xAA09, report(winSide)));
        return ReadReply(link.fd);
    };
    const pvetest::Bytes lost = fight(1);
    ASSERT_EQ(IdOf(lost), 0xAA06);
    EXPECT_EQ(body(lost), Wire().i32(1).i32(13).str("").str("").str("1,2,3").i32(0).i32(0).i32(0).b);
    const pvetest::Bytes won = fight(0);
    ASSERT_EQ(IdOf(won), 0xAA06);
    EXPECT_EQ(body(won), Wire()
                             .i32(1).i32(13).str("").str("1,2,3").str("1,2,3")
                             .i32(3).str("38100001").i32(2).u8(0).u8(0).str("money").i32(500).u8(1).u8(0)
                             .str("exp").i32(120).u8(2).u8(0)
                             .i32(0).i32(0).b);
    const pvetest::Bytes list = ReadReply(link.fd);
    ASSERT_EQ(IdOf(list), 0xA517);
    // {chapterType, chapterNo, battleNo, starNum, showStory, canFightNum, fightTime, goldNum}
    Wire stages;
    stages.i32(1).i32(9);
    for (int32_t no = 10101; no <= 10107; ++no) stages.u8(1).i16(1).i32(no).u8(3).u8(1).i32(5).i64(0).u8(0);
    stages.u8(1).i16(1).i32(10108).u8(3).u8(1).i32(4).i64(0).u8(0);
    stages.u8(1).i16(1).i32(10109).u8(0).u8(0).i32(5).i64(0).u8(0);
    stages.str("10109");
    EXPECT_EQ(body(list), stages.b);
}

TEST_F(LocalServers, TheDefenceFightsAreAnsweredFromTheWorldFile) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto attempts = [&] {
        EXPECT_TRUE(link.Send(0xE005));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xE006);
        Body b{reply};
        EXPECT_EQ(b.i32(), 1);
        return b.at < reply.size() ? int{reply[b.at]} : -1;  // remainTime, a byte
    };
    auto start = [&](uint8_t type, const std::string& mode) {
        return link.Send(0xAA01, pvetest::Wire().u8(type).u8(1).str(mode).i32(0).b);
    };
    // The into-fight reply's type and mode text, after the start reply's result 1.
    auto intoFight = [&](int32_t type, const std::string& mode) {
        const pvetest::Bytes started = ReadReply(link.fd);
        ASSERT_EQ(IdOf(started), 0xAA02);
        EXPECT_EQ(Body{started}.i32(), 1);
        const pvetest::Bytes into = ReadReply(link.fd);
        ASSERT_EQ(IdOf(into), 0xAA07);
        Body fight{into};
        EXPECT_EQ(fight.i32(), 1);
        fight.at += 8;  // the fight id
        EXPECT_EQ(fight.str(), "");
        EXPECT_EQ(fight.i32(), type);
        EXPECT_EQ(fight.str(), mode);
    };
    auto refused = [&] {
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), 0xAA02);
        EXPECT_EQ(Body{reply}.i32(), 0);
    };
    EXPECT_EQ(attempts(), 3);
    ASSERT_TRUE(start(12, "9"));
    refused();
    ASSERT_TRUE(start(12, "2"));
    intoFight(12, "2,3");
    ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7001).i32(1).u8(1).u8(0).str("2").i16(-1).i32(0).i32(0).i16(600).i32(0).b));
    const pvetest::Bytes end = ReadReply(link.fd);
    ASSERT_EQ(IdOf(end), 0xAA06);
    Body ended{end};
    EXPECT_EQ(ended.i32(), 1);
    EXPECT_EQ(ended.i32(), 12);  // fight type
    EXPECT_EQ(attempts(), 2);
    ASSERT_TRUE(start(10, "1,1,10101"));
    refused();
    ASSERT_TRUE(start(10, "1,1,10109"));
    intoFight(10, "1,1,10109");
    ::close(link.fd);
    link.fd = -1;
    link.servers.ReadUntil([](const std::string& out) {
        return out.find("game server got message 0xE005, answered 0xE006\n") != std::string::npos &&
               out.find("game server got message 0xAA09, answered 0xAA06\n") != std::string::npos;
    });
    EXPECT_NE(link.servers.output().find("game server got message 0xE005, answered 0xE006\n"), std::string::npos)
        << link.servers.output();
}

// A fight's end reply names the star conditions of the stage fought (its row's numbers), won or
// lost; any other fight names none, so a lost boss fight lists no stage's conditions.
TEST_F(LocalServers, AFightsEndNamesStarConditionsOnlyForAStage) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["stages"]["reached"].push_back(
        {{"type", 2}, {"chapter", 1}, {"no", 20101}, {"stars", 0}, {"storySeen", true}, {"challengesLeft", 3}});
    world["worldBoss"] = nlohmann::json::parse(ReadFile(World().parent_path() / "world-boss.json"))["worldBoss"];
    const fs::path file = root / "stars-world.json";
    std::ofstream(file) << world.dump();
    struct Case {
        uint8_t type;
        const char* mode;
        uint8_t winSide;
        const char* starNo;
    } cases[] = {
        {1, "2,1,20101", 1, "4,5,6"},  {1, "2,1,20101", 0, "4,5,6"}, {1, "1,1,10101", 1, "1,2,3"},
        {10, "1,1,10109", 1, "1,2,3"}, {4, "1", 1, "0,0,0"},         {4, "1", 0, "0,0,0"},
        {5, "1", 1, "0,0,0"},          {12, "2", 0, "0,0,0"},        {15, "", 1, "0,0,0"},
        {15, "", 0, "0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " \"" + c.mode + "\" winSide " + std::to_string(c.winSide));
        GameLink link(root, {"--world", file.string()});
        ASSERT_GE(link.fd, 0) << link.servers.output();
        ASSERT_TRUE(link.Send(0xAA01, pvetest::Wire().u8(c.type).u8(1).str(c.mode).i32(0).b));
        const pvetest::Bytes started = ReadReply(link.fd);
        ASSERT_EQ(IdOf(started), 0xAA02);
        ASSERT_EQ(Body{started}.i32(), 1) << link.servers.output();
        ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xAA07);
        ASSERT_TRUE(link.Send(0xAA09, pvetest::Wire().i32(0).i64(7001).i32(1).u8(1).u8(c.winSide).str("").i16(-1).i32(0).i32(0).i16(40).i32(0).b));
        const pvetest::Bytes end = ReadReply(link.fd);
        ASSERT_EQ(IdOf(end), 0xAA06);
        Body b{end};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.i32(), c.type);
        b.str();  // param
        b.str();  // stars met
        EXPECT_EQ(b.str(), c.starNo);
    }
}

// A request no route answers is logged as such.
TEST_F(LocalServers, ARequestWithoutARouteIsLoggedAsUnanswered) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xFC01));
    ASSERT_TRUE(link.servers.ReadUntil([](const std::string& out) {
        return out.find("game server got message 0xFC01, unanswered\n") != std::string::npos;
    })) << link.servers.output();
}

// The body of a reply (after its 24-byte head).
pvetest::Bytes BodyOf(const pvetest::Bytes& reply) {
    return reply.size() < 24 ? pvetest::Bytes{} : pvetest::Bytes(reply.begin() + 24, reply.end());
}

// The road's 0xA007 for one of the world's roles: IP, account, password digest, validation,
// client type, push token, package, role.
pvetest::Bytes LogInBody(int32_t roleId) {
    return pvetest::Wire().i32(0).str("acc").str("").str("").i32(2).str("").str("").i32(roleId).b;
}

// The role's own requests besides the road: each answered by its reply from the run's state
// (golden bodies from the records' layouts), the name and the push settings kept for the run,
// the push setting itself unanswered, and a log-out that lists the roles and ends the log-in.
TEST_F(LocalServers, TheRolesOwnRequestsAreAnsweredAndKeptForTheRun) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA007, LogInBody(31)));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA006);
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
        pvetest::Bytes golden;  // the reply's body; empty: only its result is checked
        int32_t result;
    };
    using B = pvetest::Bytes;
    const Case cases[] = {
        // Name checks (account, name): a name of the account's, the city's or nobody's.
        {0xA003, pvetest::Wire().str("acc").str("Bo").b, 0xA004, {0, 0, 0, 0}, 0},
        {0xA003, pvetest::Wire().str("acc").str("Cai").b, 0xA004, {0, 0, 0, 0}, 0},
        {0xA003, pvetest::Wire().str("acc").str("Zoe").b, 0xA004, {0, 0, 0, 1}, 1},
        // The queue: result 1, account "acc", index 0, num 0, flag 1 (the wait is over).
        {0xA011, pvetest::Wire().str("acc").b, 0xA012, B{0, 0, 0, 1, 0, 3, 'a', 'c', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1},
        // A look at the city's role 40: result 1, role id (long), "Cai", sex 0, fight values 0.
        {0xA021, pvetest::Wire().i64(40).b, 0xA022,
         B{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 40, 0, 3, 'C', 'a', 'i', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {0xA021, pvetest::Wire().i64(99).b, 0xA022, {}, 0},
        // No gift code is known: refused.
        {0xA02E, pvetest::Wire().str("GIFT-1").b, 0xA02F, {0, 0, 0, 0}, 0},
        // Renames: a name taken, too long, then a free one: result 1, the new name.
        {0xA02A, pvetest::Wire().str("Bo").b, 0xA02B, {}, 0},
        {0xA02A, pvetest::Wire().str(std::string(21, 'x')).b, 0xA02B, {}, 0},
        {0xA02A, pvetest::Wire().str("Zoe").b, 0xA02B, B{0, 0, 0, 1, 0, 3, 'Z', 'o', 'e'}, 1},
        // The renamed role's name is taken from now on.
        {0xA003, pvetest::Wire().str("acc").str("Zoe").b, 0xA004, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        EXPECT_EQ(Body{reply}.i32(), c.result);
        if (!c.golden.empty()) {
            EXPECT_EQ(BodyOf(reply), c.golden);
        }
    }

    // The role information carries the new name: result 1, role id 31 (long), "Zoe".
    ASSERT_TRUE(link.Send(0xA019));
    const pvetest::Bytes info = ReadReply(link.fd);
    ASSERT_EQ(IdOf(info), 0xA020);
    Body infoBody{info};
    EXPECT_EQ(infoBody.i32(), 1);
    EXPECT_EQ(infoBody.i32(), 0);  // the long's high half
    EXPECT_EQ(infoBody.i32(), 31);
    EXPECT_EQ(infoBody.str(), "Zoe");

    // Notifications 3 and 5 switched off, 3 on again (no, state 1 on / 2 off): no answer to
    // them; the query lists "5".
    for (const auto& [no, state] : {std::pair{3, 2}, {5, 2}, {3, 1}})
        ASSERT_TRUE(link.Send(0xB303, pvetest::Wire().i32(no).u8(static_cast<uint8_t>(state)).b));
    ASSERT_TRUE(link.Send(0xB301));
    const pvetest::Bytes push = ReadReply(link.fd);
    ASSERT_EQ(IdOf(push), 0xB302) << "the settings get no reply of their own";
    EXPECT_EQ(BodyOf(push), (B{0, 0, 0, 1, 0, 1, '5'}));

    // The log-out: result 1, role 31, the two roles (31 now "Zoe"); a second one is refused.
    ASSERT_TRUE(link.Send(0xA015, pvetest::Wire().i32(31).b));
    const pvetest::Bytes out = ReadReply(link.fd);
    ASSERT_EQ(IdOf(out), 0xA016);
    Body outBody{out};
    EXPECT_EQ(outBody.i32(), 1);
    EXPECT_EQ(outBody.i32(), 31);
    EXPECT_EQ(outBody.i32(), 2);
    EXPECT_EQ(outBody.i32(), 31);
    EXPECT_EQ(outBody.str(), "Zoe");
    ASSERT_TRUE(link.Send(0xA015, pvetest::Wire().i32(31).b));
    const pvetest::Bytes again = ReadReply(link.fd);
    ASSERT_EQ(IdOf(again), 0xA016);
    EXPECT_EQ(Body{again}.i32(), 0) << "no role is logged in any more";
}

// The fight re-entry and return, the escort help and the team's join and invitation: each
// request with its reply (golden bodies from the records' layouts) on the bundled world.
TEST_F(LocalServers, FightReturnsEscortHelpAndTeamInvitationsAreAnswered) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA007, LogInBody(31)));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA006);
    auto exchange = [&link](int32_t request, const pvetest::Bytes& body, int32_t replyId) {
        EXPECT_TRUE(link.Send(request, body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), replyId) << std::hex << request;
        return BodyOf(reply);
    };
    using B = pvetest::Bytes;
    // No fight to re-enter: result 2, fight type 0, no server, no ticket.
    EXPECT_EQ(exchange(0xC017, {}, 0xC018), (B{0, 0, 0, 2, 0, 0, 0, 0, 0}));
    // Back to the city: result 1.
    EXPECT_EQ(exchange(0xC021, {}, 0xC022), (B{0, 0, 0, 1}));
    // A friend asked to escort along refuses: result 1, friend 40, "Cai", help type 2, silver 0;
    // a role not among the friends is refused.
    EXPECT_EQ(exchange(0xAC1C, pvetest::Wire().i32(40).b, 0xAC1D),
              (B{0, 0, 0, 1, 0, 0, 0, 40, 0, 3, 'C', 'a', 'i', 2, 0, 0, 0, 0}));
    EXPECT_EQ(exchange(0xAC1C, pvetest::Wire().i32(50).b, 0xAC1D).at(3), 0);
    // Nobody asked for help: an answer is refused (result 0, helper 0).
    EXPECT_EQ(exchange(0xAC1E, pvetest::Wire().i32(40).u8(1).b, 0xAC1F), (B{0, 0, 0, 0, 0, 0, 0, 0}));
    // No other leader's team is open: result 0, no members.
    EXPECT_EQ(exchange(0xC037, pvetest::Wire().i32(50).b, 0xC038), (B{0, 0, 0, 0, 0, 0, 0, 0}));
    // An invitation needs the role's open team with a place left and a friend.
    EXPECT_EQ(exchange(0xC051, pvetest::Wire().i32(40).b, 0xC054), (B{0, 0, 0, 0}));
    ASSERT_TRUE(link.Send(0xC033));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC034);
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC046);
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xC046);
    EXPECT_EQ(exchange(0xC051, pvetest::Wire().i32(40).b, 0xC054), (B{0, 0, 0, 0})) << "the team is full";
    EXPECT_EQ(exchange(0xC039, pvetest::Wire().i32(732).b, 0xC040).at(3), 1);
    EXPECT_EQ(exchange(0xC051, pvetest::Wire().i32(50).b, 0xC054), (B{0, 0, 0, 0})) << "not a friend";
    EXPECT_EQ(exchange(0xC051, pvetest::Wire().i32(40).b, 0xC054), (B{0, 0, 0, 1}));
}

// The reconnection notice (0xFFFA, a head without body, whose head names the role) is answered
// with its own head for the role logged in, on the connection that replaced the lost one, and
// the role goes on with its state (its tutorial marks, where it walked in the city); before a
// log-in, and for another role, it is not answered.
// The console's "/gm drop" closes the connection after its reply, "/gm silence SECONDS" leaves
// everything unanswered that long, and another command is refused.
TEST_F(LocalServers, TheReconnectionNoticeOfTheRoleLoggedInIsAnsweredAndTheRoleGoesOnWithItsState) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto send = [](int fd, int32_t role, int32_t id, const pvetest::Bytes& body = {}) {
        const pvetest::Bytes payload = pvetest::Cat({pvetest::ClientHead(role, id), body});
        const pvetest::Bytes frame =
            pvetest::Cat({game::BaseMessageHandle::getSendInt(static_cast<int32_t>(payload.size()), "0"), payload});
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };
    auto console = [&](int fd, const char* command) {
        EXPECT_TRUE(send(fd, 31, 0xFF00, pvetest::Wire().str(command).b));
        const pvetest::Bytes reply = ReadReply(fd);
        EXPECT_EQ(IdOf(reply), 0xFF01) << command;
        Body body{reply};
        const int32_t result = body.i32();
        EXPECT_EQ(body.str(), command);
        return result;
    };
    // Replies come in order: the time reply right after a notice means the notice had none.
    auto unanswered = [&](int fd, int32_t role) {
        EXPECT_TRUE(send(fd, role, 0xFFFA));
        EXPECT_TRUE(send(fd, role, 0xFF02));
        return IdOf(ReadReply(fd)) == 0xFF03;
    };
    EXPECT_TRUE(unanswered(link.fd, 31)) << "no role logged in yet";

    // Role 31 logs in and sets its tutorial marks.
    ASSERT_TRUE(send(link.fd, 0, 0xA007, pvetest::Wire().i32(0).str("acc").str("").str("").i32(2).str("").str("").i32(31).b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA006);
    ASSERT_TRUE(send(link.fd, 31, 0xA571, pvetest::Wire().str("1,2,3,9").b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA572);

    // The server closes the connection after the drop's reply.
    EXPECT_EQ(console(link.fd, "/gm drop"), 1);
    uint8_t rest = 0;
    pollfd p{link.fd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    EXPECT_EQ(::read(link.fd, &rest, 1), 0) << "closed by the server";

    const int fd = ConnectTo(GamePort(link.servers, link.addresses));
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(unanswered(fd, 32)) << "another role";
    ASSERT_TRUE(send(fd, 31, 0xFFFA));
    const pvetest::Bytes back = ReadReply(fd);
    EXPECT_EQ(IdOf(back), 0xFFFA);
    ASSERT_EQ(back.size(), 28u) << "the head and its result";
    Body taken{back};
    EXPECT_EQ(taken.i32(), 1) << "taken back";
    // The role's state is the one it left.
    ASSERT_TRUE(send(fd, 31, 0xA573));
    const pvetest::Bytes marks = ReadReply(fd);
    ASSERT_EQ(IdOf(marks), 0xA574);
    Body guide{marks};
    EXPECT_EQ(guide.i32(), 1);
    EXPECT_EQ(guide.str(), "1,2,3,9");

    // Silent for a second: a heartbeat and a request get nothing, the next request after it its
    // reply.
    EXPECT_EQ(console(fd, "/gm silence 1"), 1);
    ASSERT_TRUE(send(fd, 31, 0xFFFF));
    ASSERT_TRUE(send(fd, 31, 0xFF02));
    pollfd q{fd, POLLIN, 0};
    EXPECT_EQ(::poll(&q, 1, 1500), 0) << "nothing answered while silent";
    ASSERT_TRUE(send(fd, 31, 0xFF02));
    EXPECT_EQ(IdOf(ReadReply(fd)), 0xFF03);
    for (const char* refused : {"/gm fly", "/gm silence", "/gm silence -3", "drop now"}) EXPECT_EQ(console(fd, refused), 0);

    // The role walks in the city (a notice); the join after a reconnection (its mark 1) finds it
    // there, another join at the world's point, and a reconnection after that there too.
    ASSERT_TRUE(send(fd, 31, 0xAB00, pvetest::Wire().f32(7.5f).f32(0.25f).f32(-4.0f).b));
    auto joinAt = [&](uint8_t reconnected) {
        EXPECT_TRUE(send(fd, 31, 0xAB04, pvetest::Wire().i32(0).u8(reconnected).b));
        pvetest::Bytes join;
        for (int k = 0; k < 10 && IdOf(join) != 0xAB05; ++k) join = ReadReply(fd);  // the chat pushes aside
        Body b{join};
        b.at += 8 + 4 + 4 + 4 + 8;  // role, scene, scene id, count, the own role's id
        b.str();
        b.i32();  // name, hero
        return std::array<float, 3>{b.f32(), b.f32(), b.f32()};
    };
    EXPECT_EQ(joinAt(1), (std::array<float, 3>{7.5f, 0.25f, -4.0f}));
    EXPECT_EQ(joinAt(0), (std::array<float, 3>{2.0f, 0.0f, 3.0f}));
    EXPECT_EQ(joinAt(1), (std::array<float, 3>{2.0f, 0.0f, 3.0f})) << "placed anew since";
    ::close(fd);

    link.servers.Stop();
    const std::string& out = link.servers.output();
    for (const char* line : {"game server got message 0xFF00, answered 0xFF01\n",
                             "game server got message 0xFFFA, answered 0xFFFA\n",
                             "game server got message 0xFF02, not answered: the server is silent\n",
                             "local-servers:   0xFF02 x4 -> 0xFF03 (1 while silent)\n",
                             "local-servers: 2 unanswered\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

// The world's chat lines and bulletin come once to a role, after its first join of the city: a
// join after a fight or a reconnection brings none again.
TEST_F(LocalServers, TheWorldsChatLinesComeOncePerRoleNotOnEveryJoin) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    ASSERT_TRUE(link.Send(0xA007, pvetest::Wire().i32(0).str("acc").str("").str("").i32(2).str("").str("").i32(31).b));
    ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA006);
    std::vector<int32_t> pushed;
    for (uint8_t reconnected : {0, 1, 0}) {
        ASSERT_TRUE(link.Send(0xAB04, pvetest::Wire().i32(0).u8(reconnected).b));
        ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xAB05);
        // The pushes follow the join within a second; the time reply closes what came.
        ::usleep(1500 * 1000);
        ASSERT_TRUE(link.Send(0xFF02));
        for (pvetest::Bytes r = ReadReply(link.fd); IdOf(r) != 0xFF03; r = ReadReply(link.fd)) {
            ASSERT_FALSE(r.empty());
            pushed.push_back(IdOf(r));
        }
        pushed.push_back(0);  // the join's end
    }
    EXPECT_EQ(pushed, (std::vector<int32_t>{0xD002, 0xD002, 0xD004, 0, 0, 0}));
}

// The phone binding's report earns the phone gift: the next gift query shows it claimable, a
// claim takes it (once).
TEST_F(LocalServers, ThePhoneBindingReportMakesThePhoneGiftClaimable) {
    GameLink link(root);
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto state = [&] {
        EXPECT_TRUE(link.Send(0xB101, pvetest::Wire().u8(2).b));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xB102);
        Body b{reply};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.u8(), 2);
        return b.u8();
    };
    EXPECT_EQ(state(), 0) << "not earned";
    ASSERT_TRUE(link.Send(0xB109));  // the binding report, head only, no reply
    EXPECT_EQ(state(), 1) << "claimable";
    ASSERT_TRUE(link.Send(0xB103, pvetest::Wire().u8(2).b));
    const pvetest::Bytes claim = ReadReply(link.fd);
    ASSERT_EQ(IdOf(claim), 0xB104);
    EXPECT_EQ(Body{claim}.i32(), 1);
    ASSERT_TRUE(link.Send(0xB109));
    EXPECT_EQ(state(), 2) << "taken, not earned again";
}

// An App Store receipt for the 10-gold pack (0.99, Tag2 1: "额外赠送10元宝" on its first
// purchase) credits its gold and the offer's once, keeps the price's fraction in the total
// charged (999.5 + 0.99 reaches VIP 3 at 1000), marks the offer used and earns the first-recharge
// gift; a second purchase brings the pack's gold alone and adds its 0.99.
TEST_F(LocalServers, AnAppStoreReceiptCreditsTheOfferOnceAndThePriceWithItsFraction) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["recharge"]["totalCharge"] = 999.5;
    world["activities"]["firstCharge"] = 0;
    const fs::path file = root / "appstore.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    const struct {
        const char* transaction;
        const char* receipt;  // {"product_id":"local.gold.10","quantity":1,"transaction_id":...}
        uint8_t vip;
        int32_t total;
        const char* used;  // the first-charge offers used
        const char* told;
    } cases[] = {
        {"TX-1", "eyJwcm9kdWN0X2lkIjoibG9jYWwuZ29sZC4xMCIsInF1YW50aXR5IjoxLCJ0cmFuc2FjdGlvbl9pZCI6IlRYLTEifQ==", 3, 1000, "8,9",
         "transaction TX-1 credited 20 gold; charged 1000.49 in all, VIP 3\n"},
        {"TX-2", "eyJwcm9kdWN0X2lkIjoibG9jYWwuZ29sZC4xMCIsInF1YW50aXR5IjoxLCJ0cmFuc2FjdGlvbl9pZCI6IlRYLTIifQ==", 3, 1001, "8,9",
         "transaction TX-2 credited 10 gold; charged 1001.48 in all, VIP 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transaction);
        ASSERT_TRUE(link.Send(0xA043, pvetest::Wire().str("local.gold.10").i32(1).str(c.receipt).str(c.transaction).b));
        const pvetest::Bytes verified = ReadReply(link.fd);
        ASSERT_EQ(IdOf(verified), 0xA044);
        Body v{verified};
        EXPECT_EQ(v.i32(), 1);
        EXPECT_EQ(v.str(), c.transaction);
        ASSERT_EQ(IdOf(ReadReply(link.fd)), 0xA020);
        const pvetest::Bytes list = ReadReply(link.fd);
        ASSERT_EQ(IdOf(list), 0xA582);
        Body l{list};
        EXPECT_EQ(l.i32(), 1);
        l.at += 2;  // card type, extra bought
        EXPECT_EQ(l.u8(), c.vip);
        EXPECT_EQ(l.i32(), c.total);
        l.str();  // the VIP gifts taken
        EXPECT_EQ(l.str(), c.used);
        ASSERT_TRUE(link.servers.ReadUntil([&](const std::string& out) { return out.find(c.told) != std::string::npos; }))
            << link.servers.output();
    }
    ASSERT_TRUE(link.Send(0xB101, pvetest::Wire().u8(1).b));
    const pvetest::Bytes gift = ReadReply(link.fd);
    ASSERT_EQ(IdOf(gift), 0xB102);
    EXPECT_EQ(pvetest::Bytes(gift.begin() + 24, gift.end()), (pvetest::Bytes{0, 0, 0, 1, 1, 1})) << "the first-recharge gift claimable";
}

// A store's refresh time is on the server's clock (set hours off the real one by the world boss's
// clock: a refresh time of the real clock may lie in the server's past, and the client would ask
// again and again) and kept from answer to answer; once it passes the goods come back and the
// next is a period on.
TEST_F(LocalServers, AStoresRefreshTimeIsTheServersAndKeptUntilItPasses) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    const int64_t real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const int64_t minute = (real + (8 + 6) * 3600000LL) % 86400000LL / 60000;
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(minute / 60), static_cast<int>(minute % 60));
    world["worldBoss"] = {{"clock", clock}, {"npc", 40000010}, {"hp", 500000}, {"allHp", 5000000}, {"growth", 3},
                          {"level", 30}, {"rank", 5}, {"bestHurt", 7}, {"todayHurt", 6},
                          {"nextChallengeIn", 600}, {"cooldown", 60}, {"resetPrice", 20}};
    world["shops"]["stores"] = nlohmann::json::parse(R"([{ "storeType": 4, "currencyType": 1, "currencyNum": 0,
        "refreshIn": 3600, "refreshCost": 20, "items": [ { "id": 7, "itemNo": 38100001, "itemNum": 1, "costType": 1, "costNum": 40 } ] },
        { "storeType": 5, "currencyType": 1, "currencyNum": 0,
        "refreshIn": 1, "refreshCost": 20, "items": [ { "id": 8, "itemNo": 38100001, "itemNum": 1, "costType": 1, "costNum": 40 } ] }])");
    const fs::path file = root / "stores.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    auto i64 = [](Body& b) { return int64_t(uint64_t(uint32_t(b.i32())) << 32 | uint32_t(b.i32())); };
    auto serverNow = [&] {
        EXPECT_TRUE(link.Send(0xFF02));
        const pvetest::Bytes time = ReadReply(link.fd);
        EXPECT_EQ(IdOf(time), 0xFF03);
        Body t{time};
        t.i32();
        return i64(t);
    };
    // The store's refresh time.
    auto store = [&](uint8_t type) {
        EXPECT_TRUE(link.Send(0xA101, {type}));
        const pvetest::Bytes reply = ReadReply(link.fd);
        EXPECT_EQ(IdOf(reply), 0xA102);
        Body b{reply};
        b.at = 30 + 8;  // result, type, currency, its amount
        return i64(b);
    };
    const int64_t now = serverNow();
    EXPECT_GT(std::abs(now - real), 5 * 3600000LL) << "the server's clock is hours off the real one";
    const int64_t first = store(4);
    EXPECT_GE(first - now, 3599'000);
    EXPECT_LE(first - now, 3601'000);
    ::usleep(1100 * 1000);
    EXPECT_EQ(store(4), first) << "kept, not pushed on by the next answer";

    const int64_t shortOne = store(5);
    EXPECT_GT(shortOne, now);
    ASSERT_TRUE(link.Send(0xA105, pvetest::Wire().u8(5).i32(8).b));
    const pvetest::Bytes bought = ReadReply(link.fd);
    ASSERT_EQ(IdOf(bought), 0xA106);
    EXPECT_EQ(Body{bought}.i32(), 1);
    ASSERT_TRUE(link.Send(0xA105, pvetest::Wire().u8(5).i32(8).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 0) << "sold out";
    ::usleep(1200 * 1000);
    const int64_t later = serverNow();
    const int64_t next = store(5);
    EXPECT_GT(next, later) << "ahead of the server's time";
    EXPECT_EQ((next - shortOne) % 1000, 0) << "whole periods on";
    ASSERT_TRUE(link.Send(0xA105, pvetest::Wire().u8(5).i32(8).b));
    EXPECT_EQ(Body{ReadReply(link.fd)}.i32(), 1) << "the refresh brought the goods back";
}

// The shops of a world file: the normal store's offer with its refresh time ahead of the server
// clock, a purchase from it, and gold purchases of stamina up to the day's allowance.
TEST_F(LocalServers, StoreQueriesAndGoldPurchasesAreAnsweredFromTheWorldFile) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["shops"]["stores"] = nlohmann::json::parse(R"([{ "storeType": 4, "currencyType": 2, "currencyNum": 0,
        "refreshIn": 12, "refreshCost": 20, "items": [ { "id": 7, "itemNo": 38100001, "itemNum": 1, "costType": 2, "costNum": 40 } ] }])");
    world["shops"]["stamina"] = {{"price", 50}, {"gain", 120}, {"allowance", 1}};
    std::ofstream(root / "shops.json") << world.dump();
    GameLink link(root, {"--world", (root / "shops.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();

    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_TRUE(link.Send(0xA101, {/*storeType*/ 4}));
    pvetest::Bytes reply = ReadReply(link.fd);
    ASSERT_EQ(IdOf(reply), 0xA102);
    // result, storeType, currencyType, currencyNum (the role's gold), refreshTime, buyNum, count, the slot.
    Body body{reply};
    EXPECT_EQ(body.i32(), 1);
    ASSERT_GE(reply.size(), 24u + 6 + 16);
    EXPECT_EQ(reply[28], 4);
    EXPECT_EQ(reply[29], 2);
    body.at = 30;
    const int64_t gold = int64_t{body.i32()} << 32 | static_cast<uint32_t>(body.i32());
    EXPECT_EQ(gold, 500);
    const int64_t refresh = int64_t{body.i32()} << 32 | static_cast<uint32_t>(body.i32());
    EXPECT_GE(refresh - now, 11'000);
    EXPECT_LE(refresh - now, 13'000);
    EXPECT_EQ(body.i32(), 0) << "refreshes bought";
    EXPECT_EQ(body.i32(), 1) << "one slot";
    EXPECT_EQ(body.i32(), 7) << "its id";

    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
        int32_t result;
    };
    const Case cases[] = {
        {0xA105, pvetest::Wire().u8(4).i32(7).b, 0xA106, 1},
        {0xA105, pvetest::Wire().u8(4).i32(7).b, 0xA106, 0},  // sold out
        {0xD108, pvetest::Wire().u8(2).u8(0).b, 0xD109, 1},   // stamina
        {0xD108, pvetest::Wire().u8(2).u8(0).b, 0xD109, 0},   // the day's allowance used
        {0xD110, pvetest::Wire().u8(1).b, 0xD111, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body b{reply};
        EXPECT_EQ(b.i32(), c.result);
        if (c.request == 0xD108 && c.result == 1) {  // buyType, count 0, source type 3 (stamina) +120
            ASSERT_EQ(reply.size(), 24u + 4 + 1 + 4 + 1 + 4);
            EXPECT_EQ(reply[28], 2);
            EXPECT_EQ(reply[33], 3);
            b.at = 34;
            EXPECT_EQ(b.i32(), 120);
        }
    }
    ASSERT_TRUE(link.servers.ReadUntil([](const std::string& out) {
        return out.find("game server got message 0xD110") != std::string::npos;
    })) << link.servers.output();
}

// A store's paid refreshes cost their own prices (the last one repeating) and are followed by the
// new offer; a temporary shop carries its leave time; silver purchases take their multipliers in
// turn and pay out the multiplied silver.
TEST_F(LocalServers, RefreshPricesLeaveTimesAndSilverMultipliersComeFromTheWorldFile) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["shops"]["stores"] = nlohmann::json::parse(R"([{ "storeType": 7, "currencyType": 2, "currencyNum": 0,
        "refreshIn": 0, "refreshCost": 0, "leaveIn": 60, "refreshPrices": [ { "price": 10 }, { "price": 30 } ],
        "items": [ { "id": 7, "itemNo": 38100001, "itemNum": 1, "costType": 2, "costNum": 40 } ] }])");
    world["shops"]["money"] = {{"price", 20}, {"gain", 10000}, {"allowance", 5}};
    world["shops"]["moneyBatch"] = 2;
    world["shops"]["moneyMuls"] = nlohmann::json::parse(R"([ { "mul": 1 }, { "mul": 2.5 } ])");
    std::ofstream(root / "shops.json") << world.dump();
    GameLink link(root, {"--world", (root / "shops.json").string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();

    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (int32_t price : {10, 30, 30}) {
        SCOPED_TRACE(price);
        ASSERT_TRUE(link.Send(0xA103, pvetest::Wire().i32(7).b));
        const pvetest::Bytes paid = ReadReply(link.fd);
        ASSERT_EQ(IdOf(paid), 0xA104);
        Body b{paid};
        EXPECT_EQ(b.i32(), 1);
        EXPECT_EQ(b.i32(), 7);
        b.at += 1;  // gold
        EXPECT_EQ(b.i32(), -price);
        const pvetest::Bytes offer = ReadReply(link.fd);
        ASSERT_EQ(IdOf(offer), 0xA102) << "the new offer follows";
        Body o{offer};
        EXPECT_EQ(o.i32(), 1);
        // The leave time closes the record, after the one slot.
        o.at = offer.size() - 8;
        const int64_t leave = int64_t{o.i32()} << 32 | static_cast<uint32_t>(o.i32());
        EXPECT_GE(leave - now, 59'000);
        EXPECT_LE(leave - now, 70'000);
    }
    ASSERT_TRUE(link.Send(0xD108, pvetest::Wire().u8(1).u8(1).b));
    const pvetest::Bytes bought = ReadReply(link.fd);
    ASSERT_EQ(IdOf(bought), 0xD109);
    Body b{bought};
    EXPECT_EQ(b.i32(), 1);
    b.at = bought.size() - 4;
    EXPECT_EQ(b.i32(), 10000 + 25000) << "the silver of both, the second multiplied";
}

}  // namespace

namespace {

// The world map answered from a world file: entering it (the own role at the world's point with
// its protection, then the map NPCs in view) and the players around a point laid by hand.
TEST_F(LocalServers, TheWorldMapIsEnteredAndThePlayersAroundAPointAnsweredFromTheWorldFile) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["worldMap"] = {{"at", {{"x", -10}, {"z", 20}}},
                         {"protection", 30},
                         {"view", 10},
                         {"players", {{{"roleId", 50}, {"name", "Fen"}, {"heroNo", 30000002}, {"level", 12},
                                       {"x", 3}, {"z", 4}, {"status", 4}, {"protection", 0}},
                                      {{"roleId", 51}, {"name", "Gus"}, {"heroNo", 30000004}, {"level", 9},
                                       {"x", 50}, {"z", 50}, {"status", 0}, {"protection", 0}}}},
                         {"npcs", {2}}};
    const fs::path file = root / "map-world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        return ::write(fd, frame.data(), frame.size()) == static_cast<ssize_t>(frame.size());
    };

    ASSERT_TRUE(send(0xAC04, {}));
    const pvetest::Bytes entered = ReadReply(fd);
    ASSERT_EQ(IdOf(entered), 0xAC05);
    // One role: 31 "Ann", hero 30000001, race 1, at (-10, 20), status 2, fight value 1000,
    // 30 s of protection, no cart, no guild, level 1, no equipment.
    const pvetest::Bytes own = pvetest::Cat(
        {pvetest::Wire().i32(1).i32(31).str("Ann").i32(30000001).u8(1).f32(-10).f32(20).u8(2).i32(1000).i16(30).u8(0).str("").i32(1).str("").b});
    EXPECT_EQ(pvetest::Bytes(entered.begin() + 24, entered.end()), own);
    const pvetest::Bytes npcs = ReadReply(fd);
    ASSERT_EQ(IdOf(npcs), 0xAC0C);
    EXPECT_EQ(pvetest::Bytes(npcs.begin() + 24, npcs.end()), pvetest::Wire().str("2").b);
    // Then the world's map mines: result 1, no id list, two mines, each opened when the run
    // started (its 8 bytes of createTime passed over here).
    const pvetest::Bytes mines = ReadReply(fd);
    ASSERT_EQ(IdOf(mines), 0xB204);
    const pvetest::Bytes body(mines.begin() + 24, mines.end());
    const pvetest::Bytes head = pvetest::Wire().i32(1).str("").i32(2).b;
    const pvetest::Bytes first = pvetest::Wire().i32(5).i32(205).i32(1).b, second = pvetest::Wire().i32(7).i32(206).i32(2).b;
    ASSERT_EQ(body.size(), head.size() + 2 * (first.size() + 8 + 4));
    size_t at = 0;
    auto take = [&](size_t n) {
        pvetest::Bytes part(body.begin() + static_cast<std::ptrdiff_t>(at), body.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return part;
    };
    EXPECT_EQ(take(head.size()), head);
    EXPECT_EQ(take(first.size()), first);
    take(8);
    EXPECT_EQ(take(4), pvetest::Wire().i32(1).b) << "one occupier";
    EXPECT_EQ(take(second.size()), second);
    take(8);
    EXPECT_EQ(take(4), pvetest::Wire().i32(0).b);

    // Around (2, 3): Fen at (3, 4) is within 10, Gus at (50, 50) is not. Fen escorts without a
    // cart kind in the file: the plain cart (1).
    ASSERT_TRUE(send(0xAC15, {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00}));
    const pvetest::Bytes around = ReadReply(fd);
    ASSERT_EQ(IdOf(around), 0xAC16);
    EXPECT_EQ(pvetest::Bytes(around.begin() + 24, around.end()),
              pvetest::Wire().i32(1).str("").i32(1).i32(50).str("Fen").i32(30000002).u8(1).f32(3).f32(4).u8(4)
                  .i32(12000).i16(0).u8(1).str("").i32(12).str("").b);
    ::close(fd);
}

}  // namespace

namespace {

// The escort answered from a world file: the state, a start laid by hand, an end before the
// route's time refused, the start refused while one runs.
TEST_F(LocalServers, AnEscortStartIsAnsweredFromTheWorldFileAndItsEndWaitsForTheRoute) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["escort"] = {{"escortsLeft", 2}, {"robberiesLeft", 1}, {"cart", 4}, {"freeRefreshes", 0}, {"refreshes", 1},
                       {"refreshPrice", 10}, {"bestCartPrice", 100}, {"silver", 700}, {"routeSeconds", 3600}};
    const fs::path file = root / "escort-world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto ask = [fd](int32_t id) {
        const pvetest::Bytes frame = ClientFrame(id);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        return ReadReply(fd);
    };
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + 24, reply.end()); };

    const pvetest::Bytes state = ask(0xAC25);
    ASSERT_EQ(IdOf(state), 0xAC26);
    EXPECT_EQ(body(state), (pvetest::Bytes{0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x04, 0x02, 0x01}));
    const pvetest::Bytes started = ask(0xAC23);
    ASSERT_EQ(IdOf(started), 0xAC24);
    EXPECT_EQ(body(started), (pvetest::Bytes{0x00, 0x00, 0x00, 0x01, 0x04}));
    const pvetest::Bytes again = ask(0xAC23);
    ASSERT_EQ(IdOf(again), 0xAC24);
    EXPECT_NE(Body{again}.i32(), 1) << "one escort at a time";
    const pvetest::Bytes early = ask(0xAC20);
    ASSERT_EQ(IdOf(early), 0xAC21);
    EXPECT_NE(Body{early}.i32(), 1) << "the route has not had its time";
    ::close(fd);
}

}  // namespace

namespace {

// Looks at the world's map players: an escorting one's cart with the file's silver and robberies,
// a free one's cart refused; a player check of one on the map and of one who is not.
TEST_F(LocalServers, LooksAtMapPlayersAreAnsweredFromTheirWorldFileEntries) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["roleChecks"] = {{"cartSilver", 700}, {"cartRobberiesLeft", 1}};
    const fs::path file = root / "checks-world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto ask = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        return ReadReply(fd);
    };
    auto body = [](const pvetest::Bytes& reply) { return pvetest::Bytes(reply.begin() + 24, reply.end()); };

    // Gus (51) escorts cart 2 at level 9: result, id, name, fight value, cart, robberies left,
    // level, hero, silver, then no helper (id 0, "", 0, 0).
    const pvetest::Bytes cart = ask(0xAC28, pvetest::Wire().i32(51).b);
    ASSERT_EQ(IdOf(cart), 0xAC29);
    EXPECT_EQ(body(cart), pvetest::Wire().i32(1).i32(51).str("Gus").i32(9000).u8(2).u8(1).i16(9).i32(30000004).i32(700)
                              .i32(0).str("").i32(0).i16(0).b);
    const pvetest::Bytes free = ask(0xAC28, pvetest::Wire().i32(50).b);
    ASSERT_EQ(IdOf(free), 0xAC29);
    EXPECT_NE(Body{free}.i32(), 1) << "Fen pulls no cart";

    const pvetest::Bytes fen = ask(0xAB07, pvetest::Wire().i32(50).i32(0).b);
    ASSERT_EQ(IdOf(fen), 0xAB08);
    const pvetest::Bytes head = pvetest::Wire().i32(1).i32(50).str("Fen").b;
    const pvetest::Bytes fenBody = body(fen);
    ASSERT_GE(fenBody.size(), head.size());
    EXPECT_EQ(pvetest::Bytes(fenBody.begin(), fenBody.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    const pvetest::Bytes nobody = ask(0xAB07, pvetest::Wire().i32(99).i32(0).b);
    ASSERT_EQ(IdOf(nobody), 0xAB08);
    EXPECT_NE(Body{nobody}.i32(), 1) << "not on the map";
    ::close(fd);
}

}  // namespace

namespace {

// The own mines laid by hand and answered from a world file: one held, one ended with its reward
// waiting, a defence record; the reward given once; the mines' red points after the list, the
// records looked at and the reward.
TEST_F(LocalServers, TheOwnMinesAreAnsweredFromTheWorldFileAndARewardIsGivenOnce) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["mines"] = {{"made", 2}, {"limit", 5}, {"bought", 1}, {"buyPrice", 20},
                      {"onMap", {{{"mineId", 5}, {"position", 5}, {"mineNo", 1}, {"occupiers", 1}},
                                 {{"mineId", 7}, {"position", 7}, {"mineNo", 2}, {"occupiers", 0}}}},
                      {"own", {{{"mineId", 5}, {"pointId", 1}, {"minutesLeft", 60}},
                               {{"mineId", 7}, {"pointId", 2}, {"minutesLeft", 0}}}},
                      {"reward", {{{"itemNo", 38100001}, {"count", 2}}}},
                      {"records", {{{"mineNo", 1}, {"position", 5}, {"fightResult", 2}, {"attackName", "Bob"},
                                    {"attackHeroNo", 30000002}, {"attackLevel", 12}, {"getNum", 20}, {"minutesAgo", 30}}}}};
    const fs::path file = root / "mine-world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto ask = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        return ReadReply(fd);
    };

    const pvetest::Bytes own = ask(0xB201, {});
    ASSERT_EQ(IdOf(own), 0xB202);
    Body b{own};
    EXPECT_EQ(b.i32(), 1);
    EXPECT_EQ(b.i32(), 2) << "robberies made";
    EXPECT_EQ(b.i32(), 5);
    EXPECT_EQ(b.i32(), 1);
    EXPECT_EQ(b.str(), "");
    EXPECT_EQ(b.i32(), 1) << "one held";
    EXPECT_EQ(b.i32(), 5) << "mine 5";
    b.at += 4 + 4 + 8;      // position, row, since
    EXPECT_EQ(b.i32(), 0);  // no heroes
    EXPECT_EQ(b.i32(), 1) << "point 1";
    EXPECT_EQ(b.i32(), 31);
    EXPECT_EQ(b.str(), "Ann");
    EXPECT_EQ(b.i32(), 25) << "the role's level: its main hero's";
    b.at += 4 + 4 + 8 + 8;
    EXPECT_EQ(b.i32(), 0);  // no helpers
    EXPECT_EQ(b.i32(), 1) << "one ended";
    EXPECT_EQ(b.i32(), 7) << "mine 7";
    b.at += 4 + 4 + 8 + 4;  // position, row, since, no heroes
    b.at += 4 + 4;          // point, role
    b.str();
    b.at += 4 + 4 + 4 + 8 + 8 + 4;
    EXPECT_EQ(b.i32(), 1) << "one record";
    EXPECT_EQ(b.i32(), 5) << "at place 5";
    EXPECT_EQ(b.i32(), 1) << "of a copper mine";
    constexpr int32_t kReward = 1 << 23, kRecords = 1 << 24;
    auto dots = [fd] {
        const pvetest::Bytes pushed = ReadReply(fd);
        EXPECT_EQ(IdOf(pushed), 0xA032);
        Body d{pushed};
        EXPECT_EQ(d.i32(), 1);
        return d.i32();
    };
    EXPECT_EQ(dots(), kReward | kRecords) << "a reward waits, a record is new";
    const pvetest::Bytes looked = ClientFrame(0xB229, {});
    EXPECT_EQ(::write(fd, looked.data(), looked.size()), static_cast<ssize_t>(looked.size()));
    EXPECT_EQ(dots(), kReward) << "the records looked at";

    const pvetest::Bytes prize = ask(0xB211, pvetest::Wire().i32(7).i32(2).b);
    ASSERT_EQ(IdOf(prize), 0xB212);
    Body p{prize};
    EXPECT_EQ(p.i32(), 1);
    EXPECT_EQ(p.i32(), 7);
    EXPECT_EQ(p.i32(), 2);
    EXPECT_EQ(p.i32(), 1) << "one prize";
    EXPECT_EQ(p.str(), "38100001");
    EXPECT_EQ(p.i32(), 2);
    EXPECT_EQ(dots(), 0) << "the reward taken";
    const pvetest::Bytes again = ask(0xB211, pvetest::Wire().i32(7).i32(2).b);
    EXPECT_NE(Body{again}.i32(), 1) << "given once";
    ::close(fd);
}

// The mine fights of the shipped world, laid out by hand: an occupation of a mine the role holds
// is refused, one of another map mine starts against the guards of "mines.fights", is reported
// won and leaves the mine held with the line-up (pushed, then listed); a robbery brings the
// defending sides after the own one and counts a robbery; a changed line-up of the new mine
// comes back, a help is refused (nobody else occupies a local mine).
TEST_F(LocalServers, TheMineFightsStartFromTheWorldFileAndAWonOccupationIsHeld) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", World().string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto send = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    };
    const pvetest::Bytes lineUp = pvetest::Wire().i32(2).i32(31).i32(11).u8(1).i32(31).i32(13).u8(2).b;
    auto start = [&](uint8_t type, const std::string& mode) {
        send(0xAA01, pvetest::Cat({pvetest::Wire().u8(type).u8(1).str(mode).b, lineUp}));
        return ReadReply(fd);
    };
    const pvetest::Bytes held = start(18, "5,0");
    ASSERT_EQ(IdOf(held), 0xAA02);
    EXPECT_EQ(Body{held}.i32(), 0) << "mine 5 is held already";
    const pvetest::Bytes started = start(18, "7,0");
    ASSERT_EQ(IdOf(started), 0xAA02);
    EXPECT_EQ(Body{started}.i32(), 1);
    const pvetest::Bytes into = ReadReply(fd);
    ASSERT_EQ(IdOf(into), 0xAA07);
    Body fight{into};
    EXPECT_EQ(fight.i32(), 1);
    fight.at += 8;
    EXPECT_EQ(fight.str(), "");
    EXPECT_EQ(fight.i32(), 18);
    EXPECT_EQ(fight.str(), "50000057") << "the guard group";
    EXPECT_EQ(fight.i32(), 1) << "the own side alone";
    EXPECT_EQ(fight.i32(), 0);

    send(0xAA09, pvetest::Wire().i32(0).i64(7001).i32(1).u8(1).u8(0).str("").i16(-1).i32(0).i32(0).i16(0).i32(0).b);
    const pvetest::Bytes end = ReadReply(fd);
    ASSERT_EQ(IdOf(end), 0xAA06);
    Body ended{end};
    EXPECT_EQ(ended.i32(), 1);
    EXPECT_EQ(ended.i32(), 18);
    const pvetest::Bytes pushed = ReadReply(fd);
    ASSERT_EQ(IdOf(pushed), 0xB218);
    Body push{pushed};
    EXPECT_EQ(push.i32(), 1);
    push.at += 12;
    EXPECT_EQ(push.str(), "");
    EXPECT_EQ(push.i32(), 1) << "the occupation won";
    EXPECT_EQ(push.i32(), 7);

    send(0xB201, {});
    const pvetest::Bytes own = ReadReply(fd);
    ASSERT_EQ(IdOf(own), 0xB202);
    EXPECT_EQ(IdOf(ReadReply(fd)), 0xA032) << "the mines' red points follow";
    Body b{own};
    b.at += 16;
    EXPECT_EQ(b.str(), "");
    ASSERT_EQ(b.i32(), 2) << "mine 5 and the one won";
    b.at += 4 + 4 + 4 + 8;  // mine 5: id, position, row, since
    EXPECT_EQ(b.i32(), 0);
    b.at += 4 + 4;          // point, role
    b.str();
    b.at += 4 + 4 + 4 + 8 + 8;
    EXPECT_EQ(b.i32(), 0);
    EXPECT_EQ(b.i32(), 7);
    b.at += 4 + 4 + 8;
    ASSERT_EQ(b.i32(), 2) << "the line-up of the start";
    EXPECT_EQ(b.u8(), 1);
    EXPECT_EQ(b.i32(), 11);
    EXPECT_EQ(b.u8(), 2);
    EXPECT_EQ(b.i32(), 13);

    const pvetest::Bytes robbed = start(19, "7,1001");
    ASSERT_EQ(IdOf(robbed), 0xAA02);
    EXPECT_EQ(Body{robbed}.i32(), 1);
    const pvetest::Bytes robbery = ReadReply(fd);
    ASSERT_EQ(IdOf(robbery), 0xAA07);
    Body r{robbery};
    EXPECT_EQ(r.i32(), 1);
    r.at += 8;
    r.str();
    EXPECT_EQ(r.i32(), 19);
    EXPECT_EQ(r.str(), "7,1001");
    EXPECT_EQ(r.i32(), 4) << "the own side and three defending ones";
    const pvetest::Bytes noOccupier = start(19, "7,0");
    EXPECT_EQ(Body{noOccupier}.i32(), 0);

    send(0xB223, pvetest::Cat({pvetest::Wire().i32(7).i32(31).b, pvetest::Wire().i32(1).i32(31).i32(12).u8(3).b}));
    const pvetest::Bytes changed = ReadReply(fd);
    ASSERT_EQ(IdOf(changed), 0xB224);
    Body c{changed};
    EXPECT_EQ(c.i32(), 1);
    EXPECT_EQ(c.i32(), 7);
    c.at += 4 + 4 + 8;
    ASSERT_EQ(c.i32(), 1);
    EXPECT_EQ(c.u8(), 3);
    EXPECT_EQ(c.i32(), 12);
    send(0xB223, pvetest::Cat({pvetest::Wire().i32(6).i32(31).b, pvetest::Wire().i32(1).i32(31).i32(12).u8(3).b}));
    EXPECT_EQ(Body{ReadReply(fd)}.i32(), 0) << "no occupation of mine 6";
    send(0xB221, pvetest::Cat({pvetest::Wire().i32(1).i32(7).i32(1001).b, lineUp}));
    const pvetest::Bytes help = ReadReply(fd);
    ASSERT_EQ(IdOf(help), 0xB222);
    EXPECT_EQ(Body{help}.i32(), 0);
    ::close(fd);
    servers.ReadUntil([](const std::string& out) { return out.find("0xB221, answered 0xB222") != std::string::npos; });
    EXPECT_NE(servers.output().find("local-servers: 0xAA01 fight type 18, mode \"7,0\"\n"), std::string::npos)
        << servers.output();
}

// The other roles' occupations of the shipped world (Bob at mine 7): listed at their mine and
// among the mines to rob, looked at (his main hero; a role not there refused); the own mine 5
// invites its guild and is dropped once (the reply, then the push naming it); the way back from
// a world-map fight enters the map again.
TEST_F(LocalServers, OtherRolesOccupationsAreListedLookedAtAndTheOwnMineIsDropped) {
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", World().string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto ask = [fd](int32_t id, const pvetest::Bytes& body) {
        const pvetest::Bytes frame = ClientFrame(id, body);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        return ReadReply(fd);
    };
    // An occupier: point, role, name, level, hero, fight value (then times and helpers).
    auto occupier = [](Body& b, int32_t roleId, const std::string& name) {
        b.i32();
        EXPECT_EQ(b.i32(), roleId);
        EXPECT_EQ(b.str(), name);
        EXPECT_EQ(b.i32(), 12) << "level";
        EXPECT_EQ(b.i32(), 30000002) << "hero";
        EXPECT_EQ(b.i32(), 12000) << "fight value";
    };

    const pvetest::Bytes at7 = ask(0xB205, pvetest::Wire().i32(7).b);
    ASSERT_EQ(IdOf(at7), 0xB206);
    Body d{at7};
    EXPECT_EQ(d.i32(), 1);
    ASSERT_EQ(d.i32(), 1) << "Bob alone: the own occupation of mine 7 has ended";
    occupier(d, 1001, "Bob");

    const pvetest::Bytes loot = ask(0xB209, {});
    ASSERT_EQ(IdOf(loot), 0xB210);
    Body l{loot};
    EXPECT_EQ(l.i32(), 1);
    ASSERT_EQ(l.i32(), 1);
    EXPECT_EQ(l.i32(), 7) << "mine 7";
    l.at += 4 + 4 + 8;     // position, row, since
    EXPECT_EQ(l.i32(), 0);  // no heroes
    occupier(l, 1001, "Bob");

    const pvetest::Bytes look = ask(0xB213, pvetest::Wire().i32(7).i32(1001).i32(0).b);
    ASSERT_EQ(IdOf(look), 0xB214);
    Body k{look};
    EXPECT_EQ(k.i32(), 1);
    EXPECT_EQ(k.i32(), 1001);
    EXPECT_EQ(k.str(), "Bob");
    EXPECT_NE(Body{ask(0xB213, pvetest::Wire().i32(7).i32(1002).i32(0).b)}.i32(), 1) << "nobody else at mine 7";

    const pvetest::Bytes invited = ask(0xB225, pvetest::Wire().i32(5).i32(0).b);
    ASSERT_EQ(IdOf(invited), 0xB226);
    Body v{invited};
    EXPECT_EQ(v.i32(), 1);
    EXPECT_EQ(v.i32(), 5);
    EXPECT_EQ(v.i32(), 0) << "the guild";
    EXPECT_NE(Body{ask(0xB225, pvetest::Wire().i32(6).i32(0).b)}.i32(), 1) << "mine 6 is not held";

    const pvetest::Bytes dropped = ask(0xB215, pvetest::Wire().i32(5).i32(31).b);
    ASSERT_EQ(IdOf(dropped), 0xB216);
    EXPECT_EQ(Body{dropped}.i32(), 1);
    const pvetest::Bytes pushed = ReadReply(fd);
    ASSERT_EQ(IdOf(pushed), 0xB218);
    Body p{pushed};
    EXPECT_EQ(p.i32(), 1);
    p.at += 12;
    EXPECT_EQ(p.str(), "5") << "mine 5 gone";
    EXPECT_EQ(p.i32(), 0);
    const pvetest::Bytes again = ask(0xB215, pvetest::Wire().i32(5).i32(31).b);
    ASSERT_EQ(IdOf(again), 0xB216);
    EXPECT_NE(Body{again}.i32(), 1) << "dropped once";

    EXPECT_EQ(IdOf(ask(0xAC0F, {})), 0xAC05) << "back on the map";
    ::close(fd);
}

// A hand-in and a seven-day log-in claim, laid out by hand, answered from a world file: each
// succeeds once, its entry taken for the run (the second claim is refused, the next list names
// the task finished), and a task still running is refused.
// A gamble activity's draws (0xB129 with reward 0) give the world's draws in turn, count one off
// the draws left (also in its details, 0xB128) and are refused once none is left.
TEST_F(LocalServers, GambleDrawsGiveTheWorldsDrawsInTurnUntilNoneIsLeft) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["activities"]["timeLimited"] = {
        {{"actNo", 5}, {"name", "g"}, {"introduction", "i"}, {"open", true}, {"type", 3}, {"price", 50},
         {"drawsLeft", 2}, {"prizes", "35000001,38100001:2"}, {"rewards", nlohmann::json::array()},
         {"draws", {{{"items", {{{"id", 7}, {"no", 38100001}, {"count", 2}, {"type", 1}}}}},
                    {{"items", {{{"id", 8}, {"no", 38000001}, {"count", 1}, {"type", 4}},
                                {{"id", 9}, {"no", 38100002}, {"count", 3}, {"type", 1}}}}}}}}};
    const fs::path file = root / "gamble.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Item {
        int32_t id, no;
        uint8_t count, type;
    };
    struct Case {
        int32_t result, left;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {1, 1, {{7, 38100001, 2, 1}}},
        {1, 0, {{8, 38000001, 1, 4}, {9, 38100002, 3, 1}}},
        {0, 0, {}},  // none left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        ASSERT_TRUE(link.Send(0xB129, {0, 0, 0, 5, 0}));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), 0xB130);
        Body body{reply};
        EXPECT_EQ(body.i32(), c.result);
        EXPECT_EQ(body.i32(), 5);
        EXPECT_EQ(body.u8(), 0);
        EXPECT_EQ(body.i32(), c.left);
        ASSERT_EQ(body.i32(), static_cast<int32_t>(c.items.size()));
        for (const Item& i : c.items) {
            EXPECT_EQ(body.i32(), i.id);
            EXPECT_EQ(body.i32(), i.no);
            EXPECT_EQ(body.u8(), i.count);
            EXPECT_EQ(body.u8(), i.type);
        }
    }
    ASSERT_TRUE(link.Send(0xB127, {0, 0, 0, 5}));
    const pvetest::Bytes details = ReadReply(link.fd);
    ASSERT_EQ(IdOf(details), 0xB128);
    Body d{details};
    EXPECT_EQ(d.i32(), 1);
    EXPECT_EQ(d.i32(), 5);
    EXPECT_EQ(d.u8(), 3) << "a gamble";
    EXPECT_EQ(d.str(), "g");
    EXPECT_EQ(d.str(), "i");
    EXPECT_EQ(d.i32(), 50);
    EXPECT_EQ(d.i32(), 0) << "no draws left";
    EXPECT_EQ(d.str(), "35000001,38100001:2");
}

TEST_F(LocalServers, ClaimsAreAnsweredFromTheWorldAndKeptForTheRun) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["tasks"] = {{{"no", 2002}, {"status", 2}, {"value", 1}, {"isEffect", 0}},
                      {{"no", 1001}, {"status", 1}, {"value", 0}, {"isEffect", 0}}};
    world["gifts"]["sevenDayLogin"] = {{"today", 3}, {"maxDay", 3}, {"gifts", {{{"no", 5}, {"day", 3}, {"taken", false}, {"itemNo", "38100001"}, {"count", 2}}}}};
    const fs::path file = root / "claims.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
        int32_t result;
    };
    const Case cases[] = {
        {0xA553, {0, 0, 0x07, 0xD2}, 0xA554, 1},  // task 2002, status 2
        {0xA553, {0, 0, 0x07, 0xD2}, 0xA554, 0},  // handed in already
        {0xA553, {0, 0, 0x03, 0xE9}, 0xA554, 0},  // task 1001 is running
        {0xCC07, {0, 0, 0, 5}, 0xCC08, 1},
        {0xCC07, {0, 0, 0, 5}, 0xCC08, 0},
        {0xCC07, {0, 0, 0, 6}, 0xCC08, 0},  // no such gift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body body{reply};
        EXPECT_EQ(body.i32(), c.result);
        EXPECT_EQ(body.i32(), Body{pvetest::Cat({pvetest::Bytes(24), c.body})}.i32()) << "the number repeated";
    }
    ASSERT_TRUE(link.Send(0xA551, {0, 0}));
    const pvetest::Bytes list = ReadReply(link.fd);
    Body tasks{list};
    EXPECT_EQ(tasks.i32(), 1);
    EXPECT_EQ(tasks.str(), "2002") << "named finished";
    EXPECT_EQ(tasks.i32(), 1);
    EXPECT_EQ(tasks.i32(), 1001);
    ASSERT_TRUE(link.Send(0xCC05));
    const pvetest::Bytes gifts = ReadReply(link.fd);
    Body login{gifts};
    EXPECT_EQ(login.i32(), 1);
    EXPECT_EQ(login.i32(), 3);  // today
    EXPECT_EQ(login.i32(), 3);  // maxDay
    EXPECT_EQ(login.i32(), 1);  // one gift: no 5, day 3, taken
    EXPECT_EQ(login.i32(), 5);
    EXPECT_EQ(login.i32(), 3);
    EXPECT_EQ(gifts.at(login.at), 1);
}

// The pre-charge check and a share reward claim, laid out by hand, answered from a world file:
// a product the world sells passes and another is refused; the claimable first-share reward is
// taken once, the daily one not earned is refused, and the next state query shows them.
TEST_F(LocalServers, TheCheckAndTheShareRewardAreAnsweredFromTheWorld) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["recharge"]["products"] = {8};
    world["sharing"] = {{"first", 1}, {"daily", 0}};
    const fs::path file = root / "shop.json";
    std::ofstream(file) << world.dump();
    GameLink link(root, {"--world", file.string()});
    ASSERT_GE(link.fd, 0) << link.servers.output();
    struct Case {
        int32_t request;
        pvetest::Bytes body;
        int32_t reply;
        int32_t result;
        pvetest::Bytes rest;  // the reply's fields after its result
    };
    const Case cases[] = {
        {0xA585, {0, 0, 0, 8}, 0xA586, 1, {0, 0, 0, 8}},
        {0xA585, {0, 0, 0, 2}, 0xA586, 0, {0, 0, 0, 2}},
        {0xB115, {1}, 0xB116, 1, {1}},
        {0xB115, {1}, 0xB116, 0, {1}},  // taken already
        {0xB115, {2}, 0xB116, 0, {2}},  // not earned
        {0xB111, {}, 0xB112, 1, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_TRUE(link.Send(c.request, c.body));
        const pvetest::Bytes reply = ReadReply(link.fd);
        ASSERT_EQ(IdOf(reply), c.reply);
        Body body{reply};
        EXPECT_EQ(body.i32(), c.result);
        EXPECT_EQ(pvetest::Bytes(reply.begin() + static_cast<long>(body.at), reply.end()), c.rest);
    }
}

}  // namespace

namespace {

// The world boss answered from a world file: the server's clock at the world's time of day, the
// boss's state and the paid reset, after which the state names no wait.
TEST_F(LocalServers, TheWorldBossStateAndResetAreAnsweredOnTheWorldsClock) {
    nlohmann::json world = nlohmann::json::parse(ReadFile(World()));
    world["worldBoss"] = {{"clock", "20:15"}, {"npc", 40000010}, {"hp", 500000}, {"allHp", 5000000}, {"growth", 3},
                          {"level", 30}, {"rank", 5}, {"bestHurt", 7}, {"todayHurt", 6},
                          {"nextChallengeIn", 600}, {"cooldown", 60}, {"resetPrice", 20}};
    const fs::path file = root / "boss-world.json";
    std::ofstream(file) << world.dump();
    const fs::path addressesFile = root / "addresses.json";
    Servers servers({"--world", file.string(), "--addresses", addressesFile.string()});
    const int port = GamePort(servers, addressesFile);
    ASSERT_GT(port, 0) << servers.output();
    const int fd = ConnectTo(port);
    ASSERT_GE(fd, 0);
    auto ask = [fd](int32_t id) {
        const pvetest::Bytes frame = ClientFrame(id);
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        return ReadReply(fd);
    };
    auto i64 = [](Body& b) { return int64_t(uint64_t(uint32_t(b.i32())) << 32 | uint32_t(b.i32())); };

    const pvetest::Bytes time = ask(0xFF02);
    ASSERT_EQ(IdOf(time), 0xFF03);
    Body t{time};
    t.i32();  // result
    const int64_t now = i64(t);
    const int64_t minuteOfDay = (now + 8 * 3600000LL) % 86400000LL / 60000;
    EXPECT_GE(minuteOfDay, 20 * 60 + 15);
    EXPECT_LE(minuteOfDay, 20 * 60 + 16) << "the server's day (UTC+8) at the world's clock";

    const pvetest::Bytes state = ask(0xD124);
    ASSERT_EQ(IdOf(state), 0xD125);
    Body b{state};
    EXPECT_EQ(b.i32(), 1);
    EXPECT_EQ(b.i32(), 5);   // rank
    EXPECT_EQ(i64(b), 7);    // best
    EXPECT_EQ(i64(b), 6);    // today
    const int64_t next = i64(b);
    EXPECT_GE(next - now, 590000);
    EXPECT_LE(next - now, 600000);
    EXPECT_EQ(i64(b), 5000000);
    EXPECT_EQ(i64(b), 500000);
    EXPECT_EQ(b.i32(), 30);

    const pvetest::Bytes reset = ask(0xD126);
    ASSERT_EQ(IdOf(reset), 0xD127);
    EXPECT_EQ(pvetest::Bytes(reset.begin() + 24, reset.end()),
              (pvetest::Bytes{0, 0, 0, 1, /*gold*/ 2, /*-20*/ 0xFF, 0xFF, 0xFF, 0xEC}));
    const pvetest::Bytes after = ask(0xD124);
    Body a{after};
    a.at += 4 + 4 + 8 + 8;
    EXPECT_EQ(i64(a), 0) << "no wait after the reset";
    ::close(fd);
}

}  // namespace

namespace {

// The statistics kit's report services at the configuration server, and the served resource
// information naming them: no development address is left in it.
TEST_F(LocalServers, TheKitsReportServicesAnswerAtTheAddressesTheResourceInformationNames) {
    Servers servers({});
    const std::string announce = "local-servers: config ";
    ASSERT_TRUE(servers.ReadUntil([&](const std::string& out) {
        const size_t at = out.find(announce);
        return at != std::string::npos && out.find('\n', at) != std::string::npos;
    })) << servers.output();
    const size_t at = servers.output().find(announce) + announce.size();
    const std::string url = servers.output().substr(at, servers.output().find('\n', at) - at);

    auto info = device::FormRequest::Make(url + "/zor/Vesko/ResourceInfo.xml", device::FormRequest::Method::Get);
    ASSERT_TRUE(info->startSynchronous()) << info->error();
    const std::string text = info->responseString();
    EXPECT_EQ(text.find("127.0.0.1:8088"), std::string::npos) << text;
    for (const std::string& entry : {"ID=\"ErrorLogUrl\" Name=\"error log address\" Value=\"" + url + "/errorlog\"",
                                     "ID=\"ErrorLogUrlId\" Name=\"error log id\" Value=\"" + url + "/upload\"",
                                     "ID=\"loginErrorLogUrlId\" Name=\"log-in error log id\" Value=\"" + url + "/loginerror\""})
        EXPECT_NE(text.find(entry), std::string::npos) << entry << "\n" << text;

    auto lookup = device::FormRequest::Make(url + "/VeskoStatisticTool/user/IpServlet");
    ASSERT_TRUE(lookup->startSynchronous()) << lookup->error();
    EXPECT_EQ(nlohmann::json::parse(lookup->responseString()), (nlohmann::json{{"ip", "127.0.0.1"}}));
    auto crash = device::FormRequest::Make(url + "/errorlog");
    crash->setPostValue("projectName", "p");
    ASSERT_TRUE(crash->startSynchronous());
    EXPECT_EQ(crash->responseString(), "1001") << "the upload id";
    auto launch = device::FormRequest::Make(url + "/actionimp.json");
    launch->setPostValue("act_id", "32");
    ASSERT_TRUE(launch->startSynchronous());
    EXPECT_TRUE(servers.ReadUntil([](const std::string& out) {
        return out.find("local-servers: POST /actionimp.json (statistics event 32 launch)\n") != std::string::npos;
    })) << servers.output();
}

}  // namespace

}  // namespace local_servers_test
