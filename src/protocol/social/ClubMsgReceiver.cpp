/*
 * Applies the club replies to the stored club id, the role's resources and the club window. Each
 * handler gets its record through As, stops if there is none, and takes result 1 as success; some
 * give 0 or 2 a meaning of their own. Several replies send the next request: creating or joining a
 * club asks for its info, while having none, quitting or dismissing asks for the list of clubs.
 * The window is thus opened by the handlers of those follow-up replies.
 */
#include "protocol/social/ClubMsgReceiver.h"

#include <limits>

#include "core/Logger.h"
#include "features/social/club/ClubDialogs.h"
#include "features/social/club/GuildUIPanel.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/AccountRecords.h"
#include "net/records/ClubRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/social/ClubMsgSender.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClubMsgReceiver);

namespace {

using SM = ServerMessage;
constexpr uint8_t kClubContribution = 65;  // the role resource of the personal club contribution

// Closes the wait indicator before looking at the body, so a missing or wrong record cannot leave
// it up. A null body and one of another type both give null and the same log line. The pointer
// returned is owned by body, so it must not be kept after the handler ends.
template <class T>
T* As(const std::shared_ptr<MessageBody>& body, const char* handler) {
    NetDelayMgr::Instance().CloseLoadingUI();
    T* reply = dynamic_cast<T*>(body.get());
    if (!reply) Logger::LogError(std::string("ClubMsgReceiver::") + handler + ": no reply body");
    return reply;
}

void WordTip(const std::string& key) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText(key));
}

// "guildCreateTimeTiShi" / "guildJoinTimeTiShi" + the unit, with the number.
void WaitingTip(const char* prefix, int64_t time) {
    int32_t unit = 0;
    // For 7200000 the unit is 1 and the value 2, so the text key is the prefix followed by "1",
    // filled with "2".
    const int64_t value = ClubMsgReceiver::CalculateTime(time, unit);
    if (UIMgr* mgr = UIMgr::Instance())
        mgr->ShowDialog(XmlFile::Instance().GetText(std::string(prefix) + std::to_string(unit), {std::to_string(value)}));
}

// Without login data nothing is stored. 0 stands for no club, as the callers use it after quitting
// and dismissing.
void SetClubId(int64_t clubId) {
    const auto& login = RoleData::Instance().get_UserData();
    if (!login) return;
    // Checked before the cast, which would otherwise cut the number down: 65537 would become 1,
    // the id of a different club.
    if (clubId < std::numeric_limits<int16_t>::min() || clubId > std::numeric_limits<int16_t>::max()) {
        Logger::LogError("ClubMsgReceiver: club id " + std::to_string(clubId) + " does not fit the 16-bit guildId; kept as 0");
        clubId = 0;
    }
    login->setGuildId(static_cast<int16_t>(clubId));
}

void OpenClubWindow() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(GuildUIPanel::kPanelName, true, "LeftToCenter", false, 0);
}

}  // namespace

void ClubMsgReceiver::Awake() { InitNetMessage(); }

void ClubMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(SM::CREATE_CLUB_RESP, &ClubMsgReceiver::OnCreateClubResp);
    Client::NetMessageRegist(SM::GET_CLUB_INFO_RESP, &ClubMsgReceiver::OnGetClubInfoResp);
    Client::NetMessageRegist(SM::SEARCH_CLUB_RESP, &ClubMsgReceiver::OnSearchClubResp);
    // JOIN_CLUB_RESQ and OPERATION_CLUB_RESQ, despite their spelling, are used as reply ids like
    // the RESP ones.
    Client::NetMessageRegist(SM::JOIN_CLUB_RESQ, &ClubMsgReceiver::OnJoinClubResp);
    Client::NetMessageRegist(SM::OPERATION_CLUB_RESQ, &ClubMsgReceiver::OnOperationClubResp);
    Client::NetMessageRegist(SM::UPDATE_CLUB_INFO_RESP, &ClubMsgReceiver::OnUpdateClubInfoResp);
    Client::NetMessageRegist(SM::CLUB_EVENT_INFO_RESP, &ClubMsgReceiver::OnGetClubEventInfoResp);
    Client::NetMessageRegist(SM::CLUB_REQUEST_INFO_RESP, &ClubMsgReceiver::OnGetClubRequestInfoResp);
    Client::NetMessageRegist(SM::CLUB_MEMBER_INFO_RESP, &ClubMsgReceiver::OnGetClubMemberInfoResp);
    Client::NetMessageRegist(SM::CLUB_APPOINT_RESP, &ClubMsgReceiver::OnClubAppointResp);
    Client::NetMessageRegist(SM::CLUB_BUILD_RESP, &ClubMsgReceiver::OnClubBuildResp);
    Client::NetMessageRegist(SM::CLUB_UPGRADE_RESP, &ClubMsgReceiver::OnClubUpgradeResp);
}

