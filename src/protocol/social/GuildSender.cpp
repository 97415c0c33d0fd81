/*
 * Turns each guild action into one numbered message for the game server: arguments are copied
 * unchanged into a request record and passed to Send, while requests without arguments go through
 * Head. Nothing is kept between calls and no guild data is changed here. A true result means only
 * that the message went out; the server's verdict comes later, in a separate reply.
 */
#include "protocol/social/GuildSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/GuildRecords.h"

namespace game {

namespace {

using SM = ServerMessage;

bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

// A null body is how a request that consists of its id alone is sent.
bool Head(int32_t id) {
    return Client::SendMessage(id, nullptr, Client::ServerName::GameServer);
}

}  // namespace

bool GuildSender::ReqQueryGuild() { return Head(SM::QUERY_GUILD_REQ); }

bool GuildSender::ReqQueryGuildLog() { return Head(SM::QUERY_GUILD_LOG_REQ); }

// An empty name is still packed into a record, so this never becomes a head-only request.
bool GuildSender::ReqSearchGuild(const std::string& nameID) {
    auto req = std::make_shared<SearchGuildReq>();
    req->setParam(nameID);
    return Send(SM::SEARCH_GUILD_REQ, req);
}

// The id comes before the action here but after it in OnApplyManagerReq and ReqManageGuildMember.
// All are integers, so swapped arguments can still compile: (500, 1) sends guildId 500 and action
// 1.
bool GuildSender::OnOperatorReq(int64_t guildID, int32_t operate) {
    auto req = std::make_shared<OperateGuildReq>();
    req->setGuildId(guildID);
    req->setAction(operate);
    return Send(SM::OPERATE_GUILD_REQ, req);
}

bool GuildSender::ReqCreateGuild(const std::string& name, int32_t icon) {
    auto req = std::make_shared<CreateGuildReq>();
    req->setName(name);
    req->setIcon(icon);
    return Send(SM::CREATE_GUILD_REQ, req);
}

// The three values always travel together; a caller cannot leave one out.
bool GuildSender::OnSettingReq(int32_t icon, int32_t type, int32_t minValue) {
    auto req = std::make_shared<EditGuildSettingReq>();
    req->setGuildIcon(icon);
    req->setGuildType(type);
    req->setMinValue(minValue);
    return Send(SM::EDIT_GUILD_SETTING_REQ, req);
}

bool GuildSender::ReqEditGuildNotice(const std::string& notice) {
    auto req = std::make_shared<EditGuildNoticeReq>();
    req->setNotice(notice);
    return Send(SM::EDIT_GUILD_NOTICE_REQ, req);
}

bool GuildSender::OnApplyManagerReq(int32_t action, int64_t applyRoleId) {
    auto req = std::make_shared<ManageGuildApplyReq>();
    req->setAction(action);
    req->setApplyRoleId(applyRoleId);
    return Send(SM::MANAGE_GUILD_APPLY_REQ, req);
}

bool GuildSender::OnApplyReq() { return Head(SM::QUERY_GUILD_APPLY_REQ); }

bool GuildSender::ReqDestroyGuild() { return Head(SM::DESTROY_GUILD_REQ); }

bool GuildSender::ReqManageGuildMember(int32_t action, int64_t memberRoleId) {
    auto req = std::make_shared<ManageGuildMemberReq>();
    req->setAction(action);
    req->setMemberRoleId(memberRoleId);
    return Send(SM::MANAGE_GUILD_MEMBER_REQ, req);
}

bool GuildSender::ReqVisitGuildMember(int64_t visitRoleId, int32_t visitType) {
    auto req = std::make_shared<VisitGuildReq>();
    req->setVisitRoleId(visitRoleId);
    req->setVisitType(visitType);
    return Send(SM::VISIT_GUILD_MEMBER_REQ, req);
}

bool GuildSender::OnVisitRewardReq() { return Head(SM::VISIT_PRIZE_GUILD_MEMBER_REQ); }

}  // namespace game
