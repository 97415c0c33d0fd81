#pragma once
// The small world local-servers plays, read from a JSON file (resources/LocalWorld/world.json):
//   account                 the account's name
//   server {id, name}       the one game server the state server lists
//   roles [{roleId, name, heroNo}]   the account's roles at the start (verification), one or
//                           more with distinct ids; a role created joins them
//   login {vipLevel}        the VIP level of whichever role logs in
//   detail {sp, energy}     the role detail's stamina and energy, recovered at the start
//   guide                   the tutorial progress, marks joined by ","
//   city {sceneNo, at {x, z}, roles [{roleId, name, heroNo, x, z}]}   the join into the city:
//                           where the role logged in stands, and the others standing there
// Every field is required; Load names the file and the field that is missing or malformed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

struct World {
    std::string account;
    int32_t serverId = 0;
    std::string serverName;
    std::vector<WorldRole> roles;
    uint8_t vipLevel = 0;
    int32_t sp = 0;
    int32_t energy = 0;
    std::string guide;
    int32_t sceneNo = 0;
    float cityX = 0, cityZ = 0;
    std::vector<CityRole> cityRoles;

    // The world of a JSON text; nullopt with `error` ("<origin>: field \"roles[1].heroNo\" ...").
    static std::optional<World> Parse(const std::string& text, const std::string& origin, std::string* error);
    static std::optional<World> Load(const std::filesystem::path& file, std::string* error);
};

}  // namespace localservers
