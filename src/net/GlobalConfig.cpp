/*
 * Defines GlobalConfig's static settings with their starting values; only the sequence id is
 * atomic, so access to the others from several threads needs outside ordering.
 */
#include "net/GlobalConfig.h"

namespace game {

std::atomic<int32_t> GlobalConfig::GAME_SERVER_SEQUENCEID{0};
std::string GlobalConfig::GAME_SERVER_NAME_EX;
bool GlobalConfig::isChangeRole = false;
bool GlobalConfig::isChannelChangeRole = false;
std::vector<std::shared_ptr<UserRoleRe>> GlobalConfig::roleList;
int32_t GlobalConfig::NETWORK_RECONNECT_MAX_NUM = 2;
int32_t GlobalConfig::GAME_ID = 0;
std::string GlobalConfig::CHANNEL_ID;
bool GlobalConfig::DEBUG_MODEL = true;
int32_t GlobalConfig::PLAYER_IP = 0;

}  // namespace game
