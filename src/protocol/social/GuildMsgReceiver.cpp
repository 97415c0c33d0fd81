/*
 * Keeps the player's legion guild in GuildData and redraws those legion panels that exist. A full
 * guild reply builds a new PlayerGuildData; later replies edit the current one, swapping its guild
 * record, patching its member list or setting its log. Several message ids share a handler, which
 * uses the id where the cases differ. The model is written before the main and member panels are
 * refreshed, as they are handed or may read that data.
 */
#include "protocol/social/GuildMsgReceiver.h"

#include <algorithm>
#include <charconv>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/social/legion/GuildMainPanel.h"
#include "features/social/legion/GuildMgrPanel.h"
#include "features/social/legion/GuildPanel.h"
#include "model/GuildData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/GuildRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/connection/ClientErrors.h"
#include "tables/XmlFile.h"
#include "ui/SettingsPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildMsgReceiver);

namespace {

using SM = ServerMessage;
using legion::GuildApplyPanel;
using legion::GuildLogPanel;
using legion::GuildMainPanel;
using legion::GuildMemberPanel;
using legion::GuildPanel;

template <class T>
T* As(const std::shared_ptr<MessageBody>& body, const char* handler) {
    T* reply = dynamic_cast<T*>(body.get());
    if (!reply) Logger::LogError(std::string("GuildMsgReceiver::") + handler + ": no reply body");
    return reply;
}

// Also called just for its side effect: handlers with nothing to do on success ignore the returned
// value.
bool Succeeded(int32_t result) {
    if (result == 1) return true;
    ClientErrors::ResultError(result);
    return false;
}

void WordTip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// The first `count` entries of `list` (fewer when the list is shorter).
template <class T>
std::vector<std::shared_ptr<T>> First(const std::vector<std::shared_ptr<T>>& list, int32_t count) {
    // The count is raised to at least 0 before the cast, since a negative one would become a huge
    // size_t. For a list of 3, a count of 2 gives the first two, 5 gives all three and -1 gives
    // none.
    const size_t n = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
    return {list.begin(), list.begin() + static_cast<long>(n)};
}

// Changes the number in the guild record itself, and does nothing while there is no record.
void AddToMemberCount(PlayerGuildData& data, int32_t by) {
    if (const auto& guild = data.get_guildRe()) guild->setMemberNum(guild->getMemberNum() + by);
}

}  // namespace

void GuildMsgReceiver::Awake() { InitNetMessage(); }

void GuildMsgReceiver::InitNetMessage() {
    Client::NetMessageRegist(SM::QUERY_GUILD_RESP, &GuildMsgReceiver::OnGuildInfoResp);
    Client::NetMessageRegist(SM::QUERY_GUILD_INFO_RESP, &GuildMsgReceiver::OnRefreshGuildDetailInfo);
    Client::NetMessageRegist(SM::QUERY_GUILD_MEMBER_RESP, &GuildMsgReceiver::RefreshGuidMemberInfo);
    Client::NetMessageRegist(SM::QUERY_GUILD_LOG_RESP, &GuildMsgReceiver::OnQueryGuildLog);
    Client::NetMessageRegist(SM::SEARCH_GUILD_RESP, &GuildMsgReceiver::OnSearchGuild);
    // Operating, creating and destroying answer with the same body class as the plain query, so
    // one handler takes all four.
    Client::NetMessageRegist(SM::OPERATE_GUILD_RESP, &GuildMsgReceiver::OnGuildInfoResp);
    Client::NetMessageRegist(SM::CREATE_GUILD_RESP, &GuildMsgReceiver::OnGuildInfoResp);
    Client::NetMessageRegist(SM::DESTROY_GUILD_RESP, &GuildMsgReceiver::OnGuildInfoResp);
    Client::NetMessageRegist(SM::QUERY_GUILD_APPLY_RESP, &GuildMsgReceiver::OnQueryGuildApply);
    Client::NetMessageRegist(SM::MANAGE_GUILD_APPLY_RESP, &GuildMsgReceiver::OnManageGuildApply);
    // Managing and visiting members share the handler of the member query; the visit is told apart
    // by its id.
    Client::NetMessageRegist(SM::MANAGE_GUILD_MEMBER_RESP, &GuildMsgReceiver::RefreshGuidMemberInfo);
    Client::NetMessageRegist(SM::EDIT_GUILD_NOTICE_RESP, &GuildMsgReceiver::OnEditGuildNotice);
    Client::NetMessageRegist(SM::EDIT_GUILD_SETTING_RESP, &GuildMsgReceiver::OnEditGuildSetting);
    Client::NetMessageRegist(SM::VISIT_GUILD_MEMBER_RESP, &GuildMsgReceiver::RefreshGuidMemberInfo);
    Client::NetMessageRegist(SM::VISIT_PRIZE_GUILD_MEMBER_RESP, &GuildMsgReceiver::OnVisitPrizeGuildMember);
}