// Takes milliseconds and gives the largest unit that is not zero: 1 hours, 2 minutes, 3 seconds.
// The remainder is dropped: 7500000 gives 2 hours, 150000 gives 2 minutes, 45000 gives 45 seconds,
// and 0 gives 0 seconds. Negative times keep their sign and round towards zero, so -150000 gives
// -2 minutes.
int64_t ClubMsgReceiver::CalculateTime(int64_t time, int32_t& unit) {
    constexpr int64_t kHour = 3600000, kMinute = 60000, kSecond = 1000;
    if (time >= kHour || time <= -kHour) {
        unit = 1;
        return time / kHour;
    }
    // Less than an hour is left at this point, so the quotient lies between -59 and 59 and 0 means
    // less than a minute.
    const int64_t minutes = (time / kMinute) % 60;
    if (minutes != 0) {
        unit = 2;
        return minutes;
    }
    unit = 3;
    return (time / kSecond) % 60;
}

void ClubMsgReceiver::OnCreateClubResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<CreateClubResp>(body, "OnCreateClubResp");
    if (!resp) return;
    // Result 2 carries a waiting time and must be caught before the general test, which would show
    // it as a plain error.
    if (resp->getResult() == 2) return WaitingTip("guildCreateTimeTiShi", resp->getTime());
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(GuildCreatePanel::kPanelName);
    // The new club's id is not stored here; OnGetClubInfoResp does that and opens the window when
    // the info arrives.
    ClubMsgSender::GetClubInfo();
}

void ClubMsgReceiver::OnGetClubInfoResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<GetClubInfoResp>(body, "OnGetClubInfoResp");
    if (!resp) return;
    if (resp->getResult() == 1) {
        SetClubId(resp->getClubId());
        // Opened before Instance() is asked, so that a panel created by the opening can be found
        // and filled.
        OpenClubWindow();
        // The cast needs no check of its own, since As has already proved the type. Passing the
        // shared pointer lets the panel keep the record after this handler returns, which the
        // plain resp would not allow.
        if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->ShowGuildInfo(std::static_pointer_cast<GetClubInfoResp>(body));
        return;
    }
    if (resp->getResult() == 0) {  // no club: the clubs to join
        // The answer comes to OnSearchClubResp, which opens the window on result 1.
        ClubMsgSender::SearchClub(0, "");
        return;
    }
    ClientErrors::ResultError(resp->getResult());
}

void ClubMsgReceiver::OnSearchClubResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<SearchClubResp>(body, "OnSearchClubResp");
    if (!resp) return;
    if (resp->getResult() == 1) {
        OpenClubWindow();
        if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->ShowGuildList(*resp);
    } else if (resp->getResult() == 2) {
        // Result 2 fills a panel that is already there and opens nothing; without one the reply is
        // dropped.
        if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->SearchGuildShow(*resp);
    } else {
        ClientErrors::ResultError(resp->getResult());
    }
}

void ClubMsgReceiver::OnJoinClubResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<JoinClubResp>(body, "OnJoinClubResp");
    if (!resp) return;
    if (resp->getResult() == 2) return WaitingTip("guildJoinTimeTiShi", resp->getTime());
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // Action 1 is quitting, action 0 joining. When joining, flag 1 only updates that club in the
    // list, as the application is pending, while flag 0 means the player is in and fetches the
    // club's info. Other combinations do nothing.
    if (resp->getAction() == 1) {
        WordTip("guildQuit");
        // The id is cleared before the list is asked for, so the stored data already says "no
        // club" when that answer arrives.
        SetClubId(0);
        ClubMsgSender::SearchClub(0, "");
    } else if (resp->getAction() == 0 && resp->getFlag() == 1) {
        WordTip("guildJoin");
        if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->UpdateClubList(resp->getClubId());
    } else if (resp->getAction() == 0 && resp->getFlag() == 0) {
        WordTip("guildJoinSuc");
        ClubMsgSender::GetClubInfo();
    }
}

