#pragma once
// SyncPvpData: the real-time arena's state kept between its screens, its fights on the fight
// server and the reconnection of the fight connection. So far the fight server's address and
// ticket from the last fight-ready reply and whether the current real-time fight is over; the
// standing, records, ranking pages and shop join it with the arena screens.
//
// Lifetimes: the address and ticket stay until the next fight-ready reply replaces them;
// isFightEnd is set when the fight ends and cleared by the fight-connection supervision after a
// lost connection or when the battle scene goes. Main thread only.
#include <string>

namespace game {

class SyncPvpData {
public:
    // The single instance, created on first use.
    static SyncPvpData& Instance();

    std::string lastLoginIp;    // the fight server's address
    std::string lastLoginPort;  // its port, as decimal text
    std::string lastLoginUuid;  // the ticket presented to the fight server; never logged
    bool isFightEnd = false;    // the current real-time fight is over

    // Back to the first-use state (tests).
    static void Reset();
};

}  // namespace game