void GuildMsgReceiver::OnGuildInfoResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<QueryGuildResp>(body, "OnGuildInfoResp");
    if (!resp) return;
    auto data = std::make_shared<PlayerGuildData>();
    // The result is stored, not passed to Succeeded: anything but 1 means here that the player has
    // no guild, and no error is shown.
    data->set_hasJoinGuild(resp->getResult() == 1);
    // A record, even when the reply had none, so readers of the guild never meet an absent one.
    data->set_guildRe(resp->getGuildInfo() ? resp->getGuildInfo() : std::make_shared<GuildRe>());
    data->set_guildMemeberList(First(resp->getList(), resp->getCount()));
    // Handed over only when it is complete, so the panels updated below find the new guild, its
    // members and the join flag together.
    GuildData::get_Instance().set_playerGuildData(data);
    if (GuildMainPanel* main = GuildMainPanel::get_Instance()) main->UpdatePlayerGuildInfo(*data, id);
    if (GuildPanel* list = GuildPanel::get_Instance()) list->UpdatePlayerGuildInfo();
    if (SettingsPanel::Instance()) WordTip(XmlFile::Instance().GetText("leave_guild_success"));
}

void GuildMsgReceiver::OnRefreshGuildDetailInfo(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // Cast to a shared pointer and not through As, because the record itself goes into GuildData
    // and must outlive the message. A body that is null or of another class ends here without a
    // log.
    auto guild = std::dynamic_pointer_cast<GuildRe>(body);
    if (!guild) return;
    GuildData::get_Instance().get_playerGuildData().set_guildRe(guild);
    if (GuildMainPanel* main = GuildMainPanel::get_Instance()) main->UpdateGuildInfo(*guild);
}

void GuildMsgReceiver::RefreshGuidMemberInfo(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<GuildMemberResp>(body, "RefreshGuidMemberInfo");
    if (!resp || !Succeeded(resp->getResult())) return;
    // A visit changes no member, so it ends with the tip before the list is touched.
    if (id == SM::VISIT_GUILD_MEMBER_RESP) {
        WordTip(XmlFile::Instance().GetText("visit_success"));
        return;
    }
    // A success naming nobody changes nothing but shows the game-error text of its result.
    if (resp->getIdStr().empty()) {
        ClientErrors::ResultError(resp->getResult());
        return;
    }
    PlayerGuildData& data = GuildData::get_Instance().get_playerGuildData();
    // A member reply may meet data without a list; an empty one is set first because the next line
    // dereferences it.
    if (!data.get_guildMemeberList()) data.set_guildMemeberList({});
    PlayerGuildData::Members& members = *data.get_guildMemeberList();
    const auto& list = resp->getList();
    // Appends the entries of one role, skipping null ones, and tells whether there were any. The
    // count is adjusted from that answer.
    auto addEntriesOf = [&](int64_t roleId) {
        bool added = false;
        for (const auto& e : list)
            if (e && e->getRoleId() == roleId) members.push_back(e), added = true;
        return added;
    };
    // The id string says who changed, the list holds their new state. With \"7,9\", a list holding
    // only 9, and 7 known but 9 not, 7 is erased and 9 appended: a count of 30 goes to 29 and back
    // to 30.
    for (const std::string& text : SplitStrings(resp->getIdStr(), ',')) {
        int64_t roleId = 0;
        // std::from_chars stops at the first character that does not fit and skips no blanks, so
        // the end pointer must be compared too: \"12x\" would otherwise pass as 12. A bad id is
        // skipped and the rest are still applied.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), roleId);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            Logger::LogError("GuildMsgReceiver: member id \"" + text + "\" of \"" + resp->getIdStr() + "\" is not a number");
            continue;
        }
        if (auto old = data.getGuildMemberRe(roleId)) {
            // Relies on getGuildMemberRe having found the entry in this same list, as erase needs
            // a valid position. A member with a new state is erased and appended again, so it
            // moves to the end while the count stays.
            members.erase(std::find(members.begin(), members.end(), old));
            // Its new state, if `list` has one; else it left or was expelled (also when `list`
            // holds only other roles' entries: the count follows the entries).
            if (!addEntriesOf(roleId)) AddToMemberCount(data, -1);
        } else if (addEntriesOf(roleId)) {
            // A new member. A role named with no entry of its own adds nobody, so the count is
            // left alone: it would otherwise drift from the member list shown.
            AddToMemberCount(data, 1);
        }
    }
    // Refreshed once, after all ids are applied, so no panel shows a half-patched list.
    if (GuildMainPanel* main = GuildMainPanel::get_Instance()) main->RefreshGuildMemberInfo(data);
    if (GuildMemberPanel* panel = GuildMemberPanel::get_Instance()) panel->RefreshGuildMemberInfo(data);
}