void ClubMsgReceiver::OnOperationClubResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<OperationClubResp>(body, "OnOperationClubResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // Fetched once for all cases and may be null; the tips, the stored id and the follow-up
    // requests do not depend on it.
    GuildUIPanel* panel = GuildUIPanel::Instance();
    switch (resp->getAction()) {
        case 0:
            WordTip("guildReceiveJoin");
            if (panel) panel->UpdateApplication(resp->getRoleId());
            // Accepting and kicking change the membership, so both fetch the club info again;
            // refusing only takes the application off the panel. The info reply also opens the
            // window.
            ClubMsgSender::GetClubInfo();
            break;
        case 1:
            WordTip("guildRefuseJoin");
            if (panel) panel->UpdateApplication(resp->getRoleId());
            break;
        case 2:
            WordTip("guildKick");
            // The panel takes the role id as text here, while UpdateApplication takes the number.
            if (panel) panel->KickSomebody(std::to_string(resp->getRoleId()));
            ClubMsgSender::GetClubInfo();
            break;
        case 3:
            WordTip("guildDismiss");
            // Dismissing ends like quitting in OnJoinClubResp: id to 0, then the list of clubs.
            SetClubId(0);
            ClubMsgSender::SearchClub(0, "");
            break;
        default:
            break;
    }
}

void ClubMsgReceiver::OnUpdateClubInfoResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<UpdateClubInfoResp>(body, "OnUpdateClubInfoResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    WordTip("guildSettingSuc");
    if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->UpdateClubInfo(*resp);
}

void ClubMsgReceiver::OnGetClubEventInfoResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ClubEveInfoMsgResp>(body, "OnGetClubEventInfoResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // Fills an existing panel only; a reply that arrives after the window has gone is dropped
    // without a message.
    if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->UpdateEventInfo(*resp);
}

void ClubMsgReceiver::OnGetClubRequestInfoResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ClubJoinRequestInfoMsgResp>(body, "OnGetClubRequestInfoResp");
    if (!resp) return;
    GuildUIPanel* panel = GuildUIPanel::Instance();
    // Result 1 adds the requests to the panel and 2 deletes them, so 2 is no error here.
    if (resp->getResult() == 1) {
        if (panel) panel->AddRequestInfo(*resp);
    } else if (resp->getResult() == 2) {
        if (panel) panel->DeleteRequestInfo(*resp);
    } else {
        ClientErrors::ResultError(resp->getResult());
    }
}

void ClubMsgReceiver::OnGetClubMemberInfoResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ClubRoleMemberInfoMsgResp>(body, "OnGetClubMemberInfoResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->UpdateMemberInfo(*resp);
}

void ClubMsgReceiver::OnClubAppointResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ClubAppointResp>(body, "OnClubAppointResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // The panel is told only that the appointment succeeded; nothing from the record is passed on.
    if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->GuildAppiontResult();
}

void ClubMsgReceiver::OnClubBuildResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ClubBuildResp>(body, "OnClubBuildResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // Two resources change: the one named in the reply, then the contribution under its fixed
    // type. Both are updated before the panel is told and even when there is no panel, so the role
    // data does not depend on the window.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    RoleData::Instance().UpdateSourceNum(kClubContribution, resp->getClubContribution());
    if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->GuildDevResult(resp->getBuild());
}

void ClubMsgReceiver::OnClubUpgradeResp(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<ClubUpgradeResp>(body, "OnClubUpgradeResp");
    if (!resp) return;
    if (resp->getResult() != 1) return ClientErrors::ResultError(resp->getResult());
    // As with an appointment, the panel gets the bare news of success and no new level from the
    // record.
    if (GuildUIPanel* panel = GuildUIPanel::Instance()) panel->GuildUpgradeResult();
}

}  // namespace game
