#include "protocol/social/ClubMsgSender.h"

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

bool ClubMsgSender::GetClubInfo() {
    NetDelayMgr::Instance().OpenLoadingUI();
    if (Client::SendMessageOnlyHead(ServerMessage::GET_CLUB_INFO_REQ)) return true;
    // No reply will come to close it.
    NetDelayMgr::Instance().CloseLoadingUI();
    return false;
}

}  // namespace game
