#pragma once
// The small world local-servers plays, read from a JSON file (resources/LocalWorld/world.json).
// Its layout, one section per feature with the requests each answers, is docs/local-world.md.
// Every field is required unless that document calls it optional; Parse names the file and the
// path of the field that is missing or malformed ("roles[1].heroNo"), and Check the path of a
// number the bundled tables lack.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "peers/ActivityScripts.h"
#include "peers/ShopScripts.h"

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

// A hero the role owns; `position` 1 is the main hero, 0 not placed.
struct WorldHero {
    int32_t heroId = 0;
    int32_t heroNo = 0;
    int16_t level = 1;
    int16_t position = 0;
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
};

struct WorldMail {
    int64_t mailId = 0;
    std::string from;
    std::string title;
    std::string content;
    std::string attachment;  // "itemNo,count;..." or empty
    bool read = false;
};

struct World {
    std::string account;
    int32_t serverId = 0;
    std::string serverName;
    std::vector<WorldRole> roles;  // may be empty: a new account, which creates its role
    uint8_t vipLevel = 0;
    int32_t sp = 0;
    int32_t energy = 0;
    std::string guide;
    int32_t sceneNo = 0;
    float cityX = 0, cityZ = 0;
    std::vector<CityRole> cityRoles;
    // The role's belongings and progress (role detail, stage road, city queries).
    std::vector<WorldHero> heroes;
    std::vector<WorldItem> bag;
    std::vector<WorldStage> stages;
    std::vector<WorldChapter> chapters;
    std::string openStage;  // the newly opened stage the selection points at
    WorldFight stageFight;
    WorldFight firstFight;
    WorldFight activityFight;  // training-field and money fights
    std::vector<WorldMail> mails;
    // The role's tasks, the activities and the gifts with their claim states (the tasks' `kept`
    // is not in the file: the server sets it from the Task table's type).
    peers::activity::State activity;
    // The recharge state, the VIP gifts and purchases, the sale boxes and the share rewards.
    peers::shop::State shop;

    // The world of a JSON text; nullopt with `error` ("<origin>: field \"roles[1].heroNo\" ...").
    static std::optional<World> Parse(const std::string& text, const std::string& origin, std::string* error);
    static std::optional<World> Load(const std::filesystem::path& file, std::string* error);
};

// The bundled tables a world's numbers must be rows of.
struct Tables {
    std::function<bool(int32_t)> hero;
    std::function<bool(int32_t)> item;
    std::function<bool(uint8_t type, int32_t chapter, int32_t no)> stage;
    std::function<bool(int32_t)> task;
    std::function<int32_t(int32_t)> taskType;  // the Task row's Type (0 without a row)
};

// The first number of the world that no table row has: "field \"heroes[0].heroNo\" names hero
// 123, which the bundled tables lack"; nullopt when every number is a row.
std::optional<std::string> Check(const World& world, const Tables& tables);

// The stage after `no` in the tables (the next of its chapter, else the first of the next
// chapter), as {chapter, no}; nullopt after the last.
std::optional<std::pair<int16_t, int32_t>> NextStage(uint8_t type, int16_t chapter, int32_t no, const Tables& tables);

}  // namespace localservers
