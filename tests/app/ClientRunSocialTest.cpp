// The social roads played from the city against the local servers: the chat window's player
// pop-up and private chat, the friend pop-up with the black list and the candidates, and a
// club's president appointing, expelling, dismissing and searching.
#include <gtest/gtest.h>

#include <filesystem>

#include "ClientRunFixture.h"

namespace client_run_social_test {

namespace {

using apptest::PeerProcess;
using apptest::PlayRun;

class ClientRunSocial : public apptest::ClientRun {};

TEST_F(ClientRunSocial, TheSocialRoadsReachThePlayerPopUpsTheListsAndTheClubsDialogs) {
    if (!std::filesystem::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    const PlayRun runs[] = {
        // A parked world line's bubble opens the player pop-up: a friend request after the
        // dialog, the player's information, a block with its tip; a private line's pop-up turns
        // the window to the private tab with the addressee, and the typed line comes back.
        {"chat-player.play", "chat-player.json",
         {"client: panel \"ChatPanel\" opened", "Table/Pop01_Eri_42_1_ is there",
          "client: panel \"ChatFunctionPanel\" opened", "RealPanel/Name is there, showing \"Eri\"",
          "client: panel \"SystemInfoPanel\" opened", "client: sent 0xBB03", "client: sent 0xAB07",
          "client: panel \"OtherRoleCheckPanel\" opened", "0LabelName is there, showing \"Eri ", "OtherRoleCheckPanel is gone",
          "RealPanel/Name is there, showing \"Hal\"", "client: sent 0xBB07", "LabelContent is there, showing",
          "Table/Pop01_Fay_43_5_ is there", "NameInput/Label is there, showing \"Fay\"",
          "client: sent 0xD003", "PrivateArea/Scroll View/Table/Pop02 is there", "ChatPanel is gone"},
         {"game server got message 0xBB03, answered 0xBB04\n", "game server got message 0xAB07, answered 0xAB08\n",
          "game server got message 0xBB07, answered 0xBB08\n", "game server got message 0xD003, answered 0xD004\n"},
         false,
         {"-chat-player.png", "-chat-player-info.png", "-chat-private.png"}},
        // The friend pop-up's private chat, black list and delete, the black list tab's removal,
        // the candidates tab's request, new list and search.
        {"friend-actions.play", "friend-actions.json",
         {"client: panel \"FriendsPanel\" opened", "client: panel \"FriendsDisposeShow\" opened",
          "client: panel \"ChatPanel\" opened", "NameInput/Label is there, showing \"Cai\"", "client: sent 0xD003",
          "ChatPanel is gone", "client: sent 0xBB07", "FriendsDisposeShow is gone", "Grid/0-40-18 is gone",
          "PrivateChatBtn/Sprite/GrayLabel is there", "client: sent 0xBB03", "Grid/1-41-12 is gone",
          "Grid/0-40/Info/ButtonDel is there", "client: sent 0xBB07", "Grid/1-44 is gone",
          "Grid/0-Hal-45/Info/ButtonAdd is there", "client: panel \"SystemInfoPanel\" opened", "client: sent 0xBB03",
          "Grid/0-Eri-42 is gone", "client: sent 0xBB11", "client: sent 0xBB09", "Grid/0-Fay-43/Info/ButtonAdd is there",
          "FriendsPanel is gone"},
         {"game server got message 0xD003, answered 0xD004\n", "game server got message 0xBB07, answered 0xBB08\n",
          "game server got message 0xBB03, answered 0xBB04\n", "game server got message 0xBB07, answered 0xBB08\n",
          "game server got message 0xBB03, answered 0xBB04\n",
          "game server got message 0xBB11, answered 0xBB12\n", "game server got message 0xBB09, answered 0xBB10\n"},
         false,
         {"-friend-popup.png", "-friends-black.png", "-friends-search.png"}},
        // The president's member dialog and appointment dialog, a kick, the upgrade, the club
        // dismissed and the clubs to join searched by name.
        {"club-manage.play", "club-manage.json",
         {"client: panel \"GuildUIPanel\" opened", "Member_0001_40/Name is there",
          "client: panel \"GuildFunctionPanel\" opened", "client: panel \"GuildAppointPanel\" opened",
          "client: sent 0xBB43", "GuildAppointPanel is gone", "GuildFunctionPanel is gone", "client: sent 0xBB27",
          "client: panel \"GuildFunctionPanel\" opened", "client: sent 0xBB31", "Member_0002_41 is gone",
          "client: sent 0xBB47", "client: sent 0xA101", "GuildLv is there, showing \"Lv:2\"",
          "DismissBtn is there", "client: sent 0xBB31", "client: sent 0xBB33", "GuildListPanel is there",
          "client: panel \"GuildSearchPanel\" opened", "GuildSearchPanel is gone",
          "GuildSearch_0000_Reed Court_8/Name is there", "GuildUIPanel is gone"},
         {"game server got message 0xBB43, answered 0xBB44\n", "game server got message 0xBB31, answered 0xBB32\n",
          "game server got message 0xBB47, answered 0xBB48\n", "game server got message 0xBB31, answered 0xBB32\n", "game server got message 0xBB33, answered 0xBB34\n",
          "game server got message 0xBB33, answered 0xBB34\n"},
         false,
         {"-club-member.png", "-club-appoint.png", "-club-found.png"}},
    };
    for (const PlayRun& run : runs) {
        SCOPED_TRACE(run.script);
        apptest::PlayAgainstThePeers(data, run);
    }
}

}  // namespace
}  // namespace client_run_social_test
