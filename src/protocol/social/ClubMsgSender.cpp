/*
 * Each method fills a fresh request record, or passes null when the message id alone says enough,
 * and hands it to the file-local Send. Send picks the transport call and ties the wait indicator
 * to its outcome. Nothing is kept between calls and no argument is checked here, so a caller
 * learns just whether the message went out.
 */
#include "protocol/social/ClubMsgSender.h"

#include <memory>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/ClubRecords.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

using SM = ServerMessage;

// Behind the wait indicator (a null body: the head alone); when nothing went out no reply will
// close it.
bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().OpenLoadingUI();
    // The body is tested before it is moved from, and just one branch is evaluated, so a null body
    // never reaches SendMessage.
    const bool sent = body ? Client::SendMessage(id, std::move(body), Client::ServerName::GameServer)
                           : Client::SendMessageOnlyHead(id);
    if (sent) return true;
    NetDelayMgr::Instance().CloseLoadingUI();
    Logger::LogError("ClubMsgSender: request " + ServerMessage::Describe(id) + " not sent");
    return false;
}

}  // namespace

bool ClubMsgSender::CreateClub(const std::string& clubName, int32_t imageId) {
    auto req = std::make_shared<CreateClubReq>();
    req->setClubName(clubName);
    req->setImageId(imageId);
    return Send(SM::CREATE_CLUB_REQ, req);
}

// The null body selects the head-only branch of Send.
bool ClubMsgSender::GetClubInfo() { return Send(SM::GET_CLUB_INFO_REQ, nullptr); }

bool ClubMsgSender::JoinClub(int32_t clubId, int32_t action) {
    auto req = std::make_shared<JoinClubReq>();
    req->setClubId(clubId);
    req->setAction(action);
    return Send(SM::JOIN_CLUB_REQ, req);
}

bool ClubMsgSender::OperationClub(int32_t clubId, int32_t roleId, int32_t action) {
    auto req = std::make_shared<OperationClubReq>();
    req->setClubId(clubId);
    req->setRoleId(roleId);
    req->setAction(action);
    return Send(SM::OPERATION_CLUB_REQ, req);
}

bool ClubMsgSender::SearchClub(int32_t flag, const std::string& name) {
    auto req = std::make_shared<SearchClubReq>();
    req->setFlag(flag);
    req->setName(name);
    return Send(SM::SEARCH_CLUB_REQ, req);
}

// All six fields are set on every call, so a caller that edits one must also pass the current
// values of the others. The two texts are neighbours of the same type, and a swapped pair
// compiles: the first goes out as the declaration, the second as the description.
bool ClubMsgSender::UpdateClubInfo(int32_t clubId, const std::string& xuanyan, const std::string& gonggao, int32_t imageId,
                                   int32_t flag, int32_t limit) {
    auto req = std::make_shared<UpdateClubInfoReq>();
    req->setClubId(clubId);
    req->setDeclaration(xuanyan);
    req->setDescription(gonggao);
    req->setImageId(imageId);
    req->setFlag(flag);
    req->setLevelLimit(limit);
    return Send(SM::UPDATE_CLUB_INFO_REQ, req);
}

bool ClubMsgSender::GetClubListInfo(int32_t reqType, int32_t clubId) {
    auto req = std::make_shared<ClubInfoMsgProcessorReq>();
    req->setReqType(reqType);
    req->setClubId(clubId);
    return Send(SM::CLUB_LIST_INFO_REQ, req);
}

bool ClubMsgSender::ClubAppoint(int32_t clubRoleId, int32_t flag) {
    auto req = std::make_shared<ClubAppointReq>();
    req->setClubRoleId(clubRoleId);
    req->setFlag(flag);
    return Send(SM::CLUB_APPOINT_REQ, req);
}

bool ClubMsgSender::ClubBuild(int32_t flag) {
    auto req = std::make_shared<ClubBuildReq>();
    req->setFlag(flag);
    return Send(SM::CLUB_BUILD_REQ, req);
}

bool ClubMsgSender::ClubUpgrade() { return Send(SM::CLUB_UPGRADE_REQ, nullptr); }

}  // namespace game
