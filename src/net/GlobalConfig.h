#pragma once
// GlobalConfig: network and log-in settings shared across the client, and the constants of
// the network layer.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class UserRoleRe;

class GlobalConfig {
public:
    // The message configuration resource.
    static constexpr const char* FUNCTION_CONFIG_PATH = "function-config";
    // Seconds between heartbeats of a connection.
    static constexpr float PING_SERVER_INTERVAL_TIME = 10.0f;
    // A parameter mark in a server text: {@<digits>:<anything but }>}.
    static constexpr const char* RegExp_ReParamMark = R"(\{@\d+:[^\}]*\})";
    // The validation envelope of a text.
    static constexpr const char* RexExp_Validate = "VeskoBoxBegin.+VeskoBoxEnd";

    // Game-server sequence id: taken from UserID2 of every user-verification reply head and
    // sent back in the reconnection notice. Written and read on socket threads.
    static std::atomic<int32_t> GAME_SERVER_SEQUENCEID;
    static std::string GAME_SERVER_NAME_EX;   // display name of the chosen game server
    static bool isChangeRole;                 // the log-in scene opens on the role list
    static bool isChannelChangeRole;          // the channel SDK logged out or switched accounts
    static std::vector<std::shared_ptr<UserRoleRe>> roleList;  // the account's roles for the role screen
    static int32_t NETWORK_RECONNECT_MAX_NUM;  // reconnection budget of a connection (2)
    static int32_t GAME_ID;                    // game id from the platform bridge
    static std::string CHANNEL_ID;             // channel id from the platform bridge
    static bool DEBUG_MODEL;                   // debug build switch (true until start-up sets it)
    static int32_t PLAYER_IP;                  // player address field of the role log-in request
};

}  // namespace game
