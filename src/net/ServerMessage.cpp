#include "net/ServerMessage.h"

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
    for (const Entry& e : kEntries) {
        if (e.value == value) return e.name;
    }
    return {};
}

}  // namespace game
