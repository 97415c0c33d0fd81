/*
 * Expands the id list into a constant table and searches it, so logs can show a message's name
 * beside its number.
 */
#include "net/ServerMessage.h"

#include <cstdio>

namespace game {

namespace {
constexpr ServerMessage::Entry kEntries[] = {
#define SERVER_MESSAGE(name, value) {#name, value},
#include "net/ServerMessageIds.inc"
#undef SERVER_MESSAGE
};
}  // namespace

std::span<const ServerMessage::Entry> ServerMessage::Entries() { return kEntries; }

std::string_view ServerMessage::NameOf(int32_t value) {
    // Linear scan; if two names share a value, the earlier one is returned.
    for (const Entry& e : kEntries) {
        if (e.value == value) return e.name;
    }
    return {};
}

std::string ServerMessage::Describe(int32_t value) {
    char id[16];
    // The cast prints negative values as 32-bit patterns: -1 gives 0xFFFFFFFF, which fits the
    // buffer.
    std::snprintf(id, sizeof id, "0x%X", static_cast<unsigned>(value));
    const std::string_view name = NameOf(value);
    return name.empty() ? std::string(id) : std::string(id) + " " + std::string(name);
}

}  // namespace game