void GuildMsgReceiver::OnQueryGuildLog(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<QueryGuildLogResp>(body, "OnQueryGuildLog");
    if (!resp || !Succeeded(resp->getResult())) return;
    auto logs = First(resp->getList(), resp->getCount());
    if (GuildLogPanel* panel = GuildLogPanel::get_Instance())
        for (const auto& e : logs)
            if (e) panel->ShowLog(*e);
    // Moved from last, because the loop above still reads the entries.
    GuildData::get_Instance().get_playerGuildData().set_guildLogList(std::move(logs));
}

void GuildMsgReceiver::OnSearchGuild(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<SearchGuildResp>(body, "OnSearchGuild");
    if (!resp || !Succeeded(resp->getResult())) return;
    const QueryRoleInfoResp* role = RoleData::Instance().get_RoleInfoResp().get();
    // Without a role record the race compared below is 0.
    const int32_t kingdom = role ? role->getRoleRace() : 0;
    // The count cuts the list before the race filter, so a count of 10 with 4 guilds of another
    // race leaves 6.
    std::vector<std::shared_ptr<GuildRe>> list;
    for (const auto& g : First(resp->getList(), resp->getCount()))
        if (g && g->getRace() == kingdom) list.push_back(g);
    GuildPanel* panel = GuildPanel::get_Instance();
    // A reply without a search text is the general listing and is stored as well as shown. Search
    // results are only shown, so they never overwrite the stored listing.
    if (resp->getParam().empty()) {
        GuildData::get_Instance().get_campGuildData().set_GuildList(list);
        if (panel) panel->ShowJoinGuildListBox(list);
    } else if (panel) {
        panel->ShowSearchGuildListBox(list);
    }
}

void GuildMsgReceiver::OnQueryGuildApply(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto* resp = As<QueryGuildApplyResp>(body, "OnQueryGuildApply");
    if (!resp || !Succeeded(resp->getResult())) return;
    GuildApplyPanel* panel = GuildApplyPanel::get_Instance();
    // Applications are not kept in the model, so without the panel there is nothing to do.
    if (!panel) return;
    for (const auto& e : resp->getList())
        if (e) panel->ShowList(*e);
    panel->ApplyCount(std::to_string(resp->getList().size()));
}

void GuildMsgReceiver::OnManageGuildApply(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // Only a failure has an effect here, the error text; a success changes neither model nor
    // panels. The setting and visit-prize replies below are handled alike.
    if (auto* resp = As<ManageGuildApplyResp>(body, "OnManageGuildApply")) Succeeded(resp->getResult());
}

void GuildMsgReceiver::OnEditGuildNotice(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto guild = std::dynamic_pointer_cast<GuildRe>(body);
    // This guild record carries a result of its own, and it is checked before the record replaces
    // the stored one, so a refused edit leaves the current guild in place.
    if (!guild || !Succeeded(guild->getResult())) return;
    GuildData::get_Instance().get_playerGuildData().set_guildRe(guild);
    if (GuildMainPanel* main = GuildMainPanel::get_Instance()) main->ChangeNotice();
}

void GuildMsgReceiver::OnEditGuildSetting(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto guild = std::dynamic_pointer_cast<GuildRe>(body)) Succeeded(guild->getResult());
}

void GuildMsgReceiver::OnVisitPrizeGuildMember(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    if (auto* resp = As<VisitGuildPrizeResp>(body, "OnVisitPrizeGuildMember")) Succeeded(resp->getResult());
}

}  // namespace game
