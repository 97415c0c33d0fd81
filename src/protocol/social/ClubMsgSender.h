#pragma once
// ClubMsgSender: the guild requests to the game server. So far the guild information query that
// the HUD's guild entry sends; the guild receiver answers it by opening the guild screen.

namespace game {

class ClubMsgSender {
public:
    // The guild information: the wait indicator opens, then head-only 0xBB27 on the game
    // connection. When nothing went out the indicator closes again and the result is false.
    static bool GetClubInfo();
};

}  // namespace game
