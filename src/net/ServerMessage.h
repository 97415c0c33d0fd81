#pragma once
// ServerMessage: the message id of every request, reply and notice of the three servers, as
// carried in a head's MsgType. A reply's id is its request's id plus one in the feature's
// counting, except three replies that lie below their requests (0xA007 -> 0xA006,
// 0xAA09 -> 0xAA06, 0xFC38 -> 0xFC37). The list itself is ServerMessageIds.inc.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

class ServerMessage {
public:
#define SERVER_MESSAGE(name, value) static constexpr int32_t name = value;
#include "net/ServerMessageIds.inc"
#undef SERVER_MESSAGE

    // Fight-server ids: sent on the fight connection with the fight head.
    static constexpr int32_t FIGHT_SERVER_FIRST = 0xFC01;
    static constexpr int32_t FIGHT_SERVER_LAST = 0xFC99;
    // Whether `id` belongs to the fight server of real-time battles (0xFC01 to 0xFC99).
    static constexpr bool IsFightServerId(int32_t id) { return id >= FIGHT_SERVER_FIRST && id <= FIGHT_SERVER_LAST; }

    struct Entry {
        std::string_view name;
        int32_t value;
    };
    // Every id in declaration order (grouped by feature), for logs and checks.
    static std::span<const Entry> Entries();
    // The name of an id, or the empty text when no id has that value.
    static std::string_view NameOf(int32_t value);
    // "0xA001 SERVER_USER_VERIFY_REQ" (the id alone when it has no name): how logs name a message.
    static std::string Describe(int32_t value);
};

}  // namespace game
